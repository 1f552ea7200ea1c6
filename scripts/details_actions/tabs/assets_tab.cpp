/*
 * Supplies the data and cards of the assets and finances tabs. For assets, InitAssetsCells
 * flattens the player's property into _cellViews, and SetupAvailableAssetsCells then turns each
 * cell into one card, so the first must run before the second. Cards keep the order of the cells,
 * because CellClicked uses a tapped card's index to look up its cell. The finances tab has no
 * cells and writes its card straight from the player's figures.
 */
#include "engine/core/numbers.h"
#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/details_actions/details/dynamic_details_actions.h"
#include "scripts/details_actions/tabs/assets_or_occupation.h"
#include "scripts/details_actions/tabs/tab_sheet.h"
#include "scripts/details_actions/wording.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

using View = AssetsOrOccupationView;

// The values go in by position: category, type, age, condition. SetupAvailableAssetsCells reads
// them back by number, so a change of order here must be made there too. The condition stays a
// bare number, as SetupIconEmotion parses the whole of value_04; the percent sign is added only on
// the card.
template <class Vehicle>
View::CellView VehicleCell(const Vehicle& vehicle, std::string icon, std::string title)
{
    return {std::move(icon),
            std::move(title),
            vehicle.CategoryItem(),
            vehicle.Type(),
            std::to_string(vehicle.Age()),
            std::to_string(engine::ToInt(vehicle.Condition()))};
}

View::CellView CellOf(const VehicleCar& car)
{
    return VehicleCell(car, car.ImageNameFront(), car.Title());
}

View::CellView CellOf(const Boat& boat)
{
    return VehicleCell(boat, boat.IconPath(), MakeAndModel(boat));
}

View::CellView CellOf(const Aircraft& aircraft)
{
    return VehicleCell(aircraft, aircraft.IconPath(), MakeAndModel(aircraft));
}

// A house uses the same slots with other meanings: value_01 is its description and value_02 its
// house number. The suffix becomes part of the title, so a let "Villa" reads "Villa (Rented Out)".
View::CellView CellOf(const HouseData& house)
{
    View::CellView cell(house.ImageName(), house.Title() + (IsLet(house) ? " (Rented Out)" : ""), house.Description(),
                        std::to_string(house.HouseNumber()), std::to_string(house.Age()),
                        std::to_string(engine::ToInt(house.Condition())));
    cell.doesCharacterLiveInThisProperty = house.DoesCharacterLiveInThisProperty();
    return cell;
}

template <class Asset>
void AddCells(std::vector<View::CellView>& cells, const std::vector<Ref<Asset>>& owned)
{
    for (const Ref<Asset>& asset : owned) {
        View::CellView cell = CellOf(*asset);
        // Set here for every kind, since the CellOf overloads leave it empty. CellClicked hands it
        // to the details screen to name the asset.
        cell.uid = asset->UID();
        cells.push_back(std::move(cell));
    }
}

// The kinds an asset's card is told by, from the word its icon carries, in the order they are tested.
struct AssetKind {
    // Looked for inside the cell's icon, and the first match wins. CellClicked tests the same
    // words in the same order; if the two differed, a card could show one kind and open another.
    const char* word;
    // Null marks a house, which gets description and location lines and may carry the Home badge;
    // the others put this text before their category.
    const char* category;
    const char* folder;
    DetailsViewType details;
};

constexpr AssetKind AssetKinds[] = {
    {"House", nullptr, "Icons/Houses/HousesShopExteriorIcons/", DetailsViewType::AssetsHouse},
    {"car", "(Car) ", "Icons/CarIcons/", DetailsViewType::AssetsCar},
    {"boat", "(Boat) ", "Icons/Boats/", DetailsViewType::AssetsBoat},
    {"aircraft", "(Aircraft) ", "Icons/Aircrafts/", DetailsViewType::AssetsAircraft},
};

} // namespace

// Each list is appended whole and in its own order, which lets CellClicked find an asset's place
// in its list by counting earlier cells of its kind. Nothing is cleared first, so a second run
// would double the cells.
void AssetsOrOccupationView::InitAssetsCells(const MainCharacter& life)
{
    const auto& property = *life.CharacterPropertyData();
    AddCells(_cellViews, property.CarsDataList());
    AddCells(_cellViews, property.BoatsDataList());
    AddCells(_cellViews, property.AircraftsDataList());
    AddCells(_cellViews, property.HousesDataList());
}

// Every card is tappable; the tab's CellClicked tells its kind by its icon.
void AssetsOrOccupationView::SetupAvailableAssetsCells()
{
    std::vector<TabCard> cards;
    // One counter for each entry of AssetKinds, at the same position.
    int placeInKind[std::size(AssetKinds)] = {};
    for (const CellView& cell : _cellViews) {
        TabCard card{.title = cell.title, .background = CellBackground::Yellow};
        const auto kind = std::ranges::find_if(
            AssetKinds, [&cell](const AssetKind& candidate) { return engine::Contains(cell.icon, candidate.word); });
        card.isTappable = true;
        // An icon of no known kind gives a card with its title and a tap that leads nowhere. A mend of an obvious
        // fault: left as the copied card was, it would show the first asset's icon and lines under its own title.
        if (kind == std::end(AssetKinds)) {
            // Numbered by the cards already made, so an unknown icon in third place gives
            // "Asset2".
            card.name = fmt::format("Asset{}", cards.size());
            cards.push_back(std::move(card));
            continue;
        }
        // Counts within the kind: two cars followed by a boat get 0, 1 and 0.
        const int index = placeInKind[kind - std::begin(AssetKinds)]++;
        card.name = fmt::format("{}{}", engine::NameOf(kind->details), index);
        // The full path starts with "Icons/", so SetupIcon passes it on unchanged.
        card.icon = kind->folder + cell.icon;
        if (kind->category)
            card.lines = {{"Category:", kind->category + cell.value_01}, {"Type:", cell.value_02}};
        else
            card.lines = {{"Description:", cell.value_01}, {"Location (House #):", cell.value_02}};
        card.lines.push_back({"Age:", cell.value_03 + " years"});
        card.lines.push_back({"Condition:", cell.value_04 + "%"});
        if (!kind->category && cell.doesCharacterLiveInThisProperty)
            card.homeBadge = "Home";
        cards.push_back(std::move(card));
    }
    // The number is 1 although this is the tab's only section: CellClicked ignores asset taps from
    // any other. A player who owns nothing still gets the header, with no cards under it.
    sheet.sections.push_back({"My Assets", std::move(cards), 1});
}

void AssetsOrOccupationView::SetupFinancesCells()
{
    const Ref<TovrennaCharacter> player = CharacterService::GET_MainCharacterData();
    const CharacterFinances& finances = *player->CharacterFinancesData();
    TabCard card{.name = "FinancesCard", .icon = "Icons/QuestionIcons/027-money", .title = "Finances"};
    // Balance, worth, tax rate and net worth are read from the finances record; the other four are
    // totals the service works out for the player.
    card.lines = {
        {"Bank Balance:", MoneyText(finances.BankBalance())},
        {"Assets Worth:", MoneyText(finances.AssetsWorth())},
        {"Yearly Income:", MoneyText(FinancesDataService().GetTotalIncome(player))},
        {"Monthly Outflow:", MoneyText(FinancesDataService().GetTotalMonthlyExpenses(player))},
        {"Liabilities:", MoneyText(FinancesDataService().GetTotalLiabilities(player))},
        {"Mortgage:", MoneyText(FinancesDataService().GetTotalMortgageRemainingValue(player))},
        {"Tax:", PercentText(finances.TaxRate())},
        {"Net Worth:", MoneyText(finances.NetWorth())},
    };
    sheet.sections.push_back({"My Finances", {std::move(card)}, 0});
}

} // namespace TOVRENNA_FILES::Scripts
