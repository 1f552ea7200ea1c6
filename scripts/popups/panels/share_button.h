#pragma once

#include "engine/scene/world.h"
#include "engine/ui/widget.h"
#include "scripts/foundation/sharing_service.h"

namespace TOVRENNA_FILES::Scripts {

// A popup can be shared as a picture from the main screen; elsewhere its button stays away.
inline void SetupShareButton(engine::Widget button)
{
    if (engine::World::SceneName() != "View_Main")
        return;
    SharingService::SharePictureOnTap(button);
}

} // namespace TOVRENNA_FILES::Scripts
