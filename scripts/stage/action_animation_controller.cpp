#include "scripts/stage/action_animation_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/figure/figure.h"
#include "scripts/character/character_service.h"
#include "scripts/city_scene/characters/character_animation_manager.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/components/speech_bubble_manager.h"
#include "scripts/foundation/animation_constants.h"
#include "scripts/foundation/content/save_load_character_json.h"
#include "scripts/outlaw/outlaw_logic_main_scene_manager.h"
#include "scripts/popups/cutscene_popup.h"
#include "scripts/stage/action_studio.h"

namespace TOVRENNA_FILES::Scripts {

using enum InteractionType;
namespace Hash = AnimationConstants::AnimationParameterHashName;

void ActionAnimationController::Start()
{
    _triggerTalkingGestureArray = {Hash::TriggerTalkingGesture1, Hash::TriggerTalkingGesture2,
                                   Hash::TriggerTalkingGesture3, Hash::TriggerYellingGesture};
}

// A hold-up left within its first 0.2 s would else raise the hands of whoever the stage stands next and arm its player:
// an obvious fault mended, by ending the cutscene's wait with the cutscene. The shot itself is no part of this
// component: the player's and the victim's state machines answer "Shoot" (MurderMainButtonOneClick).
void ActionAnimationController::OnEnable()
{
    CutscenePopupView::OnCutsceneExit.Subscribe(WhileEnabled(), [this] {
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
    TakeFiguresFromStage();
    const auto life = CharacterService::GET_MainCharacterData();
    if (outlawLogicMainSceneManager && life) {
        ShowCorrectMainCharacter_ActiveCutscene();
        outlawLogicMainSceneManager->SetUpSceneForRobbery(life->Gender(), OtherGender());
    }
    // The original's victims stand inside the outlaw scene's set, where the place below is meant; ours are the stage's
    // own figures, so the victim is put under the set's holder of targets for that place to mean the same, and leaves
    // the walking mesh that would else pull it back to where it stood: the engine layer.
    if (SceneCharacter* victim = Figure(CharacterType::Other)) {
        victim->ToggleNavMeshAgentOfCharacter(false);
        if (outlawLogicMainSceneManager)
            victim->Owner().SetParent(&outlawLogicMainSceneManager->TargetsHolder());
    }
    PositionCharacter(CharacterType::Other, VictimPlace.x, VictimPlace.y, VictimPlace.z);
    RotateCharacter(CharacterType::Other, 0, VictimYaw, 0);
    // The stage stands one figure for the player, which the outlaw scene takes as its own player: that one stays,
    // and only a left figure that the outlaw scene does not show is hidden.
    const engine::Object* shownPlayer = nullptr;
    if (outlawLogicMainSceneManager)
        shownPlayer = life && life->IsFemale() ? outlawLogicMainSceneManager->mainPlayerFemale.Get()
                                               : outlawLogicMainSceneManager->mainPlayerMale.Get();
    for (const Handle<SceneCharacter>& left : {leftCharacterMale, leftCharacterFemale})
        if (left && &left->Owner() != shownPlayer)
            left->Owner().SetActive(false);
    StartRoutine(RaiseHands(0.2f));
}

void ActionAnimationController::TakeFiguresFromStage()
{
    leftCharacterMale = leftCharacterFemale = rightCharacterMale = rightCharacterFemale = nullptr;
    leftCharacterMaleSpeechBubble = leftCharacterFemaleSpeechBubble = nullptr;
    rightCharacterMaleSpeechBubble = rightCharacterFemaleSpeechBubble = nullptr;
    outlawLogicMainSceneManager = nullptr;
    playerObj = playerPos = nullptr;
    const ActionStudio* studio = Owner().Get<ActionStudio>();
    if (!studio)
        return;
    const auto bubbleOf = [](SceneCharacter& figure) {
        auto* bubble = figure.Owner().Get<SpeechBubbleManager>();
        return Handle<SpeechBubbleManager>(bubble ? *bubble : figure.Owner().Add<SpeechBubbleManager>());
    };
    const auto life = CharacterService::GET_MainCharacterData();
    PlayerCharacter* player = studio->GetPlayerCharacter();
    const GenderType playerGender = life ? life->Gender() : GenderType::Male;
    if (player && life && (life->IsMale() || life->IsFemale())) {
        (life->IsMale() ? leftCharacterMale : leftCharacterFemale) = *player;
        (life->IsMale() ? leftCharacterMaleSpeechBubble : leftCharacterFemaleSpeechBubble) = bubbleOf(*player);
    }
    NPCCharacter* victim = studio->GetNPCCharacter();
    const GenderType victimGender = OtherGender();
    if (victim && _rightCharacterData && engine::IsOneOf(victimGender, {GenderType::Male, GenderType::Female})) {
        const bool isMale = victimGender == GenderType::Male;
        (isMale ? rightCharacterMale : rightCharacterFemale) = *victim;
        (isMale ? rightCharacterMaleSpeechBubble : rightCharacterFemaleSpeechBubble) = bubbleOf(*victim);
    }
    playerObj = studio->GetPlayerObj();
    playerPos = studio->GetPlayerPos();
    if (engine::Object* set = studio->GetRootObjectOfPrefab())
        if (auto* outlawScene = set->Get<OutlawLogicMainSceneManager>()) {
            outlawLogicMainSceneManager = *outlawScene;
            outlawScene->StandFigures(player, playerGender, victim, victimGender);
        }
}

GenderType ActionAnimationController::OtherGender() const
{
    // Neither a man nor a woman: no figure of either side is picked.
    return _rightCharacterData ? _rightCharacterData->Gender() : static_cast<GenderType>(-1);
}

Routine ActionAnimationController::RaiseHands(float seconds)
{
    co_await engine::Seconds(seconds);
    GetAnimatorsAndSetAnimation(false, OtherGender(), Hash::TriggerHandsUp, AnimationCondType::Trigger);
    if (_interactionType == Outlaw_Murder && outlawLogicMainSceneManager) {
        outlawLogicMainSceneManager->EnablePlayerShooting();
    }
}

void ActionAnimationController::ShowCorrectMainCharacter_ActiveCutscene()
{
    const auto life = CharacterService::GET_MainCharacterData();
    OutlawLogicMainSceneManager* scene = outlawLogicMainSceneManager.Get();
    if (!life || !scene || (!life->IsMale() && !life->IsFemale()))
        return;
    const bool isMale = life->IsMale();
    engine::Object* shown = (isMale ? scene->mainPlayerMale : scene->mainPlayerFemale).Get();
    engine::Object* hidden = (isMale ? scene->mainPlayerFemale : scene->mainPlayerMale).Get();
    if (hidden && hidden != shown)
        hidden->SetActive(false);
    if (shown)
        shown->SetActive(true);
    // The saved look of the life, kept under its identity, on the figure of its gender. Our figure keeps its age apart
    // from its look and counts as a minor until it is told its age, so it is told: the engine layer.
    if (engine::Figure* figure =
            (isMale ? scene->customizableMainCharacterMale : scene->customizableMainCharacterFemale).Get()) {
        SaveLoadCharacterJSON::Instance().LoadFromFileCharacterVisuals(*figure, life->IdentityString());
        figure->SetAge(life->Age());
    }
}

SceneCharacter* ActionAnimationController::Figure(CharacterType characterType) const
{
    const auto life = CharacterService::GET_MainCharacterData();
    if (characterType == CharacterType::Main)
        return life ? Figure(true, life->Gender()) : nullptr;
    if (characterType == CharacterType::Other)
        return Figure(false, OtherGender());
    return nullptr;
}

SceneCharacter* ActionAnimationController::Figure(bool isLeftSide, GenderType genderType) const
{
    if (genderType == GenderType::Male)
        return (isLeftSide ? leftCharacterMale : rightCharacterMale).Get();
    if (genderType == GenderType::Female)
        return (isLeftSide ? leftCharacterFemale : rightCharacterFemale).Get();
    return nullptr;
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
    SceneCharacter* figure = Figure(isLeftSide, genderType);
    if (!figure)
        return;
    for (engine::Animator* animator : figure->Owner().GetAllInChildren<engine::Animator>()) {
        if (animationCondType == AnimationCondType::Trigger)
            animator->SetTrigger(parameter);
        else
            animator->SetBool(parameter, true);
    }
}

} // namespace TOVRENNA_FILES::Scripts
