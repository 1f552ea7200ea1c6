#include "scripts/city_scene/state_machine/player_character_state_machine.h"

#include "engine/core/clock.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "scripts/business/business_data_service.h"
#include "scripts/city/crime_scenes/bank/bank_heist.h"
#include "scripts/city/crime_scenes/shop/shoplift.h"
#include "scripts/city_scene/characters/interacter.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/home/interaction_house_service.h"
#include "scripts/city_scene/movement/joystick.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/city_scene/shell/hud_script.h"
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
        if (CharacterStateMachine.CityGeneralSceneManager)
            CharacterStateMachine.CityGeneralSceneManager->ToggleEnableJoystick(false);
        if (!CharacterStateMachine.animator)
            return;
        CrossFade(LocomotionSH);
        CharacterStateMachine.animator->SetFloat(AnimationConstants::AnimationParameterHashName::ForwardSpeedParamHash,
                                                 0);
    }

    void Tick(float) override {}
    void Exit() override { ResetAnimator(); }
};

// Plays the machine's gesture; a timed one ends by itself four seconds in.
class PlayerBodyGesturingCharacterState : public PlayerBaseCharacterState {
    using PlayerBaseCharacterState::PlayerBaseCharacterState;

    static constexpr float TimedGestureSeconds = 4;

    void Enter() override
    {
        if (CharacterStateMachine.IsTimedGesture)
            ExitStateIn(TimedGestureSeconds);
        _animationInUse = SwitchGestureAnimation(CharacterStateMachine);
    }

    void Tick(float) override {}

    // A wave and a blown kiss are triggers, which leaving the state leaves alone; a bool is switched off.
    void Exit() override { EndGesture(_animationInUse); }

    // A gesture is never the state that a later gesture comes back to. A mend of an obvious fault: resumed, a gesture
    // that ended after another would leave the figure in a state already left, with nothing entered, standing frozen
    // until something else moved it.
    bool IsResumed() const override { return false; }

    // The routine runs on the machine.
    void ExitStateIn(float seconds) { ExitToPreviousStateInTime(seconds); }

    // The trigger or bool that the gesture set; none for one that plays a state of its own.
    std::string_view _animationInUse;
};

class PlayerFreeMoveCharacterState : public PlayerBaseCharacterState {
    using PlayerBaseCharacterState::PlayerBaseCharacterState;

    void Enter() override
    {
        if (SceneHelperService().IfSceneIsMain())
            return CharacterStateMachine.SwitchTo(Idle);
        OnPlayerIsStanding.Raise();
        if (CharacterStateMachine.CityGeneralSceneManager)
            CharacterStateMachine.CityGeneralSceneManager->ToggleEnableJoystick(true);
        if (const engine::Object* holder = engine::World::FindByTag("Joystick"))
            floatingJoystick = holder->Get<JoystickTovrenna>();
        CharacterStateMachine.agent->speed = 4;
        CharacterStateMachine.agent->stoppingDistance = 0;
        isMovingWithJoystick = true;
        HUDScript::OnInteractionEvent.Subscribe(listening,
                                                [this] { StateMachine_InteractionsHUD_OnInteractionEvent(); });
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
        if (glm::dot(CharacterStateMachine.CoordsToGoTo, CharacterStateMachine.CoordsToGoTo) >= 1e-10f)
            CharacterStateMachine.DrawPathLine(false);
    }

    // The walk that a tap on the town began is ended here too: since the stick no longer re-aims the agent every
    // frame (below), a path left over would carry the player on through the next state.
    void Exit() override
    {
        listening.Renew();
        CharacterStateMachine.agent->ResetPath();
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
        const float h = floatingJoystick ? floatingJoystick->Horizontal() : 0;
        const float v = floatingJoystick ? floatingJoystick->Vertical() : 0;
        if (h == 0 && v == 0)
            return;
        CharacterStateMachine.agent->SetEnabled(true);
        // A player stopped to talk to someone stays put until the talk is over: the town's talk stops this agent
        // until the person's screen closes, and the mover holds it by the same flag. Let go here, a stick still
        // pushed as the talk began would walk the player off from the person spoken to (an obvious fault mended).
        if (!Globals().IS_INTERACTING_WITH_OTHER_CHARACTER)
            CharacterStateMachine.agent->isStopped = false;
        const float yaw = CharacterStateMachine.MainCameraTransform
                              ? engine::YawOf(CharacterStateMachine.MainCameraTransform->Rotation())
                              : 0;
        const Vec3 direction = engine::Euler(0, yaw, 0) * Vec3(h, 0, v);
        if (CharacterStateMachine.agent->IsOnNavMesh())
            CharacterStateMachine.agent->SetDestination(Body().Position() + direction);
    }

    void StateMachine_InteractionsHUD_OnInteractionEvent() const
    {
        const Handle<engine::Object> object = CharacterStateMachine.Interacter->interactingObject;
        engine::Log("StateMachine_InteractionsHUD_OnInteractionEvent");
        engine::Log(std::string("stateMachine.Interacter.isInsideInteractionRadius: ") +
                    (CharacterStateMachine.Interacter->isInsideInteractionRadius ? "True" : "False"));
        // A radius whose object has gone since the player walked into it offers nothing: an obvious fault mended, as
        // acting on the object that is no more would end the tap in a fault.
        if (!CharacterStateMachine.Interacter->isInsideInteractionRadius || !object)
            return;
        engine::Log("StateMachine_InteractionsHUD_OnInteractionEvent INSIDE");
        switch (CharacterStateMachine.Interacter->interactionType) {
        case ObjectInteractionType::PickUpItem: return PickUp(object);
        case ObjectInteractionType::Dialogue: return Confront(*object);
        case ObjectInteractionType::None: return;
        case ObjectInteractionType::ItemBankLaptop:
        case ObjectInteractionType::ItemBankAtm:
        case ObjectInteractionType::ItemBankCardScanner:
        case ObjectInteractionType::ItemBankIDCard:
            return UseBankThing(*object, CharacterStateMachine.Interacter->interactionType);
        case ObjectInteractionType::ItemBookShelf:
        case ObjectInteractionType::ItemBed:
        case ObjectInteractionType::ItemGuitar:
        case ObjectInteractionType::ItemSofa:
        case ObjectInteractionType::ItemToiletSeat:
        case ObjectInteractionType::ItemComputerDesk:
        case ObjectInteractionType::ItemArmChair:
        case ObjectInteractionType::ItemFridge:
        case ObjectInteractionType::ItemTV:
        case ObjectInteractionType::ItemBath:
            return UseFurniture(*object, CharacterStateMachine.Interacter->interactionType);
        case ObjectInteractionType::ItemBusinessEquipment:
            engine::Log("Interacting with business equipment");
            CharacterStateMachine.SwitchTo(Idle);
            return BusinessEquipmentService().ProcessEquipmentData(object->Name());
        }
    }

    // The machines are not handed the player: the bank's dialogs need no transform to find their parent in our
    // engine layer (see BankRobberyLogic::InteractWith_ATM).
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
        engine::Object& player = CharacterStateMachine.Owner();
        CharacterAnimationManager* animation = CharacterStateMachine.CharacterAnimation.Get();
        if (engine::IsOneOf(type, {ItemToiletSeat, ItemComputerDesk, ItemBath}))
            CharacterStateMachine.SwitchTo(BodyGesturing);
        switch (type) {
        case ItemBookShelf: return house.InteractWith_Bookshelf(player, item);
        case ItemBed: return house.InteractWith_Bed(CharacterStateMachine, item);
        case ItemGuitar: return house.InteractWith_Guitar(player, item);
        case ItemSofa: return house.InteractWith_Sofa(CharacterStateMachine, item);
        case ItemToiletSeat: return house.InteractWith_Toilet(item, animation, player);
        case ItemComputerDesk: return house.InteractWith_Computer(item, animation, player);
        case ItemArmChair: return house.InteractWith_ArmChair(CharacterStateMachine, item);
        case ItemFridge: return house.InteractWith_Fridge(player, item);
        case ItemTV: return house.InteractWith_TV(player, item);
        case ItemBath: return house.InteractWith_Bath(item, animation, player);
        default: return;
        }
    }

    // A good of the shop is taken, counted and cleared away by the shop itself, which leaves one out of reach on
    // the shelf. An obvious fault mended: the shop's goods light the hand button, and a good taken with it would
    // otherwise vanish from the shelf without being counted as stolen or seen by the staff.
    void PickUp(Handle<engine::Object> item) const
    {
        CharacterStateMachine.SwitchTo(PickingUp);
        if (ShopliftManager* shop = ShopliftManager::Instance();
            shop && item && engine::Contains(item->Name(), "Shop_Item"))
            return shop->StealItem(*item);
        // On the machine's own timer, not StartCoroutineWithDelay: the switch to PickingUp above would drop that.
        CharacterStateMachine.After(0.5f, [item] { DisableInteractingObject(item); });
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
        CharacterStateMachine.SetInteractionTargetSceneCharacter(other.Get<NPCCharacter>());
        CharacterStateMachine.SwitchTo(Aiming);
    }

    engine::Lifetime listening;
    bool isMovingWithJoystick = true;
    // The on-screen stick, found as the state is entered; none on a screen without one.
    Handle<JoystickTovrenna> floatingJoystick;
};

class PlayerWalkingCharacterState : public PlayerBaseCharacterState {
    using PlayerBaseCharacterState::PlayerBaseCharacterState;

    void Enter() override
    {
        dest = CharacterStateMachine.CoordsToGoTo;
        SetPace(2, 20);
        CrossFade(LocomotionSH);
    }

    void Tick(float deltaTime) override
    {
        if (HasReachedDestination(Body().Position(), dest, 0.9f))
            return CharacterStateMachine.SwitchTo(CharacterStateMachine.DoesHaveToAttack ? Attacking : Idle);
        GoTo(dest);
        if (CharacterStateMachine.agent->HasPath())
            CharacterStateMachine.DrawPathLine(true);
        EaseForwardSpeed(3, deltaTime);
    }

    void Exit() override
    {
        CharacterStateMachine.agent->ResetPath();
        CharacterStateMachine.ResetDrawPathLine();
        CharacterStateMachine.SetIsReadyToProceed(true);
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

    // Straight at the partner's figure, up or down as well as round.
    void Tick(float deltaTime) override
    {
        if (const auto partner = CharacterStateMachine.InteractionTargetSceneCharacter) {
            const Handle<engine::Object> figure = partner->CharacterObject;
            Body().LookAt(figure ? figure->Position() : partner->Owner().Position());
        }
        if (IsReadyToStartInteractionAction(deltaTime))
            engine::Log("PlayerConversationState IsReadyToStartInteractionAction");
    }

    void Exit() override { ResetAnimator(); }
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

    void Exit() override { ResetAnimator(); }

    void InteractionFinishAction() const
    {
        OnPlayerPickedUpItem.Raise();
        engine::Log("Picked up successfully");
        engine::Log("SWITCHING STATE TO: PlayerFreeMoveState");
        CharacterStateMachine.SwitchTo(FreeMove);
    }

    // What is left of the bend, and whether it has begun.
    float duration = 2;
    bool isPickingUp = false;
};

} // namespace

void PlayerCharacterStateMachine::AddPeacefulStates()
{
    cachedStates.Add(Idle, "PlayerIdleState", std::make_unique<PlayerIdleCharacterState>(*this));
    cachedStates.Add(BodyGesturing, "PlayerBodyGesturingState",
                     std::make_unique<PlayerBodyGesturingCharacterState>(*this));
    cachedStates.Add(FreeMove, "PlayerFreeMoveState", std::make_unique<PlayerFreeMoveCharacterState>(*this));
    cachedStates.Add(Walking, "PlayerWalkingState", std::make_unique<PlayerWalkingCharacterState>(*this));
    cachedStates.Add(Conversation, "PlayerConversationState",
                     std::make_unique<PlayerConversationCharacterState>(*this));
    cachedStates.Add(PickingUp, "PlayerPickingUpState", std::make_unique<PlayerPickingUpCharacterState>(*this));
}

} // namespace TOVRENNA_FILES::Scripts
