/*
 * Turns JSON text into a rapidjson tree and reads it through light handles, each a counted
 * reference to the tree plus a pointer to one node in it. Lookups and lists hand out further
 * handles on the same tree, so a value found deep inside stays valid after the handle it came from
 * is gone. The getters convert scalars, and the last two methods walk a record's saved properties
 * to fill it from an object, calling each other for nested records.
 */
#include "engine/storage/json.h"

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/text.h"
#include "engine/storage/record.h"
#include "engine/storage/resources.h"

#include <algorithm>
#include <fmt/core.h>
#include <limits>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <strings.h>

namespace engine {
namespace {

// Counted, so that the handles can share it as a plain Ref<Counted> and the header need not
// mention rapidjson.
struct Document : Counted {
    rapidjson::Document tree;
};

const rapidjson::Value& Node(const void* value)
{
    // A handle without a node reads as this shared null, so the type tests and getters need no
    // pointer check of their own.
    static const rapidjson::Value null;
    return value ? *static_cast<const rapidjson::Value*>(value) : null;
}

std::string_view TextOf(const rapidjson::Value& node)
{
    // The length is passed along because a JSON text may contain a zero character. The view points
    // into the tree and is good only while the tree lives.
    return {node.GetString(), node.GetStringLength()};
}

} // namespace

std::optional<Json> Json::Parse(std::string_view text)
{
    const auto document = New<Document>();
    auto& tree = document->tree;
    // The iterative parser keeps its state on the heap, so deeply nested text cannot exhaust the
    // call stack. Strings are copied into the tree, so the caller's text may go afterwards.
    tree.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseFullPrecisionFlag>(text.data(), text.size());
    if (tree.HasParseError()) {
        Log(fmt::format("JSON at byte {}: {}", tree.GetErrorOffset(),
                        rapidjson::GetParseError_En(tree.GetParseError())));
        return std::nullopt;
    }
    // The cast to Value comes before the pointer turns into void, because Node casts it back to
    // exactly that type.
    return Json(document, static_cast<const rapidjson::Value*>(&tree));
}

Json Json::FromResource(std::string_view path)
{
    const auto text = Resources::ReadText(path);
    if (!text)
        return {};
    const auto json = Parse(*text);
    if (!json)
        ReportFault(Fault::Error, fmt::format("{} is not valid JSON", path));
    return json.value_or(Json());
}

bool Json::IsNull() const
{
    return Node(value).IsNull();
}

bool Json::IsString() const
{
    return Node(value).IsString();
}

bool Json::IsNumber() const
{
    return Node(value).IsNumber();
}

bool Json::IsArray() const
{
    return Node(value).IsArray();
}

bool Json::IsObject() const
{
    return Node(value).IsObject();
}

Json Json::operator[](std::string_view key) const
{
    // A null handle instead of a failure lets lookups be chained: json["a"]["b"] is null when "a"
    // is missing.
    if (!IsObject())
        return {};
    // The first member that differs only in case is remembered while the search goes on, since an
    // exact match further down must win. With {"NAME": 1, "name": 2}, the key "name" gives 2 and
    // "Name" gives 1.
    const rapidjson::Value* alike = nullptr;
    for (const auto& member : Node(value).GetObject()) {
        const std::string_view name = TextOf(member.name);
        if (name == key)
            return Json(document, &member.value);
        if (!alike && name.size() == key.size() && strncasecmp(name.data(), key.data(), key.size()) == 0)
            alike = &member.value;
    }
    return Json(document, alike);
}

std::vector<std::string> Json::Keys() const
{
    std::vector<std::string> keys;
    if (IsObject())
        for (const auto& member : Node(value).GetObject())
            keys.emplace_back(TextOf(member.name));
    return keys;
}

std::vector<Json> Json::Items() const
{
    std::vector<Json> items;
    if (IsArray())
        for (const auto& item : Node(value).GetArray())
            items.push_back(Json(document, &item));
    return items;
}

std::string Json::AsString(std::string_view fallback) const
{
    // Integers are printed directly, as a double holds them exactly only up to 2^53.
    if (Node(value).IsInt64())
        return std::to_string(Node(value).GetInt64());
    if (IsNumber())
        return FormatNumber(Node(value).GetDouble());
    return std::string(IsString() ? TextOf(Node(value)) : fallback);
}

double Json::AsDouble(double fallback) const
{
    if (IsString())
        return ParseDouble(TextOf(Node(value))).value_or(fallback);
    return IsNumber() ? Node(value).GetDouble() : fallback;
}

int64_t Json::AsInt64(int64_t fallback) const
{
    if (IsString())
        return ParseInteger(TextOf(Node(value))).value_or(fallback);
    // Read as an integer first to keep every digit; fractions and numbers beyond int64 go through
    // a double below.
    if (Node(value).IsInt64())
        return Node(value).GetInt64();
    return IsNumber() ? ToInt64(Node(value).GetDouble()) : fallback;
}

int Json::AsInt(int fallback) const
{
    using Limits = std::numeric_limits<int>;
    // Clamped rather than cut off: 3000000000 reads as 2147483647.
    return static_cast<int>(std::clamp<int64_t>(AsInt64(fallback), Limits::min(), Limits::max()));
}

bool Json::AsBool(bool fallback) const
{
    return Node(value).IsBool() ? Node(value).GetBool() : fallback;
}

std::vector<std::string> Json::AsStrings() const
{
    std::vector<std::string> texts;
    for (const Json& item : Items())
        texts.push_back(item.AsString());
    return texts;
}

void Json::Into(Record& record) const
{
    // Goes by the record's own list, so keys it does not know are ignored, and a property whose
    // key is missing or null keeps its present value.
    for (const RecordType::Property& property : record.DynamicRecordType().saved)
        if (const Json member = (*this)[property.name]; !member.IsNull())
            member.Into(*property.type, property.In(record));
}

void Json::Into(const ValueType& type, void* target) const
{
    // The target's real type is known only from its description, so each cast must agree with the
    // branch it stands in.
    if (type.kind == ValueKind::String) {
        Into(*static_cast<std::string*>(target));
    } else if (&type == &TypeOfValue<int>) {
        Into(*static_cast<int*>(target));
    } else if (type.kind == ValueKind::Sequence) {
        const std::vector<Json> items = Items();
        // Unlike a text or an int, a list does not keep its content when the value is of another
        // kind: Items is then empty and the list is resized to 0.
        type.container->resize(target, items.size());
        for (size_t index = 0; index < items.size(); ++index)
            items[index].Into(*type.element, type.container->item(target, index));
    } else if (type.kind == ValueKind::Reference) {
        Record* record = (*type.record)().create();
        *static_cast<AnyRef*>(target) = AnyRef(record);
        Into(*record);
    } else {
        throw std::logic_error("a record in content holds only texts, ints, lists and records");
    }
}

} // namespace engine
