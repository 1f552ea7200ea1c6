/*
 * Builds what a shop has on sale: reads the catalogue for the requested kind, turns its entries
 * into offers with drawn figures, and shuffles the result unless it is boats or aircraft.
 * ShopStock::InitCells is the entry point; it hands the kind to ReadCatalogue, which picks the
 * title, the icon folders and the reader for that kind. Nearly every draw comes from the one
 * shared random generator, so the order of the draws decides which offer gets which number. Homes
 * also consult the main character's table of reserved houses, which is read here and never
 * written.
 */
#include "scripts/property/shop/shop_stock.h"

#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/details_actions/wording.h"
#include "scripts/foundation/content/load_json_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/records/clothes_outfit_type.h"
#include "scripts/property/records/houses_reserved_data.h"

#include <algorithm>
#include <fmt/core.h>
#include <numeric>
#include <optional>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Offers = std::vector<ShopOffer>;
using Catalogues = LoadJsonService;

// The upper end of a catalogue's range is never drawn.
int Draw(const std::vector<int>& range)
{
    // at() throws std::out_of_range when a range has fewer than two entries, where [] would read
    // past its end.
    return SharedRandom().Next(range.at(0), range.at(1));
}

// The element type of the catalogue's range picks the overload, so 64-bit prices are drawn without
// narrowing to int.
int64_t Draw(const std::vector<int64_t>& range)
{
    return ProbabilityAndRandomizerService::GetRandomLong(range.at(0), range.at(1));
}

int DrawCondition()
{
    // The upper bound is not drawn, so a condition lies between 30 and 99.
    return SharedRandom().Next(30, 100);
}

// A car draws its age and condition before its upkeep and price; a boat or an aircraft the other way round.
template <class Entry>
ShopOffer UsedVehicle(const Entry& entry, bool isCar)
{
    // The title and description are final for a car only; Advertise replaces both for a boat or an
    // aircraft.
    ShopOffer offer{.title = entry.Title,
                    .categoryItem = entry.CategoryItem,
                    .description = entry.Type,
                    .prefabName = entry.PrefabName};
    // Captures the offer by reference, so whichever of the two calls below runs fills in the same
    // offer. Ages run from 1 to 34.
    const auto drawWear = [&] {
        offer.age = SharedRandom().Next(1, 35);
        offer.condition = DrawCondition();
    };
    if (isCar)
        drawWear();
    offer.upkeep = Draw(entry.MaintenanceRange);
    offer.price = Draw(entry.PriceRange);
    if (!isCar)
        drawWear();
    return offer;
}

Offers InitCells_Cars()
{
    Offers offers;
    for (const auto& entry : Catalogues::LoadJSON_Cars()) {
        // The reference returned by emplace_back holds only until the vector next grows, so it
        // must not be kept beyond this pass of the loop.
        ShopOffer& offer = offers.emplace_back(UsedVehicle(entry, true));
        offer.iconLeft = entry.ImageNameFront;
        offer.iconRight = entry.ImageNameRear;
        offer.topSpeed = entry.TopSpeed;
        offer.paint = entry.SpecialUse;
    }
    return offers;
}

// A boat or an aircraft goes by its make and model, and its title says what sort it is.
void Advertise(ShopOffer& offer, const TransportAsset& craft, int topSpeed)
{
    // Runs after UsedVehicle and overwrites its title and description. The catalogue's title is
    // not lost: the craft was built with it, and the next line puts it in front of the category in
    // brackets.
    offer.title = MakeAndModel(craft);
    offer.description = fmt::format("{} ({})", craft.Title(), craft.CategoryItem());
    offer.iconLeft = craft.IconPath();
    offer.topSpeed = topSpeed;
}

Offers InitCells_Boats()
{
    Offers offers;
    for (const auto& entry : Catalogues::LoadJSON_Boats()) {
        ShopOffer& offer = offers.emplace_back(UsedVehicle(entry, false));
        // The record is built from the figures already drawn into the offer, so the price, upkeep,
        // age and condition on show are those of the boat itself. Drawing them again here would
        // make the two disagree.
        offer.boat = New<Boat>(entry.Title, entry.Description, entry.Make, entry.Model, entry.CategoryItem, entry.Type,
                               entry.PassengerCapacity, entry.MaxSpeedKnots, entry.LengthFeet, offer.upkeep,
                               offer.price, offer.age, offer.condition, entry.IconName, entry.PrefabName);
        Advertise(offer, *offer.boat, entry.MaxSpeedKnots);
    }
    return offers;
}

Offers InitCells_Aircrafts()
{
    Offers offers;
    for (const auto& entry : Catalogues::LoadJSON_Aircrafts()) {
        ShopOffer& offer = offers.emplace_back(UsedVehicle(entry, false));
        // As with boats, the record takes the offer's drawn figures, so it must be made after
        // UsedVehicle and before Advertise, which dereferences it.
        offer.aircraft =
            New<Aircraft>(entry.Title, entry.Description, entry.Make, entry.Model, entry.CategoryItem, entry.Type,
                          entry.PassengerCapacity, entry.TopSpeed, entry.MaxAltitude, entry.Range, offer.upkeep,
                          offer.price, offer.age, offer.condition, entry.IconName, entry.PrefabName);
        Advertise(offer, *offer.aircraft, entry.TopSpeed);
    }
    return offers;
}

// Weapons and items.
template <class Entry>
Offers InitCells_Goods(const std::vector<Entry>& catalogue)
{
    Offers offers;
    for (const Entry& entry : catalogue) {
        // Drawn in a statement of its own to come before the price. Designated initializers are
        // evaluated in the order written, which must follow the order of the fields, so a draw
        // inside the braces would come after the price.
        const int condition = DrawCondition();
        offers.push_back({.title = entry.Title,
                          .categoryItem = entry.CategoryItem,
                          .iconLeft = entry.ImageName,
                          .description = entry.Description,
                          .prefabName = entry.PrefabName,
                          .price = Draw(entry.PriceRange),
                          .condition = condition});
    }
    return offers;
}

ShopStock InitCells_Clothes(InteractionType menu)
{
    struct Rail {
        InteractionType menu;
        ClothesOutfitType slot;
        const char* title;
        const char* folder;
    };
    constexpr Rail Rails[] = {
        {InteractionType::ShopClothesMenu_Accessories, ClothesOutfitType::Accessory, "Shop Accessories", "Accessory"},
        {InteractionType::ShopClothesMenu_Hats, ClothesOutfitType::Hat, "Shop Hats", "Hats"},
        {InteractionType::ShopClothesMenu_Pants, ClothesOutfitType::Pants, "Shop Pants", "Pants"},
        {InteractionType::ShopClothesMenu_Shirts, ClothesOutfitType::Shirt, "Shop Tops", "Shirts"},
        {InteractionType::ShopClothesMenu_Shoes, ClothesOutfitType::Shoes, "Shop Shoes", "Shoes"}};
    // Searches by the menu field alone. A menu that is not in the table, such as the default None,
    // gives a stock with no title and no offers.
    const Rail* rail = std::ranges::find(Rails, menu, &Rail::menu);
    if (rail == std::end(Rails))
        return {};

    // Gender decides both the catalogue read and the icon folder: a man's hats come from
    // "Icons/CharacterVisualIcons/Male/Hats/". The main character must exist by now, as the
    // pointer is used directly.
    const GenderType gender = CharacterService::GET_MainCharacterData()->Gender();
    ShopStock stock{rail->title,
                    fmt::format("Icons/CharacterVisualIcons/{}/{}/", engine::NameOf(gender), rail->folder)};
    for (const auto& entry : Catalogues::LoadJSON_Clothes(gender, rail->slot))
        stock.offers.push_back({.title = entry.Title,
                                .categoryItem = entry.CategoryItem,
                                .iconLeft = entry.ImageName,
                                .description = entry.Description,
                                .price = Draw(entry.PriceRange),
                                .wardrobeIndex = entry.InternalItemIndex});
    return stock;
}

// Every pet's sex is drawn; a farm breed that names one keeps it.
bool DrawIsMale(std::string_view breed)
{
    // Drawn before the breed is looked at, so each pet uses up exactly one number here. A "Cow" is
    // female and a "Bull" male whatever comes up; a breed in neither list goes by the draw.
    const bool isMale = SharedRandom().Next(2) == 1;
    if (engine::IsOneOf<std::string_view>(breed, {"Chicken", "Cow", "Sheep"}))
        return false;
    return isMale || engine::IsOneOf<std::string_view>(breed, {"Bull", "Rooster", "Ram"});
}

Offers InitCells_Pets(const std::vector<JsonModel::AnimalBreed>& catalogue, const char* species)
{
    Offers offers;
    for (const auto& entry : catalogue) {
        // Sex, age and upkeep are drawn in this order ahead of the price. Ages run from 0 to 14.
        const bool isMale = DrawIsMale(entry.Breed);
        const int age = SharedRandom().Next(15);
        const int upkeep = Draw(entry.MonthlyExpenseRange);
        offers.push_back({.title = entry.Breed,
                          .categoryItem = species,
                          .iconLeft = entry.ImageIcon,
                          .prefabName = entry.PrefabName,
                          .price = Draw(entry.PriceRange),
                          .upkeep = upkeep,
                          .age = age,
                          .isMale = isMale});
    }
    return offers;
}

// The shop only reads the city's table. A number that the table does not hold is nobody's to sell.
const bool* Reservation(int houseNumber)
{
    const HousesReservedData& city = *CharacterService::GET_MainCharacterData()->HousesReservedData();
    // The result has three states: null for a number missing from the table, otherwise a pointer
    // to whether the house is taken.
    return city.ReservedHousesInCityLondon().Find(houseNumber);
}

bool IsFree(int houseNumber)
{
    const bool* taken = Reservation(houseNumber);
    return taken && !*taken;
}

// Not the opposite of IsFree: both are false for a number that the table does not hold.
bool IsTaken(int houseNumber)
{
    const bool* taken = Reservation(houseNumber);
    return taken && *taken;
}

// A street is drawn, then one of all its numbers, until a free one comes up. Each free number is therefore drawn
// as often as the inverse of its street's length; drawing among the free ones alone gives the same odds, and ends.
std::optional<int> DrawFreeNumber(std::initializer_list<std::pair<int, int>> streets)
{
    // The least common multiple of the street lengths keeps every weight a whole number. For 1 to
    // 22, 502 to 505 and 700 to 703 the lengths are 22, 4 and 4, so common is 44 and the weights
    // are 2, 11 and 11. With all flats free each street weighs 44 of 132, and flat 1 comes up 2
    // times in 132, which is a third of 1 in 22.
    int common = 1;
    for (const auto& [first, last] : streets)
        common = std::lcm(common, last - first + 1);
    std::vector<std::pair<int, int>> free;
    int totalWeight = 0;
    for (const auto& [first, last] : streets) {
        const int weight = common / (last - first + 1);
        for (int number = first; number <= last; ++number)
            if (IsFree(number)) {
                free.emplace_back(number, weight);
                totalWeight += weight;
            }
    }
    // Must come before the draw, since there is no number to pick from a total weight of zero.
    if (free.empty())
        return std::nullopt;
    // Walks the free numbers, taking off each weight until the draw falls inside one. With the
    // weights above and all flats free, a draw of 45 passes the 22 flats of weight 2, leaves 1,
    // and lands on 502.
    int draw = SharedRandom().Next(totalWeight);
    for (const auto& [number, weight] : free) {
        if (draw < weight)
            return number;
        draw -= weight;
    }
    // The draw is below the sum of the weights, so the loop has already returned; this only gives
    // the function a value on every path.
    return free.back().first;
}

std::string ExteriorOfFlat(int number)
{
    constexpr std::pair<int, const char*> LastNumbers[] = {
        {5, "1_5"},    {10, "6_10"},     {13, "11_13"},    {22, "14_22"},   {25, "23_25"},
        {31, "26_28"}, {36, "32_36"},    {41, "37_41"},    {46, "42_46"},   {51, "47_51"},
        {56, "52_56"}, {505, "502_505"}, {701, "700_701"}, {703, "702_703"}};
    // Takes the first block whose last number is not below the flat's, so the table must stay in
    // ascending order: 24 passes 22, stops at 25 and gives "House_flats23_25". The block is
    // dereferenced without a test for the end, so a number above 703 must not get here; the
    // streets in PlaceFlat end there.
    const auto* block = std::ranges::find_if(LastNumbers, [=](const auto& one) { return number <= one.first; });
    return std::string("House_flats") + block->second;
}

// False when the city has no such flat left.
bool PlaceFlat(ShopOffer& offer, int bedrooms)
{
    const bool isSmall = bedrooms == 1;
    // One-bedroom flats lie on three streets and the larger ones on a single one, where all
    // weights are 1 and the free flats are equally likely.
    const auto number = isSmall ? DrawFreeNumber({{1, 22}, {502, 505}, {700, 703}}) : DrawFreeNumber({{23, 56}});
    if (!number)
        return false;
    offer.houseNumber = *number;
    offer.iconLeft = ExteriorOfFlat(*number);
    // The last character of the scene's name picks the interior: "House_2" with one bedroom gives
    // "interior_flat1br_scene2". Place has matched the name by then, so it is not empty.
    offer.iconRight = fmt::format("interior_flat{}br_scene{}", bedrooms, offer.prefabName.back());
    offer.upkeep = isSmall ? SharedRandom().Next(100, 1000) : SharedRandom().Next(500, 2000);
    return true;
}

// Gives a home its place in the city and its upkeep; false when there is no place for it.
bool Place(ShopOffer& offer)
{
    // A view into the offer's own string, so prefabName must not change while it is in use.
    const std::string_view scene = offer.prefabName;
    if (engine::IsOneOf<std::string_view>(scene, {"House_1", "House_2", "House_3"}))
        return PlaceFlat(offer, 1);
    if (engine::IsOneOf<std::string_view>(scene, {"House_4", "House_5"}))
        return PlaceFlat(offer, 3);

    constexpr std::pair<std::string_view, int> Landmarks[] = {{"House_9", 101}, {"House_7", 102}, {"House_8", 103}};
    for (const auto& [landmark, number] : Landmarks) {
        if (scene == landmark) {
            offer.upkeep = SharedRandom().Next(2000, 5000);
            // Upkeep is drawn before this test, so a landmark that is taken uses up a number too.
            // The number here serves the test only; the offer keeps the house number from its
            // catalogue entry.
            return !IsTaken(number);
        }
    }
    // A home that is neither a flat nor a landmark is listed without a look at the table, with the
    // catalogue's number and no upkeep drawn.
    return true;
}

Offers InitCells_Houses()
{
    Offers offers;
    for (const auto& entry : Catalogues::LoadJSON_NewHouses()) {
        ShopOffer offer{.title = entry.Title,
                        .iconLeft = entry.ImageName1,
                        .iconRight = entry.ImageName2,
                        .description = entry.Description,
                        .prefabName = entry.SceneName,
                        .houseNumber = entry.HouseNumber};
        // The answer is kept rather than acted on at once: age, condition and price are drawn for
        // a home that is left out as well. For a flat, Place also replaces the catalogue's house
        // number and pictures.
        const bool isListed = Place(offer);
        offer.age = SharedRandom().Next(100);
        offer.condition = DrawCondition();
        offer.price = Draw(entry.PriceRange);
        if (isListed)
            offers.push_back(std::move(offer));
    }
    return offers;
}

ShopStock ReadCatalogue(ShopType shop, InteractionType clothesMenu)
{
    // Only cars and houses have a second folder, matching the kinds whose offers carry a
    // right-hand picture. The clothes menu matters to Clothes alone.
    switch (shop) {
    case ShopType::Cars: return {"Shop Cars", "Icons/CarIcons/", "Icons/CarIcons/", InitCells_Cars()};
    case ShopType::Boats: return {"Shop Boats", "Icons/Boats/", "", InitCells_Boats()};
    case ShopType::Aircrafts: return {"Shop Aircrafts", "Icons/Aircrafts/", "", InitCells_Aircrafts()};
    case ShopType::Weapons:
        return {"Shop Weapons", "Icons/WeaponIcons/", "", InitCells_Goods(Catalogues::LoadJSON_NewWeapons())};
    case ShopType::Items: return {"Shop Items", "Icons/Items/", "", InitCells_Goods(Catalogues::LoadJSON_Items())};
    case ShopType::Clothes: return InitCells_Clothes(clothesMenu);
    case ShopType::Cats:
        return {"Shop Pet Cats", "Icons/Pets/Cats/", "", InitCells_Pets(Catalogues::LoadJSON_NewCats(), "Cat")};
    case ShopType::Dogs:
        return {"Shop Pet Dogs", "Icons/Pets/Dogs/", "", InitCells_Pets(Catalogues::LoadJSON_NewDogs(), "Dog")};
    case ShopType::FarmAnimals:
        return {"Shop Farm Animals", "Icons/Pets/FarmAnimals/", "",
                InitCells_Pets(Catalogues::LoadJSON_FarmAnimals(), "Farm Animal")};
    case ShopType::Houses:
        return {"Shop Property", "Icons/Houses/HousesShopExteriorIcons/", "Icons/Houses/HousesShopInteriorIcons/",
                InitCells_Houses()};
    default: return {};
    }
}

// Every offer draws a key, in the order they were read, and the offers stand by their keys; equal keys keep that order.
void ShuffleByKeys(Offers& offers)
{
    // Keys are drawn once up front, because a sort needs a comparison that gives the same answer
    // each time. Keys of 40, 7 and 40 put the second offer first, then the first and the third.
    std::vector<std::pair<int, size_t>> keys;
    keys.reserve(offers.size());
    for (size_t index = 0; index < offers.size(); ++index)
        keys.emplace_back(SharedRandom().Next(), index);
    std::ranges::stable_sort(keys, {}, &std::pair<int, size_t>::first);
    Offers shuffled;
    shuffled.reserve(offers.size());
    // Each index occurs once in the keys, so no offer is moved from twice.
    for (const auto& [key, index] : keys)
        shuffled.push_back(std::move(offers[index]));
    offers = std::move(shuffled);
}

} // namespace

// Boats and aircraft keep the order of their catalogues.
ShopStock ShopStock::InitCells(ShopType shop, InteractionType clothesMenu)
{
    ShopStock stock = ReadCatalogue(shop, clothesMenu);
    // Shuffling comes after the whole catalogue is read, so the keys are drawn after all prices
    // and conditions. Boats and aircraft draw no keys, and neither does an empty stock.
    if (shop != ShopType::Boats && shop != ShopType::Aircrafts)
        ShuffleByKeys(stock.offers);
    return stock;
}

} // namespace TOVRENNA_FILES::Scripts
