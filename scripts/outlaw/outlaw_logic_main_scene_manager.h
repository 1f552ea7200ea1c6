#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/common.h"
#include "scripts/foundation/records/person_types.h"

namespace engine {
class Figure;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

class NPCCharacter;
class PlayerCharacter;
class ShootingAIScript;

// The dark alley of a hold-up or a murder on the stage behind the popups: the player's figure draws the pistol and
// aims it at the victim, and fires when told. It sits on the set, and what it arms goes with the set.
class OutlawLogicMainSceneManager : public engine::Component {
public:
    // The set's figures, one per gender. A figure of ours wears either gender's look, so the stage stands one player
    // and one victim and files each under the gender it wears; the other of each pair stays empty. The engine layer:
    // the stage's own figures are filed here and given their shooting controller (StandFigures), in place of the
    // engine whose set carried two of each, already armed, as references set in its scene.
    Handle<engine::Object> mainPlayerMale, mainPlayerFemale;
    Handle<engine::Figure> customizableMainCharacterMale, customizableMainCharacterFemale;
    Handle<engine::Object> maleTarget, femaleTarget;

    // The victims stand in a frame of their own, in which the hold-up's places are measured; the set lays it out.
    engine::Object& TargetsHolder();

    // Files the stage's two figures and gives the player's a shooting controller with its guns, held out of sight.
    void StandFigures(PlayerCharacter* player, GenderType playerGender, NPCCharacter* target, GenderType targetGender);

    // Chooses the target and the player's controller by gender, then shows the pistol, aims it and readies it.
    void SetUpSceneForRobbery(GenderType mainCharacterGenderType, GenderType otherCharacterGenderType);
    void EnablePlayerShooting();
    // One shot, and the trigger let go a moment later.
    void Shoot();

    ShootingAIScript* PlayerShooter() const { return _mainPlayerShootingAIScript.Get(); }
    engine::Object* Target() const { return _targetTr.Get(); }

private:
    void OnDestroy() override;
    Routine StopShooting();

    Handle<engine::Object> targetsHolder;
    Handle<ShootingAIScript> _mainPlayerShootingAIScript;
    Handle<engine::Object> _targetTr;
    // The controller given to the stage's player, which leaves with the scene.
    Handle<ShootingAIScript> givenShooter;
};

} // namespace TOVRENNA_FILES::Scripts
