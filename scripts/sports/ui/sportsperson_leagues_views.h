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

    // Each league's values, one group for each; the lists below are made of them and are what the screens read.
    struct ProEnglishSoccerLeague {
        static constexpr const char* Title = "Pro English Soccer League";
        static constexpr const char* IconPath =
            "Icons/UniqueProfession/Sportsperson/Soccer/icon_sportsperson_soccer_pro_english_league";
        static constexpr const char* Description =
            "Twenty top UK teams clash in a fierce season of football — every match a test of skill, pride, and "
            "determination on the road to becoming national champions.";
        static constexpr SportspersonSportLeagueType LeagueType = SportspersonSportLeagueType::ProEnglishSoccerLeague;
        static constexpr SportspersonSportType SportType = SportspersonSportType::Soccer;
    };
    struct ProSpanishSoccerLeague {
        static constexpr const char* Title = "Pro Spanish Soccer League";
        static constexpr const char* IconPath =
            "Icons/UniqueProfession/Sportsperson/Soccer/icon_sportsperson_soccer_pro_spanish_league";
        static constexpr const char* Description =
            "Twenty of Spain’s finest clubs face off in a season of passion and precision — where flair, rivalry,"
            " and relentless ambition define the journey to become champions of Spain.";
        static constexpr SportspersonSportLeagueType LeagueType = SportspersonSportLeagueType::ProSpanishSoccerLeague;
        static constexpr SportspersonSportType SportType = SportspersonSportType::Soccer;
    };
    struct ProAmericanFootballLeague {
        static constexpr const char* Title = "Pro American Football League";
        static constexpr const char* IconPath =
            "Icons/UniqueProfession/Sportsperson/Football/icon_sportsperson_football_pro_football_league";
        static constexpr const char* Description =
            "Thirty-two USA powerhouse teams battle across the nation in a high-impact season of strategy, "
            "strength, and glory — all chasing the title of Pro Football Champions.";
        static constexpr SportspersonSportLeagueType LeagueType =
            SportspersonSportLeagueType::ProAmericanFootballLeague;
        static constexpr SportspersonSportType SportType = SportspersonSportType::Football;
    };
    struct ProAmericanBasketballAssociation {
        static constexpr const char* Title = "Pro American Basketball Association";
        static constexpr const char* IconPath =
            "Icons/UniqueProfession/Sportsperson/Basketball/icon_sportsperson_basketball_pro_basketball_league";
        static constexpr const char* Description =
            "Thirty elite teams from across the North America rise to the court in a season of speed, skill, and "
            "showtime — all aiming to become Pro Basketball Champions.";
        static constexpr SportspersonSportLeagueType LeagueType =
            SportspersonSportLeagueType::ProAmericanBasketballAssociation;
        static constexpr SportspersonSportType SportType = SportspersonSportType::Basketball;
    };
    struct ProAmericanBaseballLeague {
        static constexpr const char* Title = "Pro American Baseball League";
        static constexpr const char* IconPath =
            "Icons/UniqueProfession/Sportsperson/Baseball/icon_sportsperson_baseball_pro_baseball_league";
        static constexpr const char* Description =
            "Thirty teams from across the North America step up to the diamond — swinging for victory, glory, and"
            " the title of Pro Baseball Champions.";
        static constexpr SportspersonSportLeagueType LeagueType =
            SportspersonSportLeagueType::ProAmericanBaseballLeague;
        static constexpr SportspersonSportType SportType = SportspersonSportType::Baseball;
    };
    struct ProAmericanHockeyLeague {
        static constexpr const char* Title = "Pro American Hockey League";
        static constexpr const char* IconPath =
            "Icons/UniqueProfession/Sportsperson/Hockey/icon_sportsperson_hockey_pro_hockey_league";
        static constexpr const char* Description =
            "Thirty-two North American teams hit the ice in a fast, fierce battle of speed and precision — all "
            "skating toward the title of Pro Hockey Champions.";
        static constexpr SportspersonSportLeagueType LeagueType = SportspersonSportLeagueType::ProAmericanHockeyLeague;
        static constexpr SportspersonSportType SportType = SportspersonSportType::Hockey;
    };
    struct TennisLeagueTennisChampionship {
        static constexpr const char* Title = "Tennis Championship";
        static constexpr const char* IconPath = "";
        static constexpr const char* Description = "";
        static constexpr SportspersonSportLeagueType LeagueType = SportspersonSportLeagueType::TennisChampionship;
        static constexpr SportspersonSportType SportType = SportspersonSportType::Tennis;
    };
    struct VolleyballLeagueVolleyballChampionship {
        static constexpr const char* Title = "Volleyball Championship";
        static constexpr const char* IconPath = "";
        static constexpr const char* Description = "";
        static constexpr SportspersonSportLeagueType LeagueType = SportspersonSportLeagueType::VolleyballChampionship;
        static constexpr SportspersonSportType SportType = SportspersonSportType::Volleyball;
    };
    struct GolfLeagueGolfChampionship {
        static constexpr const char* Title = "Golf Championship";
        static constexpr const char* IconPath = "";
        static constexpr const char* Description = "";
        static constexpr SportspersonSportLeagueType LeagueType = SportspersonSportLeagueType::GolfChampionship;
        static constexpr SportspersonSportType SportType = SportspersonSportType::Golf;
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

    // Only the fade and the end, without the close button's sound, history and stacking.
    void CloseAndDestroyWithDelay() { CloseAndDestroyViewWithDelay(); }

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

    // Only the fade and the end, without the close button's sound, history and stacking.
    void CloseAndDestroyWithDelay() { CloseAndDestroyViewWithDelay(); }

    // "Champions", "Challengers", then the place.
    static std::string StandingText(int rank);

private:
    void Awake() override;
    void CellClicked(const Ref<SportTeam>& team);

    SportspersonLeaguesDetailsListController controller;
    std::vector<Ref<SportTeam>> teams;
};

} // namespace TOVRENNA_FILES::Scripts
