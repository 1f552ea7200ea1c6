#pragma once

#include "engine/core/named_enum.h"
#include "scripts/main_screen/base_view.h"

namespace TOVRENNA_FILES::Scripts {

class RVVehicleController;
class RV_New_RaceManager;

// A closed test track of its own, away from the city: a loop of road between barriers, for driving one car and, in its
// race mode, racing others through its checkpoint gates. Nothing in the game leads here.
namespace RaceTrack {
inline constexpr const char* SceneName = "RaceTrack";

// The loop's centre line: two straights joined by two half circles, starting on the lower straight.
engine::Vec3 CentreLine(float fraction);
inline constexpr float RoadWidth = 12;
float LoopLength();

// The ground, the road with its lines, kerbs and barriers, and the trees round it, under the holder.
void BuildCourse(engine::Object& holder);

// What the track holds besides the car at the start line. Paddock: every car of the catalogue parked beside it, the
// keys 0 to 4 switching between five of them under an orbit camera, and the quality menu. Race: three cars driven by
// the game beside the player's, over MaxLap laps past the nitro pickups. Trailer: a trailer on the car's hitch, which
// M lets go. Cameras: the chase, orbit and driver's seat cameras, switched by the keys 1 to 3.
NAMED_ENUM(Mode, Drive, Paddock, Race, Trailer, Cameras);

// Loads the track with the named car of the catalogue at the start line.
void Open(std::string prefabName, Mode mode = Mode::Drive);
inline constexpr int RaceLaps = 3;
inline constexpr int RaceNodes = 12;
void BuildScene();
} // namespace RaceTrack

// The display over the track: the stick and pedals drive the car, the horn honks, the close button goes home.
class RaceTrackView : public BaseView {
public:
    RaceTrackView(engine::Object& car, RV_New_RaceManager* race);

private:
    void Awake() override;
    void Update() override;

    void Pedal(const char* name, void (RVVehicleController::*down)(), void (RVVehicleController::*up)());
    void Steer(const engine::Drag& drag);
    // A drag across the picture moves the mouse axes that the orbit and seat cameras turn with, for one frame.
    void Look(const engine::Drag& drag);

    Handle<engine::Object> car;
    Handle<RV_New_RaceManager> race;
    engine::Vec2 lastLook{0};
};

} // namespace TOVRENNA_FILES::Scripts
