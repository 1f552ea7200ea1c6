// The bank in the thick of a heist: the hall with its staff, the guard, the open vault with its money and the police
// arriving, at 30 frames a second at 390 x 844 in software. Frames need QT_QPA_PLATFORM=xcb and a display.
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/window.h"
#include "scripts/character/character_service.h"
#include "scripts/character/life/life_data_service.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/city/crime_scenes/bank/bank_heist.h"
#include "scripts/city_scene/combat/combat_agent.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/city_scene/shell/city_scene.h"
#include "scripts/foundation/shared_constants.h"
#include "tools/bench/bench_run.h"
#include "tools/pilot/arranged_life.h"

#include <benchmark/benchmark.h>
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
    BankRobberyManager::currentBankHeist() =
        BankHeist("Bank of Tovrenna", engine::Decimal(500000), EmployeeMoraleType::Medium, SecurityLevelType::Medium,
                  BankHeistPlanType::StealAccessCard);
    BankRobberyManager::ResetMoneyStolen();
    CityGeneralSceneManager::ActiveScene() = CityActiveSceneMode::BankHeist;
    engine::World::RegisterScene(SharedConstants::SceneNames::CityGeneralPrototypeScene, BuildCityScene);
    engine::World::LoadScene(SharedConstants::SceneNames::CityGeneralPrototypeScene);
    for (int frame = 0; frame < 60; ++frame)
        engine::World::Step(1.f / 30);

    // The vault stands open and the alarm has brought the police cars and their officers.
    BankRobberyLogic* bank = BankRobberyLogic::Instance();
    if (!bank)
        return state.SkipWithError("no bank");
    if (BankVaultEntrance* vault = BankVaultEntrance::Instance())
        vault->OpenVaultDoor();
    bank->isVaultDoorOpened = true;
    bank->ActivatePolice();
    for (int frame = 0; frame < 150; ++frame)
        engine::World::Step(1.f / 30);

    MeasureFrames(state);
    state.counters["fighters"] = static_cast<double>(engine::World::FindAll<CombatAgent>().size());
    engine::World::Shutdown();
    fs::remove_all(folder);
}

BENCHMARK(HeistFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4);

} // namespace
} // namespace TOVRENNA_FILES::Scripts
