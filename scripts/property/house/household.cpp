// The year of a home, and who and what moves with the player.
#include "engine/core/text.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/parse_character_relationship_type_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/property/house/house_service.h"
#include "scripts/property/house/interaction_house_asset_service.h"

#include <algorithm>
#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

bool FollowsThePlayer(const TovrennaCharacter& person)
{
    Relations relations;
    if (!person.IsAliveAndActive())
        return false;
    if (relations.IsCharacter_MyChild(person.RelationType()))
        return !person.CharacterParentsData()->IsMovedOutFromParentsHouse();
    return relations.IsCharacter_MyPartner(person.RelationType()) &&
           person.CharacterLoveData()->HasMovedInWithMainCharacter();
}

bool IsFamilyAt(const TovrennaCharacter& person, int houseNumber)
{
    Relations relations;
    const RelationshipType kind = person.RelationType();
    return (relations.IsCharacter_MyChild(kind) || relations.IsCharacter_MyPartner(kind)) &&
           person.IsAliveAndActive() && person.CharacterPersonalData()->CurrentlyLivesAtHouseNumber() == houseNumber;
}

void SufferTheStreet(const TovrennaCharacter& person)
{
    CharacterStatsData& stats = *person.CharacterStatsData();
    stats.DecreaseHealth(60);
    const auto lacks = [](double statValue) {
        return ProbabilityAndRandomizerService().GetRandomChanceBoolOutOf100TargetLow(statValue);
    };
    const bool isBitter = lacks(stats.Loyalty()) || lacks(stats.Responsibility()) || lacks(stats.Kindness());
    person.CharacterRelationshipsData()->DecreaseRelationshipWithMainCharacter(isBitter ? 60 : 30);
}

void PutFamilyOnTheStreet(const TovrennaCharacter& player)
{
    std::vector<std::string> names;
    for (const auto& person : player.RelationshipsList()) {
        if (IsFamilyAt(*person, player.CharacterPersonalData()->CurrentlyLivesAtHouseNumber())) {
            // Named as the story names anyone, "mother Ada": the kind's display word in lower case, then the name. The
            // bare kind read "daughterinlaw" to the player, a slip put right as "daughter-in-law".
            names.push_back(engine::ToLower(TovrennaUtilities::Instance.GetShowCorrectRelationshipTypeString(
                                person->RelationType())) +
                            " " + person->FirstName());
            SufferTheStreet(*person);
        }
    }
    if (names.empty())
        return;
    QueuesDispatcher::EnqueueSupportPopupQueue(
        SupportPopup::Create(PopupType::SimplePopup, "Icons/QuestionIcons/007-angry-2", "What's Going On?",
                             fmt::format("Your {} {} not happy that you live on the street now.",
                                         engine::Join(names, ", "), names.size() == 1 ? "is" : "are")));
}

} // namespace

void InteractionHouseAssetService::ProcessYearlyAlgorithms_Property()
{
    for (const House& house : Holdings().HousesDataList()) {
        house->IncrementAge();
        house->IncrementYearsAtProperty();
        if (house->PropertyOwner() != PropertyOwnerType::Rent) {
            const int64_t oldValue = house->ValuePrice();
            house->IncreaseValuePrice(static_cast<int>(oldValue * DrawGainPercent(house->Condition()) / 100));
            Revalue(oldValue, house->ValuePrice());
        }
        house->DecreaseCondition(YearlyWear);
    }
}

void InteractionHouseAssetService::MakeMyFamilyLiveWithMe(int houseNum, const std::string& houseTypeScene)
{
    const auto player = Player();
    if (houseNum == HouseService::Homeless)
        PutFamilyOnTheStreet(*player);
    for (const auto& person : player->RelationshipsList()) {
        if (FollowsThePlayer(*person)) {
            person->CharacterPersonalData()->SetCurrentlyLivesAtHouseNumber(houseNum);
            person->CharacterPersonalData()->SetCurrentlyLivesAtHouseTypeSceneName(houseTypeScene);
        }
    }
}

void InteractionHouseAssetService::ReduceTotalCarParkingSpotsForCharacter(int parkingSpots)
{
    Holdings().SetTotalCarsCapacity(std::max(0, Holdings().TotalCarsCapacity() - parkingSpots));
}

// The house's own slots are emptied too, not only the cars: a slot that still named a car would keep it listed in a
// garage the player no longer has, or has let, and closed to the next car once the let ends; an obvious fault mended.
// An eviction takes the house without this, and leaves its slots as they were.
void InteractionHouseAssetService::ReleaseGarage(const HouseData& house)
{
    for (const auto& car : Holdings().CarsDataList())
        if (car->ParkedAtHouseNumber() == house.HouseNumber())
            car->SetParkedAtHouseNumber(0);
    std::ranges::fill(house.GarageCarsUIDs(), "");
    ReduceTotalCarParkingSpotsForCharacter(engine::Count(house.GarageCarsUIDs()));
}

void InteractionHouseAssetService::MoveOutTo(const House& houseOrNone)
{
    if (houseOrNone)
        HouseService().MoveInto(houseOrNone);
    else
        HouseService().LoseHome();
}

// The home being left is never among these: it is rented out or already off the list. So no test of its UID is made,
// which as a test of containment would also pass over a home whose UID holds it, and over every home when it is empty.
Ref<HouseData> InteractionHouseAssetService::FirstFreeHome()
{
    return engine::FindFirst(Holdings().HousesDataList(), [](const House& house) {
        return !house->IsPropertyBeingRentedOut() && !house->DoesCharacterLiveInThisProperty();
    });
}

void InteractionHouseAssetService::RecordOn(const HouseData& house, InteractionType type,
                                            InteractionOutcomeType outcome)
{
    RecordAction(type, outcome, InteractWithType::House, house.UID());
}

} // namespace TOVRENNA_FILES::Scripts
