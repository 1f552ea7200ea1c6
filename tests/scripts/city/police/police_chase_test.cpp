#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/quest/message_bus.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city/police/police_chase.h"
#include "scripts/city/police/police_officer.h"
#include "scripts/city/vehicles/car_models.h"
#include "scripts/city/vehicles/vehicle_collision_helper.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/main_screen/records/storyline_logs_data.h"
#include "tests/support/engine_test.h"
#include "tests/support/life.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Vec3;

TEST(PoliceChase, WithNoPoliceCarAnywhereNoChaseIsMarkedAsRunning)
{
    RHDGameController& chase = Object::Create("Chase").Add<RHDGameController>();
    chase.StartPoliceChase();
    EXPECT_FALSE(chase.gameStarted);
    chase.StartPoliceChaseIfPoliceCarIsInScene();
    EXPECT_FALSE(chase.gameStarted);
}

TEST(PoliceChase, APlayerWhoStaysOutOfReachForTwoMinutesShakesThePoliceOff)
{
    GivenLife(25);
    Object& ground = Object::Create("road_Test");
    ground.SetPosition({0, -0.5f, 0});
    ground.Add<engine::Collider>(engine::ColliderShape::Box({600, 1, 600}));
    PlayerCharacter::Spawn(nullptr).Owner().SetPosition({0, 0, -250});
    Object& car = *CarPrefabs::Spawn(CarPrefabs::Police, nullptr, Vec3(0), 0);
    car.Get<VehicleCollisionHelper>()->isPoliceCar = true;
    car.Get<VehicleCollisionHelper>()->SetupPoliceCar();
    RHDCar& chaser = car.Add<RHDCar>();
    chaser.policeHasDetectedPlayer = true;
    engine::Lifetime listener;
    std::vector<std::string> told;
    for (const char* ending : {RHDCar::PoliceChaseBusted, RHDCar::PoliceChaseEscaped})
        engine::MessageBus::Listen(listener, ending, ending,
                                   [&](const std::string& message, const std::string&) { told.push_back(message); });
    test::StepSeconds(100);
    EXPECT_TRUE(car.IsActive());
    test::StepSeconds(25);
    EXPECT_TRUE(chaser.HasEscaped());
    EXPECT_FALSE(car.IsActive());
    EXPECT_EQ(told, std::vector<std::string>{RHDCar::PoliceChaseEscaped});
}

TEST(PoliceChase, APoliceCarSetUpToChaseStartsOneOfTheChaseTunesASecondLater)
{
    Object::Create("Chase").Add<RHDGameController>();
    PoliceSoundsManager* sounds = engine::World::Find<PoliceSoundsManager>();
    ASSERT_TRUE(sounds);
    Object& car = *CarPrefabs::Spawn(CarPrefabs::Police, nullptr, Vec3(0), 0);
    car.Get<VehicleCollisionHelper>()->isPoliceCar = true;
    car.Get<VehicleCollisionHelper>()->SetupPoliceCar();
    test::StepSeconds(0.5f);
    EXPECT_FALSE(sounds->Playing());
    test::StepSeconds(0.7f);
    ASSERT_TRUE(sounds->Playing());
    EXPECT_TRUE(sounds->Playing()->IsPlaying());
}

TEST(PoliceChase, TheUnboundScorePanelCountsEachSecondPausesTimeAndPaysItsScoreInAtTheEnd)
{
    RHDGameController& panel = Object::Create("Chase").Add<RHDGameController>();
    test::StepFrames(1);
    panel.StartGame();
    EXPECT_TRUE(panel.gameStarted);
    test::StepSeconds(3.5f);
    EXPECT_EQ(panel.score, 3); // the first point after a second, then one a second

    panel.Pause(true);
    EXPECT_TRUE(panel.isPaused);
    EXPECT_EQ(engine::Clock::TimeScale(), 0);
    panel.Unpause();
    EXPECT_EQ(engine::Clock::TimeScale(), 1);

    panel.ChangeScore(10);
    const int banked = engine::Preferences::GetInt(panel.moneyPreferenceKey);
    panel.scorePerSecond = 0;
    panel.GameOver(0.5f);
    EXPECT_TRUE(panel.isGameOver);
    const int score = panel.score;
    test::StepSeconds(0.3f);
    EXPECT_EQ(engine::Preferences::GetInt(panel.moneyPreferenceKey), banked);
    test::StepSeconds(0.4f);
    EXPECT_EQ(engine::Preferences::GetInt(panel.moneyPreferenceKey), banked + score);
}

TEST(PoliceChase, SurrenderingIsAnArrestForTheftOrForDangerousDrivingWithItsOwnLine)
{
    EXPECT_EQ(PoliceOfficer::ArrestReason(true), "Car Theft");
    EXPECT_EQ(PoliceOfficer::ArrestReason(false), "Dangerous Driving");
    const auto life = GivenLife(25);
    PoliceOfficer::SurrenderToPolice(PoliceOfficer::ArrestReason(true));
    EXPECT_EQ(life->CharacterStorylineLogsData().back()->Logs().back()->Text(),
              "I got arrested by the cops for stealing a car. I had no choice but to surrender.");
    PoliceOfficer::SurrenderToPolice(PoliceOfficer::ArrestReason(false));
    EXPECT_EQ(life->CharacterStorylineLogsData().back()->Logs().back()->Text(),
              "I got arrested by cops for dangerous driving. I had no choice but to surrender.");
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
