#pragma once

#include "engine/core/random.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace TOVRENNA_FILES::Scripts {

// The one source of the game's chances, and the draws that many features share. The service keeps nothing of its own:
// it is made where it is used, `ProbabilityAndRandomizerService().GetRandomizedStat(false)`, or kept in a field of a
// longer-lived service, and every instance draws from the same source.
class ProbabilityAndRandomizerService {
public:
    // The shared generator, made on the first draw of a run with a seed that differs from run to run, and never saved.
    // Our engine keeps it in the run's shared state (engine::RunWide) rather than in a static field, so that a test
    // that restarts the game within one process starts it afresh, as a new launch would; nothing else re-creates it.
    static engine::Random& RandomizerRandom();

    // A starting stat, a whole number: 50 to 100 when it must be high, else 0 to 100 leaning to the top; or evenly.
    double GetRandomizedStat(bool isNeededToBeHigh);
    double GetRandomizedStat0_100();

    // From min up to, but without, max; bounds in the wrong order give a value above max and up to min.
    int64_t GetRandomLong(int64_t min, int64_t max);
    float GetRandomizedFloatBetweenTwoFloats(float min, float max);

    // Chances. A high stat favours the first of the two stat chances, a low stat the second.
    bool GetRandom5050Chance();
    bool GetRandomChanceBoolOutOf100TargetHigh(double statValue);
    bool GetRandomChanceBoolOutOf100TargetLow(double statValue);
    static bool RollPercentage(float percentageChance);

    // Draws nothing when the outcome is certain.
    static bool RollChance(int percentChance);

    // Arithmetic without a draw.
    std::pair<int, int> GetRandomRangeFromNumberAndGap(int number, int gap);
    double CalculatePercentage(double value, double percentageVal);
};

// The shared source for short: `SharedRandom().Next(1, 3)`, `SharedRandom().Pick(texts)`.
inline engine::Random& SharedRandom()
{
    return ProbabilityAndRandomizerService::RandomizerRandom();
}

// Shuffles a list in place on the shared source, one draw for each element after the first; a list of one element or
// none draws nothing.
struct ListExtensions {
    template <class List>
    static void Shuffle(List& list)
    {
        SharedRandom().Shuffle(list);
    }
};

// The list ordered by a fresh random key of the shared source for each entry, the keys drawn in the list's order and
// all before the sort; equal keys keep their order.
template <class Item>
std::vector<Item> OrderedByRandomKeys(std::vector<Item> items)
{
    std::vector<std::pair<int, Item>> keyed;
    keyed.reserve(items.size());
    for (Item& item : items)
        keyed.emplace_back(SharedRandom().Next(), std::move(item));
    std::ranges::stable_sort(keyed, {}, &std::pair<int, Item>::first);
    std::vector<Item> ordered;
    ordered.reserve(keyed.size());
    for (auto& [key, item] : keyed)
        ordered.push_back(std::move(item));
    return ordered;
}

} // namespace TOVRENNA_FILES::Scripts
