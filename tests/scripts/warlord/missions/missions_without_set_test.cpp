/*
 * Checks mission kinds by the popup texts, button stats and log lines of their offers, then plays
 * the kinds that have no set of their own on a set borrowed from a hostage rescue. The played
 * tests share one order: offer a hostage rescue, copy its stage, dispose that mission, then build
 * the wanted kind on the copy. Storing the new mission in inPlay lets the fixture's subscription
 * pass it the popup's presses and lets TearDown dispose it. Waits are checked from both sides, by
 * stepping time to just before and then just after the moment they should end.
 */
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/figure/figure.h"
#include "engine/render/follow_camera.h"
#include "engine/scene/world.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/combat/guard_field_of_view.h"
#include "scripts/popups/cutscene_popup.h"
#include "tests/scripts/warlord/missions/mission_test.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum PMCActiveMissionType;

// The kinds that the board never offers still open their own start popups; the stage builds no set for them.
TEST_F(MissionTest, EachKindWithoutASetOpensItsOwnStartPopupAndNothingIsStaged)
{
    // One row per kind: the theme and title its start popup must show, and one further text that
    // must be found with them.
    struct Case {
        PMCActiveMissionType type;
        const char* theme;
        const char* title;
        const char* line;
    };
    // The rows below take their theme from these pointers rather than from fresh literals, which
    // the comparison of themes further down relies on.
    const char* const doctor = "A local doctor has been taken hostage by enemy forces.";
    const char* const rescue = "Hostage Rescue";
    const char* const active = "Active Mission";
    for (const Case& kind :
         {Case{Sabotage, rescue, "Captured Doctor", "Personnel (1-2), Tank (1)"},
          Case{Defense, active, "Defense", "Defend the outpost"}, Case{Escort, active, "Escort", "Secure your caravan"},
          Case{HelicopterExtraction, rescue, "Captured Doctor", doctor},
          Case{Reconnaissance, rescue, "Captured Doctor", doctor}}) {
        SCOPED_TRACE(engine::NameOf(kind.type));
        Offer(Contract(kind.type, 45));
        // An ASSERT that fails inside Offer leaves only Offer, not this test, so the popup is
        // checked again here before anything reads it.
        ASSERT_TRUE(View());
        EXPECT_TRUE(test::Shows(kind.theme));
        // This compares pointers, not characters. It holds because each row's theme is initialised
        // from rescue or active itself; a row with its own literal could compare unequal to rescue
        // even with the same text.
        EXPECT_FALSE(test::Shows(kind.theme == rescue ? active : rescue));
        EXPECT_TRUE(test::Shows(kind.title));
        EXPECT_TRUE(test::Shows(kind.line));
        // Offer overwrites inPlay with whatever flow the processor holds, cast to a mission, so
        // null here means that no staged mission came of the offer.
        EXPECT_FALSE(inPlay) << "no mission is made on the stage";
        EXPECT_FALSE(studio->IsShowingScene());
        ASSERT_TRUE(Press("Answer1"));
        // The offer goes before the next pass, so that the next kind's texts are looked for with
        // this one out of the way.
        offer->Dispose();
        test::StepFrames();
    }
    // The sabotage's reward line is the amount alone.
    Offer(Contract(Sabotage, 45));
    // The amount is the reward of 150000 that the fixture's Contract gives to its contracts.
    EXPECT_TRUE(test::Shows("$150,000"));
    EXPECT_FALSE(test::Shows("+$150,000"));
}

// Every kind's start popup changes no stat with either button: both carry the five zeros that the game's popups write.
TEST_F(MissionTest, EveryStartPopupsTwoButtonsCarryFiveZeros)
{
    // The list mixes kinds that have a set with kinds that have none. The rival battle takes the
    // other branch in Offer, through the rival's interaction instead of the contract's UID.
    for (const PMCActiveMissionType type : {HostageRescue, TankBattle, HelicopterEscape, Assassination, Sabotage,
                                            Defense, Escort, HelicopterExtraction, Reconnaissance, RivalBattleAttack}) {
        SCOPED_TRACE(engine::NameOf(type));
        Offer(Contract(type, 45));
        ASSERT_TRUE(View());
        // The stats are read before the press below, while the start popup is still the one on
        // view.
        const Ref<MainPopup>& popup = View()->GetMainPopupData();
        for (const int answer : {0, 1})
            EXPECT_EQ(popup->Answer(answer).stats, (std::vector<int>{0, 0, 0, 0, 0})) << answer;
        ASSERT_TRUE(Press("Answer1"));
        offer->Dispose();
        test::StepFrames();
    }
}

// The common finish writes the contract's name to the log; the defense, the escort and the sabotage finish without it.
TEST_F(MissionTest, OnlyTheCommonFinishLogsTheContractsName)
{
    // Only the first row spells out std::pair. The bare braces after it have no type of their own
    // and take it from that row, so at least one row must stay spelt out.
    for (const auto& [type, logs] : {std::pair{Defense, false},
                                     {Escort, false},
                                     {Sabotage, false},
                                     {Reconnaissance, true},
                                     {HelicopterExtraction, true}}) {
        SCOPED_TRACE(engine::NameOf(type));
        Offer(Contract(type, 45));
        std::vector<std::string> lines;
        // The sink is set after Offer has run, so the lines of the opening are not collected. It
        // writes into a vector that lives for one pass of the loop.
        engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
        offer->LoadAndShowFinishPopup(false);
        // The sink outlives the pass while the vector does not, so it is replaced at once. This
        // also keeps the lines of the disposal below out of the check.
        engine::SetLogSink([](std::string_view) {});
        // Other lines may be logged around it: one line with the prefix is enough to count as
        // logged, and a kind that should not log must have none.
        EXPECT_EQ(std::ranges::any_of(lines, [](const std::string& line) { return line.starts_with("Finish: "); }),
                  logs);
        offer->Dispose();
        test::StepFrames();
    }
}

// The kinds with a disposal of their own name themselves in its log line; the others log the flow's own line.
TEST_F(MissionTest, EachKindsDisposalLogsItsOwnNameOrTheFlows)
{
    // The deduced pair holds the text as a const char*, so rows with lines of different lengths
    // share one type.
    for (const auto& [type, line] : {std::pair{Defense, "Dispose: base"},
                                     {Escort, "Dispose: base"},
                                     {Sabotage, "Dispose: base"},
                                     {HelicopterExtraction, "Dispose: base"},
                                     {Reconnaissance, "Dispose: base"},
                                     {RivalBattleAttack, "Dispose: base"},
                                     {TankBattle, "Dispose: ActiveMissionTankBattle"},
                                     {HelicopterEscape, "Dispose: ActiveMissionHelicopterEscape"}}) {
        SCOPED_TRACE(engine::NameOf(type));
        // The offer is made directly, without the processor, so no start popup has to be opened or
        // pressed for this check.
        const auto mission = ActiveMissions::CreateOffer(Contract(type, 45));
        ASSERT_TRUE(mission);
        std::vector<std::string> lines;
        engine::SetLogSink([&](std::string_view logged) { lines.emplace_back(logged); });
        mission->Dispose();
        // The second call must log nothing: the comparison below wants a list of exactly one line,
        // so a disposal that ran twice would fail with two.
        mission->Dispose();
        engine::SetLogSink([](std::string_view) {});
        EXPECT_EQ(lines, std::vector<std::string>{line});
    }
}

// A mission of a kind the stage builds no set for, played on a set all the same. The popup stays the one that the
// fixture opened, so the mission minds none of its start or finish: the test runs the set-up itself.
template <class Kind>
class OnBuiltSet : public Kind {
public:
    // Spreads the stage's fields over the long parameter list that the mission kinds share. The
    // order has to match that list: allies, enemies, neutrals for the objects, then the same for
    // the positions.
    OnBuiltSet(Ref<PMCMissionOrContract> contract, const WarlordMissionStage& stage)
        : Kind(std::move(contract), stage.routineHost, stage.cameraCutsceneObj, stage.cameraPositionsHolderObj,
               stage.movePositionsHolderObj, stage.npcObj, stage.playerChar, stage.npcAlliesObjects,
               stage.npcEnemiesObjects, stage.npcNeutralObjects, stage.npcAlliesPositions, stage.npcEnemiesPositions,
               stage.npcNeutralPositions, stage.explosionPrefab)
    {
        // The base is a template parameter, so an inherited name is found only when it is reached
        // through this.
        this->UnsubscribeFromPopup();
    }
};

// The captured doctor's mission under its two names, played on the hostage outpost as a set built for it would be:
// the cast stands outlined, the first guard walks his round, and three steps lead, each on its own wait, to the cage,
// where nothing follows until a guard spots the lead soldier. Each name raises only its own events.
TEST_F(MissionTest, TheCapturedDoctorDrivesCrouchesAndReachesTheCageUnderEitherName)
{
    Offer(Contract(HostageRescue, 20));
    ASSERT_TRUE(inPlay);
    // The stage is taken by value before the mission is disposed, so the copy can be handed to the
    // missions made below.
    const WarlordMissionStage outpost = inPlay->Stage();
    inPlay->Dispose();
    int reconDrives = 0, reconFlights = 0, extractionDrives = 0, extractionFlights = 0;
    ActiveMissionReconnaissance::TurnOnVehicle.Subscribe(whileTesting, [&] { ++reconDrives; });
    ActiveMissionReconnaissance::TurnOnHelicopter.Subscribe(whileTesting, [&] {
        // The n-th flight must find n drives already counted. On the first, 1 equals 0 + 1; a
        // helicopter that came before its vehicle would compare 0 with 1 and fail.
        EXPECT_EQ(reconDrives, reconFlights + 1) << "the vehicle first, then the helicopter";
        ++reconFlights;
    });
    ActiveMissionHelicopterExtraction::TurnOnVehicle.Subscribe(whileTesting, [&] { ++extractionDrives; });
    ActiveMissionHelicopterExtraction::TurnOnHelicopter.Subscribe(whileTesting, [&] { ++extractionFlights; });

    // Plays the whole mission once for one class. A failed ASSERT in here returns from the lambda
    // alone, so the other class is still played and the counts at the end are still compared.
    const auto play = [&]<class Kind>(bool reconnaissance) {
        SCOPED_TRACE(reconnaissance ? "Reconnaissance" : "HelicopterExtraction");
        // The flag picks the contract's type and the template argument picks the class, so the two
        // calls at the end must keep them in step.
        const auto contract = Contract(reconnaissance ? Reconnaissance : HelicopterExtraction, 20);
        const Ref<Kind> mission = New<OnBuiltSet<Kind>>(contract, outpost);
        // Without this the taps below would not reach the mission, as the fixture forwards the
        // popup's buttons to inPlay.
        inPlay = mission;
        Assign(Soldiers(2));
        mission->SetupAndStartScenario();
        ASSERT_GE(mission->NpcAlliesObjects().size(), 2u);
        // Hire takes 100 off each member's skill and then adds 60, which is where this figure
        // comes from.
        EXPECT_EQ(mission->skillOfMissionNPC, 60);
        for (const Handle<engine::Object>& ally : mission->NpcAlliesObjects()) {
            const auto* figure = ally->Get<NPCCharacter>()->Customization.Get();
            ASSERT_TRUE(figure);
            EXPECT_TRUE(figure->IsOutlined());
            EXPECT_EQ(figure->OutlineColor(), engine::Color(0, 1, 0)) << "the company's soldiers are green";
        }
        ASSERT_FALSE(mission->NpcEnemiesObjects().empty());
        engine::Object& guard = *mission->NpcEnemiesObjects().front();
        // Binding in the reconnaissance run alone. Both runs use the same outpost, so by the
        // second one the guard may already carry the component from the first.
        EXPECT_TRUE(!reconnaissance || !guard.Get<GuardFieldOfView>()) << "not before the first second";
        test::StepSeconds(1.1f);
        EXPECT_TRUE(guard.Get<GuardFieldOfView>()) << "the first guard watches from the first second";
        // Together with the step above this makes 3.2 s since the start, by which time the first
        // step must be on view.
        test::StepSeconds(2.1f);
        EXPECT_TRUE(test::Shows("You encounter an enemy outpost."));

        // Tapped outside the loop so that the camera can be checked at once, before any more time
        // passes.
        ASSERT_TRUE(test::TapText("Drive"));
        const engine::FollowCamera& follow = studio->GetFollowCamera();
        ASSERT_TRUE(follow.target);
        // Children are counted from zero, so index 6 is the seventh. The vehicle is found by its
        // place in the set, and reordering the root's children would break this check.
        EXPECT_EQ(follow.target.Get(), outpost.movePositionsHolderObj->Parent()->Children().at(6))
            << "the vehicle is the root's seventh";
        EXPECT_FLOAT_EQ(follow.distance, 20);
        const std::pair<const char*, const char*> steps[] = {
            {"Drive", "You attempt to sneak in unnoticed..."},
            {"Crouch", "You successfully crouched in undetected..."},
        };
        for (const auto& [choice, next] : steps) {
            SCOPED_TRACE(choice);
            // Drive was already pressed above, and pressing again would move the scenario on
            // twice. The string_view makes this a comparison of text, not of pointers.
            if (std::string_view(choice) != "Drive") {
                ASSERT_TRUE(test::TapText(choice));
            }
            // 4.6 s and then 0.6 s more make 5.2 s after the choice, so the 5 s wait must end
            // between the two checks.
            test::StepSeconds(4.6f);
            EXPECT_FALSE(test::Shows(next)) << "the next step waits its 5 s";
            test::StepSeconds(0.6f);
            EXPECT_TRUE(test::Shows(next));
        }
        const std::string atTheCage = View()->GetMainPopupData()->MainText();
        ASSERT_TRUE(test::TapText("Try Open Cage"));
        // Longer than the 5 s that the earlier steps waited, so a step that followed the cage in
        // the same way would have shown by now.
        test::StepSeconds(6);
        ASSERT_TRUE(mission->CurrentNode());
        EXPECT_EQ(mission->CurrentNode()->Description(), atTheCage) << "no step follows the cage";
        // The contract must be neither won nor lost: reaching the cage settles nothing.
        EXPECT_NE(contract->Status(), PMCContractStatus::Completed);
        EXPECT_NE(contract->Status(), PMCContractStatus::Failed);
        mission->Dispose();
        // Cleared after the disposal so that TearDown does not dispose the mission again and no
        // later press is sent to it.
        inPlay = nullptr;
        test::StepFrames();
    };
    // Kind cannot be deduced from the bool argument, so the call operator is named in order to
    // give it.
    play.template operator()<ActiveMissionReconnaissance>(true);
    play.template operator()<ActiveMissionHelicopterExtraction>(false);
    // The counters run over both plays, so a 1 in each shows that every event was raised once and
    // that neither class raised the other's.
    EXPECT_EQ(reconDrives, 1);
    EXPECT_EQ(reconFlights, 1);
    EXPECT_EQ(extractionDrives, 1);
    EXPECT_EQ(extractionFlights, 1);
}

// A mission's waits run on the component that the stage hands over, and end with it: a host gone before the first
// second leaves the guard standing and the first step unshown.
TEST_F(MissionTest, TheCapturedDoctorsWaitsEndWithTheStagesComponent)
{
    Offer(Contract(HostageRescue, 20));
    ASSERT_TRUE(inPlay);
    WarlordMissionStage outpost = inPlay->Stage();
    inPlay->Dispose();
    engine::Object& holder = engine::Object::Create("RoutineHost");
    // A bare component is enough to carry the waits. It replaces the stage's own host in this
    // copy, so the test can destroy it without touching the set.
    outpost.routineHost = &holder.Add<engine::Component>();
    const auto mission =
        New<OnBuiltSet<ActiveMissionHelicopterExtraction>>(Contract(HelicopterExtraction, 20), outpost);
    inPlay = mission;
    Assign(Soldiers(2));
    mission->SetupAndStartScenario();
    ASSERT_FALSE(mission->NpcEnemiesObjects().empty());
    const engine::Object& guard = *mission->NpcEnemiesObjects().front();
    // Destroyed before any time is stepped, so none of the waits has run out yet.
    holder.Destroy();
    // Past the 3.2 s by which the guard and the first step have appeared in the test above, so
    // their absence is not just a matter of waiting too briefly.
    test::StepSeconds(3.5f);
    EXPECT_FALSE(guard.Get<GuardFieldOfView>());
    EXPECT_FALSE(test::Shows("You encounter an enemy outpost."));
}

// The escort drives off as the first step's choice, and its slider comes a second of real time later however slowly
// the game runs.
TEST_F(MissionTest, TheEscortsSliderComesASecondOfRealTimeAfterTheDrive)
{
    Offer(Contract(HostageRescue, 20));
    ASSERT_TRUE(inPlay);
    const WarlordMissionStage outpost = inPlay->Stage();
    inPlay->Dispose();
    int drives = 0;
    ActiveMissionEscort::TurnOnVehicle.Subscribe(whileTesting, [&] { ++drives; });
    const auto escort = New<OnBuiltSet<ActiveMissionEscort>>(Contract(Escort, 20), outpost);
    inPlay = escort;
    Assign(Soldiers(2));
    escort->SetupAndStartScenario();
    EXPECT_EQ(escort->skillOfMissionNPC, 60);
    ASSERT_FALSE(escort->NpcEnemiesObjects().empty());
    const engine::Object& guard = *escort->NpcEnemiesObjects().front();
    EXPECT_FALSE(guard.Get<GuardFieldOfView>()) << "the guard sets out a second after the cast stands";
    test::StepSeconds(1.1f);
    EXPECT_TRUE(guard.Get<GuardFieldOfView>());
    test::StepSeconds(2.1f);
    ASSERT_TRUE(test::Shows("You encounter an enemy outpost."));

    // Found before the drive, so the same widget is watched while hidden and once shown.
    const engine::Widget slider = View()->Find("SliderSpawn");
    engine::Clock::SetTimeScale(0.25f);
    ASSERT_TRUE(test::TapText("Drive"));
    EXPECT_EQ(drives, 1);
    // The steps count real time: 0.8 s and then 1.2 s after the tap. A wait on the slowed clock
    // would have run only 1.2 x 0.25 = 0.3 s at the second check, and the slider would still be
    // hidden.
    test::StepSeconds(0.8f);
    EXPECT_FALSE(slider.IsVisible());
    test::StepSeconds(0.4f);
    EXPECT_TRUE(slider.IsVisible()) << "a second of real time is four of the game's at a quarter pace";
    engine::Clock::SetTimeScale(1);
}

// The sabotage is played on the hostage outpost, the set closest to what it asks for.
class SabotageTest : public MissionTest {
protected:
    // Leaves a sabotage built and its two soldiers assigned but not started, so each test chooses
    // between the full set-up and calling single steps.
    void SetUp() override
    {
        MissionTest::SetUp();
        Offer(Contract(HostageRescue, 20));
        ASSERT_TRUE(inPlay);
        const WarlordMissionStage outpost = inPlay->Stage();
        inPlay->Dispose();
        contract = Contract(Sabotage, 20);
        sabotage = ActiveMissions::CreateOnStage(contract, outpost).As<ActiveMissionSabotage>();
        // A fatal failure in SetUp keeps the test body from running, which is why the tests use
        // sabotage without checking it for null.
        ASSERT_TRUE(sabotage);
        inPlay = sabotage;
        Assign(Soldiers(2));
    }

    bool Showing(const char* text) const { return test::Shows(text); }

    Ref<PMCMissionOrContract> contract;
    // The same mission as inPlay, held by its own type so that the tests can call its steps
    // directly. TearDown disposes it through inPlay.
    Ref<ActiveMissionSabotage> sabotage;
};

TEST_F(SabotageTest, SneakCrouchAndOpenTheCageThenTheCaptiveFollowsOutAndTheContractIsWon)
{
    // Read before the mission starts, so the difference at the end is what the mission paid in:
    // the contract's reward and nothing else.
    const int64_t account = company->Finances()->BankAccountBusiness();
    sabotage->SetupAndStartScenario();
    EXPECT_EQ(sabotage->DeployedUnits.size(), 2u);
    EXPECT_EQ(sabotage->NpcAlliesObjects().size(), 2u);
    EXPECT_EQ(sabotage->skillOfMissionNPC, 60);
    test::StepSeconds(3.2f);
    EXPECT_TRUE(Showing("You encounter an enemy outpost."));

    const std::pair<const char*, const char*> steps[] = {
        {"Sneak", "You attempt to sneak in unnoticed..."},
        {"Crouch", "You successfully crouched in undetected..."},
    };
    for (const auto& [choice, next] : steps) {
        SCOPED_TRACE(choice);
        ASSERT_TRUE(test::TapText(choice));
        // 2.5 s and then 0.7 s more make 3.2 s, on either side of the 3 s wait.
        test::StepSeconds(2.5f);
        EXPECT_FALSE(Showing(next)) << "the next step waits its 3 s";
        test::StepSeconds(0.7f);
        EXPECT_TRUE(Showing(next));
    }
    ASSERT_TRUE(test::TapText("Try Open Cage"));
    // The way out has no fixed length here, so the status is polled each second and the loop gives
    // up after 40. If it gives up, the check below reports the failure.
    for (int second = 0; second < 40 && contract->Status() != PMCContractStatus::Completed; ++second)
        test::StepSeconds(1);
    EXPECT_EQ(contract->Status(), PMCContractStatus::Completed);
    EXPECT_EQ(company->Finances()->BankAccountBusiness(), account + contract->RewardValue());
}

TEST_F(SabotageTest, SneakingPutsTheRifleAwayAndTheCameraOnTheSoldiersHead)
{
    sabotage->SetupAndStartScenario();
    test::StepSeconds(3.2f);
    ASSERT_FALSE(sabotage->NpcAlliesObjects().empty());
    NPCCharacter* soldier = sabotage->NpcAlliesObjects().front()->Get<NPCCharacter>();
    ASSERT_TRUE(soldier && soldier->CharacterObject);
    engine::Object* hand = soldier->CharacterObject->FindDescendant("RightHandHolder");
    ASSERT_TRUE(hand && !hand->Children().empty()) << "the soldier holds a rifle before the first step";
    ASSERT_TRUE(hand->Children().front()->IsActive());

    ASSERT_TRUE(test::TapText("Sneak"));
    // No time is stepped after the tap, so the rifle and the camera must change within the press
    // itself.
    for (engine::Object* item : hand->Children())
        EXPECT_FALSE(item->IsActive());
    const engine::Object* followed = ActionStudio::Instance()->GetFollowCamera().target.Get();
    ASSERT_NE(followed, nullptr);
    EXPECT_EQ(followed->Name(), "Head");
}

// At the cage the soldier's hands are free for the door, and the rifle is back in hand as it opens.
TEST_F(SabotageTest, TheRifleIsBackInHandAsTheCageOpens)
{
    sabotage->SetupAndStartScenario();
    test::StepSeconds(3.2f);
    NPCCharacter* soldier = sabotage->NpcAlliesObjects().front()->Get<NPCCharacter>();
    ASSERT_TRUE(soldier && soldier->CharacterObject);
    engine::Object* hand = soldier->CharacterObject->FindDescendant("RightHandHolder");
    ASSERT_TRUE(hand && !hand->Children().empty());
    std::vector<bool> heldAtDoor;
    // The rifle's state is recorded at the moment the event is raised, since a check made after
    // the wait could see a later state.
    ActiveMissionSabotage::OpenHostageDoor.Subscribe(
        whileTesting, [&] { heldAtDoor.push_back(hand->Children().front()->IsActive()); });
    // Called directly instead of through the popup's choices, which skips the waits between the
    // steps.
    sabotage->ScenarioConsequence1_0_0();
    EXPECT_FALSE(hand->Children().front()->IsActive()) << "sneaking puts the rifle away";
    sabotage->RunBackToSaveHostage();
    for (int second = 0; second < 20 && heldAtDoor.empty(); ++second)
        test::StepSeconds(1);
    // Exactly one entry and true: this fails if the door never opened, if it was announced twice,
    // or if the rifle was still away.
    EXPECT_EQ(heldAtDoor, std::vector<bool>{true});
}

// The ambush shakes the camera, sets off the blast where the first ally stood and tells the cutscene popup.
TEST_F(SabotageTest, TheAmbushTellsTheCutscenePopup)
{
    int clicks = 0;
    CutscenePopupView::MurderMainButtonOneClick.Subscribe(whileTesting, [&] { ++clicks; });
    sabotage->ScenarioConsequence3_1_0();
    // 0.8 s and then 0.4 s more bracket the one-second delay before the blast.
    test::StepSeconds(0.8f);
    EXPECT_EQ(clicks, 0) << "the blast comes a second later";
    test::StepSeconds(0.4f);
    EXPECT_EQ(clicks, 1);
}

// The ambush shakes the camera across and up by 0.3 and never along z, for two seconds, and leaves it where it was.
TEST_F(SabotageTest, TheAmbushShakesTheCameraAcrossAndUpButNeverAlongZ)
{
    engine::Object& camera = *sabotage->Stage().cameraCutsceneObj;
    // A follow camera with a target would move the camera itself, and its motion would be mistaken
    // for the shake.
    camera.Get<engine::FollowCamera>()->target = nullptr;
    // Turned a quarter about y, the camera's own sideways axis lies along the world's z. A shake
    // applied in the camera's axes instead of the world's would therefore fail the z check.
    camera.SetRotation(engine::Euler(0, 90, 0));
    test::StepFrames(2);
    const engine::Vec3 rest = camera.Position();
    sabotage->TriggerExplosion();
    float across = 0;
    // 38 steps of 0.05 s cover 1.9 s, so each sample falls within the two-second shake. The 0.3 s
    // after the loop brings it to 2.2 s, when the camera must be back.
    for (int frame = 0; frame < 38; ++frame) {
        test::StepSeconds(0.05f);
        const engine::Vec3 moved = camera.Position() - rest;
        EXPECT_NEAR(moved.z, 0, 1e-4f) << frame;
        EXPECT_LE(std::max(std::abs(moved.x), std::abs(moved.y)), 0.3f + 1e-4f) << frame;
        across = std::max({across, std::abs(moved.x), std::abs(moved.y)});
    }
    // Guards against a camera that never moved, which would pass the limits in the loop.
    EXPECT_GT(across, 0.1f);
    test::StepSeconds(0.3f);
    EXPECT_NEAR(glm::distance(camera.Position(), rest), 0, 1e-4f);
}

TEST_F(SabotageTest, TheLeadingStepsShowTheStepInPlayThreeSecondsLaterAndTheEndingOnesSettle)
{
    using Step = void (ActiveMissionSabotage::*)();
    // The steps are called without the popup's buttons, so the scenario does not advance and the
    // step in play stays the first one. That is why each of them ends in the same text.
    for (const Step step :
         {&ActiveMissionSabotage::ScenarioConsequence1_2_0, &ActiveMissionSabotage::ScenarioConsequence2_1_1,
          &ActiveMissionSabotage::ScenarioConsequence2_1_2, &ActiveMissionSabotage::ScenarioConsequence2_2_0,
          &ActiveMissionSabotage::ScenarioConsequence3_1_1, &ActiveMissionSabotage::ScenarioConsequence3_1_2,
          &ActiveMissionSabotage::ScenarioConsequence3_2_0}) {
        const Ref<MainPopup> popup = View()->GetMainPopupData();
        // Resets the text on each pass; otherwise the text left by the previous step would satisfy
        // the last check before this step had done anything.
        popup->SetMainText("Waiting.");
        (sabotage.Get()->*step)();
        test::StepSeconds(2.8f);
        EXPECT_EQ(popup->MainText(), "Waiting.");
        test::StepSeconds(0.4f);
        EXPECT_EQ(popup->MainText(), "You encounter an enemy outpost.");
        EXPECT_NE(contract->Status(), PMCContractStatus::Completed);
    }
    for (const Step step :
         {&ActiveMissionSabotage::ScenarioConsequence1_2_1, &ActiveMissionSabotage::ScenarioConsequence1_2_2,
          &ActiveMissionSabotage::ScenarioConsequence2_2_1, &ActiveMissionSabotage::ScenarioConsequence2_2_2,
          &ActiveMissionSabotage::ScenarioConsequence3_2_1, &ActiveMissionSabotage::ScenarioConsequence3_2_2}) {
        // A fresh contract for each step, since one already completed by the step before would
        // pass whatever this step did.
        const auto job = Contract(Sabotage, 20);
        sabotage->SetMissionOrContract(job);
        (sabotage.Get()->*step)();
        EXPECT_EQ(job->Status(), PMCContractStatus::Completed);
    }
    const auto lost = Contract(Sabotage, 20);
    sabotage->SetMissionOrContract(lost);
    // The losing counterpart of the steps above, again on a contract of its own.
    sabotage->Test();
    EXPECT_EQ(lost->Status(), PMCContractStatus::Failed);
}

// A unit of equipment, which has no member, is held with the others and places nobody.
TEST_F(SabotageTest, TheFirstSetUpPlacesTheUnitsItHoldsAndLeavesTheDeployedOnesAlone)
{
    ASSERT_FALSE(company->Equipments().empty());
    // With no members given, Assign leaves the characters' list alone, so the two soldiers from
    // SetUp stay chosen and the item joins them: 2 + 1 = 3 units in use.
    Assign({}, {company->Equipments().front()});
    sabotage->SpawnMissionNPCs_ContractHostageRescue1();
    EXPECT_EQ(sabotage->UnitsInUse().size(), 3u);
    // SetupAndStartScenario fills this list with the two soldiers, as the winning test shows; this
    // call alone must leave it empty.
    EXPECT_TRUE(sabotage->DeployedUnits.empty());
    EXPECT_EQ(sabotage->NpcAlliesObjects().size(), 2u);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
