#include "scripts/city_scene/combat/fighter.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "scripts/city_scene/characters/player_character.h"

namespace TOVRENNA_FILES::Scripts {

void AnimationEventReceiver::OnEnable()
{
    if (auto* animator = Owner().Get<engine::Animator>())
        animator->ClipEvent.Subscribe(WhileEnabled(), [this](const std::string& event) {
            if (event == "ActivateWeapon")
                ActivateWeapon();
            else if (event == "DeactivateWeapon")
                DeactivateWeapon();
        });
}

void AnimationEventReceiver::DeactivateWeapon()
{
    engine::Log("weapon deactivated");
}

// The blow is the player's when the player's component is among the receiver's parents. That is the figure whose root
// is named "PlayerCharacter" after its template, so the answer is the one the root's name gives; the engine's figure
// keeps the receiver on its armature, beside the animator, at a depth of its own, so the parents are searched rather
// than counted three levels up.
void AnimationEventReceiver::ActivateWeapon()
{
    engine::Log("weapon activated");
    if (Owner().GetInParents<PlayerCharacter>()) {
        _fighter.DamageNPC();
        engine::Log("OnDamagedNPC");
    } else {
        _fighter.DamagePlayer();
        OnDamagedHUD.Raise();
        engine::Log("OnDamagedPlayer");
    }
}

} // namespace TOVRENNA_FILES::Scripts
