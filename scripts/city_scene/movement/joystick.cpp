#include "scripts/city_scene/movement/joystick.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/input.h"
#include "engine/scene/world.h"
#include "scripts/city_scene/combat/combat_mode_manager.h"
#include "scripts/city_scene/combat/shooting_ai_script.h"
#include "scripts/city_scene/shell/city_scene_manager.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/foundation/scenes/scene_helper_service.h"
#include "scripts/foundation/settings_data_service.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace TOVRENNA_FILES::Scripts {

void JoystickTovrenna::OnEnable()
{
    CreateVirtualAxes();
    // The pad under the stick hears every finger on it, and passes on those set down on the knob: the knob's own
    // handlers answer only a finger that pressed it, and one set down on the ring beside it moves nothing.
    pad.OnDrag([this](const engine::Drag& drag) {
        switch (drag.phase) {
        case engine::Drag::Phase::Pressed: {
            const engine::ScreenRect on = knob.Rect();
            isKnobHeld = drag.position.x >= on.x && drag.position.x <= on.x + on.width && drag.position.y >= on.y &&
                         drag.position.y <= on.y + on.height;
            if (!isKnobHeld)
                return;
            // Our HUD's layout may move the stick between two drags (a turned phone, a resized window), where a
            // canvas in screen pixels kept it put: so the rest is taken again from the knob, which lies at rest, as
            // each drag begins. On a layout that stays, this is the very place taken at the start.
            UpdateStartingPos();
            return OnPointerDown(drag.position);
        }
        case engine::Drag::Phase::Moved:
            if (isKnobHeld)
                OnDrag(drag.position);
            return;
        case engine::Drag::Phase::Released:
            if (std::exchange(isKnobHeld, false))
                OnPointerUp();
            return;
        }
    });
}

void JoystickTovrenna::Start()
{
    UpdateStartingPos();
}

void JoystickTovrenna::CreateVirtualAxes()
{
    m_UseX = axesToUse == AxisOption::Both || axesToUse == AxisOption::OnlyHorizontal;
    m_UseY = axesToUse == AxisOption::Both || axesToUse == AxisOption::OnlyVertical;
    if (m_UseX)
        m_HorizontalVirtualAxis = std::make_unique<engine::Input::VirtualAxis>(horizontalAxisName);
    if (m_UseY)
        m_VerticalVirtualAxis = std::make_unique<engine::Input::VirtualAxis>(verticalAxisName);
}

void JoystickTovrenna::OnDisable()
{
    input = engine::Vec2(0);
    if (m_HorizontalVirtualAxis)
        m_HorizontalVirtualAxis->Remove();
    if (m_VerticalVirtualAxis)
        m_VerticalVirtualAxis->Remove();
    m_HorizontalVirtualAxis.reset();
    m_VerticalVirtualAxis.reset();
    isKnobHeld = false;
    pad.OnDrag({});
}

engine::Vec3 JoystickTovrenna::KnobPosition() const
{
    const engine::Vec2 centre = knob.Rect().Center();
    return {centre.x, centre.y, 0};
}

void JoystickTovrenna::UpdateStartingPos()
{
    // The knob's place as laid out, without the drag's offset that it may still carry.
    knob.SetOffset(engine::Vec2(0));
    m_StartPos = KnobPosition();
}

void JoystickTovrenna::UpdateJoystickStartPos(engine::Vec3 position)
{
    m_StartPos = position;
}

void JoystickTovrenna::OnPointerDown(engine::Vec2) {}

// Offsets are whole points, each clamped on its own, so the knob moves within a square.
void JoystickTovrenna::OnDrag(engine::Vec2 pointer)
{
    const auto clamp = [this](float value) {
        return std::clamp(std::trunc(value), static_cast<float>(-MovementRange), static_cast<float>(MovementRange));
    };
    const engine::Vec3 offset(m_UseX ? clamp(pointer.x - m_StartPos.x) : 0,
                              m_UseY ? clamp(pointer.y - m_StartPos.y) : 0, 0);
    knob.SetOffset({offset.x, offset.y});
    UpdateVirtualAxes(m_StartPos + offset);
}

void JoystickTovrenna::OnPointerUp()
{
    knob.SetOffset(engine::Vec2(0));
    if (m_UseX && m_HorizontalVirtualAxis)
        m_HorizontalVirtualAxis->Update(0);
    if (m_UseY && m_VerticalVirtualAxis)
        m_VerticalVirtualAxis->Update(0);
}

void JoystickTovrenna::LateUpdate()
{
    input = {engine::Input::GetAxis(horizontalAxisName), engine::Input::GetAxis(verticalAxisName)};
}

void JoystickTovrenna::UpdateVirtualAxes(engine::Vec3 position) const
{
    const engine::Vec3 delta = (position - m_StartPos) / static_cast<float>(MovementRange);
    if (m_UseX && m_HorizontalVirtualAxis)
        m_HorizontalVirtualAxis->Update(delta.x);
    // The engine layer's window counts y downwards, where the canvas the stick was made for counted it upwards: the
    // sign is turned so that a knob pushed up the screen reads positive, forward, as it did there.
    if (m_UseY && m_VerticalVirtualAxis)
        m_VerticalVirtualAxis->Update(-delta.y);
}

// The stick's background and knob are bound by name, as every HUD part is; the knob's rest is taken from its place.
void JoystickHelper::Awake()
{
    background = joystick.Find("JoystickBackground");
    knob = joystick.Find("JoystickKnob");
    if (const HUDScript* hud = HUDScript::Instance())
        joystickBtnSwitch = hud->Find("JoystickBtn");
    joystickTovrenna = engine::World::Find<JoystickTovrenna>();
    if (joystickTovrenna)
        joystickTovrenna->UpdateStartingPos();
}

void JoystickHelper::Start()
{
    if (engine::Object* lens = engine::World::FindByTag("MainCamera"))
        cameraToUse = lens->Get<engine::Camera>();
    if (SettingsDataService().GetStatus_JoystickMode())
        StartRoutine(ShowWhenSettled());
}

void JoystickHelper::GetComponents() {}

Routine JoystickHelper::ShowWhenSettled()
{
    co_await engine::Seconds(2);
    if (joystick && !joystick.IsVisible())
        EnableJoystick(true);
}

CombatModeManager* JoystickHelper::CombatManager()
{
    if (!combatModeManager)
        combatModeManager = CombatModeManager::Instance();
    return combatModeManager.Get();
}

const ShootingAIScript* JoystickHelper::PlayersShootingScript()
{
    if (!shootingAIScript)
        if (const CombatModeManager* combat = CombatManager())
            shootingAIScript = combat->PlayersShootingScript();
    return shootingAIScript.Get();
}

void JoystickHelper::ShowCombatBtn(bool isShown)
{
    if (const CombatModeManager* combat = CombatModeManager::Instance())
        combat->ShowCombatBtn(isShown);
}

bool JoystickHelper::ToShowShootBtn()
{
    SceneHelperService scenes;
    return scenes.IfScene_BankHeist() || scenes.IfSceneFightClub();
}

void JoystickHelper::ShowForDrivingTest()
{
    if (!joystick)
        return;
    joystick.SetVisible(true);
    isJoystickEnabled = true;
}

void JoystickHelper::ToggleJoystick()
{
    isJoystickEnabled = !isJoystickEnabled;
    EnableJoystick(isJoystickEnabled);
}

void JoystickHelper::EnableJoystick(bool enable)
{
    const CombatModeManager* combat = CombatManager();
    if (ActiveSceneMode() == SceneMode::DrivingTest || !joystick || !combat)
        return;
    const bool wasShown = joystick.IsVisible();
    isJoystickEnabled = wasShown;
    if (enable) {
        if (wasShown && !SettingsDataService().GetStatus_JoystickMode())
            return;
        isJoystickEnabled = true;
        joystick.SetVisible(true);
        CitySceneManager::isJoystickShown = true;
        // The bank and the fight club always keep a way to fight at hand.
        const ShootingAIScript* shooter = PlayersShootingScript();
        combat->ShowCombatBtn((shooter && shooter->isCombatState) || ToShowShootBtn());
        if (!wasShown)
            UpdateJoystickPosition(true);
        return;
    }
    if (!wasShown)
        return;
    if (!SettingsDataService().GetStatus_JoystickMode()) {
        UpdateJoystickPosition(false);
        joystick.SetVisible(false);
    }
    combat->ShowCombatBtn(false);
    isJoystickEnabled = joystick.IsVisible();
    CitySceneManager::isJoystickShown = isJoystickEnabled;
}

void JoystickHelper::UpdateJoystickPosition(bool toShow)
{
    if (!SceneHelperService().IfSceneIsCity() || !joystick)
        return;
    background = joystick.Find("JoystickBackground");
    knob = joystick.Find("JoystickKnob");
    if (!toShow || std::exchange(isPositionUpdated, true))
        return;
    if (!joystickTovrenna)
        joystickTovrenna = engine::World::Find<JoystickTovrenna>();
    if (joystickTovrenna)
        joystickTovrenna->UpdateStartingPos();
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
