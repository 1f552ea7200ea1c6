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

// Asks the 3D stage for a scene, with the person or the object that it is about.
struct ActionStudioCutsceneData {
    ActionStudioCutsceneType StudioCutsceneType;
    std::string ActionStudioScenarioNameSO;
    Ref<TovrennaCharacter> CharacterForPopup;
    std::string ObjectUID;
};

} // namespace TOVRENNA_FILES::Scripts
