#include "scripts/city_scene/state_machine/player_character_state_machine.h"

#include "engine/core/clock.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/business/business_data_service.h"
#include "scripts/city/crime_scenes/bank/bank_heist.h"
#include "scripts/city/crime_scenes/shop/shoplift.h"
#include "scripts/city_scene/characters/interacter.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/home/interaction_house_service.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/city_scene/state_machine/npc_character_state_machine.h"
#include "scripts/foundation/animation_constants.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/scenes/scene_helper_service.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using namespace AnimationConstants::AnimationStateHashName;
using enum PlayerStateType;
using engine::Vec3;

class PlayerIdleCharacterState : public PlayerBaseCharacterState {
    using PlayerBaseCharacterState::PlayerBaseCharacterState;

    void Enter() override
    {
        if (CityGeneralSceneManager* manager = CityGeneralSceneManager::Instance())
            manager->ToggleEnableJoystick(false);
        CrossFade(LocomotionSH);
        if (machine.animator)
            machine.animator->SetFloat(AnimationConstants::AnimationParameterHashName::ForwardSpeedParamHash, 0);
    }
};

class PlayerFreeMoveCharacterState : public PlayerBaseCharacterState {
    using PlayerBaseCharacterState::PlayerBaseCharacterState;

    void Enter() override
    {
        if (SceneHelperService::IfSceneIsMain())
            return machine.SwitchTo(Idle);
        OnPlayerIsStanding.Raise();
        if (CityGeneralSceneManager* manager = CityGeneralSceneManager::Instance())
            manager->ToggleEnableJoystick(true);
        machine.agent->speed = 4;
        machine.agent->stoppingDistance = 0;
        isMovingWithJoystick = true;
        machine.OnInteractionEvent.Subscribe(listening, [this] { UseObjectInReach(); });
        CrossFade(LocomotionSH);
    }

    void Tick(float deltaTime) override
    {
        if (engine::Clock::TimeScale() == 0)
            return;
        if (isMovingWithJoystick)
            MoveWithJoystick();
        UpdateAnimator(deltaTime);
        RotateCharacter();
        if (machine.CoordsToGoTo != Vec3(0))
            machine.DrawPathLine(false);
    }

    // The walk that a tap on the town began is ended here too: since the stick no longer re-aims the agent every
    // frame (below), a path left over would carry the player on through the next state.
    void Exit() override
    {
        listening.Renew();
        machine.agent->ResetPath();
        ResetAnimator();
        isMovingWithJoystick = false;
    }

public:
    void SetIsMovingWithJoystick(bool value) { isMovingWithJoystick = value; }
    // Left empty on purpose: UpdateAnimator sets the locomotion parameter on every tick, so nothing waits for it here.
    void UpdateLocomotionHash() {}

private:
    // Up on the stick is away from the camera. A centred stick leaves the walk to the finger: the town's tap-to-walk
    // steers this same agent, and a destination put back at the player's feet every frame would cancel each walk that a
    // tap begins (an obvious fault mended); the last push of the stick still ends within a step.
    void MoveWithJoystick() const
    {
        if (machine.joystick == engine::Vec2(0))
            return;
        machine.agent->SetEnabled(true);
        // A player stopped to talk to someone stays put until the talk is over: the town's talk stops this agent
        // until the person's screen closes, and the mover holds it by the same flag. Let go here, a stick still
        // pushed as the talk began would walk the player off from the person spoken to (an obvious fault mended).
        if (!Globals().IS_INTERACTING_WITH_OTHER_CHARACTER)
            machine.agent->isStopped = false;
        const float yaw = machine.MainCameraTransform ? engine::YawOf(machine.MainCameraTransform->Rotation()) : 0;
        const Vec3 direction = engine::Euler(0, yaw, 0) * Vec3(machine.joystick.x, 0, machine.joystick.y);
        machine.agent->SetDestination(Body().Position() + direction);
    }

    void UseObjectInReach() const
    {
        const Handle<engine::Object> object = machine.Interacter->interactingObject;
        engine::Log("StateMachine_InteractionsHUD_OnInteractionEvent");
        engine::Log(std::string("stateMachine.Interacter.isInsideInteractionRadius: ") +
                    (machine.Interacter->isInsideInteractionRadius ? "True" : "False"));
        if (!machine.Interacter->isInsideInteractionRadius || !object)
            return;
        engine::Log("StateMachine_InteractionsHUD_OnInteractionEvent INSIDE");
        switch (machine.Interacter->interactionType) {
        case ObjectInteractionType::PickUpItem: return PickUp(object);
        case ObjectInteractionType::Dialogue: return Confront(*object);
        case ObjectInteractionType::None: return;
        case ObjectInteractionType::ItemBankLaptop:
        case ObjectInteractionType::ItemBankAtm:
        case ObjectInteractionType::ItemBankCardScanner:
        case ObjectInteractionType::ItemBankIDCard: return UseBankThing(*object, machine.Interacter->interactionType);
        case ObjectInteractionType::ItemBookShelf:
        case ObjectInteractionType::ItemBed:
        case ObjectInteractionType::ItemGuitar:
        case ObjectInteractionType::ItemSofa:
        case ObjectInteractionType::ItemToiletSeat:
        case ObjectInteractionType::ItemComputerDesk:
        case ObjectInteractionType::ItemArmChair:
        case ObjectInteractionType::ItemFridge:
        case ObjectInteractionType::ItemTV:
        case ObjectInteractionType::ItemBath: return UseFurniture(*object, machine.Interacter->interactionType);
        case ObjectInteractionType::ItemBusinessEquipment:
            engine::Log("Interacting with business equipment");
            machine.SwitchTo(Idle);
            return BusinessEquipmentService::ProcessEquipmentData(object->Name());
        }
    }

    static void UseBankThing(engine::Object& thing, ObjectInteractionType kind)
    {
        BankRobberyLogic* bank = BankRobberyLogic::Instance();
        if (!bank)
            return;
        switch (kind) {
        case ObjectInteractionType::ItemBankLaptop: return bank->InteractWith_Computer();
        case ObjectInteractionType::ItemBankAtm: return bank->InteractWith_ATM();
        case ObjectInteractionType::ItemBankCardScanner: return bank->InteractWith_VaultCardScanner();
        default: return bank->TakeVaultAccessCard(thing);
        }
    }

    // The toilet, the desk and the bath are sat at before they ask.
    void UseFurniture(engine::Object& item, ObjectInteractionType type) const
    {
        using enum ObjectInteractionType;
        InteractionHouseService house;
        engine::Object& player = machine.Owner();
        CharacterAnimationManager* animation = machine.CharacterAnimation.Get();
        if (engine::IsOneOf(type, {ItemToiletSeat, ItemComputerDesk, ItemBath}))
            machine.SwitchTo(BodyGesturing);
        switch (type) {
        case ItemBookShelf: return house.InteractWith_Bookshelf(player, item);
        case ItemBed: return house.InteractWith_Bed(machine, item);
        case ItemGuitar: return house.InteractWith_Guitar(player, item);
        case ItemSofa: return house.InteractWith_Sofa(machine, item);
        case ItemToiletSeat: return house.InteractWith_Toilet(item, animation, player);
        case ItemComputerDesk: return house.InteractWith_Computer(item, animation, player);
        case ItemArmChair: return house.InteractWith_ArmChair(machine, item);
        case ItemFridge: return house.InteractWith_Fridge(player, item);
        case ItemTV: return house.InteractWith_TV(player, item);
        case ItemBath: return house.InteractWith_Bath(item, animation, player);
        default: return;
        }
    }

    // A good of the shop is taken, counted and cleared away by the shop itself, which leaves one out of reach on
    // the shelf.
    void PickUp(Handle<engine::Object> item) const
    {
        machine.SwitchTo(PickingUp);
        if (ShopliftManager* shop = ShopliftManager::Instance();
            shop && item && engine::Contains(item->Name(), "Shop_Item"))
            return shop->StealItem(*item);
        // On the machine's own timer, not StartCoroutineWithDelay: the switch to PickingUp above would drop that.
        machine.After(0.5f, [item] { DisableInteractingObject(item); });
        if (BankRobberyLogic* bank = BankRobberyLogic::Instance();
            bank && item && engine::Contains(item->Name(), "MoneyBank"))
            bank->TakeMoney(*item);
    }

    // The item tapped is the one hidden, kept from the tap: by the time it goes the tracker may name another.
    static void DisableInteractingObject(const Handle<engine::Object>& item)
    {
        if (item)
            item->SetActive(false);
    }

    void Confront(const engine::Object& other) const
    {
        const auto* theirs = other.Get<NpcCharacterStateMachine>();
        if (theirs && theirs->IsDead())
            return;
        machine.SetInteractionTargetSceneCharacter(other.Get<NPCCharacter>());
        machine.SwitchTo(Aiming);
    }

    engine::Lifetime listening;
    bool isMovingWithJoystick = true;
};

class PlayerWalkingCharacterState : public PlayerBaseCharacterState {
    using PlayerBaseCharacterState::PlayerBaseCharacterState;

    void Enter() override
    {
        dest = machine.CoordsToGoTo;
        SetPace(2, 20);
        CrossFade(LocomotionSH);
    }

    void Tick(float deltaTime) override
    {
        if (HasReachedDestination(dest, 0.9f))
            return machine.SwitchTo(machine.DoesHaveToAttack ? Attacking : Idle);
        GoTo(dest);
        if (machine.agent->HasPath())
            machine.DrawPathLine(true);
        EaseForwardSpeed(3, deltaTime);
    }

    void Exit() override
    {
        machine.agent->ResetPath();
        machine.ResetDrawPathLine();
        machine.SetIsReadyToProceed(true);
        ResetAnimator();
    }

    Vec3 dest{0};
};

class PlayerConversationCharacterState : public PlayerBaseCharacterState {
    using PlayerBaseCharacterState::PlayerBaseCharacterState;

    void Enter() override
    {
        CrossFade(CharacterAnimation::TalkRegular1);
        StartGoingToInteraction();
        OnPlayerStartedConversation.Raise();
    }

    void Tick(float deltaTime) override
    {
        if (const auto partner = machine.InteractionTargetSceneCharacter)
            Face(partner->Owner().Position());
        if (IsReadyToStartInteractionAction(deltaTime))
            engine::Log("PlayerConversationState IsReadyToStartInteractionAction");
    }
};

class PlayerPickingUpCharacterState : public PlayerBaseCharacterState {
    using PlayerBaseCharacterState::PlayerBaseCharacterState;

    // An item without an anchor is picked up from where the player stands.
    void Enter() override
    {
        isPickingUp = false;
        duration = 1.5f;
        if (!StartGoingToInteraction())
            InteractionStartAction();
    }

    // The bend counts down in the frames' scaled time, so a pause holds it.
    void Tick(float deltaTime) override
    {
        if (IsReadyToStartInteractionAction(deltaTime))
            InteractionStartAction();
        if (!isPickingUp)
            return;
        duration -= deltaTime;
        if (duration <= 0)
            InteractionFinishAction();
    }

    void InteractionStartAction()
    {
        isPickingUp = true;
        CrossFade(CharacterAnimation::PickUpSH);
    }

    void InteractionFinishAction() const
    {
        OnPlayerPickedUpItem.Raise();
        engine::Log("Picked up successfully");
        engine::Log("SWITCHING STATE TO: PlayerFreeMoveState");
        machine.SwitchTo(FreeMove);
    }

    // What is left of the bend, and whether it has begun.
    float duration = 2;
    bool isPickingUp = false;
};

} // namespace

void PlayerCharacterStateMachine::AddPeacefulStates()
{
    AddState(Idle, "PlayerIdleState", std::make_unique<PlayerIdleCharacterState>(*this));
    AddState(BodyGesturing, "PlayerBodyGesturingState", std::make_unique<BodyGesturingCharacterState>(*this, 4));
    AddState(FreeMove, "PlayerFreeMoveState", std::make_unique<PlayerFreeMoveCharacterState>(*this));
    AddState(Walking, "PlayerWalkingState", std::make_unique<PlayerWalkingCharacterState>(*this));
    AddState(Conversation, "PlayerConversationState", std::make_unique<PlayerConversationCharacterState>(*this));
    AddState(PickingUp, "PlayerPickingUpState", std::make_unique<PlayerPickingUpCharacterState>(*this));
}

} // namespace TOVRENNA_FILES::Scripts
