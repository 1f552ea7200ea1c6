#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

// The town's buildings as the bird's-eye view shows them: each with its name over the roof.
class CityBuildingsManager : public engine::Component {
public:
    void ToggleBuildingsMapPointerAndOutline(bool isShown);
};

} // namespace TOVRENNA_FILES::Scripts
