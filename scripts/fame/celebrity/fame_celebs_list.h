#pragma once

#include "scripts/warlord/company/pmc_facility_system.h"
#include "scripts/warlord/screens/warlord_list_view.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

class GameManager;
class MainScreenView;

struct FameCelebsListModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/FameCelebsListView";
};

// Hands itself to its view's class-wide slot, then spawns the view over what is open.
class FameCelebsListController {
public:
    void SetupControllerAndSpawnView() const;

    FameCelebsListModel Model;
};

// The people of the player's warlord company by role, the fallen last, above the four personnel actions. Without a
// company the list is empty, and every action answers that there is no one. The rows are the company lists' own
// (RowsOfPeople), but for a member who is away, who shows no health ring. The kit's row draws the portrait, the ring
// and its colour, the mark of the fallen and the greying from the row's fields, in the engine layer's place of the
// cell copies and colour sets (SetupAvatar, SetupHealthBar, SetupIconDead, GrayOutCell), and the action tiles answer
// their taps through ShowActions, which is CellClickedAction.
class FameCelebsListView : public WarlordListView {
public:
    static void SetViewController(const FameCelebsListController& viewController) { _viewController = viewController; }

    void InitData();
    void SetupCells();
    void SetupActionsCells();
    // Whether the action is shown grey: every one but recruiting while nobody is listed, and a group treatment whose
    // facility does not work. A grey action still answers its tap.
    bool CheckAndGrayOutCell(const InteractionsStructureData& action) const;
    static void CellClicked(const Ref<TovrennaCharacter>& character);
    // The close button: sounds over the main screen found on opening, and forgets the Return history over the game
    // manager found then.
    void CloseBtnClicked();
    // Fades out and goes, with no sound and no change to the Return history.
    void CloseAndDestroyWithDelay();
    void ShowShare() const;

private:
    void Awake() override;
    void Start() override;

    Handle<MainScreenView> _mainScreenView;
    Handle<GameManager> _gameManager;
    // The names of the roles in the order of their sections, the dead last.
    std::vector<std::string> _sections;
    // The company's own list of members, held with the company; none without a company.
    Ref<PrivateMilitaryCompany> _company;
    const std::vector<Ref<PMCPersonnel>>* _generalCharacters = nullptr;
    MenuEntries _actionsInteractionsStructureData;
    std::optional<PMCFacilitySystem> _pmcFacilitySystem;
    static inline std::optional<FameCelebsListController> _viewController;
};

} // namespace TOVRENNA_FILES::Scripts
