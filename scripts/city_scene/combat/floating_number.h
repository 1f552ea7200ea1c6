#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

namespace engine {
class WorldLabel;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

// The damage of one hit, which rises from whoever took it and is gone in half a second.
class FloatingNumber : public engine::Component {
public:
    static FloatingNumber& ShowOver(engine::Object& victim, int damage, bool isCritical);
    // The same, starting from a point of the world, as a fighter's combat text starts where blows meet it.
    static FloatingNumber& ShowAt(engine::Object& victim, engine::Vec3 point, int damage, bool isCritical);

    void Setup(int damage);
    int Value() const { return value; }

    // The label that shows the number over the one who was hit.
    Handle<engine::WorldLabel> valueNumTxt;

private:
    void Start() override;

    // The engine layer's world label asks its owner for its text each time it is drawn anew, so the number that Setup
    // writes is kept here for it to read, where a text label would simply hold the digits.
    int value = 0;
};

} // namespace TOVRENNA_FILES::Scripts
