#pragma once

#include "engine/storage/record.h"
#include "scripts/business/records/business_enums.h"
#include "scripts/foundation/common.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {

// One piece of software work.
class SoftwareComponent : public engine::Record {
    RECORD(SoftwareComponent, engine::Record);
    PROPERTY(BusinessSoftwareComponentType, Type, BusinessSoftwareComponentType::None);
    PROPERTY(std::string, Title);
    PROPERTY(std::string, IconPath);
    PROPERTY(float, Progress);
};

// What a company knows of an employee or a candidate. Efficiency and tiredness run to 100, but nothing here clamps
// them. It has no base of its own and no virtual operation: engine::Record is only the engine's way of declaring
// saved members, through which the save store writes this part with its character.
class BusinessEmployeeData : public engine::Record {
    RECORD(BusinessEmployeeData, engine::Record);
    PROPERTY(bool, IsActive);
    PROPERTY(bool, IsPlaced);
    PROPERTY(std::string, BiographyText);
    PROPERTY(int64_t, Salary);
    PROPERTY(int, Efficiency);
    PROPERTY(double, Tiredness);
    // Both absent until set: a candidate takes its job's skills, and the development screen makes the queue.
    PROPERTY(Ref<engine::List<BusinessSoftwareComponentType>>, SkillComponents);
    PROPERTY(Ref<engine::List<Ref<SoftwareComponent>>>, WorkInProgressSoftwareComponentQueue);
    PROPERTY(BusinessSoftwareComponentType, WorkingOnComponent);
    PROPERTY(int, WorkStationNumberAssigned, -1);
    PROPERTY(double, DevelopmentProgress);
    PROPERTY(int, TasksDoneCount);
    PROPERTY(int, YearsInCompany);
    PROPERTY(BusinessEmployeeType, EmployeeType);
    PROPERTY(BusinessItemType, RequiredBusinessItemType);

public:
    void IncreaseEfficiency(int amount) { Efficiency_ += amount; }
    void DecreaseEfficiency(int amount) { Efficiency_ -= amount; }
    void IncreaseTiredness(double amount) { Tiredness_ += amount; }
    void DecreaseTiredness(double amount) { Tiredness_ -= amount; }
    void IncrementTasksDoneCount() { ++TasksDoneCount_; }
    void IncrementYearsInCompany() { ++YearsInCompany_; }

    bool HasSkill(BusinessSoftwareComponentType kind) const;

    // Work is done oldest first. An empty or absent queue gives no component, and a first piece of work makes the
    // queue: work handed to a record whose queue was never set would otherwise crash, an obvious fault mended.
    void EnqueueToWorkInProgressSoftwareComponentQueue(const Ref<SoftwareComponent>& component);
    Ref<SoftwareComponent> DequeueFromWorkInProgressSoftwareComponentQueue();
    Ref<SoftwareComponent> PeekFromWorkInProgressSoftwareComponentQueue() const;
    void ClearWorkInProgressSoftwareComponentQueue();
};

} // namespace TOVRENNA_FILES::Scripts
