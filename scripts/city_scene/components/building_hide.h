#pragma once

#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class PlayerCharacter;
class ScrollZoom;

// A mesh's own look, kept while the mesh is see-through.
struct SavedMaterial {
    engine::Material material;
    std::vector<engine::Material> materials;
    Handle<engine::Object> transform;
};

// On the follow camera: every building that stands on the line from the camera to the player turns see-through, and
// pushes the camera's nearest distance out, until the line is clear of it again. So does a tree whose crown stands
// there, drawn apart from the others until the player steps out from behind it.
class BuildingHide : public engine::Component {
public:
    // The look of a see-through building: faint, and casting no shadow.
    engine::Material transparentMaterial{.tint = {1, 1, 1, 0.28f}, .castsShadows = false};

    static bool BuildingContainsName(std::string_view name);
    void EnableBuilding(bool show, engine::Object& building, bool force);
    void CheckIfNeedToHideAnyOtherBuildings(const std::vector<engine::RayHit>& hits);
    void RemoveBuildingsThatAreNoLongerBlockingPlayer(const std::vector<engine::RayHit>& hits);
    void ClearAllBuildings();
    bool IsCameraInsideBuilding() const;
    bool IsCameraInsideCurrentBuilding(const engine::Object& building) const;
    void AssignLastMaterials(engine::MeshRenderer& renderer, bool show);
    void SetNewCameraSettings(bool isHidden);

    const std::vector<Handle<engine::Object>>& HiddenBuildings() const { return _buildings; }
    // The trees drawn see-through now, by their place among the town's trees.
    const std::vector<size_t>& TreesInTheWay() const { return _treesInTheWay; }

    float distCalculate = 0;

    // This frame's ray from the camera toward the player, and the first thing it struck, if anything.
    struct CastRay {
        engine::Vec3 origin{0};
        engine::Vec3 direction{0};
    };
    CastRay _castRay;
    std::optional<engine::RayHit> _castHit;

private:
    void LateUpdate() override;
    int ExecutionOrder() const override { return 80; }
    void Consider(engine::Object& struck);
    void FindParts();
    void FadeTreesInTheWay(engine::Vec3 from, engine::Vec3 to);

    Handle<engine::Object> _mainPlayerObj;
    // The player's figure, whose place the car the player drives takes while driven.
    Handle<PlayerCharacter> _player;
    Handle<ScrollZoom> _scrollZoom;
    std::vector<Handle<engine::Object>> _buildings;
    std::vector<SavedMaterial> _lastAssignedMaterials;
    Handle<engine::Object> _cameraTransform;
    // The town's trees are one instanced mesh; those in the way are drawn by a see-through copy of it.
    Handle<engine::MeshRenderer> _trees;
    Handle<engine::MeshRenderer> _treesSeeThrough;
    std::vector<engine::MeshInstance> _allTrees;
    struct Crown {
        engine::Vec3 centre;
        float reach;
    };
    std::vector<Crown> _crowns;
    std::vector<size_t> _treesInTheWay;
};

} // namespace TOVRENNA_FILES::Scripts
