#pragma once

#include "scripts/foundation/common.h"
#include "scripts/interactions/model/interactions_structure_data.h"

namespace TOVRENNA_FILES::Scripts {

class PetCharacter;
class TovrennaCharacter;

// What the player can do with a person or a pet, in display order.
class InteractionsNPCStructureDataService {
public:
    // The list of a details screen: the one for the relation, fitted to both ages, the scene and where they live.
    // Someone who lives nowhere yet is given the player's country.
    static MenuEntries ActionsFor(const Ref<TovrennaCharacter>& person);
    static MenuEntries ActionsFor(const Ref<PetCharacter>& pet);
    static bool IsCapturedHostage(const Ref<TovrennaCharacter>& person);

    // Every action that some list holds, once. An action has the same title, icon and age wherever it is listed.
    static const MenuEntries& PersonActions();

    // The plain list of each kind of relation.
    static MenuEntries GetInteractionsRelationshipsData_Parent();
    static MenuEntries
    GetInteractionsRelationshipsData_PartnerBoyfriendGirlfriend(const Ref<TovrennaCharacter>& partner);
    // The spouse's and the child's lists are given the person, as the partner's is, but are the same whoever it is.
    static MenuEntries GetInteractionsRelationshipsData_PartnerWifeHusband(const Ref<TovrennaCharacter>& spouse);
    static MenuEntries GetInteractionsRelationshipsData_Friend();
    static MenuEntries GetInteractionsRelationshipsData_Ex();
    static MenuEntries GetInteractionsRelationshipsData_Child(const Ref<TovrennaCharacter>& child);
    static MenuEntries GetInteractionsRelationshipsData_Sibling();
    static MenuEntries GetInteractionsRelationshipsData_Stranger();
    static MenuEntries GetInteractionsRelationshipsData_Employee();
    static MenuEntries GetInteractionsRelationshipsData_Coworker();
    static MenuEntries GetInteractionsRelationshipsData_ActorProductionTeam();
    static MenuEntries GetInteractionsRelationshipsData_MusicianBandMember();
    static MenuEntries GetInteractionsRelationshipsData_ActorDirector();
    static MenuEntries GetInteractionsRelationshipsData_ActorAgentManager();
    static MenuEntries GetInteractionsRelationshipsData_ClassmateElementarySchool();
    static MenuEntries GetInteractionsRelationshipsData_ClassmateMiddleSchool();
    static MenuEntries GetInteractionsRelationshipsData_ClassmateHighSchool();
    static MenuEntries GetInteractionsRelationshipsData_ClassmateCollege();
    static MenuEntries GetInteractionsRelationshipsData_FacultySchool();
    static MenuEntries GetInteractionsRelationshipsData_FacultyCollege();
    static MenuEntries GetInteractionsRelationshipsData_Boss();
    static MenuEntries GetInteractionsRelationshipsData_Dog();
    static MenuEntries GetInteractionsRelationshipsData_Cat();
    static MenuEntries GetInteractionsRelationshipsData_FarmAnimal();
    static MenuEntries GetInteractionsData_Soldier();
    static MenuEntries GetInteractionsData_CapturedHostage();
};

} // namespace TOVRENNA_FILES::Scripts
