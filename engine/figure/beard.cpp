/*
 * Builds facial hair as geometry on the head. Grow lays a curved sheet between two edge curves,
 * GrowMoustache strings a tapering tube to either side of the lips, and SculptBeard chooses and
 * combines them by the beard number in the setup. StubbleAt adds no geometry and instead returns
 * how strong the stubble is at a point of the skin. Angles are degrees from the front, and heights
 * are in the head's own units.
 */
#include "engine/figure/head.h"

#include <cmath>

namespace engine::figure {
namespace {

// The order matters: setup.beard is compared with these values as an integer, so Stubble is 0 and
// a name inserted in the middle would shift the styles after it.
enum Beard { Stubble, Moustache, Goatee, Short, Full, ChinStrap, Handlebar, SoulPatch, Sideburns, Circle };

// A stretch of beard between two angles. Its upper and lower edges are heights by the angle from the front.
struct Growth {
    float from, to;
    std::vector<Vec2> upper, lower;
    float thickness;

    // How far it hangs below the chin.
    float length = 0;
};

void Grow(Sculptor& sculptor, const Head& head, const Growth& growth)
{
    static constexpr float Rows[] = {0, 0.2f, 0.45f, 0.7f, 0.92f, 1};
    const int columns = sculptor.Steps(growth.to - growth.from > 100 ? 18 : 6);
    sculptor.Sheet(columns, 5, [&](int column, int row) {
        const float angle = Lerp(growth.from, growth.to, static_cast<float>(column) / columns),
                    around = std::abs(angle);
        // Rows are spaced by the arc sine of the height, so they follow the round of the head near
        // the chin, where height barely changes. Edge heights must stay within -1 to 1, or asin
        // gives NaN.
        const float low = std::asin(Along(growth.lower, around)), high = std::asin(Along(growth.upper, around));
        const float y = std::sin(Lerp(low, high, Rows[row]));
        const bool rim = row == 0 || row == 5 || column == 0 || column == columns;
        // The rim lies almost on the skin to close the sheet's edge. Inside it the hair stands off
        // by the full thickness, except that row 4 takes 0.6 of it to round off the upper edge.
        Vec3 point = head.At(angle, y, rim ? 0.004f : growth.thickness * (row == 4 ? 0.6f : 1));
        if (!rim)
            point.y -= growth.length * Ramp(y, -0.6f, -0.95f) * Ramp(around, 100, 25);
        // A beard greys in patches, as the hair does.
        const float grey = head.anatomy.greying * (0.5f + 0.5f * Jitter(column + 29));
        const Color tone =
            Mix(Shade(head.anatomy.hair, 0.92f + 0.06f * Jitter(column)), {0.86f, 0.86f, 0.88f}, std::max(grey, 0.f));
        return sculptor.Dab(point, rim ? Mix(tone, head.anatomy.skin, 0.25f) : tone);
    });
}

// Each half runs from under the nose to a tip, given from the middle of the lips.
void GrowMoustache(Sculptor& sculptor, const Head& head, Vec2 via, Vec2 tip, float thickness)
{
    const float top = Lerp(head.mouthY, head.noseY, 0.5f) - head.mouthY;
    for (const float side : Sides) {
        std::vector<Ring> rings;
        for (const Vec2 swell : {Vec2(0, 0.5f), {0.15f, 0.9f}, {0.35f, 1}, {0.6f, 0.8f}, {0.82f, 0.5f}, {1, 0}}) {
            // Starting at x -0.01 makes the two halves overlap a little in the middle, so no gap
            // shows under the nose.
            const Vec2 point = Bezier(Vec2(-0.01f, top), via, tip, swell.x);
            rings.push_back(
                {head.Front({side * point.x, head.mouthY + point.y}, 0.025f), Vec2(thickness, 0.045f) * swell.y});
        }
        sculptor.Paint(Mix(Shade(head.anatomy.hair, 0.9f), {0.86f, 0.86f, 0.88f}, 0.5f * head.anatomy.greying))
            .Tube(rings, 6);
    }
}

} // namespace

float StubbleAt(const Head& head, float angle, float y)
{
    const int beard = head.anatomy.setup.beard;
    if (beard == FigureSetup::NoItem)
        return 0;
    const float line = Along({{0, -0.36f}, {25, -0.44f}, {50, -0.46f}, {80, -0.1f}}, std::abs(angle));
    // Other beards keep a quarter of the shade as a shadow on the skin. At the front the line is
    // -0.36, so at y -0.5 plain stubble reaches its full 1 and a goatee 0.25.
    return (beard == Stubble ? 1 : 0.25f) * Ramp(y, line + 0.05f, line - 0.14f) * Ramp(std::abs(angle), 105, 80);
}

void SculptBeard(Sculptor& sculptor, const Head& head)
{
    if (IsMouthCovered(head.anatomy))
        return;
    const float lip = head.mouthY - 0.19f;
    const std::vector<Vec2> underJaw{{0, -1}, {50, -0.99f}, {88, -0.8f}};
    const std::vector<Vec2> cheeks{{0, lip},     {18, lip + 0.02f}, {30, lip + 0.16f},
                                   {38, -0.47f}, {60, -0.38f},      {74, -0.05f}};
    const auto moustache = [&](float thickness) {
        GrowMoustache(sculptor, head, {0.27f, 0.19f}, {0.38f, 0.01f}, thickness);
    };

    // Stubble and NoItem have no case, so they leave the head without beard geometry.
    switch (head.anatomy.setup.beard) {
    case Moustache: return moustache(0.07f);
    case Goatee: return Grow(sculptor, head, {-30, 30, {{0, lip + 0.03f}, {30, lip - 0.07f}}, underJaw, 0.06f, 0.06f});
    case Short: Grow(sculptor, head, {-88, 88, cheeks, underJaw, 0.04f}); return moustache(0.055f);
    case Full: Grow(sculptor, head, {-88, 88, cheeks, underJaw, 0.12f, 0.15f}); return moustache(0.072f);
    case ChinStrap:
        return Grow(sculptor, head, {-88, 88, {{0, -0.85f}, {35, -0.83f}, {62, -0.6f}, {76, -0.05f}}, underJaw, 0.03f});
    case Handlebar: return GrowMoustache(sculptor, head, {0.36f, 0.03f}, {0.47f, 0.24f}, 0.064f);
    case SoulPatch:
        return Grow(sculptor, head, {-9, 9, {{0, lip + 0.06f}}, {{0, lip - 0.11f}, {9, lip + 0.03f}}, 0.025f});
    case Sideburns:
        // The spans become 50 to 86 and -86 to -50, so from stays below to on both sides, while
        // the edge curves are read by the absolute angle.
        for (const float side : Sides)
            Grow(sculptor, head,
                 {side * 68 - 18, side * 68 + 18, {{50, -0.5f}, {72, 0}}, {{50, -0.66f}, {86, -0.56f}}, 0.05f});
        return;
    case Circle:
        Grow(sculptor, head, {-34, 34, {{0, lip}, {20, lip + 0.02f}, {34, lip + 0.08f}}, underJaw, 0.04f, 0.03f});
        return GrowMoustache(sculptor, head, {0.44f, 0.22f}, {0.35f, -0.24f}, 0.056f);
    }
}

} // namespace engine::figure
