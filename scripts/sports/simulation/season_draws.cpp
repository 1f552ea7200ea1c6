/*
 * Turns whole numbers from the shared random source into fractions, bell-shaped values and scores;
 * the samplers build on U01, which builds on NextInt, so each draw moves the one stream.
 */
#include "scripts/sports/simulation/season_draws.h"

#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/sports/records/sport_team.h"

#include <algorithm>
#include <cmath>

namespace TOVRENNA_FILES::Scripts::SeasonDraws {

int NextInt(int minInclusive, int maxExclusive)
{
    return ProbabilityAndRandomizerService::RandomizerRandom().Next(minInclusive, maxExclusive);
}

float U01()
{
    return static_cast<float>(NextInt(0, 1000000)) / 1000000.f;
}

float StdNormal()
{
    float sum = 0;
    for (int draw = 0; draw < 6; ++draw)
        sum += U01();
    return (sum - 3) * 1.2247449f;
}

float Logistic(float x)
{
    return 1.f / (1.f + static_cast<float>(std::exp(-static_cast<double>(x))));
}

int SamplePoisson(float lambda)
{
    if (lambda > 10)
        return std::max(0, static_cast<int>(std::nearbyint(lambda + std::sqrt(lambda) * StdNormal())));
    const double limit = std::exp(-static_cast<double>(lambda));
    // Starting at -1 lets a first product at or below the limit give 0. At lambda 1 the limit is
    // about 0.368: draws of 0.5 and 0.6 make 0.5, then 0.3, giving 1.
    int k = -1;
    double product = 1;
    do {
        ++k;
        product *= U01();
    } while (product > limit);
    return k;
}

float Clamp01(float value)
{
    return std::clamp(value, 0.f, 1.f);
}

float WinPct(const SportSeasonRow& row)
{
    return (static_cast<float>(row.Wins()) + 0.5f * static_cast<float>(row.Draws())) /
           static_cast<float>(std::max(1, row.Played()));
}

} // namespace TOVRENNA_FILES::Scripts::SeasonDraws
