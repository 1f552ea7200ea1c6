#include "scripts/sports/career/sportsperson_system.h"

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "scripts/character/avatar/interaction_gym_service.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/character_medical.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/character_stats_data.h"
#include "scripts/character/records/main_character.h"
#include "scripts/character/services/character_precondition_service.h"
#include "scripts/details_actions/details/dynamic_details_actions.h"
#include "scripts/fame/popups/fame_popup_data_service.h"
#include "scripts/fame/records/character_fame.h"
#include "scripts/foundation/analytics_wrapper_service.h"
#include "scripts/foundation/content/load_json_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/main_screen/services/iap_service.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/occupation/records/unique_profession.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/progression/skills_data.h"
#include "scripts/sports/career/sport_record_access.h"
#include "scripts/sports/records/sport_team.h"
#include "scripts/sports/records/sportsperson_profession.h"
#include "scripts/sports/scenarios/sportsperson_scenarios.h"
#include "scripts/sports/simulation/season_simulator.h"
#include "scripts/sports/texts/profession_sportsperson_data_texts.h"

#include <fmt/format.h>

#include <cmath>
#include <set>

namespace TOVRENNA_FILES::Scripts {

namespace {

using enum SportspersonSportType;
using League = SportspersonSportLeagueType;

Ref<MainCharacter> Player()
{
    return CharacterService::GET_MainCharacterData();
}

std::string Lower(std::string_view text)
{
    return engine::ToLower(text);
}

} // namespace

SportspersonProfession& SportspersonSystem::Career()
{
    const Ref<MainCharacter> player = Player();
    if (!player->UniqueProfessionSportspersonData()) {
        player->SetUniqueProfessionSportspersonData(New<SportspersonProfession>());
        CharacterService().SaveMainCharacterDataToFile();
    }
    return *player->UniqueProfessionSportspersonData();
}

bool SportspersonSystem::IsLeagueOf(SportspersonSportType sport, SportspersonSportLeagueType league)
{
    switch (sport) {
    case Soccer: return league == League::ProEnglishSoccerLeague || league == League::ProSpanishSoccerLeague;
    case Football: return league == League::ProAmericanFootballLeague;
    case Basketball: return league == League::ProAmericanBasketballAssociation;
    case Baseball: return league == League::ProAmericanBaseballLeague;
    case Hockey: return league == League::ProAmericanHockeyLeague;
    default: return false;
    }
}

std::string SportspersonSystem::SportIcon(SportspersonSportType sport)
{
    switch (sport) {
    case Soccer: return "Icons/Interactions/icon_interaction_sportsperson_soccer";
    case Football: return "Icons/Interactions/icon_interaction_sportsperson_football";
    case Basketball: return "Icons/Interactions/icon_interaction_sportsperson_basketball";
    case Baseball: return "Icons/Interactions/icon_interaction_sportsperson_baseball";
    case Hockey: return "Icons/Interactions/icon_interaction_sportsperson_hockey";
    default: return {};
    }
}

std::string SportspersonSystem::GameSetScenario(SportspersonSportType sport)
{
    switch (sport) {
    case Soccer: return "AS_SO_InteractionSportspersonSoccerGameSet";
    case Football: return "AS_SO_InteractionSportspersonFootballGameSet";
    case Basketball: return "AS_SO_InteractionSportspersonBasketballGameSet";
    case Baseball: return "AS_SO_InteractionSportspersonBaseballGameSet";
    case Hockey: return "AS_SO_InteractionSportspersonHockeyGameSet";
    default: return {};
    }
}

// ---- Reading the career

Ref<SportTeam> SportspersonSystem::GetMyTeam()
{
    const auto& career = Player()->UniqueProfessionSportspersonData();
    Ref<SportTeam> team;
    if (career)
        VisitSportRecord(*career, career->SportType(), false, [&](auto& record) {
            // A team that its league does not list, or one without its season, as a damaged save may leave, is no team.
            // Names are matched whole: one team's name may lie inside another's, as "City" does in "North City".
            const auto* list = LeagueList(record, career->LeagueType());
            const Ref<SportTeam>& mine = record.MyTeam();
            if (mine && !mine->CurrentSeason())
                engine::Log("The sportsperson's team " + mine->TeamName() + " has no season");
            else if (mine && list && std::ranges::any_of(*list, [&](const Ref<SportTeam>& listed) {
                         return listed && listed->TeamName() == mine->TeamName();
                     }))
                team = mine;
            else if (mine)
                engine::Log("The sportsperson's team " + mine->TeamName() + " is in no league list");
        });
    return team;
}

std::string SportspersonSystem::GetMyRoleString()
{
    const auto& career = Player()->UniqueProfessionSportspersonData();
    std::string role;
    if (career)
        VisitSportRecord(*career, career->SportType(), false, [&](auto& record) {
            role = TovrennaUtilities::SplitCamelCase(engine::NameOf(record.RoleType()));
        });
    return role;
}

std::string SportspersonSystem::GetLastTeamRole(SportspersonSportType sport)
{
    const auto& career = Player()->UniqueProfessionSportspersonData();
    std::string role;
    if (career)
        VisitSportRecord(*career, sport, false, [&](auto& record) { role = record.LastRoleTypeString(); });
    return role;
}

int SportspersonSystem::GetCareerChampionshipsNum()
{
    const auto& career = Player()->UniqueProfessionSportspersonData();
    int championships = 0;
    if (career)
        VisitSportRecord(*career, career->SportType(), false,
                         [&](auto& record) { championships = record.CareerChampionships(); });
    return championships;
}

SportTeams SportspersonSystem::GetAllTeamsFromSameLeague(SportspersonSportType sport,
                                                         SportspersonSportLeagueType league)
{
    // Only read: a life without a career record has no tables, and is given none here.
    const auto& career = Player()->UniqueProfessionSportspersonData();
    if (!career || !IsLeagueOf(sport, league) || LeagueAgeStamp(*career, league) != Player()->Age())
        return {};
    SportTeams teams;
    VisitSportRecord(*career, sport, false, [&](auto& record) {
        if (auto* list = LeagueList(record, league))
            teams = *list;
    });
    return teams;
}

Ref<SportTeam> SportspersonSystem::GetOpponentTeamFromSameLeague()
{
    const auto& career = Player()->UniqueProfessionSportspersonData();
    if (!career)
        return {};
    const Ref<SportTeam> mine = GetMyTeam();
    // Mended: the player's own team is left out by its whole name. Left out by any name containing it, a team called
    // "City" would also leave out "North City", and a league of such names could leave no opponent at all.
    SportTeams others;
    VisitSportRecord(*career, career->SportType(), false, [&](auto& record) {
        if (auto* list = LeagueList(record, career->LeagueType()))
            for (const auto& team : *list)
                if (team && (!mine || team->TeamName() != mine->TeamName()))
                    others.push_back(team);
    });
    if (others.empty()) {
        engine::Log("No opponent left in the league");
        return {};
    }
    return others[SharedRandom().Next(0, static_cast<int>(others.size()))];
}

std::string SportspersonSystem::GetTeamSeasonResults(const Ref<SportTeam>& team, SportspersonSportType sport)
{
    if (!team || !team->CurrentSeason())
        return {};
    const SportSeasonRow& row = *team->CurrentSeason();
    switch (sport) {
    case Soccer: return fmt::format("W{}-D{}-L{}", row.Wins(), row.Draws(), row.Losses());
    case Football: return fmt::format("W{}-L{}-T{}", row.Wins(), row.Losses(), row.Draws());
    case Hockey: return fmt::format("W{}-L{}-OTL{}", row.Wins(), row.Losses(), row.OvertimeLosses());
    default: return fmt::format("W{}-L{}", row.Wins(), row.Losses());
    }
}

std::vector<JsonModel::SportspersonTeam> SportspersonSystem::LeagueTeams(SportspersonSportLeagueType league)
{
    std::vector<JsonModel::SportspersonTeam> teams;
    std::set<std::string> names;
    for (JsonModel::SportspersonTeam team : LoadJsonService().LoadJSON_SportspersonTeam(league)) {
        // Names are the keys of a season's table and of its ratings, so a list must not repeat one; the league's
        // list is ours to keep so, and a team without a name, or one named twice, is left out with a line.
        if (team.TeamName.empty() || !names.insert(team.TeamName).second) {
            engine::Log("Left out a team of " + std::string(engine::NameOf(league)) + ": \"" + team.TeamName +
                        "\", power " + std::to_string(team.Power));
            continue;
        }
        // The live score's bar paints a side in its team's colour; one that is no hex code has nothing to read, and
        // is white rather than an accident of the reader.
        for (std::string* colour : {&team.TeamPrimaryColor, &team.TeamSecondaryColor}) {
            static const auto IsHex = [](std::string_view text) {
                if (text.starts_with('#'))
                    text.remove_prefix(1);
                return (text.size() == 3 || text.size() == 6 || text.size() == 8) &&
                       text.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
            };
            if (!IsHex(*colour)) {
                engine::Log("The colour \"" + *colour + "\" of " + team.TeamName + " is white");
                *colour = "#ffffff";
            }
        }
        teams.push_back(std::move(team));
    }
    if (teams.size() < 2)
        engine::Log("The league " + std::string(engine::NameOf(league)) + " has fewer than two teams");
    return teams;
}

// ---- Starting and ending

void SportspersonSystem::StartSportspersonProfession(SportspersonSportLeagueType league, SportspersonSportType sport,
                                                     std::string iconPath, std::string teamRole, int contractYears,
                                                     int64_t contractValue, const Ref<SportTeam>& myNewSportTeam)
{
    OccupationDataService occupations;
    engine::Log("Start new sportsperson career");
    // Every offer names a team and runs a year or more. One that does not, as a damaged save could hand over, is not
    // signed: a career with no team would fail at its first reading, and the yearly wage divides by the years. A crash
    // mended, with a line in the log and nothing changed.
    if (!myNewSportTeam || contractYears < 1) {
        engine::Log("No contract to sign");
        return;
    }
    const Ref<MainCharacter> player = Player();
    SportspersonProfession& career = Career();
    // A career is full-time work: a job held till now is ended first, or the player would draw two wages. Two wages for
    // one working year are a plain fault, which we mend here.
    occupations.LeaveOtherFullTimeWork(player, ProfessionType::Sportsperson);
    occupations.MakeCharacterOccupation_Jobless(player, false);
    const std::string title = std::string(engine::NameOf(sport)) + " Player";
    std::string role = teamRole;
    std::erase(role, ' ');

    VisitSportRecord(career, sport, true, [&](auto& record) {
        record.SetMyTeam(myNewSportTeam);
        if (record.Mastery() == 0)
            record.SetMastery(SharedRandom().Next(10, 15));
        using Role = std::remove_cvref_t<decltype(record.RoleType())>;
        if (const auto parsed = engine::ParseEnum<Role>(role)) {
            record.SetRoleType(*parsed);
            record.SetLastRoleTypeString(role);
        }
    });
    const std::string sportIcon = SportIcon(sport);

    career.ResetSportspersonData();
    career.SetIsActive(true);
    career.SetIconPath(iconPath);
    career.SetSubIconPath(sportIcon);
    career.SetSportType(sport);
    career.SetLeagueType(league);
    career.SetTitle(title);
    career.SetContractYears(contractYears);
    career.SetContractValue(contractValue);

    const std::string& teamName = myNewSportTeam->TeamName();
    const std::string jobTitle = title + " for " + teamName;
    const std::string money = engine::FormatMoney(player->Currency(), contractValue);
    const std::string roleWords = TovrennaUtilities::SplitCamelCase(role);
    const std::string terms = fmt::format("signed {} ({} year) contract with {} as a {} {} player.", money,
                                          contractYears, teamName, Lower(roleWords), Lower(engine::NameOf(sport)));
    const int power = myNewSportTeam->CurrentSeason() ? myNewSportTeam->CurrentSeason()->Power() : 0;

    AnalyticsWrapperService::LogAnalyticsEvent("sport_st_" + Lower(engine::NameOf(sport)) + "_" + Lower(teamName));
    AnalyticsWrapperService::LogAnalyticsEvent("sport_st_" + Lower(engine::NameOf(sport)) + "_" + Lower(role));

    occupations.AddUniqueProfessionToOccupationData(
        player,
        New<UniqueProfessionSportsperson>(jobTitle, contractValue / contractYears, iconPath, sportIcon, teamName),
        ProfessionType::Sportsperson);
    CharacterPreconditionService().AddPreconditionOfCharacter(
        player, PreconditionRequiredType::Cond_haveSportspersonProfession, false);
    // The job's screen opens a moment later, with the news of the contract over it. In our engine a view covers every
    // view and popup opened before it, so news shown first would lie hidden under the job's screen: it is shown just
    // after the screen, 0.3 s on, which is how our view stacking stands in for popups drawn above every screen.
    const auto announce = [=] {
        SportspersonSystem().ShowOccupationView();
        SupportPopup().LoadAndShowSupportPopupInfo(
            "Sportsperson", "You've " + terms, iconPath,
            {{"Sport:", std::string(engine::NameOf(sport))},
             {"League:", TovrennaUtilities::SplitCamelCase(engine::NameOf(league))},
             {"Contract:", fmt::format("{} ({} {})", money, contractYears, contractYears == 1 ? "year" : "years")},
             {"Team:", teamName},
             {"Role:", roleWords}},
            {{.title = "Team Power", .value = static_cast<double>(power)}});
    };
    if (const Handle<MainScreenView> mainScreen = MainScreenView::Instance())
        mainScreen->After(0.3f, announce);
    else
        announce();
    MainStoryDataService().AddTextToStoryline("I've " + terms, iconPath, true);
}

void SportspersonSystem::ShowOccupationView()
{
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
    TovrennaEventsDispatcher::CloseAllOpenViews.Raise();
    DynamicDetailsActionsController(DetailsViewType::FullTimeJob, "Sportsperson").SetupControllerAndSpawnView();
}

void SportspersonSystem::CompleteSportspersonProfession()
{
    const Ref<MainCharacter> player = Player();
    if (!player->UniqueProfessionSportspersonData())
        return;
    player->UniqueProfessionSportspersonData()->ResetSportspersonData();
    CharacterPreconditionService().RemovePreconditionOfCharacter(
        player, PreconditionRequiredType::Cond_haveSportspersonProfession, false);
    CharacterService().SaveMainCharacterDataToFile();
}

// ---- The year

void SportspersonSystem::ProcessYearlyAlgorithms_SportspersonProfession()
{
    const auto& career = Player()->UniqueProfessionSportspersonData();
    if (!career || !career->IsActive())
        return;
    // A contract of no years, signed on an offer of nothing or read from a damaged save, still runs a year, with a line
    // in the log, rather than end a career that the player never ended.
    if (career->ContractYears() < 1) {
        engine::Log("The sportsperson's contract had " + std::to_string(career->ContractYears()) +
                    " years; it runs one");
        career->SetContractYears(1);
    }
    career->ProcessYearlyCareerProgress();
    CharacterService().SaveMainCharacterDataToFile();
}

SportTeams SportspersonSystem::RunSeasonRankingGenerator(SportspersonSportType sport,
                                                         SportspersonSportLeagueType league, bool isPlayerSkillsBased)
{
    // Loaded in both modes; only the one-off season plays from it.
    const std::vector<JsonModel::SportspersonTeam> content = LeagueTeams(league);
    SportspersonProfession& career = Career();
    const int skill = isPlayerSkillsBased ? career.GetOverallSkill() : 0;
    const bool injured = isPlayerSkillsBased && IsInjured();
    if (!IsLeagueOf(sport, league))
        return {};

    SportTeams allTeams;
    Ref<SportTeam> myTeam;
    VisitSportRecord(career, sport, true, [&](auto& record) {
        if (auto* list = LeagueList(record, league); list && isPlayerSkillsBased)
            allTeams = *list;
        myTeam = record.MyTeam();
    });
    SetLeagueAgeStamp(career, league, Player()->Age());

    const std::unique_ptr<BaseSeasonSimulator> simulator = BaseSeasonSimulator::Of(sport);
    std::vector<Ref<SportSeasonRow>> table;
    if (simulator)
        table = isPlayerSkillsBased ? simulator->RunSeasonWhileInProfession(allTeams, myTeam, skill, injured)
                                    : simulator->RunSeasonOnce(content);
    if (table.empty())
        engine::Log("No table for " + std::string(engine::NameOf(league)));
    SportDebugFormatter::Log(sport, table);
    SportTeams result = SetupRankingOfTeams(table, sport, league);
    CharacterService().SaveMainCharacterDataToFile();
    return result;
}

SportTeams SportspersonSystem::SetupRankingOfTeams(const std::vector<Ref<SportSeasonRow>>& rows,
                                                   SportspersonSportType sport, SportspersonSportLeagueType league)
{
    SportTeams teams;
    int place = 1;
    for (const auto& row : rows) {
        teams.push_back(
            New<SportTeam>(row->TeamName(), sport, league, row->City(), row->Country(), row->IconPath(), place, row));
        engine::Log(fmt::format("Team: {}, Rank: {}", row->TeamName(), place));
        ++place;
    }
    if (IsLeagueOf(sport, league))
        VisitSportRecord(Career(), sport, true, [&](auto& record) { StoreLeagueList(record, league, teams); });
    CharacterService().SaveMainCharacterDataToFile();
    return teams;
}

// The player's team is found by its whole name. An obvious fault mended: taken as the first team whose name holds the
// player's, a team named as part of another's ("Rovers" beside "Harbour Rovers") would take the other's place in the
// table, and with it the other's records for the next season.
int SportspersonSystem::GetStandingRankOfMyTeam(const SportTeams& teams)
{
    const Ref<SportTeam> mine = GetMyTeam();
    if (!mine)
        return 0;
    for (const auto& team : teams)
        if (team->TeamName() == mine->TeamName())
            return team->Rank();
    return 0;
}

// By the whole name too, for the reason given above.
void SportspersonSystem::UpdateMyTeamDataAfterSeason(const SportTeams& teams)
{
    const auto& career = Player()->UniqueProfessionSportspersonData();
    const Ref<SportTeam> mine = GetMyTeam();
    if (!career || !mine)
        return;
    Ref<SportTeam> found = mine;
    for (const auto& team : teams)
        if (team->TeamName() == mine->TeamName()) {
            engine::Log("Updated team data for " + team->TeamName());
            found = team;
            break;
        }
    VisitSportRecord(*career, career->SportType(), false, [&](auto& record) { record.SetMyTeam(found); });
    CharacterService().SaveMainCharacterDataToFile();
}

// ---- Contracts

bool SportspersonSystem::CheckIfNeedToMakeContractOfferAfterTryout(int overallSkill, int teamPower)
{
    ProbabilityAndRandomizerService chance;
    engine::Log(fmt::format("Overall skill: {}%, Team power: {}%", overallSkill, teamPower));
    if (overallSkill < 10)
        return false;
    if (chance.GetRandomChanceBoolOutOf100TargetHigh(overallSkill))
        return true;
    const Ref<MainCharacter> player = Player();
    if (chance.GetRandomChanceBoolOutOf100TargetHigh(player->CharacterStatsData()->Athleticism()) &&
        chance.GetRandomChanceBoolOutOf100TargetHigh(player->CharacterSkillsData()->Fitness()))
        return true;
    if (chance.GetRandomChanceBoolOutOf100TargetLow(teamPower))
        return true;
    return SharedRandom().Next(20) > 15;
}

namespace {

struct ContractModel {
    float defaultSpread;
    float k, e, m, f;
    std::array<std::pair<float, float>, 5> roles;
    std::array<int, 5> yearsAdjustment;
    int mostYears; // 0 for no clamp
};

ContractModel ContractOf(SportspersonSportType sport)
{
    switch (sport) {
    case Football:
        return {0.12f,
                5,
                2.18f,
                10000,
                0.6f,
                {{{0.12f, 1.6f}, {0.18f, 1.15f}, {0.14f, 1.25f}, {0.13f, 1.1f}, {0.10f, 0.7f}}},
                {1, -1, 0, 0, 0},
                6};
    case Basketball:
        return {0.1f,
                7,
                2.15f,
                10000,
                0.6f,
                {{{0.12f, 1.35f}, {0.13f, 1.25f}, {0.10f, 1.2f}, {0.11f, 1.15f}, {0.14f, 1.4f}}},
                {0, 0, 0, 0, 0},
                0};
    case Baseball:
        return {0.1f,
                7,
                2.2f,
                8000,
                0.6f,
                {{{0.15f, 1.4f}, {0.10f, 1.0f}, {0.12f, 1.1f}, {0.12f, 1.2f}, {0.18f, 1.3f}}},
                {0, 0, 0, 0, 0},
                0};
    case Hockey:
        return {0.12f,
                6,
                2.1f,
                9000,
                0.6f,
                {{{0.10f, 1.45f}, {0.12f, 1.2f}, {0.11f, 1.35f}, {0.13f, 1.25f}, {0.20f, 0.9f}}},
                {1, 0, 0, 0, -1},
                7};
    default:
        return {0.12f,           5,     2.12f,
                10000,           0.75f, {{{0.10f, 1.2f}, {0.11f, 1.1f}, {0.12f, 1.25f}, {0.13f, 1.4f}, {0.14f, 1.55f}}},
                {1, 0, 0, 0, 1}, 7};
    }
}

} // namespace

namespace {

// The one flow of the five sports' contracts, on the sport's own model.
std::pair<int64_t, int> ContractOn(const ContractModel& model, int roleType, int overallSkill, int fameValue)
{
    const bool isKnownRole = roleType >= 0 && roleType < 5;
    const float spread = isKnownRole ? model.roles[roleType].first : model.defaultSpread;
    const float multiplier = isKnownRole ? model.roles[roleType].second : 1.f;
    const float r = engine::EngineRandom().Range(1 - spread, std::nextafter(1 + spread, 2.f));
    const float s = static_cast<float>(std::clamp(overallSkill, 0, 100));
    int years = engine::ToInt(engine::RoundHalfToEven(1 + s / 100 * model.k));
    const float fame = static_cast<float>(std::clamp(fameValue, 0, 100));
    const float value = (1 + fame / 100 * model.f) * (r * (std::pow(s, model.e) * multiplier * model.m));
    if (isKnownRole)
        years += model.yearsAdjustment[roleType];
    if (model.mostYears > 0) {
        years = std::min(years, model.mostYears);
        if (years < 2)
            years = 1;
    }
    // Whatever a model says, a contract runs at least a year: one of no years could not be signed, and its yearly pay
    // would be its value divided by nought.
    return {static_cast<int64_t>(value), std::max(1, years)};
}

} // namespace

std::pair<int64_t, int> SportspersonSystem::GenerateContractValueForSoccerPlayerBasedOnSkillAndRole(int roleType,
                                                                                                    int overallSkill,
                                                                                                    int fameValue)
{
    return ContractOn(ContractOf(Soccer), roleType, overallSkill, fameValue);
}

std::pair<int64_t, int> SportspersonSystem::GenerateContractValueForFootballPlayerBasedOnSkillAndRole(int roleType,
                                                                                                      int overallSkill,
                                                                                                      int fameValue)
{
    return ContractOn(ContractOf(Football), roleType, overallSkill, fameValue);
}

std::pair<int64_t, int>
SportspersonSystem::GenerateContractValueForBasketballPlayerBasedOnSkillAndRole(int roleType, int overallSkill,
                                                                                int fameValue)
{
    return ContractOn(ContractOf(Basketball), roleType, overallSkill, fameValue);
}

std::pair<int64_t, int> SportspersonSystem::GenerateContractValueForBaseballPlayerBasedOnSkillAndRole(int roleType,
                                                                                                      int overallSkill,
                                                                                                      int fameValue)
{
    return ContractOn(ContractOf(Baseball), roleType, overallSkill, fameValue);
}

std::pair<int64_t, int> SportspersonSystem::GenerateContractValueForHockeyPlayerBasedOnSkillAndRole(int roleType,
                                                                                                    int overallSkill,
                                                                                                    int fameValue)
{
    return ContractOn(ContractOf(Hockey), roleType, overallSkill, fameValue);
}

std::pair<int64_t, int> SportspersonSystem::GenerateContract(SportspersonSportType sport, int roleType,
                                                             int overallSkill, int fameValue)
{
    switch (sport) {
    case Soccer: return GenerateContractValueForSoccerPlayerBasedOnSkillAndRole(roleType, overallSkill, fameValue);
    case Football: return GenerateContractValueForFootballPlayerBasedOnSkillAndRole(roleType, overallSkill, fameValue);
    case Basketball:
        return GenerateContractValueForBasketballPlayerBasedOnSkillAndRole(roleType, overallSkill, fameValue);
    case Baseball: return GenerateContractValueForBaseballPlayerBasedOnSkillAndRole(roleType, overallSkill, fameValue);
    case Hockey: return GenerateContractValueForHockeyPlayerBasedOnSkillAndRole(roleType, overallSkill, fameValue);
    default: return {0, 1};
    }
}

void SportspersonSystem::PayForContractYear()
{
    SportspersonProfession& career = Career();
    // A record without a term holds 0 years, which counts as one: divided by nought, the year's pay would crash the
    // game (an obvious fault mended).
    career.IncreaseTotalEarnings(career.ContractValue() / std::max(1, career.ContractYears()));
    CharacterService().SaveMainCharacterDataToFile();
}

std::vector<std::string> SportspersonSystem::Positions(SportspersonSportType sport)
{
    using Texts = ProfessionSportspersonDataTexts;
    switch (sport) {
    case Soccer: return Texts::SoccerPositions;
    case Football: return Texts::FootballPositions;
    case Basketball: return Texts::BasketballPositions;
    case Baseball: return Texts::BaseballPositions;
    case Hockey: return Texts::HockeyPositions;
    case Volleyball: return Texts::VolleyballPositions;
    default: return {};
    }
}

std::optional<int> SportspersonSystem::ParseRole(SportspersonSportType sport, std::string_view role)
{
    std::string name(role);
    std::erase(name, ' ');
    const auto parse = [&]<class E>(E) -> std::optional<int> {
        if (const auto value = engine::ParseEnum<E>(name))
            return static_cast<int>(*value);
        return std::nullopt;
    };
    switch (sport) {
    case Soccer: return parse(SportspersonSoccerPlayerType{});
    case Football: return parse(SportspersonFootballPlayerType{});
    case Basketball: return parse(SportspersonBasketballPlayerType{});
    case Baseball: return parse(SportspersonBaseballPlayerType{});
    case Hockey: return parse(SportspersonHockeyPlayerType{});
    default: return std::nullopt;
    }
}

// ---- Training

void SportspersonSystem::ImproveSportSkills(SportspersonSportType sport)
{
    using enum CharacterStatsDataType;
    const Ref<MainCharacter> player = Player();
    const CharacterStatsDataType stats[] = {Athleticism, Looks, Health, Discipline, Willpower, Ambition, Happiness};
    const std::pair<int, int> ranges[] = {{2, 5}, {1, 3}, {1, 3}, {1, 3}, {1, 3}, {1, 3}, {1, 5}};
    int gains[7];
    for (int index = 0; index < 7; ++index)
        gains[index] = SharedRandom().Next(ranges[index].first, ranges[index].second);
    for (int index = 0; index < 7; ++index)
        player->CharacterStatsData()->Increase(stats[index], gains[index]);
    player->CharacterSkillsData()->IncreaseFitness(SharedRandom().Next(3, 5));
    InteractionGymService().ReduceFatAndIncreaseMuscles(3, 3);
    // A mend: a life with no career record would lose the tap reading through nothing, so Career() gives it one (and
    // saves it) first. The club and the games reach here only with one already.
    VisitSportRecord(Career(), sport, true, [&](auto& record) {
        for (const auto& [skill, level] : record.GetSkillsDic()) {
            const int amount = SharedRandom().Next(3, 7);
            record.IncreaseSkill(skill, amount);
            engine::Log(fmt::format("Sport {} - Increased Skill: {} by {}%. Total: {}%", engine::NameOf(sport),
                                    engine::NameOf(skill), amount, level));
        }
    });
    CharacterService().SaveMainCharacterDataToFile();
}

bool SportspersonSystem::IsInjured()
{
    for (const auto& illness : Player()->CharacterMedicalData()->IllnessesList())
        if (illness->SubType() == CharacterIllnessSubType::Injury)
            return true;
    return false;
}

} // namespace TOVRENNA_FILES::Scripts
