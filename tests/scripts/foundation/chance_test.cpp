/*
 * Tests the chance service and DoubleRange. The random methods are sampled ten thousand times and
 * their counts held to exact values where the outcome is certain, or to a margin where it is not.
 * Ranges are compared through their text form.
 */
#include "scripts/foundation/double_range.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "tests/support/engine_test.h"

#include <set>

namespace TOVRENNA_FILES::Scripts {

namespace {

using Chance = ProbabilityAndRandomizerService;

int TimesTrueInTenThousand(const std::function<bool()>& draw)
{
    int times = 0;
    for (int round = 0; round < 10'000; ++round)
        times += draw();
    return times;
}

TEST(Chance, StartingStatsCoverTheirRangeAndLeanToTheTop)
{
    // Multisets keep repeats in order, so the ends give the lowest and highest stat, and the
    // distance from 90 counts the draws at or above it.
    std::multiset<double> banded, high;
    for (int round = 0; round < 10'000; ++round) {
        banded.insert(Chance().GetRandomizedStat(false));
        high.insert(Chance().GetRandomizedStat(true));
    }
    EXPECT_EQ(std::set(banded.begin(), banded.end()).size(), 101u);
    // An even spread over 0 to 100 would put about 1'089 draws here, 11 values of 101; 4'164 shows
    // the lean to the top.
    EXPECT_NEAR(std::distance(banded.lower_bound(90), banded.end()), 4164, 200);
    EXPECT_EQ(*high.begin(), 50);
    EXPECT_EQ(*high.rbegin(), 100);
}

TEST(Chance, AStatCountsByItsWholePart)
{
    // 0.99 counts as 0 and so fails each time; below, 99.5 counts as 99.
    EXPECT_EQ(TimesTrueInTenThousand([] { return Chance().GetRandomChanceBoolOutOf100TargetHigh(0.99); }), 0);
    EXPECT_EQ(TimesTrueInTenThousand([] { return Chance().GetRandomChanceBoolOutOf100TargetHigh(100); }), 10'000);
    EXPECT_EQ(TimesTrueInTenThousand([] { return Chance().GetRandomChanceBoolOutOf100TargetLow(99.5); }), 0);
    EXPECT_NEAR(TimesTrueInTenThousand([] { return Chance().GetRandomChanceBoolOutOf100TargetLow(0); }), 9900, 50);
}

TEST(Chance, ACertainOutcomeDrawsNothing)
{
    // A copy taken before the rolls. If either roll drew a number, the next bits would differ.
    engine::Random untouched = SharedRandom();
    EXPECT_FALSE(Chance::RollChance(0));
    EXPECT_TRUE(Chance::RollChance(250));
    EXPECT_EQ(SharedRandom().NextBits(), untouched.NextBits());
}

TEST(DoubleRange, JoinsOnlyWhatOverlapsOrTouches)
{
    EXPECT_EQ(DoubleRange(0, 10).JoinWith({2, 3}).ToString(), "Range(0,10)");
    // The two ranges share just the point 2, which is enough to join them.
    EXPECT_EQ(DoubleRange(1.5, 2).JoinWith({2, 3}).ToString(), "Range(1.5,3)");
    EXPECT_THROW(DoubleRange(0, 10).JoinWith({0, 5}), std::invalid_argument);
    EXPECT_EQ(DoubleRange(1, 2).JoinWith({0, 1}).ToString(), "Range(0,2)");
    EXPECT_THROW(DoubleRange(1, 2).JoinWith({1, 2}), std::invalid_argument);
    EXPECT_FALSE(DoubleRange(0, 2).IntersectsInclusive({1, 3}));
    EXPECT_TRUE(DoubleRange(2, 3).IntersectsInclusive({0, 10}));
    EXPECT_EQ(DoubleRange::FromEndpoints(1.5, 3).ToString(), "Range(1.5,3)");
}

TEST(DoubleRange, WalksToItsUpperBoundAndRefusesToStandStill)
{
    std::vector<double> values;
    for (const double value : DoubleRange(0, 1).GetValues(0.25))
        values.push_back(value);
    EXPECT_THAT(values, testing::ElementsAre(0, 0.25, 0.5, 0.75, 1));

    // A zero step is accepted here and refused when the walk begins.
    const auto still = DoubleRange(0, 1).GetValues(0);
    EXPECT_THROW(still.begin(), std::out_of_range);
}

} // namespace

} // namespace TOVRENNA_FILES::Scripts
