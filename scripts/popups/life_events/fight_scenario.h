#pragma once

#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;

// A challenge to a fist fight, which the stage plays out if the player accepts.
class FightScenario {
public:
    // Without an opponent it is a classmate, or for someone who has no class a stranger.
    static void ShowPopupDataFight(const Ref<TovrennaCharacter>& chosenCharacterFromOutside = {});
};

// A quarrel with a classmate of the other gender, if there is one.
class ArgumentScenario {
public:
    static void ShowPopupDataArgument();
};

} // namespace TOVRENNA_FILES::Scripts
