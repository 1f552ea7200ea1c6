// The office on a busy sales day: a furnished coffee shop of 40 pieces, six of the staff at work and a dozen
// customers, drawn at 390 x 844 in software, payments and their saves included; and fifty visits leaving memory and
// the objects flat. Frames need QT_QPA_PLATFORM=xcb and a display.
#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/window.h"
#include "scripts/business/office/business_manager.h"
#include "scripts/business/office/cube_placer.h"
#include "scripts/business/office/item_selection_popup.h"
#include "scripts/business/office/office_people.h"
#include "scripts/business/office/office_scene.h"
#include "scripts/character/life/life_data_service.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/city_scene/movement/city_touches.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/city_scene/shell/city_scene.h"
#include "scripts/foundation/content/load_json_service.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/scenes/scene_helper_service.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/popups/supporting_main_popup.h"
#include "tools/bench/bench_run.h"
#include "tools/pilot/arranged_business.h"
#include "tools/pilot/arranged_life.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

namespace fs = std::filesystem;
using engine::Object;
using engine::Vec3;
constexpr const char* Town = SharedConstants::SceneNames::CityGeneralPrototypeScene;
constexpr const char* Empty = "View_OfficeBenchEmpty";

// The processor time of every thread of the process, the renderer's included: a figure that the machine's other load
// changes far less than the time on the clock.
double ProcessorMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

struct OfficeRun {
    const fs::path folder = fs::temp_directory_path() / ("tovrenna-office-bench-" + std::to_string(getpid()));
    Ref<BusinessData> business;

    OfficeRun()
    {
        engine::Window::Resize(390, 844);
        engine::DataFolder::SetPath(folder);
        SkipFirstRunScreens();
        const auto place =
            NationalityDataService::ChoiceOf(NationalityDataService::GetCountryData(CountryCodeType::US));
        LifeDataService::StartNewLife("Tom", "Hale", GenderType::Male, place, true, false);
        AgeHousehold(CharacterService::GET_MainCharacterData(), 30);
        engine::World::RegisterScene(Town, BuildCityScene);
        engine::World::RegisterScene(Empty, [] {});
        business = ArrangeBusiness("Bean There", BusinessType::CoffeeShop, 5'000'000);
        business->SetIsBusinessActive(true);
        BusinessProductService::GenerateProductMarketResearchData(*business, false);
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
            for (const auto& record : LoadJsonService::LoadJSON_BusinessItems(category))
                if (record.uid == uid) {
                    const auto item = BusinessDataService::ParseJsonToBusinessItemData(record);
                    item->SetSavedItemUID(engine::NewGuid());
                    business->AddToOfficeItems(item);
                    return item;
                }
        return nullptr;
    }

    Ref<BusinessItemData> Place(std::string_view uid, Vec3 local, float yaw = 180)
    {
        const auto item = Buy(uid);
        CubePlacer& placer = *CubePlacer::Instance();
        placer.AddItem(item->PrefabName(), item->Title(), item->SavedItemUID());
        Object& object = *placer.GridItemInUse->ItemObj;
        object.SetPosition(BusinessOfficeManager::Instance()->officeObjects->ToWorld(local));
        object.SetRotation(engine::Euler(0, yaw, 0));
        placer.PlaceItemDown(true);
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

    // Forty pieces: counters with tills and machines, fridges, tables, sofas and plants; six of the staff.
    void Furnish()
    {
        const auto office = BusinessDataService::GetCurrentAccessingBusiness_BuildingOfficeData();
        CharacterService::GET_MainCharacterData()->MainCharacterBusinessData()->SetHasShownTutorialPlacingItemMessage(
            true);
        const auto coffee = Product(BusinessProductType::Coffee, BusinessProductResourceIngredientType::CoffeeBeans);
        const auto cake = Product(BusinessProductType::Cake, BusinessProductResourceIngredientType::CakeIngredients);
        const auto staff = [&](const Ref<BusinessItemData>& item, BusinessEmployeeType type, const char* name) {
            const auto person = ArrangeEmployee(*business, name, 30'000, type);
            BusinessItemInteractionService::ExecuteInteraction_AssignEmployeeToBusinessItem(person, item, office);
        };
        for (int row = 0; row < 2; ++row) {
            const float z = 8.4f + row * 1.6f;
            Place("Table_01", {-2.5f, 0, z});
            Place("Table_01", {-1.2f, 0, z});
            Place("Table_01", {0.1f, 0, z});
            const auto till = Place("CashRegister_01", {-2.5f, 1, z});
            const auto first = Place("CoffeeMachine_01", {-1.2f, 1, z});
            const auto second = Place("CoffeeMachine_01", {0.1f, 1, z});
            const auto fridge = Place("FoodDisplayFridge_01", {1.9f, 0, z});
            BusinessItemInteractionService::ExecuteInteraction_LoadProductIngredientIntoEquipmentItem(
                first, coffee->ProductIngredientsStock().front());
            BusinessItemInteractionService::ExecuteInteraction_LoadProductIngredientIntoEquipmentItem(
                second, coffee->ProductIngredientsStock().front());
            BusinessItemInteractionService::ExecuteInteraction_LoadProductIngredientIntoEquipmentItem(
                fridge, cake->ProductIngredientsStock().front());
            staff(till, BusinessEmployeeType::Cashier, row ? "Teodor" : "Ada");
            staff(first, BusinessEmployeeType::Barista, row ? "Ines" : "Milo");
            staff(second, BusinessEmployeeType::Barista, row ? "Ruth" : "Oskar");
        }
        for (int table = 0; table < 6; ++table)
            Place(table % 2 ? "TableAndChairs_01" : "TableAndChairs_05",
                  {-2.3f + (table % 2) * 4.6f, 0, 2.4f + (table / 2) * 2.1f}, 0);
        for (int plant = 0; plant < 12; ++plant)
            Place("DecorationFlowers_01", {plant % 2 ? 3.6f : -3.6f, 0, 1.6f + (plant / 2) * 0.9f}, 0);
        Place("Sofa_01", {0.5f, 0, 4.4f}, 0);
        Place("Chair_01", {0.6f, 0, 2.4f}, 0);
        Place("SignOutdoor_01", {1.3f, 0, 1.5f}, 200);
        Place("DecorationFlowers_01", {-1.0f, 0, 6.6f}, 0);
        Place("DecorationFlowers_01", {2.0f, 0, 6.6f}, 0);
        Place("DecorationFlowers_01", {-3.4f, 0, 11.4f}, 0);
        Place("DecorationFlowers_01", {3.4f, 0, 11.4f}, 0);
        Place("DecorationFlowers_01", {-0.5f, 0, 11.4f}, 0);
        Place("DecorationFlowers_01", {1.0f, 0, 11.4f}, 0);
        Place("DecorationFlowers_01", {2.2f, 0, 11.4f}, 0);
        office->SetIsFrontDoorOpenForCustomers(true);
        OfficeScene::DoorChanged(true);
        CustomerSpawner::ChangeTimeIntervalSpawning(1.5f);
    }
};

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
    // Let the shop fill to a dozen customers before measuring.
    for (int frame = 0; frame < 30 * 40 && Customers() < 12; ++frame)
        OfficeRun::Frames(1);
    CustomerSpawner::ChangeTimeIntervalSpawning(3);
    double stepping = 0, updating = 0, worst = 0, uploads = 0;
    const int64_t paidBefore = run.business->CustomersTotalNumber();
    int most = 0;
    const double processorBefore = ProcessorMilliseconds();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine::World::Step(1.f / 30);
        updating += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        engine::Window::DrawFrame();
        const double step = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        stepping += step;
        worst = std::max(worst, step);
        most = std::max(most, Customers());
        uploads += engine::Camera::AllDrawn().uploads;
    }
    state.counters["all_threads_ms"] =
        (ProcessorMilliseconds() - processorBefore) / static_cast<double>(state.iterations());
    state.counters["frame_ms"] = stepping / static_cast<double>(state.iterations());
    state.counters["worst_frame_ms"] = worst;
    state.counters["step_ms"] = updating / static_cast<double>(state.iterations());
    state.counters["customers_most"] = most;
    state.counters["units_paid"] = static_cast<double>(run.business->CustomersTotalNumber() - paidBefore);
    state.counters["pieces"] = static_cast<double>(GridPlacerManager::Instance()->SavedItemObjectsOnScene.size());
    state.counters["staff"] = static_cast<double>(engine::World::FindAllByTag("Employee").size());
    state.counters["objects"] = engine::World::ObjectCount();
    const engine::DrawCounts drawn = engine::Camera::AllDrawn();
    state.counters["draw_calls"] = drawn.drawCalls;
    state.counters["triangles"] = drawn.triangles;
    state.counters["lights"] = drawn.lights;
    state.counters["uploads_per_frame"] = uploads / static_cast<double>(state.iterations());
    for (const engine::Camera* camera : engine::World::FindAll<engine::Camera>())
        if (camera->IsLive() && camera->ShownIn())
            state.counters[fmt::format("picture_{}", camera->Owner().Name())] =
                camera->PictureRect().width * camera->PictureRect().height;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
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

BENCHMARK(OfficeSalesDayFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4);
BENCHMARK(OfficeDragStep)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(OfficeFiftyVisits)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace TOVRENNA_FILES::Scripts
