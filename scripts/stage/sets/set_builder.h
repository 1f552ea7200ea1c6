#pragma once

#include "engine/render/particle_emitter.h"
#include "engine/render/shape_brush.h"
#include "scripts/popups/model/action_studio_model.h"
#include "scripts/stage/action_studio_scenario_so.h"

namespace TOVRENNA_FILES::Scripts {

using engine::Vec3;

// A place on a set. The camera looks along +z at the origin, and the back wall stands at WallZ.
// Props face +z as people do, so a chair and its sitter share one spot.
struct Spot {
    static constexpr float ToCamera = 180, ToRight = 90, ToLeft = -90, Away = 0;

    float x = 0, z = 0, yaw = ToCamera, y = 0;
};

inline constexpr float WallZ = 2;

// Models a set as one mesh of lit things and one of glowing ones. Colours are 0xRRGGBB.
inline constexpr engine::BrushDetail SetDetail{
    .rounding = 0.03f, .drum = {20, 8, 0.2f}, .rod = {14, 6, 0.1f}, .ball = {10, 6, 0.1f}};

class SetBuilder : public engine::ShapeBrush<SetBuilder, SetDetail> {
public:
    explicit SetBuilder(engine::Object& root);

    // The shell: a floor of boards or tiles and a back wall, or open ground under a sky.
    void Room(uint32_t wall, uint32_t floor, uint32_t secondTile = 0);
    void Outdoors(uint32_t ground = 0x93CF7B);
    // An indoor light of its own colour, softer than the day's unless a show lights the set brighter.
    void Dim(uint32_t light, uint32_t background, float brightness = 0.35f);

    // Who stands where. The camera looks at a point from a distance and from above.
    void Player(Spot spot, bool seated = false);
    void Other(Spot spot, bool seated = false);
    void Shot(Vec3 focus, float distance, float pitch = 10, float yaw = 0);

    // Props are functions that model at the origin: `set.Put({1, 2}, Props::Sofa, 0xE88A7A)`.
    template <class Prop, class... Args>
    void Put(Spot spot, Prop prop, Args... args)
    {
        Place(spot, 1, [&] { prop(*this, args...); });
    }
    void Place(Spot spot, float scale, const Action& model);

    // What is modelled inside shines in its own colour.
    void Glowing(const Action& model);
    // What is modelled inside, in white, becomes a child of this name tinted in the colour, which the stage may
    // change to a person's own: a newborn's skin and hair.
    void Tinted(std::string name, uint32_t color, const Action& model);
    void Particles(Vec3 position, engine::ParticleStyle style);

    // The set's own object, for the scene parts that a set carries besides its look.
    engine::Object& Root() const { return root; }

    // Ends the set. Its colliders are baked into a walking mesh, unless nobody walks on it: the ground of a route that
    // only a vehicle crosses may stretch for hundreds of metres, and its mesh would take a quarter of a second.
    enum class Walkers { Some, None };
    void Complete(Walkers walkers = Walkers::Some);

private:
    engine::Object& root;
    engine::Object& spawners;
    engine::Object& cameraPoint;
    engine::Object& playerPoint;
    engine::Object& otherPoints;
    engine::Light& sun;
    StageMood& mood;
    // Runs of indices that leave the set's mesh when it is complete: to the lamps' mesh, or to a tinted part.
    struct Lifted {
        size_t first, end;
        std::string part;
        uint32_t tint = 0;
    };
    std::vector<Lifted> lifted;
};

} // namespace TOVRENNA_FILES::Scripts
