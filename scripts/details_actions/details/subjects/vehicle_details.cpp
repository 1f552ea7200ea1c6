#include "scripts/details_actions/details/dynamic_details_actions_view.h"
#include "scripts/details_actions/details/subjects/subject_steps.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

using Menus = InteractionsStructureDataService;

// A car reopened by its place in the list, without its UID, writes no whereabouts. It still takes the player's place
// when it has none, an obvious fault mended: a car without a place would stand in no city, and every action of it but
// selling and giving it away would stay greyed for good.
template <class Vehicle>
DetailsSheet DescribeVehicle(Vehicle& vehicle, std::string_view kind, std::string type, DetailsLine speed,
                             bool isKnownByUid = true)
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

// Fills the sheet's texts, icon and ring from one vehicle; the actions stay as the data step took them.
void Fill(DetailsSheet& sheet, DetailsSheet described)
{
    sheet = std::move(described);
}

} // namespace

// Each vehicle screen takes its kind's actions whole; nothing is removed from them.
void DynamicDetailsActionsView::InitData_AssetsCar()
{
    _interactionsStructureData = Menus().GetInteractions_VehicleCar();
}

void DynamicDetailsActionsView::SetupView_AssetsCar()
{
    const DynamicDetailsActionsModel& model = _viewController->Model;
    LogAssetUid(model);
    sheet.backdrop.reset();
    const Ref<VehicleCar> car = FindAsset(CurrentLife()->CharacterPropertyData()->CarsDataList(), model);
    if (!car)
        return;
    DetailsSheet described =
        DescribeVehicle(*car, "car", fmt::format("({}) {}", car->Type(), car->CategoryItem()),
                        {"Top Speed:", fmt::format("{} MPH", car->TopSpeed())}, !model.UIDInUse.empty());
    described.mainTitle = "My Car";
    described.title = car->Title();
    described.lines.back().value = ParkingOf(*car, !model.UIDInUse.empty());
    described.executeUnder =
        WhileOwned(car, &PropertyData::CarsDataList, &InteractionsService::ExecuteInteractionActivity_Car);
    Fill(sheet, std::move(described));
}

void DynamicDetailsActionsView::InitData_AssetsBoat()
{
    _interactionsStructureData = Menus().GetInteractions_Boat();
}

void DynamicDetailsActionsView::SetupView_AssetsBoat()
{
    LogAssetUid(_viewController->Model);
    sheet.backdrop.reset();
    const Ref<Boat> boat = FindAsset(CurrentLife()->CharacterPropertyData()->BoatsDataList(), _viewController->Model);
    if (!boat)
        return;
    DetailsSheet described =
        DescribeVehicle(*boat, "boat", TypeOf(*boat), {"Max Speed:", fmt::format("{} knots", boat->MaxSpeedKnots())});
    described.mainTitle = "My Boat";
    described.title = MakeAndModel(*boat);
    described.executeUnder =
        WhileOwned(boat, &PropertyData::BoatsDataList, &InteractionsService::ExecuteInteractionActivity_Boat);
    Fill(sheet, std::move(described));
}

void DynamicDetailsActionsView::InitData_AssetsAircraft()
{
    _interactionsStructureData = Menus().GetInteractions_Aircraft();
}

void DynamicDetailsActionsView::SetupView_AssetsAircraft()
{
    LogAssetUid(_viewController->Model);
    sheet.backdrop.reset();
    const Ref<Aircraft> aircraft =
        FindAsset(CurrentLife()->CharacterPropertyData()->AircraftsDataList(), _viewController->Model);
    if (!aircraft)
        return;
    DetailsSheet described = DescribeVehicle(*aircraft, "aircraft", TypeOf(*aircraft),
                                             {"Top Speed:", fmt::format("{} MPH", aircraft->TopSpeed())});
    described.mainTitle = "My Aircraft";
    described.title = MakeAndModel(*aircraft);
    described.executeUnder = WhileOwned(aircraft, &PropertyData::AircraftsDataList,
                                        &InteractionsService::ExecuteInteractionActivity_Aircraft);
    Fill(sheet, std::move(described));
}

// A vehicle's screen opens also when no vehicle holds its UID (its taps then go nowhere, see subject_steps.h); reopened
// without one, it opens only on a vehicle at its place in the list.
std::optional<DetailsSheet> DescribeCar(const DynamicDetailsActionsModel& model)
{
    if (model.UIDInUse.empty() && !FindAsset(CurrentLife()->CharacterPropertyData()->CarsDataList(), model))
        return std::nullopt;
    return DetailsSheet{};
}

std::optional<DetailsSheet> DescribeBoat(const DynamicDetailsActionsModel& model)
{
    if (model.UIDInUse.empty() && !FindAsset(CurrentLife()->CharacterPropertyData()->BoatsDataList(), model))
        return std::nullopt;
    return DetailsSheet{};
}

std::optional<DetailsSheet> DescribeAircraft(const DynamicDetailsActionsModel& model)
{
    if (model.UIDInUse.empty() && !FindAsset(CurrentLife()->CharacterPropertyData()->AircraftsDataList(), model))
        return std::nullopt;
    return DetailsSheet{};
}

} // namespace TOVRENNA_FILES::Scripts
