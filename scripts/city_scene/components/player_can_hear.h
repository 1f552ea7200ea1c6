#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

namespace engine {
class AudioSource;
}

namespace TOVRENNA_FILES::Scripts {

// Lets the sound on its object play only while the listener, the main camera, is within the sound's reach. It looks
// every half to one and a half seconds, an interval each source draws once.
class PlayerCanHear : public engine::Component {
public:
    void Playing(bool isAudible) const;

    float distanceFromPlayer = 0;
    float Interval() const { return wfs.seconds; }

private:
    void Start() override;
    Routine AmIAudible();

    // Our engine hears every sound at the main camera and has no listener component of its own, so the camera's
    // object stands for the listener.
    Handle<engine::Object> player;
    Handle<engine::AudioSource> thisSound;
    // The wait between checks, drawn and made once.
    engine::Wait wfs = engine::Seconds(1);
};

} // namespace TOVRENNA_FILES::Scripts
