#pragma once

#include "scripts/details_actions/details/details_sheet.h"

namespace TOVRENNA_FILES::Scripts {

class MainCharacter;

// The musician's part of the career's details screen: role and name, route, genre, earnings, the label's terms and
// the band, then the role's skill and the buzz. A label artist without a label reads "None".
void DescribeMusicianCareer(DetailsSheet& sheet, const MainCharacter& life);

} // namespace TOVRENNA_FILES::Scripts
