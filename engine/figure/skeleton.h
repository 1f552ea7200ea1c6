#pragma once

#include <array>
#include <string_view>

namespace engine {

// The bones of every figure, as objects below the one that carries the Figure component:
//
//   BakedModel
//     Armature                              on the ground between the feet; the place for an animator
//       Root                                the pelvis, 0.80 m up on an average adult
//         Spine1 > Chest > Neck > Head > male_head or female_head (the middle of the face)
//                  Chest > Shoulder.L > Forearm.L > Hand.L > LeftHandHolder (the middle of the grip)
//                  Chest > Shoulder.R > Forearm.R > Hand.R > RightHandHolder
//         Thigh.L > Shin.L > Foot.L
//         Thigh.R > Shin.R > Foot.R
//
// At rest the figure stands facing +z with its right side at +x. The arms hang 12 degrees out with the palms to the
// thighs, and no bone is rotated. A pose is therefore one Euler(pitch, yaw, roll) per bone, and fits every body:
//
//   pitch  positive bows the spine and the head, and swings a limb backwards. So a thigh or an arm is raised forwards
//          by a negative pitch, an elbow bends by a negative one and a knee by a positive one.
//   yaw    positive turns to the figure's right.
//   roll   positive lifts the right arm or leg sideways and tilts the head to the left; negative lifts the left ones.
//
// "Shoulder" is the upper arm. The figure sets the bones' local positions whenever the body changes, so a pose that
// moves the pelvis starts from Figure::RestPosition(Bone::Root) and scales its offset by Figure::Stature().
// An average adult is 1.74 m tall, with knees at 0.43 m, shoulders at 1.20 m and the middle of the face at 1.53 m.
enum class Bone {
    Root,
    Spine1,
    Chest,
    Neck,
    Head,
    ShoulderL,
    ForearmL,
    HandL,
    ShoulderR,
    ForearmR,
    HandR,
    ThighL,
    ShinL,
    FootL,
    ThighR,
    ShinR,
    FootR,
};
inline constexpr int BoneCount = static_cast<int>(Bone::FootR) + 1;

struct BoneLink {
    std::string_view name;
    Bone parent;
};

// In the order of Bone, parents first. The root is its own parent.
inline constexpr std::array<BoneLink, BoneCount> Skeleton{{
    {"Root", Bone::Root},
    {"Spine1", Bone::Root},
    {"Chest", Bone::Spine1},
    {"Neck", Bone::Chest},
    {"Head", Bone::Neck},
    {"Shoulder.L", Bone::Chest},
    {"Forearm.L", Bone::ShoulderL},
    {"Hand.L", Bone::ForearmL},
    {"Shoulder.R", Bone::Chest},
    {"Forearm.R", Bone::ShoulderR},
    {"Hand.R", Bone::ForearmR},
    {"Thigh.L", Bone::Root},
    {"Shin.L", Bone::ThighL},
    {"Foot.L", Bone::ShinL},
    {"Thigh.R", Bone::Root},
    {"Shin.R", Bone::ThighR},
    {"Foot.R", Bone::ShinR},
}};

} // namespace engine
