// Private to engine/render.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sight.h"

#include <QPointer>
#include <QQuickItem>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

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
    // The hidden nodes kept with the spare views, and the joints of those that are skinned.
    static std::pair<int, int> KeptModelCount();

private:
    struct ModelMirror;
    struct LightMirror;

    // A spare view of the window, or a new one, in the holder and counted among those held.
    static QQuickItem* TakeView(QQuickItem& holder);
    // The hidden nodes kept with each spare view.
    static std::unordered_map<const QObject*, std::vector<std::unique_ptr<ModelMirror>>>& KeptModels();
    void TakeKeptModels();
    // A hidden node of the right kind for a model new to the view, or a new mirror; and a mirror whose model has gone.
    std::unique_ptr<ModelMirror> TakeModel(const MeshRenderer& renderer);
    void SpareModel(std::unique_ptr<ModelMirror> mirror);
    QObject* CreateNode(const char* kind);
    void TakeSight(const Camera& camera, bool first);
    bool IsSeen(ModelMirror& mirror, const MeshRenderer& renderer, std::vector<MeshInstance>& seenCopies);
    void MirrorModel(ModelMirror& mirror, const MeshRenderer& renderer);
    const Mesh& Drawn(ModelMirror& mirror, const MeshRenderer& renderer) const;
    void ShowMesh(ModelMirror& mirror, const MeshRenderer& renderer, const Mesh& drawn);
    void MirrorSkin(ModelMirror& mirror, const MeshRenderer& renderer);
    void MirrorPose(ModelMirror& mirror, const MeshRenderer& renderer);
    void MirrorLight(LightMirror& mirror, const Light& light);
    void ShowMatteLight();
    void PrimeLooks();
    void AddTwoSidedTwin(const QObject& model);
    void SpareTwins();

    QPointer<QQuickItem> view;
    std::vector<std::unique_ptr<ModelMirror>> models;
    std::vector<std::unique_ptr<ModelMirror>> spareModels;
    std::vector<std::unique_ptr<LightMirror>> lights;
    // What this frame's picture takes in; none in a frame that hands over everything.
    std::optional<Sight> sight;
    // Where the camera stood for this frame's picture.
    Vec3 eye{0};
    int uploads = 0;
    // Figures whose outline is drawn in the view's first frame alone; empty once that frame is past.
    std::vector<QPointer<QObject>> primed;
    // Twins that draw a model's other side in that frame alone.
    std::vector<std::unique_ptr<ModelMirror>> twins;
    bool isFirstMirror = true;
    bool rehearsing = false;
    bool smoothEdges = true;
};

} // namespace engine
