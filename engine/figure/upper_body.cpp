/*
 * Adds the neck, the hands and either an undressed trunk with arms or one top with its trimmings.
 * Tailor holds the top, the body and the colours, and its public steps each add one group of
 * parts. Pieces on the chest are given in flat coordinates, which OnFront lays on the trunk's
 * surface, raised a little more for each layer, so that layers rather than the order of calls
 * decide what stands out. The brush is shared by all steps and keeps the last paint and bones it
 * was given.
 */
#include "engine/figure/body.h"
#include "engine/figure/wardrobe.h"

#include <cmath>

namespace engine::figure {
namespace {

constexpr float Ease = 0.012f;
constexpr uint32_t Gold = 0xE9B949;

Color Hex(uint32_t rgb)
{
    return Color::FromHex(rgb);
}

void SculptNeck(Sculptor& sculptor, const Anatomy& anatomy)
{
    const Vec3 root = anatomy.Joint(Bone::Neck), top = anatomy.Joint(Bone::Head);
    const Vec2 radii(anatomy.neck);
    const Color skin = anatomy.skin, shadow{skin.r * 0.8f, skin.g * 0.7f, skin.b * 0.7f};
    // The tube has open ends, so the lowest ring is sunk below the neck's root and the highest
    // pushed up into the head. The darker tones towards the top shade the neck under the chin.
    const Ring rings[] = {
        {root - Vec3(0, 0.02f, 0), radii * 1.15f, skin, Blend(Bone::Chest, Bone::Neck, 0)},
        {glm::mix(root, top, 0.5f), radii, Mix(skin, shadow, 0.7f), Blend(Bone::Chest, Bone::Neck, 0.8f)},
        {top + Vec3(0, 0.07f, 0), radii, shadow, Blend(Bone::Neck, Bone::Head, 1)}};
    sculptor.Tube(rings, 10);
}

void SculptHand(Sculptor& body, const Anatomy& anatomy, float side)
{
    Sculptor hand(body.detailLevel);
    // The hand is built around the origin with the fingers pointing down, so that Add can set it
    // on the hand's joint.
    hand.Paint(anatomy.skin).Blob({-side * 0.003f, -0.036f, 0}, {0.029f, 0.052f, 0.044f}, 8);
    const auto finger = [&](Vec3 root, Vec3 tip, float radius) {
        const Ring rings[] = {{root, Vec2(radius)},
                              {glm::mix(root, tip, 0.82f) + Vec3(side * 0.004f, 0, 0), Vec2(0.92f * radius)},
                              {tip, Vec2(0)}};
        hand.Tube(rings, 4);
    };
    // The square term shortens the outer fingers: the tips of the middle two lie at -0.121 and
    // those of the outer two at -0.111.
    for (const float across : {-1.5f, -0.5f, 0.5f, 1.5f})
        finger({0, -0.055f, 0.017f * across}, {-side * 0.02f, -0.122f + 0.005f * across * across, 0.019f * across},
               0.015f);
    finger({-side * 0.008f, -0.022f, 0.022f}, {-side * 0.026f, -0.072f, 0.062f}, 0.017f);

    const Bone bone = side < 0 ? Bone::HandL : Bone::HandR;
    body.Bind(bone).Add(hand.mesh, anatomy.Joint(bone), anatomy.scale * (1 + 0.1f * anatomy.manly));
}

// A man's bare trunk, or a woman's in a plain vest.
void SculptUndressed(Sculptor& sculptor, const Anatomy& anatomy)
{
    // The vest is chosen by row number, so adding or removing a level here means changing the
    // limits 2 and 7 as well.
    static constexpr float Levels[] = {0.06f, 0.18f, 0.3f, 0.44f, 0.6f, 0.72f, 0.84f, 0.92f, 0.98f, 1.01f};
    Trunk(anatomy).Wrap(sculptor, Levels, 0, [&](int, int row) {
        return anatomy.female && row >= 2 && row < 7 ? anatomy.setup.underpantsColor.WithAlpha(1) : anatomy.skin;
    });
    for (const float side : Sides)
        Limb::Arm(anatomy, side).Wrap(sculptor, {}, anatomy.skin);
}

// Sews one top. On its front a point is (across, level), where across is 1 at the side of the chest.
class Tailor {
public:
    // Keeps references to the sculptor, the body and the top, so they must outlive the Tailor.
    Tailor(Sculptor& sculptor, const Anatomy& anatomy, const Top& top)
        : sculptor(sculptor), anatomy(anatomy), trunk(anatomy), top(top), color(Hex(top.color)), trim(Hex(top.trim)),
          accent(Hex(top.accent))
    {}

    void Bodice();
    void Sleeve(float side);
    void Opening();
    void Collar();
    void Details();

private:
    // The cloth's colour in one cell of its pattern.
    Color Cloth(Color ground, int column, int row) const;

    Vertex OnFront(Vec2 point, int layer);

    // An upright piece between two edges, each from its lower end to its upper.
    void Panel(Vec2 lowA, Vec2 highA, Vec2 lowB, Vec2 highB, Color tone, int layer);
    void Patch(Vec2 center, Vec2 half, Color tone, int layer);
    void Print(Vec2 center, float size, int points, const std::function<Vec2(float angle)>& outline, Color tone);
    void Stud(Vec2 point, Vec3 radii, Color tone, float squareness = 0, float roll = 0);
    void NeckBand(float height, float thickness, Color tone);
    void FoldedCollar(float gap, Color tone);

    Sculptor& sculptor;
    const Anatomy& anatomy;
    const Trunk trunk;
    const Top& top;
    const Color color, trim, accent;
};

Color Tailor::Cloth(Color ground, int column, int row) const
{
    switch (top.pattern) {
    case Top::Pattern::Stripes: return row % 2 ? accent : ground;
    case Top::Pattern::Plaid: return Mix(ground, accent, 0.36f * (column % 2 + row % 2));
    case Top::Pattern::Knit:
        // Rows 7 and 10 are solid lines, and between them rows 8 and 9 form a chequerboard.
        return row == 7 || ((row == 8 || row == 9) && (column + row) % 2) || row == 10 ? accent : ground;
    case Top::Pattern::Reflectors: return row == 3 || row == 8 ? accent : ground;
    default: return ground;
    }
}

void Tailor::Bodice()
{
    static constexpr float Fine[] = {-0.04f, 0.03f, 0.12f, 0.21f, 0.3f,  0.38f, 0.46f, 0.54f,
                                     0.6f,   0.68f, 0.76f, 0.84f, 0.92f, 0.98f, 1.01f};
    static constexpr float Coarse[] = {-0.04f, 0.03f, 0.16f, 0.3f, 0.46f, 0.6f, 0.72f, 0.84f, 0.92f, 0.98f, 1.01f};
    // The patterns count rows of the fine levels, so only plain cloth may use the coarse ones.
    const auto levels = top.pattern == Top::Pattern::Plain ? std::span<const float>(Coarse) : Fine;
    trunk.Wrap(sculptor, levels, Ease, [&](int column, int row) {
        return row == 0 && top.skirt == 0 ? Mix(color, trim, 0.8f) : Cloth(color, column, row);
    });
    if (IsDress(anatomy.body, anatomy.setup.shirt))
        trunk.Skirt(sculptor, 0.1f, Ease, top.skirt, 1.6f, color, trim, true);
    else if (top.skirt > 0)
        trunk.Skirt(sculptor, 0.06f, Ease, top.skirt, 1.3f, color, trim, false);
}

void Tailor::Sleeve(float side)
{
    const Limb arm = Limb::Arm(anatomy, side);
    const Color ground = top.sleeveColor ? Hex(top.sleeveColor) : color;
    const float end = std::min(top.sleeves, 0.97f), cuff = end - 0.07f;
    const bool checked = top.pattern == Top::Pattern::Stripes || top.pattern == Top::Pattern::Plaid;
    const bool banded = top.pattern == Top::Pattern::Reflectors || top.pattern == Top::Pattern::Knit;
    constexpr float Band = 0.11f;

    Limb::Stretch stretch{0, end, 1.14f, 1.26f, {cuff}};
    // Checked sleeves get a seam at each band's edge, from 0.11 to 0.77; banded ones only at 0.66
    // and 0.77, the edges of band 6, which is the one that takes the accent.
    for (int band = 1; band < 8; ++band)
        if (checked || (banded && band >= 6))
            stretch.seams.push_back(band * Band);
    arm.Wrap(sculptor, stretch, [&](float angle, float place) {
        const int band = static_cast<int>(place / Band);
        if (place > cuff)
            return top.collar == Top::Collar::Lapels ? Hex(top.inner) : trim;
        return checked ? Cloth(ground, static_cast<int>(angle / 36), band) : banded && band == 6 ? accent : ground;
    });
    // The bare arm starts 0.03 inside the sleeve and runs a little past 1, so that neither end
    // shows a gap.
    arm.Wrap(sculptor, {end - 0.03f, 1.02f}, anatomy.skin);
}

Vertex Tailor::OnFront(Vec2 point, int layer)
{
    // Layer 0 lies 0.015 off the body, layer 2 0.02 and layer 12 0.045.
    const Section section = trunk.SectionAt(point.y, Ease + 0.003f + 0.0025f * layer);
    // Binding the brush here is a side effect that callers use: whatever is sculpted next without
    // bones of its own follows the trunk at this point's level.
    return sculptor.Bind(trunk.SkinAt(point.y)).Dab(section.FrontAt(point.x * anatomy.chest.x));
}

void Tailor::Panel(Vec2 lowA, Vec2 highA, Vec2 lowB, Vec2 highB, Color tone, int layer)
{
    // Rows follow the height, one for each full 0.1 and one more, so that a flat piece bends with
    // the chest: from 0.4 to 0.82 there are 5. Long pieces that reach the shoulders get 8.
    const int rows = highA.y > 0.9f && lowA.y < 0.5f ? 8 : 1 + static_cast<int>((highA.y - lowA.y) / 0.1f);
    const int columns = 1 + static_cast<int>(std::max(std::abs(lowB.x - lowA.x), std::abs(highB.x - highA.x)) / 0.35f);
    // A decal finds its own front, so the edges may come in either order and callers can mirror a
    // piece with `side`.
    sculptor.Paint(tone).Decal(columns, rows, [&](int column, int row) {
        // Rows crowd towards the top, where the chest curves into the shoulders.
        const float up = Lerp(1.f * row / rows, Sin(90.f * row / rows), 0.6f);
        return OnFront(
            glm::mix(glm::mix(lowA, highA, up), glm::mix(lowB, highB, up), static_cast<float>(column) / columns),
            layer);
    });
}

void Tailor::Patch(Vec2 center, Vec2 half, Color tone, int layer)
{
    const Vec2 low = center - half, high = center + half;
    Panel(low, {low.x, high.y}, {high.x, low.y}, high, tone, layer);
}

void Tailor::Print(Vec2 center, float size, int points, const std::function<Vec2(float)>& outline, Color tone)
{
    // Across is counted in chest widths and level in trunk heights, so the size is converted to
    // keep the print in proportion: with a chest.x of 0.15 and a height of 0.45, a size of 0.3
    // becomes 0.3 by 0.1.
    const Vec2 unit(size, size * anatomy.chest.x / (anatomy.Joint(Bone::Neck).y - anatomy.Joint(Bone::Root).y));
    sculptor.Paint(tone).Decal(points, 2, [&](int point, int row) {
        return OnFront(center + outline(360.f * point / points) * unit * (0.5f * row), 2);
    });
}

void Tailor::Stud(Vec2 point, Vec3 radii, Color tone, float squareness, float roll)
{
    const Vec3 center = OnFront(point, 1).position;
    sculptor.Paint(tone).Blob(center, radii * anatomy.scale, squareness > 0 ? 8 : 6, Euler(0, 25 * point.x, roll),
                              squareness);
}

void Tailor::NeckBand(float height, float thickness, Color tone)
{
    // From the lower outer edge over the top to the inside, where the band ends 0.005 within the
    // neck so that no gap shows.
    const Vec2 profile[] = {{thickness + 0.024f, -0.034f},
                            {thickness + 0.014f, height - 0.008f},
                            {thickness * 0.5f, height + 0.004f},
                            {-0.005f, height}};
    const int columns = sculptor.Steps(14);
    sculptor.Paint(tone).Bind(Bone::Chest).Sheet(columns, 3, [&](int column, int row) {
        const float angle = 360.f * column / columns, radius = anatomy.neck + profile[row].x * anatomy.scale;
        const float y = (profile[row].y - 0.01f * Cos(angle)) * anatomy.scale;
        return sculptor.Dab(anatomy.Joint(Bone::Neck) + Vec3(radius * Sin(angle), y, radius * Cos(angle)));
    });
}

// It stands round the neck, open by an angle at the throat, and folds down into two points.
void Tailor::FoldedCollar(float gap, Color tone)
{
    // Out from the neck and up from its root: the lower edge, the middle, the fold and the inside.
    static constexpr Vec2 Nape[] = {{0.04f, -0.022f}, {0.028f, 0.004f}, {0.012f, 0.026f}, {-0.005f, 0.024f}};
    static constexpr Vec2 Throat[] = {{0, -0.066f}, {0, -0.03f}, {0.012f, -0.004f}, {-0.005f, -0.002f}};
    const int columns = sculptor.Steps(12);
    const Vec3 root = anatomy.Joint(Bone::Neck);
    const float trunkHeight = root.y - anatomy.Joint(Bone::Root).y;
    sculptor.Bind(Bone::Chest).Sheet(columns, 3, [&](int column, int row) {
        // The sheet leaves out twice the gap: 5 leaves 10 degrees open and 26 leaves 52. `front`
        // is 1 at the edges of the opening, falls to 0 just past the sides of the neck, and blends
        // the two profiles.
        const float turn = Lerp(gap, 360 - gap, 1.f * column / columns), front = Ramp(Cos(turn), -0.1f, Cos(gap));
        // Near the throat the lower rows are swung back, by up to 22 degrees for the edge and 11
        // for the middle, while the fold stays; that shapes the two points.
        const float angle = turn + (turn < 180 ? 1 : -1) * front * std::max(0, 2 - row) * 11;
        const Vec2 offset = glm::mix(Nape[row], Throat[row], front) * anatomy.scale;
        const float radius = anatomy.neck + std::max(offset.x, Nape[row].x * anatomy.scale);
        Vec3 point = root + Vec3(radius * Sin(angle), offset.y, radius * Cos(angle));
        // Near the throat the folded part is kept at least 0.02 in front of the cloth, or the
        // chest would swallow it.
        if (row < 2 && front > 0.3f)
            point.z = std::max(point.z, trunk.SectionAt(1 + offset.y / trunkHeight, Ease).FrontAt(point.x).z + 0.02f);
        return sculptor.Dab(point, row == 0 ? Shade(tone, 0.92f) : tone);
    });
}

void Tailor::Opening()
{
    // An `inner` of 0 means that nothing shows beneath and the front stays closed.
    if (!top.inner)
        return;
    if (top.collar == Top::Collar::Lapels) {
        Panel({0, 0.42f}, {-0.35f, 0.975f}, {0, 0.42f}, {0.35f, 0.975f}, Hex(top.inner), 0);
        Patch({0, 0.2f}, {0.012f, 0.23f}, Shade(trim, 0.8f), 0);
        return;
    }
    Panel({-0.22f, -0.04f}, {-0.27f, 0.98f}, {0.22f, -0.04f}, {0.27f, 0.98f}, Hex(top.inner), 0);
    // The trims start inside the edge of the inner cloth and lie one layer higher, so they cover
    // it.
    for (const float side : Sides)
        Panel({side * 0.2f, -0.04f}, {side * 0.26f, 0.95f}, {side * 0.31f, -0.04f}, {side * 0.37f, 0.95f}, trim, 1);
}

void Tailor::Collar()
{
    switch (top.collar) {
    case Top::Collar::Crew: return NeckBand(0.004f, 0.012f, top.inner ? Hex(top.inner) : trim);
    case Top::Collar::Turtle: return NeckBand(0.045f, 0.018f, trim);
    case Top::Collar::Folded:
        if (top.inner)
            NeckBand(-0.004f, 0.011f, Hex(top.inner));
        return FoldedCollar(top.inner ? 26 : 5, trim);
    case Top::Collar::Lapels:
        NeckBand(top.details & Top::Tie ? 0.016f : 0.002f, 0.013f, Hex(top.inner));
        for (const float side : Sides) {
            Panel({0, 0.4f}, {side * 0.25f, 0.82f}, {side * 0.04f, 0.4f}, {side * 0.6f, 0.8f}, trim, 2);
            Panel({side * 0.25f, 0.82f}, {side * 0.33f, 0.96f}, {side * 0.52f, 0.81f}, {side * 0.56f, 0.93f}, trim, 2);
        }
        return;
    case Top::Collar::Hood:
        NeckBand(0.026f, 0.045f, Shade(color, 1.2f));
        // NeckBand has left its colour and the chest's bones on the brush, and the hood behind the
        // neck uses both.
        sculptor.Blob(anatomy.Joint(Bone::Neck) + Vec3(0, -0.025f, -0.85f * anatomy.chest.y),
                      Vec3(0.125f, 0.085f, 0.065f) * anatomy.scale);
        for (const float side : Sides)
            Patch({side * 0.18f, 0.8f}, {0.022f, 0.14f}, accent, 2);
    }
}

void Tailor::Details()
{
    const auto has = [this](Top::Detail detail) { return (top.details & detail) != 0; };
    // Tips and notches alternate every 36 degrees, so ten points make five tips. Rounding keeps an
    // angle of 35.999 on its own point.
    const auto star = [](float angle) {
        return Vec2(Sin(angle), Cos(angle)) * (std::lround(angle / 36) % 2 ? 0.45f : 1);
    };
    const auto heart = [](float angle) {
        return Vec2(std::pow(Sin(angle), 3),
                    (13 * Cos(angle) - 5 * Cos(2 * angle) - 2 * Cos(3 * angle) - Cos(4 * angle)) / 16);
    };

    // With lapels only the buttons at 0.14 and 0.32 remain, since the front opens above them.
    if (has(Top::Buttons))
        for (const float level : {0.14f, 0.32f, 0.5f, 0.68f})
            if (top.collar != Top::Collar::Lapels || level < 0.4f)
                Print(
                    {0, level}, 0.055f, 6, [](float angle) { return Vec2(Sin(angle), Cos(angle)); },
                    top.color > 0xF00000 ? Hex(0x9A9FB0) : Hex(0xF1E7D2));
    if (has(Top::Placket))
        Panel({-0.06f, top.sleeves < 1 ? 0.7f : -0.04f}, {-0.06f, 0.97f}, {0.06f, top.sleeves < 1 ? 0.7f : -0.04f},
              {0.06f, 0.97f}, trim, 1);
    for (const float side : Sides) {
        if (has(Top::Pockets)) {
            Patch({side * 0.6f, 0.6f}, {0.17f, 0.07f}, Shade(color, 0.88f), 0);
            Patch({side * 0.6f, 0.67f}, {0.19f, 0.022f}, trim, 1);
        }
        if (has(Top::Bow))
            Panel({0, 0.865f}, {0, 0.89f}, {side * 0.3f, 0.81f}, {side * 0.3f, 0.9f}, accent, 12);
    }
    if (has(Top::Pouch))
        Panel({-0.6f, 0.1f}, {-0.38f, 0.34f}, {0.6f, 0.1f}, {0.38f, 0.34f}, Shade(color, 1.25f), 1);
    // Blade and tip share the edge at 0.55, so they join without a gap, and the knot covers the
    // narrow upper end.
    if (has(Top::Tie)) {
        Panel({-0.12f, 0.55f}, {-0.045f, 0.9f}, {0.12f, 0.55f}, {0.045f, 0.9f}, accent, 1);
        Panel({0, 0.48f}, {-0.12f, 0.55f}, {0, 0.48f}, {0.12f, 0.55f}, accent, 1);
        Stud({0, 0.925f}, {0.018f, 0.02f, 0.02f}, accent);
    }
    if (has(Top::Star))
        Print({0, 0.62f}, 0.5f, 10, star, accent);
    if (has(Top::Heart))
        Print({0, 0.62f}, 0.42f, 20, heart, accent);
    if (has(Top::Badge))
        Print({-0.58f, 0.77f}, 0.19f, 10, star, Hex(Gold));
    if (has(Top::Belt)) {
        // With a skirt the belt sits at 0.24, otherwise at the hem. Two levels make a single row,
        // and the buckle is centred on it at half the height of 0.09.
        const float level = top.skirt > 0 ? 0.24f : -0.045f, levels[] = {level, level + 0.09f};
        trunk.Wrap(sculptor, levels, Ease + 0.005f, [](int, int) { return Hex(0x24252C); });
        Patch({0, level + 0.045f}, {0.13f, 0.04f}, Hex(Gold), 3);
    }
    if (has(Top::Pouches)) {
        Patch({0, 0.72f}, {0.5f, 0.05f}, Hex(0xC9CED8), 1);
        for (const float across : {-0.55f, 0.f, 0.55f})
            Stud({across, 0.33f}, {0.036f, 0.055f, 0.022f}, accent, 0.9f);
    }
    if (has(Top::Stethoscope)) {
        // The points are evaluated in order and each binds the brush, so the whole cord follows
        // the trunk at the last level, 0.58. Layers 9 and 6 carry it over the lapels, which lie on
        // layer 2.
        for (const float side : Sides)
            sculptor.Paint(0x30343C).Cord(
                {OnFront({side * 0.45f, 0.97f}, 9).position, OnFront({side * 0.52f, 0.9f}, 9).position,
                 OnFront({side * 0.52f, 0.76f}, 6).position, OnFront({side * 0.45f, 0.58f}, 6).position},
                0.007f * anatomy.scale);
        Stud({-0.45f, 0.55f}, {0.024f, 0.024f, 0.02f}, Hex(0xAEB8C6));
    }
}

} // namespace

void SculptUpperBody(Sculptor& sculptor, const Anatomy& anatomy)
{
    SculptNeck(sculptor, anatomy);
    for (const float side : Sides)
        SculptHand(sculptor, anatomy, side);

    const Top* top = TopOf(anatomy);
    if (!top)
        return SculptUndressed(sculptor, anatomy);
    Tailor tailor(sculptor, anatomy, *top);
    tailor.Bodice();
    for (const float side : Sides)
        tailor.Sleeve(side);
    tailor.Opening();
    tailor.Collar();
    tailor.Details();
}

} // namespace engine::figure
