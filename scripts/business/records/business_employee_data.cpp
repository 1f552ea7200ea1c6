/*
 * Looks up an employee's skills and keeps the first-in, first-out queue of software pieces held in
 * the employee's record. Taking a piece goes through the peek, so the test for an absent or empty
 * list is made in one place. Once made, the list object stays, even when its last piece is taken
 * or it is cleared.
 */
#include "scripts/business/records/business_employee_data.h"

namespace TOVRENNA_FILES::Scripts {

DEFINE_RECORD(SoftwareComponent, "TOVRENNA_FILES.Scripts.Business.SoftwareComponent");
DEFINE_RECORD(BusinessEmployeeData, "TOVRENNA_FILES.Scripts.Business.BusinessEmployeeData");

bool BusinessEmployeeData::HasSkill(BusinessSoftwareComponentType kind) const
{
    // The null test must come first, since the search reads through the pointer. An absent list
    // counts as no skills.
    return SkillComponents_ && std::ranges::find(*SkillComponents_, kind) != SkillComponents_->end();
}

void BusinessEmployeeData::EnqueueToWorkInProgressSoftwareComponentQueue(const Ref<SoftwareComponent>& component)
{
    if (!WorkInProgressSoftwareComponentQueue_)
        WorkInProgressSoftwareComponentQueue_ = New<engine::List<Ref<SoftwareComponent>>>();
    WorkInProgressSoftwareComponentQueue_->push_back(component);
}

Ref<SoftwareComponent> BusinessEmployeeData::DequeueFromWorkInProgressSoftwareComponentQueue()
{
    Ref<SoftwareComponent> oldest = PeekFromWorkInProgressSoftwareComponentQueue();
    if (oldest) {
        // A component from the peek proves that the list exists and has a front entry, so the
        // erase is valid without a second test.
        auto& items = WorkInProgressSoftwareComponentQueue_->Items();
        items.erase(items.begin());
    }
    return oldest;
}

Ref<SoftwareComponent> BusinessEmployeeData::PeekFromWorkInProgressSoftwareComponentQueue() const
{
    const auto& queue = WorkInProgressSoftwareComponentQueue_;
    return queue && !queue->empty() ? queue->Items().front() : nullptr;
}

void BusinessEmployeeData::ClearWorkInProgressSoftwareComponentQueue()
{
    if (WorkInProgressSoftwareComponentQueue_)
        WorkInProgressSoftwareComponentQueue_->clear();
}

} // namespace TOVRENNA_FILES::Scripts
