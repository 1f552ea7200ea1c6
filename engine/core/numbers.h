#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

// Truncates toward zero. What does not fit stops at the type's end, and not-a-number gives 0.
template <class Integer>
constexpr Integer SaturatingCast(double value)
{
    using Limits = std::numeric_limits<Integer>;
    if (value != value)
        return 0;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Integer>(value);
}

constexpr int ToInt(double value)
{
    return SaturatingCast<int>(value);
}

constexpr int64_t ToInt64(double value)
{
    return SaturatingCast<int64_t>(value);
}

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
inline double RoundHalfToEven(double value, int decimals = 0)
{
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

inline int RoundToInt(double value)
{
    return ToInt(std::nearbyint(value));
}

// A sum of money that stops at the ends of its range instead of changing sign.
constexpr int64_t SaturatingAdd(int64_t a, int64_t b)
{
    using Limits = std::numeric_limits<int64_t>;
    int64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? (b > 0 ? Limits::max() : Limits::min()) : sum;
}

constexpr float Clamp01(float value)
{
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

// From a to b as t goes from 0 to 1, and no further.
constexpr float Lerp(float a, float b, float t)
{
    return a + (b - a) * Clamp01(t);
}

constexpr float MoveTowards(float value, float target, float maxStep)
{
    return target > value + maxStep ? value + maxStep : target < value - maxStep ? value - maxStep : target;
}

} // namespace engine
