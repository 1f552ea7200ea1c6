/*
 * Runs the actor career against a live player: signing a role, the year's pay, popups, awards,
 * menu interactions, the details sheet and the lists. The tests share one shape: build a project,
 * sign it, run a yearly or interaction step, then read the queue, the world or the player's
 * records. The popup queue, the dispatcher's events and the log sink are static state, so tests
 * empty the queue and reset the sink around the steps they measure. Popups need time to pass
 * before they appear, so checks on what is shown come after a step of frames, while checks on what
 * waits read the queue. Many results are drawn at random and are therefore tested as ranges over
 * repeated draws.
 */
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "scripts/acting/career/actor_system.h"
#include "scripts/acting/interactions/actor_interactions.h"
#include "scripts/acting/onset/unique_profession_actor_processor_manager.h"
#include "scripts/acting/scenarios/actor_scenarios.h"
#include "scripts/acting/texts/profession_actor_data_texts.h"
#include "scripts/acting/ui/actor_list_views.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/character_relationships_data.h"
#include "scripts/content/interaction_data_texts.h"
#include "scripts/details_actions/details/dynamic_details_actions.h"
#include "scripts/details_actions/details/dynamic_details_actions_view.h"
#include "scripts/details_actions/details/subjects/subjects.h"
#include "scripts/fame/popups/fame_popup_data_service.h"
#include "scripts/fame/records/character_fame.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/interactions/interactions_service.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/records/storyline_logs_data.h"
#include "scripts/main_screen/services/iap_service.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/music/records/musician_profession.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/occupation/records/current_occupation_data.h"
#include "scripts/occupation/records/unique_profession.h"
#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/popups/main_popup/main_popup_view.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/popups/supporting_main_popup.h"
#include "scripts/progression/skills_data.h"
#include "scripts/relationships/relationship_service.h"
#include "scripts/sports/career/sportsperson_system.h"
#include "scripts/sports/records/sportsperson_profession.h"
#include "scripts/warlord/company/warlord_system.h"
#include "scripts/warlord/content/warlord_content_data.h"
#include "tests/scripts/popups/popup_test.h"

#include <set>

namespace TOVRENNA_FILES::Scripts {
namespace {

// What the full-time job's details screen would show, filled by the screen's own steps without its being shown.
std::optional<DetailsSheet> FullTimeJobSheet()
{
    DynamicDetailsActionsView view(DynamicDetailsActionsController(DetailsViewType::FullTimeJob), {});
    // The sheet is read after this setup call and returned by value, so it outlives the local
    // view.
    view.InitDataAndSetupView();
    return view.Sheet();
}

using Platform = ActorProductionPlatformType;

// Expectations across the tests lean on these fixed values: the job title "Actress: Ada Merrin in
// 'The Long Winter'" and the 100,000 income both come from here. The episode count is not set, so
// a show whose pay is checked has to set its own.
Ref<ActingProject> Project(Platform platform, ProductionGenreType genre = ProductionGenreType::Drama,
                           int64_t compensation = 100'000)
{
    return New<ActingProject>("The Long Winter", "Ada Merrin", "A village waits through the winter.", 40,
                              GenderType::Female, ActorRoleType::Lead, "A determined woman.", genre, 2'000'000,
                              compensation, 60, 80, platform, "Icons/UniqueProfession/Actor/Castings/poster_drama_1");
}

// A missing label yields a readable "(no line)", which then fails the caller's comparison with a
// clear message. The sheet is dereferenced unchecked, so it must hold a value.
std::string Line(const std::optional<DetailsSheet>& sheet, std::string_view label)
{
    for (const DetailsLine& line : sheet->lines)
        if (line.label == label)
            return line.value;
    return "(no line)";
}

// Copies the titles in waiting order without taking anything out of the queue, so positions such
// as the first and second popup can be checked.
std::vector<std::string> TitlesOfQueue()
{
    std::vector<std::string> titles;
    for (const auto& popup : QueuesDispatcher::GetMainPopupQueue())
        titles.push_back(popup->MainTitle());
    return titles;
}

// Popups may share a title: if the first match lacks the label, the search goes on to the next
// popup with that title before giving up.
std::string LineOfQueued(std::string_view title, std::string_view label)
{
    for (const auto& popup : QueuesDispatcher::GetMainPopupQueue())
        if (popup->MainTitle() == title)
            for (const PopupLine& line : popup->TextLines())
                if (line.title == label)
                    return line.value;
    return "(no line)";
}

// Adds the two steps that most career tests begin or end with: signing a project so that the queue
// is left empty, and reading the pay that the occupation now holds.
class ActorCareer : public PopupTest {
protected:
    // The role is signed as its offer's "Accept" signs it; the contract's news stays queued.
    void Sign(const Ref<ActingProject>& project)
    {
        ActorSystem actor;
        // The project's pay is first turned into a year's pay: a show at 10,000 an episode with 20
        // episodes is signed at 200,000.
        actor.StartActorProfession(actor.YearlyPayOf(*project), project);
        // Half a second runs first and then whatever still waits is dropped, so a test that reads
        // the queue afterwards finds what its own steps put there.
        test::StepSeconds(0.5f);
        QueuesDispatcher::GetMainPopupQueue().clear();
    }

    // This is the pay set on the occupation, not the bank balance, so it changes when a payment or
    // a renegotiation rewrites it.
    int64_t Income() const { return player->CharacterOccupationData()->IncomeFromOccupation().ToInt64(); }
};

TEST_F(ActorCareer, TheRecordClampsItsScalesAndListsAProjectOrAnAwardOnce)
{
    const auto project = Project(Platform::Movie);
    project->IncreaseProjectRolePerformance(95);
    // From any start at or above zero, 95 and 10 together pass 100, so the sum has to be cut at
    // the top of the scale.
    project->IncreaseProjectRolePerformance(10);
    EXPECT_EQ(project->ProjectRolePerformance(), 100);
    project->DecreaseProjectPopularity(57);
    // The two drops take off 62 together, so the project must start with a popularity of 62 or
    // less for the floor at zero to be reached.
    project->DecreaseProjectPopularity(5);
    EXPECT_EQ(project->ProjectPopularity(), 0);

    ActorProfession& career = ActorSystem().Career();
    const auto award = New<ActingAward>(ActingAwardType::Regency, project, "");
    career.AddToAwards(award);
    // The very same object is handed in twice here and below; two separate awards with equal
    // contents are not covered by this check.
    career.AddToAwards(award);
    career.AddToCompletedActingProjects(project);
    career.AddToCompletedActingProjects(project);
    EXPECT_EQ(career.Awards().size(), 1u);
    EXPECT_EQ(career.CompletedActingProjects().size(), 1u);
}

// A new life has no career; the first use makes an empty one, whose free notes are saved as null and read back so.
TEST_F(ActorCareer, TheCareerIsMadeEmptyAtFirstUseAndSavedWithItsNotesNull)
{
    ASSERT_FALSE(player->UniqueProfessionActorData());
    // Called for its side effect: the record is created on this first access and the returned
    // reference is dropped.
    ActorSystem().Career();
    ASSERT_TRUE(player->UniqueProfessionActorData());
    CharacterService().SaveMainCharacterDataToFileFirstTime();
    const std::string file = engine::DataFolder::Read("maincharacterkey").value();
    // The search for the notes starts from this position, so a field of the same name earlier in
    // the file cannot be taken for the actor's.
    const size_t career = file.find(R"("UniqueProfessionActorData":{)");
    ASSERT_NE(career, std::string::npos);
    const size_t notes = file.find(R"("MiscNotes")", career);
    ASSERT_NE(notes, std::string::npos);
    // The first search found the first notes field after the career, the second finds the first
    // one that is null. Equal positions prove that the actor's own field is the null one.
    EXPECT_EQ(file.find(R"("MiscNotes":null)", career), notes) << file.substr(notes, 20);
    ASSERT_TRUE(CharacterService().LoadMainCharacterDataFromFile(false));
    // The record is fetched from the service again instead of through the fixture's player, so the
    // checks apply to the character that was loaded.
    const auto& loaded = CharacterService::GET_MainCharacterData()->UniqueProfessionActorData();
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(loaded->HasMiscNotes());
    EXPECT_TRUE(loaded->AvailableMovieRoles().empty() && loaded->Awards().empty() && !loaded->IsActive());
}

TEST_F(ActorCareer, AProducerIsNamedForAMovieOrAShowInThePlayersCityAndNoneForAPlay)
{
    // The city must be known before a producer is drawn, because some company names begin with the
    // city token and have it filled in.
    player->CharacterCountryData()->SetCity("Lisbon");
    // Odd draws are movies and even draws shows, 100 of each. Ten of the 100 names in each table
    // open with the city, so if names are equally likely, the chance of missing them all on one
    // platform is 0.9 to the power of 100, about 0.003 percent.
    for (int draw = 0; draw < 200; ++draw) {
        const std::string producer = Project(draw % 2 ? Platform::Movie : Platform::TV)->Producer();
        ASSERT_FALSE(producer.empty());
        EXPECT_EQ(producer.find("$_CITY"), std::string::npos) << producer;
    }
    EXPECT_EQ(Project(Platform::Theater)->Producer(), "");
}

// A film's crew draws film roles and a series' crew its own; a crew of any other platform has no titles.
TEST_F(ActorCareer, ACrewTakesTheRolesOfItsPlatformOnly)
{
    using Texts = ProfessionActorDataTexts;
    const auto titles = [](Platform platform) {
        // A set folds repeated titles, leaving the distinct ones that the whole crew drew.
        std::set<std::string> drawn;
        for (const auto& member : RelationshipService().CreateActorProductionTeamCharactersByType(
                 RelationshipType::ActorProductionTeam, platform, 30, 30))
            drawn.insert(member->CharacterOccupationData()->OccupationTitle());
        return drawn;
    };
    for (const std::string& title : titles(Platform::Movie))
        EXPECT_NE(std::ranges::find(Texts::MovieProductionTeamRoleTitles, title),
                  Texts::MovieProductionTeamRoleTitles.end())
            << title;
    for (const std::string& title : titles(Platform::TV))
        EXPECT_NE(std::ranges::find(Texts::TVShowProductionTeamRoleTitles, title),
                  Texts::TVShowProductionTeamRoleTitles.end())
            << title;
    for (const Platform other : {Platform::Theater, static_cast<Platform>(3)})
        EXPECT_EQ(titles(other), std::set<std::string>{""});
}

TEST_F(ActorCareer, TheTextTablesHoldTheirCountsAndTheCityOpensTheFirstTenProducers)
{
    using Texts = ProfessionActorDataTexts;
    EXPECT_EQ(Texts::MovieProducerCompanyNames.size(), 100u);
    EXPECT_EQ(Texts::TVProducerCompanyNames.size(), 100u);
    EXPECT_EQ(Texts::GeneralExtraRoles.size(), 51u);
    EXPECT_EQ(Texts::GeneralExtraRoleWorkOutcomesTitles.size(), 20u);
    EXPECT_EQ(Texts::GeneralExtraRoleWorkOutcomesTexts.size(), 50u);
    // Comparing the two conditions for equality tests both directions: the first ten names must
    // open with the city and no later name may.
    for (const auto* table : {&Texts::MovieProducerCompanyNames, &Texts::TVProducerCompanyNames})
        for (size_t index = 0; index < table->size(); ++index)
            EXPECT_EQ(table->at(index).starts_with("$_CITY "), index < 10) << table->at(index);
    // The extra's day is told in the player's voice: how often each word of it stands across the table.
    const std::pair<std::string_view, size_t> voices[] = {{"$_You_I", 58},  {"$_were_was", 12}, {"$_your_my", 4},
                                                          {"$_Your_My", 2}, {"$_you_I", 1},     {"$_you_me", 1},
                                                          {"$_You_We", 1}};
    for (const auto& [token, times] : voices) {
        // A token can also be the start of a longer one, so a match followed by another underscore
        // is not counted. At the very end of a text the compared piece is shorter than the token
        // plus underscore, differs from it, and so counts. The search resumes one character after
        // each match.
        size_t found = 0;
        for (const std::string& text : Texts::GeneralExtraRoleWorkOutcomesTexts)
            for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + 1))
                found += text.compare(at, token.size() + 1, std::string(token) + "_") != 0;
        EXPECT_EQ(found, times) << token;
    }
    using Actor = InteractionDataTexts;
    // These sizes are pinned because a text dropped from or added to a table would otherwise pass
    // unnoticed.
    const std::pair<const engine::TextTable*, size_t> counts[] = {
        {&Actor::InteractionActorBuildCharacter::Titles, 19},
        {&Actor::InteractionActorBuildCharacter::Texts, 20},
        {&Actor::InteractionActorRehearse::Titles, 19},
        {&Actor::InteractionActorRehearse::Texts, 19},
        {&Actor::InteractionActorBuzzMove::TextsSuccess, 19},
        {&Actor::InteractionActorBuzzMove::TextsFail, 19},
        {&Actor::InteractionActorNetworkingEvent::TextsSuccess, 20},
        {&Actor::InteractionActorNetworkingEvent::TextsFail, 20},
        {&Actor::InteractionActorCasting::TitlesFail, 20},
        {&Actor::InteractionActorRenegotiateContract::TextsFail, 20},
    };
    for (const auto& [table, count] : counts)
        EXPECT_EQ(table->size(), count);
    for (const std::string& text : Actor::InteractionActorBuildCharacter::Texts)
        EXPECT_NE(text.find("$_ROLE_NAME"), std::string::npos) << text;
    for (const std::string& text : Actor::InteractionActorNetworkingEvent::TextsSuccess)
        EXPECT_NE(text.find("$_FULLNAME"), std::string::npos) << text;
    // Counts the texts that hold the token at least once, not how often it occurs, unlike the
    // voice count above.
    const auto naming = [](const engine::TextTable& table, std::string_view token) {
        return std::ranges::count_if(table,
                                     [&](const std::string& text) { return text.find(token) != std::string::npos; });
    };
    EXPECT_EQ(naming(Actor::InteractionActorRehearse::Texts, "$_ROLE_NAME"), 4);
    EXPECT_EQ(naming(Actor::InteractionActorBuzzMove::TextsSuccess, "$_SHOW_NAME"), 19);
    // The token is not in every text: 9 of these 19 name the show, so whatever fills the texts in
    // must cope with a text that has nothing to replace.
    EXPECT_EQ(naming(Actor::InteractionActorBuzzMove::TextsFail, "$_SHOW_NAME"), 9);
    EXPECT_EQ(naming(Actor::InteractionActorNetworkingEvent::TextsFail, "$_FULLNAME"), 19);
}

TEST_F(ActorCareer, CastingsComeFromThePackagedProductionsAndAPlayHasNone)
{
    ActorSystem actor;
    // A platform without castings gives an empty list, not an error, even though 15 were asked
    // for.
    EXPECT_TRUE(actor.GetListOfActingProjects(Platform::Theater, 15).empty());
    for (const Platform platform : {Platform::Movie, Platform::TV}) {
        const auto roles = actor.GetListOfActingProjects(platform, 15);
        // The full number asked for has to come back, although unusable productions are left out
        // of the choice.
        ASSERT_EQ(roles.size(), 15u);
        for (const auto& role : roles) {
            EXPECT_EQ(role->ProductionPlatformPlatformType(), platform);
            // The random parts of a casting are checked role by role: no part is younger than 18,
            // the budget keeps to the same limits as the budget formula, and the fit stays on a
            // scale of 0 to 100.
            EXPECT_GE(role->RoleCharacterAge(), 18) << role->ProjectTitle();
            EXPECT_GE(role->Budget(), 200'000);
            EXPECT_LE(role->Budget(), 500'000'000);
            EXPECT_GE(role->FitForRole(), 0);
            EXPECT_LE(role->FitForRole(), 100);
            EXPECT_FALSE(role->RoleName().empty());
        }
    }
    // A movie is never a soap.
    for (const auto& role : actor.GetListOfActingProjects(Platform::Movie, 1000))
        EXPECT_NE(role->ProjectGenre(), ProductionGenreType::SoapOpera);
}

TEST_F(ActorCareer, ABrokenProductionIsLeftOutAndTheOthersStay)
{
    ActorSystem actor;
    // The smallest production that passes: five titles, five scenarios and one role with both ends
    // of its age range and five names.
    JsonModel::ActorRoleJsonNew production{
        .titles = {"A", "B", "C", "D", "E"},
        .scenarios = {"a", "b", "c", "d", "e"},
        .roles = {{.type = "Lead", .gender = "Female", .ageRange = {20, 40}, .roleNames = {"1", "2", "3", "4", "5"}}}};
    // The whole production must pass first; otherwise the broken copies could be refused for some
    // reason other than the one each of them carries.
    EXPECT_TRUE(actor.IsUsableProduction(production));
    // Each copy breaks one rule and leaves the rest intact: no roles, four titles in place of
    // five, an age range with a single end, and four role names in place of five.
    auto withoutRoles = production;
    withoutRoles.roles.clear();
    auto fourTitles = production;
    fourTitles.titles.pop_back();
    auto oneAge = production;
    oneAge.roles[0].ageRange = {30};
    auto fourNames = production;
    fourNames.roles[0].roleNames.pop_back();
    for (const auto& broken : {withoutRoles, fourTitles, oneAge, fourNames})
        EXPECT_FALSE(actor.IsUsableProduction(broken));
}

TEST_F(ActorCareer, TheFitRewardsGenderAndAgeByTheKindOfRole)
{
    ActorSystem actor;
    // The player's gender is what the wanted gender passed below is matched against, so it is
    // fixed before any draw.
    player->CharacterPersonalData()->SetGender(GenderType::Female);
    // Only the age range is filled in, since the wanted gender and the kind of role are passed as
    // separate arguments.
    const JsonModel::ActorRole role{.ageRange = {20, 40}};
    for (int draw = 0; draw < 100; ++draw) {
        // A role for the other gender is capped at 44. That is below the 50 at which a casting's
        // ring turns green, so such a role never shows as a good fit.
        EXPECT_LE(actor.GenerateFitValueBasedOnRequirements(role, GenderType::Male, ActorRoleType::Lead), 44);
        const int ensemble =
            actor.GenerateFitValueBasedOnRequirements(role, GenderType::Female, ActorRoleType::Ensemble);
        // With the right gender, an ensemble part lies in a narrow band at the top of the scale,
        // from 88 to 100.
        EXPECT_GE(ensemble, 88);
        EXPECT_LE(ensemble, 100);
    }
}

TEST_F(ActorCareer, TheMoneyFormulasStayWithinTheirBounds)
{
    ActorSystem actor;
    // The second argument is a percentage, not a fraction: 15 percent of 100,000 is 15,000.
    EXPECT_EQ(actor.CalculateAgentCommission(100'000, 15), 15'000);
    for (int draw = 0; draw < 500; ++draw) {
        // For a budget of 1,000,000 the limits below come to one fifth of it and forty times it.
        const int64_t revenue = actor.CalculateProjectRevenue(1'000'000, 50, 50, 50, 50);
        EXPECT_GE(revenue, 200'000);
        EXPECT_LE(revenue, 40'000'000);
        // The last four figures are all at 100, which pushes the budget up while it must still
        // stay at or under 500,000,000.
        const int64_t budget =
            actor.GenerateProjectBudget(ProductionGenreType::Action, Platform::Movie, 100, 100, 100, 100);
        EXPECT_GE(budget, 200'000);
        EXPECT_LE(budget, 500'000'000);
        // The range of 40 to 60 is also why a renewed soap is later expected to have at least 40
        // episodes.
        const int soap = actor.GenerateEpisodeCount(ProductionGenreType::SoapOpera);
        EXPECT_GE(soap, 40);
        EXPECT_LE(soap, 60);
        // Two of the inputs lie outside 0 to 100 on purpose, 150 above and -20 below; the result
        // must still land within the scale.
        const double performance = actor.GeneratePerformance(150, -20, 50);
        EXPECT_GE(performance, 0);
        EXPECT_LE(performance, 100);
    }
}

TEST_F(ActorCareer, SigningMakesTheRoleTheJobWithItsTeamAndDirector)
{
    player->CharacterPersonalData()->SetGender(GenderType::Female);
    const auto project = Project(Platform::Movie);
    // The role is signed directly and not through Sign, because Sign empties the queue and the
    // contract's popup is read at the end of this test.
    ActorSystem().StartActorProfession(project->Compensation(), project);
    const ActorProfession& career = *player->UniqueProfessionActorData();
    EXPECT_TRUE(career.IsActive());
    EXPECT_EQ(career.CurrentActingProject(), project);
    // The word "Actress" follows from the player's gender, which is why it was set before signing.
    EXPECT_EQ(player->CharacterOccupationData()->OccupationTitle(), "Actress: Ada Merrin in 'The Long Winter'");
    EXPECT_EQ(Income(), 100'000);
    const auto& team = project->ProductionTeamCharacters();
    ASSERT_GE(team.size(), 6u);
    EXPECT_LE(team.size(), 8u);
    // The director is put last in the team, after the crew, so the last member is the one to look
    // at. The team of six to eight counts the director too.
    EXPECT_EQ(team.back()->CharacterRelationshipsData()->RelationType(), RelationshipType::ActorDirector);
    // Signing gives the role its first performance, a low draw from 15 to 30 that leaves room for
    // preparation to raise it.
    EXPECT_GE(project->ProjectRolePerformance(), 15);
    EXPECT_LE(project->ProjectRolePerformance(), 30);
    ASSERT_FALSE(Queue().empty());
    EXPECT_EQ(Queue().front()->MainTitle(), "Actor");
}

// The year's finances pay the occupation's income: the payment sets it to the popup's total, the agent's fee taken.
TEST_F(ActorCareer, AStarAlreadyMadeThisYearByTheCompanyIsNotMadeAgainByTheRole)
{
    FamePopupDataService famePopups;
    ActorSystem actor;
    Sign(Project(Platform::Movie));
    player->SetCharacterFameData(New<CharacterFame>());
    IAPService::ToggleSetIAPUsingKey(IAPType::Superstar, true);

    // The company's star was queued and shown at once, so it waits in no queue.
    famePopups.BeginYear();
    // The true result shows that the company used up this year's one star, which is what the role
    // then has to respect.
    ASSERT_TRUE(famePopups.EnqueueNewStarOncePerYear(FameType::CEO, 20));
    // With the queue emptied, a "New Star" found after the yearly run could come from the role
    // alone.
    QueuesDispatcher::GetMainPopupQueue().clear();
    actor.ProcessYearlyAlgorithms_ActorProfession();
    const auto titles = TitlesOfQueue();
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "New Star"), 0);

    // In a year of its own a role does make a star.
    famePopups.BeginYear();
    // A new movie gives the second yearly run a role to work on, and Sign empties the queue, so
    // the star counted below belongs to this run.
    Sign(Project(Platform::Movie));
    actor.ProcessYearlyAlgorithms_ActorProfession();
    const auto next = TitlesOfQueue();
    EXPECT_EQ(std::count(next.begin(), next.end(), "New Star"), 1);
    // The purchase is a static setting that outlives the test, so it is switched off again for the
    // tests that follow.
    IAPService::ToggleSetIAPUsingKey(IAPType::Superstar, false);
}

TEST_F(ActorCareer, TheYearPaysTheTotalThatThePaymentShowsAndAMovieEnds)
{
    ActorSystem actor;
    // The agent's first figure reappears as the fee in the payment popup, 10 percent.
    actor.Career().SetActingAgentManager(New<ActingAgent>(RelationshipService().CreateActorAgentManager(), 10, 5, 50));
    const auto project = Project(Platform::Movie);
    Sign(project);
    // The role is marked as the agent's find before the yearly run, because the fee is worked out
    // during that run.
    project->SetWasFoundByAgent(true);
    actor.ProcessYearlyAlgorithms_ActorProfession();

    const auto titles = TitlesOfQueue();
    // The box office comes first and the payment, titled after the project, second. The end is
    // looked for anywhere, as other popups may stand in between.
    EXPECT_EQ(titles.at(0), "Box Office");
    EXPECT_EQ(titles.at(1), "The Long Winter");
    EXPECT_NE(std::find(titles.begin(), titles.end(), "The End"), titles.end());
    EXPECT_EQ(LineOfQueued("The Long Winter", "Agent Fees:"), "$10,000 (10%)");
    // The fee is 10 percent of 100,000, that is 10,000, which leaves 90,000. The occupation's
    // income must then match this total and not the 100,000 that was signed.
    EXPECT_EQ(LineOfQueued("The Long Winter", "Total Earnings:"), "$90,000");
    EXPECT_EQ(Income(), 90'000);
    EXPECT_GT(project->BoxOfficeSales(), 0);
    EXPECT_EQ(player->UniqueProfessionActorData()->YearsActive(), 1);
}

// The popups of a project's year, its award night and its set write all five stat values of each answer.
TEST_F(ActorCareer, TheCareersPopupsWriteAllFiveStatValues)
{
    const auto project = Project(Platform::TV);
    Sign(project);
    QueuesDispatcher::GetMainPopupQueue().clear();
    ActorProductionResultScenario results;
    results.ShowProductionBoxOfficeResult();
    results.ShowProductionResultPopup();
    results.ShowProductionRenewTVShowPopup();
    results.ShowProductionTheEndPopup();
    ActorAwardScenario awards;
    awards.LoadAndEnqueuePopup_NominatedForAward(New<ActingAward>(ActingAwardType::Halo, project, "a"));
    awards.LoadAndShowPopup_AwardsResult(New<ActingAward>(ActingAwardType::Halo, project, "a"));
    // Four popups about the production and two about the awards. No time is stepped in between, so
    // all six still wait and can be inspected.
    ASSERT_EQ(Queue().size(), 6u);
    for (const auto& waiting : Queue()) {
        // The queue holds a more general popup type, so each entry is cast before its answers can
        // be read; a popup of another kind fails the next check.
        const auto popup = waiting.As<MainPopup>();
        ASSERT_TRUE(popup);
        for (int answer = 0; answer < MainPopup::MaxAnswers; ++answer) {
            // A popup has a fixed number of answer slots, and an empty label marks a slot it does
            // not use, which has no stats to check.
            if (popup->Answer(answer).label.empty())
                continue;
            EXPECT_EQ(popup->Answer(answer).stats.size(), 5u) << popup->MainTitle();
        }
    }
}

TEST_F(ActorCareer, ARenewedSeasonIsPaidFromTheNextYear)
{
    const auto project = Project(Platform::TV, ProductionGenreType::SoapOpera, 10'000);
    project->SetEpisodesCount(20);
    Sign(project);
    // 20 episodes at 10,000 each make 200,000, the amount that must survive the renewal below.
    ASSERT_EQ(Income(), 200'000);
    // The year's result is run before the renewal, in the order of a real year: the season just
    // finished is paid first, then the next one is agreed.
    ActorProductionResultScenario().ShowProductionResultPopup();
    ActorProductionResultScenario().ShowProductionRenewTVShowPopup();
    // The renewal has already redrawn the episode count, but the income must not follow it yet, or
    // the old season would be paid at the new season's length.
    EXPECT_EQ(Income(), 200'000);
    EXPECT_GE(project->EpisodesCount(), 40);
    const auto& renewal = Queue().back()->TextLines();
    ASSERT_FALSE(renewal.empty());
    EXPECT_EQ(renewal.front().value, fmt::format("+{} new", project->EpisodesCount()));
    QueuesDispatcher::GetMainPopupQueue().clear();
    // The next result popup is the step that writes the new pay: with 45 episodes, for example,
    // the income goes from 200,000 to 450,000.
    ActorProductionResultScenario().ShowProductionResultPopup();
    EXPECT_EQ(Income(), 10'000 * project->EpisodesCount());
}

TEST_F(ActorCareer, TheEndOfAProjectPutsItInThePortfolioWhenItsPopupIsShown)
{
    const auto project = Project(Platform::Movie);
    Sign(project);
    ActorProductionResultScenario().ShowProductionTheEndPopup();
    // Queuing the end changes nothing: the project is still the current one until the player sees
    // the popup.
    EXPECT_EQ(player->UniqueProfessionActorData()->CurrentActingProject(), project);
    // Bringing up the popup view is what ends the project. It leaves the current slot, enters the
    // finished list and takes the full-time job with it.
    MainPopupController().SetupControllerAndSpawnView();
    test::StepSeconds(0.5f);
    const ActorProfession& career = *player->UniqueProfessionActorData();
    EXPECT_FALSE(career.IsActive());
    EXPECT_FALSE(career.CurrentActingProject());
    ASSERT_EQ(career.CompletedActingProjects().size(), 1u);
    EXPECT_FALSE(player->CharacterOccupationData()->IsFullTimeJobActive());
}

TEST_F(ActorCareer, AnAwardIsDrawnByPlatformAndNoneForAPlay)
{
    ActorSystem actor;
    for (int draw = 0; draw < 50; ++draw) {
        // The result is dereferenced at once, so an award has to come back for each show and each
        // movie. What is ruled out is the kind: a show never gets a Meridian and a movie never a
        // Halo.
        EXPECT_NE(actor.CheckIfNeedToGiveAward(Project(Platform::TV))->Type(), ActingAwardType::Meridian);
        EXPECT_NE(actor.CheckIfNeedToGiveAward(Project(Platform::Movie))->Type(), ActingAwardType::Halo);
    }
    EXPECT_FALSE(actor.CheckIfNeedToGiveAward(Project(Platform::Theater)));
    // An empty project is accepted and gives no award.
    EXPECT_FALSE(actor.CheckIfNeedToGiveAward({}));
}

TEST_F(ActorCareer, ARenegotiatedRaiseIsAlsoTheIncomeOfTheNextYear)
{
    player->CharacterSkillsData()->SetActing(100);
    std::vector<std::string> story;
    // Declared after the vector that the callback writes to, so it is destroyed first and no
    // callback can outlast its target.
    engine::Lifetime listening;
    MainStoryDataService::OnLineAdded.Subscribe(
        listening, [&](const Ref<StorylineLogsData>& line) { story.push_back(line->Text()); });
    // A show is paid by the episode, a movie once.
    for (const auto& [platform, episodes] : {std::pair{Platform::Movie, 1}, std::pair{Platform::TV, 12}}) {
        const auto project = Project(platform);
        if (platform == Platform::TV)
            project->SetEpisodesCount(episodes);
        Sign(project);
        // The outcome is drawn, so the attempt is repeated until the project's own flag reports a
        // success, 40 times at most.
        for (int attempt = 0; attempt < 40 && !project->HasCompensationBeenRenegotiatedThisYear(); ++attempt) {
            InteractionsService::Instance().StartInteraction(
                InteractionType::UniqueProfession_Actor_RenegotiateContract,
                New<InteractionActorRenegotiateContract>());
            ASSERT_TRUE(Press("Positive"));
            test::StepSeconds(0.5f);
            QueuesDispatcher::GetMainPopupQueue().clear();
            // The work is done in the condition: Press tells whether it found the button, so the
            // loop dismisses popups until none is left and the next attempt starts with a clear
            // screen.
            while (Press("Ok") || Press("Close")) {
            }
        }
        ASSERT_TRUE(project->HasCompensationBeenRenegotiatedThisYear());
        // A raise lies between 10 and 40 percent, so 100,000 becomes 110,000 to 140,000.
        EXPECT_GE(project->Compensation(), 110'000);
        EXPECT_LE(project->Compensation(), 140'000);
        // For the show, the new pay counts once per episode: a raise to 110,000 over 12 episodes
        // makes an income of 1,320,000.
        EXPECT_EQ(Income(), project->Compensation() * episodes) << engine::NameOf(platform);
    }
    // The story tells of the player's own contract, in the first person throughout.
    EXPECT_TRUE(std::ranges::any_of(
        story, [](const std::string& line) { return line.starts_with("I renegotiated my contract successfully. "); }));
}

// The result shows first, then the story line saves the life, the Return history is emptied, the main screen is
// updated, the screens close and the action ends, in that order.
TEST_F(ActorCareer, ARenegotiationShowsItsResultThenWritesTheLineAndClosesInOrder)
{
    // With no acting skill the request is refused, so the order below is that of a refusal, as the
    // unset flag at the end confirms.
    player->CharacterSkillsData()->SetActing(0);
    const auto project = Project(Platform::Movie);
    Sign(project);
    std::vector<std::string> heard;
    const engine::Lifetime hearing;
    // Builds a callback that notes one word. The word is captured by value because the parameter
    // is gone once this helper returns, while the list is shared by reference.
    const auto hear = [&](const char* what) { return [&heard, what] { heard.push_back(what); }; };
    MainStoryDataService::OnLineAdded.Subscribe(hearing, [&](const auto&) {
        // The entry records whether the result popup already existed when the line was written, so
        // the order of showing and writing can be read from the list.
        heard.push_back(engine::World::FindAll<SupportingMainPopupView>().empty() ? "story" : "shown, story");
    });
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Subscribe(hearing, hear("update"));
    TovrennaEventsDispatcher::CloseAllOpenViews.Subscribe(hearing, hear("close views"));
    TovrennaEventsDispatcher::InteractionsService_OnClose.Subscribe(hearing, hear("end"));
    InteractionsService::Instance().StartInteraction(InteractionType::UniqueProfession_Actor_RenegotiateContract,
                                                     New<InteractionActorRenegotiateContract>());
    // Whatever was raised by opening the interaction is forgotten here, so that the comparison
    // covers the answer alone.
    heard.clear();
    ASSERT_TRUE(Press("Positive"));
    // The whole list is compared, so a missing, extra or swapped event fails; the update is
    // expected twice before the screens close.
    EXPECT_EQ(heard, (std::vector<std::string>{"shown, story", "update", "update", "close views", "end"}));
    EXPECT_FALSE(project->HasCompensationBeenRenegotiatedThisYear());
}

// The script is read and put down again: its popup is all that happens, and the menu it was opened from stays.
TEST_F(ActorCareer, TheScriptShowsTheProjectAndRaisesNothing)
{
    Sign(Project(Platform::Movie));
    std::vector<std::string> heard;
    const engine::Lifetime hearing;
    const auto hear = [&](const char* what) { return [&heard, what] { heard.push_back(what); }; };
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Subscribe(hearing, hear("update"));
    TovrennaEventsDispatcher::CloseAllOpenViews.Subscribe(hearing, hear("close views"));
    TovrennaEventsDispatcher::InteractionsService_OnClose.Subscribe(hearing, hear("end"));
    InteractionsService::Instance().StartInteraction(InteractionType::UniqueProfession_Actor_Script,
                                                     New<InteractionActorScript>());
    // Time passes before the checks, so an event raised with a delay would be caught as well.
    test::StepSeconds(0.5f);
    ASSERT_EQ(engine::World::FindAll<SupportingMainPopupView>().size(), 1u);
    EXPECT_EQ(heard, std::vector<std::string>{});
}

// "Action!" shows the set's start popup and then closes the open screens behind it; the popup stays up to be
// answered, and the interaction is not closed from here.
TEST_F(ActorCareer, ActionShowsTheSetsPopupThenClosesTheScreensAndLeavesThePopupUp)
{
    Sign(Project(Platform::Movie));
    // The set's manager is put into the world before the interaction starts, and the scenario it
    // holds decides which text the popup must show.
    auto& onSet = engine::Object::Create("OnSet").Add<UniqueProfessionActorProcessorManager>();
    std::vector<std::string> heard;
    const engine::Lifetime hearing;
    TovrennaEventsDispatcher::CloseAllOpenViews.Subscribe(hearing, [&] {
        // Notes whether the popup was already there when the screens were told to close. If the
        // order were reversed, the entry would read plain "close views".
        heard.push_back(engine::World::FindAll<MainPopupView>().empty() ? "close views" : "shown, close views");
    });
    TovrennaEventsDispatcher::InteractionsService_OnClose.Subscribe(hearing, [&] { heard.push_back("end"); });
    InteractionsService::Instance().StartInteraction(InteractionType::UniqueProfession_Actor_ActingOnSet,
                                                     New<InteractionActorActingOnSet>());
    test::StepSeconds(0.5f);
    // A list with this single entry also proves that the end of the interaction was not raised.
    EXPECT_EQ(heard, std::vector<std::string>{"shown, close views"});
    ASSERT_TRUE(test::Shows("Lights, Camera, Action!"));
    EXPECT_TRUE(test::Shows(ActorActingSetScenario().TextOf(onSet.GetActorActionOnSetScenarioType())));
}

// The three lists of the actor's menus are each an interaction of their own, and each opens its screen.
// The figures behind each actor's action: the agent's search sits both figures down, untimed; asking and firing
// meditate, timed; the on-set task and the contract meditate, timed; the lists and leaving meditate, untimed; the
// script plays nothing.
TEST_F(ActorCareer, EachActorsActionPosesItsFiguresAsItsOwn)
{
    using Body = BodyGestureType;
    const struct {
        Ref<BaseInteractionWithCharacter> interaction;
        // An empty pair of braces in a case stands for the default gesture, with which the figure
        // plays nothing.
        Gesture player, npc;
    } cases[] = {
        {New<InteractionActorFindAgent>(), {Body::SittingIdle, false}, {Body::SittingIdle, false}},
        {New<InteractionActorActingAgentAskForAudition>(), {Body::Meditate, true}, {}},
        {New<InteractionActorActingAgentFire>(), {Body::Meditate, true}, {}},
        {New<InteractionActorActingOnSet>(), {Body::Meditate, true}, {}},
        {New<InteractionActorRenegotiateContract>(), {Body::Meditate, true}, {}},
        {New<InteractionActorResign>(), {Body::Meditate, false}, {}},
        {New<InteractionActorProductionTeamList>(), {Body::Meditate, false}, {}},
        {New<InteractionActorActingPortfolio>(), {Body::Meditate, false}, {}},
        {New<InteractionActorActingAwards>(), {Body::Meditate, false}, {}},
        {New<InteractionActorScript>(), {}, {}},
    };
    for (size_t index = 0; index < std::size(cases); ++index) {
        // Inside the loop the name player means the expected gesture and hides the fixture's
        // character. The index is printed on failure because the cases have no names.
        const auto& [interaction, player, npc] = cases[index];
        EXPECT_EQ(interaction->PlayerGesture().type, player.type) << index;
        EXPECT_EQ(interaction->PlayerGesture().isTimed, player.isTimed) << index;
        EXPECT_EQ(interaction->NpcGesture().type, npc.type) << index;
        EXPECT_EQ(interaction->NpcGesture().isTimed, npc.isTimed) << index;
    }
}

TEST_F(ActorCareer, EachListOfTheActorsMenusIsItsOwnInteractionAndOpensItsScreen)
{
    Sign(Project(Platform::Movie));
    const struct {
        Ref<BaseInteractionWithCharacter> interaction;
        const char* logged;
    } lists[] = {{New<InteractionActorProductionTeamList>(), "InteractionActorProductionTeamList"},
                 {New<InteractionActorActingPortfolio>(), "InteractionActorActingPortfolio"},
                 {New<InteractionActorActingAwards>(), "InteractionActorActingAwards"}};
    for (const auto& list : lists) {
        SCOPED_TRACE(list.logged);
        std::vector<std::string> lines;
        engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
        list.interaction->ExecuteInteractionWith(player);
        // The sink refers to this pass's list of lines, so it is removed before the list goes out
        // of scope and before the screen's own frames run.
        engine::SetLogSink(nullptr);
        test::StepSeconds(0.5f);
        EXPECT_THAT(lines, testing::Contains(list.logged));
        EXPECT_FALSE(engine::Inspector::Controls().empty());
        // The screen is closed and two frames pass, so the controls found for the next list cannot
        // be left over from this one.
        TovrennaEventsDispatcher::CloseAllOpenViews.Raise();
        test::StepFrames(2);
    }
}

// A career taken up while another is held, as a quick action can start one, ends the one held with its line in the
// story, as a new job ends the old; the end of the later career then takes nothing of the earlier one with it.
TEST_F(ActorCareer, ACareerBegunWhileAnotherIsHeldEndsThatOneInTheStoryAndItsOwnEndTakesNothingElse)
{
    SportspersonSystem sports;
    std::vector<std::string> story;
    engine::Lifetime listening;
    MainStoryDataService::OnLineAdded.Subscribe(
        listening, [&](const Ref<StorylineLogsData>& line) { story.push_back(line->Text()); });
    // Looks for a complete line, so the wording, job title and company name must match exactly.
    const auto Told = [&](std::string_view text) { return std::ranges::find(story, text) != story.end(); };
    player->CharacterFinancesData()->SetBankBalance(2'000'000);
    WarlordSystem().StartNewPrivateMilitaryCompany("Grey Wolf Brigade", "Hold The Line, Always",
                                                   WarlordContentData::WarlordIconsData.back(), 500'000, 50'000);
    test::StepSeconds(0.5f);
    ASSERT_TRUE(player->UniqueProfessionWarlordData());
    // Lines from founding the company are dropped, so the resignation found below was written by
    // taking the role.
    story.clear();

    const auto show = Project(Platform::TV);
    Sign(show);
    EXPECT_TRUE(Told("I have resigned from my job as Warlord at Grey Wolf Brigade.")) << story.size();
    // The warlord's record is gone altogether, while the actor's record, checked further down,
    // stays and only becomes inactive, since it holds the finished projects.
    EXPECT_FALSE(player->UniqueProfessionWarlordData());
    const auto& history = player->CharacterOccupationData()->OccupationsHistory();
    ASSERT_FALSE(history.empty());
    EXPECT_EQ(history.back()->OccupationTitle(), "Warlord");

    // A team's contract in the middle of the show ends the role first, which keeps it among the finished ones.
    const SportTeams league = sports.RunSeasonRankingGenerator(
        SportspersonSportType::Hockey, SportspersonSportLeagueType::ProAmericanHockeyLeague, false);
    // Cleared again so that the first line in the list is the first one written by the sports
    // contract.
    story.clear();
    sports.StartSportspersonProfession(SportspersonSportLeagueType::ProAmericanHockeyLeague,
                                       SportspersonSportType::Hockey, league.front()->IconPath(), "Goalie", 2,
                                       1'000'000, league.front());
    test::StepSeconds(0.5f);
    ASSERT_FALSE(story.empty());
    // A reverse search limited to position 0 tests the beginning of the line, as the rest of it
    // names the role and show.
    EXPECT_EQ(story.front().rfind("I have resigned from my job as Actor", 0), 0u) << story.front();
    EXPECT_FALSE(player->UniqueProfessionActorData()->IsActive());
    // The show was broken off in mid-run and is still added to the finished projects, as its last
    // entry.
    EXPECT_EQ(player->UniqueProfessionActorData()->CompletedActingProjects().back(), show);
    EXPECT_EQ(player->CharacterOccupationData()->ProfessionType(), ProfessionType::Sportsperson);

    // The contract's own end touches nothing but itself.
    const auto awards = player->UniqueProfessionActorData()->CompletedActingProjects().size();
    OccupationDataService().RemoveCurrentJob(player, WorkType::FullTimeJob, ReasonRemoveJobType::FinishedProject);
    EXPECT_FALSE(player->UniqueProfessionSportspersonData()->IsActive());
    // The count taken before the contract ended is that of the finished projects; an unchanged
    // number shows that the sports contract's end did not add the show a second time.
    EXPECT_EQ(player->UniqueProfessionActorData()->CompletedActingProjects().size(), awards);
}

TEST_F(ActorCareer, AnExtrasSearchThatFindsNoFittingProductionEndsWithoutAWordAndKeepsTheFee)
{
    // Past every role's age range only a rare ensemble part still fits above 50, so many searches find nothing.
    player->CharacterPersonalData()->SetAge(120);
    // 40 searches at 10 each cost 400, so the balance of 1,000 covers them all and no search fails
    // for lack of money.
    player->CharacterFinancesData()->SetBankBalance(1'000);
    int silent = 0;
    for (int search = 0; search < 40; ++search) {
        auto extra = New<InteractionActorExtra>();
        extra->ContinueWith({.index = 2, .name = "Travel to Set", .price = 10});
        test::StepSeconds(0.5f);
        // A search has three outcomes: a part is offered, the player is told there is none, or
        // nothing is shown at all. The first two may not occur together, and the third is the one
        // counted.
        const bool offered = test::Shows("What are you going to do?");
        const bool unlucky = test::Shows("There're no extra role offerings at the moment.");
        EXPECT_FALSE(offered && unlucky) << "search " << search;
        silent += !offered && !unlucky;
        // The fee is due whatever the outcome: after the third search the balance is 1,000 less
        // 30, which is 970.
        EXPECT_EQ(player->CharacterFinancesData()->BankBalance(), 1'000 - 10 * (search + 1)) << "search " << search;
        QueuesDispatcher::GetMainPopupQueue().clear();
        // An offered part is turned down, so no work is done or paid and the balance keeps
        // following the fees alone.
        while (Press("Ok") || Press("Close") || test::TapText("Deny")) {
        }
    }
    EXPECT_GT(silent, 0);
}

// The search writes what it was handed before it looks at it, so that an answer that is not a position shows in the log
// and then ends the search with nothing paid and nothing shown.
TEST_F(ActorCareer, AnExtrasSearchLogsTheAnswerItWasHandedEvenWhenItIsNoPosition)
{
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    player->CharacterFinancesData()->SetBankBalance(1'000);
    // The name of the answer is passed where its position in the list belongs, so it cannot be
    // read as an index.
    New<InteractionActorExtra>()->ContinueInteraction("Travel to Set");
    New<InteractionActorExtra>()->ContinueWith({.index = 2, .name = "Travel to Set", .price = 10});
    engine::SetLogSink(nullptr);

    const std::vector<std::string> expected = {"ContinueInteraction Actor Extra", "id: Travel to Set",
                                               "ContinueInteraction Actor Extra", "id: 2"};
    // Other parts of the program may write to the log as well, so the search's own two kinds of
    // line are picked out, in their order, before the comparison.
    std::vector<std::string> written;
    std::ranges::copy_if(lines, std::back_inserter(written), [](const std::string& line) {
        return line == "ContinueInteraction Actor Extra" || line.starts_with("id: ");
    });
    EXPECT_EQ(written, expected);
    // Only the second search, with a proper position, took its fee of 10; the first left the 1,000
    // untouched.
    EXPECT_EQ(player->CharacterFinancesData()->BankBalance(), 990);
}

// Preparing for a role always helps it, six times a year; publicity may help or hurt, and its failures leave the
// limit alone. The role's two figures stay within 0 and 100 while their bars show the change drawn.
TEST_F(ActorCareer, PreparationHelpsSixTimesAYearAndPublicityKeepsTheRoleWithinItsBounds)
{
    using enum InteractionType;
    const auto project = Project(Platform::Movie);
    Sign(project);
    // Starting at 99 makes the first improvement run into the limit of 100, so the six
    // preparations test the cap.
    project->SetProjectRolePerformance(99);
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    const auto logged = [&](std::string_view line) { return std::ranges::find(lines, line) != lines.end(); };

    const int acting = player->CharacterSkillsData()->Acting();
    for (int time = 0; time < 6; ++time)
        New<InteractionActorBuildCharacter>()->CompleteAndResultInteraction();
    EXPECT_EQ(project->ProjectRolePerformance(), 100);
    // Each of the six preparations adds at least 2 to the acting skill, 12 in all.
    EXPECT_GE(player->CharacterSkillsData()->Acting(), acting + 12);
    ASSERT_FALSE(Queue().empty());
    const auto& bars = Queue().back()->ProgressBars();
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[1].title, "Performance");
    // The bar reports the improvement that was drawn, at least 3, although the figure itself was
    // already held at 100.
    EXPECT_GE(bars[1].change, 3);
    Queue().clear();

    // The refusal only says so: the action is not closed.
    int closes = 0;
    engine::Lifetime listening;
    TovrennaEventsDispatcher::InteractionsService_OnClose.Subscribe(listening, [&] { ++closes; });
    // The seventh preparation of the year goes through the regular start of the interaction, where
    // the yearly limit answers with "Not Yet!".
    New<InteractionActorBuildCharacter>()->ExecuteInteractionWith(player);
    EXPECT_TRUE(logged("InteractionActorBuildCharacter"));
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows("Not Yet!"));
    EXPECT_EQ(closes, 0);
    while (Press("Ok") || Press("Close")) {
    }

    // Many buzz moves: neither figure leaves its bounds, and courage never falls.
    project->SetProjectPopularity(1);
    for (int time = 0; time < 30; ++time) {
        // The courage is read anew before each move, so every single move is checked and a loss
        // cannot be hidden by earlier gains. The popularity starts at 1, where nearly any loss
        // would cross zero.
        const double courage = player->CharacterStatsData()->Courage();
        New<InteractionActorBuzzMove>()->CompleteAndResultInteraction();
        EXPECT_GE(player->CharacterStatsData()->Courage(), courage);
        EXPECT_GE(project->ProjectPopularity(), 0);
        EXPECT_LE(project->ProjectPopularity(), 100);
        EXPECT_GE(project->ProjectRolePerformance(), 0);
        EXPECT_LE(project->ProjectRolePerformance(), 100);
    }
    Queue().clear();

    // Without a project the actions say so and change nothing.
    player->UniqueProfessionActorData()->SetCurrentActingProject(Ref<ActingProject>());
    New<InteractionActorNetworkingEvent>()->ExecuteInteractionWith(player);
    EXPECT_TRUE(logged("InteractionActorNetworkingEvent"));
    // The sink and its list stay in use through the whole test, and the sink is removed here
    // before the list is destroyed.
    engine::SetLogSink(nullptr);
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows("You are not working on any project at the moment."));
}

TEST_F(ActorCareer, TheDetailsNameARoleOnAShowAndReadNoneWithoutAgentOrLabel)
{
    player->CharacterPersonalData()->SetGender(GenderType::Female);
    const auto project = Project(Platform::TV, ProductionGenreType::SoapOpera, 40'000);
    project->SetEpisodesCount(22);
    Sign(project);
    const auto sheet = FullTimeJobSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->mainTitle, "Actress");
    EXPECT_EQ(sheet->title, "Role: Ada Merrin");
    EXPECT_EQ(sheet->lines.size(), 9u);
    EXPECT_EQ(sheet->lines.at(2).label, "Episodes:");
    EXPECT_EQ(Line(sheet, "Genre:"), "Soap Opera");
    // The sheet shows the pay for one episode, not the 880,000 that 22 episodes make in a year.
    EXPECT_EQ(Line(sheet, "Compensation:"), "$40,000 per episode");
    EXPECT_EQ(Line(sheet, "Agent:"), "None");
    // The director comes from the team made at signing, so this line is filled, while the agent's
    // line reads "None" because no agent was ever set.
    EXPECT_NE(Line(sheet, "Director:"), "None");
    ASSERT_EQ(sheet->rings.size(), 2u);
    EXPECT_EQ(sheet->rings[1].title, "TV Show Buzz");

    const auto musician = New<MusicianProfession>();
    musician->SetCareerType(MusicianCareerType::Bassist);
    musician->SetRouteType(MusicianRouteType::Solo);
    // The musician's record is given to the player before the occupation is added, so both are in
    // place when the sheet is built.
    player->SetUniqueProfessionMusicianData(musician);
    OccupationDataService().AddUniqueProfessionToOccupationData(
        player, New<UniqueProfessionMusician>("Musician", 1000, "", "", ""), ProfessionType::Musician);
    // The sheet is built afresh and now describes the music career: its title is made of the
    // career type and the player's name, with a bassist's skill shown as guitar.
    const auto music = FullTimeJobSheet();
    EXPECT_EQ(music->title, "Bassist: " + player->FirstName() + " " + player->LastName());
    EXPECT_EQ(Line(music, "Record Label:"), "None");
    EXPECT_EQ(music->rings.at(0).title, "Guitar Skill");
}

TEST_F(ActorCareer, TheListRingsTakeTheirColoursByBand)
{
    using namespace SharedConstants::Colors;
    EXPECT_EQ(RingColorOfCasting(50), AppColorGreen);
    // Values just under a limit pin it from below: 50 is still green and 49.9 is already orange.
    EXPECT_EQ(RingColorOfCasting(49.9), AppColorOrange);
    EXPECT_EQ(RingColorOfCasting(9.9), AppColorRed);
    EXPECT_EQ(RingColorOfCompletedProject(40), AppColorGreen);
    EXPECT_EQ(RingColorOfCompletedProject(39.9), AppColorOrange);
    // A value above 100 belongs to no band, so no colour is returned.
    EXPECT_FALSE(RingColorOfCompletedProject(101));
}

// The lists keep their place in the Return button's history only over a game manager found when they opened.
TEST_F(ActorCareer, TheListsKeepAReturnEntryOnlyOverTheGameManagerTheyFound)
{
    const auto project = Project(Platform::Movie);
    ActorSystem().Career().AddToCompletedActingProjects(project);
    // The history is static and may hold entries from earlier steps, which would spoil the check
    // at the end.
    GameManager::ClearUIViewsToShowFromReturnBtn();
    if (const auto manager = GameManager::Instance())
        manager->Owner().Destroy();
    // One frame has to pass for the destroyed manager to be gone; the check that follows makes
    // sure of it.
    test::StepFrames(1);
    ASSERT_FALSE(GameManager::Instance());
    int redrawn = 0;
    const engine::Lifetime listening;
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Subscribe(listening, [&] { ++redrawn; });
    ActorActingPortfolioListController().SetupControllerAndSpawnView();
    test::StepSeconds(0.5f);
    // An entry kept for no manager asks the main screen to redraw its Return button all the same.
    EXPECT_EQ(redrawn, 0);
    // The list itself must still open and show the finished project; without a manager, only the
    // history entry is left out.
    EXPECT_TRUE(test::Shows("The Long Winter"));
    EXPECT_FALSE(GameManager::HasUIViewsToShowFromReturnBtn());
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
