#pragma once

#include "scripts/details_actions/change_ownership/asset_change_ownership_popup.h"
#include "scripts/popups/choice/answer_popup_view.h"

namespace TOVRENNA_FILES::Scripts {

class HouseData;
class PropertyTenant;

// The asset whose tenants the rent-out popup offers.
struct RentOutAssetPopupModel {
    RentOutAssetPopupModel(AssetOwnershipType ownershipType, Ref<HouseData> houseAssetData);

    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIPopupPrefabs/RentOutAssetPopup";
    AssetOwnershipType OwnershipType;
    Ref<HouseData> HouseAssetData;
};

class RentOutAssetPopupController {
public:
    RentOutAssetPopupController(AssetOwnershipType assetOwnershipType, Ref<HouseData> houseData);

    void SetupControllerAndSpawnView() const;

    RentOutAssetPopupModel Model;
};

// One to four families who would rent the house, made anew at every opening; the one ticked is handed to the house
// service, which rents the house out and closes the popup. Only a property is rented out: for another kind of asset
// the list is offered, but the title stays the template's and the rent-out button does nothing.
class RentOutAssetPopupView : public AnswerPopupView {
public:
    explicit RentOutAssetPopupView(RentOutAssetPopupController controller) : _viewController(std::move(controller)) {}

    void CellClicked(int index, const std::vector<std::string>& data);
    void RentOutBtnClicked();
    void CloseAndDestroy() { mainPrefabContainer->Destroy(); }

    const std::vector<Ref<PropertyTenant>>& TenantsUsed() const { return _tenantsUsed; }

private:
    void Start() override;
    void OnEnable() override;
    void MainBtnClicked() override { RentOutBtnClicked(); }
    void GenerateTenants();
    void SetScrollView();

    RentOutAssetPopupController _viewController;
    std::string _scrollViewText;
    std::vector<std::string> _charactersDataTexts;
    std::vector<Ref<PropertyTenant>> _tenantsUsed;
    std::optional<int> _tickedIndex;
    // The elements of the template. Our kit's popup carries its title on its root (titleTxt), and its list of rows is
    // its own scroll holder, so the view keeps no scrollViewHolder apart from scrollViewPanel (the engine layer, in
    // place of a scroll view that holds a panel).
    Widget titleTxt;
    Widget mainBtn;
    Widget scrollViewPanel;
    engine::Object* mainPrefabContainer = nullptr;
};

} // namespace TOVRENNA_FILES::Scripts
