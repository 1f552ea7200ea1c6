/*
 * Supplies random draws that can be made repeatable. A default-made Random takes its seed from the
 * process-wide Seeds, so the order in which sources are created decides what each will draw. The
 * sources for the engine and for GUIDs are run-wide state, while Seeds and the side lines outlast
 * a run.
 */
#include "engine/core/random.h"

#include "engine/core/run_wide.h"

#include <fmt/core.h>
#include <limits>
#include <random>

namespace engine {
namespace {

// Outlives a restart of the game, so that a second run does not hand out the identities of the first.
Random& Seeds()
{
    static Random seeds(uint64_t{std::random_device()()} << 32 | std::random_device()());
    return seeds;
}

struct Sources {
    Random engine;
    Random guids;
};

// What EngineDrawsSetAside draws from; made without a seed of the game's own line, so that making it changes nothing.
struct SideLines {
    Random seeds{uint64_t{std::random_device()()} << 32 | std::random_device()()};
    Random engine{seeds.NextBits()};
};

SideLines& Side()
{
    static SideLines side;
    return side;
}

} // namespace

Random::Random() : state(Seeds().NextBits()) {}

// SplitMix64.
uint64_t Random::NextBits()
{
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int Random::Next()
{
    return Next(std::numeric_limits<int>::max());
}

int Random::Next(int lower, int upper)
{
    if (upper < lower)
        throw std::invalid_argument(fmt::format("a draw from {} up to {}", lower, upper));
    // The top 32 bits are scaled by the span: a span of 6 and top bits of 0x80000000 give 3. The
    // 64-bit difference holds even the full int range, and a span of 0 still uses up one draw.
    const auto span = static_cast<uint64_t>(int64_t{upper} - lower);
    return static_cast<int>(lower + static_cast<int64_t>((NextBits() >> 32) * span >> 32));
}

double Random::NextDouble()
{
    // 53 bits are what a double holds exactly, so the result stays below 1.
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

float Random::Range(float lower, float upper)
{
    return static_cast<float>(lower + NextDouble() * (upper - lower));
}

Random& EngineRandom()
{
    return RunWide<Sources>().engine;
}

void SeedAllRandomSources(uint64_t seed)
{
    // Fetched before seeding: if this call is what makes the sources, their seeds come from the
    // old line and do not use up the first draws of the new one.
    Sources& sources = RunWide<Sources>();
    Seeds() = Random(seed);
    Side().seeds = Random(~seed);
    Side().engine = Random(Side().seeds.NextBits());
    sources = Sources();
}

EngineDrawsSetAside::EngineDrawsSetAside()
{
    std::swap(Seeds(), Side().seeds);
    std::swap(EngineRandom(), Side().engine);
}

EngineDrawsSetAside::~EngineDrawsSetAside()
{
    std::swap(Seeds(), Side().seeds);
    std::swap(EngineRandom(), Side().engine);
}

std::string NewGuid()
{
    Random& random = RunWide<Sources>().guids;
    // The fixed 4 and the leading bits 10 of the fourth group mark a version 4 GUID; low >> 50
    // leaves 14 bits for the rest of that group.
    const uint64_t high = random.NextBits();
    const uint64_t low = random.NextBits();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       low >> 50 | 0x8000, low & 0xFFFF'FFFF'FFFF);
}

} // namespace engine
