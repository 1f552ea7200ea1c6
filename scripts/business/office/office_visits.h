#pragma once

#include "scripts/business/records/business_data.h"
#include "scripts/popups/view/base_popup_view.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

// Going into one of the company's offices: it becomes the business and building in play and the 3D scene opens there,
// with a business tip on the loading cover unless the way in leaves it out.
namespace OfficeVisits {
void Enter(const Ref<BusinessData>& business, const Ref<BuildingOfficeData>& office, bool withBusinessTip = true);
}

NAMED_ENUM(ChoosePopupType, ChooseOffice, ChooseWorkstation, ChooseOfficeSpawnLocation);

// One list of offices or pieces to pick from: for placing an employee, or for the office to go into.
struct ChooseEmployeePlaceLocationWorkstationPopupModel {
    static constexpr const char* ViewPrefabPath =
        "Prefabs/UI/UIBusinessPrefabs/ChooseEmployeePlaceLocationWorkstationPopup";

    ChoosePopupType PopupType = ChoosePopupType::ChooseOffice;
    Ref<BusinessData> BusinessDataInfo;
    std::vector<Ref<BusinessItemData>> BusinessItemDatas;
    std::vector<Ref<BuildingOfficeData>> BuildingOfficeDatas;
    // The offices to enter at, which the chooser takes from the business when it opens to enter one.
    std::vector<Ref<BuildingOfficeData>> BuildingSpawnOfficeDatas;
};

class ChooseEmployeePlaceLocationWorkstationPopupController {
public:
    // The offices of a business to go into.
    ChooseEmployeePlaceLocationWorkstationPopupController(ChoosePopupType popupType, Ref<BusinessData> business)
        : Model{.PopupType = popupType, .BusinessDataInfo = std::move(business)}
    {}
    // For placing an employee: the free workstations, or the offices, to pick from.
    ChooseEmployeePlaceLocationWorkstationPopupController(ChoosePopupType popupType,
                                                          std::vector<Ref<BusinessItemData>> businessItemDatas,
                                                          std::vector<Ref<BuildingOfficeData>> buildingOfficeDatas)
        : Model{.PopupType = popupType,
                .BusinessItemDatas = std::move(businessItemDatas),
                .BuildingOfficeDatas = std::move(buildingOfficeDatas)}
    {}
    void SetupControllerAndSpawnView() const;
    static void SpawnOffices(const Ref<BusinessData>& business);

    ChooseEmployeePlaceLocationWorkstationPopupModel Model;
};

class ChooseEmployeePlaceLocationWorkstationPopupView : public BasePopupView {
public:
    // Keeps the controller that opened the screen; the last one opened stands, and is let go with the screen.
    static void SetViewController(const ChooseEmployeePlaceLocationWorkstationPopupController& controller)
    {
        _viewController = controller;
    }
    // The slot is let go with the screen: kept for the rest of the run, it would hold the records of a life that has
    // ended, and the files of its people could never be swept.
    ~ChooseEmployeePlaceLocationWorkstationPopupView() override { _viewController.reset(); }

    explicit ChooseEmployeePlaceLocationWorkstationPopupView(ChooseEmployeePlaceLocationWorkstationPopupModel model)
        : model(std::move(model))
    {}

private:
    void Awake() override;
    void GenerateData_Offices();
    void GenerateData_Items();
    void GenerateData_SpawnOffices();
    void SetScrollView_Offices();
    void SetScrollView_Items();
    void SetScrollView_SpawnOffices();
    void SetScrollView_OfficeCells(const std::vector<Ref<BuildingOfficeData>>& offices);
    void CellClickedWithString(int index, const std::vector<std::string>& keys);
    void ChooseBtnClicked();
    void CloseBtnClicked();

    static inline std::optional<ChooseEmployeePlaceLocationWorkstationPopupController> _viewController;
    ChooseEmployeePlaceLocationWorkstationPopupModel model;
    std::vector<std::string> _chosenDatas;
    std::string _scrollViewText;
};

} // namespace TOVRENNA_FILES::Scripts
