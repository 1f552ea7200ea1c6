/*
 * Runs a musician's career through its interactions, forms and popups and checks the career
 * record, the bank balance, the character's stats and the popup queues. Many tests first become an
 * independent artist through ProcessResult, add recordings, and then start an interaction or
 * answer a popup. Simulated time is stepped before a popup or a delayed result is looked for, and
 * popups are closed or queues cleared between rounds. Chance is handled in two ways: some tests
 * repeat an attempt until it succeeds, others copy the shared random source and replay its draws
 * in order.
 */
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "engine/ui/inspector.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/character_finances.h"
#include "scripts/character/records/character_stats_data.h"
#include "scripts/character/records/main_character.h"
#include "scripts/content/interaction_data_texts.h"
#include "scripts/fame/records/character_fame.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/records/storyline_logs_data.h"
#include "scripts/music/career/musician_system.h"
#include "scripts/music/interactions/musician_interactions.h"
#include "scripts/music/records/musician_profession.h"
#include "scripts/music/scenarios/musician_scenarios.h"
#include "scripts/music/texts/musician_data_texts.h"
#include "scripts/music/ui/musician_input_forms.h"
#include "scripts/occupation/records/current_occupation_data.h"
#include "scripts/popups/choice/choose_scroll_popup.h"
#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/popups/main_popup/main_popup_view.h"
#include "scripts/popups/model/action_studio_model.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/progression/skills_data.h"
#include "tests/scripts/popups/popup_test.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

class MusicianActions : public PopupTest {
protected:
    // Gives a reference to the live record, so setters called through it change the player's own
    // career. It can be used before any career was begun, as the award test does; tests that
    // expect no career read UniqueProfessionMusicianData from the player instead.
    MusicianProfession& Career() { return MusicianSystem().Career(); }

    int64_t Balance() const { return player->CharacterFinancesData()->BankBalance(); }

    // Adds finished singles straight to the career, past the studio and the marketing. Numbering
    // starts at 0 on each call, so Release(2) followed by Release(1) gives Song 0, Song 1 and a
    // second Song 0.
    void Release(int count)
    {
        for (int index = 0; index < count; ++index)
            Career().AddToReleasedMusicRecordings(New<MusicRecording>(
                "", "Song " + std::to_string(index), MusicRecordingType::Single, MusicGenreType::Pop, "Disco",
                "Icons/UniqueProfession/Musician/RecordingCovers/icon_musician_recording_cover_05", 0, 1'000, 10));
    }

    // Shows the head of the queue and answers it.
    static bool Answer(std::string_view label)
    {
        MainPopupController().SetupControllerAndSpawnView();
        // The label is tried as a button first; the tap on matching text is made only if that
        // fails.
        return Press(label) || test::TapText(label);
    }
};

// The popup shows the offered words as they were given, Polka and Kazooist, while the career that
// comes of them holds Rock and Singer.
TEST_F(MusicianActions, AcceptingALabelsOfferPaysTheAdvanceAndSignsTheMusician)
{
    MusicianRecordLabelScenario().ShowContractOfferPopup(MusicianRouteType::Solo, "Polka", "Lunar Note Records",
                                                         "Kazooist");
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows("Record label Lunar Note Records has offered you an exclusive solo contract to create "
                            "Polka music."));
    EXPECT_TRUE(test::Shows("Kazooist (Polka)"));
    // Read after the offer is shown and just before it is accepted, so the difference below is the
    // advance alone.
    const int64_t before = Balance();
    ASSERT_TRUE(test::TapText("Accept"));
    test::StepSeconds(0.5f);
    const MusicianProfession& career = Career();
    EXPECT_TRUE(career.IsActive());
    EXPECT_EQ(career.GenreType(), MusicGenreType::Rock);
    EXPECT_EQ(career.CareerType(), MusicianCareerType::Singer);
    // The lines below read through the label, so the test has to stop here if there is none.
    ASSERT_TRUE(career.RecordLabel());
    EXPECT_EQ(Balance(), before + career.RecordLabel()->AdvancePayment());
    // The term is checked by its bounds, not by one value: 3 to 9 years, both included.
    EXPECT_GE(career.RecordLabel()->ContractYearsTerm(), 3);
    EXPECT_LE(career.RecordLabel()->ContractYearsTerm(), 9);
    EXPECT_GE(career.MusicBuzzOfMusician(), 15);
    EXPECT_EQ(player->CharacterOccupationData()->OccupationPlaceName(), "Lunar Note Records");
}

TEST_F(MusicianActions, DecliningAnOfferLeavesOnlyTheStoryAndTheMood)
{
    MusicianRecordLabelScenario().ShowContractOfferPopup(MusicianRouteType::Solo, "Pop", "Opal Note Records", "DJ");
    test::StepSeconds(0.5f);
    // Taken with the offer already on the screen, so the drop of exactly 10 belongs to the
    // refusal.
    const double happiness = player->CharacterStatsData()->Happiness();
    ASSERT_TRUE(test::TapText("Decline"));
    test::StepSeconds(0.5f);
    // A declined offer must not leave even an empty career record behind.
    EXPECT_FALSE(player->UniqueProfessionMusicianData());
    EXPECT_EQ(player->CharacterStatsData()->Happiness(), happiness - 10);
}

TEST_F(MusicianActions, ARenewalStartsANewTermWithTheSameLabel)
{
    // The career is begun first and the label attached by hand, which gives a signed musician
    // without going through an offer.
    New<InteractionMusicianIndependentArtist>()->ProcessResult("Count Bassula", "Drummer", "Rock");
    Career().SetRouteType(MusicianRouteType::Solo);
    const auto label = New<MusicianRecordLabel>("Copper Kettle Records");
    // Two of the four years are already used up, so the return to 0 after the renewal can be told
    // from a count that never moved.
    label->SetContractYearsTerm(4);
    label->IncrementContractYearsPassed();
    label->IncrementContractYearsPassed();
    Career().SetRecordLabel(label);
    test::StepSeconds(0.5f);
    // Whatever the start of the career has queued is dropped, so that Answer cannot meet it at the
    // head of the queue.
    Queue().clear();
    MusicianRecordLabelScenario().ShowContractRenewOfferPopup();
    const int64_t before = Balance();
    ASSERT_TRUE(Answer("Accept"));
    EXPECT_EQ(label->ContractYearsPassed(), 0);
    // The advance is read from the label after the answer, so the check follows the sum the
    // renewed contract carries.
    EXPECT_EQ(Balance(), before + label->AdvancePayment());
    // The career must keep this very label object; the renewal changes its term and does not put
    // another in its place.
    EXPECT_EQ(Career().RecordLabel(), label);
    EXPECT_TRUE(Career().IsActive());
}

// The offer, the renewal, the end of the term and the reminder all play in the producers' office behind the popup.
TEST_F(MusicianActions, TheLabelSpeaksFromTheProducersOffice)
{
    MusicianRecordLabelScenario label;
    // Both the background and the scenario must match; either one alone would not place the scene
    // in the office.
    const auto staged = [](const MainPopup& popup) {
        return popup.ActivityInteractionType() == ActivityInteractionSceneType::FameBG &&
               popup.ActionStudioScenarioNameSO() == StageScenarios::InteractionActorProducers;
    };
    label.ShowContractOfferPopup(MusicianRouteType::Solo, "Pop", "Opal Note Records", "DJ");
    const auto* offer = engine::World::Find<MainPopupView>();
    ASSERT_TRUE(offer);
    EXPECT_TRUE(staged(*offer->GetMainPopupData()));
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::TapText("Accept"));
    test::StepSeconds(0.5f);

    // The renewal opens at once, as the offer does; the end of the term and the reminder wait for their turn.
    Queue().clear();
    // With no popup view left over from the offer, the one found next can only be the renewal's.
    ASSERT_FALSE(engine::World::Find<MainPopupView>());
    label.ShowContractRenewOfferPopup();
    const auto* renewal = engine::World::Find<MainPopupView>();
    ASSERT_TRUE(renewal);
    EXPECT_EQ(renewal->GetMainPopupData()->MainTitle(), "Contract Offer");
    EXPECT_TRUE(staged(*renewal->GetMainPopupData()));
    // The renewal went straight to the screen, so the two popups queued next are the only ones
    // counted.
    EXPECT_TRUE(Queue().empty());
    label.ShowContractTheEndPopup();
    label.ShowRecordLabelAsksToMakeMusicRecordingPopup();
    // The end of the term is queued first and the reminder second, which is why the reminder is
    // read from the back.
    ASSERT_EQ(Queue().size(), 2u);
    for (const auto& popup : Queue())
        EXPECT_TRUE(staged(*popup.As<MainPopup>())) << popup.As<MainPopup>()->MainTitle();
    // The reminder's two detail lines: nothing released, and an empty one.
    const auto& reminder = *Queue().back().As<MainPopup>();
    ASSERT_EQ(reminder.TextLines().size(), 2u);
    EXPECT_EQ(reminder.TextLines()[0].title, "Music Released This Year:");
    EXPECT_EQ(reminder.TextLines()[1].title, "");
}

TEST_F(MusicianActions, AWonAwardJoinsTheCareerAndLiftsSkillAndBuzz)
{
    // The career type decides which skill a win lifts, so Pianist is set here and the piano skill
    // is read at the end. The buzz starts at 95, and a win must bring it to exactly 100.
    Career().SetCareerType(MusicianCareerType::Pianist);
    Career().SetMusicBuzzOfMusician(95);
    Release(1);
    const auto award = New<MusicAward>(MusicAwardType::GoldenLyre, Career().ReleasedMusicRecordings().front(),
                                       "Icons/UniqueProfession/Musician/Awards/icon_musician_award_golden_lyre");
    int won = 0;
    // Winning is a matter of chance, so the ceremony is held again until the first win, at most 40
    // times. Stopping there keeps the counts of one award below exact.
    for (int night = 0; night < 40 && won == 0; ++night) {
        // Clearing first makes the front of the queue this night's result.
        Queue().clear();
        MusicianAwardScenario().LoadAndShowPopup_AwardsResult(award);
        const auto& popup = static_cast<const MainPopup&>(*Queue().front());
        // A win offers "Accept" as its first answer, and its text must name the award; on a loss
        // both must be missing.
        const bool isWin = popup.Answer(0).label == "Accept";
        EXPECT_EQ(isWin, engine::Contains(popup.MainText(), "Golden Lyre award"));
        // The answer's action is run on the queued popup itself, without opening a view. It is run
        // on lost nights too, and these must add no award.
        popup.ExecuteActionButton(0);
        won += isWin;
    }
    ASSERT_EQ(won, 1);
    EXPECT_EQ(Career().Awards().size(), 1u);
    EXPECT_EQ(Career().ReceivedMusicAwardsThisRun(), 1);
    EXPECT_EQ(Career().MusicBuzzOfMusician(), 100);
    EXPECT_GE(player->CharacterSkillsData()->Piano(), 10);
}

TEST_F(MusicianActions, ConcertsAndToursWaitForThreeRecordings)
{
    New<InteractionMusicianIndependentArtist>()->ProcessResult("Queen Bubbles", "Singer", "Pop");
    test::StepSeconds(0.5f);
    // Two recordings are one short of the limit. The single one released further down brings the
    // count to exactly three, and the tour is then offered.
    Release(2);
    New<InteractionMusicianConcertsAndFestivals>()->ExecuteInteractionWith(player);
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows("Not Enough Recordings"));
    ASSERT_TRUE(test::TapText("OK"));
    New<InteractionMusicianTour>()->ExecuteInteractionWith(player);
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows("You need to have at least 3 recordings to go on tour."));
    ASSERT_TRUE(test::TapText("OK"));
    Release(1);
    New<InteractionMusicianTour>()->ExecuteInteractionWith(player);
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows("What kind of tour do you want to do? Select your choice."));
}

// The fee is spent once the invitation is shown; a declined one closes nothing and records nothing.
TEST_F(MusicianActions, DecliningAConcertLosesTheFeeAndClosesNothing)
{
    New<InteractionMusicianIndependentArtist>()->ProcessResult("Queen Bubbles", "Singer", "Pop");
    test::StepSeconds(0.5f);
    Release(3);
    player->CharacterFinancesData()->SetBankBalance(100'000);
    // The counter is declared before the lifetime that holds the subscription, so it is still
    // alive whenever the handler, which refers to it, can run. Subscribing only now leaves out
    // closes raised while the career began.
    int closes = 0;
    engine::Lifetime listening;
    TovrennaEventsDispatcher::InteractionsService_OnClose.Subscribe(listening, [&] { ++closes; });
    // The option is handed over directly, as if it had been picked from the list, with a fee of
    // 2,000.
    New<InteractionMusicianConcertsAndFestivals>()->ContinueWith({.index = 0, .name = "Concert", .price = 2'000});
    test::StepSeconds(0.5f);
    EXPECT_TRUE(
        test::Shows("You have been invited to perform at the concert. There are other musicians in attendance."));
    ASSERT_TRUE(test::TapText("Decline"));
    test::StepSeconds(0.5f);
    EXPECT_EQ(closes, 0);
    // 100,000 less the fee of 2,000; declining gives nothing back.
    EXPECT_EQ(Balance(), 98'000);
}

// An independent tour's budget is paid as it is chosen and is a cost of the tour in full as well: a budget far above
// what the tickets take leaves no net, so nothing is paid back and the earnings stay, while the report still tells the
// crowd and the gross.
TEST_F(MusicianActions, AnIndependentTourPaysItsBudgetAndCountsItAgainstTheNet)
{
    New<InteractionMusicianIndependentArtist>()->ProcessResult("Queen Bubbles", "Singer", "Pop");
    test::StepSeconds(0.5f);
    Release(3);
    player->CharacterFinancesData()->SetBankBalance(300'000'000);
    // Earnings are noted before the tour, since the test expects them not to move at all.
    const int64_t earned = Career().TotalEarnings();
    New<InteractionMusicianTour>()->ContinueWith({.index = 0, .name = "Country", .price = 100'000'000});
    test::StepSeconds(5);
    EXPECT_EQ(Career().TotalEarnings(), earned);
    // The budget leaves the account once: 300 million becomes 200 million, and a tour without a
    // net adds nothing to it.
    EXPECT_EQ(Balance(), 300'000'000 - 100'000'000);
    EXPECT_TRUE(test::Shows("Country Tour"));
    // The report tells the net as zero and not as a negative sum.
    EXPECT_TRUE(test::Shows(engine::FormatMoney(player->Currency(), 0)));
}

// An independent release's budgets are paid as they are bought, at the studio and for the marketing; its sales pay the
// whole gross, so that neither budget is taken from the player a second time.
TEST_F(MusicianActions, AnIndependentReleaseChargesItsBudgetsOnce)
{
    New<InteractionMusicianIndependentArtist>()->ProcessResult("Queen Bubbles", "Singer", "Pop");
    test::StepSeconds(0.5f);
    // With these budgets the costs come to 65,000. A gross of 100,000 would give a net of 35,000
    // and a final balance of 1,035,000.
    constexpr int64_t production = 40'000, marketing = 25'000;
    // The studio has taken its price before the marketing is chosen.
    player->CharacterFinancesData()->SetBankBalance(1'000'000 - production);
    // The production price is handed over so that it can count in the costs of the recording; the
    // balance has already been lowered by it.
    const auto release = New<InteractionMusicianMarketing>(
        MusicRecordingType::Single, "", "Paid Once",
        "Icons/UniqueProfession/Musician/RecordingCovers/icon_musician_recording_cover_05", "Disco", "", production);
    release->ContinueWith({.index = 0, .name = "Radio", .price = marketing});
    // The marketing is charged at once, before any time passes: 935,000 is left while the sales
    // are still to come.
    EXPECT_EQ(Balance(), 1'000'000 - production - marketing);
    test::StepSeconds(5);
    // The list must not be empty, because calling back() on an empty vector is undefined.
    ASSERT_FALSE(Career().ReleasedMusicRecordings().empty());
    const MusicRecording& recording = *Career().ReleasedMusicRecordings().back();
    EXPECT_EQ(recording.NetRevenue(), recording.GrossRevenue() - production - marketing);
    // The account receives the gross and not the net. Paying the net would take the 65,000 a
    // second time.
    EXPECT_EQ(Balance(), 1'000'000 - production - marketing + recording.GrossRevenue());
}

TEST_F(MusicianActions, AnIndependentVideoBudgetMustLieWithinItsBounds)
{
    New<InteractionMusicianIndependentArtist>()->ProcessResult("Dr. Kazoo", "Guitarist", "Rock");
    test::StepSeconds(0.5f);
    // The video form works on a released track, so the musician needs one before the form is
    // opened.
    Release(1);
    player->CharacterFinancesData()->SetBankBalance(5'000'000);
    // One below and one above what is allowed. The lower bound itself, 1000, is tried at the end
    // of the test and accepted.
    const std::pair<const char*, const char*> refused[] = {{"999", "Budget cannot be less than 1 thousand."},
                                                           {"1000001", "Budget cannot be more than 1 million."}};
    for (const auto& [budget, notice] : refused) {
        MainInputsPopupController(CharacterService::GET_MainCharacterData(),
                                  MusicianInputsPopup::Kind::MusicianCreateMusicVideo)
            .SetupControllerAndSpawnView();
        test::StepSeconds(0.5f);
        ASSERT_TRUE(test::Type("Input2", budget));
        ASSERT_TRUE(test::Tap("Confirm"));
        test::StepSeconds(0.5f);
        EXPECT_TRUE(test::Shows(notice)) << budget;
        // A refused budget must cost nothing, so the balance is still the full five million.
        EXPECT_EQ(Balance(), 5'000'000);
        // The notice lies over the form, which stays open after a refusal, so both are closed
        // before the next budget is tried.
        ASSERT_TRUE(test::TapText("OK"));
        ASSERT_TRUE(test::Tap("Close"));
        test::StepSeconds(0.5f);
    }
    MainInputsPopupController(CharacterService::GET_MainCharacterData(),
                              MusicianInputsPopup::Kind::MusicianCreateMusicVideo)
        .SetupControllerAndSpawnView();
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::Type("Input2", "1000"));
    ASSERT_TRUE(test::Tap("Confirm"));
    test::StepSeconds(0.5f);
    // The accepted budget is charged in full: 4,999,000 remains.
    EXPECT_EQ(Balance(), 5'000'000 - 1'000);
}

// Each of the list chooser's musician answers goes into the picker of its row in the open form, as it is: a row two or
// three that also holds a text field shows its picker one line further down.
TEST_F(MusicianActions, EachChosenAnswerFillsThePickerOfItsRow)
{
    New<InteractionMusicianIndependentArtist>()->ProcessResult("Dr. Kazoo", "Guitarist", "Rock");
    test::StepSeconds(0.5f);
    Release(1);
    using View = ChooseScrollPopupView;
    using K = MusicianInputsPopup::Kind;
    // The expected picker depends on the form as well as on the answer. A sub-genre goes to
    // Picker3 in the album form but to Picker2 in the single form. In the video form the budget
    // field Input2 takes the second line, so type and scenario are found in Picker3 and Picker4.
    const struct {
        K kind;
        const Event<std::string>& chosen;
        const char* picker;
    } cases[] = {
        {K::MusicianSoloArtistAudition, View::MusicianRecordLabelChosen, "Picker1"},
        {K::MusicianSoloArtistAudition, View::MusicianCareerTypeChosen, "Picker2"},
        {K::MusicianSoloArtistAudition, View::MusicianMusicGenreChosen, "Picker3"},
        {K::MusicianChangeMusicGenre, View::MusicianMusicGenreChosen, "Picker3"},
        {K::MusicianCreateMusicRecordingStudioAlbum, View::MusicianMusicSubGenreChosen, "Picker3"},
        {K::MusicianCreateMusicRecordingStudioAlbum, View::MusicianAlbumNumberOfTracksChosen, "Picker4"},
        {K::MusicianCreateMusicRecordingSingle, View::MusicianMusicSubGenreChosen, "Picker2"},
        {K::MusicianCreateMusicVideo, View::MusicianRecordedTrackChosen, "Picker1"},
        {K::MusicianCreateMusicVideo, View::MusicianMusicVideoTypeChosen, "Picker3"},
        {K::MusicianCreateMusicVideo, View::MusicianMusicVideoScenarioChosen, "Picker4"},
    };
    for (const auto& [kind, chosen, picker] : cases) {
        MainInputsPopupController(CharacterService::GET_MainCharacterData(), kind).SetupControllerAndSpawnView();
        test::StepSeconds(0.5f);
        // Raising the chooser's event stands for a choice made in its list, so the list itself
        // need not be opened. The form must already be open to receive it.
        chosen.Raise("Kazoo Waltz");
        const auto control = engine::Inspector::FindByName(picker);
        // A picker that exists but cannot be used would mean the answer went to a row this form
        // does not show.
        ASSERT_TRUE(control && control->IsUsable()) << picker;
        EXPECT_EQ(control->widget.Text(), "Kazoo Waltz") << picker;
        // The picker shows its value as it is, an empty one too: it writes in no word of its own.
        chosen.Raise("");
        EXPECT_EQ(control->widget.Text(), "") << picker;
        // Each form is closed before the next case, so that a picker found by name belongs to the
        // form under test.
        ASSERT_TRUE(test::Tap("Close"));
        test::StepSeconds(0.5f);
    }
}

// The new genre is picked in row three, from the genres' list, and is the musician's once confirmed.
TEST_F(MusicianActions, ANewGenreIsPickedInRowThreeAndKeptOnConfirm)
{
    New<InteractionMusicianIndependentArtist>()->ProcessResult("Dr. Kazoo", "Guitarist", "Rock");
    test::StepSeconds(0.5f);
    MainInputsPopupController(CharacterService::GET_MainCharacterData(),
                              MusicianInputsPopup::Kind::MusicianChangeMusicGenre)
        .SetupControllerAndSpawnView();
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::Tap("Picker3"));
    test::StepSeconds(0.5f);
    // Tapping the genre only marks it; "Choose" hands it to the form. The second tap is not tried
    // if the genre was not found.
    ASSERT_TRUE(test::TapText("Reggae") && test::TapText("Choose"));
    test::StepSeconds(0.5f);
    // At this point the genre is only in the form. The career, begun as Rock, is checked after
    // Confirm.
    EXPECT_EQ(engine::Inspector::FindByName("Picker3")->widget.Text(), "Reggae");
    ASSERT_TRUE(test::Tap("Confirm"));
    test::StepSeconds(0.5f);
    EXPECT_EQ(Career().GenreType(), MusicGenreType::Reggae);
}

// A new stage name is taken as it was typed, blank ends and all; only an empty field is refused.
TEST_F(MusicianActions, ANewStageNameIsKeptAsTypedAndOnlyAnEmptyOneIsRefused)
{
    New<InteractionMusicianIndependentArtist>()->ProcessResult("Dr. Kazoo", "Guitarist", "Rock");
    test::StepSeconds(0.5f);
    // The three blanks are the telling case: they are accepted like any other name, so blanks are
    // not cut off before the field is tested for being empty.
    const struct {
        const char* typed;
        bool isTaken;
    } cases[] = {{"", false}, {" Lady Fizz ", true}, {"   ", true}};
    for (const auto& [typed, isTaken] : cases) {
        // Each case starts from the same name, so a refused one can be seen to have left it alone.
        Career().SetStageName("Dr. Kazoo");
        MainInputsPopupController(CharacterService::GET_MainCharacterData(),
                                  MusicianInputsPopup::Kind::MusicianChangeStageName)
            .SetupControllerAndSpawnView();
        test::StepSeconds(0.5f);
        ASSERT_TRUE(test::Type("Input1", typed) && test::Tap("Confirm")) << typed;
        test::StepSeconds(0.5f);
        EXPECT_EQ(Career().StageName(), isTaken ? typed : "Dr. Kazoo") << '"' << typed << '"';
        EXPECT_EQ(test::Shows("Something went wrong."), !isTaken) << '"' << typed << '"';
        if (!isTaken) {
            // After a refusal the notice and the form are both still there and must be closed by
            // hand. An accepted name leaves nothing to close.
            ASSERT_TRUE(test::Tap("Ok") && test::Tap("Close"));
        }
        test::StepSeconds(0.5f);
    }
}

// The option popup hands over its row and goes on with the row's id, its position as decimal text. An id that is not a
// whole number, or that names a row that was not handed over, is ignored.
TEST_F(MusicianActions, AnOptionGoesOnOnlyFromTheWholeNumberOfTheRowHandedOver)
{
    New<InteractionMusicianIndependentArtist>()->ProcessResult("Dr. Kazoo", "Guitarist", "Rock");
    test::StepSeconds(0.5f);
    // One object serves the whole test, because it is the one that remembers the row handed over.
    const auto renegotiate = New<InteractionMusicianRenegotiateContract>();
    // Goes on with the given id and tells whether the genre form appeared. A form that did is
    // closed again, so each id starts from a clear screen.
    const auto opensTheGenreForm = [&](const std::string& id) {
        renegotiate->ContinueInteraction(id);
        test::StepSeconds(0.5f);
        const bool opened = test::Shows("Change your music genre.");
        if (opened) {
            EXPECT_TRUE(test::Tap("Close"));
        }
        test::StepSeconds(0.5f);
        return opened;
    };
    // The same id "1" is refused here and accepted below; only the row handed over in between
    // makes the difference.
    EXPECT_FALSE(opensTheGenreForm("1")) << "no row was handed over";
    // This hands over row 1 and opens its form straight away; from here on the object knows that
    // row.
    renegotiate->ContinueWith({.index = 1});
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::Shows("Change your music genre."));
    ASSERT_TRUE(test::Tap("Close"));
    test::StepSeconds(0.5f);
    // Blanks around the number are allowed, but "1.0" and "1x" are not whole numbers as written.
    // "0" and "2" are, yet they name rows other than the one handed over, which is row 1.
    const std::pair<const char*, bool> ids[] = {{"1", true},    {" 1 ", true}, {"", false},  {"one", false},
                                                {"1.0", false}, {"1x", false}, {"0", false}, {"2", false}};
    for (const auto& [id, opens] : ids)
        EXPECT_EQ(opensTheGenreForm(id), opens) << '"' << id << '"';
}

// The track chooser lists only the recordings still without a video and, for a label's artist, only the label's own.
TEST_F(MusicianActions, TheTrackChooserListsOnlyRecordingsWithoutAVideoOfTheLabel)
{
    New<InteractionMusicianIndependentArtist>()->ProcessResult("Dr. Kazoo", "Guitarist", "Rock");
    test::StepSeconds(0.5f);
    Release(4);
    // A reference to the career's own list, so flags and labels set through it are what the
    // chooser sees.
    const auto& recordings = Career().ReleasedMusicRecordings();
    recordings[0]->SetHasMusicVideo(true);
    // Opens the video form and its track list and notes for each song, by its number, whether its
    // name is on the screen.
    const auto shownInTheChooser = [] {
        MainInputsPopupController(CharacterService::GET_MainCharacterData(),
                                  MusicianInputsPopup::Kind::MusicianCreateMusicVideo)
            .SetupControllerAndSpawnView();
        test::StepSeconds(0.5f);
        EXPECT_TRUE(test::Tap("Picker1"));
        test::StepSeconds(0.5f);
        std::vector<bool> shown;
        for (int index = 0; index < 4; ++index)
            shown.push_back(test::Shows("Song " + std::to_string(index)));
        // The first Close takes away the chooser, the second the form beneath it.
        EXPECT_TRUE(test::Tap("Close"));
        test::StepSeconds(0.5f);
        EXPECT_TRUE(test::Tap("Close"));
        test::StepSeconds(0.5f);
        return shown;
    };
    EXPECT_EQ(shownInTheChooser(), (std::vector<bool>{false, true, true, true}));

    // With a label both rules apply. Song 0 has a video, Song 1 belongs to another label, Song 3
    // is the label's but has a video as well, and only Song 2 is left.
    const auto label = New<MusicianRecordLabel>();
    Career().SetRecordLabel(label);
    recordings[1]->SetRecordLabelUID("another label");
    recordings[2]->SetRecordLabelUID(label->UID());
    recordings[3]->SetRecordLabelUID(label->UID());
    recordings[3]->SetHasMusicVideo(true);
    EXPECT_EQ(shownInTheChooser(), (std::vector<bool>{false, false, true, false}));
}

// The video form proposes a released track even when it has a video already.
TEST_F(MusicianActions, AVideoMayBeMadeForATrackThatHasOne)
{
    New<InteractionMusicianIndependentArtist>()->ProcessResult("Dr. Kazoo", "Guitarist", "Rock");
    test::StepSeconds(0.5f);
    Release(1);
    // The only track has a video, so the chooser's list would leave it out, yet the form still
    // names it.
    Career().ReleasedMusicRecordings().front()->SetHasMusicVideo(true);
    MainInputsPopupController(CharacterService::GET_MainCharacterData(),
                              MusicianInputsPopup::Kind::MusicianCreateMusicVideo)
        .SetupControllerAndSpawnView();
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows("Song 0"));
}

TEST_F(MusicianActions, TheSeventhPracticeOfAYearMustWait)
{
    New<InteractionMusicianIndependentArtist>()->ProcessResult("MC Turnip", "DJ", "Electronic");
    test::StepSeconds(0.5f);
    // Six sessions use up the year's allowance. Each is completed directly, and its popups are
    // cleared away so that the next one starts on an empty screen.
    for (int session = 0; session < 6; ++session) {
        const auto practice = New<InteractionMusicianPracticeSession>();
        practice->ExecuteInteractionWith(player);
        practice->CompleteAndResultInteraction();
        Queue().clear();
        test::StepSeconds(4);
        GameManager::CloseAllPopups();
    }
    // A DJ's practice goes into the DJing skill: 12 after six sessions is two points for each. The
    // saxophone stands for the skills that must not move.
    EXPECT_GE(player->CharacterSkillsData()->DJing(), 12);
    EXPECT_EQ(player->CharacterSkillsData()->Saxophone(), 0);
    // Counting starts only after the six sessions, whose own closes would otherwise be mixed in.
    int closes = 0;
    engine::Lifetime listening;
    TovrennaEventsDispatcher::InteractionsService_OnClose.Subscribe(listening, [&] { ++closes; });
    New<InteractionMusicianPracticeSession>()->ExecuteInteractionWith(player);
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows("Not Yet!"));
    EXPECT_EQ(closes, 0) << "the refusal only tells";
}

// A label gives a raise of 1 to 3 points once a year to a musician it believes in; a refusal may be asked again.
TEST_F(MusicianActions, ARaiseInRoyaltyIsWonOnceAYearAndToldInTheMusiciansOwnVoice)
{
    // The menu offers the renegotiation only to a label artist; the entry itself asks nothing of the label.
    New<InteractionMusicianRenegotiateContract>()->ExecuteInteractionWith(player);
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows("What do you want to renegotiate about? Select your choice."));
    GameManager::CloseAllPopups();
    test::StepSeconds(0.5f);

    const auto label = New<MusicianRecordLabel>();
    label->SetName("Lunar Note Records");
    label->SetRoyaltyRate(12);
    Career().SetRecordLabel(label);
    // The buzz is set to 100 so that the label is likely to believe in the musician.
    Career().SetMusicBuzzOfMusician(100);
    std::string story;
    // A refusal leaves the yearly flag unset, so the request can be made again within the same
    // year. The loop ends with the first raise or after 60 attempts.
    for (int attempt = 0; attempt < 60 && !label->HasCompensationBeenRenegotiatedThisYear(); ++attempt) {
        New<InteractionMusicianRenegotiateContract>()->ContinueWith({.index = 0});
        // The newest storyline text is kept from each attempt, so after the loop it is the one
        // told by the successful attempt.
        story = player->CharacterStorylineLogsData().back()->Logs().back()->Text();
        GameManager::CloseAllPopups();
        test::StepFrames(2);
    }
    ASSERT_TRUE(label->HasCompensationBeenRenegotiatedThisYear());
    // The old rate of 12 plus a raise of 1 to 3 points gives 13 to 15.
    EXPECT_THAT(label->RoyaltyRate(), testing::AllOf(testing::Ge(13), testing::Le(15)));
    EXPECT_THAT(story, testing::StartsWith("I renegotiated my contract successfully. "));
    EXPECT_THAT(story, testing::HasSubstr("Old Royalty: 12%"));
    EXPECT_THAT(story, testing::HasSubstr("New Royalty: " + std::to_string(label->RoyaltyRate()) + "%"));

    // Mood and closes are measured from here, after the raise, so that the checks below speak of
    // the repeated request alone.
    const int happiness = player->CharacterStatsData()->Happiness();
    int closes = 0;
    engine::Lifetime listening;
    TovrennaEventsDispatcher::InteractionsService_OnClose.Subscribe(listening, [&] { ++closes; });
    New<InteractionMusicianRenegotiateContract>()->ContinueWith({.index = 0});
    test::StepSeconds(0.5f);
    // The second request of the year is turned away with a notice only: the mood stays as it was
    // and no close is raised.
    EXPECT_TRUE(test::Shows("You have already renegotiated your contract this year."));
    EXPECT_EQ(player->CharacterStatsData()->Happiness(), happiness);
    EXPECT_EQ(closes, 0);
}

// The royalty's result joins the shared queue and the queue is opened at once: a notice that was already waiting is
// shown first, and the result follows it.
TEST_F(MusicianActions, ARoyaltyResultWaitsBehindANoticeAlreadyQueued)
{
    const auto label = New<MusicianRecordLabel>();
    // With the rate already at 40 and no buzz set, the answer expected below is a refusal, so the
    // opening of its text is known.
    label->SetRoyaltyRate(40);
    Career().SetRecordLabel(label);
    QueuesDispatcher::EnqueueSupportPopupQueue(
        SupportPopup::Create(PopupType::SimplePopup, "", "Waiting", "A notice that was queued first."));
    New<InteractionMusicianRenegotiateContract>()->ContinueWith({.index = 0});
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows("A notice that was queued first."));
    const auto& queue = QueuesDispatcher::GetMainPopupQueue();
    // The waiting notice has left the queue for the screen, and only the royalty's result remains
    // behind it.
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_THAT(queue.front()->MainText(), testing::StartsWith("You could not renegotiate your contract. "));
}

TEST_F(MusicianActions, ChartsBandsAndCollaborationsAreNotOpenYet)
{
    for (const Ref<BaseInteractionWithCharacter>& entry : std::vector<Ref<BaseInteractionWithCharacter>>{
             New<InteractionMusicianCharts>(), New<InteractionMusicianMusicBand>(),
             New<InteractionMusicianCollaboration>()}) {
        entry->ExecuteInteractionWith(player);
        test::StepSeconds(0.5f);
        EXPECT_TRUE(test::Shows("This feature is coming soon."));
        ASSERT_TRUE(test::TapText("OK"));
        test::StepSeconds(0.5f);
    }
    // Streaming differs from the three entries above: it does not even show the notice, and
    // looking at any of these entries must not begin a career.
    New<InteractionMusicianStreaming>()->ExecuteInteractionWith(player);
    test::StepSeconds(0.5f);
    EXPECT_TRUE(IsScreenClear());
    EXPECT_FALSE(player->UniqueProfessionMusicianData());
    EXPECT_FALSE(MusicTour("Homecoming", {"Oslo"}).IsComplete());
}

TEST_F(MusicianActions, AFamousMusiciansOfferNamesThemAndAGenre)
{
    // The genre, its sub-genre, then the invitation and last the musician named in it.
    engine::Random replay = SharedRandom();
    // The draws are made on a copy of the shared source, which itself stays where it was, so the
    // offer below meets the same values. One draw more or less here would shift each one after it.
    const std::string genre = replay.Pick(MusicianTexts().MusicGenresTypes);
    const auto& subGenres =
        MusicianSystem().GetSubGenreBasedOnMusicGenre(engine::ParseEnum<MusicGenreType>(genre).value());
    // The sub-genre's value is not needed; picking it only moves the copy on. A genre without
    // sub-genres takes no draw, so the step must then be left out.
    if (!subGenres.empty())
        replay.Pick(subGenres);
    const std::string invitation =
        replay.Pick(InteractionDataTexts::InteractionMusicianCollaboration::MusicianCollaborationInvitationSongTexts);
    const std::string musician = replay.Pick(InteractionDataTexts::FamousPeopleMusicians);
    InteractionMusicianCollaboration::ShowSongCollaborationOfferPopup();
    test::StepSeconds(0.5f);
    // The name is put in first and the whole sentence then converted for a popup, the false
    // standing for that choice over the storyline.
    EXPECT_TRUE(test::Shows(TovrennaUtilities::ConvertRawTextForStorylineOrPopup(
        false, engine::Replace(invitation, "$_MUSICIAN", musician))));
    EXPECT_TRUE(test::Shows("Collaboration Offer"));
    EXPECT_TRUE(test::Shows("Genre:"));
    // No placeholder may reach the player unfilled.
    EXPECT_FALSE(test::Shows("$_"));
    ASSERT_TRUE(test::TapText("Decline"));
    test::StepSeconds(0.5f);
    InteractionMusicianCollaboration::ShowMusicVideoCollaborationOfferPopup();
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows("wants to have you featured in his new album's music video."));
    ASSERT_TRUE(test::TapText("Accept"));
    // Accepting writes no story. The storyline may have no entries at all, and that is asked first
    // because back() needs at least one.
    EXPECT_TRUE(player->CharacterStorylineLogsData().empty() ||
                player->CharacterStorylineLogsData().back()->Logs().empty());
}

TEST_F(MusicianActions, AnAuditionDrawsItsHeadingAndLineBeforeTheMood)
{
    struct Case {
        double vocal;
        int testsDrawn;
        bool isPassed;
    };
    // A full voice passes on the first test; no voice, no buzz and no fame fails both tests.
    for (const Case& audition : {Case{100, 1, true}, Case{0, 2, false}}) {
        player->CharacterSkillsData()->SetVocal(audition.vocal);
        // Both cases start from a mood of 50, which makes the ranges at the end comparable.
        player->CharacterStatsData()->Set(CharacterStatsDataType::Happiness, 50);
        const auto interaction = New<InteractionMusicianSoloArtist>();
        interaction->ProcessResult("Singer", "Lunar Note Records", "Rock");
        // The queue is emptied after ProcessResult, so the last popup found below is the
        // audition's result.
        QueuesDispatcher::ClearMainPopupQueue();

        engine::Random replay = SharedRandom();
        // The tests' values are thrown away; drawing them only brings the copy to where the
        // heading is picked. A wrong count would make the heading and the line differ from the
        // real ones.
        for (int test = 0; test < audition.testsDrawn; ++test)
            replay.Next(0, 100);
        using Texts = InteractionDataTexts::InteractionMusicianAudition;
        // The heading must be picked before the line, since the interaction takes them from the
        // source in that order.
        const std::string title = replay.Pick(audition.isPassed ? Texts::TitlesSuccess : Texts::TitlesFail);
        const std::string line = replay.Pick(audition.isPassed ? Texts::TextsSuccess : Texts::TextsFail);
        interaction->CompleteAndResultInteraction();

        ASSERT_FALSE(QueuesDispatcher::GetSupportPopupQueue().empty());
        const Ref<BasePopup> result = QueuesDispatcher::GetSupportPopupQueue().back();
        EXPECT_EQ(result->MainTitle(), title);
        EXPECT_TRUE(
            engine::Contains(result->MainText(), TovrennaUtilities::ConvertRawTextForStorylineOrPopup(false, line)))
            << result->MainText();
        const int happiness = player->CharacterStatsData()->Happiness();
        // From 50, a pass adds 10 to 24 points and a fail takes 10 to 14. The exact change is
        // drawn after the texts and is not replayed, so only its range is checked.
        if (audition.isPassed)
            EXPECT_TRUE(happiness >= 60 && happiness <= 74) << happiness;
        else
            EXPECT_TRUE(happiness >= 36 && happiness <= 40) << happiness;
        QueuesDispatcher::ClearMainPopupQueue();
    }
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
