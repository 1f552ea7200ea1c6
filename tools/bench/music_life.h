#pragma once

namespace TOVRENNA_FILES::Scripts {

// The old life of 80 on the main screen, signed to a label for a long term with 300 releases of every size behind it,
// and acting in a running show with 60 projects behind it.
void SignSeasonedMusician();

} // namespace TOVRENNA_FILES::Scripts
