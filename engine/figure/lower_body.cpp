/*
 * Adds everything below the waist to one mesh: the seat, a skirt if one is worn, and a leg and a
 * foot for either side. SculptLowerBody chooses the clothes once and works out where the legs must
 * end, so that leg, cloth and boot overlap instead of leaving a gap. Seat and legs are wrapped
 * straight onto the body, while a foot is built by a sculptor of its own around the origin and
 * then moved to its joint.
 */
#include "engine/figure/body.h"
#include "engine/figure/wardrobe.h"

#include <algorithm>

namespace engine::figure {
namespace {

void SculptSeat(Sculptor& sculptor, const Anatomy& anatomy, Color color)
{
    static constexpr float Levels[] = {-0.24f, -0.17f, -0.04f, 0.07f};
    // Remembers where the new vertices begin, so that the relighting below touches only the seat
    // and nothing sculpted before it.
    const size_t first = sculptor.mesh.vertices.size();
    Trunk(anatomy).Wrap(sculptor, Levels, 0.003f, [color](int, int) { return color; });

    // Lit as upright as the legs, the seat runs into them without a seam.
    for (Vertex& vertex : std::span(sculptor.mesh.vertices).subspan(first))
        vertex.normal = glm::normalize(vertex.normal * Vec3(1, 0.1f, 1));
}

// The leg shows, or is clothed, down to `end`, where a boot takes over.
void SculptLeg(Sculptor& sculptor, const Anatomy& anatomy, float side, const Bottom& bottom, float end, bool booted)
{
    const auto has = [&](Bottom::Detail detail) { return (bottom.details & detail) != 0; };
    const Limb leg = Limb::Leg(anatomy, side);
    const Color color = Color::FromHex(bottom.color), trim = Color::FromHex(bottom.trim);
    // Trousers that pass the top of a boot stop inside it. With a shaft of 0.4 `end` is 0.61: a
    // length of 0.95 is cut to 0.61, while shorts of 0.42 keep their hem and bare skin fills the
    // rest.
    const bool tucked = booted && bottom.length > end;
    const float hem = tucked ? end : std::min(bottom.length, 0.99f), cuff = hem - 0.05f;

    // The seams repeat the places at which the callback below changes colour, so the two must be
    // changed together.
    Limb::Stretch stretch{0, hem, 1, tucked ? 1.1f : bottom.width};
    if (has(Bottom::Cuffs))
        stretch.seams = {cuff};
    if (has(Bottom::Reflectors))
        stretch.seams = {0.6f, 0.67f};
    leg.Wrap(sculptor, stretch, [&](float angle, float place) {
        // Trim is tested before the pleats, so a cuff or a stripe is never darkened by them.
        if ((has(Bottom::Cuffs) && place > cuff) || (has(Bottom::Reflectors) && place > 0.6f && place < 0.67f) ||
            (has(Bottom::SideStripe) && side * Sin(angle) < -0.9f))
            return trim;
        return has(Bottom::Pleats) && static_cast<int>(angle / 36) % 2 ? Shade(color, 0.88f) : color;
    });
    // The skin starts 0.02 above the hem, so no gap opens between leg and cloth.
    if (!tucked)
        leg.Wrap(sculptor, {hem - 0.02f, end}, anatomy.skin);

    const auto sewOn = [&](float place, Vec3 outward, Vec3 radii, float squareness) {
        const Ring ring = leg.RingAt(place, Lerp(1, stretch.toWidth, place));
        sculptor.Paint(trim)
            .Bind(*ring.skin)
            .Blob(ring.center + outward * ring.radii.x, radii * anatomy.scale, 8, NoRotation, squareness);
    };
    if (has(Bottom::KneePads))
        sewOn(0.53f, {0, 0, 0.8f}, {0.048f, 0.06f, 0.03f}, 0);
    else if (has(Bottom::CargoPockets))
        sewOn(0.33f, {side * 0.9f, 0, 0.1f}, {0.022f, 0.058f, 0.048f}, 0.9f);
}

void SculptFoot(Sculptor& body, const Anatomy& anatomy, float side, const Shoe* worn)
{
    const Shoe shoe = worn ? *worn : Shoe{};
    const auto has = [&](Shoe::Detail detail) { return (shoe.details & detail) != 0; };
    const Color color = Color::FromHex(shoe.color), trim = Color::FromHex(shoe.trim);

    // Children get a heeled shoe as a flat one.
    const float heel = has(Shoe::Heel) && !anatomy.minor ? 0.05f : 0;
    const float slender = has(Shoe::Heel) || !worn ? 0.82f : anatomy.female ? 0.92f : 1;
    // Lifts the back of the foot for a heel and leaves the toes on the ground. The lift grows from
    // z 0.1 back to -0.02 and fades out by height 0.16: a sole point at z 0.04 is halfway and
    // rises by 0.025.
    const auto raised = [heel](Vec3 point) {
        return point + Vec3(0, heel * Ramp(point.z, 0.1f, -0.02f) * Ramp(point.y, 0.16f, 0), 0);
    };

    // Level cuts from the sole up to the ankle: height, half width, and the reach forwards and backwards.
    static constexpr glm::vec4 Cuts[] = {{0, 0, 0, 0},
                                         {0, 0.057f, 0.122f, 0.098f},
                                         {0.022f, 0.06f, 0.126f, 0.102f},
                                         {0.048f, 0.057f, 0.118f, 0.1f},
                                         {0.07f, 0.051f, 0.082f, 0.097f},
                                         {0.108f, 0.044f, 0.008f, 0.088f},
                                         {0.11f, 0, -0.04f, 0.04f}};
    Sculptor foot(body.detailLevel);
    const int columns = foot.Steps(12);
    const auto at = [&](int column, int row) {
        const glm::vec4 cut = Cuts[row];
        const float half = (cut.z + cut.w) / 2;
        // Both reaches are measured from z 0.04. The second cut reaches 0.122 and 0.098, so its
        // half depth is 0.11 and its centre 0.052. The first and last cuts have no size and close
        // the shape at a point.
        const Section section{{0, cut.x, 0.04f + cut.z - half}, cut.y * slender, half, half};
        return foot.Dab(raised(section.At(360.f * column / columns)));
    };
    foot.Sheet(columns, std::size(Cuts) - 1, at, [&](int column, int row) {
        const float ahead = Cos(360 * (column + 0.5f) / columns);
        if (!worn)
            return anatomy.skin;
        if (row < 2)
            return Color::FromHex(shoe.sole);
        if (has(Shoe::Straps))
            return (row < 4 && ahead > 0 && ahead < 0.8f) || row == 4 ? color : anatomy.skin;
        if (has(Shoe::LowCut) && row >= 4)
            return anatomy.skin;
        if ((has(Shoe::ToeCap) && row < 4 && ahead > 0.6f) ||
            (has(Shoe::Stripe) && row == 3 && ahead < 0.6f && ahead > -0.6f))
            return trim;
        return color;
    });
    if (has(Shoe::Laces))
        for (const float up : {0.15f, 0.45f, 0.75f}) {
            const Vec3 middle = glm::mix(Vec3(0, 0.072f, 0.122f), Vec3(0, 0.11f, 0.048f), up),
                       across(0.026f, -0.003f, -0.006f);
            foot.Paint(trim).Cord({middle + across * Vec3(-1, 1, 1), middle + across}, 0.006f);
        }
    if (has(Shoe::Pompom))
        foot.Paint(trim).Blob({0, 0.076f, 0.115f}, {0.026f, 0.018f, 0.02f}, 6);
    if (heel > 0) {
        // The spike ends 0.01 inside the raised sole, so the two join without a gap.
        const Ring spike[] = {{{0, 0, -0.035f}, Vec2(0.011f)}, {{0, heel + 0.01f, -0.03f}, Vec2(0.024f)}};
        foot.Paint(color).Tube(spike, 6);
    }

    const Bone bone = side < 0 ? Bone::FootL : Bone::FootR;
    // The joint's height is dropped because the foot was built up from the ground, so the sole
    // stands at y 0 whatever the size of the body.
    body.Bind(bone).Add(foot.mesh, anatomy.Joint(bone) * Vec3(1, 0, 1), anatomy.scale);
    if (shoe.shaft > 0) {
        const Limb leg = Limb::Leg(anatomy, side);
        const float rim = 1 - shoe.shaft;
        // From the top down: a narrow ring inside the boot, the rim, the lower edge of the rim's
        // band and the ankle. Row 0 therefore forms the lip, row 1 the band and row 2 the shaft.
        std::vector<Ring> rings{leg.RingAt(rim - 0.005f, 0.9f), leg.RingAt(rim, 1.24f), leg.RingAt(rim + 0.035f, 1.24f),
                                leg.RingAt(1.03f, 1.22f)};
        body.Tube(rings, 10, [&](int, int row) { return row == 2 ? color : shoe.trim ? trim : Shade(color, 0.8f); });
    }
}

} // namespace

void SculptLowerBody(Sculptor& sculptor, const Anatomy& anatomy)
{
    const Bottom* bottom = BottomOf(anatomy);
    const Shoe* shoe = ShoeOf(anatomy);
    const bool dress = IsDress(anatomy.body, anatomy.setup.shirt), booted = shoe && shoe->shaft > 0;
    // In boots the legs run 0.01 past the rim, which lies at 1 - shaft.
    const float end = booted ? 1.01f - shoe->shaft : 1.02f;

    // Under a skirt are shorts of the same cloth, so that no pose shows more than a knee.
    const bool trousers = bottom && !bottom->isSkirt;
    // Trousers take precedence over a dress, and a dress over a skirt; with none of them the
    // underpants show.
    const Color cloth = trousers || (bottom && !dress) ? Color::FromHex(bottom->color)
                        : dress                        ? Color::FromHex(TopOf(anatomy)->color)
                                                       : anatomy.setup.underpantsColor.WithAlpha(1);
    SculptSeat(sculptor, anatomy, cloth);
    if (bottom && bottom->isSkirt && !dress)
        Trunk(anatomy).Skirt(sculptor, -0.02f, 0.004f, bottom->length, bottom->width, cloth,
                             bottom->trim ? Color::FromHex(bottom->trim) : cloth, bottom->details & Bottom::Pleats);

    const float shorts = bottom || dress ? 0.42f : 0.2f;
    for (const float side : Sides) {
        if (trousers)
            SculptLeg(sculptor, anatomy, side, *bottom, end, booted);
        else
            Limb::Leg(anatomy, side).Wrap(sculptor, {0, end, 0.97f, 1, {shorts}}, [&](float, float place) {
                return place < shorts ? cloth : anatomy.skin;
            });
        SculptFoot(sculptor, anatomy, side, shoe);
    }
}

} // namespace engine::figure
