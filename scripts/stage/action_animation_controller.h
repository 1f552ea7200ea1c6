#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/common.h"
#include "scripts/foundation/records/person_types.h"
#include "scripts/interactions/model/interaction_type.h"

#include <array>
#include <string_view>

namespace TOVRENNA_FILES::Scripts {

class CutscenePopup;
class SceneCharacter;
class TovrennaCharacter;

// Plays a hold-up on the stage: the player on one side, the victim on the other, who raises their hands. In a
// murder the player then aims, and the shot follows the "Shoot" answer. The stage's own two figures play it where
// they already stand, facing each other, so the controller needs no outlaw scene manager of its own and moves the
// victim to no fixed place, which was measured for another set.
class ActionAnimationController : public engine::Component {
public:
    enum class CharacterType { Main, Other };
    enum class AnimationCondType { Bool, Trigger };

    // Only for a robbery or a murder; any other cutscene is left as it is.
    void ExecuteCutsceneAnimation(const Ref<CutscenePopup>& cutscenePopup);

    // Dresses the player's figure in their own saved look. Only for a man or a woman.
    void ShowCorrectMainCharacter_ActiveCutscene();

    // Local place, and turn in degrees about the three axes, of the player's figure or the victim's.
    void PositionCharacter(CharacterType characterType, float x, float y, float z);
    void RotateCharacter(CharacterType characterType, float x, float y, float z);

    // Sets a trigger, or a bool to true, on the figure's animator. The side is the player's when it is left.
    void GetAnimatorsAndSetAnimation(bool isLeftSide, GenderType genderType, std::string_view parameter,
                                     AnimationCondType animationCondType);

    // The player draws and aims; the shot comes with the answer.
    void EnablePlayerShooting();

    // The animator parameters of the talking gestures 1 to 3 and of the yelling one, in that order, once started.
    const std::array<std::string_view, 4>& TalkingGestureTriggers() const { return _triggerTalkingGestureArray; }

private:
    void Start() override;
    void OnEnable() override;
    Routine RaiseHands(float seconds);
    SceneCharacter* Figure(CharacterType characterType) const;
    void Shoot();
    // The hold-up's and the murder's pistol, in the player's right hand while the cutscene lasts.
    void HoldPistol();
    void PutPistolAway();

    InteractionType _interactionType = InteractionType::None;
    Handle<engine::Object> heldPistol;
    Ref<TovrennaCharacter> _rightCharacterData;
    bool _isMainPopupAnimation = false;
    bool isAiming = false;
    std::array<std::string_view, 4> _triggerTalkingGestureArray{};
};

} // namespace TOVRENNA_FILES::Scripts
