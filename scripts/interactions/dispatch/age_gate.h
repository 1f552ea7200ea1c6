#pragma once

#include "scripts/interactions/dispatch/interaction_rows.h"
#include "scripts/interactions/model/interactions_structure_data.h"

namespace TOVRENNA_FILES::Scripts {

// The age tests of actions: the age rules, which every action passes whether a list, a quick button or a popup asked
// for it, and the age of a list's entry, which the list tests itself.
class AgeGate {
public:
    // Whether AgeRules close the action to the player, alone or with that person. Such an entry is not even listed.
    static bool Forbids(InteractionType type, const Ref<TovrennaCharacter>& other = {});

    // False, with the notice that names the age of 18, when the age rules forbid the action.
    static bool AllowsUnderTheAgeRules(InteractionType type, const Ref<TovrennaCharacter>& other = {});
    // False, with the notice that names the age, when the player is younger than the entry asks.
    static bool AdmitsPlayer(int ageRequired);

    // The age test of the menu under the Actions button that lists the type, for a way to the entry that stands in for
    // that menu's own tap: true when no such menu lists it.
    static bool AdmitsAsItsMenuWould(InteractionType type);

    // Every entry whose tap goes to that menu's table.
    static MenuEntries EntriesOf(InteractionMenu menu);

    // The menu under the Actions button that lists the type, if one does.
    static std::optional<InteractionMenu> OwnMenuOf(InteractionType type);
};

} // namespace TOVRENNA_FILES::Scripts
