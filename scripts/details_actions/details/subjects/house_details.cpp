#include "engine/core/log.h"
#include "scripts/details_actions/details/subjects/subject_steps.h"
#include "scripts/foundation/pronoun_service.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

using enum InteractionType;

MenuEntries ActionsOf(const HouseData& house)
{
    MenuEntries actions = InteractionsStructureDataService::GetInteractions_AssetHouse();
    const PropertyOwnerType tenure = house.PropertyOwner();
    if (house.DoesCharacterLiveInThisProperty())
        RemoveActions(actions, {HouseAsset_SelectDefaultHome});
    if (tenure != PropertyOwnerType::Mortgage || house.HasPaidAllMortgageValue())
        RemoveActions(actions, {HouseAsset_PayOffMortgageProperty});
    if (tenure != PropertyOwnerType::Own)
        RemoveActions(actions, {HouseAsset_ChangeOwnershipProperty});
    if (tenure == PropertyOwnerType::Rent)
        RemoveActions(actions, {HouseAsset_SellProperty, HouseAsset_RenameProperty, HouseAsset_RentOutProperty});
    else if (!house.IsPropertyBeingRentedOut())
        RemoveActions(actions, {HouseAsset_EndRentContractProperty});
    if (IsLet(house))
        RemoveActions(actions, {HouseAsset_SelectDefaultHome, HouseAsset_RentOutProperty, HouseAsset_ManageGarageCars,
                                HouseAsset_VisitProperty});
    return actions;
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
    return fmt::format(" (Rented Out to {} family ({} {}, {} {}) for {} p/m)", tenant.LastName(), tenant.AdultsNum(),
                       PronounService::AdultsKidsSinglePlural(tenant.AdultsNum(), true), tenant.KidsNum(),
                       PronounService::AdultsKidsSinglePlural(tenant.KidsNum(), false),
                       MoneyText(tenant.RentPerMonth()));
}

} // namespace

std::optional<DetailsSheet> DescribeHouse(const DynamicDetailsActionsModel& model)
{
    const Ref<HouseData> house = FindAsset(CurrentLife()->CharacterPropertyData()->HousesDataList(), model);
    if (!house)
        return std::nullopt;

    LogWhereabouts("house", house->Location());
    SettleLocation(*house);
    DetailsSheet sheet{
        .mainTitle = house->PropertyOwner() == PropertyOwnerType::Rent ? "Rental Property" : "My Property",
        .title = house->Title(),
        .icon = IconOf(*house),
        .lines = LinesOf(*house),
        .rings = {{"Condition", static_cast<double>(house->Condition())}},
        .actions = ActionsOf(*house),
        .executeUnder =
            WhileOwned(house, &PropertyData::HousesDataList, InteractionsService::ExecuteInteractionActivity_House),
        .isUnavailable = GrayWhenElsewhere(
            house->Location(), {HouseAsset_RenameProperty, HouseAsset_ManageTenants, HouseAsset_ManageGarageCars,
                                HouseAsset_PayOffMortgageProperty, HouseAsset_RentOutProperty, HouseAsset_SellProperty,
                                HouseAsset_EndRentContractProperty, HouseAsset_ChangeOwnershipProperty}),
    };
    if (IsLet(*house)) {
        sheet.mainTitle = "Property (Rented Out)";
        sheet.title += TenancyOf(*house->PropertyTenant());
    }
    return sheet;
}

} // namespace TOVRENNA_FILES::Scripts
