#pragma once

#include "scripts/main_screen/base_view.h"

#include <string>

namespace TOVRENNA_FILES::Scripts::SportGamesSimulation {

class SportSimDirector;

// A field of one sport seen from above at an angle, with the director and its animations, and a display that starts,
// stops and resets the match and picks the sport. Nothing in the career leads here.
namespace MatchAnimationScene {
inline constexpr const char* SceneName = "SportMatchAnimation";

// The sports that have an animation, by the names the picker shows.
const std::vector<std::string>& SportNames();
// Loads the scene with that sport's field and animation set, ready to start.
void Open(std::string sport);
void BuildScene();
// Lays the sport's field under the holder and readies its animation; an unknown name changes nothing.
bool ShowSport(const std::string& sport);
} // namespace MatchAnimationScene

// The display over the field: the director's four operations and the close button.
class MatchAnimationView : public BaseView {
private:
    void Awake() override;
    void Mark(const std::string& sport);
};

} // namespace TOVRENNA_FILES::Scripts::SportGamesSimulation
