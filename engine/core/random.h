#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

// A source of random draws. Every upper bound is excluded.
class Random {
public:
    // Differs from run to run, unless SeedAllRandomSources was called.
    Random();
    explicit Random(uint64_t seed) : state(seed) {}

    // Equal bounds give that bound; bounds in the wrong order throw.
    int Next();
    int Next(int upper) { return Next(0, upper); }
    int Next(int lower, int upper);
    double NextDouble();
    float Range(float lower, float upper);
    uint64_t NextBits();

    // One element of a list, by value; an empty list throws.
    template <class List>
    auto Pick(const List& list)
    {
        if (std::empty(list))
            throw std::out_of_range("a draw from an empty list");
        return *std::next(std::begin(list), Next(static_cast<int>(std::size(list))));
    }

    template <class List>
    void Shuffle(List& list)
    {
        for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last)
            std::swap(list[last], list[Next(last + 1)]);
    }

private:
    uint64_t state;
};

// The engine's own source, for draws that are not the game's shared ones.
Random& EngineRandom();

// Makes every source created from now on, and every GUID, repeat from run to run.
void SeedAllRandomSources(uint64_t seed);

// While one lives, EngineRandom and the seeds of the sources created draw from lines of their own, so that what is
// made for the look of a scene leaves the game's draws after it as they would have been without it.
class EngineDrawsSetAside {
public:
    EngineDrawsSetAside();
    ~EngineDrawsSetAside();
    EngineDrawsSetAside(const EngineDrawsSetAside&) = delete;
    EngineDrawsSetAside& operator=(const EngineDrawsSetAside&) = delete;
};

// 36 characters of lower-case hexadecimal in groups of 8-4-4-4-12.
std::string NewGuid();

} // namespace engine
