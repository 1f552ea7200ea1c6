#pragma once

#include "scripts/business/records/business_data.h"
#include "scripts/popups/view/base_popup_view.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

// Going into one of the company's offices: it becomes the business and building in play and the 3D scene opens there.
namespace OfficeVisits {
void Enter(const Ref<BusinessData>& business, const Ref<BuildingOfficeData>& office);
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
};

class ChooseEmployeePlaceLocationWorkstationPopupController {
public:
    explicit ChooseEmployeePlaceLocationWorkstationPopupController(
        ChooseEmployeePlaceLocationWorkstationPopupModel model)
        : Model(std::move(model))
    {}
    void SetupControllerAndSpawnView() const;
    static void SpawnOffices(const Ref<BusinessData>& business);

    ChooseEmployeePlaceLocationWorkstationPopupModel Model;
};

class ChooseEmployeePlaceLocationWorkstationPopupView : public BasePopupView {
public:
    explicit ChooseEmployeePlaceLocationWorkstationPopupView(ChooseEmployeePlaceLocationWorkstationPopupModel model)
        : model(std::move(model))
    {}

    // The placing screen hears which office or piece was chosen.
    static inline Event<> OnChosen;

private:
    void Awake() override;
    void CellClickedWithString(int index);
    void ChooseBtnClicked();

    ChooseEmployeePlaceLocationWorkstationPopupModel model;
    std::vector<std::string> _chosenDatas;
    std::string _scrollViewText;
};

} // namespace TOVRENNA_FILES::Scripts
