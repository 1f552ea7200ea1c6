#include "engine/render/photo_studio.h"

#include "engine/core/lifetime.h"
#include "engine/core/log.h"
#include "engine/core/run_wide.h"
#include "engine/scene/world.h"

#include <QBuffer>
#include <QOpenGLFunctions>
#include <QQuickGraphicsDevice>
#include <QQuickRenderTarget>

namespace engine {

namespace {

// Qt's 3D renderer keeps the bindings of every model that its window has drawn for as long as the window lives, and
// nearly every portrait is of someone new. So a studio lasts for one scene.
struct Darkroom {
    Darkroom()
    {
        World::SceneLoaded.Subscribe(WholeRun(), [this](const std::string&) { studio.reset(); });
    }

    std::unique_ptr<PhotoStudio> studio;
};

} // namespace

PhotoStudio& PhotoStudio::Get()
{
    std::unique_ptr<PhotoStudio>& studio = RunWide<Darkroom>().studio;
    if (!studio)
        studio = std::make_unique<PhotoStudio>();
    return *studio;
}

// A figure's buffers stay with the studio's window, about half a megabyte a person, while making the studio anew
// costs a tenth of a second in software: so it is renewed after a dozen people, between runs of pictures.
void PhotoStudio::EndSession()
{
    constexpr int ShotsBeforeRenewal = 12;
    std::unique_ptr<PhotoStudio>& studio = RunWide<Darkroom>().studio;
    if (studio && studio->shots >= ShotsBeforeRenewal)
        studio.reset();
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
