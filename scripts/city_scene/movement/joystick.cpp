#include "scripts/city_scene/movement/joystick.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/input.h"
#include "scripts/city_scene/combat/combat_mode_manager.h"
#include "scripts/city_scene/combat/shooting_ai_script.h"
#include "scripts/city_scene/shell/city_scene_manager.h"
#include "scripts/foundation/scenes/scene_helper_service.h"
#include "scripts/foundation/settings_data_service.h"

#include <fmt/core.h>

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {

void JoystickTovrenna::OnEnable()
{
    CreateVirtualAxes();
    pad.OnDrag([this](const engine::Drag& drag) {
        if (drag.phase == engine::Drag::Phase::Released)
            OnPointerUp();
        else
            OnDrag(drag.position);
    });
}

// Publishing the axes at rest creates them: the input layer makes an axis on its first value.
void JoystickTovrenna::CreateVirtualAxes() const
{
    UpdateVirtualAxes(engine::Vec2(0));
}

void JoystickTovrenna::OnDisable()
{
    input = engine::Vec2(0);
    engine::Input::RemoveAxis(horizontalAxisName);
    engine::Input::RemoveAxis(verticalAxisName);
    pad.OnDrag({});
}

// Offsets are whole points, each clamped on its own, so the knob moves within a square. The reach is in the layout's
// points, 50 of them, which is the 100 pixels of a phone of twice the density at any pixel ratio; the HUD's layout
// places the stick, so it needs no shift of its own at start, and its rest is the layout's place, never moved.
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

void JoystickTovrenna::LateUpdate()
{
    input = {engine::Input::GetAxis(horizontalAxisName), engine::Input::GetAxis(verticalAxisName)};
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

void JoystickHelper::GetComponents() {}

Routine JoystickHelper::ShowWhenSettled()
{
    co_await engine::Seconds(2);
    if (joystick && !joystick.IsVisible())
        EnableJoystick(true);
}

void JoystickHelper::ShowCombatBtn(bool isShown)
{
    if (const CombatModeManager* combat = CombatModeManager::Instance())
        combat->ShowCombatBtn(isShown);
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
}

void JoystickHelper::EnableJoystick(bool enable)
{
    const CombatModeManager* combat = CombatModeManager::Instance();
    if (ActiveSceneMode() == SceneMode::DrivingTest || !joystick || !combat)
        return;
    const bool wasShown = joystick.IsVisible();
    isJoystickEnabled = wasShown;
    if (enable) {
        if (wasShown && !SettingsDataService::GetStatus_JoystickMode())
            return;
        isJoystickEnabled = true;
        joystick.SetVisible(true);
        CitySceneManager::isJoystickShown = true;
        // The bank and the fight club always keep a way to fight at hand.
        const ShootingAIScript* shooter = combat->PlayersShootingScript();
        combat->ShowCombatBtn((shooter && shooter->isCombatState) || ToShowShootBtn());
        return;
    }
    if (!wasShown)
        return;
    if (!SettingsDataService::GetStatus_JoystickMode())
        joystick.SetVisible(false);
    combat->ShowCombatBtn(false);
    isJoystickEnabled = joystick.IsVisible();
    CitySceneManager::isJoystickShown = isJoystickEnabled;
}

void JoystickAppearance::_UpdateTouches(const std::vector<FingerTouch>& touches)
{
    const auto find = [this](int id) {
        return std::ranges::find_if(tracked, [id](const auto& entry) { return entry.first == id; });
    };
    for (const FingerTouch& touch : touches) {
        const std::string at = fmt::format("({:.1f}, {:.1f})", touch.position.x, touch.position.y);
        switch (touch.phase) {
        case Phase::Began:
            engine::Log(fmt::format("Touch {}Started at : {}", touch.fingerId, at));
            if (const auto known = find(touch.fingerId); known != tracked.end())
                tracked.erase(known);
            tracked.push_back({touch.fingerId, {touch.position, touch.position}});
            break;
        case Phase::Ended:
        case Phase::Canceled:
            engine::Log(fmt::format("Touch {}Ended at : {}", touch.fingerId, at));
            if (const auto known = find(touch.fingerId); known != tracked.end())
                tracked.erase(known);
            break;
        default:
            if (const auto known = find(touch.fingerId); known != tracked.end())
                known->second.currentPosition = touch.position;
        }
    }
}

engine::Vec2 JoystickAppearance::GetScreenJoystick(bool left, engine::Vec2 screenSize) const
{
    const float middle = screenSize.x / 2;
    for (const auto& [id, touch] : tracked) {
        if (left ? touch.startPosition.x >= middle : touch.startPosition.x <= middle)
            continue;
        const engine::Vec2 way = touch.currentPosition - touch.startPosition;
        return {std::clamp(way.x / (screenSize.x / 4), -1.f, 1.f), std::clamp(way.y / (screenSize.y / 2), -1.f, 1.f)};
    }
    return engine::Vec2(0);
}

} // namespace TOVRENNA_FILES::Scripts
