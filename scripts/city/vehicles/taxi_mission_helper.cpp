#include "scripts/city/vehicles/taxi_mission_helper.h"

#include "engine/core/run_wide.h"
#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/quest/message_bus.h"
#include "engine/quest/quest.h"
#include "engine/quest/spawner.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "scripts/character/character_service.h"
#include "scripts/character/life/life_data_service.h"
#include "scripts/character/person.h"
#include "scripts/city/vehicles/car_models.h"
#include "scripts/city/vehicles/vehicle_collision_helper.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/characters/scene_character.h"
#include "scripts/city_scene/components/scene_helpers.h"
#include "scripts/city_scene/interaction/interaction_object.h"
#include "scripts/city_scene/missions/mission_spawner_helper.h"
#include "scripts/city_scene/pedestrians/pedestrian_service.h"
#include "scripts/city_scene/shell/city_minimap.h"
#include "scripts/city_scene/town/town_builder.h"
#include "scripts/city_scene/traffic/traffic_system.h"
#include "scripts/foundation/probability_and_randomizer_service.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::MessageBus;
using engine::Object;
using engine::Vec3;

constexpr float StopRadius = 4;
constexpr float Kerb = 4.2f;

// Where the errand's people wait and are taken: beside the lanes of the town's traffic, with the way along the lane.
struct TaxiPlaces {
    std::vector<std::pair<Vec3, Vec3>> lanePoints;
};

TaxiPlaces& Places()
{
    return engine::RunWide<TaxiPlaces>();
}

// A place on a lane well away from the taxi, so that each fare is a drive across town.
std::pair<Vec3, Vec3> PlaceAwayFrom(Vec3 from)
{
    const auto& points = Places().lanePoints;
    if (points.empty())
        return {from, engine::Axis::Forward};
    std::vector<size_t> far;
    for (size_t index = 0; index < points.size(); ++index)
        if (const float distance = glm::distance(points[index].first, from); distance > 45 && distance < 160)
            far.push_back(index);
    const int pick = ProbabilityAndRandomizerService::RandomizerRandom().Next(
        0, static_cast<int>(far.empty() ? points.size() : far.size()));
    return points[far.empty() ? static_cast<size_t>(pick) : far[static_cast<size_t>(pick)]];
}

Vec3 Flat(Vec3 point)
{
    return {point.x, 0, point.z};
}

Vec3 DoorOf(const Object& taxi)
{
    const VehicleCollisionHelper* helper = taxi.Get<VehicleCollisionHelper>();
    return helper && helper->carEntryExitPos ? helper->carEntryExitPos->Position()
                                             : taxi.Position() - taxi.Right() * 2.f;
}

// The passenger's box collider. Our figures stand in a capsule, the one solid collider on the figure's own object, so
// that capsule is the box the errand switches off while the passenger walks to the taxi and on again at the stop.
engine::Collider* BoxColliderOf(Object& person)
{
    for (engine::Collider* collider : person.GetAllInChildren<engine::Collider>())
        if (&collider->Owner() == &person && !collider->IsTrigger())
            return collider;
    return nullptr;
}

// A stop is a wide ring at the roadside that the taxi drives into; it moves, as it starts, to a place across town
// from the taxi.
class TaxiStopPlacer : public engine::Component {
    void Start() override
    {
        const TaxiMissionHelper* taxi = TaxiMissionHelper::Taxi();
        const auto [at, along] = PlaceAwayFrom(taxi ? taxi->Owner().Position() : Owner().Position());
        Owner().SetPosition(at);
        Owner().SetRotation(engine::LookRotation(along));
    }
};

// Where a passenger waits: a stop on the lane and the passenger on the kerb beside it.
class TaxiPassengerSpot : public engine::Component {
    void Start() override
    {
        const TaxiMissionHelper* taxi = TaxiMissionHelper::Taxi();
        const auto [at, along] = PlaceAwayFrom(taxi ? taxi->Owner().Position() : Owner().Position());
        Owner().SetPosition(at);
        Owner().SetRotation(engine::LookRotation(along));
        if (Object* stop = engine::Prefab::Spawn(TaxiMissionHelper::StopTemplate, &Owner()))
            if (auto* placer = stop->Get<TaxiStopPlacer>())
                placer->SetEnabled(false);

        // A fare is a stranger of the town like any passer-by, from 16 to 69, who keeps to the kerb until called.
        const auto player = CharacterService::GET_MainCharacterData();
        const int age = ProbabilityAndRandomizerService::RandomizerRandom().Next(16, 70);
        const auto person = LifeDataService().CreateRandomTovrennaCharacter(
            age, LifeDataService().GenerateRandomGender(), player->CharacterCountryData()->CountryCode(),
            player->CharacterCountryData()->City());
        person->CharacterRelationshipsData()->SetRelationType(RelationshipType::Stranger);
        NPCCharacter& npc = NPCCharacter::Spawn(person, &Owner());
        npc.Owner().SetName("TaxiPerson");
        npc.Owner().SetTag("Pedestrian");
        SceneCharacter::SpawnCharacterAtPosition(at + Owner().Right() * Kerb, npc.Owner());
        npc.Owner().LookAt(at);
        npc.Owner().Add<PedestrianScript>(std::vector<Vec3>()).StopPedestrianWalking();
        npc.Owner().Add<GetTovrennaCharacterScript>().SetCharacterData(person);
        npc.Owner().Add<TaxiMissionHelper>();
    }
};

void Stop(Object& root)
{
    TownPainter ring;
    ring.Paint(0xFFC93C).Torus({0, 0.08f, 0}, StopRadius - 0.4f, 0.16f, 32);
    ring.Paint(0xFFF1B8).Cylinder({0, 0.02f, 0}, {0, 0.05f, 0}, StopRadius - 0.5f, 32);
    TownPainter sign;
    sign.Paint(0x3A3F4B).Cylinder({StopRadius, 0, 0}, {StopRadius, 2.4f, 0}, 0.08f, 8);
    sign.Paint(0xFFC93C).RoundedBox({StopRadius, 2.6f, 0}, {0.9f, 0.5f, 0.12f}, 0.1f);
    auto& ground = Object::Create("TaxiStopRing", &root).Add<engine::MeshRenderer>(ring.Finish());
    ground.material.glow = 0.6f;
    ground.material.castsShadows = false;
    Object::Create("TaxiStopSign", &root).Add<engine::MeshRenderer>(sign.Finish()).material.glow = 0.3f;
    root.Add<engine::Collider>(engine::ColliderShape::Sphere(StopRadius, {0, 1, 0}), true);
    root.Add<engine::TriggerEvent>();
    root.Add<MissionTriggerEventSetter>();
    root.Add<TaxiStopPlacer>();
}

const engine::Prefab StopPrefab(TaxiMissionHelper::StopTemplate, Stop);
const engine::Prefab PassengerPrefab(TaxiMissionHelper::PassengerTemplate,
                                     [](Object& root) { root.Add<TaxiPassengerSpot>(); });

} // namespace

// The minimap tracks the car while the player drives. Our minimap is handed the car only when the car camera takes it
// up (EnterOrExitCar::FollowWithCamera), not as the player sits down; until then, and in a scene without a minimap,
// the driven car stands in for the tracked target, which is the same taxi while the player drives it.
TaxiMissionHelper* TaxiMissionHelper::Taxi()
{
    Object* target = CityMinimap::Instance() ? CityMinimap::Instance()->Target() : nullptr;
    if (!target)
        target = PlayerVehicle::Current();
    return target ? target->Get<TaxiMissionHelper>() : nullptr;
}

bool TaxiMissionHelper::IsPassenger() const
{
    return engine::Contains(Owner().Name(), "TaxiPerson");
}

bool TaxiMissionHelper::IsRiding() const
{
    const Vec3 scale = Owner().LocalScale();
    return glm::dot(scale, scale) < 1e-10f;
}

void TaxiMissionHelper::Start()
{
    RegisterWithMessageSystem();
}

void TaxiMissionHelper::OnDestroy()
{
    UnregisterWithMessageSystem();
}

void TaxiMissionHelper::RegisterWithMessageSystem()
{
    const auto hear = [this](std::string message, std::string parameter) {
        MessageBus::Listen(*this, std::move(message), std::move(parameter),
                           [this](const std::string& said, const std::string& with) { OnMessage(said, with); });
    };
    if (IsPassenger()) {
        hear("PickUpPerson", "PickUpPerson");
        hear("DropOffPerson", "DropOffPerson");
    } else {
        hear("Start Spawner", _taxiPickupMissionSpawnerName);
        hear("TaxiMissionFailed", "TaxiMissionFailed");
    }
}

void TaxiMissionHelper::UnregisterWithMessageSystem()
{
    MessageBus::StopListening(*this);
}

void TaxiMissionHelper::OnMessage(const std::string& message, const std::string&)
{
    if (message == "Start Spawner")
        StartTaxiMission();
    else if (message == "PickUpPerson")
        PickupPerson();
    else if (message == "DropOffPerson")
        DropOffPerson();
    else if (message == "TaxiMissionFailed")
        CancelTaxiMission();
}

// The map shows only the errand's stops from now on.
void TaxiMissionHelper::StartTaxiMission()
{
    const IndicatorManager* indicators = Owner().Get<IndicatorManager>();
    CityMinimap* minimap = CityMinimap::Instance();
    if (!indicators || !indicators->Indicator() || !minimap || !minimap->HasItem(Owner()))
        return;
    indicators->Indicator()->SetActive(false);
    minimap->SetItemShown(Owner(), false);
    minimap->ShowAllItems(false);
}

void TaxiMissionHelper::PickupPerson()
{
    TaxiMissionHelper* taxi = Taxi();
    // Each passenger rides once, an obvious fault mended: a fare already taken home keeps standing at their stop,
    // and a taxi that stopped within reach of it for the next fare would have it walk back and get in again, with
    // the count of rides that its quest keeps going up for a ride that never was. One who sits in the taxi already
    // does not walk to it either.
    if (!taxi || hasRidden || IsRiding())
        return;
    const Vec3 offset = taxi->Owner().Position() - Owner().Position();
    if (glm::dot(offset, offset) >= PickUpReach * PickUpReach)
        return;
    hasRidden = true;
    if (engine::Collider* box = BoxColliderOf(Owner()))
        box->SetEnabled(false);
    StopAllRoutines();
    StartRoutine(WalkTo(taxi->Owner(), DoorOf(taxi->Owner())));
    MessageBus::Send("StopCar", "StopCar");
}

// Reached the taxi: in. Reached the stop: out, and the fare is done.
void TaxiMissionHelper::PersonReachedDestination()
{
    const TaxiMissionHelper* taxi = Taxi();
    if (taxi && taxi->taxiMissionState == TaxiMissionState::DropOff)
        PassengerPickedUp();
    else
        PassengerDroppedOff();
}

void TaxiMissionHelper::PassengerDroppedOff()
{
    TaxiMissionHelper* taxi = Taxi();
    if (!taxi)
        return;
    taxi->taxiMissionState = TaxiMissionState::DropOff;
    // Stationary: our figures have no wander types, and one told to walk to where it stands stays there.
    if (NPCCharacter* person = Owner().Get<NPCCharacter>())
        person->WalkGoTo(Owner().Position());
    Owner().SetLocalScale(Vec3(0));
    MessageBus::Send("Start Spawner", _taxiDropoffMissionSpawnerName);
    MessageBus::Send("StartCar", "StartCar");
    StartRoutine(GetTaxiDropOffPoint(3));
}

Routine TaxiMissionHelper::GetTaxiDropOffPoint(int seconds)
{
    for (;;) {
        co_await engine::Seconds(static_cast<float>(seconds));
        if (const CityMinimap* minimap = CityMinimap::Instance())
            for (const CityMinimap::Tracked& item : minimap->Items())
                if (item.infoText == "Mission Target" && item.object->Name() != "target_hidden") {
                    _taxiDropOffPoint = *item.object;
                    co_return;
                }
        seconds = 3;
    }
}

void TaxiMissionHelper::DropOffPerson()
{
    TaxiMissionHelper* taxi = Taxi();
    if (!IsRiding() || !taxi)
        return;
    Owner().SetLocalScale(Vec3(1));
    Owner().SetActive(true);
    // Its NPC AI is reset: our figure's only AI here is its walk, which is stopped where it stands.
    if (NPCCharacter* person = Owner().Get<NPCCharacter>())
        person->WalkGoTo(Owner().Position());
    // Out at the door rather than at the car's own position, an obvious fault mended: the car's position lies inside
    // its body, where a figure put down is pushed about by the car or stands stuck in it, and off the walkable
    // ground, so its walk to the stop never starts. The door is the nearest place beside the taxi where a person can
    // stand; the figure's navigation is put down there with it.
    SceneCharacter::SpawnCharacterAtPosition(DoorOf(taxi->Owner()), Owner());
    // The stop goes once the taxi has reached it, so the passenger walks to where it stood. Its point is the middle of
    // the lane where the taxi pulls in; walking there would put the passenger in the road, an obvious fault, so the
    // passenger walks to the kerb beside it, where passengers wait too.
    const Vec3 stop = _taxiDropOffPoint ? _taxiDropOffPoint->Position() + _taxiDropOffPoint->Right() * Kerb
                                        : taxi->Owner().Position();
    StopAllRoutines();
    StartRoutine(WalkTo({}, stop));
    MessageBus::Send("StopCar", "StopCar");
}

void TaxiMissionHelper::PassengerPickedUp()
{
    engine::Collider* box = BoxColliderOf(Owner());
    if (!box || !CityMinimap::Instance())
        return;
    box->SetEnabled(true);
    TaxiMissionHelper* taxi = Taxi();
    if (taxi)
        taxi->taxiMissionState = TaxiMissionState::PickUp;
    MessageBus::Send("StartCar", "StartCar");
    const PedestrianScript* giver = taxi ? taxi->Owner().Get<PedestrianScript>() : nullptr;
    engine::Quest::CounterValue* rides = giver && giver->currentQuest ? giver->currentQuest->Counter(0) : nullptr;
    if (rides && rides->value <= 2)
        MessageBus::Send("Start Spawner", _taxiPickupMissionSpawnerName);
}

void TaxiMissionHelper::CancelTaxiMission()
{
    const PedestrianScript* giver = Owner().Get<PedestrianScript>();
    if (!giver || !giver->currentQuest)
        return;
    giver->currentQuest->SetState(engine::QuestState::Failed);
    MessageBus::Send("Despawn Spawner", _taxiPickupMissionSpawnerName);
}

// The walk of a passenger, to the taxi's door or to their stop, and its arrival, which our figures do not report:
// this routine stands in for the walk's end that calls PersonReachedDestination. The taxi is walked to at its door,
// the one side of the car a person can reach, and the aim follows the door while the taxi settles. One that cannot get
// there in 15 s is there anyway, an obvious fault mended: the car stands stopped with driving off until the passenger
// has boarded or got out, so a passenger held up for good by a parked car or a kerb would leave the player stuck.
Routine TaxiMissionHelper::WalkTo(Handle<Object> target, Vec3 fallback)
{
    NPCCharacter* person = Owner().Get<NPCCharacter>();
    Vec3 goal = target ? DoorOf(*target) : fallback;
    if (person)
        person->WalkGoTo(goal);
    for (float waited = 0; waited < 15; waited += 0.25f) {
        co_await engine::Seconds(0.25f);
        if (target) {
            const Vec3 door = DoorOf(*target);
            if (glm::distance(Flat(door), Flat(goal)) > 1 && person)
                person->WalkGoTo(door);
            goal = door;
        }
        if (glm::distance(Flat(Owner().Position()), Flat(goal)) < 1.3f)
            break;
    }
    PersonReachedDestination();
}

bool TaxiMissionHelper::TaxiReachedStop(Object& stop)
{
    const Object* driven = PlayerVehicle::Current();
    const TaxiMissionHelper* taxi = driven ? driven->Get<TaxiMissionHelper>() : nullptr;
    if (!taxi || !driven->Get<PedestrianScript>())
        return false;
    // Every part of the car that crosses into the stop tells it; the first is the one.
    if (stop.IsDoomed())
        return true;
    if (taxi->taxiMissionState == TaxiMissionState::DropOff) {
        MessageBus::Send("Found", "Destination");
        MessageBus::Send("DropOffPerson", "DropOffPerson");
    } else {
        MessageBus::Send("PickUpPerson", "PickUpPerson");
    }
    // A stop serves once, and leaves the map with it, an obvious fault mended: a stop that stayed answered every
    // entry again, so a taxi driven out of the drop-off and back in sent "Found" once more, counting a ride that
    // never was towards the shift's three, and a pick-up entered again called a fare already riding.
    if (CityMinimap* minimap = CityMinimap::Instance())
        minimap->RemoveItem(stop);
    stop.Destroy();
    return true;
}

// A taxi of its own waits at a rank by the kerb, near where the player comes into town, for someone to take its shift;
// the taxi of the traffic drives on.
void TaxiMissions::Start()
{
    TaxiPlaces& places = Places();
    places.lanePoints.clear();
    Object* traffic = nullptr;
    for (TrafficCar* car : TrafficSystem::AllVehicles())
        traffic = car->Owner().Parent();
    places.lanePoints = TrafficSystem::KerbsideSpots();

    for (const char* name : {"Taxi Pickup Spawner", "Taxi Dropoff Spawner"}) {
        Object& holder = Object::Create(name, &Owner());
        Object& point = Object::Create(std::string(name) + " Point", &holder);
        auto& spawner = holder.Add<engine::Spawner>();
        spawner.spawnPoints = {point};
        spawner.templates = {
            {engine::Contains(name, "Pickup") ? TaxiMissionHelper::PassengerTemplate : TaxiMissionHelper::StopTemplate,
             1}};
    }

    // A player who comes into town at the wheel finds the rank too, near the car and clear of the kerb it stands at.
    const PlayerCharacter* player = engine::World::Find<PlayerCharacter>();
    const Object* own = PlayerVehicle::Current();
    if (places.lanePoints.empty() || (!player && !own))
        return;
    const Vec3 from = own ? own->Position() : player->Owner().Position();
    const auto isTaken = [own](const std::pair<Vec3, Vec3>& place) {
        return own && glm::distance(Flat(TrafficSystem::AtTheKerb(place).first), Flat(own->Position())) < 8;
    };
    const auto rank = std::ranges::min_element(places.lanePoints, {}, [&](const std::pair<Vec3, Vec3>& place) {
        return std::abs(glm::distance(place.first, from) - 22) + (isTaken(place) ? 1000.f : 0.f);
    });
    const auto [kerbside, facing] = TrafficSystem::AtTheKerb(*rank);
    Object* taxi = CarPrefabs::Spawn(CarPrefabs::Taxi, traffic ? traffic : &Owner(), kerbside, 0);
    if (!taxi)
        return;
    taxi->SetName(std::string(CarPrefabs::Taxi) + "_Rank");
    taxi->SetRotation(facing);
    if (VehicleCollisionHelper* helper = taxi->Get<VehicleCollisionHelper>())
        helper->isPersonThrownOut = true;
    // The rank's taxi carries the cabbie's errand as its own quest giver, and offers it as a passer-by offers theirs:
    // a tap on it opens its talk sphere, and the player who walks in is told of the shift. The taxi knows its shift
    // from the start, even on a visit from the quests list, which leaves the errand to be taken up as it was: the
    // seat at the wheel and the shift's controls are found by it, and without it an accepted shift would seat nobody.
    const Ref<engine::Quest> shift = engine::Quest::Create(TaxiMissionHelper::QuestId);
    if (!shift)
        return;
    taxi->Add<engine::QuestGiver>("Taxi", "Cabbie").AddQuest(shift);
    taxi->Add<TaxiMissionHelper>();
    auto& giver = taxi->Add<PedestrianScript>(std::vector<Vec3>());
    giver.currentQuest = shift;
    if (const PedestrianService* crowd = PedestrianService::Instance(); !crowd || !crowd->IsTaxiMissionAssigned)
        giver.EnableMission();
}

} // namespace TOVRENNA_FILES::Scripts
