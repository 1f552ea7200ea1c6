#include "engine/scene/world.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city/police/police_chase.h"
#include "scripts/city/police/police_officer.h"
#include "scripts/main_screen/records/storyline_logs_data.h"
#include "tests/support/engine_test.h"
#include "tests/support/life.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

TEST(PoliceChase, WithNoPoliceCarAnywhereNoChaseIsMarkedAsRunning)
{
    RHDGameController& chase = engine::Object::Create("Chase").Add<RHDGameController>();
    chase.StartPoliceChase();
    EXPECT_FALSE(chase.gameStarted);
    chase.StartPoliceChaseIfPoliceCarIsInScene();
    EXPECT_FALSE(chase.gameStarted);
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
