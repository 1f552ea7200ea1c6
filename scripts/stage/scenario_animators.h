#pragma once

#include "scripts/stage/action_studio_animated.h"

namespace TOVRENNA_FILES::Scripts {

// A graduate jumps for joy.
class ScenarioGraduationCollege : public IActionStudioAnimatedMainCharacter {
public:
    void ProcessActionStudioAnimationMainPlayerCharacter(PlayerCharacter& player) override;
};

// Both sides of the desk sit through the interview.
class ScenarioJobInterview : public IActionStudioAnimatedMainCharacter, public IActionStudioAnimatedNPC {
public:
    void ProcessActionStudioAnimationMainPlayerCharacter(PlayerCharacter& player) override;
    void ProcessActionStudioAnimationNPC(NPCCharacter& npc) override;
};

// The accused and the officer beside them sit while the court is in session.
class ScenarioJusticeCourt : public IActionStudioAnimatedMainCharacter, public IActionStudioAnimatedNPC {
public:
    void ProcessActionStudioAnimationMainPlayerCharacter(PlayerCharacter& player) override;
    void ProcessActionStudioAnimationNPC(NPCCharacter& npc) override;
};

// A captive stands with raised hands.
class WarlordCapturedHostageStanding : public IActionStudioAnimatedNPC {
public:
    void ProcessActionStudioAnimationNPC(NPCCharacter& npc) override;
};

// One gesture for the player, for the scenes that have no class of their own to pose them.
class StagePose : public IActionStudioAnimatedMainCharacter {
public:
    explicit StagePose(Gesture gesture) : gesture(gesture) {}
    void ProcessActionStudioAnimationMainPlayerCharacter(PlayerCharacter& player) override;

private:
    Gesture gesture;
};

} // namespace TOVRENNA_FILES::Scripts
