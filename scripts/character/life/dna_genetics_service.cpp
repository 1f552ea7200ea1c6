/*
 * Fills a new stats record, either from random draws alone or from two parents' records. Both ways
 * cover the same four main stats and the shared trait list. With parents, each stat gets its own
 * roll in Inherit, so a child can take one value from the father and the next from the mother.
 */
#include "scripts/character/life/dna_genetics_service.h"

#include "scripts/character/records/character_stats_data.h"
#include "scripts/foundation/probability_and_randomizer_service.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using Chance = ProbabilityAndRandomizerService;
using enum CharacterStatsDataType;

// Both ways of making a record loop over this list, so a trait added here is drawn and inherited
// alike.
constexpr CharacterStatsDataType Traits[] = {Athleticism,   Discipline, Fertility, Karma,    Willpower,
                                             Religiousness, Generosity, Craziness, Kindness, Professionalism,
                                             Courage,       Loyalty,    Integrity, Ambition, Responsibility};

// A child's health is poor only when a parent's is.
double Inherit(CharacterStatsDataType stat, double fathers, double mothers)
{
    // With a father's 80 and a mother's 40, a roll of 1 or 2 gives 60, 4 gives 80 and 5 gives 40;
    // a 3 ignores both parents.
    switch (SharedRandom().Next(1, 7)) {
    case 1:
    case 2: return (fathers + mothers) * 0.5;
    case 3: return Chance().GetRandomizedStat(stat == Health);
    case 4: return fathers;
    case 5: return mothers;
    default:
        if (stat == Health)
            return SharedRandom().Next(50, 100);
        // Multiplying two draws pulls the result down: a share of 0.5 and a draw of 80 give 40.
        // Drawing the share in its own statement fixes which draw comes first.
        const double share = SharedRandom().NextDouble();
        return share * SharedRandom().Next(100);
    }
}

} // namespace

Ref<CharacterStatsData> DNAGeneticsService::CreateNewCharacterCharacteristicsDNAGenetics()
{
    const auto stats = New<CharacterStatsData>();
    for (const auto stat : {Health, Happiness, Intellect, Looks})
        stats->Set(stat, Chance().GetRandomizedStat(stat == Health));
    for (const auto trait : Traits)
        stats->Set(trait, Chance().GetRandomizedStat0_100());
    return stats;
}

Ref<CharacterStatsData> DNAGeneticsService::CreateNewCharacterCharacteristicsFromParentsDNAGenetics(
    const Ref<CharacterStatsData>& fatherCharCharacteristics, const Ref<CharacterStatsData>& motherCharCharacteristics)
{
    const auto stats = New<CharacterStatsData>();
    const auto inherit = [&](CharacterStatsDataType stat) {
        stats->Set(stat, Inherit(stat, fatherCharCharacteristics->Get(stat), motherCharCharacteristics->Get(stat)));
    };
    for (const auto stat : {Happiness, Health, Intellect, Looks})
        inherit(stat);
    for (const auto trait : Traits)
        inherit(trait);
    return stats;
}

} // namespace TOVRENNA_FILES::Scripts
