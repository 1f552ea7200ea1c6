#include "engine/core/log.h"
#include "scripts/details_actions/details/dynamic_details_actions_view.h"
#include "scripts/details_actions/details/subjects/subject_steps.h"
#include "scripts/foundation/pronoun_service.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

using enum InteractionType;

// Entries go by their titles, home by home in the order of the list.
void RemoveActionsThatDoNotApply(MenuEntries& actions, const HouseData& house)
{
    const auto remove = [&actions](std::initializer_list<std::string_view> titles) {
        std::erase_if(actions,
                      [&](const InteractionsStructureData& entry) { return engine::Has(titles, entry.Title()); });
    };
    const PropertyOwnerType tenure = house.PropertyOwner();
    if (house.DoesCharacterLiveInThisProperty())
        remove({"Choose This House To Live In"});
    if (tenure == PropertyOwnerType::Own)
        remove({"Pay Off Mortgage"});
    else if (tenure == PropertyOwnerType::Rent)
        remove({"Sell Property", "Change Ownership", "Pay Off Mortgage", "Rename Property", "Rent It Out"});
    else if (tenure == PropertyOwnerType::Mortgage)
        remove({"Change Ownership"});
    if (IsLet(house))
        remove({"Choose This House To Live In", "Rent It Out", "View Garage", "Visit Property"});
    if ((tenure == PropertyOwnerType::Own || tenure == PropertyOwnerType::Mortgage) &&
        !house.IsPropertyBeingRentedOut())
        remove({"End Rent Contract"});
    if (house.HasPaidAllMortgageValue())
        remove({"Pay Off Mortgage"});
}

// "$250,000 (+25%)", against the price that was paid.
std::string ValueOf(const HouseData& house)
{
    const int64_t value = house.ValuePrice();
    const int64_t paid = house.OriginalPurchasePrice();
    if (paid < 1)
        return MoneyText(value);
    const engine::Decimal ratio = engine::Decimal(std::abs(value - paid)) / paid;
    const engine::Decimal percent = engine::Decimal(std::abs(value - paid) * 100) / paid;
    engine::Log(fmt::format("calcDiff: {}", value - paid));
    engine::Log("calcDiffAbs: " + ratio.ToString());
    engine::Log("percentChanged: " + std::to_string(percent.Round().ToInt64()));
    return fmt::format("{} ({}{}%)", MoneyText(value), paid < value ? "+" : "-", percent.Round().ToInt64());
}

std::vector<DetailsLine> LinesOf(const HouseData& house)
{
    const std::string age = YearsText(house.Age());
    if (house.PropertyOwner() == PropertyOwnerType::Rent)
        return {{"Description:", house.Description()},
                {"Age:", age},
                {"Monthly Payment:", MoneyText(house.RentalPaymentPerMonth())},
                {"Years Living Here:", std::to_string(house.YearsAtProperty())},
                {"Location:", house.Location()}};

    const bool isMortgaged = house.PropertyOwner() == PropertyOwnerType::Mortgage;
    std::vector<DetailsLine> lines = {
        {"Description:", house.Description()},
        {"Age:", isMortgaged ? age : fmt::format("{} ({})", age, house.YearsAtProperty())},
        {"Current Value:", ValueOf(house)},
        {"Maintenance Cost:", MoneyText(house.MaintenanceCost()) + " p/mo"},
        {"Location:", house.Location()},
    };
    if (isMortgaged) {
        lines.push_back({"Mortgage p/m:", MoneyText(house.MortgagePaymentPerMonth())});
        lines.push_back({"Mortgage Remaining:", MoneyText(house.MortgageValueRemaining())});
    }
    return lines;
}

std::string TenancyOf(const PropertyTenant& tenant)
{
    PronounService pronouns;
    return fmt::format(" (Rented Out to {} family ({} {}, {} {}) for {} p/m)", tenant.LastName(), tenant.AdultsNum(),
                       pronouns.AdultsKidsSinglePlural(tenant.AdultsNum(), true), tenant.KidsNum(),
                       pronouns.AdultsKidsSinglePlural(tenant.KidsNum(), false), MoneyText(tenant.RentPerMonth()));
}

// Every home whose UID holds the screen's, in list order. A UID names one home; the screen reopened without one takes
// the home at its place in the list.
std::vector<Ref<HouseData>> HomesIn(const DynamicDetailsActionsModel& model)
{
    const auto& owned = CurrentLife()->CharacterPropertyData()->HousesDataList();
    if (!model.UIDInUse.empty())
        return engine::Where(owned,
                             [&](const Ref<HouseData>& home) { return engine::Contains(home->UID(), model.UIDInUse); });
    if (const Ref<HouseData> home = FindAsset(owned, model))
        return {home};
    return {};
}

} // namespace

// Each home takes away the actions that do not apply to it.
void DynamicDetailsActionsView::InitData_AssetsHouse()
{
    _interactionsStructureData = InteractionsStructureDataService().GetInteractions_AssetHouse();
    for (const Ref<HouseData>& house : HomesIn(_viewController->Model))
        RemoveActionsThatDoNotApply(_interactionsStructureData, *house);
}

// Each home adds its lines; the titles, picture and ring are the last one's.
void DynamicDetailsActionsView::SetupView_AssetsHouse()
{
    sheet.backdrop.reset();
    for (const Ref<HouseData>& house : HomesIn(_viewController->Model)) {
        LogWhereabouts("house", house->Location());
        SettleLocation(*house);
        sheet.mainTitle = house->PropertyOwner() == PropertyOwnerType::Rent ? "Rental Property" : "My Property";
        sheet.title = house->Title();
        sheet.icon = IconOf(*house);
        const std::vector<DetailsLine> lines = LinesOf(*house);
        sheet.lines.insert(sheet.lines.end(), lines.begin(), lines.end());
        if (IsLet(*house)) {
            sheet.mainTitle = "Property (Rented Out)";
            sheet.title += TenancyOf(*house->PropertyTenant());
        }
        sheet.rings = {{"Condition", static_cast<double>(house->Condition())}};
        sheet.executeUnder =
            WhileOwned(house, &PropertyData::HousesDataList, &InteractionsService::ExecuteInteractionActivity_House);
    }
}

// A home's screen opens also when no home holds its UID, with the layout's texts over the whole list; its taps then go
// nowhere, an obvious fault mended (they would sell or repair nothing). Reopened without a UID, it opens only on a
// home.
std::optional<DetailsSheet> DescribeHouse(const DynamicDetailsActionsModel& model)
{
    if (model.UIDInUse.empty() && HomesIn(model).empty())
        return std::nullopt;
    return DetailsSheet{};
}

} // namespace TOVRENNA_FILES::Scripts
