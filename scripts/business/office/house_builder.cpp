#include "scripts/business/office/house_builder.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "scripts/property/house/house_data_service.h"

#include <cmath>
#include <fmt/core.h>
#include <glm/gtc/quaternion.hpp>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Vec3;

void Append(PlacedObjects& list, Object& object)
{
    if (std::ranges::find(list, Handle<Object>(object)) == list.end())
        list.emplace_back(object);
}

bool IsUsable(const HouseItemData& item)
{
    const Vec3 position = item.Position(), scale = item.Scale();
    const auto finite = [](Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
    const bool isFinite = finite(position) && finite(scale);
    return isFinite && scale.x != 0 && scale.y != 0 && scale.z != 0;
}

// A stored rotation that is not a turn at all (all zeros, or not finite) stands the piece upright.
engine::Quat UsableRotation(engine::Quat rotation)
{
    const float length = glm::length(rotation);
    if (!std::isfinite(length) || length < 1e-4f)
        return engine::NoRotation;
    return rotation / length;
}

void Pose(Object& object, const HouseItemData& item)
{
    object.SetPosition(item.Position());
    object.SetRotation(UsableRotation(item.Rotation()));
    object.SetLocalScale(item.Scale());
}

} // namespace

std::string HouseBuilder::PlacedName(std::string_view name, std::string_view id)
{
    return fmt::format("{}_ID:{}", name, id);
}

void HouseBuilder::LoadHouse(Object& holder)
{
    StartRoutine(LoadHouseItems(&placed, holder));
}

// A fixed piece is looked for in the house first: a piece of the town of the same name, found first, would be moved
// into the house in its place, an obvious fault mended.
Object* HouseBuilder::FindFixedPiece(std::string_view name) const
{
    Object* house = Owner().Parent() ? Owner().Parent() : &Owner();
    if (Object* piece = house->FindDescendant(name))
        return piece;
    return engine::World::FindByName(name);
}

Routine HouseBuilder::LoadHouseItems(PlacedObjects* placedObjects, Handle<Object> holder)
{
    placedObjects->clear();
    co_await engine::Seconds(0.5f);
    if (!holder)
        co_return;
    const auto house = HouseDataService().GetCurrentHouseData();
    if (house->HouseItems().empty()) {
        RecordHouse(*holder, *placedObjects);
        co_return;
    }
    for (const auto& item : house->HouseItems())
        if (item)
            PlaceStored(*item, *holder, *placedObjects);
}

void HouseBuilder::PlaceStored(const HouseItemData& item, Object& holder, PlacedObjects& list)
{
    if (!IsUsable(item)) {
        engine::Log(fmt::format("House item {} skipped: its position or scale is unusable", item.ItemName()));
        return;
    }
    Object* piece = nullptr;
    if (item.IsStatic()) {
        piece = FindFixedPiece(item.ItemName());
        if (!piece) {
            engine::Log(fmt::format("House item {} skipped: the house has no such piece", item.ItemName()));
            return;
        }
    } else {
        piece = engine::Prefab::Spawn(item.PrefabName(), Owner().Parent());
        if (!piece)
            return;
        piece->SetTag("Item");
    }
    piece->SetParent(&holder, true);
    Pose(*piece, item);
    piece->SetName(PlacedName(item.ItemName(), item.SavedItemUID()));
    Append(list, *piece);
}

// The first visit: the house as it was built is what the player starts with.
void HouseBuilder::RecordHouse(Object& holder, PlacedObjects& list)
{
    Object* house = Owner().Parent() ? Owner().Parent() : &Owner();
    // Only the house's own pieces: other parts of a scene tag objects "Item" too (the park's fountain, a shop's
    // goods), and taken for furniture they would be moved into the house and kept there, an obvious fault mended.
    std::vector<Object*> pieces;
    // Nor are the valuables that a break-in brings out furniture to keep.
    for (Object* object : engine::World::FindAllByTag("Item"))
        for (Object* above = object; above && !engine::Contains(object->Name(), "House_Item"); above = above->Parent())
            if (above == house) {
                pieces.push_back(object);
                break;
            }
    // The house is saved once with all its pieces. Each save of ours reads the stored house and writes it to its own
    // file, where a store of settings held in memory makes a write per piece cost nothing: a save for each of forty
    // pieces took a frame of 40-50 ms. What is stored at the end is the same.
    std::vector<Ref<HouseItemData>> items;
    for (Object* piece : pieces) {
        const auto item = New<HouseItemData>(piece->Name(), engine::NewGuid(), true, piece->Position(),
                                             piece->Rotation(), piece->LocalScale());
        piece->SetParent(&holder, true);
        piece->SetName(PlacedName(item->ItemName(), item->SavedItemUID()));
        Append(list, *piece);
        items.push_back(item);
    }
    // A house with nothing to record writes nothing, so that its next visit is a first visit again.
    if (!items.empty())
        HouseDataService().AddItemsToHouse(items);
}

} // namespace TOVRENNA_FILES::Scripts
