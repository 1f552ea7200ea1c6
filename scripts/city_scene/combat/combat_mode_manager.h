#pragma once

#include "engine/scene/world.h"
#include "engine/ui/widget.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class ShootingAIScript;

// The player's fighting controls in a 3D scene: the fist button or the shoot button, the stick, and the punching or
// firing that the attack button drives while held.
class CombatModeManager : public engine::Component {
public:
    static CombatModeManager* Instance() { return engine::World::Find<CombatModeManager>(); }

    engine::Widget shootBtn, fistFightBtn;

    void GetComponents();
    void EnableCombatJoystick(bool isEnabled) const;
    void EnableFistFight() const;
    void PlayerAttackEvent(bool isPressed);
    void ShowCombatBtn(bool isShown) const;
    bool IsShootingModeOn() const;
    bool IsPunching() const { return _isPunching; }

    ShootingAIScript* PlayersShootingScript() const;

private:
    void Start() override;
    Routine RepeatPunch();

    Handle<engine::Object> _mainPlayerObj;
    bool _isPunching = false;
    engine::Task punchRepeat;
};

} // namespace TOVRENNA_FILES::Scripts
