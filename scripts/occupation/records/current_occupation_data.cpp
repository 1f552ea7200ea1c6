/*
 * Registers the occupation records and holds the setters that keep performance and pressure within
 * bounds.
 */
#include "scripts/occupation/records/current_occupation_data.h"

#include "engine/core/lists.h"
#include "scripts/character/records/percent.h"

namespace TOVRENNA_FILES::Scripts {

DEFINE_RECORD(PartTimeJobData, "TOVRENNA_FILES.Scripts.Occupation.PartTimeJobData");
DEFINE_RECORD(HistoryJobData, "TOVRENNA_FILES.Scripts.Occupation.HistoryJobData");
DEFINE_RECORD(HistoryEducationData, "TOVRENNA_FILES.Scripts.Occupation.HistoryEducationData");
DEFINE_RECORD(CurrentOccupationData, "TOVRENNA_FILES.Scripts.Occupation.CurrentOccupationData");

// Raising and dropping both end here, so the limits are applied in one place.
void CurrentOccupationData::SetPerformanceTotalValue(double value)
{
    PerformanceTotalValue_ = Within0To100(value);
}

void CurrentOccupationData::SetPressureTotalValue(double value)
{
    PressureTotalValue_ = Within0To100(value);
}

// The part-time flag stays as it is, even when the last job goes.
void CurrentOccupationData::RemoveFromPartTimeJobs(const Ref<PartTimeJobData>& job)
{
    engine::RemoveFirst(PartTimeJobs_, job);
}

} // namespace TOVRENNA_FILES::Scripts
