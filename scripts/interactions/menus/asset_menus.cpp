/*
 * Builds the choices offered for things the player owns: cars, boats, aircraft, houses and smaller
 * items. The methods are independent and read nothing about the asset itself, so its condition or
 * ownership does not alter the list they return.
 */
#include "scripts/interactions/menus/interactions_structure_data_service.h"

#include "scripts/interactions/catalogue/asset_entries.h"

namespace TOVRENNA_FILES::Scripts {

using AircraftEntries = InteractionsConstantDataAircraft;
using BoatEntries = InteractionsConstantDataBoat;
using ItemEntries = InteractionsConstantDataItem;
using PropertyEntries = InteractionsConstantDataProperty;
using VehicleEntries = InteractionsConstantDataVehicle;

// A car's own menu offers no drive: the garage's car choice takes a parked car into town.
MenuEntries InteractionsStructureDataService::GetInteractions_VehicleCar() const
{
    // The ownership entry is the one from the property catalogue, also used for boats, aircraft
    // and houses. Its type is the same in all four menus, so the type alone does not tell which
    // kind of asset was chosen.
    return {
        VehicleEntries::InteractionRepairCar,
        PropertyEntries::InteractionChangeOwnershipProperty,
        VehicleEntries::InteractionSellCar,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Boat() const
{
    return {
        BoatEntries::InteractionSail,
        BoatEntries::InteractionRepair,
        PropertyEntries::InteractionChangeOwnershipProperty,
        BoatEntries::InteractionSell,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Aircraft() const
{
    return {
        AircraftEntries::InteractionFly,
        AircraftEntries::InteractionRepair,
        PropertyEntries::InteractionChangeOwnershipProperty,
        AircraftEntries::InteractionSell,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_AssetHouse() const
{
    // Opposite choices such as renting out and ending a rent contract are returned together, and
    // the mortgage row is present even when nothing is owed. Only code that knows the house can
    // drop the ones that do not apply.
    return {
        PropertyEntries::InteractionVisitProperty,     PropertyEntries::InteractionCleanProperty,
        PropertyEntries::InteractionRepairProperty,    PropertyEntries::InteractionManageGarageCars,
        PropertyEntries::InteractionRentOutProperty,   PropertyEntries::InteractionEndRentContract,
        PropertyEntries::InteractionPayOffMortgage,    PropertyEntries::InteractionChangeOwnershipProperty,
        PropertyEntries::InteractionSellProperty,      PropertyEntries::InteractionRename,
        PropertyEntries::InteractionSelectDefaultHome,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Item() const
{
    return {
        ItemEntries::InteractionSell,
        ItemEntries::InteractionRepair,
        ItemEntries::InteractionThrowAway,
    };
}

} // namespace TOVRENNA_FILES::Scripts
