#include "scripts/stage/action_animation_controller.h"

#include "engine/core/log.h"

#include "engine/animation/animator.h"
#include "engine/core/lists.h"
#include "engine/figure/figure.h"
#include "scripts/character/avatar/looks.h"
#include "scripts/character/character_service.h"
#include "scripts/city_scene/characters/character_animation_manager.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/combat/weapon_config.h"
#include "scripts/foundation/animation_constants.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/popups/cutscene_popup.h"
#include "scripts/stage/action_studio.h"

namespace TOVRENNA_FILES::Scripts {

using enum InteractionType;

void ActionAnimationController::Start()
{
    namespace Hash = AnimationConstants::AnimationParameterHashName;
    _triggerTalkingGestureArray = {Hash::TriggerTalkingGesture1, Hash::TriggerTalkingGesture2,
                                   Hash::TriggerTalkingGesture3, Hash::TriggerYellingGesture};
}

void ActionAnimationController::OnEnable()
{
    CutscenePopupView::MurderMainButtonOneClick.Subscribe(WhileEnabled(), [this] { Shoot(); });
    CutscenePopupView::OnCutsceneExit.Subscribe(WhileEnabled(), [this] {
        isAiming = false;
        PutPistolAway();
        _interactionType = None;
        StopAllRoutines();
    });
}

void ActionAnimationController::ExecuteCutsceneAnimation(const Ref<CutscenePopup>& cutscenePopup)
{
    if (!engine::IsOneOf(cutscenePopup->InteractionCategory(), {Outlaw_Robbery, Outlaw_Murder}))
        return;
    _interactionType = cutscenePopup->InteractionCategory();
    _rightCharacterData = cutscenePopup->CharacterForPopup();
    _isMainPopupAnimation = false;
    // The stage has already stood the player and the victim on the set's own spots, with one figure each, so nothing
    // here moves them or hides a spare figure of the other gender: the stage's set is the outlaw scene, with no manager
    // of its own to set it up for the robbery (OutlawLogicMainSceneManager, SetUpSceneForRobbery).
    ShowCorrectMainCharacter_ActiveCutscene();
    if (const SceneCharacter* victim = Figure(CharacterType::Other);
        _interactionType == Outlaw_Murder && victim && victim->CharacterObject)
        engine::Log("_npcVictim: " + victim->CharacterObject->Name());
    // Robbed or killed, the victim faces the player's pistol from the start; only a murder takes aim to shoot.
    HoldPistol();
    StartRoutine(RaiseHands(0.2f));
}

void ActionAnimationController::HoldPistol()
{
    SceneCharacter* player = Figure(CharacterType::Main);
    if (heldPistol || !player || !player->CharacterObject)
        return;
    const Ref<WeaponConfig> pistol = WeaponConfig::Load(Weapons::Pistol);
    if (!pistol)
        return;
    pistol->EquipOn(*player->CharacterObject);
    heldPistol = pistol->GetEquippedWeaponObject();
    if (heldPistol)
        heldPistol->SetName("Pistol");
    // The victim is the aim: the player turns to face them, upright.
    if (SceneCharacter* victim = Figure(CharacterType::Other)) {
        engine::Vec3 toward = victim->Owner().Position() - player->Owner().Position();
        toward.y = 0;
        if (glm::length(toward) > 1e-4f)
            player->Owner().SetRotation(engine::LookRotation(toward));
    }
}

void ActionAnimationController::PutPistolAway()
{
    if (heldPistol)
        heldPistol->Destroy();
    heldPistol = nullptr;
}

Routine ActionAnimationController::RaiseHands(float seconds)
{
    co_await engine::Seconds(seconds);
    // The victim's state machine owns their animator, so the hands go up as a gesture of theirs.
    if (SceneCharacter* victim = Figure(CharacterType::Other))
        victim->MakeBodyGesture(BodyGestureType::ScaredHandsUpIdle, false);
    if (_interactionType == Outlaw_Murder)
        EnablePlayerShooting();
}

void ActionAnimationController::ShowCorrectMainCharacter_ActiveCutscene()
{
    const auto life = CharacterService::GET_MainCharacterData();
    SceneCharacter* player = Figure(CharacterType::Main);
    if (!life || !player || !player->Customization || (!life->IsMale() && !life->IsFemale()))
        return;
    Looks::PutOn(*player->Customization, life);
}

SceneCharacter* ActionAnimationController::Figure(CharacterType characterType) const
{
    const ActionStudio* studio = Owner().Get<ActionStudio>();
    if (!studio)
        return nullptr;
    if (characterType == CharacterType::Main)
        return studio->GetPlayerCharacter();
    return studio->GetNPCCharacter();
}

void ActionAnimationController::PositionCharacter(CharacterType characterType, float x, float y, float z)
{
    if (SceneCharacter* figure = Figure(characterType))
        figure->Owner().SetLocalPosition({x, y, z});
}

void ActionAnimationController::RotateCharacter(CharacterType characterType, float x, float y, float z)
{
    if (SceneCharacter* figure = Figure(characterType))
        figure->Owner().SetLocalRotation(engine::Euler(x, y, z));
}

void ActionAnimationController::GetAnimatorsAndSetAnimation(bool isLeftSide, GenderType genderType,
                                                            std::string_view parameter,
                                                            AnimationCondType animationCondType)
{
    if (genderType != GenderType::Male && genderType != GenderType::Female)
        return;
    SceneCharacter* figure = Figure(isLeftSide ? CharacterType::Main : CharacterType::Other);
    if (!figure || !figure->CharacterAnimation)
        return;
    const Handle<engine::Animator> animator = figure->CharacterAnimation->GetAnimator();
    if (!animator)
        return;
    if (animationCondType == AnimationCondType::Trigger)
        animator->SetTrigger(parameter);
    else
        animator->SetBool(parameter, true);
}

void ActionAnimationController::EnablePlayerShooting()
{
    SceneCharacter* player = Figure(CharacterType::Main);
    if (!player || !player->CharacterAnimation)
        return;
    isAiming = true;
    player->CharacterAnimation->StartAnimationSeq(player->Owner(), CharacterAnimationType::ShootingPistolState);
}

// The answer "Shoot": one shot, and the victim falls.
void ActionAnimationController::Shoot()
{
    if (!std::exchange(isAiming, false))
        return;
    if (SceneCharacter* player = Figure(CharacterType::Main))
        if (player->CharacterAnimation)
            if (const Handle<engine::Animator> animator = player->CharacterAnimation->GetAnimator())
                animator->SetTrigger(AnimationConstants::AnimationParameterHashName::TriggerShootPistolHash);
    SoundService::PlaySound(Sounds::Gunshot);
    if (SceneCharacter* victim = Figure(CharacterType::Other))
        victim->MakeBodyGesture(BodyGestureType::DeathByBullet, false);
}

} // namespace TOVRENNA_FILES::Scripts
