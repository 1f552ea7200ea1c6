#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/business_steps.h"
#include "scripts/business/interaction_business_service.h"
#include "scripts/business/office/business_manager.h"
#include "scripts/business/office/cube_placer.h"
#include "scripts/business/office/office_items.h"
#include "scripts/business/office/office_people.h"
#include "scripts/business/office/office_scene.h"
#include "scripts/business/office/stats_panel.h"
#include "scripts/business/records/business_employee_data.h"
#include "scripts/business/screens/product_development_popup.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/city_scene/components/scene_helpers.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/popups/model/popups.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

constexpr const char* DeskIcon = "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_officeEquipment";

std::string LabelOf(const TovrennaCharacter& person)
{
    return fmt::format("{} {} ({})", person.FirstName(), person.LastName(),
                       person.CharacterOccupationData()->OccupationTitle());
}

} // namespace

int InteractionBusinessService::ParseWorkStationNumber() const
{
    for (int number = 0; number <= 26; ++number)
        if (engine::Contains(_workStationSelectedName, fmt::format("{:02}", number)))
            return number;
    return -1;
}

// Seating runs in the dialog's own pick callback, on the copy of this service that it keeps. The engine layer: our
// dialog hands back the picked row itself, so the person comes in as the argument in place of the dialog's
// scrollViewText; the seating's two log lines are kept. The row is taken by its index, so the one person picked is
// seated: matching the label would also seat a namesake with the same job at the same desk, two people on one
// workstation (an obvious fault mended). A taken desk opens the software development screen only in a software
// company: anywhere else that screen would queue software work for a company that has no software product (an
// obvious fault mended), so there the tap on a taken desk does nothing more; the person seated at it is in plain
// sight.
void InteractionBusinessService::InteractWithWorkStation(engine::Object* parent, const std::string& workStationName)
{
    _workStationSelectedName = workStationName;
    const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
    if (!business)
        return;
    const int number = ParseWorkStationNumber();
    if (number < 0)
        return;
    if (std::ranges::find(business->WorkStationsEmployeePlaced(), number) !=
        business->WorkStationsEmployeePlaced().end()) {
        for (const auto& person : business->HiredEmployees())
            if (person->BusinessEmployeeData() &&
                person->BusinessEmployeeData()->WorkStationNumberAssigned() == number) {
                engine::Log(fmt::format("workStationNumberUsed: {}", number));
                if (business->BusinessCategory() == BusinessType::SoftwareCompany)
                    BusinessProductDevelopmentPopupController(number, person).SetupControllerAndSpawnView();
            }
        return;
    }
    std::vector<Ref<TovrennaCharacter>> free;
    std::vector<std::string> labels;
    for (const auto& person : business->HiredEmployees())
        if (person->BusinessEmployeeData() && !person->BusinessEmployeeData()->IsPlaced()) {
            free.push_back(person);
            labels.push_back(LabelOf(*person));
        }
    if (free.empty())
        return SupportPopup().LoadAndShowSupportPopupInfo("No Available Employee",
                                                          "You either have no employees or they are busy.");
    ConfirmDialogUI::AskWithHaptic({.Title = "Place Employee",
                                    .Message = "Choose which employee to place over this work station:",
                                    .icon = DeskIcon,
                                    .PositiveButtonText = "Confirm",
                                    .NegativeButtonText = "Cancel",
                                    // The dialog's own pick list; the row picked is taken by its index, so only
                                    // that person is seated, even where one label holds another.
                                    .ScrollViewCellStrings = labels,
                                    .onChosen =
                                        [tapped = *this, free](int index, const std::string&) {
                                            if (index >= 0 && index < static_cast<int>(free.size()))
                                                tapped.ProcessEmployeeToPlaceWorkStation(free.at(index));
                                        }},
                                   parent);
}

void InteractionBusinessService::ProcessEmployeeToPlaceWorkStation(const Ref<TovrennaCharacter>& person) const
{
    const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
    const int number = ParseWorkStationNumber();
    if (!business || number < 0)
        return;
    if (const auto& record = person->BusinessEmployeeData()) {
        record->SetIsPlaced(true);
        record->SetWorkStationNumberAssigned(number);
    }
    business->AddToWorkStationsEmployeePlaced(number);
    engine::Log(fmt::format("2 workStationNumberAssigned: {}", number));
    if (BusinessManager* day = BusinessManager::Instance())
        day->PlaceEmployeeAtWorkStation(person, number);
    engine::Log("Routine (InteractionBusinessServiceObj) finished");
}

void InteractionBusinessService::ExecuteInteraction_BuyOfficeEquipment(const Ref<BusinessData>& business)
{
    if (!business)
        return;
    business->IncrementWorkStationsActivatedNumber();
    if (business->WorkStationsActivatedNumber() == 1)
        CharacterService().SaveMainCharacterDataToFile();
    BusinessSteps::Result(DeskIcon, "New Workstation",
                          "You have successfully purchased and added a new workstation to your office.");
    BusinessSteps::Story("I have successfully purchased and added a new workstation to my office.", DeskIcon);
    if (BusinessManager* day = BusinessManager::Instance()) {
        TovrennaEventsDispatcher::BusinessManager_OnSetupStatsPanelUI.Raise();
        day->ActivateWorkStation(business->WorkStationsActivatedNumber());
    }
}

void OfficeScene::StopWorkAtWorkStation(int number)
{
    BusinessManager* day = BusinessManager::Instance();
    if (!day || number < 0 || number >= static_cast<int>(day->workStationObjs.size()))
        return;
    // A desk's third child is its screen.
    if (engine::Object* station = day->workStationObjs[number].Get())
        if (const auto parts = station->Children(); parts.size() > 2)
            if (auto* screen = parts[2]->Get<BusinessComputerManager>())
                screen->DeactivateComputerScreen();
    const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
    const Ref<EmployeeAtWorkStation>* seated = business ? business->WorkStationsInUse().Find(number) : nullptr;
    if (seated && *seated)
        if (engine::Object* body = (*seated)->CharacterObj().Get())
            if (auto* animation = body->Get<EmployeeCharacterAnimationManager>())
                animation->StopEmployeeWorkAnimation();
}

// The first figure under the office's employee holder that shows the person goes, and leaves the list of free figures.
void OfficeScene::RemoveEmployeeFigure(const TovrennaCharacter& person)
{
    BusinessEmployeeManager* staff = BusinessEmployeeManager::Instance();
    engine::Object* holder = staff ? staff->businessObjectsHolder.Get() : nullptr;
    if (!holder)
        return;
    for (engine::Object* figure : holder->Children()) {
        const auto* script = figure->Get<GetTovrennaCharacterScript>();
        if (!script || !script->CharacterData || script->CharacterData->IdentityString() != person.IdentityString())
            continue;
        BusinessActiveInteractions::RemoveFromAvailableEmployeeObjs(*figure);
        figure->Destroy();
        return;
    }
}

// It leaves the list of free figures with it, where it would otherwise stay as an empty entry.
void OfficeScene::RemoveEmployeeObjectNamed(const TovrennaCharacter& person)
{
    if (engine::Object* figure = engine::World::FindByName(BusinessEmployeeManager::EmployeeObjectName(person))) {
        BusinessActiveInteractions::RemoveFromAvailableEmployeeObjs(*figure);
        figure->Destroy();
    }
}

void OfficeScene::DoorChanged(bool isOpen)
{
    if (isOpen)
        BoostOnOpening();
    CustomersFollowDoor(isOpen);
}

void OfficeScene::BoostOnOpening()
{
    if (BusinessStatsPanel* stats = BusinessStatsPanel::Instance())
        stats->GiveViralBoost();
}

void OfficeScene::CustomersFollowDoor(bool isOpen)
{
    BusinessManager* day = BusinessManager::Instance();
    if (!day)
        return;
    if (isOpen) {
        day->ActivateCustomersSpawner();
    } else {
        day->DeactivateCustomersSpawner();
        day->DeleteAllCustomersInShop();
    }
    day->SetShopDoorOpenClosedText(isOpen);
}

// A cancelled product's equipment shows its empty sign, and the goods on it go with the stock, an obvious fault
// mended as in taking a batch off a machine: a display left showing goods it no longer holds would tell the player it
// can still serve them.
void OfficeScene::ShowItemEmpty(const BusinessItemData& item)
{
    if (engine::Object* object = engine::World::FindByName(item.Title() + "_ID:" + item.SavedItemUID()))
        for (engine::Object* child : object->Children()) {
            if (child->Name() == "BusinessItemDisplay")
                if (auto* stock = child->Get<BusinessItemProductStock>())
                    stock->ShowNoStockProductIngredient();
            if (child->Name() == "ContentsHolder")
                child->SetActive(false);
        }
}

// Every display holding the product's stock shows the new price, not only the first found: one product never shows
// two prices on the floor.
void OfficeScene::ShowPriceOnTags(const BusinessProduct& product)
{
    for (auto* stock : engine::World::FindAll<BusinessItemProductStock>()) {
        const auto& item = stock->businessItemDataInUse;
        const auto& loaded = item ? item->CurrentLoadedProductIngredient() : nullptr;
        if (!loaded)
            continue;
        for (const auto& batch : product.ProductIngredientsStock())
            if (batch->UID() == loaded->UID()) {
                stock->SetAndShowPrice(product.Price());
                break;
            }
    }
}

} // namespace TOVRENNA_FILES::Scripts
