#include "scripts/city_scene/combat/combat_mode_manager.h"

#include "engine/ui/canvas.h"
#include "scripts/city_scene/characters/character_animation_manager.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/combat/shooting_ai_script.h"
#include "scripts/city_scene/movement/joystick.h"
#include "scripts/city_scene/shell/city_scene_manager.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

constexpr const char* ControlsPath = "Prefabs/UI/Combat/CombatControls";

} // namespace

void CombatModeManager::Start()
{
    engine::Canvas& controls = engine::Canvas::Spawn(ControlsPath, &Owner());
    controls.SetSortOrder(0);
    shootBtn = controls.Find("ShootBtn");
    fistFightBtn = controls.Find("FistFightBtn");
    for (const char* pad : {"ShootPad", "FistFightPad"})
        controls.Find(pad).OnDrag([this](const engine::Drag& drag) {
            if (drag.phase == engine::Drag::Phase::Pressed)
                PlayerAttackEvent(true);
            else if (drag.phase != engine::Drag::Phase::Moved)
                PlayerAttackEvent(false);
        });
    GetComponents();
}

void CombatModeManager::GetComponents()
{
    if (const auto* player = engine::World::Find<PlayerCharacter>())
        _mainPlayerObj = player->Owner();
}

ShootingAIScript* CombatModeManager::PlayersShootingScript() const
{
    return _mainPlayerObj ? _mainPlayerObj->Get<ShootingAIScript>() : nullptr;
}

void CombatModeManager::EnableCombatJoystick(bool isEnabled) const
{
    if (auto* joystick = engine::World::Find<JoystickHelper>())
        joystick->EnableJoystick(isEnabled);
}

void CombatModeManager::EnableFistFight() const
{
    if (ShootingAIScript* shooter = PlayersShootingScript())
        shooter->EnablePlayerFistFight();
}

bool CombatModeManager::IsShootingModeOn() const
{
    const ShootingAIScript* shooter = PlayersShootingScript();
    return shooter && shooter->isUsingGun;
}

void CombatModeManager::ShowCombatBtn(bool isShown) const
{
    if (IsShootingModeOn()) {
        shootBtn.SetVisible(isShown);
        fistFightBtn.SetVisible(false);
        return;
    }
    const bool isOffice =
        engine::World::Find<CitySceneManager>() && CitySceneManager::activeSceneMode() == SceneMode::Business;
    fistFightBtn.SetVisible(isShown && !isOffice);
    shootBtn.SetVisible(false);
}

// A held button punches at once and then once a second; a gun fires for as long as it is held.
void CombatModeManager::PlayerAttackEvent(bool isPressed)
{
    ShootingAIScript* shooter = PlayersShootingScript();
    if (shooter && shooter->isUsingGun) {
        isPressed ? shooter->MakePlayerAttack() : shooter->StopPlayerAttack();
        return;
    }
    if (shooter && _mainPlayerObj && _mainPlayerObj->Get<CharacterAnimationManager>()) {
        if (isPressed && !_isPunching) {
            shooter->MakePlayerAttack();
            punchRepeat = StartRoutine(RepeatPunch());
        } else if (!isPressed && _isPunching) {
            punchRepeat.Stop();
            shooter->StopPlayerAttack();
        }
    }
    _isPunching = isPressed;
}

Routine CombatModeManager::RepeatPunch()
{
    for (;;) {
        co_await engine::Seconds(1);
        ShootingAIScript* shooter = PlayersShootingScript();
        if (!shooter || !_isPunching)
            co_return;
        shooter->MakePlayerAttack();
    }
}

} // namespace TOVRENNA_FILES::Scripts
