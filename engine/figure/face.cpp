/*
 * Paints the features of the face as thin coloured decals just above the skin. SculptFace first
 * adds the figure's resting look to the passing expression, then has a FacePainter draw eye, brow
 * and age lines for either side, and the mouth unless it is covered. Shapes reduce to a pair of
 * curves: Crease hands a Bezier to Stroke, Stroke turns a line and a width into two edges, and
 * Fill spans the edges with a decal. The layer number decides what lies on top, so the order of
 * the calls does not have to.
 */
#include "engine/figure/head.h"

#include <algorithm>
#include <cmath>

namespace engine::figure {
namespace {

using enum FaceShape;
using Curve = std::function<Vec2(float along)>;

constexpr Color White{1, 1, 1};

// A hump that is 1 in the middle and 0 at both ends. The floor at 0 matters because callers take
// roots and fractional powers of it and sometimes step outside -1 to 1: at 1.06 the bare formula
// is -0.12, and pow would give NaN.
float Arch(float along)
{
    return std::max(0.f, 1 - along * along);
}

// Draws eyes, brows and mouth as flat shapes laid on the skin in layers. Curves run from -1 to 1.
class FacePainter {
public:
    FacePainter(Sculptor& sculptor, const Head& head, const Expression& mood)
        : sculptor(sculptor), head(head), anatomy(head.anatomy), mood(mood)
    {}

    void Eye(float side);
    void Brow(float side);
    void Mouth();
    void Lines(float side);

private:
    Vertex Dab(Vec2 point, float layer, Color color) const
    {
        // Layer 0 lies 0.008 off the skin and layer 4 lies 0.028 off. Negative layers are allowed,
        // but at -1.6 a shape would sink into the skin.
        return sculptor.Dab(head.Front(point, 0.008f + 0.005f * layer), color);
    }

    // Steps crowd towards the ends, where shapes curve most.
    void Fill(const Curve& lower, const Curve& upper, float layer, Color below, Color above, int steps, int rows = 1);
    void Stroke(const Curve& line, const std::function<float(float)>& width, float layer, Color color, int steps);
    void Crease(Vec2 from, Vec2 via, Vec2 to, float strength, float width);

    Sculptor& sculptor;
    const Head& head;
    const Anatomy& anatomy;
    // Held by value because SculptFace passes a temporary; the references above must outlive the
    // painter.
    const Expression mood;
};

void FacePainter::Fill(const Curve& lower, const Curve& upper, float layer, Color below, Color above, int steps,
                       int rows)
{
    const int columns = sculptor.Steps(steps);
    sculptor.Decal(columns, rows, [&](int column, int row) {
        // With four columns the cosine puts them at -1, -0.71, 0, 0.71 and 1. Squaring up in the
        // colour mix keeps the lower tone longer: halfway up, the upper colour has a share of
        // 0.25.
        const float along = -Cos(180.f * column / columns), up = static_cast<float>(row) / rows;
        return Dab(glm::mix(lower(along), upper(along), up), layer, Mix(below, above, up * up));
    });
}

// The heading comes from two samples 0.02 to either side, so a line must be defined slightly
// beyond -1 to 1 and must keep moving; a standstill would normalise a zero vector. Half the width
// goes to each side of the line.
void FacePainter::Stroke(const Curve& line, const std::function<float(float)>& width, float layer, Color color,
                         int steps)
{
    const auto edge = [&](float side) {
        // side is captured by value because the returned curve outlives this call.
        return [&, side](float along) {
            const Vec2 heading = glm::normalize(line(along + 0.02f) - line(along - 0.02f));
            return line(along) + Vec2(-heading.y, heading.x) * (0.5f * side * width(along));
        };
    };
    Fill(edge(-1), edge(1), layer, color, color, steps);
}

void FacePainter::Eye(float side)
{
    const Vec2 size = head.eyeSize * Vec2(1, 1 + 0.2f * mood.surprise);
    const float tilt = 0.1f * anatomy.Face(Eye_Rotation) + 0.06f * anatomy.female - 0.14f * mood.sadness;
    // An exponent on Arch, so a smaller value gives a fuller, squarer eye. Halfway to a corner the
    // lid reaches 0.85 of its height at 0.56, and 0.90 at 0.36.
    const float roundness = 0.56f - 0.2f * anatomy.Face(Eye_Form);
    const float droop =
        0.5f * anatomy.Face(Eye_Close) + 0.2f * mood.thoughtful + 0.14f * mood.sadness + 0.16f * head.sag;
    const float shut = std::clamp(droop + mood.eyesClosed, 0.f, 1.f);

    // In the eye's own space both x and y run from -1 to 1, and x points to the temple.
    const auto place = [&](float x, float y) {
        return Vec2(side * (head.eye.x + x * size.x), head.eye.y + (y + tilt * x) * size.y);
    };
    const auto corners = [&](float x) {
        // The height at which the lids meet. A setting of 1 lifts the outer corner from -0.15 to
        // 0.19 but lowers the inner one to -0.49, as the sign flips for x below 0.
        return -0.15f + 0.34f * x * x * anatomy.Face(x < 0 ? Eye_InnerCorner : Eye_Corner) * (x < 0 ? -1 : 1);
    };
    const auto bottom = [&](float x) {
        return corners(x) -
               std::pow(Arch(x), roundness) * std::max(0.25f, 0.8f - 0.26f * mood.smile - 0.15f * mood.angry);
    };
    const auto top = [&](float x) {
        const float open = corners(x) + std::pow(Arch(x), roundness) * 1.15f;
        // Anger cuts the lid off along a slanting line. At full anger that line is 0.42 + 0.5x, so
        // it sits at 0.17 halfway to the nose and 0.67 halfway to the temple. Without anger it
        // lies at 1.6, above the lid's highest point, and changes nothing.
        const float scowl = std::min(open, Lerp(1.6f, 0.42f, std::min(mood.angry, 1.f)) + 0.5f * mood.angry * x);
        // The upper lid is held at or above the lower one so the white cannot turn inside out.
        // Closing then brings it down to midway between the lower lid and the corners.
        return Lerp(std::max(scowl, bottom(x)), Lerp(bottom(x), corners(x), 0.5f), shut);
    };

    // A nearly closed eye skips the white and iris and shows just the lash line, which follows the
    // lowered lid.
    if (shut < 0.85f) {
        Fill([&](float x) { return place(x, bottom(x)); }, [&](float x) { return place(x, top(x)); }, 0, White,
             Color::FromHex(0xDDDCE8), 12, 2);

        // place mirrors x by side, so multiplying the thoughtful shift by side cancels the
        // mirroring and both eyes glance the same way. The other shifts stay mirrored, towards the
        // nose or the temple.
        const Vec2 gaze(-0.08f + 0.14f * anatomy.Face(Eye_Offset) + side * 0.3f * mood.thoughtful,
                        0.06f + 0.2f * mood.thoughtful);
        const float iris = (0.46f * size.x + 0.32f * head.eyeSize.y) * (1 - 0.16f * mood.surprise);
        const auto disc = [&](Vec2 offset, float radius, float layer, Color below, Color above, int steps) {
            const auto edge = [&](float sign) {
                return [&, sign](float along) {
                    // Dividing by size turns a circle on the face into the eye's own space, so the
                    // iris stays round in a wide eye. The offset is mirrored back by side, which
                    // keeps the highlights on the same side in both eyes.
                    const Vec2 point =
                        (offset * Vec2(side, 1) + radius * Vec2(along, sign * std::sqrt(Arch(along)))) * iris / size;
                    const float x = std::clamp(gaze.x + point.x, -1.f, 1.f);
                    // The disc is cut off at the lids by clamping its edge between them. tilt * x
                    // is taken away first because place adds it again.
                    return place(x, std::min(std::max(gaze.y + point.y - tilt * x, bottom(x)), top(x)));
                };
            };
            Fill(edge(-1), edge(1), layer, below, above, steps);
        };
        const Color color = anatomy.setup.eyeColor.WithAlpha(1), pupil = Color::FromHex(0x16101A);
        // From the bottom up: a dark rim, the iris, the pupil, then two highlights, each on a
        // higher layer.
        disc({0, 0}, 1, 1, Shade(color, 0.5f), Shade(color, 0.3f), 10);
        disc({0, 0}, 0.87f, 1.6f, Shade(color, 1.45f), Shade(color, 0.55f), 8);
        disc({0, 0}, 0.52f, 2.2f, pupil, pupil, 8);
        disc({0.34f, 0.36f}, 0.27f, 2.8f, White, White, 6);
        disc({-0.36f, -0.36f}, 0.12f, 2.8f, White, White, 4);
    }

    const Color ink = Mix(Color::FromHex(0x1E1216), anatomy.skin, 0.06f);
    const float lash = anatomy.female ? 0.042f : 0.028f;
    Stroke([&](float x) { return place(x * 1.02f, top(x) + 0.04f); },
           [&](float x) { return lash * (0.25f + 0.75f * std::sqrt(Arch(x)) + 0.25f * x); }, 3.4f, ink, 12);
    if (anatomy.female) {
        const Vec2 root = place(0.8f, top(0.8f) + 0.02f);
        // A small flick at the outer corner. t + 1 runs from 0 to 2, so the flick reaches 0.104
        // outwards while its width falls from 0.048 to a point.
        Stroke([&](float t) { return root + Vec2(side * 0.052f * (t + 1), 0.014f * (t + 1) * t - 0.004f); },
               [&](float t) { return 0.024f * (1 - t); }, 3.4f, ink, 3);
    }
}

void FacePainter::Brow(float side)
{
    // Thought lifts the brow on the positive side and lowers the other slightly, giving a
    // quizzical look.
    const float raised = 0.11f * mood.surprise + 0.025f * mood.smile + (side > 0 ? 0.09f : -0.03f) * mood.thoughtful;
    const float y =
        head.eye.y + head.eyeSize.y + 0.125f + 0.06f * anatomy.Face(Brow_Height) + raised - 0.075f * mood.angry;
    // x points to the temple, so anger's positive slant dips the inner ends and sadness raises
    // them.
    const float slant = 0.075f * mood.angry - 0.065f * mood.sadness - 0.008f;
    const float arch = (0.04f + 0.04f * anatomy.Face(Brow_Shape) + 0.02f * mood.surprise) * (1 - 0.6f * mood.angry);
    const float length = 0.185f + 0.05f * anatomy.Face(Brow_Length);
    const float thickness = (0.054f + 0.028f * anatomy.manly) * (1 + 0.5f * anatomy.Face(Brow_Thickness)) *
                            (1 - 0.25f * anatomy.oldness * anatomy.womanly);
    const float fall = 0.035f * head.sag;

    // Brows must read against the skin: white ones stay light, all others are darker than it.
    const Color hair = anatomy.hair;
    // The lighter the hair is against the skin, the stronger the darkening: skin green 0.6 and
    // hair green 0.8 give a factor of 0.375. The 0.01 avoids dividing by zero for black hair,
    // where the cap of 0.72 then applies.
    const float darkening = hair.b > 0.7f ? 0.85f : std::min(0.72f, 0.5f * anatomy.skin.g / std::max(hair.g, 0.01f));
    Stroke(
        [&](float x) {
            return Vec2(side * (head.eye.x + 0.01f + x * length),
                        y + slant * x + arch * (1 - x * x) - fall * Ramp(x, 0, 1));
        },
        [&](float x) { return thickness * std::pow(Arch(x), 0.25f) * (1 - 0.3f * x); }, 4, Shade(hair, darkening), 8);
}

void FacePainter::Mouth()
{
    const float halfWidth =
        (0.235f + 0.075f * anatomy.Face(Mouth_Width) - 0.03f * anatomy.youth) *
        std::max(0.45f, 1 + 0.28f * mood.smile - 0.5f * mood.surprise - 0.3f * mood.thoughtful - 0.2f * mood.mouthOpen);
    // Moods other than a smile cancel the pleasant curl that a resting mouth has, so it does not
    // soften them.
    const float sour = std::min(1.f, mood.sadness + mood.angry + mood.thoughtful + mood.surprise);
    const float curl = (0.055f + 0.03f * anatomy.Face(LipsCorners_Offset)) * (1 - sour) * (1 - 0.7f * head.sag) +
                       0.03f * mood.smile - 0.07f * mood.sadness - 0.075f * mood.angry - 0.02f * head.sag;
    // The cap also protects the lips: fullness below is multiplied by 1 - 2 * gape, which
    // therefore stays at 0.56 or more.
    const float gape = std::min(0.22f, 0.155f * Ramp(mood.smile, 0.2f, 1) + 0.19f * mood.surprise + 0.06f * mood.angry +
                                           0.17f * mood.mouthOpen + 0.12f * anatomy.Face(Mouth_Open));
    const float rounded = std::min(1.f, mood.surprise + 0.6f * mood.mouthOpen + 0.5f * mood.angry);
    const auto line = [&](float x) {
        return Vec2(x * halfWidth + 0.06f * mood.thoughtful,
                    head.mouthY + curl * (x * x - 0.35f) + 0.025f * mood.thoughtful * x + 0.1f * gape);
    };
    // Builds one edge of the mouth. opening runs from 0 at the upper lip to 1 at the lower, and
    // lip adds thickness, positive upwards. Unrounded, just the lower edge drops as the mouth
    // gapes; fully rounded, the upper edge rises by 0.35 of the gape and the lower falls by 0.65.
    // The bow takes up to 0.3 off the middle of the upper lip.
    const auto across = [&](float opening, float lip) {
        return [&, opening, lip](float x) {
            const float parted = gape * std::pow(Arch(x), Lerp(0.7f, 0.5f, rounded));
            const float bow = lip > 0 ? 1 - 0.3f * Bump(x, 0, 0.25f) : 1;
            return line(x) + Vec2(0, parted * (0.35f * rounded - opening) + lip * bow * std::pow(Arch(x), 0.8f));
        };
    };

    const Color skin = anatomy.skin;
    // Lips stay close to the skin's own tone, however deep that is.
    const float fair = Ramp(skin.g, 0.25f, 0.6f);
    const Color natural{skin.r * Lerp(0.86f, 0.93f, fair), skin.g * 0.7f, skin.b * 0.78f};
    const Color lips = Mix(Mix(natural, Color::FromHex(0xC8556A), Lerp(0.14f, 0.4f, fair) * anatomy.womanly), skin,
                           0.3f * anatomy.oldness);
    // Lips thin out with the years.
    const float fullness = (0.04f + 0.02f * anatomy.womanly) * (1 - 0.42f * anatomy.Face(Mouth_Size)) * (1 - 2 * gape) *
                           (1 - 0.5f * anatomy.oldness);
    Fill(across(0, 0), across(0, 0.68f * fullness), 1, Shade(lips, 0.9f), Shade(lips, 0.95f), 12);
    Fill(across(1, -1.15f * fullness), across(1, 0), 1, lips, Shade(lips, 1.1f), 10);

    const Color cavity = anatomy.setup.oralCavityColor, teeth = anatomy.setup.teethColor;
    if (gape > 0.02f) {
        Fill(across(1, 0), across(0, 0), 1.5f, cavity, Shade(cavity, 0.7f), 10);
        // Keeps the middle part of a curve, so teeth and tongue end short of the corners. The
        // curve is copied in, since the caller passes a temporary.
        const auto inner = [](Curve curve, float part) { return [=](float x) { return curve(x * part); }; };
        // A share of the opening, divided by gape so the teeth keep one depth: at gape 0.155 the
        // share is 0.4, or 0.062 in all. In a narrow mouth it is capped at 0.9, and surprise
        // halves the depth.
        const float teethDepth = std::min(0.9f, 0.062f * (1 - 0.5f * std::min(1.f, mood.surprise)) / gape);
        Fill(inner(across(teethDepth, 0), 0.9f), inner(across(0, 0), 0.9f), 2.4f, teeth, teeth, 10);
        if (gape > 0.1f) {
            const Color tongue = Color::FromHex(0xE0707A);
            const Curve floor = inner(across(0.97f, 0), 0.55f);
            Fill(
                floor, [&](float x) { return floor(x) + Vec2(0, 0.36f * gape * Arch(x)); }, 2.4f, tongue, tongue, 6);
        }
    }
    // Running to 1.06 carries the seam slightly past the corners of the lips. It is thinner over
    // an open mouth.
    Stroke([&](float x) { return across(0, 0)(x * 1.06f); },
           [&](float x) { return (gape > 0.02f ? 0.012f : 0.022f) * (0.6f + 0.4f * Arch(x)); }, 3,
           Mix(cavity, Shade(skin, 0.4f), 0.4f), 10);
}

void FacePainter::Crease(Vec2 from, Vec2 via, Vec2 to, float strength, float width)
{
    const Color skin = anatomy.skin;
    // Stroke runs from -1 to 1 and Bezier from 0 to 1, hence the remapping. Arch tapers both ends,
    // and layer -0.5 keeps the crease beneath the eyes, brows and lips.
    Stroke([&](float t) { return Bezier(from, via, to, 0.5f + 0.5f * t); }, [&](float t) { return width * Arch(t); },
           -0.5f, Mix(skin, {skin.r * 0.66f, skin.g * 0.54f, skin.b * 0.52f}, std::min(strength, 1.f)), 4);
}

// The lines of age, each coming in at its own time of life and deepening after: the smile lines first, then the
// crow's feet and the brow, and last the folds from the mouth to the chin.
void FacePainter::Lines(float side)
{
    const float age = static_cast<float>(anatomy.age);
    // The smile lines count from 27, so they are already faintly present when this cut-off lets
    // them through at 30.
    if (anatomy.minor || age < 30)
        return;
    const auto from = [&](float start, float full) { return Ramp(age, start, full); };
    const Vec2 mirror(side, 1), eye = head.eye, size = head.eyeSize;
    const float width = 0.02f + 0.012f * anatomy.oldness;

    // Smile lines from the wings of the nose round the mouth.
    if (const float smile = from(27, 58); smile > 0) {
        const float low = head.mouthY - 0.05f - 0.06f * head.sag;
        Crease(mirror * Vec2(0.15f, head.noseY - 0.01f), mirror * Vec2(0.32f, head.noseY - 0.08f),
               mirror * Vec2(0.33f + 0.03f * head.sag, low), 0.35f + 0.65f * smile, width * (0.9f + 0.4f * smile));
    }
    // Crow's feet fanning out from the corner of the eye, one more each couple of decades.
    if (const float crow = from(34, 68); crow > 0) {
        const Vec2 corner = eye + Vec2(size.x + 0.035f, -0.02f);
        const int count = crow > 0.6f ? 3 : crow > 0.2f ? 2 : 1;
        for (int line = 0; line < count; ++line) {
            // The lines end at -0.05, 0.02 and 0.09, so the lowest appears first and later ones
            // fan out upwards.
            const float tilt = 0.07f * (line - 1) + 0.02f;
            Crease(mirror * corner, mirror * (corner + Vec2(0.05f, tilt * 0.5f)), mirror * (corner + Vec2(0.1f, tilt)),
                   0.3f + 0.7f * crow, width * 0.8f);
        }
    }
    // The hollow under the eye, and a bag below it in old age.
    if (const float under = from(34, 62); under > 0) {
        const Vec2 below = eye - Vec2(0, size.y + 0.03f);
        Crease(mirror * (below + Vec2(-0.1f, 0.01f)), mirror * (below + Vec2(0.02f, -0.05f)),
               mirror * (below + Vec2(0.16f, 0.02f)), 0.3f + 0.7f * under, width);
        if (const float bag = from(62, 85); bag > 0)
            Crease(mirror * (below + Vec2(-0.06f, -0.06f)), mirror * (below + Vec2(0.04f, -0.12f)),
                   mirror * (below + Vec2(0.14f, -0.05f)), 0.5f * bag, width * 0.8f);
    }
    // The fold of a heavy upper lid.
    if (const float lid = from(55, 80); lid > 0) {
        const float y = eye.y + size.y + 0.045f;
        Crease(mirror * Vec2(eye.x - 0.6f * size.x, y - 0.01f), mirror * Vec2(eye.x + 0.2f * size.x, y + 0.035f),
               mirror * Vec2(eye.x + 1.15f * size.x, y - 0.05f), 0.55f * lid, width * 0.8f);
    }
    // Folds from the corners of the mouth down towards the jaw.
    if (const float fold = from(56, 82); fold > 0) {
        const float corner = 0.2f + 0.075f * anatomy.Face(Mouth_Width);
        Crease(mirror * Vec2(corner + 0.02f, head.mouthY - 0.04f), mirror * Vec2(corner + 0.05f, head.mouthY - 0.14f),
               mirror * Vec2(corner + 0.03f, head.mouthY - 0.24f), 0.8f * fold, width);
    }
    // What follows crosses the middle of the face or places both sides itself, so it is drawn in
    // one of the two passes. Mirrored marks must stay above this return.
    if (side < 0)
        return;

    // Lines across the brow: one in middle age, three when old; and two short furrows between the brows.
    const float brow = from(38, 76);
    const int count = brow > 0.65f ? 3 : brow > 0.25f ? 2 : brow > 0 ? 1 : 0;
    for (int line = 0; line < count; ++line) {
        // Going up, the lines sit at 0.45, 0.52 and 0.59 and shorten from a reach of 0.3 to 0.2.
        const float y = 0.45f + 0.07f * line, reach = 0.3f - 0.05f * line;
        Crease({-reach, y - 0.015f}, {0, y + 0.035f}, {reach, y - 0.015f}, 0.25f + 0.65f * brow, width);
    }
    if (const float furrow = from(58, 85); furrow > 0)
        for (const float x : Sides) {
            const float y = eye.y + size.y + 0.12f;
            Crease({x * 0.045f, y - 0.02f}, {x * 0.05f, y + 0.05f}, {x * 0.04f, y + 0.12f}, 0.6f * furrow,
                   width * 0.8f);
        }
    // A few freckles of age on the temple and forehead.
    if (const float spots = from(68, 88); spots > 0) {
        const Color skin = anatomy.skin;
        const Color tan{skin.r * 0.8f, skin.g * 0.66f, skin.b * 0.55f};
        // x and y on the face, then the radius. The edges use the root of Arch, which makes a
        // circle, and layer -0.6 puts the spots below the creases.
        static constexpr Vec3 Spots[] = {
            {-0.46f, 0.36f, 0.024f}, {0.38f, 0.56f, 0.018f}, {-0.3f, 0.62f, 0.015f}, {0.52f, 0.28f, 0.02f}};
        for (const Vec3& spot : Spots)
            Fill([&](float x) { return Vec2(spot.x + x * spot.z, spot.y - spot.z * std::sqrt(Arch(x))); },
                 [&](float x) { return Vec2(spot.x + x * spot.z, spot.y + spot.z * std::sqrt(Arch(x))); }, -0.6f,
                 Mix(skin, tan, 0.6f * spots), Mix(skin, tan, 0.6f * spots), 4);
    }
}

Expression WithRestingLook(Expression mood, const FigureSetup& setup)
{
    // Setup values are in hundredths: a smile of 0.5 with a resting 60 gives 1.1. Sums may pass 1
    // up to 1.25, which is why the painter caps several mixes itself. mouthOpen and eyesClosed
    // have no resting part.
    const auto add = [](float& value, float resting) { value = std::clamp(value + resting / 100, 0.f, 1.25f); };
    add(mood.smile, setup.smile);
    add(mood.sadness, setup.sadness);
    add(mood.surprise, setup.surprise);
    add(mood.thoughtful, setup.thoughtful);
    add(mood.angry, setup.angry);
    return mood;
}

} // namespace

void SculptFace(Sculptor& sculptor, const Head& head, Expression expression)
{
    FacePainter painter(sculptor, head, WithRestingLook(expression, head.anatomy.setup));
    for (const float side : Sides) {
        painter.Eye(side);
        painter.Brow(side);
        painter.Lines(side);
    }
    if (!IsMouthCovered(head.anatomy))
        painter.Mouth();
}

} // namespace engine::figure
