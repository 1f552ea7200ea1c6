#include "engine/core/smooth_damp.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_quality.h"
#include "engine/scene/input.h"
#include "engine/scene/world.h"
#include "scripts/city/vehicles/rv_cameras.h"
#include "scripts/city/vehicles/rv_vehicle_controller.h"
#include "tests/support/engine_test.h"

#include <cmath>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Vec3;

// A car-sized object to follow, turned a little, standing away from the origin.
Object& Followed(const char* name = "FollowedCar")
{
    Object& car = Object::Create(name);
    car.SetPosition({10, 0.5f, 20});
    car.SetRotation(engine::Euler(0, 30, 0));
    return car;
}

float YawFromTo(Vec3 from, Vec3 to)
{
    return glm::degrees(std::atan2(to.x - from.x, to.z - from.z));
}

TEST(CarCameras, TheOrbitCameraWithoutAMouseStaysLevelSevenMetresBehindAndADragSwingsItRoundWithinItsBounds)
{
    Object& car = Followed();
    Object& lens = Object::Create("Orbit");
    RVThirdPersonCamera360& orbit = lens.Add<RVThirdPersonCamera360>();
    orbit.Target = car;
    test::StepSeconds(5);
    EXPECT_EQ(orbit.HeightFromTarget, 0);
    const Vec3 behind = car.Position() - car.Forward() * 7.f;
    EXPECT_LT(glm::distance(lens.Position(), behind), 0.05f);
    EXPECT_NEAR(glm::dot(lens.Forward(), car.Forward()), 1, 1e-3f);

    // A long drag to the right and downward: the camera circles round the car, and rises no further than its bound.
    for (int frame = 0; frame < 60; ++frame) {
        engine::Input::MoveMouse(60, -30);
        test::StepFrames(1);
    }
    test::StepSeconds(3);
    EXPECT_GT(orbit.mouseX, 80);
    EXPECT_EQ(orbit.mouseY, -orbit.ClampValue);
    EXPECT_EQ(orbit.HeightFromTarget, orbit.ClampValue);
    EXPECT_NEAR(
        glm::distance(Vec3(lens.Position().x, 0, lens.Position().z), Vec3(car.Position().x, 0, car.Position().z)), 7,
        0.1f);
    EXPECT_NEAR(lens.Position().y, car.Position().y + orbit.ClampValue, 0.05f);
    const float around = YawFromTo(lens.Position(), car.Position()) - (30 + orbit.mouseX);
    EXPECT_NEAR(std::remainder(around, 360.f), 0, 1);
}

TEST(CarCameras, TheSeatCameraTurnsWithTheMouseButNeverMoreThanSixtyDegreesFromTheCar)
{
    Object& car = Followed();
    Object& eyes = Object::Create("Seat", &car);
    RVFpsCamera& seat = eyes.Add<RVFpsCamera>();
    seat.Target = car;
    for (const float push : {40.f, 40.f, 500.f, -1000.f}) {
        engine::Input::MoveMouse(push, 0);
        test::StepFrames(1);
        EXPECT_LE(std::abs(seat.mouseX), 60);
        EXPECT_NEAR(engine::YawOf(eyes.LocalRotation()), seat.mouseX, 0.01f);
    }
    EXPECT_EQ(seat.mouseX, -60);
    EXPECT_NEAR(engine::YawOf(eyes.Rotation()), 30 - 60, 0.01f);
    // The motion of a frame is gone in the next.
    test::StepFrames(1);
    EXPECT_EQ(engine::Input::GetAxis("Mouse X"), 0);
    EXPECT_EQ(seat.mouseX, -60);
}

TEST(CarCameras, AChaseCameraFindsItsCarByNameAndFollowsItRound)
{
    Object& lens = Object::Create("Chase");
    RVThirdPersonCarmera& chase = lens.Add<RVThirdPersonCarmera>();
    chase.findbyname = true;
    chase.Gameobjname = "LateCar";
    test::StepFrames(2);
    EXPECT_FALSE(chase.Target);
    Object& car = Followed("LateCar");
    test::StepSeconds(6);
    EXPECT_EQ(chase.Target.Get(), &car);
    EXPECT_NEAR(std::remainder(YawFromTo(lens.Position(), car.Position()) - 30, 360.f), 0, 1);
    EXPECT_NEAR(lens.Position().y, car.Position().y + chase.HeightFromTarget, 0.05f);
    // Unless a scene aims it higher, it looks at the car itself.
    EXPECT_NEAR(glm::dot(lens.Forward(), glm::normalize(car.Position() - lens.Position())), 1, 1e-4f);
}

// A chase camera set behind a standing car stays behind it, wherever in the town the car stands: the camera rides
// above the ground it is wanted on, and its follow must not turn it round the middle of the town.
TEST(CarCameras, AChaseCameraSetBehindAStandingCarStaysBehindItFarFromTheOrigin)
{
    struct Case {
        Vec3 place;
        float yaw;
    };
    const Case cases[] = {{{0, 0.3f, 0}, 180}, {{120, 0.3f, -90}, 180}, {{-75, 0.3f, 60}, 90}, {{40, 0.3f, 140}, -30}};
    for (const Case& each : cases) {
        Object& car = Object::Create("StandingCar");
        car.SetPosition(each.place);
        car.SetRotation(engine::Euler(0, each.yaw, 0));
        Object& lens = Object::Create("Chase");
        RVThirdPersonCarmera& chase = lens.Add<RVThirdPersonCarmera>();
        // As the town's driving camera is set up: well back, high, slow to follow.
        chase.DistanceFromTarget = 10.5f;
        chase.HeightFromTarget = 4.4f;
        chase.FollowSpeed = 9;
        chase.RotationDamping = 2.5f;
        chase.HeightDamping = 3;
        chase.Target = car;
        chase.Snap();
        for (int half = 1; half <= 12; ++half) {
            test::StepSeconds(0.5f);
            EXPECT_NEAR(std::remainder(YawFromTo(lens.Position(), car.Position()) - each.yaw, 360.f), 0, 2)
                << "at " << each.place.x << "," << each.place.z << " after " << half * 0.5f << " s";
            const Vec3 ground = lens.Position() - car.Position();
            EXPECT_NEAR(std::hypot(ground.x, ground.z), chase.DistanceFromTarget, 0.2f);
        }
        lens.Destroy();
        car.Destroy();
        test::StepFrames(1);
    }
}

// The spherical interpolation of two vectors turns the direction by a share of the angle and stretches the length
// by a share of the way; the chase camera turns so its place on the ground round the car.
TEST(CarCameras, TheSphericalFollowTurnsThePlaceRoundTheCarAndStretchesItsDistance)
{
    struct Case {
        Vec3 from, to;
        float share;
        Vec3 expected;
    };
    const float half = std::sqrt(0.5f);
    const Case cases[] = {
        {{4, 0, 0}, {0, 0, 8}, 0.5f, {6 * half, 0, 6 * half}},
        {{4, 0, 0}, {0, 0, 8}, 0, {4, 0, 0}},
        {{4, 0, 0}, {0, 0, 8}, 2, {0, 0, 8}},
        {{0, 0, 0}, {0, 0, 8}, 0.25f, {0, 0, 2}},
        {{1, 2, 3}, {2, 4, 6}, 0.5f, {1.5f, 3, 4.5f}},
    };
    for (const Case& each : cases)
        EXPECT_LT(glm::distance(SlerpVector(each.from, each.to, each.share), each.expected), 1e-4f)
            << each.share << " from " << each.from.x << "," << each.from.z;
    // Opposite vectors turn a quarter of the way round at half the share, keeping their length.
    const Vec3 across = SlerpVector({2, 0, 0}, {-2, 0, 0}, 0.5f);
    EXPECT_NEAR(glm::length(across), 2, 1e-4f);
    EXPECT_NEAR(across.x, 0, 1e-4f);

    // One physics step of the chase camera, paced by the frame's time: its place on the ground, seen from the car, is
    // that turn of where it stood towards where it is wanted, and its height follows the car's from where it was.
    Object& car = Followed();
    Object& lens = Object::Create("Chase");
    lens.SetPosition({30, 2.5f, 0});
    lens.LookAt(car.Position());
    RVThirdPersonCarmera& chase = lens.Add<RVThirdPersonCarmera>();
    chase.Target = car;
    chase.FollowSpeed = 30; // half the way in a sixtieth of a second
    engine::World::SetAutoSimulation(false);
    test::StepFrames(3);
    EXPECT_EQ(lens.Position(), Vec3(30, 2.5f, 0)) << "frames without a physics step leave the camera where it is";
    const Vec3 from = lens.Position();
    const float yaw = FollowYaw(engine::YawOf(lens.Rotation()), 30, chase.RotationDamping / 60);
    const Vec3 wanted = car.Position() - engine::Euler(0, yaw, 0) * engine::Axis::Forward * chase.DistanceFromTarget;
    engine::World::SimulatePhysics();
    engine::World::SetAutoSimulation(true);
    const Vec3 onTheGround(1, 0, 1);
    const Vec3 turned = car.Position() + SlerpVector((from - car.Position()) * onTheGround,
                                                     (wanted - car.Position()) * onTheGround, 0.5f);
    EXPECT_NEAR(lens.Position().x, turned.x, 1e-3f);
    EXPECT_NEAR(lens.Position().z, turned.z, 1e-3f);
    EXPECT_NEAR(lens.Position().y, 2.5f + (car.Position().y + chase.HeightFromTarget - 2.5f) * chase.HeightDamping / 60,
                1e-3f);
}

TEST(CarCameras, TheNumberKeysLeaveOnlyTheirCameraOnAndTheLastOfTwoInOneFrameWins)
{
    Object& scope = Object::Create("Scope");
    std::vector<Object*> lenses;
    RVCameraManager& manager = Object::Create("Cameras").Add<RVCameraManager>();
    for (int index = 0; index < 5; ++index) {
        Object& lens = Object::Create(fmt::format("Camera{}", index + 1));
        lens.Add<engine::Camera>(scope);
        lenses.push_back(&lens);
    }
    manager.camera1 = *lenses[0];
    manager.camera2 = *lenses[1];
    manager.camera3 = *lenses[2];
    manager.camera4 = *lenses[3];
    manager.camera5 = *lenses[4];
    manager.defaultcarmera = defaultcamera::camera3;
    const auto on = [&] {
        std::vector<int> live;
        for (int index = 0; index < 5; ++index)
            if (lenses[static_cast<size_t>(index)]->Get<engine::Camera>()->IsEnabled())
                live.push_back(index + 1);
        return live;
    };
    test::StepFrames(1);
    EXPECT_EQ(on(), std::vector<int>{3});

    DrivingInput::SetKey('2', true);
    DrivingInput::SetKey('4', true);
    test::StepFrames(1);
    EXPECT_EQ(on(), std::vector<int>{4});
    DrivingInput::SetKey('2', false);
    DrivingInput::SetKey('4', false);
    // A key held on presses nothing again.
    DrivingInput::SetKey('1', true);
    test::StepFrames(3);
    EXPECT_EQ(on(), std::vector<int>{1});
    DrivingInput::SetKey('1', false);
    test::StepFrames(1);
    EXPECT_EQ(on(), std::vector<int>{1});
}

TEST(CarCameras, SmoothDampArrivesWithoutSwingingPastAndStandsStillWithoutTime)
{
    struct Case {
        float from, to, smoothTime;
    };
    for (const Case& c : {Case{0, 10, 0.3f}, Case{10, -5, 0.1f}, Case{3, 3, 0.2f}, Case{0, 1, 0.0001f}}) {
        float value = c.from, velocity = 0;
        for (int step = 0; step < 120; ++step) {
            const float before = value;
            value = engine::SmoothDamp(value, c.to, velocity, c.smoothTime, 1 / 60.f);
            ASSERT_TRUE(std::isfinite(value));
            // Always towards the target, never beyond it.
            EXPECT_LE(std::abs(value - c.to), std::abs(before - c.to) + 1e-5f) << c.from << " to " << c.to;
        }
        EXPECT_NEAR(value, c.to, 1e-3f) << c.from << " to " << c.to;
    }
    float velocity = 2;
    EXPECT_EQ(engine::SmoothDamp(4, 0, velocity, 0.2f, 0), 4);
    // A top speed holds it back.
    velocity = 0;
    float value = 0;
    for (int step = 0; step < 60; ++step)
        value = engine::SmoothDamp(value, 100, velocity, 0.1f, 1 / 60.f, 5);
    EXPECT_LT(value, 5.5f);
}

TEST(GraphicsQuality, LevelsRunFromRoughToFineAndALevelOutOfRangeChangesNothing)
{
    using engine::GraphicsQuality::Current;
    using engine::GraphicsQuality::Level;
    using engine::GraphicsQuality::SetLevel;
    EXPECT_EQ(engine::GraphicsQuality::Names(), (std::vector<std::string>{"Low", "Medium", "High", "Ultra"}));
    EXPECT_EQ(Level(), 2);
    SetLevel(0);
    EXPECT_EQ(Current().edgeSmoothing, 0);
    EXPECT_EQ(Current().shadowDetail, 0);
    for (const int wrong : {-1, 4, 99}) {
        SetLevel(wrong);
        EXPECT_EQ(Level(), 0);
    }
    SetLevel(3);
    EXPECT_EQ(Current().edgeSmoothing, 3);
    EXPECT_EQ(Current().shadowDetail, 3);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
