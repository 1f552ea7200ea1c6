#include "scripts/business/records/business_employee_data.h"

namespace TOVRENNA_FILES::Scripts {

DEFINE_RECORD(SoftwareComponent, "TOVRENNA_FILES.Scripts.Business.SoftwareComponent");
DEFINE_RECORD(BusinessEmployeeData, "TOVRENNA_FILES.Scripts.Business.BusinessEmployeeData");

void BusinessEmployeeData::EnqueueToWorkInProgressSoftwareComponentQueue(const Ref<SoftwareComponent>& component)
{
    WorkInProgressSoftwareComponentQueue_.push_back(component);
}

Ref<SoftwareComponent> BusinessEmployeeData::DequeueFromWorkInProgressSoftwareComponentQueue()
{
    Ref<SoftwareComponent> oldest = PeekFromWorkInProgressSoftwareComponentQueue();
    if (!WorkInProgressSoftwareComponentQueue_.empty())
        WorkInProgressSoftwareComponentQueue_.pop_front();
    return oldest;
}

Ref<SoftwareComponent> BusinessEmployeeData::PeekFromWorkInProgressSoftwareComponentQueue() const
{
    return WorkInProgressSoftwareComponentQueue_.empty() ? nullptr : WorkInProgressSoftwareComponentQueue_.front();
}

} // namespace TOVRENNA_FILES::Scripts
