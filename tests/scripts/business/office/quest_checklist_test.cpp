#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspector.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/business_milestones_tutorial.h"
#include "scripts/business/office/business_manager.h"
#include "scripts/business/office/business_tutorial.h"
#include "scripts/business/office/office_items.h"
#include "scripts/business/products/business_product_structs_data.h"
#include "scripts/business/records/business_data.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/city_scene/shell/hud_quest_info_panel.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "tests/scripts/business/office/office_fixture.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

class QuestChecklist : public OfficeScene_ {
protected:
    static HUDQuestInfoPanel& Panel() { return *engine::World::Find<HUDQuestInfoPanel>(); }
    static bool IsShown() { return Panel().Owner().Get<engine::Canvas>()->Find("Checklist").IsVisible(); }
};

TEST_F(QuestChecklist, ShowsTheCompanysOpenTasksAndStoppingTheTutorialEmptiesItForGood)
{
    // The first visit's tour would veil the checklist; this company's owner has seen it.
    engine::Preferences::SetInt(BusinessTutorial::PreferenceKey, 1);
    for (const char* task : {"BUY - Table Counter (MENU)", "OPEN DOORS - Once you have everything setup"})
        business->AddToBusinessQuestTutorialList(New<BusinessQuest>(
            BusinessType::CoffeeShop, task, "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_warning", task, false));
    SellsCoffee();
    Enter();
    test::StepSeconds(1.5f);
    ASSERT_EQ(Panel().Cells().size(), 2u);
    EXPECT_TRUE(IsShown());
    if (test::Shows("Player Movement")) {
        ASSERT_TRUE(test::TapText("OK"));
        test::StepSeconds(0.5f);
    }
    EXPECT_EQ(Panel().Headers(), std::vector<std::string>{"Bean There"});
    EXPECT_TRUE(test::Shows("Bean There"));
    EXPECT_TRUE(test::Shows("BUY - Table Counter (MENU)"));

    // A task done takes its row away at once.
    Panel().DeleteCellIfNeeded(0);
    ASSERT_EQ(Panel().Rows().size(), 1u);
    EXPECT_EQ(Panel().Rows()[0].cell.cellTxt, "OPEN DOORS - Once you have everything setup");
    // The beat given to a finished task leaves the remaining row and the panel as they are.
    Panel().ShowQuestDoneIcon();
    test::StepSeconds(1.5f);
    ASSERT_EQ(Panel().Rows().size(), 1u);
    EXPECT_TRUE(IsShown());
    EXPECT_TRUE(test::Shows("OPEN DOORS - Once you have everything setup"));

    ASSERT_TRUE(test::Tap("ChecklistHeader"));
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::Shows("Do you want to stop tutorial?"));
    ASSERT_TRUE(test::TapText("Cancel"));
    test::StepSeconds(0.5f);
    EXPECT_FALSE(business->BusinessQuestTutorialList().empty());

    ASSERT_TRUE(test::Tap("ChecklistHeader"));
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::TapText("Confirm"));
    test::StepSeconds(0.5f);
    EXPECT_TRUE(business->BusinessQuestTutorialList().empty());
    EXPECT_TRUE(Panel().Cells().empty());
    EXPECT_FALSE(IsShown());
    // Opening the office again shows no panel.
    Panel().SetupQuestTutorial();
    test::StepSeconds(1.5f);
    EXPECT_FALSE(IsShown());
}

// A second company's tasks come under a header row of their own, after the first company's tasks.
TEST_F(QuestChecklist, ASecondCompanysTasksComeUnderTheirOwnHeader)
{
    engine::Preferences::SetInt(BusinessTutorial::PreferenceKey, 1);
    business->AddToBusinessQuestTutorialList(
        New<BusinessQuest>(BusinessType::CoffeeShop, "HIRE - Barista (MENU)", "", "HIRE - Barista (MENU)", false));
    SellsCoffee();
    Enter();
    test::StepSeconds(1.5f);
    if (test::Shows("Player Movement")) {
        ASSERT_TRUE(test::TapText("OK"));
        test::StepSeconds(0.5f);
    }
    Panel().InitCells("Corner Bakery", "BAKE - First loaves", "", false);
    Panel().SetupTableCells();
    test::StepSeconds(1.5f);
    EXPECT_TRUE(test::Shows("Bean There"));
    EXPECT_TRUE(test::Shows("Corner Bakery"));
    EXPECT_TRUE(test::Shows("BAKE - First loaves"));
}

// Each sale asks the checklist again: tasks as they were keep their rows and the panel stays, where it went blank for
// a second after every payment; a task gone from the list still takes its row away.
TEST_F(QuestChecklist, ASaleThatLeavesTheTasksAsTheyWereLeavesThePanelShown)
{
    engine::Preferences::SetInt(BusinessTutorial::PreferenceKey, 1);
    for (const char* task : {"BUY - Table Counter (MENU)", "HIRE - Barista (MENU)"})
        business->AddToBusinessQuestTutorialList(New<BusinessQuest>(BusinessType::CoffeeShop, task, "", task, false));
    Enter();
    test::StepSeconds(1.5f);
    ASSERT_TRUE(IsShown());
    for (int sale = 0; sale < 3; ++sale) {
        TovrennaEventsDispatcher::BusinessManager_OnSetupStatsPanelUI.Raise();
        for (int frame = 0; frame < 40; ++frame) {
            test::StepFrames(1);
            ASSERT_TRUE(IsShown()) << "sale " << sale << ", frame " << frame;
        }
    }
    business->RemoveFromBusinessQuestTutorialList(business->BusinessQuestTutorialList().front());
    TovrennaEventsDispatcher::BusinessManager_OnSetupStatsPanelUI.Raise();
    test::StepSeconds(1.5f);
    ASSERT_EQ(Panel().Cells().size(), 1u);
    EXPECT_EQ(Panel().Cells()[0].cellTxt, "HIRE - Barista (MENU)");
    EXPECT_TRUE(IsShown());
}

// The furniture editor hides the HUD; a piece put down there ticks its task off without bringing the list back over
// the floor it would cover, and the list returns with the HUD.
TEST_F(QuestChecklist, StaysAwayWhileTheFurnitureIsEdited)
{
    engine::Preferences::SetInt(BusinessTutorial::PreferenceKey, 1);
    for (const char* task : {"PLACE - Table Counter in the office", "PLACE - Cash Register in the office"})
        business->AddToBusinessQuestTutorialList(New<BusinessQuest>(BusinessType::CoffeeShop, task, "", task, false));
    Enter();
    test::StepSeconds(1.5f);
    ASSERT_TRUE(IsShown());

    CityGeneralSceneManager::ToggleShowMainUIOffice(false);
    HUDScript& hud = *HUDScript::Instance();
    EXPECT_TRUE(hud.Find("PausedLabel").IsVisible()) << "the day stands still while the furniture is edited";
    EXPECT_FALSE(hud.Find("JoystickHolder").IsVisible());
    Panel().DeleteCellIfNeeded(0);
    test::StepSeconds(1.5f);
    EXPECT_FALSE(IsShown());
    Panel().SetupQuestTutorial();
    test::StepSeconds(1.5f);
    EXPECT_FALSE(IsShown());

    CityGeneralSceneManager::ToggleShowMainUIOffice(true);
    test::StepSeconds(1.5f);
    EXPECT_TRUE(IsShown());
    EXPECT_FALSE(hud.Find("PausedLabel").IsVisible());
}

// The business panels of the office come and go with the shell's switch.
TEST_F(QuestChecklist, TheShellShowsAndHidesTheDaysFigures)
{
    Enter();
    test::StepSeconds(1.5f);
    const engine::Widget stats = Panel().Owner().Get<engine::Canvas>()->Find("StatsPanel");
    ASSERT_TRUE(stats.IsVisible());
    CityGeneralSceneManager* shell = CityGeneralSceneManager::Instance();
    ASSERT_NE(shell, nullptr);
    shell->ToggleShowBusinessPanels(false);
    EXPECT_FALSE(stats.IsVisible());
    shell->ToggleShowBusinessPanels(true);
    EXPECT_TRUE(stats.IsVisible());
}

// The day's figures leave the column of round buttons at the right edge in sight, at the design size and the
// smallest.
TEST_F(QuestChecklist, TheDaysFiguresCoverNoneOfTheHudsButtons)
{
    Enter();
    test::StepSeconds(1.5f);
    for (const auto& [width, height] : {std::pair(390, 844), std::pair(360, 640)}) {
        SCOPED_TRACE(width);
        engine::Inspector::Resize(width, height);
        const engine::ScreenRect stats = Panel().Owner().Get<engine::Canvas>()->Find("StatsPanel").Rect();
        for (const char* button : {"CloseBtn", "MinimapBtn", "InventoryBtn", "ShareBtn", "JoystickBtn"}) {
            const auto control = engine::Inspector::FindByName(button);
            ASSERT_TRUE(control) << button;
            EXPECT_LE(stats.x + stats.width, control->rect.x + 0.5f) << button;
        }
    }
    engine::Inspector::Resize(390, 844);
}

// On a short window the checklist ends above the shell's menu and design buttons, with whole tasks only.
TEST_F(QuestChecklist, TheChecklistEndsAboveTheMenuButtons)
{
    engine::Preferences::SetInt(BusinessTutorial::PreferenceKey, 1);
    for (int task = 1; task <= 10; ++task) {
        const std::string text = fmt::format("BUY - Thing number {} (MENU)", task);
        business->AddToBusinessQuestTutorialList(New<BusinessQuest>(
            BusinessType::CoffeeShop, text, "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_warning", text, false));
    }
    Enter();
    test::StepSeconds(1.5f);
    ASSERT_EQ(Panel().Cells().size(), 10u);
    for (const auto& [width, height] : {std::pair(390, 844), std::pair(360, 640)}) {
        SCOPED_TRACE(width);
        engine::Inspector::Resize(width, height);
        test::StepFrames(2);
        ASSERT_TRUE(IsShown());
        const engine::ScreenRect list = Panel().Owner().Get<engine::Canvas>()->Find("Checklist").Rect();
        for (const char* button : {"MenuBtn", "DesignBtn"}) {
            const auto control = engine::Inspector::FindByName(button);
            ASSERT_TRUE(control) << button;
            EXPECT_LE(list.y + list.height, control->rect.y + 0.5f) << button;
        }
    }
    engine::Inspector::Resize(390, 844);
}

// A coffee shop's first steps are read whole in the list, on two lines where one is too short, and a task that does
// not fit above the buttons is left out rather than shown in part.
TEST_F(QuestChecklist, ReadsEachOfTheFirstStepsWhole)
{
    engine::Preferences::SetInt(BusinessTutorial::PreferenceKey, 1);
    BusinessMilestonesTutorial().GenerateTutorialForBusiness(*business);
    std::vector<std::string> tasks;
    for (const auto& quest : business->BusinessQuestTutorialList())
        tasks.push_back(quest->Text());
    ASSERT_GE(tasks.size(), 5u);
    Enter();
    test::StepSeconds(1.5f);
    for (const auto& [width, height] : {std::pair(390, 844), std::pair(360, 640)}) {
        SCOPED_TRACE(width);
        engine::Inspector::Resize(width, height);
        test::StepFrames(2);
        ASSERT_TRUE(IsShown());
        const engine::ScreenRect list = Panel().Owner().Get<engine::Canvas>()->Find("Checklist").Rect();
        int whole = 0;
        for (const engine::ShownText& shown : engine::Inspector::Texts(engine::Inspector::Scope::Everything)) {
            if (std::ranges::find(tasks, shown.text) == tasks.end() || shown.rect.y >= list.y + list.height)
                continue;
            EXPECT_FALSE(shown.cut) << shown.text;
            EXPECT_LE(shown.rect.y + shown.rect.height, list.y + list.height + 0.5f) << shown.text;
            ++whole;
        }
        EXPECT_GE(whole, width == 390 ? 5 : 2);
    }
    engine::Inspector::Resize(390, 844);
}

// The first product's tasks leave out what the office already holds; equipment that stands in the scene counts too.
TEST_F(QuestChecklist, AProductsTasksSkipWhatTheOfficeAlreadyHas)
{
    engine::Preferences::SetInt(BusinessTutorial::PreferenceKey, 1);
    Enter();
    BusinessDataService().SetCurrentAccessingBusinessData(business);
    business->ClearBusinessQuestTutorialList();
    engine::Object& holder = *BusinessEmployeeManager::Instance()->businessObjectsHolder;
    engine::Object::Create("Grinder", &holder)
        .Add<BusinessItem>("", BusinessItemType::CoffeeMachine, ItemPlaceYPosType{});
    const auto quest = [](const char* key) {
        return New<BusinessQuest>(BusinessType::CoffeeShop, key, "", key, false);
    };
    const BusinessProductStruct coffee("Coffee", BusinessProductType::Coffee, BusinessItemType::CoffeeMachine,
                                       BusinessProductResourceIngredientType::CoffeeBeans,
                                       BusinessEmployeeType::Barista, "",
                                       {quest("act_buyitem_CoffeeMachine_01"), quest("act_buyingredient_CoffeeBeans")});
    BusinessMilestonesTutorial().LoadProductDataIntoQuest(coffee, false);
    std::vector<std::string> keys;
    for (const auto& listed : business->BusinessQuestTutorialList())
        keys.push_back(listed->QuestUID());
    EXPECT_EQ(keys, std::vector<std::string>{"act_buyingredient_CoffeeBeans"});

    business->ClearBusinessQuestTutorialList();
    BusinessMilestonesTutorial().LoadProductDataIntoQuest(coffee, true);
    EXPECT_EQ(business->BusinessQuestTutorialList().size(), 2u) << "the first time shows every task";
}

// A report ticks off the first open step it matches, takes its row off the checklist and leaves the rest; an equipment
// entry of another number, or a report that matches nothing, changes nothing.
TEST_F(QuestChecklist, AReportTicksOffTheFirstStepItMatchesAndItsRow)
{
    engine::Preferences::SetInt(BusinessTutorial::PreferenceKey, 1);
    BusinessMilestonesTutorial().GenerateTutorialForBusiness(*business);
    Enter();
    BusinessDataService().SetCurrentAccessingBusinessData(business);
    test::StepSeconds(1.5f);
    ASSERT_EQ(Panel().Cells().size(), 5u);
    const Ref<BusinessQuest> doors = business->BusinessQuestTutorialList().back();

    BusinessMilestonesTutorial().CheckIfQuestIsDone("DisplayShelves_07", BusinessQuestType::ActBuyItem, false);
    BusinessMilestonesTutorial().CheckIfQuestIsDone("CashRegister_01", BusinessQuestType::ActHireEmployee, false);
    EXPECT_EQ(Panel().Cells().size(), 5u);

    BusinessMilestonesTutorial().CheckIfQuestIsDone("", BusinessQuestType::ActOpenBusinessDoors, false);
    EXPECT_TRUE(doors->IsDone());
    BusinessMilestonesTutorial().CheckIfQuestIsDone("CashRegister_01", BusinessQuestType::ActBuyItem, false);
    std::vector<std::string> rows;
    for (const auto& row : Panel().Rows())
        rows.push_back(row.cell.cellTxt);
    EXPECT_EQ(rows, (std::vector<std::string>{"BUY - Table Counter (MENU)", "PLACE - Table Counter in your shop",
                                              "PLACE - Cash Register in your shop"}));
    EXPECT_EQ(business->BusinessQuestTutorialList().size(), 3u);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
