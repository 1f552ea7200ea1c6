#include "scripts/city_scene/movement/joystick.h"

#include "engine/core/clock.h"
#include "engine/scene/input.h"
#include "scripts/city_scene/combat/combat_mode_manager.h"
#include "scripts/city_scene/combat/shooting_ai_script.h"
#include "scripts/city_scene/shell/city_scene_manager.h"
#include "scripts/foundation/scenes/scene_helper_service.h"
#include "scripts/foundation/settings_data_service.h"

namespace TOVRENNA_FILES::Scripts {

void JoystickTovrenna::OnEnable()
{
    UpdateVirtualAxes(engine::Vec2(0));
    pad.OnDrag([this](const engine::Drag& drag) {
        if (drag.phase == engine::Drag::Phase::Released)
            OnPointerUp();
        else
            OnDrag(drag.position);
    });
}

void JoystickTovrenna::OnDisable()
{
    engine::Input::RemoveAxis(horizontalAxisName);
    engine::Input::RemoveAxis(verticalAxisName);
    pad.OnDrag({});
}

// Offsets are whole points, each clamped on its own, so the knob moves within a square.
void JoystickTovrenna::OnDrag(engine::Vec2 pointer)
{
    const engine::Vec2 rest = pad.Rect().Center();
    const auto clamp = [this](float value) {
        return std::clamp(std::trunc(value), static_cast<float>(-MovementRange), static_cast<float>(MovementRange));
    };
    const engine::Vec2 offset(UsesX() ? clamp(pointer.x - rest.x) : 0, UsesY() ? clamp(pointer.y - rest.y) : 0);
    knob.SetOffset(offset);
    UpdateVirtualAxes(offset);
}

void JoystickTovrenna::OnPointerUp()
{
    knob.SetOffset(engine::Vec2(0));
    UpdateVirtualAxes(engine::Vec2(0));
}

// Up on the screen is forward, as on any stick.
void JoystickTovrenna::UpdateVirtualAxes(engine::Vec2 offset) const
{
    const float range = static_cast<float>(MovementRange);
    if (UsesX())
        engine::Input::SetAxis(horizontalAxisName, offset.x / range);
    if (UsesY())
        engine::Input::SetAxis(verticalAxisName, -offset.y / range);
}

void JoystickHelper::Start()
{
    if (SettingsDataService::GetStatus_JoystickMode())
        StartRoutine(ShowWhenSettled());
}

Routine JoystickHelper::ShowWhenSettled()
{
    co_await engine::Seconds(2);
    if (joystick && !joystick.IsVisible())
        EnableJoystick(true);
}

bool JoystickHelper::ToShowShootBtn()
{
    return SceneHelperService::IfScene_BankHeist() || SceneHelperService::IfSceneFightClub();
}

void JoystickHelper::ShowForDrivingTest()
{
    if (!joystick)
        return;
    joystick.SetVisible(true);
    isJoystickEnabled = true;
    CitySceneManager::isJoystickShown = true;
}

void JoystickHelper::EnableJoystick(bool enable)
{
    if (ActiveSceneMode() == SceneMode::DrivingTest || !joystick)
        return;
    const bool wasShown = joystick.IsVisible();
    isJoystickEnabled = wasShown;
    if (enable) {
        if (wasShown && !SettingsDataService::GetStatus_JoystickMode())
            return;
        isJoystickEnabled = true;
        joystick.SetVisible(true);
        CitySceneManager::isJoystickShown = true;
        if (const CombatModeManager* combat = CombatModeManager::Instance())
            if (const ShootingAIScript* shooter = combat->PlayersShootingScript(); shooter && shooter->isCombatState)
                combat->ShowCombatBtn(true);
        return;
    }
    // The fight club's fists stay at hand whatever the stick does.
    if (const CombatModeManager* combat = CombatModeManager::Instance();
        combat && !SceneHelperService::IfSceneFightClub())
        combat->ShowCombatBtn(false);
    if (!wasShown)
        return;
    if (!SettingsDataService::GetStatus_JoystickMode())
        joystick.SetVisible(false);
    isJoystickEnabled = joystick.IsVisible();
    CitySceneManager::isJoystickShown = isJoystickEnabled;
}

} // namespace TOVRENNA_FILES::Scripts
