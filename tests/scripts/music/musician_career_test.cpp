/*
 * Exercises the musician career from its sales formulas up to the popups and screens that report
 * them. The tests drive a service, an interaction or a scenario, then read the outcome from the
 * player's records, the popup queue, the storyline log or the text on screen. The fixture first
 * puts a career in place, independent or under a label, and can add recordings to it without
 * playing through a release. Formulas that draw random numbers are held to bounds over many draws,
 * while the tour test replays a known seed. Popups pile up in a shared queue, so a test that
 * compares the queue must start from an empty one.
 */
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/character_finances.h"
#include "scripts/character/records/main_character.h"
#include "scripts/details_actions/details/dynamic_details_actions_view.h"
#include "scripts/fame/records/character_fame.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/records/storyline_logs_data.h"
#include "scripts/music/career/musician_details.h"
#include "scripts/music/career/musician_system.h"
#include "scripts/music/interactions/musician_interactions.h"
#include "scripts/music/records/musician_profession.h"
#include "scripts/music/scenarios/musician_scenarios.h"
#include "scripts/music/ui/musician_input_forms.h"
#include "scripts/music/ui/musician_list_views.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/occupation/records/current_occupation_data.h"
#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/popups/model/popups.h"
#include "scripts/progression/skills_data.h"
#include "tests/scripts/popups/popup_test.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using Level = MusicRecordingCertificationLevelType;

// The two ways into a career leave different states. StartIndependent goes through the interaction
// and keeps whatever popups result, so the test has to clear them itself. SignWith builds the
// contract by hand and empties the queue before it returns.
class Musician : public PopupTest {
protected:
    // The temporary MusicianSystem is gone when this returns, so the record must be owned
    // elsewhere. Fetching it anew on each call also avoids holding a reference across a career
    // start.
    MusicianProfession& Career() { return MusicianSystem().Career(); }

    // Flattens the log, year by year, into copies of the texts, so the result stays valid when
    // later steps add lines.
    std::vector<std::string> StoryLines() const
    {
        std::vector<std::string> lines;
        for (const auto& year : player->CharacterStorylineLogsData())
            for (const auto& line : year->Logs())
                lines.push_back(line->Text());
        return lines;
    }

    bool StoryHas(std::string_view text) const
    {
        // A fragment of a line is enough to match, so callers can look for the telling part of a
        // sentence. The temporary vector lives until the search has returned its bool.
        return std::ranges::any_of(StoryLines(), [&](const std::string& line) { return engine::Contains(line, text); });
    }

    void StartIndependent(MusicianCareerType role = MusicianCareerType::Singer)
    {
        // The role travels as the name of its enum value, the text form the interaction takes, so
        // the same path as a chosen answer is tested.
        New<InteractionMusicianIndependentArtist>()->ProcessResult("Lil’ Pickle", std::string(engine::NameOf(role)),
                                                                   "Pop");
        test::StepSeconds(0.5f);
    }

    void SignWith(const std::string& labelName, int term)
    {
        // The terms are set by hand instead of being negotiated, so tests can rely on a royalty of
        // 15 and on the exact number of years.
        const auto label = New<MusicianRecordLabel>(labelName);
        label->SetContractYearsTerm(term);
        label->SetRoyaltyRate(15);
        // An offer is itself a profession record that carries the label, and it must be filled in
        // before the career is started from it.
        const auto offer = New<MusicianProfession>();
        offer->SetRouteType(MusicianRouteType::Solo);
        offer->SetGenreType(MusicGenreType::Rock);
        offer->SetRecordLabel(label);
        MusicianSystem().StartMusicianProfession(offer);
        test::StepSeconds(0.5f);
        // Drops what the signing queued, so titles read later come from the test's own steps.
        Queue().clear();
    }

    // Adds to the discography directly, without the release economy, so copies and buzz are
    // exactly the numbers given. The album title is left empty and the given title becomes the
    // lead track, as for a single.
    Ref<MusicRecording> Release(std::string title, int64_t copies, double buzz = 50)
    {
        const auto recording = New<MusicRecording>(
            "", std::move(title), MusicRecordingType::Single, MusicGenreType::Pop, "Disco",
            "Icons/UniqueProfession/Musician/RecordingCovers/icon_musician_recording_cover_07", 0, copies, buzz);
        Career().AddToReleasedMusicRecordings(recording);
        return recording;
    }

    // Keeps the queue's order, so comparing with a one-element vector proves both the title and
    // that nothing else is waiting.
    static std::vector<std::string> QueuedTitles()
    {
        std::vector<std::string> titles;
        for (const auto& popup : QueuesDispatcher::GetMainPopupQueue())
            titles.push_back(popup->MainTitle());
        return titles;
    }
};

TEST_F(Musician, BuzzAndCertificationFollowTheCopiesSold)
{
    MusicianSystem musician;
    // One copy short of 50'000 gives 19, not 20, so a value just under a step must never be
    // rounded up to it. Negative copies count as none, and from 15'000'000 on the buzz stays at
    // 100.
    const std::pair<int64_t, int> buzz[] = {{0, 0},          {-5, 0},           {49'999, 19},
                                            {50'000, 20},    {200'000, 40},     {1'000'000, 70},
                                            {5'000'000, 90}, {15'000'000, 100}, {99'000'000, 100}};
    for (const auto& [copies, expected] : buzz)
        EXPECT_EQ(musician.CalculateBuzz(copies), expected) << copies;

    // A level starts exactly at its count: 499'999 copies have none and 500'000 are Gold. A
    // negative count falls through to None.
    const std::pair<int64_t, Level> levels[] = {{499'999, Level::None},       {500'000, Level::Gold},
                                                {1'000'000, Level::Platinum}, {2'000'000, Level::DoublePlatinum},
                                                {10'000'000, Level::Diamond}, {-1, Level::None}};
    for (const auto& [copies, level] : levels)
        EXPECT_EQ(musician.GetMusicRecordingCertificationLevelTypeByCopiesSoldNumber(copies), level) << copies;

    // Kind and title are passed as one phrase, which appears unchanged after "Your".
    EXPECT_EQ(musician.GenerateMusicRecordingTextResult("single Hi", 49'999),
              "Your single Hi was released but barely made a splash.");
    EXPECT_EQ(musician.GenerateMusicRecordingTextResult("album Yo", 5'000'000),
              "Your album Yo broke records worldwide and became a legendary release!");
}

TEST_F(Musician, LabelTermsStayWithinTheirBounds)
{
    MusicianSystem musician;
    EXPECT_EQ(musician.GetRoyaltyRateWhenSignContractWithRecordLabel(0, 0, 0), 10);
    // Inputs below zero must not push the rate under its floor of 10; the best inputs reach 30.
    EXPECT_EQ(musician.GetRoyaltyRateWhenSignContractWithRecordLabel(-50, -50, -50), 10);
    EXPECT_EQ(musician.GetRoyaltyRateWhenSignContractWithRecordLabel(100, 100, 100), 30);
    // The advance is random, so its range is checked instead of a value. Both ranges are a
    // midpoint give or take 20 percent: 1'000 gives 800 to 1'200, and 1'055'700 gives 844'560 to
    // 1'266'840.
    for (int draw = 0; draw < 200; ++draw) {
        const int64_t low = musician.GetAdvancePaymentForSigningContractWithRecordLabel(0, 0, 0);
        const int64_t high = musician.GetAdvancePaymentForSigningContractWithRecordLabel(100, 100, 100);
        EXPECT_GE(low, 800);
        EXPECT_LE(low, 1'200);
        EXPECT_GE(high, 844'560);
        EXPECT_LE(high, 1'266'840);
    }
}

TEST_F(Musician, LiveFeesAndToursKeepTheirLimits)
{
    MusicianSystem musician;
    for (int draw = 0; draw < 300; ++draw) {
        const int64_t concert = musician.GetConcertEarnings(0, 0);
        const int64_t festival = musician.GetFestivalEarnings(100, 100);
        EXPECT_TRUE(concert >= 1'000 && concert <= 5'000) << concert;
        EXPECT_TRUE(festival >= 34'000 && festival <= 100'000) << festival;
        // With inputs this large the attendance must be exactly 3'000'000 on every draw, which
        // requires the country limit to be applied after any random factor.
        const auto country = musician.GenerateTour(100, 1e10, 300, 100, MusicianSystem::TourScope::Country);
        EXPECT_EQ(country.TotalAttendance, 3'000'000);
        // The opposite end: with no buzz and no budget a short tour still draws 5'000 people.
        // Revenue is at most 5 a head, so that floor would gross no more than 25'000.
        const auto small = musician.GenerateTour(0, 0, 2, 25, MusicianSystem::TourScope::Worldwide);
        EXPECT_GE(small.TotalAttendance, 5'000);
        EXPECT_LE(small.TotalAttendance, 12'000'000);
        EXPECT_LE(small.GrossRevenue, int64_t{5} * small.TotalAttendance);
    }
    // The budget is a cost in full: a tour that costs more than it takes pays nothing, yet reports its gross.
    const auto loss = musician.GenerateTour(0, 1e12, 5, 100, MusicianSystem::TourScope::Country);
    EXPECT_GT(loss.GrossRevenue, 0);
    // A tour's net stops at zero. A release differs: its NetRevenue may go negative, as the label
    // and independent cases further down expect.
    EXPECT_EQ(loss.NetEarnings, 0);
    EXPECT_EQ(loss.PlayerProceeds, 0);
}

TEST_F(Musician, TheYearsSalesShareRevenueByTheRoyalty)
{
    MusicianSystem musician;
    // A recording that has sold nothing stays at zero; the yearly update multiplies no sales out
    // of nothing.
    EXPECT_EQ(musician.UpdateYearlySales(0, MusicRecordingType::Album, 3, true, 0).NewCopiesSoldTotal, 0);
    for (int draw = 0; draw < 50; ++draw) {
        // A royalty of 0 stands for an independent artist here, who keeps the whole revenue, and
        // not for someone who is paid nothing. Each copy brings in 5.
        const auto all = musician.UpdateYearlySales(1'000'000, MusicRecordingType::Single, 1, false, 0);
        EXPECT_GT(all.CopiesAddedThisYear, 0);
        EXPECT_EQ(all.RevenueThisYear, all.CopiesAddedThisYear * 5);
        EXPECT_EQ(all.PlayerProceedsThisYear, all.RevenueThisYear);
        const auto quarter = musician.UpdateYearlySales(1'000'000, MusicRecordingType::Album, 12, false, 25);
        // A 25 percent share of whole money can end in a fraction: revenue of 1'000'010 gives
        // 250'002.5. The tolerance of 1 accepts either whole neighbour.
        EXPECT_NEAR(static_cast<double>(quarter.PlayerProceedsThisYear), quarter.RevenueThisYear / 4.0, 1);
    }
}

TEST_F(Musician, AWeakArtistWithoutLuckSellsAtMostTwoHundredThousand)
{
    MusicianSystem musician;
    // Counts the draws that beat the cap. The check after the loop tolerates up to 19 of 200, so
    // luck may strike now and then but must stay under one draw in ten.
    int above = 0;
    for (int draw = 0; draw < 200; ++draw) {
        // The two budgets add up to 200'000'000, far beyond what a skill of 5 with no buzz can
        // gross, so the loss is expected on every draw and not just on average.
        const auto sales = musician.GenerateMusicReleaseEconomy(MusicGenreType::Pop, MusicianCareerType::Singer,
                                                                MusicianRouteType::Solo, MusicRecordingType::Album, 5,
                                                                0, 0, 100'000'000, 100'000'000, 15);
        above += sales.CopiesSold > 200'000;
        // A label's budgets above the gross leave a loss, and no royalty for the player.
        EXPECT_LT(sales.NetRevenue, 0);
        EXPECT_EQ(sales.PlayerProceeds, 0);
        // The independent artist paid those budgets himself when he bought them: the gross is his.
        const auto own = musician.GenerateMusicReleaseEconomy(MusicGenreType::Pop, MusicianCareerType::Singer,
                                                              MusicianRouteType::Independent, MusicRecordingType::Album,
                                                              5, 0, 0, 100'000'000, 100'000'000, 0);
        EXPECT_LT(own.NetRevenue, 0);
        EXPECT_EQ(own.PlayerProceeds, own.GrossRevenue);
    }
    // Only a rare stroke of luck lifts such a release above the cap.
    EXPECT_LT(above, 20);
}

TEST_F(Musician, ARecordKeepsItsDiscographyAndBuzzThroughAReset)
{
    // A newly built record begins with Alternative while a reset sets Pop, so the two defaults
    // must not be merged.
    EXPECT_EQ(MusicianProfession().GenreType(), MusicGenreType::Alternative);
    Release("Keep", 1'000);
    // 12.5 lies outside the 3 to 6 that a first start draws, so finding it again after the restart
    // cannot be chance.
    Career().SetMusicBuzzOfMusician(12.5);
    Career().ResetMusicianData();
    EXPECT_EQ(Career().GenreType(), MusicGenreType::Pop);
    EXPECT_EQ(Career().ReleasedMusicRecordings().size(), 1u);
    EXPECT_EQ(Career().MusicBuzzOfMusician(), 12.5);

    // A restart keeps the buzz that was earned; a first start draws it.
    StartIndependent();
    EXPECT_EQ(Career().MusicBuzzOfMusician(), 12.5);
    EXPECT_TRUE(Career().IsActive());
    EXPECT_EQ(player->CharacterOccupationData()->OccupationTitle(), "Singer");
    EXPECT_EQ(player->CharacterOccupationData()->OccupationPlaceName(), "Independent");
    EXPECT_TRUE(StoryHas("I've started to produce music as an independent Singer musician."));
}

TEST_F(Musician, AJoblessLookAtTheCatalogueWritesNoResignation)
{
    OccupationDataService().MakeCharacterOccupation_Jobless(player, false);
    New<InteractionMusicianMusicCatalog>()->ExecuteInteractionWith(player);
    test::StepFrames(2);
    // The catalogue can be opened before any career exists, and a musician record must be there
    // afterwards. The test stops here if it is not, since the checks below read through it.
    ASSERT_TRUE(player->UniqueProfessionMusicianData());
    EXPECT_TRUE(test::Shows("No Recordings"));
    StartIndependent();
    // Being jobless is held as an occupation of its own, so starting a career must neither resign
    // from it nor file it in the history as a job once held.
    EXPECT_FALSE(StoryHas("I have resigned"));
    for (const auto& held : player->CharacterOccupationData()->OccupationsHistory())
        EXPECT_NE(held->OccupationTitle(), "Jobless");
    // This is the first start, with no buzz earned before, so the value comes from the opening
    // draw of 3 to 6.
    EXPECT_GE(Career().MusicBuzzOfMusician(), 3);
    EXPECT_LE(Career().MusicBuzzOfMusician(), 6);
}

// The career's screen opens over whatever is open, and closes nothing on its way.
TEST_F(Musician, TheCareersScreenOpensWithoutClosingOthers)
{
    int closes = 0;
    engine::Lifetime listening;
    // Subscribed before the signing, so a close raised while the career starts is counted too. The
    // lifetime is declared after the counter it captures by reference, and locals are destroyed in
    // reverse order, so the counter outlives it.
    TovrennaEventsDispatcher::CloseAllOpenViews.Subscribe(listening, [&] { ++closes; });
    SignWith("Velvet Anchor", 3);
    test::StepSeconds(0.5f);
    EXPECT_TRUE(engine::World::Find<DynamicDetailsActionsView>());
    EXPECT_EQ(closes, 0);
}

TEST_F(Musician, QuittingTheJobEndsTheCareerButTheRecordingsSellOn)
{
    StartIndependent();
    Release("Evergreen", 400'000, 60);
    // The job is removed through the occupation service, not the musician code, so this also
    // covers the link that makes the career inactive.
    OccupationDataService().RemoveCurrentJob(player, WorkType::FullTimeJob, ReasonRemoveJobType::Quit);
    EXPECT_FALSE(Career().IsActive());
    // Read after quitting, so the rise checked at the end comes from the yearly sales alone.
    const int64_t before = player->CharacterFinancesData()->BankBalance();
    MusicianSystem().UpdateMusicRecordings();
    const auto& recording = *Career().ReleasedMusicRecordings().front();
    EXPECT_EQ(recording.Years(), 1);
    EXPECT_GT(recording.CopiesSoldNum(), 400'000);
    EXPECT_GT(player->CharacterFinancesData()->BankBalance(), before);
}

TEST_F(Musician, ACertificationIsAnnouncedOnlyWhenItIsReached)
{
    StartIndependent();
    Queue().clear();
    // This one needs 1'000 more copies for Gold at 500'000, which a video's lift provides. The
    // other starts at 1'000 and stays far below, so it must add no popup.
    const auto near = Release("Almost Gold", 499'000);
    const auto far = Release("Far Off", 1'000);
    near->MusicVideoBoostOfMusicRecording();
    far->MusicVideoBoostOfMusicRecording();
    EXPECT_EQ(near->CertificationLevelType(), Level::Gold);
    EXPECT_EQ(far->CertificationLevelType(), Level::None);
    EXPECT_EQ(QueuedTitles(), std::vector<std::string>{"Gold Single"});
}

// A new certification is queued for its turn, and the main screen's figures are redrawn with it.
TEST_F(Musician, ACertificationUpgradeIsQueuedAndTheScreenRedrawn)
{
    StartIndependent();
    Queue().clear();
    int redrawn = 0;
    // Tied to a lifetime that ends before the counter does, because the callback holds the counter
    // by reference.
    const engine::Lifetime listening;
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Subscribe(listening, [&] { ++redrawn; });
    MusicianRecordingResultScenario().ShowCertificationLevelUpgradePopup(MusicRecordingType::Album, "Night Shift", "",
                                                                         "cover", "Synth", 600'000, 900'000, 300'000,
                                                                         Level::Gold, 40, MusicianRouteType::Solo);
    // The title joins the level and the recording type, so a wrong type would show up here as well
    // as a missing popup.
    EXPECT_EQ(QueuedTitles(), std::vector<std::string>{"Gold Album"});
    EXPECT_EQ(redrawn, 1);
}

TEST_F(Musician, AContractTermEndsAtItsLastYearWithoutAReminder)
{
    SignWith("Lunar Note Records", 3);
    ASSERT_TRUE(Career().RecordLabel());
    // At 1 and with no buzz, a yearly loss could carry the relationship below zero; the checks
    // that follow require it to stop there.
    Career().RecordLabel()->SetRelationshipValue(1);
    Career().SetMusicBuzzOfMusician(0);
    Career().ProcessYearlyCareerProgress();
    EXPECT_EQ(QueuedTitles(), std::vector<std::string>{"Record Label"});
    EXPECT_GE(Career().RecordLabel()->RelationshipValue(), 0);
    // The term is three years and each call advances one. The second year's popups are discarded
    // unread, leaving the third call to show that the closing notice comes alone.
    Queue().clear();
    Career().ProcessYearlyCareerProgress();
    Queue().clear();
    // At buzz 0 the label lets the term run out, and the career ends the moment the notice shows.
    Career().ProcessYearlyCareerProgress();
    EXPECT_EQ(QueuedTitles(), std::vector<std::string>{"Contract Concluded"});
    // The label can still be read because the yearly step has only queued the notice. The career
    // ends when the view is spawned below, so this check has to come first.
    EXPECT_EQ(Career().RecordLabel()->RelationshipValue(), 0);
    MainPopupController().SetupControllerAndSpawnView();
    test::StepSeconds(0.5f);
    EXPECT_FALSE(Career().IsActive());
    EXPECT_FALSE(player->CharacterOccupationData()->IsFullTimeJobActive());
}

TEST_F(Musician, AnIndependentReleaseKeepsThePricePaidAsItsBudget)
{
    StartIndependent();
    Career().SetMusicBuzzOfMusician(0);
    player->CharacterSkillsData()->SetVocal(0);
    // The balance is taken before the release, and the scenario must not charge the 1'500 and
    // 3'000 again.
    const int64_t before = player->CharacterFinancesData()->BankBalance();
    // With a production budget the net is lower than the gross by both budgets.
    MusicianRecordingResultScenario().ShowRecordingResultPopup(MusicRecordingType::Single, "", "Paid For", "cover",
                                                               "Disco", "", 1'500, 3'000);
    const auto& recording = *Career().ReleasedMusicRecordings().back();
    // The budgets lower only the net. A gross of 10'000 would give a net of 5'500, while proceeds
    // and bank balance still rise by the full 10'000.
    EXPECT_EQ(recording.NetRevenue(), recording.GrossRevenue() - 4'500);
    // The studio and the marketing were paid when bought; the release pays the whole gross, not the gross less them.
    EXPECT_EQ(recording.PlayerProceeds(), recording.GrossRevenue());
    EXPECT_EQ(player->CharacterFinancesData()->BankBalance(), before + recording.GrossRevenue());
    EXPECT_EQ(recording.RoyaltyRate(), 0);
    EXPECT_EQ(Career().TotalEarnings(), recording.PlayerProceeds());
    EXPECT_TRUE(Career().HasMadeMusicThisYear());
    EXPECT_EQ(Career().ReleasedMusicRecordingsNumThisRun(), 1);
}

// A name that is part of an earlier album's name, or of an earlier lead track's, is taken.
TEST_F(Musician, ANamePartOfAnEarlierOneIsTaken)
{
    // The first argument is the album title and the second the lead track, which is why "Lovely
    // Days" blocks an album name and "Lovers" a track name.
    const auto album = New<MusicRecording>("Lovely Days", "Lovers", MusicRecordingType::Album, MusicGenreType::Pop,
                                           "Disco", "cover", 9, 10, 10);
    Career().AddToReleasedMusicRecordings(album);
    // A name is taken when an earlier one contains it: "Days" lies within "Lovely Days", and
    // "Love" within both titles. The empty name is contained in any string, so it has to be ruled
    // out separately to count as free.
    const std::tuple<const char*, bool, bool> cases[] = {
        {"Love", true, true},  {"Lovely Days", true, false}, {"Lovers", false, true},
        {"Days", true, false}, {"Rain", false, false},       {"", false, false},
    };
    for (const auto& [name, albumTaken, trackTaken] : cases) {
        EXPECT_EQ(MusicianInputsPopup::IsAlbumNameTaken(name), albumTaken) << name;
        EXPECT_EQ(MusicianInputsPopup::IsLeadTrackNameTaken(name), trackTaken) << name;
    }
}

// A label artist's recording goes out only when the label likes it; a no costs nothing, counts for nothing and
// leaves the action open, and its story line says so. Neither answer closes the action.
TEST_F(Musician, TheLabelReleasesOnlyWhatItLikesAndItsNoEndsThereQuietly)
{
    SignWith("Harbor Lights Records", 3);
    const auto& label = Career().RecordLabel();
    int closes = 0;
    engine::Lifetime listening;
    TovrennaEventsDispatcher::InteractionsService_OnClose.Subscribe(listening, [&] { ++closes; });
    // Builds a new interaction for each visit, so nothing from the refused one carries over.
    // ProcessResult takes in the choices first; CompleteAndResultInteraction then acts on them.
    const auto studio = [] {
        auto visit = New<InteractionMusicianRecordingStudio>();
        visit->ProcessResult(MusicRecordingType::Single, "", "Quiet Harbor",
                             "Icons/UniqueProfession/Musician/RecordingCovers/icon_musician_recording_cover_07",
                             "Disco", "");
        visit->CompleteAndResultInteraction();
    };

    // 0 and 100 are the ends of the relationship scale used here, so refusal and acceptance can
    // each be expected without repeated draws.
    label->SetRelationshipValue(0);
    // Remembered so that a refusal can be shown to use up no action: the count must be the same
    // afterwards.
    const auto done = player->CharacterActionsDoneData()->ActionsDone().size();
    studio();
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows("Record label didn't like your music."));
    EXPECT_TRUE(StoryHas("Record label didn't want to release my new recording. They didn't like my music."));
    EXPECT_TRUE(Career().ReleasedMusicRecordings().empty());
    EXPECT_EQ(player->CharacterActionsDoneData()->ActionsDone().size(), done);
    EXPECT_EQ(closes, 0);
    // Presses until neither button is found, because more than one popup may be waiting and a
    // leftover would cover the second visit.
    while (Press("Ok") || Press("Close")) {
    }

    label->SetRelationshipValue(100);
    // Dismissing popups by hand may raise closes of its own, so counting starts again for the
    // second visit.
    closes = 0;
    studio();
    // Stops the test when the list is empty, since front() on an empty container is undefined.
    ASSERT_EQ(Career().ReleasedMusicRecordings().size(), 1u);
    EXPECT_EQ(Career().ReleasedMusicRecordings().front()->LeadTrackTitle(), "Quiet Harbor");
    // The release is the recording's result popup's to tell; the studio closes nothing of its own.
    EXPECT_EQ(closes, 0);
}

// A tour's most loved tracks are the released recordings ordered by a fresh random key each; a label artist tours
// for nothing and is paid the royalty share into the bank and the career's earnings.
TEST_F(Musician, ATourOrdersTheTracksByRandomKeysAndPaysItsProceeds)
{
    SignWith("Harbor Lights Records", 3);
    const std::vector<std::string> titles = {"First Light", "Second Wind", "Third Rail", "Fourth Wall", "Fifth Gear"};
    for (const std::string& title : titles)
        Release(title, 10'000, 80);
    Career().SetMusicBuzzOfMusician(90);
    // Read after signing, so an advance from the label cannot be mistaken for tour income.
    const int64_t balance = player->CharacterFinancesData()->BankBalance();

    constexpr uint64_t Seed = 41;
    // The shared generator is replaced just before the offer, and the twin repeats its sequence
    // from the same seed. A further shared draw ahead of the track keys would shift them and
    // change the expected order.
    SharedRandom() = engine::Random(Seed);
    engine::Random twin(Seed);
    std::vector<std::pair<int, std::string>> keyed;
    // One key per title, drawn in release order and over the same range as the code under test;
    // changing either breaks the match.
    for (const std::string& title : titles)
        keyed.emplace_back(twin.Next(0, 2147483647), title);
    // Compares the keys alone, and equal keys keep release order. Keys of 70, 20, 90, 10 and 50
    // would name Fourth Wall, Second Wind and Fifth Gear, the three lowest.
    std::ranges::stable_sort(keyed, {}, &std::pair<int, std::string>::first);
    const std::string loved = keyed[0].second + ", " + keyed[1].second + ", " + keyed[2].second;

    New<InteractionMusicianTour>()->ShowTourCountryOfferPopup();
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows(loved)) << loved;
    EXPECT_TRUE(test::Shows("Country Tour"));
    // The same amount has to appear in three places: the bank, the career's total and the popup's
    // text.
    const int64_t earned = player->CharacterFinancesData()->BankBalance() - balance;
    EXPECT_GT(earned, 0);
    EXPECT_EQ(Career().TotalEarnings(), earned);
    EXPECT_TRUE(test::Shows(engine::FormatMoney(player->Currency(), earned)));
}

// The new band's faces are made at once, as the members are about to be seen.
TEST_F(Musician, ANewBandIsSentToHaveItsFacesMade)
{
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    MusicianSystem().CreateNewMusicBand();
    // The sink writes into a local vector, so it is removed before the assertion below can leave
    // the test early and let the vector die under it.
    engine::SetLogSink(nullptr);
    const auto& members = Career().Band()->BandCharacters();
    ASSERT_GE(members.size(), 2u);
    for (const auto& member : members)
        EXPECT_THAT(lines, testing::Contains(fmt::format("Creating visual avatar: {} (MusicianBandMember)",
                                                         member->CharacterPersonalData()->FirstName())));
}

TEST_F(Musician, ADjPractisesAndImprovesAtTheDecks)
{
    MusicianSystem musician;
    StartIndependent(MusicianCareerType::DJ);
    EXPECT_EQ(musician.GetSkillTitleBasedOnMusicianCareerType(MusicianCareerType::DJ), "DJing Skill");
    // Several roles can share one skill: a bassist trains the guitar skill and has none of his
    // own.
    EXPECT_EQ(musician.GetSkillTitleBasedOnMusicianCareerType(MusicianCareerType::Bassist), "Guitar Skill");
    musician.IncreaseMusicSkillBasedOnCareer(7);
    // The career's role decides which skill grows. The DJ gains exactly 7, and an instrument he
    // does not play stays at 0.
    EXPECT_EQ(player->CharacterSkillsData()->DJing(), 7);
    EXPECT_EQ(player->CharacterSkillsData()->Saxophone(), 0);
}

TEST_F(Musician, OnlyAFreshReleaseOfNinetyFiveBuzzIsNominated)
{
    const auto fresh = Release("Fresh", 11'000'000, 95);
    fresh->IncrementYears();
    // The oldest has more buzz than the winner but is two years old, so age alone must rule it
    // out. The third, at 94.9, falls just short of the required 95.
    const auto old = Release("Old", 11'000'000, 99);
    old->IncrementYears();
    old->IncrementYears();
    const auto weak = Release("Weak", 11'000'000, 94.9);
    int nominated = 0;
    for (int draw = 0; draw < 100; ++draw)
        if (const auto award = MusicianSystem().CheckIfNeedToNominateAward(Career())) {
            EXPECT_EQ(award->AwardForRecording(), fresh);
            ++nominated;
        }
    // A nomination is a matter of chance even for a deserving release. At even odds 100 draws
    // average 50 with a deviation of 5, so limits of 20 and 80 leave ample room.
    EXPECT_GT(nominated, 20);
    EXPECT_LT(nominated, 80);
}

TEST_F(Musician, TheDetailsOfALabelArtistWithoutALabelReadNone)
{
    StartIndependent(MusicianCareerType::Guitarist);
    // Without a stage name the title falls back to the player's first and last name.
    Career().SetStageName("");
    // Switching the route after an independent start gives a label artist who has no label, so the
    // sheet must print "None" and not read through an absent label.
    Career().SetRouteType(MusicianRouteType::Solo);
    DetailsSheet sheet;
    DescribeMusicianCareer(sheet, *player);
    EXPECT_EQ(sheet.mainTitle, "Musician");
    EXPECT_EQ(sheet.title, "Guitarist: " + player->FirstName() + " " + player->LastName());
    // The size is asserted before the lines are indexed, as reading past the end of a vector is
    // undefined.
    ASSERT_EQ(sheet.lines.size(), 7u);
    EXPECT_EQ(sheet.lines[4].value, "None");
    ASSERT_EQ(sheet.rings.size(), 2u);
    EXPECT_EQ(sheet.rings[0].title, "Guitar Skill");
    EXPECT_EQ(sheet.rings[1].title, "Music Buzz");
}

TEST_F(Musician, BuzzBarsTakeTheColourOfTheirBand)
{
    using namespace SharedConstants::Colors;
    EXPECT_EQ(BuzzColor(40), AppColorGreen);
    EXPECT_EQ(BuzzColor(100), AppColorGreen);
    // The lower edge belongs to the band: 20 is already orange while 19.9 is still red, so
    // fractional buzz must not be rounded before the comparison.
    EXPECT_EQ(BuzzColor(20), AppColorOrange);
    EXPECT_EQ(BuzzColor(19.9), AppColorRed);
    // Values outside the scale give no colour instead of the nearest band's, so a caller has to
    // test the result before using it.
    EXPECT_FALSE(BuzzColor(100.5));
    EXPECT_FALSE(BuzzColor(-1));
}

TEST_F(Musician, TheCatalogueListsEveryRecordingWithItsSales)
{
    StartIndependent();
    Release("First Light", 1'234'567, 80);
    // Together with the first release this makes 300 rows, and the first must still be found on
    // screen with its sales grouped by thousands.
    for (int index = 0; index < 299; ++index)
        Release("Track " + std::to_string(index), index, 10);
    New<InteractionMusicianMusicCatalog>()->ExecuteInteractionWith(player);
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows("Music Catalog"));
    EXPECT_TRUE(test::Shows("First Light"));
    EXPECT_TRUE(test::Shows("1,234,567"));
}

// A year's sales and a video's lift redraw the main screen once, with the certification they announce.
TEST_F(Musician, ACertificationReachedInTheYearOrByAVideoRedrawsTheScreenOnce)
{
    StartIndependent();
    Queue().clear();
    int redrawn = 0;
    const engine::Lifetime listening;
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Subscribe(listening, [&] { ++redrawn; });
    // One copy short of Gold, so any lift at all crosses the line and must cause a single redraw.
    Release("Almost Gold", 499'999)->MusicVideoBoostOfMusicRecording();
    EXPECT_EQ(redrawn, 1);
    // Removes the first recording so that the yearly update below has just the two new ones to
    // work on.
    Career().ReleasedMusicRecordings().clear();
    Queue().clear();
    Release("Nearly Platinum", 999'999);
    Release("Far Off", 1'000);
    // Reset after the setup, so the count covers the yearly update alone: two recordings are
    // updated, one turns Platinum, and the screen is redrawn once.
    redrawn = 0;
    MusicianSystem().UpdateMusicRecordings();
    EXPECT_EQ(QueuedTitles(), std::vector<std::string>{"Platinum Single"});
    EXPECT_EQ(redrawn, 1);
}

// Every answer of the career's popups writes its five stat values, happiness first.
TEST_F(Musician, TheCareersPopupsWriteAllFiveStatValues)
{
    MusicianRecordLabelScenario label;
    // Signing supplies the label the scenarios refer to and leaves the queue empty, which the
    // count of four below depends on: two label popups, the certification and the award.
    SignWith("Lunar Note Records", 5);
    label.ShowRecordLabelAsksToMakeMusicRecordingPopup();
    label.ShowContractTheEndPopup();
    MusicianRecordingResultScenario().ShowCertificationLevelUpgradePopup(MusicRecordingType::Album, "Night Shift", "",
                                                                         "cover", "Synth", 600'000, 900'000, 300'000,
                                                                         Level::Gold, 40, MusicianRouteType::Solo);
    const auto recording = Release("Hit", 2'000'000, 96);
    MusicianAwardScenario().LoadAndEnqueuePopup_NominatedForAward(
        New<MusicAward>(MusicAwardType::GoldenLyre, recording, "award"));
    ASSERT_EQ(Queue().size(), 4u);
    for (const auto& waiting : Queue()) {
        const auto popup = waiting.As<MainPopup>();
        for (int answer = 0; answer < MainPopup::MaxAnswers; ++answer) {
            // An answer without a label is an unused slot and carries no stats to check.
            if (popup->Answer(answer).label.empty())
                continue;
            // Five zeros are required, not an empty list. The extra parentheses keep the macro
            // from splitting the braced list at its commas.
            EXPECT_EQ(popup->Answer(answer).stats, (std::vector<int>{0, 0, 0, 0, 0})) << popup->MainTitle();
        }
    }
}

// The lists keep their place in the Return button's history only over a game manager found when they opened.
TEST_F(Musician, TheListsKeepAReturnEntryOnlyOverTheGameManagerTheyFound)
{
    StartIndependent();
    Release("First Light", 1'234'567, 80);
    // The return history is static and outlives the manager, so entries from the setup are cleared
    // before the final check.
    GameManager::ClearUIViewsToShowFromReturnBtn();
    if (const auto manager = GameManager::Instance())
        manager->Owner().Destroy();
    // Gives the destruction a frame to take effect before the manager is looked up again.
    test::StepFrames(1);
    ASSERT_FALSE(GameManager::Instance());
    int redrawn = 0;
    const engine::Lifetime listening;
    // Subscribed after the manager is gone, so redraws from the setup and the teardown are left
    // out of the count.
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Subscribe(listening, [&] { ++redrawn; });
    MusicianMusicCatalogListController().SetupControllerAndSpawnView();
    test::StepSeconds(0.5f);
    // An entry kept for no manager asks the main screen to redraw its Return button all the same.
    EXPECT_EQ(redrawn, 0);
    EXPECT_TRUE(test::Shows("First Light"));
    EXPECT_FALSE(GameManager::HasUIViewsToShowFromReturnBtn());
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
