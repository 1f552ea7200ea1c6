#pragma once

#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

// Tells an opponent that a blow has landed. There is no test of distance: reaching the hit frame is enough.
class Fighter {
public:
    const std::string UID = engine::NewGuid();

    void DamagePlayer() const { OnDamagedPlayer.Raise(); }
    void DamageNPC() const { OnDamagedNPC.Raise(); }

    Event<> OnDamagedPlayer, OnDamagedNPC;
};

// The fighter of a character that the combat AI drives; it fights as any other.
class FighterAI : public Fighter {};

// Sits beside a character's animator, and turns the hit frames of its attacks into blows.
class AnimationEventReceiver : public engine::Component {
public:
    // Someone's blow has landed on the player.
    static inline Event<> OnDamagedHUD;

    Fighter& GetFighter() { return _fighter; }
    // The hit frame of an attack, and the end of the blow, which changes nothing.
    void ActivateWeapon();
    void DeactivateWeapon();

private:
    void OnEnable() override;

    Fighter _fighter;
};

} // namespace TOVRENNA_FILES::Scripts
