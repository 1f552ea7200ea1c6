#include "engine/core/text.h"
#include "engine/quest/message_bus.h"
#include "engine/scene/world.h"
#include "scripts/character/character_service.h"
#include "scripts/city/vehicles/car_models.h"
#include "scripts/city/vehicles/enter_or_exit_car.h"
#include "scripts/city_scene/traffic/traffic_system.h"
#include "scripts/foundation/content/load_json_service.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/vibration_service.h"

#include <algorithm>
#include <glm/common.hpp>

namespace TOVRENNA_FILES::Scripts {

// A new series forgets the last one's car, so that its first dialog asks to find a car instead of paying one. A slip of
// a shown text put right: kept, the last series' car would make the new series open with "Great! Here is your 1,000",
// for a car that was never delivered and money that is not paid.
void EnterOrExitCar::StartStealCarsMission()
{
    isStealCarsSeriesRunning = true;
    _currentCarToSteal.clear();
    stealCarHolder.SetVisible(true);
    _carsToSteal = LoadJsonService().LoadJSON_Cars();
    GetNextCarToSteal();
}

void EnterOrExitCar::GetNextCarToSteal()
{
    if (_carsToSteal.empty())
        return;
    // Each car draws its key into a local before the order is taken, so that no car is asked for twice.
    std::vector<std::pair<int, size_t>> keys;
    for (size_t index = 0; index < _carsToSteal.size(); ++index) {
        const int key = ProbabilityAndRandomizerService::RandomizerRandom().Next();
        keys.emplace_back(key, index);
    }
    const size_t chosen = std::ranges::min(keys).second;
    const bool isFirstCar = _currentCarToSteal.empty();
    _currentCarToSteal = _carsToSteal[chosen].PrefabName;
    const std::string picture = "Icons/CarIcons/" + _carsToSteal[chosen].ImageNameFront;
    stealCarImage.SetImage(picture);
    ShowNextCarToStealPopup(picture, isFirstCar);
    _carsToSteal.erase(_carsToSteal.begin() + static_cast<std::ptrdiff_t>(chosen));
    MakeSureTheWantedCarIsInTown();
}

void EnterOrExitCar::ShowNextCarToStealPopup(const std::string& carImg, bool isFirstCar)
{
    const std::string message = isFirstCar
                                    ? "Find this car to steal."
                                    : "Great! Here is your " + CharacterService::GET_MainCharacterData()->Currency() +
                                          "1,000\n Now go and find the next car.";
    stealCarPopup =
        ConfirmDialogUI::Ask({.Title = "Mission",
                              .Message = message,
                              .icon = carImg,
                              .PositiveButtonText = "Ok",
                              .NegativeButtonText = "",
                              .PositiveButtonClickAction = [] { VibrationService::Instance().VibrateHaptic(); }});
    if (stealCarPopup)
        stealCarPopup->SetLargeIcon();
}

// The series is over with its last delivery: nothing is wanted any more, so no car opens the drop-off again. An
// obvious fault mended: kept as it was, the last wanted car would open the drop-off once more at every entry, a mark
// on the map that leads to a delivery the finished errand no longer counts or pays.
void EnterOrExitCar::HideStealCarHolder()
{
    stealCarHolder.SetVisible(false);
    isStealCarsSeriesRunning = false;
    _currentCarToSteal.clear();
    _carsToSteal.clear();
}

void EnterOrExitCar::CheckIfFoundStolenCar()
{
    if (!isStealCarsSeriesRunning || _currentCarToSteal.empty() || !car ||
        !engine::Contains(car->Name(), _currentCarToSteal))
        return;
    car->SetTag("Player");
    engine::MessageBus::Send("Start Spawner", _stolenCarsDropoffSpawnerName);
}

// The town's traffic holds only some of the catalogue's models, so a wanted car that is nowhere in town joins the
// traffic, on a lane across the town from the car whose lane it shares. An obvious fault mended: a wanted model that
// no car of the town has could never be found, and the series would hang on it for good.
void EnterOrExitCar::MakeSureTheWantedCarIsInTown()
{
    const std::vector<TrafficCar*> traffic = TrafficSystem::AllVehicles();
    if (traffic.empty())
        return;
    for (const TrafficCar* other : traffic)
        if (other && engine::Contains(other->Owner().Name(), _currentCarToSteal))
            return;
    const int pick = ProbabilityAndRandomizerService::RandomizerRandom().Next(0, static_cast<int>(traffic.size()));
    const TrafficCar& model = *traffic[static_cast<size_t>(pick)];
    const std::vector<engine::Vec3>& lane = model.Lane();
    if (lane.size() < 2)
        return;
    const size_t corner = (model.NextPoint() + lane.size() / 2) % lane.size();
    const engine::Vec3 from = lane[corner], to = lane[(corner + 1) % lane.size()];
    engine::Object* wanted = CarPrefabs::Spawn(_currentCarToSteal, model.Owner().Parent(), glm::mix(from, to, 0.5f), 0);
    if (!wanted)
        return;
    wanted->LookAt(to);
    wanted->Add<TrafficCar>(lane, (corner + 1) % lane.size(), model.CruiseSpeed());
}

} // namespace TOVRENNA_FILES::Scripts
