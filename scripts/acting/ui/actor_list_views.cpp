#include "scripts/acting/ui/actor_list_views.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "scripts/acting/career/actor_system.h"
#include "scripts/acting/scenarios/actor_scenarios.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/lists_over_main_screen.h"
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
    UIViewService::SpawnUIView<ActorActingAwardsListView>(Model.ViewPrefabPath, true);
}

void ActorActingPortfolioListController::SetupControllerAndSpawnView() const
{
    UIViewService::SpawnUIView<ActorActingPortfolioListView>(Model.ViewPrefabPath, true);
}

void ActorCastingsListController::SetupControllerAndSpawnView() const
{
    UIViewService::SpawnUIView<ActorCastingsListView>(Model.ViewPrefabPath, true);
}

void ActorActingAwardsListView::Awake()
{
    BaseInitialize();
    Find("Close").OnTap([this] { ListsOverMainScreen::Close(*this); });
    Find("Share").OnTap(ListsOverMainScreen::SharePicture);
    awards = ActorSystem::Career().Awards();
    Find("Awards").SetRows(engine::Count(awards), [this](Widget row, int index) {
        const Ref<ActingAward>& award = awards.at(index);
        const Ref<ActingProject>& project = award->AwardForProject();
        const double value = project ? project->ProjectRolePerformance() : 0;
        row.SetText((project ? project->ProjectTitle() : "") + " (" + Words(engine::NameOf(award->Type())) + ")")
            .Set("subtitle", project ? project->RoleDescription() : "")
            .Set("detail", project ? Words(project->RoleName()) : "")
            .SetImage(award->IconPath());
        const Widget ring = row.Find("Bar");
        if (const auto color = RingColorOfCompletedProject(value))
            ring.SetColor(*color);
        Rings().SetTarget(ring, value / 100);
    });
    GameManager::AddToUIViewsToShowFromReturnBtn(ReturnBtnModel(Owner().Name()));
}

void ActorActingPortfolioListView::Awake()
{
    BaseInitialize();
    Find("Close").OnTap([this] { ListsOverMainScreen::Close(*this); });
    Find("Share").OnTap(ListsOverMainScreen::SharePicture);
    projects = ActorSystem::Career().CompletedActingProjects();
    Find("Projects").SetRows(engine::Count(projects), [this](Widget row, int index) {
        const Ref<ActingProject>& project = projects.at(index);
        row.SetText(project->ProjectTitle())
            .Set("subtitle", project->RoleDescription())
            .Set("detail", Words(project->RoleName()))
            .SetImage(project->IconPath());
        const Widget ring = row.Find("Bar");
        if (const auto color = RingColorOfCompletedProject(project->ProjectPopularity()))
            ring.SetColor(*color);
        Rings().SetTarget(ring, project->ProjectPopularity() / 100);
    });
    GameManager::AddToUIViewsToShowFromReturnBtn(ReturnBtnModel(Owner().Name()));
}

void ActorCastingsListView::Awake()
{
    BaseInitialize();
    Find("Close").OnTap([this] { ListsOverMainScreen::Close(*this); });
    Find("Share").OnTap(ListsOverMainScreen::SharePicture);

    auto movies = ActorSystem::GetListOfActingProjects(ActorProductionPlatformType::Movie, 15);
    auto shows = ActorSystem::GetListOfActingProjects(ActorProductionPlatformType::TV, 15);
    ActorProfession& career = ActorSystem::Career();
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
    movieRoles = onPlatform(career.AvailableMovieRoles(), ActorProductionPlatformType::Movie);
    tvRoles = onPlatform(career.AvailableTVRoles(), ActorProductionPlatformType::TV);
    theaterRoles = onPlatform(career.AvailableTheaterRoles(), ActorProductionPlatformType::Theater);
    if (!career.AvailableMovieRoles().empty())
        SetupCellsMovieRoles();
    if (!career.AvailableTVRoles().empty())
        SetupCellsTVRoles();
    if (!career.AvailableTheaterRoles().empty())
        SetupCellsTheaterRoles();

    Find("MovieTab").OnTap([this] { MovieRolesSortBtnClicked(); });
    Find("TVTab").OnTap([this] { TVRolesSortBtnClicked(); });
    Find("TheaterTab").OnTap([this] { TheaterRolesSortBtnClicked(); });
    // The movie tab is chosen even without movie roles: left unchosen, the three lists would stand on show, one over
    // the other.
    SetupTopSwitch(TopSwitchType::MovieRoles);
    GameManager::AddToUIViewsToShowFromReturnBtn(ReturnBtnModel(Owner().Name()));
}

void ActorCastingsListView::SetupCellsMovieRoles()
{
    SetupCells("MovieRoles", movieRoles);
}

void ActorCastingsListView::SetupCellsTVRoles()
{
    SetupCells("TVRoles", tvRoles);
}

void ActorCastingsListView::SetupCellsTheaterRoles()
{
    SetupCells("TheaterRoles", theaterRoles);
}

void ActorCastingsListView::MovieRolesSortBtnClicked()
{
    VibrationService::VibrateHaptic();
    SetupTopSwitch(TopSwitchType::MovieRoles);
}

void ActorCastingsListView::TVRolesSortBtnClicked()
{
    VibrationService::VibrateHaptic();
    SetupTopSwitch(TopSwitchType::TVRoles);
}

void ActorCastingsListView::TheaterRolesSortBtnClicked()
{
    VibrationService::VibrateHaptic();
    SupportPopup::LoadAndShowSupportPopupInfo("Coming Soon", "Theater casting roles will be available soon.");
}

void ActorCastingsListView::SetupCells(const char* listName, const std::vector<Ref<ActingProject>>& roles)
{
    Find(listName).SetRows(engine::Count(roles), [this, &roles](Widget row, int index) {
        const Ref<ActingProject>& role = roles.at(index);
        row.SetText(role->ProjectTitle())
            .Set("subtitle", Words(engine::NameOf(role->ProjectGenre())) + " · " +
                                 Words(engine::NameOf(role->RoleType())) + "\n" + role->RoleDescription())
            .SetImage(role->IconPath());
        const Widget ring = row.Find("Bar");
        if (const auto color = RingColorOfCasting(role->ProjectPopularity()))
            ring.SetColor(*color);
        Rings().SetTarget(ring, role->ProjectPopularity() / 100);
        row.OnTap([this, role] { CellClicked(role); });
    });
}

void ActorCastingsListView::SetupTopSwitch(TopSwitchType tab)
{
    Find("MovieTab").SetSelected(tab == TopSwitchType::MovieRoles);
    Find("TVTab").SetSelected(tab == TopSwitchType::TVRoles);
    Find("TheaterTab").SetSelected(tab == TopSwitchType::TheaterRoles);
    Find("MovieRoles").SetVisible(tab == TopSwitchType::MovieRoles);
    Find("TVRoles").SetVisible(tab == TopSwitchType::TVRoles);
    Find("TheaterRoles").SetVisible(tab == TopSwitchType::TheaterRoles);
}

void ActorCastingsListView::CellClicked(const Ref<ActingProject>& role)
{
    VibrationService::VibrateHaptic();
    SoundService::PlaySound(Sounds::Popup);
    ActorCastingRoleScenario(role).ShowCastingRoleDescriptionPopup();
}

} // namespace TOVRENNA_FILES::Scripts
