#include "scripts/interactions/menus/interactions_structure_data_service.h"

namespace TOVRENNA_FILES::Scripts {

using enum InteractionType;

MenuEntries InteractionsStructureDataService::GetInteractions_VehicleCar()
{
    return {
        {"Repair", VehicleAsset_RepairCar, 18, "Icons/JobIcons/job_96_carmech"},
        {"Change Ownership", HouseAsset_ChangeOwnershipProperty, 18,
         "Icons/Houses/HouseAssetMenu/property_change_ownership"},
        {"Sell", VehicleAsset_SellCar, 18, "Icons/QuestionIcons/027-money"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Boat()
{
    return {
        {"Set Sail", BoatAsset_Sail, 18, "Icons/Interactions/icon_interaction_sail"},
        {"Repair", BoatAsset_Repair, 18, "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_repair"},
        {"Change Ownership", HouseAsset_ChangeOwnershipProperty, 18,
         "Icons/Houses/HouseAssetMenu/property_change_ownership"},
        {"Sell", BoatAsset_Sell, 18, "Icons/QuestionIcons/027-money"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Aircraft()
{
    return {
        {"Airborne", AircraftAsset_Fly, 18, "Icons/Interactions/icon_interaction_airborne"},
        {"Repair", AircraftAsset_Repair, 18, "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_repair"},
        {"Change Ownership", HouseAsset_ChangeOwnershipProperty, 18,
         "Icons/Houses/HouseAssetMenu/property_change_ownership"},
        {"Sell", AircraftAsset_Sell, 18, "Icons/QuestionIcons/027-money"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_AssetHouse()
{
    return {
        {"Visit Property", HouseAsset_VisitProperty, 4, "Icons/Houses/HouseAssetMenu/property_visit_property"},
        {"Clean Property", HouseAsset_CleanProperty, 15, "Icons/Houses/HouseAssetMenu/property_clean"},
        {"Repair Home", HouseAsset_RepairProperty, 18, "Icons/Houses/HouseAssetMenu/property_repair"},
        {"View Garage", HouseAsset_ManageGarageCars, 18, "Icons/Houses/HouseAssetMenu/property_manageGarage"},
        {"Rent It Out", HouseAsset_RentOutProperty, 18, "Icons/Houses/HouseAssetMenu/property_rentout"},
        {"End Rent Contract", HouseAsset_EndRentContractProperty, 18,
         "Icons/Houses/HouseAssetMenu/property_endRentContract"},
        {"Pay Off Mortgage", HouseAsset_PayOffMortgageProperty, 18,
         "Icons/Houses/HouseAssetMenu/property_payOffMortgage"},
        {"Change Ownership", HouseAsset_ChangeOwnershipProperty, 18,
         "Icons/Houses/HouseAssetMenu/property_change_ownership"},
        {"Sell Property", HouseAsset_SellProperty, 18, "Icons/Houses/HouseAssetMenu/property_sale"},
        {"Rename Property", HouseAsset_RenameProperty, 18, "Icons/Houses/HouseAssetMenu/icon_rename"},
        {"Choose This House To Live In", HouseAsset_SelectDefaultHome, 18,
         "Icons/Houses/HouseAssetMenu/property_chooseDefault"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_Item()
{
    return {
        {"Sell", ItemAsset_Sell, 18, "Icons/QuestionIcons/027-money"},
        {"Repair", ItemAsset_Repair, 18, "Icons/JobIcons/job_96_carmech"},
        {"Throw Away", ItemAsset_ThrowAway, 18, "Icons/JobIcons/job_96_carmech"},
    };
}

} // namespace TOVRENNA_FILES::Scripts
