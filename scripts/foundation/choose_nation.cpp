/*
 * Ties the record type ChooseNation to its full dotted name.
 */
#include "scripts/foundation/choose_nation.h"

namespace TOVRENNA_FILES::Scripts {

DEFINE_RECORD(ChooseNation, "TOVRENNA_FILES.Scripts.Menu.ChooseNation");

} // namespace TOVRENNA_FILES::Scripts
