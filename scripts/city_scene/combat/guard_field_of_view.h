#pragma once

#include "engine/core/color.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

namespace engine {
class MeshRenderer;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

// Marks the character that guards are watching for.
class GuardDetectorBeacon : public engine::Component {};

// A guard's sight: a flat cone on the ground ahead of it, cut short by walls, and a look five times a second for the
// bearer of a beacon. Seeing one flashes the cone red, puts a mark over the guard's head, sets the guard on the bearer
// and tells the mission.
class GuardFieldOfView : public engine::Component {
public:
    // One sight ray: whether a wall stopped it, where it ended, how long it was and its heading in degrees.
    struct ViewCastInfo {
        bool hit = false;
        engine::Vec3 point{0};
        float distance = 0;
        float angle = 0;
    };

    static constexpr int Rays = 51;
    static constexpr float ScanSeconds = 0.2f;

    float viewRadius = 5;
    float viewAngle = 60;
    engine::LayerMask obstacleMask = engine::MaskOf(0);
    // A template and an instance of an exclamation mark, which nothing shows: the mark over the guard is its speech
    // bubble's icon (ShowExclamationIcon).
    std::string exclamationPrefab;
    Handle<engine::Object> exclamationInstance;
    // No mesh filter, mesh and material are kept apart: the engine layer's renderer holds the mesh and its material
    // together, and takes a new mesh each frame.
    Handle<engine::MeshRenderer> viewMeshRenderer;

    bool npcDetected = false;
    Handle<engine::Object> detectedNPC;
    engine::Color normalColor{0.69f, 0.69f, 0.69f, 0.38f};
    engine::Color alertColor{1, 0, 0, 0.6f};
    // The colour routine now running, which a new one replaces.
    engine::Task colorTransitionCoroutine;

    // Raised with false each time a guard sees the bearer.
    static inline Event<bool> MissionFailedGuardSpotted;

    // One look round, as the guard does every ScanSeconds.
    void FindVisibleNPCs();
    ViewCastInfo ViewCast(float yawDegrees) const;

    // The cone's object, its corners in the guard's space, and its colour now.
    engine::Object* Cone() const;
    const std::vector<engine::Vec3>& ConeCorners() const { return corners; }
    engine::Color CurrentColor() const;

private:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    void SetupVisionCone();
    void DrawFieldOfView();
    void AttackNPC() const;
    void ShowExclamationIcon() const;
    void SetColor(engine::Color color) const;
    void Recolour(Routine routine);

    // The ray runs at chest height, so that neither the ground nor a low kerb hides anyone.
    engine::Vec3 Eye() const;
    bool IsCharacterPart(const engine::Object& object) const;

    Routine FindTargetsWithDelay(float delay);
    Routine FlashAlertColor();
    Routine GraduallyChangeColor(engine::Color target);

    Handle<engine::Object> cone;
    std::vector<engine::Vec3> corners;
};

} // namespace TOVRENNA_FILES::Scripts
