#include "app/game.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/save_store.h"
#include "scripts/character/avatar/looks.h"
#include "scripts/character/character_service.h"
#include "scripts/foundation/content/save_load_character_json.h"
#include "scripts/foundation/shared_constants.h"
#include "tests/support/life.h"
#include "tests/support/people.h"
#include "tests/support/screens.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <thread>

namespace TOVRENNA_FILES {
namespace {

using engine::SaveStore;

constexpr const char* Full =
    "Your device is full, so your life is not being saved. Free some space and saving starts again.";
constexpr const char* ReadOnly = "The game is not allowed to write to its folder, so your life is not being saved.";
constexpr const char* NoFolder =
    "The game's folder is missing or a file stands in its place, so your life is not being saved.";

// While saves fail the player is told, and stays told until a save succeeds; what failed is tried again by itself, and
// the file keeps what it had meanwhile.
TEST(SaveTrouble, ANoticeStaysWhileSavesFailAndGoesOnceOneSucceeds)
{
    StartGame();
    ASSERT_TRUE(SaveStore::Save("key", std::string("before")));
    rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit full{16, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    EXPECT_FALSE(SaveStore::Save("key", std::string(100, 'x')));
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows(Full));
    setrlimit(RLIMIT_FSIZE, &limit);
    test::Shot("save_failed");
    setrlimit(RLIMIT_FSIZE, &full);
    ASSERT_TRUE(SaveStore::SaveLater("other", std::string(100, 'y')));
    test::StepSeconds(10);
    SaveStore::Flush();
    EXPECT_TRUE(test::Shows(Full)) << "the notice stays while saves fail";
    EXPECT_EQ(SaveStore::Load<std::string>("key"), "before");
    EXPECT_FALSE(SaveStore::IsWritten("other"));

    // Tried again every few seconds, the saves go through once there is room.
    setrlimit(RLIMIT_FSIZE, &limit);
    bool isGone = false;
    for (int step = 0; step < 50 && !isGone; ++step) {
        test::StepSeconds(0.1f);
        // The writer's thread takes real time, which the frames stepped here do not.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        isGone = !test::Shows(Full);
    }
    EXPECT_TRUE(isGone);
    test::StepSeconds(0.2f);
    EXPECT_TRUE(test::Shows("Your life is being saved again."));
    SaveStore::Flush();
    EXPECT_EQ(SaveStore::Load<std::string>("key"), std::string(100, 'x'));
    EXPECT_EQ(SaveStore::Load<std::string>("other"), std::string(100, 'y'));
}

// On a disk that stays full a small file still fits, and says nothing of the life that does not: the notice stays,
// and the player hears that saving works again only once the file that failed is written whole.
TEST(SaveTrouble, ASmallFileThatFitsOnAFullDiskDoesNotEndTheNotice)
{
    StartGame();
    int savedAgain = 0;
    SaveStore::OnSaveTroubleChanged.Subscribe(
        engine::WholeRun(), [&] { savedAgain += SaveStore::CurrentTrouble() == SaveStore::Trouble::None; });
    ASSERT_TRUE(SaveStore::Save("life", std::string("before")));
    rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, SIG_IGN);
    // Room for a flag and its check, not for the life.
    const rlimit full{64, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    EXPECT_FALSE(SaveStore::Save("life", std::string(100, 'x')));
    for (int year = 0; year < 3; ++year) {
        EXPECT_TRUE(SaveStore::Save("flag", year));
        ASSERT_TRUE(SaveStore::SaveLater("note", year));
        ASSERT_TRUE(SaveStore::SaveLater("life", std::string(100 + year, 'x')));
        ASSERT_TRUE(SaveStore::SaveLater("other note", year));
        SaveStore::Flush();
        test::StepSeconds(4);
        SaveStore::Flush();
    }
    EXPECT_EQ(SaveStore::Load<int>("flag"), 2);
    EXPECT_EQ(SaveStore::Load<int>("other note"), 2);
    EXPECT_TRUE(test::Shows(Full));
    EXPECT_EQ(savedAgain, 0);

    setrlimit(RLIMIT_FSIZE, &limit);
    for (int step = 0; step < 50 && test::Shows(Full); ++step) {
        test::StepSeconds(0.1f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(test::Shows(Full));
    EXPECT_EQ(savedAgain, 1);
    SaveStore::Flush();
    EXPECT_EQ(SaveStore::Load<std::string>("life"), std::string(102, 'x'));
}

// A data folder that is a file, and one that cannot be written, each have words of their own: neither is "free space".
TEST(SaveTrouble, AFolderThatIsAFileOrCannotBeWrittenIsToldSo)
{
    StartGame();
    const auto file = test::DataFolder() / "in-the-way";
    std::ofstream(file) << "not a folder";
    engine::DataFolder::SetPath(file);
    EXPECT_FALSE(SaveStore::Save("key", true));
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows(NoFolder));
    EXPECT_FALSE(test::Shows(Full));

    // A folder mounted read-only, in a mount table of this process alone.
    const auto folder = test::DataFolder() / "read-only";
    std::filesystem::create_directories(folder);
    if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", folder.c_str(), "tmpfs", MS_RDONLY, "size=64k") != 0)
        GTEST_SKIP() << "this process may not mount a folder";
    engine::DataFolder::SetPath(folder);
    EXPECT_FALSE(SaveStore::Save("key", true));
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows(ReadOnly));
    test::Shot("save_read_only");
    umount(folder.c_str());
}

// A look that could not be written, on a full disk, is no look that could not be read: it is made anew, and the player
// hears only that the device is full.
TEST(SaveTrouble, ALookThatCouldNotBeWrittenIsNotToldAsDamaged)
{
    using namespace Scripts;
    GivenLife(30);
    const auto wife = RelationAged(29, RelationshipType::Wife);
    rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit full{16, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    for (int read = 0; read < 2; ++read) {
        Looks::Of(wife);
        EXPECT_FALSE(SaveLoadCharacterJSON::Instance().LoadSetup(wife->IdentityString()));
        engine::DataFolder::Flush();
    }
    test::StepSeconds(0.5f);
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_TRUE(test::Shows(Full));
    for (int note = 0; note < 3; ++note) {
        EXPECT_FALSE(test::Shows("look could not be read"));
        test::StepSeconds(3);
    }
    EXPECT_FALSE(engine::DataFolder::Exists("characterData_" + wife->IdentityString() + ".json.corrupt"));
}

// On a disk full from the first start, a new life is born and played all the same, with the player told that it is not
// being saved, and of no damage; once there is room, it is saved.
TEST(SaveTrouble, ANewLifeOnADiskFullFromTheFirstStartIsPlayed)
{
    using namespace Scripts;
    rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit full{16, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    const std::shared_ptr<void> roomAgain(nullptr, [&](void*) { setrlimit(RLIMIT_FSIZE, &limit); });
    StartGame();
    const auto stepUntil = [](std::string_view text) {
        for (int step = 0; step < 100 && !test::Shows(text); ++step) {
            test::StepSeconds(0.25f);
            EXPECT_FALSE(test::Shows("could not be read")) << "told of damage while waiting for " << text;
        }
        return test::Shows(text);
    };
    ASSERT_TRUE(stepUntil("Live any life you want!"));
    test::StepSeconds(2.5f);
    ASSERT_TRUE(test::Tap("StartLife"));
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::Tap("Female"));
    ASSERT_TRUE(stepUntil("Choose your character"));
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::Tap("Candidate2"));
    ASSERT_TRUE(test::Tap("StartLife"));
    EXPECT_TRUE(stepUntil("This is your story"));
    EXPECT_FALSE(test::Shows("Live any life you want!"));
    EXPECT_TRUE(test::Shows(Full));
    const auto life = CharacterService::GET_MainCharacterData();
    EXPECT_FALSE(life->FirstName().empty());

    setrlimit(RLIMIT_FSIZE, &limit);
    for (int step = 0; step < 50 && test::Shows(Full); ++step) {
        test::StepSeconds(0.1f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(test::Shows(Full));
    SaveStore::Flush();
    Ref<MainCharacter> saved;
    EXPECT_EQ(SaveStore::TryLoad(SharedConstants::SavedKeyString::MainCharacterKey, saved), SaveStore::Outcome::Loaded);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->IdentityString(), life->IdentityString());
}

// A look that cannot be read is made anew, and the player is told whose it was, once, one note after the other.
TEST(SaveTrouble, ALookThatCannotBeReadIsToldAsWhoseItWas)
{
    using namespace Scripts;
    const auto player = GivenLife(30);
    const auto wife = RelationAged(29, RelationshipType::Wife);
    wife->CharacterPersonalData()->SetFirstName("Mira");
    for (const auto& person : {Ref<TovrennaCharacter>(player), wife}) {
        Looks::Of(person);
        engine::DataFolder::Flush();
        engine::DataFolder::Write("characterData_" + person->IdentityString() + ".json",
                                  "\xEF\xBB\xBF{\"Hair\":\"red\"}");
    }
    for (int read = 0; read < 2; ++read) {
        EXPECT_FALSE(SaveLoadCharacterJSON::Instance().LoadSetup(player->IdentityString()));
        EXPECT_FALSE(SaveLoadCharacterJSON::Instance().LoadSetup(wife->IdentityString()));
    }
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows("Your look could not be read and was made anew."));
    test::StepSeconds(3);
    EXPECT_TRUE(test::Shows("Mira's look could not be read and was made anew."));
    test::StepSeconds(3);
    EXPECT_FALSE(test::Shows("look could not be read"));
}

} // namespace
} // namespace TOVRENNA_FILES
