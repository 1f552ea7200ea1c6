#pragma once

#include "scripts/foundation/common.h"
#include "scripts/popups/view/base_popup_view.h"

#include <optional>
#include <string>
#include <vector>

namespace TOVRENNA_FILES::Scripts {

class HouseData;
struct ManageGarageHouseAssetPopupViewProbe;

// The garage popup has a namespace of its own (docs/architecture.md).
namespace Property::House {

struct ManageGarageHouseAssetPopupModel {
    ManageGarageHouseAssetPopupModel(Ref<HouseData> house, bool isFromHome)
        : HouseAssetData(std::move(house)), IsGarageFromHomeAccess(isFromHome)
    {}

    std::string ViewPrefabPath = "Prefabs/UI/UIPopupPrefabs/ManageGarageHouseAssetPopup";
    Ref<HouseData> HouseAssetData;
    // Opened from inside the home, not from the house's action menu.
    bool IsGarageFromHomeAccess = false;
};

// Opens the list of the cars parked in a house's garage; at the garage door of the home one of them can be picked
// and driven into town.
class ManageGarageHouseAssetPopupController {
public:
    ManageGarageHouseAssetPopupController(Ref<HouseData> house, bool isFromHome) : Model(std::move(house), isFromHome)
    {}

    void SetupControllerAndSpawnView() const;

    ManageGarageHouseAssetPopupModel Model;
};

// Lists the cars of one garage. At its door the player can pick one to drive.
class ManageGarageHouseAssetPopupView : public BasePopupView {
public:
    // The controller that opened the popup, written by it just before it spawns the view.
    static inline std::optional<ManageGarageHouseAssetPopupController> _viewController;
    static void SetViewController(const ManageGarageHouseAssetPopupController& controller);

    // One row per text, in order; an empty list leaves the list as the template has it.
    void SetScrollView(const std::vector<std::string>& texts);
    // A row tapped: picked, with its tick, only at the garage door of the home.
    void CellClicked(int index, const std::vector<std::string>& texts);
    void OkBtnClicked();
    void CloseBtnClicked();

private:
    friend struct Scripts::ManageGarageHouseAssetPopupViewProbe;

    void Awake() override;
    static void DriveToTheCity(const std::string& car);

    // The title, which the kit's popup shows from its root; the list of the cars; the popup's own object, whose
    // destruction closes it.
    Widget titleTxt;
    Widget scrollViewPanel;
    Handle<engine::Object> mainPrefabContainer;

    // The picked row's text and its car's model; empty while nothing is picked.
    std::string _scrollViewText;
    std::string _carPrefabChosen;
    // Row by row: each listed car's model and its text.
    std::vector<std::string> _carPrefabs;
    std::vector<std::string> _carsParked;
    // The engine layer: the kit's list draws its rows again from their values, so in place of each row's tick mark
    // (_ticksImages) the view keeps the place of the row ticked, and two rows of the same car are ticked apart.
    int tickedRow = -1;
};

} // namespace Property::House

} // namespace TOVRENNA_FILES::Scripts
