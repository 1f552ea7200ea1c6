#include "scripts/business/office/office_visits.h"

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/office/employee_placement.h"
#include "scripts/city_scene/shell/city_buildings_manager.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/city_scene/shell/city_scene_manager.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/scenes/scene_helper_service.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/main_screen/main_scene_transition_manager.h"
#include "scripts/popups/model/popups.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

constexpr std::string_view Identity = "_IDENTITY:";

} // namespace

void OfficeVisits::Enter(const Ref<BusinessData>& business, const Ref<BuildingOfficeData>& office, bool withBusinessTip)
{
    if (!business || !office)
        return;
    // Offices rented before they were given an identity get one now, or they could never be found again.
    if (office->UID().empty())
        office->SetUID(engine::NewGuid());
    BusinessDataService::SetCurrentAccessingBusinessData(business);
    BusinessDataService::SetCurrentAccessingBusiness_BuildingOfficeData(office);
    Globals().IS_BUSINESS_ACTIVE = true;
    CityGeneralSceneManager::ActiveScene() = CityActiveSceneMode::Business;
    CitySceneManager::isComingToBusiness = true;
    ActiveSceneMode() = SceneMode::Business;
    MainSceneTransitionManager::LoadCity();
    if (withBusinessTip)
        MainSceneTransitionManager::ShowBusinessTip();
}

void ChooseEmployeePlaceLocationWorkstationPopupController::SetupControllerAndSpawnView() const
{
    UIViewService::SpawnUIView<ChooseEmployeePlaceLocationWorkstationPopupView>(Model.ViewPrefabPath, true, Model);
}

void ChooseEmployeePlaceLocationWorkstationPopupController::SpawnOffices(const Ref<BusinessData>& business)
{
    ChooseEmployeePlaceLocationWorkstationPopupController(ChoosePopupType::ChooseOfficeSpawnLocation, business)
        .SetupControllerAndSpawnView();
}

void ChooseEmployeePlaceLocationWorkstationPopupView::Awake()
{
    BaseInitialize(0.1f);
    const bool isWorkstation = model.PopupType == ChoosePopupType::ChooseWorkstation;
    Root().Set("title", isWorkstation ? "Choose Workstation" : "Choose Location");
    Find("Close").OnTap([this] { Owner().Destroy(); });
    Find("Choose").OnTap([this] { ChooseBtnClicked(); });
    if (model.PopupType == ChoosePopupType::ChooseOfficeSpawnLocation && model.BusinessDataInfo)
        model.BuildingSpawnOfficeDatas = model.BusinessDataInfo->Offices();
    if (isWorkstation) {
        // A workstation's key carries the placement's saved id after its UID: two pieces of one kind share the UID.
        for (const auto& item : model.BusinessItemDatas)
            _chosenDatas.push_back(item->Title() + std::string(Identity) + item->UID() + "/" + item->SavedItemUID());
        Find("Entries").SetRows(static_cast<int>(model.BusinessItemDatas.size()), [this](Widget row, int index) {
            const auto& item = *model.BusinessItemDatas.at(index);
            row.SetText(item.Title() + (item.IsItemPlaced() ? " (Placed)" : ""))
                .SetImage(item.IconPath())
                .SetName(fmt::format("Entry{}", index))
                .Set("selected", _chosenDatas.at(index) == _scrollViewText)
                .OnTap([this, index] { CellClickedWithString(index); });
        });
        return;
    }
    for (const auto& office : Offices())
        _chosenDatas.push_back(office->Title() + std::string(Identity) + office->UID());
    Find("Entries").SetRows(static_cast<int>(Offices().size()), [this](Widget row, int index) {
        const auto& office = *Offices().at(index);
        row.SetText(fmt::format("{} Building #: {}", office.Title(), office.BuildingNumber()))
            .SetImage("Icons/BusinessIcons/Offices/Exterior/" + office.ExteriorIcon())
            .SetName(fmt::format("Entry{}", index))
            .Set("selected", _chosenDatas.at(index) == _scrollViewText)
            .OnTap([this, index] { CellClickedWithString(index); });
    });
}

const std::vector<Ref<BuildingOfficeData>>& ChooseEmployeePlaceLocationWorkstationPopupView::Offices() const
{
    return model.PopupType == ChoosePopupType::ChooseOfficeSpawnLocation ? model.BuildingSpawnOfficeDatas
                                                                         : model.BuildingOfficeDatas;
}

void ChooseEmployeePlaceLocationWorkstationPopupView::CellClickedWithString(int index)
{
    _scrollViewText = _chosenDatas.at(index);
    Find("Entries").RefreshRows();
}

void ChooseEmployeePlaceLocationWorkstationPopupView::ChooseBtnClicked()
{
    VibrationService::VibrateHaptic();
    if (_scrollViewText.empty())
        return SupportPopup::LoadAndShowSupportPopupInfo("Choose Location",
                                                         "Please choose your business location to visit.");
    const std::string chosen = _scrollViewText.substr(_scrollViewText.find(Identity) + Identity.size());
    switch (model.PopupType) {
    case ChoosePopupType::ChooseOffice:
        for (const auto& office : model.BuildingOfficeDatas)
            if (office->UID() == chosen) {
                Globals().CHOSEN_BUSINESS_BUILDING_OFFICE_DATA = office;
                break;
            }
        if (auto* placing = engine::World::Find<PlaceEmployeePopupView>())
            placing->RefreshUI(true);
        break;
    case ChoosePopupType::ChooseWorkstation:
        // Pieces of one kind share a UID; the piece's own identity tells them apart.
        for (const auto& item : model.BusinessItemDatas)
            if (item->UID() + "/" + item->SavedItemUID() == chosen) {
                Globals().CHOSEN_BUSINESS_ITEM_DATA = item;
                break;
            }
        if (auto* placing = engine::World::Find<PlaceEmployeePopupView>())
            placing->RefreshUI(false);
        break;
    case ChoosePopupType::ChooseOfficeSpawnLocation:
        // Unlike the other ways into an office, this one puts no business tip on the loading cover.
        for (const auto& office : model.BuildingSpawnOfficeDatas)
            if (office->UID() == chosen) {
                CityBuildingsManager::currentlyAccessedCityBuildingData() = office;
                Owner().Destroy();
                // The business in play, which the office's manager reads, is set by the visit itself.
                return OfficeVisits::Enter(model.BusinessDataInfo, office, false);
            }
        break;
    }
    Owner().Destroy();
}

} // namespace TOVRENNA_FILES::Scripts
