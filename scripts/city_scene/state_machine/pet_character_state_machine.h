#pragma once

#include "scripts/city_scene/state_machine/character_state_machine.h"

#include <limits>

namespace TOVRENNA_FILES::Scripts {

class PetNPCCharacter;

enum class PetStateType : uint8_t { Idle, Walking, Gesturing };

// A pet starts in a random pastime of its kind, walks where it is sent, and then stands.
class PetCharacterStateMachine : public CharacterStateMachine {
public:
    explicit PetCharacterStateMachine(PetNPCCharacter& pet);

    void SwitchCachedState(uint8_t cachedState) override;
    PetStateType State() const { return static_cast<PetStateType>(CurrentStateEnumRef()); }
    void SwitchTo(PetStateType state) { SwitchCachedState(static_cast<uint8_t>(state)); }
    void SwitchStateToWalking() { SwitchTo(PetStateType::Walking); }

    const Handle<PetNPCCharacter> PetNpcCharacter;
    // The pet model's animator, the pet component's own: every pet animation plays on it, the shared cross-fades of
    // the states too, as it is the machine's animator as well.
    const Handle<engine::Animator> PetAnimator;
    Handle<engine::Object> PlayerObject;
    float PlayerChasingRange = 1;
    // The reach of the pet's own pounce; no pet state uses it yet.
    float AttackRange = 0.7f;
    bool DoesHaveToChase = true;
    // Kept for a pet that is to miss the player; it has not seen the player since it came.
    float timeSinceLastSawPlayer = std::numeric_limits<float>::infinity();

private:
    void OnEnable() override;
    void Start() override;

    CachedStates cachedStates;
};

} // namespace TOVRENNA_FILES::Scripts
