/*
 * Declares the happenings that can be played in the city, each a CityHappening that overrides the
 * same life cycle: initialise, start, main scenario, finish with a win or a loss, and
 * deinitialise. All but the block party pass the scene's parts to the base through CopySceneParts,
 * and those with a counter's panel then store its widget as well. Steps that take time are
 * Routines, which can wait across frames, while the popups and most scenario steps are plain
 * calls. What a happening must remember between steps, such as a count or the cars, sits in its
 * own private fields.
 */
#pragma once

#include "scripts/city_scene/happenings/city_happening.h"

namespace TOVRENNA_FILES::Scripts {

class CityHappeningManager;
// Named below only as the argument of a Ref, so a declaration is enough here; code that uses the
// family members needs the full type.
class TovrennaCharacter;

// A stranger at a street crossing asks to be walked across; a car that touches either of them ends it.
class CH_WalkElderlyAcrossTheRoad : public CityHappening {
public:
    // Made without the counter's panel, which this happening does not show.
    CH_WalkElderlyAcrossTheRoad(engine::Component* routineHost, Ref<Happening> cityHappeningInUse,
                                Handle<engine::Object> transformParent,
                                std::optional<CityHappeningScenarioSO> cityHappeningScenarioSo,
                                Handle<PlayerCharacter> playerChar, std::string npcCharacterObj,
                                Handle<HUDScript> hudScript, engine::Widget joystickHolderObj,
                                Handle<DisplayOtherCharacterToInteractWith> displayOtherCharacterToInteractWithAvatar)
    {
        // The parts belong to the base class, whose members a derived constructor cannot name in
        // its initialiser list, so they are passed on in the body. The moved parameters are spent
        // after this call: anything added below it must not read them.
        CopySceneParts(routineHost, std::move(cityHappeningInUse), std::move(transformParent),
                       std::move(cityHappeningScenarioSo), std::move(playerChar), std::move(npcCharacterObj),
                       std::move(hudScript), joystickHolderObj, std::move(displayOtherCharacterToInteractWithAvatar));
    }

    void InitializeHappening() override;
    // This and MainScenarioHappening return Routines, so they can wait for frames or answers; the
    // void steps of the life cycle run to their end within one call.
    Routine StartHappening() override;
    // The one entry for both endings: isWin tells a win from a loss, so a new way of ending the
    // happening should come through here with the right flag.
    void FinishHappening(bool isWin) override;
    bool GetStatusHappening() override;
    void DeinitializeHappening() override;
    Routine MainScenarioHappening() override;

    void LoadAndShowPopup_Success();
    void LoadAndShowPopup_Outcome_01();
    void LoadAndShowPopup_Outcome_02();
    void Scenario_WalkGrannyCrossTheRoad();
    void HitByTheCarBumper();
    // Returns void, so a caller cannot await the delay: do not count on the popup being up when
    // this call returns.
    void LoadAndShowPopup_Failure_WithDelay();
    void LoadAndShowPopup_Failure();
    // Static because all it needs comes in as arguments. The colour, text and icon path are the
    // same three things HappeningMoodLabel::Show takes, though in another order. The person is a
    // reference, so the caller must have checked its handle first.
    static void SetTextAboveNPC(NPCCharacter& npc, engine::Color colorToUse, std::string text, std::string iconPath);

private:
    // A member coroutine works through this object each time it resumes, so the happening must
    // outlive it or the routine must be stopped first.
    Routine FollowPlayer();
    // Held by Ref, unlike the scene's objects and people, which these classes refer to by Handle.
    std::vector<Ref<TovrennaCharacter>> _maleFamilyMembers;
};

// Three bullies at the warehouses want the player's money. Two rounds of talk decide how it ends.
class CH_RunAwayFromBullies : public CityHappening {
public:
    // Made without the counter's panel, which this happening does not show.
    CH_RunAwayFromBullies(engine::Component* routineHost, Ref<Happening> cityHappeningInUse,
                          Handle<engine::Object> transformParent,
                          std::optional<CityHappeningScenarioSO> cityHappeningScenarioSo,
                          Handle<PlayerCharacter> playerChar, std::string npcCharacterObj, Handle<HUDScript> hudScript,
                          engine::Widget joystickHolderObj,
                          Handle<DisplayOtherCharacterToInteractWith> displayOtherCharacterToInteractWithAvatar)
    {
        // The arguments come in the same order as in the other happenings. HappeningsUIHolder is
        // not assigned here, so it stays as the base class leaves it.
        CopySceneParts(routineHost, std::move(cityHappeningInUse), std::move(transformParent),
                       std::move(cityHappeningScenarioSo), std::move(playerChar), std::move(npcCharacterObj),
                       std::move(hudScript), joystickHolderObj, std::move(displayOtherCharacterToInteractWithAvatar));
    }

    void InitializeHappening() override;
    Routine StartHappening() override;
    void FinishHappening(bool isWin) override;
    bool GetStatusHappening() override;
    void DeinitializeHappening() override;
    Routine MainScenarioHappening() override;

    void LoadAndShowPopup_Success();
    void LoadAndShowPopup_Outcome_01();
    void LoadAndShowPopup_Outcome_02();
    void Scenario_TheyLetYouGo();
    void Scenario_TheyRunAfterYou();
    void Scenario_WalkAwayFromThem();
    void Scenario_ComeToNPCAndHit();
    // As with the street crossing, the delay cannot be awaited from outside.
    void LoadAndShowPopup_Failure_WithDelay();
    void LoadAndShowPopup_Failure();
    // A Routine where the scenarios above are void, so a caller can await its end before going on.
    Routine GiveKiss();

private:
    // Each answer is a label followed by its own action, so the two pairs must not be mixed up:
    // swapped strings or swapped actions still compile. The arguments are taken by value, so they
    // can be kept until the player answers, after the caller has returned.
    void ShowDialogue(std::string title, std::string text, std::string first, Action onFirst, std::string second,
                      Action onSecond);
    // The list is taken by value on purpose: a coroutine keeps its parameters in its own frame, so
    // the runners are still there after it has waited. A reference could dangle as soon as the
    // caller's vector is gone. The handles may still lose their people meanwhile.
    Routine RunOffAndSucceed(std::vector<Handle<NPCCharacter>> runners);
    // The chase, the walk away and the blow are Routines kept private, while the public scenarios
    // are void: code outside the class can set off a scenario but cannot await or stop its timed
    // part.
    Routine Chase();
    Routine WalkAway();
    Routine HitAndRun();
};

// Nine street performers dare the player to dance, gather round, perform and clap.
class CH_StreetPerformanceChallenge : public CityHappening {
public:
    CH_StreetPerformanceChallenge(engine::Component* routineHost, Ref<Happening> cityHappeningInUse,
                                  Handle<engine::Object> transformParent,
                                  std::optional<CityHappeningScenarioSO> cityHappeningScenarioSo,
                                  Handle<PlayerCharacter> playerChar, std::string npcCharacterObj,
                                  Handle<HUDScript> hudScript, engine::Widget joystickHolderObj,
                                  Handle<DisplayOtherCharacterToInteractWith> displayOtherCharacterToInteractWithAvatar,
                                  engine::Widget happeningsUIHolder)
    {
        CopySceneParts(routineHost, std::move(cityHappeningInUse), std::move(transformParent),
                       std::move(cityHappeningScenarioSo), std::move(playerChar), std::move(npcCharacterObj),
                       std::move(hudScript), joystickHolderObj, std::move(displayOtherCharacterToInteractWithAvatar));
        // Stored separately because CopySceneParts takes no panel. The happenings without a
        // counter omit this line.
        HappeningsUIHolder = happeningsUIHolder;
    }

    void InitializeHappening() override;
    Routine StartHappening() override;
    void FinishHappening(bool isWin) override;
    bool GetStatusHappening() override;
    void DeinitializeHappening() override;
    Routine MainScenarioHappening() override;

    void LoadAndShowPopup_Success();
    void LoadAndShowPopup_Outcome_01();
    void LoadAndShowPopup_Outcome_02();
    // A void step: whoever calls it gets nothing back by which to follow the walk and the
    // clapping.
    void Scenario_ComeToPlayerAndClap();

private:
    // Uses this object across frames, as FollowPlayer does, so it must not outlive the happening.
    Routine Crowd();
};

// The three searches: the player walks about and picks things up, with a counter on the HUD. Each keeps the whole
// skeleton of a happening itself; what the three share is in the helpers beside them.

// One pet to find.
class CH_LostPetSearch : public CityHappening {
public:
    CH_LostPetSearch(engine::Component* routineHost, Ref<Happening> cityHappeningInUse,
                     Handle<engine::Object> transformParent,
                     std::optional<CityHappeningScenarioSO> cityHappeningScenarioSo, Handle<PlayerCharacter> playerChar,
                     std::string npcCharacterObj, Handle<HUDScript> hudScript, engine::Widget joystickHolderObj,
                     Handle<DisplayOtherCharacterToInteractWith> displayOtherCharacterToInteractWithAvatar,
                     engine::Widget happeningsUIHolder)
    {
        CopySceneParts(routineHost, std::move(cityHappeningInUse), std::move(transformParent),
                       std::move(cityHappeningScenarioSo), std::move(playerChar), std::move(npcCharacterObj),
                       std::move(hudScript), joystickHolderObj, std::move(displayOtherCharacterToInteractWithAvatar));
        // The panel on which this search shows its counter.
        HappeningsUIHolder = happeningsUIHolder;
    }

    void InitializeHappening() override;
    Routine StartHappening() override;
    void FinishHappening(bool isWin) override;
    bool GetStatusHappening() override;
    void DeinitializeHappening() override;
    Routine MainScenarioHappening() override;

    void LoadAndShowPopup_Success();
    // Takes no argument, so the handler is not told which thing was picked up. With a single pet
    // to find, the class needs no count of its own, unlike the two searches below.
    void PlayerBaseState_OnPlayerPickedUpItem();
};

// Two items, found one after the other along a path line.
class CH_CitywideScavengerHunt : public CityHappening {
public:
    CH_CitywideScavengerHunt(engine::Component* routineHost, Ref<Happening> cityHappeningInUse,
                             Handle<engine::Object> transformParent,
                             std::optional<CityHappeningScenarioSO> cityHappeningScenarioSo,
                             Handle<PlayerCharacter> playerChar, std::string npcCharacterObj,
                             Handle<HUDScript> hudScript, engine::Widget joystickHolderObj,
                             Handle<DisplayOtherCharacterToInteractWith> displayOtherCharacterToInteractWithAvatar,
                             engine::Widget happeningsUIHolder)
    {
        CopySceneParts(routineHost, std::move(cityHappeningInUse), std::move(transformParent),
                       std::move(cityHappeningScenarioSo), std::move(playerChar), std::move(npcCharacterObj),
                       std::move(hudScript), joystickHolderObj, std::move(displayOtherCharacterToInteractWithAvatar));
        // Assigned after the shared parts, as in the pet search; the two steps do not depend on
        // each other.
        HappeningsUIHolder = happeningsUIHolder;
    }

    void InitializeHappening() override;
    Routine StartHappening() override;
    void FinishHappening(bool isWin) override;
    bool GetStatusHappening() override;
    void DeinitializeHappening() override;
    Routine MainScenarioHappening() override;

    void LoadAndShowPopup_Success();
    // Like the pet search's handler it learns only that something was picked up, so the progress
    // has to be read from the count.
    void PlayerBaseState_OnPlayerPickedUpItem();
    // Public, while the count itself is private: code outside the class can add to it and read it,
    // but not set it to a number of its choice.
    void IncrementItemCount();
    int ItemsCollected() const { return _itemsCollected; }

private:
    // A Routine, so there can be a wait between one item and the next. It works on this object's
    // count and must end before the happening goes.
    Routine NextItem();
    // Starts at 0 with each new object, so a hunt begun again with a fresh happening counts from
    // the beginning.
    int _itemsCollected = 0;
};

// Ten pieces of litter in the park.
class CH_CityParkCleanUp : public CityHappening {
public:
    CH_CityParkCleanUp(engine::Component* routineHost, Ref<Happening> cityHappeningInUse,
                       Handle<engine::Object> transformParent,
                       std::optional<CityHappeningScenarioSO> cityHappeningScenarioSo,
                       Handle<PlayerCharacter> playerChar, std::string npcCharacterObj, Handle<HUDScript> hudScript,
                       engine::Widget joystickHolderObj,
                       Handle<DisplayOtherCharacterToInteractWith> displayOtherCharacterToInteractWithAvatar,
                       engine::Widget happeningsUIHolder)
    {
        CopySceneParts(routineHost, std::move(cityHappeningInUse), std::move(transformParent),
                       std::move(cityHappeningScenarioSo), std::move(playerChar), std::move(npcCharacterObj),
                       std::move(hudScript), joystickHolderObj, std::move(displayOtherCharacterToInteractWithAvatar));
        // The counter's widget, kept for as long as the happening so that each pick-up can reach
        // it.
        HappeningsUIHolder = happeningsUIHolder;
    }

    void InitializeHappening() override;
    Routine StartHappening() override;
    void FinishHappening(bool isWin) override;
    bool GetStatusHappening() override;
    void DeinitializeHappening() override;
    Routine MainScenarioHappening() override;

    void LoadAndShowPopup_Success();
    void PlayerBaseState_OnPlayerPickedUpItem();
    // Gives outside code the number to read only; there is no public way to raise it besides the
    // pick-up handler and the life cycle.
    int TrashCollected() const { return _trashCollected; }

private:
    // Belongs to the object, not the class, so two clean-ups never share a count and a new one
    // starts from 0.
    int _trashCollected = 0;
};

// A drag race on the strip, watched by nine: the player takes the wheel of the car in the near lane and the other car
// sets off as the player is seated. Reaching the finish wins, first or not; without the cars the strip is run.
class CH_CarDragRacing : public CityHappening {
public:
    CH_CarDragRacing(engine::Component* routineHost, Ref<Happening> cityHappeningInUse,
                     Handle<engine::Object> transformParent,
                     std::optional<CityHappeningScenarioSO> cityHappeningScenarioSo, Handle<PlayerCharacter> playerChar,
                     std::string npcCharacterObj, Handle<HUDScript> hudScript, engine::Widget joystickHolderObj,
                     Handle<DisplayOtherCharacterToInteractWith> displayOtherCharacterToInteractWithAvatar,
                     engine::Widget happeningsUIHolder)
    {
        CopySceneParts(routineHost, std::move(cityHappeningInUse), std::move(transformParent),
                       std::move(cityHappeningScenarioSo), std::move(playerChar), std::move(npcCharacterObj),
                       std::move(hudScript), joystickHolderObj, std::move(displayOtherCharacterToInteractWithAvatar));
        // As in the searches, the panel is the only part that does not go through CopySceneParts.
        HappeningsUIHolder = happeningsUIHolder;
    }

    void InitializeHappening() override;
    Routine StartHappening() override;
    void FinishHappening(bool isWin) override;
    bool GetStatusHappening() override;
    void DeinitializeHappening() override;
    Routine MainScenarioHappening() override;

    void LoadAndShowPopup_Success();
    void LoadAndShowPopup_Outcome_01();
    // Takes a reference, so the car must exist: check PlayersCar() for null before passing it on.
    void EnableCarDriving(engine::Object& car);
    void SpeedUpOpponentCar();
    void DriveBtnClicked(bool boolean);

    // Null when the handle holds no object, which callers must expect because the strip can also
    // be run without the cars. The pointer does not own the car, so fetch it anew rather than
    // keeping it across frames.
    engine::Object* PlayersCar() const { return _dragRaceCarObj1.Get(); }
    engine::Object* OpponentsCar() const { return _dragRaceCarObj2.Get(); }

private:
    // The start is a plain call and the opponent's drive a Routine, so the other car can move over
    // many frames while the player drives.
    void StartRace();
    Routine RaceOpponent();

    Handle<NPCCharacter> _charactersExtras;
    // The first car is the player's and the second the opponent's, as the two accessors above fix
    // it. Filling them the other way round would compile and hand the player the wrong car.
    Handle<engine::Object> _dragRaceCarObj1;
    Handle<engine::Object> _dragRaceCarObj2;
};

// Three attackers outside the bank; the exit pays what the robbery took.
class CH_BankHeist : public CityHappening {
public:
    CH_BankHeist(engine::Component* routineHost, Ref<Happening> cityHappeningInUse,
                 Handle<engine::Object> transformParent, std::optional<CityHappeningScenarioSO> cityHappeningScenarioSo,
                 Handle<PlayerCharacter> playerChar, std::string npcCharacterObj, Handle<HUDScript> hudScript,
                 engine::Widget joystickHolderObj,
                 Handle<DisplayOtherCharacterToInteractWith> displayOtherCharacterToInteractWithAvatar,
                 engine::Widget happeningsUIHolder)
    {
        CopySceneParts(routineHost, std::move(cityHappeningInUse), std::move(transformParent),
                       std::move(cityHappeningScenarioSo), std::move(playerChar), std::move(npcCharacterObj),
                       std::move(hudScript), joystickHolderObj, std::move(displayOtherCharacterToInteractWithAvatar));
        // Stored here for the same reason as in the other happenings with a panel: the shared
        // copying does not cover it.
        HappeningsUIHolder = happeningsUIHolder;
    }

    void InitializeHappening() override;
    Routine StartHappening() override;
    void FinishHappening(bool isWin) override;
    // Reports false at every stage, even after a win, so it cannot tell how the heist went; the
    // result travels through the flag of FinishHappening.
    bool GetStatusHappening() override { return false; }
    void DeinitializeHappening() override;
    Routine MainScenarioHappening() override;

    void LoadAndShowPopup_Outcome_01();
    void LoadAndShowPopup_Outcome_02();
    void LoadAndShowPopup_Success();
};

// A party of the neighbourhood that has no scenario yet; nothing makes it. It keeps the scene's parts to itself and
// hands the happening's own fields nothing.
class CH_NeighborhoodBlockParty : public CityHappening {
public:
    // The parent, the spawn points and the template are all handles to plain objects, so swapping
    // them in a call still compiles. The order also differs from the other happenings, and the
    // person is given as a template object here, not as a name.
    CH_NeighborhoodBlockParty(engine::Component* host, Handle<engine::Object> parent,
                              Handle<engine::Object> spawnPointsHolder, Handle<PlayerCharacter> player,
                              Handle<engine::Object> npcTemplate, Handle<HUDScript> hud);

    // Empty, like finishing and deinitialising below, so those steps can be called on a party at
    // any time without effect.
    void InitializeHappening() override {}
    Routine StartHappening() override;
    void FinishHappening(bool) override {}
    bool GetStatusHappening() override { return false; }
    void DeinitializeHappening() override {}

private:
    // Private here, though public in the other happenings. Access is checked on the type the call
    // is made through, so a call by way of the base class follows the base's access and still
    // arrives here.
    Routine MainScenarioHappening() override;

    // A raw pointer that the party does not own or delete: the component must outlive it. The
    // fields from here on are initialised in this order, which the constructor's list matches.
    engine::Component* _host;
    Handle<PlayerCharacter> _player;
    Handle<engine::Object> _npcTemplate;
    Handle<engine::Object> _parent;
    Handle<engine::Object> _spawnPointsHolder;
    Handle<HUDScript> _hud;
};

} // namespace TOVRENNA_FILES::Scripts
