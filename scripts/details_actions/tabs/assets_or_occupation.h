#pragma once

#include "engine/core/named_enum.h"
#include "scripts/details_actions/tabs/tab_sheet.h"
#include "scripts/main_screen/base_view.h"

#include <array>

namespace TOVRENNA_FILES::Scripts {

class GameManager;
class MainCharacter;
class MainScreenView;

class AssetsOrOccupationModel {
public:
    enum class AssetsOrOccupationViewType : int { AssetsView, OccupationView, FinancesView };
    friend constexpr const char* EnumDeclaration(AssetsOrOccupationViewType)
    {
        return "AssetsView, OccupationView, FinancesView";
    }

    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/AssetsOrOccupationView";

    explicit AssetsOrOccupationModel(AssetsOrOccupationViewType viewType) : viewType(viewType) {}

    AssetsOrOccupationViewType ViewType() const { return viewType; }
    void SetViewType(AssetsOrOccupationViewType value) { viewType = value; }

private:
    AssetsOrOccupationViewType viewType;
};

// What the openers of the tabs name them by.
using AssetsOrOccupationViewType = AssetsOrOccupationModel::AssetsOrOccupationViewType;

// Opens one of the tabs about the player's own life: what they do, what they own, or their money.
class AssetsOrOccupationController {
public:
    explicit AssetsOrOccupationController(AssetsOrOccupationViewType viewType) : Model{viewType} {}

    void SetupControllerAndSpawnView() const;

    AssetsOrOccupationModel Model;
};

// Shows a TabSheet. It stays open under whatever a tap opens. A mend of an obvious fault: each tab keeps the
// controller that opened it, and reads its kind from it, rather than one static slot shared by every open tab, with
// which opening a second tab made the first take its taps for the second's kind; so there is no SetViewController to
// fill a slot either.
class AssetsOrOccupationView : public BaseView {
public:
    explicit AssetsOrOccupationView(AssetsOrOccupationController controller) : controller(controller) {}

    // The paths on offer, in the order of their cards, with their icons.
    static constexpr std::array<const char*, 3> _sectionTitles02{"Higher Education", "Work", "Part-Time Work"};
    static constexpr std::array<const char*, 3> _sectionIcons02{"Icons/OccupationIcons/occupationIcon_education",
                                                                "Icons/OccupationIcons/occupationIcon_fullTimeWork",
                                                                "Icons/OccupationIcons/occupationIcon_partTimeWork"};
    static constexpr std::array<const char*, 5> _sectionTitles03{"Business", "Warlord", "Actor", "Musician",
                                                                 "Sportsperson"};
    static constexpr std::array<const char*, 5> _sectionIcons03{
        "Icons/OccupationIcons/occupationIcon_business", "Icons/OccupationIcons/occupationIcon_private_military",
        "Icons/OccupationIcons/occupationIcon_actor", "Icons/OccupationIcons/occupationIcon_musician",
        "Icons/OccupationIcons/occupationIcon_sportsperson"};

    // One cell's data, its values already written out: an occupation's place, schedule, efficiency and workload, a
    // business's kind, demand, revenue and bank, an asset's category or description, type or house number, age and
    // condition. The uid names the business or asset behind it.
    struct CellView {
        CellView() = default;
        CellView(std::string icon, std::string title, std::string value_01, std::string value_02, std::string value_03,
                 std::string value_04)
            : icon(std::move(icon)), title(std::move(title)), value_01(std::move(value_01)),
              value_02(std::move(value_02)), value_03(std::move(value_03)), value_04(std::move(value_04))
        {}

        std::string icon;
        std::string title;
        std::string value_01;
        std::string value_02;
        std::string value_03;
        std::string value_04;
        std::string uid;
        bool doesCharacterLiveInThisProperty = false;
    };

    // What the tab holds once shown: the cells' data, and the cards made of them.
    const std::vector<CellView>& CellViews() const { return _cellViews; }
    const TabSheet& Sheet() const { return sheet; }

    // What a card stands for when it shows a mood: its condition, its demand or its efficiency.
    enum class CellType { Occupation = 0, Business = 1, Asset = 2, Pensioner = 3 };

    // Shows or hides a card's badge and, when shown, fills the mood icon in it from the figures of the tab's own cell
    // at that index (the player's own cards, or the assets). The tabs as built show none.
    void SetupIconEmotion(int index, Widget card, CellType type, bool isShown) const;

    // Loads a card's icon; one named without its folder of question or job icons is found in it.
    static void SetupIcon(std::string_view path, Widget image);

    // The Yes of a confirmation that ends a job or a study closes the tab at once, leaving the sort counter as it is;
    // the close button fades it out.
    void CloseAndDestroy();
    void CloseAndDestroyWithDelay() { CloseAndDestroyViewWithDelay(); }

    // Covers the screen with the scene transition, and loads the scene a second later. No tap of a tab starts it.
    Routine LoadScene(std::string sceneName);

private:
    void Awake() override;
    void Start() override;

    // Run once, in this order, when the tab is first shown: the title, the cards' data, and the cards.
    void SetupView();
    void InitCells();
    void SetupCells();

    // The cells' data of each tab; the finances tab has none.
    void InitOccupationCells(const MainCharacter& life);
    void InitAssetsCells(const MainCharacter& life);

    // The builders that SetupCells chooses from. Each adds its sections to the sheet: the player's own cards, then
    // the regular paths and the unique professions on the occupation tab.
    void SetupPensionerCells();
    void SetupJoblessCells();
    void SetupActiveOccupationCells(const MainCharacter& life);
    void SetupActiveBusinessCells();
    void SetupAvailableAssetsCells();
    void SetupFinancesCells();
    void SetupRegularCells();
    bool SetupUniqueProfessionsCells(int section);

    void SetupSection(Widget widget, const TabSection& section);
    void SetupCell(Widget card, const TabCard& cell, int index, int section);
    void CellClicked(int index, int section);
    void CloseBtnClicked();
    void ShowShare();

    // The engine layer: the layout's parts are not held as fields bound in the template but found by name where they
    // are used (the title is the screen's own, the list "Sections", each card's "Icon", "Lines", "BadgeHolder" with
    // "Mood", "Extra" and "Badge"), the screen's drawing layer is its canvas, placed by the view service, and the
    // yellow (254, 254, 3) and grey (190, 190, 190) of the cards are the theme's cardYellow and cardGrey, which the
    // template reads.
    AssetsOrOccupationController controller;
    std::vector<CellView> _cellViews;
    TabSheet sheet;
    // Found in the running scene as the tab is made; either may be absent, over the town or the office.
    Handle<MainScreenView> _mainScreenView;
    Handle<GameManager> _gameManager;
};

} // namespace TOVRENNA_FILES::Scripts
