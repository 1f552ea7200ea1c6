#include "scripts/sports/scenarios/sportsperson_scenarios.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "scripts/character/character_service.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/records/character_action_done.h"
#include "scripts/character/records/main_character.h"
#include "scripts/fame/records/character_fame.h"
#include "scripts/foundation/analytics_wrapper_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/occupation/records/current_occupation_data.h"
#include "scripts/popups/choice/choose_scroll_popup.h"
#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/popups/main_popup/main_popup_view.h"
#include "scripts/popups/model/career_popups.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/sports/career/sport_record_access.h"
#include "scripts/sports/career/sportsperson_system.h"
#include "scripts/sports/match/unique_profession_sportsperson_processor_manager.h"
#include "scripts/sports/records/sport_team.h"

#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {

namespace {

constexpr const char* GameIcon = "Icons/Interactions/icon_interaction_sportsperson_game_simulation";
constexpr const char* ProducersSet = "AS_SO_InteractionActorProducers";

Ref<MainCharacter> Player()
{
    return CharacterService::GET_MainCharacterData();
}

std::string Name(SportspersonSportType sport)
{
    return std::string(engine::NameOf(sport));
}

std::string Lower(std::string_view text)
{
    return engine::ToLower(text);
}

std::string Words(std::string_view camel)
{
    return TovrennaUtilities::SplitCamelCase(camel);
}

double PowerOf(const Ref<SportTeam>& team)
{
    return team && team->CurrentSeason() ? team->CurrentSeason()->Power() : 0;
}

int FameValue()
{
    const auto& fame = Player()->CharacterFameData();
    return fame && fame->IsFamous() ? fame->FameLevel() : 0;
}

std::string ContractText(int64_t value, int years)
{
    return fmt::format("{} ({} {})", engine::FormatMoney(Player()->Currency(), value), years,
                       years > 1 ? "years" : "year");
}

using CareerPopups::Answer;
using CareerPopups::Popup;

void OpenQueuedMainPopup()
{
    MainPopupController().SetupControllerAndSpawnView();
}

} // namespace

// ---- A game

void SportspersonGameSimulationScenario::LoadAndEnqueueShowStartPopup(bool isFinalGame)
{
    SportspersonSystem sports;
    const Ref<SportTeam> team1 = sports.GetMyTeam();
    if (!team1) {
        engine::Log("No game: the career has no team");
        return;
    }
    const Ref<SportTeam> team2 = sports.GetOpponentTeamFromSameLeague();
    if (!team2) {
        engine::Log("No game: the career has no opponent");
        return;
    }
    const SportspersonProfession& career = *Player()->UniqueProfessionSportspersonData();
    const SportspersonSportType sport = career.SportType();
    static const char* const Importance[] = {"Low", "Medium", "High"};
    const char* importance = Importance[SharedRandom().Next(0, 3)];

    auto popup = Popup({.type = PopupType::DefaultPopup,
                        .scene = ActivityInteractionSceneType::InteractiveScenarioSportspersonGameSimulation,
                        .theme = "Sportsperson",
                        .title = Name(sport) + " Game",
                        .text = "This is a " + Lower(Name(sport)) + " game between two teams.\n\n" + team1->TeamName() +
                                " vs " + team2->TeamName(),
                        .icon = GameIcon,
                        .scenario = sports.GameSetScenario(sport)},
                       {Answer("Start Game",
                               [sport] {
                                   Player()->CharacterActionsDoneData()->SaveCharacterActionDone(
                                       InteractionType::UniqueProfession_Sportsperson_GameSimulation,
                                       InteractWithType::None, InteractionOutcomeType::Success, "", false);
                                   auto* manager = engine::World::Find<UniqueProfessionSportspersonProcessorManager>();
                                   MainPopupView* view = MainPopupView::Answering();
                                   if (manager && view)
                                       view->HostSportsMatch(manager->SimulateMatch(sport));
                               })},
                       {{"Team 1:", team1->TeamName()},
                        {"Team 2:", team2->TeamName()},
                        {"Sport:", Name(sport)},
                        {"League:", Words(engine::NameOf(career.LeagueType()))},
                        {"Importance:", importance}},
                       {{.title = "Team 1 Power", .value = PowerOf(team1), .icon = team1->IconPath()},
                        {.title = "Team 2 Power", .value = PowerOf(team2), .icon = team2->IconPath()}});
    popup->SetExecutableActionHappened([team1, team2, isFinalGame] {
        if (auto* manager = engine::World::Find<UniqueProfessionSportspersonProcessorManager>())
            manager->LoadSportTeams(team1, team2, isFinalGame);
    });
    AnalyticsWrapperService::LogAnalyticsEvent("sport_game_" + Lower(Name(sport)));
    QueuesDispatcher::EnqueueMainPopupQueue(popup);
}

void SportspersonGameSimulationScenario::ShowFinalSportsGameSimulationResultPopup(int score1, int score2,
                                                                                  const Ref<SportTeam>& team1,
                                                                                  const Ref<SportTeam>& team2,
                                                                                  bool isFinalGame)
{
    SportspersonSystem sports;
    const auto& record = Player()->UniqueProfessionSportspersonData();
    if (!record || !team1 || !team2)
        return;
    SportspersonProfession& career = *record;
    const SportspersonSportType sport = career.SportType();
    int satisfaction = 0;
    std::string result, suffix;
    if (score1 == score2) {
        career.IncreaseMastery(SharedRandom().Next(1, 3));
        satisfaction = SharedRandom().Next(15, 40);
        sports.ImproveSportSkills(sport);
        result = "It's a tie!";
        suffix = "_t";
    } else if (score1 > score2) {
        career.IncreaseMastery(SharedRandom().Next(1, 5));
        satisfaction = SharedRandom().Next(80, 101);
        sports.ImproveSportSkills(sport);
        result = "The winner is " + team1->TeamName();
        suffix = "_w";
    } else {
        career.DecreaseMastery(SharedRandom().Next(1, 3));
        satisfaction = SharedRandom().Next(0, 15);
        result = "The winner is " + team2->TeamName();
        suffix = "_l";
    }
    AnalyticsWrapperService::LogAnalyticsEvent("sport_game_" + Lower(Name(sport)) + suffix);

    const std::string text = "The " + Lower(Name(sport)) + " game between the teams " + team1->TeamName() + " and " +
                             team2->TeamName() + " has ended. \n\n" +
                             fmt::format("Final score {}:{} \n\n", score1, score2) + result;
    auto popup = SupportPopup::Create({.type = PopupType::SimplePopup,
                                       .title = Name(sport) + " Game Results",
                                       .text = text,
                                       .icon = career.SubIconPath()},
                                      {{.title = "Team Satisfaction", .value = static_cast<double>(satisfaction)}});
    popup->SetTextLines({{"Team 1:", team1->TeamName()}, {"Team 2:", team2->TeamName()}});
    if (isFinalGame)
        popup->SetExecutableActionConsequence([] {
            if (const auto& career = Player()->UniqueProfessionSportspersonData())
                career->ProcessYearlyAlgorithmsAfterSimulationGame();
        });
    popup->Show();
    MainStoryDataService().AddTextToStoryline(fmt::format("The game between the teams {} and {} has ended. Final "
                                                          "score {}:{}. {}.",
                                                          team1->TeamName(), team2->TeamName(), score1, score2, result),
                                              career.SubIconPath(), true);
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
}

// ---- The season's end

void SportspersonSeasonResultScenario::ShowSeasonTeamResult(int standing, const Ref<SportTeam>& team)
{
    SportspersonSystem sports;
    SportspersonProfession& career = sports.Career();
    sports.PayForContractYear();
    const int overall = career.GetOverallSkill();
    const int mastery = career.GetMastery();
    const std::string role = sports.GetMyRoleString();
    if (standing == 1)
        career.IncreaseChampionshipsNum();
    const std::string personal = sports.CalculatePersonalSeasonResult(overall, mastery, career.WasInjured());
    const std::string record = sports.GetTeamSeasonResults(team, career.SportType());
    const int season = career.SeasonNum();
    const std::string sport = Lower(Name(career.SportType()));

    std::string title = fmt::format("Season {} Results", season);
    std::string text = fmt::format("You finished season #{} as a professional {} player. ", season, sport) + personal;
    std::string line = fmt::format("I finished season #{} as a professional {} player.", season, sport);
    if (standing == 1) {
        title = fmt::format("Season {} - CHAMPIONS!!!", season);
        text += " Your team became Champions!!!";
        line += " My team became Champions!!!";
    }
    career.SetWasInjured(false);
    const int teams =
        static_cast<int>(sports.GetAllTeamsFromSameLeague(career.SportType(), career.LeagueType()).size());
    auto popup = Popup({.type = PopupType::DefaultPopup,
                        .scene = ActivityInteractionSceneType::FameBG,
                        .theme = Name(career.SportType()),
                        .title = title,
                        .text = text,
                        .icon = career.IconPath(),
                        .scenario = ProducersSet},
                       {Answer(
                           "Ok", [] { engine::Log("EmptyFunc"); }, line)},
                       {{"Team:", team->TeamName()},
                        {"Season Results:", record},
                        {"Season Standing:", fmt::format("{} of {}", team->Rank(), teams)},
                        {"Role:", role},
                        {"League:", Words(engine::NameOf(team->LeagueType()))}},
                       {{.title = "Overall Skill", .value = static_cast<double>(overall)},
                        {.title = "Mastery", .value = static_cast<double>(mastery)},
                        {.title = "Team Power", .value = PowerOf(team)}});
    QueuesDispatcher::EnqueueMainPopupQueue(popup);
    CharacterService().SaveMainCharacterDataToFile();
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
}

// ---- Tryouts and contracts

void SportspersonTeamOwnerScenario::ShowTryOutDescriptionPopup(const Ref<SportTeam>& team, int teamsCount,
                                                               SportspersonSportType sport,
                                                               SportspersonSportLeagueType league)
{
    SportspersonSystem sports;
    if (!team) {
        engine::Log("Team is null");
        return;
    }
    if (Player()->Age() >= 40) {
        SupportPopup().LoadAndShowSupportPopupInfo("Too Old",
                                                   "You are too old to try out for the " + team->TeamName() + ".");
        return;
    }
    AnalyticsWrapperService::LogAnalyticsEvent("sport_try_" + Lower(Name(sport)) + "_" + Lower(team->TeamName()));
    const int overall = sports.Career().GetOverallSkill(sport);
    const std::string record = sports.GetTeamSeasonResults(team, sport);

    const auto tryOut = [sports, scenario = *this, team, sport, league, overall]() mutable {
        auto* view = engine::World::Find<MainPopupView>();
        const std::string role = view ? view->GetButtonInputText() : std::string();
        engine::Log("NextAction1");
        engine::Log("textFromButton: " + role);
        const SportspersonSportType ownSport = sports.Career().SportType();
        CutscenePopup().LoadAndShowCutscenePopup(
            {.title = "Try Out",
             .icon = GameIcon,
             .scenario = sports.GameSetScenario(ownSport),
             .interaction = InteractionType::UniqueProfession_Sportsperson_GameSimulation,
             .character = Ref<TovrennaCharacter>(Player())},
            {},
            [sports, scenario, team, sport, league, overall, role]() mutable {
                // Only the five sports of a career have contracts: a tryout in any other (volleyball, tennis,
                // golf) ends without an offer, an obvious fault mended, since signing one would start a career of
                // nothing for no years that no season or pay step can run. The decision's draws are made all the
                // same.
                const bool isOffered =
                    sports.CheckIfNeedToMakeContractOfferAfterTryout(overall, static_cast<int>(PowerOf(team))) &&
                    sports.IsLeagueOf(sport, league);
                const std::string tried = "tried out for the " + team->TeamName() + " " + Lower(Name(sport)) +
                                          " team as a " + Words(role) + ".";
                Ref<SupportPopup> outcome;
                if (isOffered) {
                    outcome =
                        SupportPopup::Create(PopupType::SimplePopup, team->IconPath(), "Let's Wait", "You " + tried);
                    outcome->SetExecutableActionConsequence([scenario, team, role, sport, league, overall]() mutable {
                        scenario.ShowContractOfferPopup(team, role, sport, league, overall);
                    });
                    MainStoryDataService().AddTextToStoryline("I " + tried, team->IconPath(), true);
                } else {
                    outcome = SupportPopup::Create(PopupType::SimplePopup, team->IconPath(), "Not This Time",
                                                   "You " + tried +
                                                       " You did not get a contract offer. Practice on your skills "
                                                       "and try again next time.");
                    MainStoryDataService().AddTextToStoryline("I " + tried + " I did not get a contract offer.",
                                                              team->IconPath(), true);
                }
                TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
                QueuesDispatcher::EnqueueSupportPopupQueue(outcome);
            },
            3);
    };

    auto popup = Popup({.type = PopupType::DefaultPopup,
                        .theme = "Sportsperson",
                        .title = team->TeamName(),
                        .text = "Try out for the " + team->TeamName() + " and join the team.",
                        .question = "What do you do?",
                        .icon = team->IconPath()},
                       {Answer("Try Out", tryOut), Answer("Decline")},
                       {{"Sport:", Name(team->SportType())},
                        {"League:", Words(engine::NameOf(team->LeagueType()))},
                        {"Season Results:", record},
                        {"Standing:", fmt::format("{} of {}", team->Rank(), teamsCount)}},
                       {{.title = "Team Power", .value = PowerOf(team)}});
    // The role is asked for once the popup stands.
    popup->SetExecutableActionHappened([sports, sport]() mutable {
        auto* view = engine::World::Find<MainPopupView>();
        if (!view)
            return;
        const std::vector<std::string> positions = sports.Positions(sport);
        const std::string first = positions.empty() ? std::string() : SharedRandom().Pick(positions);
        view->After(0, [view, first, sport] {
            view->SetupButtonInput("Choose your role", first, [sport] {
                ChooseScrollPopupController(ChooseScrollPopupModel::ChoosingType::SportspersonSportRoleTypes, 120,
                                            std::string(engine::NameOf(sport)))
                    .SetupControllerAndSpawnView();
            });
        });
    });
    QueuesDispatcher::EnqueueMainPopupQueue(popup);
    OpenQueuedMainPopup();
}

void SportspersonTeamOwnerScenario::ShowContractOfferPopup(const Ref<SportTeam>& team, const std::string& role,
                                                           SportspersonSportType sport,
                                                           SportspersonSportLeagueType league, int overallSkill)
{
    SportspersonSystem sports;
    if (!team) {
        engine::Log("Team is null");
        return;
    }
    // A sport in which no career can be started has no contract to offer: an obvious fault mended, as the tryout's
    // outcome above says.
    if (!sports.IsLeagueOf(sport, league)) {
        engine::Log("No contract in " + Name(sport));
        return;
    }
    _teamToUse = team;
    _leagueType = league;
    _sportType = sport;
    // A role that is none of the sport's player types is offered nothing for no years.
    const std::optional<int> position = sports.ParseRole(sport, role);
    const std::string roleWords = Words(role);
    const auto [value, years] =
        position ? sports.GenerateContract(sport, *position, overallSkill, FameValue()) : std::pair<int64_t, int>{0, 0};
    // The offer's popup keeps the scenario object, with the team, league and sport it holds, until it is answered.
    const auto sign = [scenario = *this, role, value, years] {
        scenario.ShowTemporaryPopupTestScene(role, years, value);
    };
    auto popup = Popup({.type = PopupType::DefaultPopup,
                        .scene = ActivityInteractionSceneType::FameBG,
                        .theme = "Sportsperson",
                        .title = "New Contract Offering",
                        .text = team->TeamName() + " has offered you a contract to play " +
                                Lower(Name(team->SportType())) + " for them professionally.",
                        .question = "What do you do?",
                        .icon = team->IconPath(),
                        .scenario = ProducersSet},
                       {Answer("Sign Contract", sign), Answer("Decline")},
                       {{"Contract:", ContractText(value, years)},
                        {"Team:", team->TeamName()},
                        {"Sport:", Name(team->SportType())},
                        {"League:", Words(engine::NameOf(team->LeagueType()))},
                        {"Role:", roleWords}},
                       {{.title = "Team Power", .value = PowerOf(team)}});
    QueuesDispatcher::EnqueueMainPopupQueue(popup);
    OpenQueuedMainPopup();
}

void SportspersonTeamOwnerScenario::ShowTemporaryPopupTestScene(const std::string& role, int contractYears,
                                                                int64_t contractValue) const
{
    engine::Log("NextAction1");
    engine::Log("CompleteAndResultInteraction");
    SportspersonSystem().StartSportspersonProfession(_leagueType, _sportType, _teamToUse->IconPath(), role,
                                                     contractYears, contractValue, _teamToUse);
}

void SportspersonTeamOwnerScenario::ShowTransferNewTeamContractOffer()
{
    if (const Ref<SportTeam> team = SportspersonSystem().GetOpponentTeamFromSameLeague())
        engine::Log("New team name to transfer to: " + team->TeamName());
}

// ---- Renewal and end

void SportspersonSystem::RenewOrFinishContractAndShowPopup(int myTeamStanding)
{
    const auto& career = Player()->UniqueProfessionSportspersonData();
    if (!career)
        return;
    const int overall = career->GetOverallSkill();
    if (Player()->Age() >= 40) {
        engine::Log("Too old to renew contract.");
        return SportspersonTeamOwnerScenario().ShowContractTheEndPopup();
    }
    if (myTeamStanding <= 5) {
        engine::Log("Team standing is high and player is valuable then contract can be renewed.");
    } else if (ProbabilityAndRandomizerService().GetRandomChanceBoolOutOf100TargetHigh(career->GetMastery())) {
        engine::Log("Contract has been renewed after Mastery check.");
    } else if (ProbabilityAndRandomizerService().GetRandomChanceBoolOutOf100TargetHigh(overall)) {
        engine::Log("Contract has been renewed after Overall Skill check.");
    } else {
        engine::Log("Sportsperson mastery or overall skill is too low to renew contract.");
        return SportspersonTeamOwnerScenario().ShowContractTheEndPopup();
    }
    SportspersonTeamOwnerScenario().ShowContractRenewOfferPopup(overall);
}

void SportspersonTeamOwnerScenario::ShowContractRenewOfferPopup(int overallSkill)
{
    SportspersonSystem sports;
    SportspersonProfession& career = sports.Career();
    const SportspersonSportType sport = career.SportType();
    Ref<SportTeam> team;
    int role = -1;
    VisitSportRecord(career, sport, false, [&](auto& record) {
        team = record.MyTeam();
        role = static_cast<int>(record.RoleType());
    });
    if (!team)
        return;
    const std::string word = Lower(Name(sport));
    const auto [value, years] = sports.GenerateContract(sport, role, overallSkill, FameValue());
    const std::string offer =
        fmt::format("My {} team {} has offered to renew my contract to play professional {} for "
                    "them. New offer: {} year {}.",
                    word, team->TeamName(), word, years, engine::FormatMoney(Player()->Currency(), value));
    const auto sign = [value, years, word] {
        engine::Log("NextAction1");
        SportspersonProfession& career = SportspersonSystem().Career();
        career.SetContractYearsPassed(0);
        career.SetContractYears(years);
        career.SetContractValue(value);
        const int64_t income = value / years;
        Player()->CharacterOccupationData()->SetIncomeFromOccupation(engine::Decimal(income));
        FinancesDataService().CalculateTaxPerIncome(WorkType::FullTimeJob, Player(), engine::Decimal(income));
        CharacterService().SaveMainCharacterDataToFile();
        TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
        AnalyticsWrapperService::LogAnalyticsEvent("sport_re_" + word);
    };
    const auto decline = [] {
        engine::Log("NextAction2");
        if (Player()->UniqueProfessionSportspersonData())
            OccupationDataService().RemoveCurrentJob(Player(), WorkType::FullTimeJob, ReasonRemoveJobType::Quit);
        CharacterService().SaveMainCharacterDataToFile();
        TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
    };
    std::string roleName;
    VisitSportRecord(career, sport, false, [&](auto& record) { roleName = Words(engine::NameOf(record.RoleType())); });
    auto popup = Popup({.type = PopupType::DefaultPopup,
                        .scene = ActivityInteractionSceneType::FameBG,
                        .theme = Name(sport),
                        .title = "New Contract Renewal",
                        .text = "Your " + word + " team " + team->TeamName() +
                                " has offered to renew your contract to play professional " + word + " for them.",
                        .question = "What do you do?",
                        .icon = career.IconPath(),
                        .scenario = ProducersSet},
                       {Answer("Sign Contract", sign, offer.substr(0, offer.size() - 1) + ". I accepted it.", 20),
                        Answer("Decline", decline, offer.substr(0, offer.size() - 1) + ". I declined it.", -10)},
                       {{"New Contract:", ContractText(value, years)},
                        {"Team:", team->TeamName()},
                        {"Sport:", Name(team->SportType())},
                        {"League:", Words(engine::NameOf(team->LeagueType()))},
                        {"Role:", roleName}},
                       {{.title = "Team Power", .value = PowerOf(team)}});
    QueuesDispatcher::EnqueueMainPopupQueue(popup);
}

void SportspersonTeamOwnerScenario::ShowContractTheEndPopup()
{
    SportspersonProfession& career = SportspersonSystem().Career();
    const SportspersonSportType sport = career.SportType();
    const std::string word = Lower(Name(sport));
    std::string teamName, role;
    VisitSportRecord(career, sport, false, [&](auto& record) {
        if (record.MyTeam())
            teamName = record.MyTeam()->TeamName();
        role = Words(engine::NameOf(record.RoleType()));
    });
    const std::string ended = "professional " + word + " contract with " + teamName +
                              " team has been finished. They didn't wish to renew it.";
    auto popup = Popup({.type = PopupType::DefaultPopup,
                        .scene = ActivityInteractionSceneType::FameBG,
                        .theme = Name(sport),
                        .title = "Contract Concluded",
                        .text = "Your " + ended,
                        .icon = "Icons/UniqueProfession/Actor/icon_actor_producer",
                        .scenario = ProducersSet},
                       {Answer("Ok", {}, "My " + ended)},
                       {{"Total Earnings:", engine::FormatMoney(Player()->Currency(), career.TotalEarnings())},
                        {"Team:", teamName},
                        {"Years Together:", std::to_string(career.YearsActive())},
                        {"Sport:", Name(sport)},
                        {"Role:", role}},
                       {{.title = "Mastery", .value = static_cast<double>(career.GetMastery())}});
    popup->SetExecutableActionHappened([] {
        engine::Log("HappenedAction");
        OccupationDataService().RemoveCurrentJob(Player(), WorkType::FullTimeJob, ReasonRemoveJobType::FinishedProject);
        CharacterService().SaveMainCharacterDataToFile();
        TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
    });
    AnalyticsWrapperService::LogAnalyticsEvent("sport_end_" + word);
    QueuesDispatcher::EnqueueMainPopupQueue(popup);
}

} // namespace TOVRENNA_FILES::Scripts
