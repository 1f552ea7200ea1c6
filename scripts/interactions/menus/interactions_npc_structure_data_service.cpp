/*
 * Builds the actions the player can take on a person or a pet, with one method for each kind of
 * relation. For people, a method names only action types, and Listed looks each one up in the
 * shared catalogue that PersonActions returns and copies the entry found. The order of the types
 * in the method thus decides the order of the list, and the catalogue's order does not. Pets skip
 * this path and take their entries directly. Only the boyfriend or girlfriend list depends on the
 * person passed in.
 */
#include "scripts/interactions/menus/interactions_npc_structure_data_service.h"

#include "scripts/character/person.h"
#include "scripts/interactions/catalogue/asset_entries.h"
#include "scripts/interactions/catalogue/career_entries.h"
#include "scripts/interactions/catalogue/people_entries.h"
#include "scripts/interactions/catalogue/warlord_entries.h"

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

// Tells whether the value equals one of those listed, by a linear search; an empty list gives
// false. Both arguments must yield the same T, so an enum value cannot be tested against values of
// another enum.
template <class T>
bool IsAnyOf(T value, std::initializer_list<T> values)
{
    return std::ranges::find(values, value) != values.end();
}

// Finds the first catalogue entry whose InteractionType() equals the given type and adds a copy at
// the end. The result of the search is dereferenced without a test, so the type must have an entry
// in PersonActions(). Add the catalogue entry before naming a new type in any list.
void Append(MenuEntries& entries, InteractionType type)
{
    entries.push_back(*std::ranges::find(Service::PersonActions(), type, &InteractionsStructureData::InteractionType));
}

// Drops the entries whose type is among those given and keeps the rest in order. A type that is
// not in the list is simply passed over, so callers need not check first.
void Remove(MenuEntries& entries, std::initializer_list<InteractionType> types)
{
    std::erase_if(entries, [&](const auto& entry) { return IsAnyOf(entry.InteractionType(), types); });
}

// Turns types into full entries in the order given. For the captured hostage the types run
// recruit, ransom, release, kill, and so does the list, although the catalogue has them as
// recruit, kill, release, ransom. A type named twice would appear twice, and no types give an
// empty list.
MenuEntries Listed(std::initializer_list<InteractionType> types)
{
    MenuEntries entries;
    for (const InteractionType type : types)
        Append(entries, type);
    return entries;
}

} // namespace

const MenuEntries& Service::PersonActions()
{
    // Being a static local, the catalogue is built once, on the first call, and shared afterwards.
    // It is const because the lists copy from it: a change made through the returned reference
    // would otherwise reach lists built later. Keep one entry per type, since the lookup stops at
    // the first match and a second one would never be found.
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

MenuEntries Service::GetInteractionsRelationshipsData_Parent() const
{
    // The first nine types are the same, in the same order, for a parent, a child and a sibling;
    // only the tenth differs.
    return Listed({NPC_EditPowerMode, NPC_Chat, NPC_SpendTime, NPC_Compliment, NPC_Hug, NPC_AskForCash, NPC_GiveCash,
                   NPC_Present, NPC_Insult, NPC_BeAggressive});
}

// Builds the list in two steps: one type is chosen by whether the couple is engaged, then a row is
// removed according to the partner's sex. A fiancée gets fifteen rows ending in the marriage
// action, while a boyfriend who is not engaged gets fourteen ending in the proposal. The partner
// must refer to a person, as it is read straight away.
MenuEntries
Service::GetInteractionsRelationshipsData_PartnerBoyfriendGirlfriend(const Ref<TovrennaCharacter>& partner) const
{
    // Both forms of the word are tested because they are separate values of RelationshipType;
    // testing one would offer a proposal to a partner already engaged.
    const bool isEngaged = IsAnyOf(partner->RelationType(), {Kind::Fiance, Kind::Fiancee});
    MenuEntries entries = Listed({NPC_EditPowerMode, NPC_Chat, NPC_SpendTime, NPC_Compliment, NPC_Hug, NPC_Kiss,
                                  NPC_AskForCash, NPC_GiveCash, NPC_Present, NPC_Insult, NPC_HaveSex, NPC_BirthControl,
                                  NPC_AskToMoveIn, NPC_BreakUp, isEngaged ? NPC_GetMarried : NPC_Propose});
    // The row is removed after the list is built, so the order of the remaining rows is untouched.
    if (partner->IsMale())
        Remove(entries, {NPC_BirthControl});
    return entries;
}

MenuEntries Service::GetInteractionsRelationshipsData_PartnerWifeHusband(const Ref<TovrennaCharacter>&) const
{
    // Divorce takes the place of the break-up, and adoption is offered among the relation lists
    // only here.
    return Listed({NPC_EditPowerMode, NPC_Chat, NPC_SpendTime, NPC_Compliment, NPC_Hug, NPC_Kiss, NPC_AskForCash,
                   NPC_GiveCash, NPC_Present, NPC_Insult, NPC_HaveSex, NPC_AskToMoveIn, AdoptChild, NPC_Divorce});
}

MenuEntries Service::GetInteractionsRelationshipsData_Friend() const
{
    return Listed({NPC_EditPowerMode, NPC_Chat, NPC_SpendTime, NPC_Compliment, NPC_Hug, NPC_Kiss, NPC_AskForCash,
                   NPC_GiveCash, NPC_Present, NPC_StartDating, NPC_Insult, NPC_HaveSex, NPC_Fight, NPC_Unfriend});
}

MenuEntries Service::GetInteractionsRelationshipsData_Ex() const
{
    // An ex gets four rows and no chat, so ordinary talk is not available through this list.
    return Listed({NPC_EditPowerMode, NPC_StartDating, NPC_Fight, NPC_ForgetAboutMe});
}

MenuEntries Service::GetInteractionsRelationshipsData_Child(const Ref<TovrennaCharacter>&) const
{
    return Listed({NPC_EditPowerMode, NPC_Chat, NPC_SpendTime, NPC_Compliment, NPC_Hug, NPC_AskForCash, NPC_GiveCash,
                   NPC_Present, NPC_Insult, NPC_SwitchLife});
}

MenuEntries Service::GetInteractionsRelationshipsData_Sibling() const
{
    return Listed({NPC_EditPowerMode, NPC_Chat, NPC_SpendTime, NPC_Compliment, NPC_Hug, NPC_AskForCash, NPC_GiveCash,
                   NPC_Present, NPC_Insult, NPC_Fight});
}

MenuEntries Service::GetInteractionsRelationshipsData_Stranger() const
{
    // Compared with a friend's list, there is no time spent together and no cash asked for or
    // given.
    return Listed({NPC_EditPowerMode, NPC_Chat, NPC_Compliment, NPC_Hug, NPC_Kiss, NPC_Present, NPC_Insult, NPC_HaveSex,
                   NPC_Fight});
}

MenuEntries Service::GetInteractionsRelationshipsData_Employee() const
{
    // The everyday social actions are left out: apart from the power mode row, these types all
    // belong to running the business.
    return Listed({NPC_EditPowerMode, Business_EmployeePlaceAndAssign, Business_NPC_Appreciate,
                   Business_NPC_RemoveFromDesk, Business_NPC_FireEmployee});
}

MenuEntries Service::GetInteractionsRelationshipsData_Coworker() const
{
    return Listed({NPC_EditPowerMode, NPC_Chat, NPC_SpendTime, NPC_Compliment, NPC_Hug, NPC_AskForCash, NPC_GiveCash,
                   NPC_StartDating, NPC_Present, NPC_BecomeFriends, NPC_Insult, NPC_HaveSex, NPC_Kiss, NPC_Fight});
}

MenuEntries Service::GetInteractionsRelationshipsData_ActorProductionTeam() const
{
    // Shares the coworker's list, so an edit there also reaches the production team and the band
    // members.
    return GetInteractionsRelationshipsData_Coworker();
}

MenuEntries Service::GetInteractionsRelationshipsData_MusicianBandMember() const
{
    return GetInteractionsRelationshipsData_Coworker();
}

MenuEntries Service::GetInteractionsRelationshipsData_ActorDirector() const
{
    // The same types in the same order as for a boss, but written separately, so a change to one
    // does not carry over to the other.
    return Listed({NPC_EditPowerMode, NPC_Chat, NPC_SpendTime, NPC_Compliment, NPC_Hug, NPC_BecomeFriends,
                   NPC_StartDating, NPC_Present, NPC_Insult});
}

MenuEntries Service::GetInteractionsRelationshipsData_ActorAgentManager() const
{
    // The two actor types at the end have their entries in the catalogue taken from ActorEntries,
    // which Listed finds like any other.
    return Listed({NPC_EditPowerMode, NPC_Chat, NPC_SpendTime, NPC_Compliment, NPC_Hug, NPC_Present, NPC_Insult,
                   UniqueProfession_Actor_ActingAgentAskForAudition, UniqueProfession_Actor_ActingAgentFire});
}

MenuEntries Service::GetInteractionsRelationshipsData_ClassmateElementarySchool() const
{
    // Each school stage spells out its own list instead of extending another. Keep them apart,
    // because the college list holds an action that the school lists must not gain by sharing.
    return Listed({NPC_EditPowerMode, NPC_Chat, NPC_SpendTime, NPC_Compliment, NPC_Hug, NPC_BecomeFriends,
                   NPC_AskForCash, NPC_GiveCash, NPC_Present, NPC_Insult});
}

MenuEntries Service::GetInteractionsRelationshipsData_ClassmateMiddleSchool() const
{
    return Listed({NPC_EditPowerMode, NPC_Chat, NPC_SpendTime, NPC_Compliment, NPC_Hug, NPC_BecomeFriends,
                   NPC_AskForCash, NPC_StartDating, NPC_GiveCash, NPC_Present, NPC_Insult, NPC_Kiss, NPC_Fight});
}

MenuEntries Service::GetInteractionsRelationshipsData_ClassmateHighSchool() const
{
    return Listed({NPC_EditPowerMode, NPC_Chat, NPC_SpendTime, NPC_Compliment, NPC_Hug, NPC_BecomeFriends,
                   NPC_AskForCash, NPC_GiveCash, NPC_StartDating, NPC_Present, NPC_Insult, NPC_Kiss, NPC_Fight});
}

MenuEntries Service::GetInteractionsRelationshipsData_ClassmateCollege() const
{
    return Listed({NPC_EditPowerMode, NPC_Chat, NPC_SpendTime, NPC_Compliment, NPC_Hug, NPC_BecomeFriends,
                   NPC_AskForCash, NPC_GiveCash, NPC_StartDating, NPC_Present, NPC_Insult, NPC_HaveSex, NPC_Kiss,
                   NPC_Fight});
}

MenuEntries Service::GetInteractionsRelationshipsData_FacultySchool() const
{
    return Listed({NPC_EditPowerMode, NPC_Chat, NPC_SpendTime, NPC_Compliment, NPC_Hug, NPC_BecomeFriends, NPC_Present,
                   NPC_GiveCash, NPC_Insult});
}

MenuEntries Service::GetInteractionsRelationshipsData_FacultyCollege() const
{
    // Differs from the school faculty list by one added type, so the two cannot be merged without
    // changing what school staff are offered.
    return Listed({NPC_EditPowerMode, NPC_Chat, NPC_SpendTime, NPC_Compliment, NPC_Hug, NPC_StartDating,
                   NPC_BecomeFriends, NPC_Present, NPC_GiveCash, NPC_Insult});
}

MenuEntries Service::GetInteractionsRelationshipsData_Boss() const
{
    return Listed({NPC_EditPowerMode, NPC_Chat, NPC_SpendTime, NPC_Compliment, NPC_Hug, NPC_BecomeFriends,
                   NPC_StartDating, NPC_Present, NPC_Insult});
}

MenuEntries Service::GetInteractionsRelationshipsData_Dog() const
{
    // Pet entries are copied directly because PersonActions holds none from PetEntries, and Listed
    // can only find what is there.
    return {
        PetEntries::InteractionPetPlay,   PetEntries::InteractionPetFeed,  PetEntries::InteractionPetWalk,
        PetEntries::InteractionPetCuddle, PetEntries::InteractionPetClean, PetEntries::InteractionPetLetGo,
        PetEntries::InteractionPetRename,
    };
}

MenuEntries Service::GetInteractionsRelationshipsData_Cat() const
{
    // Cats and farm animals take the dog's list whole, walking included. An action meant for dogs
    // alone would need these methods to stop calling it.
    return GetInteractionsRelationshipsData_Dog();
}

MenuEntries Service::GetInteractionsRelationshipsData_FarmAnimal() const
{
    return GetInteractionsRelationshipsData_Dog();
}

MenuEntries Service::GetInteractionsData_Soldier() const
{
    // Four general actions come first, then the four for army personnel. Firing a soldier has its
    // own type, distinct from the one for firing a business employee.
    return Listed({NPC_EditPowerMode, NPC_Chat, NPC_Compliment, NPC_Insult, UniqueProfession_Warlord_Personnel_Heal,
                   UniqueProfession_Warlord_Personnel_BoostMorale, UniqueProfession_Warlord_Personnel_Training,
                   UniqueProfession_Warlord_Personnel_Fire});
}

MenuEntries Service::GetInteractionsData_CapturedHostage() const
{
    // This is the only list of people here without the power mode row.
    return Listed(
        {UniqueProfession_Warlord_CapturedHostageNPC_Recruit, UniqueProfession_Warlord_CapturedHostageNPC_Ransom,
         UniqueProfession_Warlord_CapturedHostageNPC_Release, UniqueProfession_Warlord_CapturedHostageNPC_Kill});
}

} // namespace TOVRENNA_FILES::Scripts
