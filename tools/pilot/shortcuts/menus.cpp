#include "engine/core/clock.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/save_store.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/main_screen/items/items_list.h"
#include "scripts/main_screen/menu/main_menu.h"
#include "scripts/main_screen/tutorial/tours.h"
#include "tools/pilot/shortcut.h"

#include <stdexcept>

namespace TOVRENNA_FILES::Scripts {
namespace {

using pilot::Shortcut;
using pilot::Words;

// given settings-file deleted | damaged: the settings' file gone from the data folder, or its bytes spoiled, as the
// next start will find it; the running game keeps what it read.
const Shortcut SettingsFile("settings-file", [](Words words) {
    constexpr std::string_view File = "preferences";
    if (words.Text(0) == "deleted")
        std::filesystem::remove(engine::DataFolder::PathOf(File));
    else if (words.Text(0) == "damaged")
        engine::DataFolder::Write(File, "{ no settings here");
    else
        throw std::runtime_error("a settings file is deleted or damaged, not " + words.Text(0));
});

// given last-reward HOURS: the daily reward was last offered that long ago.
const Shortcut LastReward("last-reward", [](Words words) {
    const double seconds = 3600.0 * static_cast<double>(words.Number(0));
    engine::SaveStore::Save(SharedConstants::SavedKeyString::LastSavedDate,
                            engine::Clock::UtcNow().AddSeconds(-seconds));
});

const Shortcut Items("items", [](Words) { ItemsListController().SetupControllerAndSpawnView(); });
const Shortcut Intro("intro", [](Words) { IntroTutorialController().SetupControllerAndSpawnView(); });
// open feature-switches: the screen of switches, which no menu row leads to.
const Shortcut FeatureSwitches("feature-switches", [](Words) { FeatureSwitchesView::Open(); });

} // namespace
} // namespace TOVRENNA_FILES::Scripts
