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

constexpr std::array DogPastimes{Eat1SH, Idle2SH, JumpSH, SittingSH};
constexpr std::array CatPastimes{AttackCrouchSH, CarelessIdleSH, CarelessLaySH, CarelessSittingSH, EatDrinkSH,
                                 Idle1SH,        Idle3SH,        JumpInPlaceSH, LayIdleSH,         LaySleepSH,
                                 SittingIdle2SH, SittingIdle3SH, SittingLaySH};

class PetBaseCharacterState : public CharacterState {
public:
    explicit PetBaseCharacterState(PetCharacterStateMachine& machine) : CharacterState(machine), machine(machine) {}

protected:
    void Exit() override {}

    // Whether the player is near, for a pet that is to follow.
    bool IsInChaseRange() const { return machine.IsWithin(machine.PlayerObject, machine.PlayerChasingRange); }
    // A pet always goes where it is sent; there is no order that holds it back.
    static bool HasCommandToMove() { return true; }

    PetCharacterStateMachine& machine;
};

class PetIdleCharacterState : public PetBaseCharacterState {
    using PetBaseCharacterState::PetBaseCharacterState;

    void Enter() override { CrossFade(LocomotionSH); }
    void Tick(float deltaTime) override { EaseForwardSpeed(0, deltaTime); }
};

class PetWalkingCharacterState : public PetBaseCharacterState {
    using PetBaseCharacterState::PetBaseCharacterState;

    void Enter() override
    {
        dest = machine.CoordsToGoTo;
        SetPace(2, 20);
        CrossFade(LocomotionSH);
    }

    void Tick(float deltaTime) override
    {
        if (HasReachedDestination(dest, 0.9f))
            return machine.SwitchTo(PetStateType::Idle);
        GoTo(dest, deltaTime);
    }

    // Off the navigation mesh the pet neither heads anywhere nor breaks into a walk; it tries again next frame.
    void GoTo(engine::Vec3 position, float deltaTime)
    {
        if (!machine.agent->IsOnNavMesh())
            return;
        machine.agent->SetDestination(position);
        EaseForwardSpeed(3, deltaTime);
    }

    void Exit() override
    {
        machine.agent->ResetPath();
        machine.SetIsReadyToProceed(true);
    }

    engine::Vec3 dest{0};
};

class PetGesturingCharacterState : public PetBaseCharacterState {
    using PetBaseCharacterState::PetBaseCharacterState;

    void Enter() override
    {
        const PetType species = machine.PetNpcCharacter->PetCharacterData->PetType();
        if (species == PetType::Dog)
            CrossFade(SharedRandom().Pick(DogPastimes));
        else if (species == PetType::Cat)
            CrossFade(SharedRandom().Pick(CatPastimes));
    }
};

} // namespace

PetCharacterStateMachine::PetCharacterStateMachine(PetNPCCharacter& pet) : PetNpcCharacter(pet)
{
    animator = pet.PetAnimator;
    agent = pet.Owner().Get<engine::NavAgent>();
    AddState(PetStateType::Idle, "PetIdleState", std::make_unique<PetIdleCharacterState>(*this));
    AddState(PetStateType::Walking, "PetWalkingState", std::make_unique<PetWalkingCharacterState>(*this));
    AddState(PetStateType::Gesturing, "PetGesturingState", std::make_unique<PetGesturingCharacterState>(*this));
}

void PetCharacterStateMachine::Start()
{
    PlayerObject = engine::World::FindByTag("Player");
    BeginIn(static_cast<uint8_t>(PetStateType::Gesturing));
}

void PetCharacterStateMachine::OnEnable()
{
    PetNpcCharacter->OnStateChangedToWalking.Subscribe(WhileEnabled(), [this] { SwitchStateToWalking(); });
}

} // namespace TOVRENNA_FILES::Scripts
