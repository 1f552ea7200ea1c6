#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

// Makes a soldier's shots in a mission's fight count: each time the soldier fires at its target, the shot lands a
// moment later, for damage by the shooter's own skill, unless the target has fallen or hides behind something.
class MissionMarksman : public engine::Component {
public:
    static constexpr float FlightSeconds = 0.15f;

    // Gives every soldier of the list its marksman, once.
    static void Arm(const std::vector<Handle<engine::Object>>& soldiers);

private:
    void Start() override;
    void Update() override;
    void Land(Handle<engine::Object> target) const;

    bool wasAttacking = false;
};

} // namespace TOVRENNA_FILES::Scripts
