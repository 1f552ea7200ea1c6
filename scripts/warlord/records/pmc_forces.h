#pragma once

#include "engine/core/random.h"
#include "engine/storage/record.h"
#include "scripts/foundation/common.h"
#include "scripts/warlord/records/warlord_types.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;

// Whether a member or a vehicle has been captured, and from which company.
class CaptureMark : public engine::Record {
    RECORD(CaptureMark, engine::Record);
    GUARDED_PROPERTY(bool, Item1);
    // The captor's name: absent, and saved as null, until a capture writes it; a capture in one of our own failed
    // missions writes it empty.
    TEXT_OR_ABSENT_PROPERTY(Item2);

public:
    CaptureMark() = default;
    CaptureMark(bool item1, std::string item2);

    bool IsCaptured() const { return Item1_; }
    const std::string& CapturedFrom() const { return Item2(); }
};

// What a recruit starts with.
struct PersonnelStats {
    int Skill = 0;
    int Morale = 0;
    int64_t Salary = 0;
    std::string Background;
};

// A member of a company. The dead stay on its list, with their last role in PreviousRoleType.
class PMCPersonnel : public engine::Record {
    RECORD(PMCPersonnel, engine::Record);

public:
    // The vocabularies that this record carries, by the record's own name for them; saved by name.
    using PersonnelType = Scripts::PersonnelType;
    using WayJoinedType = Scripts::WayJoinedType;

private:
    PROPERTY(Ref<TovrennaCharacter>, Character);
    PROPERTY(int, Level, 1);
    PROPERTY(int, YearsServed);
    PROPERTY(int, MaxHealth, 100);
    PROPERTY(PersonnelType, RoleType);
    PROPERTY(PersonnelType, PreviousRoleType);
    PROPERTY(int, MaxMorale, 100);
    GUARDED_PROPERTY(int, Morale);
    PROPERTY(int, MaxSkill, 100);
    GUARDED_PROPERTY(int, Skill);
    TEXT_OR_ABSENT_PROPERTY(DeathReason);
    PROPERTY(std::string, Background);
    PROPERTY(bool, IsAvailable, true);
    PROPERTY(int64_t, Salary);
    PROPERTY(bool, HasSalaryBeenPaidThisYear);
    PROPERTY(WayJoinedType, JoinedType);
    GUARDED_PROPERTY(std::string, WeaponConfigInUse);
    PROPERTY(bool, HasRanAway);
    GUARDED_PROPERTY(Ref<CaptureMark>, CapturedData, New<CaptureMark>());

public:
    PMCPersonnel() = default;

    // A recruit of the role, with the skill, morale, salary and story drawn for it and the role's weapon. The creator
    // attaches the person afterwards.
    PMCPersonnel(PersonnelType role, WayJoinedType joined);

    // Keeps the resource path of the role's weapon. An unarmed role changes nothing.
    void SetWeaponConfigInUse(PersonnelType role);
    void SetCapturedData(bool isCaptured, std::string from)
    {
        CapturedData_ = New<CaptureMark>(isCaptured, std::move(from));
    }

    bool IsElite() const { return Level_ >= 10; }
    void IncrementLevel() { ++Level_; }
    void IncrementYearsServed() { ++YearsServed_; }

    bool IsWounded() const;
    void Heal() const;

    // Morale and skill run from 0 to 100.
    bool IsMoraleLowered() const { return Morale_ < MaxMorale_; }
    void SetMorale(int morale) { Morale_ = std::clamp(morale, 0, 100); }
    void IncreaseMorale(int amount) { Morale_ = std::min(Morale_ + amount, 100); }
    void DecreaseMorale(int amount) { Morale_ = std::max(Morale_ - amount, 0); }
    void BoostMorale();
    bool IsSkillLowered() const { return Skill_ < MaxSkill_; }
    void IncreaseSkill(int amount) { Skill_ = std::min(Skill_ + amount, 100); }
    void DecreaseSkill(int amount) { Skill_ = std::max(Skill_ - amount, 0); }
    void Train(int amount) { IncreaseSkill(amount); }
};

// A vehicle, an aircraft or a bomb: one that a company owns, or an offer on the market.
class PMCEquipment : public engine::Record {
    RECORD(PMCEquipment, engine::Record);

public:
    // The vocabularies that this record carries, by the record's own name for them; saved by name.
    using EquipmentType = Scripts::EquipmentType;
    using EquipmentCategoryType = Scripts::EquipmentCategoryType;
    using MachineryType = Scripts::MachineryType;
    using WayObtainedType = Scripts::WayObtainedType;

private:
    PROPERTY(std::string, UID, engine::NewGuid());
    PROPERTY(std::string, Name);
    PROPERTY(std::string, Description);
    PROPERTY(std::string, IconPath);
    PROPERTY(std::string, PrefabName);
    PROPERTY(EquipmentType, Type);
    PROPERTY(EquipmentCategoryType, CategoryType);
    PROPERTY(MachineryType, MachineType);
    PROPERTY(FacilityType, RequiredFacilityType);
    PROPERTY(MarketType, SellsOnMarketType);
    PROPERTY(int, MaxCondition, 100);
    PROPERTY(int, Condition, 100);
    PROPERTY(int, YearsUsed);
    PROPERTY(bool, IsBroken);
    PROPERTY(int, Power);
    PROPERTY(int, MaxFuel, 100);
    PROPERTY(int, Fuel, 100);
    PROPERTY(bool, IsAvailable, true);
    PROPERTY(int64_t, Value);
    PROPERTY(int64_t, MaintenanceCost);
    PROPERTY(WayObtainedType, ObtainedType);
    GUARDED_PROPERTY(Ref<CaptureMark>, CapturedData, New<CaptureMark>());

public:
    PMCEquipment() = default;

    // Both draw the item's power. The short one makes a unit that lasts for one mission.
    PMCEquipment(std::string name, EquipmentType type);
    PMCEquipment(std::string name, std::string description, std::string iconPath, std::string prefabName,
                 EquipmentType type, EquipmentCategoryType category, MachineryType machinery, MarketType market,
                 int64_t value, WayObtainedType obtained, int condition, int fuel);
    static int GeneratePower(EquipmentType type);

    void IncrementYearsUsed() { ++YearsUsed_; }
    void SetCapturedData(bool isCaptured, std::string from)
    {
        CapturedData_ = New<CaptureMark>(isCaptured, std::move(from));
    }

    // Condition and fuel run from 0 to 100. No repair mends what is broken.
    bool IsDamaged() const { return Condition_ < MaxCondition_; }
    bool IsOperational() const { return Condition_ > 5; }
    void IncreaseCondition(int amount) { Condition_ = std::min(Condition_ + amount, 100); }
    void DecreaseCondition(int amount) { Condition_ = std::max(Condition_ - amount, 0); }
    // Both tell the log, each in its own words; neither mends what is broken.
    void Repair();
    bool IsFuelLowered() const { return Fuel_ < MaxFuel_; }
    bool IsEmptyTank() const { return Fuel_ < 1; }
    void IncreaseFuel(int amount) { Fuel_ = std::min(Fuel_ + amount, 100); }
    void DecreaseFuel(int amount) { Fuel_ = std::max(Fuel_ - amount, 0); }
    void Refuel();
};

NAMED_ENUM(PMCUnitType, Human, Equipment);

// A member or an item as sent on a job, with what the last mission changed.
class PMCUnit : public engine::Record {
    RECORD(PMCUnit, engine::Record);
    PROPERTY(std::string, UID);
    PROPERTY(std::string, Name);
    PROPERTY(std::string, ImagePath);
    PROPERTY(int, Condition);
    PROPERTY(PMCUnitType, Type);
    PROPERTY(Ref<PMCPersonnel>, Personnel);
    PROPERTY(Ref<PMCEquipment>, Equipment);
    PROPERTY(int, SkillValueChanged);
    PROPERTY(int, MoraleValueChanged);

public:
    using UnitType = PMCUnitType;

    PMCUnit() = default;
    explicit PMCUnit(const Ref<PMCPersonnel>& member);
    explicit PMCUnit(const Ref<PMCEquipment>& item);

    // Units are equal when they stand for the same member or item, and hash alike; their Refs still compare by
    // identity.
    bool operator==(const PMCUnit& other) const { return UID_ == other.UID_; }
    size_t Hash() const { return std::hash<std::string>{}(UID_); }
};

// A building of a base, or the offer to build one. A jail's personnel are its captives.
class PMCFacility : public engine::Record {
    RECORD(PMCFacility, engine::Record);

public:
    // The vocabularies that this record carries, by the record's own name for them; saved by name.
    using FacilityType = Scripts::FacilityType;

private:
    PROPERTY(std::string, UID, engine::NewGuid());
    PROPERTY(std::string, Name);
    PROPERTY(FacilityType, Type);
    PROPERTY(std::string, Description);
    PROPERTY(std::string, Specifications);
    PROPERTY(int, Capacity);
    PROPERTY(std::string, ImagePath);
    PROPERTY(std::string, PrefabName);
    PROPERTY(int, Level, 1);
    PROPERTY(int, MaxCondition, 100);
    PROPERTY(int, Condition, 100);
    PROPERTY(int64_t, Value);
    PROPERTY(std::vector<Ref<PMCPersonnel>>, Personnel);
    PROPERTY(std::vector<Ref<PMCEquipment>>, Equipments);

public:
    PMCFacility() = default;
    PMCFacility(FacilityType type, std::string description, std::string specifications, int capacity,
                std::string imagePath, std::string prefabName, int64_t value);

    // Condition runs from 0 to 100.
    bool IsDamaged() const { return Condition_ < MaxCondition_; }
    bool IsOperational() const { return Condition_ > 10; }
    void IncreaseCondition(int amount) { Condition_ = std::min(Condition_ + amount, 100); }
    void DecreaseCondition(int amount) { Condition_ = std::max(Condition_ - amount, 0); }
    // Back to full condition, which it tells the log.
    void Repair();

    void AddToPersonnel(std::vector<Ref<PMCPersonnel>> people);
};

// A company's base, with this year's offers of facilities.
class PMCBase : public engine::Record {
    RECORD(PMCBase, engine::Record);
    PROPERTY(std::string, UID, engine::NewGuid());
    PROPERTY(std::string, Location);
    PROPERTY(int, Level, 1);
    PROPERTY(std::vector<Ref<PMCFacility>>, Facilities);
    PROPERTY(std::vector<Ref<PMCFacility>>, FacilitiesToBuild);
    PROPERTY(float, SecurityLevel, 50);

public:
    // A new base lies in the player's city, a rival's too. The save store builds every record it loads through the
    // constructor without arguments, before any life is current, so that constructor reads nothing of the life and
    // a base made for a company is made here instead.
    static Ref<PMCBase> InPlayersCity();

    // The mean over the facilities, or 0 without any.
    double OverallBaseCondition() const;
    bool IsSecure() const { return SecurityLevel_ > 80; }
};

} // namespace TOVRENNA_FILES::Scripts

template <>
struct std::hash<TOVRENNA_FILES::Scripts::PMCUnit> {
    size_t operator()(const TOVRENNA_FILES::Scripts::PMCUnit& unit) const { return unit.Hash(); }
};
