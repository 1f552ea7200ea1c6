/*
 * Draws up a fresh list of premises and rents one of them to a company. Places are loaded from
 * content, given random figures, filtered by the company's kind and by what the player already
 * holds, then shuffled; the rows show the result. A tap on a row leads to a confirmation, then to
 * Rent, which checks or takes a year's rent and hands the place over. In founding mode the office
 * goes into a global slot; otherwise it joins the company's offices and the character is saved.
 * Rows and callbacks refer to places by index, so the list must keep its order once the rows are
 * set.
 */
#include "scripts/business/screens/office_shop_list.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/random_order.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/business_office_interaction_service.h"
#include "scripts/business/business_steps.h"
#include "scripts/business/screens/business_screen_steps.h"
#include "scripts/business/screens/start_business_popup.h"
#include "scripts/character/character_service.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/foundation/content/load_json_service.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/popups/supporting_main_popup.h"

#include <fmt/core.h>

#include <optional>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Place = JsonModel::BusinessOfficeShopPlace;
using Events = TovrennaEventsDispatcher;

constexpr const char* OfficeIcon = "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_openNewOffice";
// Both folders end in a slash because the image names of a place are appended to them directly.
constexpr const char* ExteriorFolder = "Icons/BusinessIcons/Offices/Exterior/";
constexpr const char* InteriorFolder = "Icons/BusinessIcons/Offices/Interior/";
// Suits compares the type of a place with this text to tell offices from shops, and the row shows
// the same text, so a new wording here changes both together.
constexpr const char* OfficeSpace = "Office Space";
constexpr const char* RetailSpace = "Retail Shop Space";

// The first entry of ImageName2 counts as the chosen interior, since DrawFigures writes its pick
// there. A place without interiors gives an empty name.
std::string Interior(const Place& place)
{
    return place.ImageName2.empty() ? "" : place.ImageName2.front();
}

// As with the interior, the first number is the one that counts once DrawFigures has run. A place
// without numbers is treated as building 0.
int Building(const Place& place)
{
    return place.BuildingNumber.empty() ? 0 : place.BuildingNumber.front();
}

// A name that matches no enum value, an empty one included, falls back to the first office
// interior, so the figures can be worked out for any content.
BusinessOfficeInteriorType InteriorKind(const Place& place)
{
    return engine::ParseEnum<BusinessOfficeInteriorType>(Interior(place))
        .value_or(BusinessOfficeInteriorType::Interior_Office_1);
}

// The exterior is read from the content's single name and is not drawn at random; an unknown name
// falls back to the first office exterior.
BusinessOfficeExteriorType ExteriorKind(const Place& place)
{
    return engine::ParseEnum<BusinessOfficeExteriorType>(place.ImageName1)
        .value_or(BusinessOfficeExteriorType::Exterior_Office_1);
}

// Changes the place itself, and the order matters: the interior is drawn first, because type,
// area, capacity and traffic follow from it, then the market value from those, and last the rent
// from the market value. The age, the deposit and the other charges stay as the content gives
// them.
void DrawFigures(Place& place)
{
    BusinessOfficeInteractionService offices;
    auto& random = SharedRandom();
    place.Condition = random.Next(0, 100);
    place.UID = engine::NewGuid();
    // The pick overwrites the first entry: from {4, 9, 12} a draw of 9 leaves {9, 9, 12}. The 4 is
    // then lost, so a place should be drawn once after each load and not again.
    if (!place.BuildingNumber.empty())
        place.BuildingNumber.front() = random.Pick(place.BuildingNumber);
    if (!place.ImageName2.empty())
        place.ImageName2.front() = random.Pick(place.ImageName2);
    // Decided by the drawn name: "Interior_Office_1" contains "Office" and makes an office space,
    // while a name without that exact spelling makes a retail space.
    place.Type = Interior(place).find("Office") != std::string::npos ? OfficeSpace : RetailSpace;
    const auto [area, capacity, traffic] = offices.GetBuildingDataPerOfficeType(InteriorKind(place));
    place.Area = area;
    place.CustomerCapacity = capacity;
    // Readers take the first traffic figure only, so it is put there whether or not the content
    // brought any.
    if (place.CustomerTrafficIndex.empty())
        place.CustomerTrafficIndex.push_back(traffic);
    else
        place.CustomerTrafficIndex.front() = traffic;
    // The exterior enters the figures only here. The rent below is computed from the value stored
    // by this line, so the two cannot be swapped.
    place.MarketValue = offices.CalculateAndGetPropertyMarketValue(ExteriorKind(place), traffic, capacity, area);
    place.RentPerMonthValue = offices.CalculateAndGetPropertyRentPerMonth(place.MarketValue);
}

// Offices for companies that work at desks, shops for the rest; a car dealer needs room for its cars.
bool Suits(const Place& place, const BusinessData* business)
{
    const auto& chosen = Globals().CHOSEN_BUSINESS_TYPE_CREATE_COMPANY;
    // Needs the type that DrawFigures sets; on a place not yet drawn the comparison would read
    // whatever the content holds.
    const bool isOffice = place.Type == OfficeSpace;
    // While a company grows it keeps to its own kind; the kind last chosen for a founding is for foundings only. Read
    // for a growing company, that stale choice offered a coffee shop founded after a software house only offices it
    // cannot sell from, a plainly wrong result mended here.
    if (business) {
        using enum BusinessType;
        const BusinessType kind = business->BusinessCategory();
        const bool wantsOffice = kind == SoftwareCompany || kind == RealtorAgency || kind == Manufacturing;
        // The place must match in both directions: a software company refuses a shop and a coffee
        // shop refuses an office. A car dealership takes shops only, and of those a shop of 69 is
        // refused while one of 70 passes.
        if (isOffice != wantsOffice || (kind == CarDealership && place.Area < 70))
            return false;
        // A company is not offered a building number it already occupies.
        for (const auto& office : business->Offices())
            if (office->BuildingNumber() == Building(place))
                return false;
        return true;
    }
    // With neither a company nor a chosen kind there is nothing to filter by, so every place
    // suits.
    if (!chosen)
        return true;
    // Here the kind comes from content as text, so the rule is read from its building type instead
    // of the enum used above for a growing company.
    if (chosen->buildingType == "Office")
        return isOffice;
    if (chosen->buildingType == "Retail")
        return !isOffice && !(chosen->businessType == "CarDealership" && place.Area < 70);
    // A building type that is neither of the two sets no limit.
    return true;
}

// Looks through the offices of all the player's companies, not just the one that is asking, and
// compares building numbers alone; title and images play no part.
bool IsTaken(const Place& place)
{
    for (const auto& business : BusinessDataService().PlayerBusinesses())
        for (const auto& office : business->Offices())
            if (office->BuildingNumber() == Building(place))
                return true;
    return false;
}

} // namespace

// Returns the global slot by reference, so callers can both read the chosen office and replace it.
// ProcessPropertyTransaction fills it in founding mode.
Ref<BuildingOfficeData>& OfficeShopListView::TempBuildingOfficeData()
{
    return Globals().CHOSEN_BUSINESS_BUILDING_OFFICE_DATA;
}

void OfficeShopListView::SetViewController(const OfficeShopListController& controller)
{
    _viewController = controller;
}

// The controller is stored before the view is spawned, so it is already in place while the view
// wakes. The view also receives the model as its own constructor argument.
void OfficeShopListController::SetupControllerAndSpawnView() const
{
    OfficeShopListView::SetViewController(*this);
    UIViewService::SpawnUIView<OfficeShopListView>(Model.ViewPrefabPath, true, Model);
}

// Gives a new selection at each call, since the figures are drawn anew. A null company means a
// founding, where Suits goes by the kind chosen for it.
std::vector<Place> OfficeShopListView::InitCells_OfficesAndShops(const BusinessData* business)
{
    std::vector<Place> places = LoadJsonService().LoadJSON_BusinessOfficesShops();
    for (Place& place : places)
        DrawFigures(place);
    // Must come after the drawing, because both tests read drawn values: the type and area in
    // Suits, the building number in both.
    std::erase_if(places, [business](const Place& place) { return !Suits(place, business) || IsTaken(place); });
    engine::OrderByRandomKeys(SharedRandom(), places);
    return places;
}

// Turns the drawn place into an office record that is always marked as rented. It expects a place
// that DrawFigures has filled; lists that are still empty give an empty interior name, building 0
// and traffic 0.
Ref<BuildingOfficeData> OfficeShopListView::BuildOffice(const Place& place)
{
    // Each rented office is one of its own, whatever place of the list it was: it needs an identity to be found.
    return New<BuildingOfficeData>(
        place.UID.empty() ? engine::NewGuid() : place.UID, place.Title, place.Type, Building(place),
        InteriorKind(place), ExteriorKind(place), Interior(place), place.ImageName1, place.PrefabName, place.Age,
        place.Area, place.CustomerCapacity, place.CustomerTrafficIndex.empty() ? 0 : place.CustomerTrafficIndex.front(),
        place.Condition, place.RentBusinessRates, place.RentElectricalAppliances, place.RentDepositValue,
        place.RentPerMonthValue, place.MarketValue, PropertyOwnerType::Rent);
}

// Binds the widgets and the root before Start fills the list. The audio source has to be added
// here, because BuyBtnClicked plays its sound from the root object.
void OfficeShopListView::Awake()
{
    _mainScreenView = MainScreenView::Instance();
    scrollViewPanel = Find("Places");
    // The spawner has given the canvas the views' stacking order as it placed it.
    canvas = &GetCanvas();
    mainPrefabContainer = &Owner();
    // The click of the inquiry sounds from the root's own source.
    mainPrefabContainer->Add<engine::AudioSource>(SoundService::FindClip(Sounds::Button));
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });
}

// The places must exist before the rows are set, as the row count is taken from them. In founding
// mode the company stays null, and the later steps tell the two modes apart by the model's flag.
void OfficeShopListView::Start()
{
    InitCells();
    SetupOfficesShopCells();
    if (!model.IsGettingOfficeFirstTimeForThisBusiness)
        _characterBusinessData = BusinessDataService().GetCurrentAccessingBusinessData();
}

void OfficeShopListView::InitCells()
{
    // The reference is held in a local so that the company stays alive while the raw pointer is in
    // use below.
    const auto business = model.IsGettingOfficeFirstTimeForThisBusiness
                              ? Ref<BusinessData>()
                              : BusinessDataService().GetCurrentAccessingBusinessData();
    _officesAndShops = InitCells_OfficesAndShops(business.Get());
}

// The list makes its rows as they come into sight, from the places alone: with every place filtered out it has no row
// to show, where a list laid out by hand would still show its sample cell unfilled. That is the engine's list doing
// the work of the copied cells.
void OfficeShopListView::SetupOfficesShopCells()
{
    // The count is fixed at this call; if the places ever change, the rows have to be set again.
    scrollViewPanel.SetRows(engine::Count(_officesAndShops),
                            [this](Widget cell, int index) { SetupCell(cell, index); });
}

void OfficeShopListView::SetupCells()
{
    SetupOfficesShopCells();
}

void OfficeShopListView::ShowShare()
{
    VibrationService::Instance().VibrateHaptic();
    // The handle is empty when no main screen was there as the list woke, or when it has gone
    // since; then nothing is shared.
    if (!_mainScreenView)
        return;
    SharingService::SharePicture();
}

// Fills one row from the place of the same index, and is called by the list whenever it makes a
// row. An index outside the places throws, as they are read with at().
void OfficeShopListView::SetupCell(Widget cell, int index) const
{
    const Place& place = _officesAndShops.at(index);
    const auto money = [](int amount) { return BusinessDataService().Money(amount); };
    const std::pair<const char*, std::string> facts[] = {
        {"Type:", place.Type},
        {"Age:", fmt::format("{} years", place.Age)},
        {"Area:", fmt::format("{} sq/m", place.Area)},
        {"Building Number:", std::to_string(Building(place))},
        {"Customer Capacity:", std::to_string(place.CustomerCapacity)},
        {"Customer Traffic:",
         std::to_string(place.CustomerTrafficIndex.empty() ? 0 : place.CustomerTrafficIndex.front())},
        {"Condition:", fmt::format("{}%", place.Condition)},
        {"Business Rates:", money(place.RentBusinessRates) + " p/mo"},
        {"Electrical Appliances:", money(place.RentElectricalAppliances) + " p/mo"},
        {"Deposit:", money(place.RentDepositValue)},
        {"Rent:", money(place.RentPerMonthValue) + " p/mo"},
        {"Market Value:", money(place.MarketValue)},
    };
    cell.SetText(place.Title)
        .Set("exterior", ExteriorFolder + place.ImageName1)
        .Set("interior", InteriorFolder + Interior(place));
    // The 12 is the number of facts above, and the template needs widgets Fact0 to Fact11. A fact
    // added or removed means changing the array, this bound and the template together.
    for (int fact = 0; fact < 12; ++fact)
        cell.Find(fmt::format("Fact{}", fact)).Set("label", facts[fact].first).SetText(facts[fact].second);
    // The button is renamed after the place's title, so that each row's button can be told apart
    // by name. The tap holds a handle instead of a plain pointer and does nothing once the view
    // has gone; the const_cast is needed because this method is const and BuyBtnClicked is not.
    cell.Find("Inquire")
        .SetName("Inquire" + TovrennaUtilities::RemoveSpacesString(place.Title))
        .OnTap([self = Handle<OfficeShopListView>(const_cast<OfficeShopListView*>(this)), index] {
            if (self)
                self->BuyBtnClicked(index);
        });
}

// Only asks; no money moves until the dialog's positive button calls Rent.
void OfficeShopListView::BuyBtnClicked(int index)
{
    BusinessDataService businessDataService;
    SoundService::Instance().PlaySoundFromGameObjectAudioSource(*mainPrefabContainer);
    const Place& place = _officesAndShops.at(index);
    // Widened before use: a monthly rent of 2,000 gives 24,000, and one above 178,956,970 would no
    // longer fit an int when multiplied by 12.
    const int64_t yearly = 12 * static_cast<int64_t>(place.RentPerMonthValue);
    const Ref<BusinessData>& business = _characterBusinessData;
    const std::string money =
        model.IsGettingOfficeFirstTimeForThisBusiness
            ? "<b>Deposited Company Money</b>: " + businessDataService.Money(model.DepositedMoney)
            : "<b>Company Money</b>: " +
                  businessDataService.Money(business ? business->BusinessFinances()->BankAccountBusiness() : 0);
    ConfirmDialogUI::Ask(
        {.Title = "Property Inquiry",
         .Message = fmt::format("Do you want to rent {}? \n\n<b>Rent</b>: {} per year \n(No maintenance "
                                "costs)\n {}",
                                place.Title, businessDataService.Money(yearly), money),
         .icon = OfficeIcon,
         .PositiveButtonText = "Rent",
         .NegativeButtonText = "Cancel",
         .PositiveButtonClickAction = [self = Handle<OfficeShopListView>(this), index] {
             // The view may have been closed while the dialog was open, so the handle is tested
             // before the place is looked up again by its index.
             if (self)
                 self->Rent(index);
         }});
}

// Carries out the confirmed rental. Both refusals come before anything is handed over, so a
// refused rental leaves the offices and the founding slot as they were.
void OfficeShopListView::Rent(int index)
{
    const Place& place = _officesAndShops.at(index);
    const int64_t yearly = 12 * static_cast<int64_t>(place.RentPerMonthValue);
    const bool founding = model.IsGettingOfficeFirstTimeForThisBusiness;
    const Ref<BusinessData>& business = _characterBusinessData;
    // A founding only compares the deposit with the year's rent and takes nothing here: with
    // 24,000 due, a deposit of 23,999 is refused and one of 24,000 is enough.
    if (founding && model.DepositedMoney < yearly) {
        // The refusal once read "You have not enough money"; it is written here as meant.
        SupportPopup().LoadAndShowSupportPopupInfo(
            "Not enough money", "You don't have enough money in your deposited business bank account.");
        return Events::InteractionsService_OnClose.Raise();
    }
    if (!founding) {
        // A growing company pays the whole year at once. If the money is not taken, the rental
        // ends here without an office; if it is, the stats panel is told to refresh.
        if (!FinancesDataService().TakeMoneyFromBusiness(business, yearly, false))
            return Events::InteractionsService_OnClose.Raise();
        Events::BusinessManager_OnSetupStatsPanelUI.Raise();
    }

    ProcessPropertyTransaction(index, ShopListView::PropertyPurchaseType::Rent, 0, place.RentPerMonthValue);
    Events::CloseAllOpenViews.Raise();
    Events::InteractionsService_OnClose.Raise();
    if (!founding) {
        const std::string rent = BusinessDataService().Money(place.RentPerMonthValue);
        // Queued and written down before the popup comes up.
        QueuesDispatcher::EnqueueSupportPopupQueue(SupportPopup::Create(
            PopupType::SimplePopup, OfficeIcon, "Property Renting",
            fmt::format("You have started renting {} for {} per month. \n You can find it in your business offices and "
                        "locations view. \nMake sure to pay rent on time.",
                        place.Title, rent)));
        BusinessSteps::Story(fmt::format("I have started renting {} for {} per month.", place.Title, rent), OfficeIcon);
        SupportingMainPopupController().SetupControllerAndSpawnView();
        BusinessSteps::Raise(
            {&Events::BusinessDetailsActionsView_OnClose, &Events::BusinessOfficeLocationsView_OnClose});
    }
    // The list goes as its close button takes it, the screens' stacking count with it: left raised, the count would
    // stand one above the screens open after every rent, so that each later screen sorted a step higher than its
    // place, an obvious fault mended.
    UIViewService::DecreaseViewSortOrderIndex();
    // Comes last, because the view goes with its root object: the place and the other members must
    // not be used after it.
    mainPrefabContainer->Destroy();
}

// Passes on the office in one of two ways. A founding puts it into the global slot, overwriting an
// earlier choice, and saves nothing; a growing company receives it in its offices and the
// character is saved.
void OfficeShopListView::ProcessPropertyTransaction(int index, ShopListView::PropertyPurchaseType propertyPurchaseType,
                                                    int /*priceValue*/, int mortgageOrRentPerMonthValue)
{
    // Premises are only ever rented.
    if (propertyPurchaseType != ShopListView::PropertyPurchaseType::Rent)
        return;
    const auto office = BuildOffice(_officesAndShops.at(index));
    office->SetRentPerMonthValue(mortgageOrRentPerMonthValue);
    if (model.IsGettingOfficeFirstTimeForThisBusiness) {
        TempBuildingOfficeData() = office;
        // The founding popup may not be open; when it is, its office field gets the yearly amount,
        // twelve times the monthly one.
        if (auto* start = StartBusinessPopupView::Open())
            start->SetupOfficeField(mortgageOrRentPerMonthValue * 12);
        return;
    }
    const Ref<BusinessData>& business = _characterBusinessData;
    if (!business)
        return;
    // The logo is set before the office is added and saved, so the saved record already carries
    // it.
    office->SetBusinessLogoDesign(business->CompanyLogoDesign());
    business->AddToOffices(office);
    CharacterService().SaveMainCharacterDataToFile();
}

void OfficeShopListView::CloseBtnClicked()
{
    // Destroying the root is passed in as a callback, which leaves its timing to
    // CloseBusinessScreen.
    CloseBusinessScreen(static_cast<bool>(_mainScreenView), [this] { mainPrefabContainer->Destroy(); });
}

} // namespace TOVRENNA_FILES::Scripts
