#pragma once

#include "engine/core/named_enum.h"

namespace TOVRENNA_FILES::Scripts {

// The kinds of the company's records. Each is reached by its record's name as well (PMCFacility::FacilityType,
// PMCEquipment::EquipmentType, PMCPersonnel::PersonnelType and their siblings, as aliases in those records), and is
// saved by value name either way. They stand here, outside the records, because the records name one another's kinds
// before the other record is complete (an equipment names the facility it needs), which a kind nested in its record
// cannot allow.
NAMED_ENUM(FacilityType, CommandCenter, Barracks, TrainingGrounds, Infirmary, Armory, Helipad, RepairBay, IntelCenter,
           CaptiveJail, FuelDepot, RecreationCenter);

NAMED_ENUM(EquipmentType, SUV, TruckPickupWithGun, LightArmoredHammerSUV, APCHeavy, TankRussian, TankUSA,
           HelicopterTransport, HelicopterAttackSmall, HeavyDrone, NukeBomb);
NAMED_ENUM(EquipmentCategoryType, Ammo, Air, Machinery);
NAMED_ENUM(MachineryType, Vehicle, Drone, Helicopter, APC, Tank, Transport, Bomb);
NAMED_ENUM(WayObtainedType, Purchased, AssetAcquired, Rewarded, Found, Looted);
NAMED_ENUM(MarketType, Government, Corporate, BlackMarket);

// The nine working roles, and the mark of a member who died.
NAMED_ENUM(PersonnelType, Soldier, Sniper, HeavyGunner, Engineer, Scout, Pilot, Infiltrator, Negotiator, Hacker, Dead);
NAMED_ENUM(WayJoinedType, Hired, Joined, Saved);

} // namespace TOVRENNA_FILES::Scripts
