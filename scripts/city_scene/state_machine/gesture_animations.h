#pragma once

#include "scripts/character/body_gesture_type.h"

namespace engine {
class Animator;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

// Starts a gesture. Gives the trigger or bool that it set; nothing for the many that are states of their own.
std::string_view PlayGesture(engine::Animator& animator, BodyGestureType gesture);

} // namespace TOVRENNA_FILES::Scripts
