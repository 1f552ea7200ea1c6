#include "scripts/property/house/manage_garage_house_asset_popup.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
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
#include "scripts/property/records/property_data.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts::Property::House {
namespace {

std::string Caption(const VehicleCar& car)
{
    return fmt::format("{} (age {})", car.Title(), car.Age());
}

} // namespace

void ManageGarageHouseAssetPopupView::SetViewController(const ManageGarageHouseAssetPopupController& controller)
{
    _viewController = controller;
}

void ManageGarageHouseAssetPopupView::Awake()
{
    BaseInitialize();
    titleTxt = Root();
    scrollViewPanel = Find("Cars");
    mainPrefabContainer = Owner();
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Ok").OnTap([this] { OkBtnClicked(); });
    const Ref<HouseData> house = _viewController ? _viewController->Model.HouseAssetData : nullptr;
    if (!house)
        return;
    titleTxt.Set("title", fmt::format("{}, house # {}", house->Title(), house->HouseNumber()));
    const auto life = CharacterService::GET_MainCharacterData();
    const Ref<PropertyData> property = life ? life->CharacterPropertyData() : nullptr;
    if (!property || property->CarsDataList().empty())
        return;
    for (const std::string& place : house->GarageCarsUIDs())
        for (const auto& car : property->CarsDataList())
            // A mend of an obvious fault: a place names its car by the whole UID, where a test of whether the place's
            // text holds it let a car with an empty identity stand in every place.
            if (!place.empty() && car && place == car->UID()) {
                _carsParked.push_back(Caption(*car));
                _carPrefabs.push_back(car->PrefabName());
            }
    SetScrollView(_carsParked);
}

// The kit's list makes the rows from its one designed row, each row's tick being its selected state: the engine
// layer's widgets in place of copying the template row and keeping each copy's tick mark.
void ManageGarageHouseAssetPopupView::SetScrollView(const std::vector<std::string>& texts)
{
    if (texts.empty())
        return;
    Find("Empty").SetVisible(false);
    scrollViewPanel.SetRows(engine::Count(texts), [this, texts](Widget row, int index) {
        row.SetText(texts.at(index)).SetSelected(index == tickedRow);
        row.Set("selectable", _viewController && _viewController->Model.IsGarageFromHomeAccess);
        row.OnTap([this, index, texts] { CellClicked(index, texts); });
    });
}

void ManageGarageHouseAssetPopupView::CellClicked(int index, const std::vector<std::string>& texts)
{
    if (!_viewController || !_viewController->Model.IsGarageFromHomeAccess)
        return;
    if (index < 0 || index >= engine::Count(texts) || index >= engine::Count(_carPrefabs))
        return;
    tickedRow = index;
    _scrollViewText = texts.at(index);
    _carPrefabChosen = _carPrefabs.at(index);
    scrollViewPanel.RefreshRows();
}

void ManageGarageHouseAssetPopupView::OkBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    if (!_viewController || !_viewController->Model.IsGarageFromHomeAccess)
        return mainPrefabContainer->Destroy();
    if (_scrollViewText.empty())
        return SupportPopup().LoadAndShowSupportPopupInfo("Choose Car", "Choose a car that you want to drive.");
    // A mend of an obvious fault: a car with no model to drive would send the player to the city on foot with nothing
    // said.
    if (!CarPrefabs::HasModel(_carPrefabChosen)) {
        engine::Log(fmt::format("No car model for \"{}\"; it stays in the garage", _carPrefabChosen));
        return SupportPopup().LoadAndShowSupportPopupInfo("Garage", "This car can't be driven in the city.");
    }
    ConfirmDialogUI::AskWithHaptic({.Title = "City",
                                    .Message = "Do you want to drive to the city with " + _scrollViewText + "?",
                                    .icon = "Icons/QuestionIcons/001-route",
                                    .PositiveButtonClickAction = [car = _carPrefabChosen] { DriveToTheCity(car); }});
}

void ManageGarageHouseAssetPopupView::CloseBtnClicked()
{
    mainPrefabContainer->Destroy();
}

// The town sets the car down by this house and puts the player at its wheel.
void ManageGarageHouseAssetPopupView::DriveToTheCity(const std::string& car)
{
    Globals().IS_DRIVING_CAR_FROM_HOUSE = true;
    Globals().HOUSE_CAR_PREFAB_NAME = car;
    if (HUDScript* hud = HUDScript::Instance())
        return hud->ShowCity();
    // A mend of an obvious fault: with no HUD in the running scene the Yes would fault on the missing HUD and lose the
    // tap, the player left in the garage with the car handed over; so the city is set and loaded as the HUD's own
    // ShowCity does.
    CityGeneralSceneManager::ActiveScene() = CityActiveSceneMode::City;
    MainSceneTransitionManager::LoadCity();
}

void ManageGarageHouseAssetPopupController::SetupControllerAndSpawnView() const
{
    ManageGarageHouseAssetPopupView::SetViewController(*this);
    UIViewService::SpawnUIView<ManageGarageHouseAssetPopupView>(Model.ViewPrefabPath, true);
}

} // namespace TOVRENNA_FILES::Scripts::Property::House
