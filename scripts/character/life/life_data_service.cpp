/*
 * Builds a newborn player with parents, siblings, looks, stats, money and a story, then makes that
 * life the current one. StartNewLife drives the work: it stores the life being left, generates the
 * parents, and derives the child's surname, looks and stats from them. Later steps read what
 * earlier ones wrote on the same records, so their order matters. Until SET_MainCharacterData is
 * called near the end, CharacterService still holds the life being left. The player's choices of
 * look and stats arrive through flags in Globals, which are lowered as they are used.
 */
#include "scripts/character/life/life_data_service.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "scripts/character/age_rules.h"
#include "scripts/character/avatar/character_aging_logic.h"
#include "scripts/character/avatar/character_generator_tovrenna.h"
#include "scripts/character/avatar/family_looks.h"
#include "scripts/character/avatar/looks.h"
#include "scripts/character/character_service.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/life/dna_genetics_service.h"
#include "scripts/character/person.h"
#include "scripts/character/pets/pet_data_service.h"
#include "scripts/character/services/character_precondition_service.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/foundation/analytics_wrapper_service.h"
#include "scripts/foundation/choose_nation.h"
#include "scripts/foundation/content/json_model.h"
#include "scripts/foundation/content/save_load_character_json.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/main_screen/new_life/create_new_life_view.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/property/house/house_service.h"
#include "scripts/relationships/relationship_service.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Chance = ProbabilityAndRandomizerService;
using Condition = PreconditionRequiredType;

CountryCodeType CodeOf(const ChooseNation& place)
{
    // A country code that does not parse falls back to US, so a nation entry with an unknown code
    // still gives a life.
    return engine::ParseEnum<CountryCodeType>(place.NationalityData()->countryCode).value_or(CountryCodeType::US);
}

void AddCondition(const Ref<TovrennaCharacter>& person, Condition condition)
{
    CharacterPreconditionService().AddPreconditionOfCharacter(person, condition, false);
}

void AddGenderCondition(const Ref<TovrennaCharacter>& person)
{
    // The condition follows the gender in the personal data, so that data must be set on the
    // person before this is called.
    AddCondition(person, person->IsMale() ? Condition::Cond_maleCharacter : Condition::Cond_femaleCharacter);
}

Ref<TovrennaCharacter> CreateParent(LifeDataService& service, GenderType gender, int tooOld, const ChooseNation& place)
{
    // By the age rule a parent is never a minor: the age is drawn from coming of age (18) where a draw from 16 would
    // give one, and then raised to the youngest age at which both were adults when the child was conceived.
    const int age = std::max(SharedRandom().Next(AgeRules::AdultAge, tooOld), AgeRules::YoungestParentAge(0));
    // The country is passed explicitly because None would place the parent where the current main
    // character lives, and at this point that is still the life being left.
    return service.CreateRandomTovrennaCharacter(age, gender, CodeOf(place), place.City());
}

bool MightWalkOut(Chance& chance, const Ref<TovrennaCharacter>& parent)
{
    const CharacterStatsData& stats = *parent->CharacterStatsData();
    // Craziness alone can drive a parent out, while Responsibility and Loyalty count only when
    // both draws come true. The operators short-circuit, so the number of draws varies: Loyalty is
    // not drawn when the first draw fails, nor Craziness when the first two succeed.
    return (chance.GetRandomChanceBoolOutOf100TargetLow(stats.Responsibility()) &&
            chance.GetRandomChanceBoolOutOf100TargetLow(stats.Loyalty())) ||
           chance.GetRandomChanceBoolOutOf100TargetHigh(stats.Craziness());
}

// At most one parent leaves: the mother is tested only when the father's test keeps him. Gives whether both stay.
bool DecideWhoStays(Chance& chance, const Ref<TovrennaCharacter>& father, const Ref<TovrennaCharacter>& mother)
{
    const auto doubter = MightWalkOut(chance, father)   ? father
                         : MightWalkOut(chance, mother) ? mother
                                                        : Ref<TovrennaCharacter>();
    // A doubter still leaves only on 0 to 4 out of the ten values 0 to 9, which is half the time.
    if (doubter && SharedRandom().Next(10) <= 4) {
        // Leaving only hides the parent. The record stays complete, because the child's looks,
        // stats and household are still taken from both parents, whoever is gone.
        doubter->CharacterPersonalData()->SetIsHiddenCharacter(true);
        return false;
    }
    return true;
}

void GiveLooks(const Ref<MainCharacter>& user, const Ref<TovrennaCharacter>& father,
               const Ref<TovrennaCharacter>& mother)
{
    NationalityDataService nationalities;
    const auto races = nationalities.GetRacesPerCountryCode(user->CharacterCountryData()->CountryCode());
    RaceType race = nationalities.AssignRandomRaceTypeFromRacesTypes(races);
    // Mended: a life started from a chosen look is of the people whose skin that look has, where the country has
    // them. With a race drawn regardless, the baby's picture, the family and the children to come showed another face
    // than the one the player chose.
    if (Globals().IS_CUSTOM_CHARACTER_SELECTED)
        if (const auto chosen = SaveLoadCharacterJSON::Instance().LoadSetup(Looks::NextLife))
            race = CharacterGeneratorTovrenna().RaceOfSkin(chosen->skinColor, races).value_or(race);
    // All three get the same race, a hidden parent included, and they get it before any picture is
    // made.
    for (const Ref<TovrennaCharacter>& person : CharacterList{user, father, mother})
        person->CharacterCountryData()->SetRace(race);
    CharacterAgingLogic::Instance().AssignBabyAvatarToCharacter(user, race);

    // Reading and lowering the flag in one step spends the chosen look on this life, so the next
    // one is drawn again unless the player chooses anew. The test of the same flag above must
    // therefore come before this line.
    if (std::exchange(Globals().IS_CUSTOM_CHARACTER_SELECTED, false)) {
        CreateCharacterDataVisualService::Instance().ReverseGenerateFamilyCharactersVisuals(user, father, mother);
    } else {
        CreateCharacterDataVisualService::Instance().GenerateFamilyCharactersVisuals(father, mother, user);
    }
}

// The stats the player set are taken as they are. Mended: a flag left raised without its stats would have given the
// life no stats at all, and every bar and check of it would fail; such a life inherits its stats instead.
Ref<CharacterStatsData> StatsOfNewborn(const TovrennaCharacter& father, const TovrennaCharacter& mother)
{
    // The exchange stands first in the condition so that the flag is lowered even when there are
    // no stats to go with it.
    if (std::exchange(Globals().IS_CUSTOM_CHARACTER_STATS_SELECTED, false) && Globals().CUSTOM_CHARACTER_STATS_DATA)
        return Globals().CUSTOM_CHARACTER_STATS_DATA;
    return DNAGeneticsService().CreateNewCharacterCharacteristicsFromParentsDNAGenetics(father.CharacterStatsData(),
                                                                                        mother.CharacterStatsData());
}

// The life that is left goes into the list as it stands now. Mended: a life in play that was not listed, while others
// were, is added rather than dropped, or it would be lost once the new life replaced it; the saved-lives screen lists
// the life in play in the same way. A life that has ended was taken off the list at its death and stays off.
void StoreLifeLeft()
{
    const auto left = CharacterService::GET_MainCharacterData();
    // An empty first name marks a record that holds no real life, such as one that was never
    // started.
    if (left->FirstName().empty() || !left->IsAlive())
        return;
    const Ref<AllMainCharacters> lives = CharacterService().FetchUsers();
    // This has to be a reference: the change below is made in the list that lives owns, and lives
    // is what gets saved.
    auto& listed = lives->MainCharacters();
    // Lives are matched by identity string, not by name, so two lives with the same name stay
    // apart. A life already listed is replaced in its own place, which keeps the order of the
    // list.
    const auto entry = std::ranges::find(listed, left->IdentityString(), &MainCharacter::IdentityString);
    if (entry == listed.end())
        listed.push_back(left);
    else
        *entry = left;
    CharacterService().SaveAllMainCharactersInProgress(lives);
}

// The new life is the one in progress, and the last in the list.
void ListAsLifeInProgress(const Ref<MainCharacter>& user)
{
    // The list is fetched anew, so it includes the life that StoreLifeLeft has just saved.
    const Ref<AllMainCharacters> lives = CharacterService().FetchUsers();
    // The flags are lowered before the new life is added. The other way round, the loop would also
    // clear the flag StartNewLife set on the new life, and no life would be in progress.
    for (const Ref<MainCharacter>& life : lives->MainCharacters())
        life->SetIsLiveInProgress(false);
    lives->AddToMainCharacters(user);
    CharacterService().SaveAllMainCharactersInProgress(lives);
}

} // namespace

LifeDataService LifeDataService::_instance;

void LifeDataService::StartNewLife(const std::string& firstName, const std::string& lastName, GenderType genderType,
                                   const Ref<ChooseNation>& chooseNation, bool isCustomLife, bool doesStartRich)
{
    FinancesDataService finances;
    const auto user = New<MainCharacter>();
    // Must run while CharacterService still holds the old life; once the new one is set as main
    // character there is nothing left to store.
    StoreLifeLeft();
    const CountryCodeType code = CodeOf(*chooseNation);
    user->SetCharacterParentsData(GenerateCharacterParentsData(user, chooseNation));
    // The drawn last name is only provisional, since the father's replaces it below. Class, house
    // and address reach the child later, when CreateNewLifeFirstStorylineLog copies them from the
    // father.
    user->SetCharacterPersonalData(GenerateRandomPersonalData(code, 0, genderType));
    const auto father = user->CharacterParentsData()->FatherCharacter();
    const auto mother = user->CharacterParentsData()->MotherCharacter();

    if (isCustomLife) {
        CharacterPersonalData& personal = *user->CharacterPersonalData();
        // A life without a first name could never be saved, so an empty one leaves the name that was drawn.
        if (!firstName.empty())
            personal.SetFirstName(firstName);
        personal.SetLastName(lastName);
        personal.SetGender(genderType);
        personal.SetGenderString(std::string(engine::NameOf(genderType)));
        // The parents take the chosen surname too. Without this, the copy of the father's last
        // name further down would overwrite the player's choice with the drawn one.
        father->CharacterPersonalData()->SetLastName(lastName);
        mother->CharacterPersonalData()->SetLastName(lastName);
        NationalityDataService().AddNationDataToCharacter(user, chooseNation);
    }
    // The event name carries the kind of start and the country: a drawn life in the US is logged
    // as start_country_rnd_us.
    AnalyticsWrapperService::LogAnalyticsEvent((isCustomLife ? "start_country_custom_" : "start_country_rnd_") +
                                               engine::ToLower(engine::NameOf(code)));

    GiveLooks(user, father, mother);
    user->SetCharacterStatsData(StatsOfNewborn(*father, *mother));
    // Applies to drawn and custom lives alike, so that child and father share a surname.
    user->CharacterPersonalData()->SetLastName(father->LastName());
    user->SetGenerations(1);
    user->SetIsLiveInProgress(true);
    OccupationDataService().MakeCharacterOccupation_Child(user, false);
    // The finance record is set before the gift is added; set afterwards, it would replace the
    // record holding the money.
    user->SetCharacterFinancesData(finances.GenerateRandomFinancesPerAge(0));
    if (doesStartRich)
        finances.AddMoneyToCharacter(user, RichStartGift, false);

    CreateNewLifeFirstPreconditions(user);
    CreateNewLifeFirstRelationships(user, user->CharacterCountryData()->CountryCode(), chooseNation->Country());
    PetDataService().CreateAndAddRandomPetToCharacter(user);
    // Waits for CreateNewLifeFirstRelationships, which adds the siblings whose pictures are made
    // here.
    CreateCharacterDataVisualService::Instance().GenerateSiblingsCharactersVisuals(user);
    // Comes after siblings and pets, because the story counts them. Told earlier, it would say
    // there are none.
    CreateNewLifeFirstStorylineLog(user, doesStartRich);

    ListAsLifeInProgress(user);
    QueuesDispatcher::ClearMainPopupQueue();
    // The saving call below is given no life, so the new one has to be made current first.
    CharacterService().SET_MainCharacterData(user);
    CharacterService().SaveMainCharacterDataToFileFirstTime();
}

void LifeDataService::ShowAndCreateNewLifeView(const std::string& firstName, const std::string& lastName,
                                               GenderType genderType, const Ref<ChooseNation>& chooseNation,
                                               bool isCustomLife, bool doesStartRich)
{
    // LoadScene takes only a scene name, so the choices travel in static fields of the view. All
    // of them, and the flag, must be written before the scene is loaded.
    CreateNewLifeView::isCustomLife() = isCustomLife;
    CreateNewLifeView::firstName() = firstName;
    CreateNewLifeView::lastName() = lastName;
    CreateNewLifeView::genderType() = genderType;
    CreateNewLifeView::chooseNation() = chooseNation;
    CreateNewLifeView::DoesStartRich() = doesStartRich;
    Globals().IS_COMING_FROM_GAME_START_NEW_LIFE = true;
    DeinitCityObjects();
    engine::World::LoadScene(SharedConstants::SceneNames::ViewCreateNewLifeScene);
}

void LifeDataService::DeinitCityObjects()
{
    // Any scene with "City" in its name counts, in exactly that spelling. The test looks at the
    // scene still open, which is why the caller runs this before loading the next one.
    if (!engine::Contains(engine::World::SceneName(), "City"))
        return;
    if (HUDScript* hud = HUDScript::Instance())
        hud->DestroyObjects();
}

Ref<TovrennaCharacter> LifeDataService::CreateRandomTovrennaCharacter(int age, GenderType genderType,
                                                                      CountryCodeType countryCodeType,
                                                                      std::string_view city)
{
    const auto person = New<TovrennaCharacter>();
    person->SetCharacterStatsData(DNAGeneticsService().CreateNewCharacterCharacteristicsDNAGenetics());
    person->SetCharacterFinancesData(FinancesDataService().GenerateRandomFinancesPerAge(age));

    // Read whatever the country asked for, so a main character record with country data must exist
    // even when the person lives elsewhere.
    const auto home = CharacterService::GET_MainCharacterData()->CharacterCountryData();
    const bool isLocal = countryCodeType == CountryCodeType::None;
    const CountryCodeType code = isLocal ? home->CountryCode() : countryCodeType;
    // Personal data comes before the two steps below: the gender condition reads the gender from
    // it, and the occupation depends on the age.
    person->SetCharacterPersonalData(GenerateRandomPersonalData(code, age, genderType));
    AddGenderCondition(person);
    OccupationDataService().AssignOccupationPerAge(person, code);

    person->SetCharacterCountryData(NationalityDataService().GetCountryData(code, isLocal ? home->City() : city));
    // Makes sure a local person ends up in the player's own city, whichever city the country data
    // came with.
    if (isLocal)
        person->CharacterCountryData()->SetCity(home->City());
    const auto& place = *person->CharacterCountryData();
    engine::Log(fmt::format("{} {} {}", engine::NameOf(place.CountryCode()), place.Country(), place.City()));
    return person;
}

Ref<CharacterPersonalData> LifeDataService::GenerateRandomPersonalData(CountryCodeType countryCodeType, int age,
                                                                       GenderType genderType)
{
    NationalityDataService nationalities;
    const auto person = New<CharacterPersonalData>();
    person->SetAge(age);
    person->SetFirstName(nationalities.GenerateFirstName(genderType, countryCodeType));
    person->SetLastName(nationalities.GenerateLastName(countryCodeType));
    // Date and sign are drawn as a pair so that they agree; setting one alone later would break
    // that.
    const auto [birthDate, zodiacSign] = TovrennaUtilities::GenerateRandomBirthDateAndZodiacSign();
    person->SetBirthDate(birthDate);
    person->SetZodiacSign(zodiacSign);
    person->SetGender(genderType);
    // The gender is kept twice, as a value and as text, so code that changes one must change the
    // other, as StartNewLife does.
    person->SetGenderString(std::string(engine::NameOf(genderType)));
    person->SetSexuality(std::string(engine::NameOf(SexualityType::Heterosexual)));
    return person;
}

void LifeDataService::GenerateCharacterSocietyClass(const Ref<TovrennaCharacter>& character, bool isSaved)
{
    using enum SocietyClassType;
    // The shares must add up to the 24 drawn from below. Poor comes up in 6 of 24 lives, a
    // quarter, and Rich in 2 of 24, one in twelve.
    constexpr std::pair<SocietyClassType, int> SharesOf24[] = {
        {Poor, 6}, {WorkingClass, 4}, {MiddleClass, 5}, {UpperMiddleClass, 4}, {UpperClass, 3}, {Rich, 2}};
    const auto* share = SharesOf24;
    // Walks down the table, taking off each share that the draw exceeds or equals. A draw of 11
    // becomes 5 after Poor and 1 after WorkingClass, which is under 5, so it gives MiddleClass.
    // The highest draw, 23, ends as 1 at Rich; a larger one would run past the table.
    for (int draw = SharedRandom().Next(24); draw >= share->second; ++share)
        draw -= share->second;
    character->CharacterPersonalData()->SetSocietyClass(share->first);
    if (isSaved)
        CharacterService().SaveMainCharacterDataToFile();
}

GenderType LifeDataService::GenerateRandomGender()
{
    return Chance().GetRandom5050Chance() ? GenderType::Male : GenderType::Female;
}

Ref<CharacterParentsData> LifeDataService::GenerateCharacterParentsData(const Ref<MainCharacter>& mainCharacter,
                                                                        const Ref<ChooseNation>& chooseNation)
{
    RelationshipService relationships;
    // The first number is an upper limit for the drawn age: fathers are drawn below 70, mothers
    // below 50.
    const auto father = CreateParent(*this, GenderType::Male, 70, *chooseNation);
    father->SetCharacterRelationshipsData(relationships.AssignRelationshipDataToCharacter(RelationshipType::Father));
    const auto mother = CreateParent(*this, GenderType::Female, 50, *chooseNation);
    mother->CharacterPersonalData()->SetLastName(father->LastName());
    mother->SetCharacterRelationshipsData(relationships.AssignRelationshipDataToCharacter(RelationshipType::Mother));
    // Each love record names the other parent, so both must exist by now. They are written as
    // married even if one then walks out; the story's opening later changes the status of the one
    // who stays.
    father->SetCharacterLoveData(
        relationships.AssignInitialLoveDataToCharacter(MaritalStatusType::Married, mother->FirstName()));
    mother->SetCharacterLoveData(
        relationships.AssignInitialLoveDataToCharacter(MaritalStatusType::Married, father->FirstName()));
    // Hiding a parent changes nothing in the steps that follow except the partner links, so the
    // household is still the father's even when he is the one who left.
    const bool doBothStay = DecideWhoStays(_probabilityAndRandomizerService, father, mother);

    GenerateCharacterSocietyClass(father, false);
    HouseService().AssignHouseToCharacter(father, SocietyClassType::None, chooseNation->NationalityData()->country,
                                          mainCharacter, false);
    ShareHousehold(*father, *mother);
    // Only a couple that stays together is linked, and always in both directions.
    if (doBothStay) {
        father->CharacterLoveData()->SetPartnerCharacter(mother);
        mother->CharacterLoveData()->SetPartnerCharacter(father);
    }

    const auto parents = New<CharacterParentsData>();
    parents->SetFatherCharacter(father);
    parents->SetMotherCharacter(mother);
    return parents;
}

void LifeDataService::ShareHousehold(const TovrennaCharacter& from, const TovrennaCharacter& with)
{
    const CharacterPersonalData& head = *from.CharacterPersonalData();
    // The const on the person does not cover the personal data it points to, so this writes to the
    // member's real record. The values are copied, not linked: a later move by the head needs
    // another call.
    CharacterPersonalData& member = *with.CharacterPersonalData();
    member.SetSocietyClass(head.SocietyClass());
    member.SetCurrentlyLivesAtHouseNumber(head.CurrentlyLivesAtHouseNumber());
    member.SetHomeAddress(head.HomeAddress());
    member.SetCurrentlyLivesAtHouseTypeSceneName(head.CurrentlyLivesAtHouseTypeSceneName());
}

void LifeDataService::CreateNewLifeFirstPreconditions(const Ref<MainCharacter>& user)
{
    const auto isKnown = [](const Ref<TovrennaCharacter>& parent) {
        return !parent->CharacterPersonalData()->IsHiddenCharacter() && !parent->FirstName().empty();
    };
    AddCondition(user, Condition::Cond_mainCharacter);
    AddGenderCondition(user);
    if (isKnown(user->CharacterParentsData()->FatherCharacter()))
        AddCondition(user, Condition::Cond_haveFather);
    if (isKnown(user->CharacterParentsData()->MotherCharacter()))
        AddCondition(user, Condition::Cond_haveMother);
    // Needs no test, since DecideWhoStays hides at most one parent. When the father has left, the
    // child has the conditions for a mother and for parents, but not the one for a father.
    AddCondition(user, Condition::Cond_haveParents);
}

void LifeDataService::CreateNewLifeFirstRelationships(const Ref<MainCharacter>& user, CountryCodeType countryCodeType,
                                                      const std::string& countryName)
{
    Chance& chance = _probabilityAndRandomizerService;
    const auto father = user->CharacterParentsData()->FatherCharacter();
    const auto mother = user->CharacterParentsData()->MotherCharacter();
    // Both parents go into the list, a hidden one too, so readers of the list must check the
    // hidden flag themselves.
    user->CharacterRelationshipsData()->AddToRelationshipsList(father);
    user->CharacterRelationshipsData()->AddToRelationshipsList(mother);

    const bool isFatherFertile =
        chance.GetRandomChanceBoolOutOf100TargetHigh(father->CharacterStatsData()->Fertility());
    const bool isMotherFertile =
        chance.GetRandomChanceBoolOutOf100TargetHigh(mother->CharacterStatsData()->Fertility());
    // Both draws must come true for there to be siblings. A parent who left counts as well, since
    // brothers and sisters may be older than the parting.
    if (!isFatherFertile || !isMotherFertile)
        return;
    const int sisters = SharedRandom().Next(3);
    const int brothers = SharedRandom().Next(3);
    // Sisters are made first, then brothers. With 2 sisters and 1 brother, rounds 0 and 1 give
    // girls and round 2 a boy. Each count is 0 to 2, so there are at most four siblings, and
    // possibly none even for fertile parents.
    for (int sibling = 0; sibling < sisters + brothers; ++sibling)
        RelationshipService().AddSiblingToMainCharacter(user, sibling < sisters ? GenderType::Female : GenderType::Male,
                                                        countryCodeType, countryName, father, mother);
}

} // namespace TOVRENNA_FILES::Scripts
