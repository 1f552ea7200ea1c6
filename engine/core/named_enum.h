/*
 * Lets an enumeration be printed, parsed and listed by name from a single declaration. NAMED_ENUM
 * emits the enum and an EnumDeclaration overload that returns the member list as text. InfoOf
 * reaches that overload through the type and keeps one parsed EnumInfo per enumeration, which
 * NameOf, ParseEnum and EnumValues read.
 */
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

// Declares an enumeration that knows its names. Use at namespace scope; a value may be given as `Name = 4`.
#define NAMED_ENUM(Name, ...)                                                                                          \
    enum class Name : int { __VA_ARGS__ };                                                                             \
    constexpr const char* EnumDeclaration(Name)                                                                        \
    {                                                                                                                  \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    static_assert(true)

namespace engine {

// The members of one enumeration, in declaration order.
class EnumInfo {
public:
    struct Member {
        std::string_view name;
        int value;
    };

    explicit EnumInfo(std::string_view declaration);

    std::span<const Member> Members() const { return members; }

    // Empty for a value without a name.
    std::string_view NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Member> members;
    // The same members sorted by name, which the binary search in ValueOf relies on.
    std::vector<Member> byName;
};

// Holds when argument-dependent lookup finds an EnumDeclaration for the type, so the enumeration
// may live in a namespace other than this one.
template <class E>
concept NamedEnum = requires(E value)
{
    EnumDeclaration(value);
};

template <NamedEnum E>
const EnumInfo& InfoOf()
{
    // E{} only picks the overload; its value is not read. The views in the table stay valid
    // because a string literal lasts as long as the program.
    static const EnumInfo info(EnumDeclaration(E{}));
    return info;
}

template <NamedEnum E>
std::string_view NameOf(E value)
{
    return InfoOf<E>().NameOf(static_cast<int>(value));
}

// The name must match exactly, case included; an unknown one gives nullopt.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name)
{
    const auto value = InfoOf<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues()
{
    std::vector<E> values;
    for (const auto& member : InfoOf<E>().Members())
        values.push_back(static_cast<E>(member.value));
    return values;
}

} // namespace engine
