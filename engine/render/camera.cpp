#include "engine/render/camera.h"

#include "engine/core/clock.h"
#include "engine/core/run_wide.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mirror_time.h"
#include "engine/render/photo_studio.h"
#include "engine/render/viewport.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/qt/host.h"
#include "engine/ui/window.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <chrono>

namespace engine {
namespace {

// A view is drawn for its first seconds in sight, and for the frames in which a modal screen comes over it; after
// those the picture under the screen is held.
constexpr double FirstSecondsDrawn = 3;
constexpr int64_t HeldFramesDrawn = 2;

struct Quality {
    bool shadows = false;
};

struct EnabledCameras {
    std::vector<Camera*> cameras;
};

struct MirrorTime {
    double milliseconds = 0;
};

// Times what it runs into the cameras' mirroring.
template <class Run>
decltype(auto) Timed(Run run)
{
    const auto start = std::chrono::steady_clock::now();
    struct Add {
        std::chrono::steady_clock::time_point start;
        ~Add()
        {
            RunWide<MirrorTime>().milliseconds +=
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        }
    } add{start};
    return run();
}

Vec2 HalfExtents(const Camera& camera, float aspect)
{
    return std::tan(glm::radians(camera.fieldOfView) / 2) * Vec2(aspect, -1);
}

} // namespace

void Light::SetShadowsEnabled(bool enabled)
{
    RunWide<Quality>().shadows = enabled;
}

bool Light::ShadowsEnabled()
{
    return RunWide<Quality>().shadows;
}

Camera::Camera(Object& scope) : scope(scope) {}

Camera::~Camera()
{
    std::erase(RunWide<EnabledCameras>().cameras, this);
}

const std::vector<Camera*>& Camera::Enabled()
{
    return RunWide<EnabledCameras>().cameras;
}

float Camera::PixelsPerMetreAt(Vec3 point) const
{
    const float depth = (glm::inverse(Owner().Rotation()) * (point - Owner().Position())).z;
    const float height = shownIn ? PictureRect().height : 0;
    if (depth < nearClip || height <= 0)
        return 0;
    return height / (2 * depth * std::tan(glm::radians(fieldOfView) / 2));
}

bool Camera::CanDraw()
{
    return !Window::IsOffscreen();
}

void Camera::ShowIn(Widget widget)
{
    if (std::exchange(shownIn, widget) != widget) {
        measuredInFrame = -1;
        rehearsal.reset();
        DropView();
    }
}

void Camera::Rehearse(float width, float height)
{
    if (width <= 0 || height <= 0)
        return;
    rehearsal = Vec2(width, height);
    primesLooks = true;
}

ScreenRect Camera::PictureRect() const
{
    if (measuredInFrame != Clock::FrameCount()) {
        measured = shownIn ? shownIn.Rect() : ScreenRect{};
        // The window is laid out by the measure above; the controls are read as they stand, without laying it out
        // once more for each.
        controlsMeasured.clear();
        for (const Widget& control : labelsClearOf)
            if (const QQuickItem* item = ItemOf(control); item && item->isVisible()) {
                const QRectF rect = item->mapRectToScene({{}, item->size()});
                controlsMeasured.push_back({float(rect.x()) - measured.x, float(rect.y()) - measured.y,
                                            float(rect.width()), float(rect.height())});
            }
        measuredInFrame = Clock::FrameCount();
    }
    return measured;
}

void Camera::AlsoKeepLabelsClearOf(const std::vector<Widget>& controls)
{
    std::erase_if(labelsClearOf, [](const Widget& control) { return !ItemOf(control); });
    labelsClearOf.insert(labelsClearOf.end(), controls.begin(), controls.end());
}

const std::vector<ScreenRect>& Camera::ControlsOverPicture() const
{
    PictureRect();
    return controlsMeasured;
}

void Camera::DropView()
{
    if (viewport)
        *wait = Wait::ForFrame;
    viewport.reset();
    // A picture that is gone shows nothing: the next one counts from its own first frame.
    drawn = {};
}

// A view made before the window has drawn again after another was dropped comes out askew or without some of its
// models. So a new view waits for that frame, as does one made before the window's first.
bool Camera::IsWaitingForFrame(QQuickItem& holder)
{
    QQuickWindow* window = holder.window();
    // In software a new view costs its window a fifth of a second, so the first screens are shown first without it.
    if (*wait == Wait::None && window && !HasDrawnAScreen())
        *wait = Wait::ForFrame;
    if (*wait != Wait::ForFrame || !window)
        return *wait == Wait::InFrame && window;
    *wait = Wait::InFrame;
    QObject::connect(
        window, &QQuickWindow::afterSynchronizing, window,
        [weak = std::weak_ptr<Wait>(wait)] {
            if (const auto flag = weak.lock())
                *flag = Wait::None;
        },
        // Where Qt's render thread syncs, the main thread waits for it meanwhile.
        static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
    window->update();
    return true;
}

std::optional<std::string> Camera::TakePicture(int width, int height) const
{
    const auto picture = Snap(width, height);
    return picture ? std::optional(picture->EncodePng()) : std::nullopt;
}

void Camera::EndPictureSession()
{
    PhotoStudio::EndSession();
}

bool Camera::PictureWindowIsOpen()
{
    return PhotoStudio::IsOpen();
}

std::optional<Picture> Camera::Snap(int width, int height) const
{
    return CanDraw() ? PhotoStudio::Get().Shoot(*this, width, height) : std::nullopt;
}

std::optional<Vec2> Camera::WorldToPicture(Vec3 point, float aspect) const
{
    const Vec3 seen = glm::inverse(Owner().Rotation()) * (point - Owner().Position());
    if (seen.z < nearClip)
        return std::nullopt;
    return Vec2(seen) / seen.z / HalfExtents(*this, aspect) / 2.f + 0.5f;
}

Vec3 Camera::DirectionThrough(Vec2 picturePoint, float aspect) const
{
    return Owner().Rotation() * Normalized(Vec3((picturePoint * 2.f - 1.f) * HalfExtents(*this, aspect), 1));
}

std::vector<SeenObject> Camera::SeenObjects()
{
    std::vector<SeenObject> seen;
    for (const Camera* camera : World::FindAll<Camera>()) {
        const Object* scope = camera->Scope();
        if (!camera->IsEnabled() || !scope || !camera->shownIn || !camera->shownIn.IsVisible())
            continue;
        const ScreenRect rect = camera->PictureRect();
        if (rect.width <= 0 || rect.height <= 0)
            continue;
        const float aspect = rect.width / rect.height;
        const Vec3 eye = camera->Owner().Position();
        for (Collider* collider : scope->GetAllInChildren<Collider>()) {
            Object& object = collider->Owner();
            if (collider->IsTrigger() || !collider->IsEnabled() || !object.IsActiveInScene())
                continue;
            const Vec3 centre = object.ToWorld(collider->Shape().centre);
            const std::optional<Vec2> picture = camera->WorldToPicture(centre, aspect);
            SeenObject found{&object};
            if (picture) {
                found.point = Vec2(rect.x, rect.y) + *picture * Vec2(rect.width, rect.height);
                found.inPicture = picture->x >= 0 && picture->x <= 1 && picture->y >= 0 && picture->y <= 1;
            }
            const float distance = glm::length(centre - eye);
            const auto first = Physics::Raycast(eye, (centre - eye) / std::max(distance, 0.001f), distance);
            found.hidden = first && first->collider && &first->collider->Owner() != &object &&
                           first->distance < distance - 0.05f && !first->collider->Owner().IsDoomed();
            if (found.hidden && first->collider->Owner().Parent() == &object)
                found.hidden = false;
            seen.push_back(found);
        }
    }
    return seen;
}

DrawCounts Camera::AllDrawn()
{
    DrawCounts all;
    for (const Camera* camera : World::FindAll<Camera>())
        if (camera->IsLive() && camera->viewport) {
            all.drawCalls += camera->drawn.drawCalls;
            all.triangles += camera->drawn.triangles;
            all.lights += camera->drawn.lights;
            all.uploads += camera->drawn.uploads;
            all.cornerShaded += camera->drawn.cornerShaded;
        }
    return all;
}

// The same choice as the drawing at the end of the frame makes, asked before it, while the labels are placed.
bool Camera::HoldsPictureThisFrame() const
{
    if (!viewport || viewport->IsRehearsing() || !shownIn || Clock::RealTime() - inSightSince < FirstSecondsDrawn ||
        !Canvas::IsHeldStill(shownIn))
        return false;
    return heldStillSince >= 0 && Clock::FrameCount() - heldStillSince >= HeldFramesDrawn;
}

void Camera::OnEnable()
{
    RunWide<EnabledCameras>().cameras.push_back(this);
    World::FrameEnded.Subscribe(WhileEnabled(), [this] { Draw(); });
}

void Camera::OnDisable()
{
    std::erase(RunWide<EnabledCameras>().cameras, this);
    DropView();
}

void Camera::Draw()
{
    QQuickItem* holder = shownIn && CanDraw() ? ItemOf(shownIn) : nullptr;
    if (!holder) {
        DropView();
    } else if (holder->isVisible()) {
        // A view that nobody could see yet is made once it comes into sight.
        if (!viewport && (Canvas::IsHidden(shownIn) || IsWaitingForFrame(*holder)))
            return;
        if (viewport && viewport->IsRehearsing()) {
            viewport->Enter(*holder);
            inSightSince = Clock::RealTime();
        }
        // Under a modal screen the last picture stays, so that a moving figure there draws no frames; it moves again
        // as that screen fades out. Its first seconds in sight are drawn all the same: a popup that comes over a scene
        // at once would otherwise hold still a picture taken before the scene was built, a bare floor or an empty set.
        const bool fresh = !viewport;
        if (fresh) {
            viewport = std::make_unique<Viewport>(*holder);
            inSightSince = Clock::RealTime();
        }
        const bool settling = Clock::RealTime() - inSightSince < FirstSecondsDrawn;
        // The picture held is that of the frame after the screen came: the tap that opened it may have changed the
        // scene in its own frame, as a piece put down loses its plate, and the picture must not keep what went.
        const bool held = Canvas::IsHeldStill(shownIn);
        if (!held)
            heldStillSince = -1;
        else if (heldStillSince < 0)
            heldStillSince = Clock::FrameCount();
        const bool justHeld = held && Clock::FrameCount() - heldStillSince < HeldFramesDrawn;
        if (fresh || settling || !held || justHeld)
            drawn = Timed([this] { return viewport->Mirror(*this); });
    } else if (rehearsal && !viewport && holder->window() && Canvas::TakesTaps(shownIn) &&
               !IsWaitingForFrame(*holder)) {
        // Nothing is drawn that the player sees, so nothing counts as drawn.
        viewport = std::make_unique<Viewport>(*holder, *rehearsal);
        viewport->Mirror(*this);
    }
}

double MirroredMilliseconds()
{
    return RunWide<MirrorTime>().milliseconds;
}

} // namespace engine
