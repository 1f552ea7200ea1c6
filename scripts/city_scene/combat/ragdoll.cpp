#include "scripts/city_scene/combat/ragdoll.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/figure/figure.h"
#include "engine/navigation/nav_agent.h"
#include "engine/quest/message_bus.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/city/crime_scenes/fight_club/fight_club.h"
#include "scripts/city/police/police_chase.h"
#include "scripts/city/police/police_officer.h"
#include "scripts/city/vehicles/vehicle_collision_helper.h"
#include "scripts/city_scene/characters/character_animation_manager.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/characters/scene_character.h"
#include "scripts/city_scene/combat/combat_agent.h"
#include "scripts/city_scene/combat/combat_mode_manager.h"
#include "scripts/city_scene/combat/combat_sounds_helper.h"
#include "scripts/city_scene/combat/shooting_ai_script.h"
#include "scripts/city_scene/movement/mover.h"
#include "scripts/city_scene/movement/scroll_zoom.h"
#include "scripts/city_scene/pedestrians/pedestrian_service.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/city_scene/state_machine/character_state_machine.h"
#include "scripts/city_scene/traffic/traffic_system.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/scenes/scene_helper_service.h"
#include "scripts/relationships/death/death_service.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {

using engine::ColliderShape;
using engine::Object;
using engine::Vec3;

namespace {

// In the fight club a blow draws blood: a spurt or a spray from where it landed, or a burst from the player's face.
constexpr const char* BloodSpurtPath = "Prefabs/Combat/BloodSpurt";
constexpr const char* BloodSprayPath = "Prefabs/Combat/BloodSpray";
constexpr const char* PlayersBloodPath = "Prefabs/Combat/PlayersBlood";
constexpr const char* FightersBlood[] = {BloodSpurtPath, BloodSprayPath};
// A little in front of the hit point, out of the body that it would otherwise start inside.
constexpr Vec3 BloodOffset{0, 0, 0.15f};
constexpr float BloodSeconds = 3;

engine::Prefab BloodTemplate(const char* path, engine::ParticleStyle style)
{
    return {path, [style](Object& root) {
                root.Add<engine::ParticleEmitter>(style);
                root.DestroyAfter(BloodSeconds);
            }};
}

constexpr engine::Color Blood = engine::Color::FromHex(0xA3141C), DarkBlood = engine::Color::FromHex(0x6E0B12);

const engine::Prefab BloodTemplates[] = {
    BloodTemplate(BloodSpurtPath, {.colors = {Blood, DarkBlood},
                                   .size = 0.035f,
                                   .lifeSeconds = 0.45f,
                                   .glow = 0,
                                   .velocity = {0, 0.8f, 1.2f},
                                   .scatter = 0.7f,
                                   .gravity = 6,
                                   .firstBurst = 10}),
    BloodTemplate(BloodSprayPath, {.colors = {Blood, DarkBlood},
                                   .size = 0.025f,
                                   .lifeSeconds = 0.35f,
                                   .glow = 0,
                                   .velocity = {0, 0.4f, 0.6f},
                                   .scatter = 1.6f,
                                   .gravity = 5,
                                   .firstBurst = 16}),
    BloodTemplate(PlayersBloodPath, {.colors = {Blood, DarkBlood},
                                     .size = 0.03f,
                                     .lifeSeconds = 0.4f,
                                     .glow = 0,
                                     .velocity = {0, 0.6f, 0},
                                     .scatter = 1.2f,
                                     .gravity = 6,
                                     .firstBurst = 12}),
};

// The blood goes with the character and turns as it does, and is gone after three seconds.
void Bleed(Object& character, const char* path, Vec3 at)
{
    if (Object* blood = engine::Prefab::Spawn(path, &character)) {
        blood->SetPosition(at);
        blood->SetRotation(character.Rotation());
    }
}

int LargestComponent(Vec3 p)
{
    p = glm::abs(p);
    return p.z > std::max(p.x, p.y) ? 2 : p.y > p.x ? 1 : 0;
}

int SmallestComponent(Vec3 p)
{
    p = glm::abs(p);
    return p.z < std::min(p.x, p.y) ? 2 : p.y < p.x ? 1 : 0;
}

// The axis along which a point lies furthest, and how far along it, with its sign.
void CalculateDirection(Vec3 p, int& direction, float& distance)
{
    direction = LargestComponent(p);
    distance = p[direction];
}

// The signed unit axis that is nearest to a direction.
Vec3 CalculateDirectionAxis(Vec3 p)
{
    int direction = 0;
    float distance = 0;
    CalculateDirection(p, direction, distance);
    Vec3 axis(0);
    axis[direction] = distance > 0 ? 1 : -1;
    return axis;
}

// Splits a vector into its part along a normal and the part across it.
void DecomposeVector(Vec3& normalCompo, Vec3& tangentCompo, Vec3 outwardDir, Vec3 outwardNormal)
{
    const float length = glm::length(outwardNormal);
    outwardNormal = length > 1e-5f ? outwardNormal / length : Vec3(0);
    normalCompo = outwardNormal * glm::dot(outwardDir, outwardNormal);
    tangentCompo = outwardDir - normalCompo;
}

// A box in one bone's space, which starts as the point at its origin.
struct BoneBounds {
    const Object& space;
    Vec3 low{0}, high{0};

    void Grow(const Object& other)
    {
        low = glm::min(low, space.ToLocal(other.Position()));
        high = glm::max(high, space.ToLocal(other.Position()));
    }

    void GrowBelow(const Object& bone)
    {
        for (const Object* child : bone.Children()) {
            Grow(*child);
            GrowBelow(*child);
        }
    }
};

template <class Part>
void RemoveAll(const Object& bone)
{
    for (Part* part : bone.GetAllInChildren<Part>()) {
        part->SetEnabled(false);
        part->Remove();
    }
}

template <class Part>
void SwitchIfPresent(Part* part, bool isEnabled)
{
    if (part)
        part->SetEnabled(isEnabled);
}

} // namespace

void RagdollBuilderScript::AssignFigureBones(const Object& rig)
{
    pelvis = rig.FindDescendant("Root");
    leftHips = rig.FindDescendant("Thigh.L");
    leftKnee = rig.FindDescendant("Shin.L");
    leftFoot = rig.FindDescendant("Foot.L");
    rightHips = rig.FindDescendant("Thigh.R");
    rightKnee = rig.FindDescendant("Shin.R");
    rightFoot = rig.FindDescendant("Foot.R");
    leftArm = rig.FindDescendant("Shoulder.L");
    leftElbow = rig.FindDescendant("Forearm.L");
    rightArm = rig.FindDescendant("Shoulder.R");
    rightElbow = rig.FindDescendant("Forearm.R");
    middleSpine = rig.FindDescendant("Spine1");
    head = rig.FindDescendant("Head");
}

void RagdollBuilderScript::PrepareBones()
{
    if (pelvis) {
        _worldRight = pelvis->Rotation() * _right;
        _worldUp = pelvis->Rotation() * _up;
        _worldForward = pelvis->Rotation() * _forward;
    }
    _bones.clear();
    _rootBone = &_bones.emplace_back(
        BoneInfo{.name = "Pelvis", .anchor = pelvis, .colliderType = PartCollider::Box, .density = 2.5f});
    AddMirroredJoint("Hips", leftHips, rightHips, "Pelvis", _worldRight, _worldForward, -20, 70, 30,
                     PartCollider::Capsule, 0.3f, 1.5f);
    AddMirroredJoint("Knee", leftKnee, rightKnee, "Hips", _worldRight, _worldForward, -80, 0, 0, PartCollider::Capsule,
                     0.25f, 1.5f);
    AddJoint("Middle Spine", "", middleSpine, "Pelvis", _worldRight, _worldForward, -20, 20, 10, PartCollider::None, 1,
             2.5f);
    AddMirroredJoint("Arm", leftArm, rightArm, "Middle Spine", _worldUp, _worldForward, -70, 10, 50,
                     PartCollider::Capsule, 0.25f, 1);
    AddMirroredJoint("Elbow", leftElbow, rightElbow, "Arm", _worldForward, _worldUp, -90, 0, 0, PartCollider::Capsule,
                     0.2f, 1);
    AddJoint("Head", "", head, "Middle Spine", _worldRight, _worldForward, -40, 25, 25, PartCollider::None, 1, 1);
}

void RagdollBuilderScript::AddMirroredJoint(std::string_view name, const Handle<Object>& left,
                                            const Handle<Object>& right, std::string_view parent, Vec3 worldTwistAxis,
                                            Vec3 worldSwingAxis, float minLimit, float maxLimit, float swingLimit,
                                            PartCollider collider, float radiusScale, float density)
{
    AddJoint("Left " + std::string(name), name, left, parent, worldTwistAxis, worldSwingAxis, minLimit, maxLimit,
             swingLimit, collider, radiusScale, density);
    AddJoint("Right " + std::string(name), name, right, parent, worldTwistAxis, worldSwingAxis, minLimit, maxLimit,
             swingLimit, collider, radiusScale, density);
}

void RagdollBuilderScript::AddJoint(std::string name, std::string_view kind, const Handle<Object>& anchor,
                                    std::string_view parent, Vec3 worldTwistAxis, Vec3 worldSwingAxis, float minLimit,
                                    float maxLimit, float swingLimit, PartCollider collider, float radiusScale,
                                    float density)
{
    BoneInfo* parentBone = FindBone(parent);
    if (!parentBone && name.starts_with("Left"))
        parentBone = FindBone("Left " + std::string(parent));
    else if (!parentBone && name.starts_with("Right"))
        parentBone = FindBone("Right " + std::string(parent));
    BoneInfo& bone = _bones.emplace_back(BoneInfo{.name = std::move(name),
                                                  .kind = kind,
                                                  .anchor = anchor,
                                                  .parent = parentBone,
                                                  .minLimit = minLimit,
                                                  .maxLimit = maxLimit,
                                                  .swingLimit = swingLimit,
                                                  .axis = worldTwistAxis,
                                                  .normalAxis = worldSwingAxis,
                                                  .radiusScale = radiusScale,
                                                  .colliderType = collider,
                                                  .density = density});
    if (parentBone)
        parentBone->children.push_back(&bone);
}

RagdollBuilderScript::BoneInfo* RagdollBuilderScript::FindBone(std::string_view name)
{
    const auto found = std::ranges::find(_bones, name, &BoneInfo::name);
    return found == _bones.end() ? nullptr : &*found;
}

std::string RagdollBuilderScript::CheckConsistency()
{
    PrepareBones();
    for (const BoneInfo& bone : _bones) {
        const BoneInfo& first = *std::ranges::find(_bones, bone.anchor, &BoneInfo::anchor);
        if (bone.anchor && &first != &bone)
            return bone.name + " and " + first.name + " may not be assigned to the same bone.";
    }
    for (const BoneInfo& bone : _bones)
        if (!bone.anchor)
            return bone.name + " has not been assigned yet.\n";
    return "";
}

bool RagdollBuilderScript::BuildRagdoll()
{
    if (!CheckConsistency().empty())
        return false;
    Cleanup();
    BuildCapsules();
    AddBreastColliders();
    AddHeadCollider();
    const Bodies bodies = BuildBodies();
    BuildJoints(bodies);
    CalculateMass(bodies);
    return true;
}

void RagdollBuilderScript::Cleanup() const
{
    RemoveAll<engine::Joint>(*pelvis);
    RemoveAll<engine::RigidBody>(*pelvis);
    RemoveAll<engine::Collider>(*pelvis);
}

void RagdollBuilderScript::BuildCapsules() const
{
    for (const BoneInfo& bone : _bones)
        if (bone.colliderType == PartCollider::Capsule)
            BuildCapsule(bone);
}

// A limb reaches to its one child part; one without goes on in its parent's direction, as far as anything below it.
void RagdollBuilderScript::BuildCapsule(const BoneInfo& bone) const
{
    Object& anchor = *bone.anchor;
    int direction = 0;
    float distance = 0;
    if (bone.children.size() == 1) {
        CalculateDirection(anchor.ToLocal(bone.children.front()->anchor->Position()), direction, distance);
    } else {
        const Vec3 parentBone = bone.parent->anchor->Position();
        CalculateDirection(anchor.ToLocal(2.f * anchor.Position() - parentBone), direction, distance);
        if (!anchor.Children().empty()) {
            BoneBounds bounds{anchor};
            bounds.GrowBelow(anchor);
            distance = (distance > 0 ? bounds.high : bounds.low)[direction];
        }
    }

    Vec3 centre(0);
    centre[direction] = distance / 2;
    const auto given = limbRadii.find(bone.kind);
    const float radius = given != limbRadii.end() ? given->second : std::abs(distance * bone.radiusScale);
    anchor.Add<engine::Collider>(ColliderShape::Capsule(radius, std::abs(distance), centre, direction));
}

RagdollBuilderScript::Bounds RagdollBuilderScript::GetBreastBounds(const Object& relativeTo) const
{
    BoneBounds bounds{relativeTo};
    for (const auto& limb : {leftHips, rightHips, leftArm, rightArm})
        bounds.Grow(*limb);
    const Vec3 middle = (bounds.low + bounds.high) / 2.f;
    Vec3 size = bounds.high - bounds.low;
    size[SmallestComponent(size)] = size[LargestComponent(size)] / 2;
    return {middle - size / 2.f, middle + size / 2.f};
}

// Which half is below is told by the character's own up, turned into the bone's space, where the world's up would
// serve only a figure standing upright: the limbs are built at the first fall, and for a figure already tipped past
// its side the world's up would lay the pelvis box over the chest and the chest box over the hips (an obvious fault
// mended; upright, the two are the same).
RagdollBuilderScript::Bounds RagdollBuilderScript::Clip(Bounds box, const Object& relativeTo,
                                                        const Object& clipTransform, bool below) const
{
    const int axis = LargestComponent(box.high - box.low);
    const Vec3 clip = relativeTo.ToLocal(clipTransform.Position());
    const Vec3 localUp = glm::inverse(relativeTo.Rotation()) * _worldUp;
    const bool isHighAbove = glm::dot(localUp, box.high) > glm::dot(localUp, box.low);
    (isHighAbove == below ? box.low : box.high)[axis] = clip[axis];
    return box;
}

// The trunk is the box between hips and shoulders, cut in two at the middle spine.
void RagdollBuilderScript::AddBreastColliders() const
{
    for (const auto& [bone, below] : {std::pair{pelvis, false}, std::pair{middleSpine, true}}) {
        const Bounds box = Clip(GetBreastBounds(*bone), *bone, *middleSpine, below);
        bone->Add<engine::Collider>(ColliderShape::Box(glm::abs(box.high - box.low), (box.low + box.high) / 2.f));
    }
}

void RagdollBuilderScript::AddHeadCollider() const
{
    const float radius = glm::distance(leftArm->Position(), rightArm->Position()) / 4;
    int direction = 0;
    float distance = 0;
    CalculateDirection(head->ToLocal(pelvis->Position()), direction, distance);
    Vec3 centre(0);
    centre[direction] = distance > 0 ? -radius : radius;
    head->Add<engine::Collider>(ColliderShape::Sphere(radius, centre));
}

// Each body first weighs its density; CalculateMass then scales them all to the total. The bodies are given by part.
RagdollBuilderScript::Bodies RagdollBuilderScript::BuildBodies() const
{
    Bodies bodies;
    for (const BoneInfo& bone : _bones)
        bodies[&bone] = &bone.anchor->Add<engine::RigidBody>(bone.density);
    return bodies;
}

void RagdollBuilderScript::BuildJoints(const Bodies& bodies)
{
    for (BoneInfo& bone : _bones) {
        if (!bone.parent)
            continue;
        const engine::Quat toBone = glm::inverse(bone.anchor->Rotation());
        bone.joint = bone.anchor->Add<engine::Joint>(
            *bodies.at(bone.parent), engine::JointLimits{CalculateDirectionAxis(toBone * bone.axis),
                                                         CalculateDirectionAxis(toBone * bone.normalAxis),
                                                         bone.minLimit, bone.maxLimit, bone.swingLimit});
    }
}

void RagdollBuilderScript::CalculateMass(const Bodies& bodies)
{
    CalculateMassRecurse(*_rootBone, bodies);
    const float scale = totalMass / _rootBone->summedMass;
    for (const auto& [bone, body] : bodies)
        body->SetMass(body->Mass() * scale);
    CalculateMassRecurse(*_rootBone, bodies);
}

float RagdollBuilderScript::CalculateMassRecurse(BoneInfo& bone, const Bodies& bodies)
{
    float mass = bodies.at(&bone)->Mass();
    for (BoneInfo* child : bone.children)
        mass += CalculateMassRecurse(*child, bodies);
    bone.summedMass = mass;
    return mass;
}

void RagdollBuilderScript::CalculateAxes()
{
    if (pelvis && head)
        _up = CalculateDirectionAxis(pelvis->ToLocal(head->Position()));
    if (pelvis && rightElbow) {
        Vec3 removed(0), temp(0);
        DecomposeVector(temp, removed, pelvis->ToLocal(rightElbow->Position()), _up);
        _right = CalculateDirectionAxis(removed);
    }
    _forward = glm::cross(_right, _up) * (flipForward ? -1.f : 1.f);
}

namespace {

// The town's three police shooters that are out of the pool.
std::vector<Object*> OfficersOutInTown()
{
    std::vector<Object*> out;
    if (const PedestrianService* service = PedestrianService::Instance())
        for (const Handle<Object>& officer :
             {service->policeShooterAI, service->policeShooterAI2, service->policeShooterAI3})
            if (officer && officer->IsActiveInScene())
                out.push_back(officer.Get());
    return out;
}

} // namespace

RagdollOnOff& RagdollOnOff::Equip(Object& character)
{
    if (!character.Get<RagdollBuilderScript>())
        character.Add<RagdollBuilderScript>();
    if (auto* ragdoll = character.Get<RagdollOnOff>())
        return *ragdoll;
    return character.Add<RagdollOnOff>();
}

Object& RagdollOnOff::RigRoot() const
{
    const auto* character = Owner().Get<SceneCharacter>();
    return character && character->CharacterObject ? *character->CharacterObject : Owner();
}

bool RagdollOnOff::IsPlayer() const
{
    return Owner().Get<PlayerCharacter>() != nullptr;
}

void RagdollOnOff::GetRagdollBits()
{
    _ragdollColliders.clear();
    _limbsRigidbodies.clear();
    for (engine::RigidBody* body : RigRoot().GetAllInChildren<engine::RigidBody>())
        if (&body->Owner() != &Owner())
            _limbsRigidbodies.emplace_back(body);
    for (engine::Collider* collider : RigRoot().GetAllInChildren<engine::Collider>())
        if (&collider->Owner() != &Owner())
            _ragdollColliders.emplace_back(collider);
    // Our limbs are built at run time, at the first fall, with live bodies: collected, they are handed to the animator
    // at once, in any scene, so that a freshly built ragdoll does not drop of itself before it is switched on.
    SetLimp(false);
}

void RagdollOnOff::BuildRagdollIfNeeded()
{
    if (!_limbsRigidbodies.empty())
        return;
    if (auto* builder = Owner().Get<RagdollBuilderScript>()) {
        builder->AssignFigureBones(RigRoot());
        builder->limbRadii = {{"Hips", 0.09f}, {"Knee", 0.06f}, {"Arm", 0.05f}, {"Elbow", 0.04f}};
        if (builder->BuildRagdoll())
            GetRagdollBits();
    }
}

void RagdollOnOff::RagdollModeOn()
{
    // Passers-by get their limbs at the first fall, so that a street of them costs no bodies until one is knocked down.
    BuildRagdollIfNeeded();
    isRagdollModeOn = true;
    SetLimp(true);
    if (auto* body = Owner().Get<engine::RigidBody>())
        body->SetKinematic(true);
    DisablePoliceShooters();
}

void RagdollOnOff::RagdollModeOff()
{
    if (!SceneHelperService().IfSceneIsCity())
        return;
    isRagdollModeOn = false;
    SetLimp(false);
    // The figure stands up where its pelvis came to rest, not back where it was struck, to which its untouched root
    // would otherwise pull it in one frame (an obvious fault mended).
    if (auto* builder = Owner().Get<RagdollBuilderScript>(); builder && builder->pelvis) {
        const engine::Vec3 rest = builder->pelvis->Position();
        Owner().SetPosition({rest.x, Owner().Position().y, rest.z});
        if (auto* agent = Owner().Get<engine::NavAgent>(); agent && agent->IsLive())
            agent->Warp(Owner().Position());
    }
}

void RagdollOnOff::SetLimp(bool isLimp)
{
    SwitchIfPresent(RigRoot().GetInChildren<engine::Animator>(), !isLimp);
    SwitchIfPresent(Owner().Get<engine::NavAgent>(), !isLimp);
    SwitchIfPresent(Owner().Get<engine::Collider>(), !isLimp);
    for (const auto& collider : _ragdollColliders)
        SwitchIfPresent(collider.Get(), isLimp);
    for (const auto& body : _limbsRigidbodies)
        if (body)
            body->SetKinematic(!isLimp);
    // The engine layer: nobody limp is moved by a state machine or a fighter's will: our navigation agent and the
    // machine that steers it would go on placing the root under the tumbling limbs, so both rest while the ragdoll is
    // on.
    SwitchIfPresent(Owner().Get<CharacterStateMachine>(), !isLimp && !isCharacterDead);
}

void RagdollOnOff::DisableAllColliders(bool isDisabled)
{
    SwitchIfPresent(Owner().Get<engine::Collider>(), !isDisabled);
    for (const auto& collider : _ragdollColliders)
        SwitchIfPresent(collider.Get(), !isDisabled);
    if (isDisabled)
        for (const auto& body : _limbsRigidbodies)
            if (body)
                body->SetKinematic(true);
}

// Only a moving car runs anyone over, and only a car of the traffic runs over the player.
void RagdollOnOff::OnHitByCar(Object& car)
{
    if (disableRagdollMode || !SceneHelperService().IfSceneIsCity())
        return;
    // A car that touches the player shoves him aside, for as long as it touches him.
    if (car.Tag() == "DriveableCar" && Owner().Tag() == "Player")
        if (auto* body = Owner().Get<engine::RigidBody>()) {
            body->SetKinematic(false);
            pushingCar = car;
        }
    // A mend of an obvious fault: a figure already limp is not run over again. Its limbs meet the car one after another
    // as it tumbles, and each touch counted as a run-over of its own, with its damage, its police chase and its cry.
    if (isRagdollModeOn)
        return;
    const auto* helper = car.Get<VehicleCollisionHelper>();
    if (!helper || !helper->IsVehicleMoving())
        return;
    // A car the player drives keeps the tag of a drivable car unless an errand marks it, so whether the player drove is
    // read from the car at the wheel.
    const bool isPlayersCar = PlayerVehicle::Current() == &car;
    if (car.Tag() != "DriveableCar" && !(isPlayersCar && engine::Contains(car.Name(), "Taxi")))
        return;
    if (IsPlayer() && !car.Get<TrafficCar>())
        return;
    if (car.Name() == "PoliceCar_Chase" && engine::Contains(Owner().Name(), "ShootingAI"))
        return;

    _deathReason = "Got hit by a car";
    if (isPlayersCar)
        ActivatePoliceChase();
    TurnOffWalking();
    RagdollModeOn();
    if (isPlayersCar)
        engine::MessageBus::Send(_pedestrianFleeFromPlayer, _pedestrianFleeFromPlayer);
    const float damage = ProbabilityAndRandomizerService().GetRandomizedFloatBetweenTwoFloats(5, 10);
    StartRoutine(AddDamage(damage, 1, true));
}

void RagdollOnOff::FixedUpdate()
{
    if (!pushingCar)
        return;
    auto* body = Owner().Get<engine::RigidBody>();
    if (body && std::ranges::count(body->Touching(), pushingCar) > 0)
        return;
    pushingCar = {};
    if (body)
        body->SetKinematic(true);
}

void RagdollOnOff::DamageAI()
{
    SceneHelperService scenes;
    if (scenes.IfSceneIsNOTMain())
        ActivatePoliceChase();
    TurnOffWalking();
    const float damage =
        scenes.IfSceneIsMain() ? 130.f : ProbabilityAndRandomizerService().GetRandomizedFloatBetweenTwoFloats(10, 30);
    StartRoutine(AddDamage(damage, 0.25f, false));
    PlayAIGetHitAnimation();
}

void RagdollOnOff::PlayAIGetHitAnimation()
{
    SceneHelperService scenes;
    auto* agent = Owner().Get<CombatAgent>();
    auto* pedestrian = Owner().Get<PedestrianScript>();
    if (!agent || (pedestrian && pedestrian->isDead))
        return;
    if (scenes.IfSceneFightClub()) {
        const int kind = SharedRandom().Next(0, static_cast<int>(std::size(FightersBlood)));
        Bleed(Owner(), FightersBlood[kind], agent->HitPoint() + Owner().Rotation() * BloodOffset);
    }
    // The engine layer: the fall and the flinch are played by their states' names: the figures' controller is our own
    // and has no "Death Index", "Dead", "Use Hit" or "Hit Index" parameters to set.
    auto* animation = Owner().Get<CharacterAnimationManager>();
    engine::Animator* animator = animation ? animation->GetAnimator().Get() : nullptr;
    if (agent->currentHealth < 1 || isCharacterDead) {
        PlayDeathSound();
        if (animator && !isRagdollModeOn)
            animator->CrossFade("Dead", 0.1f);
        agent->MarkDead();
        if (pedestrian)
            pedestrian->isDead = true;
        if (FightClubManager* club = FightClubManager::Instance(); club && scenes.IfSceneFightClub())
            club->ShowSuccessPopup();
        RemovePlayersTarget();
        return;
    }
    PlayPunchSound();
    if (auto* shooter = Owner().Get<ShootingAIScript>())
        shooter->DisableShooterAIsTarget();
    agent->CancelAttack();
    if (animator && !isRagdollModeOn)
        animator->CrossFade("Impact", 0.05f);
}

Routine RagdollOnOff::AddDamage(float damage, float delay, bool)
{
    SceneHelperService scenes;
    if (auto* agent = Owner().Get<CombatAgent>()) {
        const int d = SharedRandom().Next(10, 50);
        const auto* shooter = Owner().Get<ShootingAIScript>();
        if ((shooter && !shooter->isPoliceShooter) || engine::Contains(Owner().Name(), "Pedestrian")) {
            if (agent->currentHealth - d < 1) {
                if (scenes.IfSceneFightClub())
                    StartRoutine(SlowMotionAttack());
                agent->StopMovement();
            } else {
                StartRoutine(MakeAIStandUpAfterHit());
            }
        }
        co_await engine::Seconds(delay);
        agent->ShowCombatText(d);
        // The engine layer: the bar is a label of the engine drawn at its own size over the figure, so it needs no
        // stretching.
        agent->ShowHealthBar();
        co_await engine::Seconds(0.25f);
        // A lethal blow has played the hit; the next blow fells the figure, with its death sound and marks.
        agent->TakeDamage(d);
        agent->ShowHealthBar();
        co_await engine::Seconds(3);
        agent->FadeOutHealthBar();
        co_return;
    }

    if (!IsPlayer() || isCharacterDead || _isPersonDamaged)
        co_return;
    _isPersonDamaged = true;
    const Ref<MainCharacter> player = CharacterService::GET_MainCharacterData();
    const auto stats = player->CharacterStatsData();
    stats->DecreaseHealth(damage);
    // Saved as it lands, which the hurt path itself does not ask for: an obvious fault mended. The main screen reads
    // the life again from its file when the player comes back from the town, so a wound that was only held in memory
    // there was lost, and the player came home unhurt. On the stage behind a popup the fight's answer saves it.
    CharacterStateMachine::SaveThePlayersWoundAwayFromTheStage();
    if (HUDScript* hud = HUDScript::Instance())
        hud->SetHealthBarValue(static_cast<float>(stats->Health() / 100));
    if (!player->IsAlive() || stats->Health() > 0) {
        co_await engine::Seconds(3);
    } else if (scenes.IfSceneFightClub()) {
        if (FightClubManager* club = FightClubManager::Instance())
            club->ShowFailPopup();
        StopOpponentFromAttackingAgain();
        co_await engine::NextFrame();
        co_await engine::Seconds(3);
    } else {
        isCharacterDead = true;
        MakePlayerDead();
        DisablePoliceShooters();
        co_await engine::Seconds(3);
        if (IsPoliceChaseActive())
            _deathReason = "Was killed by the police officer.";
        DeathService().MakeMainCharacterDead(player, _deathReason);
        SetEnabled(false);
        co_await engine::Seconds(3);
    }
    if (player->IsAlive() && !isCharacterDead)
        RagdollModeOff();
    _isPersonDamaged = false;
}

void RagdollOnOff::AddDamageToMainPlayer(float damage)
{
    const Ref<MainCharacter> player = CharacterService::GET_MainCharacterData();
    if (!player || !player->IsAlive())
        return;
    _deathReason = "Got killed by a stranger.";
    TurnOffWalking();
    if (SceneHelperService().IfSceneFightClub())
        Bleed(Owner(), PlayersBloodPath, Owner().Position() + Vec3(0, 1.5f, 0));
    if (player->CharacterStatsData()->Health() <= 0)
        MakePlayerDead();
    else
        PlayPunchSound();
    StartRoutine(AddDamage(damage, 2, false));
}

// A second blow inside the window of the first stops the player for a while.
void RagdollOnOff::DisablePlayerWalking()
{
    if (auto* mover = Owner().Get<Mover>(); mover && _isPersonDamaged) {
        mover->SetEnabled(false);
        isHoldingTheWalk = true;
        StartRoutine(StandUpAfterHit(2));
    }
}

void RagdollOnOff::TurnOffWalking()
{
    DisablePlayerWalking();
    auto* agent = Owner().Get<CombatAgent>();
    const auto* combat = CombatModeManager::Instance();
    // The engine layer: stopping clears the fighter's destination, which stands it where it is as a destination at its
    // own feet would; a figure that is being hit is active already, so there is nothing to switch on.
    if (agent && !engine::Contains(Owner().Name(), "ShootingAI") && combat && combat->IsShootingModeOn()) {
        agent->StopMovement();
        agent->wanderType = WanderType::Destination;
        agent->MarkDead();
    }
}

// The engine layer: the player walks again only while the HUD's health bar, our "HealthProgressBarOutter", is there and
// not empty.
Routine RagdollOnOff::StandUpAfterHit(float seconds)
{
    co_await engine::Seconds(seconds);
    const HUDScript* hud = HUDScript::Instance();
    if (auto* mover = Owner().Get<Mover>(); mover && hud && hud->GetHealthBarValue() > 0) {
        isHoldingTheWalk = false;
        // A mend of an obvious fault: the walk is held by two hands, the punches and the blow, and a hand that let go
        // while the other still held it would set the player gliding with the fist still out. Punches still being
        // thrown hold the walk themselves, and give it back after the last.
        const auto* animation = Owner().GetInChildren<CharacterAnimationManager>();
        if (!animation || !animation->IsHoldingTheWalk())
            mover->SetEnabled(true);
    }
}

Routine RagdollOnOff::MakeAIStandUpAfterHit()
{
    co_await engine::Seconds(2.1f);
    auto* agent = Owner().Get<CombatAgent>();
    if (!agent)
        co_return;
    const int health = agent->currentHealth;
    if (health < 1)
        co_return;
    // Only the town's fighters are stood up and calmed; elsewhere a hit shooter keeps fighting.
    const auto* combat = CombatModeManager::Instance();
    if (combat && !combat->IsShootingModeOn()) {
        RagdollModeOff();
        agent->Reset();
        agent->currentHealth = health;
    } else if (engine::Contains(Owner().Name(), "ShootingAI")) {
        agent->isDead = false;
        EnableShooterAIsTarget();
    }
}

void RagdollOnOff::EnableShooterAIsTarget() const
{
    if (SceneHelperService().IfScene_BankHeist())
        return;
    // A mend of an obvious fault: an officer who gets up, or is set on the player, while an arrest's warning waits for
    // its answer holds fire as the arresting officer does; he shot the thief dead beside the open door of the car.
    if (Owner().Get<PoliceOfficer>() && PoliceOfficer::IsAnyArrestUnderWay())
        return;
    const auto* player = engine::World::Find<PlayerCharacter>();
    if (auto* agent = Owner().Get<CombatAgent>(); agent && player)
        agent->SetAggressive(&player->GetPlayerObject());
}

void RagdollOnOff::DisablePoliceShooters()
{
    if (auto* agent = Owner().Get<CombatAgent>()) {
        agent->MarkDead();
        agent->SetPassive();
        agent->ClearTarget();
    }
    if (!IsPlayer())
        return;
    for (Object* officer : OfficersOutInTown())
        if (auto* animator = officer->GetInChildren<engine::Animator>())
            animator->SetEnabled(false);
}

void RagdollOnOff::StopOpponentFromAttackingAgain() const
{
    if (Object* fighter = engine::World::FindByName("Fist Fighter"))
        if (auto* agent = fighter->Get<CombatAgent>()) {
            agent->SetPassive();
            agent->confidence = CombatConfidence::Coward;
        }
}

void RagdollOnOff::ActivatePoliceChase()
{
    if (!SceneHelperService().IfSceneIsCity() || _isPoliceChaseActive || IsPlayer() ||
        engine::Contains(Owner().Name(), "ShootingAI"))
        return;
    RHDGameController* controller = RHDGameController::Instance();
    if (!controller)
        return;
    _isPoliceChaseActive = true;
    controller->StartPoliceChase();
}

bool RagdollOnOff::IsPoliceChaseActive() const
{
    if (IsPlayer() && PedestrianService::Instance())
        return !OfficersOutInTown().empty() || _isPoliceChaseActive;
    return _isPoliceChaseActive;
}

// By the figure, the player's own as much as a passer-by's; one without a figure is heard as a man. The engine layer:
// our figures are built from the record's body, not named after it, so the body tells a woman where a rig's name would.
bool RagdollOnOff::IsWoman() const
{
    const auto* character = Owner().Get<SceneCharacter>();
    return character && character->Customization && character->Customization->Body() == engine::BodyType::Female;
}

void RagdollOnOff::PlayDeathSound() const
{
    if (SceneHelperService().IfSceneIsMain())
        return;
    if (const auto* sounds = engine::World::Find<CombatSoundsHelper>())
        IsWoman() ? sounds->PlayWomanDeathSound() : sounds->PlayManDeathSound();
}

void RagdollOnOff::PlayPunchSound() const
{
    const auto* sounds = engine::World::Find<CombatSoundsHelper>();
    if (!sounds)
        return;
    const auto* player = engine::World::Find<PlayerCharacter>();
    const auto* shooter = player ? player->Owner().Get<ShootingAIScript>() : nullptr;
    if (shooter && shooter->IsFistFightEnabled())
        sounds->PlayPunchSound();
    IsWoman() ? sounds->PlayWomanHurtSound() : sounds->PlayManHurtSound();
}

void RagdollOnOff::MakePlayerDead()
{
    if (isRagdollModeOn)
        return;
    PlayDeathSound();
    RagdollModeOn();
    SwitchIfPresent(Owner().Get<Mover>(), false);
    SwitchIfPresent(Owner().Get<engine::NavAgent>(), false);
    if (auto* zoom = engine::World::Find<ScrollZoom>())
        zoom->SetEnabled(false);
    if (SceneHelperService().IfSceneFightClub())
        StartRoutine(SlowMotionAttack());
}

Routine RagdollOnOff::SlowMotionAttack()
{
    if (_isSlowMotion)
        co_return;
    _isSlowMotion = true;
    isCharacterDead = true;
    const float timeScale = engine::Clock::TimeScale();
    ScrollZoom* zoom = engine::World::Find<ScrollZoom>();
    const float distance = zoom ? zoom->CurrentScrollZoom() : 0;
    if (zoom)
        zoom->ZoomInTemp(5);
    co_await engine::Seconds(0.25f);
    // The engine layer: the physics step shortens with the time scale by itself, so only the scale is slowed and put
    // back.
    engine::Clock::SetTimeScale(0.3f);
    co_await engine::Seconds(0.5f);
    engine::Clock::SetTimeScale(timeScale);
    if (zoom)
        zoom->ZoomInTemp(distance);
    _isSlowMotion = false;
}

void RagdollOnOff::RemovePlayersTarget()
{
    if (SceneHelperService().IfSceneIsMain())
        return;
    const auto* player = engine::World::Find<PlayerCharacter>();
    auto* shooter = player ? player->Owner().Get<ShootingAIScript>() : nullptr;
    if (!shooter || !Owner().Get<ShootingAIScript>() || !shooter->currentShootingTarget)
        return;
    shooter->HighlightTarget(*shooter->currentShootingTarget, false);
    shooter->currentShootingTarget = {};
}

} // namespace TOVRENNA_FILES::Scripts
