/*
 * Plays out lives in the test game and checks which achievements are announced, which flags are
 * saved and what the achievements screen shows. Announced runs a check, confirms it and turns the
 * popups left in the shared main queue into titles; AnnouncedLife runs it once beforehand to use
 * up what a fresh life already earns. Tell adds a line to the current life's story, from which
 * StoryDeeds works out deeds. An earned title stays silent in later lives too, so a test that
 * expects one needs its flag to be absent at the start.
 */
#include "engine/core/log.h"
#include "engine/storage/save_store.h"
#include "engine/ui/inspector.h"
#include "scripts/foundation/cached_data.h"
#include "scripts/foundation/content/load_json_service.h"
#include "scripts/interactions/interactions_service.h"
#include "scripts/main_screen/records/storyline_logs_data.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/outlaw/prison_logic_service.h"
#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/progression/achievements_service.h"
#include "scripts/progression/achievements_view.h"
#include "scripts/progression/story_deeds.h"
#include "tests/support/life.h"
#include "tests/support/screens.h"

#include <csignal>
#include <sys/resource.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Titles = std::vector<std::string>;

// The titles of what one check announces, in the order of their popups.
Titles Announced()
{
    auto& queue = QueuesDispatcher::GetMainPopupQueue();
    // Popups left over from arranging the life are dropped first, so the titles come from this
    // check alone.
    queue.clear();
    AchievementsService().CheckIfCompletedAnyAchievements();
    // Popups are queued before their flags are known to be written. Confirming settles that, so a
    // title whose flag failed is gone before the queue is read.
    AchievementsService::ConfirmAnnouncements();
    Titles titles;
    for (const auto& popup : queue)
        titles.push_back(popup->MainTitle());
    queue.clear();
    return titles;
}

// A life whose arranged beginnings have already been announced.
Ref<MainCharacter> AnnouncedLife(int age = 30)
{
    const auto life = GivenLife(age);
    // The balance is emptied before the check so that no starting money earns a wealth title. The
    // result of the check is dropped: it runs only to save the flags of what the arranged life has
    // already earned, which keeps them out of later results.
    life->CharacterFinancesData()->SetBankBalance(0);
    Announced();
    return life;
}

void Tell(std::string line)
{
    MainStoryDataService().AddTextToStoryline(std::move(line), "", false);
}

TEST(Achievements, AMillionIsAnnouncedOnceAndStaysEarnedInALaterLife)
{
    const auto life = AnnouncedLife();
    const auto balance = [&](int64_t amount) {
        life->CharacterFinancesData()->SetBankBalance(amount);
        return Announced();
    };
    // The goal is reached at exactly 1,000,000: one unit less gives nothing. After that the saved
    // flag keeps the title silent while the balance stays, falls to 0 or climbs again, and
    // 2,000,000 brings only the second title.
    EXPECT_EQ(balance(999'999), Titles{});
    EXPECT_EQ(balance(1'000'000), Titles{"Two Commas"});
    EXPECT_EQ(balance(1'000'000), Titles{});
    EXPECT_EQ(balance(0), Titles{});
    EXPECT_EQ(balance(1'500'000), Titles{});
    EXPECT_EQ(balance(2'000'000), Titles{"One for Each Pocket"});

    // The flags must outlast both the restart and the old life: 2,500,000 passes the two goals at
    // once, yet neither is announced again.
    test::Restart();
    const auto next = AnnouncedLife(40);
    next->CharacterFinancesData()->SetBankBalance(2'500'000);
    EXPECT_EQ(Announced(), Titles{});
    EXPECT_TRUE(engine::SaveStore::Exists("Two Commas"));
}

TEST(Achievements, TheDefinitionsAreReadOnceAndTakenFromTheCacheAfterwards)
{
    std::vector<std::string> lines;
    // The sink holds a reference to lines, so it is replaced before the test ends; otherwise a
    // later log line would write into a destroyed vector.
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    test::Restart();
    GivenLife(20);
    for (int check = 0; check < 3; ++check)
        AchievementsService().CheckIfCompletedAnyAchievements();
    engine::SetLogSink([](std::string_view) {});
    // Of the three checks the first reads the JSON and fills the cache, and the other two take the
    // definitions from there.
    EXPECT_EQ(std::ranges::count(lines, "000 Loaded achievements from JSON"), 1);
    EXPECT_EQ(std::ranges::count(lines, "000 Loaded achievements from CachedData.ACHIEVEMENTS_DATA"), 2);
    ASSERT_TRUE(CachedData().ACHIEVEMENTS_DATA);
    EXPECT_FALSE(CachedData().ACHIEVEMENTS_DATA->Wealth.empty());

    // Read ahead of the year, the definitions are already cached when the first check comes.
    lines.clear();
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    test::Restart();
    GivenLife(20);
    AchievementsService::LoadGoals();
    AchievementsService().CheckIfCompletedAnyAchievements();
    engine::SetLogSink([](std::string_view) {});
    EXPECT_EQ(std::ranges::count(lines, "000 Loaded achievements from JSON"), 1);
    EXPECT_EQ(std::ranges::count(lines, "000 Loaded achievements from CachedData.ACHIEVEMENTS_DATA"), 1);
}

// Runs the call with no room on the disk for any file.
template <class Call>
auto OnAFullDisk(Call call)
{
    rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops to 0; the hard limit is kept, because an unprivileged process
    // could not raise it again afterwards. The limit holds for the whole process, so writes on the
    // writer's thread fail too.
    const rlimit full{0, limit.rlim_max};
    // By default SIGXFSZ ends the process when a write passes the size limit. Ignored, it lets the
    // write return an error instead, and it stays ignored after this call.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    // The call must wait for its own writes, since one still pending when the limit is restored
    // could succeed. It must also return a value, as result cannot be void.
    auto result = call();
    setrlimit(RLIMIT_FSIZE, &limit);
    return result;
}

TEST(Achievements, OneWhoseFlagCouldNotBeSavedIsAnnouncedOnlyOnceItIs)
{
    const auto life = AnnouncedLife();
    life->CharacterFinancesData()->SetBankBalance(1'000'000);

    const Titles onAFullDisk = OnAFullDisk(Announced);

    EXPECT_EQ(onAFullDisk, Titles{});
    EXPECT_FALSE(engine::SaveStore::Exists("Two Commas"));
    // Only the disk has changed: the balance is still 1,000,000, and as no flag was saved, the
    // next check finds the goal newly reached and announces it.
    EXPECT_EQ(Announced(), Titles{"Two Commas"});
    EXPECT_TRUE(engine::SaveStore::Exists("Two Commas"));
}

// The flag is written on the writer's thread while the popup already waits in the queue, behind the year's own.
TEST(Achievements, APopupWhoseFlagCouldNotBeWrittenNeverOpens)
{
    const auto life = AnnouncedLife();
    life->CharacterFinancesData()->SetBankBalance(1'000'000);
    auto& queue = QueuesDispatcher::GetMainPopupQueue();
    queue.clear();

    const Ref<MainPopup> shown = OnAFullDisk([] {
        AchievementsService().CheckIfCompletedAnyAchievements();
        // The controller is made while the disk is still full, so taking the next popup has to
        // find out that the write failed; it then hands over none and the queue is left empty.
        return MainPopupController().Model.MainPopupData;
    });
    EXPECT_FALSE(shown);
    EXPECT_TRUE(queue.empty());

    AchievementsService().CheckIfCompletedAnyAchievements();
    ASSERT_EQ(queue.size(), 1u);
    const Ref<MainPopup> written = MainPopupController().Model.MainPopupData;
    ASSERT_TRUE(written);
    EXPECT_EQ(written->MainTitle(), "Two Commas");
    EXPECT_TRUE(engine::SaveStore::IsWritten("Two Commas"));
}

// The announcement raises happiness by 5 and writes no story line; a life with no love or personal record earns
// nothing that reads them, and the check goes on with the rest.
TEST(Achievements, TheAnnouncementAndALifeWithMissingRecords)
{
    const auto life = AnnouncedLife();
    auto& queue = QueuesDispatcher::GetMainPopupQueue();
    queue.clear();
    life->SetCharacterLoveData(nullptr);
    life->CharacterFinancesData()->SetBankBalance(1'000'000);
    AchievementsService().CheckIfCompletedAnyAchievements();
    AchievementsService::ConfirmAnnouncements();
    ASSERT_EQ(queue.size(), 1u);
    const auto popup = queue.front().As<MainPopup>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->ThemeTitle(), "Achievement Unlocked");
    EXPECT_EQ(popup->MainTitle(), "Two Commas");
    EXPECT_EQ(popup->PriorityLevelType(), PopupPriorityLevelType::Low);
    EXPECT_EQ(popup->Answer(0).label, "Ok");
    EXPECT_EQ(popup->Answer(0).consequence, "");
    EXPECT_EQ(popup->Answer(0).stats, (std::vector<int>{5, 0, 0, 0, 0}));
    EXPECT_FALSE(engine::SaveStore::Exists("For Better or Worse"));
    queue.clear();
}

TEST(Achievements, TwoAtOnceComeInTheOrderOfTheLists)
{
    const auto life = AnnouncedLife();
    life->CharacterFinancesData()->SetBankBalance(2'000'000);
    life->CharacterFinancesData()->IncrementTimesBankLoanTakeCount();
    EXPECT_EQ(Announced(), (Titles{"Two Commas", "One for Each Pocket", "Future Me Will Pay"}));
}

// What the features write, and the deed that each line tells of.
TEST(Achievements, StoryLinesAreReadAsTheGameWritesThem)
{
    using enum AchievementType;
    struct Case {
        std::string line;
        std::optional<AchievementType> deed;
    };
    // A charge counts as a life sentence by its years: 25, 34 and 120 do, 24 does not. The
    // marriage line has 40 years but no charge, and the escape does not count with a word ahead of
    // it.
    const Case cases[] = {
        {"I've done High Skill Plastic Surgeon Doctor for $10,000!", PlasticSurgery},
        {"I was released from prison after serving my sentence time.", DidTimeInPrison},
        {"I have escaped from prison.", PrisonBreak},
        {"Nearly: I have escaped from prison.", std::nullopt},
        {"I was charged with Murder, and was facing 25 years in prison. I agreed that I was guilty.", LifeSentence},
        {"I was charged with Murder, Arson, and was facing 34 years in prison. ", LifeSentence},
        {"I was charged with Treason, and was facing 120 years in prison. I pleaded not guilty.", LifeSentence},
        {"I was charged with Theft, and was facing 24 years in prison. I agreed that I was guilty.", std::nullopt},
        {"I was charged with Theft, and was facing 2 years in prison.", std::nullopt},
        {"I was facing 40 years of marriage with a smile.", std::nullopt},
    };
    const auto life = GivenLife(30);
    for (const Case& one : cases) {
        life->ClearCharacterStorylineLogsData();
        Tell(one.line);
        StoryDeeds deeds;
        deeds.CatchUp(*life);
        // Every kind is asked about, so a line must give its own deed and no other. An empty
        // optional equals no kind, so a nullopt case demands that none is found.
        for (const AchievementType kind : engine::EnumValues<AchievementType>())
            EXPECT_EQ(deeds.Has(kind), one.deed == kind) << one.line << ": " << engine::NameOf(kind);
    }
}

TEST(Achievements, OnlyTheLinesUnderAnEntryCount)
{
    const auto life = AnnouncedLife();
    // This adds the text as an entry of its own, which is not read for deeds. Tell puts the same
    // words under an entry, and only then is the title earned.
    life->AddToCharacterStorylineLogsData(New<StorylineLogsData>("I have escaped from prison.", ""));
    EXPECT_EQ(Announced(), Titles{});
    Tell("I have escaped from prison.");
    EXPECT_EQ(Announced(), Titles{"Early Checkout"});
}

TEST(Achievements, AnotherLifeIsReadFromItsOwnStory)
{
    const auto first = GivenLife(30);
    Tell("I have lifted some weights.");
    StoryDeeds deeds;
    deeds.CatchUp(*first);
    EXPECT_TRUE(deeds.Has(AchievementType::UseTheGym));

    const auto second = GivenLife(30);
    // The same StoryDeeds moves to another life and must drop what it knew of the first. Tell now
    // writes into the second life, and a further CatchUp picks up that new line.
    deeds.CatchUp(*second);
    EXPECT_FALSE(deeds.Has(AchievementType::UseTheGym));
    Tell("I drank 1 pint of beer at the pub.");
    deeds.CatchUp(*second);
    EXPECT_TRUE(deeds.Has(AchievementType::HaveADrink));
}

TEST(Achievements, AServedSentenceAndPlasticSurgeryAreEarnedFromTheirOwnLines)
{
    const auto life = AnnouncedLife();
    PrisonLogicService().EnqueuePopupData_ReleaseFromPrison();
    const auto release = QueuesDispatcher::DequeueMainPopupQueue().As<MainPopup>();
    // The line is taken from the release popup itself, so a new wording there that StoryDeeds does
    // not recognise fails here.
    Tell(release->Answer(0).consequence);
    EXPECT_EQ(Announced(), Titles{"Debt Paid"});

    life->CharacterFinancesData()->SetBankBalance(10'000);
    life->CharacterCountryData()->SetIsFreeHealthcareString("no");
    InteractionsService::Instance().Execute(InteractionMenu::Healthcare,
                                            {.type = InteractionType::Healthcare_PlasticSurgery});
    test::StepSeconds(1);
    ASSERT_TRUE(test::TapText("High Skill Plastic Surgeon Doctor - $10,000"));
    test::StepSeconds(1);
    ASSERT_TRUE(test::Tap("Confirm"));
    test::StepSeconds(5);
    // No check is called by hand after the surgery: the flag has to come from what the confirmed
    // operation sets off while the time is stepped.
    EXPECT_TRUE(engine::SaveStore::Exists("Second Draft"));
}

// Only the earned row carries the mark on the plain background; the others are grey, not dimmed, and the open screen
// keeps the flags it read until it is opened again.
TEST(Achievements, TheScreenMarksWhatIsEarnedAsItStoodWhenItOpened)
{
    GivenLife(30);
    const auto lists = LoadJsonService().LoadJSON_Achievements();
    ASSERT_GE(lists.Wealth.size(), 2u);
    const std::string earned = lists.Wealth.at(0).achievement, later = lists.Wealth.at(1).achievement;
    ASSERT_TRUE(engine::SaveStore::SaveLater(earned, std::string("achieved")));
    const auto row = [](const std::string& title) {
        const auto control = engine::Inspector::FindByText(title);
        EXPECT_TRUE(control) << title;
        return control ? control->widget : engine::Widget();
    };

    AchievementsController().SetupControllerAndSpawnView();
    test::StepSeconds(2);
    EXPECT_TRUE(row(earned).GetFlag("achieved"));
    EXPECT_FALSE(row(later).GetFlag("achieved"));
    EXPECT_FALSE(row(later).GetFlag("muted")) << "a row not yet earned is grey, not dimmed";
    EXPECT_NE(row(earned).GetText("tint"), row(later).GetText("tint"));

    ASSERT_TRUE(engine::SaveStore::SaveLater(later, std::string("achieved")));
    test::StepSeconds(1);
    EXPECT_FALSE(row(later).GetFlag("achieved")) << "the open screen does not follow";
    ASSERT_TRUE(test::Tap("Close"));
    test::StepSeconds(1);
    AchievementsController().SetupControllerAndSpawnView();
    test::StepSeconds(2);
    EXPECT_TRUE(row(later).GetFlag("achieved"));
}

// The check reads only the lines written since it last looked, and a deed told after a long story is still found;
// what a check costs with such a story is measured by AchievementCheck/LongStory.
TEST(Achievements, ADeedToldAfterALongStoryIsFound)
{
    const auto life = AnnouncedLife(90);
    auto& entry = *life->CharacterStorylineLogsData().back();
    for (int line = 0; line < 200'000; ++line)
        entry.AddToLogs(New<StorylineLogsData>("I went for a walk along the river and thought of nothing.", ""));
    // This check gets the 200,000 lines out of the way, so each of the 20 that follow has a single
    // new line to look at.
    Announced();

    for (int check = 0; check < 20; ++check) {
        entry.AddToLogs(New<StorylineLogsData>("I had a quiet year.", ""));
        AchievementsService().CheckIfCompletedAnyAchievements();
    }
    EXPECT_TRUE(Announced().empty());
    Tell("I have won an illegal fight against a man called Bruno.");
    EXPECT_EQ(Announced(), Titles{"Last One Standing"});
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
