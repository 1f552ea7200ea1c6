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
class ActionStudioCutsceneData {
public:
    // For a member of the company or a hostage: the person the scene is about.
    ActionStudioCutsceneData(ActionStudioCutsceneType studioCutsceneType, std::string actionStudioScenarioNameSO,
                             Ref<TovrennaCharacter> characterForPopup);
    // For a career, an account or a piece of equipment, by the object's id; the person is a new empty record.
    ActionStudioCutsceneData(ActionStudioCutsceneType studioCutsceneType, std::string actionStudioScenarioNameSO,
                             std::string objectUID = "");

    ActionStudioCutsceneType StudioCutsceneType() const { return studioCutsceneType; }
    const std::string& ActionStudioScenarioNameSO() const { return actionStudioScenarioNameSO; }
    const Ref<TovrennaCharacter>& CharacterForPopup() const { return characterForPopup; }
    const std::string& ObjectUID() const { return objectUID; }

private:
    ActionStudioCutsceneType studioCutsceneType;
    std::string actionStudioScenarioNameSO;
    Ref<TovrennaCharacter> characterForPopup;
    std::string objectUID;
};

} // namespace TOVRENNA_FILES::Scripts
