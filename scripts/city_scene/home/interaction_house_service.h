#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class CharacterAnimationManager;
class PlayerCharacterStateMachine;

// What the things of the home do: the ways out to the town and the garage, the household objects that ask first and
// give a little health, happiness, intellect or skill, and the seats. A new service serves each use.
class InteractionHouseService {
public:
    void InteractWith_ExitToCityWithCar(engine::Object& transform, engine::Object* carIgnitionSoundObj,
                                        std::string carPrefabName);
    void InteractWith_ExitToCity(engine::Object& transform);
    void InteractWith_ExitToGarage(engine::Object& transform);
    void InteractWith_Fridge(engine::Object& transform, engine::Object& objectToInteractWith);
    void InteractWith_Bath(engine::Object& obj, CharacterAnimationManager* characterAnimationManager,
                           engine::Object& transform);
    void InteractWith_Toilet(engine::Object& obj, CharacterAnimationManager* characterAnimationManager,
                             engine::Object& transform);
    void InteractWith_TV(engine::Object& transform, engine::Object& objToInteractWith);
    void InteractWith_Piano(engine::Object& obj, engine::Object& playerObj, engine::Object& transform);
    void InteractWith_Guitar(engine::Object& transform, engine::Object& objToInteractWith);
    void InteractWith_Computer(engine::Object& obj, CharacterAnimationManager* characterAnimationManager,
                               engine::Object& transform);
    void InteractWith_Bookshelf(engine::Object& transform, engine::Object& objToInteractWith);
    void InteractWith_ArmChair(PlayerCharacterStateMachine& playerCharacterStateMachine,
                               engine::Object& objToInteractWith);
    void InteractWith_Sofa(PlayerCharacterStateMachine& playerCharacterStateMachine, engine::Object& objToInteractWith);
    void InteractWith_Bed(PlayerCharacterStateMachine& playerCharacterStateMachine, engine::Object& objToInteractWith);

    // The thing swells a little and settles back, with a small shake. A second pulse of the same service ends the
    // first and puts its thing back as the first found it before it begins.
    void AnimateTouchFeedback(engine::Object& interactionObject);

    // The line a television shows at an age.
    static std::string TelevisionText(int age);

    // The touched thing's scale when its pulse began, to which the pulse returns it, and the pulse itself. Our tweens
    // are routines, one per property, so the sequence is kept as two tasks: the swell and settle in currentTween, and
    // the shake that runs with the settling in currentShake; killing the sequence stops both.
    engine::Vec3 interactionObjectOriginalScale{1};
    engine::Task currentTween;

private:
    // The thing of the running pulse, where it stood, and the shake that runs with its settling back.
    Handle<engine::Object> pulsedObject;
    engine::Vec3 pulsedObjectOriginalPosition{0};
    engine::Task currentShake;
};

} // namespace TOVRENNA_FILES::Scripts
