#include "scripts/property/house/manage_garage_house_asset_popup.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "scripts/city/vehicles/car_models.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/details_actions/wording.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/main_screen/main_scene_transition_manager.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/view/base_popup_view.h"
#include "scripts/property/asset_steps.h"
#include "scripts/property/records/property_data.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

std::string Caption(const VehicleCar& car)
{
    return fmt::format("{} (age {})", car.Title(), car.Age());
}

} // namespace

void ManageGarageHouseAssetPopupView::Awake()
{
    BaseInitialize();
    Find("Close").OnTap([this] { Owner().Destroy(); });
    Find("Ok").OnTap([this] { OkBtnClicked(); });
    if (const auto& house = controller.Model.HouseAssetData)
        ShowGarage(*house);
}

void ManageGarageHouseAssetPopupView::ShowGarage(const HouseData& house)
{
    // A place holds one car's identity whole, so it is matched whole: a looser match would let a car with an empty
    // identity stand in every place.
    for (const std::string& place : house.GarageCarsUIDs())
        for (const auto& car : AssetSteps::Holdings().CarsDataList())
            // A slot names its car by the whole UID: one UID can hold another's digits.
            if (!place.empty() && place == car->UID())
                carsParked.push_back(car);

    Root().Set("title", fmt::format("{}, house # {}", house.Title(), house.HouseNumber()));
    Find("Empty").SetVisible(carsParked.empty());
    Find("Cars").SetRows(engine::Count(carsParked), [this](Widget row, int index) {
        const auto& car = carsParked.at(index);
        row.SetText(Caption(*car)).SetImage(IconOf(*car)).SetSelected(car == chosen);
        if (controller.Model.IsGarageFromHomeAccess)
            row.Set("selectable", true).OnTap([this, index] { CellClicked(index); });
    });
}

void ManageGarageHouseAssetPopupView::CellClicked(int index)
{
    chosen = carsParked.at(index);
    Find("Cars").RefreshRows();
}

void ManageGarageHouseAssetPopupView::OkBtnClicked()
{
    VibrationService::VibrateHaptic();
    if (!controller.Model.IsGarageFromHomeAccess)
        return Owner().Destroy();
    if (!chosen)
        return SupportPopup::LoadAndShowSupportPopupInfo("Choose Car", "Choose a car that you want to drive.");
    // A car with no model to drive would send the player to the city on foot with nothing said.
    if (!CarPrefabs::HasModel(chosen->PrefabName())) {
        engine::Log(fmt::format("No car model for \"{}\"; it stays in the garage", chosen->PrefabName()));
        return SupportPopup::LoadAndShowSupportPopupInfo("Garage", "This car can't be driven in the city.");
    }
    ConfirmDialogUI::AskWithHaptic(
        {.Title = "City",
         .Message = "Do you want to drive to the city with " + Caption(*chosen) + "?",
         .icon = "Icons/QuestionIcons/001-route",
         .PositiveButtonClickAction = [car = chosen->PrefabName()] { DriveToTheCity(car); }});
}

// The town sets the car down by this house and puts the player at its wheel.
void ManageGarageHouseAssetPopupView::DriveToTheCity(const std::string& car)
{
    Globals().HOUSE_CAR_PREFAB_NAME = car;
    Globals().IS_DRIVING_CAR_FROM_HOUSE = true;
    if (HUDScript* hud = HUDScript::Instance())
        return hud->ShowCity();
    CityGeneralSceneManager::ActiveScene() = CityActiveSceneMode::City;
    MainSceneTransitionManager::LoadCity();
}

void ManageGarageHouseAssetPopupController::SetupControllerAndSpawnView() const
{
    ManageGarageHouseAssetPopupView::_viewController = *this;
    UIViewService::SpawnUIView<ManageGarageHouseAssetPopupView>(Model.ViewPrefabPath, true);
}

} // namespace TOVRENNA_FILES::Scripts
