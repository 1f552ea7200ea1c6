/*
 * Keeps a clip's keys and works out the pose between them. AddKey turns each new key's quaternions
 * to the same side as the key before, and Sample relies on this when it runs a cubic through four
 * neighbouring keys, number by number. Sample finds its key by binary search, so keys must be
 * added in rising time, and there must be at least one.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Zero at a turning point or a hold, so that the curve stays between its keys.
float Slope(float before, float after)
{
    // The harmonic mean leans to the gentler side: 1 and 3 give 1.5, not 2. The sign test also
    // keeps the sum in the divisor from being zero.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

// A cubic from b to c, shaped by their neighbours.
float Curve(float a, float b, float c, float d, float t)
{
    const float rise = c - b, leaving = Slope(b - a, rise), arriving = Slope(rise, d - c);
    return b + t * (leaving + t * (3 * rise - 2 * leaving - arriving + t * (leaving + arriving - 2 * rise)));
}

} // namespace

Pose Blend(const Pose& from, const Pose& to, float t)
{
    Pose pose;
    for (int bone = 0; bone < Pose::MaxBones; ++bone)
        pose.rotations[bone] = glm::slerp(from.rotations[bone], to.rotations[bone], t);
    pose.root = glm::mix(from.root, to.root, t);
    pose.seatHeight = glm::mix(from.seatHeight, to.seatHeight, t);
    return pose;
}

// Of the two quaternions for a turn, the one nearer to the last key's is the short way there.
void Clip::AddKey(float time, Pose pose)
{
    const Pose before = keys.empty() ? Pose() : keys.back().pose;
    for (int bone = 0; bone < Pose::MaxBones; ++bone)
        if (glm::dot(pose.rotations[bone], before.rotations[bone]) < 0)
            pose.rotations[bone] = -pose.rotations[bone];
    keys.push_back({time, pose});
}

Pose Clip::Sample(float time) const
{
    const int count = static_cast<int>(keys.size());
    time = loops ? time - std::floor(time) : std::min(time, 1.f);
    // The last key at or before the time, or -1 before the first, which then holds its pose.
    const int at = static_cast<int>(std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin()) - 1;
    if (count == 1 || at < 0 || (!loops && at == count - 1))
        return keys[std::max(at, 0)].pose;

    const auto near = [&](int step) -> const Pose& {
        return keys[loops ? (at + step + count) % count : std::clamp(at + step, 0, count - 1)].pose;
    };
    const Pose &a = near(-1), &b = near(0), &c = near(1), &d = near(2);
    // A loop's last stretch ends at 1, where the first key returns: with keys at 0 and 0.5, time
    // 0.75 is halfway from the second back to the first.
    const float t = (time - keys[at].time) / ((at + 1 < count ? keys[at + 1].time : 1) - keys[at].time);

    Pose pose;
    for (int bone = 0; bone < Pose::MaxBones; ++bone) {
        const Quat &qa = a.rotations[bone], &qb = b.rotations[bone], &qd = d.rotations[bone];
        // AddKey never compared the last key with the first, so the step that closes a loop may
        // still need its sign turned.
        const Quat qc = glm::dot(qb, c.rotations[bone]) < 0 ? -c.rotations[bone] : c.rotations[bone];
        pose.rotations[bone] = glm::normalize(Quat(Curve(qa.w, qb.w, qc.w, qd.w, t), Curve(qa.x, qb.x, qc.x, qd.x, t),
                                                   Curve(qa.y, qb.y, qc.y, qd.y, t), Curve(qa.z, qb.z, qc.z, qd.z, t)));
    }
    for (int axis = 0; axis < 3; ++axis)
        pose.root[axis] = Curve(a.root[axis], b.root[axis], c.root[axis], d.root[axis], t);
    pose.seatHeight = Curve(a.seatHeight, b.seatHeight, c.seatHeight, d.seatHeight, t);
    return pose;
}

} // namespace engine
