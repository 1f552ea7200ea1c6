#include "scripts/sports/animations/match_animation_scene.h"

#include "engine/core/run_wide.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/main_screen/main_scene_transition_manager.h"
#include "scripts/sports/animations/baseball_sim.h"
#include "scripts/sports/animations/football_sim.h"
#include "scripts/sports/animations/net_sims.h"
#include "scripts/sports/animations/possession_sims.h"
#include "scripts/sports/animations/sport_sim_director.h"

#include <numbers>

namespace TOVRENNA_FILES::Scripts::SportGamesSimulation {

using engine::Color;
using engine::MeshBuilder;
using engine::Object;
using engine::Vec2;
using engine::Vec3;
using SportSimCore::BaseSportSim;

namespace {

constexpr const char* HudPath = "Prefabs/UI/Sports/MatchAnimationHUD";

struct Request {
    std::string sport = "Soccer";
};

// The sport's ball as it is drawn: a colour that stands out on its ground, its shape and its size beside a token.
struct BallStyle {
    enum class Shape { Round, Puck, Oval };
    Color color;
    Shape shape = Shape::Round;
    float scale = 0.7f;
};

// Each ball in a colour that stands out on its ground and from both teams.
constexpr BallStyle SoccerBall{Color::FromHex(0xFFD93B)};
constexpr BallStyle Basketball{Color::FromHex(0xE4571E)};
constexpr BallStyle Puck{Color::FromHex(0x15171C), BallStyle::Shape::Puck, 0.8f};
constexpr BallStyle Baseball{Color::FromHex(0xFFFFFF), BallStyle::Shape::Round, 0.85f};
constexpr BallStyle Football{Color::FromHex(0xFFB347), BallStyle::Shape::Oval};
constexpr BallStyle TennisBall{Color::FromHex(0xE2FF3D)};
constexpr BallStyle Volleyball{Color::FromHex(0xFFFFFF)};

// How one sport is laid out: the animation to run, the ground it runs on and how near the camera stands.
struct SportLayout {
    std::string name;
    std::function<BaseSportSim&(Object& holder)> animation;
    std::function<void(MeshBuilder& brush)> ground;
    // The length of the playing area, which the camera frames and the tokens are sized by.
    float length;
    BallStyle ball;
    // The camera looks along this way of the field, at a point a little short of the centre.
    Vec2 forward{1, 0};
    Vec2 centre{0, 0};
};

// A white line on the ground from a to b.
void Line(MeshBuilder& brush, Vec2 a, Vec2 b, float width, Color color = {0.96f, 0.96f, 0.94f})
{
    const Vec2 along = b - a;
    const float length = glm::length(along);
    const float angle = std::atan2(along.y, along.x);
    const Vec2 centre = (a + b) * 0.5f;
    brush.Paint(color).At(Vec3(centre, 0.02f), glm::angleAxis(angle, Vec3(0, 0, 1)),
                          [&] { brush.Box(Vec3(0), Vec3(length + width, width, 0.02f)); });
}

void Ring(MeshBuilder& brush, Vec2 centre, float radius, float width, Color color = {0.96f, 0.96f, 0.94f},
          float from = 0, float to = 2 * std::numbers::pi_v<float>)
{
    constexpr int Pieces = 28;
    for (int piece = 0; piece < Pieces; ++piece) {
        const float a = from + (to - from) * static_cast<float>(piece) / Pieces;
        const float b = from + (to - from) * static_cast<float>(piece + 1) / Pieces;
        Line(brush, centre + radius * Vec2(std::cos(a), std::sin(a)), centre + radius * Vec2(std::cos(b), std::sin(b)),
             width, color);
    }
}

void Rectangle(MeshBuilder& brush, Vec2 low, Vec2 high, float width, Color color = {0.96f, 0.96f, 0.94f})
{
    Line(brush, low, {high.x, low.y}, width, color);
    Line(brush, {high.x, low.y}, high, width, color);
    Line(brush, high, {low.x, high.y}, width, color);
    Line(brush, {low.x, high.y}, low, width, color);
}

void Slab(MeshBuilder& brush, Vec2 size, Color color)
{
    brush.Paint(color).Box(Vec3(0, 0, -0.25f), Vec3(size, 0.5f));
}

void SoccerPitch(MeshBuilder& brush)
{
    Slab(brush, {124, 86}, Color::FromHex(0x4E8F3A));
    // Mown stripes across the pitch.
    for (int stripe = 0; stripe < 10; ++stripe)
        brush.Paint(stripe % 2 ? 0x5FA047 : 0x559A40).Box(Vec3(-45 + stripe * 10.f, 0, 0.005f), Vec3(10, 64, 0.01f));
    Rectangle(brush, {-50, -32}, {50, 32}, 0.5f);
    Line(brush, {0, -32}, {0, 32}, 0.5f);
    Ring(brush, {0, 0}, 9.15f, 0.5f);
    for (const float side : {-1.f, 1.f}) {
        Rectangle(brush, {side * 50 - (side > 0 ? 16.5f : 0), -20}, {side * 50 + (side < 0 ? 16.5f : 0), 20}, 0.5f);
        Rectangle(brush, {side * 50 - (side > 0 ? 5.5f : 0), -9}, {side * 50 + (side < 0 ? 5.5f : 0), 9}, 0.5f);
        // The goal: two posts, a bar and a net behind them.
        brush.Paint(0xF4F4F0);
        for (const float post : {-3.7f, 3.7f})
            brush.Cylinder(Vec3(side * 50, post, 0), Vec3(side * 50, post, 2.6f), 0.22f, 8);
        brush.Cylinder(Vec3(side * 50, -3.7f, 2.6f), Vec3(side * 50, 3.7f, 2.6f), 0.22f, 8);
        brush.Paint(Color{0.85f, 0.87f, 0.9f}).Box(Vec3(side * 52, 0, 1.3f), Vec3(0.1f, 7.4f, 2.6f));
    }
}

void BasketballCourt(MeshBuilder& brush)
{
    Slab(brush, {34, 20}, Color::FromHex(0x3A4A63));
    brush.Paint(0xD9A566).Box(Vec3(0, 0, 0.005f), Vec3(28, 15, 0.01f));
    Rectangle(brush, {-14, -7.5f}, {14, 7.5f}, 0.12f);
    Line(brush, {0, -7.5f}, {0, 7.5f}, 0.12f);
    Ring(brush, {0, 0}, 1.8f, 0.12f);
    for (const float side : {-1.f, 1.f}) {
        brush.Paint(0xB5533C).Box(Vec3(side * 11.1f, 0, 0.012f), Vec3(5.8f, 4.9f, 0.01f));
        Rectangle(brush, {side > 0 ? 8.2f : -14.f, -2.45f}, {side > 0 ? 14.f : -8.2f, 2.45f}, 0.12f);
        Ring(brush, {side * 13.6f, 0}, 6.75f, 0.12f, {0.96f, 0.96f, 0.94f},
             side > 0 ? 0.5f * std::numbers::pi_v<float> : -0.5f * std::numbers::pi_v<float>,
             side > 0 ? 1.5f * std::numbers::pi_v<float> : 0.5f * std::numbers::pi_v<float>);
        // The hoop: a post, a board and an orange ring.
        brush.Paint(0x6B6F78).Cylinder(Vec3(side * 14.6f, 0, 0), Vec3(side * 14.6f, 0, 3.2f), 0.12f, 8);
        brush.Paint(0xF2F2F2).Box(Vec3(side * 14.2f, 0, 3.3f), Vec3(0.08f, 1.8f, 1.05f));
        brush.Paint(0xE8622A).At(Vec3(side * 13.6f, 0, 3.05f), engine::Euler(90, 0, 0),
                                 [&] { brush.Torus(Vec3(0), 0.3f, 0.05f, 12); });
    }
}

void HockeyRink(MeshBuilder& brush)
{
    Slab(brush, {72, 38}, Color::FromHex(0x39414F));
    brush.Paint(0xE9F1F7).Box(Vec3(0, 0, 0.005f), Vec3(61, 26, 0.01f));
    const Color red{0.82f, 0.2f, 0.22f}, blue{0.2f, 0.38f, 0.8f};
    Line(brush, {0, -13}, {0, 13}, 0.35f, red);
    for (const float side : {-1.f, 1.f}) {
        Line(brush, {side * 7.6f, -13}, {side * 7.6f, 13}, 0.35f, blue);
        Line(brush, {side * 27, -12.2f}, {side * 27, 12.2f}, 0.12f, red);
        Ring(brush, {side * 20, 7}, 4.5f, 0.12f, red);
        Ring(brush, {side * 20, -7}, 4.5f, 0.12f, red);
        // The net: a red frame round a white mesh.
        brush.Paint(red);
        for (const float post : {-0.9f, 0.9f})
            brush.Cylinder(Vec3(side * 28, post, 0), Vec3(side * 28, post, 1.2f), 0.07f, 6);
        brush.Cylinder(Vec3(side * 28, -0.9f, 1.2f), Vec3(side * 28, 0.9f, 1.2f), 0.07f, 6);
        brush.Paint(Color{0.92f, 0.93f, 0.95f}).Box(Vec3(side * 28.6f, 0, 0.6f), Vec3(1.1f, 1.8f, 1.2f));
    }
    Ring(brush, {0, 0}, 4.5f, 0.15f, blue);
    // The boards round the ice.
    brush.Paint(0xF7F7F7);
    brush.Box(Vec3(0, 13.3f, 0.5f), Vec3(61.6f, 0.5f, 1));
    brush.Box(Vec3(0, -13.3f, 0.5f), Vec3(61.6f, 0.5f, 1));
    brush.Box(Vec3(30.8f, 0, 0.5f), Vec3(0.5f, 27, 1));
    brush.Box(Vec3(-30.8f, 0, 0.5f), Vec3(0.5f, 27, 1));
    brush.Paint(0xF2C230).Box(Vec3(0, 13.3f, 0.9f), Vec3(61.6f, 0.55f, 0.15f));
    brush.Paint(0xF2C230).Box(Vec3(0, -13.3f, 0.9f), Vec3(61.6f, 0.55f, 0.15f));
}

void BaseballDiamond(MeshBuilder& brush)
{
    Slab(brush, {64, 44}, Color::FromHex(0x3F7F36));
    // The outfield's grass inside the fence, mown in bands that fan out from the plate.
    const Vec2 home{0, -8};
    brush.Paint(0x5A9A44).Cone(Vec3(home, 0), Vec3(home, 0.004f), 29, 29, 40);
    // The infield's dirt, the grass square inside it and the pitcher's mound.
    brush.Paint(0xC28B57).At(Vec3(0, 0, 0.008f), glm::angleAxis(std::numbers::pi_v<float> / 4, Vec3(0, 0, 1)),
                             [&] { brush.Box(Vec3(0), Vec3(14, 14, 0.008f)); });
    brush.Paint(0x4F9040).At(Vec3(0, 0, 0.014f), glm::angleAxis(std::numbers::pi_v<float> / 4, Vec3(0, 0, 1)),
                             [&] { brush.Box(Vec3(0), Vec3(9.4f, 9.4f, 0.008f)); });
    brush.Paint(0xC28B57).Cone(Vec3(0, -2, 0), Vec3(0, -2, 0.22f), 1.5f, 1.1f, 18);
    brush.Paint(0xF4F4F0).Box(Vec3(0, -2, 0.24f), Vec3(0.5f, 0.12f, 0.04f));
    brush.Paint(0xC28B57).Cone(Vec3(home, 0), Vec3(home, 0.02f), 2.6f, 2.6f, 18);
    // Foul lines from the plate past first and third, and the outfield fence between them.
    for (const float side : {-1.f, 1.f})
        Line(brush, home, home + 28.5f * Vec2(side * 0.7071f, 0.7071f), 0.14f);
    brush.Paint(0x2F5D8A);
    constexpr int Panels = 18;
    for (int panel = 0; panel < Panels; ++panel) {
        const float a = std::numbers::pi_v<float> * (0.25f + 0.5f * static_cast<float>(panel) / Panels);
        const float b = std::numbers::pi_v<float> * (0.25f + 0.5f * static_cast<float>(panel + 1) / Panels);
        const Vec2 from = home + 29.f * Vec2(std::cos(a), std::sin(a));
        const Vec2 to = home + 29.f * Vec2(std::cos(b), std::sin(b));
        const Vec2 mid = (from + to) * 0.5f;
        brush.At(Vec3(mid, 0.6f), glm::angleAxis(std::atan2(to.y - from.y, to.x - from.x), Vec3(0, 0, 1)),
                 [&] { brush.Box(Vec3(0), Vec3(glm::distance(from, to) + 0.1f, 0.3f, 1.2f)); });
    }
    // The three bags and the plate.
    brush.Paint(0xF7F7F2);
    for (const Vec2 bag : {Vec2(8, 0), Vec2(0, 8), Vec2(-8, 0)})
        brush.At(Vec3(bag, 0.06f), glm::angleAxis(std::numbers::pi_v<float> / 4, Vec3(0, 0, 1)),
                 [&] { brush.Box(Vec3(0), Vec3(0.7f, 0.7f, 0.12f)); });
    brush.At(Vec3(home, 0.03f), glm::angleAxis(std::numbers::pi_v<float> / 4, Vec3(0, 0, 1)),
             [&] { brush.Box(Vec3(0), Vec3(0.6f, 0.6f, 0.04f)); });
    // The batters' boxes beside the plate.
    for (const float side : {-1.f, 1.f})
        Rectangle(brush, home + Vec2(side * 0.9f - 0.45f, -0.9f), home + Vec2(side * 0.9f + 0.45f, 0.9f), 0.07f);
}

void Gridiron(MeshBuilder& brush)
{
    Slab(brush, {124, 76}, Color::FromHex(0x3E7A34));
    // Ten-yard bands of grass between the goal lines, and the two end zones in the home side's colours.
    for (int band = 0; band < 10; ++band)
        brush.Paint(band % 2 ? 0x5B9B45 : 0x52913E).Box(Vec3(-43 + band * 9.6f, 0, 0.005f), Vec3(9.6f, 53, 0.01f));
    brush.Paint(0x2E5E9E).Box(Vec3(-51.5f, 0, 0.005f), Vec3(7, 53, 0.01f));
    brush.Paint(0x2E5E9E).Box(Vec3(51.5f, 0, 0.005f), Vec3(7, 53, 0.01f));
    Rectangle(brush, {-55, -26.5f}, {55, 26.5f}, 0.5f);
    for (int line = 0; line <= 10; ++line) {
        const float x = -48 + line * 9.6f;
        Line(brush, {x, -26.5f}, {x, 26.5f}, line == 0 || line == 10 ? 0.6f : 0.3f);
    }
    // Hash marks down the middle, a short tick at every yard.
    for (int yard = 1; yard < 50; ++yard) {
        if (yard % 5 == 0)
            continue;
        const float x = -48 + yard * 1.92f;
        for (const float y : {-3.2f, 3.2f})
            Line(brush, {x, y - 0.5f}, {x, y + 0.5f}, 0.16f);
    }
    // The goal posts behind each end zone: a yellow post, a crossbar and two uprights.
    brush.Paint(0xF2C230);
    for (const float side : {-1.f, 1.f}) {
        const float x = side * 55.5f;
        brush.Cylinder(Vec3(x, 0, 0), Vec3(x, 0, 3), 0.22f, 8);
        brush.Cylinder(Vec3(x, -2.8f, 3), Vec3(x, 2.8f, 3), 0.18f, 8);
        for (const float y : {-2.8f, 2.8f})
            brush.Cylinder(Vec3(x, y, 3), Vec3(x, y, 9), 0.15f, 8);
    }
}

// A net across the court at x = 0: two posts, a band along the top and a pale mesh of that depth below it.
void Net(MeshBuilder& brush, float halfWidth, float height, float depth, float postRadius)
{
    brush.Paint(0x50545C);
    for (const float y : {-halfWidth, halfWidth})
        brush.Cylinder(Vec3(0, y, 0), Vec3(0, y, height + 0.1f), postRadius, 8);
    brush.Paint(Color{0.9f, 0.92f, 0.94f}).Box(Vec3(0, 0, height - depth / 2), Vec3(0.04f, 2 * halfWidth, depth));
    brush.Paint(0xFFFFFF).Box(Vec3(0, 0, height), Vec3(0.08f, 2 * halfWidth, 0.12f));
}

void TennisCourt(MeshBuilder& brush)
{
    Slab(brush, {40, 24}, Color::FromHex(0x3F6E4F));
    brush.Paint(0x3C7FB8).Box(Vec3(0, 0, 0.005f), Vec3(23.77f, 10.97f, 0.01f));
    Rectangle(brush, {-11.885f, -5.485f}, {11.885f, 5.485f}, 0.1f);
    // The singles side lines, the service lines and the centre service line.
    for (const float y : {-4.115f, 4.115f})
        Line(brush, {-11.885f, y}, {11.885f, y}, 0.08f);
    for (const float x : {-6.4f, 6.4f})
        Line(brush, {x, -4.115f}, {x, 4.115f}, 0.08f);
    Line(brush, {-6.4f, 0}, {6.4f, 0}, 0.08f);
    for (const float x : {-11.885f, 11.885f})
        Line(brush, {x, -0.15f}, {x, 0.15f}, 0.1f);
    Net(brush, 6.4f, 0.95f, 0.7f, 0.06f);
}

void VolleyballCourt(MeshBuilder& brush)
{
    Slab(brush, {30, 18}, Color::FromHex(0x2F6F8F));
    brush.Paint(0xE08A3C).Box(Vec3(0, 0, 0.005f), Vec3(18, 9, 0.01f));
    Rectangle(brush, {-9, -4.5f}, {9, 4.5f}, 0.08f);
    // The attack lines three metres either side of the net.
    for (const float x : {-3.f, 3.f})
        Line(brush, {x, -4.5f}, {x, 4.5f}, 0.08f);
    Line(brush, {0, -4.5f}, {0, 4.5f}, 0.08f);
    // Drawn to the tokens' scale rather than a real net's, so that the far side is seen through the gap below.
    Net(brush, 5, 1.6f, 0.55f, 0.08f);
}

template <class Sim>
BaseSportSim& Animation(Object& holder)
{
    Sim* sim = holder.Get<Sim>();
    return sim ? *sim : holder.Add<Sim>();
}

const std::vector<SportLayout>& Layouts()
{
    static const std::vector<SportLayout> layouts{
        {"Soccer", Animation<SportSims::SoccerSim>, SoccerPitch, 112, SoccerBall},
        {"Basketball", Animation<SportSims::BasketballSim>, BasketballCourt, 32, Basketball},
        {"Hockey", Animation<SportSims::HockeySim>, HockeyRink, 64, Puck},
        // Seen from behind the home plate, the way a batter sees the field.
        {"Baseball", Animation<SportSims::BaseballSim>, BaseballDiamond, 33, Baseball, {0, 1}, {0, 4}},
        {"Football", Animation<SportSims::FootballSim>, Gridiron, 118, Football},
        {"Tennis", Animation<SportSims::TennisSim>, TennisCourt, 28, TennisBall},
        {"Volleyball", Animation<SportSims::VolleyballSim>, VolleyballCourt, 22, Volleyball},
    };
    return layouts;
}

// A token: a rounded body with a head, standing on the field, tinted in its team's colour.
engine::Mesh TokenMesh()
{
    MeshBuilder brush;
    brush.Paint(0xFFFFFF).Capsule(Vec3(0, 0, 0.35f), Vec3(0, 0, 1.15f), 0.42f, 0.36f, 10);
    brush.Paint(0xF1D3B8).Sphere(Vec3(0, 0, 1.72f), 0.3f, 10);
    return brush.Finish();
}

// A ball, puck or oval ball one unit across, its centre at its own origin.
engine::Mesh BallMesh(BallStyle::Shape shape)
{
    MeshBuilder brush;
    brush.Paint(0xFFFFFF);
    switch (shape) {
    case BallStyle::Shape::Round: brush.Sphere(Vec3(0), 0.5f, 10); break;
    case BallStyle::Shape::Puck: brush.Cylinder(Vec3(0, 0, -0.15f), Vec3(0, 0, 0.15f), 0.5f, 14); break;
    case BallStyle::Shape::Oval: brush.Ellipsoid(Vec3(0), Vec3(0.7f, 0.42f, 0.42f), 10); break;
    }
    return brush.Finish();
}

// How high the ball's centre stands above the ground at rest, and how far it reaches across, one unit across.
float BallRest(BallStyle::Shape shape)
{
    return shape == BallStyle::Shape::Puck ? 0.15f : shape == BallStyle::Shape::Oval ? 0.42f : 0.5f;
}

float BallReach(BallStyle::Shape shape)
{
    return shape == BallStyle::Shape::Oval ? 0.7f : 0.5f;
}

// A soft dark patch on the ground, one unit across: the shadow of a token or the ball while the sun casts none.
engine::Mesh ShadowMesh()
{
    MeshBuilder brush;
    brush.Paint(0xFFFFFF).Cylinder(Vec3(0), Vec3(0, 0, 0.004f), 0.5f, 16);
    return brush.Finish();
}

const engine::Material ShadowMaterial{.tint = {0.05f, 0.08f, 0.06f, 0.34f}, .castsShadows = false};

// The token's body is this wide at its foot and this tall, in the token's own units.
constexpr float TokenRadius = 0.42f;
constexpr float TokenHeight = 2.02f;
// Shadows on the ground lie just above the field's lines.
constexpr float ShadowLift = 0.06f;

} // namespace

const std::vector<std::string>& MatchAnimationScene::SportNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const SportLayout& layout : Layouts())
            list.push_back(layout.name);
        return list;
    }();
    return names;
}

void MatchAnimationScene::Open(std::string sport)
{
    engine::RunWide<Request>().sport = std::move(sport);
    MainSceneTransitionManager::LoadScene(SceneName, 0.2f);
}

void MatchAnimationScene::BuildScene()
{
    Object& match = Object::Create("Match");
    Object& sun = Object::Create("Sun", &match);
    sun.SetRotation(engine::LookRotation(Vec3(0.35f, 0.45f, -1), Vec3(1, 0, 0)));
    sun.Add<engine::Light>().brightness = 0.62f;

    Object::Create("Ground", &match).Add<engine::MeshRenderer>();
    Object& field = Object::Create("Field", &match);

    // The sun's own shadows are the player's choice; without them the tokens and the ball lie on patches of shade.
    const bool sunShadows = engine::Light::ShadowsEnabled();
    Object& ball = Object::Create("Ball", &match);
    auto& mover = ball.Add<SportSimCore::SportSimBallMover>();
    Object& ballLook = Object::Create("BallLook", &ball);
    ballLook.Add<engine::MeshRenderer>(BallMesh(BallStyle::Shape::Round),
                                       engine::Material{.glow = 0.15f, .gloss = 0.3f});
    auto& drawn = ball.Add<MatchBallLook>();
    drawn.look = &ballLook;
    drawn.fieldRoot = &field;
    if (!sunShadows) {
        Object& shade = Object::Create("BallShadow", &match);
        shade.Add<engine::MeshRenderer>(ShadowMesh(), ShadowMaterial);
        drawn.shadow = &shade;
    }

    // The template stays outside what the camera sees: only its copies are drawn.
    Object& model = Object::Create("PlayerTemplate");
    Object& look = Object::Create("Look", &model);
    look.Add<engine::MeshRenderer>(TokenMesh(), engine::Material{.gloss = 0.15f});
    if (!sunShadows)
        Object::Create("Shadow", &model).Add<engine::MeshRenderer>(ShadowMesh(), ShadowMaterial);
    auto& token = model.Add<SportSimCore::SportSimPlayerAgent>();
    token.visual = &look;

    Object& lens = Object::Create("MatchCamera", &match);
    engine::Camera& camera = lens.Add<engine::Camera>(match);
    camera.fieldOfView = 42;
    camera.farClip = 600;
    camera.background = Color::FromHex(0x1F2A38);
    // The field's up is z, so the light from the sky and from the ground is made even.
    camera.skyLight = {0.78f, 0.79f, 0.83f};
    camera.groundLight = camera.skyLight;

    auto& director = Object::Create("Director", &match).Add<SportSimDirector>();
    director.fieldRoot = &field;
    director.ball = &mover;
    director.playerTemplate = &token;

    if (!ShowSport(engine::RunWide<Request>().sport))
        ShowSport(Layouts().front().name);
    UIViewService::SpawnUIView<MatchAnimationView>(HudPath, false);
    MainSceneTransitionManager::PlaySceneTransition();
}

bool MatchAnimationScene::ShowSport(const std::string& sport)
{
    const auto layout = std::ranges::find(Layouts(), sport, &SportLayout::name);
    auto* director = engine::World::Find<SportSimDirector>();
    Object* match = director ? director->Owner().Parent() : nullptr;
    if (layout == Layouts().end() || !match)
        return false;
    engine::RunWide<Request>().sport = sport;

    MeshBuilder brush;
    layout->ground(brush);
    match->FindDescendant("Ground")->Get<engine::MeshRenderer>()->mesh = brush.Finish();

    // Tokens and ball are sized to the field, so that a pitch and a court read alike on a phone.
    const float size = layout->length / 30;
    director->playerTemplate->visual->SetLocalScale(Vec3(size));
    if (Object* shade = director->playerTemplate->Owner().FindDescendant("Shadow")) {
        shade->SetLocalPosition(Vec3(0, 0, ShadowLift));
        shade->SetLocalScale(Vec3(2.3f * TokenRadius * size, 2.3f * TokenRadius * size, 1));
    }
    const BallStyle& style = layout->ball;
    const float ballSize = size * style.scale;
    Object& ball = director->ball->Owner();
    ball.SetLocalScale(Vec3(ballSize));
    director->ball->restHeight = BallRest(style.shape) * ballSize;
    auto& drawn = *ball.Get<MatchBallLook>();
    auto& paint = *drawn.look->Get<engine::MeshRenderer>();
    paint.mesh = BallMesh(style.shape);
    paint.material.tint = style.color;
    drawn.towardCamera = -layout->forward;
    drawn.clearance = (TokenRadius + 0.05f) * size + BallReach(style.shape) * ballSize;
    drawn.tokenHeight = TokenHeight * size;
    drawn.shadowSize = 1.1f * ballSize;

    Object& lens = *match->FindDescendant("MatchCamera");
    const float length = layout->length;
    const Vec2 aim = layout->centre - 0.04f * length * layout->forward;
    lens.SetPosition(Vec3(aim - 1.26f * length * layout->forward, 1.12f * length));
    lens.SetRotation(engine::LookRotation(Vec3(aim, 0) - lens.Position(), Vec3(0, 0, 1)));

    Object& holder = director->Owner();
    BaseSportSim& animation = layout->animation(holder);
    const bool first = !director->Sim();
    // Other sports' players leave the field, except where the new one spawns into groups of the same names (a mend
    // of an obvious fault: the director's switch keeps the old sport's groups, so the last sport's players would stand
    // on the new one's field through the whole match; groups of the same names are the new sport's to empty).
    const std::vector<std::string> groups = animation.GroupNames();
    for (Object* group : director->fieldRoot->Children())
        if (std::ranges::find(groups, group->Name()) == groups.end())
            group->Destroy();
    director->currentSport = &animation;
    if (first)
        director->SetSport();
    else
        director->SetSport(animation);
    return true;
}

void MatchBallLook::LateUpdate()
{
    if (!look)
        return;
    const Vec3 at = Owner().Position();
    const Vec2 point{at.x, at.y};
    // A ball that flies higher than the tokens stand is seen anyway; below that it is pushed out the more, the lower.
    const auto* mover = Owner().Get<SportSimCore::SportSimBallMover>();
    const float lift = std::max(0.f, at.z - (mover ? mover->restHeight : 0));
    const float low = tokenHeight > 0 ? std::clamp(1 - lift / tokenHeight, 0.f, 1.f) : 1;
    float push = 0;
    if (fieldRoot && low > 0)
        for (Object* group : fieldRoot->Children())
            for (Object* player : group->Children())
                if (!player->IsDoomed())
                    if (const auto* token = player->Get<SportSimCore::SportSimPlayerAgent>())
                        push = std::max(push, clearance - glm::distance(point, token->Position()));
    const Vec2 shown = point + towardCamera * (push * low);
    look->SetPosition(Vec3(shown, at.z));
    if (shadow) {
        // The shadow shrinks a little as the ball rises above it.
        const float shrink = 1 / (1 + 0.08f * lift / std::max(0.01f, shadowSize));
        shadow->SetPosition(Vec3(shown, ShadowLift + 0.01f));
        shadow->SetLocalScale(Vec3(shadowSize * shrink, shadowSize * shrink, 1));
    }
}

void MatchAnimationView::Awake()
{
    BaseInitialize();
    if (engine::Camera* camera = engine::World::Find<engine::Camera>())
        camera->ShowIn(Find("Picture"));
    auto director = [] { return engine::World::Find<SportSimDirector>(); };
    Find("Start").OnTap([director] {
        if (auto* found = director())
            found->StartSim();
    });
    Find("Stop").OnTap([director] {
        if (auto* found = director())
            found->StopSim();
    });
    Find("Reset").OnTap([director] {
        if (auto* found = director())
            found->ResetSim();
    });
    for (const std::string& sport : MatchAnimationScene::SportNames())
        Find("Sport_" + sport).OnTap([this, sport] {
            if (MatchAnimationScene::ShowSport(sport))
                Mark(sport);
        });
    Mark(engine::RunWide<Request>().sport);
    Find("Close").OnTap(
        [] { MainSceneTransitionManager::LoadScene(SharedConstants::SceneNames::ViewMainScene, 0.3f); });
}

void MatchAnimationView::Mark(const std::string& sport)
{
    Find("SportTitle").SetText(sport);
}

} // namespace TOVRENNA_FILES::Scripts::SportGamesSimulation
