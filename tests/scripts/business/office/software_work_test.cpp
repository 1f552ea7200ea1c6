/*
 * Tests how a software product draws its work and how a seated programmer gets through it. The
 * plain fixture calls the business logic directly; the office fixture builds on it, loads the city
 * scene and seats a programmer at station 0. The product's order of kinds feeds the draw for a
 * level, and finished components count that draw down until the level rises. In the office, taps
 * fill the employee's queue, and the figure's worker takes from it, driving the bar, the desk's
 * screen and the speech bubble. Seating and work need frames to pass, so time is stepped before
 * results are read.
 */
#include "engine/audio/audio_source.h"
#include "scripts/business/interaction_business_service.h"
#include "scripts/business/office/office_visits.h"
#include "scripts/business/screens/product_development_popup.h"
#include "scripts/business/software/business_logic.h"
#include "scripts/business/software/business_product_requirements_hud.h"
#include "scripts/business/software/business_software_component_processing.h"
#include "scripts/city_scene/combat/character_labels.h"
#include "scripts/occupation/texts/business_interaction_texts.h"
#include "tests/scripts/business/office/office_fixture.h"

#include <set>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Kind = BusinessSoftwareComponentType;

// BusinessLogic and the component generator are made without arguments and still change this
// business's product, so they find it through shared state that SetUp arranges; a test that uses
// them has to go through this SetUp first.
class SoftwareWork : public testing::Test {
protected:
    void SetUp() override
    {
        GivenLife(30);
        business = ArrangeBusiness("Pixel Forge", BusinessType::SoftwareCompany, 80'000);
        business->SetIsBusinessActive(true);
    }

    // Dereferences the product data unchecked, so the business must have some. The reference stays
    // writable although the method is const, because only the handle is const here.
    ProductInfo& Product() const { return *business->ProductData(); }

    // Copies kinds and counts into plain pairs, in the product's own order. The copy doesn't
    // change as components are finished, so a list taken earlier can be compared with one taken
    // later, and Bugs can be checked for at the back.
    std::vector<std::pair<Kind, int>> Requirements() const
    {
        std::vector<std::pair<Kind, int>> list;
        for (const auto& entry : Product().CurrentProductLevelSoftwareComponentsRequirements())
            list.emplace_back(entry->SoftwareComponent()->Type(), entry->SoftwareComponentCountNum());
        return list;
    }

    static Ref<SoftwareComponent> Component(Kind kind)
    {
        auto component = New<SoftwareComponent>();
        component->SetType(kind);
        return component;
    }

    Ref<BusinessData> business;
};

TEST_F(SoftwareWork, AProductTakesUpTheEightKindsInAnOrderOfItsOwnOnce)
{
    BusinessLogic logic;
    logic.GenerateProductComponentsTree(false);
    const auto tree = Product().BusinessProductComponentsTree();
    ASSERT_TRUE(tree);
    const std::set<Kind> kinds{tree->ChosenComponent_1(), tree->ChosenComponent_2(), tree->ChosenComponent_3(),
                               tree->ChosenComponent_4(), tree->ChosenComponent_5(), tree->ChosenComponent_6(),
                               tree->ChosenComponent_7(), tree->ChosenComponent_8()};
    EXPECT_EQ(kinds.size(), 8u);
    EXPECT_FALSE(kinds.contains(Kind::Bugs) || kinds.contains(Kind::None));
    // Levels are drawn from this order, so a second call must leave the tree in place rather than
    // replace it.
    logic.GenerateProductComponentsTree(true);
    EXPECT_EQ(Product().BusinessProductComponentsTree(), tree) << "an existing order stays";
    // The result is the first amount less the second, with no floor at zero: 100 and 30 give 70,
    // 30 and 100 give -70.
    EXPECT_EQ(BusinessLogicService{}.RecalculateShareInBusiness(100, 30), 70);
    EXPECT_EQ(BusinessLogicService{}.RecalculateShareInBusiness(30, 100), -70);
}

TEST_F(SoftwareWork, EachLevelDrawsItsRowOfTheTableWithBugsLast)
{
    BusinessLogic{}.GenerateProductComponentsTree(false);
    const auto& tree = *Product().BusinessProductComponentsTree();
    // The kinds column leaves Bugs out, so level 1 with 2 kinds gives a list of 3. Levels 22, 100
    // and 0 expect the same ranges: a level of 0 draws like the high ones, not like level 1.
    const struct {
        int64_t level;
        size_t kinds;
        int firstLow, firstHigh, otherLow, otherHigh, bugsLow, bugsHigh;
    } rows[] = {
        {1, 2, 1, 1, 1, 2, 1, 2},        {4, 3, 2, 4, 2, 3, 3, 9},         {17, 5, 23, 24, 23, 24, 45, 59},
        {21, 6, 30, 33, 30, 33, 65, 79}, {22, 8, 30, 49, 30, 49, 70, 100}, {100, 8, 30, 49, 30, 49, 70, 100},
        {0, 8, 30, 49, 30, 49, 70, 100},
    };
    for (const auto& row : rows)
        for (int draw = 0; draw < 20; ++draw) {
            BusinessSoftwareComponentGenerator{}.GenerateProductLevelSoftwareComponentsRequirements(row.level, false);
            const auto list = Requirements();
            ASSERT_EQ(list.size(), row.kinds + 1) << "level " << row.level;
            EXPECT_EQ(list.front().first, tree.ChosenComponent_1());
            EXPECT_EQ(list.back().first, Kind::Bugs);
            for (size_t n = 0; n < list.size(); ++n) {
                // Bugs is tested before the first position when a range is picked. At level 4 the
                // list has four entries: entry 0 must lie in 2 to 4, entries 1 and 2 in 2 to 3,
                // and entry 3, the bugs, in 3 to 9.
                const bool bugs = n + 1 == list.size();
                const int low = bugs ? row.bugsLow : n == 0 ? row.firstLow : row.otherLow;
                const int high = bugs ? row.bugsHigh : n == 0 ? row.firstHigh : row.otherHigh;
                EXPECT_TRUE(list[n].second >= low && list[n].second <= high)
                    << "level " << row.level << " entry " << n << ": " << list[n].second;
            }
        }
    // The reference tree points to the object let go here, so it may no longer be valid and must
    // not be read from this line on.
    business->ProductData()->SetBusinessProductComponentsTree(nullptr);
    const auto before = Requirements();
    BusinessSoftwareComponentGenerator{}.GenerateProductLevelSoftwareComponentsRequirements(3, true);
    EXPECT_EQ(Requirements(), before) << "a product without an order keeps its work";
}

TEST_F(SoftwareWork, FinishedComponentsCountDownAndTheLastRaisesTheLevel)
{
    BusinessLogic{}.GenerateProductComponentsTree(false);
    BusinessSoftwareComponentGenerator{}.GenerateProductLevelSoftwareComponentsRequirements(1, false);
    int stops = 0;
    engine::Lifetime listener;
    BusinessLogic::OnStopEmployeeWork.Subscribe(listener, [&] { ++stops; });
    const auto start = Requirements();
    BusinessLogic{}.TrackProductComponents(*Component(Kind::None));
    EXPECT_EQ(Requirements(), start) << "a kind that the level does not need counts for nothing";
    const Kind first = start.front().first;
    BusinessLogic{}.TrackProductComponents(*Component(first));
    EXPECT_EQ(Requirements().size(), start.size() - 1) << "position 1 of level 1 needs one component";
    // Runs over the copy taken before any work, because the product's own list shrinks as
    // components are finished. With the first kind done, one or two of the second kind and one or
    // two bugs remain, so the level rises after two to four more components.
    for (const auto& [kind, count] : std::vector(start.begin() + 1, start.end()))
        for (int n = 0; n < count; ++n) {
            // Checked before each component is handed in, so a level raised even one component
            // early fails here.
            EXPECT_EQ(Product().ProductLevel(), 0);
            BusinessLogic{}.TrackProductComponents(*Component(kind));
        }
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(Product().ProductLevel(), 1);
    EXPECT_EQ(Product().ProductReviews().size(), 10u);
    EXPECT_EQ(Requirements().size(), 3u) << "row 1 is drawn again for level 1";
    EXPECT_TRUE(test::Shows("New Product Level: 1"));
}

// The office of a software company with a programmer seated at the first workstation.
class SoftwareOffice : public SoftwareWork {
protected:
    // Records and scene have to agree on the seat: the station number is written to the employee
    // and to the business, and the manager then seats the person at that same station 0.
    void SetUp() override
    {
        SoftwareWork::SetUp();
        BusinessDataService().GetCurrentAccessingBusiness_BuildingOfficeData()->SetBusinessOfficeInteriorType(
            BusinessOfficeInteriorType::Interior_Office_1);
        business->IncrementWorkStationsActivatedNumber();
        coder = ArrangeEmployee(*business, "Rosa", 60'000, BusinessEmployeeType::ComputerScientist);
        // Backend as the only skill is why the development screen offers Backend and Bugs, but not
        // Cloud.
        coder->BusinessEmployeeData()->SetSkillComponents(New<engine::List<Kind>>(std::vector{Kind::Backend}));
        coder->BusinessEmployeeData()->SetEfficiency(10);
        CityGeneralSceneManager::ActiveScene() = CityActiveSceneMode::Business;
        engine::World::LoadScene(SharedConstants::SceneNames::CityGeneralPrototypeScene);
        test::StepSeconds(1.5f);
        coder->BusinessEmployeeData()->SetIsPlaced(true);
        coder->BusinessEmployeeData()->SetWorkStationNumberAssigned(0);
        business->AddToWorkStationsEmployeePlaced(0);
        BusinessManager::Instance()->PlaceEmployeeAtWorkStation(coder, 0);
        // Seating takes time; without this wait a test could look for the figure before it is at
        // the desk.
        test::StepSeconds(1);
    }

    // The person's record, which outlasts a figure in the scene. Seating the person again replaces
    // the figure, so tests look it up from this record instead of keeping it.
    Ref<TovrennaCharacter> coder;
};

TEST_F(SoftwareOffice, TheDevelopmentScreenQueuesWorkThatTheEmployeeDevelopsAtTheDesk)
{
    ASSERT_EQ(Requirements().size(), 3u) << "the first visit draws the first level's work";
    auto* panel = engine::World::Find<BusinessProductRequirementsHUD>();
    ASSERT_NE(panel, nullptr);
    test::StepSeconds(2.5f);
    EXPECT_EQ(panel->LevelText(), "Level: 0");
    EXPECT_TRUE(panel->IsSlotShown(0) && panel->IsSlotShown(2) && !panel->IsSlotShown(3));

    InteractionBusinessService().InteractWithWorkStation(nullptr, "WorkStation_00");
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::Shows("Rosa's Work"));
    EXPECT_TRUE(test::Shows("I'm not working on anything at the moment."));
    auto* view = engine::World::Find<BusinessProductDevelopmentPopupView>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->Find("ComponentBackend").IsVisible());
    EXPECT_TRUE(view->Find("ComponentBugs").IsVisible());
    EXPECT_FALSE(view->Find("ComponentCloud").IsVisible());

    // Three bug fixes queued, taken one by one, each 30 seconds at efficiency 10 and slower as the coder tires.
    for (int n = 0; n < 3; ++n)
        ASSERT_TRUE(test::Tap("ComponentBugs"));
    test::StepFrames(2);
    EXPECT_EQ(view->CountOf(Kind::Bugs), 3);
    EXPECT_TRUE(test::Shows("I'm currently working on:"));
    EXPECT_EQ(view->Cells().size(), 3u);
    // One of the three is already in the worker's hands, so two wait in the queue while the view
    // still shows three cells.
    EXPECT_EQ(coder->BusinessEmployeeData()->WorkInProgressSoftwareComponentQueue()->size(), 2u);
    ASSERT_TRUE(test::Tap("TransferMoney"));
    const int bugsBefore = Requirements().back().second;
    auto* worker = BusinessEmployeeManager::FindEmployeeFigure(*coder)->Get<BusinessSoftwareComponentProcessing>();
    ASSERT_NE(worker, nullptr);
    EXPECT_TRUE(worker->isCurrentlyBusyWorking);
    const auto* working = BusinessManager::Instance()->workStationObjs[0]->GetInChildren<BusinessComputerManager>();
    EXPECT_TRUE(working->IsActivated());
    // The screen lights up with its typing while the coder works.
    ASSERT_TRUE(working->holderObj);
    EXPECT_TRUE(working->holderObj->IsActive());
    EXPECT_TRUE(working->Owner().Get<engine::AudioSource>()->IsPlaying());
    // The bar carries the bug fix's icon while it fills, and pops it as its done mark when full.
    const auto* tag = BusinessEmployeeManager::FindEmployeeFigure(*coder)->GetInChildren<EmployeeTag>();
    ASSERT_NE(tag, nullptr);
    // Read while the first fix is in hand, so that the done mark can be compared with it after the
    // bar has moved on.
    const std::string bugIcon =
        worker->Owner().GetInChildren<BusinessEmployeeProgressBar>()->ComponentInHand()->IconPath();
    EXPECT_FALSE(bugIcon.empty());
    EXPECT_EQ(tag->barIcon, bugIcon);
    EXPECT_EQ(tag->doneCount, 0);
    // One second past the first fix's 30 lets it finish, while the second, begun after it, has
    // nearly its whole time left.
    test::StepSeconds(31);
    EXPECT_EQ(coder->BusinessEmployeeData()->TasksDoneCount(), 1);
    EXPECT_EQ(tag->doneCount, 1);
    EXPECT_EQ(tag->doneIcon, bugIcon);
    // A kind whose count reaches zero leaves the list. From 2 bugs the last entry reads 1
    // afterwards; from 1 bug the entry is gone and another kind stands last, which the second half
    // of the check accepts.
    const int bugsAfter =
        Product().CurrentProductLevelSoftwareComponentsRequirements().empty() ? 0 : Requirements().back().second;
    EXPECT_TRUE(bugsAfter == bugsBefore - 1 || Requirements().back().first != Kind::Bugs);
    const auto* bubble = BusinessEmployeeManager::FindEmployeeFigure(*coder)->GetInChildren<CharacterSpeechBubble>();
    ASSERT_NE(bubble, nullptr);
    // Tiredness slows the two fixes left, so no fixed wait fits. The loop ends as soon as the
    // bubble has text, which also catches a line that doesn't stay up, and gives up after 200
    // seconds.
    for (float waited = 0; waited < 200 && bubble->Shows().text.empty(); waited += 0.5f)
        test::StepSeconds(0.5f);
    EXPECT_FALSE(worker->isCurrentlyBusyWorking);
    EXPECT_EQ(coder->BusinessEmployeeData()->TasksDoneCount(), 3) << "the line comes once, after the third";
    EXPECT_FALSE(coder->BusinessEmployeeData()->PeekFromWorkInProgressSoftwareComponentQueue());
    const auto& lines = BusinessInteractionTexts::EmployeeFinishWorkOnFeatureTexts;
    EXPECT_NE(std::ranges::find(lines, bubble->Shows().text), lines.end()) << "'" << bubble->Shows().text << "'";
    const auto* screen = BusinessManager::Instance()->workStationObjs[0]->GetInChildren<BusinessComputerManager>();
    EXPECT_FALSE(screen->IsActivated()) << "the desk's screen goes off with the last component";
    EXPECT_FALSE(screen->holderObj->IsActive());
    EXPECT_FALSE(screen->Owner().Get<engine::AudioSource>()->IsPlaying()) << "the typing stops with the work";
}

// A bar stopped from outside its level-up listener frees its desk all the same: the desk is no longer busy and has a
// finished state to show.
TEST_F(SoftwareOffice, AStoppedBarFreesItsDesk)
{
    test::StepSeconds(2.5f);
    auto* worker = BusinessEmployeeManager::FindEmployeeFigure(*coder)->Get<BusinessSoftwareComponentProcessing>();
    ASSERT_NE(worker, nullptr);
    auto* bar = worker->Owner().GetInChildren<BusinessEmployeeProgressBar>();
    ASSERT_NE(bar, nullptr);
    bar->ActivateEmployeeProgressBar(Component(Kind::Bugs), coder, 30);
    ASSERT_TRUE(worker->isCurrentlyBusyWorking);
    // Cleared by hand so that finding it true afterwards proves that stopping the bar set it.
    worker->isFinishWorkingToBeShown = false;
    bar->DeactivateProgressBar();
    EXPECT_FALSE(bar->activated);
    EXPECT_FALSE(worker->isCurrentlyBusyWorking);
    EXPECT_TRUE(worker->isFinishWorkingToBeShown);
}

// A level-up stops every bar, and an idle employee with an emptied queue says they are done; one who was never given
// any work has no queue and says nothing.
TEST_F(SoftwareOffice, ALevelUpHasOnlyAnEmployeeWithAnEmptiedQueueSayTheyAreDone)
{
    test::StepSeconds(2.5f);
    InteractionBusinessService().InteractWithWorkStation(nullptr, "WorkStation_00");
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::Shows("Rosa's Work"));
    // Opening the development screen must not create a queue by itself, or the first round below
    // wouldn't test an employee without one.
    ASSERT_FALSE(coder->BusinessEmployeeData()->WorkInProgressSoftwareComponentQueue());
    const auto* bubble = BusinessEmployeeManager::FindEmployeeFigure(*coder)->GetInChildren<CharacterSpeechBubble>();
    ASSERT_NE(bubble, nullptr);
    const auto* screen = BusinessManager::Instance()->workStationObjs[0]->GetInChildren<BusinessComputerManager>();
    // The round without a queue has to come first: the first component enqueued brings the queue
    // into being, and taking it out leaves the queue empty but present.
    for (const bool hasQueue : {false, true}) {
        SCOPED_TRACE(hasQueue ? "an emptied queue" : "no queue");
        if (hasQueue) {
            coder->BusinessEmployeeData()->EnqueueToWorkInProgressSoftwareComponentQueue(Component(Kind::Bugs));
            coder->BusinessEmployeeData()->DequeueFromWorkInProgressSoftwareComponentQueue();
        }
        BusinessLogic::OnStopEmployeeWork.Raise();
        test::StepFrames(3);
        EXPECT_EQ(bubble->Shows().text.empty(), !hasQueue) << "'" << bubble->Shows().text << "'";
        EXPECT_FALSE(screen->IsActivated());
    }
}

// Everyone seated comes back to their desk with an empty queue; the first figure is replaced, not doubled.
TEST_F(SoftwareOffice, EveryoneSeatedSitsDownAgainWithNothingQueued)
{
    // With the station that SetUp opened this makes four, numbered from 0, so station 3 used below
    // is the last of them.
    business->IncrementWorkStationsActivatedNumber();
    business->IncrementWorkStationsActivatedNumber();
    business->IncrementWorkStationsActivatedNumber();
    const auto second = ArrangeEmployee(*business, "Omar", 55'000, BusinessEmployeeType::ComputerScientist);
    BusinessManager& manager = *BusinessManager::Instance();
    manager.PlaceEmployeeAtWorkStation(second, 3);
    test::StepSeconds(1);
    ASSERT_EQ(business->WorkStationsInUse().size(), 2u);
    for (const auto& person : {coder, second}) {
        person->BusinessEmployeeData()->EnqueueToWorkInProgressSoftwareComponentQueue(Component(Kind::Backend));
        person->BusinessEmployeeData()->EnqueueToWorkInProgressSoftwareComponentQueue(Component(Kind::Bugs));
    }
    // Kept to compare addresses only; once everyone is seated again this figure has been replaced
    // and must not be used.
    engine::Object* before = BusinessEmployeeManager::FindEmployeeFigure(*coder);
    ASSERT_NE(before, nullptr);

    manager.PlaceAllEmployeesAtWorkStationsAndResetTheirWorkQueues();
    test::StepSeconds(2);
    for (const auto& [person, station] : {std::pair{coder, 0}, std::pair{second, 3}}) {
        SCOPED_TRACE(person->FirstName());
        EXPECT_FALSE(person->BusinessEmployeeData()->PeekFromWorkInProgressSoftwareComponentQueue());
        engine::Object* figure = BusinessEmployeeManager::FindEmployeeFigure(*person);
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ((*business->WorkStationsInUse().Find(station))->CharacterObj().Get(), figure);
    }
    EXPECT_NE(BusinessEmployeeManager::FindEmployeeFigure(*coder), before);
    EXPECT_EQ(business->WorkStationsInUse().size(), 2u);
}

// A desk already in someone's name stays theirs: a second person seated there sits down, but the record keeps its
// own person and figure.
TEST_F(SoftwareOffice, ATakenDeskKeepsItsRecord)
{
    const auto second = ArrangeEmployee(*business, "Omar", 55'000, BusinessEmployeeType::ComputerScientist);
    engine::Object* coderFigure = BusinessEmployeeManager::FindEmployeeFigure(*coder);
    ASSERT_NE(coderFigure, nullptr);
    BusinessManager::Instance()->PlaceEmployeeAtWorkStation(second, 0);
    test::StepSeconds(1);
    ASSERT_NE(BusinessEmployeeManager::FindEmployeeFigure(*second), nullptr);
    const Ref<EmployeeAtWorkStation>& desk = *business->WorkStationsInUse().Find(0);
    EXPECT_EQ(desk->Character(), coder);
    EXPECT_EQ(desk->CharacterObj().Get(), coderFigure);
    EXPECT_EQ(business->WorkStationsInUse().size(), 1u);
}

// The development screen opened while the employee sits down again, before the new figure is at the desk, still sets
// the employee to work on what is queued there once they are seated.
TEST_F(SoftwareOffice, WorkQueuedWhileTheEmployeeSitsDownAgainIsTakenUpOnceSeated)
{
    engine::Object* before = BusinessEmployeeManager::FindEmployeeFigure(*coder);
    ASSERT_NE(before, nullptr);
    BusinessManager::Instance()->PlaceEmployeeAtWorkStation(coder, 0);
    // Two frames start the seating without finishing it, which is the moment that this test needs.
    test::StepFrames(2);
    InteractionBusinessService().InteractWithWorkStation(nullptr, "WorkStation_00");
    test::StepSeconds(0.2f);
    ASSERT_TRUE(test::Shows("Rosa's Work"));
    // Guards the premise: if seating had already ended, the tap below would only repeat the
    // ordinary case.
    ASSERT_TRUE(BusinessManager::Instance()->IsSeatingAt(0)) << "the screen opened before the employee was seated";
    ASSERT_TRUE(test::Tap("ComponentBugs"));
    test::StepSeconds(1);
    engine::Object* figure = BusinessEmployeeManager::FindEmployeeFigure(*coder);
    ASSERT_TRUE(figure && figure != before);
    EXPECT_EQ((*business->WorkStationsInUse().Find(0))->CharacterObj().Get(), figure);
    const auto* worker = figure->Get<BusinessSoftwareComponentProcessing>();
    ASSERT_NE(worker, nullptr);
    EXPECT_TRUE(worker->employeeCharacter == coder);
    EXPECT_TRUE(worker->isCurrentlyBusyWorking);
    // The one component queued is in the worker's hands, so the queue is empty although the
    // employee is busy.
    EXPECT_FALSE(coder->BusinessEmployeeData()->PeekFromWorkInProgressSoftwareComponentQueue());
}

TEST_F(SoftwareOffice, ATiredEmployeeRefusesNewWork)
{
    coder->BusinessEmployeeData()->SetTiredness(100);
    InteractionBusinessService().InteractWithWorkStation(nullptr, "WorkStation_00");
    test::StepSeconds(0.5f);
    // The cell can still be tapped; the refusal comes after the tap, as a message and with nothing
    // queued.
    ASSERT_TRUE(test::Tap("ComponentBackend"));
    test::StepFrames(3);
    EXPECT_TRUE(test::Shows("I'm Tired"));
    EXPECT_FALSE(coder->BusinessEmployeeData()->PeekFromWorkInProgressSoftwareComponentQueue());
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
