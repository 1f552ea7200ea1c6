#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <ranges>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

// A read-only list of texts kept as one block of characters and the offset at which each row ends. A long constant
// list then costs about the size of its text: a row is a view made on demand, and the position-independent game needs
// no relocation per row, as it does for an array of views.
// Walks a list that is read by index, holding a copy of the list's small handle; each step hands out the row by value.
template <class List>
class IndexIterator {
public:
    using iterator_concept = std::random_access_iterator_tag;
    using iterator_category = std::input_iterator_tag;
    using value_type = std::remove_cvref_t<decltype(std::declval<const List&>()[0])>;
    using reference = value_type;
    using difference_type = std::ptrdiff_t;

    constexpr IndexIterator() = default;
    constexpr IndexIterator(const List& list, std::size_t index) : list_(list), index_(index) {}

    constexpr value_type operator*() const { return list_[index_]; }
    constexpr value_type operator[](difference_type offset) const { return list_[index_ + offset]; }

    constexpr IndexIterator& operator++()
    {
        ++index_;
        return *this;
    }
    constexpr IndexIterator operator++(int)
    {
        IndexIterator before = *this;
        ++index_;
        return before;
    }
    constexpr IndexIterator& operator--()
    {
        --index_;
        return *this;
    }
    constexpr IndexIterator operator--(int)
    {
        IndexIterator before = *this;
        --index_;
        return before;
    }
    constexpr IndexIterator& operator+=(difference_type offset)
    {
        index_ += offset;
        return *this;
    }
    constexpr IndexIterator& operator-=(difference_type offset)
    {
        index_ -= offset;
        return *this;
    }
    friend constexpr IndexIterator operator+(IndexIterator at, difference_type offset) { return at += offset; }
    friend constexpr IndexIterator operator+(difference_type offset, IndexIterator at) { return at += offset; }
    friend constexpr IndexIterator operator-(IndexIterator at, difference_type offset) { return at -= offset; }
    friend constexpr difference_type operator-(const IndexIterator& a, const IndexIterator& b)
    {
        return static_cast<difference_type>(a.index_) - static_cast<difference_type>(b.index_);
    }
    friend constexpr bool operator==(const IndexIterator& a, const IndexIterator& b) { return a.index_ == b.index_; }
    friend constexpr auto operator<=>(const IndexIterator& a, const IndexIterator& b) { return a.index_ <=> b.index_; }

private:
    List list_{};
    std::size_t index_ = 0;
};

// A read-only list of texts kept as one block of characters and the offset at which each row ends. A long constant
// list then costs about the size of its text: a row is a view made on demand, and the position-independent game needs
// no relocation per row, as it does for an array of views. The handle is three words, copied freely.
class TextRows {
public:
    using Iterator = IndexIterator<TextRows>;

    constexpr TextRows() = default;

    // Row i runs from the end of row i - 1 (or the start of text) to ends[i]; both arrays outlive the list.
    constexpr TextRows(const char* text, const std::uint32_t* ends, std::size_t count)
        : text_(text), ends_(ends), count_(count)
    {}

    constexpr std::size_t size() const { return count_; }
    constexpr bool empty() const { return count_ == 0; }

    constexpr std::string_view operator[](std::size_t index) const
    {
        const std::uint32_t start = index == 0 ? 0 : ends_[index - 1];
        return std::string_view(text_ + start, ends_[index] - start);
    }
    constexpr std::string_view front() const { return (*this)[0]; }
    constexpr std::string_view back() const { return (*this)[count_ - 1]; }

    constexpr Iterator begin() const { return Iterator(*this, 0); }
    constexpr Iterator end() const { return Iterator(*this, count_); }

    // The block the rows are cut from: two handles of one list hand out the same.
    constexpr const char* data() const { return text_; }

private:
    const char* text_ = nullptr;
    const std::uint32_t* ends_ = nullptr;
    std::size_t count_ = 0;
};

// A read-only list of records of two texts, kept as two packed lists of one length; a row is a Pair made on demand
// as Pair{first, second}.
template <class Pair>
class TextPairs {
public:
    using Iterator = IndexIterator<TextPairs>;

    constexpr TextPairs() = default;
    constexpr TextPairs(TextRows first, TextRows second) : first_(first), second_(second) {}

    // The first and the second text of every row, as lists of their own.
    constexpr TextRows First() const { return first_; }
    constexpr TextRows Second() const { return second_; }

    constexpr std::size_t size() const { return first_.size(); }
    constexpr bool empty() const { return first_.empty(); }

    constexpr Pair operator[](std::size_t index) const { return Pair{first_[index], second_[index]}; }

    // The second text of the first row whose first text is the key, compared exactly, case included; none when no row
    // has it. The rows then serve as a map from the first text to the second.
    constexpr std::optional<std::string_view> Find(std::string_view key) const
    {
        for (std::size_t index = 0; index < size(); ++index)
            if (first_[index] == key)
                return second_[index];
        return std::nullopt;
    }

    constexpr Pair front() const { return (*this)[0]; }
    constexpr Pair back() const { return (*this)[size() - 1]; }

    constexpr Iterator begin() const { return Iterator(*this, 0); }
    constexpr Iterator end() const { return Iterator(*this, size()); }

private:
    TextRows first_;
    TextRows second_;
};

namespace text_rows_detail {

// The text and row ends of a packed list, laid out by the compiler; one spare element keeps an empty list legal.
template <std::size_t Chars, std::size_t Count>
struct Block {
    char Text[Chars + 1]{};
    std::uint32_t Ends[Count + 1]{};
};

template <auto Column, class Row>
constexpr std::string_view ColumnOf(const Row& row)
{
    if constexpr (std::is_null_pointer_v<decltype(Column)>)
        return std::string_view(row);
    else
        return std::string_view(row.*Column);
}

template <const auto& Rows, auto Column>
consteval std::size_t LengthOf()
{
    std::size_t length = 0;
    for (const auto& row : Rows)
        length += ColumnOf<Column>(row).size();
    return length;
}

template <const auto& Rows, auto Column>
consteval auto Pack()
{
    constexpr std::size_t chars = LengthOf<Rows, Column>();
    static_assert(chars <= std::numeric_limits<std::uint32_t>::max(), "a packed list holds up to 4 GB of text");
    Block<chars, std::size(Rows)> block;
    std::size_t at = 0;
    std::size_t index = 0;
    for (const auto& row : Rows) {
        for (const char c : ColumnOf<Column>(row))
            block.Text[at++] = c;
        block.Ends[index++] = static_cast<std::uint32_t>(at);
    }
    return block;
}

template <const auto& Rows, auto Column>
inline constexpr auto Packed = Pack<Rows, Column>();

} // namespace text_rows_detail

// The rows of a constant array of texts, or one text member of each record of a constant array (Column is a pointer to
// that member), packed when the game is compiled. An optimised build leaves the array itself out when nothing else
// reads it, so the text is stored once.
template <const auto& Rows, auto Column = nullptr>
inline constexpr TextRows PackedTextRows{text_rows_detail::Packed<Rows, Column>.Text,
                                         text_rows_detail::Packed<Rows, Column>.Ends, std::size(Rows)};

// A constant array of records of two texts, packed by its two members.
template <const auto& Rows, auto First, auto Second>
inline constexpr TextPairs<std::remove_cvref_t<decltype(Rows[0])>> PackedTextPairs{PackedTextRows<Rows, First>,
                                                                                   PackedTextRows<Rows, Second>};

} // namespace engine

// Iterators and rows point into the packed block, not into the handle, so they outlive a handle that is gone.
template <>
inline constexpr bool std::ranges::enable_borrowed_range<engine::TextRows> = true;
template <class Pair>
inline constexpr bool std::ranges::enable_borrowed_range<engine::TextPairs<Pair>> = true;
