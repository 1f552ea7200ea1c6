#include "scripts/city_scene/interaction/item_interaction.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/quest/message_bus.h"
#include "engine/quest/quest.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "scripts/character/avatar/face_booth.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/city/police/police_chase.h"
#include "scripts/city/vehicles/car_models.h"
#include "scripts/city/vehicles/enter_or_exit_car.h"
#include "scripts/city/vehicles/vehicle_collision_helper.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/components/scene_helpers.h"
#include "scripts/city_scene/interaction/interaction_city_service.h"
#include "scripts/city_scene/interaction/interaction_other_character_service.h"
#include "scripts/city_scene/missions/target_indicator.h"
#include "scripts/city_scene/movement/mover.h"
#include "scripts/city_scene/pedestrians/pedestrian_service.h"
#include "scripts/city_scene/town/city_place.h"
#include "scripts/details_actions/details/dynamic_details_actions_view.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/scenes/scene_helper_service.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/property/records/vehicles.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;

std::vector<ItemInteraction::BranchSpec>& Branches()
{
    static std::vector<ItemInteraction::BranchSpec> branches;
    return branches;
}

bool Matches(const ItemInteraction::BranchSpec& branch, const Object& object)
{
    const std::string& name = object.Name();
    return object.Tag() == branch.tag &&
           std::ranges::all_of(branch.nameHas, [&](const std::string& word) { return engine::Contains(name, word); }) &&
           std::ranges::none_of(branch.nameLacks,
                                [&](const std::string& word) { return engine::Contains(name, word); }) &&
           (!branch.when || branch.when());
}

// The branches of the town itself; the crime scenes, the home and the office add theirs.
const ItemInteraction::Branch Radio({.order = ItemInteraction::Order::ItemRadio,
                                     .tag = "Item",
                                     .nameHas = {"Item_Radio"},
                                     .run =
                                         [](ItemInteraction& dispatch, Object& radio) {
                                             dispatch.interactibleObject = radio;
                                             dispatch.PedestrianMission();
                                         },
                                     .flashes = false});
const ItemInteraction::Branch Anything({.tag = "Item", .run = [](ItemInteraction&, Object&) {}});
const ItemInteraction::Branch Person({.tag = "Person", .run = [](ItemInteraction&, Object&) {}});
const ItemInteraction::Branch Building({.tag = "Building",
                                        .run =
                                            [](ItemInteraction& dispatch, Object& tapped) {
                                                engine::Log("Building clicked");
                                                // An awning or a porch answers for its building.
                                                Object& building = !tapped.Get<CityPlace>() && tapped.Parent() &&
                                                                           tapped.Parent()->Get<CityPlace>()
                                                                       ? *tapped.Parent()
                                                                       : tapped;
                                                dispatch.ShowAndHideOutlineBuilding(building, 0.2f);
                                                // Beyond the glow, the building itself answers by what it is: the
                                                // town's service leaves open how a tap reaches a home, an office or a
                                                // shop, and our town routes it by the building's own CityPlace, the
                                                // only door into them from the street.
                                                if (const auto* place = building.Get<CityPlace>())
                                                    InteractionCityService().InteractWith(dispatch.Owner(), *place);
                                            },
                                        .flashes = false});
const ItemInteraction::Branch ChaseCar({.order = 10,
                                        .tag = "DriveableCar",
                                        .nameHas = {"Police", "Chase"},
                                        .run = [](ItemInteraction&, Object&) {},
                                        .flashes = false});
const ItemInteraction::Branch Car({.order = 20,
                                   .tag = "DriveableCar",
                                   .run =
                                       [](ItemInteraction& dispatch, Object& car) {
                                           dispatch.interactibleObject = car;
                                           // A car that carries a quest giver, as the taxi, offers its errand.
                                           // Mended: a giver with no talk trigger has no sphere for the errand
                                           // to switch on, so the tap did nothing; it starts its talk at once.
                                           if (auto* giver = car.Get<engine::QuestGiver>()) {
                                               if (auto* pedestrian = car.Get<PedestrianScript>();
                                                   pedestrian && pedestrian->HasTalkTrigger())
                                                   return pedestrian->PedestrianMission();
                                               if (const auto* player = engine::World::Find<PlayerCharacter>())
                                                   giver->StartDialogue(player->GetPlayerObject());
                                               return;
                                           }
                                           InteractionCityService().InteractWith_DriveCar(
                                               dispatch.Owner(), dispatch.carIginitionSoundObj.Get(), car.Name());
                                           dispatch.ShowHideOutline(car);
                                       },
                                   .flashes = false});
const ItemInteraction::Branch
    Pedestrian({.tag = "Pedestrian",
                .run =
                    [](ItemInteraction& dispatch, Object& pedestrian) {
                        engine::Log("Pedestrian");
                        dispatch.interactibleObject = pedestrian;
                        // A quest giver or an errand's target: walking up starts the talk.
                        if (auto* script = pedestrian.Get<PedestrianScript>(); script && script->HasTalkTrigger())
                            return script->PedestrianMission();
                        // Only someone who carries a life of their own can be talked to.
                        const auto* record = pedestrian.Get<GetTovrennaCharacterScript>();
                        if (!record || !record->CharacterData)
                            return;
                        dispatch.MakeCharactersFaceEachOtherForInteraction(pedestrian);
                        const auto* figure = pedestrian.Get<NPCCharacter>();
                        if (auto* closeUp = DisplayOtherCharacterToInteractWith::Instance();
                            closeUp && figure && figure->Customization)
                            closeUp->ShowOtherCharacter(record->CharacterData, *figure->Customization);
                        // The player's transform, which the original took for placing the conversation's popup, is not
                        // handed on: our popups stand at the top of the views by themselves (the engine layer).
                        InteractionOtherCharacterService().InteractWith_OtherCharacter(record->CharacterData,
                                                                                       pedestrian);
                    },
                .flashes = false});

} // namespace

ItemInteraction::Branch::Branch(BranchSpec spec)
{
    auto& branches = Branches();
    const auto after = std::ranges::upper_bound(branches, spec.order, {}, &BranchSpec::order);
    branches.insert(after, std::move(spec));
}

ItemInteraction* ItemInteraction::Instance()
{
    return engine::World::Find<ItemInteraction>();
}

void ItemInteraction::OnEnable()
{
    // Mended: a talk that was cut short by leaving the scene left the flag set, and everyone frozen in the next.
    Globals().IS_INTERACTING_WITH_OTHER_CHARACTER = false;
}

// The figure itself: our GetPlayerObject answers with the car while one is driven, and the home's branches need the
// figure that sits, plays and walks.
void ItemInteraction::Start()
{
    if (const PlayerCharacter* player = engine::World::Find<PlayerCharacter>())
        mainPlayerObject = player->Owner();
    carLogic = EnterOrExitCar::Instance();
    chaseController = RHDGameController::Instance();
    RegisterWithMessageSystem();
}

EnterOrExitCar* ItemInteraction::CarLogic()
{
    if (!carLogic)
        carLogic = EnterOrExitCar::Instance();
    return carLogic.Get();
}

RHDGameController* ItemInteraction::ChaseController()
{
    if (!chaseController)
        chaseController = RHDGameController::Instance();
    return chaseController.Get();
}

void ItemInteraction::OnDestroy()
{
    UnregisterWithMessageSystem();
}

void ItemInteraction::RegisterWithMessageSystem()
{
    const auto hear = [this](std::string message, std::string parameter) {
        engine::MessageBus::Listen(*this, std::move(message), std::move(parameter),
                                   [this](const std::string& said, const std::string& with) { OnMessage(said, with); });
    };
    hear("Start Spawner", taxiPickupMissionSpawnerName);
    hear("StartCar", "StartCar");
}

void ItemInteraction::UnregisterWithMessageSystem()
{
    engine::MessageBus::StopListening(*this);
}

// The taxi's errand seats the player; a passenger who has got in or out lets the taxi drive on.
void ItemInteraction::OnMessage(const std::string& message, const std::string&)
{
    if (message == "Start Spawner")
        return StartTaxiMission();
    if (message != "StartCar" || !interactibleObject)
        return;
    if (auto* body = interactibleObject->Get<engine::RigidBody>())
        body->SetKinematic(false);
    EnableDriving();
}

void ItemInteraction::InteractWith(std::string_view) {}

void ItemInteraction::ConfirmButton() {}

void ItemInteraction::SetKinematicToFalse(float seconds)
{
    After(seconds, [this] {
        if (auto* body = interactibleObject ? interactibleObject->Get<engine::RigidBody>() : nullptr)
            body->SetKinematic(false);
    });
}

void ItemInteraction::PedestrianMission()
{
    if (!interactibleObject)
        return;
    if (auto* sphere = interactibleObject->Get<engine::Collider>();
        sphere && sphere->Shape().kind == engine::ColliderShape::Kind::Sphere)
        sphere->SetEnabled(true);
}

namespace {

// The car that offers the taxi's errand: it has a quest giver and a cabbie's quest. The offer is also taken by walking
// up to the taxi, and the next fare is called after each one, so the car tapped last need not be the taxi.
bool OffersTaxiShift(const Object& car)
{
    const auto* giver = car.Get<PedestrianScript>();
    return car.Get<engine::QuestGiver>() && giver && giver->currentQuest &&
           engine::Contains(giver->currentQuest->Name(), "SimpleMission06");
}

Object* ShiftTaxi(Object* tapped)
{
    if (tapped && OffersTaxiShift(*tapped))
        return tapped;
    for (engine::QuestGiver* giver : engine::World::FindAll<engine::QuestGiver>())
        if (OffersTaxiShift(giver->Owner()))
            return &giver->Owner();
    return nullptr;
}

} // namespace

void ItemInteraction::StartTaxiMission()
{
    Object* shiftTaxi = ShiftTaxi(interactibleObject.Get());
    if (!shiftTaxi)
        return;
    // Seated in a parked car instead, the cabbie would have stolen it.
    interactibleObject = *shiftTaxi;
    Object& taxi = *shiftTaxi;
    EnableDriving();
    if (EnterOrExitCar* cars = CarLogic())
        cars->EnterTheCar(taxi);
    TakeTheCarsArrow(taxi);
    taxi.SetTag("Player");
    SetKinematicToFalse(1.5f);
}

void ItemInteraction::InteractWithItem(const engine::RayHit& hit)
{
    if (engine::Clock::TimeScale() == 0 || !hit.collider)
        return;
    Object& object = hit.collider->Owner();
    // A building that has turned see-through in front of the player lets no tap through. Our renderer fades a
    // building by moving it to its own layer, not by giving it a material of its own, so the layer is what tells.
    if (object.Layer() == SeeThroughLayer)
        return;
    for (const BranchSpec& branch : Branches()) {
        if (!Matches(branch, object))
            continue;
        VibrationService::Instance().VibrateHaptic();
        const Handle<Object> tapped = object;
        branch.run(*this, object);
        if (branch.flashes && tapped)
            ShowAndHideOutline(*tapped, 0.2f);
        return;
    }
}

void ItemInteraction::ShowAndHideOutline(Object& object, float seconds)
{
    Flash(object, seconds, false);
}

void ItemInteraction::ShowAndHideOutlineBuilding(Object& object, float seconds)
{
    Flash(object, seconds, true);
}

// The car's outline switched on for 0.75 s. Our outline is a setting of each model rather than one component of the
// car whose colour its template set (the engine layer): a car's body is made of several models, each glows white,
// the car outline's colour here, and goes back to how it was.
void ItemInteraction::ShowHideOutline(Object& car)
{
    for (engine::MeshRenderer* model : car.GetAllInChildren<engine::MeshRenderer>()) {
        if (model->posedOnProcessor)
            continue;
        const std::optional<engine::Outline> before = model->outline;
        model->outline = engine::Outline{.color = {1, 1, 1, 1}, .width = 0.04f};
        After(0.75f, [glowing = Handle<engine::MeshRenderer>(model), before] {
            if (glowing)
                glowing->outline = before;
        });
    }
}

// A person glows through the figure's own outline; a thing or a building through its model's, which then goes back
// to what it was.
void ItemInteraction::Flash(Object& object, float seconds, bool isGreen)
{
    auto* person = object.Get<NPCPlainCharacter>();
    if (!person || !person->Customization) {
        auto* model = object.Get<engine::MeshRenderer>();
        if (!model || model->posedOnProcessor)
            return;
        const std::optional<engine::Outline> before = model->outline;
        model->outline =
            engine::Outline{.color = isGreen ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0, 0, 1}, .width = 0.05f};
        After(seconds, [flashed = Handle<engine::MeshRenderer>(model), before] {
            if (flashed)
                flashed->outline = before;
        });
        return;
    }
    person->ToggleOutlineShader(true);
    if (isGreen)
        person->SetOutlineShaderColorToGreen();
    else
        person->SetOutlineShaderColorToRed();
    const Handle<NPCPlainCharacter> flashed = person;
    After(seconds, [flashed] {
        if (flashed)
            flashed->ToggleOutlineShader(false);
    });
}

// The car is made the player's to drive. Three of the steps are the car logic's, as the player gets in at once after
// this on every road here:
// - The car keeps its collision layer: our physics has no layer for the player, and what must tell the player's car
//   from the others (the chase, the police, the collision helper) asks PlayerVehicle, which entering the car sets.
// - A traffic car leaves the traffic, and its theft sets the police on, where its driver is thrown out at the door
//   (EnterOrExitCar::ThrowOutPersonFromCar). The original engine destroyed the traffic's component of the car at the
//   end of the frame, after that entering had found it and thrown the driver out; ours would take it at once, and
//   the driver would stay in a car the player drives, so the car logic takes the car out of the traffic itself, with
//   the same test of whose car it is and whether an errand is in hand (the engine layer).
// - The arrow over the car is made by the car logic's ShowCarArrow as the player gets in, from our arrow's builder,
//   which draws it at its size a little over the roof; the template's own scale and offset belong to a model we do
//   not have (the engine layer). The dispatcher takes it as its missionTargetIndicator once the player is in.
void ItemInteraction::EnableDriving()
{
    if (!interactibleObject)
        return;
    Object& car = *interactibleObject;
    SetCarDriven(car, true);
    if (VehicleCollisionHelper* helper = car.Get<VehicleCollisionHelper>())
        helper->ShowCarSpeedText(true);
}

void ItemInteraction::TakeTheCarsArrow(Object& car)
{
    if (auto* arrow = car.GetInChildren<TargetIndicator>())
        missionTargetIndicator = arrow->Owner();
}

void ItemInteraction::EnterTheCar(Object& car, bool isComingFromHouse, bool isDrivingTest)
{
    interactibleObject = car;
    EnableDriving();
    if (EnterOrExitCar* cars = CarLogic()) {
        cars->isComingFromHouse = isComingFromHouse;
        if (isDrivingTest)
            cars->EnterCarForDrivingTest(car);
        else
            cars->EnterTheCar(car);
    }
    if (!isDrivingTest)
        TakeTheCarsArrow(car);
}

void ItemInteraction::GetInsideCar(Object& car, bool isComingFromHomeOrAssets, bool setTagToPlayer)
{
    EnterTheCar(car, isComingFromHomeOrAssets, false);
    if (setTagToPlayer)
        car.SetTag("Player");
    SetKinematicToFalse(1.5f);
}

void ItemInteraction::GetInsideCarForDrivingTest(Object& car, bool isComingFromHomeOrAssets, bool setTagToPlayer)
{
    EnterTheCar(car, isComingFromHomeOrAssets, true);
    if (setTagToPlayer)
        car.SetTag("Player");
    SetKinematicToFalse(1.5f);
}

bool ItemInteraction::CheckIfPlayersCar(std::string_view carName)
{
    const auto property = CharacterService::GET_MainCharacterData()->CharacterPropertyData();
    if (!property)
        return false;
    return std::ranges::any_of(property->CarsDataList(),
                               [&](const Ref<VehicleCar>& car) { return car && car->PrefabName() == carName; });
}

void ItemInteraction::StartPoliceChase()
{
    if (RHDGameController* chase = ChaseController())
        chase->StartPoliceChase();
}

void ItemInteraction::StartPoliceChaseWithPoliceCar(Object& policeCar)
{
    if (RHDGameController* chase = ChaseController())
        chase->StartPoliceChaseWithCurrentPoliceCar(policeCar);
}

void ItemInteraction::MakeCharactersFaceEachOtherForInteraction(Object& other)
{
    interactibleObject = other;
    StartRoutine(FaceEachOther(other));
}

Routine ItemInteraction::FaceEachOther(Handle<Object> other)
{
    auto* theirAgent = other ? other->Get<engine::NavAgent>() : nullptr;
    if (!theirAgent || !theirAgent->IsEnabled())
        co_return;
    Globals().IS_INTERACTING_WITH_OTHER_CHARACTER = true;
    engine::Log("Looking at each other");
    theirAgent->isStopped = true;
    if (auto* pedestrian = other->Get<PedestrianScript>())
        pedestrian->StopPedestrianWalking();
    if (auto* mine = Owner().Get<engine::NavAgent>()) {
        mine->isStopped = true;
        mine->ResetPath();
    }
    // Only the other turns: the player keeps the way they faced, and the other is brought before them.
    other->LookAt(Owner().Position());
    co_await engine::Seconds(0.2f);
    if (!other)
        co_return;
    // The meeting spot is a metre ahead of the player: our player figure is built by code and has no marker object
    // among its children for it.
    const engine::Vec3 meeting = Owner().Position() + Owner().Forward() * 1.1f;
    // Mended: the person keeps facing the player because a stopped agent does not turn, not by taking its turning
    // speed away, which left a passer-by who walked on after the talk never turning again.
    if (auto* agent = other->Get<engine::NavAgent>())
        agent->Warp(meeting);
    else
        other->SetPosition(meeting);
    other->LookAt(Owner().Position());
}

void ItemInteraction::ReleaseWhenTheScreenCloses(Handle<Object> other)
{
    StartRoutine(WaitForTheScreen(other));
}

Routine ItemInteraction::WaitForTheScreen(Handle<Object> other)
{
    co_await engine::Seconds(0.5f);
    while (engine::World::Find<DynamicDetailsActionsView>())
        co_await engine::Seconds(0.25f);
    StopInteractionWithOtherCharacter(other.Get());
}

// After the talk, or whenever the person's screen closes, both walk again. The flag is cleared whatever became of the
// person: one whose agent was switched off meanwhile (knocked down, or gone) would otherwise leave it set, and the
// player's stopped agent never walks again while it is set (an obvious fault mended).
void ItemInteraction::StopInteractionWithOtherCharacter(Object* other)
{
    if (other) {
        if (auto* agent = other->Get<engine::NavAgent>(); agent && agent->IsEnabled())
            agent->isStopped = false;
        if (auto* pedestrian = other->Get<PedestrianScript>())
            pedestrian->ContinuePedestrianWalking();
    }
    if (ItemInteraction* dispatch = Instance())
        if (auto* mine = dispatch->Owner().Get<engine::NavAgent>())
            mine->isStopped = false;
    Globals().IS_INTERACTING_WITH_OTHER_CHARACTER = false;
}

} // namespace TOVRENNA_FILES::Scripts
