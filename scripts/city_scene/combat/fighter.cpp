#include "scripts/city_scene/combat/fighter.h"

#include "engine/animation/animator.h"
#include "scripts/city_scene/characters/player_character.h"

namespace TOVRENNA_FILES::Scripts {

void AnimationEventReceiver::OnEnable()
{
    if (auto* animator = Owner().Get<engine::Animator>())
        animator->ClipEvent.Subscribe(WhileEnabled(), [this](const std::string& event) {
            if (event == "ActivateWeapon")
                ActivateWeapon();
        });
}

void AnimationEventReceiver::ActivateWeapon()
{
    if (Owner().GetInParents<PlayerCharacter>()) {
        fighter.DamageNPC();
    } else {
        fighter.DamagePlayer();
        OnDamagedHUD.Raise();
    }
}

} // namespace TOVRENNA_FILES::Scripts
