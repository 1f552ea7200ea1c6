#include "scripts/character/life/life_event_service.h"

#include "engine/core/text.h"
#include "scripts/character/age_rules.h"
#include "scripts/character/character_service.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/life/lines_of_life.h"
#include "scripts/character/person.h"
#include "scripts/character/services/character_love_data_service.h"
#include "scripts/content/countries_storyline_data.h"
#include "scripts/foundation/content/texts_data_file.h"
#include "scripts/foundation/parse_character_relationship_type_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/popups/life_events/baby_born_popup_data_service.h"
#include "scripts/popups/life_events/life_event_kit.h"
#include "scripts/popups/life_events/relationship_over_popup_data_service.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/property/house/house_service.h"
#include "scripts/relationships/death/death_service.h"
#include "scripts/relationships/kin.h"
#include "scripts/relationships/relationship_service.h"

#include <algorithm>
#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

// The reasons a relative dies for, as the year step hands them to the death.
enum class Cause { OldAge, HealthIssues, BadKarma, HighCraziness };
constexpr std::pair<Cause, std::string_view> CauseTexts[] = {{Cause::OldAge, "Old Age"},
                                                             {Cause::HealthIssues, "Health Issues"},
                                                             {Cause::BadKarma, "Bad Karma"},
                                                             {Cause::HighCraziness, "High Craziness"}};
using Person = LifeEventService::Person;

constexpr auto HighRoll = [](double statValue) {
    return ProbabilityAndRandomizerService().GetRandomChanceBoolOutOf100TargetHigh(statValue);
};
constexpr auto LowRoll = [](double statValue) {
    return ProbabilityAndRandomizerService().GetRandomChanceBoolOutOf100TargetLow(statValue);
};

constexpr int MostChildrenOfAChild = 2;
constexpr int MostSiblings = 5;
constexpr int OldestMother = 55;

// One draw of that many outcomes, which comes true on the one given.
bool OneIn(int outcomes, int comesTrueOn = 1)
{
    return SharedRandom().Next(outcomes) == comesTrueOn;
}

int CountOfKind(const CharacterList& people, Kin::KindTest isOfKind)
{
    Relations relations;
    return static_cast<int>(std::ranges::count_if(
        people, [&](RelationshipType kind) { return (relations.*isOfKind)(kind); }, &TovrennaCharacter::RelationType));
}

bool IsTemptedToStray(const CharacterStatsData& stats)
{
    return (HighRoll(stats.Craziness()) && HighRoll(stats.Athleticism())) || HighRoll(stats.Fertility()) ||
           LowRoll(stats.Loyalty()) || LowRoll(stats.Integrity()) || LowRoll(stats.Religiousness());
}

// Empty unless both are alive, present and adults. Adults, for the age rule: no minor in the game has a baby, so a
// child of 13 to 16 (with its roll on Craziness) and a mother of 16 or 17 have none. A death leaves the survivor's
// partner recorded, so a widowed parent would otherwise have the player's new brother or sister by the dead spouse: an
// obvious fault, mended by asking that the partner be alive for a parent's baby as for a child's.
Person PartnerToHaveBabyWith(const Person& person)
{
    const Person partner = person->CharacterLoveData()->PartnerCharacter();
    const bool canHaveBaby =
        AgeRules::CanHaveBaby(person, partner) && person->IsAliveAndActive() && partner->IsAliveAndActive();
    return canHaveBaby ? partner : Person();
}

// Both are asked, whatever the first says.
bool AreFertile(const Person& one, const Person& other)
{
    const bool isOneFertile = HighRoll(one->CharacterStatsData()->Fertility());
    const bool isOtherFertile = HighRoll(other->CharacterStatsData()->Fertility());
    return isOneFertile && isOtherFertile;
}

void ConsiderNewSibling(const Person& parent)
{
    const Person partner = PartnerToHaveBabyWith(parent);
    if (!partner)
        return;
    const Person mother = parent->IsFemale() ? parent : partner;
    if (mother->IsFemale() && mother->Age() > OldestMother)
        return;

    const CharacterList& family = CharacterService::GET_MainCharacterData()->RelationshipsList();
    if (CountOfKind(family, &Relations::IsCharacter_MySibling) >= MostSiblings) {
        parent->CharacterStatsData()->SetFertility(0);
    } else if (const bool areFertile = AreFertile(parent, partner);
               SharedRandom().Next(10) <= 3 && areFertile && mother->IsFemale()) {
        const Person father = mother == parent ? partner : parent;
        if (const Person baby = BabyBornPopupDataService().GetBabyBornFromTwoCharacters(mother, father))
            BabyBornPopupDataService().LoadPopupData_NewSiblingBabyBorn(baby);
    }
}

// The ending of "... has passed away".
constexpr const char* OfOldAge = " due to old age.";
constexpr const char* OfIllHealth = " due to serious health issues.";

struct Obituary {
    std::string ending;
    std::string deathReason;
};

Obituary WriteObituary(Cause cause)
{
    using Reasons = TextsDataFile::Data;
    if (cause == Cause::OldAge)
        return {OfOldAge, "Old age"};
    if (cause == Cause::HealthIssues)
        return {OfIllHealth, "Health issues (" + SharedRandom().Pick(Reasons::DeathReasonsHealth) + ")"};
    // Each end is drawn from the whole table, whatever the family already died of.
    const std::string reason = SharedRandom().Pick(cause == Cause::BadKarma ? Reasons::DeathReasonsBadKarma
                                                                            : Reasons::DeathReasonsHighCraziness);
    return {". Reason: " + reason, reason};
}

} // namespace

bool LifeEventService::CheckIfCharacter_CanStartDating(const Person& person)
{
    if (person->Age() < 17 || person->Age() > 64)
        return false;
    const CharacterStatsData& stats = *person->CharacterStatsData();
    switch (person->CharacterLoveData()->MaritalStatus()) {
    case MaritalStatusType::Divorced:
    case MaritalStatusType::Widowed: return false;
    case MaritalStatusType::Single: return OneIn(HighRoll(stats.Athleticism()) || HighRoll(stats.Fertility()) ? 3 : 6);
    default: return IsTemptedToStray(stats) && OneIn(3);
    }
}

// The player's partner and the married stay true, and the player's parents do not go dating.
void LifeEventService::ProcessLoveRelationshipOfCharacter(const Person& person, Log& log)
{
    using enum MaritalStatusType;
    const MaritalStatusType status = person->CharacterLoveData()->MaritalStatus();
    const bool isParent = engine::IsOneOf(person->RelationType(), {RelationshipType::Mother, RelationshipType::Father});
    const bool isOpenToLove = status == Engaged || (!isParent && (status == Single || status == InRelationship));
    if (!isOpenToLove || _parseCharacterRelationshipTypeService.IsCharacter_MyPartner(person->RelationType()))
        return;

    const std::string who = Kin::Mention(person);
    const auto datesAnew = [&] {
        MakeCharacter_StartDating(person);
        return person->CharacterLoveData()->PartnerCharacter()->FullName();
    };
    if (status == Single) {
        log.push_back(fmt::format("My {} fell in love with {} and they started dating.", who, datesAnew()));
    } else if (const Person old = person->CharacterLoveData()->PartnerCharacter()) {
        CharacterLoveDataService().MakeCharacter_BreakUp(person, old, false);
        const std::string newLove = datesAnew();
        log.push_back(
            status == Engaged
                ? fmt::format("My {} stopped the engagement with {} after falling in love with {}.", who,
                              old->FullName(), newLove)
                : fmt::format("My {} broke up with {} and started dating with {}.", who, old->FullName(), newLove));
    }
}

void LifeEventService::MakeCharacter_StartDating(const Person& person)
{
    const CharacterCountryData& home = *person->CharacterCountryData();
    const Person partner = RelationshipService().GetCharacterFromAgeAndRelationship(
        person->Age(), person->IsMale() ? GenderType::Female : GenderType::Male,
        person->IsMale() ? RelationshipType::Girlfriend : RelationshipType::Boyfriend, home.CountryCode(), home.City());
    CharacterLoveDataService().Character_StartDating(person, partner, true);
}

void LifeEventService::CheckIfNeedToEndRelationshipWithCharacter(const Person& person)
{
    RelationshipOverPopupDataService endings;
    // Both draws are made for everyone, whatever the first one says.
    const bool isCooled = LowRoll(person->CharacterRelationshipsData()->RelationshipWithMainCharacterStat());
    const bool isOver = OneIn(5);
    if (!isCooled || !isOver)
        return;
    const RelationshipType kind = person->RelationType();
    if (_parseCharacterRelationshipTypeService.IsCharacter_MyFriend(kind)) {
        endings.LoadPopupData_FriendshipOver(person);
    } else if (_parseCharacterRelationshipTypeService.IsCharacter_MyPartnerHusbandWife(kind)) {
        endings.LoadPopupData_DivorcePartner(person);
    } else if (_parseCharacterRelationshipTypeService.IsCharacter_MyPartnerBoyfriendGirlfriend(kind)) {
        endings.LoadPopupData_BreakUpPartner(person);
    } else if (!_parseCharacterRelationshipTypeService.IsCharacter_MyPartnerFiance(kind)) {
        // Someone else's own love cools as well, though nothing comes of it here.
        if (person->CharacterLoveData()->PartnerCharacter())
            static_cast<void>(LowRoll(person->CharacterLoveData()->RelationshipWithPartnerStat()));
    }
}

bool LifeEventService::CheckIfCharacter_MyChildCanHaveChildBorn(const Person& person)
{
    if (!AgeRules::IsAdult(CharacterService::GET_MainCharacterData()) ||
        !_parseCharacterRelationshipTypeService.IsCharacter_MyChild(person->RelationType()))
        return false;
    const Person partner = PartnerToHaveBabyWith(person);
    if (!partner || !AreFertile(person, partner))
        return false;
    if (CountOfKind(person->RelationshipsList(), &Relations::IsCharacter_MyGrandchild) < MostChildrenOfAChild)
        return OneIn(15);
    person->CharacterStatsData()->SetFertility(0);
    return false;
}

void LifeEventService::CheckIfNeedToMakeBaby(const Person& person)
{
    if (CheckIfCharacter_MyChildCanHaveChildBorn(person)) {
        BabyBornPopupDataService().EnqueuePopupData_NewGrandchildBabyBorn(person);
    } else if (_parseCharacterRelationshipTypeService.IsCharacter_MyParent(person->RelationType())) {
        ConsiderNewSibling(person);
    }
}

bool LifeEventService::CheckIfCharacter_CanRentHouseAndMoveOut(const Person& person)
{
    const RelationshipType kind = person->RelationType();
    const CharacterStatsData& stats = *person->CharacterStatsData();
    return (_parseCharacterRelationshipTypeService.IsCharacter_MySibling(kind) ||
            _parseCharacterRelationshipTypeService.IsCharacter_MyChild(kind)) &&
           AgeRules::IsAdult(person) && (HighRoll(stats.Ambition()) || HighRoll(stats.Responsibility())) &&
           person->CharacterFinancesData()->BankBalance() > 10'000 &&
           !person->CharacterParentsData()->IsMovedOutFromParentsHouse() && OneIn(6);
}

void LifeEventService::MakeCharacterMoveOutFromHouse(const Person& person, Log& log)
{
    FinancesDataService finances;
    const auto flat = HouseService().ReserveFreeFlat();
    if (!flat)
        return;
    if (const int rent = _probabilityAndRandomizerService.RandomizerRandom().Next(1000, 3000);
        person->CharacterFinancesData()->BankBalance() >= rent)
        finances.RemoveMoneyFromCharacter(person, rent, false);
    person->CharacterParentsData()->SetIsMovedOutFromParentsHouse(true);
    person->CharacterPersonalData()->SetCurrentlyLivesAtHouseNumber(flat->number);
    person->CharacterPersonalData()->SetCurrentlyLivesAtHouseTypeSceneName(flat->sceneName);
    // A "1 bedroom apartment" or a "3 bedroom apartment", by the band of house numbers the flat was taken from.
    log.push_back(fmt::format("My {} rented {} bedroom apartment, #{} and moved out.", Kin::Mention(person),
                              flat->bedrooms, flat->number));
    finances.RemoveCharacterRelatedExpensesFromMainCharacter(person);
}

bool LifeEventService::CheckIfCharacter_IsTimeToDie(const Person& person, std::string& reason)
{
    const auto atOddsOf = [&reason](int outcomes, int comesTrueOn, Cause cause) {
        if (!OneIn(outcomes, comesTrueOn))
            return false;
        reason = std::ranges::find(CauseTexts, cause, &std::pair<Cause, std::string_view>::first)->second;
        return true;
    };
    reason.clear();
    const CharacterStatsData& stats = *person->CharacterStatsData();
    if (person->Age() > 119) {
        reason = CauseTexts[0].second;
        return true;
    }
    if (stats.Health() <= 0)
        return atOddsOf(15, 0, Cause::HealthIssues);
    if (LowRoll(stats.Karma()))
        return atOddsOf(100, 25, Cause::BadKarma);
    if (HighRoll(stats.Craziness()))
        return atOddsOf(100, 25, Cause::HighCraziness);
    return false;
}

void LifeEventService::MakeCharacterDead(const Person& person, std::string_view reason)
{
    const auto* known = std::ranges::find(CauseTexts, reason, &std::pair<Cause, std::string_view>::second);
    if (known == std::end(CauseTexts))
        return;
    const Obituary obituary = WriteObituary(known->first);
    DeathService().MakeCharacterDead(person, obituary.deathReason, false);

    const std::string news = Kin::Mention(person) + " has passed away" + obituary.ending;
    const Ref<MainPopup> funeral = LifeEventKit::PrepareFuneral({.news = news,
                                                                 .story = "My " + news,
                                                                 .happiness = -20,
                                                                 .actions = {ActionType::Act_relationshipDied},
                                                                 .dead = person});
    FinancesDataService().RemoveCharacterRelatedExpensesFromMainCharacter(person);
    QueuesDispatcher::EnqueueMainPopupQueue(funeral);
}

void LifeEventService::CheckIfPetsNeedToDie(const Ref<PetCharacter>& pet)
{
    const bool isOld = pet->Age() >= 20;
    if (!pet->IsAlive() ||
        !(isOld || (pet->Health() <= 0 && _probabilityAndRandomizerService.RandomizerRandom().Next(5) <= 2)))
        return;
    DeathService().MakePetCharacterDead(pet, isOld ? "Old age" : "Health issues", false);
    // The pet's name is set off by commas on both sides, so the sentence reads "My pet, Rex, has passed away": the
    // texts had only the first, a slip of the shown text put right as for people (Kin::Mention).
    const std::string news = "pet, " + pet->Name() + ", has passed away" + (isOld ? OfOldAge : OfIllHealth);
    const Ref<MainPopup> funeral =
        LifeEventKit::PrepareFuneral({.news = news, .story = "My " + news, .happiness = -20});
    FinancesDataService().RemovePetCharacterRelatedExpensesFromMainCharacter(pet);
    QueuesDispatcher::EnqueueMainPopupQueue(funeral);
}

// The lines are shuffled first, each drawing a key, and a happening of the world takes one year in three. Otherwise
// one, two or three of the lines are told; a single one is picked from them all.
std::string LifeEventService::AssignRandomEventHappening(Log lines)
{
    std::vector<std::pair<int, size_t>> keys;
    for (size_t line = 0; line < lines.size(); ++line)
        keys.emplace_back(_probabilityAndRandomizerService.RandomizerRandom().Next(), line);
    std::ranges::stable_sort(keys, {}, &std::pair<int, size_t>::first);
    Log shuffled;
    for (const auto& key : keys)
        shuffled.push_back(lines[key.second]);

    if (_probabilityAndRandomizerService.RandomizerRandom().Next(3) == 0)
        return AssignRandomYearlyEventHappeningPerAge();
    if (shuffled.size() < 2)
        return shuffled.empty() ? "" : shuffled.front();
    const int told = _probabilityAndRandomizerService.RandomizerRandom().Next(1, shuffled.size() > 2 ? 4 : 3);
    if (told == 1)
        return shuffled.at(_probabilityAndRandomizerService.RandomizerRandom().Next(engine::Count(shuffled)));
    shuffled.resize(told);
    return engine::Join(shuffled, "\n");
}

std::string LifeEventService::AssignRandomYearlyEventHappeningPerAge()
{
    // The form is drawn first, and then only the lines it tells: both, the city's, or the world's. Each line comes
    // through LinesOfLife rather than a bare uniform draw over its list: a decision made after a player read the same
    // world news at 18 and again at 22, that no line is told twice in a life while its table has lines untold.
    const int form = _probabilityAndRandomizerService.RandomizerRandom().Next(3);
    const auto local = [] {
        return LinesOfLife::Draw(CountriesStorylineData::MainStoryEveryYearCountryAndCityHappenings());
    };
    const auto world = [] { return LinesOfLife::Draw(CountriesStorylineData::MainStoryEveryYearWorldHappenings()); };
    if (form == 1)
        return local();
    if (form == 2)
        return world();
    const std::string first = local();
    return first + "\n" + world();
}

} // namespace TOVRENNA_FILES::Scripts
