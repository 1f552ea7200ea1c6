/*
 * Runs the player's illnesses, addictions and births. The yearly check ages the ailments, drops
 * those that are over, changes stats and queues popups, while the infect, develop and cure methods
 * change the same lists directly. Status events tell listeners whether any ailment is left after a
 * yearly pass or a cure. Births go through one path for the player's own babies, which also marks
 * the pregnancy, and another for grandchildren; both build the child with the same helper and obey
 * the age rule. Most changes end with a save, but conceiving a baby of the player's own does not,
 * so that is left to the caller.
 */
#include "scripts/character/services/health_data_service.h"

#include "engine/core/lists.h"
#include "engine/core/text.h"
#include "scripts/character/age_rules.h"
#include "scripts/character/character_service.h"
#include "scripts/character/life/dna_genetics_service.h"
#include "scripts/character/life/life_data_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/analytics_wrapper_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/popups/life_events/health_popup_data_service.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

using Chance = ProbabilityAndRandomizerService;
using enum CharacterIllnessType;

// Below this age the yearly check stops at once, so ailments already held don't age either.
constexpr int FirstAgeOfIllness = 4;

// The pool from which the yearly risk draws. An illness left out of it can still be given through
// InfectWithIllness.
constexpr CharacterIllnessType EverydayIllnesses[] = {CommonCold,       FluInfluenza,
                                                      Asthma,           Chickenpox,
                                                      Pneumonia,        Bronchitis,
                                                      StrepThroat,      Tuberculosis,
                                                      HIVAIDS,          Cancer,
                                                      Diabetes,         Hypertension,
                                                      HeartDisease,     Rabies,
                                                      FoodPoisoning,    HayFeverAllergy,
                                                      FoodAllergy,      PetDanderAllergy,
                                                      Depression,       Anxiety,
                                                      Insomnia,         Dehydration,
                                                      HeatExhaustion,   AltitudeSickness,
                                                      ViralInfection,   Gastroenteritis,
                                                      SleepDeprivation, PerformanceAnxiety,
                                                      Burnout,          AngerManagementIssue,
                                                      LossOfConfidence};

// Happiness and health lose separately drawn amounts. The upper bound is left out, so the loss is
// 15 to 34 by default and 25 to 34 when least is 25; least must stay below 35.
void Suffer(const TovrennaCharacter& person, int least = 15)
{
    person.CharacterStatsData()->DecreaseHappiness(SharedRandom().Next(least, 35));
    person.CharacterStatsData()->DecreaseHealth(SharedRandom().Next(least, 35));
}

// The counterpart of Suffer, giving 15 to 34 to each of the two stats.
void Recover(const TovrennaCharacter& person)
{
    person.CharacterStatsData()->IncreaseHappiness(SharedRandom().Next(15, 35));
    person.CharacterStatsData()->IncreaseHealth(SharedRandom().Next(15, 35));
}

// Adds a year to each illness or addiction, and takes out and returns those that have run their course.
template <class Ailment>
std::vector<Ref<Ailment>> PassYear(std::vector<Ref<Ailment>>& ailments)
{
    // The year is added before the test, so an ailment with a duration of 1 ends at its first
    // yearly pass.
    for (const auto& ailment : ailments)
        ailment->IncreaseYearsActive();
    const auto isOver = [](const Ref<Ailment>& ailment) { return ailment->YearsActive() >= ailment->Duration(); };
    // The ended ones must be copied out before the erase, or there would be nothing left to name
    // in the popup.
    auto ended = engine::Where(ailments, isOver);
    std::erase_if(ailments, isOver);
    return ended;
}

// Bad karma makes it four times as likely. The illness begins only when its popup is shown.
void RiskFallingIll(const TovrennaCharacter& player)
{
    const CharacterIllnessType illness = SharedRandom().Pick(EverydayIllnesses);
    // Next(5) hits 1 once in five, a risk of 20 percent; Next(20) does so once in twenty, 5
    // percent. Karma doesn't set the odds directly: low karma only makes the draw for the worse
    // odds likelier.
    const int odds = Chance().GetRandomChanceBoolOutOf100TargetLow(player.CharacterStatsData()->Karma()) ? 5 : 20;
    if (SharedRandom().Next(odds) == 1)
        HealthPopupDataService().EnqueuePopupData_NewIllnessOrInjury(illness, CharacterIllnessSubType::Illness);
}

void PassYearOfIllness(const TovrennaCharacter& player)
{
    auto& illnesses = player.CharacterMedicalData()->IllnessesList();
    const auto cured = PassYear(illnesses);
    // Raised after the ended illnesses are gone, so listeners hear of what is still active.
    HealthDataService::DiseaseStatusChanged.Raise(!illnesses.empty());
    // One loss a year, however many illnesses remain. If the last one has just ended there is no
    // loss at all.
    if (!illnesses.empty())
        Suffer(player, 25);
    if (!cured.empty())
        HealthPopupDataService().EnqueuePopupCuredIllnessesOrInjuries(cured);
    CharacterService().SaveMainCharacterDataToFile();
}

void PassYearOfAddiction(const TovrennaCharacter& player)
{
    auto& addictions = player.CharacterMedicalData()->AddictionsList();
    const auto overcome = PassYear(addictions);
    HealthDataService::AddictionStatusChanged.Raise(!addictions.empty());
    // Unlike illness, the year in which the last addiction ends also brings a recovery. While even
    // one is left, the player suffers instead.
    if (addictions.empty())
        Recover(player);
    else
        Suffer(player);
    if (!overcome.empty())
        HealthPopupDataService().EnqueuePopupCuredAddictions(overcome);
    CharacterService().SaveMainCharacterDataToFile();
}

// The common end of the three cures. The caller must have changed the list already, because the
// save writes it together with the recovered stats, and the event goes out last with what the
// caller says is left.
void FinishCure(const TovrennaCharacter& player, const Event<bool>& statusChanged, bool isAnyLeft)
{
    Recover(player);
    CharacterService().SaveMainCharacterDataToFile();
    statusChanged.Raise(isAnyLeft);
}

// A girl or a boy by even odds, with the parents' stats and the father's name.
Ref<TovrennaCharacter> CreateBaby(const Ref<TovrennaCharacter>& father, const Ref<TovrennaCharacter>& mother,
                                  CountryCodeType country, const std::string& city)
{
    const GenderType gender = SharedRandom().Next(2) == 1 ? GenderType::Female : GenderType::Male;
    const auto baby = LifeDataService().CreateRandomTovrennaCharacter(0, gender, country, city);
    // The random character's stats are replaced by ones derived from both parents. What the baby
    // is to the player isn't set here, as it differs between a child and a grandchild.
    baby->SetCharacterStatsData(DNAGeneticsService().CreateNewCharacterCharacteristicsFromParentsDNAGenetics(
        father->CharacterStatsData(), mother->CharacterStatsData()));
    baby->CharacterPersonalData()->SetLastName(father->LastName());
    baby->CharacterParentsData()->SetFatherCharacter(father);
    baby->CharacterParentsData()->SetMotherCharacter(mother);
    baby->CharacterRelationshipsData()->SetRelationshipWithMainCharacterStat(Chance().GetRandomizedStat(false));
    return baby;
}

// Makes the player's baby with the other parent and records the pregnancy. Returns null, with
// nothing changed, when the age rule forbids it, so callers must be ready for that.
Ref<TovrennaCharacter> Conceive(const Ref<TovrennaCharacter>& otherParent, CountryCodeType country,
                                const std::string& city)
{
    const Ref<TovrennaCharacter> player = CharacterService::GET_MainCharacterData();
    // By the age rule no minor is made a parent: a pregnancy would tell of a romance of a minor.
    if (!AgeRules::CanHaveBaby(player, otherParent))
        return nullptr;

    // The player's sex alone settles the roles: a male player is the father, otherwise the player
    // is the mother and the other parent the father.
    const auto father = player->IsMale() ? player : otherParent;
    const auto mother = player->IsMale() ? otherParent : player;
    const auto baby = CreateBaby(father, mother, country, city);
    auto& relation = *baby->CharacterRelationshipsData();
    relation.SetRelationType(baby->IsFemale() ? RelationshipType::Daughter : RelationshipType::Son);
    relation.SetRelationshipSectionType(RelationshipSectionType::Children);

    // These two marks are what the birth checks below read. A pregnant player is known by the
    // flag, and another mother by her place in the player's list, which is why the player is never
    // added to it.
    mother->CharacterPersonalData()->SetIsPregnant(true);
    if (mother != player)
        player->CharacterLoveData()->AddToImpregnatedWomen(mother);
    return baby;
}

// Copies where the parent lives and the class they belong to, as they are at this moment; a later
// move of the parent doesn't carry over.
void ShareHome(const CharacterPersonalData& parent, CharacterPersonalData& child)
{
    child.SetCurrentlyLivesAtHouseNumber(parent.CurrentlyLivesAtHouseNumber());
    child.SetCurrentlyLivesAtHouseTypeSceneName(parent.CurrentlyLivesAtHouseTypeSceneName());
    child.SetSocietyClass(parent.SocietyClass());
}

} // namespace

void HealthDataService::CheckActiveIllnessesAndAddictionsEffects()
{
    const auto player = CharacterService::GET_MainCharacterData();
    const auto medical = player->CharacterMedicalData();
    // The medical data may be missing, and must be tested before either list is read.
    if (player->Age() < FirstAgeOfIllness || !medical)
        return;

    // A new illness is risked only in a year that begins without one. When the last illness ends
    // in this pass, the next risk comes a year later.
    if (medical->IllnessesList().empty())
        RiskFallingIll(*player);
    else
        PassYearOfIllness(*player);
    // Independent of the illness step, so a player with both suffers twice in one year. New
    // addictions don't start here; they come through DevelopAddiction.
    if (!medical->AddictionsList().empty())
        PassYearOfAddiction(*player);
}

void HealthDataService::InfectWithIllness(const Ref<TovrennaCharacter>& character, CharacterIllnessType illnessType,
                                          CharacterIllnessSubType subType)
{
    // One or two years, since the upper bound is left out.
    const int years = SharedRandom().Next(1, 3);
    character->CharacterMedicalData()->AddToIllnessesList(New<CharacterIllness>(illnessType, subType, years));
    Suffer(*character);
    // The event name is the enumerator in lower case, so CommonCold is logged as
    // "sick_commoncold". Renaming an enumerator therefore changes the event as well.
    AnalyticsWrapperService::LogAnalyticsEvent("sick_" + engine::ToLower(engine::NameOf(illnessType)));
    CharacterService().SaveMainCharacterDataToFile();
}

void HealthDataService::DevelopAddiction(const Ref<TovrennaCharacter>& character, CharacterAddictionType addictionType)
{
    // By the age rule a minor never develops an addiction to sex.
    if (!AgeRules::CanDevelopAddiction(character, addictionType))
        return;
    // From one to nine years, much longer than an illness may last.
    const int years = SharedRandom().Next(1, 10);
    character->CharacterMedicalData()->AddToAddictionsList(New<CharacterAddiction>(addictionType, years));
    Suffer(*CharacterService::GET_MainCharacterData());
    AnalyticsWrapperService::LogAnalyticsEvent("addict_" + engine::ToLower(engine::NameOf(addictionType)));
    CharacterService().SaveMainCharacterDataToFile();
}

// Illnesses and injuries share one list, so clearing it ends both, whatever time they had left.
void HealthDataService::CureAllIllnessesAndInjuries()
{
    const auto player = CharacterService::GET_MainCharacterData();
    player->CharacterMedicalData()->IllnessesList().clear();
    FinishCure(*player, DiseaseStatusChanged, false);
}

void HealthDataService::CureAllInjuries()
{
    const auto player = CharacterService::GET_MainCharacterData();
    auto& illnesses = player->CharacterMedicalData()->IllnessesList();
    // Injuries are told apart by their subtype alone; illnesses stay in the list with their years
    // untouched.
    std::erase_if(illnesses, [](const auto& illness) { return illness->SubType() == CharacterIllnessSubType::Injury; });
    // Illnesses may remain, so the event carries the real state of the list rather than a plain
    // false. The recovery is given even if there was no injury to remove.
    FinishCure(*player, DiseaseStatusChanged, !illnesses.empty());
}

void HealthDataService::CureAllAddictions()
{
    const auto player = CharacterService::GET_MainCharacterData();
    player->CharacterMedicalData()->AddictionsList().clear();
    FinishCure(*player, AddictionStatusChanged, false);
}

bool HealthDataService::CheckIfItsTimeToGiveBirthToMyBabyFromOtherCharacter()
{
    // Conceive puts a woman on this list when she, and not the player, is the mother.
    return !CharacterService::GET_MainCharacterData()->CharacterLoveData()->ImpregnatedWomen().empty();
}

bool HealthDataService::CheckIfItsTimeToGiveBirthToMyBabyFromMe()
{
    return CharacterService::GET_MainCharacterData()->CharacterPersonalData()->IsPregnant();
}

void HealthDataService::CreateNewBabyBorn(const Ref<TovrennaCharacter>& characterParent,
                                          CountryCodeType countryCodeTypeToUse, const std::string& city)
{
    // A baby refused by the age rule is null and never enters the queue.
    if (const auto baby = Conceive(characterParent, countryCodeTypeToUse, city))
        CharacterService::GET_MainCharacterData()->CharacterLoveData()->EnqueueToConceivedBabiesQueue(baby);
}

Ref<TovrennaCharacter> HealthDataService::CreateAndGetNewBabyBorn(const Ref<TovrennaCharacter>& characterParent)
{
    const Ref<TovrennaCharacter> player = CharacterService::GET_MainCharacterData();
    // The baby belongs to the mother's city and country: the player's when the other parent is a
    // man, otherwise the other parent's.
    const auto birthplace = (characterParent->IsMale() ? player : characterParent)->CharacterCountryData();
    return Conceive(characterParent, birthplace->CountryCode(), birthplace->City());
}

// Both parents are given by the caller and neither is marked pregnant: the grandchild exists at
// once and joins both parents' relationship lists. Null, with nothing changed or saved, when the
// age rule forbids it.
Ref<TovrennaCharacter> HealthDataService::CreateNewBabyBorn_Grandchild(Ref<TovrennaCharacter> characterFather,
                                                                       Ref<TovrennaCharacter> characterMother)
{
    // The age rule, as for the player's own babies.
    if (!AgeRules::CanHaveBaby(characterFather, characterMother))
        return nullptr;

    const auto& birthplace = *characterMother->CharacterCountryData();
    const auto baby = CreateBaby(characterFather, characterMother, birthplace.CountryCode(), birthplace.City());
    // The birthplace follows the mother, but the home and the society class are taken from the
    // father.
    ShareHome(*characterFather->CharacterPersonalData(), *baby->CharacterPersonalData());
    characterFather->CharacterRelationshipsData()->AddToRelationshipsList(baby);
    characterMother->CharacterRelationshipsData()->AddToRelationshipsList(baby);

    auto& relation = *baby->CharacterRelationshipsData();
    // The kind of relation is seen from the player, not from the parents whose lists the baby has
    // just joined.
    relation.SetRelationType(baby->IsFemale() ? RelationshipType::Granddaughter : RelationshipType::Grandson);
    relation.SetRelationshipSectionType(RelationshipSectionType::GrandChildren);
    CharacterService().SaveMainCharacterDataToFile();
    return baby;
}

std::string HealthDataService::NameOf(CharacterIllnessType illnessType)
{
    // A slip in the shown name put right: the enumeration runs two abbreviations together, which split by its capitals
    // would read "HIVAIDS".
    if (illnessType == CharacterIllnessType::HIVAIDS)
        return "HIV/AIDS";
    // The shown name comes from the enumerator itself, so CommonCold reads "Common Cold" and a new
    // illness needs no text of its own unless it holds an abbreviation.
    return TovrennaUtilities::SplitCamelCase(engine::NameOf(illnessType));
}

std::string HealthDataService::NameOf(CharacterAddictionType addictionType)
{
    return TovrennaUtilities::SplitCamelCase(engine::NameOf(addictionType));
}

} // namespace TOVRENNA_FILES::Scripts
