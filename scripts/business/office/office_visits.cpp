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
    BusinessDataService businessDataService;
    if (!business || !office)
        return;
    // Offices rented before they were given an identity get one now, or they could never be found again.
    if (office->UID().empty())
        office->SetUID(engine::NewGuid());
    businessDataService.SetCurrentAccessingBusinessData(business);
    businessDataService.SetCurrentAccessingBusiness_BuildingOfficeData(office);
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
    Find("Close").OnTap([this] { Owner().Destroy(); });
    Find("Choose").OnTap([this] { ChooseBtnClicked(); });
    switch (model.PopupType) {
    case ChoosePopupType::ChooseOffice:
        Root().Set("title", "Choose Location");
        GenerateData_Offices();
        SetScrollView_Offices();
        break;
    case ChoosePopupType::ChooseWorkstation:
        Root().Set("title", "Choose Workstation");
        GenerateData_Items();
        SetScrollView_Items();
        break;
    case ChoosePopupType::ChooseOfficeSpawnLocation:
        Root().Set("title", "Choose Location");
        GenerateData_SpawnOffices();
        SetScrollView_SpawnOffices();
        break;
    }
}

void ChooseEmployeePlaceLocationWorkstationPopupView::GenerateData_Offices()
{
    for (const auto& office : model.BuildingOfficeDatas)
        _chosenDatas.push_back(office->Title() + std::string(Identity) + office->UID());
}

void ChooseEmployeePlaceLocationWorkstationPopupView::GenerateData_Items()
{
    // A workstation's key carries the placement's saved id after its UID: two pieces of one kind share the UID.
    for (const auto& item : model.BusinessItemDatas)
        _chosenDatas.push_back(item->Title() + std::string(Identity) + item->UID() + "/" + item->SavedItemUID());
}

void ChooseEmployeePlaceLocationWorkstationPopupView::GenerateData_SpawnOffices()
{
    if (model.BusinessDataInfo)
        model.BuildingSpawnOfficeDatas = model.BusinessDataInfo->Offices();
    for (const auto& office : model.BuildingSpawnOfficeDatas)
        _chosenDatas.push_back(office->Title() + std::string(Identity) + office->UID());
}

void ChooseEmployeePlaceLocationWorkstationPopupView::SetScrollView_Offices()
{
    SetScrollView_OfficeCells(model.BuildingOfficeDatas);
}

void ChooseEmployeePlaceLocationWorkstationPopupView::SetScrollView_SpawnOffices()
{
    SetScrollView_OfficeCells(model.BuildingSpawnOfficeDatas);
}

void ChooseEmployeePlaceLocationWorkstationPopupView::SetScrollView_OfficeCells(
    const std::vector<Ref<BuildingOfficeData>>& offices)
{
    Find("Entries").SetRows(static_cast<int>(offices.size()), [this, &offices](Widget row, int index) {
        const auto& office = *offices.at(index);
        row.SetText(fmt::format("{} Building #: {}", office.Title(), office.BuildingNumber()))
            .SetImage("Icons/BusinessIcons/Offices/Exterior/" + office.ExteriorIcon())
            .SetName(fmt::format("Entry{}", index))
            .Set("selected", _chosenDatas.at(index) == _scrollViewText)
            .OnTap([this, index] { CellClickedWithString(index); });
    });
}

void ChooseEmployeePlaceLocationWorkstationPopupView::SetScrollView_Items()
{
    Find("Entries").SetRows(static_cast<int>(model.BusinessItemDatas.size()), [this](Widget row, int index) {
        const auto& item = *model.BusinessItemDatas.at(index);
        row.SetText(item.Title() + (item.IsItemPlaced() ? " (Placed)" : ""))
            .SetImage(item.IconPath())
            .SetName(fmt::format("Entry{}", index))
            .Set("selected", _chosenDatas.at(index) == _scrollViewText)
            .OnTap([this, index] { CellClickedWithString(index); });
    });
}

void ChooseEmployeePlaceLocationWorkstationPopupView::CellClickedWithString(int index)
{
    _scrollViewText = _chosenDatas.at(index);
    Find("Entries").RefreshRows();
}

void ChooseEmployeePlaceLocationWorkstationPopupView::ChooseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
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
                // A chosen workstation marks a business as in play, as starting one or entering an office does.
                Globals().IS_BUSINESS_ACTIVE = true;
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
