#pragma once

#include "scripts/foundation/common.h"

#include <string>

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;

enum class ActionStudioCutsceneType {
    RegularProfession,
    ArmyProfession,
    WarlordProfession,
    LawEnforcementProfession,
    ActorProfession,
    MafiaProfession,
    ModelProfession,
    MusicianProfession,
    PoliticianProfession,
    SportspersonProfession,
    WarlordProfessionPersonnelNPC,
    WarlordProfessionCapturedHostageNPC,
    WarlordProfessionEquipment,
    WarlordProfessionFacility,
    WarlordProfessionMarketEquipment,
    WarlordProfessionBase,
    SocialMedia
};

// Asks the 3D stage for a scene, with the person or the object that it is about. Filled by designated initialisers in
// place of the two constructors; a request about no one holds no person rather than an empty record, which nobody could
// tell apart: the stage reads the person only for a company member or a hostage, and those requests always carry one.
struct ActionStudioCutsceneData {
    ActionStudioCutsceneType StudioCutsceneType;
    std::string ActionStudioScenarioNameSO;
    Ref<TovrennaCharacter> CharacterForPopup;
    std::string ObjectUID;
};

} // namespace TOVRENNA_FILES::Scripts
