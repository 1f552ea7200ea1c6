#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/save_form.h"
#include "engine/storage/save_store.h"
#include "scripts/character/avatar/looks.h"
#include "scripts/character/life/life_data_service.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/main_screen/menu/lives_in_progress.h"
#include "tests/support/engine_test.h"
#include "tests/support/people.h"

#include <atomic>
#include <fstream>
#include <thread>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::DataFolder;

void Damage(std::string_view key, std::string_view whole, std::string_view damaged)
{
    std::string file = DataFolder::Read(key).value();
    DataFolder::Write(key, file.replace(file.find(whole), whole.size(), damaged));
}

void WriteBehind(const std::filesystem::path& file, std::string_view bytes)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::ssize(bytes));
}

void WriteBehind(const char* key, std::string_view bytes)
{
    WriteBehind(DataFolder::PathOf(key), bytes);
}

TEST(CharacterService, OnlyTheFirstTimeSaveCreatesTheFileAndNoPlaceholderOverwritesIt)
{
    PlayerAged(20);
    CharacterService().SaveMainCharacterDataToFile();
    CharacterService().SaveMainCharacterDataPreviousYear();
    EXPECT_TRUE(std::filesystem::is_empty(DataFolder::Path()));

    CharacterService().SaveMainCharacterDataToFileFirstTime();
    test::Restart();
    CharacterService().SaveMainCharacterDataToFile();
    EXPECT_TRUE(CharacterService().LoadMainCharacterDataFromFile(false));
    EXPECT_EQ(CharacterService::GET_MainCharacterData()->Age(), 20);
}

TEST(CharacterService, ANamelessLifeIsNeverSavedOverARealOneAndTheLogSaysWhatWasDone)
{
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    PlayerAged(20);
    CharacterService().SaveMainCharacterDataToFileFirstTime();
    CharacterService().SaveMainCharacterDataToFile();
    test::StepFrames(CharacterService::FramesBeforeSave);
    CharacterService::GET_MainCharacterData()->CharacterPersonalData()->SetFirstName("");
    CharacterService().SaveMainCharacterDataToFile();
    CharacterService().SaveMainCharacterDataPreviousYear();
    CharacterService().LoadMainCharacterDataFromPreviousYear();
    engine::SetLogSink([](std::string_view) {});

    EXPECT_FALSE(DataFolder::Exists("maincharacterkey_previous"));
    EXPECT_TRUE(CharacterService().LoadMainCharacterDataFromFile(true));
    EXPECT_THAT(lines, testing::IsSupersetOf(
                           {"SAVE FUNCTION HAPPENED", "SAVED TO PREVIOUS YEAR", "LOADED FROM PREVIOUS YEAR"}));
    EXPECT_EQ(std::ranges::count(lines, "SAVE FUNCTION HAPPENED"), 1);
}

int SavedAge()
{
    return engine::SaveStore::Load<Ref<MainCharacter>>("maincharacterkey")->Age();
}

// The frame that answers a tap, and the one after it, do not compose the life: it is written in the frame after them.
TEST(CharacterService, TheSavesOfATapWriteTheLifeOnceTwoFramesAfterItOrAsTheRunShutsDown)
{
    int writes = 0;
    engine::SetLogSink([&](std::string_view line) { writes += line == "SAVE FUNCTION HAPPENED"; });
    const auto player = PlayerAged(20);
    CharacterService().SaveMainCharacterDataToFileFirstTime();
    for (int save = 0; save < 3; ++save) {
        CharacterService().AgeUpCharacter(player);
        CharacterService().SaveMainCharacterDataToFile();
    }
    test::StepFrames(CharacterService::FramesBeforeSave - 1);
    engine::SaveStore::Flush();
    EXPECT_EQ(SavedAge(), 20);
    EXPECT_EQ(writes, 0);
    test::StepFrames(1);
    EXPECT_EQ(SavedAge(), 23);
    EXPECT_EQ(writes, 1);

    CharacterService().AgeUpCharacter(player);
    CharacterService().SaveMainCharacterDataToFile();
    test::Restart();
    engine::SetLogSink([](std::string_view) {});
    EXPECT_EQ(SavedAge(), 24);
}

// A writer held up, as on a busy device, keeps the life's file at most one save behind: the save of the next year waits
// for that of the year before to be written, where it would take its place in the queue and leave the file two years
// behind until the writer caught up.
TEST(CharacterService, ASaveWaitsForTheLastWriteOfTheLifeSoTheFileIsNeverTwoSavesBehind)
{
    const auto player = PlayerAged(40);
    CharacterService().SaveMainCharacterDataToFileFirstTime();
    engine::SaveStore::Flush();
    const auto onDisk = [] {
        std::ifstream file(DataFolder::PathOf("maincharacterkey"), std::ios::binary);
        std::string text{std::istreambuf_iterator<char>(file), {}};
        Ref<MainCharacter> life;
        engine::ReadSaveForm(std::move(text), engine::TypeOfValue<Ref<MainCharacter>>, &life);
        return life->Age();
    };

    std::atomic<bool> isHeld = true;
    DataFolder::Later([&isHeld] {
        while (isHeld)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    std::thread writerFreed([&isHeld] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        isHeld = false;
    });
    for (int year = 0; year < 2; ++year) {
        CharacterService().AgeUpCharacter(player);
        CharacterService().SaveMainCharacterDataToFile();
        test::StepFrames(CharacterService::FramesBeforeSave);
    }
    const int age = onDisk();
    writerFreed.join();
    EXPECT_GE(age, 41);
    engine::SaveStore::Flush();
    EXPECT_EQ(onDisk(), 42);
}

int PreviousAge()
{
    return engine::SaveStore::Load<Ref<MainCharacter>>("maincharacterkey_previous")->Age();
}

// The year before is the life as the year began: a save that waits is written first, a file that holds the life is
// copied, and a life made current without a save of its own is never taken for the file of the one before it.
TEST(CharacterService, TheYearBeforeIsTheLifeAsTheYearBegan)
{
    int writes = 0;
    engine::SetLogSink([&](std::string_view line) { writes += line == "SAVE FUNCTION HAPPENED"; });
    const auto player = PlayerAged(20);
    CharacterService().SaveMainCharacterDataToFileFirstTime();
    CharacterService().AgeUpCharacter(player);
    CharacterService().SaveMainCharacterDataToFile();
    CharacterService().SaveMainCharacterDataPreviousYear();
    CharacterService().AgeUpCharacter(player);
    CharacterService().SaveMainCharacterDataToFile();
    test::StepFrames(CharacterService::FramesBeforeSave);
    EXPECT_EQ(PreviousAge(), 21);
    EXPECT_EQ(SavedAge(), 22);
    EXPECT_EQ(writes, 2);

    // Each year after it copies the file, however the newer saves crowd the writer.
    for (int year = 0; year < 3; ++year) {
        CharacterService().SaveMainCharacterDataPreviousYear();
        CharacterService().AgeUpCharacter(player);
        CharacterService().SaveMainCharacterDataToFile();
        test::StepFrames(CharacterService::FramesBeforeSave);
    }
    EXPECT_EQ(writes, 5);
    EXPECT_EQ(PreviousAge(), 24);
    EXPECT_EQ(SavedAge(), 25);

    test::Restart();
    ASSERT_TRUE(CharacterService().LoadMainCharacterDataFromFile(true));
    CharacterService().SaveMainCharacterDataPreviousYear();
    EXPECT_EQ(PreviousAge(), 25);

    PlayerAged(40);
    CharacterService().SaveMainCharacterDataPreviousYear();
    EXPECT_EQ(PreviousAge(), 40);
    engine::SetLogSink([](std::string_view) {});
}

// The copy of last year holds the life let go until the next life's first year is copied over it; the look of a
// person whom only that copy named goes then, not with the life after.
TEST(CharacterService, ThePeopleOfALifeLetGoGoOnceTheCopyOfLastYearNoLongerNamesThem)
{
    // The list of lives in progress, as the game keeps it: the life that ended is no longer in it.
    const auto listOnly = [](const Ref<MainCharacter>& life) {
        const auto lives = New<AllMainCharacters>();
        lives->AddToMainCharacters(life);
        CharacterService().SaveAllMainCharactersInProgress(lives);
    };
    listOnly(PlayerAged(50));
    std::string look;
    {
        const auto wife = RelationAged(48, RelationshipType::Wife);
        Looks::Of(wife);
        look = "characterData_" + wife->IdentityString() + ".json";
    }
    CharacterService().SaveMainCharacterDataToFileFirstTime();
    CharacterService().SaveMainCharacterDataPreviousYear();
    test::StepFrames();
    DataFolder::Flush();
    ASSERT_TRUE(DataFolder::Exists(look));

    listOnly(PlayerAged(0));
    CharacterService().SaveMainCharacterDataToFileFirstTime();
    test::StepFrames();
    DataFolder::Flush();
    EXPECT_TRUE(DataFolder::Exists(look)) << "the copy of last year still names her";

    CharacterService().SaveMainCharacterDataPreviousYear();
    test::StepFrames();
    DataFolder::Flush();
    EXPECT_FALSE(DataFolder::Exists(look));
}

TEST(CharacterService, GoesBackAYearButNeverToADamagedOne)
{
    const auto player = PlayerAged(20);
    CharacterService().SaveMainCharacterDataToFileFirstTime();
    CharacterService().SaveMainCharacterDataPreviousYear();
    CharacterService().AgeUpCharacter(player);
    EXPECT_TRUE(CharacterService().LoadMainCharacterDataFromPreviousYear());
    EXPECT_EQ(CharacterService::GET_MainCharacterData()->Age(), 20);

    CharacterService().SET_MainCharacterData(player);
    DataFolder::Write("maincharacterkey_previous", "{\"Gener");
    EXPECT_FALSE(CharacterService().LoadMainCharacterDataFromPreviousYear());
    EXPECT_EQ(CharacterService::GET_MainCharacterData(), player);
}

TEST(CharacterService, SetsAsideALifeThatCannotBePlayed)
{
    const std::pair<const char*, const char*> damages[] = {
        {"\"CharacterStatsData\":", "\"CharacterStatsData\":null,\"x\":"},
        {"\"RelationshipsList\":[", "\"RelationshipsList\":[null,"},
        {"\"CharacterStorylineLogsData\":[]", "\"CharacterStorylineLogsData\":[null]"},
        {"\"MainScreenAlerts\":{", "\"MainScreenAlerts\":null,\"x\":{"},
        {"\"Tom\"", "\"\""},
        // Read as blanks, as control characters always are, so the name is blank.
        {"\"Tom\"", "\"\\u0000\\a\""},
        {"{", "["}};
    int told = 0;
    CharacterService::OnSaveDamaged.Subscribe(engine::WholeRun(), [&](CharacterService::SaveDamage) { ++told; });
    for (const auto& [whole, damaged] : damages) {
        PlayerAged(20);
        RelationAged(50, RelationshipType::Mother);
        CharacterService().SaveMainCharacterDataToFileFirstTime();
        Damage("maincharacterkey", whole, damaged);
        const auto file = DataFolder::Read("maincharacterkey");

        EXPECT_FALSE(CharacterService().LoadMainCharacterDataFromFile(true)) << damaged;
        EXPECT_FALSE(CharacterService().HasSavedLife());
        EXPECT_TRUE(DataFolder::Read("maincharacterkey.corrupt") == file);
    }
    EXPECT_EQ(told, std::ssize(damages));
}

// A control character in a saved name is never shown: it reads as a blank, and is saved so from then on.
TEST(CharacterService, AControlCharacterInASavedNameReadsAsABlank)
{
    PlayerAged(20);
    CharacterService().SaveMainCharacterDataToFileFirstTime();
    Damage("maincharacterkey", "\"Tom\"", "\"T\\u0000o\\u001bm\"");
    ASSERT_TRUE(CharacterService().LoadMainCharacterDataFromFile(true));
    EXPECT_EQ(CharacterService::GET_MainCharacterData()->FirstName(), "T o m");
    CharacterService().SaveMainCharacterDataToFile();
    test::Restart();
    EXPECT_THAT(DataFolder::Read("maincharacterkey").value(), testing::HasSubstr("\"FirstName\":\"T o m\""));
}

// A damaged life of the list comes back as the list's copy holds it, when the copy has it.
TEST(CharacterService, OneDamagedLifeDoesNotCostTheOthers)
{
    const auto lives = CharacterService().FetchUsers();
    lives->AddToMainCharacters(PlayerAged(1));
    lives->AddToMainCharacters(PlayerAged(2));
    CharacterService().SaveAllMainCharactersInProgress(lives);
    DataFolder::Remove("fetchAllmainCharacters_previous");
    Damage("fetchAllmainCharacters", "\"Tom\"", "null");

    EXPECT_EQ(CharacterService().FetchUsers()->MainCharacters().size(), 1u);
    EXPECT_EQ(CharacterService().FetchUsers()->MainCharacters().at(0)->Age(), 2);
    EXPECT_TRUE(DataFolder::Exists("fetchAllmainCharacters.corrupt"));

    // Listed again, the two are in the list and in its copy.
    CharacterService().SaveAllMainCharactersInProgress(lives);
    Damage("fetchAllmainCharacters", "\"Tom\"", "null");
    const auto listed = CharacterService().FetchUsers()->MainCharacters();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed.at(0)->Age() + listed.at(1)->Age(), 3);
}

// The life file is kept aside and the year before, which the next Live tap would write over, becomes the life.
TEST(CharacterService, ADamagedLifeGoesOnFromTheYearBefore)
{
    std::vector<CharacterService::SaveDamage> told;
    CharacterService::OnSaveDamaged.Subscribe(engine::WholeRun(),
                                              [&](CharacterService::SaveDamage damage) { told.push_back(damage); });
    const auto player = PlayerAged(20);
    CharacterService().SaveMainCharacterDataToFileFirstTime();
    CharacterService().SaveMainCharacterDataPreviousYear();
    CharacterService().AgeUpCharacter(player);
    CharacterService().SaveMainCharacterDataToFile();
    test::StepFrames(CharacterService::FramesBeforeSave);
    Damage("maincharacterkey", "\"Tom\"", "null");

    EXPECT_TRUE(CharacterService().LoadMainCharacterDataFromFile(true));
    EXPECT_EQ(CharacterService::GET_MainCharacterData()->Age(), 20);
    EXPECT_TRUE(DataFolder::Exists("maincharacterkey.corrupt"));
    EXPECT_TRUE(DataFolder::Exists("maincharacterkey_previous"));
    test::Restart();
    EXPECT_TRUE(CharacterService().LoadMainCharacterDataFromFile(true));
    EXPECT_EQ(CharacterService::GET_MainCharacterData()->Age(), 20);
    EXPECT_THAT(told, testing::ElementsAre(CharacterService::SaveDamage::WentBackAYear));
}

// The game writes a check beside every file, so a life without its check, among files that keep theirs, is damaged:
// it goes on from the year before. Where no copy of the life has its check, the newest opens as it reads, told once.
TEST(CharacterService, ALifeWithoutItsCheckGoesOnFromTheYearBeforeOrOpensAsItReadsWhenNoCopyHasOne)
{
    const auto check = [](const char* key) { return DataFolder::PathOf(key).string() + "%check"; };
    const auto player = PlayerAged(20);
    CharacterService().SaveAllMainCharactersInProgress(New<AllMainCharacters>());
    CharacterService().SaveMainCharacterDataToFileFirstTime();
    CharacterService().SaveMainCharacterDataPreviousYear();
    CharacterService().AgeUpCharacter(player);
    CharacterService().SaveMainCharacterDataToFile();
    test::StepFrames(CharacterService::FramesBeforeSave);
    DataFolder::Flush();
    const std::string yearBefore = DataFolder::Read("maincharacterkey_previous").value();
    Damage("maincharacterkey", "\"Tom\"", "\"Tim\"");
    const std::string changed = DataFolder::Read("maincharacterkey").value();
    std::vector<CharacterService::SaveDamage> told;
    const auto start = [&] {
        test::Restart();
        CharacterService::OnSaveDamaged.Subscribe(engine::WholeRun(),
                                                  [&](CharacterService::SaveDamage damage) { told.push_back(damage); });
        return CharacterService().LoadMainCharacterDataFromFile(true);
    };

    std::filesystem::remove(check("maincharacterkey"));
    ASSERT_TRUE(start());
    EXPECT_EQ(CharacterService::GET_MainCharacterData()->FirstName(), "Tom");
    EXPECT_EQ(CharacterService::GET_MainCharacterData()->Age(), 20);
    EXPECT_TRUE(DataFolder::Read("maincharacterkey.corrupt") == changed);
    EXPECT_THAT(told, testing::ElementsAre(CharacterService::SaveDamage::WentBackAYear));

    told.clear();
    WriteBehind("maincharacterkey", changed);
    WriteBehind("maincharacterkey_previous", yearBefore);
    std::filesystem::remove(check("maincharacterkey"));
    std::filesystem::remove(check("maincharacterkey_previous"));
    ASSERT_TRUE(start());
    EXPECT_EQ(CharacterService::GET_MainCharacterData()->FirstName(), "Tim");
    EXPECT_EQ(CharacterService::GET_MainCharacterData()->Age(), 21);
    EXPECT_THAT(told, testing::ElementsAre(CharacterService::SaveDamage::LifeUnchecked));
    EXPECT_TRUE(std::filesystem::exists(check("maincharacterkey")));
    ASSERT_TRUE(start());
    EXPECT_EQ(CharacterService::GET_MainCharacterData()->Age(), 21);
    EXPECT_EQ(told.size(), 1u);
}

// What a damaged or edited file may hold: an age at the top of the range, a name that shows as nothing, two lives of
// one identity.
TEST(CharacterService, ReadsNoLifeThatWouldBreakTheGame)
{
    const auto player = PlayerAged(20);
    player->CharacterPersonalData()->SetAge(std::numeric_limits<int>::max());
    CharacterService().AgeUpCharacter(player);
    EXPECT_EQ(player->Age(), std::numeric_limits<int>::max());

    for (const char* unseen : {"\u2028\u2029", "\u205F\u1680", "\u0085\u180E", "\u3164\u115F", "\u200D\uFE0F"}) {
        player->CharacterPersonalData()->SetFirstName(unseen);
        CharacterService().SaveMainCharacterDataToFileFirstTime();
        EXPECT_FALSE(CharacterService().LoadMainCharacterDataFromFile(true)) << unseen;
    }

    const auto lives = New<AllMainCharacters>();
    const auto listed = PlayerAged(30);
    lives->AddToMainCharacters(listed);
    lives->AddToMainCharacters(listed);
    lives->AddToMainCharacters(PlayerAged(31));
    CharacterService().SaveAllMainCharactersInProgress(lives);
    Damage("fetchAllmainCharacters", lives->MainCharacters().at(2)->IdentityString(), listed->IdentityString());
    const auto fetched = CharacterService().FetchUsers()->MainCharacters();
    ASSERT_EQ(fetched.size(), 2u);
    EXPECT_EQ(fetched.at(1)->Age(), 31);
    EXPECT_NE(fetched.at(0)->IdentityString(), fetched.at(1)->IdentityString());
    EXPECT_EQ(CharacterService().FetchUsers()->MainCharacters().at(1)->IdentityString(),
              fetched.at(1)->IdentityString());

    // The current life carries the identity of a listed one, and yet is another person.
    const auto other = PlayerAged(50, GenderType::Female);
    CharacterService().SaveMainCharacterDataToFileFirstTime();
    Damage("maincharacterkey", other->IdentityString(), listed->IdentityString());
    ASSERT_TRUE(CharacterService().LoadMainCharacterDataFromFile(true));
    const auto shown = LivesInProgressController::FetchWithCurrentLife()->MainCharacters();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown.at(0)->Age(), 30);
    EXPECT_EQ(shown.at(2)->Age(), 50);
    EXPECT_NE(shown.at(2)->IdentityString(), listed->IdentityString());
}

// A number or text past what the game ever saves is damage: the life goes on from the year before.
TEST(CharacterService, AnAgeOrNameBeyondWhatTheGameSavesIsDamage)
{
    const std::string longName(41, 'a');
    const std::pair<std::string, std::string> damages[] = {
        {R"("Age":30)", R"("Age":2147483647)"},
        {R"("Age":30)", R"("Age":2147483648)"},
        {R"("Age":30)", R"("Age":9223372036854775807)"},
        {R"("Age":30)", R"("Age":1e308)"},
        {R"("Age":30)", R"("Age":-1)"},
        {R"("Age":30)", R"("Age":151)"},
        {R"("FirstName":"Tom")", R"("FirstName":")" + longName + "\""}};
    for (const auto& [whole, damaged] : damages) {
        SCOPED_TRACE(damaged.substr(0, 30));
        PlayerAged(30);
        CharacterService().SaveMainCharacterDataToFileFirstTime();
        CharacterService().SaveMainCharacterDataPreviousYear();
        DataFolder::Flush();
        Damage("maincharacterkey", whole, damaged);
        EXPECT_TRUE(CharacterService().LoadMainCharacterDataFromFile(true));
        EXPECT_EQ(CharacterService::GET_MainCharacterData()->Age(), 30);
        EXPECT_EQ(CharacterService::GET_MainCharacterData()->FirstName(), "Tom");
        EXPECT_TRUE(DataFolder::Exists("maincharacterkey.corrupt"));
    }
    PlayerAged(150)->CharacterPersonalData()->SetFirstName(std::string(40, 'a'));
    CharacterService().SaveMainCharacterDataToFileFirstTime();
    ASSERT_TRUE(CharacterService().LoadMainCharacterDataFromFile(true));
    EXPECT_EQ(CharacterService::GET_MainCharacterData()->Age(), 150);
}

// When another life took the identity of the life in play, the life in play keeps it, and the list shows it once.
TEST(CharacterService, TheLifeInPlayIsListedOnceWhenAnotherTookItsIdentity)
{
    const auto other = PlayerAged(60, GenderType::Female);
    other->CharacterPersonalData()->SetBirthDate("1966-03-02");
    const auto player = PlayerAged(30);
    player->CharacterPersonalData()->SetBirthDate("1996-07-11");
    const std::string identity = player->IdentityString();
    const auto lives = New<AllMainCharacters>();
    lives->AddToMainCharacters(other);
    lives->AddToMainCharacters(player);
    CharacterService().SaveAllMainCharactersInProgress(lives);
    CharacterService().SaveMainCharacterDataToFileFirstTime();
    Damage("fetchAllmainCharacters", other->IdentityString(), identity);
    ASSERT_TRUE(CharacterService().LoadMainCharacterDataFromFile(true));
    const auto shown = LivesInProgressController::FetchWithCurrentLife()->MainCharacters();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown.at(0), CharacterService::GET_MainCharacterData());
    EXPECT_EQ(shown.at(0)->IdentityString(), identity);
    EXPECT_EQ(shown.at(1)->Age(), 60);
    EXPECT_NE(shown.at(1)->IdentityString(), identity);
}

// Ada, 33, and the life in play listed at its birth; the life in play then saved at 40. Gives Ada's identity and the
// life in play's.
std::pair<std::string, std::string> ListAdaAndTheLifeInPlayAtBirthThenSaveItAtForty()
{
    const auto other = PlayerAged(33, GenderType::Female);
    other->CharacterPersonalData()->SetFirstName("Ada");
    const auto player = PlayerAged(0);
    player->CharacterPersonalData()->SetBirthDate("1996-07-11");
    const auto lives = New<AllMainCharacters>();
    lives->AddToMainCharacters(other);
    lives->AddToMainCharacters(player);
    CharacterService().SaveAllMainCharactersInProgress(lives);
    player->CharacterPersonalData()->SetAge(40);
    CharacterService().SaveMainCharacterDataToFileFirstTime();
    return {other->IdentityString(), player->IdentityString()};
}

// When the list's entry of the life in play took another's identity, years before the life is now, that entry is the
// life in play and is listed once, as it is now.
TEST(CharacterService, TheLifeInPlayIsListedOnceWhenItsEntryTookAnothersIdentity)
{
    const auto [adas, identity] = ListAdaAndTheLifeInPlayAtBirthThenSaveItAtForty();
    Damage("fetchAllmainCharacters", identity, adas);
    test::Restart();
    ASSERT_TRUE(CharacterService().LoadMainCharacterDataFromFile(true));
    const auto shown = LivesInProgressController::FetchWithCurrentLife()->MainCharacters();
    std::vector<std::pair<std::string, int>> listed;
    for (const auto& life : shown)
        listed.emplace_back(life->FirstName(), life->Age());
    EXPECT_THAT(listed, testing::UnorderedElementsAre(std::pair<std::string, int>("Ada", 33),
                                                      std::pair<std::string, int>("Tom", 40)));
    const auto current = std::ranges::find(shown, CharacterService::GET_MainCharacterData());
    ASSERT_NE(current, shown.end());
    EXPECT_EQ((*current)->IdentityString(), identity);
}

// When the file of the life in play took another life's identity, its check written to match, as a copy from another
// folder would be, the life takes back the identity of its own entry, listed at its birth: each life is listed once.
TEST(CharacterService, TheLifeInPlayIsListedOnceWhenItsFileTookAnothersIdentity)
{
    const auto [adas, identity] = ListAdaAndTheLifeInPlayAtBirthThenSaveItAtForty();
    const std::string field = "\"IdentityString\":\"";
    Damage("maincharacterkey", field + identity, field + adas);
    test::Restart();
    ASSERT_TRUE(CharacterService().LoadMainCharacterDataFromFile(true));
    for (int open = 0; open < 2; ++open) {
        const auto shown = LivesInProgressController::FetchWithCurrentLife();
        CharacterService().SaveAllMainCharactersInProgress(shown);
        std::vector<std::pair<std::string, int>> listed;
        for (const auto& life : shown->MainCharacters())
            listed.emplace_back(life->FirstName(), life->Age());
        EXPECT_THAT(listed, testing::UnorderedElementsAre(std::pair<std::string, int>("Ada", 33),
                                                          std::pair<std::string, int>("Tom", 40)));
    }
    EXPECT_EQ(CharacterService::GET_MainCharacterData()->IdentityString(), identity);
    test::StepFrames();
    test::Restart();
    ASSERT_TRUE(CharacterService().LoadMainCharacterDataFromFile(true));
    EXPECT_EQ(CharacterService::GET_MainCharacterData()->IdentityString(), identity);
}

// A folder saved before the list was kept twice has its copy from the first list read whole.
TEST(CharacterService, AListReadWholeIsKeptTwiceWhereNoListBeforeItWasKept)
{
    const auto lives = New<AllMainCharacters>();
    lives->AddToMainCharacters(PlayerAged(50));
    lives->AddToMainCharacters(PlayerAged(30));
    CharacterService().SaveAllMainCharactersInProgress(lives);
    ASSERT_TRUE(DataFolder::Remove("fetchAllmainCharacters_previous"));
    test::Restart();
    EXPECT_EQ(CharacterService().FetchUsers()->MainCharacters().size(), 2u);
    EXPECT_TRUE(DataFolder::Exists("fetchAllmainCharacters_previous"));
    WriteBehind("fetchAllmainCharacters", "");
    test::Restart();
    EXPECT_EQ(CharacterService().FetchUsers()->MainCharacters().size(), 2u);
}

// An empty folder given the lives of a woman of 60 and a man of 45, each with a look, and the life in play at 30,
// all saved and on disk; gives the names of the two looks. The lives are let go on return, as a run that ends lets
// them go.
std::vector<std::string> SaveThreeLivesWithLooks()
{
    for (const auto& file : std::filesystem::directory_iterator(DataFolder::Path()))
        std::filesystem::remove(file);
    std::vector<std::string> looks;
    const auto lives = New<AllMainCharacters>();
    for (const auto& [age, gender] : {std::pair{60, GenderType::Female}, std::pair{45, GenderType::Male}}) {
        const auto other = PlayerAged(age, gender);
        Looks::Of(other);
        looks.push_back("characterData_" + other->IdentityString() + ".json");
        lives->AddToMainCharacters(other);
    }
    lives->AddToMainCharacters(PlayerAged(30));
    CharacterService().SaveAllMainCharactersInProgress(lives);
    CharacterService().SaveMainCharacterDataToFileFirstTime();
    test::StepFrames();
    DataFolder::Flush();
    return looks;
}

// A list of lives damaged in any way, even where its check vouches for it, is set aside and its lives come back from
// the list's copy, with the player told; no sweep, in that run or the next, takes a file of theirs.
TEST(CharacterService, ADamagedListOfLivesBringsItsLivesBackAndLosesNoFileOfTheirs)
{
    const auto check = [] { return DataFolder::PathOf("fetchAllmainCharacters").string() + "%check"; };
    const auto flipped = [] {
        std::string file = DataFolder::Read("fetchAllmainCharacters").value();
        file[file.size() / 2] ^= 8;
        return file;
    };
    using Damage = std::pair<const char*, std::function<void()>>;
    const Damage damages[] = {
        {"cut to nothing", [&] { WriteBehind("fetchAllmainCharacters", ""); }},
        {"a bit flipped", [&] { WriteBehind("fetchAllmainCharacters", flipped()); }},
        {"a list for the record", [] { WriteBehind("fetchAllmainCharacters", "\xEF\xBB\xBF[]"); }},
        {"none of its members", [] { DataFolder::Write("fetchAllmainCharacters", "\xEF\xBB\xBF{}"); }},
        {"another shape", [] { DataFolder::Write("fetchAllmainCharacters", "\xEF\xBB\xBF{\"a\":\"b\"}"); }},
        {"a null list", [] { DataFolder::Write("fetchAllmainCharacters", "\xEF\xBB\xBF{\"MainCharacters\":null}"); }},
        {"a map for the list",
         [] { DataFolder::Write("fetchAllmainCharacters", "\xEF\xBB\xBF{\"MainCharacters\":{}}"); }},
        {"its check lost", [&] { std::filesystem::remove(check()); }},
        {"its check damaged", [&] { WriteBehind(check(), "0123456789abcdef\n0123456789abcdef\n"); }},
        {"deleted", [] { std::filesystem::remove(DataFolder::PathOf("fetchAllmainCharacters")); }},
    };
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        const std::vector<std::string> looks = SaveThreeLivesWithLooks();
        damage();
        std::vector<CharacterService::SaveDamage> told;
        for (int run = 0; run < 2; ++run) {
            test::Restart();
            CharacterService::OnSaveDamaged.Subscribe(
                engine::WholeRun(), [&](CharacterService::SaveDamage damage) { told.push_back(damage); });
            ASSERT_TRUE(CharacterService().LoadMainCharacterDataFromFile(true));
            const auto listed = LivesInProgressController::FetchWithCurrentLife()->MainCharacters();
            std::vector<int> ages;
            for (const auto& life : listed)
                ages.push_back(life->Age());
            EXPECT_THAT(ages, testing::UnorderedElementsAre(60, 45, 30));
            test::StepFrames(2);
            DataFolder::Flush();
            for (const std::string& look : looks)
                EXPECT_TRUE(DataFolder::Exists(look)) << look;
        }
        EXPECT_THAT(told, testing::ElementsAre(CharacterService::SaveDamage::ListRestored));
        test::Restart();
    }
}

// A folder of an earlier build, with no checks and no copy of its list, whose list is damaged before its first start
// here: lives that cannot be brought back leave the list, with the player told, and no sweep, in that run or a later
// one, deletes the look of a life that only the list set aside held.
TEST(CharacterService, NoSweepTakesTheLooksOfLivesOnlyInAListSetAside)
{
    const auto bytes = [] { return DataFolder::Read("fetchAllmainCharacters").value(); };
    using Damage = std::pair<const char*, std::function<void()>>;
    const Damage damages[] = {
        {"cut to nothing", [] { WriteBehind("fetchAllmainCharacters", ""); }},
        {"cut in half", [&] { WriteBehind("fetchAllmainCharacters", bytes().substr(0, bytes().size() / 2)); }},
        {"a bit flipped",
         [&] {
             std::string file = bytes();
             file[file.find('{', 4)] ^= 2;
             WriteBehind("fetchAllmainCharacters", file);
         }},
        {"a list for the record", [] { WriteBehind("fetchAllmainCharacters", "\xEF\xBB\xBF[]"); }},
        {"another shape", [] { WriteBehind("fetchAllmainCharacters", "\xEF\xBB\xBF{\"a\":\"b\"}"); }},
    };
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        const std::vector<std::string> looks = SaveThreeLivesWithLooks();
        damage();
        test::Restart();
        std::filesystem::remove(DataFolder::PathOf("fetchAllmainCharacters_previous"));
        for (const auto& file : std::filesystem::directory_iterator(DataFolder::Path()))
            if (DataFolder::IsCheckFile(file.path()))
                std::filesystem::remove(file);
        std::vector<CharacterService::SaveDamage> told;
        for (int run = 0; run < 3; ++run) {
            test::Restart();
            CharacterService::OnSaveDamaged.Subscribe(
                engine::WholeRun(), [&](CharacterService::SaveDamage damage) { told.push_back(damage); });
            ASSERT_TRUE(CharacterService().LoadMainCharacterDataFromFile(true));
            const auto listed = LivesInProgressController::FetchWithCurrentLife();
            CharacterService().SaveAllMainCharactersInProgress(listed);
            EXPECT_TRUE(listed->MainCharacters().size() == 3 || !told.empty());
            test::StepFrames(2);
            DataFolder::Flush();
            for (const std::string& look : looks)
                EXPECT_TRUE(std::filesystem::exists(DataFolder::PathOf(look))) << look << " after start " << run + 1;
        }
        test::Restart();
    }
}

Ref<MainCharacter> BornAs(const std::string& name)
{
    NationalityDataService nationalities;
    const auto place = nationalities.ChoiceOf(nationalities.GetCountryData(CountryCodeType::FR));
    LifeDataService().StartNewLife(name, "Hale", GenderType::Female, place, true, false);
    return CharacterService::GET_MainCharacterData();
}

// The lives that a damaged list brings back are as they were last listed whole, from the copy written after the list;
// where the copy is damaged or gone too, what still reads of the damaged list is taken. Anna's twelve years, listed as
// Bert was born, are never lost.
TEST(CharacterService, ADamagedListBringsItsLivesBackAsTheyWereLastListed)
{
    const auto flipped = [](const char* key, std::string_view near) {
        std::ifstream onDisk(DataFolder::PathOf(key), std::ios::binary);
        std::string file{std::istreambuf_iterator<char>(onDisk), {}};
        const size_t at = near.empty() ? file.size() / 2 : file.find(near) + near.size() - 2;
        file.at(at) ^= 1;
        WriteBehind(key, file);
    };
    // Inside Bert's family name, where the list still parses.
    const std::string bertsName = "\"FirstName\":\"Bert\",\"LastName\":\"Hale\"";
    // The list and its check as Anna's birth left them.
    std::pair<std::string, std::string> listAtBirth;
    using Damage = std::pair<const char*, std::function<void()>>;
    const Damage damages[] = {
        {"a bit flipped in the list", [&] { flipped("fetchAllmainCharacters", ""); }},
        {"the list cut short",
         [] {
             const std::string file = DataFolder::Read("fetchAllmainCharacters").value();
             WriteBehind("fetchAllmainCharacters", file.substr(0, file.size() / 3));
         }},
        {"the list missing", [] { std::filesystem::remove(DataFolder::PathOf("fetchAllmainCharacters")); }},
        {"the copy damaged too",
         [&] {
             flipped("fetchAllmainCharacters", bertsName);
             flipped("fetchAllmainCharacters_previous", "");
         }},
        {"the copy missing",
         [&] {
             flipped("fetchAllmainCharacters", bertsName);
             ASSERT_TRUE(DataFolder::Remove("fetchAllmainCharacters_previous"));
         }},
        {"the list cut in Bert's entry and the copy damaged",
         [&] {
             const std::string file = DataFolder::Read("fetchAllmainCharacters").value();
             WriteBehind("fetchAllmainCharacters", file.substr(0, file.find(bertsName)));
             flipped("fetchAllmainCharacters_previous", "");
         }},
        {"the copy a save behind, as an earlier build kept it",
         [&] {
             flipped("fetchAllmainCharacters", bertsName);
             WriteBehind("fetchAllmainCharacters_previous", listAtBirth.first);
             WriteBehind(DataFolder::CheckPathOf(DataFolder::PathOf("fetchAllmainCharacters_previous")),
                         listAtBirth.second);
         }},
    };
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        for (const auto& file : std::filesystem::directory_iterator(DataFolder::Path()))
            std::filesystem::remove(file);
        BornAs("Anna");
        test::StepFrames();
        DataFolder::Flush();
        const auto onDisk = [](const std::filesystem::path& file) {
            std::ifstream in(file, std::ios::binary);
            return std::string{std::istreambuf_iterator<char>(in), {}};
        };
        const auto list = DataFolder::PathOf("fetchAllmainCharacters");
        listAtBirth = {onDisk(list), onDisk(DataFolder::CheckPathOf(list))};
        for (int year = 0; year < 12; ++year) {
            CharacterService().AgeUpCharacter(CharacterService::GET_MainCharacterData());
            CharacterService().SaveMainCharacterDataToFile();
            test::StepFrames();
        }
        BornAs("Bert");
        test::StepFrames();
        DataFolder::Flush();
        ASSERT_NE(DataFolder::Read("fetchAllmainCharacters").value().find(bertsName), std::string::npos);
        damage();

        test::Restart();
        std::vector<CharacterService::SaveDamage> told;
        CharacterService::OnSaveDamaged.Subscribe(engine::WholeRun(),
                                                  [&](CharacterService::SaveDamage damage) { told.push_back(damage); });
        ASSERT_TRUE(CharacterService().LoadMainCharacterDataFromFile(true));
        const auto lives = LivesInProgressController::FetchWithCurrentLife();
        std::vector<std::pair<std::string, int>> listed;
        for (const auto& life : lives->MainCharacters())
            listed.emplace_back(life->FirstName(), life->Age());
        EXPECT_THAT(listed, testing::UnorderedElementsAre(std::pair<std::string, int>("Anna", 12),
                                                          std::pair<std::string, int>("Bert", 0)));
        EXPECT_THAT(told, testing::ElementsAre(CharacterService::SaveDamage::ListRestored));
        test::Restart();
    }
}

TEST(CharacterService, OnlyAWomanOver35LosesFertility)
{
    const auto lossOf = [](int age, GenderType gender) {
        const auto person = PersonAged(age, gender);
        person->CharacterStatsData()->SetFertility(50);
        CharacterService().DropFertilityStatForFemaleCharacterGradually(person);
        return 50 - person->CharacterStatsData()->Fertility();
    };
    EXPECT_EQ(lossOf(35, GenderType::Female), 0);
    EXPECT_EQ(lossOf(60, GenderType::Male), 0);
    EXPECT_THAT(lossOf(36, GenderType::Female), testing::AnyOf(1, 2));
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
