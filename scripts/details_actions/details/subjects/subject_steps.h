#pragma once

#include "engine/core/lists.h"
#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/details_actions/details/subjects/subjects.h"
#include "scripts/details_actions/wording.h"
#include "scripts/interactions/interactions_service.h"
#include "scripts/interactions/menus/interactions_structure_data_service.h"

namespace TOVRENNA_FILES::Scripts {

// What the descriptions of the subjects share.

inline Ref<MainCharacter> CurrentLife()
{
    return CharacterService::GET_MainCharacterData();
}

bool IsPlayerWarlord();

void RemoveActions(MenuEntries& actions, std::initializer_list<InteractionType> types);

// The two rings of every school and job.
inline std::vector<DetailsRing> EffortRings(double efficiency, double workload)
{
    return {{"Efficiency", efficiency}, {"Workload", workload, true}};
}

// A vehicle or a home is the first of its list whose UID holds the UID the screen was opened with. Without a UID, it is
// the one at the given place of its list, the one a tap acts on: taking the first of the list, whose UID holds the
// empty text too, would grey a second car's cells by where the first one stands, an obvious fault mended.
template <class Asset>
Ref<Asset> FindAsset(const std::vector<Ref<Asset>>& owned, const DynamicDetailsActionsModel& model)
{
    if (!model.UIDInUse.empty())
        return engine::FindFirst(
            owned, [&](const Ref<Asset>& asset) { return engine::Contains(asset->UID(), model.UIDInUse); });
    return model.AssetIndex >= 0 && model.AssetIndex < engine::Count(owned) ? owned[model.AssetIndex] : nullptr;
}

// An asset's screen opened on a UID that no record of its kind holds shows the layout's texts over the kind's actions.
// Their taps go nowhere, an obvious fault mended: they would sell, repair or give away nothing. A screen reopened
// without a UID that finds nothing at its place opens nothing.

// Writes "assetUID: " and the UID that the screen was opened with.
void LogAssetUid(const DynamicDetailsActionsModel& model);

// Writes where the thing and the player are, as "Location of car: ..." and "Location of Player: ...".
void LogWhereabouts(std::string_view kind, const std::string& location);

// What has no place yet is taken to be where the player lives, for good.
template <class Thing>
void SettleLocation(Thing& thing)
{
    if (!thing.Location().empty())
        return;
    thing.SetLocation(PlayerLocation());
    CharacterService().SaveMainCharacterDataToFile();
}

// Passes taps on, with the screen they were made on, for as long as the player owns the asset.
template <class Asset, class List>
std::function<void(InteractionType, engine::Object&)>
WhileOwned(const Ref<Asset>& asset, List list,
           void (InteractionsService::*dispatch)(InteractionType, const Ref<Asset>&, engine::Object*))
{
    return [=](InteractionType type, engine::Object& screen) {
        if (engine::Has(std::invoke(list, *CurrentLife()->CharacterPropertyData()), asset))
            (InteractionsService::Instance().*dispatch)(type, asset, &screen);
    };
}

} // namespace TOVRENNA_FILES::Scripts
