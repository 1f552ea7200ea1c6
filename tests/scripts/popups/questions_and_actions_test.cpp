/*
 * Runs the yearly questions and the actions behind their answers against a living player, with the
 * popup fixture's player, queue and screen. A question goes from its data record through a
 * service's checks into the popup queue, and from there it is shown, pressed or read back. Answer
 * actions are run from a list or by pressing a button, and their effect is read from the player,
 * the other person or the next queued popup. Caches, globals and the queue are shared, so tests
 * empty or refill them before they judge them. Where chance decides, a test repeats the year or
 * checks a range.
 */
#include "engine/core/log.h"
#include "engine/storage/save_store.h"
#include "scripts/character/life/life_event_service.h"
#include "scripts/character/records/pet_data.h"
#include "scripts/character/services/character_precondition_service.h"
#include "scripts/foundation/cached_data.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/main_screen/records/storyline_logs_data.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/popups/actions_processor.h"
#include "scripts/popups/main_popup/main_popup_view.h"
#include "scripts/popups/model/question_data_model.h"
#include "scripts/popups/questions/json_questions_service.h"
#include "scripts/popups/questions/popup_question_service.h"
#include "scripts/popups/questions/question_cast.h"
#include "scripts/popups/questions/questions_service.h"
#include "tests/scripts/popups/popup_test.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

using enum ActionType;
using YearlyQuestions = PopupTest;
using AnswerActions = PopupTest;

// Builds a question with one labelled answer. The key doubles as the title, so a test can tell
// from a queued popup's title which question it came from. An empty role asks for no particular
// person.
Ref<QuestionDataModel> Question(std::string key, std::string role = {})
{
    const auto question = New<QuestionDataModel>();
    question->SetqKey(key);
    question->Settitle(key);
    question->SettopicTitle("School");
    question->Setanswer_01("Fine");
    question->SetinteractionCharacterTypeNeeded(std::move(role));
    return question;
}

// Runs the actions from the first one on, on a popup about the given person. Without a person an
// empty reference is passed on purpose: leaving the field out would give the popup a blank person
// of its own.
void Act(std::vector<ActionType> actions, const Ref<TovrennaCharacter>& about = {})
{
    ActionsProcessor().ExecuteNextAction(0, MainPopup::Create({.character = about}), std::move(actions));
}

TEST_F(YearlyQuestions, AShownQuestionNeverReturnsInThatLifeButDoesInAnother)
{
    PopupQuestionService year;
    QuestionsService questions;
    questions.RandomizeQuestionData({Question("first")});
    ASSERT_TRUE(year.ShowPopupFromQueue());
    test::StepFrames();

    // The player is dropped and the same life is loaded again from its file, so what keeps the
    // question away must have survived the restart and not just sat in memory.
    player = {};
    test::Restart();
    ASSERT_TRUE(CharacterService().LoadMainCharacterDataFromFile(false));
    questions.RandomizeQuestionData({Question("first")});
    EXPECT_FALSE(year.ShowPopupFromQueue());

    // This starts a different life, in which the same key counts as new and is queued again.
    PlayerAged(25);
    questions.RandomizeQuestionData({Question("first")});
    EXPECT_EQ(Queue().size(), 1u);
}

TEST_F(YearlyQuestions, OnlyATrueWordAsksForAFollowUp)
{
    // The word may start with a capital or not, but it is not trimmed: " True" with a space in
    // front counts as no, just like an empty string or "yes".
    for (const auto& [written, isNeeded] :
         {std::pair{"True", true}, {"true", true}, {"False", false}, {"", false}, {"yes", false}, {" True", false}}) {
        const auto question = Question("q");
        question->SetisSupportingPopupNeeded(written);
        EXPECT_EQ(question->ToPopup()->IsSupportPopupNeeded(), isNeeded) << '"' << written << '"';
    }
}

// The popup carries the count of answers the question gives, with or without a person, while the buttons shown are
// still one for each answer that has a label.
TEST_F(YearlyQuestions, ThePopupCarriesTheQuestionsCountOfAnswers)
{
    const auto question = Question("q");
    question->Setanswer_02("Not really");
    // Two answers have labels but the count says 1, so the two numbers cannot be mistaken for one
    // another below.
    question->SetpopupBtnsNeeded(1);
    EXPECT_EQ(question->ToPopupAbout(Named(PersonAged(40)))->BtnsNeeded(), 1);
    const auto popup = question->ToPopup();
    EXPECT_EQ(popup->BtnsNeeded(), 1);
    popup->Show();
    test::StepSeconds(0.4f);
    EXPECT_TRUE(test::Shows("Fine"));
    EXPECT_TRUE(test::Shows("Not really"));
}

// A question about someone says in the log whether the life meets what it asks, but only of a question that is still
// new to the life: one already shown is turned away before anything else is asked of it.
TEST_F(YearlyQuestions, TheConfiguredCheckAsksWhetherItWasShownBeforeItWeighsThePreconditions)
{
    QuestionsService questions;
    std::vector<std::string> lines;
    // The sink writes into a local vector, so it has to be taken out before the test ends. The
    // checks in between are all EXPECT, because a failing ASSERT would return with the sink still
    // pointing at the dead vector.
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    const auto working = Question("working");
    working->SetpreconditionsRequiredTypes({PreconditionRequiredType::Cond_haveJob});
    // The player does not hold Cond_haveJob yet, so the question is refused, and the log names the
    // preconditions as the cause.
    EXPECT_FALSE(questions.CheckQuestion_Configured(1, {working}, true));
    EXPECT_THAT(lines, testing::Contains("pass preconditions FAIL"));

    lines.clear();
    // Sets the shown flag by its key, without showing a popup. The check returns false here as it
    // did before, so only the missing log line tells that it stopped earlier.
    engine::SaveStore::Save(questions.ShownFlagKey("working"), true);
    EXPECT_FALSE(questions.CheckQuestion_Configured(1, {working}, true));
    EXPECT_THAT(lines, testing::Not(testing::Contains(testing::HasSubstr("pass preconditions"))));

    lines.clear();
    player->CharacterPersonalData()->AddToMyPreconditionsTypeList(PreconditionRequiredType::Cond_haveJob);
    // A second key is needed, since "working" is now marked as shown and would be turned away
    // before its preconditions are weighed.
    const auto hired = Question("hired");
    hired->SetpreconditionsRequiredTypes({PreconditionRequiredType::Cond_haveJob});
    EXPECT_TRUE(questions.CheckQuestion_Configured(1, {hired}, true));
    engine::SetLogSink(nullptr);
    EXPECT_THAT(lines, testing::Contains("pass preconditions SUCCESS"));
    // The check queues the question it accepts. The two refusals above left nothing behind, so the
    // one popup is that of "hired".
    EXPECT_EQ(Queue().size(), 1u);
}

TEST_F(YearlyQuestions, ARoleIsPlayedOnlyBySomeoneSuitableWhoIsAround)
{
    const auto teacher = Named(PersonAged(40, GenderType::Male), "Ben");
    teacher->CharacterRelationshipsData()->SetRelationType(RelationshipType::Teacher);
    player->CharacterOccupationData()->AddToFacultyOrManagementCharacters(teacher);
    // Only "c" can be queued: the one teacher is a man, which rules out "a", and "b" names no role
    // to fill. Ben's name in the theme line shows that the person found was handed to the popup.
    QuestionsService().RandomizeQuestionDataAndEnqueuePopup_ConfiguredWithCharacter(
        {Question("a", "teacherfemale"), Question("b"), Question("c", "teachermale")}, false);
    ASSERT_EQ(Queue().size(), 1u);
    EXPECT_EQ(Queue().front().As<MainPopup>()->ThemeTitle(), "School\nMr. Ben Moss");
    EXPECT_EQ(Queue().front()->PriorityLevelType(), PopupPriorityLevelType::High);

    // The faculty list also serves as the management list, so the teacher is found for "manager"
    // until the player's own title becomes "VP of Sales".
    EXPECT_EQ(QuestionCast::FindPersonFor("manager"), teacher);
    player->CharacterOccupationData()->SetOccupationTitle("VP of Sales");
    // A copy of the generator as it stands before the refused calls. Had one of them drawn a
    // number, the shared generator would be ahead of the copy and the next bits would differ.
    engine::Random replay = SharedRandom();
    EXPECT_FALSE(QuestionCast::FindPersonFor("manager"));
    EXPECT_FALSE(QuestionCast::FindPersonFor("coworker"));
    EXPECT_EQ(SharedRandom().NextBits(), replay.NextBits()) << "a refused role draws nobody";
    // The teacher still fits the role and is still on the list, but someone in another city is not
    // around to play it.
    teacher->CharacterCountryData()->SetCity("Far Away");
    EXPECT_FALSE(QuestionCast::FindPersonFor("teachermale"));

    // Children of 3 and of 10 are outside the ages for "mychild", while 9 is inside. The match is
    // a stepdaughter, so stepchildren count as well.
    RelationAged(3, RelationshipType::Son);
    RelationAged(10, RelationshipType::Daughter);
    EXPECT_FALSE(QuestionCast::FindPersonFor("mychild"));
    const auto child = RelationAged(9, RelationshipType::Stepdaughter);
    EXPECT_EQ(QuestionCast::FindPersonFor("mychild"), child);
}

TEST_F(YearlyQuestions, EveryAgeUpTo100HasAQuestionWithItsPlaceholdersFilled)
{
    // Runs one year past the last band: each age from 0 to 100 gives one question, and 101 gives
    // none.
    for (int age = 0; age <= 101; ++age) {
        player->CharacterPersonalData()->SetAge(age);
        PopupQuestionService().RandomizeAgeQuestionsData();
        ASSERT_EQ(Queue().size(), age <= 100 ? 1u : 0u) << age;
        for (const auto& popup : Queue())
            EXPECT_THAT(popup->MainText(), testing::Not(testing::HasSubstr("$_")));
        // Without this the popups of earlier ages would add up and the count of one would fail
        // from age 1 on.
        Queue().clear();
    }
}

// Each age band's questions are kept in its own cache, and a year empties those of the bands it has outgrown by bands
// of its own: from 3 the infancy set goes too, to be read again while the child is still 3.
TEST_F(YearlyQuestions, TheAgeCachesOfOutgrownBandsAreEmptied)
{
    PopupQuestionService questions;
    CachedDataState& cached = CachedData();
    using Questions = CachedDataState::Questions;
    // Kept from the youngest band to the oldest, because the check below compares a cache's
    // position with the number of caches emptied.
    Questions* const caches[] = {
        &cached.CACHED_QUESTIONS_DATA_JSON_AGE_0,      &cached.CACHED_QUESTIONS_DATA_JSON_AGE_1_2,
        &cached.CACHED_QUESTIONS_DATA_JSON_AGE_3_5,    &cached.CACHED_QUESTIONS_DATA_JSON_AGE_6_8,
        &cached.CACHED_QUESTIONS_DATA_JSON_AGE_9_11,   &cached.CACHED_QUESTIONS_DATA_JSON_AGE_12_17,
        &cached.CACHED_QUESTIONS_DATA_JSON_AGE_18_22,  &cached.CACHED_QUESTIONS_DATA_JSON_AGE_23_34,
        &cached.CACHED_QUESTIONS_DATA_JSON_AGE_35_49,  &cached.CACHED_QUESTIONS_DATA_JSON_AGE_50_79,
        &cached.CACHED_QUESTIONS_DATA_JSON_AGE_80_100,
    };
    // The age, and how many caches from the newborn's on it empties.
    const std::pair<int, int> cases[] = {{0, 0},  {1, 1},  {2, 1},  {3, 2},  {5, 2},    {6, 3},   {17, 5},
                                         {18, 6}, {34, 7}, {35, 8}, {79, 9}, {100, 10}, {101, 0}, {-1, 0}};
    // The last two cases, 101 and -1, lie outside every band and empty nothing.
    for (const auto& [age, emptied] : cases) {
        // All caches are refilled for each age, or a cache emptied by one case would still be
        // empty in the next and hide a fault there.
        for (Questions* cache : caches)
            *cache = {Question("kept")};
        questions.ClearPreviousCachedAgeQuestionsDataJson(age);
        // At 17 the first five are emptied, up to the band of 9 to 11, and the player's own band
        // of 12 to 17 stays. At 18 that one goes too, which makes six.
        for (int band = 0; band < std::ssize(caches); ++band)
            EXPECT_EQ(caches[band]->empty(), band < emptied) << "age " << age << ", band " << band;
    }

    // The marker questions would satisfy the checks below without any reading, so the caches start
    // empty here.
    for (Questions* cache : caches)
        cache->clear();
    player->CharacterPersonalData()->SetAge(30);
    questions.RandomizeAgeQuestionsData();
    EXPECT_FALSE(cached.CACHED_QUESTIONS_DATA_JSON_AGE_23_34.empty());
    player->CharacterPersonalData()->SetAge(3);
    questions.RandomizeAgeQuestionsData();
    EXPECT_FALSE(cached.CACHED_QUESTIONS_DATA_JSON_AGE_1_2.empty()) << "read again after it was emptied";
    Queue().clear();
}

TEST_F(YearlyQuestions, TheWordiestQuestionCanBeAnsweredOnTheSmallestScreen)
{
    const auto questions = JsonQuestionsService().LoadQuestionsDataFromJSON(QuestionsServiceType::WorkQuestionsData,
                                                                            QuestionsJSONType::LifeSituations);
    // Measures the question and its four answers joined together, in bytes. The max below compares
    // questions by this length and needs at least one question, as it has no result for an empty
    // range.
    const auto length = [](const Ref<QuestionDataModel>& question) {
        return (question->question() + question->answer_01() + question->answer_02() + question->answer_03() +
                question->answer_04())
            .size();
    };
    const auto popup = std::ranges::max(questions, {}, length)->ToPopupAbout(Named(PersonAged(40)));
    popup->Show();
    test::StepSeconds(0.4f);
    test::Shot("popup_wordy");

    engine::Inspector::Resize(360, 640);
    const auto controls = engine::Inspector::Controls();
    // A button pushed off the small screen is still a control but not a reachable one, so both the
    // name and the reach are checked. The number left must match the buttons the popup needs.
    EXPECT_EQ(std::ranges::count_if(controls,
                                    [](const engine::Control& control) {
                                        return control.name.starts_with("Answer") &&
                                               control.reach == engine::Control::Reach::Reachable;
                                    }),
              popup->BtnsNeeded());
    // The size belongs to the inspector and not to this popup, so it is put back for whatever runs
    // next.
    engine::Inspector::Resize(390, 844);
}

TEST_F(YearlyQuestions, NoBabyIsAskedTheStreetsQuestions)
{
    player->CharacterPersonalData()->SetAge(1);
    // The year picks at random, so one clean year would prove little; eighty are played, and the
    // open popup and the queue are cleared after each so that none affects the next.
    for (int year = 0; year < 80; ++year) {
        PopupQuestionService().ShowMainQuestionScenarioPopup();
        test::StepFrames(2);
        ASSERT_FALSE(test::Shows("Street")) << year;
        TovrennaEventsDispatcher::CloseAllOpenPopups.Raise();
        Queue().clear();
        test::StepFrames(2);
    }
}

// Only the ten situations a life can hold are taken from its conditions: a wish held among them, as an old save could
// hold one, is not a situation of its own, and a calm and happy teenager's year never picks a fight.
TEST_F(YearlyQuestions, AHeldWishIsNoSituationOfTheYear)
{
    player->CharacterPersonalData()->SetAge(15);
    // Craziness 0 and happiness 100 make the player calm and happy, so a fight could come only
    // from the held wish.
    player->CharacterStatsData()->SetCraziness(0);
    player->CharacterStatsData()->SetHappiness(100);
    player->CharacterPersonalData()->SetMyPreconditionsTypeList(
        {PreconditionRequiredType::Cond_wantsToFight, PreconditionRequiredType::Cond_wantsFriend});
    for (int year = 0; year < 30; ++year) {
        PopupQuestionService().ShowMainQuestionScenarioPopup();
        test::StepFrames(2);
        // A year may leave no such popup on the screen, in which case the pointer is null; both
        // checks test it before reading the data.
        const MainPopupView* shown = engine::World::Find<MainPopupView>();
        ASSERT_FALSE(shown &&
                     shown->GetMainPopupData()->ActivityInteractionType() == ActivityInteractionSceneType::Fight)
            << year;
        ASSERT_FALSE(shown && shown->GetMainPopupData()->Type() == PopupType::AddNewFriend) << year;
        TovrennaEventsDispatcher::CloseAllOpenPopups.Raise();
        Queue().clear();
        test::StepFrames(2);
    }
}

TEST_F(YearlyQuestions, AQueuedEventTakesThePlaceOfTheQuestionAndPrisonersAndTheDeadGetNeither)
{
    PopupQuestionService questions;
    Queue().push_back(SupportPopup::Create({.title = "Event"}));
    // In prison first and then dead, the player is shown nothing, and the event must stay in the
    // queue through both calls.
    player->CharacterCrimeData()->SetIsInPrison(true);
    questions.ShowMainQuestionScenarioPopup();
    player->CharacterCrimeData()->SetIsInPrison(false);
    player->CharacterPersonalData()->SetIsAlive(false);
    questions.ShowMainQuestionScenarioPopup();
    EXPECT_EQ(Queue().size(), 1u);

    player->CharacterPersonalData()->SetIsAlive(true);
    // Now the event is shown. After Ok the screen is clear and the queue empty, so no question was
    // added behind it.
    questions.ShowMainQuestionScenarioPopup();
    EXPECT_TRUE(Press("Ok"));
    EXPECT_TRUE(Queue().empty() && IsScreenClear());
}

// The sets that no year asks for are read from their files when they are asked for: home, a musician's, a warlord's,
// the parents' (asked of the player only while a parent is around); a company's only for a player who owns one.
TEST_F(YearlyQuestions, TheSetsNoYearAsksForAreReadWhenAsked)
{
    PopupQuestionService questions;
    auto& cache = CachedData();
    for (auto* list : {&cache.CACHED_QUESTIONS_DATA_JSON_LS_HOME, &cache.CACHED_QUESTIONS_DATA_JSON_PROFESSION_MUSICIAN,
                       &cache.CACHED_QUESTIONS_DATA_JSON_LS_WARLORD})
        list->clear();
    // The three lists were emptied just before, so questions found in them afterwards were read by
    // these calls.
    questions.LoadPopupQuestionsData_Home();
    questions.LoadPopupQuestionsData_Musician();
    questions.LoadPopupQuestionsData_Warlord();
    EXPECT_FALSE(cache.CACHED_QUESTIONS_DATA_JSON_LS_HOME.empty());
    EXPECT_FALSE(cache.CACHED_QUESTIONS_DATA_JSON_PROFESSION_MUSICIAN.empty());
    EXPECT_FALSE(cache.CACHED_QUESTIONS_DATA_JSON_LS_WARLORD.empty());

    CachedData().CACHED_QUESTIONS_DATA_JSON_PARENTS.clear();
    QueuesDispatcher::ClearMainPopupQueue();
    // The player has no parent around: the set is read into its cache all the same, but no
    // question from it is queued.
    questions.RandomizeQuestionData_Parents();
    EXPECT_FALSE(CachedData().CACHED_QUESTIONS_DATA_JSON_PARENTS.empty());
    EXPECT_TRUE(Queue().empty());

    // The player owns no company. A marker is put where the chosen company's identity goes, and
    // finding it unchanged shows that none was picked.
    Globals().SHOWING_QUESTION_POPUP_BUSINESS_UID = "none";
    questions.RandomizeBusinessSituationsQuestionData();
    EXPECT_EQ(Globals().SHOWING_QUESTION_POPUP_BUSINESS_UID, "none");
}

// Only the later school stages and work forget the sets the player has outgrown: a pupil kept in primary school at 16
// leaves the secondary school's set as it was, which a pupil of that school at 16 has outgrown.
TEST_F(YearlyQuestions, OnlyTheLaterStagesForgetTheOutgrownSchoolSets)
{
    PopupQuestionService questions;
    CurrentOccupationData& occupation = *player->CharacterOccupationData();
    occupation.SetIsEducationActive(true);
    player->CharacterPersonalData()->SetAge(16);
    auto& middle = CachedData().CACHED_QUESTIONS_DATA_JSON_LS_SCHOOL_MIDDLE;
    for (const EducationType stage : {EducationType::PrimarySchool, EducationType::HighSchool}) {
        occupation.SetEducationType(stage);
        // The marker is put back for each stage, as the high school pass must begin with a filled
        // set to have something to forget.
        middle = {Question("kept")};
        if (stage == EducationType::PrimarySchool)
            questions.LoadPopupQuestionsData_PrimarySchool();
        else
            questions.LoadPopupQuestionsData_HighSchool();
        // Looks for the marker itself and not just for a filled cache, so that a set read afresh
        // from its file would not pass as kept.
        const bool isKept = !middle.empty() && middle.front()->qKey() == "kept";
        EXPECT_EQ(isKept, stage == EducationType::PrimarySchool) << engine::NameOf(stage);
        QueuesDispatcher::ClearMainPopupQueue();
    }
}

// The testing entry queues the numbered question as it stands, with no check at all.
TEST_F(YearlyQuestions, TheTestingEntryQueuesTheNumberedQuestion)
{
    QueuesDispatcher::ClearMainPopupQueue();
    const QuestionsService::Questions questions = {Question("first"), Question("second")};
    // Questions are numbered from 0, so number 1 is "second".
    QuestionsService().LoadSpecificTextQuestionForTesting(1, questions);
    ASSERT_EQ(Queue().size(), 1u);
    EXPECT_EQ(Queue().front()->MainTitle(), "second");
    EXPECT_EQ(Queue().front()->PriorityLevelType(), PopupPriorityLevelType::High);
}

// The partner's wish, which no year asks about, comes now and then between adults and never otherwise.
TEST_F(YearlyQuestions, APartnersWishComesOnlyBetweenAdults)
{
    const auto partner = RelationAged(26, RelationshipType::Girlfriend);
    partner->CharacterStatsData()->SetFertility(100);
    // Counts the wishes of 200 tries. The queue is emptied first, so the second count holds
    // nothing left over from the first.
    const auto wishes = [] {
        QueuesDispatcher::ClearMainPopupQueue();
        for (int year = 0; year < 200; ++year)
            PopupQuestionService().CheckIfItsTimeTo_HaveSexWithPartner();
        return Queue().size();
    };
    EXPECT_GT(wishes(), 0u);
    // Nothing else about the partner changes, so the count falling to zero is due to the age
    // alone.
    partner->CharacterPersonalData()->SetAge(17);
    EXPECT_EQ(wishes(), 0u);
}

TEST_F(AnswerActions, AnActionListedThriceRunsOnce)
{
    const auto person = Named(RelationAged(25, RelationshipType::Friend));
    person->CharacterRelationshipsData()->SetRelationshipWithMainCharacterStat(20);
    Act({Act_AddRelationshipWithCharacter, Act_AddRelationshipWithCharacter, Act_AddRelationshipWithCharacter}, person);
    // One run lifts 20 to somewhere from 30 to 34, a gain of 10 to 14. Three runs would add at
    // least 30 and end at 50 or more, well outside the range.
    EXPECT_NEAR(person->CharacterRelationshipsData()->RelationshipWithMainCharacterStat(), 32, 2);
}

TEST_F(AnswerActions, AnAccidentIsMournedAsOneAndOnlyForThoseClose)
{
    // A coworker is not close enough to be mourned, and a popup about nobody has no one to mourn;
    // neither may queue a funeral.
    Act({Act_MakeCharacterDead}, Named(RelationAged(30, RelationshipType::Coworker)));
    Act({Act_MakeCharacterDead});
    EXPECT_TRUE(Queue().empty());

    Act({Act_MakeCharacterDead}, Named(RelationAged(30, RelationshipType::Friend)));
    ASSERT_EQ(Queue().size(), 1u);
    EXPECT_EQ(Queue().front().As<MainPopup>()->Answer(0).consequence,
              "My friend, Ada, has passed away. She died in an accident. I have paid respects.");
    // The system's own popups write all five stat entries.
    EXPECT_THAT(Queue().front().As<MainPopup>()->Answer(1).stats, testing::ElementsAre(-10, 0, 0, 0, 0));
}

TEST_F(AnswerActions, TheYearsDeathsAreMournedLikeAnAccidentButHarder)
{
    LifeEventService lifeEvents;
    const auto friendOfOld = Named(RelationAged(80, RelationshipType::Friend));
    lifeEvents.MakeCharacterDead(friendOfOld, "Old Age");
    const auto pet = New<PetCharacter>(true, "Rex", "Beagle", "", "", GenderType::Male, 21, PetType::Dog);
    lifeEvents.CheckIfPetsNeedToDie(pet);

    // The funerals stand in the order of the deaths: the friend's in front, the pet's behind it.
    ASSERT_EQ(Queue().size(), 2u);
    const auto mourned = Queue().front().As<MainPopup>();
    EXPECT_EQ(mourned->MainTitle(), "Funeral (RIP)");
    EXPECT_EQ(mourned->CharacterForPopup(), friendOfOld);
    EXPECT_EQ(mourned->Answer(1).consequence,
              "My friend, Ada, has passed away due to old age. I have skipped the funeral.");
    // A death of old age takes 20 from the first stat, where the accident's popup took 10.
    EXPECT_EQ(mourned->Answer(0).stats.front(), -20);
    EXPECT_THAT(mourned->Answer(0).actions, testing::ElementsAre(Act_relationshipDied));

    const auto forThePet = Queue().back().As<MainPopup>();
    EXPECT_EQ(forThePet->MainText(), "Your pet, Rex, has passed away due to old age.");
    // A person's funeral carries Act_relationshipDied with its answer, while the pet's has no
    // action to run.
    EXPECT_TRUE(forThePet->Answer(0).actions.empty());
    EXPECT_FALSE(pet->IsAlive());
}

// The will is read after the funeral: the story tells of the death first and of the inheritance after it.
TEST_F(AnswerActions, AFuneralsLineComesBeforeTheInheritanceItBrings)
{
    const auto mother = Named(RelationAged(60, RelationshipType::Mother, GenderType::Female), "Iris");
    // Money in the bank and a full relationship give the mother something to leave and a reason to
    // leave it to the player, so that an inheritance follows the funeral.
    mother->CharacterFinancesData()->SetBankBalance(9000);
    mother->CharacterRelationshipsData()->SetRelationshipWithMainCharacterStat(100);
    LifeEventService().MakeCharacterDead(mother, "Old Age");
    ASSERT_TRUE(PopupQuestionService().ShowPopupFromQueue());
    ASSERT_TRUE(Press("Answer0"));

    std::vector<std::string> lines;
    for (const auto& line : player->CharacterStorylineLogsData().back()->Logs())
        lines.push_back(line->Text());
    // This must stop the test when it fails: with fewer than two lines the index below, size minus
    // two, would wrap round to a huge number.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_THAT(lines[lines.size() - 2], testing::HasSubstr("Iris, has passed away"));
    EXPECT_THAT(lines.back(), testing::HasSubstr("inherited"));

    // Outside an answer a line is written at once.
    MainStoryDataService().AddTextToStoryline("A quiet year.", MainStoryDataService::NoIcon, false);
    EXPECT_EQ(player->CharacterStorylineLogsData().back()->Logs().back()->Text(), "A quiet year.");
}

TEST_F(AnswerActions, AQuestionCostsTheJobThatIsHeldWhateverWasLastOnOffer)
{
    const auto question = Question("late_again")->ToPopup();
    CurrentOccupationData& occupation = *player->CharacterOccupationData();
    EXPECT_EQ(ActionsProcessor().JobToLose(*question), std::nullopt);

    occupation.SetIsPartTimeJobActive(true);
    // The last job on offer is set to the kind the player does not hold, so an answer taken from
    // the offer would be the wrong one.
    Globals().TRANSIT_JOB_WORKTYPE = WorkType::FullTimeJob;
    EXPECT_EQ(ActionsProcessor().JobToLose(*question), WorkType::PartTimeJob);

    occupation.SetIsFullTimeJobActive(true);
    Globals().TRANSIT_JOB_WORKTYPE = WorkType::PartTimeJob;
    // With both jobs held the full-time one is lost, although the offer now names the part-time
    // one.
    EXPECT_EQ(ActionsProcessor().JobToLose(*question), WorkType::FullTimeJob);
}

// Leaving college ends the studies whether or not a part-time job is left to show as the occupation.
TEST_F(AnswerActions, LeavingCollegeEndsTheStudiesWithOrWithoutAPartTimeJob)
{
    CharacterPreconditionService preconditions;
    for (const bool hasJob : {false, true}) {
        CurrentOccupationData& occupation = *player->CharacterOccupationData();
        // The pass before this one has ended the studies and removed the college condition, so
        // each pass sets them up anew and empties the part-time jobs.
        occupation.SetIsEducationActive(true);
        occupation.SetIsDroppedOutCollege(false);
        occupation.PartTimeJobs().clear();
        if (hasJob) {
            const auto job = New<PartTimeJobData>();
            job->SetOccupationPartTimeTitle("Barista");
            occupation.PartTimeJobs().push_back(job);
        }
        preconditions.AddPreconditionOfCharacter(player, PreconditionRequiredType::Cond_beInCollege, false);
        Act({Act_dropoutCollege});
        EXPECT_FALSE(occupation.IsEducationActive()) << hasJob;
        EXPECT_TRUE(occupation.IsDroppedOutCollege()) << hasJob;
        EXPECT_FALSE(preconditions.CheckIfHasPrecondition(player, PreconditionRequiredType::Cond_beInCollege))
            << hasJob;
        if (hasJob) {
            // With a job left, its title takes over as the player's occupation.
            EXPECT_EQ(occupation.OccupationTitle(), "Barista");
        }
    }
}

TEST_F(AnswerActions, ABabyIsKeptOnlyBetweenAdults)
{
    for (const auto& [age, partnerAge] : {std::pair(17, 17), {17, 30}, {30, 17}, {18, 18}}) {
        const auto mother = PlayerAged(age, GenderType::Female);
        Act({Act_keepBaby}, Named(PersonAged(partnerAge, GenderType::Male)));
        // The last pair, 18 and 18, is the only one in which both are adults. One side of 17 is
        // enough to prevent it, even with a partner of 30.
        EXPECT_EQ(mother->CharacterPersonalData()->IsPregnant(), age == 18) << age << " and " << partnerAge;
    }
}

// She keeps the baby whatever the popup holds: one about nobody still makes an adult mother pregnant and happier.
TEST_F(AnswerActions, AMotherKeepsTheBabyOnAPopupAboutNobody)
{
    for (const int age : {17, 30}) {
        const auto mother = PlayerAged(age, GenderType::Female);
        mother->CharacterStatsData()->SetHappiness(50);
        Act({Act_keepBaby});
        EXPECT_EQ(mother->CharacterPersonalData()->IsPregnant(), age == 30) << age;
        const int happiness = mother->CharacterStatsData()->Happiness();
        if (age == 30) {
            // The gain varies, so the check allows for 2 to 9 on top of 50.
            EXPECT_GE(happiness, 52);
            EXPECT_LE(happiness, 59);
        }
    }
    // A father's keeping is about the popup's person: on a popup about nobody nothing changes; about her, she is
    // listed and his happiness is capped at 100.
    const auto father = PlayerAged(30, GenderType::Male);
    father->CharacterStatsData()->SetHappiness(98);
    Act({Act_keepBaby});
    EXPECT_EQ(father->CharacterStatsData()->Happiness(), 98);
    const auto partner = Named(PersonAged(29, GenderType::Female));
    Act({Act_keepBaby}, partner);
    EXPECT_THAT(father->CharacterLoveData()->ImpregnatedWomen(), testing::ElementsAre(partner));
    EXPECT_EQ(father->CharacterStatsData()->Happiness(), 100);
}

TEST_F(AnswerActions, TheTuitionPopupTellsWhatTheParentsDecided)
{
    const auto father = RelationAged(50, RelationshipType::Father, GenderType::Male);
    father->CharacterRelationshipsData()->SetRelationshipWithMainCharacterStat(100);
    for (const bool canPay : {false, true}) {
        // The income must be above 18'000: at exactly that sum the father refuses, and one more
        // makes him agree.
        father->CharacterFinancesData()->SetIncomeTotal(canPay ? 18'001 : 18'000);
        Act({Act_payForUniversity});
        // Taking the popup out of the queue leaves the next pass to find its own and not this one.
        const auto popup = QueuesDispatcher::DequeueMainPopupQueue().As<MainPopup>();
        EXPECT_EQ(popup->MainTitle(), canPay ? "Phew" : "Oh no");
        EXPECT_EQ(popup->MainText(), canPay ? "Your father agreed to pay for your student tuition" : "");
        EXPECT_THAT(popup->Answer(0).consequence, testing::HasSubstr(canPay ? "father agreed" : "father refused"));
        EXPECT_EQ(popup->Answer(0).label, "Ok");
        EXPECT_THAT(popup->Answer(0).stats, testing::ElementsAre(1, 0, 0, 0, 0));
        EXPECT_EQ(popup->Answer(0).actions.size(), canPay ? 1u : 0u);
    }

    // A parent who has died neither pays nor has the say.
    father->CharacterPersonalData()->SetIsAlive(false);
    // The father's income is still 18'001 from the last pass, enough to pay, so his death alone
    // explains the refusal.
    Act({Act_payForUniversity});
    const auto popup = QueuesDispatcher::DequeueMainPopupQueue().As<MainPopup>();
    EXPECT_EQ(popup->MainTitle(), "Oh no");
    EXPECT_TRUE(popup->Answer(0).actions.empty());
}

} // namespace

} // namespace TOVRENNA_FILES::Scripts
