#pragma once

#include "engine/scene/object.h"
#include "engine/ui/widget.h"
#include "scripts/business/records/business_enums.h"
#include "scripts/city/happenings/happening.h"
#include "scripts/foundation/common.h"

#include <deque>
#include <functional>
#include <span>

namespace TOVRENNA_FILES::Scripts {

class BasePopup;
class DisplayOtherCharacterToInteractWith;
class MainPopup;
class SupportPopup;
class HUDScript;
class NPCCharacter;
class PlayerCharacter;
class SceneCharacter;
class TovrennaCharacter;

// The data of one happening: the location that its scenario is played in, packaged under
// "ScriptableObjects/CityHappenings/". The location is a template whose children are, in order, the spawn layouts
// (each with the player's start point first and the people's points second), the exit point and the items.
struct CityHappeningScenarioSO {
    static constexpr std::string_view Folder = "ScriptableObjects/CityHappenings/";

    std::string MainLocationHolder;
    // Authored with the data and read by nothing: the rewards come from the happening's record.
    std::string _spawnersHolder;
    std::string _npcsHolder;
    int RewardMoneyAmount = 0;

    const std::string& GetMainLocationHolder() const { return MainLocationHolder; }

    // Empty when the resource is missing.
    static std::optional<CityHappeningScenarioSO> Load(std::string_view name);
};

// What every happening in the city is made of, and the toolkit its scenario is written with. The manager makes it
// with the scene's parts, initialises it once and deinitialises it when the scene goes. Everything that waits runs
// on the manager, so it ends with the scene.
class CityHappening {
public:
    virtual ~CityHappening();

    virtual void InitializeHappening() = 0;
    virtual Routine StartHappening() = 0;
    virtual void FinishHappening(bool isWin) = 0;
    virtual bool GetStatusHappening() = 0;
    virtual void DeinitializeHappening() = 0;
    virtual Routine MainScenarioHappening() = 0;

    // Whether the life has won a happening of that type; and whether any of the six that the yearly offer draws is
    // still to be won.
    static bool CheckIfHasFinishedHappeningBefore(HappeningType type);
    static bool CheckIfThereAreAnyAvailableHappeningsToShow();

    // Makes from the minimum up to, but without, the maximum candidates of that kind, queues each for a portrait,
    // has the queue photographed when it holds any, and saves the life. No happening uses it.
    void GenerateCharactersVisualsAvatarsForEmployeesCandidates(int minimum, int maximum,
                                                                BusinessEmployeeType employeeType);

    // The toolkit. A dialogue popup's close runs the next queued action; an empty queue does nothing.
    void PrepareLocationSceneAndSpawns();
    NPCCharacter* CreateNPCAtCoords(int index, std::string_view npcTemplate, engine::Object* parent,
                                    engine::Object* spawner);
    Routine LoadAndShowPopup_Intro();
    void ExecuteMainScenario();
    void ExecuteNextActionInQueue();
    void ShowSupportPopup(std::string title, std::string text, std::string iconPath);
    void ShowMainPopupWithText();
    Routine SetDelayWithAction(Action action, float seconds);
    Routine MoveWalkCharacterTo(engine::Vec3 point, Handle<SceneCharacter> character, float delay, bool hasGap);
    Routine MoveRunCharacterTo(engine::Vec3 point, Handle<SceneCharacter> character, bool hasGap, float delay);
    void MoveRunCharacterInstantlyTo(engine::Vec3 point, SceneCharacter& character, bool hasGap);
    void ChaseMainPlayerByNPC(SceneCharacter& character);
    void OutlineNPCColorYellow(NPCCharacter& npc);
    void ToggleJoystickActive(bool isActive);
    Routine RestrictMovement();
    void StartChatBubbles(std::vector<std::string> texts);
    Routine DieNPC(Handle<NPCCharacter> npc);
    void RefreshSubEvents(NPCCharacter& npc);
    engine::Object* FindNextInInteractableItems() const;
    void StartOnHost(Routine routine);

    // Shows a popup of the happening. Its answers do nothing once the scene has gone, and the manager takes it off
    // the queue then, so that no answer of a past visit reaches a happening that no longer exists.
    void ShowOwned(const Ref<MainPopup>& popup);
    void ShowOwned(const Ref<SupportPopup>& popup);
    // The same for a popup that waits its turn: it joins the back of the main queue, and the queue's head is shown.
    void QueueOwned(const Ref<MainPopup>& popup);
    void ForgetPopups();
    void Delay(float seconds, Action action);

    // The standard beginning and end of a happening, which most scenarios follow step by step. A scenario that sets
    // its people up before the overhead camera rises raises it itself.
    void StandardStart(std::span<const int> npcPoints, bool movesPlayerAgain = true, bool restrictsMovement = true,
                       bool raisesTopCamera = true);
    void RaiseTopCamera();
    void StandardFinish(bool isWin);

    // The success popup: its texts and whether it names the reward, as the scenario gives them.
    struct SuccessPopup {
        std::string text;
        std::string consequence;
        std::string storyLine;
        int detailLines = 2;
        int64_t reward = 0;
    };
    void ShowSuccessPopup(const SuccessPopup& popup);

    const Ref<Happening>& Record() const { return CityHappeningInUse; }
    const std::vector<Handle<NPCCharacter>>& NPCs() const { return NPCCharacters; }
    size_t QueuedActions() const { return ActionsQueue.size(); }
    engine::Object* Location() const { return RootObjectOfLocation.Get(); }
    int ChosenSpawner() const { return ChosenSpawnerNum; }
    bool HasEnded() const { return hasEnded; }

protected:
    // A happening begins empty; its own constructor then copies the scene's parts it is made with into the fields of
    // the same meaning, through CopySceneParts, and the counter's panel itself when it takes one.
    CityHappening() = default;
    void CopySceneParts(engine::Component* routineHost, Ref<Happening> cityHappeningInUse,
                        Handle<engine::Object> transformParent,
                        std::optional<CityHappeningScenarioSO> cityHappeningScenarioSo,
                        Handle<PlayerCharacter> playerChar, std::string npcCharacterObj, Handle<HUDScript> hudScript,
                        engine::Widget joystickHolderObj,
                        Handle<DisplayOtherCharacterToInteractWith> displayOtherCharacterToInteractWithAvatar);

    // The steps the collection happenings take alike reach what each of them is set up with.
    friend struct CollectionSteps;

    // The currency of the life, and an amount with thousands separators and no decimals.
    static std::string Money(int64_t amount);
    static std::string FirstNameOf(const NPCCharacter& npc);
    void SubscribeProgression();
    // The common close of a set-up: the popups' progression and the exit, which shows the scenario's
    // success, are heard, and then the scenario's own event, which `subscribeOwn` subscribes (between the two when
    // `ownBeforeExit`); then the happening begins two seconds on when the player chose it in a popup, or shows its
    // intro first.
    void BeginAfterSetUp(Action onExit, const Action& subscribeOwn = {}, bool ownBeforeExit = false);
    void SetIsActivated(bool value) { IsActivated_ = value; }
    bool IsActivated() const { return IsActivated_; }

    // The first ending of a happening counts; a later exit, hit or pick-up finds it over. A mend of an obvious fault:
    // without it the exit area and the scenario's own goal could both report one win, and the player would see two
    // success popups and read the story line twice for it.
    bool EndOnce();

    engine::Component* RoutineHost = nullptr;
    Ref<Happening> CityHappeningInUse;
    Handle<PlayerCharacter> PlayerChar;
    // Our templates are resource paths, which the engine layer spawns in place of a template object.
    std::string NPCCharacterObj;
    std::optional<CityHappeningScenarioSO> CityHappeningScenarioSo;
    Handle<engine::Object> TransformParent;
    Handle<HUDScript> HudScript;
    engine::Widget JoystickHolderObj;
    Handle<DisplayOtherCharacterToInteractWith> DisplayOtherCharacterToInteractWithAvatar;
    engine::Widget HappeningsUIHolder;
    std::deque<Action> ActionsQueue;
    bool HasToShowNPCsChatting = true;
    std::vector<Handle<NPCCharacter>> NPCCharacters;
    // Set by the base alone as it lays out the location; a happening reads them.
    const int& ChosenSpawnerNum = chosenSpawnerNum;
    const Handle<engine::Object>& SpawnerHolderInUse = spawnerHolderInUse;
    const Handle<engine::Object>& ExitPos = exitPos;
    const Handle<engine::Object>& RootObjectOfLocation = rootObjectOfLocation;

    std::vector<Ref<BasePopup>> ownPopups;
    // The main popups whose answers call back into the happening, kept until it ends.
    std::vector<Ref<MainPopup>> answeredByThis;

    // Every subscription of the happening ends with this.
    engine::Lifetime subscriptions;

private:
    Routine ChatBubbles(std::vector<std::string> texts);
    void Own(const Ref<MainPopup>& popup);

    int chosenSpawnerNum = 0;
    Handle<engine::Object> spawnerHolderInUse;
    Handle<engine::Object> exitPos;
    Handle<engine::Object> rootObjectOfLocation;
    bool IsActivated_ = false;
    bool hasEnded = false;
};

} // namespace TOVRENNA_FILES::Scripts
