/*
 * Builds a dog or a cat from a handful of proportions, as one skinned mesh on seven bones with an
 * Animator to move them. AnimalModel first places the joints and then shapes each part around
 * them, bound to a single bone. BuildAnimal creates the bone objects at those same joints and
 * gives the Animator a function that writes poses onto them. Poses come from the clip text through
 * ToPose, which speaks of hip height in leg lengths, so the same clips fit long and short legs.
 */
#include "engine/animation/animal.h"

#include "engine/render/mesh_renderer.h"
#include "engine/storage/resources.h"

#include <cmath>

namespace engine {
namespace {

// The order matters. Both name tables are indexed by it, Body comes first because the other bones
// hang from it, and the legs run from 3 to 6 so that an odd number is a left leg and one below
// BackL a front leg.
enum AnimalBone { Body, Head, Tail, FrontL, FrontR, BackL, BackR, AnimalBoneCount };
constexpr const char* BoneWords[] = {"body", "head", "tail", "frontL", "frontR", "backL", "backR"};
constexpr const char* BoneNames[] = {"Body", "Head", "Tail", "Front.L", "Front.R", "Back.L", "Back.R"};

constexpr uint32_t Ink = 0x2B2230, Pink = 0xF08F9C;

// The body turns about the hips, so that sitting is one pitch. A pose gives the height of the hips in leg lengths,
// over the thickness of the belly.
constexpr float HipsBack = -0.16f, Belly = 0.12f;

class AnimalModel {
public:
    explicit AnimalModel(const AnimalLook& look) : look(look), isCat(look.kind == AnimalLook::Kind::Cat)
    {
        // The height of the back when standing: with legs at 1 it is 0.12 + 0.24 = 0.36.
        // BuildAnimal's pose function arrives at the same height for a root.y of 1, so the
        // standing pose matches the mesh.
        const float back = Belly + LegLength();
        joints = {Vec3(0, back, HipsBack), Vec3(0, back + 0.1f, 0.22f), Vec3(0, back + 0.07f, -0.27f)};
        for (int leg = FrontL; leg <= BackR; ++leg)
            joints[leg] = {(leg % 2 ? -0.075f : 0.075f) * look.girth, back - 0.02f, leg < BackL ? 0.15f : -0.18f};
    }

    float LegLength() const { return 0.24f * look.legs; }

    Mesh Build()
    {
        Trunk();
        // The joint lies below and behind the middle of the head, so the head nods from the neck
        // and does not spin about its own center.
        mesh.Bind(BoneWeights::Of(Head)).At(joints[Head] + Vec3(0, 0.08f, 0.06f), NoRotation, [this] { Face(); });
        mesh.Bind(BoneWeights::Of(Tail)).At(joints[Tail], NoRotation, [this] { Brush(); });
        for (int leg = FrontL; leg <= BackR; ++leg)
            Leg(leg);
        return mesh.Finish();
    }

    // Measured in the model's own space, before look.size, which scales the skeleton instead.
    std::array<Vec3, AnimalBoneCount> joints;

private:
    bool Is(AnimalLook::Markings markings) const { return look.markings == markings; }
    Color Muzzle() const
    {
        return Is(AnimalLook::Markings::Bib) || Is(AnimalLook::Markings::Mask) ? look.patches : look.coat;
    }

    // Markings are painted by where a point lies: along the spine from 0 at the rump, and round from 0 underneath.
    bool IsPatch(int along, int round) const
    {
        // Folds both flanks onto one count: 3 and 13 both give 3, and 8 is the line of the back. A
        // bib therefore reaches up to 4 at the chest, where along exceeds 11, and only up to 2
        // behind it.
        const int fromBelly = std::min(round, 16 - round);
        switch (look.markings) {
        case AnimalLook::Markings::Bib: return fromBelly < (along > 11 ? 5 : 3);
        case AnimalLook::Markings::Saddle: return fromBelly > 4 && along > 2 && along < 11;
        // Shifts the spots from ring to ring: ring 0 has them at round 0, 5 and 10, ring 2 at 1, 6
        // and 11. Odd rings stay plain.
        case AnimalLook::Markings::Spots: return (along * 2 + round) % 5 == 0 && along % 2 == 0;
        case AnimalLook::Markings::Stripes: return fromBelly > 3 && along % 2 == 0;
        default: return false;
        }
    }

    void Trunk()
    {
        const float thickness = (isCat ? 0.115f : 0.13f) * look.girth;
        mesh.Bind(BoneWeights::Of(Body)).Sheet(16, 14, [&](int round, int along) {
            // The cosine takes t from -1 at the rump to 1 at the chest and crowds the rings at the
            // ends, where the outline curves most. The fourth power keeps the barrel full, still
            // about 0.97 of its thickness at t = 0.5. The max keeps rounding from putting a
            // negative number under the root.
            const float t = -std::cos(glm::radians(180.f * along / 14)), angle = glm::radians(360.f * round / 16);
            const float radius = thickness * std::sqrt(std::max(1 - t * t * t * t, 0.f)) * (1 + 0.08f * t);
            mesh.Paint(IsPatch(along, round) ? look.patches : look.coat);
            return mesh.Dab({radius * std::sin(angle), joints[Body].y - radius * std::cos(angle), 0.29f * t - 0.01f});
        });
        // Placed at the neck but drawn while Body is still bound, so the ring stays with the trunk
        // when the head turns.
        mesh.Paint(isCat ? 0x4F8DF0 : 0xE2504C).At(joints[Head] - Vec3(0, 0.02f, 0), Euler(38, 0, 0), [this] {
            mesh.Torus(Vec3(0), 0.095f, 0.035f, 12).Paint(0xFFD24D).Sphere({0, -0.015f, 0.12f}, 0.022f, 6);
        });
    }

    void Face()
    {
        mesh.Paint(look.coat).Ellipsoid(Vec3(0), {isCat ? 0.155f : 0.14f, 0.13f, 0.13f}, 14);
        // Muzzle, nose and tongue are all placed from this one depth, so they move together when
        // the snout changes.
        const float tip = 0.125f + 0.09f * look.snout;
        mesh.Paint(Muzzle()).Ellipsoid({0, -0.045f, tip - 0.085f}, {0.072f, 0.055f, 0.09f}, 10);
        mesh.Paint(isCat ? Pink : Ink)
            .Ellipsoid({0, -0.02f, tip - 0.004f}, Vec3(0.028f, 0.02f, 0.02f) * (isCat ? 0.6f : 1.f), 8);
        if (!isCat)
            mesh.Paint(Pink).Ellipsoid({0, -0.092f, tip - 0.045f}, {0.024f, 0.026f, 0.016f}, 6);
        // EyeAndEar is modeled for the +x side only; a scale of -1 mirrors it to the other.
        for (const float side : {-1.f, 1.f})
            mesh.At(Vec3(0), NoRotation, {side, 1, 1}, [this] { EyeAndEar(); });
    }

    void EyeAndEar()
    {
        if (isCat)
            mesh.Paint(0xB7DB62).Ellipsoid({0.064f, 0.022f, 0.107f}, {0.032f, 0.034f, 0.016f}, 10);
        mesh.Paint(Ink).Ellipsoid({0.062f, 0.026f, 0.113f}, {isCat ? 0.017f : 0.022f, 0.027f, 0.016f}, 8);
        mesh.Paint(0xFFFFFF).Sphere({0.069f, 0.038f, 0.125f}, 0.008f, 5);
        for (int whisker = 0; whisker < (isCat ? 2 : 0); ++whisker)
            mesh.Cylinder({0.05f, -0.045f, 0.125f}, {0.2f, -0.02f - 0.045f * whisker, 0.11f}, 0.003f, 3);

        mesh.Paint(Is(AnimalLook::Markings::Bib) || Is(AnimalLook::Markings::None) ? Mix(look.coat, {}, 0.16f)
                                                                                   : look.patches);
        if (look.ears == AnimalLook::Ears::Hanging) {
            mesh.At({0.14f, 0, -0.01f}, Euler(0, 0, 16), [this] {
                mesh.Ellipsoid(Vec3(0), {0.028f, 0.1f, 0.062f}, 8);
            });
            return;
        }
        // A folded ear is the pointed one pitched by 50 degrees and cut to 0.7 of its height.
        const bool folded = look.ears == AnimalLook::Ears::Folded;
        mesh.At({0.085f, 0.085f, 0}, Euler(folded ? 50 : 0, 0, -24), {1, folded ? 0.7f : 1, 0.5f}, [this] {
            mesh.Cone(Vec3(0), {0, 0.135f, 0}, 0.062f, 0.008f, 8)
                .Paint(Pink)
                .Cone({0, 0, 0.04f}, {0, 0.1f, 0.02f}, 0.036f, 0, 6);
        });
    }

    void Brush()
    {
        // The tail's course from t = 0 at the root to 1 at the tip. A cat's swings out furthest
        // near t = 0.6 and comes forward again, while a dog's goes steadily back and up.
        const auto at = [this](float t) {
            return (isCat ? Vec3(0, 0.3f * t * t + 0.06f * t, -0.14f * std::sin(2.6f * t))
                          : Vec3(0, 0.16f * t * t + 0.04f * t, -0.17f * t)) *
                   look.tail;
        };
        const auto radius = [this](float t) { return (isCat ? 0.027f : 0.036f - 0.016f * t) * look.girth; };
        // Neighboring pieces share their end point and radius, so the tail has no gaps. The last
        // quarter carries the patch color.
        for (int part = 0; part < 4; ++part) {
            const float from = part / 4.f, to = from + 0.25f;
            mesh.Paint(part == 3 && !Is(AnimalLook::Markings::None) ? look.patches : look.coat);
            mesh.Capsule(at(from), at(to), radius(from), radius(to), 6);
        }
    }

    void Leg(int leg)
    {
        // The paw's center is as high as its vertical radius, so the sole touches y = 0.
        const Vec3 paw(joints[leg].x, 0.034f, joints[leg].z);
        mesh.Bind(BoneWeights::Of(leg)).Paint(look.coat);
        mesh.Capsule(joints[leg], paw + Vec3(0, 0.01f, 0), (leg < BackL ? 0.052f : 0.068f) * look.girth, 0.034f, 8);
        mesh.Paint(Muzzle()).Ellipsoid(paw + Vec3(0, 0, 0.015f), {0.042f, 0.034f, 0.054f}, 8);
    }

    const AnimalLook& look;
    bool isCat;
    MeshBuilder mesh;
};

Pose ToPose(const PoseWords& words)
{
    Pose pose;
    for (int bone = Body; bone < AnimalBoneCount; ++bone) {
        // Words that a pose leaves out read as zeros: the bone stays unturned and the hips at
        // standing height. A "rise" of -0.5 with legs at 1 lowers the hips from 0.36 to 0.24.
        const auto angles = words.Of(BoneWords[bone]);
        pose.rotations[bone] = Euler(angles[0], angles[1], angles[2]);
    }
    pose.root.y = 1 + words.Of("rise")[0];
    return pose;
}

} // namespace

const AnimatorController& AnimalController()
{
    // Parsed on the first call and kept for the rest of the run, as each Animator needs its
    // controller to outlive it.
    static const auto controller =
        AnimatorController::Parse(Resources::ReadText("Animations/Animal.clips").value(), ToPose);
    return controller;
}

Animator& BuildAnimal(Object& object, const AnimalLook& look)
{
    AnimalModel model(look);
    Object& skeleton = Object::Create("Armature", &object);
    skeleton.SetLocalScale(Vec3(look.size));
    MeshRenderer& renderer = skeleton.Add<MeshRenderer>(model.Build());

    std::array<Handle<Object>, AnimalBoneCount> bones;
    for (int bone = Body; bone < AnimalBoneCount; ++bone) {
        bones[bone] = Object::Create(BoneNames[bone], bone == Body ? &skeleton : bones[Body].Get());
        // The joints are in model space, but all bones except Body are its children, so its
        // position is taken off theirs.
        bones[bone]->SetLocalPosition(model.joints[bone] - (bone == Body ? Vec3(0) : model.joints[Body]));
        // The bones are unturned when the mesh is bound, so moving back by the joint is the whole
        // inverse.
        Mat4 inverseBindPose(1);
        inverseBindPose[3] = glm::vec4(-model.joints[bone], 1);
        renderer.bones.push_back({bones[bone], inverseBindPose});
    }
    // Captures handles and the leg length by value, because the model and the array end with this
    // function while the poses go on.
    return object.Add<Animator>(AnimalController(), [bones, legLength = model.LegLength()](const Pose& pose) {
        for (int bone = Body; bone < AnimalBoneCount; ++bone)
            bones[bone]->SetLocalRotation(pose.rotations[bone]);
        bones[Body]->SetLocalPosition({0, Belly + pose.root.y * legLength, HipsBack});
    });
}

} // namespace engine
