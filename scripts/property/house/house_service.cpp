/*
 * Finds places to live: a first home by social class, a flat still free, or a large house given to
 * the player. A first home has its layout drawn first and its number follows from that, while
 * ReserveFreeFlat draws a block first and lets it decide the layout. All three mark their number
 * in the main character's reserved houses, which only ReserveFreeFlat checks beforehand. MoveInto
 * and LoseHome change where the player lives, and the gift goes through MoveInto when no held
 * house is home yet.
 */
#include "scripts/property/house/house_service.h"

#include "scripts/character/character_service.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/life/life_data_service.h"
#include "scripts/character/person.h"
#include "scripts/foundation/content/load_json_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/progression/achievements_service.h"
#include "scripts/property/house/interaction_house_asset_service.h"
#include "scripts/property/records/houses_reserved_data.h"

#include <algorithm>
#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum HouseType;

// A run of house numbers in the city.
struct Block {
    int first;
    int last;
    int bedrooms;

    // Both ends of the run can be drawn: Next leaves out its upper bound, so 502 to 505 is asked
    // for as Next(502, 506).
    int DrawNumber() const { return SharedRandom().Next(first, last + 1); }
};

// The order matters. DrawNumber picks among the first three entries for one-bedroom layouts, and
// LargeFlats is bound to index 3, so a block added before the last one would shift both.
constexpr Block FlatBlocks[] = {{1, 22, 1}, {502, 505, 1}, {700, 703, 1}, {23, 56, 3}};
constexpr const Block& LargeFlats = FlatBlocks[3];

HouseType OneOf(std::initializer_list<HouseType> layouts)
{
    return SharedRandom().Pick(layouts);
}

// The default takes in every class not named, None included, though AssignHouseToCharacter
// replaces None before it calls this.
HouseType DrawLayout(SocietyClassType societyClass)
{
    switch (societyClass) {
    case SocietyClassType::Rich: return OneOf({House_7, House_8});
    case SocietyClassType::UpperClass: return OneOf({House_9, House_7});
    case SocietyClassType::UpperMiddleClass: return OneOf({House_4, House_5, House_9});
    case SocietyClassType::MiddleClass: return OneOf({House_2, House_3});
    case SocietyClassType::WorkingClass: return OneOf({House_1, House_2, House_3});
    default: return OneOf({House_1, House_2});
    }
}

// Each large house stands only once in the city.
int DrawNumber(HouseType layout)
{
    switch (layout) {
    case House_9: return 101;
    case House_7: return 102;
    case House_8: return 103;
    case House_4:
    case House_5: return LargeFlats.DrawNumber();
    // Next(3) gives 0, 1 or 2, which keeps the large flats out. The block is drawn before the
    // number, so a number in the short run 502 to 505 comes up more often than one in 1 to 22.
    default: return FlatBlocks[SharedRandom().Next(3)].DrawNumber();
    }
}

// An entry for the country with no addresses is passed over and the search goes on; with no usable
// entry the address is empty. The number put before the street is 1 to 4999 and has no tie to the
// house number.
std::string DrawAddress(std::string_view country)
{
    for (const auto& entry : LoadJsonService().LoadJSON_LocationAddresses()) {
        if (entry.country == country && !entry.addresses.empty()) {
            const std::string street = SharedRandom().Pick(entry.addresses);
            return fmt::format("{} {}", SharedRandom().Next(1, 5000), street);
        }
    }
    return "";
}

// Looks only at numbers inside the blocks, so reserved large houses such as 101 have no bearing on
// the answer.
bool HasFreeFlat(HouseReservations& taken)
{
    for (const Block& block : FlatBlocks)
        for (int number = block.first; number <= block.last; ++number)
            if (!taken[number])
                return true;
    return false;
}

Ref<HouseData> BuildGift(const JsonModel::NewHouse& entry)
{
    // Upper bounds are left out here too: upkeep is 200 to 499, age 0 to 99 and condition 90 to
    // 99.
    const int upkeep = SharedRandom().Next(200, 500);
    const int value = SharedRandom().Next(entry.PriceRange.at(0), entry.PriceRange.at(1));
    const int age = SharedRandom().Next(100);
    const int condition = SharedRandom().Next(90, 100);
    const auto house = New<HouseData>(entry.Title, entry.HouseNumber, entry.Description, entry.SceneName,
                                      entry.ImageName1, value, age, condition, upkeep, PropertyOwnerType::Own);
    // The drawn value doubles as the purchase price, so the house starts with neither gain nor
    // loss.
    house->SetOriginalPurchasePrice(value);
    return house;
}

void AnnounceGift(const HouseData& house)
{
    constexpr const char* Icon = "Icons/QuestionIcons/050-house";
    const std::string gift = house.Title() + " for " + FinancesDataService().GetLocalisedFormatFor(house.ValuePrice());
    QueuesDispatcher::EnqueueSupportPopupQueue(
        SupportPopup::Create(PopupType::SimplePopup, Icon, "+1 Property",
                             "You were given " + gift + ". \n You can find it in your assets view."));
    MainStoryDataService().AddTextToStoryline("I was given " + gift + ".", Icon, true);
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
    AchievementsService().CheckIfCompletedAnyAchievements();
}

} // namespace

// The address files name a country by its name, and so does the code given here.
void HouseService::AssignHouseToCharacter(const Ref<TovrennaCharacter>& character, SocietyClassType societyClassType,
                                          std::string_view countryCode, const Ref<MainCharacter>& mainCharacter,
                                          bool isSaved)
{
    CharacterPersonalData& personal = *character->CharacterPersonalData();
    const std::string address = DrawAddress(countryCode);
    if (societyClassType == SocietyClassType::None) {
        LifeDataService().GenerateCharacterSocietyClass(character, false);
        societyClassType = personal.SocietyClass();
    }

    const HouseType layout = DrawLayout(societyClassType);
    const int number = DrawNumber(layout);
    // Without a main character the home is still assigned, but its number stays open to
    // ReserveFreeFlat.
    if (mainCharacter)
        mainCharacter->HousesReservedData()->ReservedHousesInCityLondon()[number] = true;
    personal.SetHomeAddress(address);
    personal.SetCurrentlyLivesAtHouseNumber(number);
    personal.SetCurrentlyLivesAtHouseTypeSceneName(std::string(engine::NameOf(layout)));
    // Saving comes last so that the file holds the new home and the reservation.
    if (isSaved)
        CharacterService().SaveMainCharacterDataToFile();
}

std::optional<HouseService::Flat> HouseService::ReserveFreeFlat()
{
    auto& taken = CharacterService::GET_MainCharacterData()->HousesReservedData()->ReservedHousesInCityLondon();
    // The scan runs before each draw, so a full city ends the loop instead of drawing forever.
    while (HasFreeFlat(taken)) {
        const Block block = SharedRandom().Pick(FlatBlocks);
        const int number = block.DrawNumber();
        const HouseType layout = block.bedrooms == 1 ? OneOf({House_1, House_2, House_3}) : OneOf({House_4, House_5});
        // Tests and reserves in one step. A number already taken stays taken, and the loop draws a
        // new block, number and layout.
        if (!std::exchange(taken[number], true))
            return Flat{number, std::string(engine::NameOf(layout)), block.bedrooms};
    }
    return std::nullopt;
}

void HouseService::AssignNewHouseAsGift()
{
    const auto catalogue = LoadJsonService().LoadJSON_NewHouses();
    const auto entry = std::ranges::find(catalogue, engine::NameOf(House_9), &JsonModel::NewHouse::SceneName);
    // Leaving here comes before any change, so a catalogue without this house costs the player
    // nothing and announces nothing.
    if (entry == catalogue.end())
        return;

    const auto house = BuildGift(*entry);
    const auto player = CharacterService::GET_MainCharacterData();
    FinancesDataService finances;
    finances.AddMonthlyOutflowToCharacter(player, house->MaintenanceCost(), false);
    finances.AddAssetWorthToCharacter(player, house->ValuePrice(), false);
    finances.UpdateNetWorthOfCharacter(player, false);
    player->HousesReservedData()->ReservedHousesInCityLondon()[house->HouseNumber()] = true;
    player->CharacterParentsData()->SetIsMovedOutFromParentsHouse(true);
    AssignIdentityAndGarage(*house);

    PropertyData& property = *player->CharacterPropertyData();
    // Asked before the gift joins the list. An empty list passes as well, so a player's first
    // house becomes their home, while one who already lives in a held house stays there.
    if (std::ranges::none_of(property.HousesDataList(), &HouseData::DoesCharacterLiveInThisProperty)) {
        house->SetDoesCharacterLiveInThisProperty(true);
        MoveInto(house);
    }
    property.AddToHousesDataList(house);
    // Adds one parking place per garage slot, the same count that ReleaseGarage later takes off.
    property.IncreaseTotalCarsCapacity(engine::Count(house->GarageCarsUIDs()));
    AnnounceGift(*house);
}

// The family goes first, here and onto the street: they are found by the house number that the player still has.
void HouseService::MoveInto(const Ref<HouseData>& house)
{
    InteractionHouseAssetService().MakeMyFamilyLiveWithMe(house->HouseNumber(), house->SceneName());
    CharacterPersonalData& player = *CharacterService::GET_MainCharacterData()->CharacterPersonalData();
    player.SetCurrentlyLivesAtHouseNumber(house->HouseNumber());
    player.SetCurrentlyLivesAtHouseTypeSceneName(house->SceneName());
    house->SetDoesCharacterLiveInThisProperty(true);
}

void HouseService::LoseHome()
{
    // Must run before the number changes. The family members who suffer are matched by the
    // player's current number: with a home at 101, setting -1 first would compare their 101 with
    // -1 and find nobody.
    InteractionHouseAssetService().MakeMyFamilyLiveWithMe(Homeless, "");
    CharacterService::GET_MainCharacterData()->CharacterPersonalData()->SetCurrentlyLivesAtHouseNumber(Homeless);
}

} // namespace TOVRENNA_FILES::Scripts
