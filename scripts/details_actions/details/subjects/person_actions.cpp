// The actions that a person's or a pet's screen offers, as the screen chooses and fits them.
#include "engine/core/lists.h"
#include "engine/core/text.h"
#include "scripts/character/age_rules.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/pet_data.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/details_actions/details/dynamic_details_actions_view.h"
#include "scripts/foundation/scenes/scene_helper_service.h"
#include "scripts/interactions/dispatch/age_gate.h"
#include "scripts/interactions/menus/interactions_npc_structure_data_service.h"
#include "scripts/warlord/records/private_military_company.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum InteractionType;
using Kind = RelationshipType;

bool IsOf(Kind kind, std::initializer_list<Kind> kinds)
{
    return std::ranges::find(kinds, kind) != kinds.end();
}

// Titles are compared whole and case by case, so a title that merely contains the text does not
// count.
bool HoldsTitle(const MenuEntries& entries, std::string_view title)
{
    return std::ranges::any_of(entries, [title](const auto& entry) { return entry.Title() == title; });
}

// Erases each row with exactly this title. A list without it is left as it was, so callers may
// name titles that only some lists hold.
void RemoveTitled(MenuEntries& entries, std::string_view title)
{
    std::erase_if(entries, [title](const auto& entry) { return entry.Title() == title; });
}

// Copies the row of this type from PersonActions() to the end of the list, without looking whether
// the list has one already. The type must have a row there, because the result of the search is
// dereferenced at once.
void Append(MenuEntries& entries, InteractionType type)
{
    // Naming the rows keeps them alive while the iterator into them is in use, even if the call
    // returns them by value.
    const MenuEntries& rows = InteractionsNPCStructureDataService::PersonActions();
    entries.push_back(*std::ranges::find(rows, type, &InteractionsStructureData::InteractionType));
}

// The tests of the relation, in their order: each that matches replaces the list that an earlier one chose.
MenuEntries ListOfRelation(const InteractionsNPCStructureDataService& service, const TovrennaCharacter& player,
                           const Ref<TovrennaCharacter>& person)
{
    const Kind kind = person->RelationType();
    // The limit is inclusive: at 15 the player counts as under 16, at 16 no longer.
    const bool isUnder16 = player.Age() <= 15;
    const std::string& title = player.CharacterOccupationData()->OccupationTitle();
    // The title only has to contain one of these words, so a longer one such as "Vice President of
    // Sales" passes too.
    const bool canFire = engine::Contains(title, "CEO") || engine::Contains(title, "Vice President");
    // Takes the list by value and edits that copy, so the filter can wrap a service call directly.
    // From 16 on, the list comes back unchanged.
    const auto withoutCashUnder16 = [isUnder16](MenuEntries entries) {
        if (isUnder16)
            RemoveTitled(entries, "Give Cash");
        return entries;
    };

    MenuEntries list;
    if (kind == Kind::Employee)
        list = service.GetInteractionsRelationshipsData_Employee();
    if (IsOf(kind, {Kind::Mother, Kind::Stepmother, Kind::Father, Kind::Stepfather}))
        list = withoutCashUnder16(service.GetInteractionsRelationshipsData_Parent());
    if (IsOf(kind, {Kind::Girlfriend, Kind::Boyfriend, Kind::Fiance, Kind::Fiancee}))
        list = withoutCashUnder16(service.GetInteractionsRelationshipsData_PartnerBoyfriendGirlfriend(person));
    if (IsOf(kind, {Kind::Husband, Kind::Wife}))
        list = service.GetInteractionsRelationshipsData_PartnerWifeHusband(person);
    if (kind == Kind::Friend)
        list = withoutCashUnder16(service.GetInteractionsRelationshipsData_Friend());
    // An intimate partner gets the friend's list with one exchange: "Unfriend" goes and
    // NPC_ForgetAboutMe comes in at the end. "Give Cash" is not filtered here.
    if (kind == Kind::IntimatePartner) {
        list = service.GetInteractionsRelationshipsData_Friend();
        RemoveTitled(list, "Unfriend");
        Append(list, NPC_ForgetAboutMe);
    }
    // This tests the section the person is filed under, not the kind. Standing after the partner
    // and friend tests, it replaces their lists for an ex; standing before the family, work and
    // school tests, it yields to them, so an ex whose kind is Coworker gets the coworker's list.
    if (person->CharacterRelationshipsData()->RelationshipSectionType() == RelationshipSectionType::Exes)
        list = service.GetInteractionsRelationshipsData_Ex();
    if (IsOf(kind, {Kind::Son, Kind::Daughter, Kind::DaughterInLaw, Kind::SonInLaw, Kind::Stepdaughter, Kind::Stepson,
                    Kind::Granddaughter, Kind::Grandson}))
        list = service.GetInteractionsRelationshipsData_Child(person);
    if (IsOf(kind, {Kind::Brother,
                    Kind::Sister,
                    Kind::HalfBrother,
                    Kind::HalfSister,
                    Kind::Stepbrother,
                    Kind::Stepsister,
                    Kind::Niece,
                    Kind::Nephew,
                    Kind::BrotherInLaw,
                    Kind::SisterInLaw,
                    Kind::Uncle,
                    Kind::Aunt,
                    Kind::GirlfriendOfBrother,
                    Kind::BoyfriendOfSister,
                    Kind::GreatGranddaughter,
                    Kind::GreatGrandson,
                    Kind::GreatGrandsonInLaw,
                    Kind::GreatGranddaughterInLaw,
                    Kind::GreatAunt,
                    Kind::GreatUncle,
                    Kind::NieceInLaw,
                    Kind::NephewInLaw,
                    Kind::Cousin,
                    Kind::Grandfather,
                    Kind::Grandmother,
                    Kind::GreatGrandfather,
                    Kind::GreatGrandmother,
                    Kind::GreatGreatNiece,
                    Kind::GreatGreatNephew}))
        list = withoutCashUnder16(service.GetInteractionsRelationshipsData_Sibling());
    if (kind == Kind::Stranger)
        list = withoutCashUnder16(service.GetInteractionsRelationshipsData_Stranger());
    // The row for firing is added only after the coworker's list has been assigned, since an
    // assignment drops what was appended before it.
    if (kind == Kind::Coworker) {
        list = service.GetInteractionsRelationshipsData_Coworker();
        if (canFire)
            Append(list, Business_NPC_FireEmployee);
    }
    if (kind == Kind::ActorProductionTeam)
        list = service.GetInteractionsRelationshipsData_ActorProductionTeam();
    if (kind == Kind::MusicianBandMember)
        list = service.GetInteractionsRelationshipsData_MusicianBandMember();
    if (kind == Kind::ActorDirector)
        list = service.GetInteractionsRelationshipsData_ActorDirector();
    if (kind == Kind::ActorAgentManager)
        list = service.GetInteractionsRelationshipsData_ActorAgentManager();
    if (kind == Kind::Employee) {
        list = service.GetInteractionsRelationshipsData_Employee();
        if (engine::Contains(title, "Business Manager"))
            Append(list, Business_BusinessManager);
    }
    // The player's age picks the school stage, not the classmate's: 9 gives elementary, 10 to 14
    // middle, 15 to 17 high school, and 18 or more college.
    if (kind == Kind::Classmate) {
        const int age = player.Age();
        list = age <= 9    ? service.GetInteractionsRelationshipsData_ClassmateElementarySchool()
               : age <= 14 ? service.GetInteractionsRelationshipsData_ClassmateMiddleSchool()
               : age <= 17 ? service.GetInteractionsRelationshipsData_ClassmateHighSchool()
                           : service.GetInteractionsRelationshipsData_ClassmateCollege();
        // The cash limit for classmates is 14, one year below that of withoutCashUnder16, so a
        // player of 15 keeps "Give Cash" here.
        if (age <= 14)
            RemoveTitled(list, "Give Cash");
    }
    if (IsOf(kind, {Kind::Teacher, Kind::Headteacher}))
        list = withoutCashUnder16(service.GetInteractionsRelationshipsData_FacultySchool());
    if (kind == Kind::Professor)
        list = service.GetInteractionsRelationshipsData_FacultyCollege();
    if (IsOf(kind, {Kind::Boss, Kind::Manager, Kind::Principal})) {
        list = service.GetInteractionsRelationshipsData_Boss();
        // All three kinds share the boss's list, but only a Manager or Principal can be fired, and
        // only by a player whose title passes canFire. A Boss never gets the row.
        if (kind != Kind::Boss && canFire)
            Append(list, Business_NPC_FireEmployee);
    }
    // A kind that no test matches leaves the list empty. WarlordPersonnel is one, unless the
    // person is filed under Exes; ActionsOf gives such people their list later.
    return list;
}

// Matches by house number against the player's own list of houses; with no houses the answer is
// false.
bool LivesInHouseOf(const TovrennaCharacter& player, const TovrennaCharacter& person)
{
    const int number = person.CharacterPersonalData()->CurrentlyLivesAtHouseNumber();
    return std::ranges::any_of(player.CharacterPropertyData()->HousesDataList(),
                               [&](const Ref<HouseData>& house) { return house->HouseNumber() == number; });
}

// The hostages are those of the base's first jail, the one the person's screen lays out. The same identity, not one
// holding the other, an obvious fault mended: an empty identity is held in anyone's.
bool IsHeldInJail(const PrivateMilitaryCompany& company, const TovrennaCharacter& person)
{
    // Only the first facility of type CaptiveJail is searched, and a base without one holds
    // nobody. The company must have a base, as it is dereferenced unchecked.
    const auto jail = engine::FindFirst(company.Base()->Facilities(), [](const Ref<PMCFacility>& facility) {
        return facility->Type() == FacilityType::CaptiveJail;
    });
    // A personnel slot with no character in it is skipped before its identity is read.
    return jail && std::ranges::any_of(jail->Personnel(), [&](const Ref<PMCPersonnel>& held) {
               return held->Character() && held->Character()->IdentityString() == person.IdentityString();
           });
}

} // namespace

// Starts from the relation's list, takes away what age and scene rule out, then adds what home and
// location allow. The order matters: a company member's list replaces everything gathered before
// it, and the test for calling needs the home town settled first.
MenuEntries DynamicDetailsActionsView::ActionsOf(const Ref<TovrennaCharacter>& person)
{
    const InteractionsNPCStructureDataService service;
    const auto player = CharacterService::GET_MainCharacterData();
    MenuEntries entries = ListOfRelation(service, *player, person);
    // The age rule, over every list: what it forbids between these two (a kiss, a date or sex beside a minor) is not
    // offered at all, rather than offered and refused.
    std::erase_if(entries, [&](const auto& entry) { return AgeGate::Forbids(entry.InteractionType(), person); });

    // The gap is signed, so only a player more than 5 years older can lose "Fight". At 30 against
    // 17 the gap is 13 and the other is a minor, so it goes; at 30 against 24 the gap is 6 but the
    // person is over 17, so it stays if the player counts as an adult; at 12 against 8 the gap of
    // 4 keeps it.
    if (HoldsTitle(entries, "Fight") && player->Age() - person->Age() > 5 &&
        (player->Age() < AgeRules::AdultAge || person->Age() <= 17))
        RemoveTitled(entries, "Fight");
    // The template's switch that takes "Unfriend" off is read where the cells are laid out (SetupTableCells).
    RemoveTitled(entries, "Throw Party");
    if (SceneHelperService().IfSceneIsCity())
        for (const char* title : {"Have Sex", "Switch Life", "Break Up", "Divorce", "Propose"})
            RemoveTitled(entries, title);
    // Someone of 11 or older who already lives in a house of the player's can be asked to leave,
    // so the offer to move in is dropped. That title is matched by a part of it, which also
    // catches longer variants.
    if (person->Age() >= 11 && LivesInHouseOf(*player, *person)) {
        Append(entries, NPC_AskToMoveOut);
        std::erase_if(entries, [](const auto& entry) { return engine::Contains(entry.Title(), "Ask To Move In"); });
    }
    // Without a company this step is skipped, whatever the relation. A hostage's list is returned
    // as it is, before the home town and call steps; a soldier's list goes on through both.
    if (const Ref<PrivateMilitaryCompany> company = player->UniqueProfessionWarlordData();
        company && person->RelationType() == Kind::WarlordPersonnel) {
        // The backdrop that goes with each list is set with the screen's sheet (ListCompanyMemberActions).
        if (IsHeldInJail(*company, *person))
            return service.GetInteractionsData_CapturedHostage();
        entries = service.GetInteractionsData_Soldier();
    }

    // Listing the actions can change the person: a missing city or country is filled in here. It
    // must come before the comparison below, which would otherwise set the player's location
    // against an incomplete one.
    if (person->CharacterCountryData()->City().empty() || person->CharacterCountryData()->Country().empty())
        NationalityDataService().AssignCountryDataOfMainCharacter(person);
    // A call is offered only to someone whose city and country differ from the player's location.
    if (person->CharacterCountryData()->CityAndCountry() != PlayerLocation())
        Append(entries, NPC_Call);
    return entries;
}

// The kind of pet alone picks the list; a type without a case gets an empty one.
MenuEntries DynamicDetailsActionsView::ActionsOf(const Ref<PetCharacter>& pet)
{
    const InteractionsNPCStructureDataService service;
    switch (pet->PetType()) {
    case PetType::Dog: return service.GetInteractionsRelationshipsData_Dog();
    case PetType::Cat: return service.GetInteractionsRelationshipsData_Cat();
    case PetType::FarmAnimal: return service.GetInteractionsRelationshipsData_FarmAnimal();
    default: return {};
    }
}

} // namespace TOVRENNA_FILES::Scripts
