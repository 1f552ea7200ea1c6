// The part of RelationshipService that creates family.
#include "scripts/character/age_rules.h"
#include "scripts/character/avatar/character_aging_logic.h"
#include "scripts/character/character_service.h"
#include "scripts/character/life/dna_genetics_service.h"
#include "scripts/character/life/life_data_service.h"
#include "scripts/character/person.h"
#include "scripts/foundation/parse_character_relationship_type_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/property/house/house_service.h"
#include "scripts/relationships/relationship_service.h"

#include <algorithm>
#include <optional>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Chance = ProbabilityAndRandomizerService;
using Section = RelationshipSectionType;

// Finds the heading under which a kind is listed. Kinds in no row, such as Manager or PrisonGuard,
// give an empty result; the people met outside the family have their section set through
// Kin::Relate instead. A new kind of relative needs a row, or AssignRelationshipDataToCharacter
// leaves its data blank.
std::optional<Section> SectionOf(RelationshipType kind)
{
    using enum RelationshipType;
    static const std::pair<Section, std::vector<RelationshipType>> Sections[] = {
        {Section::Cousins, {Cousin}},
        {Section::Love, {Husband, Fiance, Fiancee, Wife, Girlfriend, Boyfriend}},
        {Section::Parents, {Mother, Stepmother, Father, Stepfather}},
        {Section::Siblings, {Sister, Brother, Stepbrother, Stepsister, HalfSister, HalfBrother}},
        {Section::Relatives, {Uncle, Aunt, GreatAunt, GreatUncle}},
        {Section::SiblingsInLaw, {BrotherInLaw, SisterInLaw}},
        {Section::NiecesNephews, {Niece, Nephew, NieceInLaw, NephewInLaw, GreatGreatNiece, GreatGreatNephew}},
        {Section::Friends, {Friend}},
        {Section::Pets, {PetDog, PetCat}},
        {Section::Children, {Son, Daughter, DaughterInLaw, SonInLaw, Stepdaughter, Stepson}},
        {Section::GrandChildren,
         {Granddaughter, GreatGranddaughter, GreatGranddaughterInLaw, Grandson, GreatGrandson, GreatGrandsonInLaw}},
        {Section::GrandParents, {Grandfather, Grandmother}},
        {Section::GreatGrandParents, {GreatGrandmother, GreatGrandfather}},
        {Section::Exes, {ExGirlfriend, ExBoyfriend, ExWife, ExHusband, ExFriend}},
        {Section::Coworkers, {Coworker}},
        {Section::Management, {Boss}},
        {Section::Teachers, {Teacher}},
        {Section::Professors, {Professor}},
        {Section::Employees, {Employee}},
        {Section::Classmates, {Classmate}},
        {Section::Cellmates, {Cellmate}},
        {Section::CloseFamily, {GirlfriendOfBrother, BoyfriendOfSister}},
        {Section::Other, {Other, Stranger}},
    };
    // The first row that holds the kind wins, so a kind should stand in one row only.
    for (const auto& [section, kinds] : Sections)
        if (engine::Has(kinds, kind))
            return section;
    return std::nullopt;
}

MaritalStatusType DrawMaritalStatusAt(int age)
{
    using enum MaritalStatusType;
    // Outside 15 to 100 nobody has a partner, and no draw is spent on them.
    if (age < 15 || age > 100)
        return Single;
    // From 15 until adulthood the choice is only between these two, so a minor is never married or
    // divorced.
    if (!AgeRules::IsAdult(age))
        return Chance().GetRandom5050Chance() ? Single : InRelationship;
    const MaritalStatusType status = RelationshipService().DrawAdultMaritalStatus();
    // Half of those drawn as InRelationship become Divorced. Of 80 adults about 40 are married, 20
    // single, 10 in a relationship and 10 divorced. The second draw is made only when the first
    // gave InRelationship.
    return status == InRelationship && Chance().GetRandom5050Chance() ? Divorced : status;
}

} // namespace

Ref<CharacterRelationshipsData> RelationshipService::AssignRelationshipDataToCharacter(RelationshipType kind)
{
    const auto relation = New<CharacterRelationshipsData>();
    // For a kind with no section the data is still returned, never empty, but without level, kind
    // or section. Code that later looks for this person by kind will not find them under the one
    // asked for.
    if (const auto section = SectionOf(kind)) {
        relation->SetRelationshipWithMainCharacterStat(Chance().GetRandomizedStat(false));
        relation->SetRelationType(kind);
        relation->SetRelationshipSectionType(*section);
    }
    return relation;
}

Ref<CharacterLoveData> RelationshipService::AssignInitialLoveDataToCharacter(MaritalStatusType status, std::string_view)
{
    const auto love = New<CharacterLoveData>();
    // Only the status is set. No partner is linked, even for Married, and the text argument has no
    // effect.
    love->SetMaritalStatus(status);
    return love;
}

MaritalStatusType RelationshipService::DrawAdultMaritalStatus()
{
    Chance chance;
    // Two tosses: half are married, a quarter single and a quarter in a relationship. Age is not
    // looked at, so callers must keep minors away from it.
    if (chance.GetRandom5050Chance())
        return MaritalStatusType::Married;
    return chance.GetRandom5050Chance() ? MaritalStatusType::Single : MaritalStatusType::InRelationship;
}

Ref<TovrennaCharacter> RelationshipService::GetCharacterFromAgeAndRelationship(int age, GenderType gender,
                                                                               RelationshipType kind,
                                                                               CountryCodeType country,
                                                                               std::string_view city)
{
    const auto person = LifeDataService().CreateRandomTovrennaCharacter(age, gender, country, city);
    // A sibling takes the player's last name in place of the one drawn at creation. Other
    // relatives keep theirs.
    if (_parseCharacterRelationshipTypeService.IsCharacter_MySibling(kind))
        person->CharacterPersonalData()->SetLastName(CharacterService::GET_MainCharacterData()->LastName());
    // The relationship and love data are replaced whole, so anything set in them earlier is lost.
    // The person is not added to the player's list; that is left to the caller.
    person->SetCharacterRelationshipsData(AssignRelationshipDataToCharacter(kind));
    person->SetCharacterLoveData(AssignInitialLoveDataToCharacter(DrawMaritalStatusAt(age)));
    return person;
}

int RelationshipService::MakeProperAgeForSibling(const Ref<TovrennaCharacter>& father,
                                                 const Ref<TovrennaCharacter>& mother)
{
    const int youngerParent = std::min(father->Age(), mother->Age());
    // Drawn from 0 to the younger parent's age less 17, then kept, for the age rule, to an age at whose birth that
    // parent was an adult: a parent of seventeen at the birth would have been a minor in the romance it came of.
    const int drawn = SharedRandom().Next(std::max(youngerParent - 17, 0) + 1);
    // With a younger parent of 40 the draw runs from 0 to 23, and with one of 17 or less it is
    // always 0. Draws above the limit land on the limit itself, and the inner max keeps the result
    // from going below 0.
    return std::min(drawn, std::max(AgeRules::OldestChildAge(youngerParent), 0));
}

void RelationshipService::AddSiblingToMainCharacter(const Ref<MainCharacter>& player, GenderType gender,
                                                    CountryCodeType country, const std::string& countryName,
                                                    const Ref<TovrennaCharacter>& father,
                                                    const Ref<TovrennaCharacter>& mother)
{
    // Both parents must be present: their ages, stats, home and city are all read below.
    const int age = MakeProperAgeForSibling(father, mother);
    const auto sibling =
        LifeDataService().CreateRandomTovrennaCharacter(age, gender, country, mother->CharacterCountryData()->City());
    // Replaces the random stats from creation with ones derived from both parents.
    sibling->SetCharacterStatsData(DNAGeneticsService().CreateNewCharacterCharacteristicsFromParentsDNAGenetics(
        father->CharacterStatsData(), mother->CharacterStatsData()));

    const CharacterPersonalData& head = *father->CharacterPersonalData();
    CharacterPersonalData& personal = *sibling->CharacterPersonalData();
    // The last name follows the player, while society class and home follow the father.
    personal.SetLastName(player->LastName());
    personal.SetSocietyClass(head.SocietyClass());
    // Below this age the sibling gets a baby avatar, matched to the player's race.
    if (age < CharacterAgingLogic::FirstAvatarAge)
        CharacterAgingLogic::Instance().AssignBabyAvatarToCharacter(sibling, player->CharacterCountryData()->Race());

    const bool isGrownUp = age >= 19;
    // One grown sibling in five gets a house of their own. Those under 19 never reach the draw and
    // live with the father.
    if (isGrownUp && SharedRandom().Next(5) == 1) {
        HouseService().AssignHouseToCharacter(sibling, head.SocietyClass(), countryName, player, false);
    } else {
        // Number and scene name belong to the same house and have to be copied together.
        personal.SetCurrentlyLivesAtHouseNumber(head.CurrentlyLivesAtHouseNumber());
        personal.SetCurrentlyLivesAtHouseTypeSceneName(head.CurrentlyLivesAtHouseTypeSceneName());
    }

    // The kind must be set before the sibling joins the list, since searches such as
    // Kin::FirstPresent go by it.
    sibling->SetCharacterRelationshipsData(
        AssignRelationshipDataToCharacter(sibling->IsMale() ? RelationshipType::Brother : RelationshipType::Sister));
    // Under 19 the sibling keeps the love data made at creation.
    if (isGrownUp)
        sibling->CharacterLoveData()->SetMaritalStatus(DrawAdultMaritalStatus());
    // Nothing is saved to file at this point, unlike in CreateParentFather, so the caller has to
    // do it.
    player->CharacterRelationshipsData()->AddToRelationshipsList(sibling);
}

Ref<TovrennaCharacter> RelationshipService::GetMotherCharacterOfCharacter(const Ref<TovrennaCharacter>& character)
{
    // The same search as Kin::FirstPresent, but in the list of any character. The result is empty
    // when no mother is listed who is alive and not hidden.
    return engine::FindFirst(character->RelationshipsList(), [this](const auto& person) {
        return _parseCharacterRelationshipTypeService.IsCharacter_MyMother(person->RelationType()) &&
               person->IsAliveAndActive();
    });
}

void RelationshipService::CreateParentFather()
{
    const auto player = CharacterService::GET_MainCharacterData();
    // For the age rule the father was an adult when the player was conceived, however old the player is now: the age
    // drawn from 25 to 59 is raised to the youngest such age where it falls short.
    const int age = std::max(SharedRandom().Next(25, 60), AgeRules::YoungestParentAge(player->Age()));
    const auto father =
        LifeDataService().CreateRandomTovrennaCharacter(age, GenderType::Male, CountryCodeType::None, "");
    // The status is drawn on its own, whether or not a mother is found below, so it may differ
    // from what the partner link suggests.
    father->CharacterLoveData()->SetMaritalStatus(DrawAdultMaritalStatus());
    father->CharacterOccupationData()->SetOccupationTitle("Jobless");
    father->CharacterOccupationData()->SetOccupationPlaceName(player->CharacterOccupationData()->OccupationPlaceName());
    father->SetCharacterRelationshipsData(AssignRelationshipDataToCharacter(RelationshipType::Father));

    // For the age rule, the two become partners only where they may date: never an adult with a minor.
    if (const auto mother = GetMotherCharacterOfCharacter(player); AgeRules::CanDate(father, mother)) {
        // The link is set on both sides, so that each leads to the other. The mother may be empty
        // when none is found, and these lines rely on CanDate refusing that case.
        father->CharacterLoveData()->SetPartnerCharacter(mother);
        mother->CharacterLoveData()->SetPartnerCharacter(father);
    }
    player->CharacterRelationshipsData()->AddToRelationshipsList(father);
    // Saved last, once the father is both linked and listed, so that the file holds the finished
    // family.
    CharacterService().SaveMainCharacterDataToFile();
}

} // namespace TOVRENNA_FILES::Scripts
