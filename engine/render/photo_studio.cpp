#include "engine/render/photo_studio.h"

#include "engine/core/lifetime.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/run_wide.h"
#include "engine/scene/world.h"

#include <QBuffer>
#include <QOpenGLFunctions>
#include <QQuickGraphicsDevice>
#include <QQuickRenderTarget>
#include <algorithm>

namespace engine {

namespace {

// Qt's 3D renderer keeps the bindings of every model that its window has drawn for as long as the window lives, and
// nearly every portrait is of someone new. So a studio lasts for one scene at most.
struct Darkroom {
    Darkroom()
    {
        World::SceneLoaded.Subscribe(WholeRun(), [this](const std::string&) { Close(); });
    }

    void Close()
    {
        closing.Stop();
        studio.reset();
    }

    std::unique_ptr<PhotoStudio> studio;
    Task closing;
};

// A studio is a window of its own, with its own drawing context and its own copy of every shader, some twenty
// megabytes in software, and most scenes want a picture or two as they open and then none for a long while. It goes
// once it has stood idle that long; a player who keeps tapping keeps it.
constexpr float IdleSecondsBeforeClosing = 10;

Routine CloseWhenIdle()
{
    co_await RealSeconds(IdleSecondsBeforeClosing);
    RunWide<Darkroom>().studio.reset();
}

} // namespace

PhotoStudio& PhotoStudio::Get()
{
    Darkroom& darkroom = RunWide<Darkroom>();
    darkroom.closing.Stop();
    if (!darkroom.studio)
        darkroom.studio = std::make_unique<PhotoStudio>();
    return *darkroom.studio;
}

// A figure's buffers stay with the studio's window, about half a megabyte a person, while making the studio anew
// costs a tenth of a second in software: so it is renewed after a dozen people, between runs of pictures, and closed
// once no run has followed for a while.
void PhotoStudio::EndSession()
{
    constexpr int ShotsBeforeRenewal = 12;
    Darkroom& darkroom = RunWide<Darkroom>();
    if (!darkroom.studio)
        return;
    if (darkroom.studio->shots >= ShotsBeforeRenewal)
        darkroom.Close();
    else {
        darkroom.closing.Stop();
        darkroom.closing = StartRoutine(WholeRun(), CloseWhenIdle());
    }
}

bool PhotoStudio::IsOpen()
{
    return RunWide<Darkroom>().studio != nullptr;
}

PhotoStudio::PhotoStudio() : window(std::make_unique<QQuickWindow>(control.get()))
{
    context.create();
    surface.setFormat(context.format());
    surface.create();
    window->setColor(Qt::transparent);
    window->setGraphicsDevice(QQuickGraphicsDevice::fromOpenGLContext(&context));
    if (!context.makeCurrent(&surface) || !control->initialize()) {
        Log("No pictures can be taken: OpenGL is not available off screen.");
        return;
    }
    context.functions()->glGenTextures(1, &texture);
    context.functions()->glGenFramebuffers(1, &framebuffer);
    viewport = std::make_unique<Viewport>(*window->contentItem());
    viewport->SetSmoothEdges(false);
}

PhotoStudio::~PhotoStudio()
{
    context.makeCurrent(&surface);
    viewport.reset();
    control.reset();
    window.reset();
}

// Drawn at twice the size and scaled down as it is encoded, which smooths every edge, transparent ones too.
std::optional<Picture> PhotoStudio::Shoot(const Camera& camera, int width, int height)
{
    if (!viewport || !context.makeCurrent(&surface))
        return std::nullopt;
    ++shots;
    Resize({2 * width, 2 * height});
    viewport->Mirror(camera);
    return Picture(std::make_shared<const Picture::Pixels>(Render(), QSize(width, height)));
}

Color Picture::At(float x, float y) const
{
    const QImage& drawn = pixels->drawn;
    const int px = std::clamp(static_cast<int>(x * static_cast<float>(drawn.width())), 0, drawn.width() - 1);
    const int py = std::clamp(static_cast<int>(y * static_cast<float>(drawn.height())), 0, drawn.height() - 1);
    const QColor colour = drawn.pixelColor(px, py);
    return {static_cast<float>(colour.redF()), static_cast<float>(colour.greenF()), static_cast<float>(colour.blueF()),
            static_cast<float>(colour.alphaF())};
}

std::string Picture::EncodePng() const
{
    constexpr int LightCompression = 80;
    QBuffer png;
    pixels->drawn.scaled(pixels->wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .save(&png, "PNG", LightCompression);
    return png.data().toStdString();
}

void PhotoStudio::Resize(QSize wanted)
{
    if (std::exchange(size, wanted) == wanted)
        return;
    QOpenGLFunctions& gl = *context.functions();
    gl.glBindTexture(GL_TEXTURE_2D, texture);
    gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width(), size.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    window->setRenderTarget(QQuickRenderTarget::fromOpenGLTexture(texture, size));
    window->resize(size);
    window->contentItem()->setSize(size);
}

QImage PhotoStudio::Render()
{
    control->polishItems();
    control->beginFrame();
    control->sync();
    control->render();
    control->endFrame();

    QImage image(size, QImage::Format_RGBA8888_Premultiplied);
    context.makeCurrent(&surface);
    QOpenGLFunctions& gl = *context.functions();
    gl.glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gl.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    gl.glReadPixels(0, 0, size.width(), size.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
    gl.glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return image.mirrored();
}

} // namespace engine
