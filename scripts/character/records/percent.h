#pragma once

namespace TOVRENNA_FILES::Scripts {

// The three ways in which records keep a value on the scale of 0 to 100. A raise only watches the top and a
// drop only the bottom.
template <class Number>
constexpr Number AtMost100(Number value)
{
    return value > 100 ? 100 : value;
}

template <class Number>
constexpr Number AtLeast0(Number value)
{
    return value > 0 ? value : 0;
}

template <class Number>
constexpr Number Within0To100(Number value)
{
    return AtLeast0(AtMost100(value));
}

// A record's raise and drop of one of its values on that scale, in a public section: IncreaseName stops at 100 and
// DecreaseName at 0.
#define RAISE_AND_DROP(Type, Name)                                                                                     \
    void Increase##Name(Type amount)                                                                                   \
    {                                                                                                                  \
        Name##_ = AtMost100(Name##_ + amount);                                                                         \
    }                                                                                                                  \
    void Decrease##Name(Type amount)                                                                                   \
    {                                                                                                                  \
        Name##_ = AtLeast0(Name##_ - amount);                                                                          \
    }                                                                                                                  \
    static_assert(true)

} // namespace TOVRENNA_FILES::Scripts
