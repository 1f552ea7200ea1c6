#include "engine/storage/save_text.h"

#include "engine/core/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <mutex>
#include <vector>

namespace engine {
namespace {

constexpr size_t LongestNumber = 40;
constexpr size_t LongestEscape = 6;

// The letter that follows the backslash for each byte, or 0 for a byte that stands for itself. Beyond ASCII is 'u',
// and 'c' a control character without a letter of its own, which is spelt as its code, as JSON has it.
// An obvious fault mended: a file is one JSON value, and JSON has no \a or \0 and lets no character below the blank
// stand raw in a text, so a bell or a zero written so, or any other such character written as it is, would leave a file
// that a JSON reader refuses. Every one of them is spelt as its \u code instead, which any reader takes; \a and \0
// are still read, as files of earlier builds hold them.
constexpr auto Escapes = [] {
    std::array<char, 256> escapes{};
    std::fill(escapes.begin(), escapes.begin() + ' ', 'c');
    std::fill(escapes.begin() + 128, escapes.end(), 'u');
    escapes['"'] = '"';
    escapes['\\'] = '\\';
    escapes['\b'] = 'b';
    escapes['\f'] = 'f';
    escapes['\n'] = 'n';
    escapes['\r'] = 'r';
    escapes['\t'] = 't';
    return escapes;
}();

char EscapeOf(char byte)
{
    return Escapes[static_cast<unsigned char>(byte)];
}

// Whether any of eight bytes may need an escape: one beyond ASCII, a control character below the blank, a quote or a
// backslash. Most text needs none, and is passed over eight bytes at a time. The delete character is written as it is,
// as JSON lets it stand.
bool MayNeedEscape(const char* bytes)
{
    constexpr uint64_t ones = 0x0101010101010101, highs = 0x8080808080808080;
    uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    const auto hasZero = [](uint64_t bits) { return (bits - ones) & ~bits & highs; };
    const uint64_t controls = (word - ones * ' ') & ~word & highs;
    return ((word & highs) | controls | hasZero(word ^ ones * '"') | hasZero(word ^ ones * '\\')) != 0;
}

// Smaller texts come from the heap as quickly as from here. A few are kept: the life's text as composed, and as put
// together on the writer's thread, with a spare for the year before; never more memory than a few large lives need.
constexpr size_t SmallestKept = 64 << 10;
constexpr size_t MostKept = 4;
constexpr size_t MostKeptBytes = 32 << 20;

struct KeptTexts {
    std::mutex mutex;
    std::vector<std::string> texts;
};

KeptTexts& Kept()
{
    static KeptTexts kept;
    return kept;
}

} // namespace

// A kept text is as long as its memory, so that taking it back to a size clears nothing.
std::string TakeTextBuffer(size_t size)
{
    std::string text;
    if (size >= SmallestKept) {
        KeptTexts& kept = Kept();
        const std::scoped_lock lock(kept.mutex);
        auto fits = kept.texts.end();
        for (auto one = kept.texts.begin(); one != kept.texts.end(); ++one)
            if (one->size() >= size && (fits == kept.texts.end() || one->size() < fits->size()))
                fits = one;
        if (fits != kept.texts.end()) {
            text = std::move(*fits);
            kept.texts.erase(fits);
        }
    }
    text.resize(size);
    return text;
}

void KeepTextBuffer(std::string&& text)
{
    const size_t size = text.capacity();
    if (size < SmallestKept || size > MostKeptBytes)
        return;
    KeptTexts& kept = Kept();
    const std::scoped_lock lock(kept.mutex);
    size_t bytes = size;
    for (const std::string& other : kept.texts)
        bytes += other.size();
    // The smallest give way to a larger one.
    while (!kept.texts.empty() && (kept.texts.size() == MostKept || bytes > MostKeptBytes)) {
        const auto smallest = std::ranges::min_element(kept.texts, {}, &std::string::size);
        if (smallest->size() >= size)
            return;
        bytes -= smallest->size();
        kept.texts.erase(smallest);
    }
    text.resize(size);
    kept.texts.push_back(std::move(text));
}

SaveText::SaveText(size_t expectedSize)
    : buffer(TakeTextBuffer(expectedSize)), cursor(buffer.data()), limit(cursor + expectedSize)
{}

std::string SaveText::Take()
{
    buffer.resize(Size());
    std::string taken = std::move(buffer);
    buffer.clear();
    cursor = limit = buffer.data();
    return taken;
}

void SaveText::Grow(size_t size)
{
    const size_t used = Size();
    const size_t capacity = 2 * static_cast<size_t>(limit - buffer.data()) + size;
    std::string grown = TakeTextBuffer(capacity);
    std::memcpy(grown.data(), buffer.data(), used);
    KeepTextBuffer(std::exchange(buffer, std::move(grown)));
    cursor = buffer.data() + used;
    limit = buffer.data() + capacity;
}

void SaveText::PutString(std::string_view text)
{
    MakeRoom(text.size() * LongestEscape + 2);
    *cursor++ = '"';
    const char *plain = text.data(), *next = plain, *end = plain + text.size();
    while (next != end) {
        if (end - next >= 8 && !MayNeedEscape(next)) {
            next += 8;
            continue;
        }
        const char escape = EscapeOf(*next);
        if (escape == 0) {
            ++next;
            continue;
        }
        Copy({plain, next});
        if (escape == 'u') {
            const char* run = next;
            while (next != end && EscapeOf(*next) == 'u')
                ++next;
            PutBeyondAscii({run, next});
        } else if (escape == 'c') {
            PutCodeUnit(static_cast<unsigned char>(*next++));
        } else {
            *cursor++ = '\\';
            *cursor++ = escape;
            ++next;
        }
        plain = next;
    }
    Copy({plain, end});
    *cursor++ = '"';
}

void SaveText::PutBeyondAscii(std::string_view text)
{
    for (const char32_t point : DecodeUtf8(text)) {
        if (point > 0xFFFF) {
            PutCodeUnit(0xD800 + ((point - 0x10000) >> 10));
            PutCodeUnit(0xDC00 + (point & 0x3FF));
        } else {
            PutCodeUnit(point);
        }
    }
}

void SaveText::PutCodeUnit(char32_t unit)
{
    Copy("\\u");
    for (int shift = 12; shift >= 0; shift -= 4)
        *cursor++ = "0123456789abcdef"[unit >> shift & 15];
}

void SaveText::PutInteger(int64_t value)
{
    MakeRoom(LongestNumber);
    cursor = std::to_chars(cursor, limit, value).ptr;
}

void SaveText::PutUnsigned(uint64_t value)
{
    MakeRoom(LongestNumber);
    cursor = std::to_chars(cursor, limit, value).ptr;
}

// The fewest digits that read back as the same value, with an exponent only outside 0.0001 to 10^15.
void SaveText::PutDouble(double value)
{
    MakeRoom(LongestNumber);
    const double size = std::abs(value);
    if (!std::isfinite(value)) {
        Copy(std::isnan(value) ? "NaN.0" : value > 0 ? "Infinity.0" : "-Infinity.0");
    } else if (size < 1e15 && value == static_cast<double>(static_cast<int64_t>(value))) {
        PutInteger(static_cast<int64_t>(value));
        Copy(".0");
    } else if (size < 1e15 && size >= 1e-4) {
        cursor = std::to_chars(cursor, limit, value, std::chars_format::fixed).ptr;
    } else {
        char* start = cursor;
        cursor = std::to_chars(cursor, limit, value, std::chars_format::scientific).ptr;
        std::replace(start, cursor, 'e', 'E');
    }
}

// Seven significant digits, so that 0.1f is written as 0.1.
void SaveText::PutFloat(float value)
{
    // A whole number of seven digits or fewer is already its own rounding, and common.
    if (std::abs(value) < 1e7f && value == std::trunc(value))
        return PutDouble(value);
    double rounded = value;
    if (value != 0 && std::abs(value) < std::numeric_limits<float>::max()) {
        char digits[LongestNumber];
        const char* end = std::to_chars(digits, std::end(digits), rounded, std::chars_format::scientific, 6).ptr;
        std::from_chars(digits, end, rounded);
    }
    PutDouble(rounded);
}

} // namespace engine
