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

// North is up: the town's +z is the map's up, its +x the map's right.
void CityMinimap::LateUpdate()
{
    if (!world || !target || !frame.IsVisible())
        return;
    // Its own size is enough, and needs no layout of the window in every frame.
    const double width = frame.GetNumber("width"), height = frame.GetNumber("height");
    const engine::Vec3 centre = target->Position();
    world.Set("x", width / 2 - centre.x * Scale).Set("y", height / 2 + centre.z * Scale);
    for (Item& item : items) {
        if (!item.object || !item.dot)
            continue;
        const engine::Vec3 at = item.object->Position();
        item.dot.Set("x", static_cast<double>(at.x * Scale - 9)).Set("y", static_cast<double>(-at.z * Scale - 9));
    }
}

} // namespace TOVRENNA_FILES::Scripts
