#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/common.h"
#include "scripts/foundation/records/person_types.h"
#include "scripts/interactions/model/interaction_type.h"

#include <array>
#include <string_view>

namespace TOVRENNA_FILES::Scripts {

class CutscenePopup;
class OutlawLogicMainSceneManager;
class SceneCharacter;
class SpeechBubbleManager;
class TovrennaCharacter;

// Plays a hold-up or a murder on the stage: the player on the left, the victim on the right, who raises their hands a
// moment after the scene opens; in a murder the player then readies the pistol. The dark alley of these scenes is the
// outlaw scene, which arms and aims the player.
class ActionAnimationController : public engine::Component {
public:
    enum class CharacterType { Main, Other };
    enum class AnimationCondType { Bool, Trigger };

    // Where the victim stands in the outlaw scene's frame, and how they are turned about the vertical, in degrees.
    static constexpr engine::Vec3 VictimPlace{1.85f, -0.25f, 2.76f};
    static constexpr float VictimYaw = -135;

    // Only for a robbery or a murder; any other cutscene is left as it is.
    void ExecuteCutsceneAnimation(const Ref<CutscenePopup>& cutscenePopup);

    // Shows the outlaw scene's player of the life's gender, hides the other, and dresses it in the life's saved look.
    // Only for a man or a woman.
    void ShowCorrectMainCharacter_ActiveCutscene();

    // Local place, and turn in degrees about the three axes, of the player's figure or the victim's.
    void PositionCharacter(CharacterType characterType, float x, float y, float z);
    void RotateCharacter(CharacterType characterType, float x, float y, float z);

    // Sets a trigger, or a bool to true, on the animators of a figure of that gender. The side is the player's when it
    // is left.
    void GetAnimatorsAndSetAnimation(bool isLeftSide, GenderType genderType, std::string_view parameter,
                                     AnimationCondType animationCondType);

    // The animator parameters of the talking gestures 1 to 3 and of the yelling one, in that order, once started. Our
    // animators know a parameter by its name, not by a number made from it, so the names are what is kept.
    const std::array<std::string_view, 4>& TalkingGestureTriggers() const { return _triggerTalkingGestureArray; }

    // The scene's figures, one per gender on each side. A figure of ours wears either gender's look, so the stage
    // stands one player and one victim, and each is filed under the gender it wears as the cutscene starts; the other
    // of each pair stays empty.
    Handle<SceneCharacter> leftCharacterMale, leftCharacterFemale;
    Handle<SceneCharacter> rightCharacterMale, rightCharacterFemale;
    Handle<SpeechBubbleManager> leftCharacterMaleSpeechBubble, leftCharacterFemaleSpeechBubble,
        rightCharacterMaleSpeechBubble, rightCharacterFemaleSpeechBubble;
    Handle<OutlawLogicMainSceneManager> outlawLogicMainSceneManager;
    Handle<engine::Object> playerObj, playerPos;

private:
    void Start() override;
    void OnEnable() override;
    // Files the stage's figures of this cutscene, and hands them to the outlaw scene when the set is one.
    void TakeFiguresFromStage();
    Routine RaiseHands(float seconds);
    SceneCharacter* Figure(CharacterType characterType) const;
    SceneCharacter* Figure(bool isLeftSide, GenderType genderType) const;
    GenderType OtherGender() const;

    InteractionType _interactionType = InteractionType::None;
    Ref<TovrennaCharacter> _rightCharacterData;
    bool _isMainPopupAnimation = false;
    std::array<std::string_view, 4> _triggerTalkingGestureArray{};
};

} // namespace TOVRENNA_FILES::Scripts
