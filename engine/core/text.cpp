/*
 * Edits UTF-8 text, reads numbers from it and formats them, independently of the locale. What
 * needs whole letters goes through TakeCodePoint, which turns malformed input into U+FFFD instead
 * of failing; searching, splitting and trimming work on bytes. The parsers trim first and then
 * demand that all the rest is one number. The grouped formats put commas into an already finished
 * string.
 */
#include "engine/core/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/core.h>

namespace engine {
namespace {

// A run of capitals whose small letters lie a fixed distance on; with a stride of 2 the two alternate.
struct CaseRange {
    // Both ends are capitals and belong to the range. In {0x100, 0x12E, 1, 2}, 0x100 is a capital
    // and 0x101 its small letter, so 0x101 itself fails the stride test.
    char32_t first, last;
    int distance, stride;
};

// The gaps matter: 0xD7 and 0xF7, the multiplication and division signs, lie 32 apart like a pair
// of letters, so the Latin ranges leave 0xD7 out.
constexpr CaseRange CaseRanges[] = {
    {'A', 'Z', 32, 1},     {0xC0, 0xD6, 32, 1},   {0xD8, 0xDE, 32, 1},   {0x100, 0x12E, 1, 2},   {0x132, 0x136, 1, 2},
    {0x139, 0x147, 1, 2},  {0x14A, 0x176, 1, 2},  {0x179, 0x17D, 1, 2},  {0x218, 0x21A, 1, 2},   {0x391, 0x3A1, 32, 1},
    {0x3A3, 0x3AB, 32, 1}, {0x400, 0x40F, 80, 1}, {0x410, 0x42F, 32, 1}, {0x1EA0, 0x1EF8, 1, 2},
};

bool IsCapitalOf(const CaseRange& range, char32_t letter)
{
    return letter >= range.first && letter <= range.last && (letter - range.first) % range.stride == 0;
}

char32_t Lower(char32_t letter)
{
    for (const CaseRange& range : CaseRanges)
        if (IsCapitalOf(range, letter))
            return letter + range.distance;
    return letter;
}

char32_t Upper(char32_t letter)
{
    // Tries each range backwards: 'a' less 32 is 'A', which lies in the first one. For a letter
    // smaller than the distance the unsigned subtraction wraps to a huge value that no range
    // holds.
    for (const CaseRange& range : CaseRanges)
        if (IsCapitalOf(range, letter - range.distance))
            return letter - range.distance;
    return letter;
}

// Maps one code point to one code point, so a letter without a single counterpart in the table
// stays as it is. Malformed bytes come back as an encoded U+FFFD.
std::string MapLetters(std::string_view text, char32_t (*map)(char32_t))
{
    std::u32string letters = DecodeUtf8(text);
    for (char32_t& letter : letters)
        letter = map(letter);
    return EncodeUtf8(letters);
}

// Takes one code point off the front of the text, which must not be empty. On a malformed sequence
// only the lead byte is used up, so the bytes after it are read again in their own right and a
// loop over the text still ends.
char32_t TakeCodePoint(std::string_view& text)
{
    constexpr char32_t Replacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;

    const size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (lead < 0xC2 || lead > 0xF4 || text.size() < following)
        return Replacement;
    // The mask keeps the payload of the lead byte: 5, 4 or 3 bits for 1, 2 or 3 following bytes.
    // For E2 82 AC the value grows from 0x2 to 0x82 to 0x20AC.
    char32_t codePoint = lead & (0x3F >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80)
            return Replacement;
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    text.remove_prefix(following);
    return codePoint;
}

template <class Number>
std::optional<Number> Parse(std::string_view text)
{
    text = TrimView(text);
    // One leading sign: a plus is dropped here, and whatever follows it must be the digits themselves.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-'))
            return std::nullopt;
    }
    Number value{};
    // from_chars takes a minus but no plus, hence the step above. Requiring the end to be reached
    // refuses "12a", and a number out of range is an error too, so both give nullopt.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::string GroupThousands(std::string number)
{
    const size_t firstDigit = number.starts_with('-') ? 1 : 0;
    // Walks left from the decimal point, or from the end when there is none, so an insertion never
    // shifts the places still to come. "-1234567.5" becomes "-1234,567.5" and then "-1,234,567.5";
    // the sign is not counted as a digit.
    for (size_t at = std::min(number.find('.'), number.size()); at > firstDigit + 3; at -= 3)
        number.insert(at - 3, ",");
    return number;
}

} // namespace

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

// Goes from left to right and does not search what it has put in: replacing "aa" by "b" in "aaa"
// gives "ba". An empty part leaves the text unchanged.
std::string Replace(std::string_view text, std::string_view part, std::string_view replacement)
{
    std::string result;
    for (size_t at; !part.empty() && (at = text.find(part)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(replacement);
        text.remove_prefix(at + part.size());
    }
    return result.append(text);
}

// The result is a view into the same text and lives no longer than it. Only ASCII blanks are cut,
// fewer than IsBlank knows.
std::string_view TrimView(std::string_view text)
{
    constexpr std::string_view Blanks = " \t\n\r\f\v";
    const size_t first = text.find_first_not_of(Blanks);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::string Trim(std::string_view text)
{
    return std::string(TrimView(text));
}

namespace {

// Spaces, controls, and what a font draws as nothing: joiners, marks of direction, fillers and selectors.
constexpr std::pair<char32_t, char32_t> Unseen[] = {
    {0x0000, 0x0020}, {0x007F, 0x00A0},   {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C}, {0x115F, 0x1160},
    {0x1680, 0x1680}, {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x2000, 0x200F},   {0x2028, 0x202F}, {0x205F, 0x206F},
    {0x2800, 0x2800}, {0x3000, 0x3000},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0},
    {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

} // namespace

// True for an empty text. A malformed byte counts as visible, since U+FFFD is not among the unseen
// ranges.
bool IsBlank(std::string_view text)
{
    // Most texts begin with a letter that shows, which no decoding need confirm.
    if (!text.empty() && text.front() > ' ' && text.front() < 0x7F)
        return false;
    while (!text.empty()) {
        const char32_t letter = TakeCodePoint(text);
        const bool blank = std::ranges::any_of(
            Unseen, [letter](const auto& range) { return letter >= range.first && letter <= range.second; });
        if (!blank)
            return false;
    }
    return true;
}

// Gives at least one part and keeps empty ones: "a,,b" at "," gives "a", "" and "b". An empty
// separator gives the whole text as one part.
std::vector<std::string> Split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> parts;
    for (size_t at; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
        parts.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    parts.emplace_back(text);
    return parts;
}

std::string Join(std::span<const std::string> parts, std::string_view separator)
{
    std::string result;
    // The first part is known by its address, not its content, so equal or empty parts still get
    // their separators.
    for (const std::string& part : parts)
        result.append(&part == parts.data() ? "" : separator).append(part);
    return result;
}

std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    std::string result;
    // The number in braces is a position in the values: "{1} of {0}" with "9" and "2" gives "2 of
    // 9". One beyond the values is copied as it stands, and braces inside an inserted value are
    // not filled in again.
    while (!pattern.empty()) {
        const bool placeholder = pattern.size() >= 3 && pattern[0] == '{' && pattern[2] == '}' &&
                                 static_cast<size_t>(pattern[1] - '0') < values.size();
        result += placeholder ? values.begin()[pattern[1] - '0'] : pattern.substr(0, 1);
        pattern.remove_prefix(placeholder ? 3 : 1);
    }
    return result;
}

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string codePoints;
    while (!text.empty())
        codePoints += TakeCodePoint(text);
    return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints)
{
    constexpr unsigned Leads[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t codePoint : codePoints) {
        // The count of following bytes also selects the lead mark: 0x20AC has 2, so it starts with
        // 0xE0 | 0x2 and goes on with 0x82 and 0xAC.
        int following = (codePoint >= 0x80) + (codePoint >= 0x800) + (codePoint >= 0x10000);
        text += static_cast<char>(Leads[following] | codePoint >> 6 * following);
        while (following-- > 0)
            text += static_cast<char>(0x80 | (codePoint >> 6 * following & 0x3F));
    }
    return text;
}

// Counts code points and not bytes; a combining mark counts as one of its own.
int Utf8Length(std::string_view text)
{
    int length = 0;
    for (; !text.empty(); ++length)
        TakeCodePoint(text);
    return length;
}

// Cuts between code points, so no sequence is split. A count of 0 or less gives an empty string,
// and one past the end gives the whole text.
std::string Utf8Left(std::string_view text, int count)
{
    std::string_view rest = text;
    while (count-- > 0 && !rest.empty())
        TakeCodePoint(rest);
    return std::string(text.substr(0, text.size() - rest.size()));
}

std::string ToUpper(std::string_view text)
{
    return MapLetters(text, Upper);
}

std::string ToLower(std::string_view text)
{
    return MapLetters(text, Lower);
}

std::string Capitalize(std::string_view text)
{
    const std::string first = Utf8Left(text, 1);
    // The rest is cut by the byte size of the first letter before mapping, and is appended
    // untouched.
    return ToUpper(first).append(text.substr(first.size()));
}

std::optional<int64_t> ParseInteger(std::string_view text)
{
    return Parse<int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text)
{
    return Parse<double>(text);
}

std::string FormatGrouped(int64_t value)
{
    return GroupThousands(std::to_string(value));
}

std::string FormatMoney(std::string_view symbol, int64_t amount)
{
    return std::string(symbol) + FormatGrouped(amount);
}

std::string FormatGrouped(double value, int decimals)
{
    return GroupThousands(FormatFixed(value, decimals));
}

std::string FormatFixed(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // Rounds before formatting so that halves go away from zero: 0.125 to two decimals gives 0.13,
    // where the format alone would give 0.12.
    const double rounded = std::round(value * scale) / scale;
    // A small negative such as -0.001 rounds to minus zero, which would print as "-0.00";
    // comparing with 0 catches it.
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::string FormatNumber(double value)
{
    // 15 significant digits hide binary noise, so 0.1 + 0.2 prints as 0.3. From 1e15 on the format
    // turns to an exponent, as in 1E+15.
    return fmt::format("{:.15G}", value == 0 ? 0.0 : value);
}

} // namespace engine
