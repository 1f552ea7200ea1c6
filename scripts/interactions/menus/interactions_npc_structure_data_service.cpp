#include "scripts/interactions/menus/interactions_npc_structure_data_service.h"

#include "engine/core/lists.h"
#include "engine/core/text.h"
#include "scripts/character/age_rules.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/pet_data.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/foundation/scenes/scene_helper_service.h"
#include "scripts/interactions/catalogue/asset_entries.h"
#include "scripts/interactions/catalogue/career_entries.h"
#include "scripts/interactions/catalogue/people_entries.h"
#include "scripts/interactions/catalogue/warlord_entries.h"
#include "scripts/interactions/dispatch/age_gate.h"
#include "scripts/warlord/records/private_military_company.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum InteractionType;
using ActorEntries = InteractionsConstantDataActor;
using OtherCharacterEntries = InteractionsConstantDataOtherCharacter;
using PetEntries = InteractionsConstantDataPet;
using WarlordEntries = InteractionConstantDataWarlord;
using Kind = RelationshipType;
using Service = InteractionsNPCStructureDataService;

template <class T>
bool IsAnyOf(T value, std::initializer_list<T> values)
{
    return std::ranges::find(values, value) != values.end();
}

void Append(MenuEntries& entries, InteractionType type)
{
    entries.push_back(*std::ranges::find(Service::PersonActions(), type, &InteractionsStructureData::InteractionType));
}

void Remove(MenuEntries& entries, std::initializer_list<InteractionType> types)
{
    std::erase_if(entries, [&](const auto& entry) { return IsAnyOf(entry.InteractionType(), types); });
}

MenuEntries Listed(std::initializer_list<InteractionType> types)
{
    MenuEntries entries;
    for (const InteractionType type : types)
        Append(entries, type);
    return entries;
}

MenuEntries WithoutIf(bool condition, InteractionType type, MenuEntries entries)
{
    if (condition)
        Remove(entries, {type});
    return entries;
}

MenuEntries WithIf(bool condition, InteractionType type, MenuEntries entries)
{
    if (condition)
        Append(entries, type);
    return entries;
}

MenuEntries ClassmateActions(int playerAge)
{
    if (playerAge <= 9)
        return Service::GetInteractionsRelationshipsData_ClassmateElementarySchool();
    if (playerAge <= 14)
        return Service::GetInteractionsRelationshipsData_ClassmateMiddleSchool();
    if (playerAge <= 17)
        return Service::GetInteractionsRelationshipsData_ClassmateHighSchool();
    return Service::GetInteractionsRelationshipsData_ClassmateCollege();
}

// Family and the people of school and work keep their list even when they are filed under the exes.
MenuEntries ActionsOfRelation(const TovrennaCharacter& player, const Ref<TovrennaCharacter>& person)
{
    const std::string& title = player.CharacterOccupationData()->OccupationTitle();
    const bool canFire = engine::Contains(title, "CEO") || engine::Contains(title, "Vice President");
    const auto cashFrom16 = [&](MenuEntries entries) {
        return WithoutIf(player.Age() < 16, NPC_GiveCash, std::move(entries));
    };

    // clang-format off
    switch (person->RelationType()) {
    case Kind::Son: case Kind::Daughter: case Kind::SonInLaw: case Kind::DaughterInLaw: case Kind::Stepson:
    case Kind::Stepdaughter: case Kind::Grandson: case Kind::Granddaughter:
        return Service::GetInteractionsRelationshipsData_Child(person);
    case Kind::Brother: case Kind::Sister: case Kind::HalfBrother: case Kind::HalfSister: case Kind::Stepbrother:
    case Kind::Stepsister: case Kind::Niece: case Kind::Nephew: case Kind::BrotherInLaw: case Kind::SisterInLaw:
    case Kind::Uncle: case Kind::Aunt: case Kind::GirlfriendOfBrother: case Kind::BoyfriendOfSister:
    case Kind::GreatGranddaughter: case Kind::GreatGrandson: case Kind::GreatGrandsonInLaw:
    case Kind::GreatGranddaughterInLaw: case Kind::GreatAunt: case Kind::GreatUncle: case Kind::NieceInLaw:
    case Kind::NephewInLaw: case Kind::Cousin: case Kind::Grandfather: case Kind::Grandmother:
    case Kind::GreatGrandfather: case Kind::GreatGrandmother: case Kind::GreatGreatNiece: case Kind::GreatGreatNephew:
        return cashFrom16(Service::GetInteractionsRelationshipsData_Sibling());
    case Kind::Stranger: return Service::GetInteractionsRelationshipsData_Stranger();
    case Kind::Coworker:
        return WithIf(canFire, Business_NPC_FireEmployee, Service::GetInteractionsRelationshipsData_Coworker());
    case Kind::ActorProductionTeam: return Service::GetInteractionsRelationshipsData_ActorProductionTeam();
    case Kind::MusicianBandMember: return Service::GetInteractionsRelationshipsData_MusicianBandMember();
    case Kind::ActorDirector: return Service::GetInteractionsRelationshipsData_ActorDirector();
    case Kind::ActorAgentManager: return Service::GetInteractionsRelationshipsData_ActorAgentManager();
    case Kind::Employee:
        return WithIf(engine::Contains(title, "Business Manager"), Business_BusinessManager,
                      Service::GetInteractionsRelationshipsData_Employee());
    case Kind::Classmate: return WithoutIf(player.Age() <= 14, NPC_GiveCash, ClassmateActions(player.Age()));
    case Kind::Teacher: case Kind::Headteacher:
        return cashFrom16(Service::GetInteractionsRelationshipsData_FacultySchool());
    case Kind::Professor: return Service::GetInteractionsRelationshipsData_FacultyCollege();
    case Kind::Boss: return Service::GetInteractionsRelationshipsData_Boss();
    case Kind::Manager: case Kind::Principal:
        return WithIf(canFire, Business_NPC_FireEmployee, Service::GetInteractionsRelationshipsData_Boss());
    default: break;
    }

    if (person->CharacterRelationshipsData()->RelationshipSectionType() == RelationshipSectionType::Exes)
        return Service::GetInteractionsRelationshipsData_Ex();

    switch (person->RelationType()) {
    case Kind::Mother: case Kind::Stepmother: case Kind::Father: case Kind::Stepfather:
        return cashFrom16(Service::GetInteractionsRelationshipsData_Parent());
    case Kind::Girlfriend: case Kind::Boyfriend: case Kind::Fiance: case Kind::Fiancee:
        return cashFrom16(Service::GetInteractionsRelationshipsData_PartnerBoyfriendGirlfriend(person));
    case Kind::Husband: case Kind::Wife: return Service::GetInteractionsRelationshipsData_PartnerWifeHusband(person);
    case Kind::Friend: return cashFrom16(Service::GetInteractionsRelationshipsData_Friend());
    case Kind::IntimatePartner:
        return WithIf(true, NPC_ForgetAboutMe,
                      WithoutIf(true, NPC_Unfriend, Service::GetInteractionsRelationshipsData_Friend()));
    default: return {};
    }
    // clang-format on
}

bool LivesInHouseOf(const TovrennaCharacter& player, const TovrennaCharacter& person)
{
    const int number = person.CharacterPersonalData()->CurrentlyLivesAtHouseNumber();
    return std::ranges::any_of(player.CharacterPropertyData()->HousesDataList(),
                               [&](const Ref<HouseData>& house) { return house->HouseNumber() == number; });
}

Ref<PrivateMilitaryCompany> CompanyEmploying(const TovrennaCharacter& person)
{
    if (person.RelationType() != Kind::WarlordPersonnel)
        return {};
    return CharacterService::GET_MainCharacterData()->UniqueProfessionWarlordData();
}

} // namespace

MenuEntries Service::ActionsFor(const Ref<TovrennaCharacter>& person)
{
    const auto player = CharacterService::GET_MainCharacterData();
    if (IsCapturedHostage(person))
        return GetInteractionsData_CapturedHostage();

    MenuEntries entries = ActionsOfRelation(*player, person);
    // The age rule, over every list: what it forbids between these two (a kiss, a date or sex beside a minor) is not
    // offered at all, rather than offered and refused.
    std::erase_if(entries, [&](const auto& entry) { return AgeGate::Forbids(entry.InteractionType(), person); });
    if (player->Age() - person->Age() > 5 && !AgeRules::AreBothAdults(player, person))
        Remove(entries, {NPC_Fight});
    std::erase_if(entries, [](const auto& entry) { return entry.Title() == "Throw Party"; });
    if (SceneHelperService::IfSceneIsCity())
        Remove(entries, {NPC_HaveSex, NPC_SwitchLife, NPC_BreakUp, NPC_Divorce, NPC_Propose});
    if (person->Age() >= 11 && LivesInHouseOf(*player, *person)) {
        Remove(entries, {NPC_AskToMoveIn});
        Append(entries, NPC_AskToMoveOut);
    }
    if (CompanyEmploying(*person))
        entries = GetInteractionsData_Soldier();

    if (person->CharacterCountryData()->City().empty() || person->CharacterCountryData()->Country().empty())
        NationalityDataService::AssignCountryDataOfMainCharacter(person);
    if (person->CharacterCountryData()->CityAndCountry() != PlayerLocation())
        Append(entries, NPC_Call);
    return entries;
}

MenuEntries Service::ActionsFor(const Ref<PetCharacter>& pet)
{
    switch (pet->PetType()) {
    case PetType::Dog: return GetInteractionsRelationshipsData_Dog();
    case PetType::Cat: return GetInteractionsRelationshipsData_Cat();
    case PetType::FarmAnimal: return GetInteractionsRelationshipsData_FarmAnimal();
    default: return {};
    }
}

bool Service::IsCapturedHostage(const Ref<TovrennaCharacter>& person)
{
    const auto company = CompanyEmploying(*person);
    if (!company)
        return false;
    // The hostages are those of the base's first jail, the one the person's screen lays out.
    const auto jail = engine::FindFirst(company->Base()->Facilities(), [](const Ref<PMCFacility>& facility) {
        return facility->Type() == FacilityType::CaptiveJail;
    });
    if (!jail)
        return false;
    // The same identity, not one holding the other, which an empty identity would match in anyone.
    return std::ranges::any_of(jail->Personnel(), [&](const Ref<PMCPersonnel>& held) {
        return held->Character() && held->Character()->IdentityString() == person->IdentityString();
    });
}

const MenuEntries& Service::PersonActions()
{
    static const MenuEntries entries = {
        OtherCharacterEntries::InteractionEditPowerMode,
        OtherCharacterEntries::InteractionSwitchLife,
        OtherCharacterEntries::InteractionChat,
        OtherCharacterEntries::InteractionHug,
        OtherCharacterEntries::InteractionKiss,
        OtherCharacterEntries::InteractionSpendTime,
        OtherCharacterEntries::InteractionAskForCash,
        OtherCharacterEntries::InteractionGiveCash,
        OtherCharacterEntries::InteractionBeAggressive,
        OtherCharacterEntries::InteractionCompliment,
        OtherCharacterEntries::InteractionPresent,
        OtherCharacterEntries::InteractionInsult,
        OtherCharacterEntries::InteractionDate,
        OtherCharacterEntries::InteractionBirthControl,
        OtherCharacterEntries::InteractionHaveSex,
        OtherCharacterEntries::InteractionBreakUp,
        OtherCharacterEntries::InteractionPropose,
        OtherCharacterEntries::InteractionGetMarried,
        OtherCharacterEntries::InteractionForgetAboutMe,
        OtherCharacterEntries::InteractionDivorce,
        OtherCharacterEntries::InteractionUnfriend,
        OtherCharacterEntries::InteractionFight,
        OtherCharacterEntries::InteractionAskToMoveIn,
        OtherCharacterEntries::InteractionAdoptChild,
        OtherCharacterEntries::InteractionBecomeFriends,
        {"Remove From Workstation", Business_NPC_RemoveFromDesk, 18,
         "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_removeFromDesk"},
        {"Place & Assign", Business_EmployeePlaceAndAssign, 18,
         "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_placeAndAssign"},
        {"Appreciate", Business_NPC_Appreciate, 18, "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_appreciate"},
        {"Fire", Business_NPC_FireEmployee, 18, "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_fired"},
        ActorEntries::InteractionActingAgentAskForAudition,
        ActorEntries::InteractionActingAgentFire,
        WarlordEntries::Personnel::InteractionTraining,
        WarlordEntries::Personnel::InteractionHeal,
        WarlordEntries::Personnel::InteractionFire,
        WarlordEntries::Personnel::InteractionBoostMorale,
        WarlordEntries::CapturedHostageNPC::InteractionRecruit,
        WarlordEntries::CapturedHostageNPC::InteractionKill,
        WarlordEntries::CapturedHostageNPC::InteractionRelease,
        WarlordEntries::CapturedHostageNPC::InteractionRansom,
        {"Delegate Management", Business_BusinessManager, 18,
         "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_manager"},
        OtherCharacterEntries::InteractionAskMoveOut,
        OtherCharacterEntries::InteractionCall,
    };
    return entries;
}

MenuEntries Service::GetInteractionsRelationshipsData_Parent()
{
    return Listed({NPC_EditPowerMode, NPC_Chat, NPC_SpendTime, NPC_Compliment, NPC_Hug, NPC_AskForCash, NPC_GiveCash,
                   NPC_Present, NPC_Insult, NPC_BeAggressive});
}

MenuEntries Service::GetInteractionsRelationshipsData_PartnerBoyfriendGirlfriend(const Ref<TovrennaCharacter>& partner)
{
    const bool isEngaged = IsAnyOf(partner->RelationType(), {Kind::Fiance, Kind::Fiancee});
    MenuEntries entries = Listed({NPC_EditPowerMode, NPC_Chat, NPC_SpendTime, NPC_Compliment, NPC_Hug, NPC_Kiss,
                                  NPC_AskForCash, NPC_GiveCash, NPC_Present, NPC_Insult, NPC_HaveSex, NPC_BirthControl,
                                  NPC_AskToMoveIn, NPC_BreakUp, isEngaged ? NPC_GetMarried : NPC_Propose});
    if (partner->IsMale())
        Remove(entries, {NPC_BirthControl});
    return entries;
}

MenuEntries Service::GetInteractionsRelationshipsData_PartnerWifeHusband(const Ref<TovrennaCharacter>&)
{
    return Listed({NPC_EditPowerMode, NPC_Chat, NPC_SpendTime, NPC_Compliment, NPC_Hug, NPC_Kiss, NPC_AskForCash,
                   NPC_GiveCash, NPC_Present, NPC_Insult, NPC_HaveSex, NPC_AskToMoveIn, AdoptChild, NPC_Divorce});
}

MenuEntries Service::GetInteractionsRelationshipsData_Friend()
{
    return Listed({NPC_EditPowerMode, NPC_Chat, NPC_SpendTime, NPC_Compliment, NPC_Hug, NPC_Kiss, NPC_AskForCash,
                   NPC_GiveCash, NPC_Present, NPC_StartDating, NPC_Insult, NPC_HaveSex, NPC_Fight, NPC_Unfriend});
}

MenuEntries Service::GetInteractionsRelationshipsData_Ex()
{
    return Listed({NPC_EditPowerMode, NPC_StartDating, NPC_Fight, NPC_ForgetAboutMe});
}

MenuEntries Service::GetInteractionsRelationshipsData_Child(const Ref<TovrennaCharacter>&)
{
    return Listed({NPC_EditPowerMode, NPC_Chat, NPC_SpendTime, NPC_Compliment, NPC_Hug, NPC_AskForCash, NPC_GiveCash,
                   NPC_Present, NPC_Insult, NPC_SwitchLife});
}

MenuEntries Service::GetInteractionsRelationshipsData_Sibling()
{
    return Listed({NPC_EditPowerMode, NPC_Chat, NPC_SpendTime, NPC_Compliment, NPC_Hug, NPC_AskForCash, NPC_GiveCash,
                   NPC_Present, NPC_Insult, NPC_Fight});
}

MenuEntries Service::GetInteractionsRelationshipsData_Stranger()
{
    return Listed({NPC_EditPowerMode, NPC_Chat, NPC_Compliment, NPC_Hug, NPC_Kiss, NPC_Present, NPC_Insult, NPC_HaveSex,
                   NPC_Fight});
}

MenuEntries Service::GetInteractionsRelationshipsData_Employee()
{
    return Listed({NPC_EditPowerMode, Business_EmployeePlaceAndAssign, Business_NPC_Appreciate,
                   Business_NPC_RemoveFromDesk, Business_NPC_FireEmployee});
}

MenuEntries Service::GetInteractionsRelationshipsData_Coworker()
{
    return Listed({NPC_EditPowerMode, NPC_Chat, NPC_SpendTime, NPC_Compliment, NPC_Hug, NPC_AskForCash, NPC_GiveCash,
                   NPC_StartDating, NPC_Present, NPC_BecomeFriends, NPC_Insult, NPC_HaveSex, NPC_Kiss, NPC_Fight});
}

MenuEntries Service::GetInteractionsRelationshipsData_ActorProductionTeam()
{
    return GetInteractionsRelationshipsData_Coworker();
}

MenuEntries Service::GetInteractionsRelationshipsData_MusicianBandMember()
{
    return GetInteractionsRelationshipsData_Coworker();
}

MenuEntries Service::GetInteractionsRelationshipsData_ActorDirector()
{
    return Listed({NPC_EditPowerMode, NPC_Chat, NPC_SpendTime, NPC_Compliment, NPC_Hug, NPC_BecomeFriends,
                   NPC_StartDating, NPC_Present, NPC_Insult});
}

MenuEntries Service::GetInteractionsRelationshipsData_ActorAgentManager()
{
    return Listed({NPC_EditPowerMode, NPC_Chat, NPC_SpendTime, NPC_Compliment, NPC_Hug, NPC_Present, NPC_Insult,
                   UniqueProfession_Actor_ActingAgentAskForAudition, UniqueProfession_Actor_ActingAgentFire});
}

MenuEntries Service::GetInteractionsRelationshipsData_ClassmateElementarySchool()
{
    return Listed({NPC_EditPowerMode, NPC_Chat, NPC_SpendTime, NPC_Compliment, NPC_Hug, NPC_BecomeFriends,
                   NPC_AskForCash, NPC_GiveCash, NPC_Present, NPC_Insult});
}

MenuEntries Service::GetInteractionsRelationshipsData_ClassmateMiddleSchool()
{
    return Listed({NPC_EditPowerMode, NPC_Chat, NPC_SpendTime, NPC_Compliment, NPC_Hug, NPC_BecomeFriends,
                   NPC_AskForCash, NPC_StartDating, NPC_GiveCash, NPC_Present, NPC_Insult, NPC_Kiss, NPC_Fight});
}

MenuEntries Service::GetInteractionsRelationshipsData_ClassmateHighSchool()
{
    return Listed({NPC_EditPowerMode, NPC_Chat, NPC_SpendTime, NPC_Compliment, NPC_Hug, NPC_BecomeFriends,
                   NPC_AskForCash, NPC_GiveCash, NPC_StartDating, NPC_Present, NPC_Insult, NPC_Kiss, NPC_Fight});
}

MenuEntries Service::GetInteractionsRelationshipsData_ClassmateCollege()
{
    return Listed({NPC_EditPowerMode, NPC_Chat, NPC_SpendTime, NPC_Compliment, NPC_Hug, NPC_BecomeFriends,
                   NPC_AskForCash, NPC_GiveCash, NPC_StartDating, NPC_Present, NPC_Insult, NPC_HaveSex, NPC_Kiss,
                   NPC_Fight});
}

MenuEntries Service::GetInteractionsRelationshipsData_FacultySchool()
{
    return Listed({NPC_EditPowerMode, NPC_Chat, NPC_SpendTime, NPC_Compliment, NPC_Hug, NPC_BecomeFriends, NPC_Present,
                   NPC_GiveCash, NPC_Insult});
}

MenuEntries Service::GetInteractionsRelationshipsData_FacultyCollege()
{
    return Listed({NPC_EditPowerMode, NPC_Chat, NPC_SpendTime, NPC_Compliment, NPC_Hug, NPC_StartDating,
                   NPC_BecomeFriends, NPC_Present, NPC_GiveCash, NPC_Insult});
}

MenuEntries Service::GetInteractionsRelationshipsData_Boss()
{
    return Listed({NPC_EditPowerMode, NPC_Chat, NPC_SpendTime, NPC_Compliment, NPC_Hug, NPC_BecomeFriends,
                   NPC_StartDating, NPC_Present, NPC_Insult});
}

MenuEntries Service::GetInteractionsRelationshipsData_Dog()
{
    return {
        PetEntries::InteractionPetPlay,   PetEntries::InteractionPetFeed,  PetEntries::InteractionPetWalk,
        PetEntries::InteractionPetCuddle, PetEntries::InteractionPetClean, PetEntries::InteractionPetLetGo,
        PetEntries::InteractionPetRename,
    };
}

MenuEntries Service::GetInteractionsRelationshipsData_Cat()
{
    return GetInteractionsRelationshipsData_Dog();
}

MenuEntries Service::GetInteractionsRelationshipsData_FarmAnimal()
{
    return GetInteractionsRelationshipsData_Dog();
}

MenuEntries Service::GetInteractionsData_Soldier()
{
    return Listed({NPC_EditPowerMode, NPC_Chat, NPC_Compliment, NPC_Insult, UniqueProfession_Warlord_Personnel_Heal,
                   UniqueProfession_Warlord_Personnel_BoostMorale, UniqueProfession_Warlord_Personnel_Training,
                   UniqueProfession_Warlord_Personnel_Fire});
}

MenuEntries Service::GetInteractionsData_CapturedHostage()
{
    return Listed(
        {UniqueProfession_Warlord_CapturedHostageNPC_Recruit, UniqueProfession_Warlord_CapturedHostageNPC_Ransom,
         UniqueProfession_Warlord_CapturedHostageNPC_Release, UniqueProfession_Warlord_CapturedHostageNPC_Kill});
}

} // namespace TOVRENNA_FILES::Scripts
