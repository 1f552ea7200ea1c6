// The shop's catalogue readers: each kind's catalogue read into the offers that the cards show.
#include "scripts/property/shop/shop_list.h"

#include "engine/core/lists.h"
#include "engine/core/random_order.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/foundation/content/load_json_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/records/clothes_outfit_type.h"
#include "scripts/property/records/houses_reserved_data.h"

#include <algorithm>
#include <fmt/core.h>
#include <optional>

namespace TOVRENNA_FILES::Scripts {
namespace {

using CellView = ShopListView::CellView;
using Cells = std::vector<CellView>;
using Catalogues = LoadJsonService;

// The upper end of a catalogue's range is never drawn.
int Draw(const std::vector<int>& range)
{
    return SharedRandom().Next(range.at(0), range.at(1));
}

int64_t Draw(const std::vector<int64_t>& range)
{
    return ProbabilityAndRandomizerService().GetRandomLong(range.at(0), range.at(1));
}

int DrawCondition()
{
    return SharedRandom().Next(30, 100);
}

// Weapons and items, whose cells are read alike.
template <class Entry>
Cells GoodsCells(const std::vector<Entry>& catalogue)
{
    Cells cells;
    for (const Entry& entry : catalogue) {
        const int condition = DrawCondition();
        cells.emplace_back(entry.Title, entry.CategoryItem, entry.ImageName, "", entry.Description, 0, condition, 0, 0,
                           Draw(entry.PriceRange), entry.PrefabName);
    }
    return cells;
}

// Every pet's sex is drawn; a farm breed that names one keeps it.
std::string FarmBreedSex(std::string_view breed, std::string drawn)
{
    if (engine::IsOneOf<std::string_view>(breed, {"Bull", "Rooster", "Ram"}))
        return "Male";
    if (engine::IsOneOf<std::string_view>(breed, {"Chicken", "Cow", "Sheep"}))
        return "Female";
    return drawn;
}

// Cats, dogs and farm animals, whose cells are read alike.
template <class Breed>
Cells PetCells(const std::vector<Breed>& catalogue, const char* species, bool isFarm)
{
    Cells cells;
    for (const auto& entry : catalogue) {
        const bool isMale = SharedRandom().Next(2) == 1;
        const int age = SharedRandom().Next(15);
        const int upkeep = Draw(entry.MonthlyExpenseRange);
        CellView cell(entry.Breed, species, entry.ImageIcon, "", isMale ? "Male" : "Female", age, 0, 0, upkeep,
                      Draw(entry.PriceRange), entry.PrefabName);
        if (isFarm)
            cell.value_01 = FarmBreedSex(entry.Breed, std::move(cell.value_01));
        cells.push_back(std::move(cell));
    }
    return cells;
}

// The shop only reads the city's table. A number that the table does not hold is nobody's to sell.
const bool* Reservation(int houseNumber)
{
    const HousesReservedData& city = *CharacterService::GET_MainCharacterData()->HousesReservedData();
    return city.ReservedHousesInCityLondon().Find(houseNumber);
}

bool IsFree(int houseNumber)
{
    const bool* taken = Reservation(houseNumber);
    return taken && !*taken;
}

bool IsTaken(int houseNumber)
{
    const bool* taken = Reservation(houseNumber);
    return taken && *taken;
}

using Street = std::pair<int, int>;

// A street is drawn, then a number of it, again and again until the number is free. A flat whose streets are all taken
// has no number to be drawn, and is left out of the listing so that the listing ends.
std::optional<int> DrawFreeNumber(std::initializer_list<Street> streets)
{
    const bool anyFree = std::ranges::any_of(streets, [](const Street& street) {
        for (int number = street.first; number <= street.second; ++number)
            if (IsFree(number))
                return true;
        return false;
    });
    if (!anyFree)
        return std::nullopt;
    while (true) {
        const Street& street = *(streets.begin() + SharedRandom().Next(engine::Count(streets)));
        const int number = SharedRandom().Next(street.first, street.second + 1);
        if (IsFree(number))
            return number;
    }
}

std::string ExteriorOfFlat(int number)
{
    constexpr std::pair<int, const char*> LastNumbers[] = {
        {5, "1_5"},    {10, "6_10"},     {13, "11_13"},    {22, "14_22"},   {25, "23_25"},
        {31, "26_28"}, {36, "32_36"},    {41, "37_41"},    {46, "42_46"},   {51, "47_51"},
        {56, "52_56"}, {505, "502_505"}, {701, "700_701"}, {703, "702_703"}};
    const auto* block = std::ranges::find_if(LastNumbers, [=](const auto& one) { return number <= one.first; });
    return std::string("House_flats") + block->second;
}

// False when the city has no such flat left.
bool PlaceFlat(CellView& cell, int bedrooms)
{
    const bool isSmall = bedrooms == 1;
    const auto number = isSmall ? DrawFreeNumber({{1, 22}, {502, 505}, {700, 703}}) : DrawFreeNumber({{23, 56}});
    if (!number)
        return false;
    cell.value_01 = std::to_string(*number);
    cell.iconLeft = ExteriorOfFlat(*number);
    cell.iconRight = fmt::format("interior_flat{}br_scene{}", bedrooms, cell.value_07.back());
    cell.value_05 = isSmall ? SharedRandom().Next(100, 1000) : SharedRandom().Next(500, 2000);
    return true;
}

// The three large houses, each tied to its number in the city.
constexpr std::pair<std::string_view, int> Landmarks[] = {{"House_9", 101}, {"House_7", 102}, {"House_8", 103}};

// Gives a home its place in the city and its upkeep; false for a flat that has no place left.
bool Place(CellView& cell)
{
    const std::string_view scene = cell.value_07;
    if (engine::IsOneOf<std::string_view>(scene, {"House_1", "House_2", "House_3"}))
        return PlaceFlat(cell, 1);
    if (engine::IsOneOf<std::string_view>(scene, {"House_4", "House_5"}))
        return PlaceFlat(cell, 3);

    if (std::ranges::find(Landmarks, scene, &std::pair<std::string_view, int>::first) != std::end(Landmarks))
        cell.value_05 = SharedRandom().Next(2000, 5000);
    return true;
}

struct ClothesRail {
    InteractionType menu;
    ClothesOutfitType slot;
    const char* folder;
};

constexpr ClothesRail ClothesRails[] = {
    {InteractionType::ShopClothesMenu_Accessories, ClothesOutfitType::Accessory, "Accessory"},
    {InteractionType::ShopClothesMenu_Hats, ClothesOutfitType::Hat, "Hats"},
    {InteractionType::ShopClothesMenu_Pants, ClothesOutfitType::Pants, "Pants"},
    {InteractionType::ShopClothesMenu_Shirts, ClothesOutfitType::Shirt, "Shirts"},
    {InteractionType::ShopClothesMenu_Shoes, ClothesOutfitType::Shoes, "Shoes"}};

} // namespace

void ShopListView::InitCells()
{
    switch (Model().ViewType) {
    case ShopType::Cars: InitCells_Cars(); break;
    case ShopType::Boats: InitCells_Boats(); break;
    case ShopType::Aircrafts: InitCells_Aircrafts(); break;
    case ShopType::Weapons: InitCells_Weapons(); break;
    case ShopType::Items: InitCells_Items(); break;
    case ShopType::Clothes: InitCells_Clothes(); break;
    case ShopType::Cats: InitCells_Cats(); break;
    case ShopType::FarmAnimals: InitCells_FarmAnimals(); break;
    case ShopType::Dogs: InitCells_Dogs(); break;
    case ShopType::Houses: InitCells_Houses(); break;
    default: break;
    }
    // Every cell draws a key, in the order they were read, and the cells stand by their keys; the boats and aircraft
    // keep the order of their catalogues.
    engine::OrderByRandomKeys(SharedRandom(), _cellViews);
}

// A car draws its age and condition before its upkeep and price; a boat or an aircraft the other way round.
void ShopListView::InitCells_Cars()
{
    if (Model().ViewType != ShopType::Cars)
        return;
    cars = Catalogues().LoadJSON_Cars();
    for (const auto& entry : cars) {
        const int age = SharedRandom().Next(1, 35);
        const int condition = DrawCondition();
        const int upkeep = Draw(entry.MaintenanceRange);
        const int price = Draw(entry.PriceRange);
        _cellViews.emplace_back(entry.Title, entry.CategoryItem, entry.ImageNameFront, entry.ImageNameRear, entry.Type,
                                age, condition, entry.TopSpeed, upkeep, price, entry.PrefabName);
        carPaints[entry.Title] = entry.SpecialUse;
    }
}

void ShopListView::InitCells_Boats()
{
    if (Model().ViewType != ShopType::Boats)
        return;
    boats = Catalogues().LoadJSON_Boats();
    for (const auto& entry : boats) {
        const int upkeep = Draw(entry.MaintenanceRange);
        const int64_t price = Draw(entry.PriceRange);
        const int age = SharedRandom().Next(1, 35);
        const int condition = DrawCondition();
        _boatsToBeUsed.push_back(New<Boat>(entry.Title, entry.Description, entry.Make, entry.Model, entry.CategoryItem,
                                           entry.Type, entry.PassengerCapacity, entry.MaxSpeedKnots, entry.LengthFeet,
                                           upkeep, price, age, condition, entry.IconName, entry.PrefabName));
    }
}

void ShopListView::InitCells_Aircrafts()
{
    if (Model().ViewType != ShopType::Aircrafts)
        return;
    aircrafts = Catalogues().LoadJSON_Aircrafts();
    for (const auto& entry : aircrafts) {
        const int upkeep = Draw(entry.MaintenanceRange);
        const int64_t price = Draw(entry.PriceRange);
        const int age = SharedRandom().Next(1, 35);
        const int condition = DrawCondition();
        _aircraftsToBeUsed.push_back(New<Aircraft>(entry.Title, entry.Description, entry.Make, entry.Model,
                                                   entry.CategoryItem, entry.Type, entry.PassengerCapacity,
                                                   entry.TopSpeed, entry.MaxAltitude, entry.Range, upkeep, price, age,
                                                   condition, entry.IconName, entry.PrefabName));
    }
}

void ShopListView::InitCells_Weapons()
{
    if (Model().ViewType != ShopType::Weapons)
        return;
    weapons = Catalogues().LoadJSON_NewWeapons();
    _cellViews = GoodsCells(weapons);
}

void ShopListView::InitCells_Items()
{
    if (Model().ViewType != ShopType::Items)
        return;
    items = Catalogues().LoadJSON_Items();
    _cellViews = GoodsCells(items);
}

void ShopListView::InitCells_Clothes()
{
    if (Model().ViewType != ShopType::Clothes)
        return;
    // The player's sex is the catalogue's and the pictures' folder, even for a rail that lists nothing.
    const GenderType gender = CharacterService::GET_MainCharacterData()->Gender();
    _genderString = gender == GenderType::Male ? "Male" : "Female";
    const ClothesRail* rail = std::ranges::find(ClothesRails, Model().InteractType, &ClothesRail::menu);
    if (rail == std::end(ClothesRails))
        return;
    const auto catalogue = Catalogues().LoadJSON_Clothes(gender, rail->slot);
    _clothesFolderPath = rail->folder;
    for (const auto& entry : catalogue)
        _cellViews.emplace_back(entry.Title, entry.CategoryItem, entry.ImageName, "", entry.Description,
                                entry.InternalItemIndex, 0, 0, 0, Draw(entry.PriceRange), "");
}

void ShopListView::InitCells_Cats()
{
    if (Model().ViewType != ShopType::Cats)
        return;
    cats = Catalogues().LoadJSON_NewCats();
    _cellViews = PetCells(cats, "Cat", false);
}

void ShopListView::InitCells_FarmAnimals()
{
    if (Model().ViewType != ShopType::FarmAnimals)
        return;
    farmAnimals = Catalogues().LoadJSON_FarmAnimals();
    _cellViews = PetCells(farmAnimals, "Farm Animal", true);
}

void ShopListView::InitCells_Dogs()
{
    if (Model().ViewType != ShopType::Dogs)
        return;
    dogs = Catalogues().LoadJSON_NewDogs();
    _cellViews = PetCells(dogs, "Dog", false);
}

void ShopListView::InitCells_Houses()
{
    if (Model().ViewType != ShopType::Houses)
        return;
    houses = Catalogues().LoadJSON_NewHouses();
    for (const auto& entry : houses) {
        CellView cell(entry.Title, entry.Description, entry.ImageName1, entry.ImageName2,
                      std::to_string(entry.HouseNumber), 0, 0, 0, 0, 0, entry.SceneName);
        const bool isListed = Place(cell);
        cell.value_02 = SharedRandom().Next(100);
        cell.value_03 = DrawCondition();
        cell.value_06 = Draw(entry.PriceRange);
        if (isListed)
            _cellViews.push_back(std::move(cell));
    }
    // A large house whose number is taken is sold no more, whatever number its catalogue row gives it.
    for (const auto& [landmark, number] : Landmarks)
        if (IsTaken(number))
            std::erase_if(_cellViews, [&](const CellView& cell) { return cell.value_07 == landmark; });
}

} // namespace TOVRENNA_FILES::Scripts
