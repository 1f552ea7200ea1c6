#pragma once

#include "scripts/main_screen/base_view.h"

namespace TOVRENNA_FILES::Scripts {

class RVVehicleController;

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

// Loads the track with the named car of the catalogue at the start line, and with all of them parked beside it.
void Open(std::string prefabName, bool paddock = false);
void BuildScene();
} // namespace RaceTrack

// The display over the track: the stick and pedals drive the car, the horn honks, the close button goes home.
class RaceTrackView : public BaseView {
public:
    explicit RaceTrackView(engine::Object& car) : car(car) {}

private:
    void Awake() override;
    void Update() override;

    void Pedal(const char* name, void (RVVehicleController::*down)(), void (RVVehicleController::*up)());
    void Steer(const engine::Drag& drag);

    Handle<engine::Object> car;
};

} // namespace TOVRENNA_FILES::Scripts
