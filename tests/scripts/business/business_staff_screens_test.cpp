#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/inspector.h"
#include "scripts/business/interaction_business_service.h"
#include "scripts/business/office/business_manager.h"
#include "scripts/business/office/office_scene.h"
#include "scripts/business/records/business_data.h"
#include "scripts/business/records/business_employee_data.h"
#include "scripts/business/screens/business_employees_list.h"
#include "scripts/business/screens/business_money_popups.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/interactions/interactions_service.h"
#include "scripts/main_screen/records/storyline_logs_data.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/occupation/texts/business_interaction_texts.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/popups/supporting_main_popup.h"
#include "tests/support/life.h"
#include "tests/support/screens.h"
#include "tools/pilot/arranged_business.h"

#include <fmt/core.h>

#include <cmath>
#include <functional>

namespace TOVRENNA_FILES::Scripts {
namespace {

// The office can hold the game's time still, as it does while furniture is moved: a search for candidates still ends
// in its three and a half seconds and shows them.
TEST(BusinessStaffScreens, ASearchForCandidatesEndsWhileTheGamesTimeStandsStill)
{
    GivenLife(35);
    const auto business = ArrangeBusiness("Bean There", BusinessType::CoffeeShop, 100'000);
    HireNewEmployeePopupController().SetupControllerAndSpawnView();
    test::StepSeconds(1);
    engine::Clock::SetTimeScale(0);
    ASSERT_TRUE(test::Tap("Barista"));
    ASSERT_TRUE(test::Tap("Search"));
    EXPECT_TRUE(test::Shows("Searching..."));
    test::StepSeconds(4);
    EXPECT_FALSE(engine::World::Find<HireNewEmployeePopupView>());
    EXPECT_TRUE(engine::World::Find<BusinessEmployeeCandidatesListView>());
    EXPECT_TRUE(test::Shows("Candidates"));
    EXPECT_FALSE(test::Shows("Make Party"));
    EXPECT_FALSE(business->CandidateEmployees().empty());
    engine::Clock::SetTimeScale(1);
}

// Once a search has started neither button answers, while the list of kinds stays as it is: a tap still moves the tick,
// though the search goes on for the kind first chosen.
TEST(BusinessStaffScreens, DuringASearchTheButtonsAreOffAndTheTickStillMoves)
{
    GivenLife(35);
    const auto business = ArrangeBusiness("Bean There", BusinessType::CoffeeShop, 100'000);
    HireNewEmployeePopupController().SetupControllerAndSpawnView();
    test::StepSeconds(1);
    ASSERT_TRUE(test::Tap("Barista"));
    ASSERT_TRUE(test::Tap("Search"));
    auto* popup = engine::World::Find<HireNewEmployeePopupView>();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->Find("Close").IsEnabled());
    EXPECT_FALSE(popup->Find("Search").IsEnabled());
    ASSERT_TRUE(test::Tap("Cashier"));
    test::StepFrames(2);
    const auto ticked = [](std::string_view row) {
        const auto control = engine::Inspector::FindByName(row);
        return control && control->widget.GetFlag("selected");
    };
    EXPECT_TRUE(ticked("Cashier"));
    EXPECT_FALSE(ticked("Barista"));
    test::StepSeconds(4);
    for (const auto& person : business->CandidateEmployees())
        EXPECT_EQ(person->BusinessEmployeeData()->EmployeeType(), BusinessEmployeeType::Barista);
}

// The hire popup works without the office scene; it only needs a company in play. When that is gone by the time
// Search is tapped, nothing starts and nothing changes.
TEST(BusinessStaffScreens, ASearchWithoutACompanyInPlayStartsNothing)
{
    GivenLife(35);
    const auto business = ArrangeBusiness("Bean There", BusinessType::CoffeeShop, 100'000);
    HireNewEmployeePopupController().SetupControllerAndSpawnView();
    test::StepSeconds(1);
    ASSERT_TRUE(test::Tap("Barista"));
    BusinessDataService().SetCurrentAccessingBusinessData(nullptr);
    ASSERT_TRUE(test::Tap("Search"));
    EXPECT_FALSE(test::Shows("Searching..."));
    test::StepSeconds(4);
    auto* popup = engine::World::Find<HireNewEmployeePopupView>();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->Find("Search").IsVisible());
    EXPECT_TRUE(business->CandidateEmployees().empty());
}

// One type can mean another screen in another menu: hiring from the business menu lists the candidates, from the
// staff screen it starts a search; reviews and promotion open from the business menu and are not yet there for a
// single product. Buying a company is a support popup, reports and investors a one-button notice.
TEST(BusinessStaffScreens, EachBusinessMenuAnswersItsRowsItsOwnWay)
{
    using enum InteractionType;
    using Service = InteractionsService;
    GivenLife(35);
    const auto business = ArrangeBusiness("Bean There", BusinessType::CoffeeShop, 100'000);
    const auto product = ArrangeSellingProduct(*business);
    const auto settle = [] { test::StepSeconds(1); };
    const auto closeAll = [&settle] {
        EXPECT_TRUE(test::TapText("Ok"));
        settle();
    };

    Service::Instance().ExecuteInteractionActivity_Business(Business_HireEmployee);
    settle();
    EXPECT_TRUE(engine::World::Find<BusinessEmployeesListView>());
    EXPECT_TRUE(test::Shows("Candidates"));
    EXPECT_FALSE(engine::World::Find<HireNewEmployeePopupView>());
    engine::World::Find<BusinessEmployeesListView>()->Owner().Destroy();
    settle();

    Service::Instance().ExecuteInteractionActivity_BusinessEmployees(Business_HireEmployee);
    settle();
    EXPECT_TRUE(engine::World::Find<HireNewEmployeePopupView>());
    engine::World::Find<HireNewEmployeePopupView>()->Owner().Destroy();
    settle();

    for (const auto type : {Business_ProductReviews, Business_ProductPromote}) {
        Service::Instance().ExecuteInteractionActivity_BusinessProduct(product, type);
        settle();
        EXPECT_TRUE(test::Shows("Coming soon")) << engine::NameOf(type);
        EXPECT_TRUE(test::Shows("This feature is coming soon.")) << engine::NameOf(type);
        closeAll();
    }
    Service::Instance().ExecuteInteractionActivity_Business(Business_CompanyReports);
    settle();
    EXPECT_TRUE(test::Shows("Coming soon"));
    closeAll();
    Service::Instance().ExecuteInteractionActivity_BusinessSharesAndInvestors(Business_FindInvestor);
    settle();
    EXPECT_TRUE(test::Shows("Coming soon"));
    closeAll();
    Service::Instance().ExecuteInteractionActivity_Business(Business_PurchaseBusinessMenu);
    settle();
    EXPECT_TRUE(test::Shows("Coming Soon"));
    EXPECT_TRUE(test::Shows("This feature is coming soon."));
}

// The story's lines, nested ones included, in the order written.
std::vector<std::string> Story()
{
    std::vector<std::string> lines;
    const auto walk = [&](const auto& self, const std::vector<Ref<StorylineLogsData>>& logs) -> void {
        for (const auto& line : logs) {
            lines.push_back(line->Text());
            self(self, line->Logs());
        }
    };
    walk(walk, CharacterService::GET_MainCharacterData()->CharacterStorylineLogsData());
    return lines;
}

void Answer(std::string_view button)
{
    test::StepSeconds(1);
    ASSERT_TRUE(test::Tap(button) || test::TapText(button)) << button;
    test::StepSeconds(1);
}

// A person's menu: a desk can be freed only for someone seated at one; a raise and the two assignments are told and
// written down without changing the record, and training is only asked about.
TEST(BusinessStaffScreens, APersonsMenuFreesOnlyASeatedEmployeeAndARaiseChangesNoRecord)
{
    GivenLife(35);
    const auto business = ArrangeBusiness("Byte Size", BusinessType::SoftwareCompany, 100'000);
    const auto coder = ArrangeEmployee(*business, "Rosa", 60'000, BusinessEmployeeType::ComputerProgrammer);
    // The menu of a person is for someone in the player's town.
    const auto& home = *CharacterService::GET_MainCharacterData()->CharacterCountryData();
    coder->CharacterCountryData()->SetCity(home.City());
    coder->CharacterCountryData()->SetCountry(home.Country());
    using Type = InteractionType;

    InteractionsService::Instance().ExecuteInteractionActivity_WithNPC(Type::Business_NPC_RemoveFromDesk, coder);
    test::StepFrames(10);
    EXPECT_TRUE(test::Shows("Employee Not Assigned"));
    EXPECT_TRUE(test::Shows("This employee is not assigned to any workstation."));
    Answer("Ok");
    coder->BusinessEmployeeData()->SetIsPlaced(true);
    InteractionsService::Instance().ExecuteInteractionActivity_WithNPC(Type::Business_NPC_RemoveFromDesk, coder);
    test::StepFrames(10);
    EXPECT_TRUE(test::Shows("Do you want to remove this employee from their workstation?"));
    Answer("No");
    // A seated employee must be freed before being placed again.
    InteractionsService::Instance().ExecuteInteractionActivity_WithNPC(Type::Business_EmployeePlaceAndAssign, coder);
    test::StepFrames(10);
    EXPECT_TRUE(test::Shows("Employee Busy"));
    EXPECT_TRUE(
        test::Shows("Please remove this employee from a workstation first, then you can place & assign them again."));
    Answer("Ok");

    const size_t written = Story().size();
    InteractionsService::Instance().ExecuteInteractionActivity_WithNPC(Type::Business_NPC_GiveRaise, coder);
    test::StepFrames(10);
    EXPECT_TRUE(test::Shows("Do you want to give raise to this employee?"));
    Answer("Yes");
    ASSERT_EQ(Story().size(), written + 1);
    EXPECT_TRUE(std::ranges::count(BusinessInteractionTexts::GiveRaiseEmployeeTexts, Story().back()));
    EXPECT_TRUE(test::Shows(Story().back()));
    Answer("Ok");
    EXPECT_EQ(coder->BusinessEmployeeData()->Salary(), 60'000);

    for (const auto& [type, asked, told] : {std::tuple(Type::Business_NPC_AskFixBugs, "Assign To Fix Bugs",
                                                       "I have asked Rosa to fix the bugs in our "
                                                       "product."),
                                            std::tuple(Type::Business_NPC_AskWorkOnFeature, "Assign To Work On Feature",
                                                       "I have put Rosa to work on a new feature of our product.")}) {
        InteractionsService::Instance().ExecuteInteractionActivity_WithNPC(type, coder);
        test::StepFrames(10);
        EXPECT_TRUE(test::Shows(asked));
        Answer("Yes");
        EXPECT_EQ(Story().back(), told);
        Answer("Ok");
    }

    const size_t before = Story().size();
    InteractionsService::Instance().ExecuteInteractionActivity_WithNPC(Type::Business_EmployeeTraining, coder);
    test::StepFrames(10);
    EXPECT_TRUE(test::Shows("Do you want to send this employee for a training course?"));
    Answer("Yes");
    EXPECT_EQ(Story().size(), before);
    EXPECT_EQ(coder->BusinessEmployeeData()->Efficiency(), 70);
    EXPECT_FALSE(test::Shows("Employee Training"));
}

// Taking someone off a numbered workstation frees the number and resets the record; the others keep their seats.
TEST(BusinessStaffScreens, FreeingAWorkstationTakesItsNumberAndResetsTheRecord)
{
    GivenLife(35);
    const auto business = ArrangeBusiness("Byte Size", BusinessType::SoftwareCompany, 100'000);
    const auto rosa = ArrangeEmployee(*business, "Rosa", 60'000, BusinessEmployeeType::ComputerProgrammer);
    const auto ivo = ArrangeEmployee(*business, "Ivo", 60'000, BusinessEmployeeType::ComputerProgrammer);
    for (const auto& [person, number] : {std::pair(rosa, 3), std::pair(ivo, 5)}) {
        person->BusinessEmployeeData()->SetIsPlaced(true);
        person->BusinessEmployeeData()->SetWorkStationNumberAssigned(number);
        business->AddToWorkStationsEmployeePlaced(number);
        auto seat = New<EmployeeAtWorkStation>();
        seat->SetCharacter(person);
        seat->SetWorkstationNumber(number);
        business->AddToDictionaryWorkStationsInUse(number, seat);
    }
    // A seated figure, known by its name alone.
    engine::Object::Create(BusinessEmployeeManager::EmployeeObjectName(*rosa));
    InteractionBusinessService().ExecuteInteraction_PlaceAndAssignEmployee(rosa);
    test::StepFrames(10);
    EXPECT_TRUE(test::Shows("Do you want to remove this employee from desk?"));
    Answer("Yes");
    EXPECT_FALSE(engine::World::FindByName(BusinessEmployeeManager::EmployeeObjectName(*rosa)));
    EXPECT_TRUE(test::Shows("The employee has been removed from the desk."));
    const auto& job = *rosa->BusinessEmployeeData();
    EXPECT_EQ(job.WorkStationNumberAssigned(), -1);
    EXPECT_FALSE(job.IsActive());
    EXPECT_FALSE(job.IsPlaced());
    EXPECT_EQ(business->WorkStationsEmployeePlaced(), std::vector{5});
    EXPECT_FALSE(business->WorkStationsInUse().Find(3));
    EXPECT_TRUE(business->WorkStationsInUse().Find(5));
    EXPECT_TRUE(ivo->BusinessEmployeeData()->IsPlaced());
}

// Firing takes the person and their salary off the books once: a second firing of someone already gone costs nothing.
TEST(BusinessStaffScreens, FiringTakesTheSalaryOffTheBooksOnce)
{
    GivenLife(35);
    const auto business = ArrangeBusiness("Byte Size", BusinessType::SoftwareCompany, 100'000);
    const auto rosa = ArrangeEmployee(*business, "Rosa", 60'000, BusinessEmployeeType::ComputerProgrammer);
    ArrangeEmployee(*business, "Ivo", 40'000, BusinessEmployeeType::ComputerProgrammer);
    const int64_t costs = business->BusinessFinances()->StaffSalariesCost();
    for (int firing = 0; firing < 2; ++firing) {
        InteractionBusinessService().ExecuteInteraction_FireEmployee(rosa);
        test::StepFrames(10);
        ASSERT_TRUE(test::Shows("Do you want to fire this employee (Rosa " + rosa->LastName() + ")?"));
        Answer("Yes");
        EXPECT_EQ(business->HiredEmployees().size(), 1u);
        EXPECT_EQ(business->BusinessFinances()->StaffSalariesCost(), costs - 60'000);
        for (int round = 0; round < 5 && (test::TapText("OK") || test::TapText("Ok")); ++round)
            test::StepFrames(10);
    }
}

// Firing, praise, the party, taking someone off a desk and training ask under the screen they were tapped on, and
// their question goes when that screen goes; a raise asks at the top level and stays.
TEST(BusinessStaffScreens, TheStaffsQuestionsGoWithTheScreenTheyWereAskedFrom)
{
    using Service = InteractionBusinessService;
    const struct {
        const char* title;
        std::function<void(const Ref<TovrennaCharacter>&, engine::Object*)> ask;
        bool underTheScreen;
    } cases[] = {
        {"Fire Employee", [](const auto& who, auto* on) { Service().ExecuteInteraction_FireEmployee(who, on); }, true},
        {"Appreciate Employee",
         [](const auto& who, auto* on) { Service().ExecuteInteraction_AppreciateEmployee(who, on); }, true},
        {"Make Party", [](const auto&, auto* on) { Service().ExecuteInteraction_MakePartyForEmployees(on); }, true},
        {"Remove From Workstation",
         [](const auto& who, auto* on) { Service().ExecuteInteraction_RemoveFromDeskEmployee(who, on); }, true},
        {"Remove From Desk",
         [](const auto& who, auto* on) { Service().ExecuteInteraction_PlaceAndAssignEmployee(who, on); }, true},
        {"Employee Training", [](const auto& who, auto* on) { Service().ExecuteInteraction_TrainingEmployee(who, on); },
         true},
        {"Give Raise", [](const auto& who, auto* on) { Service().ExecuteInteraction_GiveRaiseEmployee(who, on); },
         false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.title);
        GivenLife(35);
        const auto business = ArrangeBusiness("Byte Size", BusinessType::SoftwareCompany, 100'000);
        const auto rosa = ArrangeEmployee(*business, "Rosa", 60'000, BusinessEmployeeType::ComputerProgrammer);
        engine::Object& screen = engine::Object::Create("Staff Screen");
        each.ask(rosa, &screen);
        test::StepFrames(10);
        ASSERT_TRUE(test::Shows(each.title));
        screen.Destroy();
        test::StepFrames(10);
        EXPECT_EQ(test::Shows(each.title), !each.underTheScreen);
        while (test::TapText("No"))
            test::StepFrames(10);
    }
}

// With no one on the staff, the party's notice is shown under the screen too.
TEST(BusinessStaffScreens, ThePartysNoStaffNoticeGoesWithItsScreen)
{
    GivenLife(35);
    ArrangeBusiness("Byte Size", BusinessType::SoftwareCompany, 100'000);
    engine::Object& screen = engine::Object::Create("Staff Screen");
    InteractionBusinessService().ExecuteInteraction_MakePartyForEmployees(&screen);
    test::StepFrames(10);
    ASSERT_TRUE(test::Shows("No Employees"));
    screen.Destroy();
    test::StepFrames(10);
    EXPECT_FALSE(test::Shows("No Employees"));
}

// The firing is written down and the screen brought up to date before its popup comes up.
TEST(BusinessStaffScreens, FiringIsToldBeforeItsPopupComesUp)
{
    GivenLife(35);
    const auto business = ArrangeBusiness("Byte Size", BusinessType::SoftwareCompany, 100'000);
    const auto rosa = ArrangeEmployee(*business, "Rosa", 60'000, BusinessEmployeeType::ComputerProgrammer);
    ArrangeEmployee(*business, "Ivo", 40'000, BusinessEmployeeType::ComputerProgrammer);
    InteractionBusinessService().ExecuteInteraction_FireEmployee(rosa);
    test::StepFrames(10);
    std::vector<std::string> heard;
    const engine::Lifetime hearing;
    const auto popupIsUp = [] { return engine::World::Find<SupportingMainPopupView>() != nullptr; };
    MainStoryDataService::OnLineAdded.Subscribe(
        hearing, [&](const auto&) { heard.push_back(popupIsUp() ? "story after popup" : "story"); });
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Subscribe(
        hearing, [&] { heard.push_back(popupIsUp() ? "update after popup" : "update"); });
    Answer("Yes");
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard[0], "story");
    EXPECT_EQ(heard[1], "update");
    EXPECT_TRUE(popupIsUp());
}

// A party is written down and its details screen closed before its popup comes up.
TEST(BusinessStaffScreens, APartyIsToldBeforeItsPopupComesUp)
{
    GivenLife(35);
    const auto business = ArrangeBusiness("Byte Size", BusinessType::SoftwareCompany, 100'000);
    ArrangeEmployee(*business, "Rosa", 60'000, BusinessEmployeeType::ComputerProgrammer);
    InteractionBusinessService().ExecuteInteraction_MakePartyForEmployees();
    test::StepFrames(10);
    std::vector<std::string> heard;
    const engine::Lifetime hearing;
    const auto popupIsUp = [] { return engine::World::Find<SupportingMainPopupView>() != nullptr; };
    MainStoryDataService::OnLineAdded.Subscribe(
        hearing, [&](const auto&) { heard.push_back(popupIsUp() ? "story after popup" : "story"); });
    TovrennaEventsDispatcher::BusinessDetailsActionsView_OnClose.Subscribe(
        hearing, [&] { heard.push_back(popupIsUp() ? "close after popup" : "close"); });
    Answer("Yes");
    EXPECT_EQ(heard, (std::vector<std::string>{"story", "close"}));
    EXPECT_TRUE(popupIsUp());
    EXPECT_TRUE(test::Shows("Great party, Boss!"));
}

// Praise is written down before the popups come up: its own, with the two bars, or, for someone who is no employee of
// the company, whichever popup already waits its turn.
TEST(BusinessStaffScreens, PraiseIsWrittenDownBeforeThePopupsComeUp)
{
    InteractionBusinessService owner;
    GivenLife(35);
    const auto business = ArrangeBusiness("Byte Size", BusinessType::SoftwareCompany, 100'000);
    const auto rosa = ArrangeEmployee(*business, "Rosa", 60'000, BusinessEmployeeType::ComputerProgrammer);
    std::vector<std::string> heard;
    const engine::Lifetime hearing;
    MainStoryDataService::OnLineAdded.Subscribe(hearing, [&](const auto&) {
        heard.push_back(engine::World::Find<SupportingMainPopupView>() ? "story after popup" : "story");
    });
    owner.ExecuteInteraction_AppreciateEmployee(rosa);
    test::StepFrames(10);
    Answer("Yes");
    EXPECT_EQ(heard, std::vector<std::string>{"story"});
    EXPECT_TRUE(test::Shows("Tiredness"));
    EXPECT_TRUE(test::Shows("Efficiency"));
    Answer("Ok");

    const auto neighbour = ArrangeEmployee(*business, "Ivo", 40'000, BusinessEmployeeType::ComputerProgrammer);
    neighbour->SetBusinessEmployeeData(nullptr);
    QueuesDispatcher::EnqueueSupportPopupQueue(SupportPopup::Create(
        PopupType::SimplePopup, "Icons/QuestionIcons/072-smile", "Waiting", "Still waiting here."));
    owner.ExecuteInteraction_AppreciateEmployee(neighbour);
    test::StepFrames(10);
    Answer("Yes");
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_TRUE(std::ranges::count(BusinessInteractionTexts::AppreciateEmployeeTexts, Story().back()));
    EXPECT_TRUE(test::Shows("Still waiting here."));
}

// The tiredness bar is red from 80, orange from 40 and green below; outside 0 to 100 it keeps the card's own colour.
// The ring shows the same tiredness as its share of a full turn.
TEST(BusinessStaffScreens, TheTirednessBarTakesTheColourOfItsBand)
{
    GivenLife(35);
    const auto business = ArrangeBusiness("Byte Size", BusinessType::CoffeeShop, 100'000);
    BusinessDataService().SetCurrentAccessingBusinessData(business);
    const std::pair<const char*, double> staff[] = {{"Ada", 80}, {"Bo", 79.9}, {"Cy", 39.9}, {"Di", 120}};
    for (const auto& [name, tiredness] : staff)
        ArrangeEmployee(*business, name, 20'000)->BusinessEmployeeData()->SetTiredness(tiredness);
    ArrangeEmployee(*business, "Ed", 20'000)->SetBusinessEmployeeData(nullptr);
    BusinessEmployeesListController(BusinessEmployeesListModel::EmployeesListViewType::EmployeesList)
        .SetupControllerAndSpawnView();
    test::StepSeconds(1);
    const auto tint = [](const std::string& name) {
        const auto card = engine::Inspector::FindByName("Employee" + name);
        return card ? card->widget.GetText("tirednessTint") : "";
    };
    const auto hex = [](engine::Color colour) {
        const auto byte = [](float channel) { return static_cast<int>(std::lround(channel * 255)); };
        return fmt::format("#{:02x}{:02x}{:02x}", byte(colour.r), byte(colour.g), byte(colour.b));
    };
    using namespace SharedConstants::Colors;
    EXPECT_EQ(tint("Ada"), hex(AppColorRed));
    EXPECT_EQ(tint("Bo"), hex(AppColorOrange));
    EXPECT_EQ(tint("Cy"), hex(AppColorGreen));
    ASSERT_FALSE(tint("Ed").empty());
    EXPECT_EQ(tint("Di"), tint("Ed"));
    // The ring beside the bar goes round as far as the person is tired.
    for (const auto& [name, tiredness] : staff) {
        const auto card = engine::Inspector::FindByName(std::string("Employee") + name);
        ASSERT_TRUE(card);
        EXPECT_DOUBLE_EQ(card->widget.Find("TirednessRing").GetNumber("value"), tiredness / 100) << name;
    }
}

// A coffee shop whose only employee is Ada, on 20,000 a year, with its staff list open.
void OpenTheStaffOfAdaAlone()
{
    GivenLife(35);
    const auto business = ArrangeBusiness("Byte Size", BusinessType::CoffeeShop, 100'000);
    BusinessDataService().SetCurrentAccessingBusinessData(business);
    ArrangeEmployee(*business, "Ada", 20'000);
    BusinessEmployeesListController(BusinessEmployeesListModel::EmployeesListViewType::EmployeesList)
        .SetupControllerAndSpawnView();
    test::StepSeconds(1);
}

// A card's pay is the currency and the amount alone, with nothing after it.
TEST(BusinessStaffScreens, ACardShowsThePayAsAPlainAmount)
{
    OpenTheStaffOfAdaAlone();
    EXPECT_TRUE(test::Shows(BusinessDataService().Money(20'000)));
    EXPECT_FALSE(test::Shows("p/y"));
}

// A card's picture can give way to the coffin.
TEST(BusinessStaffScreens, ACardsPictureCanShowTheCoffin)
{
    OpenTheStaffOfAdaAlone();
    const auto card = engine::Inspector::FindByName("EmployeeAda");
    ASSERT_TRUE(card);
    EXPECT_NE(card->widget.GetText("icon"), "Icons/QuestionIcons/036-coffin");
    BusinessEmployeesListView::SetupIconDead(card->widget);
    EXPECT_EQ(card->widget.GetText("icon"), "Icons/QuestionIcons/036-coffin");
}

// The employees list says when nobody works here; showing candidates, it is titled so and says nothing of staff.
TEST(BusinessStaffScreens, TheEmployeesListTellsItsEmptinessOnlyOfStaff)
{
    GivenLife(35);
    const auto business = ArrangeBusiness("Byte Size", BusinessType::CoffeeShop, 100'000);
    BusinessDataService().SetCurrentAccessingBusinessData(business);
    using Type = BusinessEmployeesListModel::EmployeesListViewType;
    for (const Type type : {Type::EmployeesList, Type::HireEmployeesList}) {
        BusinessEmployeesListController(type).SetupControllerAndSpawnView();
        test::StepSeconds(1);
        const bool staff = type == Type::EmployeesList;
        EXPECT_EQ(test::Shows("Nobody works here yet."), staff);
        EXPECT_TRUE(test::Shows(staff ? "Employees" : "Candidates"));
        ASSERT_TRUE(test::Tap("Close"));
        test::StepSeconds(1);
    }
}

// Picking one of two namesakes for a workstation seats that one alone; a tap on the taken desk then opens nothing,
// since a company without a software product has no development to show.
TEST(BusinessStaffScreens, AWorkstationSeatsOnlyThePickedNamesake)
{
    GivenLife(35);
    const auto business = ArrangeBusiness("Key Street", BusinessType::RealtorAgency, 100'000);
    const auto first = ArrangeEmployee(*business, "Ivo", 40'000, BusinessEmployeeType::RealtorAgent);
    const auto second = ArrangeEmployee(*business, "Ivo", 40'000, BusinessEmployeeType::RealtorAgent);
    const std::string label = "Ivo Marsh (" + first->CharacterOccupationData()->OccupationTitle() + ")";
    InteractionBusinessService().InteractWithWorkStation(nullptr, "WorkStation_07");
    test::StepSeconds(1);
    EXPECT_TRUE(test::Shows("Choose which employee to place over this work station:"));
    ASSERT_TRUE(test::TapText(label));
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    Answer("Confirm");
    engine::SetLogSink([](std::string_view) {});
    EXPECT_THAT(lines, testing::IsSupersetOf(
                           {"2 workStationNumberAssigned: 7", "Routine (InteractionBusinessServiceObj) finished"}));
    const int seated = first->BusinessEmployeeData()->IsPlaced() + second->BusinessEmployeeData()->IsPlaced();
    EXPECT_EQ(seated, 1);
    EXPECT_EQ(business->WorkStationsEmployeePlaced(), std::vector{7});

    test::StepSeconds(1);
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    InteractionBusinessService().InteractWithWorkStation(nullptr, "WorkStation_07");
    engine::SetLogSink([](std::string_view) {});
    test::StepFrames(10);
    EXPECT_EQ(lines.back(), "workStationNumberUsed: 7");
    EXPECT_FALSE(test::Shows(label + " works at this desk."));
    EXPECT_FALSE(test::Shows("Workstation 8"));
    EXPECT_FALSE(test::Shows("Choose which employee to place over this work station:"));
}

// An employee's salary is set from their own salary action: the record and the company's staff costs follow, the
// owner's salary stays, and the change outlives a restart. Text that is no whole number, or past 32 bits, changes
// nothing and says nothing.
TEST(BusinessStaffScreens, AnEmployeesSalaryChangesTheirPayAndTheStaffCostsOnly)
{
    GivenLife(35);
    const auto business = ArrangeBusiness("Bean There", BusinessType::CoffeeShop, 100'000);
    const auto rosa = ArrangeEmployee(*business, "Rosa", 40'000);
    ArrangeEmployee(*business, "Ivo", 30'000);
    business->BusinessFinances()->SetOwnerSalaryCost(50'000);
    const auto& home = *CharacterService::GET_MainCharacterData()->CharacterCountryData();
    rosa->CharacterCountryData()->SetCity(home.City());
    rosa->CharacterCountryData()->SetCountry(home.Country());
    const auto change = [&](std::string_view typed) {
        InteractionsService::Instance().ExecuteInteractionActivity_WithNPC(
            InteractionType::Business_ChangeEmployeeSalary, rosa);
        test::StepSeconds(1);
        auto* popup = engine::World::Find<BusinessChangeEmployeeSalaryPopupView>();
        ASSERT_TRUE(popup);
        // The current line is the owner's figure only when the popup is about the owner.
        EXPECT_FALSE(test::Shows("$50,000 p/y"));
        // The field takes digits only; the text is put in past it.
        popup->Find("Salary").SetText(typed);
        ASSERT_TRUE(test::Tap("EditSalary"));
        test::StepSeconds(1);
        EXPECT_FALSE(engine::World::Find<BusinessChangeEmployeeSalaryPopupView>());
    };

    for (const auto typed : {"twelve", "4294967296"}) {
        change(typed);
        EXPECT_FALSE(test::Shows("Salary Changed")) << typed;
        EXPECT_EQ(rosa->BusinessEmployeeData()->Salary(), 40'000) << typed;
    }
    change("52000");
    EXPECT_TRUE(test::Shows("Salary Changed"));
    EXPECT_TRUE(test::Shows("Rosa's new salary is now: \n\n$52,000 p/y"));
    Answer("Ok");
    EXPECT_EQ(rosa->BusinessEmployeeData()->Salary(), 52'000);
    EXPECT_EQ(business->BusinessFinances()->StaffSalariesCost(), 82'000);
    EXPECT_EQ(business->BusinessFinances()->OwnerSalaryCost(), 50'000);
    change("25000");
    Answer("Ok");
    EXPECT_EQ(business->BusinessFinances()->StaffSalariesCost(), 55'000);

    test::Restart();
    ASSERT_TRUE(CharacterService().LoadMainCharacterDataFromFile(false));
    const auto& saved = *BusinessDataService().PlayerBusinesses().front();
    EXPECT_EQ(saved.BusinessFinances()->StaffSalariesCost(), 55'000);
    EXPECT_EQ(saved.HiredEmployees().front()->BusinessEmployeeData()->Salary(), 25'000);
}

// The owner's own salary: the current line shows it, and a typed value replaces it.
TEST(BusinessStaffScreens, TheOwnersSalaryPopupShowsAndSetsTheOwnersSalary)
{
    GivenLife(35);
    const auto business = ArrangeBusiness("Bean There", BusinessType::CoffeeShop, 100'000);
    const auto rosa = ArrangeEmployee(*business, "Rosa", 40'000);
    business->BusinessFinances()->SetOwnerSalaryCost(50'000);
    BusinessChangeEmployeeSalaryPopupController(CharacterService::GET_MainCharacterData(), true,
                                                BusinessChangeEmployeeSalaryPopupModel::ChangeSalaryViewType::Business)
        .SetupControllerAndSpawnView();
    test::StepSeconds(1);
    EXPECT_TRUE(test::Shows("$50,000 p/y"));
    auto* popup = engine::World::Find<BusinessChangeEmployeeSalaryPopupView>();
    ASSERT_TRUE(popup);
    popup->Find("Salary").SetText(" 120000 ");
    ASSERT_TRUE(test::Tap("EditSalary"));
    test::StepSeconds(1);
    EXPECT_TRUE(test::Shows("Your new salary is now: \n\n$120,000 p/y"));
    EXPECT_EQ(business->BusinessFinances()->OwnerSalaryCost(), 120'000);
    EXPECT_EQ(rosa->BusinessEmployeeData()->Salary(), 40'000);
    EXPECT_EQ(business->BusinessFinances()->StaffSalariesCost(), 40'000);
}

// The owner's figure has no floor: nothing or below nothing is stored as typed, the popup closes and says so. The
// warlord's popup without a company drops the figure but still says so, and keeps the template's current line.
TEST(BusinessStaffScreens, TheOwnersOwnSalaryIsTakenAsTypedEvenBelowNothing)
{
    GivenLife(35);
    const auto business = ArrangeBusiness("Bean There", BusinessType::CoffeeShop, 100'000);
    business->BusinessFinances()->SetOwnerSalaryCost(50'000);
    using enum BusinessChangeEmployeeSalaryPopupModel::ChangeSalaryViewType;
    const auto type = [](auto mode, std::string_view typed) {
        BusinessChangeEmployeeSalaryPopupController(CharacterService::GET_MainCharacterData(), true, mode)
            .SetupControllerAndSpawnView();
        test::StepSeconds(1);
        ASSERT_TRUE(engine::World::Find<BusinessChangeEmployeeSalaryPopupView>());
        // Typed key by key, as a player types: the field takes a sign and letters too.
        ASSERT_TRUE(test::Type("Salary", typed));
        ASSERT_TRUE(test::Tap("EditSalary"));
        test::StepSeconds(1);
        EXPECT_FALSE(engine::World::Find<BusinessChangeEmployeeSalaryPopupView>()) << typed;
    };
    type(Business, "-2147483648");
    EXPECT_TRUE(test::Shows("Your new salary is now: \n\n$-2,147,483,648 p/y"));
    EXPECT_EQ(business->BusinessFinances()->OwnerSalaryCost(), -2'147'483'648);
    Answer("Ok");
    type(Business, "twelve");
    EXPECT_FALSE(test::Shows("Salary Changed"));
    EXPECT_EQ(business->BusinessFinances()->OwnerSalaryCost(), -2'147'483'648);
    type(Business, "-5000");
    EXPECT_TRUE(test::Shows("Your new salary is now: \n\n$-5,000 p/y"));
    EXPECT_EQ(business->BusinessFinances()->OwnerSalaryCost(), -5'000);
    Answer("Ok");
    type(Business, "0");
    EXPECT_TRUE(test::Shows("Your new salary is now: \n\n$0 p/y"));
    EXPECT_EQ(business->BusinessFinances()->OwnerSalaryCost(), 0);
    Answer("Ok");

    ASSERT_FALSE(CharacterService::GET_MainCharacterData()->UniqueProfessionWarlordData());
    BusinessChangeEmployeeSalaryPopupController(CharacterService::GET_MainCharacterData(), true, WarlordPMC)
        .SetupControllerAndSpawnView();
    test::StepSeconds(1);
    EXPECT_FALSE(test::Shows("$0 p/y"));
    engine::World::Find<BusinessChangeEmployeeSalaryPopupView>()->Owner().Destroy();
    test::StepFrames(2);
    type(WarlordPMC, "70000");
    EXPECT_TRUE(test::Shows("Your new salary is now: \n\n$70,000 p/y"));
    EXPECT_EQ(business->BusinessFinances()->OwnerSalaryCost(), 0);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
