/*
 * Holds the ranges that random looks are drawn from, one set for each body type, and draws numbers
 * and colours from them. Both sets are built together at the first call of For and then shared
 * read-only. ItemCount gives them the upper ends for hair and beard numbers, so these follow the
 * counts kept there.
 */
#include "engine/figure/generator_settings.h"

#include "engine/core/random.h"

namespace engine {
namespace {

GeneratorSettings::ColorRange Colors(std::initializer_list<uint32_t> stops)
{
    GeneratorSettings::ColorRange range;
    for (const uint32_t stop : stops)
        range.stops.push_back(Color::FromHex(stop));
    return range;
}

// Random faces keep their eyes open, their mouths shut and their jaws nearly straight.
GeneratorSettings::Range RandomSpanOf(FaceShape shape)
{
    switch (shape) {
    case FaceShape::Eye_Close: return {0, 14};
    case FaceShape::Mouth_Open: return {0, 0};
    case FaceShape::Jaw_Shift: return {-15, 15};
    case FaceShape::LipsCorners_Offset: return {-20, 90};
    default: return {-80, 80};
    }
}

GeneratorSettings MakeSettings(BodyType body)
{
    using enum GeneratorSettings::Growth;
    // Seven of the eleven eye colours are brown, so six of the ten neighbouring pairs mix brown
    // with brown. The beard range begins at NoItem, -1, and leaves out its end: a man can draw -1
    // to 9, a woman, with no beards, only -1.
    GeneratorSettings settings{
        .headSize = {-0.1f, 0.1f},
        .headOffset = {-0.1f, 0.1f},
        .height = {-0.08f, 0.08f},
        .fat = {0, 60},
        .muscles = {0, 60},
        .thinness = {0, 50},
        .skinColors = Colors({0xF8D5BE, 0xF2C2A2, 0xE8B08A, 0xD99C70, 0xBF7F55, 0x9A5F3C, 0x6E4029}),
        // Most eyes are brown, as among people.
        .eyeColors = Colors({0x2E1C14, 0x3A2418, 0x4A2C1A, 0x5A361E, 0x6B4226, 0x7A4A22, 0x8A5A28, 0x6F8438, 0x3F8A6A,
                             0x3F7FB8, 0x6C8CA8}),
        .hairColors = Colors(
            {0x17161C, 0x1F1A1C, 0x2A1D19, 0x38241A, 0x4A2C1C, 0x6B3A1E, 0xA24420, 0xC9964E, 0xDDB266, 0xEED28E}),
        .hair = {0, ItemCount(body, ItemKind::Hair)},
        .beard = {FigureSetup::NoItem, ItemCount(body, ItemKind::Beard)},
    };
    for (int index = 0; index < FaceShapeCount; ++index) {
        const auto shape = static_cast<FaceShape>(index);
        settings.faceShapes.push_back({shape, RandomSpanOf(shape)});
    }
    // Sideburns have nothing to grow from under a mohawk, and are lost under long hair.
    if (body == BodyType::Male)
        settings.exclusions.push_back({{Beard, 8}, {{Hair, 9}, {Hair, 11}, {Hair, 12}}});
    return settings;
}

} // namespace

float GeneratorSettings::Range::Draw() const
{
    return EngineRandom().Range(min, max);
}

Color GeneratorSettings::ColorRange::Draw() const
{
    // Picks the left one of two neighbours, so the list needs at least two stops: seven skin
    // colours make six pairs, and first may be 0 to 5.
    const int first = EngineRandom().Next(static_cast<int>(stops.size()) - 1);
    return Mix(stops.at(first), stops.at(first + 1), EngineRandom().Range(0, 1));
}

const GeneratorSettings& GeneratorSettings::For(BodyType body)
{
    static const GeneratorSettings male = MakeSettings(BodyType::Male), female = MakeSettings(BodyType::Female);
    return body == BodyType::Male ? male : female;
}

int ItemCount(BodyType body, ItemKind kind)
{
    const bool male = body == BodyType::Male;
    switch (kind) {
    // These must match the lengths of the style tables in hair.cpp, which are indexed by the hair
    // number.
    case ItemKind::Hair: return male ? 16 : 15;
    case ItemKind::Beard: return male ? 10 : 0;
    case ItemKind::Hat: return 7;
    case ItemKind::Pants: return male ? 15 : 14;
    case ItemKind::Shirt:
    case ItemKind::Shoes: return 15;
    case ItemKind::Accessory: return 13;
    }
    return 0;
}

} // namespace engine
