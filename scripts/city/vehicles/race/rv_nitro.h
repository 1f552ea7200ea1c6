#pragma once

#include "engine/core/color.h"
#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

namespace engine {
class AudioClip;
}

namespace TOVRENNA_FILES::Scripts {

// A spinning nitro canister on the road. A car that drives through it takes its nitro; it then hides for a moment
// and comes back.
class RVNitroSetup : public engine::Component {
public:
    static constexpr const char* Template = "Prefabs/Cars/Race/NitroPickup";
    static constexpr std::string_view PickUpClip = "Audio/Cars/NitroPickup";

    float NitroValue = 30;
    float RotationSpeed = 1.5f;
    const engine::AudioClip* PickUpSound = nullptr;
    bool Reset = false;
    float ResetTime = 1.5f;

private:
    void Awake() override;
    void FixedUpdate() override;
    Routine ResetNitro();
};

// Keeps one pickup at its own place: a first attempt after Starttime, then one every DelayTime seconds, each making a
// new pickup only when the last one is gone.
class RVNitroManager : public engine::Component {
public:
    std::string nitroprefab = RVNitroSetup::Template;
    float Starttime = 0.5f;
    float DelayTime = 3;
    // A scene editor marks the spawner with a wire sphere of this radius in _GizmosColor while ShowGizmos is set. This
    // game has no scene editor and its tracks are laid by builder code, so nothing draws the mark in play.
    static constexpr float GizmoRadius = 0.8f;
    bool ShowGizmos = true;
    engine::Color _GizmosColor{1, 1, 1, 1};
    Handle<engine::Object> nitorobj;

    void spawnme();

private:
    void Start() override;
    Routine Spawning();
};

// Where the track's builder puts a pickup: an offset from its spawner. It does nothing in the running game.
class RVNitroPlacer : public engine::Component {
public:
    engine::Vec3 OffsetVector{0};
    Handle<engine::Object> Nitromanager;
    bool done = false;
};

} // namespace TOVRENNA_FILES::Scripts
