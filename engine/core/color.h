#pragma once

#include <cstdint>

namespace engine {

// Red, green, blue and opacity from 0 to 1, as seen on screen.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static constexpr Color FromHex(uint32_t rgb)
    {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

constexpr Color Mix(const Color& from, const Color& to, float t)
{
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

} // namespace engine
