/*
 * Decides what a tank does in combat: it looks for enemies, closes in, waits out a random
 * interval, fires, flinches when hit and blows up when destroyed. The states are built once, owned
 * by the machine and re-entered, so whatever they count must be reset on entry. They talk through
 * the machine's fields, above all the target and the time since the last attack, and leave driving
 * and shooting to the tank's equipment component. The usual cycle is Idle, Chasing, Aiming,
 * Attacking and back to Chasing; a lost target leads through Chasing to Idle. Impact returns to
 * Idle, while Destroyed has no way out and ends by removing the tank.
 */
#include "scripts/warlord/missions/vehicles/unit_tank_state_machine.h"

#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/follow_camera.h"
#include "engine/scene/prefab.h"
#include "scripts/city_scene/combat/character_labels.h"
#include "scripts/city_scene/combat/fighter.h"
#include "scripts/city_scene/combat/floating_number.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/stage/action_studio.h"
#include "scripts/warlord/missions/vehicles/equipment_tank.h"
#include "scripts/warlord/missions/warlord_assets.h"
#include "scripts/warlord/missions/warlord_interactive_scenario.h"
#include "scripts/warlord/records/pmc_forces.h"

namespace TOVRENNA_FILES::Scripts {

using State = UnitTankStateMachine::UnitTankStateType;
using engine::Object;

namespace {

const char* NameOfState(State state)
{
    // The names must stand in the order of the enum's values. The remainder below keeps an
    // out-of-range value inside the array, at the price of a wrong name.
    constexpr const char* names[] = {"UnitTankIdleState",      "UnitTankChasingState", "UnitTankAimingState",
                                     "UnitTankAttackingState", "UnitTankImpactState",  "UnitTankDestroyedState"};
    return names[static_cast<size_t>(state) % std::size(names)];
}

// No object, or one without a tank machine, counts as not destroyed.
bool IsDestroyedTank(const Object* object)
{
    const auto* machine = object ? object->Get<UnitTankStateMachine>() : nullptr;
    return machine && machine->IsDestroyed();
}

void LogStateOf(const char* what, const Object* object)
{
    if (const auto* machine = object ? object->Get<UnitTankStateMachine>() : nullptr)
        engine::Log(std::string(what) + NameOfState(machine->State()));
}

// Turns the tank's turret part to face the target about the vertical axis.
void FaceTurret(UnitTankStateMachine& machine)
{
    Object* target = machine.TargetInteractionObject.Get();
    // The turret is taken by position, as the tank's second child, so reordering the children
    // would turn another part. It is set straight to the facing, without easing.
    const auto parts = machine.Owner().Children();
    if (!target || parts.size() < 2)
        return;
    engine::Vec3 direction = target->Position() - machine.Owner().Position();
    direction.y = 0;
    // Normalizing a gap of almost no length would give an unusable direction, so the turret keeps
    // its facing when the target is straight above, below or at the tank.
    if (glm::length(direction) < 1e-5f)
        return;
    parts[1]->SetRotation(engine::LookRotation(glm::normalize(direction)));
}

// Gives each state its log lines, an empty tick and access to the machine. A derived state that
// overrides Enter or Exit calls the base version itself to keep the log.
class UnitTankBaseState : public UnitState {
public:
    UnitTankBaseState(UnitTankStateMachine& machine, const char* name) : UnitStateMachine(machine), name(name) {}
    void Enter() override { engine::Log(std::string("Enter: ") + name); }
    void Exit() override { engine::Log(std::string("Exit: ") + name); }
    void Tick(float) override {}

protected:
    // Measured in squares and with height included; a target exactly at the range is inside, and
    // no target is never in range.
    bool IsInChaseRange() const
    {
        const Object* target = UnitStateMachine.TargetInteractionObject.Get();
        if (!target)
            return false;
        const engine::Vec3 gap = target->Position() - UnitStateMachine.Owner().Position();
        return glm::dot(gap, gap) <= UnitStateMachine.TargetChasingRange * UnitStateMachine.TargetChasingRange;
    }
    // A tank always takes an order to move; nothing holds it back.
    static bool HasCommandToMove() { return true; }
    // A tank has no animator to put back.
    static void ResetAnimator() {}

    // The tank's own machine, whose fields the states read and set.
    UnitTankStateMachine& UnitStateMachine;
    // Not owned: the states pass string literals, which live as long as the program.
    const char* name;
};

// Waits for a target worth chasing. A target kept from before, as after a hit, is taken up again
// without a search; otherwise the tank looks once on entry and then at intervals until it leaves
// this state.
class UnitTankIdleState : public UnitTankBaseState {
public:
    explicit UnitTankIdleState(UnitTankStateMachine& machine) : UnitTankBaseState(machine, "UnitTankIdleState") {}

    void Enter() override
    {
        UnitTankBaseState::Enter();
        if (UnitStateMachine.TargetInteractionObject)
            return;
        UnitStateMachine.DetectAndAssignEnemies();
        UnitStateMachine.FindNewTarget(nullptr);
        // The search above may have found someone already; the repeating one starts only if it did
        // not. Its task is kept in the machine so that Exit can stop it.
        if (!UnitStateMachine.TargetInteractionObject)
            UnitStateMachine.enemySearch = UnitStateMachine.StartRoutine(RepeatEnemySearch(&UnitStateMachine));
    }

    void Tick(float) override
    {
        if (!IsInChaseRange() || !UnitStateMachine.DoesHaveToChase)
            return;
        // A wreck still held as the target does not draw the tank out of Idle.
        if (IsDestroyedTank(UnitStateMachine.TargetInteractionObject.Get())) {
            LogStateOf("TANK's Current State name: ", UnitStateMachine.TargetInteractionObject.Get());
            return;
        }
        engine::Log("In TANK's range!");
        UnitStateMachine.SwitchTo(State::Chasing);
    }

    void Exit() override
    {
        // The search loop has no end of its own and would run on into the other states without
        // this.
        UnitStateMachine.enemySearch.Stop();
        UnitTankBaseState::Exit();
    }

private:
    static Routine RepeatEnemySearch(UnitTankStateMachine* machine)
    {
        // The first pass comes before the first wait. Once a target is found the loop keeps waking
        // every 5 seconds but leaves that target alone, and it searches again if the target
        // disappears.
        for (;;) {
            engine::Log("Trying to search for enemies again");
            if (!machine->TargetInteractionObject) {
                machine->DetectAndAssignEnemies();
                machine->FindNewTarget(nullptr);
            }
            co_await engine::Seconds(5);
        }
    }
};

// Closes the distance until the target is in attack range and attacking is allowed, then hands
// over to Aiming. It is also where a destroyed target is exchanged for another and where a
// vanished one sends the tank back to Idle.
class UnitTankChasingState : public UnitTankBaseState {
public:
    explicit UnitTankChasingState(UnitTankStateMachine& machine) : UnitTankBaseState(machine, "UnitTankChasingState") {}

    void Tick(float) override
    {
        Object* target = UnitStateMachine.TargetInteractionObject.Get();
        // Having no target also reads as out of range, so the vanished target is handled here and
        // the code below has one to work with.
        if (!UnitStateMachine.IsInAttackRange() || !UnitStateMachine.DoesHaveToAttack) {
            if (target)
                MoveToTarget(*target);
            else
                UnitStateMachine.SwitchTo(State::Idle);
            return;
        }
        if (IsDestroyedTank(target)) {
            LogStateOf("TANK's Current State name: ", target);
            // The wreck is taken off the list and also excluded from the search, so it cannot be
            // chosen again even if it was listed twice. A replacement is judged on the next tick,
            // since it may be out of range.
            UnitStateMachine.UnregisterEnemy(*target);
            // With nobody else left the wreck stays the target until it is cleared away; then the tank looks again.
            UnitStateMachine.FindNewTarget(target);
            return;
        }
        if (target)
            UnitStateMachine.SwitchTo(State::Aiming);
    }

private:
    void MoveToTarget(Object& target)
    {
        engine::Log("MOVING tank to target");
        if (UnitStateMachine.EquipmentTankController)
            UnitStateMachine.EquipmentTankController->MoveTankTowardsTarget(&target);
    }
};

// Holds fire until the attack interval has passed, keeping the turret on the target. The interval
// is drawn anew on each entry, but the time already waited is kept in the machine.
class UnitTankAimingState : public UnitTankBaseState {
public:
    explicit UnitTankAimingState(UnitTankStateMachine& machine) : UnitTankBaseState(machine, "UnitTankAimingState") {}

    void Enter() override
    {
        UnitTankBaseState::Enter();
        UnitStateMachine.TimeAttackInterval = random.GetRandomizedFloatBetweenTwoFloats(1, 2.5f);
    }

    void Tick(float deltaTime) override
    {
        // This clock runs here and in Impact, and starts from zero when an attack begins. With an
        // interval of 1.8, 1.0 s of aiming and then a 0.2 s flinch leave 0.6 s to wait if the
        // interval drawn on return is also 1.8.
        UnitStateMachine.timeSinceLastAttack += deltaTime;
        if (!UnitStateMachine.IsInAttackRange()) {
            UnitStateMachine.SwitchTo(State::Chasing);
        } else if (UnitStateMachine.timeSinceLastAttack >= UnitStateMachine.TimeAttackInterval) {
            UnitStateMachine.SwitchTo(State::Attacking);
            // The attack's Enter has just ordered the turret turned by the equipment, so this
            // frame does not also snap it round. The switch to Chasing has no such return and
            // still faces the turret once more.
            return;
        }
        FaceTurret(UnitStateMachine);
    }

private:
    // The state's own random service, which draws from the game's one seedable source.
    ProbabilityAndRandomizerService random;
};

// Orders one shot on entry and then holds the tank for three seconds. The shot belongs to the
// equipment, so leaving this state early does not call it back.
class UnitTankAttackingState : public UnitTankBaseState {
public:
    explicit UnitTankAttackingState(UnitTankStateMachine& machine)
        : UnitTankBaseState(machine, "UnitTankAttackingState")
    {}

    void Enter() override
    {
        UnitTankBaseState::Enter();
        // The state object is reused, so without this reset a second attack would end on its first
        // tick.
        _timeSinceAttacking = 0;
        UnitStateMachine.timeSinceLastAttack = 0;
        if (UnitStateMachine.EquipmentTankController && UnitStateMachine.TargetInteractionObject)
            UnitStateMachine.EquipmentTankController->OnShootTank(UnitStateMachine.TargetInteractionObject.Get());
    }

    void Tick(float deltaTime) override
    {
        _timeSinceAttacking += deltaTime;
        if (_timeSinceAttacking >= _attackDuration)
            UnitStateMachine.SwitchTo(State::Chasing);
        FaceTurret(UnitStateMachine);
    }

private:
    // Long enough for the whole shot: the recoil starts 1 s after the order and takes 0.3 + 0.3 +
    // 1 s, so it is over at about 2.6 s.
    float _attackDuration = 3;
    float _timeSinceAttacking = 0;
};

// A short flinch that shows the damage number and then returns to Idle, from where a living target
// in chase range is taken up again.
class UnitTankImpactState : public UnitTankBaseState {
public:
    explicit UnitTankImpactState(UnitTankStateMachine& machine) : UnitTankBaseState(machine, "UnitTankImpactState") {}

    void Enter() override
    {
        UnitTankBaseState::Enter();
        // The countdown is set on each entry, so the initial value of the field is never counted
        // down. Being hit again during a flinch, if the state is re-entered, starts it over.
        duration = 0.2f;
        FloatingNumber::ShowOver(UnitStateMachine.Owner(), UnitStateMachine.TakenDamage,
                                 UnitStateMachine.IsCriticalTakenDamage);
    }

    void Tick(float deltaTime) override
    {
        duration -= deltaTime;
        UnitStateMachine.timeSinceLastAttack += deltaTime;
        if (duration <= 0)
            UnitStateMachine.SwitchTo(State::Idle);
    }

private:
    float duration = 0.5f;
};

// The end of the tank. It keeps the empty tick of the base, so nothing here leads to another
// state; the routine started on entry removes the tank.
class UnitTankDestroyedState : public UnitTankBaseState {
public:
    explicit UnitTankDestroyedState(UnitTankStateMachine& machine)
        : UnitTankBaseState(machine, "UnitTankDestroyedState")
    {}

    void Enter() override
    {
        UnitTankBaseState::Enter();
        if (UnitStateMachine.characterWorldUI)
            UnitStateMachine.characterWorldUI->ToggleShowHolder(false);
        if (ActionStudio* studio = ActionStudio::Instance())
            studio->GetFollowCamera().Shake(engine::Vec3(0.25f, 0.25f, 0), 0.5f, 10, 90);
        DestroyUnit();
    }

private:
    // A tank of a kind without a wreck goes up in the plain blast and is gone.
    void DestroyUnit()
    {
        const Ref<PMCEquipment>& equipment = UnitStateMachine.PmcEquipment;
        // Only these two types have an asset to load. No equipment or another type gives a null
        // path, and with it the plain blast and an empty wreck name.
        const char* path = !equipment                                        ? nullptr
                           : equipment->Type() == EquipmentType::TankUSA     ? WarlordEquipmentSO::TankUSA
                           : equipment->Type() == EquipmentType::TankRussian ? WarlordEquipmentSO::TankRussian
                                                                             : nullptr;
        const WarlordEquipmentSO* asset = path ? WarlordEquipmentSO::Load(path) : nullptr;
        Object& tank = UnitStateMachine.Owner();
        const std::string blast = asset ? asset->GetDestroyedExplosionFXPrefab() : ActionStudio::ExplosionPrefab;
        // Under the stage's own root, so that the stage's clean-up takes a blast still burning; placed in the world.
        if (Object* effect = engine::Prefab::Spawn(blast, tank.Parent())) {
            effect->SetPosition(tank.Position() + engine::Vec3(0, 2.5f, 0));
            effect->SetRotation(tank.Rotation());
            effect->DestroyAfter(1);
        }
        const std::string wreck = asset ? asset->GetDestroyedPrefab() : std::string();
        UnitStateMachine.StartRoutine(ShakeAndReplace(Handle<Object>(tank), wreck));
    }

    // Both arguments are taken by value, since the caller's wreck name is gone by the time the
    // shaking ends.
    static Routine ShakeAndReplace(Handle<Object> destroyed, std::string wreck)
    {
        // Ten swings in half a second, 0.3 up and down and 0.1 to the sides. The engine's shake swings in a plane, so
        // its first swing runs along both flat axes. The lambda keeps a handle of its own, never the routine's
        // argument.
        const Handle<Object> tank = destroyed;
        const engine::Vec3 rest = tank->LocalPosition();
        const auto tremble = [tank, rest](float x, float y) {
            if (tank)
                tank->SetLocalPosition(rest + engine::Vec3(x * 0.1f, y * 0.3f, x * 0.1f));
        };
        co_await engine::Shake(1, 0.5f, 10, 90, tremble);
        // The tank may have been removed during the half second of shaking, and then there is
        // neither a place for a wreck nor anything to destroy.
        if (!tank)
            co_return;
        // Back to rest before the position is read below, or the wreck would stand wherever the
        // last swing left the tank.
        tank->SetLocalPosition(rest);
        ActionStudio* studio = ActionStudio::Instance();
        Object* root = studio ? studio->GetRootObjectOfPrefab() : nullptr;
        // The wreck is placed in the root's own space, so the tank's world pose is converted. With
        // the root turned 90 degrees about the vertical and the tank 120, the wreck gets 30.
        // Without a root the tank simply disappears.
        if (!wreck.empty() && root)
            engine::Prefab::Spawn(wreck, root, root->ToLocal(tank->Position()),
                                  glm::inverse(root->Rotation()) * tank->Rotation());
        // Last, because the wreck's pose is read from the tank.
        tank->Destroy();
    }
};

} // namespace

void UnitTankStateMachine::Awake()
{
    EquipmentTankController = Owner().Get<EquipmentTank>();
    NavigationAgent = Owner().Get<engine::NavAgent>();
    // The states must exist before Start switches to Idle, since a switch to a number that is not
    // in the map is ignored. Each sits behind its own pointer, so the raw pointers the base
    // machine keeps stay valid while the map grows.
    cachedStates[static_cast<uint8_t>(State::Idle)] = std::make_unique<UnitTankIdleState>(*this);
    cachedStates[static_cast<uint8_t>(State::Chasing)] = std::make_unique<UnitTankChasingState>(*this);
    cachedStates[static_cast<uint8_t>(State::Aiming)] = std::make_unique<UnitTankAimingState>(*this);
    cachedStates[static_cast<uint8_t>(State::Attacking)] = std::make_unique<UnitTankAttackingState>(*this);
    cachedStates[static_cast<uint8_t>(State::Impact)] = std::make_unique<UnitTankImpactState>(*this);
    cachedStates[static_cast<uint8_t>(State::Destroyed)] = std::make_unique<UnitTankDestroyedState>(*this);
}

void UnitTankStateMachine::Start()
{
    // The name and health display is drawn in the screen's own plane over the tank, so it faces the stage camera
    // without a billboard to turn toward it.
    const auto parts = Owner().Children();
    // The display is looked for on the first child of the tank's first child; when it is not there
    // the handle stays empty and the states do without it.
    if (!parts.empty())
        if (const auto holders = parts[0]->Children(); !holders.empty())
            characterWorldUI = holders[0]->Get<CharacterWorldUI>();
    // Both permissions are granted before the first state is entered: Idle will not leave for
    // Chasing without the second, nor Chasing for Aiming without the first.
    DoesHaveToAttack = true;
    DoesHaveToChase = true;
    SwitchTo(State::Idle);
}

void UnitTankStateMachine::SwitchCachedState(uint8_t cachedState)
{
    const auto found = cachedStates.find(cachedState);
    if (found != cachedStates.end())
        SwitchState(found->second.get(), cachedState);
}

void UnitTankStateMachine::SetTargetChasingRange(float range)
{
    TargetChasingRange = range;
    // Setting the range also replaces the obstruction mask, whatever it held before.
    obstructionMask = engine::MaskOf(0);
}

bool UnitTankStateMachine::IsInAttackRange() const
{
    const Object* target = TargetInteractionObject.Get();
    if (!target)
        return false;
    const engine::Vec3 gap = target->Position() - Owner().Position();
    // The edge counts as inside: with a range of 50, a gap of (30, 0, 40) gives 2500 <= 2500.
    return glm::dot(gap, gap) <= AttackRange * AttackRange;
}

void UnitTankStateMachine::RefreshSubEvents(AnimationEventReceiver& receiver)
{
    // The callback captures this machine, so the subscription must not outlast it.
    receiver.GetFighter().OnDamagedNPC.Subscribe(whileSubscribed, [this] { Health_OnDamaged(); });
}

// Only writes to the log; the flinch is not started from here.
void UnitTankStateMachine::Health_OnDamaged()
{
    engine::Log(std::string("NPC's Current State name: ") + NameOfState(State()));
}

void UnitTankStateMachine::DetectAndAssignEnemies()
{
    const bool isAlly = Owner().Get<AllyComp>() != nullptr;
    // A tank marked as both counts as an ally. One marked as neither matches nobody below and ends
    // up with an empty list.
    const bool isEnemy = !isAlly && Owner().Get<EnemyComp>() != nullptr;
    auto kept = std::make_shared<EnemyList>();
    for (const Handle<engine::Collider>& collider :
         engine::Physics::OverlapSphere(Owner().Position(), DetectionRadius)) {
        Object* other = collider ? &collider->Owner() : nullptr;
        if (!other || other == &Owner() || !other->Get<UnitTankStateMachine>())
            continue;
        // Sides are told apart by these marker components alone, and only objects with a tank
        // machine of their own get this far.
        if ((isAlly && other->Get<EnemyComp>()) || (isEnemy && other->Get<AllyComp>()))
            kept->emplace_back(other);
    }
    // A fresh list takes the place of the old one instead of changing it, so others who share the
    // old list keep theirs, and enemies registered by hand are dropped unless the sphere finds
    // them again.
    Enemies = std::move(kept);
}

} // namespace TOVRENNA_FILES::Scripts
