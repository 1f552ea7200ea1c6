#include "engine/render/world_label.h"

#include "engine/core/clock.h"
#include "engine/core/run_wide.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace engine {
namespace {

// The rectangles that labels took in this frame, over which picture; a label looks only at these, never at the scene.
struct PlacedLabels {
    struct Rect {
        const Camera* camera;
        Vec2 corner, size;
    };
    int64_t frame = -1;
    std::vector<Rect> rects;

    std::vector<Rect>& InThisFrame()
    {
        if (frame != Clock::FrameCount()) {
            frame = Clock::FrameCount();
            rects.clear();
        }
        return rects;
    }
};

} // namespace

void WorldLabel::Refresh() const
{
    if (widget)
        fill(widget);
}

void WorldLabel::LateUpdate()
{
    if (!camera || !camera->IsLive() || !camera->ShownIn()) {
        OnDisable();
        if (hidden)
            return;
        camera = FindCamera();
        if (!camera)
            return;
        widget = camera->ShownIn().Spawn(templatePath);
        Refresh();
    }
    if (!widget)
        return;
    if (hidden) {
        widget.SetVisible(false);
        return;
    }
    // The picture under a modal screen stands still, and so does what is written over it, once it has been placed.
    if (isPlaced && camera->HoldsPictureThisFrame()) {
        if (widget.IsVisible()) {
            const Vec2 corner(static_cast<float>(widget.GetNumber("x")), static_cast<float>(widget.GetNumber("y")));
            const Vec2 size(static_cast<float>(widget.GetNumber("width")),
                            static_cast<float>(widget.GetNumber("height")));
            RunWide<PlacedLabels>().InThisFrame().push_back({camera.Get(), corner, size});
        }
        return;
    }

    const ScreenRect picture = camera->PictureRect();
    const Vec2 room(picture.width, picture.height);
    const auto point = room.y > 0 ? camera->WorldToPicture(Owner().Position(), room.x / room.y) : std::nullopt;
    const bool isInside = point && point->x >= 0 && point->x <= 1 && point->y >= 0 && point->y <= 1;
    widget.SetVisible(point.has_value() && (keepsWithinPicture || isInside));
    if (!point)
        return;
    const Vec2 size(widget.GetNumber("width"), widget.GetNumber("height"));
    const Vec2 wanted = glm::max(glm::min(*point * room - size * Vec2(0.5f, 1), room - size), Vec2(0));
    const Vec2 placed = ClearOfOthers(wanted, size, room);
    const Vec2 corner = glm::round(keepsWithinPicture ? ClearOfControls(placed, size, room) : placed);
    // A sign stays where its thing is, and a marker that found no clear place stays where it was put: either, if a
    // control over the picture would half cover it, goes until it is clear.
    if (IsUnderAControl(corner, size)) {
        widget.SetVisible(false);
        return;
    }
    widget.Set("x", static_cast<double>(corner.x)).Set("y", static_cast<double>(corner.y));
    isPlaced = true;
    RunWide<PlacedLabels>().InThisFrame().push_back({camera.Get(), corner, size});
}

Vec2 WorldLabel::ClearOfOthers(Vec2 corner, Vec2 size, Vec2 room) const
{
    constexpr float Gap = 2;
    std::vector<std::pair<Vec2, Vec2>> taken;
    for (const auto& [over, otherCorner, otherSize] : RunWide<PlacedLabels>().InThisFrame())
        if (over == camera.Get())
            taken.emplace_back(otherCorner, otherSize);
    const auto clear = [&](Vec2 at) {
        return std::ranges::none_of(taken, [&](const auto& rect) {
            const auto& [otherCorner, otherSize] = rect;
            return at.x < otherCorner.x + otherSize.x + Gap && otherCorner.x < at.x + size.x + Gap &&
                   at.y < otherCorner.y + otherSize.y + Gap && otherCorner.y < at.y + size.y + Gap;
        });
    };
    if (clear(corner))
        return corner;
    // The nearest place within the picture beside, above or below a label already placed that touches none of them.
    // A step down counts double, since a label below its point covers what it names.
    const Vec2 highest = glm::max(room - size, Vec2(0));
    std::optional<Vec2> best;
    float nearest = std::numeric_limits<float>::max();
    const auto consider = [&](Vec2 at) {
        if (at.x < 0 || at.y < 0 || at.x > highest.x || at.y > highest.y || !clear(at))
            return;
        const Vec2 step = at - corner;
        const float cost = std::abs(step.x) + (step.y > 0 ? 2 : 1) * std::abs(step.y);
        if (cost < nearest)
            nearest = cost, best = at;
    };
    for (const auto& [otherCorner, otherSize] : taken) {
        const float beside[] = {otherCorner.x + otherSize.x + Gap, otherCorner.x - size.x - Gap};
        const float across[] = {otherCorner.y - size.y - Gap, otherCorner.y + otherSize.y + Gap};
        for (const float x : beside) {
            consider({x, corner.y});
            consider({x, otherCorner.y});
        }
        for (const float y : across) {
            consider({std::clamp(corner.x, 0.f, highest.x), y});
            consider({otherCorner.x, y});
        }
    }
    return best.value_or(corner);
}

bool WorldLabel::IsUnderAControl(Vec2 corner, Vec2 size) const
{
    return std::ranges::any_of(camera->ControlsOverPicture(), [&](const ScreenRect& control) {
        return corner.x < control.x + control.width && control.x < corner.x + size.x &&
               corner.y < control.y + control.height && control.y < corner.y + size.y;
    });
}

Vec2 WorldLabel::ClearOfControls(Vec2 corner, Vec2 size, Vec2 room) const
{
    constexpr float Gap = 4;
    const auto overlaps = [&](Vec2 at, const ScreenRect& rect) {
        return at.x < rect.x + rect.width && rect.x < at.x + size.x && at.y < rect.y + rect.height &&
               rect.y < at.y + size.y;
    };
    const std::vector<ScreenRect>& controls = camera->ControlsOverPicture();
    const auto under = [&](Vec2 at) {
        return std::ranges::find_if(controls, [&](const ScreenRect& control) { return overlaps(at, control); });
    };
    // A place is clear when it lies under no control and on no label placed before this one.
    const auto isClear = [&](Vec2 at) {
        return under(at) == controls.end() &&
               std::ranges::none_of(RunWide<PlacedLabels>().InThisFrame(), [&](const PlacedLabels::Rect& other) {
                   return other.camera == camera.Get() &&
                          overlaps(at, {other.corner.x, other.corner.y, other.size.x, other.size.y});
               });
    };
    const auto fits = [&](Vec2 at) {
        return at.x >= 0 && at.y >= 0 && at.x + size.x <= room.x && at.y + size.y <= room.y;
    };
    // Each try steps off one control to the nearest of its four sides that is clear, or failing one, to the nearest
    // that stays within the picture.
    for (int tries = 0; tries < 4; ++tries) {
        const auto hit = under(corner);
        if (hit == controls.end())
            return corner;
        const ScreenRect& control = *hit;
        const Vec2 sides[] = {{control.x - size.x - Gap, corner.y},
                              {control.x + control.width + Gap, corner.y},
                              {corner.x, control.y - size.y - Gap},
                              {corner.x, control.y + control.height + Gap}};
        std::optional<Vec2> best;
        bool bestIsClear = false;
        for (const Vec2 side : sides) {
            if (!fits(side))
                continue;
            const bool clear = isClear(side);
            const bool isNearer = !best || glm::distance(side, corner) < glm::distance(*best, corner);
            if (!best || (clear && !bestIsClear) || (clear == bestIsClear && isNearer)) {
                best = side;
                bestIsClear = clear;
            }
        }
        if (!best)
            return corner;
        corner = *best;
    }
    return corner;
}

void WorldLabel::OnDisable()
{
    if (widget)
        widget.Destroy();
    widget = {};
    camera = nullptr;
    isPlaced = false;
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
