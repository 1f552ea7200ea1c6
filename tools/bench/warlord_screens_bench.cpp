// A warlord's offer board of 45 offers and a personnel list of 100 members, as they open.
#include "app/game.h"
#include "engine/scene/world.h"
#include "engine/ui/inspector.h"
#include "engine/ui/window.h"
#include "scripts/character/character_service.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/warlord/screens/warlord_missions_and_contracts_list.h"
#include "scripts/warlord/screens/warlord_personnel_list.h"
#include "tools/bench/bench_run.h"
#include "tools/bench/old_life.h"
#include "tools/pilot/arranged_company.h"
#include "tools/pilot/arranged_life.h"

#include <algorithm>
#include <benchmark/benchmark.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

// Fills the company with a fixed set of clients, offers and members, so both screens open on the
// same amount of data in every run.
void BeginWarlord()
{
    StartOnMainScreen();
    ClearScreens();
    const auto company = ArrangeCompany({FacilityType::CommandCenter, FacilityType::Barracks});
    constexpr FactionType factions[] = {FactionType::Government, FactionType::Corporation, FactionType::RebelGroup,
                                        FactionType::PrivateIndividual, FactionType::NGO};
    std::vector<Ref<PMCClient>> clients;
    for (const FactionType faction : factions)
        clients.push_back(ArrangeClient(*company, "Client of " + std::string(engine::NameOf(faction)), faction));
    constexpr PMCContractViewType kinds[] = {PMCContractViewType::ActiveMission, PMCContractViewType::PassiveContract,
                                             PMCContractViewType::LeaseContract};
    // Offer 7, for example, is a PassiveContract (7 % 3 = 1) from the RebelGroup client (7 % 5 =
    // 2), with the value 59 (259 % 100) and two soldiers. Three kinds and five clients make
    // fifteen pairs, so each pair comes three times in 45 offers. Because 37 and 100 share no
    // factor, no two offers get the same value, and the values do not arrive sorted.
    for (int offer = 0; offer < 45; ++offer)
        ArrangeOffer(*company, kinds[offer % 3], "Offer " + std::to_string(offer), clients[offer % 5],
                     static_cast<float>((offer * 37) % 100), {{PersonnelType::Soldier, 1 + offer % 3}},
                     kinds[offer % 3] == PMCContractViewType::LeaseContract ? 3 : 0);
    constexpr PersonnelType roles[] = {PersonnelType::Soldier, PersonnelType::Sniper, PersonnelType::HeavyGunner,
                                       PersonnelType::Engineer, PersonnelType::Scout};
    // Twenty members of each of the five roles, taken in turn.
    for (int member = 0; member < 100; ++member)
        ArrangeMember(*company, roles[member % 5], "Member" + std::to_string(member));
    CharacterService().SaveMainCharacterDataToFile();
    Settle(1);
}

// The rows that a list has made, in sight or just beyond: a list makes no others until it is scrolled.
int RowsMade()
{
    // Rows are recognised only by their control name, so the count falls to 0 if the list's rows
    // stop being called "Cell".
    const auto controls = engine::Inspector::Controls(engine::Inspector::Scope::Everything);
    return static_cast<int>(std::ranges::count(controls, "Cell", &engine::Control::name));
}

// Times the opening call together with one world step and one drawn frame, so work that a screen
// puts off until it is first shown is included.
template <class Open>
void OpenScreen(benchmark::State& state, Open open)
{
    BeginWarlord();
    int made = 0;
    for (auto _ : state) {
        open();
        engine::World::Step(1.f / 60);
        engine::Window::DrawFrame();
        // Counting the rows and closing the views are not timed. The views must be closed so that
        // the next pass opens the screen anew instead of on top of the last one.
        state.PauseTiming();
        made = RowsMade();
        GameManager::CloseAllViews();
        Settle(1);
        state.ResumeTiming();
    }
    state.counters["rows_made"] = made;
    engine::World::Shutdown();
}

void OpenOfferBoard(benchmark::State& state)
{
    OpenScreen(state, [] { WarlordMissionsAndContractsListController().SetupControllerAndSpawnView(); });
}

void OpenPersonnel(benchmark::State& state)
{
    OpenScreen(state, [] { WarlordPersonnelListController().SetupControllerAndSpawnView(); });
}

BENCHMARK(OpenOfferBoard)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(OpenPersonnel)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace TOVRENNA_FILES::Scripts
