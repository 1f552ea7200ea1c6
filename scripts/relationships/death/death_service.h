#pragma once

#include "scripts/foundation/common.h"
#include "scripts/popups/model/precondition_required_type.h"
#include "scripts/stage/action_studio_animated.h"

namespace TOVRENNA_FILES::Scripts {

class MainCharacter;
class PetCharacter;
class TovrennaCharacter;

// The player's odds of dying, every death in the game, and what the dead leave behind.
// It keeps nothing, and is made at each use.
class DeathService : public IActionStudioAnimatedMainCharacter {
public:
    // The yearly draw. The second also ends the life when it comes up.
    bool CheckIfCharacterShouldDie(const Ref<TovrennaCharacter>& character);
    bool CheckIfMainCharacterIsDeadAndNeedToShowDeathView(const Ref<MainCharacter>& player);

    // Takes the life off the list of lives, saves it as dead and opens the end-of-life screen.
    void ShowDeathDelayScreen(const std::string& reason);
    void MakeMainCharacterDead(const Ref<MainCharacter>& player, const std::string& reason);

    // Someone in the player's life dies, which may leave the player or a parent widowed.
    void MakeCharacterDead(const Ref<TovrennaCharacter>& person, const std::string& reason, bool isSaved);
    // The reason ("Old age", "Health issues") is not kept: a pet's record has no cause of death, and its funeral tells
    // it.
    void MakePetCharacterDead(const Ref<PetCharacter>& pet, const std::string& reason, bool isSaved);

    // A relative's odds by health alone: Cond_dead when their time has come, else Cond_default.
    PreconditionRequiredType MakeRelationshipDead(int age, const Ref<TovrennaCharacter>& character);

    // Hands out the money of a late parent or spouse and tells the player. Nobody else leaves anything.
    void ProcessInheritance(const Ref<TovrennaCharacter>& deceased, bool isSaved);

    // At a funeral on the stage, the player weeps.
    void ProcessActionStudioAnimationMainPlayerCharacter(PlayerCharacter& player) override;
};

} // namespace TOVRENNA_FILES::Scripts
