#include "engine/render/mesh_renderer.h"
#include "scripts/city/vehicles/rv_light_system.h"
#include "tests/support/engine_test.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;

// A car's lamps: a light object and a lens for the brakes and the reversing light, and the two beams.
struct Lamps {
    RVLightSystem* lights;
    Object* brake;
    Object* reverse;
    engine::MeshRenderer* brakeLens;
    engine::MeshRenderer* reverseLens;

    Lamps()
    {
        Object& car = Object::Create("Car");
        lights = &car.Add<RVLightSystem>();
        brake = &Object::Create("Brake", &car);
        reverse = &Object::Create("Reverse", &car);
        brakeLens = &Object::Create("BrakeLens", &car).Add<engine::MeshRenderer>();
        reverseLens = &Object::Create("ReverseLens", &car).Add<engine::MeshRenderer>();
        lights->BrakeLightObject = brake;
        lights->ReverseLight = reverse;
        lights->brakelightmaterial = {brakeLens, Lit, Unlit};
        lights->reverselightmaterial = {reverseLens, Lit, Unlit};
        lights->HeadLighthighObject = &Object::Create("High", &car);
        lights->HeadLightLowObject = &Object::Create("Low", &car);
    }

    static constexpr engine::Material Lit{.glow = 1}, Unlit{.glow = 0.1f};
};

// The brake lamp is lit by the hand brake, or by the foot brake unless the reversing light is asked for; the reversing
// lamp only when asked for and without gas, and gas clears the request. A lit lamp shows its object and its lit lens.
TEST(VehicleLights, TheDriversPedalsLightTheBrakeAndReversingLamps)
{
    struct Case {
        float handbrake, vertical, shoebrake;
        bool reverseAsked, brakeLit, reverseLit, stillAsked;
    };
    for (const auto& [handbrake, vertical, shoebrake, asked, brakeLit, reverseLit, stillAsked] : {
             Case{0, 0, 0, false, false, false, false},
             Case{1, 0, 0, true, true, true, true},
             Case{0, -1, 1, true, false, true, true},
             Case{0, -1, 1, false, true, false, false},
             Case{0, 1, 0, true, false, false, false},
         }) {
        Lamps car;
        car.lights->ToggleReverseLight = asked;
        car.lights->LightSystem(handbrake, vertical, shoebrake);
        const std::string label = fmt::format("hand {} gas {} foot {} asked {}", handbrake, vertical, shoebrake, asked);
        EXPECT_EQ(car.brake->IsActive(), brakeLit) << label;
        EXPECT_EQ(car.brakeLens->material, brakeLit ? Lamps::Lit : Lamps::Unlit) << label;
        EXPECT_EQ(car.reverse->IsActive(), reverseLit) << label;
        EXPECT_EQ(car.reverseLens->material, reverseLit ? Lamps::Lit : Lamps::Unlit) << label;
        EXPECT_EQ(car.lights->ToggleReverseLight, stillAsked) << label;
    }
}

// A driverless car says outright what it does: reversing without gas lights the lamp; backing off on the gas alone,
// out of reverse, leaves it dark. Its head lamps take the beam it asks for.
TEST(VehicleLights, ADriverlessCarLightsWhatItSays)
{
    Lamps car;
    car.lights->LightSystemAI(true, true, -1, true, true);
    EXPECT_TRUE(car.brake->IsActive());
    EXPECT_TRUE(car.reverse->IsActive());
    EXPECT_TRUE(car.lights->HeadLighthighObject->IsActive());
    EXPECT_FALSE(car.lights->HeadLightLowObject->IsActive());

    car.lights->LightSystemAI(true, false, -1, false, false);
    EXPECT_FALSE(car.brake->IsActive());
    EXPECT_FALSE(car.reverse->IsActive());
    EXPECT_EQ(car.reverseLens->material, Lamps::Unlit);
    EXPECT_FALSE(car.lights->HeadLighthighObject->IsActive());
    EXPECT_TRUE(car.lights->HeadLightLowObject->IsActive());

    car.lights->LightSystemAI(false, false, 1, true, true);
    EXPECT_FALSE(car.reverse->IsActive());
    EXPECT_FALSE(car.lights->HeadLighthighObject->IsActive());
    EXPECT_FALSE(car.lights->HeadLightLowObject->IsActive());
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
