#pragma once

#include "scripts/details_actions/details/details_sheet.h"
#include "scripts/details_actions/details/dynamic_details_actions.h"
#include "scripts/foundation/parse_character_relationship_type_service.h"
#include "scripts/main_screen/base_view.h"
#include "scripts/popups/panels/cutscene_panel.h"
#include "scripts/warlord/company/warlord_system.h"

namespace TOVRENNA_FILES::Scripts {

class GameManager;
class InventoryData;
class MainScreenView;

// Shows a DetailsSheet. It stays open under whatever a tap starts, and never changes while it is.
class DynamicDetailsActionsView : public BaseView {
public:
    // The 3D stage is to play a backdrop in the panel, and to clear it again.
    static inline Event<ActionStudioCutsceneData, CutscenePanel> ShowActionStudio;
    static inline Event<> ExitView;

    // The controller of the screen being opened, which the screen takes from this slot as it is made.
    static void SetViewController(const DynamicDetailsActionsController& controller);

    DynamicDetailsActionsView() = default;
    // A screen given its controller and sheet at once, as a test fills one without showing it.
    DynamicDetailsActionsView(DynamicDetailsActionsController controller, DetailsSheet sheet);

    // What a person's screen offers: the list that the person's relation chooses, fitted to both ages, the scene, the
    // player's homes, the player's company and where the two live. Someone who lives nowhere yet is given the player's
    // country. A pet's is the list of its kind, unchanged.
    static MenuEntries ActionsOf(const Ref<TovrennaCharacter>& person);
    static MenuEntries ActionsOf(const Ref<PetCharacter>& pet);

    // Green, orange or red, for the ring at that place from 0 to 4, of which only the second can count less as better;
    // none for a value off the scale.
    static std::optional<engine::Color> ColorOfRing(int place, const DetailsRing& ring);

    // Fills what the screen is to show of its subject through the data and display steps of its kind, then takes the
    // player's company for the screens that it greys. It touches no widget, so it runs the same on a screen not yet
    // shown.
    void InitDataAndSetupView();
    const DetailsSheet& Sheet() const { return sheet; }
    const MenuEntries& Actions() const { return _interactionsStructureData; }

    // What the rules of the player's company, or else of the thing's place, do to an entry's cell before its age is
    // tested: grey it, set it back to its normal colours, or leave it.
    enum class CellRule { Unchanged, Grayed, Whitened };
    CellRule RuleForCell(InteractionType type) const;

private:
    // A person's actions, then the titles, lines and rings, and the portrait.
    void InitData_OtherCharacter();
    void SetupView_OtherCharacter();
    void SetupStatsView_OtherCharacter();
    void SetupAvatar(const Ref<TovrennaCharacter>& generalCharacter, Widget img);

    // A pet's titles and lines, then its rings.
    void SetupView_PetCharacter();
    void SetupStatsView_PetCharacter();

    // A home's actions less those its tenure and tenancy rule out, then its titles, lines and condition.
    void InitData_AssetsHouse();
    void SetupView_AssetsHouse();

    // The player's own occupation: its actions, the two rings of effort, then what it writes by its kind; a career
    // on the full-time job writes its own.
    void InitData_EducationSchool();
    void InitData_EducationCollege();
    void InitData_PartTimeWork();
    void InitData_FullTimeWork();
    void InitData_Business();
    void InitData_Prison();
    void SetupStatsView_Occupation();
    void SetupView_Occupation(DetailsViewType assetsOrOccupationDetailsActionsViewType);
    void SetupView_OccupationWarlordProfession();
    void SetupView_OccupationActorProfession();
    void SetupView_OccupationMusicianProfession();
    void SetupView_OccupationSportspersonProfession();

    // An object of the player's military company: its actions (and a backdrop for equipment), then what it shows.
    void InitData_WarlordBase();
    void SetupView_WarlordBase();
    void InitData_WarlordMarket();
    void SetupView_WarlordMarket();
    void InitData_WarlordMarketBuildFacility();
    void SetupView_WarlordMarketBuildFacility();
    void InitData_WarlordClient();
    void SetupView_WarlordClient();
    void InitData_WarlordContract();
    void SetupView_WarlordContract();
    void InitData_WarlordRival();
    void SetupView_WarlordRival();
    void InitData_WarlordFacility();
    void SetupView_WarlordFacility();
    void InitData_WarlordEquipment();
    void SetupView_WarlordEquipment();

    // A social-media account's actions and backdrop, then its titles and lines and the actions of its platform.
    void InitData_AssetsSocialMedia();
    void SetupView_AssetsSocialMedia();

    // A vehicle's or an item's actions, then its titles, lines and condition.
    void InitData_AssetsCar();
    void SetupView_AssetsCar();
    void InitData_AssetsBoat();
    void SetupView_AssetsBoat();
    void InitData_AssetsAircraft();
    void SetupView_AssetsAircraft();
    void InitData_AssetsItem();
    void SetupView_AssetsItem();

    // The helpers that the drawing of a sheet calls: an icon by its path, a ring by its place, and the backdrop's
    // holder.
    void SetupIcon(Widget image, std::string_view path) const;
    void SetProgressRingAndImage_01(double value);
    void SetProgressRingAndImage_02(double value, bool isTargetLower);
    void SetProgressRingAndImage_03(double value);
    void SetProgressRingAndImage_04(double value);
    void SetProgressRingAndImage_05(double value);
    void ToggleSetupForCutsceneHolder(bool enabled) const;

    void Awake() override;
    void Start() override;
    void SetupDetails();
    void SetupTableCells();
    void CheckGrayOutCellProper(Widget cell, const InteractionsStructureData& entry) const;
    void GrayOutCellIfNeeded(Widget cell, int ageRequired) const;
    static void GrayOutCell(Widget cell);
    static void WhiteOutCell(Widget cell);
    void RecordForReturn() const;

    void CellClicked(int index) const;
    bool CheckIfCanClick(InteractionType type) const;
    void RemoveReturnBtnIfNeeded(InteractionType type) const;
    void CloseBtnClicked();
    void ShowShare();
    void ScreenshotCaptured(const std::string& picture) const;
    void ShowAddCustomAction() const;
    void CloseAndDestroy();
    void CloseAndDestroyWithDelay();

    static inline std::optional<DynamicDetailsActionsController> _viewControllerStaticTransitionalOnly;

    std::optional<DynamicDetailsActionsController> _viewController;
    // Found in the running scene as the screen is made; either may be missing, as in the town.
    Handle<MainScreenView> _mainScreenView;
    Handle<GameManager> _gameManager;
    // The screen was opened inside the 3D town or home.
    bool _isInCityOrHouse = false;
    // The player's inventory, taken as the screen is first shown.
    Ref<InventoryData> _inventoryData;
    // No person is shown, until the screen finds one in its model as it is first shown.
    bool _isCharacterInUseNull = true;
    ParseCharacterRelationshipTypeService _parseCharacterRelationshipTypeService;
    // The player's company, for a screen of the warlord's that greys by its state.
    std::optional<WarlordSystem> _warlordSystem;

    DetailsSheet sheet;
    // The actions, in the order of their cells; each per-type data step sets them.
    MenuEntries _interactionsStructureData;
    // Every action's cell, in the order of _interactionsStructureData.
    std::vector<Widget> _actionCellsToBeUsed;
    // The rings' cells by place, as they were drawn.
    std::vector<Widget> ringCells;
    // The stage's picture, found as the screen wakes. The template's emotion holder (_emotionHolder) is not kept: no
    // step of the screen uses it.
    Widget _cutsceneHolder;
    // The warlord tutorial's dark overlay and the picture that takes the screenshot, found as the screen wakes.
    Widget _darkTutorialOverlayBlockObj, sharePictureHolder;
};

// A second details view, whose list of actions starts empty and stays so: no screen opens it. Its layout's widgets (the
// title, the full name, nine detail lines, five rings, the avatar and the action list) would be bound by their names
// where they are used, as the engine's widget kit binds every screen; as none is used, none is named here.
class DetailsActionsView : public BaseView {
public:
    const std::vector<InteractionsStructureData>& Actions() const { return actions; }

    bool isComingFromCompanyEmp = false;
    bool showingCharacterRelationships = false;
    bool isComingFromCityInteraction = false;

private:
    std::vector<InteractionsStructureData> actions;
};

} // namespace TOVRENNA_FILES::Scripts
