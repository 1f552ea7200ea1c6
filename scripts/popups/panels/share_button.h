#pragma once

#include "engine/scene/world.h"
#include "engine/ui/widget.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/vibration_service.h"

namespace TOVRENNA_FILES::Scripts {

// A popup can be shared as a picture from the main screen; elsewhere its button stays away.
inline void SetupShareButton(engine::Widget button)
{
    if (engine::World::SceneName() != "View_Main")
        return;
    button.OnTap([] {
        VibrationService::VibrateHaptic();
        SharingService::SharePicture();
    });
}

} // namespace TOVRENNA_FILES::Scripts
