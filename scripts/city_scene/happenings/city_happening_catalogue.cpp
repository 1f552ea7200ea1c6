#include "scripts/city_scene/happenings/city_happening_catalogue.h"

#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city_scene/happenings/city_happening.h"

#include <algorithm>
#include <stdexcept>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Place = CityHappeningCategoriesModel::PlaceDefinition;
using enum HappeningCategoryType;

constexpr const char* Warehouse = "Icons/CityHappenings/icon_ch_warehouses";

// The six places of the screen come first; the rest are known but not offered.
constexpr Place Places[] = {
    {"City", "Big city life", "Icons/CityHappenings/icon_ch_city", City},
    {"Shopping Mall", "Nation's favorite spot", "Icons/CityHappenings/icon_ch_mall", Mall},
    {"Street Crossing", "Regular street crossing", "Icons/CityHappenings/icon_ch_streetcrossing", StreetCrossing},
    {"Park", "Lovely park", "Icons/QuestionIcons/024-park", Park},
    {"Warehouses", "Dangerous place", Warehouse, Warehouses},
    {"Neighbourhood", "Your local neighbourhood", "Icons/CityHappenings/icon_ch_neighborhood", Neighbourhood},
    {"Car", "", "Icons/CityHappenings/icon_ch_car", Car},
    {"Bank", "", Warehouse, Park},
    {"Construction Site", "", Warehouse, Park},
    {"Office", "", Warehouse, Park},
    {"Shooting Range", "", Warehouse, Park},
    {"Strip Club", "", Warehouse, Park},
    {"Town", "", Warehouse, Park},
    {"Race Track", "", Warehouse, Park},
    {"Love", "", Warehouse, Love},
    {"Cooking", "", Warehouse, Cooking, true},
    {"Friends", "", Warehouse, Friends},
    {"Kids", "", Warehouse, Kids, true},
};
constexpr size_t OfferedPlaces = 6;

const HappeningDefinition Definitions[] = {
    CH_RunAwayFromBulliesModel::Definition(),
    CH_WalkElderlyAcrossTheRoadModel::Definition(),
    {"Car Drag Racing", "Drag race with other cars in the underground competition.",
     "Icons/CityHappenings/icon_ch_race", HappeningType::CarDragRacing, Car, 0, 0, 80},
    {"Lost Pet Search", "Please help us to find a lost dog.", "Icons/CityHappenings/icon_ch_searchpet",
     HappeningType::LostPetSearch, Neighbourhood, 1000, 0, 50},
    {"City Park Clean Up", "City's park needs cleaning. Let's take care of it.", "Icons/CityHappenings/icon_ch_trash",
     HappeningType::CityParkCleanUp, Park, 500, 0, 20},
    {"Street Performance Challenge", "Street dance performance challenge. Show your best moves.",
     "Icons/CityHappenings/icon_ch_performance", HappeningType::StreetPerformanceChallenge, Mall, 700, 0, 30},
    {"Citywide Scavenger Hunt", "Find valuable loot around the city.", "Icons/CityHappenings/icon_ch_scavenger",
     HappeningType::CitywideScavengerHunt, City, 1000, 0, 80},
    {"Bank Heist", "Bank.", "Icons/CityHappenings/icon_ch_performance", HappeningType::BankHeist, City, 700, 0, 30},
    {"Walking Tutorial", "Learn how to walk around.", "", HappeningType::WalkingTutorial, Park, 0, 0, 0},
    {"Neighborhood Block Party", "Party in the Neighborhood.", "", HappeningType::NeighborhoodBlockParty, None, 0, 0,
     0},
};
constexpr size_t ListedHappenings = 7;

} // namespace

Ref<Happening> HappeningDefinition::MakeRecord() const
{
    return New<Happening>(Title, Description, IconPath, Type, IsFinished, IsLocked, RewardMoney, RewardHappiness,
                          Difficulty, std::vector<PreconditionRequiredType>{}, CategoryType);
}

HappeningDefinition CH_WalkElderlyAcrossTheRoadModel::Definition()
{
    return {Title,      Description, IconPath, Type, CategoryType, RewardMoney, RewardHappinessRange[0],
            Difficulty, IsFinished,  IsLocked};
}

HappeningDefinition CH_RunAwayFromBulliesModel::Definition()
{
    return {Title,
            Description,
            IconPath,
            Type,
            CategoryType,
            RewardMoney,
            RewardHappinessRange[0],
            static_cast<double>(Difficulty),
            IsFinished,
            IsLocked};
}

std::span<const Place> CityHappeningCategoriesModel::AllPlaces()
{
    return Places;
}

std::vector<CityHappeningCategoriesModel::HappeningLocation> CityHappeningCategoriesModel::GetListViewContent()
{
    std::vector<HappeningLocation> rows;
    for (const Place& place : AllPlaces().first(OfferedPlaces))
        rows.push_back({place.Title, place.Description, place.IconPath, place.CategoryType, place.IsLocked});
    return rows;
}

std::span<const HappeningDefinition> CityHappeningListModel::AllDefinitions()
{
    return Definitions;
}

const HappeningDefinition& CityHappeningListModel::DefinitionOf(HappeningType type)
{
    const auto found = std::ranges::find(Definitions, type, &HappeningDefinition::Type);
    if (found == std::end(Definitions))
        throw std::out_of_range("no happening " + std::string(engine::NameOf(type)));
    return *found;
}

std::vector<Ref<Happening>> CityHappeningListModel::GetListViewContent()
{
    std::vector<Ref<Happening>> records;
    for (const HappeningDefinition& definition : AllDefinitions().first(ListedHappenings))
        records.push_back(definition.MakeRecord());
    return records;
}

void CityHappeningListModel::MarkFinished(const std::vector<Ref<Happening>>& happenings)
{
    const auto player = CharacterService::GET_MainCharacterData();
    if (!player)
        return;
    for (const Ref<Happening>& saved : player->EventHappenings())
        for (const Ref<Happening>& listed : happenings)
            if (saved && listed && CityHappening::CheckIfHasFinishedHappeningBefore(listed->Type()))
                listed->SetIsFinished(saved->IsFinished());
}

} // namespace TOVRENNA_FILES::Scripts
