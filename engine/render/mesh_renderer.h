#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/object.h"

#include <optional>

namespace engine {

// How a mesh's own colours are shown.
struct Material {
    // Multiplies the vertex colours. Only a tint that is not opaque lets anything show through.
    Color tint{1, 1, 1};

    // From 0, lit by the lights, to 1, shining in its own colour: lamps, screens, the sky.
    float glow = 0;

    // From 0, matte, to 1, a lacquered shine: a highlight of the sun and a sheen of the sky at grazing angles.
    float gloss = 0;
    bool castsShadows = true;
    bool twoSided = false;

    friend bool operator==(const Material&, const Material&) = default;
};

// Drawn round a mesh with bones. It is set back a little, so that it shows against what lies behind the mesh but not
// across the mesh's own parts.
struct Outline {
    Color color;
    float width = 0.02f;
};

// A bone of a skinned mesh, and the matrix from the mesh's space to the bone's in the pose it was modelled in.
struct SkinBone {
    Handle<Object> object;
    Mat4 inverseBindPose{1};
};

// One copy of an instanced mesh, in the renderer's own space.
struct MeshInstance {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    Color tint{1, 1, 1};

    friend bool operator==(const MeshInstance&, const MeshInstance&) = default;
};

// Draws a mesh where its object is. All of it may be changed at any time; the picture follows at the end of the frame.
class MeshRenderer : public Component {
public:
    explicit MeshRenderer(Mesh mesh = nullptr, Material material = {}) : mesh(std::move(mesh)), material(material) {}

    Mesh mesh;
    Material material;
    std::optional<Outline> outline;

    // With bones the mesh follows them instead of its object; with instances it is drawn once for each.
    std::vector<SkinBone> bones;
    // The bones bend the mesh on the processor, which a software renderer does far faster than it runs its own
    // skinning for each vertex; the mesh is handed over anew each frame, and its outline follows it.
    bool posedOnProcessor = false;
    std::optional<std::vector<MeshInstance>> instances;

    // A lighter mesh drawn in place of the mesh while the model stands farther than that from the camera, for a model
    // without bones or copies; see Coarsened.
    Mesh distantMesh;
    float distantFrom = 0;
};

// Shines along its object's forward, or all round from its position.
class Light : public Component {
public:
    enum class Kind { Directional, Point };

    explicit Light(Kind kind = Kind::Directional, Color color = {1, 0.97f, 0.92f}, float brightness = 0.55f)
        : kind(kind), color(color), brightness(brightness)
    {}

    const Kind kind;
    Color color;
    float brightness;

    // Where a point light has fallen to about a tenth.
    float range = 6;

    // A directional light casts shadows while they are switched on for the whole game.
    bool castsShadows = true;
    static void SetShadowsEnabled(bool enabled);
    static bool ShadowsEnabled();
};

} // namespace engine
