#pragma once

#include "engine/scene/component.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

// Makes its aeroplane climb away once, and then hides it at its parking spot.
class AirplaneTakeOff : public engine::Component {
public:
    // True while a take-off is under way, whichever plane makes it.
    static bool& _isPlaneFlying();

private:
    void Start() override { FlyPlane(); }
    void FlyPlane();
    Routine MovePlane();
};

} // namespace TOVRENNA_FILES::Scripts
