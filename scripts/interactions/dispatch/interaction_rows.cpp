/*
 * Gathers the rows that features declare at namespace scope into one map keyed by menu and type,
 * and looks them up there afterwards. The first row to claim a key stays; a later claim changes
 * nothing but is noted, so that Clashes can report it by name.
 */
#include "scripts/interactions/dispatch/interaction_rows.h"

#include "engine/core/log.h"

#include <map>

namespace TOVRENNA_FILES::Scripts {
namespace {

// Filled before main, and never changed after.
struct Tables {
    std::map<std::pair<InteractionMenu, InteractionType>, InteractionRow> rows;
    std::vector<std::pair<InteractionMenu, InteractionType>> clashes;
};

Tables& AllTables()
{
    // Made on the first call, so constructors in other files can add rows before main in whatever
    // order those files are initialised.
    static Tables tables;
    return tables;
}

} // namespace

InteractionRows::InteractionRows(InteractionMenu menu, const std::vector<InteractionRow>& rows)
{
    for (const InteractionRow& row : rows) {
        // try_emplace leaves a row that is already there untouched, and place then points at that
        // older row, whose key is the one noted.
        const auto [place, isNew] = AllTables().rows.try_emplace({menu, row.type}, row);
        if (!isNew)
            AllTables().clashes.push_back(place->first);
    }
}

const InteractionRow* InteractionRows::Find(InteractionMenu menu, InteractionType type)
{
    const auto found = AllTables().rows.find({menu, type});
    // The pointer stays good while later rows are added, because a map does not move its elements.
    return found == AllTables().rows.end() ? nullptr : &found->second;
}

std::vector<InteractionType> InteractionRows::TypesOf(InteractionMenu menu)
{
    std::vector<InteractionType> types;
    // The keys sort by menu and then by type, so the types come out in rising order.
    for (const auto& [key, row] : AllTables().rows)
        if (key.first == menu)
            types.push_back(key.second);
    return types;
}

std::vector<std::string> InteractionRows::Clashes()
{
    std::vector<std::string> names;
    for (const auto& [menu, type] : AllTables().clashes)
        names.push_back(fmt::format("{} in {}", engine::NameOf(type), engine::NameOf(menu)));
    return names;
}

InteractionRow Idle(InteractionType type, const char* logName)
{
    // The lambda keeps only the pointer, so logName must outlive the row, as a string literal
    // does. Null means that nothing is logged.
    return {type,
            [logName](const InteractionRequest&) {
                if (logName)
                    engine::Log(logName);
            },
            InteractionRow::Kind::Passage};
}

} // namespace TOVRENNA_FILES::Scripts
