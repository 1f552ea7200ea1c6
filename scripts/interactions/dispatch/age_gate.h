#pragma once

#include "scripts/interactions/dispatch/interaction_rows.h"
#include "scripts/interactions/model/interactions_structure_data.h"

namespace TOVRENNA_FILES::Scripts {

// The age test that every action passes, whether a list, a quick button or a popup asked for it.
class AgeGate {
public:
    // Whether AgeRules close the action to the player, alone or with that person. Such an entry is not even listed.
    static bool Forbids(InteractionType type, const Ref<TovrennaCharacter>& other = {});

    // False, with the notice that names the age, when the player or the other person is too young.
    static bool Admits(InteractionMenu menu, InteractionType type, const Ref<TovrennaCharacter>& other = {});
    static bool AdmitsPlayer(int ageRequired);

    // Every entry whose tap goes to that menu's table.
    static MenuEntries EntriesOf(InteractionMenu menu);

    // The menu under the Actions button that lists the type, if one does.
    static std::optional<InteractionMenu> OwnMenuOf(InteractionType type);
};

} // namespace TOVRENNA_FILES::Scripts
