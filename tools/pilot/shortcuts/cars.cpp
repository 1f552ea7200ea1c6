#include "engine/quest/spawner.h"
#include "engine/scene/world.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city/police/police_chase.h"
#include "scripts/city/vehicles/car_models.h"
#include "scripts/city/vehicles/enter_or_exit_car.h"
#include "scripts/city/vehicles/race_track.h"
#include "scripts/city/vehicles/rv_vehicle_controller.h"
#include "scripts/city/vehicles/vehicle_collision_helper.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/combat/ragdoll.h"
#include "scripts/city_scene/shell/city_minimap.h"
#include "scripts/city_scene/traffic/traffic_system.h"
#include "scripts/interactions/interactions_service.h"
#include "scripts/popups/life_events/various_popups.h"
#include "scripts/popups/questions/popup_question_service.h"
#include "scripts/property/house/manage_garage_house_asset_popup.h"
#include "scripts/property/records/property_data.h"
#include "scripts/property/records/vehicles.h"
#include "tools/pilot/shortcut.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

// open track [PREFAB [paddock|race|trailer|cameras]]: the test track with that car of the catalogue at the start line
// (the third one if none is named), in one of its modes.
const pilot::Shortcut Track("track", [](pilot::Words words) {
    const std::string mode = words.Count() > 1 ? words.Text(1) : "drive";
    const auto parsed =
        engine::ParseEnum<RaceTrack::Mode>(std::string(1, static_cast<char>(std::toupper(mode[0]))) + mode.substr(1));
    if (!parsed)
        throw std::runtime_error("the track has no mode called " + mode);
    RaceTrack::Open(words.Count() > 0 ? words.Text(0) : "Car3_tovrenna", *parsed);
});

// given key K [held|released]: a key of a desktop's keyboard, by its capital or digit, or LeftShift or RightShift,
// pressed and let go at once unless held or released is named.
const pilot::Shortcut Key("key", [](pilot::Words words) {
    const std::string key = words.Text(0);
    const std::string how = words.Count() > 1 ? words.Text(1) : "";
    char code = key.size() == 1 ? key[0] : 0;
    if (key == "LeftShift")
        code = DrivingInput::LeftShift;
    else if (key == "RightShift")
        code = DrivingInput::RightShift;
    if (!code)
        throw std::runtime_error("a key is one letter or digit, LeftShift or RightShift");
    if (how != "released")
        DrivingInput::SetKey(code, true);
    if (how != "held")
        DrivingInput::SetKey(code, false);
});

// The player's cars parked in the garage of the first house, as many as it has room for.
Ref<HouseData> ParkInTheFirstGarage()
{
    const auto property = CharacterService::GET_MainCharacterData()->CharacterPropertyData();
    const Ref<HouseData> house = property->HousesDataList().at(0);
    for (size_t place = 0; place < house->GarageCarsUIDs().size() && place < property->CarsDataList().size(); ++place) {
        house->GarageCarsUIDs()[place] = property->CarsDataList()[place]->UID();
        property->CarsDataList()[place]->SetParkedAtHouseNumber(house->HouseNumber());
    }
    return house;
}

// open garage: the garage of the first house as the home shows it, with the player's cars parked in it, ready to
// choose one to drive into town.
const pilot::Shortcut Garage("garage", [](pilot::Words) {
    Property::House::ManageGarageHouseAssetPopupController(ParkInTheFirstGarage(), true).SetupControllerAndSpawnView();
});

// given parked-cars: the player's cars parked in the garage of the first house.
const pilot::Shortcut ParkedCars("parked-cars", [](pilot::Words) {
    ParkInTheFirstGarage();
    CharacterService().SaveMainCharacterDataToFile();
});

// open driving-exam: the life event that offers the driving exam.
const pilot::Shortcut DrivingExam("driving-exam", [](pilot::Words) {
    VariousPopupDataService().EnqueuePopupData_DrivingTest();
    PopupQuestionService().ShowPopupFromQueue();
});

// open drive-car [N]: the drive of the player's Nth car (the first if none is named), which no menu of the car
// offers: it asks first, and takes the car from where it is parked.
const pilot::Shortcut DriveCar("drive-car", [](pilot::Words words) {
    const auto& cars = CharacterService::GET_MainCharacterData()->CharacterPropertyData()->CarsDataList();
    const size_t index = words.Count() > 0 ? static_cast<size_t>(words.Number(0)) : 0;
    if (index >= cars.size())
        throw std::runtime_error("the player has no car " + std::to_string(index));
    InteractionsService::Instance().ExecuteInteractionActivity_Car(InteractionType::VehicleAsset_DriveCar, cars[index]);
});

// given item-in-hand KIND: what the life holds in its hand (Nothing, Hand, PistolGlock, RifleAk47, RifleM4), which the
// town takes up a moment after it opens.
const pilot::Shortcut ItemInHand("item-in-hand", [](pilot::Words words) {
    const auto kind = engine::ParseEnum<ItemInHandType>(words.Text(0));
    if (!kind)
        throw std::runtime_error("no item in hand is called " + words.Text(0));
    CharacterService::GET_MainCharacterData()->CharacterInventoryData()->SetItemInHand(*kind);
    CharacterService().SaveMainCharacterDataToFile();
});

bool IsYes(pilot::Words words)
{
    if (words.Text(0) != "yes" && words.Text(0) != "no")
        throw std::runtime_error("say yes or no");
    return words.Text(0) == "yes";
}

// given passer-by-limp yes|no: fails unless a passer-by of the town lies limp on the ground, or none does.
const pilot::Shortcut PasserByLimp("passer-by-limp", [](pilot::Words words) {
    const auto ragdolls = engine::World::FindAll<RagdollOnOff>();
    const bool isAnyLimp = std::ranges::any_of(ragdolls, [](const RagdollOnOff* person) {
        return person->Owner().IsActiveInScene() && person->Owner().Tag() == "Pedestrian" && person->isRagdollModeOn;
    });
    if (isAnyLimp != IsYes(words))
        throw std::runtime_error(isAnyLimp ? "a passer-by lies limp" : "no passer-by lies limp");
});

// given police-chasing yes|no: fails unless a police car hunts the player, or none does any more.
const pilot::Shortcut PoliceChasing("police-chasing", [](pilot::Words words) {
    const auto cars = engine::World::FindAll<RHDCar>();
    const bool isChasing = std::ranges::any_of(cars, [](const RHDCar* car) { return car->IsChasing(); });
    if (isChasing != IsYes(words))
        throw std::runtime_error(isChasing ? "the police still chase" : "no police car chases");
});

// given wanted-car NAME: fails unless the car-theft errand now wants a car of that model, the one its picture shows.
const pilot::Shortcut WantedCar("wanted-car", [](pilot::Words words) {
    const EnterOrExitCar* cars = EnterOrExitCar::Instance();
    const std::string wanted = cars ? cars->CurrentCarToSteal() : std::string();
    if (wanted != words.Text(0))
        throw std::runtime_error(wanted.empty() ? "no car is wanted" : "the wanted car is " + wanted);
});

// A model of the catalogue, or with "wanted" the one the car-theft errand now wants.
std::string ModelNamed(const std::string& word)
{
    if (word != "wanted")
        return word;
    const EnterOrExitCar* cars = EnterOrExitCar::Instance();
    const std::string model = cars ? cars->CurrentCarToSteal() : std::string();
    if (model.empty())
        throw std::runtime_error("no car is wanted");
    return model;
}

// given traffic-car MODEL: a car of that model of the catalogue joins the town's traffic on the lane nearest the
// player, some way up the road, so that it comes by in a moment; the town's own traffic holds only some of the models.
const pilot::Shortcut TrafficCarComing("traffic-car", [](pilot::Words words) {
    const PlayerCharacter* player = engine::World::Find<PlayerCharacter>();
    if (!player)
        throw std::runtime_error("the player is not in town");
    const engine::Vec3 at = player->Owner().Position() * engine::Vec3(1, 0, 1);
    const TrafficCar* nearest = nullptr;
    size_t leg = 0;
    float best = std::numeric_limits<float>::infinity();
    for (const TrafficCar* other : TrafficSystem::AllVehicles())
        for (size_t corner = 0; corner < other->Lane().size(); ++corner) {
            const engine::Vec3 from = other->Lane()[corner], to = other->Lane()[(corner + 1) % other->Lane().size()];
            const float t = std::clamp(glm::dot(at - from, to - from) / glm::dot(to - from, to - from), 0.f, 1.f);
            if (const float away = glm::distance(at, glm::mix(from, to, t)); away < best)
                best = away, nearest = other, leg = corner;
        }
    if (!nearest)
        throw std::runtime_error("the town has no traffic");
    const std::string& model = words.Text(0);
    const std::vector<engine::Vec3>& lane = nearest->Lane();
    const engine::Vec3 from = lane[leg], to = lane[(leg + 1) % lane.size()];
    const float length = glm::distance(from, to);
    const float t = std::clamp(glm::dot(at - from, to - from) / (length * length) - 25 / length, 0.f, 1.f);
    engine::Object* car = CarPrefabs::Spawn(model, nearest->Owner().Parent(), glm::mix(from, to, t), 0);
    if (!car)
        throw std::runtime_error("the catalogue has no car " + model);
    car->LookAt(to);
    car->Add<TrafficCar>(lane, (leg + 1) % lane.size(), nearest->CruiseSpeed());
});

// given parked-car MODEL|wanted [NAME]: a car of that model, or of the wanted one, stands empty on the street nearest
// the player, as near as a free place lets it, for the taking. Named NAME_MODEL, it is told apart from others of its
// model.
const pilot::Shortcut ParkedCar("parked-car", [](pilot::Words words) {
    const PlayerCharacter* player = engine::World::Find<PlayerCharacter>();
    const CityMinimap* map = CityMinimap::Instance();
    if (!player || !map || map->Roads().empty())
        throw std::runtime_error("the player is not in town");
    const engine::Vec3 at = player->Owner().Position() * engine::Vec3(1, 0, 1);
    const auto away = [&](const std::pair<engine::Vec2, engine::Vec2>& road) {
        const engine::Vec2 flat(at.x, at.z);
        return glm::distance(glm::clamp(flat, road.first, road.second), flat);
    };
    const auto& road = *std::ranges::min_element(map->Roads(), {}, away);
    const bool alongX = road.second.x - road.first.x > road.second.y - road.first.y;
    const float middle = alongX ? (road.first.y + road.second.y) / 2 : (road.first.x + road.second.x) / 2;
    // Across the road, clear of what stands at the player's kerb, a few steps up or down it, or else on the near lane;
    // wherever no other car stands.
    const float across = (alongX ? at.z : at.x) < middle ? 2.4f : -2.4f;
    // Nor in a bay of the stolen cars' drop-off, where a wanted car would be delivered the moment it is taken.
    std::vector<engine::Vec3> bays;
    if (const engine::Object* dropOff = engine::World::FindByName("Stolen Cars Dropoff Spawner"))
        if (const auto* spawner = dropOff->Get<engine::Spawner>())
            for (const auto& bay : spawner->spawnPoints)
                if (bay)
                    bays.push_back(bay->Position() * engine::Vec3(1, 0, 1));
    std::optional<engine::Vec3> spot;
    for (const float along : {3.f, -3.f, 8.f, -8.f})
        for (const float lane : {middle + across, middle - across}) {
            const engine::Vec3 place =
                alongX ? engine::Vec3(at.x + along, 0, lane) : engine::Vec3(lane, 0, at.z + along);
            const auto cars = engine::World::FindAllByTag("DriveableCar");
            if (!spot &&
                std::ranges::none_of(cars,
                                     [&](const engine::Object* other) {
                                         return glm::distance(other->Position() * engine::Vec3(1, 0, 1), place) < 5.5f;
                                     }) &&
                std::ranges::none_of(bays, [&](engine::Vec3 bay) { return glm::distance(bay, place) < 5.5f; }))
                spot = place;
        }
    if (!spot)
        throw std::runtime_error("no place on the street is free");
    const float yaw = alongX ? 90.f : 0.f;
    const std::string model = ModelNamed(words.Text(0));
    engine::Object* car = CarPrefabs::Spawn(model, engine::World::FindByName("Traffic"), *spot, yaw);
    if (!car)
        throw std::runtime_error("the catalogue has no car " + model);
    if (words.Count() > 1)
        car->SetName(words.Text(1) + "_" + model);
    if (VehicleCollisionHelper* helper = car->Get<VehicleCollisionHelper>())
        helper->isPersonThrownOut = true;
});

} // namespace
} // namespace TOVRENNA_FILES::Scripts
