#pragma once

#include "engine/core/named_enum.h"

namespace TOVRENNA_FILES::Scripts {

NAMED_ENUM(AssetsOrOccupationViewType, AssetsView, OccupationView, FinancesView);

struct AssetsOrOccupationModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/AssetsOrOccupationView";

    AssetsOrOccupationViewType ViewType;
};

// Opens one of the tabs about the player's own life: what they do, what they own, or their money.
class AssetsOrOccupationController {
public:
    explicit AssetsOrOccupationController(AssetsOrOccupationViewType viewType) : Model{viewType} {}

    void SetupControllerAndSpawnView() const;

    AssetsOrOccupationModel Model;
};

} // namespace TOVRENNA_FILES::Scripts
