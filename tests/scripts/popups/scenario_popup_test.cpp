/*
 * Drives the popup view through the scenes that run over time: a warlord's missions and contracts,
 * an actor's takes and a sports match. A test gives the manager in the scene its contract or
 * teams, opens a popup, presses an answer and then steps time by hand. View, scenario and manager
 * reach one another through static events, which the tests also listen to or raise themselves. The
 * result is read from the screen, the view, the log or the player's story. Some tests skip the run
 * and ask the view directly for its progress bar or its result.
 */
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "scripts/acting/onset/unique_profession_actor_processor_manager.h"
#include "scripts/acting/scenarios/actor_scenarios.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/main_screen/records/storyline_logs_data.h"
#include "scripts/popups/main_popup/main_popup_view.h"
#include "scripts/popups/scenario/popup_interactive_scenario_flow.h"
#include "scripts/sports/match/unique_profession_sportsperson_processor_manager.h"
#include "scripts/sports/records/sport_team.h"
#include "scripts/sports/records/sportsperson_profession.h"
#include "scripts/warlord/contracts/unique_profession_warlord_processor_manager.h"
#include "scripts/warlord/records/pmc_contracts.h"
#include "scripts/warlord/records/pmc_forces.h"
#include "tests/scripts/popups/popup_test.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum ActivityInteractionSceneType;
using Texts = std::vector<std::string>;

// A company of three members and four vehicles, the third of them out of fuel.
struct FixtureCompany {
    // Builds the same company each time. Tests pick units by position, so the order of both lists
    // matters: the gunner, the sniper and the scout are 0, 1 and 2, and the vehicle without fuel
    // is 2.
    FixtureCompany()
    {
        const std::pair<const char*, PersonnelType> roster[] = {
            {"Ines", PersonnelType::HeavyGunner}, {"Bram", PersonnelType::Sniper}, {"Odo", PersonnelType::Scout}};
        for (const auto& [name, role] : roster) {
            auto member = New<PMCPersonnel>(role, WayJoinedType::Hired);
            // Taking off 100 and then adding 70 gives a skill of 70 whatever the member started
            // with, and the pick list is checked for exactly "Skill 70%".
            member->DecreaseSkill(100);
            member->IncreaseSkill(70);
            member->SetMorale(90); // above 80, so that nobody refuses to deploy
            member->SetSalary(50'000);
            member->SetBackground("Steady");
            member->SetCharacter(New<TovrennaCharacter>());
            member->Character()->CharacterPersonalData()->SetFirstName(name);
            member->Character()->CharacterPersonalData()->SetLastName("Varga");
            members.push_back(member);
        }
        for (const char* name : {"Mule", "Hound", "Dry Gulch", "Kestrel"}) {
            auto item = New<PMCEquipment>(name, EquipmentType::SUV);
            item->SetCategoryType(EquipmentCategoryType::Machinery);
            // The tank is emptied by name, so moving this vehicle in the list also changes the
            // position that tests expect to be refused.
            if (std::string_view(name) == "Dry Gulch")
                item->DecreaseFuel(100);
            equipment.push_back(item);
        }
    }

    std::vector<Ref<PMCPersonnel>> members;
    std::vector<Ref<PMCEquipment>> equipment;
};

// A mission of three nodes: a door, and behind it a quiet corridor or a loud one.
class FixtureMission : public PopupInteractiveScenarioFlow {
public:
    FixtureMission()
    {
        // The two actions write down which button was pressed. They hold a pointer to this
        // mission, so the mission has to outlive its nodes' use.
        rootNode = std::make_shared<WarlordScenarioNode>(
            "A steel door blocks the hall.", "How do you get in?", Texts{"Pick the lock", "Blow it open"},
            std::vector<Action>{[this] { consequences.push_back("lock"); },
                                [this] { consequences.push_back("blast"); }});
        // The successors stand in the order of the buttons: "Pick the lock" leads to the quiet
        // corridor and "Blow it open" to the loud one. Both corridors have empty actions and no
        // successors, so they are the ends of the mission.
        rootNode->NextNodes() = {
            std::make_shared<WarlordScenarioNode>("The corridor is quiet.", "Go on?", Texts{"Creep", "Wait"},
                                                  std::vector<Action>{{}, {}}),
            std::make_shared<WarlordScenarioNode>("Alarms wail through the halls.", "Now what?", Texts{"Run", "Hold"},
                                                  std::vector<Action>{{}, {}})};
    }

    // Only sets the node in play. Nothing is shown until TriggerPopupToLoadNewData is called,
    // which the tests do separately.
    void Begin() { SetCurrentNode(rootNode); }

    // What the root node's buttons have done, in the order pressed.
    Texts consequences;
};

// A contract of one pause, whose two choices both lead on.
class FixtureContract : public PopupInteractiveScenarioFlow {
public:
    FixtureContract()
    {
        // Both choices run the same count, so a test can tell that a press ran its action once,
        // whichever button it was. The last text is the line told while the bar is moving.
        auto pause = std::make_shared<WarlordScenarioNodePassiveContract>(
            "A checkpoint ahead.", std::vector<std::string>{"Talk through", "Go around"},
            std::vector<Action>{[this] { ++choices; }, [this] { ++choices; }},
            std::vector<std::string>{"The convoy rolls on."});
        // The same node is both the start of the contract and the node in play, so the contract is
        // ready for its pause without a separate call to begin.
        rootNodePassiveContract = pause;
        SetCurrentNodePassiveContract(pause);
    }

    // How many times a choice at the pause has been made.
    int choices = 0;
};

// The company's processor is in the scene to hold the contract in use, and is kept disabled, so that the tests step the
// scenarios themselves.
class ScenarioPopups : public PopupTest {
protected:
    void SetUp() override
    {
        PopupTest::SetUp();
        // The object in the scene owns the processor; the fixture keeps a plain pointer to it for
        // the length of a test.
        processor = &engine::Object::Create("Warlord").Add<UniqueProfessionWarlordProcessorManager>();
        processor->SetEnabled(false);
    }

    // Shows a popup, gives it half a second to open and returns its view. The popup must be up by
    // then, as the pointer found is dereferenced at once. Once a press has closed the popup, use
    // IsOpen and leave the reference alone.
    MainPopupView& Open(PopupContent content, std::vector<PopupAnswer> answers)
    {
        MainPopup::Create(std::move(content), std::move(answers))->Show();
        test::StepSeconds(0.5f);
        return *engine::World::Find<MainPopupView>();
    }

    static bool IsOpen() { return engine::World::Find<MainPopupView>() != nullptr; }

    // Builds a contract and puts it in use, which must happen before a result is shown, since the
    // view takes its texts and reward from there. Every contract gets the same outcome texts and
    // the reward of 1'500'000; the result tests look for these on the screen.
    Ref<PMCMissionOrContract> Contract(PMCContractViewType view, PMCActiveMissionType mission, float risk,
                                       PMCPassiveContractType passive = PMCPassiveContractType::None,
                                       int reputation = 25, PersonnelCounts personnel = {})
    {
        auto contract = New<PMCMissionOrContract>(
            "", mission, passive, PMCLeaseContractType::None, view, "", "", 1'500'000, reputation, risk, nullptr,
            std::move(personnel), EquipmentCounts{},
            New<PMCPassiveContract>(Texts{"Brief"}, Texts{}, std::vector<Ref<PMCDecisionPause>>{},
                                    Texts{"The cargo arrived intact."}, Texts{"The convoy was lost."}),
            nullptr, 0);
        // The view type is passed along with the contract, so the processor knows which kind of
        // contract it now holds.
        processor->Use(contract, view);
        return contract;
    }

    UniqueProfessionWarlordProcessorManager* processor = nullptr;

    // A fresh company for each test, as the framework builds a new fixture object every time. A
    // member killed in one test is alive again in the next.
    FixtureCompany company;
};

TEST_F(ScenarioPopups, AnEmptyPickListTicksNothingAndThePressAsksForAChoice)
{
    MainPopupView& view = Open({.type = PopupType::LaunchNuke, .title = "Launch Nuke", .text = "Pick a target."},
                               {{"Launch"}, {"Not now"}});
    // No list was ever filled, so position 0 does not exist; asking for it gives false and the
    // chosen text is empty.
    EXPECT_FALSE(view.IsTickedScrollViewOne(0));
    EXPECT_TRUE(view.ScrollViewOneText().empty());

    // The first answer would launch, but without a target the view asks for one and keeps the
    // popup open.
    ASSERT_TRUE(test::TapText("Launch"));
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows("Choose who you want to NUKE."));
    EXPECT_TRUE(IsOpen());
}

TEST_F(ScenarioPopups, TextListsShowTheLabelsAndHoldOneChoiceWithTheFirstPreselected)
{
    MainPopupView& view = Open({.type = PopupType::LaunchNuke, .title = "Launch Nuke"}, {{"Launch"}, {"Not now"}});
    // Text from "IDENTITY:" on is for the code and is not shown. The label keeps the space before
    // it, which is why the texts looked up below end in a space. The third entry has no such mark.
    view.SetScrollViewOneChoicesTexts(
        {"Ostrava (Country) IDENTITY:CZ", "Ironhold (Rival) IDENTITY:rival-7", "no mark"});
    view.ChooseFirstCellScrollViewOneByDefault();
    view.SetScrollViewTwoChoicesTexts({"Praise IDENTITY:praise", "Mock IDENTITY:mock"});
    view.ToggleTwoChoicesPanelObj(true);
    view.ChooseFirstCellScrollViewTwoByDefault();
    test::StepFrames(2);
    test::Shot("popup_pick_lists");

    EXPECT_TRUE(test::Shows("Ostrava (Country) "));
    EXPECT_TRUE(view.IsTickedScrollViewOne(0));
    EXPECT_EQ(view.ScrollViewTwoIndex(), 0);
    // Ticking the second entry unticks the first, as the list holds a single choice. The text
    // handed back is the whole entry with its identity, not just the label.
    ASSERT_TRUE(test::TapText("Ironhold (Rival) "));
    EXPECT_FALSE(view.IsTickedScrollViewOne(0));
    EXPECT_TRUE(view.IsTickedScrollViewOne(1));
    EXPECT_EQ(view.ScrollViewOneText(), "Ironhold (Rival) IDENTITY:rival-7");
    ASSERT_TRUE(test::TapText("Mock "));
    EXPECT_EQ(view.ScrollViewTwoIndex(), 1);

    // A position outside the list changes nothing.
    view.CellClickedScrollViewOneTexts(7);
    EXPECT_TRUE(view.IsTickedScrollViewOne(1));

    // With a target the press launches and the popup closes.
    ASSERT_TRUE(test::TapText("Launch"));
    test::StepFrames(2);
    EXPECT_FALSE(IsOpen());
}

TEST_F(ScenarioPopups, UnitsArePickedAndDroppedInTheOrderTickedAndAnEmptyTankCannotBe)
{
    Contract(PMCContractViewType::PassiveContract, PMCActiveMissionType::None, 10);
    MainPopupView& view = Open({.scene = InteractiveScenarioWarlordPassiveContract, .title = "Escort the Convoy"},
                               {{"Deploy"}, {"Decline"}});
    view.SetScrollViewOneChoicesCharacters(company.members);
    view.ToggleOneChoicesPanelObj(true);
    view.SetScrollViewTwoChoicesEquipment(company.equipment);
    view.ToggleTwoChoicesPanelObj(true);
    test::StepFrames();
    EXPECT_TRUE(test::Shows("Ines Varga (Heavy Gunner) Skill 70%"));
    // The power is read from the vehicle and not written out, because the fixture does not fix it
    // as it does the skill.
    EXPECT_TRUE(test::Shows("Kestrel (Machinery) Power " + std::to_string(company.equipment[3]->Power()) + "%"));
    EXPECT_TRUE(test::Shows("Dry Gulch (Machinery) NO FUEL"));

    // Nobody ticked: the press asks for units and the popup stays.
    ASSERT_TRUE(test::TapText("Deploy"));
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows("Please assign units to be deployed into mission."));
    ASSERT_TRUE(IsOpen());
    // Closes the message by whichever control it offers: Close is tried only when there is no Ok
    // to tap.
    test::TapText("Ok") || test::Tap("Close");
    test::StepSeconds(0.5f);

    // Bram is ticked, then Ines, then Bram again, which drops him. Vehicle 2 has no fuel and is
    // refused, Kestrel is taken, and position 9 does not exist. What is left is Ines followed by
    // Kestrel, people and vehicles in one list.
    view.OneChoicesCellClicked(1);
    view.OneChoicesCellClicked(0);
    view.OneChoicesCellClicked(1);
    view.TwoChoicesCellClicked(2);
    view.TwoChoicesCellClicked(3);
    view.OneChoicesCellClicked(9);
    ASSERT_EQ(view.GetUnitsForWarlord().size(), 2u);
    EXPECT_EQ(view.GetUnitsForWarlord()[0]->Name(), "Ines Varga");
    EXPECT_EQ(view.GetUnitsForWarlord()[1]->Name(), "Kestrel");
    EXPECT_FALSE(view.IsTickedScrollViewTwo(2));
    EXPECT_TRUE(view.IsTickedScrollViewTwo(3));

    // The strip of deployed units follows in the next frame, once it is shown.
    view.ToggleFirstHorizontalDetailsScrollViewPanelObj(true, "Deployed Units:");
    test::StepFrames(2);
    test::Shot("popup_units_picked");
    EXPECT_TRUE(test::Shows("Deployed Units:"));
    // The strip names the role as the type is written in code, "HeavyGunner", while the pick list
    // above spells it as two words.
    EXPECT_TRUE(test::Shows("HeavyGunner"));
}

TEST_F(ScenarioPopups, AMissionOfThreeNodesStepsByTheButtonPressed)
{
    // The contract asks for one heavy gunner, and Ines, ticked further down, is the one who meets
    // it.
    Contract(PMCContractViewType::ActiveMission, PMCActiveMissionType::HostageRescue, 50, PMCPassiveContractType::None,
             25, {{PersonnelType::HeavyGunner, 1}});
    const auto mission = New<FixtureMission>();
    engine::Object& host = engine::Object::Create("MissionHost");
    // As a mission does, the first step shows a moment after the start.
    MainPopupController::MissionOrContractStarted.Subscribe(host, [&] {
        // The node is set at once, but its text is loaded a second later. The test therefore steps
        // 1.2 seconds before it looks for the door.
        mission->Begin();
        engine::StartRoutine(
            host, PopupInteractiveScenarioFlow::DelayAction([&] { mission->TriggerPopupToLoadNewData(); }, 1));
    });
    // The view raises the number of the button pressed, and this subscription is what moves the
    // mission on.
    PopupInteractiveScenarioFlow::InteractiveScenarioButtonClicked.Subscribe(
        host, [&](int button) { mission->ProgressScenario(button); });

    MainPopupView& view =
        Open({.scene = InteractiveScenarioWarlordActiveMission, .title = "Hostage Rescue", .text = "Pick a team."},
             {{"Deploy"}, {"Decline"}});
    view.SetScrollViewOneChoicesCharacters(company.members);
    view.ToggleOneChoicesPanelObj(true);
    view.OneChoicesCellClicked(0);
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    // From here to the first node the popup has started but has no text of its own yet: the
    // offer's text is gone and the door is not there.
    ASSERT_TRUE(test::TapText("Deploy"));
    test::StepFrames(2);
    ASSERT_TRUE(view.HasScenarioStarted());
    // The offer's buttons make way for the mission's own, and each one taken away is logged.
    EXPECT_THAT(lines, testing::IsSupersetOf({"Found buttonToDelete: Answer0", "Found buttonToDelete: Answer1"}));
    // The sink that writes into the local list is replaced by one that does nothing, as the list
    // ends with this test.
    engine::SetLogSink([](std::string_view) {});
    EXPECT_FALSE(test::Shows("Pick a team."));
    test::StepSeconds(1.2f);
    EXPECT_TRUE(test::Shows("A steel door blocks the hall."));
    EXPECT_TRUE(test::Shows("How do you get in?"));

    ASSERT_TRUE(test::TapText("Blow it open"));
    test::StepFrames(2);
    // The second button ran the second action and nothing else, so the mission goes on to the
    // second successor, the loud corridor.
    EXPECT_EQ(mission->consequences, Texts{"blast"});
    EXPECT_FALSE(test::Shows("Blow it open"));
    // The press has taken the old buttons away and moved the node, but the new text and buttons
    // appear only when asked for.
    mission->TriggerPopupToLoadNewData();
    test::StepFrames(2);
    EXPECT_TRUE(test::Shows("Alarms wail through the halls."));
    EXPECT_TRUE(test::Shows("Hold"));
    EXPECT_EQ(mission->StepProgress(), 2);
    EXPECT_TRUE(IsOpen());

    // A node without successors stays in play.
    ASSERT_TRUE(test::TapText("Hold"));
    EXPECT_EQ(mission->CurrentNode()->Description(), "Alarms wail through the halls.");

    // The fourth button's handler raises its number; cleaning up starts the steps over and closes the screens.
    int raised = 0;
    PopupInteractiveScenarioFlow::InteractiveScenarioButtonClicked.Subscribe(host,
                                                                             [&](int button) { raised = button; });
    mission->ExecuteInteraction_4();
    EXPECT_EQ(raised, 4);
    bool closed = false;
    TovrennaEventsDispatcher::CloseAllOpenViews.Subscribe(host, [&] { closed = true; });
    // CleanScenario by itself sets the steps back and leaves the screens open.
    // CloseFinishPopupAndClean does both.
    mission->CleanScenario();
    EXPECT_EQ(mission->StepProgress(), 0);
    EXPECT_FALSE(closed);
    // The count is already 0 after the first cleaning, so it is raised once to make the second
    // reset visible.
    mission->IncrementStepProgress();
    mission->CloseFinishPopupAndClean();
    EXPECT_EQ(mission->StepProgress(), 0);
    EXPECT_TRUE(closed);
}

TEST_F(ScenarioPopups, DecliningAMissionBeforeItStartsClosesAndForgetsTheContract)
{
    Contract(PMCContractViewType::ActiveMission, PMCActiveMissionType::TankBattle, 50);
    Open({.scene = InteractiveScenarioWarlordActiveMission, .title = "Tank Battle"}, {{"Deploy"}, {"Decline"}});
    // Before the start the second button is the popup's own and not a scenario choice, so it
    // closes the popup and the processor lets go of the contract.
    ASSERT_TRUE(test::TapText("Decline"));
    test::StepFrames(2);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(processor->GetMissionOrContractInUse());
}

TEST_F(ScenarioPopups, AContractsBarStopsAtItsPauseResumesAndEndsInItsResult)
{
    // One scout is asked for, and Odo at position 2, ticked below, is the company's scout.
    const auto job = Contract(PMCContractViewType::PassiveContract, PMCActiveMissionType::None, 10,
                              PMCPassiveContractType::None, 25, {{PersonnelType::Scout, 1}});
    const auto contract = New<FixtureContract>();
    engine::Object& host = engine::Object::Create("ContractHost");
    // Two separate events fill the popup: this one brings the pause with its choices, and the next
    // one the lines told while the bar is moving.
    MainPopupController::ExecuteLoadDataIntoPopupPassiveContract.Subscribe(
        host, [&](const Ref<MainPopup>& popup) { contract->LoadDataIntoPopupPassiveContract(*popup); });
    MainPopupController::ExecuteLoadDataIntoPopupPassiveContractProgressUpdates.Subscribe(
        host, [&](const Ref<MainPopup>& popup) { contract->LoadDataIntoPopupProgressUpdates(*popup); });
    PopupInteractiveScenarioFlow::InteractiveScenarioButtonClicked.Subscribe(
        host, [&](int button) { contract->ProgressScenarioPassiveContract(button); });
    bool finished = false;
    MainPopupController::MissionOrContractFinished.Subscribe(host, [&] { finished = true; });

    MainPopupView& view = Open({.scene = InteractiveScenarioWarlordPassiveContract, .title = "Escort the Convoy"},
                               {{"Deploy"}, {"Decline"}});
    view.SetScrollViewOneChoicesCharacters(company.members);
    view.ToggleOneChoicesPanelObj(true);
    view.OneChoicesCellClicked(2);
    ASSERT_TRUE(test::TapText("Deploy"));
    test::StepFrames();
    // One pause in the contract makes one pause point on the bar.
    ASSERT_EQ(view.PausePointsOfProgressBar().size(), 1u);
    EXPECT_TRUE(test::Shows("The convoy rolls on."));
    // A contract advances in black on a grey track.
    EXPECT_EQ(view.Find("Fill").GetText("tint"), "#000000");
    EXPECT_EQ(view.Find("Fill").GetText("track"), "#808080");
    EXPECT_FALSE(view.Find("Done").IsVisible());

    // The pause point is drawn at random, so the test cannot know when the bar will get there. It
    // steps in half seconds for at most 20 seconds and stops as soon as the bar does.
    for (int second = 0; second < 40 && !view.IsPausedProgressBar(); ++second)
        test::StepSeconds(0.5f);
    ASSERT_TRUE(view.IsPausedProgressBar());
    EXPECT_FLOAT_EQ(view.ProgressOfProgressBar(), view.PausePointsOfProgressBar()[0]);
    // Two more seconds must not move the bar, which shows that it is really held and was not just
    // passing the point.
    test::StepSeconds(2);
    EXPECT_FLOAT_EQ(view.ProgressOfProgressBar(), view.PausePointsOfProgressBar()[0]);
    test::Shot("popup_contract_paused");
    EXPECT_TRUE(test::Shows("A checkpoint ahead."));

    ASSERT_TRUE(test::TapText("Go around"));
    // The choice is counted once, so the press reached the contract a single time.
    EXPECT_EQ(contract->choices, 1);
    view.ResumeProgressPassiveContract(true);
    EXPECT_FALSE(view.IsPausedProgressBar());
    // Waits for the event and not for a fixed time, up to 40 seconds, as the way left depends on
    // where the pause fell.
    for (int second = 0; second < 80 && !finished; ++second)
        test::StepSeconds(0.5f);
    ASSERT_TRUE(finished);
    EXPECT_FLOAT_EQ(view.ProgressOfProgressBar(), 1);
    EXPECT_TRUE(view.Find("Done").IsVisible());

    // The result is asked for here with success, and its texts come from the contract in use: its
    // success line, 25 reputation with a plus sign and the reward with its thousands set apart.
    // Odo is listed because he was deployed.
    view.ShowFinishMissionPopup(true);
    test::StepSeconds(0.5f);
    test::Shot("popup_contract_result");
    EXPECT_TRUE(test::Shows("Mission Success"));
    EXPECT_TRUE(test::Shows("The cargo arrived intact."));
    EXPECT_TRUE(test::Shows("+25"));
    EXPECT_TRUE(test::Shows("1,500,000"));
    EXPECT_TRUE(test::Shows("Odo Varga"));
    // Done closes the popup and also makes the processor let go of the contract.
    ASSERT_TRUE(test::TapText("Done"));
    test::StepFrames(2);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(processor->GetMissionOrContractInUse());
    (void)job;
}

// A scene's bar is yellow from its first take; the fourth good take fills it and marks it done.
TEST_F(ScenarioPopups, AScenesBarIsYellowFromTheStartAndMarkedDoneWhenFull)
{
    MainPopupView& view = Open({.scene = InteractiveScenarioActorActing, .title = "On Set"}, {{"Action"}});
    view.ActivateProgressBar(true, MainPopupView::ProgressBarType::ActorMovieSet);
    EXPECT_EQ(view.Find("Fill").GetText("tint"), "#ffeb04");
    EXPECT_EQ(view.Find("Fill").GetText("track"), "#808080");
    for (int take = 1; take <= 3; ++take)
        view.IncrementStepProgress();
    EXPECT_FALSE(view.Find("Done").IsVisible());
    view.IncrementStepProgress();
    EXPECT_TRUE(view.Find("Done").IsVisible());
    EXPECT_FLOAT_EQ(view.ProgressOfProgressBar(), 1);
    test::StepSeconds(0.4f);
    test::Shot("popup_scene_bar_done");
}

// A wrong take shakes the fill and its marker, and reddens the fill for a moment; the caption above stays still.
TEST_F(ScenarioPopups, AWrongTakeShakesTheFillAndMarkerButNotTheCaption)
{
    MainPopupView& view = Open({.scene = InteractiveScenarioActorActing, .title = "On Set"}, {{"Action"}});
    view.ActivateProgressBar(true, MainPopupView::ProgressBarType::ActorMovieSet);
    test::StepFrames(2);
    const auto at = [&](const char* name) { return view.Find(name).Rect(); };
    // The places at rest are copied before the shake, as they are what both later looks are
    // compared with.
    const engine::ScreenRect label = at("Label"), fill = at("Fill"), marker = at("Marker");
    view.ShakeProgressBar();
    // A tenth of a second falls in the middle of the shake, while the fill is off its place and
    // its colour is on the way back to yellow.
    test::StepSeconds(0.1f);
    EXPECT_EQ(at("Label").x, label.x);
    EXPECT_EQ(at("Label").y, label.y);
    EXPECT_NE(at("Fill").x, fill.x);
    EXPECT_NE(at("Marker").x, marker.x);
    EXPECT_NE(view.Find("Fill").GetText("tint"), "#ffeb04");
    // By now the shake is over, and both the place and the colour must be exactly what they were,
    // with no drift left.
    test::StepSeconds(0.6f);
    EXPECT_EQ(at("Fill").x, fill.x);
    EXPECT_EQ(at("Marker").y, marker.y);
    EXPECT_EQ(view.Find("Fill").GetText("tint"), "#ffeb04");
}

// The blocks show one to five lines and one to four rings; any other count hides its block.
TEST_F(ScenarioPopups, TheDetailLinesAndRingsShowOnlyCountsTheyHold)
{
    MainPopupView& view = Open({.scene = InteractiveScenarioActorActing, .title = "On Set"}, {{"Action"}});
    // Three lines and two rings are put into the data, so the counts asked for below can be told
    // apart from the counts held.
    view.GetMainPopupData()->SetTextLines({{"Age", "30"}, {"Job", "Baker"}, {"City", "Lyon"}});
    view.GetMainPopupData()->SetProgressBars({{"Health", 40}, {"Looks", 39.9}});
    const auto rows = [&](const char* block, const char* list) { return view.Find(block).Find(list).RowCount(); };
    // Asking for 2 shows two rows although the data holds three lines, so the number asked for
    // decides. Neither 0 nor 6 lies within one to five, and both hide the block.
    for (const auto& [lines, isShown, made] : {std::tuple{2, true, 2}, {0, false, 0}, {6, false, 0}}) {
        view.ToggleViewDetailLines(lines);
        EXPECT_EQ(view.Find("Lines").IsVisible(), isShown) << lines;
        if (isShown) {
            EXPECT_EQ(rows("Lines", "LineRows"), made);
        }
    }
    view.ToggleViewProgressBars(2);
    EXPECT_TRUE(view.Find("Rings").IsVisible());
    // Five is one more than the block can show, so the rings that were just visible are hidden
    // again.
    view.ToggleViewProgressBars(5);
    EXPECT_FALSE(view.Find("Rings").IsVisible());
}

// A wrong take's shake swings twenty times, each swing turned at random, and half as far up and down as across.
TEST_F(ScenarioPopups, AWrongTakesShakeSwingsAtRandomWithinItsStrength)
{
    MainPopupView& view = Open({.scene = InteractiveScenarioActorActing, .title = "On Set"}, {{"Action"}});
    view.ActivateProgressBar(true, MainPopupView::ProgressBarType::ActorMovieSet);
    test::StepFrames(2);
    const engine::ScreenRect rest = view.Find("Fill").Rect();
    // Seeds the engine's generator, starts a shake and notes twelve places over 0.48 seconds, each
    // as the distance from rest. Differences between two runs then come from the seed alone.
    const auto shakeWithSeed = [&](uint64_t seed) {
        engine::EngineRandom() = engine::Random(seed);
        view.ShakeProgressBar();
        std::vector<std::pair<float, float>> places;
        for (int frame = 0; frame < 12; ++frame) {
            test::StepSeconds(0.04f);
            const engine::ScreenRect at = view.Find("Fill").Rect();
            places.emplace_back(at.x - rest.x, at.y - rest.y);
        }
        // Lets the shake run out, so that the next one starts from rest and is measured against
        // the same place.
        test::StepSeconds(0.3f);
        return places;
    };
    const auto first = shakeWithSeed(1), second = shakeWithSeed(2);
    EXPECT_NE(first, second);
    for (const auto& [x, y] : first) {
        // Half a unit is left to spare on both bounds: 10 across and 5 up and down, the second
        // half of the first.
        EXPECT_LE(std::abs(x), 10.5f);
        EXPECT_LE(std::abs(y), 5.5f);
    }
}

// Pause points are drawn until one lies 0.1 past the last; a hundred misses let the next draw stand as it falls.
TEST(ContractPausePoints, AHundredMissesTakeTheNextDrawAsItFalls)
{
    // Feeds the given numbers to the drawing one by one and returns the points, how many numbers
    // were used and how often the warning was written. If more are asked for than were given, at
    // throws and the test fails instead of reading past the end.
    const auto drawn = [](std::vector<float> draws) {
        size_t next = 0;
        int warned = 0;
        engine::SetLogSink(
            [&](std::string_view line) { warned += line == "Failed to generate valid pause point. Breaking loop."; });
        const auto points = MainPopupView::DrawPausePoints(2, [&] { return draws.at(next++); });
        engine::SetLogSink([](std::string_view) {});
        return std::tuple{points, next, warned};
    };
    // After a first point of 0.79 or 0.85, a draw of 0.5 is never 0.1 past it, so each of these is
    // a miss.
    const auto misses = [](int count) { return std::vector<float>(static_cast<size_t>(count), 0.5f); };
    // The first list is taken by value, so the caller's numbers are not changed by the joining.
    auto join = [](std::vector<float> a, const std::vector<float>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The second point falls at once: no warning.
    EXPECT_EQ(drawn({0.3f, 0.6f}), std::tuple(std::vector<float>{0.3f, 0.6f}, size_t{2}, 0));
    // 99 misses and a fit: still no warning.
    EXPECT_EQ(drawn(join(join({0.79f}, misses(99)), {0.895f})),
              std::tuple(std::vector<float>{0.79f, 0.895f}, size_t{101}, 0));
    // 100 misses: the 101st draw is taken unchecked and the warning written, whether it fits or not.
    EXPECT_EQ(drawn(join(join({0.79f}, misses(100)), {0.895f})),
              std::tuple(std::vector<float>{0.79f, 0.895f}, size_t{102}, 1));
    // The unchecked 0.2 lies before the first point, and the two come back in rising order: 0.2,
    // then 0.85. The draws add up to 1 and 100 and 1, which is 102.
    EXPECT_EQ(drawn(join(join({0.85f}, misses(100)), {0.2f})),
              std::tuple(std::vector<float>{0.2f, 0.85f}, size_t{102}, 1));
}

TEST_F(ScenarioPopups, AFailedMissionsResultCoversTheDeadAndShowsNoLines)
{
    // The contract is never started here: the view is asked for its result straight away, which
    // needs just the contract in use and the ticked units.
    Contract(PMCContractViewType::PassiveContract, PMCActiveMissionType::None, 10);
    MainPopupView& view = Open({.scene = InteractiveScenarioWarlordPassiveContract, .title = "Escort"}, {{"Deploy"}});
    view.SetScrollViewOneChoicesCharacters(company.members);
    view.OneChoicesCellClicked(0);
    // Ines dies after she was ticked, so she is still among the deployed units when the result is
    // drawn.
    company.members[0]->Character()->CharacterPersonalData()->SetIsAlive(false);
    view.ShowFinishMissionPopup(false);
    test::StepFrames(2);
    EXPECT_TRUE(test::Shows("Mission Fail"));
    EXPECT_TRUE(test::Shows("The convoy was lost."));
    // A failed mission pays nothing, so the line that would name the reward is left out.
    EXPECT_FALSE(test::Shows("Reward:"));
    EXPECT_TRUE(view.IsMissionFinished());
    // A finished popup takes no press as a scenario's.
    EXPECT_FALSE(view.CheckInteractiveScenarioSetup(0));
}

// A lease has no outcome of its own to tell, and its result keeps the text's place under the title all the same.
TEST_F(ScenarioPopups, ALeasesResultHasNoTextButKeepsTheTextShown)
{
    // The helper gives this contract the same outcome texts as the others, so the empty text below
    // comes from its being a lease and not from a lack of words.
    Contract(PMCContractViewType::LeaseContract, PMCActiveMissionType::None, 10);
    MainPopupView& view = Open({.scene = InteractiveScenarioWarlordPassiveContract, .title = "Escort"}, {{"Deploy"}});
    view.ShowFinishMissionPopup(true);
    test::StepFrames(2);
    EXPECT_TRUE(test::Shows("Mission Success"));
    EXPECT_EQ(view.GetMainPopupData()->MainText(), "");
    EXPECT_TRUE(view.Find("MainText").IsVisible());
}

// The second strip shows what a rival contract took, each kind in its own cards: equipment by its type, people by
// their role, and nothing for another kind of contract; its Done drops the list.
TEST_F(ScenarioPopups, ARivalContractsResultShowsWhatItTookInTheCardsOfItsKind)
{
    // One kind of contract with what it took and what the result should show. A null heading means
    // that no second strip is expected.
    struct Case {
        PMCPassiveContractType kind;
        // True when the unit taken is Bram the sniper, false when it is the first vehicle, an SUV.
        bool takesPeople;
        const char* heading;
        const char* cardKind;
    };
    const Case cases[] = {
        {PMCPassiveContractType::RivalCaptureAndDetain, true, "Captured Personnel:", "Sniper"},
        {PMCPassiveContractType::RivalAssetAcquisition, false, "Acquired Assets:", "SUV"},
        {PMCPassiveContractType::None, true, nullptr, "Sniper"},
    };
    // A new processor has an empty list, while after Done it has none at all, so the two states
    // are told apart here and at the end.
    ASSERT_TRUE(processor->GetUnitsAcquired()) << "a new processor holds an empty list";
    EXPECT_TRUE(processor->GetUnitsAcquired()->empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::NameOf(c.kind)));
        const auto job = Contract(PMCContractViewType::PassiveContract, PMCActiveMissionType::None, 10, c.kind, 0);
        // The list is filled even for the last case, whose kind shows no strip. Its absence there
        // is due to the kind and not to an empty list.
        processor->SetUnitsAcquired(
            Units{c.takesPeople ? New<PMCUnit>(company.members[1]) : New<PMCUnit>(company.equipment[0])});

        MainPopupView& view = Open({.scene = InteractiveScenarioWarlordPassiveContract, .title = "Raid"}, {{"Go"}});
        view.SetScrollViewOneChoicesCharacters(company.members);
        // Odo is a scout, so a card reading "Sniper" cannot come from the strip of deployed units.
        view.OneChoicesCellClicked(2);
        view.ShowFinishMissionPopup(true);
        test::StepFrames(2);
        EXPECT_TRUE(test::Shows("Odo Varga"));
        // Both headings are checked in every case, so showing the other kind's heading fails as
        // well as not showing the right one.
        for (const char* heading : {"Captured Personnel:", "Acquired Assets:"})
            EXPECT_EQ(test::Shows(heading), c.heading && std::string_view(heading) == c.heading) << heading;
        EXPECT_EQ(test::Shows(c.cardKind), c.heading != nullptr);

        // Done answers for what was taken and drops the list.
        ASSERT_TRUE(test::TapText("Done"));
        test::StepFrames(2);
        EXPECT_FALSE(IsOpen());
        EXPECT_FALSE(processor->GetUnitsAcquired());
    }
}

// A scene on set keeps the popup's detail lines under the stage; a match clears them for its score.
TEST_F(ScenarioPopups, StartingAScenarioHidesTheDetailLinesOnlyWhereItsLayoutDoes)
{
    const struct {
        ActivityInteractionSceneType scene;
        bool keepsLines;
    } cases[] = {{InteractiveScenarioActorActing, true}, {InteractiveScenarioSportspersonGameSimulation, false}};
    for (const auto& c : cases) {
        const auto popup = MainPopup::Create({.scene = c.scene, .title = "Big Day"}, {{"Start"}, {"Not now"}});
        // The lines are set before the popup is shown, and are visible in both scenes until the
        // start is pressed.
        popup->SetTextLines({{"Project:", "The Long Tide"}, {"Role:", "Lead"}});
        popup->Show();
        test::StepSeconds(0.5f);
        MainPopupView& view = *engine::World::Find<MainPopupView>();
        ASSERT_TRUE(view.Find("Lines").IsVisible()) << engine::NameOf(c.scene);
        ASSERT_TRUE(test::TapText("Start"));
        test::StepFrames(2);
        EXPECT_EQ(view.Find("Lines").IsVisible(), c.keepsLines) << engine::NameOf(c.scene);
        // The popup is closed before the next pass, because the search for a view must find that
        // pass's own and not this one.
        view.CloseWindow();
        test::StepFrames(2);
    }
}

// A running scenario takes both headers away, the theme line with them; its result brings the plain one back, with
// the popup's icon, and leaves the portrait out.
TEST_F(ScenarioPopups, AScenarioRunsWithoutItsHeadersAndItsResultShowsThePlainOneWithItsIcon)
{
    const auto popup = MainPopup::Create({.scene = InteractiveScenarioActorActing,
                                          .theme = "On Set",
                                          .title = "Big Day",
                                          .icon = "Icons/Interactions/icon_interaction_actor_action"},
                                         {{"Start"}, {"Not now"}});
    popup->Show();
    test::StepSeconds(0.5f);
    MainPopupView& view = *engine::World::Find<MainPopupView>();
    // The theme line is in place before the start, so its absence afterwards is the scenario's
    // doing.
    ASSERT_EQ(view.Root().GetText("caption"), "On Set");
    ASSERT_TRUE(test::TapText("Start"));
    test::StepFrames(2);
    EXPECT_EQ(view.Root().GetText("caption"), "");
    EXPECT_FALSE(test::Shows("On Set"));

    // The scene is not played to its end; the result is asked for directly, and the theme line
    // taken away at the start has to come back from the popup's data.
    view.ShowFinishMissionPopup(true);
    test::StepFrames(2);
    EXPECT_EQ(view.Root().GetText("caption"), "On Set");
    EXPECT_EQ(view.Root().GetText("icon"), "Icons/Interactions/icon_interaction_actor_action");
    // An empty badge here is the portrait being left out.
    EXPECT_EQ(view.Root().GetText("badge"), "");
}

TEST_F(ScenarioPopups, TheSliderMovesTheTargetAlongItsDepth)
{
    engine::Object& target = engine::Object::Create("Helicopter");
    // The slider finds what it moves by this tag, so the target must carry it before the slider is
    // switched on.
    target.SetTag("Target");
    target.SetLocalPosition({1, 2, 3});
    MainPopupView& view = Open({.scene = InteractiveScenarioWarlordActiveMission, .title = "Escort"}, {{"Go"}});
    view.ActivateMovementSlider(true);
    view.OnSliderChanged(0.5f);
    // Half of the slider takes the depth from 3 to -1, and 0 brings back 3. The distance is thus
    // counted from where the target started and does not add up from one move to the next. The
    // other axes stay.
    EXPECT_FLOAT_EQ(target.LocalPosition().z, -1);
    EXPECT_FLOAT_EQ(target.LocalPosition().x, 1);
    view.OnSliderChanged(0);
    EXPECT_FLOAT_EQ(target.LocalPosition().z, 3);
    view.ActivateCrosshair(true);
    test::StepFrames();
}

// A scene on set begun over another popup, as an achievement's that is still open, plays in its own: its line, and
// once the time to remember is up, the question over four answers.
TEST_F(ScenarioPopups, ASceneOnSetBegunOverAnotherPopupPlaysInItsOwn)
{
    auto& onSet = engine::Object::Create("OnSet").Add<UniqueProfessionActorProcessorManager>();
    onSet.SetActorActionOnSetScenarioType(ActorActionOnSetScenarioType::RememberLines);
    // This popup stays open for the whole test, and the scene must not write into it although it
    // is there first.
    Open({.title = "Two Commas", .text = "Your bank balance needs a second comma."}, {{"Nice"}});
    ActorActingSetScenario().LoadAndShowStartPopup(ActorActionOnSetScenarioType::RememberLines);
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::TapText("Act"));
    test::StepSeconds(1.5f);
    ASSERT_FALSE(onSet.MainText().empty());
    EXPECT_TRUE(test::Shows(onSet.MainText()));
    // The answers may not come before the line has had its full time, so the wait uses the
    // manager's own constant and follows it if it changes.
    test::StepSeconds(UniqueProfessionActorProcessorManager::SecondsToRemember);
    EXPECT_TRUE(test::Shows("What was the line text?"));
    for (const std::string& answer : onSet.ButtonChoices())
        EXPECT_TRUE(test::Shows(answer)) << answer;
    // The popup beneath keeps its own text and answer, and the set's popup holds the line and the answers.
    const auto views = engine::World::FindAll<MainPopupView>();
    ASSERT_EQ(views.size(), 2u);
    // The two views are told apart by title, so the test does not depend on the order in which
    // they are found.
    for (const MainPopupView* view : views) {
        const MainPopup& popup = *view->GetMainPopupData();
        const bool isBeneath = popup.MainTitle() == "Two Commas";
        EXPECT_EQ(popup.MainText(), isBeneath ? "Your bank balance needs a second comma." : onSet.MainText());
        EXPECT_EQ(popup.Answer(0).label, isBeneath ? "Nice" : onSet.ButtonChoices()[0]) << popup.MainTitle();
    }
}

// The end of a scene on set reaches the manager only while it is enabled.
TEST_F(ScenarioPopups, ASceneOnSetEndsInAResultOnlyWhileItsManagerIsEnabled)
{
    auto& onSet = engine::Object::Create("OnSet").Add<UniqueProfessionActorProcessorManager>();
    // Counts the story lines that tell of a finished scene, over all years of the life, so that a
    // line written into any year is noticed.
    const auto results = [this] {
        long count = 0;
        for (const auto& year : player->CharacterStorylineLogsData())
            count += std::ranges::count_if(year->Logs(), [](const Ref<StorylineLogsData>& line) {
                return line->Text().starts_with("I’ve finished my scene on set.");
            });
        return count;
    };
    onSet.SetEnabled(false);
    MainPopupController::ScenarioActorOnSetFinished.Raise(true);
    // The result may come some time after the event, so four seconds pass before its absence
    // counts as proof.
    test::StepSeconds(4);
    EXPECT_EQ(results(), 0);
    onSet.SetEnabled(true);
    MainPopupController::ScenarioActorOnSetFinished.Raise(true);
    test::StepSeconds(4);
    // Exactly one: enabling the manager must not bring back the end it missed while it was off.
    EXPECT_EQ(results(), 1);
}

// Adds a sports manager with two football teams to the scene. The company's processor from the
// base is there as well, as the base's set-up runs first.
class MatchPopups : public ScenarioPopups {
protected:
    void SetUp() override
    {
        ScenarioPopups::SetUp();
        manager = &engine::Object::Create("Sports").Add<UniqueProfessionSportspersonProcessorManager>();
        // The home side has a power of 80 and the other 70. Tests that need other names or powers
        // load their own teams over these before the match starts.
        manager->LoadSportTeams(Team("Harbor Gulls", "#1f6fb2", 80), Team("Mill Town Rovers", "c0392b", 70), true);
    }

    // Builds a team together with the season row it belongs to, under the same name and with the
    // colour and power given.
    static Ref<SportTeam> Team(std::string name, std::string colour, int power)
    {
        auto row = New<SportSeasonRow>(name, power, 0.1f, "Brno", "Czechia",
                                       "Icons/Interactions/icon_interaction_sportsperson_soccer", colour, "#ffffff");
        return New<SportTeam>(name, SportspersonSportType::Soccer, SportspersonSportLeagueType::ProEnglishSoccerLeague,
                              "Brno", "Czechia", "Icons/Interactions/icon_interaction_sportsperson_soccer", 1, row);
    }

    // Owned by its object in the scene, not by the fixture.
    UniqueProfessionSportspersonProcessorManager* manager = nullptr;
};

TEST_F(MatchPopups, TheMatchShowsTheLiveScoreAndHandsBackTheLastOneShown)
{
    // Stays empty until the end of the match is announced, so a match that never ends cannot be
    // taken for one that ended 0 to 0.
    std::optional<std::pair<int, int>> handedBack;
    MainPopupController::SportsGameSimulationFinished.Subscribe(*manager, [&](int a, int b) {
        handedBack = std::pair{a, b};
    });
    MainPopupView& view = Open({.scene = InteractiveScenarioSportspersonGameSimulation, .title = "Final Game"},
                               {{"Start Game"}, {"Not now"}});
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    ASSERT_TRUE(test::TapText("Start Game"));
    // The view runs the match as a routine of its own, so the score moves only while the test
    // steps time.
    view.HostSportsMatch(manager->SimulateMatch(SportspersonSportType::Soccer));
    test::StepSeconds(1);
    EXPECT_TRUE(test::Shows("Harbor Gulls"));
    EXPECT_TRUE(test::Shows("Mill Town Rovers"));
    EXPECT_TRUE(view.IsCountingDown());
    test::StepSeconds(7);
    test::Shot("popup_match_live");
    const auto shown = view.SportsGameScore();
    // The steps come to 16 seconds in all, one more than the 15 the match plays. The score noted
    // after 8 seconds can only have grown by then.
    test::StepSeconds(8);
    ASSERT_TRUE(handedBack);
    EXPECT_FALSE(IsOpen());
    EXPECT_GE(handedBack->first + handedBack->second, shown.first + shown.second);
    EXPECT_GE(handedBack->first + handedBack->second, 3);
    engine::SetLogSink([](std::string_view) {});
    const auto logged = [&](std::string_view start) {
        return std::ranges::count_if(lines, [&](const std::string& line) { return line.starts_with(start); });
    };
    // With at most one second between two swings, 15 seconds hold at least 15 of them.
    EXPECT_GE(logged("progressBarProgress: "), 15) << "the bar sways every 0.3 to 1 s for 15 s";
    EXPECT_EQ(logged("GAME OVER"), 1);
    EXPECT_GE(logged("Score Update: "), 3);
    // The view writes the end of the match once; the manager hands the result on without a line of its own.
    EXPECT_EQ(logged("Final Score: "), 1);
    EXPECT_EQ(logged("Final result: "), 0);
}

// A popup waiting in the queue, such as an inheritance told in the same year, never comes over the live score.
TEST_F(MatchPopups, StartingTheMatchAsksForNoOtherPopupWhileItPlays)
{
    int askedForNext = 0;
    // The subscription hangs on this local object, so it does not outlast the test with its
    // reference to the counter.
    engine::Lifetime listening;
    MainPopupController::OnMainSceneCheckIfNeedToShowAnotherPopup.Subscribe(listening, [&] { ++askedForNext; });
    // The view is looked up when the button is pressed, because it does not exist yet when the
    // answer is written. Here the match starts from the answer itself and not from the test.
    const Action host = [this] {
        engine::World::Find<MainPopupView>()->HostSportsMatch(manager->SimulateMatch(SportspersonSportType::Hockey));
    };
    MainPopupView& view = Open({.scene = InteractiveScenarioSportspersonGameSimulation, .title = "Final Game"},
                               {{.label = "Start Game", .run = host}});
    ASSERT_TRUE(test::TapText("Start Game"));
    test::StepSeconds(2);
    EXPECT_TRUE(view.IsHostingSportsMatch());
    EXPECT_EQ(askedForNext, 0);
}

// The live score keeps to one line, and two names of the league's longest each have room for their longest word.
TEST_F(MatchPopups, LongTeamNamesLeaveTheScoreOnOneLine)
{
    manager->LoadSportTeams(Team("Ottawa Parliamentarians", "#1f6fb2", 80), Team("Miami Flamingos", "#c0392b", 70),
                            true);
    MainPopupView& view =
        Open({.scene = InteractiveScenarioSportspersonGameSimulation, .title = "Final Game"}, {{"Start Game"}});
    ASSERT_TRUE(test::TapText("Start Game"));
    view.HostSportsMatch(manager->SimulateMatch(SportspersonSportType::Basketball));
    test::StepSeconds(8);
    test::Shot("popup_match_long_names");
    std::optional<engine::ShownText> score, first, second;
    for (const engine::ShownText& shown : engine::Inspector::Texts()) {
        // The score is known by its form, a digit in front and a colon somewhere after it, so
        // other texts with a colon do not match. The colon is looked for first, which also rules
        // out an empty text before its first character is read.
        if (shown.text.find(':') != std::string::npos && std::isdigit(static_cast<unsigned char>(shown.text[0])))
            score = shown;
        else if (shown.text == "Ottawa Parliamentarians")
            first = shown;
        else if (shown.text == "Miami Flamingos")
            second = shown;
    }
    ASSERT_TRUE(score && first && second);
    const auto score1 = view.SportsGameScore();
    // Makes sure the score is long enough by now for the check of its height to mean something.
    EXPECT_GT(score1.first + score1.second, 9) << "a basketball score of two digits a side by now";
    EXPECT_LT(score->rect.height, 40) << score->text;
    // The first name must end before the second begins, so the two cannot overlap however long
    // they are.
    EXPECT_LE(first->rect.x + first->rect.width, second->rect.x);
    EXPECT_GE(first->rect.width, 120) << "room for the longest word of a name";
}

// The popup follows the match's score while it is enabled: a score raised while it is switched off is neither logged
// nor kept, and the next one after it is enabled again is.
TEST_F(MatchPopups, TheScoreIsFollowedOnlyWhileThePopupIsEnabled)
{
    MainPopupView& view =
        Open({.scene = InteractiveScenarioSportspersonGameSimulation, .title = "Final Game"}, {{"Start Game"}});
    ASSERT_TRUE(test::TapText("Start Game"));
    test::StepSeconds(1);
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    // Both the score and the end of the match are raised while the view is off, and neither may
    // leave a trace. After it is enabled the score is still 0 to 0 and not the 3 to 1 it missed.
    view.SetEnabled(false);
    UniqueProfessionSportspersonProcessorManager::OnScoreChanged.Raise(3, 1);
    UniqueProfessionSportspersonProcessorManager::OnMatchEnd.Raise(3, 1);
    view.SetEnabled(true);
    EXPECT_EQ(view.SportsGameScore(), (std::pair{0, 0}));
    UniqueProfessionSportspersonProcessorManager::OnScoreChanged.Raise(2, 0);
    engine::SetLogSink([](std::string_view) {});
    EXPECT_EQ(view.SportsGameScore(), (std::pair{2, 0}));
    EXPECT_EQ(std::ranges::count(lines, std::string("Score Update: 3:1")), 0);
    EXPECT_EQ(std::ranges::count(lines, std::string("Final Score: 3:1")), 0);
    EXPECT_EQ(std::ranges::count(lines, std::string("Score Update: 2:0")), 1);
}

TEST_F(MatchPopups, ThePlayersSecondAnswerOnlyClosesTheMatch)
{
    bool handedBack = false;
    MainPopupController::SportsGameSimulationFinished.Subscribe(*manager, [&](int, int) { handedBack = true; });
    Open({.scene = InteractiveScenarioSportspersonGameSimulation, .title = "Final Game"}, {{"Start Game"}, {"Skip"}});
    // The match never starts, so the popup closes without handing a score to the manager.
    ASSERT_TRUE(test::TapText("Skip"));
    test::StepSeconds(1);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(handedBack);
}

TEST_F(MatchPopups, TheLiveScoreFollowsPowersAndBreaksTiesWhereTheSportDoes)
{
    // A side with no power scores nothing at all, while the other goes past 60 in the same match.
    manager->LoadSportTeams(Team("Harbor Gulls", "#1f6fb2", 0), Team("Mill Town Rovers", "#c0392b", 70), false);
    std::pair<int, int> final{};
    UniqueProfessionSportspersonProcessorManager::OnMatchEnd.Subscribe(*manager, [&](int a, int b) { final = {a, b}; });
    // The match runs on the manager without a popup, so its end is heard through OnMatchEnd and
    // not through the popup's event.
    manager->StartRoutine(manager->SimulateMatch(SportspersonSportType::Basketball));
    test::StepSeconds(16);
    EXPECT_EQ(final.first, 0);
    EXPECT_GT(final.second, 60);

    // Equal powers make a tie likely, and six matches are played as one might end unequal by
    // chance. Football has to settle each of them.
    for (int match = 0; match < 6; ++match) {
        manager->LoadSportTeams(Team("A", "#000", 50), Team("B", "#fff", 50), false);
        manager->StartRoutine(manager->SimulateMatch(SportspersonSportType::Football));
        test::StepSeconds(16);
        EXPECT_NE(final.first, final.second);
    }
}

// The manager hears the end of a match only while it is enabled, and once however often it was enabled again.
TEST_F(MatchPopups, AMatchEndsInOneResultOnlyWhileItsManagerIsEnabled)
{
    // The player needs a sports career of their own for the result of a game to be written into
    // the story.
    player->SetUniqueProfessionSportspersonData(New<SportspersonProfession>());
    // Counts the lines about this game over all years. The line starts with both team names, so
    // the teams must be the ones loaded by the set-up.
    const auto results = [this] {
        long count = 0;
        for (const auto& year : player->CharacterStorylineLogsData())
            count += std::ranges::count_if(year->Logs(), [](const Ref<StorylineLogsData>& line) {
                return line->Text().starts_with("The game between the teams Harbor Gulls and Mill Town Rovers");
            });
        return count;
    };
    manager->SetEnabled(false);
    MainPopupController::SportsGameSimulationFinished.Raise(2, 1);
    EXPECT_EQ(results(), 0);
    // Enabled twice with a break between: if switching off did not end the earlier subscription,
    // the one event would be answered twice and leave two lines.
    manager->SetEnabled(true);
    manager->SetEnabled(false);
    manager->SetEnabled(true);
    MainPopupController::SportsGameSimulationFinished.Raise(2, 1);
    test::StepSeconds(0.5f);
    EXPECT_EQ(results(), 1);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
