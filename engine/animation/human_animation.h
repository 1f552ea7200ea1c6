#pragma once

#include "engine/animation/animator.h"

namespace engine {

class Figure;

// The states of resources/Animations/Human.clips. Seated poses expect a seat of this height right under the figure's
// origin, a table's top at the other, and lying poses lie at the origin's own height with the head towards -z.
const AnimatorController& HumanController();
inline constexpr float SeatHeight = 0.40f;
inline constexpr float TableHeight = 0.68f;

// The figure's animator, on its armature; it is added at the first call. Clips also move the figure's face.
Animator& AnimatorOf(Figure& figure);

} // namespace engine
