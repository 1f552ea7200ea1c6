#pragma once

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

// Loads the track with the named car of the catalogue at the start line, and with all of them parked beside it. In
// race mode three cars driven by the game start beside the player's, over MaxLap laps past the nitro pickups. With a
// trailer the car stands hitched to one, which M lets go.
void Open(std::string prefabName, bool paddock = false, bool race = false, bool trailer = false);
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

    Handle<engine::Object> car;
    Handle<RV_New_RaceManager> race;
};

} // namespace TOVRENNA_FILES::Scripts
