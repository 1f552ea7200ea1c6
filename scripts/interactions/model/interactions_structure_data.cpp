/*
 * Lets menu tables give age and icon before an optional subtitle.
 */
#include "scripts/interactions/model/interactions_structure_data.h"

namespace TOVRENNA_FILES::Scripts {

// Delegates with the arguments reordered, so the header's constructor alone sets the fields.
InteractionsStructureData::InteractionsStructureData(std::string title, enum InteractionType interactionType,
                                                     int ageRequired, std::string iconImg, std::string subTitle)
    : InteractionsStructureData(std::move(title), interactionType, std::move(subTitle), std::move(iconImg), ageRequired)
{}

} // namespace TOVRENNA_FILES::Scripts
