#pragma once

#include "engine/scene/component.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

// Makes its aeroplane climb away once, and then hides it at its parking spot.
class AirplaneTakeOff : public engine::Component {
private:
    void Start() override { FlyPlane(); }
    void FlyPlane();
    Routine MovePlane();
};

} // namespace TOVRENNA_FILES::Scripts
