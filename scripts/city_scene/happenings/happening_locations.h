#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

#include <span>

namespace TOVRENNA_FILES::Scripts {

// One way of standing the people of a happening: where the player starts and where each other person stands.
struct HappeningLayout {
    engine::Vec3 playerStart;
    float playerYaw = 0;
    std::vector<engine::Vec3> npcPoints;
    float npcYaw = 180;
};

// Builds a happening's location as the scenarios read it: child 0 the layouts, child 1 the exit, child 2 the
// items, child 3 the props. The location stands in the town's own coordinates.
class HappeningLocationBuilder {
public:
    HappeningLocationBuilder(engine::Object& root, std::span<const HappeningLayout> layouts);

    // The exit: a ring on the ground with a flag, whose area ends the happening when the player walks in.
    void Exit(engine::Vec3 at, float radius = 2.2f);

    // The same with an area of its own size: a finish line across a track.
    void Exit(engine::Vec3 at, float radius, engine::Vec3 area);

    // A thing to walk up to and pick up with the interaction button.
    engine::Object& Item(std::string name, engine::Vec3 at, engine::Mesh mesh, float reach = 1.6f);

    // The top of the town's pavements and lawns, on which props stand.
    static constexpr float Lawn = 0.16f;

    // The set's drawn props, one mesh; and a solid box that people walk round.
    engine::MeshBuilder& Props() { return props; }
    void Solid(engine::Vec3 centre, engine::Vec3 size);

    // A walkable floor of its own, for a location that stands outside the town; solids made after it stand on it.
    void Ground(engine::Vec3 centre, engine::Vec3 size);
    // Paving of a place away from the town's roads, drawn on the HUD's map as a road is, which would show the player
    // on bare green there.
    void MapPaving(engine::Vec3 centre, engine::Vec3 size);
    void FinishProps();

    engine::Object& Root() const { return root; }
    engine::Object& ItemsHolder() const { return *items; }

private:
    engine::Object& root;
    Handle<engine::Object> items;
    Handle<engine::Object> propsHolder;
    Handle<engine::Object> ground;
    engine::MeshBuilder props;
};

} // namespace TOVRENNA_FILES::Scripts
