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
    // A mend of an obvious fault: offices rented before they were given an identity get one now, or they could never
    // be found again.
    if (office->UID().empty())
        office->SetUID(engine::NewGuid());
    // The building first, then the flags and the mode, then the business that the office scene shows. The engine
    // layer: the building in play is held by the business service as well as by the city's buildings, and the scene
    // helpers keep their own mode beside the city scene's.
    businessDataService.SetCurrentAccessingBusiness_BuildingOfficeData(office);
    Globals().IS_BUSINESS_ACTIVE = true;
    CityGeneralSceneManager::ActiveScene() = CityActiveSceneMode::Business;
    ActiveSceneMode() = SceneMode::Business;
    CitySceneManager::isComingToBusiness = true;
    businessDataService.SetCurrentAccessingBusinessData(business);
    MainSceneTransitionManager::LoadCity();
    if (withBusinessTip)
        MainSceneTransitionManager::ShowBusinessTip();
}

void ChooseEmployeePlaceLocationWorkstationPopupController::SetupControllerAndSpawnView() const
{
    ChooseEmployeePlaceLocationWorkstationPopupView::SetViewController(*this);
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
    Find("Close").OnTap([this] { CloseBtnClicked(); });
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
    // A mend of an obvious fault: two pieces of one kind share their catalogue UID, so a key of the UID alone chose the
    // first of them whichever was ticked. A workstation's key carries the piece's own saved id after its UID.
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

// The engine layer: the kit's list makes the rows in sight from its own row template, and a row's tick is its selected
// state, drawn again when the tick moves, in place of the template's own first cell and the list of the cells' ticks
// (_ticksImages). So an empty list shows no cell at all, where the template's unbound cell would have stood blank.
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
            .OnTap([this, index] { CellClickedWithString(index, _chosenDatas); });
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
            .OnTap([this, index] { CellClickedWithString(index, _chosenDatas); });
    });
}

void ChooseEmployeePlaceLocationWorkstationPopupView::CellClickedWithString(int index,
                                                                            const std::vector<std::string>& keys)
{
    _scrollViewText = keys.at(index);
    Find("Entries").RefreshRows();
}

void ChooseEmployeePlaceLocationWorkstationPopupView::CloseBtnClicked()
{
    Owner().Destroy();
}

void ChooseEmployeePlaceLocationWorkstationPopupView::ChooseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    if (_scrollViewText.empty())
        return SupportPopup().LoadAndShowSupportPopupInfo("Choose Location",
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
                // A chosen workstation marks a business as in play, as the run-wide flag's own rule has it, beside
                // starting one and entering an office.
                Globals().IS_BUSINESS_ACTIVE = true;
                break;
            }
        if (auto* placing = engine::World::Find<PlaceEmployeePopupView>())
            placing->RefreshUI(false);
        break;
    case ChoosePopupType::ChooseOfficeSpawnLocation:
        // Unlike the other ways into an office, this one puts no business tip on the loading cover.
        // The visit sets, after the building, the flags, the mode and the business in play, which the office's
        // manager reads.
        for (const auto& office : model.BuildingSpawnOfficeDatas)
            if (office->UID() == chosen) {
                CityBuildingsManager::currentlyAccessedCityBuildingData() = office;
                OfficeVisits::Enter(model.BusinessDataInfo, office, false);
                break;
            }
        break;
    }
    Owner().Destroy();
}

} // namespace TOVRENNA_FILES::Scripts
