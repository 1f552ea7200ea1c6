#include "engine/core/lifetime.h"
#include "engine/core/log.h"
#include "engine/figure/figure.h"
#include "engine/navigation/nav_surface.h"
#include "engine/render/follow_camera.h"
#include "engine/scene/world.h"
#include "scripts/character/records/character_action_done.h"
#include "scripts/character/records/character_stats_data.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city/crime_scenes/prison/prison_escape.h"
#include "scripts/city/crime_scenes/prison/prison_manager.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/shell/city_minimap.h"
#include "scripts/city_scene/state_machine/npc_character_state_machine.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/outlaw/area_scene_transition.h"
#include "scripts/outlaw/crime_data.h"

#include "scripts/outlaw/interaction_prison_service.h"
#include "scripts/outlaw/prison_logic_service.h"
#include "scripts/progression/skills_data.h"
#include "tests/support/engine_test.h"
#include "tests/support/life.h"
#include "tests/support/screens.h"
#include <set>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;

TEST(Prison, TheInmateIsWelcomedOnceAndTheDoorsOpenAfterTwoSeconds)
{
    const auto life = GivenLife(30);
    life->CharacterCrimeData()->SetIsInPrison(true);
    Object& spawn = Object::Create("Spawn");
    BuildPrison(spawn);
    PrisonManager& prison = *spawn.GetInChildren<PrisonManager>();
    ASSERT_EQ(prison.cells.size(), 25u);
    ASSERT_EQ(prison.cellDoors.size(), 25u);
    // A door slides three quarters of a metre along its frame, from where it shuts to where it stands open.
    EXPECT_EQ(prison._cellDoorClosedPos, engine::Vec3(1.5407f, -0.2028638f, -0.33f));
    EXPECT_EQ(prison._cellDoorOpenPos, engine::Vec3(1.5407f, -0.2028638f, 0.42f));
    const engine::Vec3 shut = prison.cellDoors[5]->Position();
    test::StepFrames(1);
    EXPECT_TRUE(life->CharacterCrimeData()->HasFinishedPrisonOnboarding());
    EXPECT_EQ(prison.cellDoors[5]->LocalPosition(), prison._cellDoorClosedPos);
    test::StepSeconds(2.1f);
    for (const auto& door : prison.cellDoors)
        EXPECT_EQ(door->LocalPosition(), prison._cellDoorOpenPos);
    EXPECT_NEAR(glm::distance(prison.cellDoors[5]->Position(), shut), 0.75f, 1e-4f);
    EXPECT_EQ(PrisonManager::WelcomeTitle("Female", "Springfield"), "Welcome To Female Springfield Prison");
    // The welcome is a popup of its own kind, not a notice: closing it closes what is open behind it.
    int closes = 0;
    engine::Lifetime listening;
    TovrennaEventsDispatcher::CloseAllOpenViews.Subscribe(listening, [&] { ++closes; });
    EXPECT_TRUE(test::Shows("Your sentence starts today!"));
    ASSERT_TRUE(test::Tap("Ok"));
    EXPECT_EQ(closes, 1);
}

// Each officer along the way is given a look of his own, even the five who stand for one stranger.
TEST(PrisonEscape, EveryOfficerHasALookOfHisOwnInUniform)
{
    GivenLife(30);
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    Object& spawn = Object::Create("Spawn");
    BuildPrison(spawn);
    test::StepFrames(1);
    engine::SetLogSink(nullptr);
    const auto& officers = spawn.GetInChildren<PrisonMissionEscape>()->NPCObjects;
    ASSERT_EQ(officers.size(), 6u);
    EXPECT_EQ(std::ranges::count(lines, "*** Path does not exist"), 6);
    std::set<std::string> looks, rigs;
    for (const auto& officer : officers) {
        const NPCCharacter& npc = *officer->Get<NPCCharacter>();
        looks.insert(npc.Customization->Setup().ToJson());
        rigs.insert(npc.CharacterObject->Name());
        EXPECT_EQ(npc.CharacterObject->Name(),
                  TovrennaUtilities::Instance.GetShowCorrectRelationshipTypeString(npc.CharacterData->RelationType()) +
                      "_" + npc.CharacterData->FirstName());
    }
    EXPECT_EQ(looks.size(), 6u);
    EXPECT_LE(rigs.size(), 2u) << "the five at the later posts stand for one stranger";
}

TEST(Prison, ACellNumberOutsideThePrisonIsTheFirstCell)
{
    GivenLife(30);
    Object& spawn = Object::Create("Spawn");
    spawn.SetPosition({100, 0, 0});
    BuildPrison(spawn);
    PrisonManager& prison = *spawn.GetInChildren<PrisonManager>();
    Object& inmate = Object::Create("Inmate");
    for (const int number : {6, 26, -1, 0}) {
        prison.SpawnMainCharacterInPrisonCell(number, inmate);
        const int expected = number == 6 ? 5 : 0;
        EXPECT_EQ(inmate.Position(), prison.cells[expected]->Position()) << number;
    }
}

// The view jumps with the inmate: gliding there from the town would show the empty ground between for a second.
TEST(Prison, TheCameraThatFollowsTheInmateJumpsToTheCellWithHim)
{
    GivenLife(30);
    Object& spawn = Object::Create("Spawn");
    spawn.SetPosition({-200, 0, -220});
    BuildPrison(spawn);
    PrisonManager& prison = *spawn.GetInChildren<PrisonManager>();
    Object& inmate = Object::Create("Inmate");
    Object& head = Object::Create("Head", &inmate);
    head.SetLocalPosition({0, 1.6f, 0});
    engine::FollowCamera& camera = Object::Create("Follow Camera").Add<engine::FollowCamera>();
    camera.target = head;
    camera.SnapToTarget();
    prison.SpawnMainCharacterInPrisonCell(6, inmate);
    const float away = glm::distance(camera.Owner().Position(), head.Position());
    EXPECT_NEAR(away, glm::length(camera.offset - camera.Owner().Forward() * camera.distance), 0.01f);
}

// The prison stands far from the town's roads: the HUD's map draws its own floor round the inmate instead.
TEST(Prison, TheMapDrawsTheBlockAndTheYardRoundTheInmate)
{
    GivenLife(30);
    CityMinimap& map =
        Object::Create("HUD").Add<CityMinimap>(engine::Widget(), std::vector<std::pair<engine::Vec2, engine::Vec2>>{});
    Object& spawn = Object::Create("Spawn");
    spawn.SetPosition({-200, 0, -220});
    BuildPrison(spawn);
    PrisonManager& prison = *spawn.GetInChildren<PrisonManager>();
    const auto onTheMap = [&](engine::Vec3 at) {
        return std::ranges::any_of(map.Roads(), [&](const auto& road) {
            return at.x >= road.first.x && at.x <= road.second.x && at.z >= road.first.y && at.z <= road.second.y;
        });
    };
    for (const int cell : {0, 12, 13, 24})
        EXPECT_TRUE(onTheMap(prison.cells[cell]->Position())) << cell;
    EXPECT_TRUE(onTheMap(spawn.Position() + engine::Vec3(-8, 0, 30))) << "the yard's gym";
    EXPECT_FALSE(onTheMap(spawn.Position() + engine::Vec3(0, 0, 80))) << "nothing beyond the prison";
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts

namespace TOVRENNA_FILES::Scripts {
namespace {

struct Inmate {
    Ref<MainCharacter> life = GivenLife(30);
    PrisonMissionEscape* mission = nullptr;
    PlayerCharacter* player = nullptr;

    // In the cell of the sentence, or in another one.
    explicit Inmate(int cell = 0)
    {
        engine::World::RegisterScene("City_Prison", [] {});
        engine::World::LoadScene("City_Prison");
        test::StepFrames();
        PrisonLogicService().PutCharacterInPrison(life, {New<Crime>(CrimeType::Theft, 4, false)}, false);
        if (cell)
            life->CharacterCrimeData()->SetPrisonCellNum(cell);
        Object& spawn = Object::Create("Spawn");
        BuildPrison(spawn);
        player = &PlayerCharacter::Spawn(nullptr);
        // Into the cell, as the scene's manager puts the inmate there once the prison stands.
        spawn.GetInChildren<PrisonManager>()->SpawnMainCharacterInPrisonCell(
            life->CharacterCrimeData()->PrisonCellNum(), player->Owner());
        test::StepSeconds(0.5f);
        mission = PrisonMissionEscape::Instance();
    }

    void WalkTo(const Object& marker) const
    {
        player->Owner().SetPosition(marker.Position());
        test::StepSeconds(0.2f);
    }
};

TEST(PrisonEscape, TheGatesOpenAndTheTrailIsFollowedInOrder)
{
    Inmate inmate;
    ASSERT_NE(inmate.mission, nullptr);
    EXPECT_EQ(inmate.mission->NPCObjects.size(), 6u);
    for (const auto& officer : inmate.mission->NPCObjects)
        EXPECT_FALSE(officer->Get<NpcCharacterStateMachine>()->DoesHaveToChase);
    const auto& trail = inmate.mission->escapeWayPoints;
    ASSERT_GE(trail.size(), 3u);
    for (const auto& marker : trail)
        EXPECT_FALSE(marker->IsActive());

    inmate.mission->StartMissionEscape();
    EXPECT_TRUE(inmate.mission->isEscapeMissionInProgress);
    EXPECT_NEAR(engine::YawOf(inmate.mission->ExitDoor_1->LocalRotation()), 90, 0.1f);
    EXPECT_EQ(inmate.mission->ExitDoor_2->LocalPosition(), inmate.mission->doorTwoOpen);
    EXPECT_TRUE(trail[0]->IsActive());
    EXPECT_FALSE(trail[1]->IsActive());

    // A marker not yet shown is passed without effect; the shown one gives way to the next.
    inmate.WalkTo(*trail[1]);
    EXPECT_FALSE(trail[2]->IsActive());
    inmate.WalkTo(*trail[0]);
    EXPECT_FALSE(trail[0]->IsActive());
    EXPECT_TRUE(trail[1]->IsActive());
    for (size_t index = 1; index < trail.size(); ++index)
        inmate.WalkTo(*trail[index]);
    for (const auto& marker : trail)
        EXPECT_FALSE(marker->IsActive());
}

// On a portrait screen the player sees over two metres to either side, four behind and under three ahead, below the
// HUD. From any cell the first marker is in that view, each next one is from the one before without being passed with
// it, and the way between them is open once the gates are, up to the exit beyond the yard gate.
// The escape counts as tried (its word of advice is seen in the escape's play-through); while it is under way,
// neither it nor a workout is asked about.
TEST(PrisonEscape, ATriedEscapeIsCountedAndNotAskedForAgainWhileUnderWay)
{
    Inmate inmate;
    ASSERT_NE(inmate.mission, nullptr);
    InteractionPrisonService().ExecuteInteractionPrison_EscapePrison();
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::Tap("Positive"));
    test::StepSeconds(0.5f);
    EXPECT_TRUE(inmate.mission->isEscapeMissionInProgress);
    EXPECT_TRUE(inmate.life->CharacterActionsDoneData()->CheckSpecificActionDone(
        InteractionType::Prison_Escape, InteractionOutcomeType::Tried, "", inmate.life->Age()));
    for (const auto ask : {&InteractionPrisonService::ExecuteInteractionPrison_EscapePrison,
                           &InteractionPrisonService::ExecuteInteractionPrison_WorkOut}) {
        (InteractionPrisonService().*ask)();
        test::StepSeconds(0.5f);
        EXPECT_TRUE(test::Shows("You are currently trying to escape from prison."));
        EXPECT_FALSE(test::Shows("Do you want to"));
        ASSERT_TRUE(test::Tap("Ok"));
        test::StepSeconds(0.5f);
    }
}

TEST(PrisonEscape, EachMarkerOfTheTrailIsInSightAndWithinReachOfTheOneBefore)
{
    const auto isInSight = [](engine::Vec3 from, engine::Vec3 to) {
        const engine::Vec3 d = to - from;
        return std::abs(d.x) <= 2.2f && d.z <= 2.8f && d.z >= -4 && glm::length(d) > 1.25f;
    };
    for (const int cell : {1, 6, 13, 14, 25}) {
        Inmate inmate(cell);
        const auto& trail = inmate.mission->escapeWayPoints;
        ASSERT_GE(trail.size(), 3u) << cell;
        test::StepFrames(2);
        engine::Vec3 at = inmate.player->Owner().Position();
        EXPECT_TRUE(isInSight(at, trail[0]->Position())) << cell;
        for (size_t index = 1; index < trail.size(); ++index)
            EXPECT_TRUE(isInSight(trail[index - 1]->Position(), trail[index]->Position()))
                << cell << ": " << index << " at " << trail[index]->Position().x << " " << trail[index]->Position().z;

        inmate.mission->StartMissionEscape();
        test::StepFrames(2);
        const Object& exit = *engine::World::FindByName("EscapeExit");
        std::vector<engine::Vec3> stops;
        for (const auto& marker : trail)
            stops.push_back(marker->Position());
        stops.push_back(exit.Position() * engine::Vec3(1, 0, 1));
        for (const engine::Vec3 stop : stops) {
            const std::vector<engine::Vec3> way = engine::NavSurface::CalculatePath(at, stop);
            ASSERT_FALSE(way.empty()) << cell;
            EXPECT_LT(glm::distance(way.back() * engine::Vec3(1, 0, 1), stop * engine::Vec3(1, 0, 1)), 0.3f)
                << cell << " to " << stop.x << " " << stop.z;
            at = stop;
        }
    }
}

// An escape called off, which nothing of the game does yet, shuts the gates and hides the trail without a penalty;
// a cell door closes alone, and a number beyond the cells changes nothing.
TEST(PrisonEscape, AnEscapeCalledOffShutsTheGatesWithoutAPenaltyAndACellDoorClosesAlone)
{
    Inmate inmate;
    const int remaining = inmate.life->CharacterCrimeData()->CurrentYearsInPrisonRemaining();
    inmate.mission->StartMissionEscape();
    inmate.mission->EndMissionEscape();
    EXPECT_FALSE(inmate.mission->isEscapeMissionInProgress);
    EXPECT_EQ(inmate.mission->ExitDoor_2->LocalPosition(), inmate.mission->doorTwoClosed);
    for (const auto& marker : inmate.mission->escapeWayPoints)
        EXPECT_FALSE(marker->IsActive());
    test::StepSeconds(2);
    EXPECT_EQ(inmate.life->CharacterCrimeData()->CurrentYearsInPrisonRemaining(), remaining);

    PrisonManager& prison = *engine::World::Find<PrisonManager>();
    ASSERT_EQ(prison.cellDoors[3]->LocalPosition(), prison._cellDoorOpenPos);
    prison.CloseCellDoor(3);
    prison.CloseCellDoor(25);
    prison.CloseCellDoor(-1);
    for (size_t door = 0; door < prison.cellDoors.size(); ++door)
        EXPECT_EQ(prison.cellDoors[door]->LocalPosition(),
                  door == 3 ? prison._cellDoorClosedPos : prison._cellDoorOpenPos);
    for (int draw = 0; draw < 200; ++draw) {
        const int cell = PrisonLogicService().GeneratePrisonCellNumber();
        EXPECT_TRUE(cell >= 1 && cell <= 25) << cell;
    }
}

TEST(PrisonEscape, ACaughtEscapeClosesTheGatesAndAddsAYearOnOk)
{
    Inmate inmate;
    const auto record = inmate.life->CharacterCrimeData();
    const int total = record->CurrentYearsInPrisonTotal(), remaining = record->CurrentYearsInPrisonRemaining();
    inmate.mission->StartMissionEscape();
    inmate.mission->ShowCatchPrisonEscapePopup();
    EXPECT_FALSE(inmate.mission->isEscapeMissionInProgress);
    EXPECT_EQ(inmate.mission->ExitDoor_2->LocalPosition(), inmate.mission->doorTwoClosed);
    for (const auto& marker : inmate.mission->escapeWayPoints)
        EXPECT_FALSE(marker->IsActive());
    test::StepSeconds(1.5f);
    ASSERT_TRUE(test::TapText("Ok"));
    test::StepFrames();
    EXPECT_EQ(record->CurrentYearsInPrisonRemaining(), remaining + 1);
    EXPECT_EQ(record->CurrentYearsInPrisonTotal(), total);
}

TEST(PrisonEscape, AGuardWhoSeesTheEscapingPlayerCallsTheCatchOnce)
{
    Inmate inmate;
    inmate.mission->StartMissionEscape();
    Object& guard = *engine::World::FindByName("PrisonGuard_2");
    guard.Get<NpcCharacterStateMachine>()->SetEnabled(false);
    guard.SetRotation(engine::NoRotation);
    inmate.player->Owner().SetPosition(guard.Position() + engine::Vec3(0, 0, 2));
    test::StepSeconds(0.3f);
    EXPECT_FALSE(inmate.mission->isEscapeMissionInProgress);
    EXPECT_TRUE(guard.Get<GuardPatrolAI>()->hasNoticedPlayer);
}

// The prison's exit is the area's edge, whose walk-in offers freedom to an inmate (the escape's play-through walks
// into it).
TEST(PrisonEscape, TheExitIsTheAreasEdge)
{
    Inmate inmate;
    const Object& exit = *engine::World::FindByName("EscapeExit");
    EXPECT_NE(exit.Get<Outlaw::AreaSceneTransition>(), nullptr);
}

TEST(PrisonEscape, FreedomAtTheExitReleasesTheInmateWithoutAReleasePopup)
{
    Inmate inmate;
    PrisonMissionEscape::InteractWith_EscapePrisonPortal(inmate.mission->Owner());
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::TapText("Yes"));
    test::StepFrames();
    EXPECT_FALSE(inmate.life->CharacterCrimeData()->IsInPrison());
    EXPECT_EQ(inmate.life->CharacterCrimeData()->CurrentYearsInPrisonRemaining(), 0);
}

TEST(PrisonEscape, AWorkoutRaisesFitnessAndHappinessAndHoldsTheDumbbells)
{
    Inmate inmate;
    auto& gym = inmate.player->Owner().Add<WorkoutManager>();
    test::StepSeconds(2.2f);
    inmate.life->CharacterStatsData()->SetHappiness(97);
    inmate.life->CharacterSkillsData()->SetFitness(98);
    gym.ActivateWorkout_Biceps();
    EXPECT_EQ(inmate.life->CharacterStatsData()->Happiness(), 100);
    EXPECT_EQ(inmate.life->CharacterSkillsData()->Fitness(), 100);
    EXPECT_TRUE(engine::World::FindByName("Dumbells"));
    EXPECT_LT(glm::distance(inmate.player->Owner().Position(), engine::World::FindByName("GymYard")->Position()), 0.1f);
    gym.HideGymEquipment();
    EXPECT_FALSE(engine::World::FindByName("Dumbells"));
}

// The mission and the workout in use are the ones that registered last, and none is left once they are gone.
TEST(PrisonEscape, TheMissionAndTheWorkoutInUseAreTheLastMade)
{
    const Ref<MainCharacter> life = GivenLife(30);
    Object& first = Object::Create("FirstPrison");
    first.Add<PrisonMissionEscape>();
    first.Add<WorkoutManager>();
    Object& second = Object::Create("SecondPrison");
    auto& mission = second.Add<PrisonMissionEscape>();
    auto& gym = second.Add<WorkoutManager>();
    EXPECT_EQ(PrisonMissionEscape::Instance(), &mission);
    EXPECT_EQ(WorkoutManager::Instance(), &gym);
    second.Destroy();
    test::StepFrames();
    EXPECT_EQ(PrisonMissionEscape::Instance(), nullptr);
    EXPECT_EQ(WorkoutManager::Instance(), nullptr);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
