/*
 * Declares the models, controllers and views of the two league screens. Constant groups describe
 * the leagues, the list model turns them into rows by sport, and a controller carries a model to
 * its view. The hand-over goes through a static slot in each view class, so a controller has to be
 * set before its view is spawned. From there the views work on their own members: the rows copied
 * from the model in one, the season's teams in the other.
 */
#pragma once

#include "scripts/main_screen/base_view.h"
#include "scripts/sports/records/sport_types.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

// A declaration is enough here, as the views hold teams through Ref; the source file includes the
// full type to read them.
class SportTeam;

// The professional leagues of one sport, each with its icon and description.
struct SportspersonLeaguesListModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/SportspersonLeaguesListView";

    // One row of the league screen, with strings of its own. RowOf fills it by position, so a
    // change in the order of these fields must be made there too.
    struct LeagueStructureData {
        std::string Title;
        std::string Description;
        std::string IconPath;
        // The defaults match each other: an English soccer league with the sport of soccer.
        SportspersonSportLeagueType LeagueType = SportspersonSportLeagueType::ProEnglishSoccerLeague;
        SportspersonSportType SportType = SportspersonSportType::Soccer;
    };

    // Each league's values, one group of the one shape for each; the lists below are made of them and are what the
    // screens read.
    struct LeagueConstants {
        // Plain pointers let the groups be constexpr. They must not be null, because RowOf builds
        // strings from them. The named initialisers below have to follow this order, icon path
        // before description.
        const char* Title;
        const char* IconPath;
        const char* Description;
        SportspersonSportLeagueType LeagueType;
        SportspersonSportType SportType;
    };
    // League type and sport belong together: both travel with the row to the team screen, which
    // asks IsLeagueOf about the pair before it reads a stored table.
    static constexpr LeagueConstants ProEnglishSoccerLeague{
        .Title = "Pro English Soccer League",
        .IconPath = "Icons/UniqueProfession/Sportsperson/Soccer/icon_sportsperson_soccer_pro_english_league",
        .Description =
            "Twenty top UK teams clash in a fierce season of football — every match a test of skill, pride, and "
            "determination on the road to becoming national champions.",
        .LeagueType = SportspersonSportLeagueType::ProEnglishSoccerLeague,
        .SportType = SportspersonSportType::Soccer};
    // Soccer is the one sport with two leagues, so its screen shows two rows. A new group appears
    // on a screen only once the model's constructor puts it into a list.
    static constexpr LeagueConstants ProSpanishSoccerLeague{
        .Title = "Pro Spanish Soccer League",
        .IconPath = "Icons/UniqueProfession/Sportsperson/Soccer/icon_sportsperson_soccer_pro_spanish_league",
        .Description =
            "Twenty of Spain’s finest clubs face off in a season of passion and precision — where flair, rivalry,"
            " and relentless ambition define the journey to become champions of Spain.",
        .LeagueType = SportspersonSportLeagueType::ProSpanishSoccerLeague,
        .SportType = SportspersonSportType::Soccer};
    // The only entry of the football list, so that screen shows a single row.
    static constexpr LeagueConstants ProAmericanFootballLeague{
        .Title = "Pro American Football League",
        .IconPath = "Icons/UniqueProfession/Sportsperson/Football/icon_sportsperson_football_pro_football_league",
        .Description = "Thirty-two USA powerhouse teams battle across the nation in a high-impact season of strategy, "
                       "strength, and glory — all chasing the title of Pro Football Champions.",
        .LeagueType = SportspersonSportLeagueType::ProAmericanFootballLeague,
        .SportType = SportspersonSportType::Football};
    static constexpr LeagueConstants ProAmericanBasketballAssociation{
        .Title = "Pro American Basketball Association",
        .IconPath = "Icons/UniqueProfession/Sportsperson/Basketball/icon_sportsperson_basketball_pro_basketball_league",
        .Description =
            "Thirty elite teams from across the North America rise to the court in a season of speed, skill, and "
            "showtime — all aiming to become Pro Basketball Champions.",
        .LeagueType = SportspersonSportLeagueType::ProAmericanBasketballAssociation,
        .SportType = SportspersonSportType::Basketball};
    static constexpr LeagueConstants ProAmericanBaseballLeague{
        .Title = "Pro American Baseball League",
        .IconPath = "Icons/UniqueProfession/Sportsperson/Baseball/icon_sportsperson_baseball_pro_baseball_league",
        .Description =
            "Thirty teams from across the North America step up to the diamond — swinging for victory, glory, and"
            " the title of Pro Baseball Champions.",
        .LeagueType = SportspersonSportLeagueType::ProAmericanBaseballLeague,
        .SportType = SportspersonSportType::Baseball};
    static constexpr LeagueConstants ProAmericanHockeyLeague{
        .Title = "Pro American Hockey League",
        .IconPath = "Icons/UniqueProfession/Sportsperson/Hockey/icon_sportsperson_hockey_pro_hockey_league",
        .Description =
            "Thirty-two North American teams hit the ice in a fast, fierce battle of speed and precision — all "
            "skating toward the title of Pro Hockey Champions.",
        .LeagueType = SportspersonSportLeagueType::ProAmericanHockeyLeague,
        .SportType = SportspersonSportType::Hockey};
    // Tennis, volleyball and golf have one championship each, and they become rows in the same way
    // as the leagues above.
    static constexpr LeagueConstants TennisLeagueTennisChampionship{.Title = "Tennis Championship",
                                                                    .IconPath = "",
                                                                    .Description = "",
                                                                    .LeagueType =
                                                                        SportspersonSportLeagueType::TennisChampionship,
                                                                    .SportType = SportspersonSportType::Tennis};
    static constexpr LeagueConstants VolleyballLeagueVolleyballChampionship{
        .Title = "Volleyball Championship",
        .IconPath = "",
        .Description = "",
        .LeagueType = SportspersonSportLeagueType::VolleyballChampionship,
        .SportType = SportspersonSportType::Volleyball};
    static constexpr LeagueConstants GolfLeagueGolfChampionship{.Title = "Golf Championship",
                                                                .IconPath = "",
                                                                .Description = "",
                                                                .LeagueType =
                                                                    SportspersonSportLeagueType::GolfChampionship,
                                                                .SportType = SportspersonSportType::Golf};

    // Makes every list at once, so LeaguesOf can answer for any of the sports and not just for the
    // given one.
    explicit SportspersonLeaguesListModel(SportspersonSportType type);

    // The sport whose name is the screen's title and whose list the view asks for. It does not
    // limit what the lists hold.
    SportspersonSportType Type;
    // Filled in the constructor and read through LeaguesOf, which has to know a list before a
    // screen can show it.
    std::vector<LeagueStructureData> SoccerLeagues, FootballLeagues, BasketballLeagues, BaseballLeagues, HockeyLeagues,
        TennisLeagues, VolleyballLeagues, GolfLeagues;

    // Gives the list itself and not a copy; a caller that may outlive the model has to copy it, as
    // the league view does. A sport without a list gives an empty one.
    const std::vector<LeagueStructureData>& LeaguesOf(SportspersonSportType sport) const;
};

// Carries the league screen's model. It is copied whole into the view's slot, lists included.
class SportspersonLeaguesListController {
public:
    // The model is complete once this returns, so the view can be spawned at once.
    explicit SportspersonLeaguesListController(SportspersonSportType sport) : Model(sport) {}
    void SetupControllerAndSpawnView() const;

    // Public because the view reads it straight from its slot.
    SportspersonLeaguesListModel Model;
};

// A league's teams in standing order. A tap on a team asks it for a tryout.
struct SportspersonLeaguesDetailsListModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/SportspersonLeaguesDetailsListView";

    // The order of these fields matters to the controller below, which fills them by position:
    // title, league, sport.
    std::string Title;
    SportspersonSportLeagueType LeagueType;
    SportspersonSportType SportType;
};

// Carries the choice made on the league screen to the team screen, as a title, a league and a
// sport. The teams are not part of it; the view gets them itself.
class SportspersonLeaguesDetailsListController {
public:
    // Takes sport before league, while the model holds league before sport, so the initialiser
    // turns the two round. The title is taken by value and moved into the model.
    SportspersonLeaguesDetailsListController(std::string title, SportspersonSportType sport,
                                             SportspersonSportLeagueType league)
        : Model{std::move(title), league, sport}
    {}
    void SetupControllerAndSpawnView() const;

    SportspersonLeaguesDetailsListModel Model;
};

class GameManager;
class MainScreenView;

// The controller that spawned a view waits in its static slot, set just before the spawn, where the view reads it.
class SportspersonLeaguesListView : public BaseView {
public:
    // Replaces whatever controller the slot held. Call it before the spawn, as Awake looks at the
    // slot once and leaves the title and rows unset if it is empty.
    static void SetViewController(const SportspersonLeaguesListController& viewController)
    {
        _viewController = viewController;
    }

    // The close and share buttons.
    void CloseBtnClicked();
    void ShowShare();
    // Only the fade and the end, without the close button's sound, history and stacking.
    void CloseAndDestroyWithDelay() { CloseAndDestroyViewWithDelay(); }

private:
    // Copies the leagues first and sets the rows after, since the row count and the row callback
    // both use that copy.
    void Awake() override;
    void CellClicked(const SportspersonLeaguesListModel::LeagueStructureData& league);

    // One slot for the whole class and not one for each view. Closing does not empty it, so it
    // keeps the last controller set.
    static inline std::optional<SportspersonLeaguesListController> _viewController;
    // Found when the view is made; the close sound, the Return history and sharing are theirs where found.
    Handle<MainScreenView> _mainScreenView;
    Handle<GameManager> _gameManager;
    // The rows refer to this list by index, so changing it after Awake would put them out of step.
    std::vector<SportspersonLeaguesListModel::LeagueStructureData> _leagues;
};

// Shows the teams of one league with place, home and power, and sends a tap on to the tryout.
// Unlike the league view, it reads its slot again after Awake, when a team is tapped.
class SportspersonLeaguesDetailsListView : public BaseView {
public:
    // A controller set while a team screen is open also changes the sport and league that its next
    // tap passes on, but not the teams it shows.
    static void SetViewController(const SportspersonLeaguesDetailsListController& viewController)
    {
        _viewController = viewController;
    }

    // The close and share buttons.
    void CloseBtnClicked();
    void ShowShare();
    // Only the fade and the end, without the close button's sound, history and stacking.
    void CloseAndDestroyWithDelay() { CloseAndDestroyViewWithDelay(); }

    // "Champions", "Challengers", then the place.
    static std::string StandingText(int rank);

private:
    // Reads the stored table if its stamp equals the player's age, and otherwise has the season's
    // ranking made.
    void Awake() override;
    // Leads to a tryout only for a player without an active sports career who is in the team's
    // city and country.
    void CellClicked(const Ref<SportTeam>& team);

    static inline std::optional<SportspersonLeaguesDetailsListController> _viewController;
    Handle<MainScreenView> _mainScreenView;
    Handle<GameManager> _gameManager;
    // Set once in Awake, before the rows. Its size is also the team count given to the tryout
    // popup.
    std::vector<Ref<SportTeam>> _teams;
};

} // namespace TOVRENNA_FILES::Scripts
