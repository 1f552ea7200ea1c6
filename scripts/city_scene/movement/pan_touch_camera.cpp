#include "scripts/city_scene/movement/pan_touch_camera.h"

#include "engine/render/camera.h"
#include "engine/render/follow_camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "scripts/business/office/cube_placer.h"
#include "scripts/city_scene/movement/city_touches.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

constexpr float TouchDepth = 18;

} // namespace

PanTouchCamera* PanTouchCamera::Instance()
{
    return engine::World::Find<PanTouchCamera>();
}

void PanTouchCamera::Start()
{
    MainCamera();
    GridPlacer();
    ReadBounds();
}

engine::Camera* PanTouchCamera::MainCamera() const
{
    if (!mainCamera)
        if (Object* lens = engine::World::FindByTag("MainCamera"))
            mainCamera = lens->Get<engine::Camera>();
    return mainCamera.Get();
}

const GridPlacerManager* PanTouchCamera::GridPlacer() const
{
    if (!gridPlacerManager)
        gridPlacerManager = GridPlacerManager::Instance();
    return gridPlacerManager.Get();
}

// The office is built after the rig starts, and again for other premises: the bounds are read at each touch.
void PanTouchCamera::ReadBounds()
{
    boundsCentre = boundsExtents = Vec3(0);
    Object* bounds = engine::World::FindByName("CameraBounds");
    if (!bounds || bounds->Children().empty())
        return;
    Object& area = *bounds->Children().front();
    const auto* model = area.Get<engine::MeshRenderer>();
    if (!model || !model->mesh || model->mesh->vertices.empty())
        return;
    const auto [low, high] = model->mesh->Bounds();
    const Vec3 a = area.ToWorld(low), b = area.ToWorld(high);
    boundsCentre = (a + b) * 0.5f;
    boundsExtents = glm::abs(b - a) * 0.5f;
}

// A finger over a control of the interface never reaches here: the drags come from the editor's pad, under every
// control. Nor is there a blend between cameras to wait out: our engine's view is one follow rig, which the editor
// moves, not a second camera blended to.
bool PanTouchCamera::CanPan() const
{
    const GridPlacerManager* editor = GridPlacer();
    return editor && editor->IsEditMode() && !editor->stopTouches && !editor->IsUserTouchHoldingDown;
}

std::optional<Vec3> PanTouchCamera::WorldPointAt(Vec2 windowPoint) const
{
    engine::Camera* camera = MainCamera();
    const CityTouches* touches = CityTouches::Instance();
    if (!camera || !touches)
        return std::nullopt;
    const engine::ScreenRect rect = touches->PadRect();
    if (rect.width <= 0 || rect.height <= 0)
        return std::nullopt;
    const Vec2 picture((windowPoint.x - rect.x) / rect.width, (windowPoint.y - rect.y) / rect.height);
    const Vec3 direction = camera->DirectionThrough(picture, rect.width / rect.height);
    const float ahead = glm::dot(direction, camera->Owner().Forward());
    if (ahead <= 1e-4f)
        return std::nullopt;
    return camera->Owner().Position() + direction * (TouchDepth / ahead);
}

Vec3 PanTouchCamera::GetCameraBounds() const
{
    const Vec3 at = Owner().Position();
    return {std::clamp(at.x, boundsCentre.x - boundsExtents.x, boundsCentre.x + boundsExtents.x), at.y,
            std::clamp(at.z, boundsCentre.z - boundsExtents.z, boundsCentre.z + boundsExtents.z)};
}

void PanTouchCamera::PointerPressed(Vec2 windowPoint)
{
    isPanning = false;
    auto* rig = Owner().Get<engine::FollowCamera>();
    if (!CanPan() || !rig || !rig->target)
        return;
    ReadBounds();
    // From the view at rest, so that the first slide does not jump.
    rig->SnapToTarget();
    if (const auto point = WorldPointAt(windowPoint)) {
        touchStart = *point;
        isPanning = true;
    }
}

// The rig follows what it looks at: the view slides by moving that, and settles at once, as time may stand still.
// The view looks down steeply, not straight down, so the point in the middle of the picture is what the bounds hold;
// the camera itself stands a few metres behind it.
void PanTouchCamera::PointerMoved(Vec2 windowPoint)
{
    auto* rig = Owner().Get<engine::FollowCamera>();
    if (!isPanning || !CanPan() || !rig || !rig->target)
        return;
    const auto now = WorldPointAt(windowPoint);
    if (!now)
        return;
    Object& lookedAt = *rig->target;
    const Vec3 wanted = lookedAt.Position() + (touchStart - *now);
    lookedAt.SetPosition({std::clamp(wanted.x, boundsCentre.x - boundsExtents.x, boundsCentre.x + boundsExtents.x),
                          lookedAt.Position().y,
                          std::clamp(wanted.z, boundsCentre.z - boundsExtents.z, boundsCentre.z + boundsExtents.z)});
    rig->SnapToTarget();
    IsPanTouchMovingCamera = true;
}

void PanTouchCamera::PointerReleased()
{
    isPanning = false;
    IsPanTouchMovingCamera = false;
}

} // namespace TOVRENNA_FILES::Scripts
