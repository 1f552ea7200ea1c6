/*
 * Turns the text of an enumeration's member list into a table searched by value or by name. The
 * names are views into that text, which must therefore outlive the table.
 */
#include "engine/core/named_enum.h"

#include "engine/core/text.h"

#include <algorithm>

namespace engine {

EnumInfo::EnumInfo(std::string_view declaration)
{
    // Counts as the language does: `A, B = 4, C` gives 0, 4 and 5. A given value must be a plain
    // decimal integer, since value() throws on anything else.
    int next = 0;
    while (!declaration.empty()) {
        const std::string_view item = declaration.substr(0, declaration.find(','));
        declaration.remove_prefix(std::min(item.size() + 1, declaration.size()));

        const size_t equals = item.find('=');
        if (equals != std::string_view::npos)
            next = static_cast<int>(ParseInteger(item.substr(equals + 1)).value());
        if (const std::string_view name = TrimView(item.substr(0, equals)); !name.empty())
            members.push_back({name, next++});
    }
    byName = members;
    std::ranges::sort(byName, {}, &Member::name);
}

std::string_view EnumInfo::NameOf(int value) const
{
    // Hits at once while values equal positions. A negative value becomes a huge index and falls
    // through to the search, where the first declared of equal values wins.
    if (static_cast<size_t>(value) < members.size() && members[value].value == value)
        return members[value].name;
    const auto found = std::ranges::find(members, value, &Member::value);
    return found == members.end() ? std::string_view() : found->name;
}

std::optional<int> EnumInfo::ValueOf(std::string_view name) const
{
    const auto found = std::ranges::lower_bound(byName, name, {}, &Member::name);
    return found != byName.end() && found->name == name ? std::optional(found->value) : std::nullopt;
}

} // namespace engine
