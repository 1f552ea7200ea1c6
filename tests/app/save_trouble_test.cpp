#include "app/game.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/save_store.h"
#include "tests/support/screens.h"

namespace TOVRENNA_FILES {
namespace {

TEST(SaveTrouble, ThePlayerIsToldOnceThatSavingFailed)
{
    constexpr const char* Message = "Saving failed. Check that your device has free space.";
    StartGame();
    engine::DataFolder::SetPath("/dev/null/nowhere");
    EXPECT_FALSE(engine::SaveStore::Save("key", true));
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows(Message));
    test::Shot("save_failed");

    test::StepSeconds(6);
    EXPECT_FALSE(engine::SaveStore::Save("key", true));
    test::StepSeconds(0.5f);
    EXPECT_FALSE(test::Shows(Message));
}

} // namespace
} // namespace TOVRENNA_FILES
