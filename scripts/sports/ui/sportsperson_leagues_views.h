#pragma once

#include "scripts/main_screen/base_view.h"
#include "scripts/sports/records/sport_types.h"

namespace TOVRENNA_FILES::Scripts {

class SportTeam;

// The professional leagues of one sport, each with its icon and description.
struct SportspersonLeaguesListModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/SportspersonLeaguesListView";

    struct LeagueStructureData {
        std::string Title;
        std::string Description;
        std::string IconPath;
        SportspersonSportLeagueType LeagueType = SportspersonSportLeagueType::ProEnglishSoccerLeague;
        SportspersonSportType SportType = SportspersonSportType::Soccer;
    };

    explicit SportspersonLeaguesListModel(SportspersonSportType type);

    SportspersonSportType Type;
    std::vector<LeagueStructureData> SoccerLeagues, FootballLeagues, BasketballLeagues, BaseballLeagues, HockeyLeagues,
        TennisLeagues, VolleyballLeagues, GolfLeagues;

    const std::vector<LeagueStructureData>& LeaguesOf(SportspersonSportType sport) const;
};

class SportspersonLeaguesListController {
public:
    explicit SportspersonLeaguesListController(SportspersonSportType sport) : Model(sport) {}
    void SetupControllerAndSpawnView() const;

    SportspersonLeaguesListModel Model;
};

// A league's teams in standing order. A tap on a team asks it for a tryout.
struct SportspersonLeaguesDetailsListModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/SportspersonLeaguesDetailsListView";

    std::string Title;
    SportspersonSportLeagueType LeagueType;
    SportspersonSportType SportType;
};

class SportspersonLeaguesDetailsListController {
public:
    SportspersonLeaguesDetailsListController(std::string title, SportspersonSportType sport,
                                             SportspersonSportLeagueType league)
        : Model{std::move(title), league, sport}
    {}
    void SetupControllerAndSpawnView() const;

    SportspersonLeaguesDetailsListModel Model;
};

class SportspersonLeaguesListView : public BaseView {
public:
    explicit SportspersonLeaguesListView(SportspersonLeaguesListController controller)
        : controller(std::move(controller))
    {}

private:
    void Awake() override;
    void CellClicked(const SportspersonLeaguesListModel::LeagueStructureData& league);

    SportspersonLeaguesListController controller;
    std::vector<SportspersonLeaguesListModel::LeagueStructureData> leagues;
};

class SportspersonLeaguesDetailsListView : public BaseView {
public:
    explicit SportspersonLeaguesDetailsListView(SportspersonLeaguesDetailsListController controller)
        : controller(std::move(controller))
    {}

    // "Champions", "Challengers", then the place.
    static std::string StandingText(int rank);

private:
    void Awake() override;
    void CellClicked(const Ref<SportTeam>& team);

    SportspersonLeaguesDetailsListController controller;
    std::vector<Ref<SportTeam>> teams;
};

} // namespace TOVRENNA_FILES::Scripts
