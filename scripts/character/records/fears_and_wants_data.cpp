/*
 * Ties the want and fear records to their full type names, and builds a money goal from a name, an
 * amount and a desire level.
 */
#include "scripts/character/records/fears_and_wants_data.h"

#include "engine/core/random.h"
#include "scripts/character/wants/wants_and_fears_data.h"

namespace TOVRENNA_FILES::Scripts {

DEFINE_RECORD(WantsData, "TOVRENNA_FILES.Scripts.Character.Model.WantsData");
DEFINE_RECORD(FearsData, "TOVRENNA_FILES.Scripts.Character.Model.FearsData");
DEFINE_RECORD(FearsAndWantsData, "TOVRENNA_FILES.Scripts.Character.Model.FearsAndWantsData");

namespace WantsAndFearsData::Wants {

DEFINE_RECORD(WantGoalMoney, "TOVRENNA_FILES.Scripts.DataVault.WantsAndFearsData+Wants+WantGoalMoney");

// Each goal gets its own fresh UID, so two goals with the same name and amount stay distinct. The
// desire level is stored as given; keeping it within 0 to 10 is up to the caller.
WantGoalMoney::WantGoalMoney(std::string name, int64_t amount, int desireLevel)
    : UID_(engine::NewGuid()), Name_(std::move(name)), ResultValue_(amount), DesireLevel_(desireLevel)
{}

} // namespace WantsAndFearsData::Wants

} // namespace TOVRENNA_FILES::Scripts
