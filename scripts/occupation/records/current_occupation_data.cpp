#include "scripts/occupation/records/current_occupation_data.h"

#include "engine/core/lists.h"
#include "scripts/character/records/percent.h"

namespace TOVRENNA_FILES::Scripts {

DEFINE_RECORD(PartTimeJobData, "TOVRENNA_FILES.Scripts.Occupation.PartTimeJobData");
DEFINE_RECORD(HistoryJobData, "TOVRENNA_FILES.Scripts.Occupation.HistoryJobData");
DEFINE_RECORD(HistoryEducationData, "TOVRENNA_FILES.Scripts.Occupation.HistoryEducationData");
DEFINE_RECORD(CurrentOccupationData, "TOVRENNA_FILES.Scripts.Occupation.CurrentOccupationData");

void PartTimeJobData::IncreasePerformanceValue(double amount)
{
    PerformanceValue_ = AtMost100(PerformanceValue_ + amount);
}

void PartTimeJobData::DecreasePerformanceValue(double amount)
{
    PerformanceValue_ = AtLeast0(PerformanceValue_ - amount);
}

void PartTimeJobData::IncreasePressureValue(double amount)
{
    PressureValue_ = AtMost100(PressureValue_ + amount);
}

void PartTimeJobData::DecreasePressureValue(double amount)
{
    PressureValue_ = AtLeast0(PressureValue_ - amount);
}

void CurrentOccupationData::SetPerformanceTotalValue(double value)
{
    PerformanceTotalValue_ = Within0To100(value);
}

void CurrentOccupationData::SetPressureTotalValue(double value)
{
    PressureTotalValue_ = Within0To100(value);
}

void CurrentOccupationData::RemoveFromPartTimeJobs(const Ref<PartTimeJobData>& job)
{
    engine::RemoveFirst(PartTimeJobs_, job);
}

} // namespace TOVRENNA_FILES::Scripts
