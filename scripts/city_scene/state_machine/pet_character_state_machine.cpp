/*
 * Runs a pet through three states: it begins in a pastime, walks when its character raises the
 * walking event, and stands idle on arrival. The constructor takes animator and agent from the pet
 * and files the states, OnEnable listens for the walking event, and Start chooses the first state.
 * The states work on the machine's shared agent, animator and CoordsToGoTo, which must hold the
 * goal before Walking is entered. None of them leads back to a pastime by itself.
 */
#include "scripts/city_scene/state_machine/pet_character_state_machine.h"

#include "engine/scene/world.h"
#include "scripts/character/records/pet_data.h"
#include "scripts/city_scene/characters/pet_npc_character.h"
#include "scripts/foundation/animation_constants.h"
#include "scripts/foundation/probability_and_randomizer_service.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using namespace AnimationConstants::AnimationStateHashName;
using namespace DogAnimation;
using namespace CatAnimation;

// The array sizes follow from the names listed, so a pastime is added or removed here alone and
// the draw takes it into account.
constexpr std::array DogPastimes{Eat1SH, Idle2SH, JumpSH, SittingSH};
constexpr std::array CatPastimes{AttackCrouchSH, CarelessIdleSH, CarelessLaySH, CarelessSittingSH, EatDrinkSH,
                                 Idle1SH,        Idle3SH,        JumpInPlaceSH, LayIdleSH,         LaySleepSH,
                                 SittingIdle2SH, SittingIdle3SH, SittingLaySH};

class PetBaseCharacterState : public CharacterState {
public:
    explicit PetBaseCharacterState(PetCharacterStateMachine& machine)
        : CharacterState(machine), CharacterStateMachine(machine)
    {}

protected:
    // Whether the player is near, for a pet that is to follow.
    bool IsInChaseRange() const
    {
        return CharacterStateMachine.IsWithin(CharacterStateMachine.PlayerObject,
                                              CharacterStateMachine.PlayerChasingRange);
    }
    // A pet always goes where it is sent; there is no order that holds it back.
    static bool HasCommandToMove() { return true; }

    // The machine under its own type, through which the states reach what only a pet has, such as
    // PetNpcCharacter.
    PetCharacterStateMachine& CharacterStateMachine;
};

class PetIdleCharacterState : public PetBaseCharacterState {
    using PetBaseCharacterState::PetBaseCharacterState;

    void Enter() override { CrossFade(LocomotionSH); }
    // Standing and walking share LocomotionSH, so easing this value to 0 is what tells them apart
    // in the animation.
    void Tick(float deltaTime) override { EaseForwardSpeed(0, deltaTime); }
    void Exit() override {}
};

class PetWalkingCharacterState : public PetBaseCharacterState {
    using PetBaseCharacterState::PetBaseCharacterState;

    void Enter() override
    {
        // Copied on entry: a new CoordsToGoTo takes effect only when the state is entered again.
        dest = CharacterStateMachine.CoordsToGoTo;
        SetPace(2, 20);
        CrossFade(LocomotionSH);
    }

    void Tick(float deltaTime) override
    {
        // The pet has its own fixed arrival distance of 0.9 here and does not read the machine's
        // StoppingDistance.
        if (HasReachedDestination(Body().Position(), dest, 0.9f))
            return CharacterStateMachine.SwitchTo(PetStateType::Idle);
        GoTo(dest, deltaTime);
    }

    // Off the navigation mesh the pet neither heads anywhere nor breaks into a walk; it tries again next frame.
    void GoTo(engine::Vec3 position, float deltaTime)
    {
        if (!CharacterStateMachine.agent->IsOnNavMesh())
            return;
        CharacterStateMachine.agent->SetDestination(position);
        EaseForwardSpeed(3, deltaTime);
    }

    void Exit() override
    {
        CharacterStateMachine.agent->ResetPath();
        // Raised on any exit, so a walk broken off also releases whatever waits for the flag.
        CharacterStateMachine.SetIsReadyToProceed(true);
    }

    engine::Vec3 dest{0};
};

class PetGesturingCharacterState : public PetBaseCharacterState {
    using PetBaseCharacterState::PetBaseCharacterState;

    void Enter() override
    {
        // A pet of any other species gets no cross-fade, and the animation already playing goes
        // on.
        const PetType species = CharacterStateMachine.PetNpcCharacter->PetCharacterData->PetType();
        if (species == PetType::Dog)
            CrossFade(SharedRandom().Pick(DogPastimes));
        else if (species == PetType::Cat)
            CrossFade(SharedRandom().Pick(CatPastimes));
    }

    // Nothing is timed here: one pastime is drawn per entry and kept until the machine is
    // switched.
    void Tick(float) override {}
    void Exit() override {}
};

} // namespace

PetCharacterStateMachine::PetCharacterStateMachine(PetNPCCharacter& pet)
    : PetNpcCharacter(pet), PetAnimator(pet.PetAnimator)
{
    animator = PetAnimator;
    agent = pet.Owner().Get<engine::NavAgent>();
    // The states receive the machine while it is still being constructed, so their constructors
    // should only keep the reference and leave any use of it to Enter.
    cachedStates.Add(PetStateType::Idle, "PetIdleState", std::make_unique<PetIdleCharacterState>(*this));
    cachedStates.Add(PetStateType::Walking, "PetWalkingState", std::make_unique<PetWalkingCharacterState>(*this));
    cachedStates.Add(PetStateType::Gesturing, "PetGesturingState", std::make_unique<PetGesturingCharacterState>(*this));
}

// A walk ordered before this first frame is kept rather than given up for a pastime (see BeginIn).
void PetCharacterStateMachine::Start()
{
    PlayerObject = engine::World::FindByTag("Player");
    BeginIn(cachedStates.Find(static_cast<uint8_t>(PetStateType::Gesturing)),
            static_cast<uint8_t>(PetStateType::Gesturing));
}

void PetCharacterStateMachine::OnEnable()
{
    // Bound to the enabled period, so disabling ends the subscription and enabling again does not
    // leave two.
    PetNpcCharacter->OnStateChangedToWalking.Subscribe(WhileEnabled(), [this] { SwitchStateToWalking(); });
}

void PetCharacterStateMachine::SwitchCachedState(uint8_t cachedState)
{
    // A number with no state filed under it is ignored, and the current state stays.
    if (const CachedState* found = cachedStates.Find(cachedState))
        SwitchState(found, cachedState);
}

} // namespace TOVRENNA_FILES::Scripts
