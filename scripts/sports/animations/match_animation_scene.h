#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/object.h"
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

// Draws the ball where a player can see it: its look, a child of the ball, stands where the ball is, except that a
// ball low enough to be hidden inside a token, as a held one is, is pushed out in front of it on the camera's side;
// its shadow lies on the ground below the look. Where the ball is in play stays the animation's own.
class MatchBallLook : public engine::Component {
public:
    Handle<engine::Object> look;
    Handle<engine::Object> shadow;
    Handle<engine::Object> fieldRoot;
    // The way across the ground from the field to the camera, of length 1.
    engine::Vec2 towardCamera{-1, 0};
    // How far apart a token's and the ball's centres stand when they just touch, and how tall a token stands.
    float clearance = 1;
    float tokenHeight = 2;
    // The shadow's size while the ball rests.
    float shadowSize = 1;

    void LateUpdate() override;
};

// The display over the field: the director's four operations and the close button.
class MatchAnimationView : public BaseView {
private:
    void Awake() override;
    void Mark(const std::string& sport);
};

} // namespace TOVRENNA_FILES::Scripts::SportGamesSimulation
