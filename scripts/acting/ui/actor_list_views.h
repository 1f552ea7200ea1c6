#pragma once

#include "engine/core/color.h"
#include "scripts/acting/records/actor_profession.h"
#include "scripts/main_screen/base_view.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

class GameManager;
class MainScreenView;

// The actor's three lists: the awards won, the finished projects, and the castings on offer.
struct ActorActingAwardsListModel {
    std::string ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/UniqueProfessionActorUI/ActorActingAwardsListView";
};

struct ActorActingPortfolioListModel {
    std::string ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/UniqueProfessionActorUI/ActorActingPortfolioListView";
};

struct ActorCastingsListModel {
    std::string ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/UniqueProfessionActorUI/ActorCastingsListView";
};

// Each controller hands itself to its view's class-wide slot, then spawns the view over what is open.
class ActorActingAwardsListController {
public:
    void SetupControllerAndSpawnView() const;
    ActorActingAwardsListModel Model;
};

class ActorActingPortfolioListController {
public:
    void SetupControllerAndSpawnView() const;
    ActorActingPortfolioListModel Model;
};

class ActorCastingsListController {
public:
    void SetupControllerAndSpawnView() const;
    ActorCastingsListModel Model;
};

// The colour of a list's ring: an award's or a finished project's, and a casting's, whose bands are wider.
std::optional<engine::Color> RingColorOfCompletedProject(double value);
std::optional<engine::Color> RingColorOfCasting(double value);

// What the three lists share: the close and share buttons, which sound and share only over the main screen found when
// the list opened, and forget the Return history only over the game manager found then. The data and the cells are
// made on the first frame.
class ActorListView : public BaseView {
public:
    void CloseBtnClicked();
    void ShowShare() const;
    // Fades out and goes, with no sound and no change to the Return history.
    void CloseAndDestroyWithDelay();

protected:
    void Awake() override;
    void Start() override;
    virtual void InitData() = 0;
    virtual void SetupAllCells() = 0;

    Handle<MainScreenView> _mainScreenView;
    Handle<GameManager> _gameManager;
};

class ActorActingAwardsListView : public ActorListView {
public:
    static void SetViewController(const ActorActingAwardsListController& viewController)
    {
        _viewController = viewController;
    }
    static void CellClicked(int index, const std::string& itemUID);

private:
    void InitData() override;
    void SetupAllCells() override { SetupCells(); }
    void SetupCells();
    void SetupProgressBar(Widget progressBar, double progress);

    std::vector<Ref<ActingAward>> _completedActingAwards;
    static inline std::optional<ActorActingAwardsListController> _viewController;
};

class ActorActingPortfolioListView : public ActorListView {
public:
    static void SetViewController(const ActorActingPortfolioListController& viewController)
    {
        _viewController = viewController;
    }
    static void CellClicked(int index, const std::string& itemUID);

private:
    void InitData() override;
    void SetupAllCells() override { SetupCells(); }
    void SetupCells();
    void SetupProgressBar(Widget progressBar, double progress);

    std::vector<Ref<ActingProject>> _completedActingProjects;
    static inline std::optional<ActorActingPortfolioListController> _viewController;
};

// Every opening offers new roles: fifteen movies and fifteen shows; the theatre tab is not open yet.
class ActorCastingsListView : public ActorListView {
public:
    enum class TopSwitchType { MovieRoles, TVRoles, TheaterRoles };

    static void SetViewController(const ActorCastingsListController& viewController)
    {
        _viewController = viewController;
    }

    void SetupTopSwitch(TopSwitchType tab);

    // The three tab buttons: the movie and TV tabs switch to their roles; the theater tab says it is coming soon.
    void MovieRolesSortBtnClicked();
    void TVRolesSortBtnClicked();
    void TheaterRolesSortBtnClicked();

private:
    void Awake() override;
    void InitData() override;
    void SetupAllCells() override;
    // The cells of each tab, laid out only when the career offers roles of that kind. No theater role is drawn yet,
    // so the theater list stands empty and its button only says that they are coming.
    void SetupCellsMovieRoles();
    void SetupCellsTVRoles();
    void SetupCellsTheaterRoles();
    void SetupCells(Widget list, const std::vector<Ref<ActingProject>>& roles);
    void SetupProgressBar(Widget progressBar, double progress);
    void CellClicked(int index, const std::string& itemUID, const std::vector<Ref<ActingProject>>& roles);

    std::vector<Ref<ActingProject>> _movieRoles, _tvRoles, _theaterRoles;
    // The three tabs' lists, found once as the screen wakes.
    Widget _movieRolesScrollView, _tvRolesScrollView, _theaterRolesScrollView;
    static inline std::optional<ActorCastingsListController> _viewController;
};

} // namespace TOVRENNA_FILES::Scripts
