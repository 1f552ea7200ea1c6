/*
 * Plays through the popups for jobs, education and the army, and checks what they leave behind in
 * the player's data. A test usually arranges a job or relatives, calls a service that queues or
 * opens a popup, presses a button by name, and then reads the occupation, the last story line or
 * the log. Queue(), Globals() and SharedRandom() are shared with the services, so clearing,
 * setting or copying them at the right moment is part of many tests. Random choices are foretold
 * by a second generator in the same state, which holds only while the number and order of draws
 * stay the same.
 */
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "engine/ui/inspector.h"
#include "scripts/business/screens/start_business_popup.h"
#include "scripts/content/general_model_data.h"
#include "scripts/foundation/cached_data.h"
#include "scripts/foundation/content/json_model.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/interactions/interactions_service.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/records/storyline_logs_data.h"
#include "scripts/main_screen/services/iap_service.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/occupation/education/education_data_service.h"
#include "scripts/occupation/education/education_popup_data_service.h"
#include "scripts/occupation/education/interaction_education_service.h"
#include "scripts/occupation/jobs/job_application.h"
#include "scripts/occupation/jobs/job_list.h"
#include "scripts/occupation/jobs/job_popup_data_service.h"
#include "scripts/occupation/reserved/army_interactions.h"
#include "scripts/occupation/unique_professions/unique_profession_scenario_army.h"
#include "scripts/popups/main_popup/main_popup_view.h"
#include "scripts/popups/questions/popup_question_service.h"
#include "tests/scripts/popups/popup_test.h"
#include "tools/pilot/arranged_job.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

// Adds to the popup fixture short ways to read the player's work record and to answer or look at a
// popup.
class WorkPopups : public PopupTest {
protected:
    // Gives the player's live record, not a copy, so each call sees what the last popup changed.
    CurrentOccupationData& Occupation() const { return *player->CharacterOccupationData(); }
    // Reads the last line of the last log and so needs at least one story line to exist; back() on
    // an empty list is undefined. A test that expects no story checks the logs for emptiness
    // instead.
    std::string LastLine() const { return player->CharacterStorylineLogsData().back()->Logs().back()->Text(); }

    // For popups that wait in the queue: it brings one on screen and then presses the button.
    // Popups that open at once are answered with Press alone.
    static bool Answer(std::string_view button)
    {
        PopupQuestionService().ShowPopupFromQueue();
        return Press(button);
    }

    // Lets 0.4 seconds pass before looking, so what was just opened has time to appear. Once
    // something has been seen this way, test::Shows can check further texts without another wait.
    static bool Sees(std::string_view text)
    {
        test::StepSeconds(0.4f);
        return test::Shows(text);
    }
};

// The schools are offered in the order of a key drawn for each, and the degrees are ordered so before the ones held
// are left out.
TEST_F(WorkPopups, SchoolsAndDegreesAreOfferedInTheOrderOfTheirKeys)
{
    const auto child = RelationAged(6, RelationshipType::Son);
    const std::vector<std::string>& schools = GeneralModelData::Data::SchoolTypes;
    // Two generators with the same seed give the same numbers. The expected order therefore holds
    // only if the service draws one key per school, in table order, and draws nothing before that.
    SharedRandom() = engine::Random(4);
    engine::Random twin(4);
    std::vector<std::pair<int, std::string>> keyed;
    for (const std::string& school : schools)
        keyed.emplace_back(twin.Next(), school);
    // The sort looks at the key alone and is stable, so schools with equal keys keep their table
    // order. Comparing whole pairs would settle a tie by name instead.
    std::ranges::stable_sort(keyed, {}, &std::pair<int, std::string>::first);
    InteractionEducationService().ExecuteInteraction_Child_SendToSchool_ChooseSchool(child);
    test::StepSeconds(0.4f);
    std::vector<std::pair<float, std::string>> shown;
    // The inspector lists the texts on screen, titles and buttons included, so only those that are
    // school names are kept. Sorting by y then gives the rows from top to bottom.
    for (const auto& text : engine::Inspector::Texts())
        if (engine::Has(schools, text.text))
            shown.emplace_back(text.rect.y, text.text);
    std::ranges::sort(shown);
    ASSERT_EQ(shown.size(), schools.size());
    for (size_t row = 0; row < shown.size(); ++row)
        EXPECT_EQ(shown[row].second, keyed[row].second);

    const auto diploma = New<HistoryEducationData>();
    diploma->SetDegreeName(GeneralModelData::Data::CollegeAndUniversityDegrees.front());
    Occupation().AddToEducationsHistory(diploma);
    SharedRandom() = engine::Random(9);
    engine::Random degreesTwin(9);
    // One number is used up for each degree, including the one the player already holds. If the
    // held degree were dropped before the keys were drawn, the service would be one number behind
    // and the comparison below would fail.
    for (size_t degree = 0; degree < GeneralModelData::Data::CollegeAndUniversityDegrees.size(); ++degree)
        degreesTwin.Next();
    InteractionEducationService().ExecuteInteraction_ChooseCollegeDegree();
    EXPECT_EQ(SharedRandom().Next(), degreesTwin.Next());
}

TEST_F(WorkPopups, AFiringEndsTheFullTimeJobWhateverWasAppliedForLast)
{
    ArrangeJob("Barista");
    ArrangeJob("Baker");
    // The shared work type is set to part-time, as a later application would leave it. The firing
    // must still end the full-time job, Baker, and leave the one part-time job alone.
    Globals().TRANSIT_JOB_WORKTYPE = WorkType::PartTimeJob;
    JobPopupDataService().EnqueuePopupData_JobFired();
    ASSERT_TRUE(Answer("Answer0"));

    EXPECT_FALSE(Occupation().IsFullTimeJobActive());
    EXPECT_EQ(Occupation().PartTimeJobs().size(), 1u);
    EXPECT_EQ(LastLine(), "I was fired from my job as Baker at Acme.");
}

TEST_F(WorkPopups, TheOldJobIsKeptUntilTheNewOneIsGiven)
{
    ArrangeJob("Baker");
    player->CharacterCrimeData()->SetWasInPrison(true);
    // The same application is begun three times, so what differs between the rounds is the
    // player's state and the answer pressed.
    const JobApplication application(PostAtAcme("Architect"), WorkType::FullTimeJob);
    application.Begin();
    EXPECT_TRUE(Sees("Criminal Record"));
    Press("Ok");

    // With this purchase switched on, the application that the criminal record has just stopped
    // goes on to its questions.
    IAPService::ToggleSetIAPUsingKey(IAPType::JobMaster, true);
    // The refusal has to come first: it shows that Baker is still held after going through the
    // popups. The acceptance then replaces it, and the old job moves to the history.
    for (const auto& [answer, title] : {std::pair("Answer1", "Baker"), std::pair("Answer0", "Architect")}) {
        application.Begin();
        ASSERT_TRUE(Press("Positive"));
        ASSERT_TRUE(Press(answer));
        EXPECT_EQ(Occupation().OccupationTitle(), title);
    }
    EXPECT_EQ(Occupation().OccupationsHistory().back()->OccupationTitle(), "Baker");
}

TEST_F(WorkPopups, AVacancyIsAppliedForFromItsCell)
{
    JobListController(WorkType::PartTimeJob).SetupControllerAndSpawnView();
    test::StepSeconds(1);
    std::vector<std::string> lines;
    // The sink is set just before the tap, so the lines gathered come from applying and not from
    // building the list.
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    ASSERT_TRUE(test::Tap("Apply"));
    // The first sink writes into the local vector, so it is replaced while that vector still
    // exists. Leaving it in place would let later log lines write to a destroyed object.
    engine::SetLogSink([](std::string_view) {});
    EXPECT_THAT(lines, testing::Contains("Apply index: 0"));
    EXPECT_TRUE(Sees("Do you want to apply for this position?"));
}

// A driving job is among the part-time vacancies only for a player who holds a driving licence.
TEST_F(WorkPopups, DrivingJobsAreOfferedOnlyWithALicence)
{
    const auto drivingJobsOffered = [] {
        int offered = 0;
        // Thirty lists are added up, so the check with a licence does not hang on one list
        // happening to hold a driving job. Without a licence, a single hit in any of them fails.
        for (int list = 0; list < 30; ++list)
            for (const auto& vacancy : JobListView::GetPartTimeJobs())
                offered += vacancy->Title() == "School Bus Driver" || vacancy->Title() == "Delivery Driver";
        return offered;
    };
    // The age is set once for both halves, so the licence is the only thing that changes between
    // the two counts.
    player->CharacterPersonalData()->SetAge(30);
    player->CharacterPersonalData()->SetHasDrivingLicense(false);
    EXPECT_EQ(drivingJobsOffered(), 0);
    player->CharacterPersonalData()->SetHasDrivingLicense(true);
    EXPECT_GT(drivingJobsOffered(), 0);
}

TEST_F(WorkPopups, ARecordBarsFullTimeVacanciesAtApplyButNotPartTimeOnes)
{
    player->CharacterCrimeData()->SetWasInPrison(true);
    for (const auto& [type, barred] :
         {std::pair(WorkType::FullTimeJob, true), std::pair(WorkType::PartTimeJob, false)}) {
        JobListController(type).SetupControllerAndSpawnView();
        test::StepSeconds(1);
        // Opening the list shows no notice even to a player with a record. The bar comes only when
        // a vacancy is applied for.
        EXPECT_FALSE(test::Shows("Criminal Record"));
        ASSERT_TRUE(test::Tap("Apply"));
        // Exactly one of the two popups may appear: the notice for full-time work, the question
        // for part-time work.
        EXPECT_EQ(Sees("Criminal Record"), barred);
        EXPECT_EQ(Sees("Do you want to apply for this position?"), !barred);
        ASSERT_TRUE(Press(barred ? "Ok" : "Answer1"));
        // The open views are closed and given a second to go, so that the next round's tap on
        // "Apply" cannot land on the list of this round.
        TovrennaEventsDispatcher::CloseAllOpenViews.Raise();
        test::StepSeconds(1);
    }
}

TEST_F(WorkPopups, BecomingCeoIsLoggedAsAPromotion)
{
    ArrangeJob("Baker");
    InteractionsService::Instance().ExecuteInteractionActivity_FullTimeWork(InteractionType::Occupation_BecomeCEO,
                                                                            WorkType::FullTimeJob);
    std::vector<std::string> lines;
    // Listening starts after the request has been made, so the promotion line must come from
    // pressing the button and not from asking.
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    ASSERT_TRUE(Press("Positive"));
    engine::SetLogSink([](std::string_view) {});
    EXPECT_THAT(lines, testing::Contains("Promotion at work popup"));
    EXPECT_TRUE(Sees("Promotion"));
}

TEST_F(WorkPopups, AnInterviewSurvivesMissingQuestionsAndAnswers)
{
    JobPopupDataService jobPopups;
    // With no questions at all the interview queues nothing, so no popup without text can come up.
    jobPopups.RandomizeJobInterviewQuestions({});
    EXPECT_TRUE(Queue().empty());

    JobApplication(PostAtAcme("Baker"), WorkType::FullTimeJob).Post();
    // One question with a single answer must still work, although the interview in the next test
    // has three. The button for that one answer has to be there to press.
    jobPopups.RandomizeJobInterviewQuestions({{.Text = "Why us?", .Answers = {"Bread"}}});
    ASSERT_TRUE(Answer("Answer0"));
    // The result is left to chance, so either ending passes as long as the story agrees with the
    // record. No job was arranged before, so an active job can only come from this interview.
    EXPECT_THAT(LastLine(),
                testing::EndsWith(Occupation().IsFullTimeJobActive() ? "I got the job!" : "I got rejected!"));
}

// Every answer of the career popups writes its five stat values, the fifth unused, and the interview's answers
// their five zeros; the cache of interview questions is the run's one list of them.
TEST_F(WorkPopups, TheCareerPopupsWriteAllFiveStatValues)
{
    JobPopupDataService jobPopups;
    ArrangeJob("Baker");
    JobApplication(PostAtAcme("Baker"), WorkType::FullTimeJob).Post();
    // The cache is given a single question, so the interview has no other to pick, and its text
    // can be checked at the end.
    CachedData().CACHED_QUESTIONS_JOB_INTERVIEW = {{.Text = "Why us?", .Answers = {"Bread", "Cake", "Pie"}}};
    jobPopups.LoadPopupData_JobInterview();
    jobPopups.EnqueuePopupData_JobPromotion(false);
    jobPopups.EnqueuePopupData_JobFired();
    jobPopups.EnqueuePopupData_BecomePensioner();
    jobPopups.EnqueuePopupData_AskToBecomePensioner();
    // The rows follow the order in which the popups are queued: interview, promotion, firing,
    // pension, and the question about a pension. Within a row there is one list per answer, so the
    // promotion's single answer gives 15 and the firing's takes 15 away.
    const std::vector<std::vector<int>> expected[] = {{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
                                                      {{15, 0, 0, 0, 0}},
                                                      {{-15, 0, 0, 0, 0}},
                                                      {{5, 0, 0, 0, 0}},
                                                      {{5, 0, 0, 0, 0}, {5, 0, 0, 0, 0}}};
    ASSERT_EQ(Queue().size(), std::size(expected));
    for (size_t index = 0; index < std::size(expected); ++index) {
        // The popups are read straight from the queue without being shown or answered, so the
        // order stays fixed and no answer takes effect on the player.
        const auto popup = Queue().at(index).As<MainPopup>();
        for (size_t answer = 0; answer < expected[index].size(); ++answer)
            EXPECT_EQ(popup->Answer(int(answer)).stats, expected[index][answer]) << popup->MainTitle();
    }
    EXPECT_EQ(Queue().front()->MainText(), "Why us?");
}

// The interviewer is nobody until the interview is made, then a stranger of 25 to 65 from the player's own city.
TEST_F(WorkPopups, TheInterviewerIsAStrangerOfWorkingAgeFromThePlayersCity)
{
    player->CharacterCountryData()->SetCity("Brookvale");
    JobApplication(PostAtAcme("Baker"), WorkType::FullTimeJob).Post();
    // The interviewer is drawn anew each time, so twelve rounds test the age limits on more than
    // one stranger. Each round makes its own service, because the character is blank only until
    // the interview is loaded.
    for (int interview = 0; interview < 12; ++interview) {
        JobPopupDataService service;
        EXPECT_TRUE(service.CharacterInUse()->FirstName().empty());
        service.LoadPopupData_JobInterview();
        const TovrennaCharacter& interviewer = *service.CharacterInUse();
        EXPECT_FALSE(interviewer.FirstName().empty());
        EXPECT_THAT(interviewer.Age(), testing::AllOf(testing::Ge(25), testing::Le(65)));
        EXPECT_EQ(interviewer.RelationType(), RelationshipType::Other);
        EXPECT_EQ(interviewer.CharacterCountryData()->City(), player->CharacterCountryData()->City());
    }
}

TEST_F(WorkPopups, OnlyALivingAdultRefersThePlayer)
{
    // Neither relative will do: the sister is alive but must be over 18, not just 18, and the
    // father is old enough but dead. Only when the mother of 55 joins them does an offer come.
    Named(RelationAged(18, RelationshipType::Sister));
    Named(RelationAged(60, RelationshipType::Father))->CharacterPersonalData()->SetIsAlive(false);
    EXPECT_FALSE(JobOfferController().HasOfferNewJobOpportunity());

    Named(RelationAged(55, RelationshipType::Mother), "Joan");
    ASSERT_TRUE(JobOfferController().HasOfferNewJobOpportunity());
    ASSERT_TRUE(Answer("Answer1"));
    // The popup speaks to the player as "you", while the story is told in the first person, so the
    // word must not be left in the line.
    EXPECT_THAT(LastLine(), testing::AllOf(testing::StartsWith("My mother, Joan, "), testing::EndsWith(" I denied."),
                                           testing::Not(testing::HasSubstr(" you "))));
}

// The referrer and the career each go by a random key drawn for everyone and every career, the lowest winning.
TEST_F(WorkPopups, TheReferrerAndTheCareerHaveTheLowestKeys)
{
    for (const auto& [age, name] : {std::pair(40, "Ada"), {41, "Bo"}, {42, "Cy"}})
        Named(RelationAged(age, RelationshipType::Cousin), name);
    // This repeats the rule for who may refer the player and keeps the order of the relationships.
    // Both matter, because the keys belong to people by position.
    const CharacterList people = engine::Where(player->RelationshipsList(), [](const auto& person) {
        return person->IsAliveAndActive() && person->Age() > 18;
    });
    const JobTable careers = JobsOpenAt(player->Age(), JobsData::FullTimeJobsData());
    for (int offer = 0; offer < 4; ++offer) {
        // This is a copy, so drawing from it leaves the shared generator where the service will
        // find it. It is taken anew for each offer, since the last offer has moved the shared one
        // on.
        engine::Random keys = SharedRandom();
        // Draws one key for each position and returns the position of the lowest. The generator is
        // captured by reference, so a second call goes on where the first one stopped.
        const auto lowest = [&keys](size_t count) {
            size_t picked = 0;
            int least = std::numeric_limits<int>::max();
            // The comparison is strict, so the earlier entry wins a tie: the keys 7, 3, 3 give
            // position 1.
            for (size_t index = 0; index < count; ++index)
                if (const int key = keys.Next(); key < least) {
                    least = key;
                    picked = index;
                }
            return picked;
        };
        // The referrer must be drawn before the career, as the service does. The other way round,
        // each list would be given the keys meant for the other.
        const auto& referrer = people.at(lowest(people.size()));
        const auto& career = careers.at(lowest(careers.size()));
        // The queue is emptied so that its last popup, read below, is the one this offer made.
        Queue().clear();
        ASSERT_TRUE(JobOfferController().HasOfferNewJobOpportunity());
        // The job on offer is the first step of the chosen career, and it is handed on through the
        // shared globals.
        EXPECT_EQ(Globals().TRANSIT_JOB_DATA->Title(), career->Promotions().front()->Title());
        EXPECT_THAT(Queue().back()->MainText(), testing::HasSubstr(referrer->FirstName()));
    }
}

// Every degree of the table draws its key before those already held are left out.
TEST_F(WorkPopups, TheDegreeChoiceDrawsAKeyForEveryDegree)
{
    const auto& degrees = GeneralModelData::Data::CollegeAndUniversityDegrees;
    // Two degrees are held this time, one at the start and one in the middle, so dropping either
    // before the draw would leave the generators out of step.
    for (const size_t held : {size_t{0}, size_t{5}}) {
        const auto diploma = New<HistoryEducationData>();
        diploma->SetDegreeName(degrees[held]);
        player->CharacterOccupationData()->AddToEducationsHistory(diploma);
    }
    engine::Random keys = SharedRandom();
    InteractionEducationService().ExecuteInteraction_ChooseCollegeDegree();
    for (size_t degree = 0; degree < degrees.size(); ++degree)
        keys.Next();
    // Equal next numbers show that both generators stand at the same place, which means the
    // service drew exactly one key per degree.
    EXPECT_EQ(keys.Next(), SharedRandom().Next());
    EXPECT_FALSE(test::Shows(degrees[5]));
    GameManager::CloseAllPopups();
}

TEST_F(WorkPopups, ADropOutIsNeverEnrolledAgain)
{
    player->CharacterPersonalData()->SetAge(11);
    player->CharacterCountryData()->SetCountryCode(CountryCodeType::GB);
    // At 11 in this country the check enrols the player in secondary school, which gives the test
    // something to drop out of.
    EducationDataService().CheckAgeForEducationPopups(player);
    EXPECT_EQ(Occupation().OccupationTitle(), "Secondary School Student");
    EducationDataService().MakeCharacterDropOut(player, EducationType::SecondarySchool);
    EXPECT_EQ(LastLine(), "I dropped out of school.");

    // The first check may have left popups behind. Clearing them makes the empty queue below speak
    // for the second check alone.
    Queue().clear();
    player->CharacterPersonalData()->SetAge(16);
    EducationDataService().CheckAgeForEducationPopups(player);
    EXPECT_TRUE(Queue().empty());
    EXPECT_EQ(Occupation().OccupationTitle(), "Jobless");
}

// Graduating ends the studies as the popup opens; looking for work opens the vacancies, told they come from a popup.
TEST_F(WorkPopups, AGraduateWhoLooksForWorkSeesTheVacancies)
{
    EducationDataService().MakeCharacterStartEducation(EducationType::College, player, false);
    Occupation().SetCurrentDegreeName("Biology");
    // The flag is static and outlives its view, so an earlier test may have left it true.
    // Resetting it shows that this answer set it.
    JobListView::isShownAfterMainPopupView = false;
    EducationPopupDataService().EnqueuePopupData_GraduateCollege();
    PopupQuestionService().ShowPopupFromQueue();
    EXPECT_TRUE(Sees("You graduated from college with a degree of Biology."));
    // No button has been pressed yet, so the studies have ended and the degree has reached the
    // history through the showing alone.
    EXPECT_FALSE(Occupation().IsEducationActive());
    EXPECT_EQ(Occupation().EducationsHistory().back()->DegreeName(), "Biology");
    ASSERT_TRUE(Press("Answer1"));
    // Two frames are stepped so that the view opened by the answer exists before it is searched
    // for.
    test::StepFrames(2);
    EXPECT_TRUE(engine::World::Find<JobListView>());
    EXPECT_TRUE(JobListView::isShownAfterMainPopupView);
    EXPECT_EQ(LastLine(), "I have graduated from college with a degree of Biology and started searching for a job.");
}

// A vacancy whose career has no company of its own is told without an employer.
TEST_F(WorkPopups, AVacancyWithoutACompanyIsToldWithoutOne)
{
    const auto post = PostAtAcme("Baker");
    ASSERT_TRUE(post);
    post->SetCompanyName("");
    // The rejection takes the job and its work type from the shared globals, not from arguments,
    // so both are set first. No popup has to be answered.
    Globals().TRANSIT_JOB_DATA = post;
    Globals().TRANSIT_JOB_WORKTYPE = WorkType::FullTimeJob;
    JobPopupDataService().ExecuteNextAction_RejectJob();
    EXPECT_EQ(LastLine(), "I applied to get a job as Baker. I got rejected!");
}

TEST_F(WorkPopups, OnlyThePlayersOwnChildIsSentToSchool)
{
    const auto sister = Named(RelationAged(5, RelationshipType::Sister));
    // A sister of school age and a missing person must both be turned away without a popup or a
    // story line. The check on empty logs works because nothing earlier in this test writes one.
    InteractionEducationService().ProcessChosenChildSchool(sister, "Military");
    InteractionEducationService().ProcessChosenChildSchool({}, "Military");
    EXPECT_FALSE(Sees("Chosen School"));
    EXPECT_TRUE(player->CharacterStorylineLogsData().empty());

    const auto daughter = Named(RelationAged(5, RelationshipType::Daughter));
    // The way to school has three steps: answer the question, choose a school from the list, and
    // confirm. The title is then made from the school's name, so "Military" gives "Military School
    // Student".
    EducationPopupDataService().EnqueuePopupData_SendChildToSchool(daughter);
    ASSERT_TRUE(Answer("Answer0"));
    test::StepSeconds(0.4f);
    ASSERT_TRUE(test::TapText("Military"));
    ASSERT_TRUE(Press("Positive"));
    EXPECT_EQ(daughter->CharacterOccupationData()->OccupationTitle(), "Military School Student");
    EXPECT_EQ(LastLine(), "I have enrolled my child Ada into Military school.");
}

// A chosen degree or school queues its result before its story line is written, and shows it after.
TEST_F(WorkPopups, AChosenDegreeOrSchoolIsQueuedBeforeItsLineIsWritten)
{
    Queue().clear();
    std::vector<std::string> queuedAtLine;
    // Declared after the vector and therefore destroyed before it, so the subscription's lifetime
    // ends while the vector it writes to still exists.
    const engine::Lifetime reading;
    // This runs at the moment a line is added and notes which popup is last in the queue just
    // then. Looking at the queue after the call would not show which came first. "enrol" also fits
    // "enrolled".
    MainStoryDataService::OnLineAdded.Subscribe(reading, [&](const Ref<StorylineLogsData>& line) {
        if (engine::Contains(line->Text(), "enrol"))
            queuedAtLine.push_back(Queue().empty() ? "" : Queue().back()->MainTitle());
    });
    InteractionEducationService().ProcessChosenCollegeDegree("Biology");
    // Without this, the degree's popup could still be in the queue when the school's line is
    // written.
    Queue().clear();
    InteractionEducationService().ProcessChosenChildSchool(Named(RelationAged(5, RelationshipType::Daughter)),
                                                           "Private");
    EXPECT_EQ(queuedAtLine, (std::vector<std::string>{"Chosen Degree", "Chosen School"}));
}

TEST_F(WorkPopups, StartingABusinessAtGraduationOpensItsPopupBeforeSchoolEnds)
{
    EducationDataService().MakeCharacterStartEducation(EducationType::HighSchool, player, false);
    // Left empty until the event comes, so the final comparison with true fails if the popup
    // opened late and also if the event never came.
    std::optional<bool> isOpenWhenSchoolEnds;
    engine::Lifetime listening;
    TovrennaEventsDispatcher::MainView_OnSetupOccupationView.Subscribe(listening, [&] {
        // Only the first event counts. A later one might find the popup open even if it had opened
        // after school ended.
        if (!isOpenWhenSchoolEnds)
            isOpenWhenSchoolEnds = engine::World::Find<StartBusinessPopupView>() != nullptr;
    });
    EducationStartEducationApplyCollege().LoadPopupData_StartEducationApplyCollege();
    ASSERT_TRUE(Answer("Answer2"));
    EXPECT_EQ(isOpenWhenSchoolEnds, true);
    EXPECT_EQ(Occupation().OccupationTitle(), "Jobless");
}

// A graduate with two part-time jobs is shown as the second while choosing a degree, still a high-school student
// underneath, and as the first after any other answer, with school over.
TEST_F(WorkPopups, AGraduatesPartTimeJobsNameTheOccupationByTheAnswer)
{
    using Choice = EducationStartEducationApplyCollege;
    // Each row names the action called, the part-time job whose title and icon must then be shown,
    // and whether the player is still at school. The actions are called directly, with no popup in
    // between.
    for (const auto& [answer, shown, isStillAtSchool] : {std::tuple{&Choice::ExecuteNextAction01, "Lifeguard", true},
                                                         {&Choice::ExecuteNextAction02, "Barista", false},
                                                         {&Choice::ExecuteNextAction03, "Barista", false},
                                                         {&Choice::ExecuteNextAction04, "Barista", false}}) {
        EducationDataService().MakeCharacterStartEducation(EducationType::HighSchool, player, false);
        // Each round starts from no part-time jobs, or the two added here would join those of the
        // round before. Their order matters: Barista is the first and Lifeguard the second.
        Occupation().ClearPartTimeJobs();
        for (const char* title : {"Barista", "Lifeguard"}) {
            const auto job = New<PartTimeJobData>();
            job->SetOccupationPartTimeTitle(title);
            job->SetIconImgPath(std::string("Icons/Jobs/") + title);
            Occupation().AddToPartTimeJobs(job);
        }
        (Choice().*answer)();
        EXPECT_EQ(Occupation().OccupationTitle(), shown);
        EXPECT_EQ(Occupation().IconImgPath(), std::string("Icons/Jobs/") + shown);
        EXPECT_EQ(Occupation().SubIconImgPath(), "");
        EXPECT_EQ(Occupation().EducationType() == EducationType::HighSchool, isStillAtSchool) << shown;
        // Only the job shown changes; the answer neither adds nor removes a part-time job.
        EXPECT_EQ(Occupation().PartTimeJobs().size(), 2u);
        TovrennaEventsDispatcher::CloseAllOpenViews.Raise();
        test::StepSeconds(0.5f);
    }
}

// The offers of work, the army's, a vacancy's and a referral's, write five unchanged stats for each of their answers.
TEST_F(WorkPopups, TheOffersOfWorkWriteFiveUnchangedStatsPerAnswer)
{
    // Collects the data of the popup views that exist at this moment, so it finds popups that have
    // opened and not those still waiting in the queue.
    const auto opened = [] {
        std::vector<Ref<MainPopup>> popups;
        for (const MainPopupView* view : engine::World::FindAll<MainPopupView>())
            popups.push_back(view->GetMainPopupData());
        return popups;
    };
    UniqueProfessionScenarioArmy().ShowJoiningPopup();
    UniqueProfessionScenarioArmy().ShowUniqueProfessionPopupOfferArmy();
    JobApplication(PostAtAcme("Baker"), WorkType::FullTimeJob).LoadShowJobApplyPopup();
    // The first three offers open at once and are read from their views. The referral is only
    // queued, so its popup is taken from the queue, which makes four.
    std::vector<Ref<MainPopup>> popups = opened();
    Named(RelationAged(55, RelationshipType::Mother), "Joan");
    ASSERT_TRUE(JobOfferController().HasOfferNewJobOpportunity());
    popups.push_back(Queue().back().As<MainPopup>());

    ASSERT_EQ(popups.size(), 4u);
    for (const auto& popup : popups)
        for (int answer = 0; answer < 2; ++answer)
            EXPECT_EQ(popup->Answer(answer).stats, std::vector<int>(5, 0)) << popup->MainTitle() << " " << answer;
}

// Enlisting is only told: the occupation stays as it was.
TEST_F(WorkPopups, TheArmyOffersOpenAtOnceAndChangeNoOccupation)
{
    ArrangeJob("Baker");
    // The title is copied before anything happens, so that it can be compared with the record at
    // the end.
    const std::string title = Occupation().OccupationTitle();
    UniqueProfessionScenarioArmy().ShowUniqueProfessionPopupOfferArmy();
    EXPECT_TRUE(Sees("You have a chance to join an army rank Private"));
    EXPECT_TRUE(test::Shows("Civil"));
    ASSERT_TRUE(Press("Answer0"));
    EXPECT_EQ(LastLine(), "I got an army job offer!");

    UniqueProfessionScenarioArmy().ShowJoiningPopup();
    EXPECT_TRUE(Sees("You have a chance to join an army."));
    ASSERT_TRUE(Press("Answer0"));
    EXPECT_TRUE(Sees("You have officially joined the army."));
    EXPECT_EQ(Occupation().OccupationTitle(), title);
    EXPECT_TRUE(Occupation().IsFullTimeJobActive());
}

// The army's mission offer opens at once with its three lines and names no set for the stage.
TEST_F(WorkPopups, TheArmyMissionOfferOpensAtOnceWithItsTermsAndNoSet)
{
    New<InteractionArmyMission>("")->ExecuteInteractionWith(player);
    // The view is looked for without stepping time or showing the queue, which is what proves that
    // the offer opens at once.
    const auto* offer = engine::World::Find<MainPopupView>();
    ASSERT_TRUE(offer);
    const MainPopup& popup = *offer->GetMainPopupData();
    EXPECT_EQ(popup.MainTitle(), "Deliver Secret Weapons");
    EXPECT_EQ(popup.SupportQuestion(), "What do you do?");
    // The number of lines is asserted before the second one is read by its index.
    ASSERT_EQ(popup.TextLines().size(), 3u);
    EXPECT_EQ(popup.TextLines()[1].value, "Personnel (1-2), Tank (1)");
    EXPECT_EQ(popup.ActionStudioScenarioNameSO(), "");
}

// The army's actions kept for later each tell the log their line and nothing more: no popup, no story, no change.
TEST_F(WorkPopups, TheArmyPlaceholdersOnlyTellTheLog)
{
    const struct {
        Ref<BaseInteractionWithCharacter> action;
        const char* line;
    } cases[] = {
        {New<InteractionArmyDesertPost>(), "Army desert post"},
        {New<InteractionArmyDischarge>(), "Army discharge"},
        {New<InteractionArmyReportMisconduct>(), "Army report misconduct"},
        {New<InteractionArmyRetire>(), "Army retire"},
        {New<InteractionArmyWorkHarder>(), "Army work harder"},
    };
    // The story's length is noted before the first action, so the comparison at the end covers
    // everything run in between.
    const size_t story = player->CharacterStorylineLogsData().size();
    for (const auto& [action, line] : cases) {
        std::vector<std::string> lines;
        engine::SetLogSink([&](std::string_view written) { lines.emplace_back(written); });
        action->ExecuteInteractionWith(player);
        engine::SetLogSink([](std::string_view) {});
        // The whole log is compared, so a second line would fail; checking that the line is
        // contained would not notice it.
        EXPECT_EQ(lines, std::vector<std::string>{line});
        EXPECT_EQ(action->PlayerGesture().type, BodyGestureType::Meditate) << line;
        EXPECT_FALSE(action->PlayerGesture().isTimed) << line;
        // The stage may ask them for the player's figure, and for no other.
        EXPECT_NE(dynamic_cast<IActionStudioAnimatedMainCharacter*>(action.Get()), nullptr) << line;
        // dynamic_cast on a pointer gives null when the object does not have that interface, so
        // this shows that the action offers no second figure.
        EXPECT_EQ(dynamic_cast<IActionStudioAnimatedNPC*>(action.Get()), nullptr) << line;
    }
    // The mission's offer poses nobody.
    const auto mission = New<InteractionArmyMission>("uid");
    EXPECT_EQ(dynamic_cast<IActionStudioAnimatedMainCharacter*>(mission.Get()), nullptr);
    EXPECT_EQ(dynamic_cast<IActionStudioAnimatedNPC*>(mission.Get()), nullptr);
    EXPECT_TRUE(Queue().empty());
    EXPECT_EQ(player->CharacterStorylineLogsData().size(), story);
}

// The fees popup, which no screen offers: a tuition of 10,000 to 14,999 a year for four years, in plain digits, and
// three answers that only cheer and tell.
TEST_F(WorkPopups, TheFeesPopupAsksHowFourYearsOfTuitionArePaid)
{
    // The shared generator is copied before the popup draws from it, so the same call with the
    // same limits foretells the tuition. The upper limit itself is never drawn.
    engine::Random replay = SharedRandom();
    const int tuition = replay.Next(10'000, 15'000);
    InteractionEducationService().ShowEducationFeesPopup();
    EXPECT_TRUE(Sees("How will you pay for your university program?"));
    const auto* fees = engine::World::Find<MainPopupView>();
    ASSERT_TRUE(fees);
    // The record asks for one button; the view shows one for each of the three labels all the same.
    EXPECT_EQ(fees->GetMainPopupData()->BtnsNeeded(), 1);
    EXPECT_TRUE(test::Shows("Apply for a student loan"));
    EXPECT_TRUE(test::Shows("Apply for a scholarship"));
    const std::string& currency = player->Currency();
    EXPECT_TRUE(test::Shows(currency + std::to_string(tuition)));
    // The total is four times the yearly fee: 12000 a year gives 48000, written without
    // separators.
    EXPECT_TRUE(test::Shows(currency + std::to_string(4 * tuition)));
    // Both values are read before the button is pressed. The answer must add exactly 10 happiness
    // and leave the bank balance as it was, so the scholarship pays nothing in.
    const double happiness = player->CharacterStatsData()->Happiness();
    const int64_t balance = player->CharacterFinancesData()->BankBalance();
    ASSERT_TRUE(Press("Answer1"));
    EXPECT_EQ(LastLine(), "I have successfully applied for a scholarship to pay for my university fees.");
    EXPECT_EQ(player->CharacterStatsData()->Happiness(), happiness + 10);
    EXPECT_EQ(player->CharacterFinancesData()->BankBalance(), balance);
}

} // namespace

} // namespace TOVRENNA_FILES::Scripts
