#include "scripts/property/house/homeless_service.h"

#include "scripts/character/age_rules.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/foundation/parse_character_relationship_type_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/property/asset_interaction_texts_data.h"
#include "scripts/property/house/house_service.h"
#include "scripts/relationships/kin.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Person = Ref<TovrennaCharacter>;
using Texts = AssetInteractionTextsData;

constexpr auto LowRoll = [](double statValue) {
    return ProbabilityAndRandomizerService().GetRandomChanceBoolOutOf100TargetLow(statValue);
};
constexpr auto Player = CharacterService::GET_MainCharacterData;

constexpr const char* AlarmIcon = "Icons/QuestionIcons/207-exclamation";
// Put after a notice that leaves the player without a roof, as in "... out of orphanage. \n +(You're homeless now.
// ...)". What each popup then does is its own callback, given when it is queued.
constexpr const char* Advice =
    "(You're homeless now. Make sure to find a new roof over your head or your health will go down.)";

int HouseNumberOf(const Person& person)
{
    return person->CharacterPersonalData()->CurrentlyLivesAtHouseNumber();
}

// The tests of both of the parents' popups, in their order; the notice asks for 18 and no notice yet, the put-out for
// 22 and a notice shown. A life with no recorded father lives at no father's address, so neither is due: an obvious
// fault mended, as reading the number of a father who is not there threw and cost the rest of the year's checks.
bool LivesOffParents(bool hasBeenWarned, int fromAge)
{
    const CharacterParentsData& parents = *Player()->CharacterParentsData();
    return HouseNumberOf(Player()) != 0 && Player()->CharacterPropertyData()->HousesDataList().empty() &&
           parents.IsKickedOutFromParentsHouseWarningShown() == hasBeenWarned &&
           !parents.IsMovedOutFromParentsHouse() && parents.FatherCharacter() &&
           HouseNumberOf(Player()) == HouseNumberOf(parents.FatherCharacter()) && Player()->Age() >= fromAge;
}

// Two parents pool their fondness, generosity and kindness, and so are far more patient than one.
bool HaveParentsHadEnough()
{
    bool hasParent = false;
    double fondness = 0, generosity = 0, kindness = 0;
    for (const Kin::KindTest isParent : {&Relations::IsCharacter_MyFather, &Relations::IsCharacter_MyMother}) {
        if (const Person parent = Kin::FirstPresent(isParent)) {
            hasParent = true;
            fondness += parent->CharacterRelationshipsData()->RelationshipWithMainCharacterStat();
            generosity += parent->CharacterStatsData()->Generosity();
            kindness += parent->CharacterStatsData()->Kindness();
        }
    }
    return hasParent && LowRoll(fondness) && (LowRoll(generosity) || LowRoll(kindness));
}

bool IsGuardian(const Person& person)
{
    using enum RelationshipType;
    const RelationshipType kind = person->RelationType();
    if (engine::IsOneOf(kind, {Mother, Stepmother, Grandmother, GreatGrandmother, Father, Stepfather, Grandfather,
                               GreatGrandfather}))
        return true;
    return AgeRules::IsAdult(person) &&
           (Relations().IsCharacter_MySibling(kind) || engine::IsOneOf(kind, {Uncle, Aunt, BrotherInLaw, SisterInLaw}));
}

// Onto the street the family goes first, found by the house number that the player still has.
void LiveWithoutHouse(int number)
{
    if (number == HouseService::Homeless)
        HouseService().LoseHome();
    Player()->CharacterPersonalData()->SetCurrentlyLivesAtHouseNumber(number);
    Player()->CharacterPersonalData()->SetCurrentlyLivesAtHouseTypeSceneName("");
}

// Each line is drawn from its whole table, so a line that stands twice is twice as likely.
std::string DrawFrom(const engine::TextTable& lines)
{
    return SharedRandom().Pick(lines);
}

Ref<MainPopup> Enqueue(PopupContent content, std::string storyLine, int happiness)
{
    const auto popup = MainPopup::Create(
        std::move(content), {{.label = "Ok", .consequence = std::move(storyLine), .stats = {happiness, 0, 0, 0, 0}}});
    popup->SetPriorityLevelType(PopupPriorityLevelType::High);
    QueuesDispatcher::EnqueueMainPopupQueue(popup);
    return popup;
}

} // namespace

bool HomelessService::CheckIfItsTimeToShowKickOutParentsHouseNotice()
{
    return LivesOffParents(false, AgeRules::AdultAge) && HaveParentsHadEnough();
}

// The parents' words are drawn text first, then title, each uniformly from its own whole table. A notice is shown once
// in a life, so there is no line told before to pass over.
void HomelessService::EnqueuePopupData_KickOutParentsHouseMainCharacterNotice()
{
    const std::string text = DrawFrom(Texts::ParentsKickOutHouseSoonWarningTexts);
    const std::string title = DrawFrom(Texts::ParentsKickOutHouseSoonWarningTitles);
    const auto popup = Enqueue(
        {.theme = "Notice", .title = title, .text = text, .icon = "Icons/QuestionIcons/171-exclamation-2"}, text, -15);
    popup->SetExecutableActionHappened([] {
        Player()->CharacterParentsData()->SetIsKickedOutFromParentsHouseWarningShown(true);
        CharacterService().SaveMainCharacterDataToFile();
    });
}

bool HomelessService::CheckIfItsTimeToShowKickOutNowParentsHouseWarning()
{
    return LivesOffParents(true, 22) && HaveParentsHadEnough();
}

void HomelessService::EnqueuePopupData_KickOutNowParentsHouseMainCharacterWarning()
{
    const std::string text = DrawFrom(Texts::ParentsKickOutHouseNowTexts);
    const std::string title = DrawFrom(Texts::ParentsKickOutHouseNowTitles);
    const auto popup = Enqueue({.theme = "Warning", .title = title, .text = text + "\n" + Advice, .icon = AlarmIcon},
                               text + " I'm homeless now.", -15);
    popup->SetExecutableActionButton(0, [] {
        LiveWithoutHouse(HouseService::Homeless);
        Player()->CharacterParentsData()->SetIsMovedOutFromParentsHouse(true);
        CharacterService().SaveMainCharacterDataToFile();
    });
}

bool HomelessService::CheckIfItsTimeToShowPopupThatCharacterIsInOrphanage()
{
    if (AgeRules::IsAdult(Player()) || Player()->CharacterPersonalData()->IsOrphanagePopupShown())
        return false;
    const CharacterList present =
        engine::Where(Player()->RelationshipsList(), std::mem_fn(&TovrennaCharacter::IsAliveAndActive));
    // Any living guardian among those still in the life keeps the child out of the orphanage. An obvious fault
    // mended: were the first one listed alone to decide, a child whose parents died would go to the orphanage because
    // a little brother or a friend stood in the list before the grandmother who still lives.
    if (present.empty() || std::ranges::any_of(present, IsGuardian))
        return false;
    Player()->CharacterPersonalData()->SetIsOrphanagePopupShown(true);
    CharacterService().SaveMainCharacterDataToFile();
    return true;
}

void HomelessService::EnqueuePopupData_PutCharacterInOrphanage()
{
    const auto popup = Enqueue({.theme = "Orphanage",
                                .title = "You Live In Orphanage Now",
                                .text = "You live in orphanage now. Until you get to be the age of 18.",
                                .icon = AlarmIcon},
                               "I live in orphanage now. Until I get to be the age of 18.", -5);
    popup->SetExecutableActionHappened([] {
        LiveWithoutHouse(HouseService::Orphanage);
        CharacterService().SaveMainCharacterDataToFile();
    });
}

// Eighteen or more, and still there. An obvious fault mended: asked for exactly 18, a character who spent the year of
// turning 18 in prison would stay in the orphanage for the rest of the life.
bool HomelessService::CheckIfItsTimeToShowPopupThatCharacterIsOutOfOrphanage()
{
    return AgeRules::IsAdult(Player()) && HouseNumberOf(Player()) == HouseService::Orphanage;
}

// The leaver's popup speaks of the player alone; whom its caller names does not change it.
void HomelessService::EnqueuePopupData_PutCharacterOutOfOrphanage(const Ref<TovrennaCharacter>&)
{
    const auto popup =
        Enqueue({.theme = "Freedom",
                 .title = "You Are Out Of Orphanage",
                 .text = std::string("You are 18 now so you are out of orphanage. \n +") + Advice,
                 .icon = AlarmIcon},
                "I'm 18 now so you I'm out of orphanage. (I'm homeless now. I need to make sure to find a "
                "new roof over my head or my health will go down.)",
                5);
    popup->SetExecutableActionHappened([] {
        LiveWithoutHouse(HouseService::Homeless);
        CharacterService().SaveMainCharacterDataToFile();
    });
}

bool HomelessService::CheckIfItsTimeToShow_FamilyNotHappyThatYouAreHomelessWarning()
{
    return HouseNumberOf(Player()) < 0 && AgeRules::IsAdult(Player()) &&
           (Kin::FirstPresent(&Relations::IsCharacter_MyPartner) || Kin::FirstPresent(&Relations::IsCharacter_MyChild));
}

void HomelessService::ProcessYearlyAlgorithms_Homeless()
{
    Player()->CharacterStatsData()->DecreaseHealth(SharedRandom().Next(5, 11));
}

} // namespace TOVRENNA_FILES::Scripts
