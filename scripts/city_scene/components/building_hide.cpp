#include "scripts/city_scene/components/building_hide.h"

#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "scripts/city/vehicles/vehicle_collision_helper.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/movement/scroll_zoom.h"
#include "scripts/city_scene/town/city_place.h"

namespace TOVRENNA_FILES::Scripts {

using engine::Object;
using engine::Vec3;

namespace {

constexpr int DefaultLayer = 0;

// Inside the box of the building's solid collider, in the building's own space. The engine's colliders are boxes,
// balls and capsules, with no mesh collider, so the box is the only bound a building has.
bool IsInside(const Object& building, Vec3 point)
{
    const auto* collider = building.Get<engine::Collider>();
    if (!collider || collider->IsTrigger() || collider->Shape().kind != engine::ColliderShape::Kind::Box)
        return false;
    const Vec3 local = building.ToLocal(point) - collider->Shape().centre;
    const Vec3 half = collider->Shape().size / 2.f;
    return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y && std::abs(local.z) <= half.z;
}

// A tree's crown, as a ball round its leaves in the tree's own size, and how far the player's figure reaches out from
// the point the camera looks at.
constexpr float CrownHeight = 3.1f, CrownRadius = 1.9f, FigureReach = 0.5f, FigureCentre = 0.9f;

float DistanceToSegment(Vec3 point, Vec3 from, Vec3 to)
{
    const Vec3 along = to - from;
    const float length = glm::dot(along, along);
    const float at = length > 0 ? std::clamp(glm::dot(point - from, along) / length, 0.f, 1.f) : 0.f;
    return glm::length(point - (from + at * along));
}

} // namespace

bool BuildingHide::BuildingContainsName(std::string_view name)
{
    if (name == "ActiveBuildings" || name == "Buildings")
        return false;
    return engine::Contains(name, "Building") || engine::Contains(name, "City") || engine::Contains(name, "Place") ||
           engine::Contains(name, "House");
}

void BuildingHide::FindParts()
{
    if (PlayerCharacter* player = engine::World::Find<PlayerCharacter>()) {
        _player = player;
        _mainPlayerObj = player->GetPlayerObject();
    }
    if (!_scrollZoom)
        _scrollZoom = engine::World::Find<ScrollZoom>();
    if (!_cameraTransform)
        _cameraTransform = engine::World::FindByTag("MainCamera");
    if (!_trees)
        if (Object* trees = engine::World::FindByName("TreeInstances");
            trees && trees->Get<engine::MeshRenderer>() && trees->Get<engine::MeshRenderer>()->instances) {
            _trees = trees->Get<engine::MeshRenderer>();
            _allTrees = *_trees->instances;
            _treesInTheWay.clear();
            _crowns.clear();
            for (const engine::MeshInstance& tree : _allTrees)
                _crowns.push_back({trees->ToWorld(tree.position + Vec3(0, CrownHeight * tree.scale.y, 0)),
                                   CrownRadius * tree.scale.x + FigureReach});
            Object& seeThrough = Object::Create("TreeInstancesSeeThrough", trees->Parent());
            seeThrough.SetLocalPosition(trees->LocalPosition());
            seeThrough.SetLocalRotation(trees->LocalRotation());
            _treesSeeThrough = &seeThrough.Add<engine::MeshRenderer>(_trees->mesh, transparentMaterial);
            _treesSeeThrough->instances.emplace();
        }
}

// The trees stand still and are a few hundred, so their crowns are measured once and looked at one by one: the ones
// whose crown comes within the figure's reach of the line are handed to the see-through copy, and the mesh's lists
// change only when that set does. An obvious fault mended: the park's trees are drawn as one instanced mesh with no
// object or collider per tree, so the ray that finds the buildings never strikes one, and a tree's crown hid the
// player whole from the follow camera as the buildings would without this component.
void BuildingHide::FadeTreesInTheWay(Vec3 from, Vec3 to)
{
    if (!_trees || !_treesSeeThrough)
        return;
    const Vec3 figure = to + Vec3(0, FigureCentre, 0);
    std::vector<size_t> inTheWay;
    for (size_t index = 0; index < _crowns.size(); ++index)
        if (DistanceToSegment(_crowns[index].centre, from, figure) < _crowns[index].reach)
            inTheWay.push_back(index);
    if (inTheWay == _treesInTheWay)
        return;
    _treesInTheWay = std::move(inTheWay);
    std::vector<engine::MeshInstance> whole, faded;
    for (size_t index = 0; index < _allTrees.size(); ++index)
        (std::ranges::binary_search(_treesInTheWay, index) ? faded : whole).push_back(_allTrees[index]);
    _trees->instances = std::move(whole);
    _treesSeeThrough->instances = std::move(faded);
}

// Two casts a frame: the nearest building before the player, or the car the player drives, and every one along the
// line.
void BuildingHide::LateUpdate()
{
    // At the wheel the camera follows the car, and the figure waits hidden where it got in. An obvious fault mended:
    // the line to the figure would fade the buildings about the place the car was taken from, and none in front of it.
    if (engine::Object* car = PlayerVehicle::Current())
        _mainPlayerObj = *car;
    else
        _mainPlayerObj = _player ? Handle<Object>(_player->Owner()) : Handle<Object>();
    if (!_mainPlayerObj || !_cameraTransform)
        FindParts();
    if (!_mainPlayerObj || !_cameraTransform)
        return;
    const Vec3 from = _cameraTransform->Position();
    const Vec3 to = _mainPlayerObj->Position();
    FadeTreesInTheWay(from, to);
    distCalculate = glm::length(to - from);
    _castRay = {from, distCalculate < 0.00001f ? Vec3(0) : (to - from) / distCalculate};
    _castHit = engine::Physics::Raycast(_castRay.origin, _castRay.direction, distCalculate);
    if (!_castHit || !_castHit->collider) {
        ClearAllBuildings();
        return;
    }
    Consider(_castHit->collider->Owner());
    CheckIfNeedToHideAnyOtherBuildings(engine::Physics::RaycastAll(_castRay.origin, _castRay.direction, 10000));
}

void BuildingHide::Consider(Object& struck)
{
    const bool isListed = std::ranges::any_of(_buildings, [&](const auto& listed) { return listed.Get() == &struck; });
    if (BuildingContainsName(struck.Name())) {
        if (!isListed)
            _buildings.emplace_back(&struck);
        EnableBuilding(false, struck, false);
    } else if (isListed) {
        EnableBuilding(true, struck, false);
        std::erase_if(_buildings, [&](const auto& listed) { return listed.Get() == &struck; });
    }
}

void BuildingHide::CheckIfNeedToHideAnyOtherBuildings(const std::vector<engine::RayHit>& hits)
{
    for (const engine::RayHit& hit : hits)
        if (hit.collider)
            Consider(hit.collider->Owner());
    RemoveBuildingsThatAreNoLongerBlockingPlayer(hits);
}

// Matched by name: of two buildings of one name, either on the line keeps both hidden.
void BuildingHide::RemoveBuildingsThatAreNoLongerBlockingPlayer(const std::vector<engine::RayHit>& hits)
{
    if (hits.empty())
        return ClearAllBuildings();
    const std::vector<Handle<Object>> listed = _buildings;
    for (const Handle<Object>& building : listed) {
        if (!building) {
            std::erase(_buildings, building);
            continue;
        }
        const bool isStruck = std::ranges::any_of(hits, [&](const engine::RayHit& hit) {
            return hit.collider && hit.collider->Owner().Name() == building->Name();
        });
        if (isStruck || IsCameraInsideCurrentBuilding(*building))
            continue;
        EnableBuilding(true, *building, true);
        std::erase(_buildings, building);
    }
}

void BuildingHide::ClearAllBuildings()
{
    const std::vector<Handle<Object>> listed = _buildings;
    for (const Handle<Object>& building : listed)
        if (building)
            EnableBuilding(true, *building, true);
    _buildings.clear();
}

bool BuildingHide::IsCameraInsideBuilding() const
{
    return std::ranges::any_of(_buildings, [this](const Handle<Object>& building) {
        return building && IsCameraInsideCurrentBuilding(*building);
    });
}

bool BuildingHide::IsCameraInsideCurrentBuilding(const Object& building) const
{
    return _cameraTransform && IsInside(building, _cameraTransform->Position());
}

void BuildingHide::EnableBuilding(bool show, Object& building, bool force)
{
    if (show && !force && IsCameraInsideBuilding())
        return;
    const auto treat = [&](engine::MeshRenderer* renderer) {
        if (!renderer)
            return;
        AssignLastMaterials(*renderer, show);
        SetNewCameraSettings(!show);
    };
    Object* parent = building.Parent();
    if (parent && BuildingContainsName(parent->Name())) {
        std::vector<Object*> group{parent};
        for (size_t at = 0; at < group.size(); ++at)
            for (Object* child : group[at]->Children())
                group.push_back(child);
        for (Object* part : group) {
            treat(part->Get<engine::MeshRenderer>() ? part->Get<engine::MeshRenderer>()
                                                    : part->GetInChildren<engine::MeshRenderer>());
            // A solid of the building that has no model of its own, as an awning's reach, lets taps through with it:
            // an obvious fault mended, as it would take the taps meant for what the faded building no longer hides.
            if (!part->Get<engine::MeshRenderer>() && part->Get<engine::Collider>())
                part->SetLayer(show ? DefaultLayer : SeeThroughLayer);
        }
        return;
    }
    treat(building.Get<engine::MeshRenderer>());
    for (Object* child : building.Children())
        treat(child->Get<engine::MeshRenderer>());
}

// A mesh of one look turns see-through; the engine gives each mesh one, so none is ever switched off instead. A mesh
// that was never see-through has no look to get back, and keeps its own when shown: an obvious fault mended, as a part
// of a building shown without ever being hidden would otherwise turn see-through for good. A hidden mesh goes to the
// see-through layer, which stands for the "UI" layer and by which the tap dispatch lets a faded building's taps
// through.
void BuildingHide::AssignLastMaterials(engine::MeshRenderer& renderer, bool show)
{
    Object& object = renderer.Owner();
    auto saved = std::ranges::find_if(_lastAssignedMaterials,
                                      [&](const SavedMaterial& entry) { return entry.transform == &object; });
    if (saved != _lastAssignedMaterials.end())
        renderer.material = show ? saved->material : transparentMaterial;
    else if (!show) {
        _lastAssignedMaterials.push_back({.material = renderer.material, .transform = object});
        renderer.material = transparentMaterial;
    }
    object.SetLayer(show ? DefaultLayer : SeeThroughLayer);
}

void BuildingHide::SetNewCameraSettings(bool isHidden)
{
    if (!_scrollZoom)
        return;
    if (isHidden)
        _scrollZoom->SetNewCameraSettings();
    else
        _scrollZoom->ResetCameraSettings();
}

} // namespace TOVRENNA_FILES::Scripts
