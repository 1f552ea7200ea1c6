#include "scripts/city_scene/shell/city_minimap.h"

#include "engine/core/text.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {

CityMinimap* CityMinimap::Instance()
{
    return engine::World::Find<CityMinimap>();
}

// The roads are drawn once; only the map under them moves.
void CityMinimap::Start()
{
    world = frame.Find("MinimapWorld");
    for (const auto& [from, to] : roads)
        DrawRoad(from, to);
}

void CityMinimap::AddRoad(engine::Vec2 from, engine::Vec2 to)
{
    roads.emplace_back(from, to);
    if (world)
        DrawRoad(from, to);
}

void CityMinimap::DrawRoad(engine::Vec2 from, engine::Vec2 to)
{
    const engine::Vec2 low = glm::min(from, to) * Scale, size = glm::abs(to - from) * Scale;
    world.Spawn("Prefabs/UI/CityHUD/MinimapRoad")
        .Set("x", static_cast<double>(low.x))
        .Set("y", static_cast<double>(-low.y - size.y))
        .Set("width", static_cast<double>(std::max(size.x, 1.f)))
        .Set("height", static_cast<double>(std::max(size.y, 1.f)));
}

void CityMinimap::AddItem(engine::Object& item, std::string icon, engine::Color tint, std::string infoText)
{
    engine::Widget dot = world ? world.Spawn("Prefabs/UI/CityHUD/MinimapDot") : engine::Widget();
    if (dot)
        dot.SetImage(icon).Set("tint", tint);
    items.push_back({item, dot, std::move(infoText)});
}

std::vector<CityMinimap::Tracked> CityMinimap::Items() const
{
    std::vector<Tracked> tracked;
    for (const Item& item : items)
        if (item.object)
            tracked.push_back({item.object.Get(), item.infoText, item.isShown});
    return tracked;
}

bool CityMinimap::HasItem(const engine::Object& item) const
{
    return std::ranges::any_of(items, [&](const Item& each) { return each.object.Get() == &item; });
}

void CityMinimap::SetItemShown(const engine::Object& item, bool isShown)
{
    for (Item& each : items)
        if (each.object.Get() == &item) {
            each.isShown = isShown;
            if (each.dot)
                each.dot.SetVisible(isShown);
        }
}

void CityMinimap::ShowAllItems(bool isShown, std::string_view exceptNamesWith)
{
    for (Item& each : items)
        if (each.object && (exceptNamesWith.empty() || !engine::Contains(each.object->Name(), exceptNamesWith))) {
            each.isShown = isShown;
            if (each.dot)
                each.dot.SetVisible(isShown);
        }
}

void CityMinimap::RemoveItem(const engine::Object& item)
{
    std::erase_if(items, [&](Item& each) {
        const bool isIt = !each.object || each.object.Get() == &item;
        if (isIt && each.dot)
            each.dot.Destroy();
        return isIt;
    });
}

// North is up: the town's +z is the map's up, its +x the map's right. A thing beyond the map's reach waits at its
// edge, in the direction of the thing, as its marker over the picture does; the rim of the frame and half a dot are
// kept clear, so the whole dot stays inside.
void CityMinimap::LateUpdate()
{
    if (!world || !target || !frame.IsVisible())
        return;
    // Its own size is enough, and needs no layout of the window in every frame.
    const double width = frame.GetNumber("width"), height = frame.GetNumber("height");
    const engine::Vec3 centre = target->Position();
    worldCorner = {static_cast<float>(width / 2 - centre.x * Scale), static_cast<float>(height / 2 + centre.z * Scale)};
    frameSize = {static_cast<float>(width), static_cast<float>(height)};
    world.Set("x", static_cast<double>(worldCorner.x)).Set("y", static_cast<double>(worldCorner.y));
    for (Item& item : items) {
        if (!item.object || !item.dot)
            continue;
        const std::optional<engine::Vec2> at = DotCentre(*item.object);
        item.dot.Set("x", static_cast<double>(at->x - worldCorner.x - DotRadius))
            .Set("y", static_cast<double>(at->y - worldCorner.y - DotRadius));
    }
}

std::optional<engine::Vec2> CityMinimap::DotCentre(const engine::Object& item) const
{
    if (!HasItem(item))
        return std::nullopt;
    const engine::Vec3 at = item.Position();
    const engine::Vec2 place = worldCorner + engine::Vec2(at.x, -at.z) * Scale;
    const engine::Vec2 middle = frameSize / 2.f;
    const engine::Vec2 reach = glm::max(middle - engine::Vec2(Rim + DotRadius), engine::Vec2(0));
    const engine::Vec2 offset = place - middle;
    // Along the line from the middle, so that the dot keeps the thing's bearing.
    const float beyond = std::max({offset.x == 0 ? 0.f : std::abs(offset.x) / std::max(reach.x, 0.001f),
                                   offset.y == 0 ? 0.f : std::abs(offset.y) / std::max(reach.y, 0.001f), 1.f});
    return middle + offset / beyond;
}

} // namespace TOVRENNA_FILES::Scripts
