#pragma once

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/geometry.h"

#include <filesystem>
#include <string>

namespace engine {

struct WindowOptions {
    std::string title;
    int width = 390;
    int height = 844;

    // Without a display nothing is drawn until a picture is asked for, and 3D is not drawn at all.
    bool offscreen = true;

    // A finger's moves reach the screens as they are made. Otherwise a display's window holds them until it next
    // draws, which comes in real time: right for the game's own loop, but a program that steps the frames itself would
    // see a move a step late or not, as the machine happened to be busy.
    bool movesAtOnce = false;
};

// The colours from which the UI kit derives its own.
struct ThemeColors {
    Color main = {0.3176f, 0.4745f, 0.9529f};
    Color labels = {1, 1, 1};
};

// The one window. It opens by itself on first use, on the display that QT_QPA_PLATFORM names or else offscreen,
// and outlives a restart of the game. Every warning of a template is reported as a fault.
class Window {
public:
    // Call it before anything is shown.
    static void Open(const WindowOptions& options);
    static bool IsOffscreen();
    // Whether the game runs on a phone or a tablet rather than a desktop.
    static bool IsHandheld();

    // Steps the world in real time until the player closes the window, then shuts the game down.
    static int Run();
    // Ends Run as the player's closing the window does.
    static void Quit();

    // Shuts the game down and takes the window and Qt with it, so that a program leaves nothing behind at exit.
    static void Close();
    static inline Event<> Closing;
    static inline Event<bool> FocusChanged;

    static Vec2 Size();
    static void Resize(int width, int height);

    // Real seconds since a finger last tapped, dragged or touched a control; very many before the first. Work that
    // would cost a frame, such as a portrait, waits for a quiet moment by it.
    static float SecondsSinceTouch();

    // Finishes all pending layout, so that rectangles are true.
    static void Settle();

    // Draws what the window shows now, and waits for the picture: for measuring what a frame costs. A window that the
    // display has not shown yet is not drawn.
    static void DrawFrame();

    // Milliseconds, over the whole run, that the render thread's syncs held the main thread while it handed frames
    // over: 0 where the window draws on the main thread, whose processor time then holds all of the drawing.
    static double SyncMilliseconds();

    // Deletes now what closed screens let go of, their items and the rows of their lists, as the event loop of the
    // game does once the event that closed them is over: for a benchmark that steps frames without that loop.
    static void DeleteWhatScreensLetGo();

    // Gives the window the moment that a display gives it after a frame of the world, and tells whether it drew in
    // it, as it does only when something that it shows has changed. Offscreen it never draws.
    static bool DrawIfChanged();

    // Writes what the window shows now as a PNG file. False when it could not be written, or the display has not shown
    // the window yet.
    static bool Capture(const std::filesystem::path& file);

    static void SetTheme(const ThemeColors& colors);
    static void SetDarkMode(bool dark);

    // The bytes of the emoji pictures kept, at the sizes they were drawn, for the pictures that show them again.
    static size_t KeptEmojiBytes();

    // A short note over everything that fades by itself and takes no touches. It replaces the one before.
    static void ShowToast(std::string_view text);
    // A note along the top over everything, that takes no touches and stays until another replaces it; an empty text
    // takes it away.
    static void ShowNotice(std::string_view text);
};

} // namespace engine
