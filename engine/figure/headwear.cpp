/*
 * Builds the hat and the accessory a person wears, and makes the hair fit beneath them. SculptHat
 * and SculptAccessory each pick one case from the setup and pass sizes and colours to shared
 * builders. Hat parts are placed through OnHat, whose sloping edge comes from HatEdge, while most
 * accessories are placed on the head's own surface. TuckHair uses the same HatEdge to press hair
 * down and drop what the hat hides, so moving the edge moves both hat and hair line.
 */
#include "engine/figure/head.h"

#include <algorithm>
#include <cmath>

namespace engine::figure {
namespace {

// The setup is compared with these values by number, BucketHat being 2, so reordering the entries
// would change what an existing setup wears.
enum Hat { BaseballCap, Beanie, BucketHat, PoliceCap, FireHelmet, HardHat, TacticalHelmet };
enum Accessory {
    RoundGlasses,
    SquareGlasses,
    Aviators,
    StudioHeadphones,
    CatEarHeadphones,
    VrHeadset,
    Headband,
    GamingHeadset,
    CatEyeGlasses,
    FaceMask,
    Sunglasses,
    ReadingGlasses,
    SportShades
};

constexpr uint32_t Gold = 0xE9B949, Charcoal = 0x2B2E36;

// Hats sit pushed back, to leave the face free. This is the height of their edge at a depth.
float HatEdge(float z)
{
    // The edge slopes up towards the face: 0.5 at z = 1 in front and 0.1 at z = -1 behind.
    return 0.3f + 0.2f * z;
}

// One ring of a hat: its size against the edge, its height over the edge, and the colour from there to the next.
struct HatRing {
    // A last ring of size 0 closes the top to a point. No band starts at the last ring, so its
    // colour is never read and the hats leave it out.
    float size, height;
    uint32_t color;
};

// The width follows this head at y = 0.2 plus a margin of 0.15, but the depth is the same for all
// heads. The edge is read before z shifts back by 0.12 of the height, which makes a tall crown
// lean backwards without changing its height.
Vec3 OnHat(const Head& head, float angle, float size, float height)
{
    const float z = 1.03f * size * Cos(angle) - 0.04f;
    return {(head.SectionAt(0.2f).halfWidth + 0.15f) * size * Sin(angle), HatEdge(z) + height, z - 0.12f * height};
}

// Needs at least two rings, since the number of bands is one less than the number of rings. With
// ribs above 0 the even columns are darkened by that share, which gives the beanie its knitted
// stripes.
void Crown(Sculptor& sculptor, const Head& head, std::initializer_list<HatRing> profile, float ribs = 0)
{
    const int columns = sculptor.Steps(18);
    const HatRing* rings = profile.begin();
    sculptor.Sheet(
        columns, profile.size() - 1,
        [&](int column, int row) {
            return sculptor.Dab(OnHat(head, 360.f * column / columns, rings[row].size, rings[row].height));
        },
        [&](int column, int row) { return Shade(Color::FromHex(rings[row].color), column % 2 ? 1 : 1 - ribs); });
}

void Peak(Sculptor& sculptor, const Head& head, uint32_t color, float length)
{
    const int columns = sculptor.Steps(10);
    sculptor.Paint(color).Sheet(columns, 3, [&](int column, int row) {
        // Rows 0 and 3 stay on the crown, while 1 and 2 form the lower and upper front edge, so
        // the peak is a closed wedge. At the ends the angle is 70 * 1.28 = 89.6 degrees and the
        // cosine almost 0, so the peak tapers into the hat. Its middle reaches the full length and
        // drops by 0.1.
        const float angle = 140.f * column / columns - 70, out = row == 1 || row == 2 ? Cos(angle * 1.28f) : 0;
        return sculptor.Dab(OnHat(head, angle, 0.97f,
                                  row < 2    ? -0.02f
                                  : row == 2 ? 0.05f
                                             : 0.17f) +
                            Vec3(0.3f * Sin(angle), -0.1f - 0.25f * Sin(angle) * Sin(angle), length) * out);
    });
}

void Badge(Sculptor& sculptor, const Head& head, uint32_t color, float size, float height)
{
    sculptor.Paint(color).Blob(OnHat(head, 0, size, height), {0.15f, 0.16f, 0.04f}, 8, Euler(-18, 0, 0));
}

// A band that follows the head all round.
void Strap(Sculptor& sculptor, const Head& head, float y, float tilt, float width, uint32_t color, uint32_t stripe)
{
    // Across the band, x runs over its width and y is the lift. Both borders have lift 0, so they
    // meet the skin and leave no gap. The stripe is the flat middle between -0.25 and 0.25.
    static constexpr Vec2 Profile[] = {{-1, 0}, {-0.9f, 0.15f}, {-0.25f, 0.16f}, {0.25f, 0.16f}, {0.9f, 0.15f}, {1, 0}};
    const int columns = sculptor.Steps(18);
    sculptor.Sheet(
        columns, 5,
        [&](int column, int row) {
            const float angle = 360.f * column / columns;
            return sculptor.Dab(head.At(angle, y + tilt * Cos(angle) + width * Profile[row].x, Profile[row].y));
        },
        [&](int, int row) { return Color::FromHex(row == 2 ? stripe : color); });
}

// Filled in by position, so a style with a lens must also spell out squareness, wing and droop,
// even when they are 0.
struct Spectacles {
    uint32_t frame;
    float wire;
    Vec2 size;

    // From round to square; how far the outer top corner lifts, and the bottom droops.
    float squareness = 0, wing = 0, droop = 0;
    // Left empty for clear glasses, which get no lens surface; being optional, it leaves every
    // colour usable, black included.
    std::optional<uint32_t> lens;
};

void Glasses(Sculptor& sculptor, const Head& head, const Spectacles& style)
{
    const int steps = sculptor.Steps(16);
    const float z = head.Front({0, head.eye.y}).z + 0.1f;
    const auto place = [&](float side, Vec2 offset) {
        const float x = head.eye.x + 0.02f + offset.x;
        // Falls back with the square of x, so the frame curves round the face.
        return Vec3(side * x, head.eye.y + offset.y, z - 0.26f * x * x);
    };
    const auto rim = [&](int step) {
        const Vec2 round(Cos(360.f * step / steps), Sin(360.f * step / steps));
        // Dividing by the larger coordinate pushes the circle out to a square: at 45 degrees the
        // factor is 1.41, and squareness 0.5 gives about 1.21. The divisor is at least 0.7 on a
        // unit circle, so it is never zero.
        Vec2 point = round * Lerp(1, 1 / std::max(std::abs(round.x), std::abs(round.y)), style.squareness);
        // Positive x points away from the nose on both sides. Wing therefore raises the outer top
        // and lowers the inner top, while droop leaves the bottom unchanged at x = -1 and
        // stretches it most at x = 1: a droop of 0.3 makes it 1.6 times as deep there.
        point.y += point.y > 0 ? style.wing * point.x * point.y : style.droop * point.y * (1 + point.x);
        return point * style.size;
    };
    for (const float side : Sides) {
        std::vector<Vec3> outline;
        // The last step repeats the first point, which closes the rim.
        for (int step = 0; step <= steps; ++step)
            outline.push_back(place(side, rim(step)));
        sculptor.Paint(style.frame).Cord(outline, style.wire);
        const Vec3 hinge = place(side, {style.size.x, 0.05f});
        sculptor.Cord({hinge, head.At(side * 62, head.eye.y + 0.06f, 0.07f), head.At(side * 92, 0, 0.04f)}, style.wire);
        if (!style.lens)
            continue;
        // Row 0 is the lens centre for every step and row 1 the rim, so the single band becomes a
        // fan.
        sculptor.Decal(steps, 1, [&](int step, int row) {
            const Vec2 point = row ? rim(step) : Vec2(0);
            // Multiplying by side undoes the mirroring in place, so both lenses catch the light
            // from the same direction instead of mirroring each other.
            const float glint = 0.3f * Ramp(point.y + side * point.x * 0.6f, -0.05f, 0.3f);
            return sculptor.Dab(place(side, point), Mix(Color::FromHex(*style.lens), {0.8f, 0.9f, 1}, glint));
        });
    }
    const Vec2 inner(-style.size.x, 0.04f);
    sculptor.Paint(style.frame)
        .Cord({place(-1, inner), Vec3(0, head.eye.y + 0.08f, z + 0.01f), place(1, inner)}, style.wire);
}

void Headphones(Sculptor& sculptor, const Head& head, uint32_t shell, uint32_t accent)
{
    // At the crown, a lift of 0.3 puts the band at y = 1.3, just over the top of the baseball cap
    // at about 1.27.
    const float lift = head.anatomy.setup.hat == FigureSetup::NoItem ? 0.23f : 0.3f;
    std::vector<Ring> band;
    for (int step = 0; step <= 10; ++step)
        band.push_back({head.Toward({Cos(18.f * step), Sin(18.f * step), 0}, lift), {0.05f, 0.12f}});
    sculptor.Paint(shell).Tube(band, 4);
    const float cup = AreEarsCovered(head.anatomy) ? 0.22f : 0.12f;
    for (const float side : Sides) {
        sculptor.Paint(shell).Blob(head.At(side * 90, -0.16f, cup), {0.32f, 0.17f, 0.29f}, 10, Euler(0, 0, 90), 0.3f);
        sculptor.Paint(accent).Blob(head.At(side * 90, -0.16f, cup + 0.15f), {0.2f, 0.06f, 0.18f}, 6, Euler(0, 0, 90));
    }
}

void CatEars(Sculptor& sculptor, const Head& head)
{
    for (const float side : Sides) {
        const Vec3 root = head.At(side * 90, 0.82f, 0.18f), tip = head.At(side * 90, 0.82f, 0.62f), ahead(0, 0, 0.05f);
        const Ring outer[] = {{root, {0.26f, 0.09f}}, {tip, {0, 0}}};
        // The inner ear stops at three quarters of the length and sits 0.05 further forward, so it
        // shows in front of the outer one.
        const Ring inner[] = {{root + ahead, {0.15f, 0.07f}}, {glm::mix(root, tip, 0.75f) + ahead, {0, 0}}};
        sculptor.Paint(0xF58FB8).Tube(outer, 6);
        sculptor.Paint(0xFFF0F5).Tube(inner, 4);
    }
}

void Mask(Sculptor& sculptor, const Head& head)
{
    const int columns = sculptor.Steps(12);
    sculptor.Sheet(
        columns, 6,
        [&](int column, int row) {
            const float angle = 116.f * column / columns - 58, middle = Bump(angle, 0, 62);
            // The sine spaces the rows from 0 at the lower edge to 1 at the upper, ever closer
            // together. The last band covers only 0.966 to 1, which makes it the thin white
            // border.
            const float y = Lerp(Lerp(-0.78f, -0.98f, middle), Lerp(-0.36f, -0.22f, middle), Sin(15.f * row));
            return sculptor.Dab(head.At(angle, y, 0.03f + 0.12f * Bump(angle, 0, 45) * Bump(y, -0.42f, 0.55f)));
        },
        [](int, int row) {
            return Color::FromHex(row == 5 ? 0xFFFFFF : row % 2 ? 0x8FCFE8 : 0xA5DCF0);
        });
    // The loops start at 57 degrees, just inside the mask's edge at 58, so they join it without a
    // gap. One passes above the root of the ear at y = -0.2 and the other below.
    for (const float side : Sides)
        for (const Vec2 ends : {Vec2(-0.37f, -0.04f), Vec2(-0.76f, -0.36f)})
            sculptor.Paint(0xFFFFFF).Cord({head.At(side * 57, ends.x, 0.03f),
                                           head.At(side * 73, (ends.x + ends.y) / 2, 0.03f),
                                           head.At(side * 90, ends.y, 0.02f)},
                                          0.016f);
}

// The most that hair may stand off the scalp at a point.
float RoomForHair(const FigureSetup& setup, Vec3 point)
{
    // Starts at 10, which TuckHair treats as unlimited, and each worn item can only lower it.
    // Under an item the room is its lift, and it grows by 1.1 per unit of distance away: hair 0.33
    // below a hat's edge has 0.05 + 1.1 * 0.3 = 0.38. This slope lets the hair swell out gradually
    // instead of in a step.
    float room = 10;
    const auto pressed = [&](float lift, float distance) {
        room = std::min(room, lift + 1.1f * std::max(0.f, distance));
    };
    if (setup.hat != FigureSetup::NoItem)
        pressed(0.05f, HatEdge(point.z) - point.y - 0.03f);
    if (setup.accessory == StudioHeadphones || setup.accessory == CatEarHeadphones || setup.accessory == GamingHeadset)
        pressed(point.y > -0.6f ? 0.15f : 10, std::abs(point.z) - 0.2f);
    // The line follows the headband's tilt, and 0.08 keeps the hair below the band's own lift of
    // 0.15 to 0.16.
    if (setup.accessory == Headband)
        pressed(0.08f, std::abs(point.y - 0.36f - 0.2f * point.z) - 0.24f);
    return room;
}

} // namespace

bool IsMouthCovered(const Anatomy& anatomy)
{
    return anatomy.setup.accessory == FaceMask;
}

// Expects positions in the head's space, because each vertex is pulled straight towards the
// origin. Hair is only ever shortened, so strands already within the limit keep their shape.
void TuckHair(MeshData& hair, const Head& head)
{
    const FigureSetup& setup = head.anatomy.setup;
    for (Vertex& vertex : hair.vertices) {
        const Vec3 direction = Normalized(vertex.position);
        if (const float room = RoomForHair(setup, direction); room < 1) {
            const float limit = glm::length(head.Toward(direction, room));
            if (glm::length(vertex.position) > limit)
                vertex.position = direction * limit;
        }
    }
    if (setup.hat == FigureSetup::NoItem)
        return;

    // What the hat hides need not be drawn.
    std::vector<uint32_t> visible;
    // Indices must come in threes. This runs after the pressing, so it judges the final positions.
    // A triangle stays if even one corner is less than 0.08 above the edge, which keeps hair
    // reaching under the rim. Unused vertices remain, so the kept indices stay valid.
    for (size_t first = 0; first < hair.indices.size(); first += 3) {
        const auto corners = std::span(hair.indices).subspan(first, 3);
        const auto shows = [&](uint32_t index) {
            const Vec3& point = hair.vertices[index].position;
            return point.y < HatEdge(point.z) + 0.08f;
        };
        if (std::ranges::any_of(corners, shows))
            visible.insert(visible.end(), corners.begin(), corners.end());
    }
    hair.indices = std::move(visible);
}

void SculptHat(Sculptor& sculptor, const Head& head)
{
    // A setup without a hat matches no case and adds nothing. The profiles begin at size 0.8,
    // inside the edge, so the underside of the rim is covered as well.
    switch (head.anatomy.setup.hat) {
    case BaseballCap: {
        constexpr uint32_t Red = 0xDE4545;
        Crown(sculptor, head,
              {{0.8f, 0, Red}, {1, 0, Red}, {0.98f, 0.36f, Red}, {0.82f, 0.7f, Red}, {0.46f, 0.92f, Red}, {0, 0.98f}});
        Peak(sculptor, head, 0xA82A34, 0.62f);
        return Badge(sculptor, head, 0xFFFFFF, 0.96f, 0.44f);
    }
    case Beanie: {
        constexpr uint32_t Wool = 0xE6AE3A, Fold = 0xCF9226;
        // The drop from 1.05 to 0.96 within 0.03 of height forms the step where the folded cuff
        // ends.
        Crown(sculptor, head,
              {{0.8f, 0, Fold},
               {1.04f, -0.03f, Fold},
               {1.05f, 0.26f, Fold},
               {0.96f, 0.29f, Wool},
               {0.82f, 0.64f, Wool},
               {0.48f, 0.92f, Wool},
               {0, 1}},
              0.08f);
        return sculptor.Paint(0xFFF4DE).Blob(OnHat(head, 0, 0, 1.08f), Vec3(0.21f));
    }
    case BucketHat: {
        constexpr uint32_t Olive = 0x7C8A4E, Dark = 0x515C34;
        return Crown(sculptor, head,
                     {{0.8f, 0.04f, Dark},
                      {1.34f, -0.14f, Olive},
                      {1.34f, -0.1f, Olive},
                      {1, 0.1f, Dark},
                      {0.96f, 0.26f, Olive},
                      {0.82f, 0.74f, Olive},
                      {0.62f, 0.84f, Olive},
                      {0, 0.88f}});
    }
    case PoliceCap: {
        constexpr uint32_t Navy = 0x2A3B6B;
        Crown(sculptor, head,
              {{0.8f, 0, Charcoal},
               {1, 0, Charcoal},
               {0.99f, 0.17f, Gold},
               {0.99f, 0.22f, Navy},
               {1.16f, 0.56f, Navy},
               {1.08f, 0.67f, Navy},
               {0, 0.88f}});
        Peak(sculptor, head, 0x1B1D24, 0.34f);
        // The crown flares to about 1.08 at height 0.4, so size 1.13 holds the badge just in front
        // of it.
        return Badge(sculptor, head, Gold, 1.13f, 0.4f);
    }
    case FireHelmet: {
        constexpr uint32_t Red = 0xD53A30;
        Crown(sculptor, head,
              {{0.8f, 0.02f, 0x8F2420},
               {1.36f, -0.1f, Red},
               {1.36f, -0.04f, Red},
               {1.03f, 0.1f, 0xF4E04D},
               {1.01f, 0.24f, Red},
               {0.86f, 0.62f, Red},
               {0.5f, 0.9f, Red},
               {0, 0.98f}});
        sculptor.Paint(0xB52C26).Blob(OnHat(head, 0, 0, 0.58f), {0.09f, 0.52f, 0.92f}, 8, Euler(-11, 0, 0));
        return sculptor.Paint(Gold).Blob(OnHat(head, 0, 1.02f, 0.42f), {0.24f, 0.28f, 0.05f}, 8, Euler(-18, 0, 0));
    }
    case HardHat: {
        constexpr uint32_t Yellow = 0xF8C630;
        Crown(sculptor, head,
              {{0.8f, 0, Yellow},
               {1.13f, -0.02f, Yellow},
               {1.12f, 0.05f, Yellow},
               {1.01f, 0.1f, Yellow},
               {0.92f, 0.52f, Yellow},
               {0.55f, 0.86f, Yellow},
               {0, 0.95f}});
        Peak(sculptor, head, Yellow, 0.34f);
        return sculptor.Paint(0xE9AC1C).Blob(OnHat(head, 0, 0, 0.42f), {0.17f, 0.62f, 1.02f}, 10, Euler(-11, 0, 0));
    }
    case TacticalHelmet: {
        constexpr uint32_t Slate = 0x3D4450;
        Crown(sculptor, head,
              {{0.8f, 0, Charcoal},
               {1.08f, -0.05f, Charcoal},
               {1.08f, 0.08f, Slate},
               {0.97f, 0.5f, Slate},
               {0.6f, 0.84f, Slate},
               {0, 0.95f}});
        for (const float side : Sides) {
            sculptor.Paint(Slate).Blob(head.At(side * 96, -0.02f, 0.08f), {0.15f, 0.42f, 0.42f});
            sculptor.Paint(0x6FB4D6).Blob(OnHat(head, side * 16, 1.02f, 0.3f), {0.27f, 0.15f, 0.08f}, 8,
                                          Euler(-20, side * 16, 0), 0.5f);
        }
    }
    }
}

void SculptAccessory(Sculptor& sculptor, const Head& head)
{
    switch (head.anatomy.setup.accessory) {
    case RoundGlasses: return Glasses(sculptor, head, {0x6B4028, 0.024f, {0.27f, 0.26f}});
    case SquareGlasses: return Glasses(sculptor, head, {0x1E1F26, 0.036f, {0.27f, 0.21f}, 0.7f});
    case Aviators: return Glasses(sculptor, head, {Gold, 0.018f, {0.28f, 0.2f}, 0.4f, 0, 0.3f, 0x4A3B2C});
    case CatEyeGlasses: return Glasses(sculptor, head, {0xD62F4B, 0.032f, {0.28f, 0.2f}, 0.35f, 0.45f});
    case Sunglasses: return Glasses(sculptor, head, {0x15161B, 0.04f, {0.28f, 0.21f}, 0.6f, 0.12f, 0, 0x1F232E});
    case ReadingGlasses: return Glasses(sculptor, head, {Gold, 0.018f, {0.26f, 0.17f}, 0.5f});
    case SportShades: return Glasses(sculptor, head, {0xF2F4F8, 0.028f, {0.34f, 0.19f}, 0.65f, 0.2f, 0, 0x1F74E0});
    case StudioHeadphones: return Headphones(sculptor, head, Charcoal, 0xB8BEC9);
    case CatEarHeadphones: Headphones(sculptor, head, 0xF58FB8, 0xFFF0F5); return CatEars(sculptor, head);
    case GamingHeadset: {
        Headphones(sculptor, head, 0x39404D, 0x58E07A);
        const Vec3 microphone = head.At(28, head.mouthY, 0.2f);
        // The cord ends at the same point that centres the microphone, so moving that point moves
        // both.
        sculptor.Paint(Charcoal).Cord({head.At(85, -0.3f, 0.2f), head.At(55, -0.52f, 0.2f), microphone}, 0.025f);
        return sculptor.Paint(0x58E07A).Blob(microphone, {0.09f, 0.065f, 0.065f}, 6);
    }
    case VrHeadset:
        // Equal colours hide the stripe. The negative tilt puts the strap at y = 0.02 in front and
        // 0.14 behind.
        Strap(sculptor, head, 0.08f, -0.06f, 0.09f, Charcoal, Charcoal);
        sculptor.Paint(0xEEF1F6).Blob({0, head.eye.y + 0.05f, 0.78f}, {0.86f, 0.31f, 0.46f}, 12, NoRotation, 0.8f);
        return sculptor.Paint(0x262B3A).Blob({0, head.eye.y + 0.05f, 1.19f}, {0.68f, 0.2f, 0.07f}, 8, NoRotation, 0.8f);
    // The tilt raises the band to y = 0.51 on the forehead and lowers it to 0.17 behind;
    // RoomForHair has its own numbers for this line, so the two must be changed together.
    case Headband: return Strap(sculptor, head, 0.34f, 0.17f, 0.11f, 0xE5484D, 0xFFFFFF);
    case FaceMask: return Mask(sculptor, head);
    }
}

} // namespace engine::figure
