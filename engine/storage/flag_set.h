#pragma once

#include <initializer_list>

namespace engine {

// Any number of the members of a named enumeration whose values are bits.
template <class E>
class FlagSet {
public:
    constexpr FlagSet() = default;
    constexpr FlagSet(std::initializer_list<E> flags)
    {
        for (const E flag : flags)
            Add(flag);
    }

    constexpr bool Has(E flag) const { return (bits & static_cast<int>(flag)) != 0; }
    constexpr void Add(E flag) { bits |= static_cast<int>(flag); }
    constexpr void Remove(E flag) { bits &= ~static_cast<int>(flag); }
    friend constexpr bool operator==(FlagSet, FlagSet) = default;

private:
    int bits = 0;
};

} // namespace engine
