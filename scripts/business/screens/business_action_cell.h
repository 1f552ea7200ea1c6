#pragma once

#include "engine/ui/widget.h"
#include "scripts/interactions/model/interactions_structure_data.h"

namespace TOVRENNA_FILES::Scripts {

// Dresses one button of a business screen's actions grid as its menu entry: named for the
// interaction, with its title and icon, and its place in the grid. The caller adds the tap.
engine::Widget DressActionCell(engine::Widget cell, const InteractionsStructureData& entry, int place);

} // namespace TOVRENNA_FILES::Scripts
