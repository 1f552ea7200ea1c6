/*
 * Plays the occupation rules through the game's own services: careers and vacancies, hiring,
 * promotion, dismissal, retirement, schooling and business ownership. Most tests share a fixture
 * with a jobless player of 30, arrange a job, degree or school, call a service, and then read the
 * occupation record, the last storyline line or the popup queue. Promotion takes two calls, one
 * that prepares the post in Globals and one that applies it, so their order matters. Chances are
 * tested by counting many draws, and draw order by comparing SharedRandom with a copy or a
 * reseeded run. Log sinks, the queue and the shared generator are global state, which tests set or
 * clear before relying on it.
 */
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/business/records/business_data.h"
#include "scripts/character/services/character_precondition_service.h"
#include "scripts/content/general_model_data.h"
#include "scripts/foundation/globals.h"
#include "scripts/main_screen/records/storyline_logs_data.h"
#include "scripts/occupation/education/education_data_service.h"
#include "scripts/occupation/education/education_popup_data_service.h"
#include "scripts/occupation/jobs/job_application.h"
#include "scripts/occupation/jobs/job_list.h"
#include "scripts/popups/questions/popup_question_service.h"
#include "scripts/popups/queues_dispatcher.h"
#include "tests/support/engine_test.h"
#include "tests/support/people.h"
#include "tools/pilot/arranged_job.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace TOVRENNA_FILES::Scripts {

namespace {

using Service = OccupationDataService;
using enum ReasonRemoveJobType;

// Gives each test a player of 30 with no occupation and a direct reference to that player's
// record. Tests that call PlayerAged again work on the new main character and leave these two
// members alone.
class Work : public testing::Test {
protected:
    Work() { Service().MakeCharacterOccupation_Jobless(player, false); }

    // Needs a storyline entry with at least one log in it, so call it only after something has
    // been told.
    std::string LastLine() const { return player->CharacterStorylineLogsData().back()->Logs().back()->Text(); }

    // False when there is no post to rise to.
    bool Promote()
    {
        // The answer is read from Globals after both steps, so it relies on PromoteJobCharacter
        // leaving the prepared post in place.
        Service().PrepareJobForPromotion(player);
        Service().PromoteJobCharacter(player);
        return static_cast<bool>(Globals().TRANSIT_JOB_PROMOTION_DATA);
    }

    // Takes a yearly check as a method pointer and adds up its true results as ones. Nothing
    // advances the career between calls, so the thousand results are draws for one and the same
    // year, and the count divided by 1000 estimates its chance.
    static int TimesInAThousand(bool (OccupationDataService::*check)())
    {
        int times = 0;
        for (int year = 0; year < 1000; ++year)
            times += (OccupationDataService().*check)();
        return times;
    }

    // Must stay declared before occupation, which is bound through it: members are initialised in
    // order of declaration.
    Ref<MainCharacter> player = PlayerAged(30);
    CurrentOccupationData& occupation = *player->CharacterOccupationData();
};

TEST_F(Work, EveryLadderClimbsAndAsksOnlyForWhatCanBeHad)
{
    int rungs = 0, rungsAfterAnother = 0;
    for (const auto& career : JobsData::FullTimeJobsData()) {
        engine::Decimal below = 0;
        // Starts with NoExperience so that entry rungs pass. A rung's own title is added only
        // after its check, so a rung that asked for itself or for a later one would fail.
        std::set<std::string> lowerTitles{NoExperience};
        for (const auto& rung : career->Promotions()) {
            SCOPED_TRACE(rung->Title());
            // The comparison is strict and starts from zero, so the first rung must pay something
            // and each later one more than the rung before it.
            EXPECT_TRUE(rung->Salary() > below);
            EXPECT_TRUE(lowerTitles.contains(rung->WorkExperienceRequired()));
            EXPECT_TRUE(rung->DegreeRequired() == NoDegree ||
                        engine::Has(GeneralModelData::Data::CollegeAndUniversityDegrees, rung->DegreeRequired()));
            below = rung->Salary();
            lowerTitles.insert(rung->Title());
            ++rungs;
            rungsAfterAnother += rung->WorkExperienceRequired() != NoExperience;
        }
    }
    EXPECT_EQ(JobsData::FullTimeJobsData().size(), 147u);
    EXPECT_EQ(PartTimeJobsData::PartTimeJobs().size(), 38u);
    // Of the 527 rungs, 322 ask for earlier experience, which leaves 205 that can be entered
    // without it.
    EXPECT_EQ(rungs, 527);
    EXPECT_EQ(rungsAfterAnother, 322);
}

// The years before a promotion, and the raise a promotion brings, spread over the ladders as the
// career table was drawn up: counted by value, the raises by median and quartiles.
TEST_F(Work, TheLaddersKeepTheSpreadOfYearsAndRaises)
{
    using Counts = std::map<int, int>;
    Counts years, entryYears, topYears;
    std::vector<double> raises;
    std::vector<int64_t> salaries;
    int smallestRaises = 0;
    for (const auto& career : JobsData::FullTimeJobsData()) {
        // A ladder must not be empty, since its first and last rungs are read at once. A ladder of
        // one rung would be counted under both entryYears and topYears.
        const auto& ladder = career->Promotions();
        entryYears[ladder.front()->YearsInPositionUntilPromotion()]++;
        topYears[ladder.back()->YearsInPositionUntilPromotion()]++;
        for (size_t i = 0; i < ladder.size(); ++i) {
            years[ladder[i]->YearsInPositionUntilPromotion()]++;
            salaries.push_back(ladder[i]->Salary().ToInt64());
            // The first rung has nothing below it to be compared with, so a ladder of n rungs
            // gives n - 1 raises.
            if (i == 0)
                continue;
            const int64_t from = ladder[i - 1]->Salary().ToInt64(), to = ladder[i]->Salary().ToInt64();
            raises.push_back(static_cast<double>(to) / static_cast<double>(from));
            smallestRaises += from == 30000 && to == 31000;
        }
    }
    // The counts add up to the 527 rungs; those of entryYears and topYears each add up to the 147
    // careers. Adding or removing a rung therefore changes several of these numbers together.
    EXPECT_EQ(years, (Counts{{2, 17}, {3, 402}, {4, 20}, {5, 79}, {6, 2}, {7, 5}, {10, 2}}));
    EXPECT_EQ(entryYears, (Counts{{2, 14}, {3, 125}, {4, 1}, {5, 7}}));
    EXPECT_EQ(topYears, (Counts{{3, 88}, {4, 5}, {5, 48}, {6, 1}, {7, 3}, {10, 2}}));

    std::ranges::sort(raises);
    // 527 rungs less one entry rung for each of 147 careers gives 380. Stopping here on a mismatch
    // also protects the indexing below.
    ASSERT_EQ(raises.size(), 380u);
    // Linear between the two nearest ranks, to two decimals.
    const auto quantile = [&](double q) {
        // For q = 0.25 the position is 0.25 * 379 = 94.75, so the result lies three quarters of
        // the way from raises[94] to raises[95]. q must stay below 1, because the element after
        // the lower rank is read too.
        const double at = q * static_cast<double>(raises.size() - 1);
        const auto low = static_cast<size_t>(at);
        const double value = raises[low] + (at - static_cast<double>(low)) * (raises[low + 1] - raises[low]);
        return std::round(value * 100) / 100;
    };
    EXPECT_DOUBLE_EQ(quantile(0.25), 1.22);
    EXPECT_DOUBLE_EQ(quantile(0.5), 1.41);
    EXPECT_DOUBLE_EQ(quantile(0.75), 1.67);
    EXPECT_DOUBLE_EQ(raises.front(), 31.0 / 30.0);
    EXPECT_EQ(smallestRaises, 2);
    // The list is sorted and two raises go from 30000 to 31000, so they fill the first two places
    // and the third must already be larger. The top raise of 6.0 is likewise checked to stand
    // alone.
    EXPECT_GT(raises[2], raises.front());
    EXPECT_DOUBLE_EQ(raises.back(), 6.0);
    EXPECT_LT(raises[raises.size() - 2], 6.0);

    std::ranges::sort(salaries);
    // With 527 salaries the index is 263, the exact middle, so no averaging is needed.
    EXPECT_EQ(salaries[salaries.size() / 2], 40000);
}

TEST_F(Work, NoMinorIsGivenOrOfferedAnAdultJob)
{
    // The vacancy lists take no character and go by the main one, so a player of 17 has to be in
    // place before they are drawn.
    PlayerAged(17);
    std::set<std::string> titles;
    for (int draw = 0; draw < 400; ++draw) {
        for (const WorkType type : {WorkType::FullTimeJob, WorkType::PartTimeJob})
            for (const auto& vacancy :
                 (type == WorkType::FullTimeJob ? JobListView::GetFullTimeJobs() : JobListView::GetPartTimeJobs()))
                titles.insert(vacancy->Title());
        // Both methods have the same signature, so one loop covers full-time and part-time work.
        // Each draw uses a new pupil, so no earlier job can affect the next.
        for (const auto give : {&Service::MakeCharacterOccupation_GetRandomFullTimeWork,
                                &Service::MakeCharacterOccupation_GetRandomPartTimeWork}) {
            const auto pupil = PersonAged(17);
            (Service().*give)(pupil, CountryCodeType::GB, false);
            titles.insert(pupil->CharacterOccupationData()->OccupationTitle());
            EXPECT_TRUE(pupil->CharacterOccupationData()->OccupationPlaceName().ends_with(" Ltd."));
        }
    }
    // Guards the word search below: with only a few titles gathered, it could pass without having
    // seen much of the tables.
    EXPECT_GT(titles.size(), 300u);
    for (const std::string& title : titles)
        for (const char* word : {"Porn", "Go-Go", "Sperm", "Subscription Model", "Sexer", "Orgy", "Erotica", "Kink",
                                 "Genital", "Boyfriend", "Shot Girl"})
            EXPECT_FALSE(engine::Contains(title, word)) << title;
}

// A minor is offered only the careers open at their age, but a parent or a neighbour may work for any firm of the
// tables, and that firm's name shows on the minor's screens: none of them is a dirty joke.
TEST_F(Work, NoFirmAMinorCanSeeIsARudeJoke)
{
    PlayerAged(15);
    std::set<std::string> firms;
    for (const JobTable* table : {&JobsData::FullTimeJobsData(), &PartTimeJobsData::PartTimeJobs()})
        for (const auto& career : *table)
            firms.insert(career->CompanyName());
    for (int draw = 0; draw < 100; ++draw) {
        for (const WorkType type : {WorkType::FullTimeJob, WorkType::PartTimeJob})
            for (const auto& vacancy :
                 (type == WorkType::FullTimeJob ? JobListView::GetFullTimeJobs() : JobListView::GetPartTimeJobs()))
                firms.insert(vacancy->CompanyName());
        // An adult is hired at random too, because the firm name stored on a person comes through
        // a different path from the table entries and the vacancies.
        const auto parent = PersonAged(40);
        Service().MakeCharacterOccupation_GetRandomFullTimeWork(parent, CountryCodeType::US, false);
        firms.insert(parent->CharacterOccupationData()->OccupationPlaceName());
    }
    // Shows that the table was really gathered, so the search for jokes does not pass on an empty
    // set.
    EXPECT_TRUE(firms.contains("Fore Fathoms")) << "the golf ball divers' firm is in the table";
    for (const std::string& firm : firms)
        for (const char* joke : {"Balls", "Screw", "Morning Wood", "Bed Me", "Playdude", "Naked"})
            EXPECT_FALSE(engine::Contains(firm, joke)) << firm;
}

// A saved life may hold a post by the name it had before it was renamed: it still finds its career and climbs it.
TEST_F(Work, ARenamedPostOfAnOldSaveStillFindsItsCareer)
{
    // former is the title written into the record, post the present name used to arrange the job,
    // career the title of the ladder it belongs to, and next the title expected after one
    // promotion. The last case has a post whose ladder bears another name.
    const struct {
        const char* former;
        const char* post;
        const char* career;
        const char* next;
    } cases[] = {{"Fake Facebooker", "Fake Profile Maker", "Fake Profile Maker", "Vice President"},
                 {"Only Fans Model", "Subscription Model", "Subscription Model", "Vice President"},
                 {"Netflix Script Writer", "Streaming Script Writer", "Script Writer", "Horror Script Writer"}};
    for (const auto& renamed : cases) {
        SCOPED_TRACE(renamed.former);
        const auto career = FindCareer(renamed.former);
        ASSERT_TRUE(career);
        EXPECT_EQ(career->Title(), renamed.career);
        // The job is arranged under its present name first and only then given the former title,
        // which imitates a loaded record that is otherwise complete.
        ArrangeJob(renamed.post);
        occupation.SetOccupationTitle(renamed.former);
        EXPECT_TRUE(Promote());
        EXPECT_EQ(occupation.OccupationTitle(), renamed.next);
        // Ends the job so that the next case starts without a post.
        Service().MakeCharacterOccupation_Jobless(player, false);
    }
}

TEST_F(Work, ANewPersonDoesWhatFitsTheirAge)
{
    // years is the time already spent in the stage: a child of 10 has 5 years of elementary school
    // behind them, while one of 11 has just begun middle school. A null title stands for an age
    // that gets full-time work, which here covers 23, 65 and also 99, although 66 gives a
    // pensioner.
    const struct {
        int age;
        const char* title;
        int years;
    } cases[] = {{4, "Child", 0},
                 {5, "Elementary School Student", 0},
                 {10, "Elementary School Student", 5},
                 {11, "Middle School Student", 0},
                 {18, "High School Student", 2},
                 {22, "College Student", 3},
                 {23, nullptr, 0},
                 {65, nullptr, 0},
                 {66, "Pensioner", 0},
                 {99, nullptr, 0}};
    for (const auto& [age, title, years] : cases) {
        const auto person = PersonAged(age);
        std::vector<std::string> log;
        // The sink writes into a vector that lives for one pass of the loop, so it is replaced
        // right after the call, before that vector goes away.
        engine::SetLogSink([&](std::string_view line) { log.emplace_back(line); });
        Service().AssignOccupationPerAge(person, CountryCodeType::US);
        engine::SetLogSink([](std::string_view) {});
        const std::string told =
            fmt::format("Assigning Full time work to character: {} {}, age: {}",
                        person->CharacterPersonalData()->FirstName(), person->CharacterPersonalData()->LastName(), age);
        // Works in both directions: the line must be logged for the ages that get full-time work
        // and must be absent for the others.
        EXPECT_EQ(engine::Has(log, told), !title) << age;
        const CurrentOccupationData& given = *person->CharacterOccupationData();
        EXPECT_EQ(given.IsFullTimeJobActive(), !title) << age;
        EXPECT_EQ(given.YearsActive(), years) << age;
        EXPECT_TRUE(title ? given.OccupationTitle() == title
                          : FindCareer(given.OccupationTitle()) && given.IncomeFromOccupation() > 0)
            << age;
    }
    // Occupations given to other people, and the fixture's own call with false, must leave the
    // player's storyline empty.
    EXPECT_TRUE(player->CharacterStorylineLogsData().empty());
}

// Employers are the game's own: a name that was a pun on a real firm, a show or a film gave way to one of its own.
TEST(CareerTable, NoEmployerBorrowsARealName)
{
    // Only the career table is read, so no player or fixture is needed. Each pair names a career
    // and an employer name it must no longer carry; any other name will do as long as it is not
    // empty.
    const std::pair<const char*, const char*> retired[] = {
        {"Professional TV Watcher", "Netflix & Chill"},
        {"Office Clerk", "Dunder Mifflin"},
        {"Lawyer", "Better Call Saul"},
        {"Comic Book Writer", "Merval"},
        {"Fishmonger", "The Codfather"},
    };
    for (const auto& [career, former] : retired) {
        const auto job = FindCareer(career);
        ASSERT_TRUE(job) << career;
        EXPECT_FALSE(job->CompanyName().empty()) << career;
        EXPECT_NE(job->CompanyName(), former) << career;
    }
}

TEST_F(Work, AnEmployerHasOneLegalForm)
{
    std::set<std::string> places;
    for (int draw = 0; draw < 400; ++draw) {
        const auto person = PersonAged(40);
        Service().MakeCharacterOccupation_GetRandomFullTimeWork(person, CountryCodeType::US, false);
        places.insert(person->CharacterOccupationData()->OccupationPlaceName());
    }
    // Fails when the random names themselves change, which tells that apart from a fault in the
    // pattern check below.
    EXPECT_TRUE(places.contains("Simonis Inc.")) << "the drawn names changed";
    // The pattern looks for a legal form followed by a space, that is, with more text behind it.
    // "Simonis Inc." ends with its form and passes, while a name such as "Simonis Ltd. Inc." would
    // match and fail.
    for (const std::string& place : places)
        EXPECT_FALSE(testing::Matches(testing::ContainsRegex("(Inc|LLC|Ltd)\\.? "))(place)) << place;
}

TEST_F(Work, ASchoolAndAJobEachBringTheirOwnPeople)
{
    const auto between = [](size_t fewest, size_t most) {
        return testing::SizeIs(testing::AllOf(testing::Ge(fewest), testing::Le(most)));
    };
    // These are references to the record's own lists, so after the job is arranged they show the
    // new people without being fetched again.
    const auto& peers = occupation.ClassmateOrCoworkerCharacters();
    const auto& superiors = occupation.FacultyOrManagementCharacters();

    EducationPopupDataService().MeetNewClass(EducationType::College);
    ASSERT_THAT(peers, between(7, 9));
    EXPECT_THAT(superiors, between(4, 5));
    // Kept as a handle of its own, because the list it came from is about to be refilled.
    const auto classmate = peers.front();

    ArrangeJob("Baker");
    EXPECT_THAT(peers, between(5, 9));
    EXPECT_FALSE(engine::Has(peers, classmate));
    // Has to stop the test when it fails, as the lines below read the last element. The boss is
    // expected in that last place.
    ASSERT_THAT(superiors, between(2, 5));
    EXPECT_EQ(superiors.back()->RelationType(), RelationshipType::Boss);
    EXPECT_EQ(superiors.back()->CharacterOccupationData()->OccupationPlaceName(), "Acme");
}

TEST_F(Work, EachSchoolLastsTheYearsItsPopupAnnounces)
{
    // Each school's popup names its years; the next stage's popup must come exactly that many birthdays later.
    int nextStart = 0;
    for (int age = 5; age <= 18; ++age) {
        player->CharacterPersonalData()->SetAge(age);
        // Emptied on each birthday, so whatever is found afterwards was put there by this age's
        // check alone.
        QueuesDispatcher::ClearMainPopupQueue();
        EducationDataService().CheckAgeForEducationPopups(player);
        const auto& queue = QueuesDispatcher::GetMainPopupQueue();
        // Within a school's announced years no popup may appear. If the popup at 5 announced 6
        // years, the ages 6 to 10 would have to stay silent and 11 would have to bring the next
        // one.
        if (age < nextStart) {
            EXPECT_TRUE(queue.empty()) << age;
            continue;
        }
        ASSERT_FALSE(queue.empty()) << age;
        // At 18 it is enough that a popup comes; its years are not read, so nextStart keeps the
        // end of the last school.
        if (age == 18)
            break;
        const auto& lines = queue.front()->TextLines();
        const auto years = std::ranges::find(lines, std::string("Years:"), &PopupLine::title);
        ASSERT_NE(years, lines.end()) << age;
        nextStart = age + std::stoi(years->value);
    }
    EXPECT_EQ(nextStart, 18);
}

TEST_F(Work, ALostSalaryIsNotPaidOnBesidePartTimeWork)
{
    ArrangeJob("Barista");
    ArrangeJob("Dishwasher");
    // Only the full-time post is removed. The side job stays active, yet the income has to fall to
    // zero.
    Service().RemoveCurrentJob(player, WorkType::FullTimeJob, Fired);

    EXPECT_TRUE(occupation.IncomeFromOccupation() == 0);
    EXPECT_TRUE(occupation.IsPartTimeJobActive());
    EXPECT_EQ(occupation.OccupationsHistory().back()->OccupationTitle(), "Dishwasher");
    EXPECT_EQ(LastLine(), "I was fired from my job as Dishwasher at Acme.");
}

// Work on the side neither pays over the salary of a full-time job nor renames it when one side job ends.
TEST_F(Work, AJobOnTheSideLeavesTheFullTimeSalaryAndTitleAlone)
{
    ArrangeJob("Baker");
    // Taken as a value before any side job exists, so the comparison below shows whether one of
    // them overwrote it.
    const engine::Decimal salary = occupation.IncomeFromOccupation();
    ArrangeJob("Barista");
    ArrangeJob("DJ");
    EXPECT_TRUE(occupation.IncomeFromOccupation() == salary);
    Service().RemoveJob_PartTime(player, "DJ", Quit);
    EXPECT_EQ(occupation.OccupationTitle(), "Baker");
    EXPECT_TRUE(occupation.IsPartTimeJobActive());
    EXPECT_TRUE(occupation.IsFullTimeJobActive());
}

TEST_F(Work, AFirmsAbbreviationClosesTheSentence)
{
    // Uses a firm that ends in a full stop. The sentence must then end with "Ltd." and not with
    // two stops, whereas "Acme" gets one added.
    Service().AddJobToOccupationData(player, PostAtAcme("Baker")->OfferedBy("Crumbs Ltd.", ""), WorkType::FullTimeJob);
    Service().RemoveCurrentJob(player, WorkType::FullTimeJob, Fired);
    EXPECT_EQ(LastLine(), "I was fired from my job as Baker at Crumbs Ltd.");
}

TEST_F(Work, PartTimeJobsEndOneByOneAndAllWithRetirement)
{
    for (const char* title : {"Barista", "DJ", "Mover", "Dishwasher"})
        ArrangeJob(title);
    // One job is ended by its title and the next as the current part-time job. The part-time flag
    // must stay set through both, since other side work remains.
    Service().RemoveJob_PartTime(player, "DJ", Quit);
    EXPECT_EQ(occupation.OccupationTitle(), "Dishwasher");
    EXPECT_EQ(LastLine(), "I have resigned from my job as DJ at Acme.");

    Service().RemoveCurrentJob(player, WorkType::PartTimeJob, Fired);
    EXPECT_TRUE(occupation.IsPartTimeJobActive());
    EXPECT_EQ(Service().GETCurrentPartTimeJob()->OccupationPartTimeTitle(), "Mover");

    // Retirement clears the whole list of side jobs in one call, not just the current one.
    Service().MakeCharacterOccupation_Pensioner(player, false);
    EXPECT_TRUE(occupation.PartTimeJobs().empty());
    EXPECT_EQ(LastLine(), "I'm now a pensioner.");
    // Being made jobless does not undo retirement: the title stays.
    Service().MakeCharacterOccupation_Jobless(player, false);
    EXPECT_EQ(occupation.OccupationTitle(), "Pensioner");
}

TEST_F(Work, TheLadderEndsWithVicePresidentAndCeo)
{
    // Head Chef is one rung below the top of its ladder. The first promotion takes that rung, and
    // the two after it go to posts that follow the end of the ladder.
    ArrangeJob("Head Chef");
    const std::pair<const char*, int> road[] = {
        {"Executive Chef", 150'000}, {"Vice President", 200'000}, {"CEO", 300'000}};
    for (const auto& [title, salary] : road) {
        ASSERT_TRUE(Promote());
        EXPECT_EQ(occupation.OccupationTitle(), title);
        EXPECT_EQ(occupation.IncomeFromOccupation().ToInt64(), salary);
        // Only the step within the ladder names the employer in its line; the line for CEO,
        // checked after the loop, leaves it out.
        if (salary == 150'000) {
            EXPECT_EQ(LastLine(), "I was promoted to Executive Chef at " + occupation.OccupationPlaceName() +
                                      " with new yearly salary of $150,000.");
        }
    }
    EXPECT_EQ(LastLine(), "I was promoted to CEO with new yearly salary of $300,000.");
    EXPECT_FALSE(Promote());
}

// A ladder that names the same post twice in a row offers no step from the first to the second.
TEST_F(Work, ASecondRungOfTheSameTitleIsNoPromotion)
{
    // Builds a rung with no demands on skill, degree or experience, so that titles and salaries
    // are the only difference between the three.
    const auto rung = [](const char* title, int salary) {
        return New<JobPosition>(title, salary, 2, std::vector{SkillType::None}, EducationType::None, NoExperience);
    };
    // The ladder has to go into the shared table itself, because neither ArrangeJob nor the
    // promotion calls take a table as an argument.
    auto& careers = const_cast<JobTable&>(JobsData::FullTimeJobsData());
    careers.insert(careers.begin(),
                   New<TovrennaJob>("Tide Watch", "job_guard", "Harbour Office", "Tide Watch",
                                    std::vector{rung("Tide Watcher", 21'000), rung("Tide Watcher", 24'000),
                                                rung("Head Tide Watcher", 30'000)}));
    // Plants a leftover post, so that finding the slot empty below proves it was cleared and not
    // merely never filled.
    Globals().TRANSIT_JOB_DATA =
        New<JobPosition>("Baker", 1, 0, std::vector{SkillType::None}, EducationType::None, NoExperience);
    ArrangeJob("Tide Watcher");
    // The next rung pays 24,000 but has the title already held, so the promotion is refused and
    // both the title and the 21,000 stay as they were.
    EXPECT_FALSE(Promote());
    EXPECT_FALSE(Globals().TRANSIT_JOB_DATA);
    EXPECT_EQ(occupation.OccupationTitle(), "Tide Watcher");
    EXPECT_EQ(occupation.IncomeFromOccupation().ToInt64(), 21'000);

    // From the top rung the way on is open again, past the ladder to Vice President.
    ArrangeJob("Head Tide Watcher");
    EXPECT_TRUE(Promote());
    EXPECT_EQ(occupation.OccupationTitle(), "Vice President");
}

TEST_F(Work, APromotionThatWaitsBehindRetirementLapses)
{
    ArrangeJob("Baker");
    // The two promotion steps are called one by one here, not through Promote, so that retirement
    // can fall between them. The post is already prepared by then and must still not be applied.
    Service().PrepareJobForPromotion(player);
    Service().MakeCharacterOccupation_Pensioner(player, false);
    Service().PromoteJobCharacter(player);
    EXPECT_EQ(occupation.OccupationTitle(), "Pensioner");
    EXPECT_TRUE(occupation.IncomeFromOccupation() == 0);
}

TEST_F(Work, OnlyTheBossCountsInTheFirstYears)
{
    ArrangeJob("Baker");
    const auto boss = RelationAged(50, RelationshipType::Boss);
    occupation.SetFacultyOrManagementCharacters({boss});
    // Performance is at its lowest while the boss is at 100, so promotions in this first year can
    // only come from the boss, and nobody is dismissed in spite of the poor work.
    occupation.SetPerformanceTotalValue(0);
    boss->CharacterRelationshipsData()->SetRelationshipWithMainCharacterStat(100);
    // About one year in five. If the draws are independent, the count of 200 has a standard
    // deviation of about 13, so a margin of 50 leaves little room for failing by chance.
    EXPECT_NEAR(TimesInAThousand(&Service::CheckOccupationTimeToGetPromotedAtWork), 200, 50);
    EXPECT_EQ(TimesInAThousand(&Service::CheckOccupationTimeToBeFiredAtWork), 0);

    // Now the reverse: a boss at 0 blocks promotion even with professionalism at 100.
    boss->CharacterRelationshipsData()->SetRelationshipWithMainCharacterStat(0);
    player->CharacterStatsData()->SetProfessionalism(100);
    EXPECT_EQ(TimesInAThousand(&Service::CheckOccupationTimeToGetPromotedAtWork), 0);

    // The three added years are the only change between the two promotion counts, which go from 0
    // to about 200 with the boss still at 0. Dismissal becomes possible as well.
    for (int year = 0; year < 3; ++year)
        Service().IncreaseYearAtCurrentOccupation(player);
    EXPECT_NEAR(TimesInAThousand(&Service::CheckOccupationTimeToGetPromotedAtWork), 200, 50);
    EXPECT_NEAR(TimesInAThousand(&Service::CheckOccupationTimeToBeFiredAtWork), 198, 50);
}

// The year moves a part-time job's values through the job's own raise and drop, each of which watches one bound.
TEST_F(Work, APartTimeDriftBoundsOnlyTheSideItMoves)
{
    const auto job = New<PartTimeJobData>();
    job->SetIsActive(true);
    // The record's flag and the job's own flag are both set by hand, because adding a job to the
    // list directly does not go through the service that hires.
    occupation.SetIsPartTimeJobActive(true);
    occupation.AddToPartTimeJobs(job);
    std::set<double> seen;
    for (int year = 0; year < 40; ++year) {
        // Each try starts above the top bound. A raise then brings the value down to 100, while a
        // drop checks only the foot and leaves it above 100. The set must end up holding both
        // kinds of result.
        job->SetPerformanceValue(150);
        Service().RandomizeCharacterOccupationProgressStatsLittleChange(player);
        seen.insert(job->PerformanceValue());
    }
    EXPECT_TRUE(seen.contains(100));
    EXPECT_TRUE(std::ranges::any_of(seen, [](double value) { return value > 100; }));
}

TEST_F(Work, TheYearlyChecksLogTheBossAndEachPromotion)
{
    ArrangeJob("Baker");
    const auto boss = RelationAged(50, RelationshipType::Boss);
    occupation.SetFacultyOrManagementCharacters({boss});
    boss->CharacterRelationshipsData()->SetRelationshipWithMainCharacterStat(100);
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    int years = 0, promotions = 0;
    // Stops at the second promotion, with 60 years as a limit so that the loop ends even if none
    // comes.
    for (; years < 60 && promotions < 2; ++years) {
        // Without this, a Promotion popup left from an earlier year would be counted again.
        QueuesDispatcher::ClearMainPopupQueue();
        PopupQuestionService().ProcessLifeEventsChecksOfMainCharacterToLoadNeededPopups();
        promotions += std::ranges::count(QueuesDispatcher::GetMainPopupQueue(), "Promotion", &BasePopup::MainTitle);
    }
    engine::SetLogSink([](std::string_view) {});
    EXPECT_EQ(promotions, 2);
    // years counts the calls made, so this asks for exactly one boss line in each yearly check,
    // whether or not a promotion follows.
    EXPECT_EQ(std::ranges::count(lines, "boss relationship to main char: 100"), years);
    EXPECT_EQ(std::ranges::count(lines, "Promotion at work popup"), promotions);
}

// Whatever waits in the queue, the year's checks draw the same numbers.
TEST_F(Work, TheYearlyChecksDrawAlikeWhateverWaits)
{
    const auto drawnAfterTheChecks = [](void (*arrange)(), const char* waiting) {
        engine::Random& shared = SharedRandom();
        // Seeded twice: once so that the job or school is arranged alike in both runs, and again
        // just before the checks, so that draws spent on arranging or queueing cannot shift the
        // result.
        shared = engine::Random(7);
        arrange();
        QueuesDispatcher::ClearMainPopupQueue();
        if (waiting)
            QueuesDispatcher::EnqueueMainPopupQueue(MainPopup::Create({.title = waiting}));
        shared = engine::Random(8);
        PopupQuestionService().ProcessLifeEventsChecksOfMainCharacterToLoadNeededPopups();
        // The next bits show how far the generator has moved: they agree when the checks took the
        // same draws.
        return shared.NextBits();
    };
    // Both are at their best, so that neither is let go, and no popup of theirs draws numbers of its own.
    const auto worker = [] {
        ArrangeJob("Baker");
        auto& job = *CharacterService::GET_MainCharacterData()->CharacterOccupationData();
        // Puts the worker past the first years, in which only the boss counts.
        job.SetYearsActive(3);
        job.SetPerformanceTotalValue(100);
    };
    const auto student = [] {
        EducationDataService().MakeCharacterStartEducation(EducationType::College,
                                                           CharacterService::GET_MainCharacterData(), false);
        CharacterService::GET_MainCharacterData()->CharacterOccupationData()->SetPerformanceTotalValue(100);
    };
    // The plus sign turns each lambda into the plain function pointer that arrange expects. That
    // works only while the lambdas capture nothing, which is why they fetch the main character
    // from the service.
    for (const auto& [arrange, waiting] : {std::pair{+worker, "Promotion"},
                                           {+worker, "Pensioner"},
                                           {+worker, "Something Else"},
                                           {+student, "Graduated"}}) {
        // A new player is made before each of the two runs, so the second does not start with the
        // job or school of the first.
        PlayerAged(30);
        const uint64_t alone = drawnAfterTheChecks(arrange, nullptr);
        PlayerAged(30);
        EXPECT_EQ(drawnAfterTheChecks(arrange, waiting), alone) << waiting;
    }
}

TEST_F(Work, TheTitleFollowsTheBusinessesOwned)
{
    const auto owned = New<CharacterBusinessData>();
    player->SetMainCharacterBusinessData(owned);
    for (const char* name : {"Alpha", "Beta"}) {
        const auto business = New<BusinessData>();
        business->SetCompanyName(name);
        // The business joins the owned list before the service is called, since the title depends
        // on how many businesses are there: one gives "Owner @ Alpha", two give "Multiple Business
        // Owner".
        owned->AddToCurrentBusinesses(business);
        Service().MakeCharacterOccupation_BusinessOwner(player, owned, business);
    }
    EXPECT_EQ(occupation.OccupationTitle(), "Multiple Business Owner");

    // Gives Beta an id of its own, so that the next call can pick it out and leave Alpha.
    owned->CurrentBusinesses().back()->SetBusinessUID("b");
    Service().Remove_CurrentBusiness(player, false, "b");
    EXPECT_EQ(occupation.OccupationTitle(), "Owner @ Alpha");
    Service().Remove_CurrentBusiness(player, false, "");
    EXPECT_EQ(occupation.OccupationTitle(), "Jobless");
    // With the last business gone, the player's whole business record is dropped along with the
    // title.
    EXPECT_FALSE(player->MainCharacterBusinessData());
}

TEST_F(Work, WithoutADegreeTheVacanciesTakeOneWalkOfTheCareers)
{
    // A copy of the generator taken before the vacancies are drawn. Replaying the same draws on
    // it, in the same order, predicts the list.
    engine::Random expected = SharedRandom();
    const auto vacancies = JobListView::GetFullTimeJobs();
    // The upper limit is not included, so the count is 15 to 20.
    const int count = expected.Next(15, 21);
    // The value is not needed here, but the draw must be made, or the copy would fall out of step
    // with the shared generator.
    expected.Next(4, 12);
    // One key for each career, drawn as the walk begins; the lowest key goes first.
    const JobTable open = JobsOpenAt(30, JobsData::FullTimeJobsData());
    std::vector<std::pair<int, size_t>> keys;
    // Keys are drawn in table order, one for each career open at 30, before any sorting takes
    // place.
    for (size_t index = 0; index < open.size(); ++index)
        keys.emplace_back(expected.Next(), index);
    // Sorts by key alone and stably, so careers with equal keys keep their table order.
    std::ranges::stable_sort(keys, {}, &std::pair<int, size_t>::first);
    JobTable careers;
    for (const auto& [key, index] : keys)
        careers.push_back(open[index]);
    ASSERT_EQ(engine::Count(vacancies), count);
    // Vacancy number index must be some rung of career number index in the shuffled order. One
    // walk means that no career is used twice within the count.
    for (int index = 0; index < count; ++index)
        EXPECT_TRUE(std::ranges::any_of(careers[index]->Promotions(), [&](const auto& rung) {
            return rung->Title() == vacancies[index]->Title();
        })) << index;
    // Equal next bits show that the vacancies drew no numbers beyond those replayed here.
    EXPECT_EQ(SharedRandom().NextBits(), expected.NextBits());
}

TEST_F(Work, ADegreeLeadsTheVacanciesAndOpensTheirFirstRung)
{
    // Takes the message out of the result pair; it is empty when the requirements are met.
    const auto refusal = [](const char* title) {
        return JobApplication(PostAtAcme(title), WorkType::FullTimeJob).IsRequirementMet().second;
    };
    EXPECT_EQ(refusal("Lawyer Jnr"), "You cannot apply.\nReason: Law degree required.");

    ArrangeDegree("Law");
    EXPECT_EQ(refusal("Lawyer Jnr"), "");
    // The degree alone opens only the entry rung: the senior post still asks for time as Lawyer
    // Jnr.
    EXPECT_EQ(refusal("Snr Lawyer"), "You cannot apply.\nReason: Lawyer Jnr experience is required.");
    ArrangeJob("Lawyer Jnr");
    // The junior job is left before asking again, so the experience has to be found in the past
    // jobs and not in a current one.
    Service().RemoveCurrentJob(player, WorkType::FullTimeJob, Quit);
    EXPECT_EQ(refusal("Snr Lawyer"), "");

    const auto vacancies = JobListView::GetFullTimeJobs();
    ASSERT_THAT(vacancies.size(), testing::AllOf(testing::Ge(15u), testing::Le(20u)));
    // The first four places go to vacancies that ask for the degree held; nothing is claimed about
    // the rest.
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(vacancies[index]->DegreeRequired(), "Law");
}

// College ends after four years; until then a year's chance of expulsion is (99 - performance) in 800, which the
// check draws only for someone at college.
TEST_F(Work, CollegeIsFinishedAfterFourYearsAndExpulsionFollowsPerformance)
{
    EducationDataService education;
    education.MakeCharacterStartEducation(EducationType::College, player, false);
    // Three years are too few and four are enough. Nine still count, so a graduation that was
    // missed is not lost.
    for (const auto& [years, isGraduate] : {std::pair{3, false}, {4, true}, {9, true}}) {
        occupation.SetYearsActive(years);
        EXPECT_EQ(education.CheckEducationTimeToGraduateCollege(), isGraduate) << years;
    }

    // A fixed seed makes the counts below the same on each run.
    SharedRandom() = engine::Random(11);
    const auto expulsionsIn = [&](double performance, int years) {
        occupation.SetPerformanceTotalValue(performance);
        int expelled = 0;
        for (int year = 0; year < years; ++year)
            expelled += education.CheckEducationTimeToBeKickedOutFromCollege();
        return expelled;
    };
    // At 99 the chance is (99 - 99) / 800 = 0, so not one of 5000 years may end in expulsion.
    EXPECT_EQ(expulsionsIn(99, 5000), 0);
    // At 0 the chance is 99 / 800, about 12.4 percent, or 4950 of 40000 years.
    EXPECT_NEAR(expulsionsIn(0, 40000), 40000 * 99 / 800.0, 200);
    // The expected rate takes 59.9 as 59, dropping the fraction: 99 - 59 = 40, and 40 / 800 of
    // 40000 is 2000.
    EXPECT_NEAR(expulsionsIn(59.9, 40000), 40000 * 40 / 800.0, 120);

    occupation.SetIsEducationActive(false);
    EXPECT_FALSE(education.CheckEducationTimeToGraduateCollege());
    // Copied just before the call and compared just after it, so even one draw made for someone
    // outside college would show.
    engine::Random expected = SharedRandom();
    EXPECT_FALSE(education.CheckEducationTimeToBeKickedOutFromCollege());
    EXPECT_EQ(SharedRandom().Next(), expected.Next());
}

// Someone else's leaving school is not the player's story; a pensioner keeps the title but is out of school all the
// same.
TEST_F(Work, ADropOutIsToldOnlyOfThePlayerAndLeavesAPensionerRetired)
{
    EducationDataService education;
    const auto brother = RelationAged(15, RelationshipType::Brother, GenderType::Male);
    education.MakeCharacterStartEducation(EducationType::HighSchool, brother, false);
    // Counted after the brother has started school, so that only his leaving can add to it.
    const size_t linesBefore = player->CharacterStorylineLogsData().size();
    education.MakeCharacterDropOut(brother, EducationType::HighSchool);
    EXPECT_TRUE(brother->CharacterOccupationData()->IsDroppedOutSchool());
    EXPECT_EQ(brother->CharacterOccupationData()->OccupationTitle(), "Jobless");
    EXPECT_EQ(player->CharacterStorylineLogsData().size(), linesBefore);

    education.MakeCharacterStartEducation(EducationType::College, player, false);
    // Writes the title by hand while the player is still enrolled, which gives a record that is
    // retired and at college at once.
    occupation.SetOccupationTitle("Pensioner");
    education.MakeCharacterDropOut(player, EducationType::College);
    EXPECT_EQ(occupation.OccupationTitle(), "Pensioner");
    EXPECT_TRUE(occupation.IsDroppedOutCollege());
    // The title does not change, so leaving must show elsewhere: in the dropped-out flag and in
    // this condition, which no longer finds the player at college.
    EXPECT_FALSE(
        CharacterPreconditionService().CheckIfHasPrecondition(player, PreconditionRequiredType::Cond_beInCollege));
    EXPECT_EQ(LastLine(), "I dropped out of college.");
}

} // namespace

} // namespace TOVRENNA_FILES::Scripts
