/*
 * Shapes the trunk and limbs as cross-sections with bone weights, for skin and clothing alike.
 * Trunk turns a level into a Section and a skin blend, which Wrap stacks into a sheet and Skirt
 * widens towards a hem. Limb turns a place into a Ring in the same way, and its Wrap gathers rings
 * into a tube with a closed root or a turned-in end. Clothing follows the body because it uses the
 * same sections, with only ease or a width factor added.
 */
#include "engine/figure/body.h"

#include <algorithm>

namespace engine::figure {
namespace {

// The share of a limb's length at which the elbow or knee sits; RingAt bends the centre line and
// hands over the bone weights around it.
constexpr float JointPlace = 0.53f;

} // namespace

Section Trunk::SectionAt(float level, float ease) const
{
    const Anatomy& a = anatomy;
    const float width = Along({{-0.24f, 0.2f * a.hips.x},
                               {-0.17f, 0.8f * a.hips.x},
                               {-0.04f, a.hips.x},
                               {0.06f, a.hips.x},
                               {0.3f, a.waist.x},
                               {0.6f, a.chest.x},
                               {0.84f, a.chest.x},
                               {0.92f, 0.8f * a.chest.x},
                               {0.98f, 1.3f * a.neck},
                               {1.01f, 0.9f * a.neck}},
                              level);
    const float depth = Along({{-0.24f, 0.2f * a.hips.y},
                               {-0.17f, 0.6f * a.hips.y},
                               {-0.04f, 0.92f * a.hips.y},
                               {0.3f, a.waist.y},
                               {0.6f, a.chest.y},
                               {0.76f, 0.96f * a.chest.y},
                               {0.84f, 0.88f * a.chest.y},
                               {0.92f, 0.72f * a.chest.y},
                               {0.98f, a.neck},
                               {1.01f, 0.9f * a.neck}},
                              level);
    // Ease is in adult metres, so it is scaled to the figure. It fades out between levels 0.9 and
    // 1.04, which lets a collar close in on the neck.
    ease *= a.scale * Ramp(level, 1.04f, 0.9f);
    const float front = a.belly * Bump(level, 0.24f, 0.42f) + a.bust * Bump(level, 0.62f, 0.32f);
    const float hump = 0.45f * a.stoop * Bump(level, 0.78f, 0.3f);
    // Belly and bust push out only the front and the stoop only the back, so the two halves of a
    // section can differ in depth.
    return {{0, Lerp(a.Joint(Bone::Root).y, a.Joint(Bone::Neck).y, level), a.Bend(level)},
            width + ease,
            depth + front + ease,
            depth + hump + ease};
}

BoneWeights Trunk::SkinAt(float level) const
{
    // Both branches give Spine1 the full weight at 0.36, so the skin has no jump there. Below 0.08
    // the Root holds it alone, and above 0.7 the Chest does.
    return level < 0.36f ? Blend(Bone::Root, Bone::Spine1, Ramp(level, 0.08f, 0.36f))
                         : Blend(Bone::Spine1, Bone::Chest, Ramp(level, 0.36f, 0.7f));
}

void Trunk::Wrap(Sculptor& sculptor, std::span<const float> levels, float ease, const Sculptor::Cells& cells) const
{
    // An extra first row closes the lower end.
    const int columns = sculptor.Steps(16);
    Section section;
    const auto at = [&](int column, int row) {
        // Vertex row 0 reuses the first level but collapses to its centre, so three levels make
        // four vertex rows. The list must not be empty.
        const float level = levels[std::max(row - 1, 0)];
        // The section is worked out once per row and kept for the columns after it, which relies
        // on Sheet asking for vertices row by row from column 0.
        if (column == 0)
            section = SectionAt(level, ease);
        return sculptor.Bind(SkinAt(level)).Dab(row ? section.At(360.f * column / columns) : section.center);
    };
    sculptor.Sheet(columns, levels.size(), at,
                   [&](int column, int row) { return cells(column, std::max(row - 1, 0)); });
}

void Trunk::Skirt(Sculptor& sculptor, float waistband, float ease, float length, float flare, Color color, Color hem,
                  bool pleated) const
{
    // Rows run from the hem up to the waistband. The first two share drop 1, but row 0 is drawn in
    // to 0.3 of the width and lifted to 0.7, forming a dark inside that hides the hollow.
    static constexpr float Drops[] = {1, 1, 0.9f, 0.55f, 0.22f, 0};
    const Section top = SectionAt(waistband, ease);
    const float bottom = Lerp(anatomy.Joint(Bone::ThighR).y, anatomy.Joint(Bone::FootR).y, length);
    const int columns = sculptor.Steps(pleated ? 24 : 16);
    const auto at = [&](int column, int row) {
        const float drop = Drops[row], angle = 360.f * column / columns;
        const float grow =
            Lerp(1, flare + (pleated && column % 2 ? 0.1f : 0), std::pow(drop, 0.75f)) * (row ? 1 : 0.3f);
        const Section section{{0, Lerp(top.center.y, bottom, row ? drop : 0.7f), 0},
                              top.halfWidth * grow,
                              top.front * grow,
                              top.back * grow};
        // The weights sum to 1. At drop 0.55 the swing is 0.9, so at the front, where the sine is
        // 0, Root gets 0.1 and each thigh 0.45. At the waistband Root holds everything.
        const float swing = 0.9f * Ramp(drop, 0, 0.5f), right = Ramp(Sin(angle), -0.6f, 0.6f);
        sculptor.Bind({{static_cast<int>(Bone::Root), static_cast<int>(Bone::ThighL), static_cast<int>(Bone::ThighR)},
                       {1 - swing, swing * (1 - right), swing * right}});
        return sculptor.Dab(section.At(angle));
    };
    sculptor.Sheet(columns, std::size(Drops) - 1, at, [&](int column, int row) {
        return Shade(row == 1 ? hem : color, row == 0 ? 0.6f : pleated && column % 2 ? 0.85f : 1);
    });
}

// Relies on the bones of a limb being numbered in a row: upper, lower, then the wrist or ankle.
// The member lower must also stay declared before joint and end, which are initialised from it.
Limb::Limb(const Anatomy& anatomy, Bone parent, Bone upper, Vec3 radii)
    : parent(parent), upper(upper), lower(static_cast<Bone>(static_cast<int>(upper) + 1)), root(anatomy.Joint(upper)),
      joint(anatomy.Joint(lower)), end(anatomy.joints[static_cast<int>(lower) + 1]), radii(radii)
{}

Limb Limb::Arm(const Anatomy& anatomy, float side)
{
    return {anatomy,
            Bone::Chest,
            side < 0 ? Bone::ShoulderL : Bone::ShoulderR,
            {anatomy.arm, 0.84f * anatomy.arm, 0.3f * anatomy.arm + 0.017f * anatomy.scale}};
}

Limb Limb::Leg(const Anatomy& anatomy, float side)
{
    return {anatomy,
            Bone::Root,
            side < 0 ? Bone::ThighL : Bone::ThighR,
            {anatomy.leg, 0.75f * anatomy.leg, 0.25f * anatomy.leg + 0.022f * anatomy.scale}};
}

Ring Limb::RingAt(float place, float width) const
{
    const float radius = Along({{0.12f, radii.x}, {JointPlace, radii.y}, {0.68f, radii.y}, {1, radii.z}}, place);
    const Vec3 center = place < JointPlace ? glm::mix(root, joint, place / JointPlace)
                                           : glm::mix(joint, end, (place - JointPlace) / (1 - JointPlace));
    // The upper bone already has full weight from 0.12 to 0.4, so switching blends at 0.2 leaves
    // no step. At the joint itself the two bones share the skin equally.
    const BoneWeights skin = place < 0.2f ? Blend(parent, upper, Ramp(place, -0.14f, 0.12f))
                                          : Blend(upper, lower, Ramp(place, JointPlace - 0.13f, JointPlace + 0.13f));
    return {center, Vec2(radius * width), {}, skin};
}

void Limb::Wrap(Sculptor& sculptor, const Stretch& stretch, const std::function<Color(float, float)>& color) const
{
    std::vector<float> places{stretch.from, stretch.to};
    const auto cut = [&](float place, float gap) {
        const auto near = [&](float other) { return std::abs(other - place) < gap; };
        // Drops a place outside the stretch or too near one already taken. Seams go first, so a
        // seam at 0.45 pushes out the bend at 0.42 but leaves the joint at 0.53.
        if (place > stretch.from && place < stretch.to && std::ranges::none_of(places, near))
            places.push_back(place);
    };
    for (const float seam : stretch.seams)
        cut(seam, 0.01f);
    for (const float bend : {0.14f, 0.42f, JointPlace, 0.66f})
        cut(bend, 0.05f);
    std::ranges::sort(places);

    std::vector<Ring> rings;
    // The width is interpolated over the stretch, so to must differ from from or this divides by
    // zero.
    for (const float place : places)
        rings.push_back(RingAt(
            place, Lerp(stretch.fromWidth, stretch.toWidth, (place - stretch.from) / (stretch.to - stretch.from))));

    // An arm curves over into the slope of the shoulder; a leg ends in a dome that can turn in the hip.
    if (stretch.from == 0) {
        const bool arm = parent == Bone::Chest;
        const Vec3 armSteps[] = {{0.27f, 0.2f, 0.97f}, {1.5f, 0.62f, 0.76f}},
                   legSteps[] = {{0, 0.6f, 0.7f}, {0, 0.9f, 0}};
        // Steps are measured in ring radii: x towards the middle of the body, y upwards, z the new
        // size. The offset has to be applied before the radii shrink. Each ring goes in at the
        // front, so the last step becomes the outer end, and places grows alongside to keep its
        // indices matched to the rings.
        for (const Vec3& step : arm ? armSteps : legSteps) {
            Ring ring = RingAt(0, stretch.fromWidth);
            ring.center += Vec3(std::copysign(step.x, -root.x), step.y, 0) * ring.radii.x;
            ring.radii *= step.z;
            ring.skin = Blend(parent, upper, step.x > 1 ? 0 : 0.35f);
            rings.insert(rings.begin(), ring);
            places.insert(places.begin(), 0);
        }
    }
    // A width factor above 1 marks a garment: a ring of zero width just past the end closes the
    // cloth in against the limb.
    if (stretch.toWidth > 1) {
        rings.push_back(RingAt(stretch.to + 0.004f, 0));
        places.push_back(stretch.to);
    }
    constexpr int Sides = 10;
    const float step = 360.f / sculptor.Steps(Sides);
    // Colour is sampled at the middle of a cell. Since seams are ring places too, a cell lies
    // wholly on one side of a seam and the colour changes cleanly there.
    sculptor.Tube(rings, Sides, [&](int column, int row) {
        return color(step * (column + 0.5f), (places[row] + places[row + 1]) / 2);
    });
}

void Limb::Wrap(Sculptor& sculptor, const Stretch& stretch, Color color) const
{
    Wrap(sculptor, stretch, [color](float, float) { return color; });
}

} // namespace engine::figure
