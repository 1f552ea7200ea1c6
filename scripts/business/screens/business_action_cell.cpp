/*
 * Turns one menu entry into the look of a grid cell.
 */
#include "scripts/business/screens/business_action_cell.h"

#include "engine/core/named_enum.h"

#include <string>

namespace TOVRENNA_FILES::Scripts {

engine::Widget DressActionCell(engine::Widget cell, const InteractionsStructureData& entry, int place)
{
    // The interaction's enum name becomes the cell's name, by which a screen can find the cell
    // again after layout.
    return cell.SetName(std::string(engine::NameOf(entry.InteractionType())))
        .SetText(entry.Title())
        .SetImage(entry.IconImg())
        .Set("place", place);
}

} // namespace TOVRENNA_FILES::Scripts
