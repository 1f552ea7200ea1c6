// The bank in the thick of a heist: the hall with its staff, the guard, the open vault with its money and the police
// arriving, at 30 frames a second at 390 x 844 in software; and fifty heists, chases and prison terms in a row, which
// must leave memory and the objects flat. Frames need QT_QPA_PLATFORM=xcb and a display.
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "engine/ui/window.h"
#include "scripts/character/character_service.h"
#include "scripts/character/life/life_data_service.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/city/crime_scenes/bank/bank_heist.h"
#include "scripts/city/vehicles/enter_or_exit_car.h"
#include "scripts/city_scene/combat/combat_agent.h"
#include "scripts/city_scene/interaction/item_interaction.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/city_scene/shell/city_scene.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/city_scene/traffic/traffic_system.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/outlaw/crime_data.h"
#include "scripts/outlaw/prison_logic_service.h"
#include "tools/bench/bench_run.h"
#include "tools/pilot/arranged_life.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <unistd.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

namespace fs = std::filesystem;

void HeistFrame(benchmark::State& state)
{
    if (!engine::Camera::CanDraw())
        return state.SkipWithError("no display");
    const fs::path folder = BenchFolder("heist");
    StartNewLifeAt(folder, 25);
    // The first visit's hint read, as a hint on show holds the bank's picture still below it.
    engine::Preferences::SetInt(HUDScript::WalkingHintKey, 1);
    BankRobberyManager::currentBankHeist() =
        BankHeist("Bank of Tovrenna", engine::Decimal(500000), EmployeeMoraleType::Medium, SecurityLevelType::Medium,
                  BankHeistPlanType::StealAccessCard);
    BankRobberyManager::ResetMoneyStolen();
    CityGeneralSceneManager::ActiveScene() = CityActiveSceneMode::BankHeist;
    engine::World::RegisterScene(SharedConstants::SceneNames::CityGeneralPrototypeScene, BuildCityScene);
    engine::World::LoadScene(SharedConstants::SceneNames::CityGeneralPrototypeScene);
    // The way in, as the game takes it: the bank is built and first drawn behind the cover's second.
    DrawnFrames(30);

    // The vault opens and the alarm brings the police cars and their officers, all of it in the player's sight: the
    // frames of their arrival count as much as the ones measured after it.
    BankRobberyLogic* bank = BankRobberyLogic::Instance();
    if (!bank)
        return state.SkipWithError("no bank");
    if (BankVaultEntrance* vault = BankVaultEntrance::Instance())
        vault->OpenVaultDoor();
    bank->isVaultDoorOpened = true;
    bank->ActivatePolice();
    FrameTimeline arrival("heist_police_arrival");
    for (int frame = 0; frame < 150; ++frame)
        arrival.StepAndDraw();
    const auto& arrived = arrival.Frames();
    state.counters["worst_arrival_ms"] = arrival.Worst();
    state.counters["arrival_over_50ms"] = static_cast<double>(
        std::count_if(arrived.begin(), arrived.end(), [](const auto& frame) { return frame.Whole() > 50; }));

    if (const auto screen = PictureHeldStillBy())
        return state.SkipWithError((*screen + " holds the picture still").c_str());
    MeasureFrames(state, "heist_frame");
    state.counters["fighters"] = static_cast<double>(engine::World::FindAll<CombatAgent>().size());
    engine::World::Shutdown();
    fs::remove_all(folder);
}

constexpr const char* Nowhere = "View_CrimeBenchEmpty";

// Steps a second of the scene, drawn when there is a display.
void PlayASecond()
{
    for (int frame = 0; frame < 30; ++frame) {
        engine::World::Step(1.f / 30);
        if (engine::Camera::CanDraw())
            engine::Window::DrawFrame();
    }
}

// A heist with the alarm raised, a car taken with the police on its tail, and a term begun in the cell block, in turn,
// each left for an empty scene as the player leaves for the main screen.
void CrimeFiftyRounds(benchmark::State& state)
{
    const fs::path folder = BenchFolder("crime");
    const auto life = StartNewLifeAt(folder, 25);
    Globals().HAS_FINISHED_CITY_TUTORIAL = true;
    engine::World::RegisterScene(SharedConstants::SceneNames::CityGeneralPrototypeScene, BuildCityScene);
    engine::World::RegisterScene(Nowhere, [] {});
    LeftBehind left;
    for (auto _ : state)
        for (int round = 0; round < 50; ++round) {
            switch (round % 3) {
            case 0:
                BankRobberyManager::currentBankHeist() =
                    BankHeist("Bank of Tovrenna", engine::Decimal(500000), EmployeeMoraleType::Medium,
                              SecurityLevelType::Medium, BankHeistPlanType::StealAccessCard);
                BankRobberyManager::ResetMoneyStolen();
                CityGeneralSceneManager::ActiveScene() = CityActiveSceneMode::BankHeist;
                engine::World::LoadScene(SharedConstants::SceneNames::CityGeneralPrototypeScene);
                PlayASecond();
                if (BankRobberyLogic* bank = BankRobberyLogic::Instance())
                    bank->ActivatePolice();
                break;
            case 1: {
                CityGeneralSceneManager::ActiveScene() = CityActiveSceneMode::City;
                engine::World::LoadScene(SharedConstants::SceneNames::CityGeneralPrototypeScene);
                PlayASecond();
                const std::vector<TrafficCar*> traffic = TrafficSystem::AllVehicles();
                if (!traffic.empty() && EnterOrExitCar::Instance()) {
                    if (ItemInteraction* taps = ItemInteraction::Instance()) {
                        taps->interactibleObject = traffic.front()->Owner();
                        taps->EnableDriving();
                    }
                    EnterOrExitCar::Instance()->EnterTheCar(traffic.front()->Owner());
                }
                break;
            }
            default:
                PrisonLogicService().PutCharacterInPrison(life, {New<Crime>(CrimeType::Theft, 2, false)}, false);
                CityGeneralSceneManager::ActiveScene() = CityActiveSceneMode::Prison;
                engine::World::LoadScene(SharedConstants::SceneNames::CityGeneralPrototypeScene);
                PlayASecond();
                PrisonLogicService().ReleaseCharacterFromPrison(life, false);
            }
            PlayASecond();
            engine::World::LoadScene(Nowhere);
            PlayASecond();
            left.AfterVisit(round);
        }
    left.Report(state);
    engine::World::Shutdown();
    fs::remove_all(folder);
}

BENCHMARK(HeistFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4);
BENCHMARK(CrimeFiftyRounds)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace TOVRENNA_FILES::Scripts
