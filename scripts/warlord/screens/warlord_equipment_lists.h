#pragma once

#include "scripts/warlord/screens/warlord_list_view.h"

namespace TOVRENNA_FILES::Scripts {

struct WarlordWeaponsAndEquipmentListModel {
    WarlordWeaponsAndEquipmentListModel()
        : ViewPrefabPath("Prefabs/UI/UIViewPrefabs/WarlordUI/WarlordWeaponsAndEquipmentListView")
    {}

    std::string ViewPrefabPath;
};

class WarlordWeaponsAndEquipmentListController {
public:
    void SetupControllerAndSpawnView() const;

    WarlordWeaponsAndEquipmentListModel Model;
};

// The company's equipment by category, the broken last, above the market and the two group treatments.
class WarlordWeaponsAndEquipmentListView : public WarlordListView {
public:
    static void SetViewController(const WarlordWeaponsAndEquipmentListController& viewController)
    {
        _viewController = viewController;
    }

private:
    void Start() override;
    void InitData() override;
    void SetupCells() override;
    void SetupActionsCells();

    // The operating items, the broken ones in the last section of their own.
    std::vector<Ref<PMCEquipment>> _equipments;
    // The operating items of each category, in the order of _equipments.
    std::vector<Ref<PMCEquipment>> _equipmentsCategoryMachinery, _equipmentsCategoryAmmo, _equipmentsCategoryAir;
    std::vector<Ref<PMCEquipment>> _equipmentsCategoryBroken;
    MenuEntries _actionsInteractionsStructureData;
    std::optional<PMCFacilitySystem> _pmcFacilitySystem;
    static inline std::optional<WarlordWeaponsAndEquipmentListController> _viewController;
};

// The company's equipment by category, "Machinery (2)", the broken in the last section. An item at hand opens its
// details; one away is grey and marked, and a wreck says how long it served.
std::vector<WarlordRow> RowsOfEquipment(const std::vector<Ref<PMCEquipment>>& equipment);

struct WarlordMarketListModel {
    enum class MarketViewType { Equipment, Facility };

    explicit WarlordMarketListModel(MarketViewType viewType = MarketViewType::Equipment)
        : ViewPrefabPath("Prefabs/UI/UIViewPrefabs/WarlordUI/WarlordMarketListView"), ViewType(viewType)
    {}

    std::string ViewPrefabPath;

    // The three markets: every piece of equipment carries the one it is sold on, so the kinds are declared with the
    // company's records, which know no screen, and named here.
    using MarketType = Scripts::MarketType;
    MarketViewType ViewType;

    void SetMarketViewType(MarketViewType type) { ViewType = type; }
};

class WarlordMarketListController {
public:
    explicit WarlordMarketListController(WarlordMarketListModel::MarketViewType type) : Model(type) {}

    void SetupControllerAndSpawnView() const;

    WarlordMarketListModel Model;
};

// This year's equipment offers by market, or the facilities the base can build, under the company's account.
class WarlordMarketListView : public WarlordListView {
public:
    static void SetViewController(const WarlordMarketListController& viewController)
    {
        _viewController = viewController;
    }

    bool ShowsFacilities() const { return model.ViewType == WarlordMarketListModel::MarketViewType::Facility; }

    // The base's offers of this year, the company's own list: empty for the equipment market, or without a company.
    const std::vector<Ref<PMCFacility>>& GetFacilitiesToBuild() const;

private:
    // Made: the view type read from the controller that opened it, and named in the view's own name.
    void Awake() override;
    void Start() override;
    void InitData() override;
    void SetupCells() override;
    void SetupBankAccountView();
    std::vector<WarlordRow> EquipmentRows() const;
    std::vector<WarlordRow> FacilityRows() const;

    WarlordMarketListModel model;
    Ref<PrivateMilitaryCompany> _company;
    std::vector<Ref<PMCEquipment>> _equipmentsSellOnMarketGovernment, _equipmentsSellOnMarketCorporate,
        _equipmentsSellOnMarketBlackMarket;
    // The base's FacilitiesToBuild, the company's own list, read as the view starts; the base is held with it.
    Ref<PMCBase> facilitiesBase;
    const std::vector<Ref<PMCFacility>>* _facilitiesToBuild = nullptr;
    static inline std::optional<WarlordMarketListController> _viewController;
};

} // namespace TOVRENNA_FILES::Scripts
