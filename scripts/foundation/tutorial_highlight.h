#pragma once

#include "engine/ui/widget.h"

// Pointing a first-time player at one control: the screen darkens, the control stays lit and in reach, and a finger
// bobs on it. A tutorial decides when; these do the lifting and the clean-up, for any screen with a TutorialOverlay.
namespace TOVRENNA_FILES::Scripts::TutorialHighlight {

inline constexpr const char* PointerHandTemplate = "Prefabs/UI/UIOther/TutorialPointerHand";
inline constexpr const char* PointerHandName = "TutorialPointerHand(Clone)";

// Shows the overlay and lifts the control above it, one step over the given sorting order, with a pointer on it.
void Add(engine::Widget control, engine::Widget overlay, int sortOrder);

// Takes the pointer off and, a frame later, sets the control down again; hides the overlay when asked. A missing
// control changes nothing, not even the overlay.
void Cleanup(engine::Widget control, engine::Widget overlay, bool hideOverlay);

} // namespace TOVRENNA_FILES::Scripts::TutorialHighlight
