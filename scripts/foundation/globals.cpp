/*
 * Fills the run's first-run flags from the save store as the shared state is constructed, and
 * hands out that one instance.
 */
#include "scripts/foundation/globals.h"

#include "engine/core/run_wide.h"
#include "engine/storage/save_store.h"
#include "scripts/foundation/shared_constants.h"

namespace TOVRENNA_FILES::Scripts {

GlobalState::GlobalState()
{
    using namespace SharedConstants::SavedKeyString;
    using engine::SaveStore;
    // Negated, unlike the flags below: a store without this key means a first launch.
    IS_FIRST_TIME_LAUNCH = !SaveStore::Exists(IsFirstLaunch);
    // Presence alone counts from here on: a key holding false would still set its flag.
    IS_FIRST_TIME_INTRO_SEEN = SaveStore::Exists(IsFirstTimeIntroSeen);
    IS_FIRST_TIME_HOUSE_SEEN = SaveStore::Exists(IsFirstTimeHouseSeen);
    HAS_SEEN_NEW_UPDATE_MESSAGE_TO_RESTART = SaveStore::Exists(HasSeenNewUpdateMessageToRestart);
    HAS_FINISHED_CITY_TUTORIAL = SaveStore::Exists(HasFinishedCityTutorial);
    HAS_FINISHED_WARLORD_TUTORIAL = SaveStore::Exists(HasFinishedWarlordTutorial);
    IS_TESTING_NEW_CITY = SaveStore::Exists(IsTestingNewCity);
}

GlobalState& Globals()
{
    return engine::RunWide<GlobalState>();
}

} // namespace TOVRENNA_FILES::Scripts
