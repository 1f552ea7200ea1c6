#pragma once

#include "scripts/character/body_gesture_type.h"

namespace engine {
class Object;
}

namespace TOVRENNA_FILES::Scripts {

class NPCCharacter;
class PlayerCharacter;

// What the 3D stage asks of an interaction once its figures stand idle: their gestures, and what they hold.
class IActionStudioAnimatedMainCharacter {
public:
    virtual void ProcessActionStudioAnimationMainPlayerCharacter(PlayerCharacter& player) = 0;

protected:
    ~IActionStudioAnimatedMainCharacter() = default;
};

class IActionStudioAnimatedNPC {
public:
    virtual void ProcessActionStudioAnimationNPC(NPCCharacter& npc) = 0;

protected:
    ~IActionStudioAnimatedNPC() = default;
};

class IActionStudioItemsEquippableMainCharacter {
public:
    virtual void EquipMainCharacterRightHand(engine::Object& hand) = 0;

protected:
    ~IActionStudioItemsEquippableMainCharacter() = default;
};

class IActionStudioItemsEquippableNPC {
public:
    virtual void EquipNPCRightHand(engine::Object& hand) = 0;

protected:
    ~IActionStudioItemsEquippableNPC() = default;
};

// A timed gesture ends by itself; the others last as long as the scene.
struct Gesture {
    BodyGestureType type = BodyGestureType::None;
    bool isTimed = false;
};

constexpr Gesture Timed(BodyGestureType type)
{
    return {type, true};
}

} // namespace TOVRENNA_FILES::Scripts
