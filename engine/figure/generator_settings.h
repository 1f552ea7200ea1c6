#pragma once

#include "engine/figure/figure_setup.h"

#include <vector>

namespace engine {

// What random looks of one body type are drawn from. Every draw uses the engine's random source.
struct GeneratorSettings {
    struct Range {
        float min = 0, max = 0;
        float Draw() const;
    };

    // Any colour between two neighbours of the list.
    struct ColorRange {
        std::vector<Color> stops;
        Color Draw() const;
    };

    struct FaceRange {
        FaceShape shape;
        Range range;
    };

    // Item numbers from min up to, but not including, max.
    struct ItemRange {
        int min = 0, max = 0;
    };

    // The target is left off when one of the other items is worn, or always when there are none.
    enum class Growth { Hair, Beard };
    struct Item {
        Growth kind;
        int index;
    };
    struct Exclusion {
        Item target;
        std::vector<Item> with;
    };

    Range headSize, headOffset, height, fat, muscles, thinness;
    ColorRange skinColors, eyeColors, hairColors;
    std::vector<FaceRange> faceShapes;
    ItemRange hair, beard;
    std::vector<Exclusion> exclusions;

    static const GeneratorSettings& For(BodyType body);
};

// The whole span of each value, for sliders.
namespace FigureLimits {
inline constexpr GeneratorSettings::Range BodyShape{0, 100};
inline constexpr GeneratorSettings::Range Height{-0.5f, 0.25f};
inline constexpr GeneratorSettings::Range HeadSize{-0.25f, 0.25f};
inline constexpr GeneratorSettings::Range HeadOffset{-0.25f, 0.25f};

constexpr GeneratorSettings::Range Of(FaceShape shape)
{
    return {shape == FaceShape::Eye_Close || shape == FaceShape::Mouth_Open ? 0.f : -100.f, 100};
}
} // namespace FigureLimits

// How many items of a kind there are; any other number is drawn as none.
enum class ItemKind { Hair, Beard, Hat, Shirt, Pants, Shoes, Accessory };
int ItemCount(BodyType body, ItemKind kind);

} // namespace engine
