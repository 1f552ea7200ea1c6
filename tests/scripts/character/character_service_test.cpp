#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/save_form.h"
#include "engine/storage/save_store.h"
#include "scripts/character/avatar/looks.h"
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

TEST(CharacterService, OnlyTheFirstTimeSaveCreatesTheFileAndNoPlaceholderOverwritesIt)
{
    PlayerAged(20);
    CharacterService::SaveMainCharacterDataToFile();
    CharacterService::SaveMainCharacterDataPreviousYear();
    EXPECT_TRUE(std::filesystem::is_empty(DataFolder::Path()));

    CharacterService::SaveMainCharacterDataToFileFirstTime();
    test::Restart();
    CharacterService::SaveMainCharacterDataToFile();
    EXPECT_TRUE(CharacterService::LoadMainCharacterDataFromFile(false));
    EXPECT_EQ(CharacterService::GET_MainCharacterData()->Age(), 20);
}

TEST(CharacterService, ANamelessLifeIsNeverSavedOverARealOneAndTheLogSaysWhatWasDone)
{
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    PlayerAged(20);
    CharacterService::SaveMainCharacterDataToFileFirstTime();
    CharacterService::SaveMainCharacterDataToFile();
    test::StepFrames();
    CharacterService::GET_MainCharacterData()->CharacterPersonalData()->SetFirstName("");
    CharacterService::SaveMainCharacterDataToFile();
    CharacterService::SaveMainCharacterDataPreviousYear();
    CharacterService::LoadMainCharacterDataFromPreviousYear();
    engine::SetLogSink([](std::string_view) {});

    EXPECT_FALSE(DataFolder::Exists("maincharacterkey_previous"));
    EXPECT_TRUE(CharacterService::LoadMainCharacterDataFromFile(true));
    EXPECT_THAT(lines, testing::IsSupersetOf(
                           {"SAVE FUNCTION HAPPENED", "SAVED TO PREVIOUS YEAR", "LOADED FROM PREVIOUS YEAR"}));
    EXPECT_EQ(std::ranges::count(lines, "SAVE FUNCTION HAPPENED"), 1);
}

int SavedAge()
{
    return engine::SaveStore::Load<Ref<MainCharacter>>("maincharacterkey")->Age();
}

TEST(CharacterService, TheSavesOfAFrameWriteTheLifeOnceAsItEndsOrAsTheRunShutsDown)
{
    int writes = 0;
    engine::SetLogSink([&](std::string_view line) { writes += line == "SAVE FUNCTION HAPPENED"; });
    const auto player = PlayerAged(20);
    CharacterService::SaveMainCharacterDataToFileFirstTime();
    for (int save = 0; save < 3; ++save) {
        CharacterService::AgeUpCharacter(player);
        CharacterService::SaveMainCharacterDataToFile();
    }
    EXPECT_EQ(SavedAge(), 20);
    test::StepFrames();
    EXPECT_EQ(SavedAge(), 23);
    EXPECT_EQ(writes, 1);

    CharacterService::AgeUpCharacter(player);
    CharacterService::SaveMainCharacterDataToFile();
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
    CharacterService::SaveMainCharacterDataToFileFirstTime();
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
        CharacterService::AgeUpCharacter(player);
        CharacterService::SaveMainCharacterDataToFile();
        test::StepFrames();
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
    CharacterService::SaveMainCharacterDataToFileFirstTime();
    CharacterService::AgeUpCharacter(player);
    CharacterService::SaveMainCharacterDataToFile();
    CharacterService::SaveMainCharacterDataPreviousYear();
    CharacterService::AgeUpCharacter(player);
    CharacterService::SaveMainCharacterDataToFile();
    test::StepFrames();
    EXPECT_EQ(PreviousAge(), 21);
    EXPECT_EQ(SavedAge(), 22);
    EXPECT_EQ(writes, 2);

    // Each year after it copies the file, however the newer saves crowd the writer.
    for (int year = 0; year < 3; ++year) {
        CharacterService::SaveMainCharacterDataPreviousYear();
        CharacterService::AgeUpCharacter(player);
        CharacterService::SaveMainCharacterDataToFile();
        test::StepFrames();
    }
    EXPECT_EQ(writes, 5);
    EXPECT_EQ(PreviousAge(), 24);
    EXPECT_EQ(SavedAge(), 25);

    test::Restart();
    ASSERT_TRUE(CharacterService::LoadMainCharacterDataFromFile(true));
    CharacterService::SaveMainCharacterDataPreviousYear();
    EXPECT_EQ(PreviousAge(), 25);

    PlayerAged(40);
    CharacterService::SaveMainCharacterDataPreviousYear();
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
        CharacterService::SaveAllMainCharactersInProgress(lives);
    };
    listOnly(PlayerAged(50));
    std::string look;
    {
        const auto wife = RelationAged(48, RelationshipType::Wife);
        Looks::Of(wife);
        look = "characterData_" + wife->IdentityString() + ".json";
    }
    CharacterService::SaveMainCharacterDataToFileFirstTime();
    CharacterService::SaveMainCharacterDataPreviousYear();
    test::StepFrames();
    DataFolder::Flush();
    ASSERT_TRUE(DataFolder::Exists(look));

    listOnly(PlayerAged(0));
    CharacterService::SaveMainCharacterDataToFileFirstTime();
    test::StepFrames();
    DataFolder::Flush();
    EXPECT_TRUE(DataFolder::Exists(look)) << "the copy of last year still names her";

    CharacterService::SaveMainCharacterDataPreviousYear();
    test::StepFrames();
    DataFolder::Flush();
    EXPECT_FALSE(DataFolder::Exists(look));
}

TEST(CharacterService, GoesBackAYearButNeverToADamagedOne)
{
    const auto player = PlayerAged(20);
    CharacterService::SaveMainCharacterDataToFileFirstTime();
    CharacterService::SaveMainCharacterDataPreviousYear();
    CharacterService::AgeUpCharacter(player);
    EXPECT_TRUE(CharacterService::LoadMainCharacterDataFromPreviousYear());
    EXPECT_EQ(CharacterService::GET_MainCharacterData()->Age(), 20);

    CharacterService::SET_MainCharacterData(player);
    DataFolder::Write("maincharacterkey_previous", "{\"Gener");
    EXPECT_FALSE(CharacterService::LoadMainCharacterDataFromPreviousYear());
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
        {"{", "["}};
    int told = 0;
    CharacterService::OnSaveDamaged.Subscribe(engine::WholeRun(), [&](bool) { ++told; });
    for (const auto& [whole, damaged] : damages) {
        PlayerAged(20);
        RelationAged(50, RelationshipType::Mother);
        CharacterService::SaveMainCharacterDataToFileFirstTime();
        Damage("maincharacterkey", whole, damaged);
        const auto file = DataFolder::Read("maincharacterkey");

        EXPECT_FALSE(CharacterService::LoadMainCharacterDataFromFile(true)) << damaged;
        EXPECT_FALSE(CharacterService::HasSavedLife());
        EXPECT_TRUE(DataFolder::Read("maincharacterkey.corrupt") == file);
    }
    EXPECT_EQ(told, std::ssize(damages));
}

TEST(CharacterService, OneDamagedLifeDoesNotCostTheOthers)
{
    const auto lives = CharacterService::FetchUsers();
    lives->AddToMainCharacters(PlayerAged(1));
    lives->AddToMainCharacters(PlayerAged(2));
    CharacterService::SaveAllMainCharactersInProgress(lives);
    Damage("fetchAllmainCharacters", "\"Tom\"", "null");

    EXPECT_EQ(CharacterService::FetchUsers()->MainCharacters().size(), 1u);
    EXPECT_EQ(CharacterService::FetchUsers()->MainCharacters().at(0)->Age(), 2);
    EXPECT_TRUE(DataFolder::Exists("fetchAllmainCharacters.corrupt"));
}

// The life file is kept aside and the year before, which the next Live tap would write over, becomes the life.
TEST(CharacterService, ADamagedLifeGoesOnFromTheYearBefore)
{
    std::vector<bool> told;
    CharacterService::OnSaveDamaged.Subscribe(engine::WholeRun(), [&](bool wentBack) { told.push_back(wentBack); });
    const auto player = PlayerAged(20);
    CharacterService::SaveMainCharacterDataToFileFirstTime();
    CharacterService::SaveMainCharacterDataPreviousYear();
    CharacterService::AgeUpCharacter(player);
    CharacterService::SaveMainCharacterDataToFile();
    test::StepFrames();
    Damage("maincharacterkey", "\"Tom\"", "null");

    EXPECT_TRUE(CharacterService::LoadMainCharacterDataFromFile(true));
    EXPECT_EQ(CharacterService::GET_MainCharacterData()->Age(), 20);
    EXPECT_TRUE(DataFolder::Exists("maincharacterkey.corrupt"));
    EXPECT_TRUE(DataFolder::Exists("maincharacterkey_previous"));
    test::Restart();
    EXPECT_TRUE(CharacterService::LoadMainCharacterDataFromFile(true));
    EXPECT_EQ(CharacterService::GET_MainCharacterData()->Age(), 20);
    EXPECT_THAT(told, testing::ElementsAre(true));
}

// What a damaged or edited file may hold: an age at the top of the range, a name that shows as nothing, two lives of
// one identity.
TEST(CharacterService, ReadsNoLifeThatWouldBreakTheGame)
{
    const auto player = PlayerAged(20);
    player->CharacterPersonalData()->SetAge(std::numeric_limits<int>::max());
    CharacterService::AgeUpCharacter(player);
    EXPECT_EQ(player->Age(), std::numeric_limits<int>::max());

    for (const char* unseen : {"\u2028\u2029", "\u205F\u1680", "\u0085\u180E", "\u3164\u115F", "\u200D\uFE0F"}) {
        player->CharacterPersonalData()->SetFirstName(unseen);
        CharacterService::SaveMainCharacterDataToFileFirstTime();
        EXPECT_FALSE(CharacterService::LoadMainCharacterDataFromFile(true)) << unseen;
    }

    const auto lives = New<AllMainCharacters>();
    const auto listed = PlayerAged(30);
    lives->AddToMainCharacters(listed);
    lives->AddToMainCharacters(listed);
    lives->AddToMainCharacters(PlayerAged(31));
    CharacterService::SaveAllMainCharactersInProgress(lives);
    Damage("fetchAllmainCharacters", lives->MainCharacters().at(2)->IdentityString(), listed->IdentityString());
    const auto fetched = CharacterService::FetchUsers()->MainCharacters();
    ASSERT_EQ(fetched.size(), 2u);
    EXPECT_EQ(fetched.at(1)->Age(), 31);
    EXPECT_NE(fetched.at(0)->IdentityString(), fetched.at(1)->IdentityString());
    EXPECT_EQ(CharacterService::FetchUsers()->MainCharacters().at(1)->IdentityString(),
              fetched.at(1)->IdentityString());

    // The current life carries the identity of a listed one, and yet is another person.
    const auto other = PlayerAged(50, GenderType::Female);
    CharacterService::SaveMainCharacterDataToFileFirstTime();
    Damage("maincharacterkey", other->IdentityString(), listed->IdentityString());
    ASSERT_TRUE(CharacterService::LoadMainCharacterDataFromFile(true));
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
        CharacterService::SaveMainCharacterDataToFileFirstTime();
        CharacterService::SaveMainCharacterDataPreviousYear();
        DataFolder::Flush();
        Damage("maincharacterkey", whole, damaged);
        EXPECT_TRUE(CharacterService::LoadMainCharacterDataFromFile(true));
        EXPECT_EQ(CharacterService::GET_MainCharacterData()->Age(), 30);
        EXPECT_EQ(CharacterService::GET_MainCharacterData()->FirstName(), "Tom");
        EXPECT_TRUE(DataFolder::Exists("maincharacterkey.corrupt"));
    }
    PlayerAged(150)->CharacterPersonalData()->SetFirstName(std::string(40, 'a'));
    CharacterService::SaveMainCharacterDataToFileFirstTime();
    ASSERT_TRUE(CharacterService::LoadMainCharacterDataFromFile(true));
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
    CharacterService::SaveAllMainCharactersInProgress(lives);
    CharacterService::SaveMainCharacterDataToFileFirstTime();
    Damage("fetchAllmainCharacters", other->IdentityString(), identity);
    ASSERT_TRUE(CharacterService::LoadMainCharacterDataFromFile(true));
    const auto shown = LivesInProgressController::FetchWithCurrentLife()->MainCharacters();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown.at(0), CharacterService::GET_MainCharacterData());
    EXPECT_EQ(shown.at(0)->IdentityString(), identity);
    EXPECT_EQ(shown.at(1)->Age(), 60);
    EXPECT_NE(shown.at(1)->IdentityString(), identity);
}

// A list of lives that reads wrong, even where its check vouches for it, is set aside, and the folder is not swept on
// its strength: the files of the lives that it held stay.
TEST(CharacterService, AListOfLivesThatReadsWrongSweepsNoFileOfTheLivesItHeld)
{
    for (const char* list : {"{}", R"({"a":"b"})", R"({"MainCharacters":null})", R"({"MainCharacters":{}})"}) {
        SCOPED_TRACE(list);
        std::filesystem::remove(DataFolder::PathOf("fetchAllmainCharacters.corrupt"));
        const auto other = PlayerAged(60, GenderType::Female);
        Looks::Of(other);
        const std::string look = "characterData_" + other->IdentityString() + ".json";
        const auto player = PlayerAged(30);
        const auto lives = New<AllMainCharacters>();
        lives->AddToMainCharacters(other);
        lives->AddToMainCharacters(player);
        CharacterService::SaveAllMainCharactersInProgress(lives);
        CharacterService::SaveMainCharacterDataToFileFirstTime();
        test::StepFrames();
        DataFolder::Flush();
        ASSERT_TRUE(DataFolder::Exists(look));

        DataFolder::Write("fetchAllmainCharacters", std::string("\xEF\xBB\xBF") + list);
        ASSERT_TRUE(CharacterService::LoadMainCharacterDataFromFile(true));
        EXPECT_TRUE(CharacterService::FetchUsers()->MainCharacters().empty());
        test::StepFrames();
        DataFolder::Flush();
        EXPECT_TRUE(DataFolder::Exists(look));
        EXPECT_TRUE(DataFolder::Exists("fetchAllmainCharacters.corrupt"));
        test::Restart();
    }
}

TEST(CharacterService, OnlyAWomanOver35LosesFertility)
{
    const auto lossOf = [](int age, GenderType gender) {
        const auto person = PersonAged(age, gender);
        person->CharacterStatsData()->SetFertility(50);
        CharacterService::DropFertilityStatForFemaleCharacterGradually(person);
        return 50 - person->CharacterStatsData()->Fertility();
    };
    EXPECT_EQ(lossOf(35, GenderType::Female), 0);
    EXPECT_EQ(lossOf(60, GenderType::Male), 0);
    EXPECT_THAT(lossOf(36, GenderType::Female), testing::AnyOf(1, 2));
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
