#include "scripts/warlord/interactions/warlord_upkeep_costs.h"
#include "scripts/warlord/company/pmc_personnel_system.h"

namespace TOVRENNA_FILES::Scripts {

std::pair<int, int> WarlordUpkeepCosts::RepairCostRange(EquipmentType type)
{
    switch (type) {
    case EquipmentType::SUV: return {500, 1500};
    case EquipmentType::TruckPickupWithGun: return {1000, 3000};
    case EquipmentType::LightArmoredHammerSUV: return {3000, 7000};
    case EquipmentType::APCHeavy: return {10000, 25000};
    case EquipmentType::TankRussian: return {30000, 60000};
    case EquipmentType::TankUSA: return {35000, 70000};
    case EquipmentType::HelicopterTransport: return {50000, 120000};
    case EquipmentType::HelicopterAttackSmall: return {70000, 150000};
    case EquipmentType::HeavyDrone: return {20000, 50000};
    case EquipmentType::NukeBomb: return {1000000, 5000000};
    }
    return {500, 1500};
}

std::pair<int, int> WarlordUpkeepCosts::RepairCostRange(FacilityType type)
{
    switch (type) {
    case FacilityType::CommandCenter: return {200000, 210000};
    case FacilityType::Barracks: return {250000, 300000};
    case FacilityType::TrainingGrounds: return {375000, 500000};
    case FacilityType::Infirmary: return {250000, 400000};
    case FacilityType::Armory: return {250000, 500000};
    case FacilityType::Helipad: return {450000, 600000};
    case FacilityType::RepairBay: return {350000, 500000};
    case FacilityType::IntelCenter: return {750000, 1000000};
    case FacilityType::CaptiveJail: return {200000, 300000};
    case FacilityType::FuelDepot: return {350000, 450000};
    case FacilityType::RecreationCenter: return {250000, 350000};
    }
    return {200000, 210000};
}

int WarlordUpkeepCosts::RequiredReputation(EquipmentType type)
{
    switch (type) {
    case EquipmentType::SUV:
    case EquipmentType::TruckPickupWithGun:
    case EquipmentType::HelicopterTransport: return 0;
    case EquipmentType::LightArmoredHammerSUV: return 5;
    case EquipmentType::APCHeavy: return 10;
    case EquipmentType::HeavyDrone: return 15;
    case EquipmentType::TankRussian: return 25;
    case EquipmentType::TankUSA: return 30;
    case EquipmentType::HelicopterAttackSmall: return 40;
    case EquipmentType::NukeBomb: return 70;
    }
    return 1;
}

WarlordUpkeepCosts::TrainingTier WarlordUpkeepCosts::TrainingTierOf(int skill)
{
    if (skill < 80)
        return {3000, 5000, 3, 5};
    if (skill < 90)
        return {10000, 20000, 2, 3};
    return {20000, 30000, 1, 2};
}

std::string WarlordUpkeepCosts::BoostMoraleLine(PersonnelType role)
{
    return PMCPersonnelSystem::GetBoostMoraleText(role);
}

std::string WarlordUpkeepCosts::TrainingLine(PersonnelType role)
{
    return PMCPersonnelSystem::GetTrainingResultText(role);
}

} // namespace TOVRENNA_FILES::Scripts
