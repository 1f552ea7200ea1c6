/*
 * Derives the shape of a head from a person's anatomy and builds the skull, ears and nose on it.
 * The constructor turns face settings into a few proportions, SectionAt combines them into a
 * cross-section at one height, and At, Toward and Front read points off that section. The skull,
 * ears and nose are all placed through At and Front, so a change to SectionAt moves them together.
 * Angles are in degrees, with 0 at the face and 90 at the side.
 */
#include "engine/figure/head.h"

#include <algorithm>
#include <cmath>

namespace engine::figure {
namespace {

using enum FaceShape;

Color Flushed(Color skin)
{
    return {std::min(1.f, skin.r * 1.04f), skin.g * 0.76f, skin.b * 0.82f};
}

void SculptSkull(Sculptor& sculptor, const Head& head)
{
    const Anatomy& anatomy = head.anatomy;
    const Color skin = anatomy.skin;
    const float blush = (0.4f + 0.3f * anatomy.female + 0.2f * anatomy.youth) * (1 - 0.45f * anatomy.midlife);
    // A shadow of the beard's colour that is darker than any skin, unless the beard has gone white.
    const Color grey = Mix(anatomy.hair, {0.25f, 0.25f, 0.3f}, 0.25f);
    // Hair with blue above 0.7 counts as white and keeps the plain grey. Otherwise the factor
    // follows the skin: skin green 0.6 over grey green 0.5 gives 0.42 * 0.6 / 0.5 = 0.504. The
    // floor of 0.01 keeps the division finite.
    const Color stubble =
        anatomy.hair.b > 0.7f ? grey : Shade(grey, std::min(0.8f, 0.42f * skin.g / std::max(grey.g, 0.01f)));
    const int columns = sculptor.Steps(28), rows = sculptor.Steps(20);
    sculptor.Sheet(columns, rows, [&](int column, int row) {
        // The face gets more of the columns than the back of the head.
        const float turn = 2.f * column / columns - 1;
        // The cubic term crowds columns at the front: turn 0.5 gives 64 degrees instead of 90, yet
        // turn 1 still reaches 180, so the sheet meets itself at the back. The sine takes y from
        // -1 to 1 with the rows closest near chin and crown.
        const float angle = 180 * turn * (0.62f + 0.38f * turn * turn), y = Sin(180.f * row / rows - 90);
        Color tone = Mix(skin, Flushed(skin), blush * Bump(std::abs(angle), 38, 26) * Bump(y, -0.38f, 0.3f));
        tone = Mix(tone, stubble, 0.6f * StubbleAt(head, angle, y));
        if (anatomy.setup.hair != FigureSetup::NoItem)
            tone = Shade(tone, 1 - 0.1f * Ramp(y, 0.3f, 0.65f));
        return sculptor.Dab(head.At(angle, y), tone);
    });
}

void SculptEars(Sculptor& sculptor, const Head& head)
{
    const Anatomy& anatomy = head.anatomy;
    const float size = 1 + 0.22f * anatomy.Face(Ear_Size) + 0.24f * anatomy.oldness;
    for (const float side : Sides) {
        const Quat turn = Euler(0, side * (42 - 20 * anatomy.Face(Ear_Angle)), -side * 10);
        const Vec3 root = head.At(side * 90, -0.2f, 0.045f);

        // A dish: from the back, over the rim, into the hollow.
        static constexpr Vec2 Profile[] = {{0, -0.07f}, {0.95f, -0.04f}, {1, 0.02f}, {0.68f, 0.055f}, {0, 0.01f}};
        const int columns = sculptor.Steps(10);
        // Four bands use the five points of Profile. Each point is scaled and turned about the
        // ear's own origin before it moves to root, so a larger ear stays attached at the same
        // spot.
        sculptor.Sheet(columns, 4, [&](int column, int row) {
            const float angle = 360.f * column / columns;
            const Vec3 point(0.15f * Profile[row].x * Cos(angle), 0.2f * Profile[row].x * Sin(angle), Profile[row].y);
            const Color tone = Mix(anatomy.skin, Flushed(anatomy.skin), 0.3f);
            return sculptor.Dab(root + turn * (point * size), row == 4 ? Shade(Flushed(anatomy.skin), 0.8f) : tone);
        });
    }
}

void SculptNose(Sculptor& sculptor, const Head& head)
{
    const Anatomy& anatomy = head.anatomy;
    // A nose goes on growing, longer and with a tip that droops.
    const float old = anatomy.oldness;
    const float size =
        (1 + 0.3f * anatomy.Face(Nose_Size)) * (0.9f + 0.18f * anatomy.manly - 0.14f * anatomy.youth + 0.22f * old);
    const float reach = size * (0.13f + 0.05f * anatomy.Face(Nose_Length));
    const float bridge = (0.03f + 0.022f * anatomy.Face(Nose_Bridge)) * (1 - 0.6f * anatomy.youth);
    const float hump = 0.035f * anatomy.Face(Nose_Hump), upturn = 0.03f * anatomy.Face(Nose_Angle) - 0.025f * old;
    const float length = 0.3f + 0.05f * anatomy.Face(Nose_Length) - 0.06f * anatomy.youth + 0.05f * old;

    // Cuts from the nostrils up to the bridge: height, half width, and how far it stands out.
    const Vec3 cuts[] = {{-0.085f * size, 0.045f * size, 0},
                         {-0.065f * size, 0.11f * size, 0.62f * reach},
                         {-0.01f * size, 0.135f * size, reach},
                         {0.05f * size, 0.11f * size, 0.88f * reach},
                         {0.42f * length, 0.078f * size, 0.38f * reach + 0.5f * bridge + hump},
                         {0.72f * length, 0.062f, bridge + 0.6f * hump},
                         {1.15f * length, 0.05f, -0.005f}};
    const Color tip = Mix(anatomy.skin, Flushed(anatomy.skin), 0.5f);
    const Color tones[] = {Shade(tip, 0.72f), Shade(tip, 0.88f), tip, Mix(tip, anatomy.skin, 0.5f)};
    const int columns = sculptor.Steps(8);
    sculptor.Sheet(columns, 6, [&](int column, int row) {
        const float angle = 180.f * column / columns - 90, out = cuts[row].z * Cos(angle);
        // The shift by upturn grows with out, so the tip moves by the full amount and the edges
        // against the face stay put. It divides by reach, which must not be zero. Starting 0.012
        // behind the skin buries the sheet's open edges.
        const Vec2 point(cuts[row].y * Sin(angle), head.noseY + cuts[row].x + upturn * out / reach);
        return sculptor.Dab(head.Front(point, -0.012f) + Vec3(0, 0, out), row < 4 ? tones[row] : anatomy.skin);
    });
}

} // namespace

// The member is a reference, so the Anatomy must outlive the Head. The proportions are worked out
// once, while SectionAt reads further face settings on each call. The eye is placed as a share of
// width, so width has to be set first.
Head::Head(const Anatomy& anatomy) : anatomy(anatomy)
{
    const float fat = anatomy.setup.fat / 100 - 0.5f * anatomy.setup.thin / 100;
    width = 0.865f + 0.11f * anatomy.Face(Face_Form) + 0.03f * fat + 0.05f * anatomy.youth;
    jawPower = 2.02f + 0.35f * anatomy.manly + 0.55f * anatomy.Face(Jaw_Width) + 0.3f * fat + 0.4f * anatomy.youth;

    const float size = (1 + 0.2f * anatomy.Face(Eye_Size)) * (1.03f - 0.09f * anatomy.manly + 0.14f * anatomy.youth -
                                                              0.06f * anatomy.midlife - 0.05f * anatomy.oldness);
    eye = {width * (0.42f + 0.06f * anatomy.Face(Eye_Width)),
           -0.06f + 0.06f * anatomy.Face(Eye_Height) - 0.07f * anatomy.youth};
    eyeSize = size * Vec2(0.19f + 0.032f * anatomy.Face(Eye_ScaleX), 0.16f + 0.042f * anatomy.Face(Eye_ScaleY));
    noseY = -0.31f + 0.035f * anatomy.Face(Nose_Offset) - 0.04f * anatomy.youth - 0.03f * anatomy.oldness;
    mouthY = -0.575f + 0.05f * anatomy.Face(Mouth_Offset) - 0.02f * anatomy.oldness;
    // Old age enters squared, so its share comes late: midlife 1 with oldness 0.5 gives 0.25 +
    // 0.1875, about 0.44.
    sag = 0.25f * anatomy.midlife + 0.75f * anatomy.oldness * anatomy.oldness;
}

// The outline is a superellipse whose exponent sets how square it is: at y = -0.8 an exponent of 2
// leaves a girth of 0.6 and 3 leaves 0.79, so a higher jawPower broadens the jaw. Height is
// clamped to 1 because pow of a negative base would give NaN; at 1 the section shrinks to its
// centre.
Section Head::SectionAt(float y) const
{
    const float height = std::min(std::abs(y), 1.f), low = std::max(0.f, -y);
    const float power = y > 0 ? 2.2f : jawPower;
    const float girth = std::pow(1 - std::pow(height, power), 1 / power);
    // With the years the cheeks empty and slide down into jowls along the jaw.
    const float cheeks = (0.012f + 0.07f * anatomy.Face(Cheek_Size) + 0.03f * anatomy.youth) * (1 - 0.6f * sag);
    const float jowls = 0.1f * sag * Bump(y, -0.7f, 0.28f);
    const float chin = Ramp(low, 0.55f, 1);
    const float depth = y > 0 ? girth : std::pow(1 - std::pow(height, 2.8f), 1 / 2.8f);
    return {
        .center = {0.06f * anatomy.Face(Jaw_Shift) * low * low, y - 0.1f * anatomy.Face(Chin_Offset) * chin,
                   (0.26f + 0.12f * anatomy.Face(Jaw_Offset)) * low * low},
        .halfWidth = girth * (width + cheeks * Bump(y, -0.4f - 0.1f * sag, 0.5f) + jowls) *
                     (1 + 0.28f * anatomy.Face(Chin_Width) * chin),
        .front = depth * (0.86f - 0.2f * low * low + 0.12f * anatomy.Face(Chin_Form) * chin +
                          0.07f * anatomy.Face(Mouth_Bulging) * Bump(y, mouthY, 0.35f)),
        .back = girth * (0.94f - 0.12f * low),
    };
}

Vec3 Head::At(float angle, float y, float lift) const
{
    const Vec3 point = SectionAt(y).At(angle);
    return lift == 0 ? point : point * (1 + lift / glm::length(point));
}

// The unit direction's y serves as the height, so the result is near the ray but need not lie
// exactly on it.
Vec3 Head::Toward(Vec3 direction, float lift) const
{
    return At(glm::degrees(std::atan2(direction.x, direction.z)), Normalized(direction).y, lift);
}

Vec3 Head::Front(Vec2 point, float lift) const
{
    Vec3 onSkin = SectionAt(point.y).FrontAt(point.x);
    onSkin.z += lift;
    return onSkin;
}

void SculptHead(Sculptor& sculptor, const Head& head)
{
    SculptSkull(sculptor, head);
    if (!AreEarsCovered(head.anatomy))
        SculptEars(sculptor, head);
    // A face mask leaves out the nose too, because Mask shapes a bulge of its own there.
    if (!IsMouthCovered(head.anatomy))
        SculptNose(sculptor, head);
}

} // namespace engine::figure
