/*
 * Handles what the owner can do with the company's premises, and makes up the figures of premises
 * on offer. Each action first checks whether it applies and then asks a question; the changes are
 * made only in the answer to "Yes", which works on values copied when the question was asked. The
 * answer changes the records first, then reports the result, and closes the office screens last.
 * The company in play is shared state, read through BusinessDataService, and a visit changes which
 * of its premises are current. The figures are random: area, capacity and traffic are drawn first
 * and can then be fed into the market value.
 */
#include "scripts/business/business_office_interaction_service.h"

#include "engine/scene/world.h"

#include "scripts/business/business_data_service.h"
#include "scripts/business/business_steps.h"
#include "scripts/business/office/business_manager.h"
#include "scripts/business/office/cube_placer.h"
#include "scripts/business/office/office_visits.h"
#include "scripts/business/office/stats_panel.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/person.h"
#include "scripts/city_scene/shell/city_buildings_manager.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Events = TovrennaEventsDispatcher;

constexpr const char* EndRentIcon = "Icons/Houses/HouseAssetMenu/property_endRentContract";
constexpr const char* CleanIcon = "Icons/Houses/HouseAssetMenu/property_clean";
constexpr const char* VisitIcon = "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_visitLocation";

// Both ends included.
int Draw(int from, int to)
{
    // Next leaves out its upper bound, hence the + 1: Draw(10, 24) calls Next(10, 25) and can
    // return 24. The ranges in this file can therefore be read as written.
    return SharedRandom().Next(from, to + 1);
}

// Compares UIDs and not pointers, so the company's own record is found even when the caller holds
// another object for the same office. The result is empty if the company does not have the office,
// and callers must test it.
Ref<BuildingOfficeData> FindOffice(const BusinessData& business, const BuildingOfficeData& office)
{
    for (const auto& held : business.Offices())
        if (held->UID() == office.UID())
            return held;
    return {};
}

// Used once an action has been carried out, as the open lists and details would still show the old
// state. Answering "No" closes only the interactions screen.
void CloseOfficeScreens()
{
    BusinessSteps::Raise({&Events::BusinessDetailsActionsView_OnClose, &Events::BusinessOfficeLocationsView_OnClose,
                          &Events::BusinessOfficeDetailsActionsView_OnClose, &Events::InteractionsService_OnClose});
}

// Moves the office scene to other premises of the company in play: the building in play goes and the new one's
// interior is built in its place. From outside the office scene, the player goes there. An obvious fault mended: the
// locations list is also open from the main screen's business menu, where there is no office scene whose objects
// could be destroyed or whose mode could be enabled again, so a "Yes" there did nothing but close the screens while
// the question had promised a visit.
void MoveToPremises(const Ref<BuildingOfficeData>& office)
{
    BusinessDataService businessDataService;
    CityGeneralSceneManager* scene = CityGeneralSceneManager::Instance();
    // Both tests are needed: the scene may not exist at all, or it may exist while it shows
    // something other than a business.
    if (!scene || CityGeneralSceneManager::ActiveScene() != CityActiveSceneMode::Business) {
        OfficeVisits::Enter(businessDataService.GetCurrentAccessingBusinessData(), office);
        return;
    }
    // The old building and its objects have to go before the current premises are changed and the
    // mode is enabled, or old and new objects would stand in the scene together.
    if (BusinessOfficeManager* building = BusinessOfficeManager::Instance())
        building->DestroyObjects();
    CityGeneralSceneManager::DestroyBusinessObjects();
    if (BusinessStatsPanel* stats = BusinessStatsPanel::Instance())
        stats->StopViralityIfNeeded();
    // The current premises are kept in two places, here and in the city's buildings manager. Both
    // are set before EnableMode, so that whatever reads them while the scene is set up finds the
    // new office.
    businessDataService.SetCurrentAccessingBusiness_BuildingOfficeData(office);
    CityBuildingsManager::currentlyAccessedCityBuildingData() = office;
    scene->EnableMode(CityActiveSceneMode::Business, false);
    // The placer is reloaded only after the mode has been enabled for the new premises.
    if (CubePlacer* placer = CubePlacer::Instance())
        placer->Reload();
    // The view is looked up by the name of its spawned object, so renaming it would make this test
    // fail silently. The business controls are switched on again only if that view was there to be
    // closed.
    if (engine::World::FindByName("CityMenuDetailsActionsView(Clone)")) {
        Events::CityMenuDetailsActionsView_OnClose.Raise();
        if (BusinessManager* day = BusinessManager::Instance())
            day->ToggleBusinessUI(true);
    }
}

// What stood in premises that are given up comes back to the company's store, and their staff are free again.
// Mended: left as they were, the pieces stayed marked as placed and the staff as seated in premises the company no
// longer has, so neither could ever be placed again anywhere; the equipment was lost to the company for good.
void ClearOut(BusinessData& business, BuildingOfficeData& office)
{
    // The office lists its pieces by ID, while the pieces themselves belong to the company, so
    // each ID is matched against the company's items. The office's own lists are not emptied, as
    // the caller drops the whole office next.
    for (const auto& placed : office.PlacedItemsInOffice())
        for (const auto& item : business.OfficeItems())
            if (item->SavedItemUID() == placed->itemID()) {
                item->SetIsItemPlaced(false);
                item->SetIsReservedByEmployee(false);
                item->SetUsedByEmployeeID("");
            }
    for (const auto& employee : office.PlacedEmployeesInOffice()) {
        // An employee without a job record has no work station to give back, but the items held
        // under their name are still released below.
        if (const auto& job = employee->BusinessEmployeeData()) {
            job->SetIsPlaced(false);
            // Both records of occupied stations are looked up by the station number, so they must
            // be cleared before the number is set to -1. In the other order they would be asked to
            // free station -1, and the real one would stay taken.
            business.RemoveFromWorkStationsEmployeePlaced(job->WorkStationNumberAssigned());
            business.RemoveFromDictionaryWorkStationsInUse(job->WorkStationNumberAssigned());
            job->SetWorkStationNumberAssigned(-1);
        }
        // Goes through all the company's items and not only those placed in this office, so no
        // piece stays reserved for someone who has lost their seat.
        for (const auto& item : business.OfficeItems())
            if (item->UsedByEmployeeID() == employee->IdentityString()) {
                item->SetUsedByEmployeeID("");
                item->SetIsReservedByEmployee(false);
            }
    }
}

} // namespace

// A company must keep at least one office, so the question is asked only when it has two or more.
// Without a company in play the same notice is shown.
void BusinessOfficeInteractionService::ExecuteInteraction_OfficeStopRenting(const Ref<BuildingOfficeData>& officeData)
{
    BusinessDataService businessDataService;
    const auto business = businessDataService.GetCurrentAccessingBusinessData();
    if (!business || business->Offices().size() < 2)
        return BusinessSteps::Notice("Only one office",
                                     "You can't stop renting this premisses as it's the only location you have.");
    // Formatted once and copied into the answer, so the question, the result and the story name
    // the same rent.
    const std::string rent = businessDataService.Money(officeData->RentPerMonthValue());
    BusinessSteps::Ask({.Title = "Stop Renting Office",
                        .Message = fmt::format("Do you want to stop renting {} for {} p/m?", officeData->Title(), rent),
                        .icon = EndRentIcon,
                        .PositiveButtonClickAction =
                            [business, officeData, rent] {
                                // The office is looked up again when "Yes" is chosen, so that the
                                // company's own record is the one cleared and removed.
                                if (const auto held = FindOffice(*business, *officeData)) {
                                    // Must come before the removal: it reads the office's lists of
                                    // placed items and staff to know what to release.
                                    ClearOut(*business, *held);
                                    business->RemoveFromOffices(held);
                                }
                                BusinessSteps::Result(
                                    EndRentIcon, "Not Renting It",
                                    fmt::format("You have stopped renting ({}) for {} p/m.", officeData->Title(), rent),
                                    PopupType::SimplePopup);
                                BusinessSteps::Story(
                                    fmt::format("I have stopped renting ({}) for {} p/m.", officeData->Title(), rent),
                                    EndRentIcon);
                                CloseOfficeScreens();
                            },
                        .NegativeButtonClickAction = [] { Events::InteractionsService_OnClose.Raise(); }});
}

void BusinessOfficeInteractionService::ExecuteInteraction_OfficeClean(const Ref<BuildingOfficeData>& officeData)
{
    // Cost and gain are drawn before the question, so the price the player agrees to is the price
    // charged. Asking again draws new figures.
    const int cost = Draw(500, 2499);
    const int gain = Draw(10, 24);
    const std::string price = BusinessDataService().Money(cost);
    BusinessSteps::Ask(
        {.Title = "Clean Office",
         .Message = fmt::format("Do you want to clean {} for {}? \n (+ Condition)", officeData->Title(), price),
         .icon = CleanIcon,
         .PositiveButtonClickAction =
             [officeData, cost, gain, price] {
                 const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
                 // When the payment is refused, the condition stays as it was, no result is shown,
                 // and only the interactions screen closes.
                 if (!FinancesDataService().TakeMoneyFromBusiness(business, cost, false))
                     return Events::InteractionsService_OnClose.Raise();
                 Events::BusinessManager_OnSetupStatsPanelUI.Raise();
                 if (const auto held = FindOffice(*business, *officeData)) {
                     held->IncreaseCondition(gain);
                     // Condition stops at 100: an office at 95 that gains 20 reaches 115 and is
                     // set back to 100.
                     if (held->Condition() >= 100)
                         held->SetCondition(100);
                 }
                 const std::string what = fmt::format("{} for {}. \n +{} Condition", officeData->Title(), price, gain);
                 BusinessSteps::Result(CleanIcon, "Repaired It", "You have repaired " + what, PopupType::SimplePopup);
                 BusinessSteps::Story("I have repaired " + what, CleanIcon);
                 CloseOfficeScreens();
             },
         .NegativeButtonClickAction = [] { Events::InteractionsService_OnClose.Raise(); }});
}

void BusinessOfficeInteractionService::ExecuteInteraction_OfficeVisitLocation(const Ref<BuildingOfficeData>& officeData)
{
    const auto inPlay = BusinessDataService().GetCurrentAccessingBusiness_BuildingOfficeData();
    // The test for an empty record matters, as there may be no current premises yet; the player is
    // then asked as usual. Offices are compared by UID.
    if (inPlay && inPlay->UID() == officeData->UID())
        return BusinessSteps::Notice("Already Here", "You are already at this office location.");
    BusinessSteps::Ask({.Title = "Visit Location",
                        .Message = "Do you want to visit this location now?",
                        .icon = VisitIcon,
                        .PositiveButtonClickAction =
                            [officeData] {
                                // The move comes first and the screens close after it, whichever
                                // way the player gets to the new office.
                                MoveToPremises(officeData);
                                CloseOfficeScreens();
                            },
                        .NegativeButtonClickAction = [] { Events::InteractionsService_OnClose.Raise(); }});
}

// The area is fixed for each kind, while capacity and traffic are drawn on every call. A caller
// must keep the result, because a second call for the same kind gives other figures.
std::tuple<int, int, int>
BusinessOfficeInteractionService::GetBuildingDataPerOfficeType(BusinessOfficeInteriorType officeInteriorType)
{
    struct Kind {
        int area, leastCapacity, mostCapacity;
    };
    using enum BusinessOfficeInteriorType;
    // The switch has no default, so a value outside the listed kinds falls through to the empty
    // result and is turned into zeros below. A new kind needs a line here, or its premises will
    // have no area and no capacity.
    const auto kind = [&]() -> std::optional<Kind> {
        switch (officeInteriorType) {
        case Interior_Office_1: return Kind{20, 5, 14};
        case Interior_Office_2:
        case Interior_Office_3: return Kind{36, 10, 29};
        case Interior_Office_4:
        case Interior_Office_5: return Kind{72, 30, 49};
        case Interior_Office_6: return Kind{132, 50, 79};
        case Interior_Office_7: return Kind{272, 80, 129};
        case Interior_RetailShop_1: return Kind{15, 5, 14};
        case Interior_RetailShop_2:
        case Interior_RetailShop_3: return Kind{24, 10, 19};
        case Interior_RetailShop_4: return Kind{32, 10, 29};
        case Interior_RetailShop_5: return Kind{36, 15, 34};
        case Interior_RetailShop_6: return Kind{72, 30, 49};
        case Interior_RetailShop_7: return Kind{132, 50, 79};
        }
        return std::nullopt;
    }();
    if (!kind)
        return {0, 0, 0};
    // Interior_Office_4, for example, has an area of 72 and a capacity from 30 to 49. Traffic runs
    // from 1 to 99 for every kind and does not depend on size.
    const int capacity = Draw(kind->leastCapacity, kind->mostCapacity);
    const int traffic = Draw(1, 99);
    return {kind->area, capacity, traffic};
}

// Adds four separate draws, for exterior, traffic, capacity and area. The same input gives a
// different value each time, so the result has to be stored if it is to be shown again.
int BusinessOfficeInteractionService::CalculateAndGetPropertyMarketValue(BusinessOfficeExteriorType officeExterior,
                                                                         int trafficIndex, int customerCapacity,
                                                                         int areSize)
{
    using enum BusinessOfficeExteriorType;
    // Stays 0 for an exterior that is not listed, and the value is then made up of the other three
    // parts.
    int exterior = 0;
    switch (officeExterior) {
    case Exterior_Office_1:
    case Exterior_Office_10:
    case Exterior_Office_11:
    case Exterior_Office_14: exterior = Draw(1'000'000, 1'499'999); break;
    case Exterior_Office_2:
    case Exterior_Office_3:
    case Exterior_Office_4:
    case Exterior_Office_13: exterior = Draw(1'500'000, 1'999'999); break;
    case Exterior_Office_5:
    case Exterior_Office_9:
    case Exterior_Office_12: exterior = Draw(2'000'000, 2'999'999); break;
    case Exterior_Office_6:
    case Exterior_Office_7:
    case Exterior_Office_8:
    case Exterior_Office_15:
    case Exterior_Office_16:
    case Exterior_Office_17: exterior = Draw(5'000'000, 7'999'999); break;
    }
    // The conditions are tried from the busiest band down, and the last line catches whatever is
    // under 15. A traffic index of 60 adds 150,000 to 199,999, and one of 10 adds 10,000 to
    // 19,999.
    const int traffic = trafficIndex >= 80 && trafficIndex <= 100  ? Draw(200'000, 499'999)
                        : trafficIndex >= 50 && trafficIndex <= 79 ? Draw(150'000, 199'999)
                        : trafficIndex >= 30 && trafficIndex <= 49 ? Draw(100'000, 149'999)
                        : trafficIndex >= 15 && trafficIndex <= 29 ? Draw(50'000, 99'999)
                                                                   : Draw(10'000, 19'999);
    // The last line is the top band here and not the lowest: it takes capacities of 80 and more,
    // such as the 80 to 129 of Interior_Office_7.
    const int capacity = customerCapacity >= 50 && customerCapacity <= 79   ? Draw(30'000, 49'999)
                         : customerCapacity >= 30 && customerCapacity <= 49 ? Draw(10'000, 29'999)
                         : customerCapacity >= 15 && customerCapacity <= 29 ? Draw(5'000, 9'999)
                         : customerCapacity >= 1 && customerCapacity <= 14  ? Draw(1'000, 4'999)
                                                                            : Draw(50'000, 99'999);
    // The areas given out above run from 15 to 272, and each falls into one of the named bands: 20
    // adds 200,000 to 299,999, and 272 adds 800,000 to 999,999.
    const int area = areSize >= 200 && areSize <= 300   ? Draw(800'000, 999'999)
                     : areSize >= 150 && areSize <= 199 ? Draw(700'000, 799'999)
                     : areSize >= 100 && areSize <= 149 ? Draw(600'000, 699'999)
                     : areSize >= 80 && areSize <= 99   ? Draw(500'000, 599'999)
                     : areSize >= 50 && areSize <= 79   ? Draw(400'000, 499'999)
                     : areSize >= 30 && areSize <= 49   ? Draw(300'000, 399'999)
                     : areSize >= 15 && areSize <= 29   ? Draw(200'000, 299'999)
                                                        : Draw(100'000, 199'999);
    // Exterior_Office_2 with traffic 60, capacity 12 and area 20 gives at least 1,500,000 +
    // 150,000 + 1,000 + 200,000 = 1,851,000, for which the monthly rent is 1,851,000 / 1200 =
    // 1,542. The highest possible sum is 9,599,996, well within an int.
    return exterior + traffic + capacity + area;
}

} // namespace TOVRENNA_FILES::Scripts
