#include "scripts/sports/ui/sportsperson_leagues_views.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/main_character.h"
#include "scripts/details_actions/screen_steps.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/popups/model/popups.h"
#include "scripts/sports/career/sport_record_access.h"
#include "scripts/sports/career/sportsperson_system.h"
#include "scripts/sports/records/sport_team.h"
#include "scripts/sports/scenarios/sportsperson_scenarios.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

using enum SportspersonSportType;
using enum SportspersonSportLeagueType;
using League = SportspersonLeaguesListModel::LeagueStructureData;

} // namespace

SportspersonLeaguesListModel::SportspersonLeaguesListModel(SportspersonSportType type) : Type(type)
{
    const std::string icons = "Icons/UniqueProfession/Sportsperson/";
    SoccerLeagues = {
        {"Pro English Soccer League",
         "Twenty top UK teams clash in a fierce season of football — every match a test of skill, pride, and "
         "determination on the road to becoming national champions.",
         icons + "Soccer/icon_sportsperson_soccer_pro_english_league", ProEnglishSoccerLeague, Soccer},
        {"Pro Spanish Soccer League",
         "Twenty of Spain’s finest clubs face off in a season of passion and precision — where flair, rivalry, and "
         "relentless ambition define the journey to become champions of Spain.",
         icons + "Soccer/icon_sportsperson_soccer_pro_spanish_league", ProSpanishSoccerLeague, Soccer}};
    FootballLeagues = {{"Pro American Football League",
                        "Thirty-two USA powerhouse teams battle across the nation in a high-impact season of "
                        "strategy, strength, and glory — all chasing the title of Pro Football Champions.",
                        icons + "Football/icon_sportsperson_football_pro_football_league", ProAmericanFootballLeague,
                        Football}};
    BasketballLeagues = {{"Pro American Basketball Association",
                          "Thirty elite teams from across the North America rise to the court in a season of speed, "
                          "skill, and showtime — all aiming to become Pro Basketball Champions.",
                          icons + "Basketball/icon_sportsperson_basketball_pro_basketball_league",
                          ProAmericanBasketballAssociation, Basketball}};
    BaseballLeagues = {{"Pro American Baseball League",
                        "Thirty teams from across the North America step up to the diamond — swinging for victory, "
                        "glory, and the title of Pro Baseball Champions.",
                        icons + "Baseball/icon_sportsperson_baseball_pro_baseball_league", ProAmericanBaseballLeague,
                        Baseball}};
    HockeyLeagues = {{"Pro American Hockey League",
                      "Thirty-two North American teams hit the ice in a fast, fierce battle of speed and precision — "
                      "all skating toward the title of Pro Hockey Champions.",
                      icons + "Hockey/icon_sportsperson_hockey_pro_hockey_league", ProAmericanHockeyLeague, Hockey}};
    TennisLeagues = {{"Tennis Championship", "", "", TennisChampionship, Tennis}};
    VolleyballLeagues = {{"Volleyball Championship", "", "", VolleyballChampionship, Volleyball}};
    GolfLeagues = {{"Golf Championship", "", "", GolfChampionship, Golf}};
}

const std::vector<League>& SportspersonLeaguesListModel::LeaguesOf(SportspersonSportType sport) const
{
    switch (sport) {
    case Soccer: return SoccerLeagues;
    case Football: return FootballLeagues;
    case Tennis: return TennisLeagues;
    case Basketball: return BasketballLeagues;
    case Baseball: return BaseballLeagues;
    case Hockey: return HockeyLeagues;
    case Volleyball: return VolleyballLeagues;
    case Golf: return GolfLeagues;
    }
    static const std::vector<League> none;
    return none;
}

void SportspersonLeaguesListController::SetupControllerAndSpawnView() const
{
    UIViewService::SpawnUIView<SportspersonLeaguesListView>(Model.ViewPrefabPath, true, *this);
}

void SportspersonLeaguesDetailsListController::SetupControllerAndSpawnView() const
{
    UIViewService::SpawnUIView<SportspersonLeaguesDetailsListView>(Model.ViewPrefabPath, true, *this);
}

void SportspersonLeaguesListView::Awake()
{
    BaseInitialize();
    SportspersonSystem::Career();
    Find("Close").OnTap([this] { CloseAndForget(*this); });
    Find("Share").OnTap(ShareScreen);
    Root().Set("title", engine::NameOf(controller.Model.Type));
    leagues = controller.Model.LeaguesOf(controller.Model.Type);
    Find("Leagues").SetRows(engine::Count(leagues), [this](Widget row, int index) {
        const League& league = leagues.at(index);
        row.SetText(league.Title).Set("subtitle", league.Description).SetImage(league.IconPath);
        row.OnTap([this, league] { CellClicked(league); });
    });
    GameManager::AddToUIViewsToShowFromReturnBtn({Owner().Name(), {}});
}

void SportspersonLeaguesListView::CellClicked(const League& league)
{
    engine::Log("Clicked: " + league.Title);
    SportspersonLeaguesDetailsListController(league.Title, league.SportType, league.LeagueType)
        .SetupControllerAndSpawnView();
}

std::string SportspersonLeaguesDetailsListView::StandingText(int rank)
{
    return rank == 1 ? "Champions" : rank == 2 ? "Challengers" : std::to_string(rank);
}

void SportspersonLeaguesDetailsListView::Awake()
{
    BaseInitialize();
    SportspersonProfession& career = SportspersonSystem::Career();
    Find("Close").OnTap([this] { CloseAndForget(*this); });
    Find("Share").OnTap(ShareScreen);
    const auto& model = controller.Model;
    Root().Set("title", model.Title);

    // This year's table, once made, stays the table until the next birthday, even one that holds no team.
    const int age = CharacterService::GET_MainCharacterData()->Age();
    if (SportspersonSystem::IsLeagueOf(model.SportType, model.LeagueType) &&
        LeagueAgeStamp(career, model.LeagueType) == age)
        VisitSportRecord(career, model.SportType, false, [&](auto& record) {
            if (auto* list = LeagueList(record, model.LeagueType))
                teams = *list;
        });
    else
        teams = SportspersonSystem::RunSeasonRankingGenerator(model.SportType, model.LeagueType, false);

    Find("Teams").SetRows(engine::Count(teams), [this](Widget row, int index) {
        const Ref<SportTeam>& team = teams.at(index);
        const double power = team->CurrentSeason() ? team->CurrentSeason()->Power() : 0;
        row.SetText(team->TeamName()).Set("subtitle", team->City() + ", " + team->Country());
        row.SetImage(team->IconPath()).Set("detail", StandingText(team->Rank()));
        const Widget ring = row.Find("Power");
        using namespace SharedConstants::Colors;
        if (power >= 0 && power <= 100)
            ring.SetColor(power >= 40 ? AppColorGreen : power >= 20 ? AppColorOrange : AppColorRed);
        Rings().SetTarget(ring, power / 100);
        row.OnTap([this, team] { CellClicked(team); });
    });
    GameManager::AddToUIViewsToShowFromReturnBtn({Owner().Name(), {}});
}

void SportspersonLeaguesDetailsListView::CellClicked(const Ref<SportTeam>& team)
{
    const Ref<MainCharacter> player = CharacterService::GET_MainCharacterData();
    if (player->UniqueProfessionSportspersonData() && player->UniqueProfessionSportspersonData()->IsActive())
        return;
    PlayMenuButtonFeedback();
    engine::Log("Clicked: " + team->TeamName());
    if (SportspersonSystem::IsLeagueOf(team->SportType(), team->LeagueType()) && player->IsFemale()) {
        SupportPopup::LoadAndShowSupportPopupInfo("Notice", "This is a men’s sports team.");
        return;
    }
    const auto& home = *player->CharacterCountryData();
    if (team->City() + ", " + team->Country() != home.City() + ", " + home.Country()) {
        SupportPopup::LoadAndShowSupportPopupInfo(
            "Not In The Same Location",
            "You are located in different cities. Travel to the same location to apply for tryouts.");
        return;
    }
    SportspersonTeamOwnerScenario::ShowTryOutDescriptionPopup(team, engine::Count(teams), controller.Model.SportType,
                                                              controller.Model.LeagueType);
}

} // namespace TOVRENNA_FILES::Scripts
