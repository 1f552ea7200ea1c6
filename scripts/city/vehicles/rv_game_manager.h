#pragma once

#include "engine/scene/object.h"
#include "engine/ui/widget.h"

namespace TOVRENNA_FILES::Scripts {

// The test track's quality menu: one button for each of the engine's graphics quality levels, in their order, which
// chooses that level at once. The buttons look alike; none marks the level in use.
class RVGameManager : public engine::Component {
public:
    // Kept as the scene was set up; none of them changes anything.
    int targetframerate = 30;
    int i = 0;
    float deltatime = 0;

    // The Rows to fill, one button a level.
    engine::Widget list;

private:
    void Start() override;
};

} // namespace TOVRENNA_FILES::Scripts
