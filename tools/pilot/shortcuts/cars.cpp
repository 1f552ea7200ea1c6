#include "scripts/city/vehicles/race_track.h"
#include "tools/pilot/shortcut.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

// open track [PREFAB [paddock]]: the test track with that car of the catalogue at the start line (the third one if none
// is named), and with "paddock" every car of the catalogue parked beside it.
const pilot::Shortcut Track("track", [](pilot::Words words) {
    RaceTrack::Open(words.Count() > 0 ? words.Text(0) : "Car3_tovrenna",
                    words.Count() > 1 && words.Text(1) == "paddock");
});

} // namespace
} // namespace TOVRENNA_FILES::Scripts
