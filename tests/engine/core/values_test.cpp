/*
 * Pins down the engine's basic values: enum names, counted references, text, numbers, decimals,
 * dates, random draws and geometry. The tests mostly compare small literal inputs with exact
 * results, chosen at the edges where rounding, overflow or parsing could go either way. The random
 * tests instead compare two equally seeded runs or sources, so they depend on the order and number
 * of draws.
 */
#include "engine/core/date_time.h"
#include "engine/core/decimal.h"
#include "engine/core/geometry.h"
#include "engine/core/named_enum.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/core/random_order.h"
#include "engine/core/ref.h"
#include "engine/core/run_wide.h"
#include "engine/core/text.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

// The explicit values leave gaps: Snow follows Rain as 6, and nothing has the value 1.
NAMED_ENUM(Weather, Sun, Rain = 5, Snow, Unknown = -1, );

TEST(NamedEnum, KnowsItsNamesInBothDirections)
{
    EXPECT_EQ(NameOf(Weather::Snow), "Snow");
    // A value in a gap has an empty name rather than an error, while an unknown name parses to
    // nothing. Parsing minds case, so "rain" is not Rain.
    EXPECT_EQ(NameOf(static_cast<Weather>(1)), "");
    EXPECT_EQ(ParseEnum<Weather>("Unknown"), Weather::Unknown);
    EXPECT_EQ(ParseEnum<Weather>("rain"), std::nullopt);
    EXPECT_EQ(EnumValues<Weather>().size(), 4u);
}

TEST(Ref, ThrowsWhenEmptyAndFreesALongChainWithoutRecursion)
{
    struct Link : Counted {
        Ref<Link> next;
    };
    Ref<Link> head;
    EXPECT_THROW(head->next = nullptr, std::logic_error);

    // The tail holds the innermost link, so its count can still be read once the rest of the chain
    // is gone.
    const Ref<Link> tail = head = New<Link>();
    for (int i = 0; i < 500'000; ++i) {
        const auto link = New<Link>();
        link->next = head;
        head = link;
    }
    // The new value lies inside the link that this assignment releases, so it has to be taken over
    // before that link is freed.
    head = head->next;
    // Half a million links go at once here. Freeing each from within the one before would nest as
    // deep as the chain is long and could exhaust the stack. A count of 1 shows that only the
    // tail's own reference is left.
    head = nullptr;
    EXPECT_EQ(tail->ReferenceCount(), 1);
}

TEST(Text, FormatsNumbers)
{
    EXPECT_EQ(FormatGrouped(999), "999");
    EXPECT_EQ(FormatGrouped(-100'000), "-100,000");
    EXPECT_EQ(FormatMoney("€", 3'000'000'000), "€3,000,000,000");
    // The half goes up to 1,235, where rounding to even would give 1,234.
    EXPECT_EQ(FormatGrouped(1234.5, 0), "1,235");
    // A negative number that rounds to zero loses its sign.
    EXPECT_EQ(FormatFixed(-0.04, 1), "0.0");
    EXPECT_EQ(FormatNumber(0.1 + 0.2), "0.3");
    EXPECT_EQ(ParseInteger("12x"), std::nullopt);
    // One leading sign and blanks around the number are taken; a second sign is not.
    EXPECT_EQ(ParseInteger(" +12 "), 12);
    EXPECT_EQ(ParseInteger("-12"), -12);
    for (const char* twoSigns : {"+-12", "++12", "+ 12"})
        EXPECT_EQ(ParseInteger(twoSigns), std::nullopt) << twoSigns;
    EXPECT_EQ(ParseDouble("+-1.5"), std::nullopt);
}

TEST(Text, CountsCutsAndCasesCodePoints)
{
    EXPECT_EQ(Utf8Length("Zoë🙂"), 4);
    // A sequence cut short counts one for each stray byte, so broken text still has a length.
    EXPECT_EQ(Utf8Length("\xF0\x9F"), 2);
    EXPECT_EQ(Utf8Left("🙂🙂🙂", 2), "🙂🙂");
    EXPECT_EQ(ToUpper("łódź жук🙂"), "ŁÓDŹ ЖУК🙂");
    EXPECT_EQ(Capitalize("élodie"), "Élodie");
    EXPECT_TRUE(IsBlank(" \u00A0\u200B"));
}

TEST(Text, NeverReadsAnInsertedValueAsAPattern)
{
    // The text put in for {0} is itself "{1}" and must stay so, not become "b". A placeholder
    // without a value, {2}, is left standing.
    EXPECT_EQ(FillIn("{0} and {1} {2}", {"{1}", "b"}), "{1} and b {2}");
    EXPECT_EQ(Replace("a-a", "a", "aa"), "aa-aa");
}

TEST(Numbers, RoundToEvenAndSaturate)
{
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    // Converting a double outside the integer's range is undefined in C++, so these conversions
    // have to clamp first, and turn a NaN into 0.
    EXPECT_EQ(ToInt(-1e30), INT32_MIN);
    EXPECT_EQ(ToInt64(1e30), INT64_MAX);
    EXPECT_EQ(ToInt(std::nan("")), 0);
    EXPECT_EQ(SaturatingAdd(INT64_MAX, 1), INT64_MAX);
}

TEST(Decimal, IsExactAndKeepsItsScale)
{
    // A decimal is its digits and a scale: 150 at scale 2 is 1.50, and doubling it keeps both
    // places.
    EXPECT_EQ((Decimal(150, 2) * 2).ToString(), "3.00");
    EXPECT_EQ(Decimal::FromDouble(0.1) + Decimal::FromDouble(0.2), Decimal(3, 1));
    EXPECT_EQ((Decimal(-1) / 8).ToString(), "-0.125");
    EXPECT_EQ((Decimal(2) / 3).ToString(), "0.66666666666667");
    EXPECT_EQ((Decimal(5) / Decimal(25, 2)).ToString(), "20");
    // This is -2.5, which goes to the even neighbour -2 and not to -3.
    EXPECT_EQ(Decimal(-25, 1).Round().ToInt64(), -2);
    // A third is itself rounded, and multiplying by about 3 * 10^18 magnifies that error, so the
    // last six digits are left out of the comparison.
    EXPECT_EQ((Decimal(INT64_MAX) / 3 * (Decimal(1) / 3)).ToInt64() / 1'000'000, INT64_MAX / 9 / 1'000'000);
    EXPECT_THROW(Decimal(1) / 0, std::domain_error);
}

// A whole amount to show takes the nearest unit, halves away from zero, where the arithmetic's own rounding goes to
// the even neighbour.
TEST(Decimal, ShowsTheNearestWholeAmountWithHalvesAwayFromZero)
{
    // 1050 at scale 2 is 10.50 and gives 11, while 10.49 gives 10. The pair 2.5 and -2.5 shows
    // that halves move away from zero on both sides.
    const std::pair<Decimal, int64_t> cases[] = {{Decimal(1050, 2), 11},
                                                 {Decimal(1049, 2), 10},
                                                 {Decimal(115, 1), 12},
                                                 {Decimal(25, 1), 3},
                                                 {Decimal(-25, 1), -3},
                                                 {Decimal(-249, 2), -2},
                                                 {Decimal(0), 0},
                                                 {Decimal(12'345'675, 1), 1'234'568},
                                                 {Decimal(INT64_MAX), INT64_MAX}};
    for (const auto& [amount, whole] : cases)
        EXPECT_EQ(amount.ToNearestInt64(), whole) << amount.ToString();
}

// A decimal reads as a double exactly as its text does, also beyond the digits and scales that a double holds.
TEST(Decimal, ReadsAsADoubleAsItsTextDoes)
{
    Random random;
    for (int draw = 0; draw < 20'000; ++draw) {
        const int scale = random.Next(0, 26);
        // Next leaves out its upper bound, so the shift stays within 0 to 63. Varying it mixes
        // short numbers with long ones, and odd draws flip the sign.
        const int shift = random.Next(0, 64);
        const int64_t digits = static_cast<int64_t>(random.NextBits() >> shift) * (draw % 2 ? -1 : 1);
        const Decimal value(digits, scale);
        ASSERT_EQ(value.ToDouble(), ParseDouble(value.ToString()).value()) << value.ToString();
    }
    EXPECT_EQ(Decimal(1, 1).ToDouble(), 0.1);
    EXPECT_EQ(Decimal(-12'345, 2).ToDouble(), -123.45);
    // 2^53 + 1 lies halfway between two doubles, and the tie goes to the even one, 2^53.
    EXPECT_EQ(Decimal((int64_t{1} << 53) + 1).ToDouble(), 9007199254740992.0);
}

TEST(DateTime, ReadsWhatItWritesAndComparesAcrossZones)
{
    for (const char* text : {"2024-05-01T00:00:00.0000000+02:00", "2024-02-29T23:59:59.1234567Z",
                             "0001-01-01T00:00:00.0000000", "1999-12-31T10:00:00.0000000-03:30"})
        EXPECT_EQ(DateTime::Parse(text).value().ToString(), text);
    // Equality goes by the instant: two o'clock at +02:00 is midnight in UTC.
    EXPECT_EQ(DateTime::Parse("2024-05-01T02:00:00+02:00"), DateTime::Parse("2024-05-01T00:00:00Z"));
    EXPECT_EQ(DateTime::Parse("2023-02-29T00:00:00"), std::nullopt);
    // 2024 is a leap year, so two days after 28 February is 1 March.
    EXPECT_EQ(DateTime::FromCalendar(2024, 2, 28).AddDays(2).Month(), 3);
}

TEST(Random, KeepsItsBoundsAndRepeatsWithASeed)
{
    Random random;
    std::set<int> drawn;
    // Two hundred draws from three values make it practically impossible to miss one, so the set
    // shows both that -1 is included and that 2 is not.
    for (int i = 0; i < 200; ++i)
        drawn.insert(random.Next(-1, 2));
    EXPECT_EQ(drawn, (std::set{-1, 0, 1}));
    // Equal bounds give that bound, although the upper one is otherwise left out. Only reversed
    // bounds throw.
    EXPECT_EQ(random.Next(4, 4), 4);
    EXPECT_THROW(random.Next(4, 3), std::invalid_argument);

    SeedAllRandomSources(7);
    const std::string first = NewGuid();
    ResetRunWideState();
    EXPECT_NE(NewGuid(), first);
    SeedAllRandomSources(7);
    EXPECT_EQ(NewGuid(), first);
    EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
}

// A list stands by one draw of Next() per element, taken in the list's order: the order a twin source's draws give
// when sorted, and no draw more or fewer.
TEST(Random, OrdersAListByOneKeyPerElement)
{
    std::vector<std::string> list;
    for (int index = 0; index < 50; ++index)
        list.push_back(std::to_string(index));
    Random random(23), twin(23);
    std::vector<std::pair<int, std::string>> keyed;
    for (const std::string& element : list)
        keyed.emplace_back(twin.Next(), element);
    // A stable sort keeps elements with equal keys in list order, so the expected order is settled
    // even if two draws coincide.
    std::ranges::stable_sort(keyed, {}, &std::pair<int, std::string>::first);

    OrderByRandomKeys(random, list);
    ASSERT_EQ(list.size(), keyed.size());
    for (size_t index = 0; index < list.size(); ++index)
        EXPECT_EQ(list[index], keyed[index].second);
    // Both sources must now stand at the same point: one draw too many or too few would make their
    // next bits differ.
    EXPECT_EQ(random.NextBits(), twin.NextBits());

    std::vector<std::string> none;
    OrderByRandomKeys(random, none);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(random.NextBits(), twin.NextBits());
}

// What is drawn for the look of a scene while the engine's draws are set aside leaves the game's later draws and the
// seeds of the sources made later as they would have been.
TEST(Random, DrawsSetAsideLeaveTheLineAfterThemAsItWas)
{
    const auto later = [](bool withScenery) {
        SeedAllRandomSources(11);
        if (withScenery) {
            // Lives only to the end of this block, so the draws below it are ordinary ones again.
            const EngineDrawsSetAside setAside;
            Random scenery;
            scenery.NextBits();
            EngineRandom().NextBits();
        }
        Random made;
        // Braces evaluate from left to right, so the two draws come in the same order in both
        // runs.
        return std::pair{EngineRandom().NextBits(), made.NextBits()};
    };
    EXPECT_EQ(later(true), later(false));
}

TEST(Geometry, PositiveYawTurnsRightAndPositivePitchLooksDown)
{
    // Yaw 90 carries forward onto +x, and pitch 90 carries it onto -y.
    EXPECT_NEAR((Euler(0, 90, 0) * Axis::Forward).x, 1, 1e-5);
    EXPECT_NEAR((Euler(90, 0, 0) * Axis::Forward).y, -1, 1e-5);
    EXPECT_NEAR(YawOf(LookRotation({-1, 0, 0})), -90, 1e-3);
}

TEST(Geometry, AnAngleBetweenTwoDirectionsIgnoresTheirLengthsAndIsNoneForAPoint)
{
    struct Case {
        Vec3 a, b;
        float degrees;
    };
    // The lengths differ on purpose, as only directions should matter. A vector of length 1e-6
    // already counts as a point and gives 0, although it stands at a right angle to the other.
    for (const Case& c :
         {Case{{0, 0, 3}, {0, 0, 0.5f}, 0}, Case{{1, 0, 0}, {0, 0, 7}, 90}, Case{{2, 0, 2}, {0, 0, 1}, 45},
          Case{{0, 0, 1}, {0, 0, -1}, 180}, Case{{0, 1e-6f, 0}, {1, 0, 0}, 0}, Case{{1, 0, 0}, {0, 0, 0}, 0}})
        EXPECT_NEAR(AngleBetween(c.a, c.b), c.degrees, 1e-3) << c.a.x << "," << c.a.y << "," << c.a.z;
}

} // namespace
} // namespace engine
