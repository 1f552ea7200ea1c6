#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The memory of a large saved file is kept once its file is written and filled again by the next, so that a big save
// does not have the system map and clear fresh pages each time. Safe on any thread. A taken text has the size asked
// for, and bytes that are not cleared first.
std::string TakeTextBuffer(size_t size);
void KeepTextBuffer(std::string&& text);

// A growing text, and the way in which a saved file spells strings and numbers.
class SaveText {
public:
    explicit SaveText(size_t expectedSize);

    size_t Size() const { return cursor - buffer.data(); }
    std::string_view View() const { return {buffer.data(), Size()}; }
    // The text itself, without a copy; the text is then empty.
    std::string Take();
    void Clear() { cursor = buffer.data(); }

    void Put(char letter)
    {
        MakeRoom(1);
        *cursor++ = letter;
    }
    void Put(std::string_view text)
    {
        MakeRoom(text.size());
        Copy(text);
    }

    // A name needs no escapes.
    void PutName(std::string_view name)
    {
        MakeRoom(name.size() + 2);
        *cursor++ = '"';
        Copy(name);
        *cursor++ = '"';
    }

    void PutString(std::string_view text);
    void PutInteger(int64_t value);
    void PutUnsigned(uint64_t value);
    void PutDouble(double value);
    void PutFloat(float value);

private:
    void MakeRoom(size_t size)
    {
        if (static_cast<size_t>(limit - cursor) < size)
            Grow(size);
    }
    void Copy(std::string_view text)
    {
        std::memcpy(cursor, text.data(), text.size());
        cursor += text.size();
    }
    void Grow(size_t size);
    void PutCodeUnit(char32_t unit);
    void PutBeyondAscii(std::string_view text);

    // Not cleared first: a large file would pay to clear memory that it then fills.
    std::string buffer;
    char* cursor;
    char* limit;
};

} // namespace engine
