/*
 * Arms the stage's player for a hold-up, aims at the chosen target, fires in short bursts and
 * disarms the player when the scene goes. StandFigures must run first, as it sorts the figures by
 * gender into the slots from which SetUpSceneForRobbery picks. The shooting controller found there
 * is what Shoot and StopShooting then use.
 */
#include "scripts/outlaw/outlaw_logic_main_scene_manager.h"

#include "engine/core/clock.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/combat/shooting_ai_script.h"

namespace TOVRENNA_FILES::Scripts {

// Made on the first call under this manager's own object, and reused afterwards.
engine::Object& OutlawLogicMainSceneManager::TargetsHolder()
{
    if (!targetsHolder)
        targetsHolder = engine::Object::Create("Targets", &Owner());
    return *targetsHolder;
}

void OutlawLogicMainSceneManager::StandFigures(PlayerCharacter* player, GenderType playerGender, NPCCharacter* target,
                                               GenderType targetGender)
{
    // Cleared first so that no figure lingers from an earlier call: after a male player, standing
    // a female one leaves mainPlayerMale empty.
    mainPlayerMale = mainPlayerFemale = maleTarget = femaleTarget = nullptr;
    customizableMainCharacterMale = customizableMainCharacterFemale = nullptr;
    if (player && (playerGender == GenderType::Male || playerGender == GenderType::Female)) {
        const bool isMale = playerGender == GenderType::Male;
        (isMale ? mainPlayerMale : mainPlayerFemale) = player->Owner();
        (isMale ? customizableMainCharacterMale : customizableMainCharacterFemale) = player->Customization;
        ShootingAIScript* shooter = player->Owner().Get<ShootingAIScript>();
        if (!shooter) {
            shooter = &player->Owner().Add<ShootingAIScript>();
            // Noted only when the controller was added here, so that OnDestroy removes its own and
            // leaves one the figure already had.
            givenShooter = *shooter;
        }
        shooter->ArmPlayer();
    }
    if (target && (targetGender == GenderType::Male || targetGender == GenderType::Female))
        (targetGender == GenderType::Male ? maleTarget : femaleTarget) = target->Owner();
}

void OutlawLogicMainSceneManager::SetUpSceneForRobbery(GenderType mainCharacterGenderType,
                                                       GenderType otherCharacterGenderType)
{
    if (otherCharacterGenderType == GenderType::Female)
        _targetTr = femaleTarget;
    else if (otherCharacterGenderType == GenderType::Male)
        _targetTr = maleTarget;
    const Handle<engine::Object>& player = mainCharacterGenderType == GenderType::Female ? mainPlayerFemale
                                           : mainCharacterGenderType == GenderType::Male ? mainPlayerMale
                                                                                         : nullptr;
    // Stays null without a matching player figure, and the shooting methods then do nothing to it.
    _mainPlayerShootingAIScript = player ? player->Get<ShootingAIScript>() : nullptr;
    if (!_mainPlayerShootingAIScript)
        return;
    _mainPlayerShootingAIScript->ShowPlayersPistol();
    // The target is set before shooting is enabled. Without one the player can still shoot, with
    // no manual target given.
    if (_targetTr)
        _mainPlayerShootingAIScript->SetManualTarget(*_targetTr);
    _mainPlayerShootingAIScript->EnablePlayerShooting();
}

void OutlawLogicMainSceneManager::EnablePlayerShooting()
{
    if (_mainPlayerShootingAIScript)
        _mainPlayerShootingAIScript->EnablePlayerShooting();
}

void OutlawLogicMainSceneManager::Shoot()
{
    if (_mainPlayerShootingAIScript)
        _mainPlayerShootingAIScript->MakePlayerAttack();
    StartRoutine(StopShooting());
}

Routine OutlawLogicMainSceneManager::StopShooting()
{
    co_await engine::Seconds(0.2f);
    // Checked again after the wait, because the figure may have gone during those 0.2 seconds.
    if (_mainPlayerShootingAIScript)
        _mainPlayerShootingAIScript->StopPlayerAttack();
}

// The stage's player figure stays for the next scene, which is no hold-up: the pistol is put away and the controller
// that this scene gave it leaves. The engine layer: the original's figures belonged to the set and went with it, ours
// are the stage's and outlive it, so what the set armed them with is taken back as it goes.
void OutlawLogicMainSceneManager::OnDestroy()
{
    // Both handles may name one controller, which is then just disabled twice. A controller that
    // was there before is disabled too, but stays on the figure.
    for (ShootingAIScript* shooter : {_mainPlayerShootingAIScript.Get(), givenShooter.Get()})
        if (shooter)
            shooter->EnableShooting(false);
    if (ShootingAIScript* shooter = givenShooter.Get()) {
        // The gun leads to the hand that holds it, and only weapons, known by their names, are
        // destroyed there; other things in the hand remain.
        if (engine::Object* gun = shooter->playersGun.Get())
            if (engine::Object* hand = gun->Parent())
                for (engine::Object* each : hand->Children())
                    if (each->Name() == "Pistol" || each->Name().starts_with("RifleGun_"))
                        each->Destroy();
        // Removed last, since its playersGun was needed to find the hand.
        shooter->Remove();
    }
}

} // namespace TOVRENNA_FILES::Scripts
