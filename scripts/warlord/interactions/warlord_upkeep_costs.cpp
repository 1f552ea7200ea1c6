/*
 * Maps a skill to one of three tiers; higher skill costs more and gains less.
 */
#include "scripts/warlord/interactions/warlord_upkeep_costs.h"

namespace TOVRENNA_FILES::Scripts {

TrainingTier TrainingTier::Of(int skill)
{
    if (skill < 80)
        return {3000, 5000, 3, 5};
    // Skill 80 lands here, 90 in the last tier.
    if (skill < 90)
        return {10000, 20000, 2, 3};
    return {20000, 30000, 1, 2};
}

} // namespace TOVRENNA_FILES::Scripts
