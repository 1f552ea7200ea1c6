/*
 * Spawns each car prefab in a booth of its own and adds two pictures of it to the page, captioned
 * with the prefab's path below the car folder.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "scripts/city/vehicles/car_models.h"
#include "tools/stage_sheets/sheets.h"

using namespace engine;
using namespace TOVRENNA_FILES::Scripts;

// Every car model from the front and from behind, parked on a pale disc in the sun.
void PrintCars(Page& page)
{
    for (const std::string& path : Prefab::PathsUnder(CarPrefabs::Folder)) {
        // The two turns are 180 degrees apart, so the fixed camera sees both ends of the car.
        for (const float turn : {145.f, -35.f}) {
            Object& root = Object::Create("Booth");
            root.Add<MeshRenderer>(MeshBuilder().Paint(0xB9C7DE).Cylinder({0, -0.02f, 0}, Vec3(0), 3.4f, 32).Finish());
            Object::Create("Sun", &root).Add<Light>().Owner().SetRotation(Euler(40, 30, 0));
            Prefab::Spawn(path, &root, Vec3(0), Euler(0, turn, 0));
            Camera& camera = Object::Create("Camera", &root).Add<Camera>(root);
            camera.fieldOfView = 24;
            camera.Owner().SetPosition({0, 4.2f, -13});
            camera.Owner().LookAt({0, 0.75f, 0});
            World::Step(0.05f);
            page.Add(camera, path.substr(CarPrefabs::Folder.size()), 266, 200);
            // The booth goes before the next one is built, since they all stand in the same place.
            root.Destroy();
            World::Step(0);
        }
    }
}
