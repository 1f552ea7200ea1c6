#pragma once

#include "scripts/stage/action_studio_animated.h"

namespace TOVRENNA_FILES::Scripts {

// The sportsperson in the career's background keeps working out.
class SportspersonCharacterAnimations : public IActionStudioAnimatedMainCharacter {
public:
    void ProcessActionStudioAnimationMainPlayerCharacter(PlayerCharacter& player) override;
};

} // namespace TOVRENNA_FILES::Scripts
