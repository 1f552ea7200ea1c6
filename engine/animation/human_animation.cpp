/*
 * Turns the words of a key pose into bone rotations, and shows the blended result on a figure.
 * ToPose sets the trunk first, then PoseSide solves each arm from its hand's place and each leg
 * from its angles. The leg that reaches lowest decides how high the pelvis stands. HumanController
 * hands ToPose to the parser, and AnimatorOf connects an animator to Show for the body and
 * MoveFace for the face.
 */
#include "engine/animation/human_animation.h"

#include "engine/figure/figure.h"
#include "engine/storage/resources.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The average adult, on whom the clips are written.
constexpr float PelvisHeight = 0.80f;
// With these lengths, 0.80 - 0.04 - 0.33 - 0.35 leaves 0.08 between ankle and ground.
constexpr float HipDrop = 0.04f, HipWidth = 0.09f, Thigh = 0.33f, Shin = 0.35f;
constexpr float UpperArm = 0.24f, Forearm = 0.29f;
constexpr float RestingArmAngle = 12;
const Vec3 ShoulderJoint{0.19f, 1.24f, 0};
const Vec3 Down{0, -1, 0};

Quat Angles(std::array<float, 4> degrees, float share = 1)
{
    return Euler(degrees[0] * share, degrees[1] * share, degrees[2] * share);
}

// A reflection in the plane x = 0 keeps the turn about x and reverses those about y and z.
Quat Mirrored(Quat rotation)
{
    return {rotation.w, rotation.x, -rotation.y, -rotation.z};
}

// Counts down a limb from its first bone, so the bones of each arm and leg must follow one another
// in Bone.
Quat& At(Pose& pose, Bone bone, int below = 0)
{
    return pose.rotations[static_cast<int>(bone) + below];
}

// The turn that points a resting right arm's bone along a direction, with the elbow's hinge on a given axis.
Quat PointArm(Vec3 direction, Vec3 hinge)
{
    // Euler acts first and swings the resting arm to hang straight down; the matrix then takes
    // down to the direction and x to the hinge. The two must be unit vectors at right angles, or
    // the matrix is no pure rotation.
    return glm::quat_cast(glm::mat3(hinge, -direction, glm::cross(direction, hinge))) * Euler(0, 0, -RestingArmAngle);
}

// Shoulder and elbow of a right arm whose hand is at a point. The elbow hangs down and back unless it is flared out.
std::pair<Quat, Quat> Reach(std::array<float, 4> words)
{
    const Vec3 toHand = Vec3(words[0], words[1], words[2]) - ShoulderJoint;
    const Vec3 line = Normalized(toHand);
    // Shoulder, elbow and hand must form a triangle, or the root below would be of a negative
    // number. A hand out of reach is only pointed at, with the arm almost straight.
    const float length = std::clamp(glm::length(toHand), 0.1f, UpperArm + Forearm - 0.002f);
    const Vec3 hint(0.35f + 2 * words[3], -0.7f, -0.6f + std::max(line.y, 0.f));
    // Taking away the hint's part along the line leaves the direction, square to it, in which the
    // elbow sticks out.
    const Vec3 bend = Normalized(hint - line * glm::dot(hint, line));

    // By the law of cosines, how far along the line the elbow lies. For a length of 0.4 it is
    // (0.0576 - 0.0841 + 0.16) / 0.8, about 0.167, and the elbow then stands about 0.173 off the
    // line.
    const float along = (UpperArm * UpperArm - Forearm * Forearm + length * length) / (2 * length);
    const Vec3 elbow = line * along + bend * std::sqrt(UpperArm * UpperArm - along * along);
    const Vec3 hinge = glm::cross(line, bend);
    const Quat upper = PointArm(Normalized(elbow), hinge);
    // The forearm's turn is found in the body's space, so the upper arm's is taken out to make it
    // relative to its parent.
    return {upper, glm::inverse(upper) * PointArm(Normalized(line * length - elbow), hinge)};
}

// Poses one side as if it were the right, and tells how far below the pelvis its foot or knee reaches.
float PoseSide(const PoseWords& words, char side, Pose& pose)
{
    // Returns the rotation as stored, after any mirroring, so that the leg's chain below is
    // followed on its true side.
    const auto place = [&](Bone left, Bone right, int below, Quat rotation) {
        At(pose, side == 'R' ? right : left, below) = side == 'R' ? rotation : Mirrored(rotation);
        return At(pose, side == 'R' ? right : left, below);
    };
    const std::string suffix(1, side);
    const auto arm = words.Has("arm" + suffix) ? words.Of("arm" + suffix) : std::array{0.28f, 0.73f, 0.04f, 0.f};
    const auto [shoulder, elbow] = Reach(arm);
    place(Bone::ShoulderL, Bone::ShoulderR, 0, shoulder);
    place(Bone::ShoulderL, Bone::ShoulderR, 1, elbow);
    place(Bone::ShoulderL, Bone::ShoulderR, 2, Angles(words.Of("wrist" + suffix)));

    const auto [lift, knee, spread, turn] = words.Of("leg" + suffix);
    // The hip must already be in the pose, as the reach of the leg depends on its tilt.
    const Quat pelvis = At(pose, Bone::Root);
    const Quat thigh =
        pelvis * place(Bone::ThighL, Bone::ThighR, 0, Euler(0, 0, spread) * Euler(-lift, 0, 0) * Euler(0, turn, 0));
    const Quat shin = thigh * place(Bone::ThighL, Bone::ThighR, 1, Euler(knee, 0, 0));

    // The sole stays level as far as an ankle allows.
    const float slope = words.Of("hip")[0] - lift + knee;
    // With the hip level, a lift of 30 and a knee of 50 tip the shin by 20, and the ankle takes
    // back 20. A tilt of 90 is taken back by only 35.
    place(Bone::ThighL, Bone::ThighR, 2, Euler(std::clamp(-slope, -35.f, 35.f), 0, 0));

    constexpr float Ankle = PelvisHeight - HipDrop - Thigh - Shin, Kneecap = 0.06f;
    const Vec3 kneeAt = pelvis * Vec3(side == 'R' ? HipWidth : -HipWidth, -HipDrop, 0) + thigh * Down * Thigh;
    // A straight leg gives 0.80 by the foot and 0.43 by the knee, so the foot counts. When the
    // shin folds up behind, the knee is lower and carries the body.
    return std::max(Ankle - (kneeAt + shin * Down * Shin).y, Kneecap - kneeAt.y);
}

Pose ToPose(const PoseWords& words)
{
    Pose pose;
    At(pose, Bone::Root) = Angles(words.Of("hip"));
    At(pose, Bone::Spine1) = At(pose, Bone::Chest) = Angles(words.Of("spine"), 0.5f);
    At(pose, Bone::Neck) = Angles(words.Of("head"), 0.35f);
    At(pose, Bone::Head) = Angles(words.Of("head"), 0.65f);
    const float leftReach = PoseSide(words, 'L', pose);
    const float standing = std::max(leftReach, PoseSide(words, 'R', pose));

    const auto move = words.Of("move");
    const float height = words.Of("height")[0];
    // A height above zero replaces the one found from the legs; move is added to either.
    pose.root = Vec3(move[0], move[1] + (height > 0 ? height : standing), move[2]);
    pose.seatHeight = words.Of("seat")[0] * SeatHeight;

    // Sides are exchanged first and every bone reflected after, so the bones of the middle, which
    // have no partner, turn over too.
    if (words.IsMirrored()) {
        for (int below = 0; below < 3; ++below) {
            std::swap(At(pose, Bone::ShoulderL, below), At(pose, Bone::ShoulderR, below));
            std::swap(At(pose, Bone::ThighL, below), At(pose, Bone::ThighR, below));
        }
        std::ranges::transform(pose.rotations, pose.rotations.begin(), Mirrored);
        pose.root.x = -pose.root.x;
    }
    return pose;
}

void Show(Figure& figure, const Pose& pose)
{
    for (int bone = 0; bone < BoneCount; ++bone)
        figure.BoneObject(static_cast<Bone>(bone)).SetLocalRotation(pose.rotations[bone]);
    // A figure whose pelvis rests at 0.60 gets three quarters of the clip's root movement.
    const Vec3 root = pose.root * (figure.RestPosition(Bone::Root).y / PelvisHeight);
    figure.BoneObject(Bone::Root).SetLocalPosition(root + Axis::Up * pose.seatHeight);
}

void MoveFace(Figure& figure, std::string_view event)
{
    constexpr std::pair<std::string_view, Emotion> Faces[] = {
        {"Smile", Emotion::Smile},           {"Talk", Emotion::Talk},   {"Surprise", Emotion::Surprise},
        {"Thoughtful", Emotion::Thoughtful}, {"Angry", Emotion::Angry}, {"Eat", Emotion::Eat}};
    // A face that is already playing is not started again, and an event with another name passes
    // without effect.
    for (const auto& [name, emotion] : Faces)
        if (event == name && figure.PlayingEmotion() != emotion)
            figure.PlayEmotion(emotion, 4);
}

} // namespace

const AnimatorController& HumanController()
{
    // Read and parsed at the first call and shared by all figures. If parsing throws, the next
    // call tries again.
    static const auto controller =
        AnimatorController::Parse(Resources::ReadText("Animations/Human.clips").value(), ToPose);
    return controller;
}

Animator& AnimatorOf(Figure& figure)
{
    if (Animator* animator = figure.Armature().Get<Animator>())
        return *animator;
    const Handle<Figure> body = figure;
    Animator& animator =
        figure.Armature().Add<Animator>(HumanController(), [body](const Pose& pose) { Show(*body, pose); });
    // Reached only when the animator has just been added, so the face is subscribed once however
    // often this is called.
    animator.ClipEvent.Subscribe(figure, [body](const std::string& event) { MoveFace(*body, event); });
    return animator;
}

} // namespace engine
