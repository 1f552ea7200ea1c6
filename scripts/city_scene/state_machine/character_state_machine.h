#pragma once

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "scripts/character/body_gesture_type.h"
#include "scripts/foundation/common.h"

#include <map>

namespace TOVRENNA_FILES::Scripts {

class CharacterAnimationManager;
class CharacterStateMachine;
class CharacterWorldUI;
class MainPopupView;
class SceneCharacter;
class TovrennaCharacter;
class WeaponConfig;

// One thing that a character can be doing. The object lives as long as its machine and is entered many times.
class CharacterState {
public:
    explicit CharacterState(CharacterStateMachine& machine) : base(machine) {}
    virtual ~CharacterState() = default;

    virtual void Enter() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void Exit() = 0;

    // Whether a timed gesture that interrupts this state comes back to it.
    virtual bool IsResumed() const { return true; }

protected:
    static constexpr float BlendSeconds = 0.1f;
    static constexpr float ImpactSeconds = 0.2f;

    engine::Object& Body() const;
    static bool HasReachedDestination(engine::Vec3 myPos, engine::Vec3 dest, float stoppingDistance);
    void SetPace(float speed, float acceleration) const;
    void Face(engine::Vec3 point) const;

    void CrossFade(std::string_view animation) const;
    void EaseForwardSpeed(float value, float deltaTime) const;
    void ResetAnimator() const;

    // How far an attack has played on the animator, 1 being all of it; 0 for any other animation.
    static float GetNormalizedTime(const engine::Animator* animator);

    // Plays the machine's gesture, and gives the animator parameter that it set, if any, for EndGesture.
    static std::string_view SwitchGestureAnimation(CharacterStateMachine& characterStateMachine);
    void EndGesture(std::string_view parameter) const;
    // Ends a timed gesture: after that many seconds the animator is let go and the machine goes back.
    void ExitToPreviousStateInTime(float seconds);

    // The moves that the player shares with everyone else. Firing is false without a pistol or a rifle.
    void ThrowRandomBlow() const;
    bool FireWeapon() const;
    // The open popup whose story log takes the fight's lines while the machine's IsTextLogNeeded is set; none
    // otherwise, or when no popup is open.
    MainPopupView* FindFightLog() const;
    // Tells the log of the hit, takes it off the person's health and shows what is left on the health bar.
    void SufferTakenDamage(const TovrennaCharacter& person, MainPopupView* log) const;
    static void LogFight(MainPopupView* log, const std::string& line);
    void Flinch() const;

private:
    CharacterStateMachine& base;
};

// Drives one walking character: it owns a state for each number, and ticks the current one.
// A switch takes effect at once, even from inside a state, and even to the state that is current.
class CharacterStateMachine : public engine::Component {
public:
    using EnemyList = std::vector<Handle<engine::Object>>;
    static constexpr int CriticalDamage = 20;

    // The player's health is the life's. The main screen reads the life again from its file when the game comes back
    // to it, so a wound taken in a 3D scene is saved as it lands; on the stage the fight's answer saves it.
    static void SaveThePlayersWoundAwayFromTheStage();

    // Each machine looks the number up among its own cached states and switches to what it finds; a number without
    // a state does nothing.
    virtual void SwitchCachedState(uint8_t cachedState) = 0;
    // The previous state is the last one that is resumed, so a timed gesture or an impact never becomes the state to
    // come back to. Going back is an ordinary switch to that number: the state left is exited and the one returned to
    // entered, where a bare swap could leave an exited state current. Before the first switch there is nowhere to go
    // back to, and nothing happens. (An obvious fault mended: going back from a gesture that followed a gesture
    // exited the gesture and entered nothing, so the figure stood frozen in a state that no longer ran, and right
    // after the first switch it left the machine with no state at all.)
    void SwitchToPreviousState()
    {
        if (currentState && previousState)
            SwitchCachedState(previousStateNumber);
    }
    CharacterState* GetCurrentState() const { return currentState; }
    std::string_view CurrentStateName() const { return currentStateName; }
    // The number of the state that runs; a switch sets it together with its state. Set alone, it changes only what the
    // tests of walking, running and crouching below read.
    uint8_t CurrentStateEnumRef() const { return currentStateNumber; }
    void SetCurrentStateEnumRef(uint8_t value) { currentStateNumber = value; }

    // By the numbers of NPCStateType, of which the player's walk shares the second.
    bool GetIsInWalkingCurrentState() const { return currentStateNumber == 2 || currentStateNumber == 3; }
    bool GetIsInRunningCurrentState() const { return currentStateNumber == 3; }
    bool GetIsInCrouchingCurrentState() const { return currentStateNumber == 4; }

    // The callback is dropped if the machine has switched by then (an obvious fault mended): a late end of a gesture
    // or a calm-down would otherwise pull the character out of whatever it has begun since, a walk or a fight
    // ordered meanwhile ending three or four seconds in for no reason the player could see.
    void StartCoroutineWithDelay(Action callback, float delay);

    void SetCoordsToGoTo(engine::Vec3 coords) { CoordsToGoTo = coords; }
    void SetIsReadyToProceed(bool value) { IsReadyToProceed = value; }
    void SetDoesHaveToAttack(bool value) { DoesHaveToAttack = value; }
    void SetIsTextLogNeeded(bool value) { IsTextLogNeeded = value; }
    void SetIsInFightPopup(bool value) { IsInFightPopup = value; }
    void SetIsInInteractiveMission(bool value) { IsInInteractiveMission = value; }
    void SetTargetInteractionObject(engine::Object* object) { TargetInteractionObject = object; }
    void SetInteractionTargetSceneCharacter(SceneCharacter* character);
    void SetWeaponConfigCurrent(const Ref<WeaponConfig>& weapon);
    // Whoever lands the hit says whether it is critical; every hitter calls one of CriticalDamage or more so.
    void SetTakenDamage(int value, bool isCritical)
    {
        TakenDamage = value;
        IsCriticalTakenDamage = isCritical;
    }
    // The animation component of the character's own object, for a figure built after the machine took its parts.
    void AssignAnimatorAgainIfNeeded();

    // A mission shares one list among all the soldiers of a side.
    void SetEnemiesList(std::shared_ptr<EnemyList> list) { Enemies = std::move(list); }
    void RegisterEnemy(engine::Object& enemy) { Enemies->emplace_back(enemy); }
    void UnregisterEnemy(engine::Object& enemy);
    engine::Object* GetClosestEnemy(engine::Vec3 position, const engine::Object* excluded) const;
    bool FindNewTarget(const engine::Object* excluded);

    bool IsWithin(const Handle<engine::Object>& other, float range) const;

private:
    CharacterState* currentState = nullptr;
    CharacterState* previousState = nullptr;
    uint8_t previousStateNumber = 0;
    // Read and written through CurrentStateEnumRef.
    uint8_t currentStateNumber = 0;

public:
    // Where to go, and to whom. A walk sets the flag when it ends.
    bool IsReadyToProceed = false;
    engine::Vec3 CoordsToGoTo{0};
    Handle<SceneCharacter> InteractionTargetSceneCharacter;
    // Fighting. No weapon means fists.
    bool DoesHaveToAttack = false;
    bool IsInFightPopup = true;
    bool IsInInteractiveMission = false;
    float AttackRange = 0.7f;
    int TakenDamage = 0;
    bool IsCriticalTakenDamage = false;
    std::shared_ptr<EnemyList> Enemies = std::make_shared<EnemyList>();
    BodyGestureType BodyGestureInUse = BodyGestureType::None;
    Handle<CharacterAnimationManager> CharacterAnimation;
    Handle<CharacterWorldUI> characterWorldUI;
    float timeSinceLastAttack = 0;
    float TimeAttackInterval = 1.5f;
    bool IsTimedGesture = true;
    Ref<WeaponConfig> WeaponConfigCurrent;
    Handle<engine::Object> TargetInteractionObject;
    // What blocks sight; nothing until a machine that looks, the NPC's, sets it.
    engine::LayerMask obstructionMask = 0;
    bool IsTextLogNeeded = false;

    // The animator of CharacterAnimation, and the navigation agent of the character's object, taken once.
    Handle<engine::Animator> animator;
    Handle<engine::NavAgent> agent;

protected:
    // A state goes with the name that the log gives it on entering and leaving it.
    struct CachedState {
        std::unique_ptr<CharacterState> state;
        std::string_view name;
    };
    // Each machine keeps its own, one state for each number, filled as the machine is made.
    class CachedStates {
    public:
        template <class Number>
        void Add(Number number, std::string_view name, std::unique_ptr<CharacterState> state)
        {
            states[static_cast<uint8_t>(number)] = {std::move(state), name};
        }
        const CachedState* Find(uint8_t number) const
        {
            const auto found = states.find(number);
            return found == states.end() ? nullptr : &found->second;
        }

    private:
        std::map<uint8_t, CachedState> states;
    };

    void TakePartsOf(SceneCharacter& character);

    // Exits the current state, keeps it as the previous one when it is resumed, and enters the new one, which may be
    // none.
    void SwitchState(const CachedState* newState, uint8_t newNumber);

    // The first switch, unless an order has come before the first frame: then the first state is where that order
    // goes back to. An obvious fault mended: a figure is often ordered in the frame it is made (a pet sent walking, a
    // guard sent on his round), and the first frame's switch would throw that order away.
    void BeginIn(const CachedState* firstState, uint8_t number);

    // The owner of the subscription to one opponent's blows. Asking again ends the one made before.
    const Lifetime& RenewBlowsFrom(const std::string& fighterUID);

    void Update() override;
    void OnDisable() override { opponents.clear(); }

private:
    std::string_view currentStateName;
    Lifetime visit;
    std::map<std::string, Lifetime> opponents;
};

} // namespace TOVRENNA_FILES::Scripts
