#include "scripts/city_scene/combat/guard_field_of_view.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/combat/character_labels.h"
#include "scripts/city_scene/state_machine/npc_character_state_machine.h"

#include <numbers>

namespace TOVRENNA_FILES::Scripts {

using engine::Color;
using engine::Vec3;

namespace {

// Sight leaves at chest height: a ray along the ground would strike the kerbs and the floor's own collider. The
// cone is drawn just above the ground so that it never flickers into the pavement.
constexpr float EyeHeight = 1.f;
constexpr float ConeLift = 0.04f;

Vec3 DirectionOf(float yawDegrees)
{
    const float radians = yawDegrees * std::numbers::pi_v<float> / 180;
    return {std::sin(radians), 0, std::cos(radians)};
}

} // namespace

void GuardFieldOfView::Awake()
{
    obstacleMask = engine::MaskOf(0);
    SetupVisionCone();
}

void GuardFieldOfView::Start()
{
    StartRoutine(FindTargetsWithDelay(ScanSeconds));
}

void GuardFieldOfView::SetupVisionCone()
{
    engine::Object& object = engine::Object::Create("VisionCone", &Owner());
    object.SetLocalPosition({0, ConeLift, 0});
    // Full glow draws the cone in its own colour whatever the light, as an unlit colour would.
    engine::Material material{.tint = normalColor, .glow = 1, .castsShadows = false, .twoSided = true};
    viewMeshRenderer = object.Add<engine::MeshRenderer>(nullptr, material);
    cone = object;
}

engine::Object* GuardFieldOfView::Cone() const
{
    return cone.Get();
}

Color GuardFieldOfView::CurrentColor() const
{
    return viewMeshRenderer ? viewMeshRenderer->material.tint : normalColor;
}

void GuardFieldOfView::SetColor(Color color) const
{
    if (viewMeshRenderer)
        viewMeshRenderer->material.tint = color;
}

Vec3 GuardFieldOfView::Eye() const
{
    return Owner().Position() + Vec3(0, EyeHeight, 0);
}

// A guard's and a bearer's own bodies never block the view; only the scene's walls and props do.
bool GuardFieldOfView::IsCharacterPart(const engine::Object& object) const
{
    return object.GetInParents<SceneCharacter>() || object.GetInParents<GuardDetectorBeacon>();
}

GuardFieldOfView::ViewCastInfo GuardFieldOfView::ViewCast(float yawDegrees) const
{
    const Vec3 direction = DirectionOf(yawDegrees);
    for (const engine::RayHit& hit : engine::Physics::RaycastAll(Eye(), direction, viewRadius, obstacleMask)) {
        if (!hit.collider || IsCharacterPart(hit.collider->Owner()))
            continue;
        return {true, hit.point - Vec3(0, EyeHeight, 0), hit.distance, yawDegrees};
    }
    return {false, Owner().Position() + direction * viewRadius, viewRadius, yawDegrees};
}

void GuardFieldOfView::LateUpdate()
{
    DrawFieldOfView();
}

// A fan of triangles round the guard, rebuilt every frame since the guard and the walls round it move. The engine
// layer's meshes never change once finished, so the renderer is handed a new one each frame in place of one mesh
// cleared and refilled; the drawing is the same.
void GuardFieldOfView::DrawFieldOfView()
{
    if (!cone || !viewMeshRenderer)
        return;
    const float yaw = engine::YawOf(Owner().Rotation());
    const float step = viewAngle / (Rays - 1);
    corners.assign(1, Vec3(0));
    for (int ray = 0; ray < Rays; ++ray) {
        const Vec3 end = ViewCast(yaw - viewAngle / 2 + step * static_cast<float>(ray)).point;
        corners.push_back(Owner().ToLocal(end));
    }

    engine::MeshData mesh;
    mesh.vertices.reserve(corners.size());
    for (const Vec3& corner : corners)
        mesh.vertices.push_back({{corner.x, 0, corner.z}, engine::Axis::Up, {1, 1, 1}});
    mesh.indices.reserve(3 * (Rays - 1));
    for (uint32_t ray = 0; ray + 1 < Rays; ++ray)
        mesh.indices.insert(mesh.indices.end(), {0, ray + 1, ray + 2});
    viewMeshRenderer->mesh = engine::ShareMesh(std::move(mesh));
}

Routine GuardFieldOfView::FindTargetsWithDelay(float delay)
{
    for (;;) {
        co_await engine::Seconds(delay);
        FindVisibleNPCs();
    }
}

void GuardFieldOfView::FindVisibleNPCs()
{
    const Vec3 position = Owner().Position();
    for (const auto& collider : engine::Physics::OverlapSphere(position, viewRadius)) {
        if (!collider)
            continue;
        engine::Object& carrier = collider->Owner();
        if (!carrier.Get<GuardDetectorBeacon>() || &carrier == &Owner())
            continue;
        const Vec3 offset = carrier.Position() - position;
        const float distance = glm::length(offset);
        const Vec3 direction = distance < 0.00001f ? Vec3(0) : offset / distance;
        if (engine::AngleBetween(Owner().Forward(), direction) >= viewAngle / 2)
            continue;
        const bool isHidden = std::ranges::any_of(
            engine::Physics::RaycastAll(Eye(), direction, distance, obstacleMask),
            [this](const engine::RayHit& hit) { return hit.collider && !IsCharacterPart(hit.collider->Owner()); });
        if (distance > 0.00001f && isHidden)
            continue;

        detectedNPC = carrier;
        npcDetected = true;
        engine::Log("Mission NPC detected! Attacking...");
        AttackNPC();
        ShowExclamationIcon();
        MissionFailedGuardSpotted.Raise(false);
        Recolour(FlashAlertColor());
        return;
    }
    detectedNPC = {};
    npcDetected = false;
    Recolour(GraduallyChangeColor(normalColor));
}

void GuardFieldOfView::Recolour(Routine routine)
{
    colorTransitionCoroutine.Stop();
    colorTransitionCoroutine = StartRoutine(std::move(routine));
}

void GuardFieldOfView::AttackNPC() const
{
    auto* machine = Owner().Get<NpcCharacterStateMachine>();
    if (!machine || !detectedNPC)
        return;
    machine->SetEnemiesList(std::make_shared<CharacterStateMachine::EnemyList>(1, detectedNPC));
    machine->SetTargetInteractionObject(detectedNPC.Get());
    machine->SetDoesHaveToChase(true);
    machine->SetDoesHaveToAttack(true);
    machine->SetIsInFightPopup(false);
    machine->SetIsInInteractiveMission(true);
    machine->SetTargetChasingRange(100);
    machine->SwitchStateToChasing();
}

// The bubble is the engine's label that always faces the camera, so it needs no turning of its own.
void GuardFieldOfView::ShowExclamationIcon() const
{
    if (auto* bubble = Owner().GetInChildren<CharacterSpeechBubble>())
        bubble->SetAndShowOnlyIcon("Icons/QuestionIcons/207-exclamation", false);
}

Routine GuardFieldOfView::FlashAlertColor()
{
    while (npcDetected) {
        SetColor(alertColor);
        co_await engine::Seconds(0.1f);
        SetColor(normalColor);
        co_await engine::Seconds(0.1f);
    }
}

Routine GuardFieldOfView::GraduallyChangeColor(Color target)
{
    constexpr float duration = 1;
    const Color start = CurrentColor();
    for (float elapsed = 0; elapsed < duration; elapsed += engine::Clock::DeltaTime()) {
        SetColor(engine::Mix(start, target, std::clamp(elapsed / duration, 0.f, 1.f)));
        co_await engine::NextFrame();
    }
    SetColor(target);
}

} // namespace TOVRENNA_FILES::Scripts
