/*
 * Fills the details screen for the player's own occupation: a part-time job, a regular full-time
 * job or a career. The data steps choose the list of actions and, for some careers, a backdrop;
 * SetupStatsView_Occupation then puts up two unfilled rings, and SetupView_Occupation writes the
 * texts and real rings over them. That order matters, because the placeholder rings would
 * otherwise replace the real ones. School, college, business and prison go through the same switch
 * but are written by functions defined elsewhere. The steps share the view's sheet and read the
 * player from CurrentLife().
 */
#include "scripts/acting/records/actor_profession.h"
#include "scripts/character/records/character_relationships_data.h"
#include "scripts/details_actions/details/dynamic_details_actions_view.h"
#include "scripts/details_actions/details/subjects/subject_steps.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/music/career/musician_details.h"
#include "scripts/music/records/musician_profession.h"
#include "scripts/popups/model/action_studio_model.h"
#include "scripts/sports/career/sport_record_access.h"
#include "scripts/sports/career/sportsperson_system.h"
#include "scripts/sports/records/sport_team.h"
#include "scripts/sports/records/sportsperson_profession.h"

#include "engine/core/text.h"

#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {

namespace {

using Menus = InteractionsStructureDataService;

// Starts from the full list and removes by route. A Band loses the genre entry alone; an
// Independent loses the band, the band name and the contract renegotiation; a route that is
// neither loses the band, the band name and the genre.
MenuEntries ActionsOfMusician(MusicianRouteType route)
{
    using enum InteractionType;
    MenuEntries actions = Menus().GetInteractions_ProfessionMusician();
    if (route != MusicianRouteType::Band)
        RemoveActions(actions, {UniqueProfession_Musician_MusicBand, UniqueProfession_Musician_BandName});
    RemoveActions(actions, {route == MusicianRouteType::Independent ? UniqueProfession_Musician_RenegotiateContract
                                                                    : UniqueProfession_Musician_MusicGenre});
    return actions;
}

// Football has no case of its own and comes from the default. A sport added without a case would
// therefore show the football scene.
const char* BackdropOf(SportspersonSportType sport)
{
    switch (sport) {
    case SportspersonSportType::Soccer: return StageScenarios::InteractionSportspersonSoccerBG;
    case SportspersonSportType::Tennis: return StageScenarios::InteractionSportspersonTennisBG;
    case SportspersonSportType::Basketball: return StageScenarios::InteractionSportspersonBasketballBG;
    case SportspersonSportType::Baseball: return StageScenarios::InteractionSportspersonBaseballBG;
    case SportspersonSportType::Hockey: return StageScenarios::InteractionSportspersonHockeyBG;
    case SportspersonSportType::Volleyball: return StageScenarios::InteractionSportspersonVolleyballBG;
    case SportspersonSportType::Golf: return StageScenarios::InteractionSportspersonGolfBG;
    default: return StageScenarios::InteractionSportspersonFootballBG;
    }
}

// Who the player is in the team, the contract, and how the team stands. A sport played without a team shows only the
// screen's title.
void DescribeSportsperson(DetailsSheet& sheet, SportspersonProfession& career)
{
    SportspersonSystem sports;
    // The title is set and the rest cleared before the team is looked up, so the early return
    // below leaves a sheet with a title and nothing else. Clearing the rings also drops the two
    // effort placeholders, which do not belong to a sport.
    sheet.mainTitle = "Sportsperson";
    sheet.title.clear();
    sheet.icon.clear();
    sheet.lines.clear();
    sheet.rings.clear();
    // The team is the one on the player's record of the sport; a sport played without a team has no record of one.
    Ref<SportTeam> team;
    // The record's type differs by sport, hence the generic lambda, which copies the team out. The
    // reference stays null if the record has no team or the lambda is not called.
    VisitSportRecord(career, career.SportType(), false, [&](auto& record) { team = record.MyTeam(); });
    if (!team)
        return;

    const MainCharacter& life = *CurrentLife();
    const std::string sport(engine::NameOf(career.SportType()));
    // The length of the whole contract, not what is left of it. With 3 years agreed and 1 passed,
    // the contract line ends in "(3 years)" and Years Remaining reads 2.
    const int years = career.ContractYears();
    // Fetched for its size, the second number of the standing: a team ranked 3 in a league of 20
    // reads "3 of 20".
    const SportTeams league = sports.GetAllTeamsFromSameLeague(career.SportType(), career.LeagueType());
    sheet.title = fmt::format("{} Player for {}", sport, team->TeamName());
    sheet.icon = career.IconPath();
    sheet.subIcon = career.SubIconPath();
    // Set past the team check, so a sport played without a team does not switch the second icon on
    // here.
    sheet.showsSubIcon = true;
    // A one-year contract reads "(1 year)", not "(1 years)": a slip in a shown text put right.
    sheet.lines = {{"Name:", life.FirstName() + " " + life.LastName()},
                   {"Sport:", sport},
                   {"Role:", sports.GetMyRoleString()},
                   {"Team:", team->TeamName()},
                   {"League:", TovrennaUtilities::SplitCamelCase(engine::NameOf(team->LeagueType()))},
                   {"Contract:", fmt::format("{} ({} {})", engine::FormatMoney(life.Currency(), career.ContractValue()),
                                             years, years == 1 ? "year" : "years")},
                   {"Years Remaining:", std::to_string(years - career.ContractYearsPassed())},
                   {"Last Season Results:", sports.GetTeamSeasonResults(team, career.SportType())},
                   {"Team Standing:", fmt::format("{} of {}", team->Rank(), league.size())},
                   {"Championships:", std::to_string(sports.GetCareerChampionshipsNum())},
                   {"Injury:", sports.IsInjured() ? "Yes" : "No"}};
    // Three rings take the place of the two for effort. A team's power belongs to its current
    // season, so it reads 0 while there is none.
    sheet.rings = {{"Overall Skill", static_cast<double>(career.GetOverallSkill(career.SportType()))},
                   {"Mastery", static_cast<double>(career.GetMastery())},
                   {"Team Power", team->CurrentSeason() ? static_cast<double>(team->CurrentSeason()->Power()) : 0.0}};
}

// A missing person becomes "None", so the Agent and Director lines stay in place even when nobody
// fills the role.
std::string PersonName(const Ref<TovrennaCharacter>& person)
{
    return person ? person->FirstName() + " " + person->LastName() : "None";
}

// The role and its production; without a project only the title is written.
void DescribeActor(DetailsSheet& sheet, const MainCharacter& life)
{
    sheet.mainTitle = life.IsFemale() ? "Actress" : "Actor";
    const auto& career = life.UniqueProfessionActorData();
    // An actor without a career record is treated like one between projects. Past the check below,
    // a project implies a career, which is why the career is then used without another test.
    const Ref<ActingProject> project = career ? career->CurrentActingProject() : Ref<ActingProject>();
    if (!project)
        return;
    Ref<TovrennaCharacter> director;
    // The director is recognised by relation to the player, not by a post in the project. Null
    // members are skipped, and the first match ends the search.
    for (const auto& member : project->ProductionTeamCharacters())
        if (member && member->CharacterRelationshipsData()->RelationType() == RelationshipType::ActorDirector) {
            director = member;
            break;
        }
    const Ref<TovrennaCharacter> agent =
        career->ActingAgentManager() ? career->ActingAgentManager()->Character() : Ref<TovrennaCharacter>();
    const ActorProductionPlatformType platform = project->ProductionPlatformPlatformType();
    const bool isShow = platform == ActorProductionPlatformType::TV;
    // Whatever is neither TV nor Theater counts as a movie. The word also names the second ring,
    // so a theatre project shows "Play Buzz".
    const std::string kind = isShow ? "TV Show" : platform == ActorProductionPlatformType::Theater ? "Play" : "Movie";
    sheet.title = "Role: " + project->RoleName();
    // A project without a picture keeps the icon that the sheet already had.
    if (!project->IconPath().empty())
        sheet.icon = project->IconPath();
    // Assigned first and then extended, so the episode count can fall in third place for a show.
    // That makes nine lines for a TV show and eight for other productions.
    sheet.lines = {{"Title:", project->ProjectTitle()},
                   {"Genre:", TovrennaUtilities::SplitCamelCase(engine::NameOf(project->ProjectGenre()))}};
    if (isShow)
        sheet.lines.push_back({"Episodes:", std::to_string(project->EpisodesCount())});
    sheet.lines.push_back({"Role Type:", std::string(engine::NameOf(project->RoleType()))});
    sheet.lines.push_back({"Production:", std::string(engine::NameOf(platform))});
    sheet.lines.push_back({"Compensation:", MoneyText(project->Compensation()) + (isShow ? " per episode" : "")});
    sheet.lines.push_back({"Producer:", project->Producer()});
    sheet.lines.push_back({"Agent:", PersonName(agent)});
    sheet.lines.push_back({"Director:", PersonName(director)});
    sheet.rings = {{"Performance", project->ProjectRolePerformance()}, {kind + " Buzz", project->ProjectPopularity()}};
}

// The full-time job's actions, and the backdrop of a career, by the profession.
void TakeActionsOfProfession(DetailsSheet& sheet, MenuEntries& actions, const MainCharacter& life,
                             const std::string& uid)
{
    using Backdrop = ActionStudioCutsceneType;
    // There is no default: a profession without a case leaves both the actions and the backdrop as
    // they were. Regular work and the warlord set their actions but ask for no backdrop here.
    switch (life.CharacterOccupationData()->ProfessionType()) {
    case ProfessionType::Regular: actions = Menus().GetInteractions_FullTimeWork(); break;
    case ProfessionType::Warlord: actions = Menus().GetInteractions_ProfessionWarlord(); break;
    case ProfessionType::Actor:
        actions = Menus().GetInteractions_ProfessionActor();
        sheet.backdrop = {Backdrop::ActorProfession, StageScenarios::InteractionActorBG, uid};
        break;
    case ProfessionType::Musician:
        actions = Menus().GetInteractions_ProfessionMusician();
        // The full list stands when there is no musician's record to give a route; with one, a
        // freshly fetched and trimmed list replaces it.
        if (const auto& career = life.UniqueProfessionMusicianData())
            actions = ActionsOfMusician(career->RouteType());
        sheet.backdrop = {Backdrop::MusicianProfession, StageScenarios::InteractionMusicianBG};
        break;
    case ProfessionType::Sportsperson: {
        actions = Menus().GetInteractions_ProfessionSportsperson();
        const auto& career = life.UniqueProfessionSportspersonData();
        // Without a sportsperson's record the scene is football, the same fallback that BackdropOf
        // uses.
        sheet.backdrop = {Backdrop::SportspersonProfession,
                          BackdropOf(career ? career->SportType() : SportspersonSportType::Football)};
        break;
    }
    }
}

} // namespace

// These are declared outside the unnamed namespace on purpose of linkage: inside it they would
// name other functions, local to this source. Their signatures must match the definitions, as
// WriteBusiness does in business_details.cpp, or the program will not link.
void WriteSchool(DetailsSheet& sheet);
void WriteCollege(DetailsSheet& sheet);
void WriteBusiness(DetailsSheet& sheet);
void WritePrison(DetailsSheet& sheet);

void DynamicDetailsActionsView::InitData_PartTimeWork()
{
    // The list is the same for each part-time job; which job is meant matters later, when
    // SetupView_Occupation matches its title.
    _interactionsStructureData = Menus().GetInteractions_PartTimeWork();
}

// By the profession; a career also asks for its backdrop.
void DynamicDetailsActionsView::InitData_FullTimeWork()
{
    // The sheet and the action list both go by reference, because this one choice sets the two
    // together.
    TakeActionsOfProfession(sheet, _interactionsStructureData, *CurrentLife(), _viewController->Model.UIDInUse);
}

// Switched on and titled only: what an occupation that is held then writes fills them.
void DynamicDetailsActionsView::SetupStatsView_Occupation()
{
    // EffortRings supplies the titles, and the zeros are not meant as readings, which is why
    // isFilled is cleared on each ring. Later steps assign a new list instead of changing these.
    sheet.rings = EffortRings(0, 0);
    for (DetailsRing& ring : sheet.rings)
        ring.isFilled = false;
}

// What is not held, or not found, leaves the layout's texts and the rings as they were. The cells' taps then go
// nowhere, an obvious fault mended: they would quit, or work harder at, a job the player does not have.
void DynamicDetailsActionsView::SetupView_Occupation(DetailsViewType assetsOrOccupationDetailsActionsViewType)
{
    const MainCharacter& life = *CurrentLife();
    const CurrentOccupationData& occupation = *life.CharacterOccupationData();
    // Each case ends in a return, so none runs on into the next. The writers return nothing;
    // returning their call is just a short way to leave.
    switch (assetsOrOccupationDetailsActionsViewType) {
    case DetailsViewType::EducationSchool: return WriteSchool(sheet);
    case DetailsViewType::EducationCollege: return WriteCollege(sheet);
    case DetailsViewType::PartTimeJob:
        if (!occupation.IsPartTimeJobActive())
            return;
        // Two jobs of the same title are shown one set of lines after the other; the later one's picture and rings
        // stay.
        for (const Ref<PartTimeJobData>& job : occupation.PartTimeJobs()) {
            // The title is the key here, not a UID. If no job held has the title the screen was
            // opened with, the loop writes nothing and the layout's texts remain.
            if (job->OccupationPartTimeTitle() != _viewController->Model.OccupationTitle)
                continue;
            // The lists of colleagues, and quitting, learn from this which of the jobs is meant.
            Globals().TRANSIT_JOB_TITLE = job->OccupationPartTimeTitle();
            sheet.mainTitle = "My Part-Time Work";
            sheet.title = job->OccupationPartTimeTitle();
            // Quitting asks under the screen, and its question goes when the screen does.
            sheet.executeUnder = [](InteractionType type, engine::Object& screen) {
                // The call carries the type of work but not the job, so the title stored in
                // TRANSIT_JOB_TITLE has to be in place before a tap. The lambda captures nothing
                // and so does not depend on this loop's variables.
                InteractionsService::Instance().ExecuteInteractionActivity_PartTimeWork(type, WorkType::PartTimeJob,
                                                                                        &screen);
            };
            // Hourly pay followed by the weekly hours: for 20 hours a week the text ends in "hr
            // (20 hr/week)".
            const std::string salary =
                fmt::format("{} hr ({} hr/week)", MoneyText(job->IncomeOccupationPartTime()), job->HoursPerWeek());
            // Inserted at the end, where regular full-time work assigns; an assignment would keep
            // just the last matching job's five lines.
            sheet.lines.insert(sheet.lines.end(), {{"Work Place:", job->OccupationPartTimePlaceName()},
                                                   {"Type:", "Business"},
                                                   {"Years Employed:", std::to_string(job->YearsActive())},
                                                   {"Schedule:", "Part-Time"},
                                                   {"Hourly Salary:", salary}});
            sheet.icon = job->IconImgPath();
            sheet.rings = EffortRings(job->PerformanceValue(), job->PressureValue());
        }
        return;
    case DetailsViewType::FullTimeJob:
        if (!occupation.IsFullTimeJobActive())
            return;
        // Quitting and becoming CEO ask under the screen, and their questions go when the screen does.
        sheet.executeUnder = [](InteractionType type, engine::Object& screen) {
            InteractionsService::Instance().ExecuteInteractionActivity_FullTimeWork(type, WorkType::FullTimeJob,
                                                                                    &screen);
        };
        switch (occupation.ProfessionType()) {
        case ProfessionType::Regular:
            sheet.mainTitle = "Work";
            sheet.title = occupation.OccupationTitle();
            // Assigned, not appended, since there is a single full-time job to show.
            sheet.lines = {{"Work Place:", occupation.OccupationPlaceName()},
                           {"Type:", "Business"},
                           {"Years Employed:", std::to_string(occupation.YearsActive())},
                           {"Schedule:", "Full Time"},
                           {"Yearly Salary:", MoneyText(occupation.IncomeFromOccupation())}};
            sheet.icon = occupation.IconImgPath();
            sheet.rings = EffortRings(occupation.PerformanceTotalValue(), occupation.PressureTotalValue());
            return;
        case ProfessionType::Warlord: return SetupView_OccupationWarlordProfession();
        case ProfessionType::Actor: return SetupView_OccupationActorProfession();
        case ProfessionType::Musician: return SetupView_OccupationMusicianProfession();
        case ProfessionType::Sportsperson: return SetupView_OccupationSportspersonProfession();
        }
        // Reached when the profession matches none of the cases above. Without this return,
        // control would fall through and write the business's details over the job's screen.
        return;
    case DetailsViewType::Business: return WriteBusiness(sheet);
    case DetailsViewType::Prison: return WritePrison(sheet);
    default: return;
    }
}

void DynamicDetailsActionsView::SetupView_OccupationActorProfession()
{
    // Runs after the effort rings are put up, so an actor without a project keeps those two
    // unfilled rings under the new title.
    DescribeActor(sheet, *CurrentLife());
}

void DynamicDetailsActionsView::SetupView_OccupationMusicianProfession()
{
    DescribeMusicianCareer(sheet, *CurrentLife());
}

void DynamicDetailsActionsView::SetupView_OccupationSportspersonProfession()
{
    // Without a record nothing is written, not even the title, unlike a career that has a record
    // but no team.
    if (const auto& career = CurrentLife()->UniqueProfessionSportspersonData())
        DescribeSportsperson(sheet, *career);
}

void DynamicDetailsActionsView::SetupView_OccupationWarlordProfession()
{
    DescribeWarlordProfession(sheet);
}

// A job's screen opens whether or not the job is held.
std::optional<DetailsSheet> DescribePartTimeJob(const DynamicDetailsActionsModel&)
{
    // An empty sheet still lets the screen open; std::nullopt is the answer that refuses it, as
    // DescribeHouse gives when it has neither a UID nor a home. The view's own steps fill the
    // sheet afterwards.
    return DetailsSheet{};
}

std::optional<DetailsSheet> DescribeFullTimeJob(const DynamicDetailsActionsModel&)
{
    // Whether the job is held is tested later, in SetupView_Occupation, which leaves the layout's
    // texts in place if it is not.
    return DetailsSheet{};
}

} // namespace TOVRENNA_FILES::Scripts
