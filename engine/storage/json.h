#pragma once

#include "engine/core/ref.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Record;
struct ValueType;

// One value of a JSON document, which it keeps alive. Reading never fails: what is absent or of another kind
// reads as null, as an empty list or as the fallback.
class Json {
public:
    Json() = default;

    // Nothing, and a line in the log, for a text that is not JSON.
    static std::optional<Json> Parse(std::string_view text);

    // A packaged file: "DataJSON/Nations.json". Null when it is missing; a damaged one is also a fault.
    static Json FromResource(std::string_view path);

    bool IsNull() const;
    bool IsString() const;
    bool IsNumber() const;
    bool IsArray() const;
    bool IsObject() const;

    // A key is matched exactly or, failing that, without regard to case.
    Json operator[](std::string_view key) const;
    std::vector<std::string> Keys() const;
    std::vector<Json> Items() const;

    // Numbers and texts convert to each other: 12 reads as "12", and "12" as 12.
    std::string AsString(std::string_view fallback = {}) const;
    double AsDouble(double fallback = 0) const;
    float AsFloat(float fallback = 0) const { return static_cast<float>(AsDouble(fallback)); }
    int64_t AsInt64(int64_t fallback = 0) const;
    int AsInt(int fallback = 0) const;
    bool AsBool(bool fallback = false) const;
    std::vector<std::string> AsStrings() const;

    // Fills a variable, which keeps its value when this is of the wrong kind. A struct has a `Read(const Json&)`,
    // and a record takes the keys that are named like its saved properties.
    void Into(std::string& text) const { text = AsString(text); }
    void Into(int& number) const { number = AsInt(number); }
    void Into(int64_t& number) const { number = AsInt64(number); }
    void Into(float& number) const { number = AsFloat(number); }
    void Into(bool& flag) const { flag = AsBool(flag); }
    void Into(Record& record) const;

    template <class T>
    requires requires(T& target, const Json& json) { target.Read(json); }
    void Into(T& target) const { target.Read(*this); }

    template <class T>
    void Into(Ref<T>& target) const
    {
        Into(*(target = New<T>()));
    }

    template <class T>
    void Into(std::vector<T>& list) const
    {
        list.clear();
        for (const Json& item : Items())
            item.Into(list.emplace_back());
    }

private:
    void Into(const ValueType& type, void* target) const;

    Json(Ref<Counted> document, const void* value) : document(std::move(document)), value(value) {}

    Ref<Counted> document;
    const void* value = nullptr;
};

} // namespace engine
