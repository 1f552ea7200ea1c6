#include "scripts/character/character_service.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/details_actions/details/dynamic_details_actions.h"
#include "scripts/details_actions/tabs/tab_sheet.h"
#include "scripts/details_actions/wording.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

template <class Vehicle>
CellView VehicleCell(const Vehicle& vehicle, std::string title, std::string_view kind)
{
    return {.title = std::move(title),
            .lines = {{"Category:", fmt::format("({}) {}", kind, vehicle.CategoryItem())}, {"Type:", vehicle.Type()}}};
}

CellView CellOf(const VehicleCar& car)
{
    return VehicleCell(car, car.Title(), "Car");
}

CellView CellOf(const Boat& boat)
{
    return VehicleCell(boat, MakeAndModel(boat), "Boat");
}

CellView CellOf(const Aircraft& aircraft)
{
    return VehicleCell(aircraft, MakeAndModel(aircraft), "Aircraft");
}

CellView CellOf(const HouseData& house)
{
    return {
        .title = house.Title() + (IsLet(house) ? " (Rented Out)" : ""),
        .lines = {{"Description:", house.Description()}, {"Location (House #):", std::to_string(house.HouseNumber())}},
        .badge = house.DoesCharacterLiveInThisProperty() ? "Home" : "",
    };
}

// A tap opens the asset's details by the kind of record its card was made from. That is the kind the card's icon
// names, since every icon carries its word ("Houses", "car_", "boat_", "aircraft_"), so the icon is not read back to
// learn it. The index handed on is the asset's place in its own list, which the details read when the asset has no
// UID: its place among all the tab's cards would open another asset of that kind, or none.
template <class Asset>
void AddCells(std::vector<CellView>& cells, const std::vector<Ref<Asset>>& owned, DetailsViewType type)
{
    for (int index = 0; const Ref<Asset>& asset : owned) {
        CellView cell = CellOf(*asset);
        cell.name = fmt::format("{}{}", engine::NameOf(type), index);
        cell.icon = IconOf(*asset);
        cell.background = CellBackground::Yellow;
        cell.lines.push_back({"Age:", YearsText(asset->Age())});
        cell.lines.push_back({"Condition:", PercentText(asset->Condition())});
        cell.onTap = [details = DynamicDetailsActionsController(type, "", index++, asset->UID())] {
            details.SetupControllerAndSpawnView();
        };
        cells.push_back(std::move(cell));
    }
}

} // namespace

TabSheet DescribeAssetsTab()
{
    const auto property = CharacterService::GET_MainCharacterData()->CharacterPropertyData();
    std::vector<CellView> cells;
    AddCells(cells, property->CarsDataList(), DetailsViewType::AssetsCar);
    AddCells(cells, property->BoatsDataList(), DetailsViewType::AssetsBoat);
    AddCells(cells, property->AircraftsDataList(), DetailsViewType::AssetsAircraft);
    AddCells(cells, property->HousesDataList(), DetailsViewType::AssetsHouse);
    return {"Assets", {{"My Assets", std::move(cells), 1}}};
}

TabSheet DescribeFinancesTab()
{
    const Ref<TovrennaCharacter> player = CharacterService::GET_MainCharacterData();
    const CharacterFinances& finances = *player->CharacterFinancesData();
    CellView card{.name = "FinancesCard", .icon = "Icons/QuestionIcons/027-money", .title = "Finances"};
    card.lines = {
        {"Bank Balance:", MoneyText(finances.BankBalance())},
        {"Assets Worth:", MoneyText(finances.AssetsWorth())},
        {"Yearly Income:", MoneyText(FinancesDataService::GetTotalIncome(player))},
        {"Monthly Outflow:", MoneyText(FinancesDataService::GetTotalMonthlyExpenses(player))},
        {"Liabilities:", MoneyText(FinancesDataService::GetTotalLiabilities(player))},
        {"Mortgage:", MoneyText(FinancesDataService::GetTotalMortgageRemainingValue(player))},
        {"Tax:", PercentText(finances.TaxRate())},
        {"Net Worth:", MoneyText(finances.NetWorth())},
    };
    return {"Finances", {{"My Finances", {std::move(card)}}}};
}

} // namespace TOVRENNA_FILES::Scripts
