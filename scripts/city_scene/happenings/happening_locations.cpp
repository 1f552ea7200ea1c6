/*
 * Assembles a happening's location as a tree of objects under one root. The constructor makes the
 * four holders in a fixed order, and the later calls fill them. Items, solids and floors become
 * objects at once, while painted props gather in one mesh builder and reach the scene only through
 * FinishProps. Ground has to be called before the solids that are to belong to it.
 */
#include "scripts/city_scene/happenings/happening_locations.h"

#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "scripts/city_scene/interaction/interaction_object.h"
#include "scripts/city_scene/shell/city_minimap.h"
#include "scripts/outlaw/area_scene_transition.h"

#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {

using engine::Object;
using engine::Vec3;

HappeningLocationBuilder::HappeningLocationBuilder(Object& root, std::span<const HappeningLayout> layouts) : root(root)
{
    // The order of creation is the contract: Exit finds its object as child 1, so the root must
    // have no children before this and nothing may be created between these holders.
    Object& holder = Object::Create("SpawnLayouts", &root);
    int number = 0;
    for (const HappeningLayout& layout : layouts) {
        // Spawners are numbered from 1 and points from 0: the first layout becomes Spawner_1, and
        // its first point NPCPoint_0.
        Object& spawner = Object::Create(fmt::format("Spawner_{}", ++number), &holder);
        Object& start = Object::Create("PlayerStart", &spawner);
        start.SetLocalPosition(layout.playerStart);
        start.SetLocalRotation(engine::Euler(0, layout.playerYaw, 0));
        Object& points = Object::Create("NPCPoints", &spawner);
        for (size_t index = 0; index < layout.npcPoints.size(); ++index) {
            Object& point = Object::Create(fmt::format("NPCPoint_{}", index), &points);
            point.SetLocalPosition(layout.npcPoints[index]);
            point.SetLocalRotation(engine::Euler(0, layout.npcYaw, 0));
        }
    }
    Object::Create("Exit", &root);
    items = Object::Create("Items", &root);
    propsHolder = Object::Create("Props", &root);
}

void HappeningLocationBuilder::Exit(Vec3 at, float radius)
{
    // The box spans the whole ring: the default radius of 2.2 gives an area 4.4 wide, 3 high and
    // 4.4 deep.
    Exit(at, radius, {2 * radius, 3, 2 * radius});
}

void HappeningLocationBuilder::Exit(Vec3 at, float radius, Vec3 area)
{
    Object& exit = *root.Children()[1];
    exit.SetLocalPosition(at);
    // Raised by half its height so that the box stands on the exit's position: an area 3 high is
    // centred at 1.5.
    exit.Add<engine::Collider>(engine::ColliderShape::Box(area, {0, area.y / 2, 0}), true);
    exit.Add<Outlaw::AreaSceneTransition>();
    engine::MeshBuilder ring;
    // Lifted by Lawn because an exit placed at height 0 would otherwise have its ring inside the
    // pavement.
    ring.Paint(0x6EE08A).Torus({0, Lawn + 0.08f, 0}, radius - 0.2f, 0.14f, 28);
    ring.Paint(0xBFF5CB).Cylinder({0, Lawn + 0.01f, 0}, {0, Lawn + 0.03f, 0}, radius - 0.3f, 28);
    ring.Paint(0xFFFFFF).Cylinder({radius - 0.2f, 0, 0}, {radius - 0.2f, 2.6f, 0}, 0.06f, 8);
    ring.Paint(0x3DBE62).Box({radius + 0.35f, 2.25f, 0}, {0.8f, 0.55f, 0.05f});
    exit.Add<engine::MeshRenderer>(ring.Finish(), engine::Material{.glow = 0.25f, .castsShadows = false});
}

Object& HappeningLocationBuilder::Item(std::string name, Vec3 at, engine::Mesh mesh, float reach)
{
    Object& thing = Object::Create(std::move(name), items.Get());
    thing.SetLocalPosition(at);
    // The bounds are read here because the mesh is moved into the renderer below.
    const auto [low, high] = mesh->Bounds();
    // Each side is at least 0.3, so a flat thing stays solid: a mesh of 1 by 0.02 by 1 gets a box
    // of 1 by 0.3 by 1.
    thing.Add<engine::Collider>(engine::ColliderShape::Box(glm::max(high - low, Vec3(0.3f)), (low + high) / 2.f));
    thing.Add<engine::MeshRenderer>(std::move(mesh), engine::Material{.gloss = 0.35f});
    Object& area = Object::Create("Reach", &thing);
    area.Add<engine::Collider>(engine::ColliderShape::Sphere(reach), true);
    area.Add<InteractionObject>(InteractionObject::Setup{.objectToInteractWith = thing});
    return thing;
}

void HappeningLocationBuilder::Solid(Vec3 centre, Vec3 size)
{
    // Once Ground has run, solids become children of its floor, otherwise of the props. The floor
    // object has no offset of its own, so the centre means the same place either way.
    Object& solid = Object::Create("Solid", ground ? ground.Get() : propsHolder.Get());
    solid.SetLocalPosition(centre);
    solid.Add<engine::Collider>(engine::ColliderShape::Box(size));
    solid.Add<engine::NavObstacle>(size);
}

void HappeningLocationBuilder::Ground(Vec3 centre, Vec3 size)
{
    Object& floor = Object::Create("Ground", propsHolder.Get());
    floor.Add<engine::NavSurface>();
    Object& slab = Object::Create("Floor", &floor);
    slab.SetTag("Ground");
    // The given centre is that of the top surface: a slab 1 thick has its middle 0.5 lower. A
    // later call to Ground takes over the solids made after it.
    slab.SetLocalPosition(centre - Vec3(0, size.y / 2, 0));
    slab.Add<engine::Collider>(engine::ColliderShape::Box(size));
    ground = floor;
}

void HappeningLocationBuilder::MapPaving(Vec3 centre, Vec3 size)
{
    if (CityMinimap* map = CityMinimap::Instance()) {
        // The map is flat, so x and z are used and height is ignored: centre (10, 0, 20) with size
        // (4, 1, 6) paves from (8, 17) to (12, 23).
        const engine::Vec2 middle(centre.x, centre.z), half(size.x / 2, size.z / 2);
        map->AddRoad(middle - half, middle + half);
    }
}

void HappeningLocationBuilder::FinishProps()
{
    // A location without painted props gets no renderer. Call this once, after all painting into
    // Props().
    if (!props.Data().vertices.empty())
        propsHolder->Add<engine::MeshRenderer>(props.Finish());
}

} // namespace TOVRENNA_FILES::Scripts
