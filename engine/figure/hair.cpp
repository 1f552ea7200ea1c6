/*
 * Sculpts the hair of a head into a mesh. SculptHair picks a style by the hair number from the
 * table of the body type and runs it on a fresh Barber, whose strokes add sheets, tubes and blobs
 * to one Sculptor. Each style lays a close cap first and builds on that. Places are given as spots
 * over the scalp or as points round the head's middle, and a running strand number varies the tone
 * from stroke to stroke.
 */
#include "engine/figure/head.h"

#include "engine/figure/figure.h"

#include <algorithm>
#include <cmath>

namespace engine::figure {
namespace {

// A place over the scalp: degrees round the head, degrees above its middle, and the lift off the skin.
struct Spot {
    float angle, elevation, lift;

    // Angle 0 is the face (+z), 90 is +x and 180 the back. An elevation past 90 goes over the
    // crown and down the far side: {0, 120} gives (0, 0.87, -0.5), behind the head.
    Vec3 Direction() const { return {Sin(angle) * Cos(elevation), Sin(elevation), Cos(angle) * Cos(elevation)}; }
};

// The close layer of hair that every style starts from.
struct Cap {
    float top = 0.15f, sides = 0.085f;

    // The hairline's height in the middle of the forehead and at the temples.
    float forehead = 0.62f, temples = 0.52f;

    // How far the sides are shaved down to the skin, and how deep the combed grooves are.
    float fade = 0, grooves = 0.012f;
    bool coversEars = false;
};

// Hair that hangs round the sides and the back.
struct Fall {
    // The height of the tips, negative below the head's middle. A positive flare pushes them out
    // and a negative one draws them in; neighbouring columns end above and below this height by
    // the amount of tips.
    float end;
    float flare = 0, waves = 0, tips = 0.07f;
};

// The strokes that hair styles are made of.
class Barber {
public:
    Barber(Sculptor& sculptor, const Head& head) : sculptor(sculptor), head(head), color(head.anatomy.hair) {}

    void Cover(Cap cap);
    void Hang(Fall fall, int strandCount = 18);
    void Block();

    // A flat, pointed lock combed over the scalp.
    void Lock(Spot root, Spot via, Spot tip, float width, float thickness = 0.085f);

    // A round tress through the air, and one that is plaited.
    void Tress(Vec3 root, Vec3 via, Vec3 tip, float radius, int sides = 8, int steps = 9);
    void Rope(Vec3 root, Vec3 via, Vec3 tip, float radius);
    void Braid(Vec3 root, Vec3 via, Vec3 tip, float radius);

    void Bun(Spot spot, float radius);
    void Tie(Vec3 center, float radius, uint32_t rgb) { sculptor.Paint(rgb).Blob(center, Vec3(radius), 6); }
    void Curl(Vec3 center, float radius);
    void Curls(int count, float lowestAtBack, float lift, float radius);

    // Fringes: swept from a parting to both temples, or cut straight.
    void Parting(float angle, float lowest);
    void Bangs(float elevation, float ragged);
    void Ropes(float radius, float end);

    Vec3 At(Spot spot) const { return head.Toward(spot.Direction(), spot.lift); }
    bool IsGrown() const { return head.anatomy.age >= engine::Figure::AdultAge; }

private:
    // Darker underneath, with a sheen towards the crown and a little difference from strand to strand.
    Color Tone(float y, int strand) const
    {
        const Color base = Shade(color, 0.8f + 0.2f * Ramp(y, -0.9f, 0.6f) + 0.09f * Jitter(strand));
        const Color shone = Mix(base, Shade(Mix(color, {1, 0.9f, 0.8f}, 0.12f), 1.25f),
                                (0.65f + 0.3f * Jitter(strand + 7)) * Bump(y, 0.82f, 0.36f));
        return Greyed(shone, strand, y);
    }

    // Greying goes strand by strand, and soonest at the temples.
    Color Greyed(Color tone, int strand, float y) const
    {
        const float greying = head.anatomy.greying;
        // At half greying, and with no jitter, hair high up is 0.3 grey and hair low down 0.4. The
        // limit of 0.95 leaves a trace of the old colour.
        const float grey = greying * (0.6f + 0.5f * Jitter(strand + 13)) + 0.2f * Ramp(-y, -0.3f, 0.3f) * greying;
        return Mix(tone, {0.86f, 0.86f, 0.88f}, std::clamp(grey, 0.f, 0.95f));
    }

    Sculptor& sculptor;
    const Head& head;
    const Color color;
    // Counts locks, tresses, ropes and curls. It feeds the jitter, so adding a stroke early in a
    // style changes the tones of those after it.
    int strands = 0;
};

void Barber::Cover(Cap cap)
{
    // A receding hairline goes back at the temples first, then over the crown of the forehead.
    const float receding = head.anatomy.receding;
    // The square holds the forehead back at first. At receding 0.5 the default line is 0.66 at the
    // forehead and 0.67 at the temples; at 1 it is 0.78 and 0.8, where the second limit stops the
    // temples. The forehead has to be settled first, as that limit rests on it.
    cap.forehead = std::min(cap.forehead + 0.16f * receding * receding, 0.8f);
    cap.temples = std::min(cap.temples + 0.3f * receding, cap.forehead + 0.02f);
    const float ear = cap.coversEars ? -0.3f : 0.04f;
    // Angle from the front against height, for one half of the head; the other mirrors it. The dip
    // at 72 to 82 is the sideburn before the ear, and 180 is the nape.
    const Vec2 hairline[] = {{0, cap.forehead}, {22, Lerp(cap.forehead, cap.temples, 0.25f)},
                             {45, cap.temples}, {60, 0.3f},
                             {72, -0.14f},      {82, -0.14f},
                             {92, ear},         {105, ear - 0.1f},
                             {122, -0.45f},     {150, -0.62f},
                             {180, -0.66f}};
    // Every bend of the hairline has a column here, with extra ones at 11 and 34, so that no
    // corner of it is cut off.
    static constexpr float Angles[] = {0, 11, 22, 34, 45, 60, 72, 82, 92, 105, 122, 150, 180};
    static constexpr float Rows[] = {0, 0.035f, 0.14f, 0.28f, 0.42f, 0.56f, 0.7f, 0.85f, 1};
    const int last = std::size(Angles) - 1;
    // The columns run from the nape round one side to the face, column 12, and on to the nape
    // again at column 24. The first and last fall on the same line, so they must agree in lift and
    // tone: both are even, and the remainder gives both strand 0.
    sculptor.Sheet(2 * last, std::size(Rows) - 1, [&](int column, int row) {
        const float around = Angles[std::abs(column - last)];
        // Rows are spaced by elevation and not by height, to spread evenly over the curve. From a
        // forehead at 0.62, or 38 degrees, the row at 0.42 lies at 60 degrees, a height of 0.87.
        const float y = Sin(Lerp(glm::degrees(std::asin(Along(hairline, around))), 90, Rows[row]));
        const bool crown = Rows[row] == 1;
        const float groove = crown ? 0 : column % 2 ? cap.grooves : -cap.grooves;
        const float thickness =
            Lerp(cap.sides, cap.top, Ramp(y, 0.2f, 0.85f)) + groove + 0.03f * Ramp(around, 110, 150) * !crown;
        // The rim starts just under the skin, so that no gap shows, and rises over two rows to the
        // full thickness.
        const float lift = row == 0 ? -0.01f : row == 1 ? std::max(0.025f, 0.6f * thickness) : thickness;
        const Color tone = Shade(Tone(y, crown ? 0 : column % (2 * last)), row < 2 ? 0.85f : 1);
        // A cap thinner than 0.04 on top is faded all over; a thicker one only towards the bottom.
        const float shaved = cap.fade * (cap.top < 0.04f ? 1 : Ramp(y, 0.62f, 0.1f));
        return sculptor.Dab(head.At(column < last ? -around : around, y, lift),
                            Mix(tone, head.anatomy.skin, 0.75f * shaved));
    });
}

void Barber::Hang(Fall fall, int strandCount)
{
    constexpr int Outer = 8;
    const int columns = sculptor.Steps(strandCount);
    sculptor.Sheet(columns, Outer + 2, [&](int column, int row) {
        const float angle = Lerp(60, 300, static_cast<float>(column) / columns);
        const float edge = column == 0 || column == columns ? 0 : 1;
        const float end = fall.end + (column % 2 ? -fall.tips : fall.tips) + 0.1f * (1 - edge);

        // The first two rows are the inside, seen past the neck. The rest climb the outside, from the tips.
        const bool inside = row < 2;
        // Row 2 is the tip and row 10 is at 0.8, up on the cap. Row 1 lies 0.12 above the tip, so
        // that the inner wall stays hidden behind the outer one.
        const float y = row == 0 ? 0 : row == 1 ? end + 0.12f : Lerp(end, 0.8f, (row - 2.f) / Outer);
        // 0 at the head's middle and 1 at the tips. The flare uses its square, so where this is a
        // half, a quarter of the flare is felt.
        const float drop = Ramp(y, 0, fall.end);
        const float wave = fall.waves * Sin(y * 330) * Ramp(y, 0.4f, -0.3f);
        const float body = Lerp(0.2f, 0.12f, Ramp(y, 0.3f, 0.8f)) + (column % 2 ? 0.018f : -0.018f);
        const float lift =
            inside ? -0.42f : edge * body * (row == 2 ? 0.35f : 1) - (1 - edge) * 0.3f * Ramp(y, 0, -0.8f);
        // Below the middle the point is taken at height 0 and then let down to y, so that hair
        // hangs straight instead of following the jaw.
        Vec3 point = head.At(angle, std::max(y, 0.f), lift + (row ? fall.flare * drop * drop + wave : 0));
        if (y < 0)
            point = {point.x, y, point.z - 0.16f * Ramp(y, 0, -1) * Ramp(point.z, -0.6f, 0.3f)};
        return sculptor.Dab(point,
                            inside ? Greyed(Shade(color, 0.55f), column, y) : Shade(Tone(y, column), 1 + 1.2f * wave));
    });
}

// Hair that stands straight up and is cut level.
void Barber::Block()
{
    // Girth, as a multiple of the scalp's outline at 0.58, against height. The last girth of 0
    // closes the top.
    static constexpr Vec2 Profile[] = {{1.04f, 0.58f}, {1.14f, 0.66f}, {1.13f, 1.02f}, {0.98f, 1.16f}, {0, 1.2f}};
    const int columns = sculptor.Steps(20);
    sculptor.Sheet(columns, 4, [&](int column, int row) {
        const Vec3 point = head.At(360.f * column / columns, 0.58f) * Profile[row].x;
        const float sides = row < 2 ? 0.3f * Ramp(Cos(360.f * column / columns), 0.75f, 0) : 0;
        return sculptor.Dab({point.x, Profile[row].y - sides, point.z}, Tone(0.45f * Profile[row].y, column % columns));
    });
}

void Barber::Lock(Spot root, Spot via, Spot tip, float width, float thickness)
{
    // Share of the way against share of the full size: widest at a third, and 0 at the tip, which
    // closes the tube.
    static constexpr Vec2 Swell[] = {{0, 0.35f},     {0.16f, 0.8f},  {0.33f, 1}, {0.5f, 0.98f},
                                     {0.67f, 0.84f}, {0.84f, 0.52f}, {1, 0}};
    // Bending directions, and not points, keeps the lock over the scalp; the lift is bent
    // separately. The curve is only pulled towards via: lifts of 0.04, 0.24 and 0.07 give 0.15
    // halfway.
    const Vec3 from = root.Direction(), middle = via.Direction(), to = tip.Direction();
    const int strand = ++strands;
    std::vector<Ring> rings;
    for (const Vec2& swell : Swell) {
        const Vec3 direction = Bezier(from, middle, to, swell.x);
        const Vec3 center = head.Toward(direction, Bezier(root.lift, via.lift, tip.lift, swell.x));
        rings.push_back({center, Vec2(width, thickness) * swell.y, Tone(center.y, strand), {}, direction});
    }
    sculptor.Tube(rings, 6);
}

void Barber::Tress(Vec3 root, Vec3 via, Vec3 tip, float radius, int sides, int steps)
{
    // The normal of the plane in which the tress bends, shared by its rings so that the tube does
    // not twist. The small vector keeps it from being zero when the three points lie in a line.
    const Vec3 facing = Normalized(glm::cross(via - root, tip - via) + Vec3(0.001f, 0, 0.001f));
    const int strand = ++strands;
    std::vector<Ring> rings;
    for (int step = 0; step <= steps; ++step) {
        const float t = static_cast<float>(step) / steps;
        const float swell = Along({{0, 0.5f}, {0.15f, 0.85f}, {0.35f, 1}, {0.6f, 0.88f}, {0.85f, 0.48f}, {1, 0}}, t);
        const Vec3 center = Bezier(root, via, tip, t);
        rings.push_back({center, Vec2(radius * swell), Tone(center.y, strand), {}, facing});
    }
    sculptor.Tube(rings, sides);
}

void Barber::Rope(Vec3 root, Vec3 via, Vec3 tip, float radius)
{
    const int strand = ++strands;
    std::vector<Ring> rings;
    // The full radius lasts to 0.97 and drops to 0 at the end, which makes the tip blunt.
    for (const float t : {0.f, 0.17f, 0.36f, 0.62f, 0.97f, 1.f}) {
        const Vec3 center = Bezier(root, via, tip, t);
        rings.push_back({center,
                         Vec2(t < 1 ? radius : 0),
                         Shade(Tone(center.y, strand), strand % 2 ? 1.12f : 0.92f),
                         {},
                         Vec3(via.z, 0, -via.x)});
    }
    sculptor.Tube(rings, 4);
}

void Barber::Braid(Vec3 root, Vec3 via, Vec3 tip, float radius)
{
    constexpr int Plaits = 6;
    for (int plait = 0; plait < Plaits; ++plait) {
        const float t = static_cast<float>(plait) / Plaits, size = radius * (1 - 0.3f * t);
        const float lean = plait % 2 ? 1 : -1;
        sculptor.Paint(Greyed(Shade(color, 0.95f + 0.1f * lean), plait, -0.5f));
        sculptor.Blob(Bezier(root, via, tip, t) + Vec3(0.03f * lean, 0, 0), {size, 1.35f * size, size}, 6,
                      Euler(0, 0, 24 * lean));
    }
    Tie(Bezier(root, via, tip, 0.95f), 0.6f * radius, 0xE8586E);
    Tress(tip, tip + Vec3(0.01f, -0.15f, 0.02f), tip + Vec3(0, -0.34f, 0), 0.7f * radius, 6, 3);
}

void Barber::Bun(Spot spot, float radius)
{
    sculptor.Paint(Greyed(Shade(color, 1.08f), 0, 0.8f)).Blob(At(spot), radius * Vec3(1, 0.9f, 1), 12);
    // Turns the flat band square to the way out of the head, so that it rings the foot of the bun.
    // At elevation 90 no tilt is needed.
    const Quat upright = Euler(90 - spot.elevation, spot.angle, 0);
    // The bun is already placed, so its own spot can be moved in to serve the band.
    spot.lift -= 0.68f * radius;
    sculptor.Paint(head.anatomy.female ? 0xE8586E : 0x30343C)
        .Blob(At(spot), radius * Vec3(0.85f, 0.25f, 0.85f), 8, upright);
}

void Barber::Curl(Vec3 center, float radius)
{
    const int strand = ++strands;
    const size_t first = sculptor.mesh.vertices.size();
    const Vec3 out = Normalized(center), facing = glm::cross(out, Vec3(Jitter(strand), 1, 0.3f));
    const Color tone = Tone(center.y, strand);
    radius *= 1.08f + 0.1f * Jitter(strand);
    std::vector<Ring> dome;
    // Latitudes of a slightly flattened dome: for a radius of 0.2 the ring at 58 degrees has a
    // radius of 0.106 and lies 0.144 up. The one at 90 has no width and closes the top.
    for (const float angle : {-25.f, 22.f, 58.f, 90.f})
        dome.push_back({center + out * (0.85f * radius * Sin(angle)),
                        Vec2(radius * Cos(angle)),
                        Shade(tone, 0.9f + 0.12f * Sin(angle)),
                        {},
                        facing});
    sculptor.Tube(dome, 8);

    // Lit partly as one mass, curls look soft instead of pebbled.
    for (Vertex& vertex : std::span(sculptor.mesh.vertices).subspan(first))
        vertex.normal = Normalized(vertex.normal + 0.7f * Normalized(vertex.position));
}

// Spread evenly by the golden angle, down to a line that tilts from the forehead to the back.
void Barber::Curls(int count, float lowestAtBack, float lift, float radius)
{
    // The curls fill a cap of directions round an axis that leans back. With lowestAtBack 8 the
    // lean is 18 and the reach 64, so the edge stands at 90 - 64 + 18 = 44 degrees in front and at
    // 90 - 64 - 18 = 8 behind.
    const float tilt = (44 - lowestAtBack) / 2, reach = 90 - (44 + lowestAtBack) / 2;
    const Quat back = Euler(-tilt, 0, 0);
    for (int curl = 0; curl < count; ++curl) {
        // Equal steps in height cover equal areas of a sphere, so the curls are as dense at the
        // rim as at the top.
        const float y = Lerp(1, Cos(reach), (curl + 0.5f) / count), girth = std::sqrt(1 - y * y);
        Curl(head.Toward(back * Vec3(girth * Sin(curl * 137.5f), y, girth * Cos(curl * 137.5f)), lift), radius);
    }
}

void Barber::Parting(float angle, float lowest)
{
    for (const float side : Sides) {
        // Only the side across from the parting is swept. Parting(-16, 0) gives that side 0.53,
        // which brings the first lock's bend from 40 to 28 degrees and widens it from 0.21 to
        // 0.24.
        const float sweep = side * angle < 0 ? std::abs(angle) / 30 : 0;
        Lock({angle - side * 4, 52, 0.05f}, {side * (40 - 22 * sweep), 36 - 4 * sweep, 0.2f},
             {side * 74, lowest, 0.07f}, 0.21f + 0.05f * sweep);
        Lock({angle, 68, 0.12f}, {side * (58 - 20 * sweep), 56, 0.23f}, {side * 86, lowest + 10, 0.11f}, 0.29f, 0.1f);
    }
}

void Barber::Bangs(float elevation, float ragged)
{
    if (ragged < 0.5f) {
        const int columns = sculptor.Steps(16);
        sculptor.Sheet(columns, 5, [&](int column, int row) {
            static constexpr float Lifts[] = {0, 0.09f, 0.15f, 0.2f, 0.2f, 0.1f};
            const float angle = Lerp(-72, 72, 1.f * column / columns), notch = column % 2 ? 1 + 10 * ragged : 0;
            // For Bangs(17, 0) the even columns end at 20 degrees in the middle and at 6 by the
            // temples; the odd ones end a degree higher.
            const float edge = elevation + 3 + notch - 14 * Ramp(std::abs(angle), 35, 72);
            const Vec3 point = At({angle, Lerp(edge, 84, Ramp(row, 0.4f, 5.6f)),
                                   Lifts[row] * (column % columns ? 1 : 0.4f) - 0.002f * notch});
            return sculptor.Dab(point, Tone(point.y, column));
        });
        return;
    }
    for (int lock = -3; lock <= 3; ++lock) {
        // The fringe arches: before jitter, the outermost locks end 13.5 degrees lower than the
        // middle one. Ragged also pushes the tips to one side.
        const float angle = lock * 18.f, end = elevation - 1.5f * lock * lock + 5 * ragged * Jitter(lock);
        Lock({angle * 1.2f, 78, 0.08f}, {angle, 48, 0.2f}, {angle + ragged * 14, end, 0.06f}, 0.21f, 0.07f);
    }
}

void Barber::Ropes(float radius, float end)
{
    // A sparse fall behind the ropes, 0.3 shorter and drawn in, so that the neck does not show
    // between them.
    Hang({.end = end + 0.3f, .flare = -0.16f}, 6);
    for (const float side : Sides) {
        for (int rope = 0; rope < 8; ++rope) {
            const float angle = side * (60 + 16.f * rope);
            Vec3 tip = At({angle, 0, 0.16f + 0.06f * Jitter(rope)});
            tip.y = end + 0.14f * Jitter(rope + static_cast<int>(side * 20));
            Rope(At({side * (8 + 20.f * rope), rope ? 74.f - 2 * std::abs(rope - 4) : 46.f, 0.12f}),
                 At({angle, 42, 0.66f}), tip, radius);
        }
    }
}

void Afro(Barber& barber, float size)
{
    barber.Cover({.top = size, .sides = 0.75f * size, .forehead = 0.58f});
    barber.Curls(26, -22, 0.55f * size, 0.24f + 0.3f * size);
}

void Spikes(Barber& barber)
{
    barber.Cover({.fade = 0.25f});
    // Five spikes line the forehead from -48 to 48 degrees; the other ten wind down from 86 to 39
    // degrees of elevation by the golden angle.
    for (int spike = 0; spike < 15; ++spike) {
        const float angle = spike < 5 ? (spike - 2) * 24.f : spike * 137.5f,
                    elevation = spike < 5 ? 42 : 122 - 5.2f * spike - 10;
        const Vec3 root = barber.At({angle, elevation, -0.05f}), out = barber.At({angle, elevation, 0.25f});
        barber.Tress(root, out, out + Vec3(0.08f * Jitter(spike), 0.26f, 0), 0.2f, 6, 3);
    }
}

void SweptBack(Barber& barber, float height)
{
    for (int lock = -2; lock <= 2; ++lock) {
        const float lift = height * (1 - 0.13f * lock * lock);
        barber.Lock({lock * 20.f, 35.f - lock * lock, 0}, {lock * 26.f, 62, lift}, {180 - lock * 24.f, 42, 0.08f},
                    0.24f, 0.12f);
    }
}

using Style = void (*)(Barber&);

// The place in this table is the hair number that looks store. AreEarsCovered and the exclusions
// in generator_settings.cpp name places too, and ItemCount the length, so inserting or reordering
// styles means changing those and alters saved looks.
constexpr Style MaleStyles[] = {
    // Buzz cut
    [](Barber& b) { b.Cover({.top = 0.035f, .sides = 0.03f, .temples = 0.58f, .fade = 0.22f, .grooves = 0}); },
    // Crew cut
    [](Barber& b) {
        b.Cover({.top = 0.13f, .sides = 0.04f, .temples = 0.58f, .fade = 0.4f});
        for (int lock = -2; lock <= 2; ++lock)
            b.Lock({lock * 21.f + 6, 37.f, 0}, {lock * 21.f, 48, 0.2f},
                   {lock * 24.f - 16, 60.f - 2 * lock * lock, 0.24f}, 0.2f, 0.11f);
    },
    // Side part
    [](Barber& b) {
        b.Cover({});
        // Three locks leave the parting on one side, each rooted higher than the one before, and
        // cross to the other; the fourth goes the short way down.
        b.Lock({40, 44, 0.04f}, {-5, 40, 0.24f}, {-66, 18, 0.07f}, 0.22f, 0.12f);
        b.Lock({48, 54, 0.06f}, {-10, 62, 0.3f}, {-82, 24, 0.08f}, 0.28f, 0.12f);
        b.Lock({85, 60, 0.06f}, {-90, 86, 0.24f}, {-110, 28, 0.08f}, 0.32f, 0.1f);
        b.Lock({42, 46, 0.04f}, {62, 36, 0.14f}, {86, 10, 0.06f}, 0.19f);
    },
    // Quiff
    [](Barber& b) {
        b.Cover({.sides = 0.045f, .fade = 0.35f});
        SweptBack(b, 0.25f);
        for (int lock = -1; lock <= 1; ++lock)
            b.Tress(b.At({lock * 22.f, 38, -0.04f}), b.At({lock * 17.f - 3, 46, 0.52f}),
                    b.At({lock * 22.f - 30, 72, 0.42f}), 0.22f, 6, 5);
    },
    Spikes,
    // Short curls
    [](Barber& b) {
        b.Cover({.sides = 0.05f, .fade = 0.25f});
        b.Curls(24, 8, 0.1f, 0.235f);
    },
    [](Barber& b) { Afro(b, 0.32f); },
    // Bowl cut
    [](Barber& b) { b.Cover({.top = 0.16f, .sides = 0.15f, .forehead = 0.36f, .temples = 0.33f, .grooves = 0.02f}); },
    // Slicked back
    [](Barber& b) {
        b.Cover({.top = 0.08f, .sides = 0.06f, .temples = 0.6f});
        SweptBack(b, 0.2f);
    },
    // Mohawk
    [](Barber& b) {
        b.Cover({.top = 0.03f, .sides = 0.03f, .fade = 0.6f, .grooves = 0});
        for (int spike = 0; spike < 8; ++spike) {
            // Runs along the middle line from 42 to 175 degrees, over the crown and down to the
            // back of the head.
            const float elevation = 42 + 19.f * spike;
            b.Tress(b.At({0, elevation, -0.08f}), b.At({0, elevation, 0.3f}), b.At({0, elevation + 12, 0.52f}), 0.21f,
                    6, 4);
        }
    },
    // Top knot
    [](Barber& b) {
        b.Cover({.top = 0.11f, .sides = 0.035f, .fade = 0.5f, .grooves = 0.02f});
        b.Bun({180, 72, 0.32f}, 0.28f);
    },
    // Surfer
    [](Barber& b) {
        b.Cover({.coversEars = true});
        b.Hang({.end = -0.7f, .flare = 0.08f, .waves = 0.03f, .tips = 0.13f});
        b.Parting(-16, 0);
    },
    // Locs
    [](Barber& b) {
        b.Cover({.top = 0.2f});
        b.Ropes(0.125f, -0.62f);
    },
    // Curtains
    [](Barber& b) {
        b.Cover({.sides = 0.09f});
        b.Parting(0, 6);
    },
    // Flat top
    [](Barber& b) {
        b.Cover({.top = 0.06f, .sides = 0.04f, .temples = 0.6f, .fade = 0.45f, .grooves = 0});
        b.Block();
    },
    // Messy fringe
    [](Barber& b) {
        b.Cover({.sides = 0.09f});
        b.Bangs(20, 1);
        b.Tress(b.At({150, 75, 0}), b.At({150, 78, 0.36f}), b.At({70, 70, 0.36f}), 0.12f, 6, 4);
    },
};

void TiedBack(Barber& barber, float parting)
{
    barber.Cover({.top = 0.1f, .sides = 0.08f, .temples = 0.46f, .grooves = 0.016f});
    barber.Parting(parting, 2);
}

void Loose(Barber& barber, Fall fall)
{
    barber.Cover({.coversEars = true});
    barber.Hang(fall);
}

constexpr Style FemaleStyles[] = {
    // Long straight
    [](Barber& b) {
        Loose(b, {.end = -1.75f, .flare = -0.06f});
        b.Parting(0, -12);
    },
    // Bob
    [](Barber& b) {
        Loose(b, {.end = -0.85f, .flare = -0.04f, .tips = 0.015f});
        b.Bangs(17, 0);
    },
    // Ponytail
    [](Barber& b) {
        TiedBack(b, 22);
        b.Tie(b.At({165, 48, 0.15f}), 0.19f, 0x3FB8AF);
        b.Tress(b.At({165, 48, 0.1f}), {1.05f, 1.75f, -1.35f}, {0.85f, -1.05f, -0.85f}, 0.36f);
    },
    // High bun
    [](Barber& b) {
        TiedBack(b, -20);
        b.Bun({180, 76, 0.36f}, 0.38f);
    },
    // Pigtails: high and springing out, with bright bands, on a child; a grown woman wears the same two tails tied low
    // behind the ears, hanging over her shoulders, or she reads as a girl.
    [](Barber& b) {
        b.Cover({.top = 0.1f});
        b.Bangs(21, 0.3f);
        for (const float side : Sides) {
            if (b.IsGrown()) {
                b.Tie(b.At({side * 128, -8, 0.1f}), 0.13f, 0x3A3440);
                b.Tress(b.At({side * 128, -8, 0.08f}), {side * 1.02f, -0.95f, -0.42f}, {side * 0.92f, -1.85f, -0.12f},
                        0.22f);
                continue;
            }
            b.Tie(b.At({side * 100, 28, 0.12f}), 0.16f, 0xF2C14E);
            b.Tress(b.At({side * 100, 28, 0.1f}), {side * 1.6f, 0.75f, -0.25f}, {side * 1.15f, -1, -0.15f}, 0.26f);
        }
    },
    // Pixie
    [](Barber& b) {
        b.Cover({.top = 0.14f, .sides = 0.09f});
        b.Parting(30, -8);
        b.Lock({34, 56, 0.1f}, {8, 38, 0.2f}, {-24, 19, 0.07f}, 0.19f);
    },
    // Long waves
    [](Barber& b) {
        Loose(b, {.end = -1.6f, .flare = 0.1f, .waves = 0.07f, .tips = 0.1f});
        b.Parting(-24, -10);
    },
    [](Barber& b) { Afro(b, 0.44f); },
    // Twin braids
    [](Barber& b) {
        TiedBack(b, 0);
        for (const float side : Sides)
            b.Braid({side * 0.8f, -0.45f, -0.25f}, {side * 0.85f, -1.05f, 0.45f}, {side * 0.62f, -1.7f, 0.66f}, 0.19f);
    },
    // Space buns
    [](Barber& b) {
        TiedBack(b, 0);
        for (const float side : Sides)
            b.Bun({side * 95, 50, 0.32f}, 0.32f);
    },
    // Long with a fringe
    [](Barber& b) {
        Loose(b, {.end = -1.8f, .flare = 0.03f, .tips = 0.03f});
        b.Bangs(18, 0.2f);
    },
    // Shoulder curls
    [](Barber& b) {
        b.Cover({.top = 0.16f, .sides = 0.16f, .coversEars = true});
        b.Hang({.end = -0.8f, .flare = -0.1f}, 8);
        b.Curls(13, 5, 0.06f, 0.35f);
        // Two rows of seven curls at the same angles, 82 to 278 degrees, one just under the head's
        // middle and one half a unit lower. The fall behind them fills the gaps.
        for (int curl = 0; curl < 14; ++curl) {
            Vec3 center = b.At({82 + 32.7f * (curl % 7), 0, curl < 7 ? 0.08f : 0.02f});
            center.y = (curl < 7 ? -0.1f : -0.6f) + 0.06f * Jitter(curl);
            b.Curl(center, 0.37f);
        }
    },
    // Side braid
    [](Barber& b) {
        TiedBack(b, -28);
        b.Braid({0.72f, -0.4f, -0.3f}, {0.95f, -1, 0.45f}, {0.55f, -1.85f, 0.72f}, 0.25f);
    },
    // Box braids
    [](Barber& b) {
        b.Cover({.top = 0.2f, .grooves = 0.025f, .coversEars = true});
        b.Ropes(0.105f, -1.45f);
    },
    // Flicked lob
    [](Barber& b) {
        Loose(b, {.end = -1.02f, .flare = 0.24f, .tips = 0.06f});
        b.Parting(26, -8);
    },
};

} // namespace

bool AreEarsCovered(const Anatomy& anatomy)
{
    // Places in the style tables. Locs are listed although their cap leaves the ears free, as the
    // ropes hang over them. NoItem is in neither list, so a head without hair shows its ears.
    constexpr int Male[] = {11, 12}, Female[] = {0, 1, 6, 10, 11, 13, 14};
    const auto styles = anatomy.female ? std::span<const int>(Female) : Male;
    return std::ranges::find(styles, anatomy.setup.hair) != styles.end();
}

void SculptHair(Sculptor& sculptor, const Head& head)
{
    const int style = head.anatomy.setup.hair;
    if (style == FigureSetup::NoItem)
        return;
    Barber barber(sculptor, head);
    (head.anatomy.female ? FemaleStyles : MaleStyles)[style](barber);
}

} // namespace engine::figure
