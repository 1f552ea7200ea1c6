#pragma once

#include "scripts/foundation/common.h"
#include "scripts/interactions/model/interactions_structure_data.h"

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;

// What the player can do with a person or a pet, in display order. It keeps nothing, and is made where a list is
// wanted; each builder returns a list of its own, which the caller may change. Which list a person's screen takes, and
// what it adds or removes, is the screen's (DynamicDetailsActionsView).
class InteractionsNPCStructureDataService {
public:
    // Every action that some list holds, once. An action has the same title, icon and age wherever it is listed.
    static const MenuEntries& PersonActions();

    // The plain list of each kind of relation.
    MenuEntries GetInteractionsRelationshipsData_Parent() const;
    MenuEntries
    GetInteractionsRelationshipsData_PartnerBoyfriendGirlfriend(const Ref<TovrennaCharacter>& partner) const;
    // The spouse's and the child's lists are given the person, as the partner's is, but are the same whoever it is.
    MenuEntries GetInteractionsRelationshipsData_PartnerWifeHusband(const Ref<TovrennaCharacter>& spouse) const;
    MenuEntries GetInteractionsRelationshipsData_Friend() const;
    MenuEntries GetInteractionsRelationshipsData_Ex() const;
    MenuEntries GetInteractionsRelationshipsData_Child(const Ref<TovrennaCharacter>& child) const;
    MenuEntries GetInteractionsRelationshipsData_Sibling() const;
    MenuEntries GetInteractionsRelationshipsData_Stranger() const;
    MenuEntries GetInteractionsRelationshipsData_Employee() const;
    MenuEntries GetInteractionsRelationshipsData_Coworker() const;
    MenuEntries GetInteractionsRelationshipsData_ActorProductionTeam() const;
    MenuEntries GetInteractionsRelationshipsData_MusicianBandMember() const;
    MenuEntries GetInteractionsRelationshipsData_ActorDirector() const;
    MenuEntries GetInteractionsRelationshipsData_ActorAgentManager() const;
    MenuEntries GetInteractionsRelationshipsData_ClassmateElementarySchool() const;
    MenuEntries GetInteractionsRelationshipsData_ClassmateMiddleSchool() const;
    MenuEntries GetInteractionsRelationshipsData_ClassmateHighSchool() const;
    MenuEntries GetInteractionsRelationshipsData_ClassmateCollege() const;
    MenuEntries GetInteractionsRelationshipsData_FacultySchool() const;
    MenuEntries GetInteractionsRelationshipsData_FacultyCollege() const;
    MenuEntries GetInteractionsRelationshipsData_Boss() const;
    MenuEntries GetInteractionsRelationshipsData_Dog() const;
    MenuEntries GetInteractionsRelationshipsData_Cat() const;
    MenuEntries GetInteractionsRelationshipsData_FarmAnimal() const;
    MenuEntries GetInteractionsData_Soldier() const;
    MenuEntries GetInteractionsData_CapturedHostage() const;
};

} // namespace TOVRENNA_FILES::Scripts
