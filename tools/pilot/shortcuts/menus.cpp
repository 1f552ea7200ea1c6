#include "engine/core/clock.h"
#include "engine/storage/save_store.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/main_screen/items/items_list.h"
#include "scripts/main_screen/tutorial/tours.h"
#include "tools/pilot/shortcut.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using pilot::Shortcut;
using pilot::Words;

// given last-reward HOURS: the daily reward was last offered that long ago.
const Shortcut LastReward("last-reward", [](Words words) {
    const double seconds = 3600.0 * static_cast<double>(words.Number(0));
    engine::SaveStore::Save(SharedConstants::SavedKeyString::LastSavedDate,
                            engine::Clock::UtcNow().AddSeconds(-seconds));
});

const Shortcut Items("items", [](Words) { ItemsListController().SetupControllerAndSpawnView(); });
const Shortcut Intro("intro", [](Words) { IntroTutorialController().SetupControllerAndSpawnView(); });

} // namespace
} // namespace TOVRENNA_FILES::Scripts
