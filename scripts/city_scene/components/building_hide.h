#pragma once

#include "engine/render/mesh_renderer.h"
#include "scripts/foundation/common.h"

namespace engine {
struct RayHit;
}

namespace TOVRENNA_FILES::Scripts {

class ScrollZoom;

// A mesh's own look, kept while the mesh is see-through.
struct SavedMaterial {
    engine::Material material;
    std::vector<engine::Material> materials;
    Handle<engine::Object> transform;
};

// On the follow camera: every building that stands on the line from the camera to the player turns see-through, and
// pushes the camera's nearest distance out, until the line is clear of it again.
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

    float distCalculate = 0;

private:
    void LateUpdate() override;
    int ExecutionOrder() const override { return 80; }
    void Consider(engine::Object& struck);
    void FindParts();

    Handle<engine::Object> _mainPlayerObj;
    Handle<ScrollZoom> _scrollZoom;
    std::vector<Handle<engine::Object>> _buildings;
    std::vector<SavedMaterial> _lastAssignedMaterials;
    Handle<engine::Object> _cameraTransform;
};

} // namespace TOVRENNA_FILES::Scripts
