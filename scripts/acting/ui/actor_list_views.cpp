#include "scripts/acting/ui/actor_list_views.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "scripts/acting/career/actor_system.h"
#include "scripts/acting/scenarios/actor_scenarios.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/lists_over_main_screen.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/popups/model/popups.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

using namespace SharedConstants::Colors;

std::string Words(std::string_view camel)
{
    return TovrennaUtilities::SplitCamelCase(camel);
}

} // namespace

std::optional<engine::Color> RingColorOfCompletedProject(double value)
{
    if (value < 0 || value > 100)
        return std::nullopt;
    return value >= 40 ? AppColorGreen : value >= 20 ? AppColorOrange : AppColorRed;
}

std::optional<engine::Color> RingColorOfCasting(double value)
{
    if (value < 0 || value > 100)
        return std::nullopt;
    return value >= 50 ? AppColorGreen : value >= 10 ? AppColorOrange : AppColorRed;
}

void ActorActingAwardsListController::SetupControllerAndSpawnView() const
{
    ActorActingAwardsListView::SetViewController(*this);
    UIViewService::SpawnUIView<ActorActingAwardsListView>(Model.ViewPrefabPath, true);
}

void ActorActingPortfolioListController::SetupControllerAndSpawnView() const
{
    ActorActingPortfolioListView::SetViewController(*this);
    UIViewService::SpawnUIView<ActorActingPortfolioListView>(Model.ViewPrefabPath, true);
}

void ActorCastingsListController::SetupControllerAndSpawnView() const
{
    ActorCastingsListView::SetViewController(*this);
    UIViewService::SpawnUIView<ActorCastingsListView>(Model.ViewPrefabPath, true);
}

// ---- What the three lists share

void ActorListView::Awake()
{
    BaseInitialize();
    _mainScreenView = MainScreenView::Instance();
    _gameManager = GameManager::Instance();
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });
}

// The kit's list, with a named part for each value, stands in the engine layer's place of the cell copies under the
// container, and makes only the rows in sight; an empty list shows no row.
void ActorListView::Start()
{
    InitData();
    SetupAllCells();
    if (_gameManager)
        GameManager::AddToUIViewsToShowFromReturnBtn(ReturnBtnModel(Owner().Name()));
}

void ActorListView::CloseBtnClicked()
{
    ListsOverMainScreen::Close(*this, static_cast<bool>(_mainScreenView), static_cast<bool>(_gameManager));
}

void ActorListView::CloseAndDestroyWithDelay()
{
    CloseAndDestroyViewWithDelay();
}

// The picture goes to the main screen's screenshot manager (ScreenshotCaptured) and is then shared; without a main
// screen nothing is shared.
void ActorListView::ShowShare() const
{
    VibrationService::Instance().VibrateHaptic();
    if (_mainScreenView)
        SharingService::SharePicture();
}

// ---- Awards and portfolio

void ActorActingAwardsListView::InitData()
{
    _completedActingAwards = ActorSystem().Career().Awards();
}

void ActorActingAwardsListView::SetupCells()
{
    Find("Awards").SetRows(engine::Count(_completedActingAwards), [this](Widget row, int index) {
        const Ref<ActingAward>& award = _completedActingAwards.at(index);
        const Ref<ActingProject>& project = award->AwardForProject();
        row.SetText((project ? project->ProjectTitle() : "") + " (" + Words(engine::NameOf(award->Type())) + ")")
            .Set("subtitle", project ? project->RoleDescription() : "")
            .Set("detail", project ? Words(project->RoleName()) : "")
            .SetImage(award->IconPath());
        row.OnTap([index, uid = award->UID()] { CellClicked(index, uid); });
        SetupProgressBar(row.Find("Bar"), project ? project->ProjectRolePerformance() : 0);
    });
}

// The kit's ring stands in for the bar's image and circle, in the engine layer's place: the ring takes the colour that
// the image took, and fills to the value.
void ActorActingAwardsListView::SetupProgressBar(Widget progressBar, double progress)
{
    if (const auto color = RingColorOfCompletedProject(progress))
        progressBar.SetColor(*color);
    Rings().SetTarget(progressBar, progress / 100);
}

void ActorActingAwardsListView::CellClicked(int, const std::string&) {}

void ActorActingPortfolioListView::InitData()
{
    _completedActingProjects = ActorSystem().Career().CompletedActingProjects();
}

void ActorActingPortfolioListView::SetupCells()
{
    Find("Projects").SetRows(engine::Count(_completedActingProjects), [this](Widget row, int index) {
        const Ref<ActingProject>& project = _completedActingProjects.at(index);
        row.SetText(project->ProjectTitle())
            .Set("subtitle", project->RoleDescription())
            .Set("detail", Words(project->RoleName()))
            .SetImage(project->IconPath());
        row.OnTap([index, uid = project->UID()] { CellClicked(index, uid); });
        SetupProgressBar(row.Find("Bar"), project->ProjectPopularity());
    });
}

void ActorActingPortfolioListView::SetupProgressBar(Widget progressBar, double progress)
{
    if (const auto color = RingColorOfCompletedProject(progress))
        progressBar.SetColor(*color);
    Rings().SetTarget(progressBar, progress / 100);
}

void ActorActingPortfolioListView::CellClicked(int, const std::string&) {}

// ---- Castings

void ActorCastingsListView::Awake()
{
    ActorListView::Awake();
    // The engine layer: the kit's tabs draw the chosen one in its own colours and the others quiet, in the theme's
    // colours (SetSelected), so no _buttonNormalColors or _buttonGreyColors set is copied from the movie tab.
    _movieRolesScrollView = Find("MovieRoles");
    _tvRolesScrollView = Find("TVRoles");
    _theaterRolesScrollView = Find("TheaterRoles");
    Find("MovieTab").OnTap([this] { MovieRolesSortBtnClicked(); });
    Find("TVTab").OnTap([this] { TVRolesSortBtnClicked(); });
    Find("TheaterTab").OnTap([this] { TheaterRolesSortBtnClicked(); });
}

void ActorCastingsListView::InitData()
{
    ActorSystem actor;
    auto movies = actor.GetListOfActingProjects(ActorProductionPlatformType::Movie, 15);
    auto shows = actor.GetListOfActingProjects(ActorProductionPlatformType::TV, 15);
    ActorProfession& career = actor.Career();
    career.SetMovieRoles(std::move(movies));
    career.SetTVRoles(std::move(shows));
    career.SetTheaterRoles({});
    const auto onPlatform = [](const std::vector<Ref<ActingProject>>& roles, ActorProductionPlatformType platform) {
        std::vector<Ref<ActingProject>> kept;
        for (const auto& role : roles)
            if (role->ProductionPlatformPlatformType() == platform)
                kept.push_back(role);
        return kept;
    };
    if (!career.AvailableMovieRoles().empty())
        _movieRoles = onPlatform(career.AvailableMovieRoles(), ActorProductionPlatformType::Movie);
    if (!career.AvailableTVRoles().empty())
        _tvRoles = onPlatform(career.AvailableTVRoles(), ActorProductionPlatformType::TV);
    if (!career.AvailableTheaterRoles().empty())
        _theaterRoles = onPlatform(career.AvailableTheaterRoles(), ActorProductionPlatformType::Theater);
    // The movie tab is chosen even without movie roles: left unchosen, the three lists would stand on show at once,
    // one over the other, an obvious fault mended.
    SetupTopSwitch(TopSwitchType::MovieRoles);
}

void ActorCastingsListView::SetupAllCells()
{
    const ActorProfession& career = ActorSystem().Career();
    if (!career.AvailableMovieRoles().empty())
        SetupCellsMovieRoles();
    if (!career.AvailableTVRoles().empty())
        SetupCellsTVRoles();
    if (!career.AvailableTheaterRoles().empty())
        SetupCellsTheaterRoles();
}

void ActorCastingsListView::SetupCellsMovieRoles()
{
    SetupCells(_movieRolesScrollView, _movieRoles);
}

void ActorCastingsListView::SetupCellsTVRoles()
{
    SetupCells(_tvRolesScrollView, _tvRoles);
}

void ActorCastingsListView::SetupCellsTheaterRoles()
{
    SetupCells(_theaterRolesScrollView, _theaterRoles);
}

void ActorCastingsListView::MovieRolesSortBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    SetupTopSwitch(TopSwitchType::MovieRoles);
}

void ActorCastingsListView::TVRolesSortBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    SetupTopSwitch(TopSwitchType::TVRoles);
}

void ActorCastingsListView::TheaterRolesSortBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    SupportPopup().LoadAndShowSupportPopupInfo("Coming Soon", "Theater casting roles will be available soon.");
}

// The engine layer: the rows in sight are the kit's list's to keep, so no list of filled cells (_actionCellsToBeUsed)
// is held beside them.
void ActorCastingsListView::SetupCells(Widget list, const std::vector<Ref<ActingProject>>& roles)
{
    list.SetRows(engine::Count(roles), [this, &roles](Widget row, int index) {
        const Ref<ActingProject>& role = roles.at(index);
        row.SetText(role->ProjectTitle())
            .Set("subtitle", Words(engine::NameOf(role->ProjectGenre())) + " · " +
                                 Words(engine::NameOf(role->RoleType())) + "\n" + role->RoleDescription())
            .SetImage(role->IconPath());
        SetupProgressBar(row.Find("Bar"), role->ProjectPopularity());
        row.OnTap([this, index, uid = role->UID(), &roles] { CellClicked(index, uid, roles); });
    });
}

// The kit's ring stands in for the bar's image and circle, in the engine layer's place: the ring takes the colour that
// the image took, and fills to the value.
void ActorCastingsListView::SetupProgressBar(Widget progressBar, double progress)
{
    if (const auto color = RingColorOfCasting(progress))
        progressBar.SetColor(*color);
    Rings().SetTarget(progressBar, progress / 100);
}

void ActorCastingsListView::SetupTopSwitch(TopSwitchType tab)
{
    Find("MovieTab").SetSelected(tab == TopSwitchType::MovieRoles);
    Find("TVTab").SetSelected(tab == TopSwitchType::TVRoles);
    Find("TheaterTab").SetSelected(tab == TopSwitchType::TheaterRoles);
    _movieRolesScrollView.SetVisible(tab == TopSwitchType::MovieRoles);
    _tvRolesScrollView.SetVisible(tab == TopSwitchType::TVRoles);
    _theaterRolesScrollView.SetVisible(tab == TopSwitchType::TheaterRoles);
}

// The screen's own tap sound is the game's synthesised popup sound: the engine layer puts no audio source on a 2D
// template, and plays the clip in its place.
void ActorCastingsListView::CellClicked(int index, const std::string&, const std::vector<Ref<ActingProject>>& roles)
{
    VibrationService::Instance().VibrateHaptic();
    SoundService::PlaySound(Sounds::Popup);
    if (index >= 0 && index < engine::Count(roles))
        ActorCastingRoleScenario(roles.at(index)).ShowCastingRoleDescriptionPopup();
}

} // namespace TOVRENNA_FILES::Scripts
