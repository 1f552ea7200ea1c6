#include "engine/render/world_label.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace engine {

void WorldLabel::Refresh() const
{
    if (widget)
        fill(widget);
}

void WorldLabel::LateUpdate()
{
    if (!camera || !camera->IsLive() || !camera->ShownIn()) {
        OnDisable();
        camera = FindCamera();
        if (!camera)
            return;
        widget = camera->ShownIn().Spawn(templatePath);
        Refresh();
    }
    if (!widget)
        return;

    const ScreenRect picture = camera->ShownIn().Rect();
    const Vec2 room(picture.width, picture.height);
    const auto point = room.y > 0 ? camera->WorldToPicture(Owner().Position(), room.x / room.y) : std::nullopt;
    widget.SetVisible(point.has_value());
    if (!point)
        return;
    const Vec2 size(widget.GetNumber("width"), widget.GetNumber("height"));
    const Vec2 corner = glm::max(glm::min(*point * room - size * Vec2(0.5f, 1), room - size), Vec2(0));
    widget.Set("x", static_cast<double>(std::round(corner.x))).Set("y", static_cast<double>(std::round(corner.y)));
}

void WorldLabel::OnDisable()
{
    if (widget)
        widget.Destroy();
    widget = {};
    camera = nullptr;
}

Camera* WorldLabel::FindCamera() const
{
    for (Camera* candidate : World::FindAll<Camera>()) {
        if (!candidate->IsLive() || !candidate->ShownIn())
            continue;
        for (const Object* ancestor = &Owner(); ancestor; ancestor = ancestor->Parent())
            if (candidate->Scope() == ancestor || candidate->Scope() == &World::Root())
                return candidate;
    }
    return nullptr;
}

} // namespace engine
