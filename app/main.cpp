#include "app/game.h"
#include "engine/audio/audio.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/window.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

int main(int argc, char** argv)
{
    for (int index = 1; index < argc; ++index) {
        const std::string_view option = argv[index];
        if (option == "--data-dir" && index + 1 < argc) {
            engine::DataFolder::SetPath(argv[++index]);
            continue;
        }
        std::fputs("Usage: tovrenna [--data-dir DIR]\n", option == "--help" ? stdout : stderr);
        return option == "--help" ? 0 : 2;
    }

    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!platform && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fputs("Tovrenna needs a display, but neither DISPLAY nor WAYLAND_DISPLAY is set.\n", stderr);
        return 1;
    }

    // One copy of the game plays a folder at a time. A second one, or one that cannot tell whether it is the only one,
    // or one with no home to keep a folder in, says so and ends, having written nothing.
    const bool offscreen = platform && platform == std::string_view("offscreen");
    const bool isHeld =
        !engine::DataFolder::Path().empty() && engine::DataFolder::Hold(engine::DataFolder::EndingCopyPatience);
    if (!isHeld)
        std::fputs(TOVRENNA_FILES::FolderNotPlayedWords().c_str(), stderr);
    if (!isHeld && offscreen)
        return 1;
    engine::Window::Open({.title = "Tovrenna", .offscreen = offscreen});
    if (!isHeld) {
        TOVRENNA_FILES::ShowFolderNotPlayed(engine::Window::Quit);
        engine::Window::Run();
        engine::Window::Close();
        return 1;
    }
    engine::Audio::OpenDevice();
    TOVRENNA_FILES::StartGame();
    const int status = engine::Window::Run();
    engine::Window::Close();
    // Everything is written by now; what the sound library tears down as a process ends would wait for its server.
    if (engine::Audio::IsThreadLeft()) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
