#include "engine/scene/world.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city/crime_scenes/prison/prison_manager.h"
#include "scripts/outlaw/crime_data.h"
#include "tests/support/engine_test.h"
#include "tests/support/life.h"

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
    test::StepFrames(1);
    EXPECT_TRUE(life->CharacterCrimeData()->HasFinishedPrisonOnboarding());
    EXPECT_EQ(prison.cellDoors[5]->LocalPosition(), prison._cellDoorClosedPos);
    test::StepSeconds(2.1f);
    for (const auto& door : prison.cellDoors)
        EXPECT_EQ(door->LocalPosition(), prison._cellDoorOpenPos);
    EXPECT_EQ(PrisonManager::WelcomeTitle("Female", "Springfield"), "Welcome To Female Springfield Prison");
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

} // namespace
} // namespace TOVRENNA_FILES::Scripts
