#include "app/game.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/canvas.h"
#include "tests/support/screens.h"

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace TOVRENNA_FILES {
namespace {

using engine::DataFolder;

void OpenFile(const std::filesystem::path& path)
{
    close(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
}

// What an earlier build of the game does to hold a folder: its lock on the folder's lock file, which is its own as
// long as the descriptor is open.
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

// Runs the check in a process of its own, as another copy of the game would be, and gives its exit status.
int InAnotherProcess(const std::function<int()>& check)
{
    const pid_t child = fork();
    if (child == 0)
        _exit(check());
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

// The user whom no file of the test belongs to.
constexpr uid_t Nobody = 65534;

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

// Where the lock's file cannot be opened, no copy plays the folder: one that could not tell whether another holds it
// says why and changes nothing.
TEST(FolderHeld, NotWhereTheLockFileCannotBeOpened)
{
    const auto folder = test::DataFolder() / "game";
    std::filesystem::create_directories(folder / "%held");
    DataFolder::SetPath(folder);
    EXPECT_FALSE(DataFolder::Hold());
    EXPECT_THAT(DataFolder::HoldTrouble().value_or(""), testing::HasSubstr("\"%held\" in it is a folder"));
    EXPECT_THAT(FolderNotPlayedWords(),
                testing::HasSubstr("Tovrenna cannot make sure that it alone plays the data folder " + folder.string()));
    ShowFolderNotPlayed([] {});
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows("Tovrenna cannot use this folder"));
    EXPECT_TRUE(test::Shows("Tovrenna could not make sure that no other window plays this folder of saved lives: "
                            "\"%held\" in it is a folder, where the game keeps a file of that name. This window "
                            "changes nothing and closes. Remove that, or start Tovrenna with --data-dir and another "
                            "folder."));
    engine::World::Shutdown();
    EXPECT_TRUE(std::filesystem::is_directory(folder / "%held"));
    std::filesystem::remove(folder / "%held");

    // Another user's lock file that only that user may open.
    {
        OpenFile(folder / "%held");
    }
    const bool asRoot = geteuid() == 0;
    if (asRoot) {
        ASSERT_EQ(chown((folder / "%held").c_str(), 12345, 12345), 0);
        ASSERT_EQ(chmod(test::DataFolder().c_str(), 0755), 0);
    }
    ASSERT_EQ(chmod((folder / "%held").c_str(), asRoot ? 0600 : 0), 0);
    const auto before = FilesIn(folder);
    EXPECT_EQ(InAnotherProcess([&] {
                  if (asRoot && (setgid(Nobody) != 0 || setuid(Nobody) != 0))
                      return 2;
                  DataFolder::SetPath(folder);
                  if (DataFolder::Hold())
                      return 1;
                  const std::string trouble = DataFolder::HoldTrouble().value_or("");
                  return trouble.starts_with("\"%held\" in it cannot be opened (Permission denied)") ? 0 : 3;
              }),
              0);
    EXPECT_EQ(FilesIn(folder), before);
}

// The lock file deleted under a copy that plays the folder lets no second copy in.
TEST(FolderHeld, StillWhenTheLockFileIsDeletedUnderIt)
{
    const auto folder = test::DataFolder() / "game";
    const auto other = test::DataFolder() / "other game";
    DataFolder::SetPath(folder);
    ASSERT_TRUE(DataFolder::Hold());
    std::filesystem::remove(folder / "%held");
    EXPECT_EQ(InAnotherProcess([&] {
                  // What this process holds, the other inherited; it lets go of that as a copy of its own would.
                  DataFolder::SetPath(other);
                  DataFolder::Hold();
                  DataFolder::SetPath(folder);
                  return DataFolder::Hold() ? 1 : DataFolder::HoldTrouble() ? 3 : 0;
              }),
              0);
    EXPECT_TRUE(DataFolder::Hold());
}

// Without XDG_DATA_HOME and HOME the folder is under the home that the system's user database names, never under the
// folder that the game was started from; a user without a home has no folder.
TEST(FolderHeld, TheDefaultFolderIsInTheUsersHomeWhateverTheEnvironment)
{
    EXPECT_EQ(InAnotherProcess([] {
                  unsetenv("XDG_DATA_HOME");
                  unsetenv("HOME");
                  const passwd* user = getpwuid(getuid());
                  if (!user)
                      return 2;
                  const auto found = DataFolder::DefaultPath();
                  return found == std::filesystem::path(user->pw_dir) / ".local/share/tovrenna" ? 0 : 1;
              }),
              0);
    if (geteuid() != 0)
        return;
    EXPECT_EQ(InAnotherProcess([] {
                  unsetenv("XDG_DATA_HOME");
                  unsetenv("HOME");
                  // A user whom the database does not know.
                  if (setuid(54321) != 0)
                      return 2;
                  return DataFolder::DefaultPath() ? 1 : 0;
              }),
              0);
}

// With no folder to keep lives in, the game says so and names the option that gives it one.
TEST(FolderHeld, NoHomeIsToldWithTheWayToGiveAFolder)
{
    DataFolder::SetPath({});
    EXPECT_THAT(FolderNotPlayedWords(), testing::HasSubstr("Start it with --data-dir DIR"));
    ShowFolderNotPlayed([] {});
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows("Tovrenna has no folder for your lives"));
    EXPECT_TRUE(test::Shows("Start it with --data-dir and the folder to keep them in."));
    engine::World::Shutdown();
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
    EXPECT_THAT(FolderNotPlayedWords(),
                testing::HasSubstr("Tovrenna is already open with the data folder " + folder.string()));

    int closed = 0;
    ShowFolderNotPlayed([&] { ++closed; });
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
