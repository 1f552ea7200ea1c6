// Private to engine/render.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

#include <QPointer>
#include <QQuickItem>

namespace engine {

// A Quick 3D view that mirrors what one camera sees. Here alone the engine's left-handed metres become Qt's
// right-handed centimetres.
class Viewport {
public:
    explicit Viewport(QQuickItem& holder);
    // Out of sight, at that size, until it enters the holder.
    Viewport(QQuickItem& holder, Vec2 rehearsalSize);
    ~Viewport();

    bool IsRehearsing() const { return rehearsing; }
    void Enter(QQuickItem& holder);

    // Touches only what has changed, so a scene at rest draws no frames.
    DrawCounts Mirror(const Camera& camera);
    // Edges are smoothed where both the viewport and the camera allow it.
    void SetSmoothEdges(bool smooth);

private:
    struct ModelMirror;
    struct LightMirror;

    // Counts the view among those that the window holds.
    void Hold();
    QObject* CreateNode(const char* kind);
    void MirrorModel(ModelMirror& mirror, const MeshRenderer& renderer);
    void ShowMesh(ModelMirror& mirror, const MeshRenderer& renderer);
    void MirrorSkin(ModelMirror& mirror, const MeshRenderer& renderer);
    void MirrorPose(ModelMirror& mirror, const MeshRenderer& renderer);
    void MirrorLight(LightMirror& mirror, const Light& light);
    void ShowMatteLight();
    void PrimeLooks();

    QPointer<QQuickItem> view;
    std::vector<std::unique_ptr<ModelMirror>> models;
    std::vector<std::unique_ptr<LightMirror>> lights;
    int uploads = 0;
    // Figures whose outline is drawn in the view's first frame alone; empty once that frame is past.
    std::vector<QPointer<QObject>> primed;
    bool isFirstMirror = true;
    bool rehearsing = false;
    bool smoothEdges = true;
};

} // namespace engine
