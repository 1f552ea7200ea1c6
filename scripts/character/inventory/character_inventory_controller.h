#pragma once

#include "scripts/interactions/model/interaction_type.h"

namespace TOVRENNA_FILES::Scripts {

struct CharacterInventoryModel {
    const char* ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/CharacterInventoryView";
};

// Opens the character screen, and the pages that it and the quick actions lead to.
class CharacterInventoryController {
public:
    const CharacterInventoryModel Model;

    void SetupControllerAndSpawnView() const;

    // Anything but one of the six pages opens nothing.
    void ExecuteInteraction(InteractionType interactionType) const;
};

} // namespace TOVRENNA_FILES::Scripts
