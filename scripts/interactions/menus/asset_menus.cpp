#include "scripts/interactions/menus/interactions_structure_data_service.h"

#include "scripts/interactions/catalogue/asset_entries.h"

namespace TOVRENNA_FILES::Scripts {

using AircraftEntries = InteractionsConstantDataAircraft;
using BoatEntries = InteractionsConstantDataBoat;
using ItemEntries = InteractionsConstantDataItem;
using PropertyEntries = InteractionsConstantDataProperty;
using VehicleEntries = InteractionsConstantDataVehicle;

// A car is driven from where it is parked: the garage of its house, or the street when it has no place in one. The
// drive heads the car's own menu, since no other menu offers it.
MenuEntries InteractionsStructureDataService::GetInteractions_VehicleCar()
{
    const auto& drive = VehicleEntries::InteractionDriveCar;
    return {
        {drive.Title, drive.Type, drive.SubTitle, "Icons/Interactions/icon_interaction_drive", drive.AgeRequired},
        VehicleEntries::InteractionRepairCar,
        PropertyEntries::InteractionChangeOwnershipProperty,
        VehicleEntries::InteractionSellCar,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Boat()
{
    return {
        BoatEntries::InteractionSail,
        BoatEntries::InteractionRepair,
        PropertyEntries::InteractionChangeOwnershipProperty,
        BoatEntries::InteractionSell,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Aircraft()
{
    return {
        AircraftEntries::InteractionFly,
        AircraftEntries::InteractionRepair,
        PropertyEntries::InteractionChangeOwnershipProperty,
        AircraftEntries::InteractionSell,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_AssetHouse()
{
    return {
        PropertyEntries::InteractionVisitProperty,     PropertyEntries::InteractionCleanProperty,
        PropertyEntries::InteractionRepairProperty,    PropertyEntries::InteractionManageGarageCars,
        PropertyEntries::InteractionRentOutProperty,   PropertyEntries::InteractionEndRentContract,
        PropertyEntries::InteractionPayOffMortgage,    PropertyEntries::InteractionChangeOwnershipProperty,
        PropertyEntries::InteractionSellProperty,      PropertyEntries::InteractionRename,
        PropertyEntries::InteractionSelectDefaultHome,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Item()
{
    return {
        ItemEntries::InteractionSell,
        ItemEntries::InteractionRepair,
        ItemEntries::InteractionThrowAway,
    };
}

} // namespace TOVRENNA_FILES::Scripts
