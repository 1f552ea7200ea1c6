#include "scripts/city_scene/combat/combat_mode_manager.h"

#include "engine/core/random.h"
#include "engine/ui/canvas.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/character_stats_data.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city/crime_scenes/fight_club/fight_club.h"
#include "scripts/city_scene/characters/character_animation_manager.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/combat/combat_agent.h"
#include "scripts/city_scene/combat/fight_manager.h"
#include "scripts/city_scene/combat/shooting_ai_script.h"
#include "scripts/city_scene/movement/joystick.h"
#include "scripts/city_scene/shell/city_scene_manager.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/scenes/scene_helper_service.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

constexpr const char* ControlsPath = "Prefabs/UI/Combat/CombatControls";

} // namespace

// Our scenes are built in code, with no editor to set the buttons on the component: the manager brings the controls'
// template with it and takes the shoot and fist buttons and the label it reuses for the opponent's level from it by
// their names, as the engine binds widgets.
void CombatModeManager::Start()
{
    engine::Canvas& controls = engine::Canvas::Spawn(ControlsPath, &Owner());
    controls.SetSortOrder(0);
    shootBtn = controls.Find("ShootBtn");
    fistFightBtn = controls.Find("FistFightBtn");
    _opponentLevelTxt = controls.Find("IndicatorDistanceText");
    for (const char* pad : {"ShootPad", "FistFightPad"})
        controls.Find(pad).OnDrag([this](const engine::Drag& drag) {
            if (drag.phase == engine::Drag::Phase::Pressed)
                PlayerAttackEvent(true);
            else if (drag.phase != engine::Drag::Phase::Moved)
                PlayerAttackEvent(false);
        });
    GetComponents();
    if (!SceneHelperService().IfSceneFightClub())
        return;
    CharacterService::GET_MainCharacterData()->CharacterStatsData()->SetHealth(100);
    StartRoutine(ArmTheFight());
}

// The characters stand in the ring by now: the stick and fists for the player, and an opponent of a drawn level.
Routine CombatModeManager::ArmTheFight()
{
    co_await engine::Seconds(2);
    GetComponents();
    EnableCombatJoystick(true);
    SetupOpponentsLevel();
    EnableFistFight();
    // The opponent is set on the player here too: our combat agent does not find its own target, so without this it
    // would stand in the ring and never fight.
    if (_opponent)
        if (auto* agent = _opponent->Get<CombatAgent>())
            agent->SetAggressive(_mainPlayerObj.Get());
}

void CombatModeManager::SetupOpponentsLevel()
{
    if (!_opponent)
        _opponent = engine::World::FindByName(FightClubManager::OpponentName);
    auto* agent = _opponent ? _opponent->Get<CombatAgent>() : nullptr;
    if (!agent)
        return;
    opponentLevel = engine::EngineRandom().Next(1, 11);
    _opponentLevelTxt.SetText("Opponents Level = " + std::to_string(opponentLevel)).SetVisible(true);
    const FightClubOpponentsLevelHelper levels;
    agent->minMeleeAttackSpeed = static_cast<float>(levels.GetMinMeleeAttackSpeed(opponentLevel));
    agent->maxMeleeAttackSpeed = static_cast<float>(levels.GetMaxMeleeAttackSpeed(opponentLevel));
    agent->forceWalkDistance = levels.GetForceWalkDistance(opponentLevel);
    for (MeleeAttack& attack : agent->meleeAttacks) {
        attack.minDamage = levels.GetMinMeleeDamage(opponentLevel);
        attack.maxDamage = levels.GetMaxMeleeDamage(opponentLevel);
    }
}

void CombatModeManager::GetComponents()
{
    // The player's walking object: ours is the player component's own, since GetPlayerObject gives the car while one
    // is driven, and the shooting script and animation driver looked up here live on the walking figure, not the car.
    if (const auto* player = engine::World::Find<PlayerCharacter>())
        _mainPlayerObj = player->Owner();
    _joystickHelper = engine::World::Find<JoystickHelper>();
    _opponent = engine::World::FindByName(FightClubManager::OpponentName);
    if (_mainPlayerObj) {
        _playersShootingAIScript = _mainPlayerObj->Get<ShootingAIScript>();
        _playersCharacterAnimationManager = _mainPlayerObj->Get<CharacterAnimationManager>();
    }
}

ShootingAIScript* CombatModeManager::PlayersShootingScript() const
{
    if (_playersShootingAIScript)
        return _playersShootingAIScript.Get();
    return _mainPlayerObj ? _mainPlayerObj->Get<ShootingAIScript>() : nullptr;
}

void CombatModeManager::EnableCombatJoystick(bool isEnabled) const
{
    if (JoystickHelper* joystick = _joystickHelper ? _joystickHelper.Get() : engine::World::Find<JoystickHelper>())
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
    // A scene that sets up its stick before this manager has started has no buttons to show yet.
    if (!shootBtn || !fistFightBtn)
        return;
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
    // The animation driver is looked for afresh at each press, as the figure may have been rebuilt since.
    _playersCharacterAnimationManager = _mainPlayerObj ? _mainPlayerObj->Get<CharacterAnimationManager>() : nullptr;
    if (CharacterAnimationManager* animation = _playersCharacterAnimationManager.Get()) {
        if (isPressed && !_isPunching) {
            Punch();
            punchRepeat = StartRoutine(RepeatPunch());
        } else if (!isPressed && _isPunching) {
            punchRepeat.Stop();
            animation->StartAnimationSeq(*_mainPlayerObj, CharacterAnimationType::StopPunch);
        }
    }
    _isPunching = isPressed;
}

// The punch plays on the player's figure; the shooting script lands it, as the clip's blow would.
void CombatModeManager::Punch() const
{
    if (ShootingAIScript* shooter = PlayersShootingScript())
        shooter->ThrowPunch();
    else if (auto* animation = _mainPlayerObj ? _mainPlayerObj->Get<CharacterAnimationManager>() : nullptr)
        animation->StartAnimationSeq(*_mainPlayerObj, CharacterAnimationType::Punch);
}

Routine CombatModeManager::RepeatPunch()
{
    for (;;) {
        co_await engine::Seconds(1);
        if (!_isPunching || !_mainPlayerObj || !_mainPlayerObj->Get<CharacterAnimationManager>())
            co_return;
        Punch();
    }
}

} // namespace TOVRENNA_FILES::Scripts
