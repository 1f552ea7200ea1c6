/*
 * Opens and fills two linked screens: the leagues of one sport, and the teams of a league picked
 * there. A controller copies itself into its view's static slot and spawns the view, whose Awake
 * reads the slot to set the title and rows. A tap on a league builds the second controller from
 * that row, and a tap on a team runs a chain of checks that ends in a notice or the tryout popup.
 * Closing and sharing run through two helpers that both screens use.
 */
#include "scripts/sports/ui/sportsperson_leagues_views.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/views/ui_view_service.h"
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

namespace {

// Turns a compile-time group into a row that owns its strings.
League RowOf(const SportspersonLeaguesListModel::LeagueConstants& group)
{
    // The row is filled by position, and its description comes before its icon path, while the
    // constants declare them the other way round. Both are text, so a swap here would still
    // compile and would put the description where the image path belongs.
    return {group.Title, group.Description, group.IconPath, group.LeagueType, group.SportType};
}

} // namespace

// Fills the lists of all eight sports whatever the type; the type is just remembered for the
// screen to pick its list by. The order inside the braces is the order of the rows, so the English
// soccer league stands above the Spanish one.
SportspersonLeaguesListModel::SportspersonLeaguesListModel(SportspersonSportType type)
    : Type(type), SoccerLeagues{RowOf(ProEnglishSoccerLeague), RowOf(ProSpanishSoccerLeague)},
      FootballLeagues{RowOf(ProAmericanFootballLeague)}, BasketballLeagues{RowOf(ProAmericanBasketballAssociation)},
      BaseballLeagues{RowOf(ProAmericanBaseballLeague)}, HockeyLeagues{RowOf(ProAmericanHockeyLeague)},
      TennisLeagues{RowOf(TennisLeagueTennisChampionship)},
      VolleyballLeagues{RowOf(VolleyballLeagueVolleyballChampionship)}, GolfLeagues{RowOf(GolfLeagueGolfChampionship)}
{}

// Hands out a reference into this model, so it may be used only as long as the model lives.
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
    // Static, because a reference is returned and a local list would be gone by then. A value
    // outside the cases above thus gives an empty list.
    static const std::vector<League> none;
    return none;
}

// The slot takes a copy of this controller, so the controller itself may be a temporary that ends
// right after the call.
void SportspersonLeaguesListController::SetupControllerAndSpawnView() const
{
    SportspersonLeaguesListView::SetViewController(*this);
    UIViewService::SpawnUIView<SportspersonLeaguesListView>(Model.ViewPrefabPath, true);
}

void SportspersonLeaguesDetailsListController::SetupControllerAndSpawnView() const
{
    SportspersonLeaguesDetailsListView::SetViewController(*this);
    UIViewService::SpawnUIView<SportspersonLeaguesDetailsListView>(Model.ViewPrefabPath, true);
}

// Needs the controller in the slot before it runs; without one the screen gets its buttons but no
// title, rows or Return entry.
void SportspersonLeaguesListView::Awake()
{
    BaseInitialize();
    _mainScreenView = MainScreenView::Instance();
    _gameManager = GameManager::Instance();
    SportspersonSystem().Career();
    // Both buttons are wired before the check for a controller, so a screen without one can still
    // be closed.
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });
    if (!_viewController)
        return;
    const SportspersonLeaguesListModel& model = _viewController->Model;
    Root().Set("title", engine::NameOf(model.Type));
    // The view keeps its own copy, which the row callback indexes; a later controller in the slot
    // does not change it.
    _leagues = model.LeaguesOf(model.Type);
    Find("Leagues").SetRows(engine::Count(_leagues), [this](Widget row, int index) {
        const League& league = _leagues.at(index);
        row.SetText(league.Title).Set("subtitle", league.Description).SetImage(league.IconPath);
        // The league is captured by value, so a tap has its title and types without going back to
        // the list.
        row.OnTap([this, league] { CellClicked(league); });
    });
    if (_gameManager)
        GameManager::AddToUIViewsToShowFromReturnBtn(ReturnBtnModel(Owner().Name()));
}

// Opens the team list for the tapped league. The controller made here is a temporary, which the
// slot outlives by holding a copy.
void SportspersonLeaguesListView::CellClicked(const League& league)
{
    engine::Log("Clicked: " + league.Title);
    SportspersonLeaguesDetailsListController(league.Title, league.SportType, league.LeagueType)
        .SetupControllerAndSpawnView();
}

// Rank 1 gives "Champions", 2 gives "Challengers", and any other number is written as it is, so 3
// gives "3".
std::string SportspersonLeaguesDetailsListView::StandingText(int rank)
{
    return rank == 1 ? "Champions" : rank == 2 ? "Challengers" : std::to_string(rank);
}

// Takes the teams from the stored table or has them made, then shows a row for each. As in the
// league list, the buttons come before the check for a controller.
void SportspersonLeaguesDetailsListView::Awake()
{
    SportspersonSystem sports;
    BaseInitialize();
    _mainScreenView = MainScreenView::Instance();
    _gameManager = GameManager::Instance();
    SportspersonProfession& career = sports.Career();
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });
    if (!_viewController)
        return;
    const auto& model = _viewController->Model;
    Root().Set("title", model.Title);

    // This year's table, once made, stays the table until the next birthday, even one that holds no team.
    const int age = CharacterService::GET_MainCharacterData()->Age();
    // A stamp of 24 at age 24 reads the stored table; at 25 the stamp no longer matches and the
    // generator runs. A league that IsLeagueOf does not accept goes to the generator whatever its
    // stamp.
    if (sports.IsLeagueOf(model.SportType, model.LeagueType) && LeagueAgeStamp(career, model.LeagueType) == age)
        VisitSportRecord(career, model.SportType, false, [&](auto& record) {
            // With no list for this league in the record, the teams stay empty; the generator is
            // not tried as a second choice.
            if (auto* list = LeagueList(record, model.LeagueType))
                _teams = *list;
        });
    else
        _teams = sports.RunSeasonRankingGenerator(model.SportType, model.LeagueType, false);

    Find("Teams").SetRows(engine::Count(_teams), [this](Widget row, int index) {
        const Ref<SportTeam>& team = _teams.at(index);
        // A team without a current season counts as power 0, which gives a red ring with target 0.
        const double power = team->CurrentSeason() ? team->CurrentSeason()->Power() : 0;
        row.SetText(team->TeamName()).Set("subtitle", team->City() + ", " + team->Country());
        row.SetImage(team->IconPath()).Set("detail", StandingText(team->Rank()));
        const Widget ring = row.Find("Power");
        using namespace SharedConstants::Colors;
        // Power 40 is green, 39.9 orange, 20 still orange and 19 red. Outside 0 to 100 the ring's
        // colour is left as it was.
        if (power >= 0 && power <= 100)
            ring.SetColor(power >= 40 ? AppColorGreen : power >= 20 ? AppColorOrange : AppColorRed);
        // The ring takes a fraction, so a power of 55 becomes 0.55.
        Rings().SetTarget(ring, power / 100);
        row.OnTap([this, team] { CellClicked(team); });
    });
    if (_gameManager)
        GameManager::AddToUIViewsToShowFromReturnBtn(ReturnBtnModel(Owner().Name()));
}

// The checks run in order and the first that fails ends the tap, so the player sees one notice at
// most.
void SportspersonLeaguesDetailsListView::CellClicked(const Ref<SportTeam>& team)
{
    const Ref<MainCharacter> player = CharacterService::GET_MainCharacterData();
    // A player with an active sports career gets no answer to the tap, not even the button
    // feedback, which comes after this check.
    if (player->UniqueProfessionSportspersonData() && player->UniqueProfessionSportspersonData()->IsActive())
        return;
    PlayMenuButtonFeedback();
    engine::Log("Clicked: " + team->TeamName());
    // Asked before the place, so a woman in another city gets this notice and not the one about
    // travel. For a league that IsLeagueOf does not accept, the check is passed over.
    if (SportspersonSystem().IsLeagueOf(team->SportType(), team->LeagueType()) && player->IsFemale()) {
        SupportPopup().LoadAndShowSupportPopupInfo("Notice", "This is a men’s sports team.");
        return;
    }
    const auto& home = *player->CharacterCountryData();
    // City and country must both match exactly: "Valencia, Spain" is not "Valencia, Venezuela".
    if (team->City() + ", " + team->Country() != home.City() + ", " + home.Country()) {
        SupportPopup().LoadAndShowSupportPopupInfo(
            "Not In The Same Location",
            "You are located in different cities. Travel to the same location to apply for tryouts.");
        return;
    }
    // Sport and league come from the controller in the slot at the time of the tap, and the team
    // count from the table this view shows.
    if (_viewController)
        SportspersonTeamOwnerScenario().ShowTryOutDescriptionPopup(
            team, engine::Count(_teams), _viewController->Model.SportType, _viewController->Model.LeagueType);
}

namespace {

// What both screens' close button does: the sound and the Return history only where a main screen view and a game
// manager were found when the screen opened.
void CloseLeaguesScreen(BaseView& view, bool hasMainScreenView, bool hasGameManager)
{
    VibrationService::Instance().VibrateHaptic();
    if (hasMainScreenView)
        MainScreenView::CloseButtonSoundPlay();
    if (hasGameManager)
        GameManager::ClearUIViewsToShowFromReturnBtn();
    // The sort order index is lowered whether or not the two were found.
    UIViewService::DecreaseViewSortOrderIndex();
    view.CloseAndDestroyViewWithDelay();
}

// A picture of the screen is captured and shared only over a main screen view found when the screen opened.
void ShareLeaguesScreen(bool hasMainScreenView)
{
    VibrationService::Instance().VibrateHaptic();
    if (hasMainScreenView)
        SharingService::SharePicture();
}

} // namespace

// The handles are private to the view, so the shared helper gets them as two flags.
void SportspersonLeaguesListView::CloseBtnClicked()
{
    CloseLeaguesScreen(*this, static_cast<bool>(_mainScreenView), static_cast<bool>(_gameManager));
}

void SportspersonLeaguesListView::ShowShare()
{
    ShareLeaguesScreen(static_cast<bool>(_mainScreenView));
}

void SportspersonLeaguesDetailsListView::CloseBtnClicked()
{
    CloseLeaguesScreen(*this, static_cast<bool>(_mainScreenView), static_cast<bool>(_gameManager));
}

void SportspersonLeaguesDetailsListView::ShowShare()
{
    ShareLeaguesScreen(static_cast<bool>(_mainScreenView));
}

} // namespace TOVRENNA_FILES::Scripts
