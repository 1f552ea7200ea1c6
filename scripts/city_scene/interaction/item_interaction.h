#pragma once

#include "engine/physics/physics.h"
#include "engine/quest/message_bus.h"
#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class EnterOrExitCar;
class RHDGameController;

// Decides what a tap on a scene object means: by the tapped collider's tag, then by words in the object's name, the
// first branch that matches. Areas whose objects stand in the scene add their own branches where they are built:
//     const ItemInteraction::Branch Loot({.order = ItemInteraction::Order::MoneyStack, .tag = "Item",
//                                         .nameHas = {"MoneyStack"}, .run = [](ItemInteraction&, Object& item) {...}});
class ItemInteraction : public engine::Component, public engine::MessageHandler {
public:
    // Where a branch stands among the others of its tag: the lower the first.
    struct Order {
        static constexpr int ItemRadio = 10, MoneyStack = 20, ShopItem = 30, EscapePrisonPortal = 40, HouseItem = 50,
                             EscapeVanCar = 60, Sofa = 70, Piano = 80, Guitar = 90, WorkStation = 100, Anything = 1000;
    };

    struct BranchSpec {
        int order = Order::Anything;
        std::string tag;
        // All of the first and none of the second appear in the object's name.
        std::vector<std::string> nameHas;
        std::vector<std::string> nameLacks;
        // Where set, the branch holds only while this says so.
        std::function<bool()> when;
        std::function<void(ItemInteraction& dispatch, engine::Object& hit)> run;
        // A red flash on the object acknowledges the tap.
        bool flashes = true;
    };
    struct Branch {
        explicit Branch(BranchSpec spec);
    };

    // The tap itself, on the first frame of a touch.
    void InteractWithItem(const engine::RayHit& hit);

    // Carries the car-ignition sound, given where the player is made; handed on to the car services.
    Handle<engine::Object> carIginitionSoundObj;
    // The last tapped car or passer-by.
    Handle<engine::Object> interactibleObject;
    Handle<engine::Object> missionTargetIndicator;
    std::string taxiPickupMissionSpawnerName = "Taxi Pickup Spawner";
    // The player's figure, taken as the component starts; this component sits on it.
    Handle<engine::Object> mainPlayerObject;

    void EnableDriving();
    // After the seconds, of game time, the car tapped last stops being held still: a car just entered rolls free.
    void SetKinematicToFalse(float seconds);
    // The thing tapped last that carries an errand's talk: its sphere, which the player walks into, is switched on.
    void PedestrianMission();
    // The taxi's errand taken: the player is put at the wheel of the taxi tapped last.
    void StartTaxiMission();
    void GetInsideCar(engine::Object& car, bool isComingFromHomeOrAssets, bool setTagToPlayer);
    void GetInsideCarForDrivingTest(engine::Object& car, bool isComingFromHomeOrAssets, bool setTagToPlayer);
    static bool CheckIfPlayersCar(std::string_view carName);
    void StartPoliceChase();
    void StartPoliceChaseWithPoliceCar(engine::Object& policeCar);

    // A passer-by and the player face each other for a talk; the talk's end lets both walk again.
    void MakeCharactersFaceEachOtherForInteraction(engine::Object& other);
    static void StopInteractionWithOtherCharacter(engine::Object* other);

    // Mended: after "Interact", both walk again once the person's screen has closed. Nothing else cleared the flag
    // on that path, and the two stood frozen for the rest of the visit.
    void ReleaseWhenTheScreenCloses(Handle<engine::Object> other);

    static ItemInteraction* Instance();

    // The scene's car logic and chase controller, found as the component starts and looked up again when missing.
    EnterOrExitCar* CarLogic();
    RHDGameController* ChaseController();

    // Hears the taxi errand's "Start Spawner" and "StartCar" on the message bus while the component lives.
    void UnregisterWithMessageSystem() override;
    void RegisterWithMessageSystem() override;
    void OnMessage(const std::string& message, const std::string& parameter) override;

    // A talk's own choices answer for themselves: nothing to do here.
    void InteractWith(std::string_view interaction);
    void ConfirmButton();

    // A short red glow on a tapped thing, or a green one on a building; a car asked about glows white a little longer.
    void ShowAndHideOutline(engine::Object& object, float seconds);
    void ShowAndHideOutlineBuilding(engine::Object& object, float seconds);
    void ShowHideOutline(engine::Object& car);

private:
    void Flash(engine::Object& object, float seconds, bool isGreen);
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    Routine FaceEachOther(Handle<engine::Object> other);
    void EnterTheCar(engine::Object& car, bool isComingFromHouse, bool isDrivingTest);
    void TakeTheCarsArrow(engine::Object& car);
    Routine WaitForTheScreen(Handle<engine::Object> other);

    Handle<EnterOrExitCar> carLogic;
    Handle<RHDGameController> chaseController;
};

} // namespace TOVRENNA_FILES::Scripts
