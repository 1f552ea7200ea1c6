#pragma once

#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;

// Lets the player go on as someone else in the current life. It keeps nothing between calls, so it is a plain class and
// no scene object hosts it (no "SwitchLifeDataServiceObj").
class SwitchLifeDataService {
public:
    // The heir takes over the life with its money, assets and businesses, and the old character becomes their parent.
    // All is done, saved and listed when this returns, so the caller may load the main scene at once. The steps follow
    // each other in this one call, with no waits between them: nothing is shown meanwhile, and a save can never catch
    // a life half switched.
    // The switch always saves, whatever isSaved says.
    static void SwitchLifeDataOfCharacterToMainCharacterData(Ref<TovrennaCharacter> characterDataToTransfer,
                                                             bool isSaved = true);

    // For the main screen, when it starts with IS_SWITCHING_LIFE set: gives the heir people at school or work, and
    // forgets their past loves.
    static void SwitchLifeDataAndGenerateRequiredData();
};

} // namespace TOVRENNA_FILES::Scripts
