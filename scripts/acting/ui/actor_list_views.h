#pragma once

#include "engine/core/color.h"
#include "scripts/acting/records/actor_profession.h"
#include "scripts/main_screen/base_view.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

// The actor's three lists: the awards won, the finished projects, and the castings on offer.
struct ActorActingAwardsListModel {
    static constexpr const char* ViewPrefabPath =
        "Prefabs/UI/UIViewPrefabs/UniqueProfessionActorUI/ActorActingAwardsListView";
};

struct ActorActingPortfolioListModel {
    static constexpr const char* ViewPrefabPath =
        "Prefabs/UI/UIViewPrefabs/UniqueProfessionActorUI/ActorActingPortfolioListView";
};

struct ActorCastingsListModel {
    static constexpr const char* ViewPrefabPath =
        "Prefabs/UI/UIViewPrefabs/UniqueProfessionActorUI/ActorCastingsListView";
};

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

class ActorActingAwardsListView : public BaseView {
private:
    void Awake() override;
    std::vector<Ref<ActingAward>> awards;
};

class ActorActingPortfolioListView : public BaseView {
private:
    void Awake() override;
    std::vector<Ref<ActingProject>> projects;
};

// Every opening offers new roles: fifteen movies and fifteen shows; the theatre tab is not open yet.
class ActorCastingsListView : public BaseView {
public:
    enum class TopSwitchType { MovieRoles, TVRoles, TheaterRoles };

    void SetupTopSwitch(TopSwitchType tab);

    // The three tab buttons: the movie and TV tabs switch to their roles; the theater tab says it is coming soon.
    void MovieRolesSortBtnClicked();
    void TVRolesSortBtnClicked();
    void TheaterRolesSortBtnClicked();

private:
    void Awake() override;
    // The cells of each tab, laid out only when the career offers roles of that kind. No theater role is drawn yet,
    // so the theater list stands empty and its button only says that they are coming.
    void SetupCellsMovieRoles();
    void SetupCellsTVRoles();
    void SetupCellsTheaterRoles();
    void SetupCells(const char* listName, const std::vector<Ref<ActingProject>>& roles);
    void CellClicked(const Ref<ActingProject>& role);

    std::vector<Ref<ActingProject>> movieRoles, tvRoles, theaterRoles;
};

} // namespace TOVRENNA_FILES::Scripts
