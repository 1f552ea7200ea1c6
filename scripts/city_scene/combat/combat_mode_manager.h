#pragma once

#include "engine/scene/world.h"
#include "engine/ui/widget.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class CharacterAnimationManager;
class JoystickHelper;
class ShootingAIScript;

// The player's fighting controls in a 3D scene: the fist button or the shoot button, the stick, and the punching or
// firing that the attack button drives while held.
class CombatModeManager : public engine::Component {
public:
    static CombatModeManager* Instance() { return engine::World::Find<CombatModeManager>(); }

    engine::Widget shootBtn, fistFightBtn, _opponentLevelTxt;

    void GetComponents();
    void EnableCombatJoystick(bool isEnabled) const;
    void EnableFistFight() const;
    void PlayerAttackEvent(bool isPressed);
    void ShowCombatBtn(bool isShown) const;
    bool IsShootingModeOn() const;
    bool IsPunching() const { return _isPunching; }

    // The fight club's opponent gets the attack speeds, walk distance and damage of a level drawn from 1 to 10.
    void SetupOpponentsLevel();
    int OpponentLevel() const { return opponentLevel; }

    ShootingAIScript* PlayersShootingScript() const;

private:
    void Start() override;
    void Punch() const;
    Routine RepeatPunch();
    Routine ArmTheFight();

    Handle<engine::Object> _mainPlayerObj;
    // Found by GetComponents; a use after one of them has gone, or before it existed, looks again.
    Handle<JoystickHelper> _joystickHelper;
    Handle<ShootingAIScript> _playersShootingAIScript;
    Handle<CharacterAnimationManager> _playersCharacterAnimationManager;
    Handle<engine::Object> _opponent;
    bool _isPunching = false;
    int opponentLevel = 0;
    engine::Task punchRepeat;
};

} // namespace TOVRENNA_FILES::Scripts
