#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

namespace engine {
class Camera;
}

namespace TOVRENNA_FILES::Scripts {

class GridPlacerManager;

// On the camera rig, for the top-down view of the furniture editor: a finger dragged where it holds no piece slides
// the view, so that the touched point of the floor stays under it, and the middle of the view stops at the bounds of
// the scene's "CameraBounds", the area of that object's first model.
class PanTouchCamera : public engine::Component {
public:
    static PanTouchCamera* Instance();

    // Set while a drag slides the view.
    static inline bool IsPanTouchMovingCamera = false;

    // A finger on the editor's floor, at a point of the window.
    void PointerPressed(engine::Vec2 windowPoint);
    void PointerMoved(engine::Vec2 windowPoint);
    void PointerReleased();

    // The camera's place, held within the bounds across the floor; its height stays.
    engine::Vec3 GetCameraBounds() const;

    // The middle and the half sizes of the bounds; both zero without a "CameraBounds".
    engine::Vec3 BoundsCentre() const { return boundsCentre; }
    engine::Vec3 BoundsExtents() const { return boundsExtents; }

private:
    void Start() override;
    void ReadBounds();
    bool CanPan() const;
    // The point of the world under the finger, 18 metres deep in the view.
    std::optional<engine::Vec3> WorldPointAt(engine::Vec2 windowPoint) const;

    // The main camera and the office's grid placer, taken as the camera starts and looked up again when missing:
    // the office is built after the rig.
    engine::Camera* MainCamera() const;
    const GridPlacerManager* GridPlacer() const;
    mutable Handle<engine::Camera> mainCamera;
    mutable Handle<GridPlacerManager> gridPlacerManager;

    engine::Vec3 touchStart{0};
    engine::Vec3 boundsCentre{0};
    engine::Vec3 boundsExtents{0};
    bool isPanning = false;
};

} // namespace TOVRENNA_FILES::Scripts
