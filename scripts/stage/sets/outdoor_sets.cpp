// The sets of journeys, the open air and the sport clubs.
#include "scripts/stage/sets/hand_items.h"
#include "scripts/stage/sets/props.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using namespace Props;

void RunningTrack(SetBuilder& set)
{
    Park(set, Green);
    // Park lays a path along the same line, 1.8 deep with its top at 0.005. The track is 2.4 deep
    // with its top at 0.01, so it hides the path completely.
    set.Slab(0xD9705C, {0, 0, 0}, {30, 0.02f, 2.4f});
    // Raised 0.002 above the track so that the paint and the track don't share a surface and
    // flicker. The inner pair leaves a lane 0.8 wide around z 0 for the runner, whose height of
    // 0.01 is the track's top.
    for (const float z : {-1.15f, -0.4f, 0.4f, 1.15f})
        set.Slab(White, {0, 0.002f, z}, {30, 0.02f, 0.05f});
    set.Player({0, 0, 115, 0.01f});
}

void Campsite(SetBuilder& set)
{
    Forest(set);
    set.Dim(0xC9B4CC, 0xF2A98C);
    set.Place({-1.4f, 1.5f, 155}, 1, [&] {
        const Vec3 ridge(0, 1.3f, 0.8f), back(0, 0, -1.6f);
        // One half of the tent is modelled and then mirrored by the x scale of -1 or 1. The flap
        // starts at x 0.4, so the two halves leave an opening 0.8 wide at the ground, closing at
        // the ridge.
        for (const float side : Sides)
            set.At(Vec3(0), engine::NoRotation, {side, 1, 1}, [&] {
                const Vec3 foot(0.95f, 0, 0.8f);
                set.Paint(0xF2944A).Quad(foot, foot + back, ridge + back, ridge).Triangle({0.4f, 0, 0.8f}, foot, ridge);
                // The dark inside lies 0.01 behind the flaps; at the same depth the two would
                // fight over the same pixels.
                set.Paint(0x5A3A3A).Triangle({0, 0, 0.79f}, foot - Vec3(0, 0, 0.01f), ridge - Vec3(0, 0, 0.01f));
            });
    });
    set.Place({0.9f, -0.1f}, 1, [&] {
        // A log passes through the middle and shows at both ends, so three of them at 0, 60 and
        // 120 degrees give six evenly spaced ends.
        for (int log = 0; log < 3; ++log)
            set.Place({0, 0, log * 60.f}, 1, [&] { set.Rod(DarkWood, {-0.34f, 0.06f, 0}, {0.34f, 0.06f, 0}, 0.06f); });
        set.Glowing([&] { set.Paint(0xFF9A3C).Cone({0, 0.1f, 0}, {0, 0.55f, 0}, 0.2f, 0, 6); });
    });
    // The sparks are added outside the fire's Place block, so x 0.9 and z -0.1 repeat the fire's
    // spot. Move both together.
    set.Particles({0.9f, 0.3f, -0.1f}, {.colors = {engine::Color::FromHex(Yellow), engine::Color::FromHex(0xFF7A3C)},
                                        .size = 0.13f,
                                        .startBox = Vec3(0.2f),
                                        .velocity = {0, 0.6f, 0},
                                        .scatter = 0.1f,
                                        .perSecond = 14});
    set.Player({-0.1f, 0, 145});
    set.Shot({0, 0.8f, 0}, 4.5f);
}

void Lakeside(SetBuilder& set)
{
    Forest(set);
    set.Paint(Water).Ellipsoid({2, 0, 0.2f}, {2.6f, 0.02f, 2.3f}, 20);
    // Planks 0.23 wide at steps of 0.25 leave gaps of 0.02. Their top is 0.06 + 0.03 = 0.09, the
    // height also given to the steel drum and the player, so all three change together.
    for (int plank = 0; plank < 7; ++plank)
        set.Slab(plank % 2 ? Wood : PaleWood, {plank * 0.25f - 1.6f, 0.06f, 0}, {0.23f, 0.06f, 1});
    set.Drum(Steel, {-1.3f, 0.09f, -0.2f}, 0.15f, 0.26f).Ball(Red, {1.1f, 0.04f, -0.2f}, 0.06f);
    set.Player({-0.5f, 0, 100, 0.09f});
}

void Clearing(SetBuilder& set)
{
    Forest(set);
    set.Put({-0.3f, -0.7f}, Bush);

    // A deer.
    set.Place({1.5f, 2.2f, -70}, 1, [&] {
        set.Paint(Wood)
            .Capsule({0, 0.85f, -0.35f}, {0, 0.88f, 0.3f}, 0.22f, 0.22f)
            .Capsule({0, 0.9f, 0.38f}, {0, 1.35f, 0.52f}, 0.12f, 0.09f);
        // No colour is named here: the head takes the paint set for the body above.
        set.Capsule({0, 1.42f, 0.52f}, {0, 1.36f, 0.74f}, 0.12f, 0.06f);
        set.Ball(White, {0, 0.98f, -0.56f}, 0.08f).Ball(Ink, {0, 1.37f, 0.8f}, 0.03f);
        for (const float side : Sides) {
            set.Drum(Wood, {side * 0.11f, 0, 0.3f}, 0.04f, 0.8f).Drum(Wood, {side * 0.11f, 0, -0.35f}, 0.04f, 0.8f);
            set.Rod(PaleWood, {0, 1.5f, 0.5f}, {side * 0.2f, 1.85f, 0.4f})
                .Rod(PaleWood, {side * 0.1f, 1.67f, 0.45f}, {side * 0.14f, 1.82f, 0.6f});
            set.Ball(Ink, {side * 0.1f, 1.46f, 0.58f}, 0.022f);
        }
    });
    set.Player({-0.8f, 0, 80});
}

void Airfield(SetBuilder& set)
{
    set.Outdoors(0xA3A8B6);
    set.Slab(Yellow, {0, 0, 1.4f}, {30, 0.01f, 0.1f});
    set.Place({0.4f, 6, 115}, 1, [&] {
        set.Paint(White)
            .Capsule({0, 1.5f, -3}, {0, 1.3f, 2.6f}, 0.4f, 0.7f, 16)
            .Paint(Blue)
            .Ellipsoid({0, 1.05f, 0}, {3.2f, 0.08f, 0.7f});
        set.Ellipsoid({0, 2.1f, -2.9f}, {0.07f, 0.9f, 0.5f}).Ellipsoid({0, 1.6f, -2.9f}, {1.3f, 0.06f, 0.35f});
        set.Ball(0x5E7FB0, {0, 1.52f, 2.82f}, 0.44f)
            .Ball(Ink, {0, 0.2f, 2.2f}, 0.2f)
            .Drum(Steel, {0, 0.2f, 2.2f}, 0.05f, 0.6f);
        for (const float side : Sides) {
            set.Rod(Steel, {side * 1.4f, 0.72f, 0}, {side * 1.4f, 0.72f, 0.9f}, 0.28f)
                .Ball(Ink, {side * 0.6f, 0.2f, -0.3f}, 0.2f);
            // The hull widens from 0.4 to 0.7 over a length of 5.6, about 0.027 for each half
            // unit. The windows move out by 0.026 at each such step, from 0.422 at the rear to
            // 0.578 in front, and so stay half sunk in its side.
            for (int window = -3; window <= 3; ++window)
                set.Ball(0x5E7FB0, {side * (0.5f + window * 0.026f), 1.56f, window * 0.5f + 0.3f}, 0.12f);
        }
    });
    set.Put({0.8f, 0.1f, 195}, Suitcase, Red);
    set.Put({1.3f, 0.4f, 170}, Suitcase, Teal);
    set.Player({-0.3f, 0, 170});
    set.Shot({0, 1.05f, 0}, 5, 4);
}

void NewHome(SetBuilder& set)
{
    set.Outdoors();
    set.Put({-1, 5}, House, 0xF8E3B0u);
    set.Put({2.4f, 3.2f, 150}, Car, Teal);
    // The third spot has height 0.44, exactly one Carton, which stacks it on the first. Only the
    // first entry names Spot, since the type of the list is deduced from it.
    for (const Spot spot : {Spot{-1.2f, 0.4f, 170}, {-1.8f, 0.7f, 195}, {-1.25f, 0.42f, 200, 0.44f}, {1.1f, 0.3f, 160}})
        set.Put(spot, Carton);
    set.Shot({0, 1.05f, 0}, 4.8f, 6);
}

// The base of the pitches and courts below: ground colour, seats and one white line at z 2.4.
// Callers add their markings on top, and those that cross this line have to lie higher than its
// top of 0.005.
void Stadium(SetBuilder& set, uint32_t ground)
{
    set.Outdoors(ground);
    set.Put({0, 6}, Stand);
    set.Slab(White, {0, 0, 2.4f}, {30, 0.01f, 0.08f});
}

void SoccerPitch(SetBuilder& set)
{
    Stadium(set, 0x6DBE68);
    set.Put({0.9f, 2.4f}, Goal, White, 3.2f, 1.6f);
    set.Ball(White, {0.5f, 0.14f, -0.3f}, 0.14f);
    // Five dark balls sit 72 degrees apart, 0.1 from the centre of the white one. With a radius of
    // 0.055 they reach 0.155, just past its 0.14, so only small caps show. Odd ones are tilted by
    // 50 degrees to spread the pattern.
    for (int patch = 0; patch < 5; ++patch)
        set.Ball(Ink, Vec3(0.5f, 0.14f, -0.3f) + Euler(patch % 2 * -50.f, patch * 72.f + 36, 0) * Vec3(0, 0, 0.1f),
                 0.055f);
}

void FootballField(SetBuilder& set)
{
    Stadium(set, 0x5FAF62);
    for (int line = -3; line <= 3; ++line)
        set.Slab(White, {line * 1.2f + 0.6f, 0, -0.8f}, {0.05f, 0.01f, 6.4f});
    set.Drum(Yellow, {1.4f, 0, 3}, 0.06f, 1.1f).Rod(Yellow, {0.6f, 1.1f, 3}, {2.2f, 1.1f, 3}, 0.05f);
    set.Drum(Yellow, {0.6f, 1.1f, 3}, 0.05f, 1.4f).Drum(Yellow, {2.2f, 1.1f, 3}, 0.05f, 1.4f);
    set.Paint(DarkWood).Ellipsoid({-0.7f, 0.11f, -0.2f}, {0.2f, 0.11f, 0.11f});
    set.Slab(White, {-0.7f, 0.17f, -0.29f}, {0.14f, 0.02f, 0.02f});
}

void BasketballCourt(SetBuilder& set)
{
    Stadium(set, 0xE3A967);
    set.Drum(Blue, {1.2f, 0, 1.6f}, 1.2f, 0.008f).Drum(Steel, {1.2f, 0, 2.7f}, 0.05f, 2);
    set.Put({1.2f, 2.6f, Spot::ToCamera, 2.05f}, Board, Red, White, 1.f, 0.7f);
    // The ring's centre is 0.25 in front of the board, and its radius of 0.2 plus the tube of 0.04
    // brings it almost to the board's face. The net narrows downwards from 0.18 to 0.11.
    set.Paint(Red)
        .Torus({1.2f, 1.85f, 2.35f}, 0.2f, 0.04f)
        .Paint(White)
        .Cone({1.2f, 1.55f, 2.35f}, {1.2f, 1.83f, 2.35f}, 0.11f, 0.18f);
    set.Ball(0xE8722C, {-0.6f, 0.16f, -0.2f}, 0.16f);
}

void BaseballDiamond(SetBuilder& set)
{
    Stadium(set, 0x6DBE68);
    set.Place({0, 1.4f, 45}, 1, [&] {
        // The inner square repeats the colour passed to Stadium, so it reads as grass with a band
        // of earth 0.7 wide around it. Change both colours together. It is also 0.002 higher than
        // the earth at the top, or it would not show.
        set.Slab(0xD9A86C, Vec3(0), {3.4f, 0.014f, 3.4f}).Slab(0x6DBE68, Vec3(0), {2, 0.018f, 2});
        for (const float x : Sides)
            for (const float z : Sides)
                set.Block(White, {x * 1.3f, 0.02f, z * 1.3f}, {0.3f, 0.05f, 0.3f});
    });
    set.Paint(Wood).Capsule({0.6f, 0.05f, -0.4f}, {1.3f, 0.06f, -0.1f}, 0.02f, 0.05f);
    set.Ball(White, {-0.6f, 0.06f, -0.4f}, 0.06f);
}

void IceRink(SetBuilder& set)
{
    Stadium(set, 0xE4F3FB);
    set.Slab(White, {0, 0.4f, 4.4f}, {30, 0.8f, 0.1f}).Slab(Yellow, {0, 0.08f, 4.38f}, {30, 0.16f, 0.1f});
    // The red line lies over Stadium's white one at the same z: it is 0.1 wide against 0.08 and
    // 0.002 higher, so no white is left at its edges.
    set.Slab(Red, {0, 0.002f, 2.4f}, {30, 0.01f, 0.1f}).Slab(Blue, {0, 0, 0.7f}, {30, 0.01f, 0.16f});
    set.Put({1.2f, 2.4f}, Goal, Red, 1.6f, 1.f);
    set.Rod(Wood, {-1.5f, 0.03f, 0.2f}, {-0.7f, 0.03f, -0.4f}, 0.025f)
        .Rod(Ink, {-0.7f, 0.03f, -0.4f}, {-0.42f, 0.03f, -0.36f}, 0.032f);
    set.Drum(Ink, {0.5f, 0, -0.3f}, 0.07f, 0.04f);
}

void TennisCourt(SetBuilder& set)
{
    Stadium(set, 0x4F9E6B);
    set.Slab(0x3F7FC0, {0, 0.004f, 0.6f}, {6, 0.008f, 4.4f});
    for (const float x : {-2.6f, 2.6f})
        set.Slab(White, {x, 0.01f, 0.6f}, {0.05f, 0.01f, 4.4f});
    set.Slab(White, {0, 0.01f, -0.9f}, {5.2f, 0.01f, 0.05f}).Slab(White, {0, 0.01f, 0.6f}, {0.05f, 0.01f, 3});
    // The net across the court, seen end on.
    set.Place({1.6f, 0.6f, Spot::ToRight}, 1, [&] {
        for (const float side : Sides)
            set.Drum(Ink, {side * 2.3f, 0, 0}, 0.03f, 1.05f);
        set.Slab(White, {0, 0.98f, 0}, {4.6f, 0.06f, 0.02f});
        for (float x = -2.2f; x < 2.3f; x += 0.15f)
            set.Rod(Ink, {x, 0.1f, 0}, {x, 0.95f, 0}, 0.004f);
    });
    set.Ball(0xD9F04A, {-0.5f, 0.06f, -0.3f}, 0.06f);
    set.Player({0.3f, 0.3f, 200});
}

void VolleyballCourt(SetBuilder& set)
{
    Stadium(set, 0xE8C47E);
    set.Slab(White, {0, 0.01f, -0.6f}, {6, 0.01f, 0.05f});
    // The sizes inside are scaled by 0.8: the posts of 2.5 stand 2 high, and the upper tape at 2.4
    // ends up at 1.92.
    set.Place({0.4f, 2.2f}, 0.8f, [&] {
        for (const float side : Sides)
            set.Drum(Steel, {side * 2.2f, 0, 0}, 0.04f, 2.5f);
        set.Slab(White, {0, 2.4f, 0}, {4.4f, 0.06f, 0.02f}).Slab(White, {0, 1.85f, 0}, {4.4f, 0.04f, 0.02f});
        for (float x = -2.1f; x < 2.2f; x += 0.15f)
            set.Rod(Ink, {x, 1.87f, 0}, {x, 2.37f, 0}, 0.004f);
    });
    set.Ball(White, {-0.7f, 0.11f, -0.3f}, 0.11f).Ball(Yellow, {-0.7f, 0.16f, -0.35f}, 0.06f);
}

void GolfGreen(SetBuilder& set)
{
    set.Outdoors(0x7CC46E);
    // Only the cap of this flat ellipsoid rises above the ground, to -0.05 + 0.08 = 0.03, which
    // gives the green a soft edge without a step. The sand below does the same and reaches 0.02.
    set.Paint(0x93D77F).Ellipsoid({0.6f, -0.05f, 1.2f}, {2.4f, 0.08f, 1.5f});
    for (const Spot spot : {Spot{-2.8f, 4}, {3.2f, 4.6f}, {-0.6f, 7.5f}})
        set.Put(spot, Tree, Green);
    set.Paint(0xF1E1B0).Ellipsoid({-2.1f, -0.03f, 1.8f}, {0.8f, 0.05f, 0.5f});
    set.Drum(Ink, {1.1f, 0, 1.3f}, 0.06f, 0.01f).Drum(White, {1.1f, 0, 1.3f}, 0.012f, 1.4f);
    set.Paint(Red).Triangle({1.1f, 1.4f, 1.3f}, {1.1f, 1.15f, 1.3f}, {1.55f, 1.28f, 1.3f});
    set.Rod(Steel, {-0.9f, 0.02f, -0.3f}, {-0.35f, 0.9f, -0.1f}, 0.012f)
        .Block(Ink, {-0.93f, 0.03f, -0.3f}, {0.1f, 0.05f, 0.05f}, 0.01f);
    set.Ball(White, {-0.3f, 0.03f, -0.45f}, 0.025f);
    set.Player({-0.3f, 0.1f, 160});
}

// A match under way: the club's ground with its scoreboard lit, and places for the other players.
template <void (*Ground)(SetBuilder&)>
void Match(SetBuilder& set)
{
    // The ground is a template argument rather than a parameter, so Match<SoccerPitch> is itself a
    // plain function of a SetBuilder and fits the same table column as the bare grounds.
    Ground(set);
    set.Place({-2.1f, 4.4f, 180, 1.75f}, 1, [&] {
        set.Block(Ink, Vec3(0), {1.6f, 0.8f, 0.2f}, 0.04f).Drum(Steel, {0, -1.75f, 0.15f}, 0.05f, 1.4f);
        set.Glowing([&] {
            for (const float side : Sides)
                set.Slab(side < 0 ? Yellow : 0x7CF29A, {side * 0.4f, 0, -0.11f}, {0.5f, 0.5f, 0.02f});
        });
    });
    // Turns are negative on the right and positive on the left, so the players look in towards the
    // middle.
    for (const Spot spot : {Spot{1.5f, 0.9f, -140}, {-1.5f, 1.1f, 140}, {1.9f, 0.2f, -120}})
        set.Other(spot);
}

// Five grounds are listed twice, bare and inside Match, so an edit to one of them changes both of
// its scenarios. Entries without a third value leave the hand item at its default.
const ActionStudioScenarioSO Scenarios[] = {
    {StageScenarios::InteractionSportspersonTennisBG, TennisCourt},
    {StageScenarios::InteractionSportspersonVolleyballBG, VolleyballCourt},
    {StageScenarios::InteractionSportspersonGolfBG, GolfGreen},
    {StageScenarios::InteractionSportspersonSoccerGameSet, Match<SoccerPitch>},
    {StageScenarios::InteractionSportspersonFootballGameSet, Match<FootballField>},
    {StageScenarios::InteractionSportspersonBasketballGameSet, Match<BasketballCourt>},
    {StageScenarios::InteractionSportspersonBaseballGameSet, Match<BaseballDiamond>},
    {StageScenarios::InteractionSportspersonHockeyGameSet, Match<IceRink>},
    {StageScenarios::InteractionExerciseRun, RunningTrack},
    {StageScenarios::InteractionCamping, Campsite},
    {StageScenarios::InteractionFishing, Lakeside, HandItems::Named("FishingRod")},
    {StageScenarios::InteractionHunting, Clearing, HandItems::Named("Bow")},
    {StageScenarios::InteractionAirplane, Airfield},
    {StageScenarios::InteractionMovingHome, NewHome, HandItems::Named("Carton", {90, 70, 0})},
    {StageScenarios::InteractionSportspersonSoccerBG, SoccerPitch},
    {StageScenarios::InteractionSportspersonFootballBG, FootballField},
    {StageScenarios::InteractionSportspersonBasketballBG, BasketballCourt},
    {StageScenarios::InteractionSportspersonBaseballBG, BaseballDiamond},
    {StageScenarios::InteractionSportspersonHockeyBG, IceRink},
};

} // namespace
} // namespace TOVRENNA_FILES::Scripts
