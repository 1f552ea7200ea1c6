#include "scripts/details_actions/details/subjects/subject_steps.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

using Menus = InteractionsStructureDataService;

// From another city a vehicle can only be sold or given away.
// A car reopened by its place in the list, without its UID, writes no whereabouts. It still takes the player's place
// when it has none, an obvious fault mended: a car without a place would stand in no city, and every action of it but
// selling and giving it away would stay greyed for good.
template <class Vehicle>
DetailsSheet DescribeVehicle(Vehicle& vehicle, std::string_view kind, std::string type, DetailsLine speed,
                             InteractionType sale, bool isKnownByUid = true)
{
    if (isKnownByUid)
        LogWhereabouts(kind, vehicle.Location());
    SettleLocation(vehicle);
    return {
        .icon = IconOf(vehicle),
        .lines = {{"Type:", std::move(type)},
                  {"Age:", YearsText(vehicle.Age())},
                  std::move(speed),
                  {"Maintenance Cost:", MoneyText(vehicle.MaintenanceCost()) + " p/mo"},
                  {"Location:", vehicle.Location()}},
        .rings = {{"Condition", static_cast<double>(vehicle.Condition())}},
        .isUnavailable =
            GrayWhenElsewhere(vehicle.Location(), {sale, InteractionType::HouseAsset_ChangeOwnershipProperty}),
    };
}

std::string TypeOf(const TransportAsset& craft)
{
    return fmt::format("{} ({})", craft.Title(), craft.CategoryItem());
}

// "Parked at street parking (Leeds, United Kingdom)" or "Parked at house #3 (...)". A car found by its place in the
// list, without its UID, is said to be at home.
std::string ParkingOf(const VehicleCar& car, bool isKnownByUid)
{
    const int house = car.ParkedAtHouseNumber();
    if (!isKnownByUid)
        return "Parked at home (" + car.Location() + ")";
    return fmt::format("Parked at {} ({})", house < 1 ? "street parking" : fmt::format("house #{}", house),
                       car.Location());
}

} // namespace

std::optional<DetailsSheet> DescribeCar(const DynamicDetailsActionsModel& model)
{
    LogAssetUid(model);
    const Ref<VehicleCar> car = FindAsset(CurrentLife()->CharacterPropertyData()->CarsDataList(), model);
    if (!car)
        return NotOwned(model, Menus::GetInteractions_VehicleCar());

    DetailsSheet sheet = DescribeVehicle(*car, "car", fmt::format("({}) {}", car->Type(), car->CategoryItem()),
                                         {"Top Speed:", fmt::format("{} MPH", car->TopSpeed())},
                                         InteractionType::VehicleAsset_SellCar, !model.UIDInUse.empty());
    sheet.mainTitle = "My Car";
    sheet.title = car->Title();
    sheet.lines.back().value = ParkingOf(*car, !model.UIDInUse.empty());
    sheet.actions = Menus::GetInteractions_VehicleCar();
    sheet.executeUnder =
        WhileOwned(car, &PropertyData::CarsDataList, InteractionsService::ExecuteInteractionActivity_Car);
    return sheet;
}

std::optional<DetailsSheet> DescribeBoat(const DynamicDetailsActionsModel& model)
{
    LogAssetUid(model);
    const Ref<Boat> boat = FindAsset(CurrentLife()->CharacterPropertyData()->BoatsDataList(), model);
    if (!boat)
        return NotOwned(model, Menus::GetInteractions_Boat());

    DetailsSheet sheet =
        DescribeVehicle(*boat, "boat", TypeOf(*boat), {"Max Speed:", fmt::format("{} knots", boat->MaxSpeedKnots())},
                        InteractionType::BoatAsset_Sell);
    sheet.mainTitle = "My Boat";
    sheet.title = MakeAndModel(*boat);
    sheet.actions = Menus::GetInteractions_Boat();
    sheet.executeUnder =
        WhileOwned(boat, &PropertyData::BoatsDataList, InteractionsService::ExecuteInteractionActivity_Boat);
    return sheet;
}

std::optional<DetailsSheet> DescribeAircraft(const DynamicDetailsActionsModel& model)
{
    LogAssetUid(model);
    const Ref<Aircraft> aircraft = FindAsset(CurrentLife()->CharacterPropertyData()->AircraftsDataList(), model);
    if (!aircraft)
        return NotOwned(model, Menus::GetInteractions_Aircraft());

    DetailsSheet sheet = DescribeVehicle(*aircraft, "aircraft", TypeOf(*aircraft),
                                         {"Top Speed:", fmt::format("{} MPH", aircraft->TopSpeed())},
                                         InteractionType::AircraftAsset_Sell);
    sheet.mainTitle = "My Aircraft";
    sheet.title = MakeAndModel(*aircraft);
    sheet.actions = Menus::GetInteractions_Aircraft();
    sheet.executeUnder = WhileOwned(aircraft, &PropertyData::AircraftsDataList,
                                    InteractionsService::ExecuteInteractionActivity_Aircraft);
    return sheet;
}

} // namespace TOVRENNA_FILES::Scripts
