#pragma once

#include "engine/scene/object.h"

namespace TOVRENNA_FILES::Scripts {

// A warlord's compound in the desert: walls with a gate, a headquarters with its mast and flag, barracks tents,
// watchtowers, a helipad and a motor pool. Its first child holds three spawn points' holders (by the headquarters,
// the helipad and the motor pool), each with its marker first.
engine::Object& BuildWarlordBaseLocation(engine::Object& parent);

} // namespace TOVRENNA_FILES::Scripts
