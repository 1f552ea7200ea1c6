#pragma once

#include "engine/scene/object.h"

#include <optional>

namespace engine {

// Moves its camera's object: it trails a target from a fixed direction, and trembles when shaken.
class FollowCamera : public Component {
public:
    // Without a target the camera stays where it is put, and can still be shaken.
    Handle<Object> target;

    // It looks at the target plus the offset, from that far back along its own forward.
    Vec3 offset{0, 1, 0};
    float distance = 6;

    // About how many seconds it lags behind.
    float damping = 0.25f;
    // It trails on real time, so that it still comes after its target while the game's time stands still.
    bool onRealTime = false;

    // It frames where the target will be that many seconds on, at the pace it moves; 0 frames where it is.
    float lookAhead = 0;
    // The share of that lead taken across the picture, as against up and down it: a picture narrower than it is tall
    // has little room to lead a target that walks across it, and swings from side to side when the target turns.
    float sidewaysLead = 1;

    void SnapToTarget();
    // Where it comes to rest once the target stands still: the lead and the lag gone. Nowhere without a target.
    std::optional<Vec3> SettledPlace() const;

    // A stronger shake takes over from a weaker one. The strength is in metres.
    void Shake(float strength, float seconds);
    // A shake of so many swings along the world's axes, fading out to nothing, each axis reaching as far as its part of
    // the strength; each swing turns from the last by up to `randomness` degrees. It adds to the plain shake above, and
    // a new one replaces one still running.
    void Shake(Vec3 strength, float seconds, int vibrato, float randomness);

private:
    void LateUpdate() override;
    Vec3 RestingPlace() const;
    Vec3 WantedLead() const;
    void TrackPace(float seconds);

    Vec3 tremor{0};
    Vec3 lastTargetPlace{0};
    Vec3 targetVelocity{0};
    Vec3 lead{0};
    const Object* paceOf = nullptr;
    float shakeStrength = 0;
    float shakeDecay = 0;
    Vec3 swing{0};
    Task swingShake;
};

} // namespace engine
