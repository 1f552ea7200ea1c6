#include "scripts/foundation/probability_and_randomizer_service.h"

#include "engine/core/numbers.h"
#include "engine/core/run_wide.h"

namespace TOVRENNA_FILES::Scripts {

engine::Random& ProbabilityAndRandomizerService::RandomizerRandom()
{
    struct Shared {
        engine::Random random;
    };
    return engine::RunWide<Shared>().random;
}

double ProbabilityAndRandomizerService::GetRandomizedStat(bool isNeededToBeHigh)
{
    engine::Random& random = RandomizerRandom();
    if (isNeededToBeHigh)
        return random.Next(50, 101);
    const int band = random.Next(0, 17);
    if (band < 3)
        return random.Next(0, 30);
    if (band < 6)
        return random.Next(20, 50);
    return random.Next(band < 11 ? 50 : 90, 101);
}

double ProbabilityAndRandomizerService::GetRandomizedStat0_100()
{
    return RandomizerRandom().Next(0, 101);
}

// The span is taken in 128 bits and the sum saturates: bounds far apart, such as the extremes of a 64-bit amount,
// would otherwise wrap round and give a number outside them, a plain fault mended here. Within the range of a 64-bit
// difference the result is min plus the whole part of the fraction times the span, as ever.
int64_t ProbabilityAndRandomizerService::GetRandomLong(int64_t min, int64_t max)
{
    const double span = static_cast<double>(static_cast<__int128>(max) - min);
    return engine::SaturatingAdd(min, engine::ToInt64(RandomizerRandom().NextDouble() * span));
}

float ProbabilityAndRandomizerService::GetRandomizedFloatBetweenTwoFloats(float min, float max)
{
    return static_cast<float>(min + RandomizerRandom().NextDouble() * (static_cast<double>(max) - min));
}

bool ProbabilityAndRandomizerService::GetRandom5050Chance()
{
    return RandomizerRandom().Next(0, 2) != 0;
}

bool ProbabilityAndRandomizerService::GetRandomChanceBoolOutOf100TargetHigh(double statValue)
{
    return RandomizerRandom().Next(0, 100) < engine::ToInt(statValue);
}

bool ProbabilityAndRandomizerService::GetRandomChanceBoolOutOf100TargetLow(double statValue)
{
    return engine::ToInt(statValue) < RandomizerRandom().Next(0, 100);
}

bool ProbabilityAndRandomizerService::RollPercentage(float percentageChance)
{
    return RandomizerRandom().NextDouble() * 100 < percentageChance;
}

bool ProbabilityAndRandomizerService::RollChance(int percentChance)
{
    if (percentChance < 1)
        return false;
    return percentChance >= 100 || RandomizerRandom().Next(0, 100) < percentChance;
}

std::pair<int, int> ProbabilityAndRandomizerService::GetRandomRangeFromNumberAndGap(int number, int gap)
{
    return {number - gap / 2, number + gap / 2};
}

double ProbabilityAndRandomizerService::CalculatePercentage(double value, double percentageVal)
{
    return value * percentageVal / 100;
}

} // namespace TOVRENNA_FILES::Scripts
