/*
 * Draws a sheet of human gestures and a sheet of pets. Both put a body on the turntable of a
 * booth, and PrintStates goes through an animator controller, posing and photographing one state
 * after another. A booth clears away what stands in it when it goes out of scope.
 */
#include "engine/animation/animal.h"
#include "engine/animation/human_animation.h"
#include "engine/figure/figure.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "scripts/stage/pet_looks.h"
#include "tools/stage_sheets/sheets.h"

using namespace engine;

namespace {

// A disc of floor, a light and a camera round whoever stands on the turntable.
struct Booth {
    explicit Booth(float height)
    {
        root.Add<MeshRenderer>(
            MeshBuilder().Paint(0xB9C7DE).Cylinder({0, -0.02f, 0}, Vec3(0), height / 3, 24).Finish());
        Object::Create("Sun", &root).Add<Light>().Owner().SetRotation(Euler(40, 30, 0));
        turntable.SetRotation(Euler(0, 140, 0));
        camera.fieldOfView = 20;
        // The view scales with the height: at 2.2 the camera stands 1.76 up and 6.6 back, at 1.2
        // it stands 0.96 up and 3.6 back.
        camera.Owner().SetPosition(Vec3(0, 0.8f, -3) * height);
        camera.Owner().LookAt({0, 0.42f * height, 0});
    }
    ~Booth() { root.Destroy(); }

    // Members are initialised in the order they are declared, and the other two are created under
    // the root, so it has to stay first.
    Object& root = Object::Create("Booth");
    Object& turntable = Object::Create("Turntable", &root);
    Camera& camera = Object::Create("Camera", &root).Add<Camera>(root);
};

void PrintStates(
    Page& page, Booth& booth, Animator& animator, const AnimatorController& controller,
    bool (*isShown)(std::string_view) = [](std::string_view) { return true; })
{
    for (const auto& state : controller.states) {
        // Only states named after their first clip are shown, and front() needs each state to have
        // a clip.
        if (state.name != state.clips.front().second->name || !isShown(state.name))
            continue;
        animator.Play(state.name, state.clips.front().second->loops || state.tag == "Attack" ? 0.46f : 0.7f);
        World::Step(0);
        page.Add(booth.camera, state.name, 160, 200);
    }
}

} // namespace

void PrintGestures(Page& page)
{
    Booth booth(2.2f);
    Figure& figure = booth.turntable.Add<Figure>(BodyType::Male);
    figure.SetAge(30);
    PrintStates(page, booth, AnimatorOf(figure), HumanController());
}

void PrintPets(Page& page)
{
    for (const auto& [breed, look] : TOVRENNA_FILES::Scripts::PetLooks::All()) {
        Booth booth(1.2f);
        BuildAnimal(booth.turntable, look);
        page.Add(booth.camera, breed, 160, 200);
    }
    // Each clip on the animal it was made for, so that a cat's stretch is seen on a cat.
    using TOVRENNA_FILES::Scripts::PetLooks;
    const auto isCats = [](std::string_view state) { return state.find("Cat") != std::string_view::npos; };
    {
        // This scope ends the dog's booth before the cat's is built in the same place.
        Booth booth(1.2f);
        PrintStates(page, booth, BuildAnimal(booth.turntable, PetLooks::Of("", AnimalLook::Kind::Dog)),
                    AnimalController(),
                    [](std::string_view state) { return state.find("Cat") == std::string_view::npos; });
    }
    Booth booth(1.2f);
    PrintStates(page, booth, BuildAnimal(booth.turntable, PetLooks::Of("", AnimalLook::Kind::Cat)), AnimalController(),
                isCats);
}
