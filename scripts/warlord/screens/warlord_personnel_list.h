#pragma once

#include "scripts/warlord/screens/warlord_list_view.h"

namespace TOVRENNA_FILES::Scripts {

struct WarlordPersonnelListModel {
    WarlordPersonnelListModel() : ViewPrefabPath("Prefabs/UI/UIViewPrefabs/WarlordUI/WarlordPersonnelListView") {}

    std::string ViewPrefabPath;
};

class WarlordPersonnelListController {
public:
    void SetupControllerAndSpawnView() const;

    WarlordPersonnelListModel Model;
};

// Every member by role, the dead last, above recruiting and the three group treatments. A member who is away is
// grey and cannot be opened.
class WarlordPersonnelListView : public WarlordListView {
public:
    static void SetViewController(const WarlordPersonnelListController& viewController)
    {
        _viewController = viewController;
    }

private:
    void Start() override;
    void InitData() override;
    void SetupCells() override;
    void SetupActionsCells();

    // The company's own list, the dead included.
    std::vector<Ref<PMCPersonnel>> _generalCharacters;
    MenuEntries _actionsInteractionsStructureData;
    std::optional<PMCFacilitySystem> _pmcFacilitySystem;
    static inline std::optional<WarlordPersonnelListController> _viewController;
};

struct WarlordBaseCaptiveJailHostagesListModel {
    WarlordBaseCaptiveJailHostagesListModel()
        : ViewPrefabPath("Prefabs/UI/UIViewPrefabs/WarlordUI/WarlordBaseCaptiveJailHostagesListView")
    {}

    std::string ViewPrefabPath;
};

class WarlordBaseCaptiveJailHostagesListController {
public:
    void SetupControllerAndSpawnView() const;

    WarlordBaseCaptiveJailHostagesListModel Model;
};

// The people held in the company's jail by role, the dead last and greyed.
class WarlordBaseCaptiveJailHostagesListView : public WarlordListView {
public:
    static void SetViewController(const WarlordBaseCaptiveJailHostagesListController& viewController)
    {
        _viewController = viewController;
    }

private:
    void Start() override;
    void InitData() override;
    void SetupCells() override;
    void SetupCells(const std::vector<std::string>& sections, const std::vector<Ref<PMCPersonnel>>& hostages);

    // The names of the roles, in the order of their sections, the dead last.
    std::vector<std::string> _sections;
    // The jail's own list of the people it holds, not a copy; an empty list until it is read, and while the base has
    // no jail.
    static inline const std::vector<Ref<PMCPersonnel>> NoHostages;
    const std::vector<Ref<PMCPersonnel>>* _generalCharacters = &NoHostages;
    static inline std::optional<WarlordBaseCaptiveJailHostagesListController> _viewController;
};

// Who a list of people is, for its lines in the log: the company's own log each section, each person's role and
// whether they are available; hostages the sections and roles.
enum class Roster { Plain, Hostages, Personnel };

// Members or hostages in sections by role, "Heavy Gunner (3)", the dead in the last. A living member who is available,
// and every living hostage, opens the person's details.
std::vector<WarlordRow> RowsOfPeople(const std::vector<Ref<PMCPersonnel>>& people, Roster roster = Roster::Plain);
// The same, in the sections named: a person falls in the section that is the name of their role.
std::vector<WarlordRow> RowsOfPeople(const std::vector<std::string>& sections,
                                     const std::vector<Ref<PMCPersonnel>>& people, Roster roster);
// The names of the ten roles in their order, "Soldier" first and "Dead" last.
std::vector<std::string> PersonnelSectionNames();

} // namespace TOVRENNA_FILES::Scripts
