// Photographs what appears on the stage, to be judged by eye:
//     xvfb-run -a build/tovrenna-stage-sheets FOLDER [SHEET...]
#include "engine/scene/world.h"
#include "engine/ui/window.h"
#include "tools/stage_sheets/sheets.h"

#include <fmt/core.h>
#include <functional>

// Needs a folder as its first argument and returns 2 without one; the names after it choose the
// sheets.
int main(int argc, char** argv)
{
    if (argc < 2) {
        fmt::print(stderr, "Usage: {} FOLDER [SHEET...]\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const std::pair<std::string_view, std::function<void(Page&)>> sheets[] = {
        {"gestures", PrintGestures},
        {"pets", PrintPets},
        {"cars", PrintCars},
        {"sets", [&folder](Page& page) { PrintSets(page, folder); }},
        {"missions", [&folder](Page& page) { PrintMissions(page, folder); }}};
    engine::Window::Open({.title = "Stage sheets", .offscreen = false});
    // With only a folder, argc is 2 and every sheet is printed. "out cars pets" prints pets and
    // then cars, as the order is the table's. Each page goes out of scope before the world is shut
    // down.
    for (const auto& [name, print] : sheets)
        if (argc == 2 || std::find(argv + 2, argv + argc, name) != argv + argc) {
            Page page(fmt::format("{}/{}", argv[1], name));
            print(page);
        }
    engine::World::Shutdown();
}
