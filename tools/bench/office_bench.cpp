// The office on a busy sales day: a furnished coffee shop of 40 pieces, six of the staff at work and a dozen
// customers, drawn at 390 x 844 in software, payments and their saves included; and fifty visits leaving memory and
// the objects flat. Frames need QT_QPA_PLATFORM=xcb and a display.
#include "app/game.h"
#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "engine/ui/window.h"
#include "scripts/business/office/business_manager.h"
#include "scripts/business/office/business_tutorial.h"
#include "scripts/business/office/cube_placer.h"
#include "scripts/business/office/item_selection_popup.h"
#include "scripts/business/office/office_people.h"
#include "scripts/business/office/office_scene.h"
#include "scripts/business/office/office_visits.h"
#include "scripts/character/life/life_data_service.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/city_scene/movement/city_touches.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/city_scene/shell/city_scene.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/foundation/content/load_json_service.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/scenes/scene_helper_service.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/popups/supporting_main_popup.h"
#include "tools/bench/bench_run.h"
#include "tools/pilot/arranged_business.h"
#include "tools/pilot/arranged_life.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fmt/core.h>
#include <stdexcept>
#include <unistd.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

namespace fs = std::filesystem;
using engine::Object;
using engine::Vec3;
constexpr const char* Town = SharedConstants::SceneNames::CityGeneralPrototypeScene;
constexpr const char* Empty = "View_OfficeBenchEmpty";

struct OfficeRun {
    const fs::path folder = BenchFolder("office");
    Ref<BusinessData> business;

    OfficeRun()
    {
        StartNewLifeAt(folder, 30);
        // The shop has been visited before: its first-visit tour, which dims the room, is behind the player.
        engine::Preferences::SetInt(BusinessTutorial::PreferenceKey, 1);
        engine::World::RegisterScene(Town, BuildCityScene);
        engine::World::RegisterScene(Empty, [] {});
        business = ArrangeBusiness("Bean There", BusinessType::CoffeeShop, 5'000'000);
        business->SetIsBusinessActive(true);
        BusinessProductService().GenerateProductMarketResearchData(*business, false);
    }
    ~OfficeRun()
    {
        engine::World::Shutdown();
        fs::remove_all(folder);
    }

    static void Enter()
    {
        CityGeneralSceneManager::ActiveScene() = CityActiveSceneMode::Business;
        ActiveSceneMode() = SceneMode::Business;
        engine::World::LoadScene(Town);
        Frames(30);
    }
    static void Frames(int count)
    {
        for (int frame = 0; frame < count; ++frame)
            engine::World::Step(1.f / 30);
    }

    // A player answers the notices of the furnishing (loaded, assigned, the new product) before watching the day;
    // queued ones follow each other over a few frames.
    static void AnswerNotices()
    {
        for (int quiet = 0; quiet < 10;) {
            bool answered = false;
            for (auto* dialog : engine::World::FindAll<ConfirmDialogUI>())
                if (!dialog->Owner().IsDoomed()) {
                    dialog->Owner().Destroy();
                    answered = true;
                }
            for (auto* notice : engine::World::FindAll<SupportingMainPopupView>())
                if (!notice->Owner().IsDoomed()) {
                    notice->CloseSupportBtnClicked();
                    answered = true;
                }
            quiet = answered ? 0 : quiet + 1;
            Frames(10);
        }
    }

    Ref<BusinessItemData> Buy(std::string_view uid)
    {
        for (const auto category : {BusinessItemCategoryType::Appliance, BusinessItemCategoryType::Furniture,
                                    BusinessItemCategoryType::Decorations})
            for (const auto& record : LoadJsonService().LoadJSON_BusinessItems(category))
                if (record.uid == uid) {
                    const auto item = BusinessDataService().ParseJsonToBusinessItemData(record);
                    item->SetSavedItemUID(engine::NewGuid());
                    business->AddToOfficeItems(item);
                    return item;
                }
        return nullptr;
    }

    // Places a piece as the editor does, at a point and yaw of the room; a layout that overlaps or leaves the grid is
    // a fault of the benchmark, not a piece quietly missing.
    Ref<BusinessItemData> Place(std::string_view uid, Vec3 local, float yaw = 180)
    {
        const auto item = Buy(uid);
        CubePlacer& placer = *CubePlacer::Instance();
        placer.AddItem(item->PrefabName(), item->Title(), item->SavedItemUID());
        Object& object = *placer.GridItemInUse->ItemObj;
        const Object& room = *BusinessOfficeManager::Instance()->officeObjects;
        object.SetPosition(room.ToWorld(local));
        object.SetRotation(room.Rotation() * engine::Euler(0, yaw, 0));
        placer.PlaceItemDown(true);
        if (placer.GridItemInUse->ItemObj)
            throw std::runtime_error(fmt::format("{} at ({}, {}) cannot be placed", uid, local.x, local.z));
        return item;
    }

    Ref<BusinessProduct> Product(BusinessProductType type, BusinessProductResourceIngredientType stock)
    {
        for (const auto& research : business->ProductsMarketResearchForThisBusinessType())
            if (research->ProductType() == type) {
                research->SetDemand(type == BusinessProductType::Coffee ? 100 : 40);
                const auto product = New<BusinessProduct>(research->Title(), type, stock, research->IconImgPath(),
                                                          research->AveragePrice(), 0, 0, 100'000, std::vector<int>{70},
                                                          std::vector<int>{});
                product->AddToProductIngredientsStock(
                    New<BusinessProductIngredient>(research->Title(), engine::NewGuid(), stock, 0.5f, 70, 100'000,
                                                   100'000, "Hillcrest", type, research->IconImgPath()));
                business->AddToBusinessProductsList(product);
                return product;
            }
        return nullptr;
    }

    // Forty pieces as a player lays out a busy coffee shop: a back counter with the cake fridge, a grinder, two
    // espresso machines and the till at its corner; a side counter along the wall with two more machines and a second
    // till; tables, sofas and armchairs; plants along the walls and the sign by the door. Every counter's front stays
    // clear for the queue and its back for the staff, who pass between the two counters along the wall. Six of the
    // staff: a cashier at each till and a barista at each machine.
    void Furnish()
    {
        const auto office = BusinessDataService().GetCurrentAccessingBusiness_BuildingOfficeData();
        CharacterService::GET_MainCharacterData()->MainCharacterBusinessData()->SetHasShownTutorialPlacingItemMessage(
            true);
        const auto coffee = Product(BusinessProductType::Coffee, BusinessProductResourceIngredientType::CoffeeBeans);
        const auto cake = Product(BusinessProductType::Cake, BusinessProductResourceIngredientType::CakeIngredients);
        const auto staff = [&](const Ref<BusinessItemData>& item, BusinessEmployeeType type, const char* name) {
            const auto person = ArrangeEmployee(*business, name, 30'000, type);
            BusinessItemInteractionService().ExecuteInteraction_AssignEmployeeToBusinessItem(person, item, office);
        };
        const auto load = [](const Ref<BusinessItemData>& item, const Ref<BusinessProduct>& product) {
            BusinessItemInteractionService().ExecuteInteraction_LoadProductIngredientIntoEquipmentItem(
                item, product->ProductIngredientsStock().front());
        };
        const auto counter = [&](std::string_view appliance, Vec3 at, float yaw) {
            Place("Table_01", at, yaw);
            return Place(appliance, at + Vec3(0, 1, 0), yaw);
        };
        // The corner till is the first placed, so every machine's customers pay there, near all four baristas.
        const auto till = counter("CashRegister_01", {1.9f, 0, 10.4f}, 180);
        const auto first = counter("CoffeeMachine_01", {0.65f, 0, 10.4f}, 180);
        const auto second = counter("CoffeeMachine_01", {-0.6f, 0, 10.4f}, 180);
        counter("CoffeeGrinder_01", {-1.85f, 0, 10.4f}, 180);
        load(Place("FoodDisplayFridge_01", {-3.1f, 0, 10.4f}), cake);
        const auto third = counter("CoffeeMachine_01", {2.8f, 0, 8.5f}, 270);
        const auto fourth = counter("CoffeeMachine_01", {2.8f, 0, 7.25f}, 270);
        const auto side = counter("CashRegister_01", {2.8f, 0, 6.0f}, 270);
        for (const auto& machine : {first, second, third, fourth})
            load(machine, coffee);
        staff(till, BusinessEmployeeType::Cashier, "Ada");
        staff(first, BusinessEmployeeType::Barista, "Milo");
        staff(second, BusinessEmployeeType::Barista, "Oskar");
        staff(third, BusinessEmployeeType::Barista, "Ines");
        staff(fourth, BusinessEmployeeType::Barista, "Ruth");
        staff(side, BusinessEmployeeType::Cashier, "Teodor");
        for (const float x : {-2.5f, 2.5f}) {
            Place("TableAndChairs_05", {x, 0, 2.3f}, 0);
            Place("TableAndChairs_01", {x, 0, 4.4f}, 0);
        }
        // The player comes in at the middle of the room, and a person stands in a piece's way.
        Place("TableAndChairs_04", {0, 0, 6.0f}, 0);
        Place("Sofa_01", {-3.2f, 0, 6.8f}, 90);
        Place("Sofa_01", {-1.5f, 0, 8.2f}, 180);
        Place("Chair_01", {-3.25f, 0, 8.3f}, 90);
        Place("Chair_01", {-0.9f, 0, 6.6f}, 0);
        for (float z = 1.45f; z < 5.7f; z += 0.6f)
            Place("DecorationFlowers_01", {-3.4f, 0, z}, 0);
        for (float z = 1.45f; z < 5; z += 0.65f)
            Place("DecorationFlowers_01", {3.4f, 0, z}, 0);
        Place("DecorationFlowers_01", {-1.2f, 0, 1.45f}, 0);
        Place("SignOutdoor_01", {1.3f, 0, 1.45f}, 200);
        office->SetIsFrontDoorOpenForCustomers(true);
        OfficeScene::DoorChanged(true);
        CustomerSpawner::ChangeTimeIntervalSpawning(1.5f);
    }
};

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

int Customers()
{
    int count = 0;
    for (Object* customer : engine::World::FindAllByTag("Customer"))
        count += !customer->IsDoomed();
    return count;
}

void OfficeSalesDayFrame(benchmark::State& state)
{
    if (!engine::Camera::CanDraw())
        return state.SkipWithError("no display");
    OfficeRun run;
    OfficeRun::Enter();
    run.Furnish();
    OfficeRun::AnswerNotices();
    // Let the shop fill to a dozen customers, the first of them served, before measuring.
    for (int frame = 0; frame < 30 * 60 && (Customers() < 12 || run.business->CustomersTotalNumber() == 0); ++frame)
        OfficeRun::Frames(1);
    CustomerSpawner::ChangeTimeIntervalSpawning(2.5f);
    // The shop is seen for a second before measuring, as a player has it in sight by then: the first picture of the
    // run makes the renderer's shaders and the view's models, which the way in does behind its cover, and its time is
    // given apart.
    double firstDrawn = 0;
    {
        FrameTimeline seen("office_sales_day_seen");
        for (int frame = 0; frame < 30; ++frame)
            seen.StepAndDraw();
        firstDrawn = seen.Frames().front().Whole();
    }
    double stepping = 0, updating = 0, worst = 0, uploads = 0, worstPaying = 0, worstPayingThread = 0;
    const int64_t paidBefore = run.business->CustomersTotalNumber();
    int most = 0, payingFrames = 0;
    double drawingThread = 0;
    // Each frame's wall time and the main thread's processor time: on a shared machine the median says more than the
    // mean, which a few frames that the machine held up inflate.
    std::vector<double> wholes, threads;
    const double processorBefore = ProcessCpuMilliseconds();
    const double threadBefore = MainThreadMilliseconds();
    const double syncBefore = engine::Window::SyncMilliseconds();
    // With TOVRENNA_BENCH_TIMELINE set, each frame is written with what it did: a customer come in, a payment.
    FrameTimeline timeline("office_sales_day");
    for (auto _ : state) {
        const int64_t paid = run.business->CustomersTotalNumber();
        const int before = Customers();
        const double step = timeline.StepAndDraw();
        const FrameTimeline::Frame& frame = timeline.Frames().back();
        updating += frame.step;
        drawingThread += frame.drawThread;
        const double thread = frame.mainThread;
        wholes.push_back(step);
        threads.push_back(thread);
        stepping += step;
        worst = std::max(worst, step);
        // A payment books the sale and saves the life within its frame.
        if (run.business->CustomersTotalNumber() != paid) {
            ++payingFrames;
            worstPaying = std::max(worstPaying, step);
            worstPayingThread = std::max(worstPayingThread, thread);
            timeline.Note("paid");
        }
        const int now = Customers();
        if (now > before)
            timeline.Note("came");
        most = std::max(most, now);
        uploads += engine::Camera::AllDrawn().uploads;
    }
    if (const char* shots = std::getenv("TOVRENNA_BENCH_SHOTS"))
        engine::Window::Capture(fs::path(shots) / "office_sales_day_frame.png");
    const auto frames = static_cast<double>(state.iterations());
    state.counters["all_threads_ms"] = (ProcessCpuMilliseconds() - processorBefore) / frames;
    // The main thread's processor time a frame, and the part of it that hands the picture to the renderer; the rest
    // of all threads' time is the renderer's own threads filling pixels.
    state.counters["main_thread_ms"] = (MainThreadMilliseconds() - threadBefore) / frames;
    state.counters["main_thread_drawing_ms"] = drawingThread / frames;
    state.counters["sync_ms"] = (engine::Window::SyncMilliseconds() - syncBefore) / frames;
    state.counters["frame_ms"] = stepping / frames;
    state.counters["worst_frame_ms"] = worst;
    state.counters["first_drawn_frame_ms"] = firstDrawn;
    state.counters["step_ms"] = updating / frames;
    state.counters["customers_most"] = most;
    state.counters["paying_frames"] = payingFrames;
    state.counters["worst_paying_frame_ms"] = worstPaying;
    state.counters["worst_paying_main_thread_ms"] = worstPayingThread;
    state.counters["median_frame_ms"] = Median(wholes);
    state.counters["median_main_thread_ms"] = Median(threads);
    state.counters["worst_main_thread_ms"] = threads.empty() ? 0 : *std::ranges::max_element(threads);
    state.counters["frames_over_33ms"] =
        static_cast<double>(std::ranges::count_if(wholes, [](double ms) { return ms > 33.4; }));
    state.counters["units_paid"] = static_cast<double>(run.business->CustomersTotalNumber() - paidBefore);
    state.counters["pieces"] = static_cast<double>(GridPlacerManager::Instance()->SavedItemObjectsOnScene.size());
    state.counters["staff"] = static_cast<double>(engine::World::FindAllByTag("Employee").size());
    state.counters["objects"] = engine::World::ObjectCount();
    const engine::DrawCounts drawn = engine::Camera::AllDrawn();
    state.counters["draw_calls"] = drawn.drawCalls;
    state.counters["triangles"] = drawn.triangles;
    state.counters["lights"] = drawn.lights;
    state.counters["corner_shaded"] = drawn.cornerShaded;
    state.counters["uploads_per_frame"] = uploads / frames;
    for (const engine::Camera* camera : engine::World::FindAll<engine::Camera>())
        if (camera->IsLive() && camera->ShownIn())
            state.counters[fmt::format("picture_{}", camera->Owner().Name())] =
                camera->PictureRect().width * camera->PictureRect().height;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The way in as a player takes it, from the main screen through the cover into the furnished shop with its six at
// work, and back by the HUD's close: the first frame comes at once after the tap, and by the end of the shop's first
// two seconds the furniture and the staff stand ready. The shop's time stands still behind the cover, and its pieces
// come half a second and its staff two seconds of play into the visit, so both are looked for once those seconds have
// run.
void OfficeEnter(benchmark::State& state)
{
    if (!engine::Camera::CanDraw())
        return state.SkipWithError("no display");
    OfficeRun run;
    OfficeRun::Enter();
    run.Furnish();
    OfficeRun::AnswerNotices();
    CharacterService().SaveMainCharacterDataToFile();
    StartGame();
    Settle(3);
    ClearScreens();
    // The main screen read the life anew from its file.
    const auto business =
        CharacterService::GET_MainCharacterData()->MainCharacterBusinessData()->CurrentBusinesses().front();
    const auto ready = [] {
        const GridPlacerManager* placer = GridPlacerManager::Instance();
        return placer && placer->SavedItemObjectsOnScene.size() == 40 &&
               engine::World::FindAllByTag("Employee").size() == 6;
    };
    Crossing in, back;
    double toFirstWorst = 0, firstSecondsWorst = 0;
    int readyVisits = 0;
    FrameTimeline inward("office_enter"), outward("office_leave");
    for (auto _ : state) {
        const Crossing entering = Cross(
            Town, [&] { OfficeVisits::Enter(business, business->Offices().front()); }, inward);
        if (engine::World::SceneName() != Town)
            return state.SkipWithError("the office did not open");
        state.PauseTiming();
        // The shop's first two seconds as the player sees them.
        const size_t shown = inward.Frames().size();
        inward.Mark("shown");
        for (int frame = 0; frame < 60; ++frame)
            inward.StepAndDraw();
        firstSecondsWorst = std::max(firstSecondsWorst, inward.Worst(shown));
        readyVisits += ready();
        if (const char* shots = std::getenv("TOVRENNA_BENCH_SHOTS"))
            engine::Window::Capture(fs::path(shots) / "office_enter.png");
        state.ResumeTiming();
        const Crossing leaving = Cross(
            SharedConstants::SceneNames::ViewMainScene, [] { HUDScript::Instance()->StartReturnToMainScene(1); },
            outward);
        state.PauseTiming();
        Settle(1);
        ClearScreens();
        state.ResumeTiming();
        toFirstWorst = std::max(toFirstWorst, entering.toFirstFrame);
        for (auto [sum, one] : {std::pair{&in, &entering}, std::pair{&back, &leaving}}) {
            sum->toFirstFrame += one->toFirstFrame;
            sum->built.step += one->built.step;
            sum->built.draw += one->built.draw;
            sum->afterCover += one->afterCover;
            sum->lifting = std::max(sum->lifting, one->lifting);
        }
    }
    const auto visits = static_cast<double>(state.iterations());
    state.counters["tap_to_first_frame_ms"] = in.toFirstFrame / visits;
    state.counters["tap_to_first_frame_worst_ms"] = toFirstWorst;
    state.counters["build_ms"] = in.built.step / visits;
    state.counters["first_draw_ms"] = in.built.draw / visits;
    state.counters["after_cover_ms"] = in.afterCover / visits;
    state.counters["lift_worst_ms"] = in.lifting;
    state.counters["first_seconds_worst_ms"] = firstSecondsWorst;
    state.counters["ready_two_seconds_in"] = readyVisits;
    state.counters["visits"] = visits;
    state.counters["back_tap_to_first_frame_ms"] = back.toFirstFrame / visits;
    state.counters["back_lift_worst_ms"] = back.lifting;
}

// A drag in the editor: the finger's move puts the piece on its new tile within the call, before the frame is drawn.
void OfficeDragStep(benchmark::State& state)
{
    OfficeRun run;
    OfficeRun::Enter();
    GridPlacerManager::Instance()->AllowMoveItemsAround();
    const auto item = run.Buy("Table_01");
    CubePlacer& placer = *CubePlacer::Instance();
    placer.AddItem(item->PrefabName(), item->Title(), item->SavedItemUID());
    OfficeRun::Frames(3);
    Object& piece = *placer.GridItemInUse->ItemObj;
    const engine::ScreenRect pad = CityTouches::Instance()->PadRect();
    placer.SetMoveButtonPressed(true);
    int moved = 0, step = 0;
    for (auto _ : state) {
        const Vec3 before = piece.Position();
        const float across = 0.3f + 0.08f * static_cast<float>(step++ % 5);
        placer.PointerMoved({pad.x + pad.width * across, pad.y + pad.height * 0.55f});
        moved += piece.Position() != before;
    }
    state.counters["moved"] = moved;
}

// Fifty days and fifty visits: each visit a day's start, customers and its end; memory and objects at the tenth and
// the fiftieth.
void OfficeFiftyVisits(benchmark::State& state)
{
    OfficeRun run;
    LeftBehind left;
    for (auto _ : state) {
        OfficeRun::Enter();
        run.Furnish();
        engine::World::LoadScene(Empty);
        OfficeRun::Frames(3);
        for (int visit = 0; visit < 50; ++visit) {
            OfficeRun::Enter();
            OfficeRun::Frames(30 * 8);
            BusinessManager::businessDayTimeRemaining() = 0.01f;
            OfficeRun::Frames(60);
            engine::World::LoadScene(Empty);
            OfficeRun::Frames(3);
            left.AfterVisit(visit);
        }
    }
    left.Report(state);
}

} // namespace

BENCHMARK(OfficeSalesDayFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(300);
BENCHMARK(OfficeEnter)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(OfficeDragStep)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(OfficeFiftyVisits)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace TOVRENNA_FILES::Scripts
