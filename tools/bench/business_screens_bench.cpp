// The two long business screens as the owner of 60 opens them from a company's menu, from the call to their first
// frame, which should take under 150 ms: the equipment shop's furniture, its longest catalogue, and the logo
// designer's six pictures a row. Each list makes only the rows in sight.
#include "app/game.h"
#include "engine/scene/world.h"
#include "engine/ui/inspector.h"
#include "engine/ui/window.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/screens/business_shop_list.h"
#include "scripts/business/screens/design_logo_popup.h"
#include "tools/bench/bench_run.h"
#include "tools/bench/old_life.h"
#include "tools/pilot/arranged_life.h"

#include <algorithm>
#include <benchmark/benchmark.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

Ref<BusinessData> BeginOwner()
{
    BusinessDataService businessDataService;
    BeginLife(60);
    SkipFirstRunScreens();
    StartGame();
    Settle(3);
    ClearScreens();
    Settle(1);
    const auto companies = businessDataService.PlayerBusinesses();
    if (companies.empty())
        throw std::runtime_error("the owner of 60 has no company");
    businessDataService.SetCurrentAccessingBusinessData(companies.front());
    return companies.front();
}

// The rows that a list has made, in sight or just beyond: a shop's row says "Kind" once, and a row of the designer's
// pictures has one first cell.
int ShopRowsMade()
{
    const auto texts = engine::Inspector::Texts(engine::Inspector::Scope::Everything);
    return static_cast<int>(std::ranges::count(texts, "Kind", &engine::ShownText::text));
}

int PictureRowsMade()
{
    const auto controls = engine::Inspector::Controls(engine::Inspector::Scope::Everything);
    return static_cast<int>(std::ranges::count(controls, "Icon0", &engine::Control::name));
}

template <class View, class Open, class Rows>
void OpenScreen(benchmark::State& state, Open open, Rows rowsOf, int (*rowsMade)())
{
    BeginOwner();
    int made = 0;
    int rows = 0;
    for (auto _ : state) {
        open();
        engine::World::Step(1.f / 60);
        engine::Window::DrawFrame();
        state.PauseTiming();
        made = rowsMade();
        View* view = engine::World::Find<View>();
        if (!view)
            throw std::runtime_error("the screen did not open");
        rows = rowsOf(*view);
        view->Owner().Destroy();
        ClearScreens();
        Settle(1);
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
    state.counters["rows_made"] = made;
    engine::World::Shutdown();
}

void OpenEquipmentShop(benchmark::State& state)
{
    OpenScreen<BusinessShopListView>(
        state,
        [] { BusinessShopListController(InteractionType::ShopBusinessMenu_Furniture).SetupControllerAndSpawnView(); },
        [](const BusinessShopListView& view) { return static_cast<int>(view.Cells().size()); }, ShopRowsMade);
}

void OpenLogoDesigner(benchmark::State& state)
{
    OpenScreen<DesignLogoPopupView>(
        state,
        [] {
            const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
            DesignLogoPopupController(business->CompanyName(), false).SetupControllerAndSpawnView();
        },
        [](const DesignLogoPopupView&) {
            // Six pictures a row.
            return static_cast<int>((DesignLogoPopupView::IconsData.size() + 5) / 6);
        },
        PictureRowsMade);
}

BENCHMARK(OpenEquipmentShop)
    ->Name("OpenBusiness/EquipmentShop")
    ->Iterations(20)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(OpenLogoDesigner)
    ->Name("OpenBusiness/LogoDesigner")
    ->Iterations(20)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace TOVRENNA_FILES::Scripts
