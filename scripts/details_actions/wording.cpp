/*
 * Turns amounts, figures and owned things into the texts and picture paths that the details
 * screens and tabs show. The functions do not depend on one another and hold no state here.
 * MoneyText takes its currency from the main character, who must therefore exist before it is
 * called.
 */
#include "scripts/details_actions/wording.h"

#include "engine/core/numbers.h"
#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/main_screen/items/items_list.h"

namespace TOVRENNA_FILES::Scripts {

// A debt reads as every other amount of the game does, "$-26,071", and rounds away from zero at a half.
std::string MoneyText(engine::Decimal amount)
{
    return engine::FormatMoney(CharacterService::GET_MainCharacterData()->Currency(), amount.ToNearestInt64());
}

std::string PercentText(double value)
{
    return fmt::format("{}%", engine::ToInt(value));
}

std::string YearsText(int years)
{
    return fmt::format("{} years", years);
}

std::string MakeAndModel(const TransportAsset& craft)
{
    return fmt::format("{} ({})", craft.Make(), craft.Model());
}

std::string IconOf(const VehicleCar& car)
{
    return "Icons/CarIcons/" + car.ImageNameFront();
}

std::string IconOf(const Boat& boat)
{
    return "Icons/Boats/" + boat.IconPath();
}

std::string IconOf(const Aircraft& aircraft)
{
    return "Icons/Aircrafts/" + aircraft.IconPath();
}

std::string IconOf(const HouseData& house)
{
    return "Icons/Houses/HousesShopExteriorIcons/" + house.ImageName();
}

std::string IconOf(const InventoryItemData& item)
{
    // Folder and image name are joined with nothing between them, so the separator must come from
    // one of the two.
    return ItemsListController::GetIconPath(item.CategoryItem()) + item.ImagePath();
}

bool IsLet(const HouseData& house)
{
    // Both must hold: a house marked as rented out but without a tenant is not let.
    return house.IsPropertyBeingRentedOut() && house.PropertyTenant();
}

} // namespace TOVRENNA_FILES::Scripts
