/*
 * Parses JSON text into one flat vector of nodes, each container followed directly by its
 * contents. Parse alternates between ParseValue, which appends a node, and CloseFinished, which
 * ends the containers that this value completed; both work on the same cursor and stack of open
 * containers. Nodes refer to keys, strings and numbers by their offset in the text, so the text
 * has to stay with them. Malformed input throws a std::runtime_error out of the constructor.
 */
#include "engine/storage/save_document.h"

#include "engine/core/text.h"
#include "engine/storage/save_form.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <fmt/core.h>
#include <limits>
#include <stdexcept>

namespace engine {

// Strings are unescaped where they lie, as no escape is shorter than what it stands for.
// The zero byte after the text stops every scan.
class SaveDocument::Parser {
public:
    Parser(std::string& text, std::vector<Node>& nodes)
        : start(text.data()), cursor(start), end(start + text.size()), nodes(nodes)
    {}

    void Parse()
    {
        Skip(ByteOrderMark);
        // ParseValue returns true only when it has opened a container with contents, so there is
        // nothing to close and its first part is parsed next. A lone number or string leaves the
        // stack empty and ends the loop after one round.
        do {
            if (!ParseValue())
                CloseFinished();
        } while (!open.empty());
        // A zero byte inside the file stops Peek too, so only the comparison with end tells
        // whether all was read.
        if (Peek(), cursor != end)
            Fail("text after the end");
    }

private:
    [[noreturn]] void Fail(const char* what) const
    {
        throw std::runtime_error(fmt::format("{} at byte {}", what, cursor - start));
    }

    char Peek()
    {
        while (*cursor <= ' ' && (*cursor == ' ' || *cursor == '\n' || *cursor == '\r' || *cursor == '\t'))
            ++cursor;
        return *cursor;
    }

    void Expect(char letter)
    {
        if (Peek() != letter)
            Fail("an unexpected character");
        ++cursor;
    }

    bool Skip(std::string_view word)
    {
        const bool found = std::string_view(cursor, end).starts_with(word);
        cursor += found ? word.size() : 0;
        return found;
    }

    static char ClosingOf(const Node& node) { return node.kind == Kind::Object ? '}' : ']'; }

    // True when the value is an array or object whose first part comes next.
    bool ParseValue()
    {
        // Appending may move the nodes, so this reference is good only until the next value is
        // appended, in a later call.
        Node& node = nodes.emplace_back();
        node.extent = 1;
        if (!open.empty())
            ParseKey(nodes[open.back()], node);

        const char first = Peek();
        if (first == '{' || first == '[')
            return Open(node, first == '{' ? Kind::Object : Kind::Array);
        if (first == '"') {
            node.kind = Kind::String;
            ParseString(node.textBegin, node.textLength);
        } else if (first == 'f' && Skip("false")) {
            node.kind = Kind::False;
        } else if (first == 't' && Skip("true")) {
            node.kind = Kind::True;
        } else if (first == 'n' && Skip("null")) {
            node.kind = Kind::Null;
        } else {
            // What matches nothing above ends up here, such as a misspelt word or the bracket
            // after the comma in "[1,]", and fails for want of a digit.
            ParseNumber(node);
        }
        return false;
    }

    void ParseKey(Node& parent, Node& node)
    {
        ++parent.count;
        if (parent.kind != Kind::Object)
            return;
        ParseString(node.keyBegin, node.keyLength);
        // For an empty key this reads its closing quote, which is no '$'.
        parent.hasReservedKey |= start[node.keyBegin] == '$';
        Expect(':');
    }

    bool Open(Node& node, Kind kind)
    {
        node.kind = kind;
        ++cursor;
        // An empty container never enters the stack: its extent stays 1 and its count 0.
        if (Peek() == ClosingOf(node)) {
            ++cursor;
            return false;
        }
        if (open.size() == DeepestFile)
            Fail("too deep a nesting");
        open.push_back(static_cast<uint32_t>(nodes.size() - 1));
        return true;
    }

    void CloseFinished()
    {
        // One value can finish several containers. In "[[1],2]" the nodes are outer 0, inner 1,
        // then the two numbers: after the 1, the inner array gets extent 3 - 1 = 2 and the comma
        // returns to Parse; after the 2, the outer gets 4 - 0 = 4.
        for (; !open.empty(); open.pop_back()) {
            if (Peek() == ',') {
                ++cursor;
                return;
            }
            Node& finished = nodes[open.back()];
            Expect(ClosingOf(finished));
            finished.extent = static_cast<uint32_t>(nodes.size() - open.back());
        }
    }

    void ParseNumber(Node& node)
    {
        // Only the extent of the number's text is noted; nothing is converted here. NaN and
        // Infinity are taken as well, with or without a minus, though JSON has neither.
        node.kind = Kind::Number;
        node.textBegin = static_cast<uint32_t>(cursor - start);
        cursor += *cursor == '-';
        if (!(*cursor == 'N' && Skip("NaN")) && !(*cursor == 'I' && Skip("Infinity")))
            SkipDigits();
        if (*cursor == '.') {
            ++cursor;
            SkipDigits();
        }
        if (*cursor == 'e' || *cursor == 'E') {
            ++cursor;
            cursor += *cursor == '+' || *cursor == '-';
            SkipDigits();
        }
        node.textLength = static_cast<uint32_t>(cursor - start) - node.textBegin;
    }

    void SkipDigits()
    {
        const char* first = cursor;
        while (*cursor >= '0' && *cursor <= '9')
            ++cursor;
        // Each run needs at least one digit, so "1." and "1e" fail as well.
        if (cursor == first)
            Fail("no value");
    }

    // The game spells every control character below the blank as an escape, so one that stands in a text raw is
    // damage; the delete character stands as it is, as JSON lets it, and is read as a blank.
    void ParseString(uint32_t& begin, uint32_t& length)
    {
        static constexpr char Stops[] = "\"\\\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f\x10\x11"
                                        "\x12\x13\x14\x15\x16\x17\x18\x19\x1a\x1b\x1c\x1d\x1e\x1f\x7f";
        Expect('"');
        begin = static_cast<uint32_t>(cursor - start);
        // Nothing has to move before the first stop, so a string without escapes or control
        // characters is not copied. From there on, written falls behind the cursor as escapes
        // shrink.
        cursor += std::strcspn(cursor, Stops);
        char* written = cursor;
        while (*cursor != '"') {
            // Tested before the control characters, as the zero byte at end would otherwise be
            // reported as one.
            if (cursor == end)
                Fail("a string without an end");
            if (*cursor == '\\') {
                written = Unescape(written);
                continue;
            }
            if (static_cast<unsigned char>(*cursor) < ' ')
                Fail("a control character inside a text");
            *written++ = *cursor == 0x7f ? ' ' : *cursor;
            ++cursor;
        }
        ++cursor;
        length = static_cast<uint32_t>(written - start) - begin;
    }

    // A control character that a file spells is read as a blank, as a name typed with one is, so that none is ever
    // shown; only the line break has a place in the game's texts. Files of earlier builds spelt \0 and \a so.
    char* Unescape(char* written)
    {
        using namespace std::literals;
        if (Skip("\\u")) {
            const char32_t point = ParseCodePoint();
            if (IsControl(point)) {
                *written = ' ';
                return written + 1;
            }
            // The result fits in the space of its escape: six bytes become at most three, and a
            // pair of twelve becomes four.
            return std::ranges::copy(EncodeUtf8(std::u32string(1, point)), written).out;
        }

        // The first four letters stand for the characters picked below and the others become a
        // blank, so \t, at index 9, gives ' '. A backslash that ends the file is followed by the
        // zero byte, which is not in the list, and fails.
        const size_t escape = "\"\\/n0abfrt"sv.find(cursor[1]);
        if (escape == std::string_view::npos)
            Fail("an unknown escape");
        cursor += 2;
        *written = escape < 4 ? "\"\\/\n"[escape] : ' ';
        return written + 1;
    }

    static bool IsControl(char32_t point) { return (point < ' ' && point != '\n') || point == 0x7f; }

    char32_t ParseCodePoint()
    {
        constexpr char32_t Replacement = 0xFFFD;
        const char32_t first = ParseCodeUnit();
        if (first < 0xD800 || first > 0xDFFF)
            return first;

        // A high surrogate joins with a low one: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
        // 0x1F600. Without its partner, the cursor goes back so that the second escape is read
        // again by itself.
        char* afterFirst = cursor;
        if (first < 0xDC00 && Skip("\\u"))
            if (const char32_t second = ParseCodeUnit(); second >= 0xDC00 && second <= 0xDFFF)
                return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
        cursor = afterFirst;
        return Replacement;
    }

    char32_t ParseCodeUnit()
    {
        uint32_t unit = 0;
        // std::from_chars is content with fewer digits, so the end it reports must lie exactly
        // four characters on.
        if (end - cursor < 4 || std::from_chars(cursor, cursor + 4, unit, 16).ptr != cursor + 4)
            Fail("a broken escape");
        cursor += 4;
        return unit;
    }

    char* const start;
    char* cursor;
    char* const end;
    std::vector<Node>& nodes;
    // Indices into nodes rather than pointers, which would dangle when the vector grows; the
    // innermost container is last.
    std::vector<uint32_t> open;
};

SaveDocument::SaveDocument(std::string file) : text(std::move(file))
{
    constexpr size_t UsualBytesPerValue = 14;
    // Offsets and extents are kept in 32 bits, and a file has no more values than bytes.
    if (text.size() >= std::numeric_limits<uint32_t>::max())
        throw std::runtime_error("too long a file");
    // Only an estimate to spare regrowth: 1400 bytes reserve room for 101 nodes, and a denser file
    // still grows the vector.
    nodes.reserve(text.size() / UsualBytesPerValue + 1);
    Parser(text, nodes).Parse();
}

// A linear search in file order, so the first of two equal keys wins. A missing key and a node
// that is not an object both give nullptr.
const SaveDocument::Node* SaveDocument::Member(const Node& object, std::string_view key) const
{
    if (object.kind == Kind::Object)
        for (const Node* member = object.First(); member != object.Next(); member = member->Next())
            if (KeyOf(*member) == key)
                return member;
    return nullptr;
}

} // namespace engine
