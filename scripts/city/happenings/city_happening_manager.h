#pragma once

#include "engine/scene/object.h"
#include "scripts/city/happenings/happening.h"

namespace TOVRENNA_FILES::Scripts {

// Plays, in the 3D scene, the happening that a screen chose before sending the player there.
class CityHappeningManager : public engine::Component {
public:
    // The happening to play; empty when none was chosen.
    static Ref<Happening>& HappeningToExecute();

    static bool IsHappeningIsInProgress() { return static_cast<bool>(HappeningToExecute()); }

private:
    void OnDestroy() override;
};

} // namespace TOVRENNA_FILES::Scripts
