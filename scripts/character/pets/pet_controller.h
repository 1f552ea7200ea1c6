#pragma once

#include "engine/scene/component.h"

namespace TOVRENNA_FILES::Scripts {

// Marks a pet's figure in a scene. A pet lives in its owner's records and does nothing of its own in a scene, so the
// mark has no fields and no behaviour.
class PetController : public engine::Component {};

} // namespace TOVRENNA_FILES::Scripts
