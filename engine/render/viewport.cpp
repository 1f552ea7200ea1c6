#include "engine/render/viewport.h"

#include "engine/core/run_wide.h"
#include "engine/render/graphics_quality.h"
#include "engine/render/sight.h"
#include "engine/scene/world.h"

#include "engine/ui/qt/host.h"

#include <QMatrix4x4>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QQuick3DGeometry>
#include <QQuick3DInstancing>
#include <QQuickWindow>
#include <algorithm>
#include <array>
#include <atomic>
#include <glm/gtc/type_ptr.hpp>
#include <limits>
#include <memory>
#include <unordered_set>

namespace engine {
namespace {

constexpr float UnitsPerMetre = 100;

QVector3D ToQtDirection(Vec3 direction)
{
    return {direction.x, direction.y, -direction.z};
}

QVector3D ToQtPoint(Vec3 point)
{
    return ToQtDirection(point) * UnitsPerMetre;
}

QQuaternion ToQt(Quat rotation)
{
    return {rotation.w, -rotation.x, -rotation.y, rotation.z};
}

// Qt lights a model in linear light, and takes a light's colour as it is seen on screen.
Color Linear(Color color)
{
    const auto channel = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return {channel(color.r), channel(color.g), channel(color.b), color.a};
}

QColor ToQt(Color color)
{
    return QColor::fromRgbF(color.r, color.g, color.b, color.a);
}

QMatrix4x4 ToQt(const Mat4& matrix)
{
    QMatrix4x4 change;
    change.scale(UnitsPerMetre, UnitsPerMetre, -UnitsPerMetre);
    return change * QMatrix4x4(glm::value_ptr(matrix)).transposed() * change.inverted();
}

// Some of Qt's setters take a value that a node has already as a change, and draw a frame for it (a light's rotation
// does), so a scene at rest would be drawn again every frame. A value is written only when it differs.
void Write(QObject& node, const char* name, const QVariant& value)
{
    if (node.property(name) != value)
        node.setProperty(name, value);
}

void Place(QObject& node, const Object& object)
{
    const Vec3 scale = object.Scale();
    Write(node, "position", ToQtPoint(object.Position()));
    Write(node, "rotation", ToQt(object.Rotation()));
    Write(node, "scale", QVector3D(scale.x, scale.y, scale.z));
}

QObject& Part(const QObject& whole, const char* name)
{
    return *whole.property(name).value<QObject*>();
}

template <class T>
QByteArray BytesOf(const std::vector<T>& list)
{
    return {reinterpret_cast<const char*>(list.data()), static_cast<qsizetype>(list.size() * sizeof(T))};
}

// What the renderer is handed of each corner, in its own space. Qt and the driver each keep a copy of every mesh, so
// a mesh without bones goes without them, and one of fewer than 65,536 corners with indices of 16 bits.
struct PlainCorner {
    Vec3 position;
    Vec3 normal;
    Color color;
};

struct SkinnedCorner {
    PlainCorner plain;
    BoneWeights skin;
};

PlainCorner ToRenderer(const Vertex& vertex)
{
    return {vertex.position * Vec3(UnitsPerMetre, UnitsPerMetre, -UnitsPerMetre),
            {vertex.normal.x, vertex.normal.y, -vertex.normal.z},
            vertex.color};
}

template <class Corner>
QByteArray CornersOf(const std::vector<Vertex>& vertices)
{
    QByteArray bytes(static_cast<qsizetype>(vertices.size() * sizeof(Corner)), Qt::Uninitialized);
    auto* corner = reinterpret_cast<Corner*>(bytes.data());
    for (const Vertex& vertex : vertices)
        if constexpr (std::is_same_v<Corner, SkinnedCorner>)
            *corner++ = {ToRenderer(vertex), vertex.skin};
        else
            *corner++ = ToRenderer(vertex);
    return bytes;
}

bool HasNarrowIndices(const MeshData& mesh)
{
    return mesh.vertices.size() <= std::numeric_limits<uint16_t>::max() + size_t{1};
}

// The renderer's triangles turn the other way, as its space is mirrored along z.
template <class Index>
QByteArray IndicesOf(const std::vector<uint32_t>& indices)
{
    const size_t count = indices.size() / 3 * 3;
    QByteArray bytes(static_cast<qsizetype>(count * sizeof(Index)), Qt::Uninitialized);
    auto* index = reinterpret_cast<Index*>(bytes.data());
    for (size_t i = 0; i < count; i += 3) {
        *index++ = static_cast<Index>(indices[i + 1]);
        *index++ = static_cast<Index>(indices[i]);
        *index++ = static_cast<Index>(indices[i + 2]);
    }
    return bytes;
}

// The triangles and the layout of the corners; the corners themselves are handed over apart.
void SetTriangles(QQuick3DGeometry& geometry, const MeshData& mesh, bool skinned)
{
    using Attribute = QQuick3DGeometry::Attribute;
    const bool narrow = HasNarrowIndices(mesh);
    geometry.clear();
    geometry.setStride(skinned ? sizeof(SkinnedCorner) : sizeof(PlainCorner));
    geometry.setIndexData(narrow ? IndicesOf<uint16_t>(mesh.indices) : IndicesOf<uint32_t>(mesh.indices));
    geometry.addAttribute(Attribute::IndexSemantic, 0, narrow ? Attribute::U16Type : Attribute::U32Type);
    geometry.addAttribute(Attribute::PositionSemantic, offsetof(PlainCorner, position), Attribute::F32Type);
    geometry.addAttribute(Attribute::NormalSemantic, offsetof(PlainCorner, normal), Attribute::F32Type);
    geometry.addAttribute(Attribute::ColorSemantic, offsetof(PlainCorner, color), Attribute::F32Type);
    if (skinned) {
        geometry.addAttribute(Attribute::JointSemantic, offsetof(SkinnedCorner, skin.bones), Attribute::I32Type);
        geometry.addAttribute(Attribute::WeightSemantic, offsetof(SkinnedCorner, skin.weights), Attribute::F32Type);
    }
}

// The corners as the renderer takes them. Those of a mesh drawn only are made once, by the first view to draw it, and
// shared by every view after it: Qt keeps the very bytes it is handed, so they are held once whatever the number of
// views, and the mesh's own list goes.
QByteArray CornersFor(const MeshData& mesh, bool skinned)
{
    if (skinned)
        return CornersOf<SkinnedCorner>(mesh.vertices);
    if (!mesh.drawnOnly)
        return CornersOf<PlainCorner>(mesh.vertices);
    if (!mesh.handedOver) {
        mesh.handedOver = std::make_shared<const QByteArray>(CornersOf<PlainCorner>(mesh.vertices));
        mesh.LetGoOfVertices();
    }
    return *std::static_pointer_cast<const QByteArray>(mesh.handedOver);
}

void Upload(QQuick3DGeometry& geometry, const MeshData& mesh, bool skinned)
{
    SetTriangles(geometry, mesh, skinned);
    geometry.setVertexData(CornersFor(mesh, skinned));
    const auto [low, high] = mesh.Bounds();
    geometry.setBounds(ToQtPoint({low.x, low.y, high.z}), ToQtPoint({high.x, high.y, low.z}));
    geometry.update();
}

// The mesh as its bones hold it now, in the world, in the renderer's space; the triangles are those handed over before.
void UploadPose(QQuick3DGeometry& geometry, const MeshData& mesh, const std::vector<SkinBone>& bones, bool first)
{
    std::vector<Mat4> palette(bones.size(), Mat4(1));
    for (size_t i = 0; i < bones.size(); ++i)
        if (const Object* bone = bones[i].object.Get())
            palette[i] = bone->WorldMatrix() * bones[i].inverseBindPose;
    std::vector<Vertex> vertices;
    PoseVertices(mesh, palette, vertices);
    Vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    if (first)
        SetTriangles(geometry, mesh, false);
    geometry.setVertexData(CornersOf<PlainCorner>(vertices));
    if (!vertices.empty())
        geometry.setBounds(ToQtPoint({low.x, low.y, high.z}), ToQtPoint({high.x, high.y, low.z}));
    geometry.update();
}

class InstanceTable : public QQuick3DInstancing {
public:
    using QQuick3DInstancing::QQuick3DInstancing;

    void Show(const std::vector<MeshInstance>& wanted)
    {
        if (instances == wanted)
            return;
        instances = wanted;
        markDirty();
    }

    int Count() const { return static_cast<int>(instances.size()); }

private:
    QByteArray getInstanceBuffer(int* count) override
    {
        std::vector<InstanceTableEntry> entries;
        for (const auto& [position, rotation, scale, tint] : instances)
            entries.push_back(calculateTableEntryFromQuaternion(ToQtPoint(position), {scale.x, scale.y, scale.z},
                                                                ToQt(rotation), ToQt(tint)));
        if (count)
            *count = static_cast<int>(entries.size());
        return BytesOf(entries);
    }

    std::vector<MeshInstance> instances;
};

// A node of the view that stands for one component, and goes with it.
template <class Source>
struct NodeMirror {
    ~NodeMirror() { delete node.data(); }

    Handle<Source> source;
    QPointer<QObject> node;
};

// Brings a list of mirrors in line with the components under the camera's scope: a component new to the view gets the
// mirror that make gives, and the mirror of one gone is handed to drop.
template <class Source, class Mirror, class Update, class Make, class Drop>
void MirrorAll(std::vector<std::unique_ptr<Mirror>>& mirrors, const Object* scope, Update update, Make make, Drop drop)
{
    const std::vector<Source*> sources = scope ? scope->GetAllInChildren<Source>() : std::vector<Source*>();
    const std::unordered_set<Source*> wanted(sources.begin(), sources.end());
    std::unordered_map<Source*, std::unique_ptr<Mirror>> known;
    for (auto& mirror : std::exchange(mirrors, {})) {
        Source* source = mirror->source.Get();
        if (source && wanted.contains(source) && !known.contains(source))
            known[source] = std::move(mirror);
        else
            drop(std::move(mirror));
    }
    for (Source* source : sources) {
        const auto found = known.find(source);
        std::unique_ptr<Mirror> mirror =
            found != known.end() && found->second ? std::move(found->second) : make(*source);
        mirror->source = source;
        update(*mirror, *source);
        mirrors.push_back(std::move(mirror));
    }
}

// Views in use, or retired and still to be drawn empty.
std::unordered_set<const QObject*>& HeldViews()
{
    static std::unordered_set<const QObject*> held;
    return held;
}

// Qt keeps the meshes of all the views in a window in one cache, under the address of each model's mesh on its
// drawing side, with a count of its use in each view's last frame drawn, and lets go of an entry only when no count
// holds it. A view deleted whole, or taken out of the window, leaves its counts behind, and a mesh that a new view is
// given at a freed address is drawn with the old triangles until the cache notices. So a view is emptied first,
// drawn once more beside the window where nobody sees it, and deleted after that frame; a window that draws nothing
// more can have it at once. The engine's own frame deletes it, not Qt's deferred deletion, which only an event loop
// carries out: a frame stepped by a test, the pilot or the benchmark would otherwise keep every view ever parked, and
// with them all that Qt keeps for the views of a window.
//
// Qt also keeps a table of bindings, the buffers and textures that each model of each view was drawn with, that
// never shrinks while any view of the window lives, and a new view or a new model adds rows to it. So a view drawn
// empty is kept beside the window for the next picture rather than deleted, a few at most, with its models' nodes
// hidden for the next picture's models, whose rows are then found there.
struct RetiredViews {
    static constexpr size_t SparesKept = 2;

    RetiredViews()
    {
        World::FrameEnded.Subscribe(WholeRun(), [this] {
            std::erase_if(views, [this](const Retired& retired) {
                const QPointer<QQuickItem>& view = retired.view;
                if (view && !*retired.synchronised)
                    return false;
                if (view && view->property("kept").toBool()) {
                    HeldViews().erase(view.data());
                    spares.push_back(view);
                } else {
                    AwaitDrawing();
                    delete view.data();
                }
                return true;
            });
        });
    }

    // Whether a view retired now is kept for the next picture.
    bool Keeps()
    {
        std::erase_if(spares, [](const QPointer<QQuickItem>& spare) { return !spare; });
        const auto kept = std::ranges::count_if(
            views, [](const Retired& retired) { return retired.view && retired.view->property("kept").toBool(); });
        return spares.size() + static_cast<size_t>(kept) < SparesKept;
    }

    // A spare view of the holder's window, moved into the holder, or null. A spare is drawn by the window that it was
    // kept in, with the nodes that it hid there: the picture window, which draws for itself, makes views of its own.
    QQuickItem* TakeSpare(QQuickItem& holder)
    {
        std::erase_if(spares, [](const QPointer<QQuickItem>& spare) { return !spare; });
        const auto fits = std::ranges::find(spares.rbegin(), spares.rend(), holder.window(),
                                            [](const QPointer<QQuickItem>& spare) { return spare->window(); });
        if (fits == spares.rend())
            return nullptr;
        QQuickItem* view = *fits;
        spares.erase(std::next(fits).base());
        view->setParent(&holder);
        view->setParentItem(&holder);
        for (const char* name : {"parked", "kept"})
            view->setProperty(name, false);
        return view;
    }

    // The run is over and no frame of its own will draw these views again: they go with it, so that none is left in
    // the window with what the run has already let go of.
    ~RetiredViews()
    {
        AwaitDrawing();
        for (const Retired& retired : views)
            delete retired.view.data();
        for (const QPointer<QQuickItem>& view : spares)
            delete view.data();
    }

    // A view on its way out, and whether the window has synchronised since it was emptied: set by the render thread,
    // where there is one, while the main thread waits for the sync.
    struct Retired {
        QPointer<QQuickItem> view;
        std::shared_ptr<std::atomic<bool>> synchronised = std::make_shared<std::atomic<bool>>(false);
    };
    std::vector<Retired> views;
    std::vector<QPointer<QQuickItem>> spares;
};

// Out of sight beside the window, where it is still drawn.
void Park(QQuickItem& view)
{
    QQuickItem* parking = QuickWindow().contentItem();
    view.setParent(parking);
    view.setParentItem(parking);
    view.setProperty("parked", true);
    QMetaObject::invokeMethod(&view, "park");
}

// A view of the picture window, or of a window closed, is deleted as it goes: no later frame draws it.
bool IsDrawnAgain(const QQuickItem& view)
{
    return view.window() && view.window()->isVisible();
}

void Retire(QQuickItem* view, bool kept)
{
    if (!IsDrawnAgain(*view)) {
        delete view;
        return;
    }
    Park(*view);
    view->setProperty("kept", kept);
    RetiredViews::Retired& retired = RunWide<RetiredViews>().views.emplace_back(RetiredViews::Retired{view});
    QObject::connect(
        view->window(), &QQuickWindow::afterSynchronizing, view,
        [synchronised = retired.synchronised] { *synchronised = true; },
        static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
    view->update();
}

// That cache and the rest of what Qt keeps for the views of a window (a binding of buffers for every model ever
// drawn, a pipeline for every size of picture) live for as long as any view does, and a popup's view is mostly
// made before the last one's is gone, so they would grow for the whole run. Between scenes no view is shown: the
// parked ones go at once, before the window next synchronises and before the next scene's views are drawn, so the
// window lets go of all of it and those views start afresh, their shaders made once more for the new scene. Deleted
// whole is safe then, as the cache of meshes goes with them.
struct FreshViews {
    FreshViews()
    {
        World::SceneLoaded.Subscribe(WholeRun(), [](const std::string&) {
            std::vector<QQuickItem*> parked;
            for (QQuickItem* item : QuickWindow().contentItem()->findChildren<QQuickItem*>())
                if (item->inherits("QQuick3DViewport")) {
                    if (!item->property("parked").toBool())
                        return;
                    parked.push_back(item);
                }
            if (!parked.empty())
                AwaitDrawing();
            for (QQuickItem* view : parked)
                delete view;
        });
    }
};

} // namespace

// A screen that goes takes the items under it along, and a view deleted whole, or taken out of the window, leaves
// Qt's entries for its meshes behind for as long as any view of the window lives. Its viewport, which still holds
// it, empties and retires it once its camera finds the picture gone.
void SaveViewsFrom(QQuickItem& doomed)
{
    for (QQuickItem* item : doomed.findChildren<QQuickItem*>())
        if (item->inherits("QQuick3DViewport") && item->window() && item->window()->isVisible())
            Park(*item);
}

struct Viewport::ModelMirror : NodeMirror<MeshRenderer> {
    Mesh mesh;
    QQuick3DGeometry* geometry = nullptr;
    // The mesh shown before, still uploaded, for a model that goes back and forth between two: a face that blinks.
    Mesh keptMesh;
    QQuick3DGeometry* keptGeometry = nullptr;
    InstanceTable* instances = nullptr;
    std::vector<QObject*> joints;
    bool posed = false;
    // The box round the mesh last measured, and for a skinned one how far its corners reach from its bones.
    Mesh measured;
    Vec3 low{0}, high{0};
    float reach = 0;
    // Whether the model's lighter mesh is drawn, as it stands far off.
    bool distant = false;
};

struct Viewport::LightMirror : NodeMirror<Light> {};

int Camera::ViewsHeld()
{
    return static_cast<int>(HeldViews().size());
}

int Camera::SpareViews()
{
    auto& spares = RunWide<RetiredViews>().spares;
    return static_cast<int>(std::ranges::count_if(spares, [](const QPointer<QQuickItem>& spare) { return spare; }));
}

std::pair<int, int> Viewport::KeptModelCount()
{
    std::pair<int, int> kept;
    for (const auto& [view, models] : KeptModels())
        for (const auto& model : models) {
            ++kept.first;
            kept.second += static_cast<int>(model->joints.size());
        }
    return kept;
}

std::pair<int, int> Camera::SpareModels()
{
    return Viewport::KeptModelCount();
}

// The views lie in the window's tree of items, but the canvases that hold them are no QObject children of it.
int Camera::EffectsHeld()
{
    int effects = 0;
    QList<QQuickItem*> items = QuickWindow().contentItem()->childItems();
    for (qsizetype next = 0; next < items.size(); ++next)
        if (items[next]->inherits("QQuick3DViewport"))
            for (const QObject* part : items[next]->findChildren<QObject*>())
                effects += part->objectName() == "EdgeFilter";
        else
            items += items[next]->childItems();
    return effects;
}

std::unordered_map<const QObject*, std::vector<std::unique_ptr<Viewport::ModelMirror>>>& Viewport::KeptModels()
{
    static std::unordered_map<const QObject*, std::vector<std::unique_ptr<ModelMirror>>> kept;
    return kept;
}

QQuickItem* Viewport::TakeView(QQuickItem& holder)
{
    RunWide<FreshViews>();
    QQuickItem* taken = RunWide<RetiredViews>().TakeSpare(holder);
    if (!taken && (taken = CreateFromTemplate("Render/View", holder)))
        QObject::connect(taken, &QObject::destroyed, [](QObject* gone) {
            HeldViews().erase(gone);
            KeptModels().erase(gone);
        });
    if (taken)
        HeldViews().insert(taken);
    return taken;
}

void Viewport::TakeKeptModels()
{
    if (auto kept = KeptModels().extract(view.data()))
        spareModels = std::move(kept.mapped());
}

Viewport::Viewport(QQuickItem& holder) : view(TakeView(holder))
{
    TakeKeptModels();
    if (view)
        QMetaObject::invokeMethod(view, "enter");
}

// Beside the window, where it is drawn like any other view and seen by nobody.
Viewport::Viewport(QQuickItem& holder, Vec2 rehearsalSize)
    : view(TakeView(*holder.window()->contentItem())), rehearsing(true)
{
    TakeKeptModels();
    if (view)
        QMetaObject::invokeMethod(view, "rehearse", Q_ARG(QVariant, rehearsalSize.x), Q_ARG(QVariant, rehearsalSize.y));
}

void Viewport::Enter(QQuickItem& holder)
{
    rehearsing = false;
    if (!view)
        return;
    view->setParent(&holder);
    view->setParentItem(&holder);
    QMetaObject::invokeMethod(view, "enter");
}

Viewport::~Viewport()
{
    lights.clear();
    const bool kept = view && IsDrawnAgain(*view) && RunWide<RetiredViews>().Keeps();
    if (kept) {
        SpareTwins();
        for (auto& mirror : std::exchange(models, {}))
            SpareModel(std::move(mirror));
        KeptModels()[view.data()] = std::move(spareModels);
    }
    models.clear();
    spareModels.clear();
    if (view)
        Retire(view, kept);
}

void Viewport::SetSmoothEdges(bool smooth)
{
    smoothEdges = smooth;
    if (view)
        Write(*view, "smoothEdges", smooth);
}

DrawCounts Viewport::Mirror(const Camera& camera)
{
    if (!view)
        return {};
    QObject& lens = Part(*view, "camera");
    Write(lens, "position", ToQtPoint(camera.Owner().Position()));
    Write(lens, "rotation", ToQt(camera.Owner().Rotation()));
    Write(lens, "fieldOfView", camera.fieldOfView);
    Write(lens, "clipNear", camera.nearClip * UnitsPerMetre);
    Write(lens, "clipFar", camera.farClip * UnitsPerMetre);
    Write(*view, "background", ToQt(camera.background));
    Write(*view, "skyLight", ToQt(camera.skyLight));
    Write(*view, "groundLight", ToQt(camera.groundLight));
    Write(*view, "smoothEdges", smoothEdges && camera.smoothEdges);
    Write(*view, "filterEdges", camera.edgeSmoothing == Camera::EdgeSmoothing::Filter);
    const GraphicsQuality::Settings quality = GraphicsQuality::Current();
    Write(*view, "edgeQuality", quality.edgeSmoothing);
    Write(*view, "shadowQuality", quality.shadowDetail);

    uploads = 0;
    for (const QPointer<QObject>& node : std::exchange(primed, {}))
        if (node)
            Write(*node, "primesOutline", false);
    SpareTwins();
    MirrorAll<Light>(
        lights, camera.Scope(), std::bind_front(&Viewport::MirrorLight, this),
        [](const Light&) { return std::make_unique<LightMirror>(); }, [](std::unique_ptr<LightMirror>) {});
    const bool first = std::exchange(isFirstMirror, false);
    const bool primes = first && camera.primesLooks;
    eye = camera.Owner().Position();
    TakeSight(camera, first);
    MirrorAll<MeshRenderer>(models, camera.Scope(), std::bind_front(&Viewport::MirrorModel, this),
                            std::bind_front(&Viewport::TakeModel, this), std::bind_front(&Viewport::SpareModel, this));
    ShowMatteLight();
    if (primes)
        PrimeLooks();

    DrawCounts counts{.uploads = uploads};
    for (const auto& mirror : models) {
        const MeshRenderer* renderer = mirror->source.Get();
        if (!mirror->node || !mirror->node->property("visible").toBool() || !renderer)
            continue;
        const int copies = mirror->instances ? mirror->instances->Count() : 1;
        const int outlined = mirror->node->property("outlineWidth").toReal() > 0 ? 2 : 1;
        counts.drawCalls += outlined;
        counts.cornerShaded += mirror->node->property("matte").toBool();
        counts.triangles += copies * outlined * (mirror->mesh ? mirror->mesh : renderer->mesh)->TriangleCount();
    }
    for (const auto& mirror : lights)
        counts.lights += mirror->node && mirror->node->property("visible").toBool();
    return counts;
}

namespace {

// What a model's node is made for, which a hidden node must match to be taken again: its number of joints, whether
// it is posed on the processor, and whether it has copies.
struct ModelShape {
    size_t joints = 0;
    bool posed = false;
    bool copied = false;

    bool operator==(const ModelShape&) const = default;
};

ModelShape ShapeFor(const MeshRenderer& renderer)
{
    const bool posed = renderer.posedOnProcessor && !renderer.bones.empty();
    return {posed ? 0 : renderer.bones.size(), posed, renderer.instances.has_value()};
}

// A view whose models come and go by the hundred, as a mission's shots and blasts do, keeps this many hidden at most.
constexpr size_t SpareModelsKept = 400;

void Clear(QQuick3DGeometry* geometry)
{
    if (geometry) {
        geometry->clear();
        geometry->update();
    }
}

} // namespace

std::unique_ptr<Viewport::ModelMirror> Viewport::TakeModel(const MeshRenderer& renderer)
{
    const ModelShape wanted = ShapeFor(renderer);
    for (auto spare = spareModels.rbegin(); spare != spareModels.rend(); ++spare)
        if ((*spare)->node &&
            ModelShape{(*spare)->joints.size(), (*spare)->posed, (*spare)->instances != nullptr} == wanted) {
            std::unique_ptr<ModelMirror> taken = std::move(*spare);
            spareModels.erase(std::next(spare).base());
            return taken;
        }
    return std::make_unique<ModelMirror>();
}

// Hidden, its meshes given back, for a model that comes later.
void Viewport::SpareModel(std::unique_ptr<ModelMirror> mirror)
{
    if (!mirror->node || spareModels.size() >= SpareModelsKept)
        return;
    Write(*mirror->node, "visible", false);
    Clear(mirror->geometry);
    Clear(mirror->keptGeometry);
    mirror->mesh = mirror->keptMesh = mirror->measured = nullptr;
    if (mirror->instances)
        mirror->instances->Show({});
    mirror->source = {};
    spareModels.push_back(std::move(mirror));
}

QObject* Viewport::CreateNode(const char* kind)
{
    QVariant node;
    QMetaObject::invokeMethod(view, "create", Q_RETURN_ARG(QVariant, node), Q_ARG(QVariant, QString(kind)));
    QQmlEngine::setObjectOwnership(node.value<QObject*>(), QQmlEngine::CppOwnership);
    return node.value<QObject*>();
}

// A view's first frame hands over everything, as it makes the renderer's shaders for every look in the scene, so that
// none is made later in a frame that something first comes into sight in.
void Viewport::TakeSight(const Camera& camera, bool first)
{
    sight.reset();
    if (first || view->width() <= 0 || view->height() <= 0)
        return;
    const Object& eye = camera.Owner();
    sight.emplace(eye.Position(), eye.Rotation(), camera.fieldOfView,
                  static_cast<float>(view->width() / view->height()), camera.nearClip, camera.farClip);
    for (const auto& mirror : lights)
        if (const Light* light = mirror->source.Get(); light && light->IsLive() &&
                                                       light->kind == Light::Kind::Directional && light->castsShadows &&
                                                       Light::ShadowsEnabled())
            sight->ThrowShadowsAlong(light->Owner().Forward());
}

// Whether any of the model, or of its shadow, lies in the picture; for one with copies, the copies that do.
bool Viewport::IsSeen(ModelMirror& mirror, const MeshRenderer& renderer, std::vector<MeshInstance>& seenCopies)
{
    if (!sight) {
        if (renderer.instances)
            seenCopies = *renderer.instances;
        return true;
    }
    const MeshData& mesh = *renderer.mesh;
    if (mirror.measured != renderer.mesh) {
        mirror.measured = renderer.mesh;
        std::tie(mirror.low, mirror.high) = mesh.Bounds();
        mirror.reach = renderer.bones.empty() ? 0 : ReachFromBones(mesh, renderer.bones);
    }
    const bool casts = renderer.material.castsShadows;
    if (!renderer.bones.empty()) {
        // Bones may scale what they move a little, and an outline stands out round it.
        const float reach = mirror.reach * 1.5f + (renderer.outline ? renderer.outline->width : 0);
        Vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (const SkinBone& bone : renderer.bones)
            if (const Object* object = bone.object.Get()) {
                const Vec3 at = object->Position();
                low = glm::min(low, at);
                high = glm::max(high, at);
            }
        if (low.x > high.x)
            low = high = renderer.Owner().Position();
        return sight->Sees(SightBox::Of(low - reach, high + reach, Mat4(1)), casts);
    }
    const Mat4 world = renderer.Owner().WorldMatrix();
    if (!renderer.instances)
        return sight->Sees(SightBox::Of(mirror.low, mirror.high, world), casts);
    seenCopies.clear();
    for (const MeshInstance& copy : *renderer.instances) {
        Mat4 placed = glm::mat4_cast(copy.rotation);
        for (int axis = 0; axis < 3; ++axis)
            placed[axis] *= copy.scale[axis];
        placed[3] = glm::vec4(copy.position, 1);
        if (sight->Sees(SightBox::Of(mirror.low, mirror.high, world * placed), casts))
            seenCopies.push_back(copy);
    }
    return !seenCopies.empty();
}

void Viewport::MirrorModel(ModelMirror& mirror, const MeshRenderer& renderer)
{
    const bool shown = renderer.IsLive() && renderer.mesh && !renderer.mesh->indices.empty() &&
                       !(renderer.instances && renderer.instances->empty());
    std::vector<MeshInstance> seenCopies;
    const bool seen = shown && IsSeen(mirror, renderer, seenCopies);
    if (mirror.node)
        Write(*mirror.node, "visible", seen);
    // A model out of sight is left as it was, and brought up to date when it comes back; one whose mesh has not been
    // handed over yet is handed over now, so that coming into sight costs no upload.
    if (!shown || (!seen && mirror.node && (mirror.mesh == renderer.mesh || mirror.mesh == renderer.distantMesh)))
        return;

    // A skin cannot change its joints, nor a model give up its instances or go between its two ways of posing.
    const bool posed = renderer.posedOnProcessor && !renderer.bones.empty();
    if (mirror.joints.size() != (posed ? 0 : renderer.bones.size()) || (mirror.instances && !renderer.instances) ||
        (mirror.node && mirror.posed != posed))
        delete mirror.node.data();
    if (!mirror.node) {
        mirror.node = CreateNode("model");
        mirror.mesh = mirror.keptMesh = nullptr;
        mirror.geometry = mirror.keptGeometry = nullptr;
        mirror.instances = nullptr;
        mirror.joints.clear();
        mirror.posed = posed;
    }
    QObject& node = *mirror.node;
    if (posed)
        MirrorPose(mirror, renderer);
    else {
        Place(node, renderer.Owner());
        if (!renderer.bones.empty())
            MirrorSkin(mirror, renderer);
        if (const Mesh& drawn = Drawn(mirror, renderer); mirror.mesh != drawn)
            ShowMesh(mirror, renderer, drawn);
    }
    if (renderer.instances) {
        if (!mirror.instances) {
            mirror.instances = new InstanceTable(static_cast<QQuick3DObject*>(&node));
            node.setProperty("instancing", QVariant::fromValue<QQuick3DInstancing*>(mirror.instances));
        }
        mirror.instances->Show(seenCopies);
    }
    Write(node, "visible", seen);

    Write(node, "tint", ToQt(renderer.material.tint));
    Write(node, "glow", renderer.material.glow);
    Write(node, "gloss", renderer.material.gloss);
    Write(node, "twoSided", renderer.material.twoSided);
    Write(node, "castsShadows", renderer.material.castsShadows);
    // The outline's shader follows the bones, which only figures have.
    const bool outlined = renderer.outline && !renderer.bones.empty();
    Write(node, "outlineWidth", outlined ? renderer.outline->width * UnitsPerMetre : 0);
    if (outlined)
        Write(node, "outlineColor", ToQt(renderer.outline->color));
}

// Qt makes a shader for each look a model may have: with or without bones, copies and a second side, lit at every pixel
// or at its corners, and an outline for each number of bones. One made when a look first came into sight would cost
// that frame as much as a dozen figures; so a view whose first frame nobody sees gives one model of each kind the looks
// it lacks for that frame. An outline without width lies inside its figure. The second side is drawn by a twin of the
// model in the same place, as the model itself must keep the look it shows: where it is the only one of its kind, a
// model turned two-sided for that frame left its own look to be made in the first frame that is seen.
void Viewport::PrimeLooks()
{
    std::vector<size_t> skins;
    // Models without bones: lit at every pixel, shaded at their corners, and copied.
    std::array<bool, 3> twoSided{};
    std::array<QObject*, 3> first{};
    // A figure bent by the processor has an outline of its own, without bones.
    bool posedOutlineShown = false;
    QObject* posedFigure = nullptr;
    for (const auto& mirror : models) {
        const MeshRenderer* renderer = mirror->source.Get();
        if (!mirror->node || !renderer || !mirror->node->property("visible").toBool())
            continue;
        if (mirror->posed) {
            posedOutlineShown = posedOutlineShown || renderer->outline;
            if (!posedFigure && !renderer->outline)
                posedFigure = mirror->node;
        }
        if (mirror->joints.empty()) {
            const size_t kind = mirror->instances ? 2 : mirror->node->property("matte").toBool() ? 1 : 0;
            twoSided[kind] = twoSided[kind] || renderer->material.twoSided;
            if (!first[kind] && !renderer->material.twoSided)
                first[kind] = mirror->node;
            continue;
        }
        if (std::ranges::count(skins, mirror->joints.size()))
            continue;
        skins.push_back(mirror->joints.size());
        if (renderer->outline)
            continue;
        Write(*mirror->node, "primesOutline", true);
        primed.emplace_back(mirror->node);
    }
    if (posedFigure && !posedOutlineShown) {
        Write(*posedFigure, "primesOutline", true);
        primed.emplace_back(posedFigure);
    }
    for (size_t kind = 0; kind < first.size(); ++kind)
        if (first[kind] && !twoSided[kind])
            AddTwoSidedTwin(*first[kind]);
}

// Its mesh, copies and material, drawn from both sides where it stands.
void Viewport::AddTwoSidedTwin(const QObject& model)
{
    // A spare node without bones or copies of its own, or a new one.
    std::unique_ptr<ModelMirror> twin;
    if (const auto spare = std::ranges::find_if(spareModels,
                                                [](const auto& mirror) {
                                                    return mirror->node && mirror->joints.empty() && !mirror->posed &&
                                                           !mirror->instances;
                                                });
        spare != spareModels.end()) {
        twin = std::move(*spare);
        spareModels.erase(spare);
        Write(*twin->node, "visible", true);
    } else {
        twin = std::make_unique<ModelMirror>();
        twin->node = CreateNode("model");
    }
    for (const char* name :
         {"position", "rotation", "scale", "geometry", "instancing", "tint", "glow", "gloss", "castsShadows"})
        twin->node->setProperty(name, model.property(name));
    twin->node->setProperty("twoSided", true);
    twins.push_back(std::move(twin));
}

// After the first frame a twin is an empty spare node; the mesh and copies it drew are its model's.
void Viewport::SpareTwins()
{
    for (auto& twin : std::exchange(twins, {})) {
        if (!twin->node)
            continue;
        twin->node->setProperty("instancing", QVariant::fromValue<QQuick3DInstancing*>(nullptr));
        twin->node->setProperty("geometry", QVariant::fromValue<QQuick3DGeometry*>(nullptr));
        Write(*twin->node, "twoSided", false);
        SpareModel(std::move(twin));
    }
}

// The lighter mesh stays until the model has come a tenth nearer than where it took it, so that one standing about
// that distance does not flicker between the two.
const Mesh& Viewport::Drawn(ModelMirror& mirror, const MeshRenderer& renderer) const
{
    if (!renderer.distantMesh || !renderer.bones.empty() || renderer.instances) {
        mirror.distant = false;
        return renderer.mesh;
    }
    const float distance = glm::length(renderer.Owner().Position() - eye);
    mirror.distant = distance > renderer.distantFrom * (mirror.distant ? 0.9f : 1.f);
    return mirror.distant ? renderer.distantMesh : renderer.mesh;
}

// A figure's body is large and changes seldom, so only a model without bones keeps the mesh that it showed before: a
// face that blinks, or a car that goes between its mesh and its lighter one.
void Viewport::ShowMesh(ModelMirror& mirror, const MeshRenderer& renderer, const Mesh& drawn)
{
    const bool skinned = !renderer.bones.empty();
    if (!skinned) {
        std::swap(mirror.mesh, mirror.keptMesh);
        std::swap(mirror.geometry, mirror.keptGeometry);
    }
    if (mirror.mesh != drawn) {
        if (!mirror.geometry)
            mirror.geometry = new QQuick3DGeometry(static_cast<QQuick3DObject*>(mirror.node.data()));
        mirror.mesh = drawn;
        Upload(*mirror.geometry, *drawn, skinned);
        ++uploads;
    }
    mirror.node->setProperty("geometry", QVariant::fromValue(mirror.geometry));
}

// Joints are not nested: each is a node at the top of the view, put where its bone is in the world.
void Viewport::MirrorSkin(ModelMirror& mirror, const MeshRenderer& renderer)
{
    QObject& skin = Part(*mirror.node, "bones");
    if (mirror.joints.empty()) {
        QQmlListReference joints(&skin, "joints");
        while (mirror.joints.size() < renderer.bones.size()) {
            QObject* joint = mirror.joints.emplace_back(CreateNode("joint"));
            joint->setParent(mirror.node);
            joints.append(joint);
        }
        mirror.node->setProperty("skin", QVariant::fromValue(&skin));
    }
    if (mirror.mesh != renderer.mesh) {
        QList<QMatrix4x4> poses;
        for (const SkinBone& bone : renderer.bones)
            poses.append(ToQt(bone.inverseBindPose));
        skin.setProperty("inverseBindPoses", QVariant::fromValue(poses));
    }
    for (size_t i = 0; i < mirror.joints.size(); ++i)
        if (const Object* bone = renderer.bones[i].object.Get())
            Place(*mirror.joints[i], *bone);
}

// Posed in the world, the model itself stays at the origin.
void Viewport::MirrorPose(ModelMirror& mirror, const MeshRenderer& renderer)
{
    QObject& node = *mirror.node;
    Write(node, "position", QVector3D());
    Write(node, "rotation", QQuaternion());
    Write(node, "scale", QVector3D(1, 1, 1));
    const bool first = !mirror.geometry || mirror.mesh != renderer.mesh;
    if (!mirror.geometry)
        mirror.geometry = new QQuick3DGeometry(static_cast<QQuick3DObject*>(&node));
    if (first) {
        mirror.mesh = renderer.mesh;
        ++uploads;
    }
    UploadPose(*mirror.geometry, *renderer.mesh, renderer.bones, first);
    if (first)
        node.setProperty("geometry", QVariant::fromValue(mirror.geometry));
}

// A software renderer spends most of a frame on the light of each pixel. Where the scene is lit by no more than two
// suns, neither casting a shadow, and by no lamp, a matte model is shaded at its corners instead; the view hands it
// their light, in the same units as Qt hands its own to a model lit at every pixel.
void Viewport::ShowMatteLight()
{
    std::vector<const Light*> suns;
    bool matte = true;
    for (const auto& mirror : lights) {
        const Light* light = mirror->source.Get();
        if (!light || !light->IsLive())
            continue;
        matte = matte && light->kind == Light::Kind::Directional && !(light->castsShadows && Light::ShadowsEnabled());
        suns.push_back(light);
    }
    matte = matte && suns.size() <= 2;
    Write(*view, "matteLight", matte);
    if (!matte)
        return;
    const char* toward[] = {"towardSun", "towardFill"};
    const char* strength[] = {"sunLight", "fillLight"};
    for (size_t i = 0; i < 2; ++i) {
        const Light* light = i < suns.size() ? suns[i] : nullptr;
        const Color linear = light ? Linear(light->color) : Color{0, 0, 0};
        const float brightness = light ? light->brightness : 0;
        Write(*view, toward[i], light ? ToQtDirection(-light->Owner().Forward()) : QVector3D(0, 1, 0));
        Write(*view, strength[i], QVector3D(linear.r, linear.g, linear.b) * brightness);
    }
}

void Viewport::MirrorLight(LightMirror& mirror, const Light& light)
{
    const bool directional = light.kind == Light::Kind::Directional;
    if (!mirror.node)
        mirror.node = CreateNode(directional ? "sun" : "lamp");
    QObject& node = *mirror.node;
    Place(node, light.Owner());
    Write(node, "visible", light.IsLive());
    Write(node, "color", ToQt(light.color));
    Write(node, "brightness", light.brightness);
    if (directional)
        Write(node, "castsShadow", light.castsShadows && Light::ShadowsEnabled());
    else
        Write(node, "quadraticFade", 9 / (light.range * light.range));
}

} // namespace engine
