/*
 * Builds the rows of the places screen, the happening definitions and the records made from them.
 * AllDefinitions gathers ten definitions afresh on each call, so a change to a writable model
 * field shows in the next one. DefinitionOf searches that list, while GetListViewContent turns its
 * leading part into new records, whose flags MarkFinished can then update from the main
 * character's saved ones.
 */
#include "scripts/city_scene/happenings/city_happening_catalogue.h"

#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city_scene/happenings/city_happening.h"

#include <algorithm>
#include <stdexcept>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Places = CityHappeningCategoriesModel;
using Listed = CityHappeningListModel;

// The cut goes by position and leaves out BankHeist, WalkingTutorial and NeighborhoodBlockParty. A
// definition inserted earlier in AllDefinitions would push the seventh, CitywideScavengerHunt, out
// of the list.
constexpr size_t ListedHappenings = 7;

} // namespace

Ref<Happening> HappeningDefinition::MakeRecord() const
{
    // The record takes the two flags before the rewards and the category last, unlike the struct's
    // own order.
    return New<Happening>(Title, Description, IconPath, Type, IsFinished, IsLocked, RewardMoney, RewardHappiness,
                          Difficulty, Preconditions, CategoryType);
}

HappeningDefinition CH_WalkElderlyAcrossTheRoadModel::Definition()
{
    return {Title,      Description, IconPath, Type,         CategoryType, RewardMoney, RewardHappinessRange[0],
            Difficulty, IsFinished,  IsLocked, Preconditions};
}

HappeningDefinition CH_RunAwayFromBulliesModel::Definition()
{
    // Difficulty is a writable int, and braces refuse its implicit narrowing to double, hence the
    // cast.
    return {Title,
            Description,
            IconPath,
            Type,
            CategoryType,
            RewardMoney,
            RewardHappinessRange[0],
            static_cast<double>(Difficulty),
            IsFinished,
            IsLocked,
            Preconditions};
}

std::vector<CityHappeningCategoriesModel::HappeningLocation> CityHappeningCategoriesModel::GetListViewContent()
{
    return {Places::City, Places::ShoppingMall, Places::StreetCrossing,
            Places::Park, Places::Warehouses,   Places::Neighbourhood};
}

std::vector<HappeningDefinition> CityHappeningListModel::AllDefinitions()
{
    return {CH_RunAwayFromBulliesModel::Definition(),
            CH_WalkElderlyAcrossTheRoadModel::Definition(),
            Listed::CarDragRacing,
            Listed::LostPetSearch,
            Listed::CityParkCleanUp,
            Listed::StreetPerformanceChallenge,
            Listed::CitywideScavengerHunt,
            Listed::BankHeist,
            Listed::WalkingTutorial,
            Listed::NeighborhoodBlockParty};
}

HappeningDefinition CityHappeningListModel::DefinitionOf(HappeningType type)
{
    // The loop keeps the temporary list alive, and the return copies the match out before it goes.
    for (HappeningDefinition& definition : AllDefinitions())
        if (definition.Type == type)
            return definition;
    throw std::out_of_range("no happening " + std::string(engine::NameOf(type)));
}

std::vector<Ref<Happening>> CityHappeningListModel::GetListViewContent()
{
    std::vector<Ref<Happening>> records;
    // A named vector is needed, since the span only points into it.
    const std::vector<HappeningDefinition> definitions = AllDefinitions();
    for (const HappeningDefinition& definition : std::span(definitions).first(ListedHappenings))
        records.push_back(definition.MakeRecord());
    return records;
}

void CityHappeningListModel::MarkFinished(const std::vector<Ref<Happening>>& happenings)
{
    // Without a main character the records keep the flags they came with.
    const auto player = CharacterService::GET_MainCharacterData();
    if (!player)
        return;
    for (const Ref<Happening>& saved : player->EventHappenings())
        for (const Ref<Happening>& listed : happenings)
            if (saved && listed && CityHappening::CheckIfHasFinishedHappeningBefore(listed->Type()))
                listed->SetIsFinished(saved->IsFinished());
}

} // namespace TOVRENNA_FILES::Scripts
