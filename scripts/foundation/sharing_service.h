#pragma once

#include "engine/ui/widget.h"
#include "scripts/foundation/common.h"

#include <filesystem>

namespace TOVRENNA_FILES::Scripts {

// Takes the one screenshot, which every capture replaces. The engine layer: the picture is handed on as the path of the
// file it was written to, which any image widget shows as it is, so there is no sprite or texture to reload from the
// file a second later (GetScreenshotAsSprite, GetScreenshotAsTexture, LoadScreenshot), and the receiver is the
// SpriteLoaded callback.
class ScreenshotManager {
public:
    // The one object, made on first use. The engine layer: the capture waits for the end of the frame in a routine
    // of the whole run (engine::WholeRun), so no scene object named "ScreenshotManager" is made to carry it.
    static ScreenshotManager& Instance()
    {
        static ScreenshotManager instance;
        return instance;
    }

    // Hears the picture's path, or the empty text when it could not be written.
    using Receiver = std::function<void(const std::string& picture)>;

    // Captures at the end of the frame.
    void CaptureScreenshot(Receiver captured = {});
    std::filesystem::path GetFullPath();
};

// Hands texts and pictures to the share sheet.
class ShareManager {
public:
    // The one object, made on first use: `ShareManager::Instance().ShareText(text, url)`.
    static ShareManager& Instance()
    {
        static ShareManager instance;
        return instance;
    }

    void ShareText(std::string text, std::string url);

    // With a random share text and the link page.
    void SharePicture(const std::filesystem::path& path);
};

// What the share buttons call.
class SharingService {
public:
    static void ShareText(std::string text, std::string url)
    {
        ShareManager::Instance().ShareText(std::move(text), std::move(url));
    }

    // Captures the screen and shares that picture once it exists, showing it first in the main screen's holder.
    // An obvious fault mended: a share button that asked for the capture (CaptureScreenshot with its SpriteLoaded
    // receiver) and then shared the file at once handed over the picture of the share before, or no file at all on the
    // first share. So the capture and the share are one call, and the share waits for the capture it shares.
    static void SharePicture();
    // The same, handing the picture first to a screen's own receiver, as the 3D scene's HUD puts it on its share card.
    // A failed capture is told to the player and reaches neither the receiver nor the share sheet.
    static void SharePicture(ScreenshotManager::Receiver captured);
    // The same, showing the picture in a screen's own holder. A failed capture leaves the holder as it was.
    static void SharePictureShownIn(engine::Widget holder);

    // Makes a screen's share button do so, after the haptic tap. The holder is filled once the capture is written, so
    // a screen has no callback of its own for the picture (ScreenshotCaptured).
    static void SharePictureOnTap(engine::Widget button, engine::Widget holder = {});

    // The holder, or the receiver, that every share button without one of its own fills: the main screen's
    // screenshot manager, or another scene's own picture. Setting one replaces the other.
    static void SetMainPictureHolder(engine::Widget holder);
    static void SetMainPictureReceiver(ScreenshotManager::Receiver receiver);
};

} // namespace TOVRENNA_FILES::Scripts
