#pragma once

#include "engine/scene/component.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;

// Lets the player go on as someone else in the current life. The switch interaction hosts it on a scene object named
// and tagged "SwitchLifeDataServiceObj", made when the running scene has none.
class SwitchLifeDataService : public engine::Component {
public:
    static constexpr const char* HostName = "SwitchLifeDataServiceObj";

    // The service made last; empty once its scene is gone.
    static Handle<SwitchLifeDataService> Instance();

    // The heir takes over the life with its money, assets and businesses, and the old character becomes their parent.
    // Starts the switch on this service; all is done, saved and listed when this returns, so the caller may load the
    // main scene at once. The switch always saves, whatever isSaved says.
    void SwitchLifeDataOfCharacterToMainCharacterData(Ref<TovrennaCharacter> characterDataToTransfer,
                                                      bool isSaved = true);
    // The switch, made and not started.
    Routine SwitchLifeDataOfCharacterToMainCharacterDataEnumerator(Ref<TovrennaCharacter> characterDataToTransfer,
                                                                   bool isSaved);

    // For the main screen, when it starts with IS_SWITCHING_LIFE set: gives the heir people at school or work, and
    // forgets their past loves. It keeps nothing, so the screen asks a service of its own.
    void SwitchLifeDataAndGenerateRequiredData();

private:
    void Awake() override;
};

} // namespace TOVRENNA_FILES::Scripts
