#include "engine/storage/save_store.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "engine/storage/record_graph.h"
#include "engine/storage/save_form.h"
#include "engine/storage/unreferenced_files.h"
#include "tests/engine/storage/sample_records.h"
#include "tests/support/engine_test.h"

#include <atomic>
#include <csignal>
#include <fstream>
#include <sys/resource.h>
#include <thread>

namespace engine::samples {
namespace {

using Outcome = SaveStore::Outcome;

template <class T>
std::string Saved(const T& value)
{
    EXPECT_TRUE(SaveStore::Save("key", value));
    const std::string file = DataFolder::Read("key").value();
    EXPECT_EQ(file.substr(0, 3), "\xEF\xBB\xBF");
    return file.substr(3);
}

template <class T>
T Loaded(std::string_view text)
{
    DataFolder::Write("key", text);
    return SaveStore::Load<T>("key");
}

// Not counting the checks beside them.
int FilesInFolder()
{
    return static_cast<int>(std::ranges::count_if(std::filesystem::directory_iterator(DataFolder::Path()),
                                                  [](const auto& file) { return !DataFolder::IsCheckFile(file); }));
}

void WriteBehindTheFoldersBack(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::ssize(bytes));
}

Ref<Owner> Household()
{
    const auto owner = New<Owner>();
    const auto dog = New<Dog>();
    dog->SetName("Rex");
    dog->SetOwner(owner);
    owner->SetPets({dog, nullptr});
    owner->SetNumbers(New<List<int>>(std::vector{1, 2}));
    owner->SetFriend(New<Owner>());
    owner->Friend()->SetPets({dog});
    owner->Friend()->SetNumbers(owner->Numbers());
    owner->SetVisitor(New<Owner>());
    return owner;
}

Ref<Owner> ChainOfFriends(int length)
{
    const auto first = New<Owner>();
    Ref<Owner> last = first;
    while (--length > 0) {
        last->SetFriend(New<Owner>());
        last = last->Friend();
    }
    last->SetFriend(first);
    return first;
}

TEST(SaveStore, WritesCyclesSharedListsAndSubclassesAndRestoresTheirSharing)
{
    const std::string file = Saved(Household());
    EXPECT_EQ(file, R"({"Pets":[{"Tricks":3,"Name":"Rex","Owner":{"$ref":"0"},"$type":"Samples.Dog","$id":"2"},null],)"
                    R"("Numbers":{"$content":[1,2],"$id":"3"},)"
                    R"("Friend":{"Pets":[{"$ref":"2"}],"Numbers":{"$ref":"3"},"Friend":null},"$id":"0"})");

    const auto owner = SaveStore::Load<Ref<Owner>>("key");
    EXPECT_TRUE(owner->Pets().at(0).As<Dog>());
    EXPECT_EQ(owner->Pets().at(0)->Owner(), owner);
    EXPECT_EQ(owner->Pets().at(0), owner->Friend()->Pets().at(0));
    EXPECT_EQ(owner->Numbers(), owner->Friend()->Numbers());
    EXPECT_FALSE(owner->Visitor());
    EXPECT_EQ(Saved(owner), file);
}

TEST(SaveStore, WritesAndReadsEveryKindOfValue)
{
    const auto all = New<Everything>();
    all->SetFlag(true);
    all->SetSmall(-4);
    all->SetLarge(3'000'000'000);
    all->SetSingle(0.1f);
    all->SetDouble(100);
    all->SetExact(Decimal(1250, 2));
    all->SetNickname("");
    all->SetMood(Mood::Merry);
    all->SetHabits({Habit::Naps, Habit::Sings});
    all->SetBorn(DateTime::Parse("2024-05-01T00:00:00+02:00").value());
    all->SetTint({1, 0.5f, 0});
    all->SetPlace({1, 2, 3});
    all->SetQueue({5, 6});
    all->SetByMood({{Mood::Merry, 1}, {Mood::Calm, 2}});
    all->SetByYear({{9, {"a"}}, {3, {}}});
    all->SetMascot(nullptr);

    const std::string file = Saved(all);
    EXPECT_EQ(file, R"({"Flag":true,"Small":-4,"Large":3000000000,"Single":0.1,"Double":100.0,"Exact":12.5,)"
                    R"("Nickname":"","Mood":"Merry","Habits":"Sings,Naps","Born":"2024-05-01T00:00:00.0000000+02:00",)"
                    R"("Tint":{"r":1.0,"g":0.5,"b":0.0,"a":1.0},"Place":{"x":1.0,"y":2.0,"z":3.0},)"
                    R"("Turn":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},"Queue":[5,6],"ByMood":{"Merry":1,"Calm":2},)"
                    R"("ByYear":[{"Key":9,"Value":["a"]},{"Key":3,"Value":[]}],"Mascot":null})");
    EXPECT_EQ(Saved(SaveStore::Load<Ref<Everything>>("key")), file);
    EXPECT_THAT(Saved(New<Everything>()), testing::HasSubstr(R"("ByMood":{},"ByYear":{})"));
}

TEST(SaveStore, SpellsNumbersAndStrings)
{
    const std::pair<double, std::string> numbers[] = {{0.5, "0.5"},
                                                      {-50, "-50.0"},
                                                      {0.0001, "0.0001"},
                                                      {0.00001, "1E-05"},
                                                      {1e14, "100000000000000.0"},
                                                      {1e15, "1E+15"},
                                                      {-1.5e20, "-1.5E+20"},
                                                      {0.1 + 0.2, "0.30000000000000004"},
                                                      {-INFINITY, "-Infinity.0"}};
    for (const auto& [number, text] : numbers) {
        EXPECT_EQ(Saved(number), text);
        EXPECT_EQ(SaveStore::Load<double>("key"), number);
    }
    EXPECT_EQ(Saved(1234.56789f), "1234.568");

    // Every control character below the blank is spelt as JSON has it, the delete character stands as it is, and all
    // are read back as a blank: only the line break is kept.
    using namespace std::literals;
    const std::string text = "\"\\/\a\b\f\n\r\t\0\x01\x1f\x7f Zoë €😀"s;
    EXPECT_EQ(Saved(text),
              "\"\\\"\\\\/\\u0007\\b\\f\\n\\r\\t\\u0000\\u0001\\u001f\x7f Zo\\u00eb \\u20ac\\ud83d\\ude00\"");
    EXPECT_EQ(SaveStore::Load<std::string>("key"), "\"\\/   \n       Zoë €😀");
    // As earlier builds spelt two of them.
    EXPECT_EQ(Loaded<std::string>(R"("A\0B\aC\u0000")"), "A B C ");

    // Wherever an escape falls in a longer text.
    for (const auto& [letter, spelt] : {std::pair("\"", "\\\""),
                                        {"\n", "\\n"},
                                        {"é", "\\u00e9"},
                                        {"\x0E", "\\u000e"},
                                        {"\x1F", "\\u001f"},
                                        {"\x7F", "\x7F"}})
        for (size_t at = 0; at <= 17; ++at) {
            const std::string before(at, 'a'), after(17 - at, 'b');
            EXPECT_EQ(Saved(before + letter + after), '"' + before + spelt + after + '"') << at;
        }
}

// What a steady record keeps is what a save would compose afresh: after each change, shared, as a subclass, and read.
TEST(SaveStore, ComposesASteadyRecordAnewOnlyAfterAChange)
{
    const auto book = New<Notebook>();
    const auto note = New<Note>();
    note->SetWords("Buy \"milk\"");
    const auto pinned = New<PinnedNote>();
    pinned->SetWords("Call Zoë");
    book->SetNotes({note, pinned, note});
    const std::string first = Saved(book);
    EXPECT_EQ(first,
              R"({"Notes":[{"Words":"Buy \"milk\"","Stars":0,"$id":"2"},)"
              R"({"Pinned":true,"Words":"Call Zo\u00eb","Stars":0,"$type":"Samples.PinnedNote"},{"$ref":"2"}]})");
    EXPECT_EQ(Saved(book), first);
    ASSERT_TRUE(note->ComposedText());
    EXPECT_EQ(*note->ComposedText(), R"({"Words":"Buy \"milk\"","Stars":0})");
    EXPECT_FALSE(pinned->ComposedText());

    note->SetReads(5);
    EXPECT_TRUE(note->ComposedText());
    note->SetWords("Buy bread");
    EXPECT_THAT(Saved(book), testing::HasSubstr(R"({"Words":"Buy bread","Stars":0,"$id":"2"})"));
    note->Star();
    pinned->SetPinned(false);
    const std::string changed = Saved(book);
    EXPECT_THAT(changed, testing::HasSubstr(R"("Stars":1)"));
    EXPECT_THAT(changed, testing::HasSubstr(R"("Pinned":false)"));
    EXPECT_EQ(Saved(book), changed);

    // A record alone, and one of its own class read from the file, keep what a save composes for them.
    book->SetNotes({pinned});
    EXPECT_THAT(Saved(book), testing::HasSubstr("Samples.PinnedNote"));
    EXPECT_EQ(Saved(pinned), R"({"Pinned":false,"Words":"Call Zo\u00eb","Stars":0})");
    const auto loaded = Loaded<Ref<Notebook>>(changed);
    ASSERT_EQ(loaded->Notes().size(), 3u);
    ASSERT_TRUE(loaded->Notes()[0]->ComposedText());
    EXPECT_EQ(*loaded->Notes()[0]->ComposedText(), R"({"Words":"Buy bread","Stars":1})");
    EXPECT_EQ(Saved(loaded), changed);
    loaded->Notes()[0]->SetStars(9);
    const std::string starred = Saved(loaded);
    EXPECT_THAT(starred, testing::HasSubstr(R"({"Words":"Buy bread","Stars":9,"$id":"2"})"));

    // Put together on the writer's thread, for the file and for a copy that takes its place in the queue.
    DataFolder::Remove("key");
    ASSERT_TRUE(SaveStore::SaveLater("key", loaded));
    SaveStore::CopyLater("key", "copy");
    SaveStore::Flush();
    EXPECT_EQ(DataFolder::Read("key"), "\xEF\xBB\xBF" + starred);
    EXPECT_EQ(DataFolder::Read("copy"), "\xEF\xBB\xBF" + starred);
}

// The writer's thread puts a file together from the texts that its records kept when it was composed, even once they
// have changed or are gone.
TEST(SaveStore, AKeptTextOutlivesItsRecordUntilItsFileIsWritten)
{
    auto book = New<Notebook>();
    for (int index = 0; index < 2'000; ++index) {
        book->Notes().push_back(New<Note>());
        book->Notes().back()->SetWords("note number " + std::to_string(index) + " of a book soon gone");
    }
    const std::string composed = WriteSaveForm(TypeOfValue<Ref<Notebook>>, &book);
    ASSERT_TRUE(book->Notes().front()->ComposedText());

    std::atomic<bool> isHeld = true;
    DataFolder::Later([&isHeld] {
        while (isHeld)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    ASSERT_TRUE(SaveStore::SaveLater("book", book));
    ASSERT_TRUE(SaveStore::SaveLater("other", book));
    for (int index = 0; index < 1'000; ++index)
        book->Notes()[index]->SetWords("changed");
    book = nullptr;
    CycleCollector::Collect();
    std::vector<std::string> reuse(4'000, std::string(48, '#'));
    isHeld = false;
    SaveStore::Flush();
    EXPECT_TRUE(DataFolder::Read("book") == composed);
    EXPECT_TRUE(DataFolder::Read("other") == composed);
}

// A checked file from before a record gained members reads, and its members that are missing keep the constructor's
// values; whatever the writer would never have written is damage, and the file is unreadable.
TEST(SaveStore, KeepsTheConstructorsValueWhereAMemberIsMissingButAWrongOneIsDamage)
{
    const auto all = Loaded<Ref<Everything>>(R"({ "Gone": {"a": [1]}, "Large": 2.0E+1, "Double": 3,
        "ByMood": {"Calm": 2}, "Mascot": {"Name": "Tib"} })");
    EXPECT_EQ(all->Mood(), Mood::Cross);
    EXPECT_EQ(all->Large(), 20);
    EXPECT_EQ(all->Small(), 7);
    EXPECT_EQ(all->Double(), 3);
    EXPECT_THAT(all->Queue(), testing::ElementsAre(9));
    EXPECT_THAT(all->ByMood().Entries(), testing::ElementsAre(std::pair(Mood::Calm, 2)));
    EXPECT_EQ(all->Mascot()->Name(), "Tib");

    const std::string damaged[] = {
        R"({"Mood":"Smug"})",               // no such value
        R"({"Small":"x"})",                 // a text for a number
        R"({"Queue":4})",                   // a number for a list
        R"({"Queue":null})",                // a list is never absent
        R"({"Queue":[1,"x"]})",             // an item of the wrong kind
        R"({"ByMood":{"Smug":1}})",         // a key of no such value
        R"({"Flag":1})",                    // a number for a truth
        R"({"Tint":{"r":"red"}})",          // a colour of texts
        R"({"Tint":{"r":1}})",              // a colour that lacks a part
        R"({"Small":2147483648})",          // past what the number holds
        R"({"Small":1e308})",               //
        R"({"Large":9223372036854775808})", //
        R"({"Single":1e300})",              //
        R"({"Mascot":{}})",                 // a record that holds none of its members
        R"({"Mascot":{"a":"b"}})",          //
        "{}",                               //
        R"({"Mascot":{"Name":")" + std::string(LongestSavedText + 1, 'x') + R"("}})", // longer than any saved text
    };
    for (const std::string& file : damaged) {
        SCOPED_TRACE(file.substr(0, 60));
        DataFolder::Write("key", file);
        Ref<Everything> read;
        EXPECT_EQ(SaveStore::TryLoad("key", read), Outcome::Unreadable);
        EXPECT_FALSE(read);
    }
    const auto edge = Loaded<Ref<Everything>>(R"({"Small":-2147483648,"Large":-9.2233720368547758E+18,"Mood":"?"})");
    ASSERT_TRUE(edge);
    EXPECT_EQ(edge->Small(), INT32_MIN);
    EXPECT_EQ(edge->Large(), INT64_MIN);
    EXPECT_EQ(edge->Mood(), Mood::Cross);
}

// A folder that a build before checks wrote, or that was copied without its checks, is read as it stands, members
// missing taking the constructor's values, and each file read is checked from then on; the checks that the run gives
// it do not make the next file read without one damage. Where the folder's other files keep their checks, a file
// without its own is damage, unless the reader has nothing better and takes it.
TEST(SaveStore, AFileWithoutItsCheckIsReadInAFolderOfNoChecksAndIsDamageAmongCheckedOnes)
{
    const auto check = [](std::string_view key) {
        return std::filesystem::path(DataFolder::PathOf(key).string() + "%check");
    };
    const std::string lacking = R"({"Pets":[{"Name":"Rex"}],"Numbers":null})";
    WriteBehindTheFoldersBack(DataFolder::PathOf("key"), lacking);
    const auto friends = ChainOfFriends(2);
    WriteBehindTheFoldersBack(DataFolder::PathOf("other"), WriteSaveForm(TypeOfValue<Ref<Owner>>, &friends));
    test::Restart();
    Ref<Owner> owner;
    ASSERT_EQ(SaveStore::TryLoad("key", owner), Outcome::Loaded);
    EXPECT_EQ(owner->Pets().at(0)->Name(), "Rex");
    EXPECT_TRUE(SaveStore::WasLoadedUnchecked("key"));
    EXPECT_TRUE(std::filesystem::exists(check("key")));
    EXPECT_EQ(SaveStore::TryLoad("other", owner), Outcome::Loaded);
    EXPECT_TRUE(std::filesystem::exists(check("other")));
    test::Restart();
    EXPECT_EQ(SaveStore::TryLoad("key", owner), Outcome::Loaded);
    EXPECT_FALSE(SaveStore::WasLoadedUnchecked("key"));

    std::filesystem::remove(check("key"));
    test::Restart();
    int told = 0;
    SaveStore::OnDamaged.Subscribe(WholeRun(), [&](std::string_view) { ++told; });
    EXPECT_EQ(SaveStore::TryLoad("key", owner), Outcome::Unreadable);
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(std::filesystem::exists(check("key")));
    ASSERT_EQ(SaveStore::TryLoad("key", owner, SaveStore::Unchecked::Take), Outcome::Loaded);
    EXPECT_TRUE(SaveStore::WasLoadedUnchecked("key"));
    EXPECT_TRUE(std::filesystem::exists(check("key")));
    EXPECT_EQ(SaveStore::TryLoad("key", owner), Outcome::Loaded);
}

TEST(SaveStore, KeepsAnUnreadableFileAsideBeforeWritingItsKeyAgain)
{
    std::string deep;
    for (int level = 0; level < 100'000; ++level)
        deep += R"({"Friend":)";
    const std::string files[] = {
        "", "null", "[]", R"({"Pets":[{"Name":"Re)", std::string("\0\xFF\x01{", 4), "{}{}",
        deep + "null" + std::string(100'000, '}'), R"({"Friend":{"$ref":"7"}})", R"({"Pets":[{"$ref":"0"}],"$id":"0"})",
        R"({"Pets":[{"$type":"Samples.Owner"}]})", R"({"Pets":[{"$type":"System.Shell"}]})",
        // A control character stands raw in a text, which the game never writes.
        std::string("{\"Pets\":[{\"Name\":\"R\0x\"}]}", 25), "{\"Pets\":[{\"Name\":\"R\x01x\"}]}",
        "{\"Pets\":[{\"Name\":\"Rex\"}],\"Friend\":{\"Pets\":[{\"Name\":\"\x1f\"}]}}"};
    for (const std::string& file : files) {
        SCOPED_TRACE(file.substr(0, 40));
        DataFolder::Write("key", file);
        Ref<Owner> owner;
        EXPECT_EQ(SaveStore::TryLoad("key", owner), Outcome::Unreadable);
        EXPECT_FALSE(owner);
        EXPECT_TRUE(DataFolder::Read("key") == file);

        SaveStore::Save("key", New<Owner>());
        EXPECT_TRUE(DataFolder::Read("key.corrupt") == file);
        EXPECT_EQ(SaveStore::TryLoad("key", owner), Outcome::Loaded);
    }
    int number = 0;
    EXPECT_EQ(SaveStore::TryLoad("other", number), Outcome::Missing);
}

TEST(SaveStore, SurvivesRandomDamage)
{
    const auto all = New<Everything>();
    all->SetByYear({{9, {"é😀"}}});
    all->Mascot()->SetOwner(Household());
    const std::string whole = Saved(all);
    Random random(1);
    int loaded = 0;
    for (int round = 0; round < 2000; ++round) {
        std::string file = whole;
        const int from = random.Next(std::ssize(file));
        file.replace(random.Next(std::ssize(file)), random.Next(4), whole, from, random.Next(4));
        if (const auto damaged = Loaded<Ref<Everything>>(file))
            loaded += SaveStore::Save("copy", damaged);
    }
    EXPECT_GT(loaded, 100);
}

// A flipped byte that still parses, in a member's name say, would read as a missing member and lose data without a
// word; the check beside the file finds it, and the file is kept aside as an unreadable one is.
TEST(SaveStore, FindsEveryFlippedByteByTheCheckAndNeverTakesAKillForDamage)
{
    SaveStore::Save("key", Household());
    const std::string before = DataFolder::Read("key").value();
    SaveStore::SaveLater("key", ChainOfFriends(3));
    DataFolder::Flush();
    const std::string after = DataFolder::Read("key").value();
    const auto path = DataFolder::PathOf("key");

    // Killed after the check was renamed into place and before the file was: the old file is whole.
    WriteBehindTheFoldersBack(path, before);
    EXPECT_EQ(SaveStore::Load<Ref<Owner>>("key")->Pets().at(0)->Name(), "Rex");
    SaveStore::Save("key", ChainOfFriends(3));
    WriteBehindTheFoldersBack(path, before);
    EXPECT_TRUE(DataFolder::Read("key") == before);

    Random random(5);
    for (int round = 0; round < 300; ++round) {
        std::string damaged = after;
        const int at = random.Next(std::ssize(damaged));
        damaged[at] = static_cast<char>(damaged[at] ^ random.Next(1, 256));
        SCOPED_TRACE(damaged);
        WriteBehindTheFoldersBack(path, damaged);
        Ref<Owner> owner;
        ASSERT_EQ(SaveStore::TryLoad("key", owner), Outcome::Unreadable);
        SaveStore::Save("key", ChainOfFriends(3));
        ASSERT_TRUE(DataFolder::Read("key.corrupt") == damaged);
        ASSERT_TRUE(DataFolder::Read("key") == after);
    }

    // A damaged check is damage to the pair, as the file may be damaged too; a file that has none reads as it is.
    const auto check = std::filesystem::path(path.string() + "%check");
    std::ifstream checkFile(check, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(checkFile), {}};
    ASSERT_FALSE(text.empty());
    for (const size_t at : {size_t{3}, text.size() - 2, text.size() - 1}) {
        std::string damaged = text;
        damaged[at] ^= 4;
        WriteBehindTheFoldersBack(check, damaged);
        EXPECT_FALSE(DataFolder::Read("key")) << at;
    }
    WriteBehindTheFoldersBack(check, text.substr(0, 17));
    EXPECT_FALSE(DataFolder::Read("key"));
    std::filesystem::remove(check);
    WriteBehindTheFoldersBack(path, before);
    bool isUnchecked = false;
    EXPECT_TRUE(DataFolder::Read("key", &isUnchecked) == before);
    EXPECT_TRUE(isUnchecked);
}

// The files of someone whom nothing names any longer go; whatever is named by a file, a record or a file that stays,
// and whatever is not known by an identity, stays.
TEST(UnreferencedFiles, GoOnceNothingNamesTheirIdentity)
{
    const std::string kept = NewGuid(), held = NewGuid(), gone = NewGuid(), chained = NewGuid(), aside = NewGuid();
    const auto owner = New<Owner>();
    owner->Pets().push_back(New<Dog>());
    owner->Pets().back()->SetName("Rex " + held);
    SaveStore::Save("life", "the life of " + kept);
    SaveStore::Save("look_" + kept, 1);
    SaveStore::Save("look_" + held, 2);
    SaveStore::Save("look_" + gone, 3);
    SaveStore::Save("flag_" + gone + ".corrupt", 4);
    DataFolder::Write("picture_" + gone + ".png", "png", DataFolder::Check::None);
    SaveStore::Save("friends_" + gone, "knows " + chained);
    SaveStore::Save("look_" + chained, 5);
    SaveStore::Save("damaged", "names " + aside);
    SaveStore::Save("look_" + aside, 6);
    SaveStore::SetAside("damaged");
    SaveStore::Save("settings", 7);

    UnreferencedFiles::Remove();
    DataFolder::Flush();
    EXPECT_TRUE(SaveStore::Exists("look_" + kept));
    EXPECT_TRUE(SaveStore::Exists("look_" + held));
    EXPECT_TRUE(SaveStore::Exists("look_" + aside));
    EXPECT_TRUE(SaveStore::Exists("flag_" + gone + ".corrupt"));
    EXPECT_TRUE(SaveStore::Exists("settings"));
    EXPECT_FALSE(SaveStore::Exists("look_" + gone));
    EXPECT_FALSE(SaveStore::Exists("picture_" + gone + ".png"));
    EXPECT_FALSE(SaveStore::Exists("friends_" + gone));
    EXPECT_FALSE(SaveStore::Exists("look_" + chained));
    EXPECT_EQ(std::ranges::count_if(std::filesystem::directory_iterator(DataFolder::Path()),
                                    [](const auto& file) { return DataFolder::IsCheckFile(file); }),
              FilesInFolder() - 1);
}

// A life just let go is a graph of cycles that lingers until it is collected; the sweep does not take it for a record
// that names someone, or that someone's files would outlast the next life too.
TEST(UnreferencedFiles, GoWithALifeLetGoThoughItsCyclesAreNotYetCollected)
{
    const std::string discarded = NewGuid();
    {
        const auto owner = New<Owner>();
        owner->Pets().push_back(New<Dog>());
        owner->Pets().back()->SetName("Rex " + discarded);
        owner->Pets().back()->SetOwner(owner);
    }
    SaveStore::Save("look_" + discarded, 1);

    UnreferencedFiles::Remove();
    DataFolder::Flush();
    EXPECT_FALSE(SaveStore::Exists("look_" + discarded));
}

TEST(SaveStore, HandlesAGraphThatNestsDeeply)
{
    const std::string file = Saved(ChainOfFriends(30'000));
    EXPECT_TRUE(Saved(SaveStore::Load<Ref<Owner>>("key")) == file);
}

// A write on the writer thread fails as late as the frame's end, and is told then.
TEST(SaveStore, AFullDiskLeavesTheOldFileAndIsToldOnce)
{
    for (const bool isLater : {false, true}) {
        SCOPED_TRACE(isLater ? "later" : "at once");
        int told = 0;
        SaveStore::OnSaveFailed.Subscribe(WholeRun(), [&] { ++told; });
        SaveStore::Save("key", "old");

        rlimit limit;
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit full{16, limit.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        bool saved = false;
        if (isLater) {
            saved = SaveStore::SaveLater("key", Household()) && SaveStore::SaveLater("other", Household());
            DataFolder::Flush();
            EXPECT_EQ(told, 0);
            test::StepFrames(1);
        } else {
            saved = SaveStore::Save("key", Household()) || SaveStore::Save("other", Household());
        }
        setrlimit(RLIMIT_FSIZE, &limit);

        EXPECT_EQ(saved, isLater);
        EXPECT_EQ(told, 1);
        EXPECT_EQ(SaveStore::Load<std::string>("key"), "old");
        EXPECT_EQ(FilesInFolder(), 1);
        test::Restart();
    }
}

// On a disk that stays full a small copy still fits, and says nothing of the large file that does not: saves are in
// trouble until that file is written whole.
TEST(SaveStore, ASmallCopyOnAFullDiskDoesNotEndTheTrouble)
{
    // What a test before this one could not write is written first.
    DataFolder::RetryFailedWrites();
    DataFolder::Flush();
    ASSERT_TRUE(SaveStore::Save("life", "before"));
    ASSERT_TRUE(SaveStore::Save("list", 1));
    rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit full{64, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    EXPECT_FALSE(SaveStore::Save("life", Household()));
    EXPECT_EQ(SaveStore::CurrentTrouble(), SaveStore::Trouble::NoSpace);
    EXPECT_TRUE(SaveStore::Copy("list", "list copy"));
    EXPECT_EQ(SaveStore::CurrentTrouble(), SaveStore::Trouble::NoSpace);
    EXPECT_TRUE(SaveStore::Save("list", 2));
    EXPECT_EQ(SaveStore::CurrentTrouble(), SaveStore::Trouble::NoSpace);

    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_TRUE(SaveStore::Copy("list", "list copy"));
    EXPECT_EQ(SaveStore::CurrentTrouble(), SaveStore::Trouble::NoSpace);
    EXPECT_TRUE(SaveStore::Save("life", Household()));
    EXPECT_EQ(SaveStore::CurrentTrouble(), SaveStore::Trouble::None);
}

// The writer thread writes files in the order handed over, and a newer one for a name takes the place of one that
// waits; whoever reads, tests or sets aside the name meanwhile sees the newest.
TEST(SaveStore, WhatIsSavedLaterIsReadAsSavedAtOnce)
{
    for (int round = 0; round < 50; ++round) {
        const std::string key = "key" + std::to_string(round % 3);
        ASSERT_TRUE(SaveStore::SaveLater(key, ChainOfFriends(200 + round)));
        ASSERT_TRUE(SaveStore::SaveLater(key, round));
        EXPECT_TRUE(SaveStore::Exists(key));
        EXPECT_EQ(SaveStore::Load<int>(key), round);
        ASSERT_TRUE(SaveStore::SaveLater(key, round + 1));
        EXPECT_TRUE(SaveStore::Save(key, round + 2));
        SaveStore::SaveLater(key, std::string("not a number"));
        SaveStore::SetAside(key);
        EXPECT_EQ(SaveStore::Load<int>(key, -1), -1);
        EXPECT_EQ(SaveStore::Load<std::string>(key + ".corrupt"), "not a number");
    }
    SaveStore::SaveLater("last", Household());
    test::Restart();
    EXPECT_EQ(SaveStore::Load<Ref<Owner>>("last")->Pets().at(0)->Name(), "Rex");
}

// A large file's memory is filled again by the next save, which must leave nothing of the one before: a longer file
// before a shorter, a file with kept texts before one without, each written at once and later, alone and as a copy.
TEST(SaveStore, LargeFilesOneAfterAnotherKeepNothingOfEachOther)
{
    const auto notebook = [](int notes, std::string_view words) {
        const auto book = New<Notebook>();
        for (int index = 0; index < notes; ++index) {
            book->Notes().push_back(New<Note>());
            book->Notes().back()->SetWords(std::string(words) + std::to_string(index));
        }
        book->Notes().push_back(book->Notes().front());
        return book;
    };
    const std::vector<Ref<Notebook>> books{notebook(9'000, "a long note of the first book, "), notebook(300, "short "),
                                           notebook(4'000, "the third, "), New<Notebook>()};
    std::vector<std::string> expected;
    for (const auto& book : books)
        expected.push_back(WriteSaveForm(TypeOfValue<Ref<Notebook>>, &book));
    ASSERT_GT(expected[0].size(), 3 * expected[2].size() / 2);
    ASSERT_GT(expected[2].size(), size_t{64} << 10);

    const auto lost = New<Owner>();
    lost->SetFriend(ChainOfFriends(20'000));
    const std::string chain = WriteSaveForm(TypeOfValue<Ref<Owner>>, &lost);
    for (int round = 0; round < 3; ++round) {
        for (size_t index = 0; index < books.size(); ++index) {
            const std::string key = "book" + std::to_string((index + round) % 2);
            ASSERT_TRUE(round == 1 ? SaveStore::Save(key, books[index]) : SaveStore::SaveLater(key, books[index]));
            SaveStore::CopyLater(key, "copy");
            ASSERT_TRUE(SaveStore::SaveLater("chain", lost));
            EXPECT_TRUE(DataFolder::Read(key) == expected[index]) << "book " << index << " in round " << round;
            EXPECT_TRUE(DataFolder::Read("copy") == expected[index]) << "book " << index << " in round " << round;
        }
        EXPECT_TRUE(DataFolder::Read("chain") == chain);
    }
}

TEST(DataFolder, BytesMadeOnTheWriterAreReadAsIfWrittenAtOnce)
{
    std::atomic<bool> isMade = false;
    DataFolder::WriteLater(
        "picture.png",
        [&isMade] {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            isMade = true;
            return std::string("made later");
        },
        DataFolder::Check::None);
    EXPECT_TRUE(DataFolder::Exists("picture.png"));
    EXPECT_EQ(DataFolder::Read("picture.png"), "made later");
    EXPECT_TRUE(isMade);
    EXPECT_FALSE(std::filesystem::exists(DataFolder::PathOf("picture.png").string() + "%check"));

    // A newer one for the same name takes the place of one still waiting, whichever kind it is.
    DataFolder::WriteLater(
        "picture.png", [] { return std::string("first"); }, DataFolder::Check::None);
    DataFolder::WriteLater("picture.png", std::string("second"));
    DataFolder::Flush();
    EXPECT_EQ(DataFolder::Read("picture.png"), "second");
}

// A copy holds what its source holds when it is handed over, though a newer write of the source may take the place
// of one that waits ahead of it; a source that is damaged or missing by then leaves the copy's old file whole.
TEST(DataFolder, ACopyIsOfTheFileAsItWasWhenHandedOver)
{
    const auto busyWriter = [] {
        DataFolder::WriteLater(
            "slow",
            [] {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                return std::string("slow");
            },
            DataFolder::Check::Kept);
    };
    ASSERT_TRUE(DataFolder::Write("life", "year 1"));
    DataFolder::CopyLater("life", "before");
    DataFolder::WriteLater("life", std::string("year 2"));
    DataFolder::Flush();
    EXPECT_EQ(DataFolder::Read("before"), "year 1");

    busyWriter();
    DataFolder::WriteLater("life", std::string("year 3"));
    DataFolder::CopyLater("life", "before");
    DataFolder::WriteLater("life", std::string("year 4"));
    DataFolder::Flush();
    EXPECT_EQ(DataFolder::Read("before"), "year 3");
    EXPECT_EQ(DataFolder::Read("life"), "year 4");
    EXPECT_TRUE(DataFolder::TakeFailedWrites().empty());

    WriteBehindTheFoldersBack(DataFolder::PathOf("life"), "year 5");
    DataFolder::CopyLater("life", "before");
    DataFolder::CopyLater("nothing", "other");
    DataFolder::Flush();
    EXPECT_EQ(DataFolder::TakeFailedWrites().size(), 2u);
    EXPECT_EQ(DataFolder::Read("before"), "year 3");
    EXPECT_FALSE(DataFolder::Exists("other"));
}

// Told like a failed save, and like one it leaves the old file whole.
TEST(SaveStore, ACopyThatCannotBeMadeIsToldOnce)
{
    int told = 0;
    SaveStore::OnSaveFailed.Subscribe(WholeRun(), [&] { ++told; });
    ASSERT_TRUE(SaveStore::Save("before", 1));
    SaveStore::CopyLater("nothing", "before");
    SaveStore::CopyLater("nothing", "before");
    EXPECT_EQ(told, 0);
    DataFolder::Flush();
    test::StepFrames(1);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(SaveStore::Load<int>("before"), 1);

    ASSERT_TRUE(SaveStore::SaveLater("life", Household()));
    SaveStore::CopyLater("life", "before");
    EXPECT_EQ(SaveStore::Load<Ref<Owner>>("before")->Pets().at(0)->Name(), "Rex");
}

TEST(SaveStore, EveryKeyIsAFileOfItsOwnInsideTheDataFolder)
{
    const std::string keys[] = {
        "../out", "/tmp/out", "..", ".", "a/b", "a%2Fb", std::string(300, 'x'), std::string(301, 'x')};
    for (const std::string& key : keys)
        EXPECT_TRUE(SaveStore::Save(key, key));
    for (const std::string& key : keys)
        EXPECT_EQ(SaveStore::Load<std::string>(key), key);
    EXPECT_EQ(FilesInFolder(), std::ssize(keys));
    EXPECT_EQ(DataFolder::PathOf("Live to 100!"), DataFolder::Path() / "Live to 100!");
    EXPECT_THROW(SaveStore::Save("", true), std::invalid_argument);
}

// A link in the folder under the name of a file being written, or of its check, never leads a write out of the
// folder: what it points to stays as it was, and each file is a file of the folder, not the link.
TEST(SaveStore, WritesNothingThroughALinkInTheFolder)
{
    const auto outside = DataFolder::Path().string() + "-outside";
    std::filesystem::create_directories(outside);
    const std::string names[] = {"%writing-key",         "%writing-key%check",
                                 "%writing-preferences", "%writing-preferences%check",
                                 "%writing-later",       "%writing-later%check"};
    for (const std::string& name : names) {
        WriteBehindTheFoldersBack(outside + "/" + name, "kept");
        std::filesystem::create_symlink(outside + "/" + name, DataFolder::Path() / name);
    }
    // The check is added, through its own writing name, to a file that lacks one.
    WriteBehindTheFoldersBack(DataFolder::PathOf("key"), "\xEF\xBB\xBF\"old\"");
    EXPECT_EQ(SaveStore::Load<std::string>("key"), "old");
    EXPECT_TRUE(SaveStore::Save("key", std::string("new")));
    Preferences::SetInt("sound", 1);
    EXPECT_TRUE(SaveStore::SaveLater("later", std::string("late")));
    SaveStore::Flush();

    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        std::ifstream file(outside + "/" + name);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "kept");
    }
    for (const char* key : {"key", "preferences", "later"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(DataFolder::PathOf(key))));
        EXPECT_TRUE(std::filesystem::is_regular_file(
            std::filesystem::symlink_status(DataFolder::CheckPathOf(DataFolder::PathOf(key)))));
    }
    test::Restart();
    EXPECT_EQ(SaveStore::Load<std::string>("key"), "new");
    EXPECT_EQ(SaveStore::Load<std::string>("later"), "late");
    EXPECT_EQ(Preferences::GetInt("sound"), 1);
    std::filesystem::remove_all(outside);
}

TEST(Preferences, OutlastTheRunAndADamagedFileIsKeptAside)
{
    Preferences::SetInt("sound", 1);
    Preferences::SetInt("theme", 2);
    Preferences::SetString("theme", "PINK");
    test::Restart();
    EXPECT_EQ(Preferences::GetInt("sound"), 1);
    EXPECT_EQ(Preferences::GetInt("theme", -1), -1);
    EXPECT_EQ(Preferences::GetString("theme"), "PINK");

    DataFolder::Write("preferences", "{\"Integ");
    test::Restart();
    EXPECT_FALSE(Preferences::HasKey("sound"));
    Preferences::SetInt("sound", 0);
    EXPECT_EQ(DataFolder::Read("preferences.corrupt"), "{\"Integ");
}

TEST(CycleCollector, FreesWhatOnlyHoldsItselfAndKeepsWhatIsHeld)
{
    CycleCollector::Collect();
    const size_t before = Record::AllRecords().size();
    {
        const Ref<Animal> dog = Household()->Pets().at(0);
        Owner onTheStack;
        onTheStack.SetFriend(ChainOfFriends(3));
        EXPECT_EQ(CycleCollector::Collect(), 0u);
        EXPECT_EQ(dog->Owner()->Friend()->Numbers()->size(), 2u);

        const auto host = New<Owner>();
        host->SetVisitor(host);
        ChainOfFriends(200'000);
    }
    CycleCollector::Collect();
    EXPECT_EQ(Record::AllRecords().size(), before);
}

TEST(CycleCollector, KeepsMemoryFlatBetweenFrames)
{
    SaveStore::Save("key", ChainOfFriends(100));
    for (int frame = 0; frame < 300; ++frame) {
        SaveStore::Load<Ref<Owner>>("key");
        test::StepFrames();
        ASSERT_LT(Record::AllRecords().size(), 3000u);
    }
}

} // namespace
} // namespace engine::samples
