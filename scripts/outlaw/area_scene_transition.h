#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts::Outlaw {

// The edge of an area of the 3D scene. Walking into it asks to escape in prison, asks to go back to the main screen
// in the open town, and during a city happening tells the happening that the player got away.
class AreaSceneTransition : public engine::Component {
public:
    static inline Event<> OnExitTriggered;

    bool HasEntered() const { return hasEntered; }

private:
    void OnEnable() override;
    void Entered();

    bool hasEntered = false;
};

} // namespace TOVRENNA_FILES::Scripts::Outlaw
