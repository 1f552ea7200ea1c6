#include "app/game.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/canvas.h"
#include "tests/support/screens.h"

#include <chrono>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace TOVRENNA_FILES {
namespace {

using engine::DataFolder;

// What another copy of the game does to hold a folder: its lock on the folder's lock file, which is its own as long
// as the descriptor is open.
class OtherCopy {
public:
    explicit OtherCopy(const std::filesystem::path& folder)
        : descriptor(open((folder / "%held").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666))
    {
        EXPECT_EQ(flock(descriptor, LOCK_EX | LOCK_NB), 0);
    }
    OtherCopy(const OtherCopy&) = delete;
    ~OtherCopy() { close(descriptor); }

private:
    int descriptor;
};

std::vector<std::string> FilesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

// One process holds a folder at a time, and lets go as it ends; holding again what it holds is nothing new.
TEST(FolderHeld, ByOneCopyAtATimeUntilItEnds)
{
    const auto folder = test::DataFolder() / "game";
    const auto other = test::DataFolder() / "other game";
    std::filesystem::create_directories(folder);
    DataFolder::SetPath(folder);
    {
        const OtherCopy first(folder);
        EXPECT_FALSE(DataFolder::Hold());
        EXPECT_FALSE(DataFolder::Hold());
        // Another folder is free all the while.
        DataFolder::SetPath(other);
        EXPECT_TRUE(DataFolder::Hold());
        DataFolder::SetPath(folder);
        EXPECT_FALSE(DataFolder::Hold());
    }
    EXPECT_TRUE(DataFolder::Hold());
    EXPECT_TRUE(DataFolder::Hold());
    // The folder left is let go.
    const OtherCopy next(other);
}

// A copy that is still ending, writing its last save or killed and not yet gone, is waited for as long as the
// starting one is patient; one that stays keeps the folder.
TEST(FolderHeld, AStartingCopyWaitsForOneThatIsEnding)
{
    using namespace std::chrono_literals;
    const auto folder = test::DataFolder() / "game";
    std::filesystem::create_directories(folder);
    DataFolder::SetPath(folder);
    {
        const OtherCopy staying(folder);
        const auto asked = std::chrono::steady_clock::now();
        EXPECT_FALSE(DataFolder::Hold(300ms));
        EXPECT_GE(std::chrono::steady_clock::now() - asked, 300ms);
    }
    auto ending = std::make_unique<OtherCopy>(folder);
    std::thread goes([&] {
        std::this_thread::sleep_for(200ms);
        ending.reset();
    });
    EXPECT_TRUE(DataFolder::Hold(5s));
    goes.join();
}

// A link in the lock file's place is put out of the way, and what it points to is left alone.
TEST(FolderHeld, NeverThroughALink)
{
    const auto folder = test::DataFolder() / "game";
    const auto outside = test::DataFolder() / "outside";
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(outside);
    std::filesystem::create_symlink(outside / "target", folder / "%held");
    DataFolder::SetPath(folder);
    EXPECT_TRUE(DataFolder::Hold());
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(folder / "%held")));
    EXPECT_FALSE(std::filesystem::exists(outside / "target"));
}

// The copy that finds the folder held tells the player in a screen of its own, and closes when asked, having put
// nothing in the folder.
TEST(FolderHeld, ASecondCopyTellsThePlayerAndClosesHavingWrittenNothing)
{
    const auto folder = test::DataFolder() / "game";
    std::filesystem::create_directories(folder);
    const OtherCopy first(folder);
    DataFolder::SetPath(folder);
    const auto before = FilesIn(folder);
    ASSERT_FALSE(DataFolder::Hold());
    EXPECT_THAT(FolderHeldElsewhereWords(),
                testing::HasSubstr("Tovrenna is already open with the data folder " + folder.string()));

    int closed = 0;
    ShowFolderHeldElsewhere([&] { ++closed; });
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows("Tovrenna is already open"));
    EXPECT_TRUE(test::Shows("Another Tovrenna window is playing from this same folder of saved lives."));
    test::Shot("folder_held_elsewhere");
    EXPECT_TRUE(engine::Canvas::PressEscape());
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(test::TapText("Close"));
    EXPECT_EQ(closed, 2);
    test::StepSeconds(0.5f);
    engine::World::Shutdown();
    EXPECT_EQ(FilesIn(folder), before);
}

} // namespace
} // namespace TOVRENNA_FILES
