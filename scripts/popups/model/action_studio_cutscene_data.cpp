/*
 * Fills the record in one of two ways, about a person or about an object's id, so that both
 * members can be read whichever constructor ran.
 */
#include "scripts/popups/model/action_studio_cutscene_data.h"

#include "scripts/character/records/tovrenna_character.h"

namespace TOVRENNA_FILES::Scripts {

// The id stays empty here, and the reference is kept as given, even a null one.
ActionStudioCutsceneData::ActionStudioCutsceneData(ActionStudioCutsceneType studioCutsceneType,
                                                   std::string actionStudioScenarioNameSO,
                                                   Ref<TovrennaCharacter> characterForPopup)
    : studioCutsceneType(studioCutsceneType), actionStudioScenarioNameSO(std::move(actionStudioScenarioNameSO)),
      characterForPopup(std::move(characterForPopup))
{}

// A call with two arguments lands here. New needs the complete character type, hence the include
// above.
ActionStudioCutsceneData::ActionStudioCutsceneData(ActionStudioCutsceneType studioCutsceneType,
                                                   std::string actionStudioScenarioNameSO, std::string objectUID)
    : studioCutsceneType(studioCutsceneType), actionStudioScenarioNameSO(std::move(actionStudioScenarioNameSO)),
      characterForPopup(New<TovrennaCharacter>()), objectUID(std::move(objectUID))
{}

} // namespace TOVRENNA_FILES::Scripts
