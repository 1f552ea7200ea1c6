#include "scripts/sports/animations/match_animation_scene.h"
#include "tools/pilot/shortcut.h"

#include <stdexcept>

namespace TOVRENNA_FILES::Scripts {
namespace {

// open match-animation SPORT: the field of that sport with its match animation ready to start.
const pilot::Shortcut MatchAnimation("match-animation", [](pilot::Words words) {
    const std::string& sport = words.Text(0);
    const auto& names = SportGamesSimulation::MatchAnimationScene::SportNames();
    if (std::ranges::find(names, sport) == names.end())
        throw std::runtime_error("no match animation for " + sport);
    SportGamesSimulation::MatchAnimationScene::Open(sport);
});

} // namespace
} // namespace TOVRENNA_FILES::Scripts
