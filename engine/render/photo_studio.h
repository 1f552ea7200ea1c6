// Private to engine/render.
#pragma once

#include "engine/render/picture.h"
#include "engine/render/viewport.h"

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QQuickRenderControl>
#include <QQuickWindow>

namespace engine {

struct Picture::Pixels {
    QImage drawn;
    QSize wanted;
};

// A window that is never shown and draws only on demand, so that a picture is there when the call returns.
class PhotoStudio {
public:
    static PhotoStudio& Get();
    PhotoStudio();
    ~PhotoStudio();

    std::optional<Picture> Shoot(const Camera& camera, int width, int height);

    // Ends a run of pictures. The studio keeps what it drew, so after enough of them it is made anew, and it is closed
    // when no run follows soon.
    static void EndSession();
    static bool IsOpen();

private:
    void Resize(QSize wanted);
    QImage Render();

    QOpenGLContext context;
    QOffscreenSurface surface;
    std::unique_ptr<QQuickRenderControl> control = std::make_unique<QQuickRenderControl>();
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<Viewport> viewport;
    QSize size;
    unsigned texture = 0;
    unsigned framebuffer = 0;
    int shots = 0;
};

} // namespace engine
