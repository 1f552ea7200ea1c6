// The celebrity's screens and encounters that no menu lists.
#include "scripts/fame/celebrity/fame_celebs_list.h"
#include "tools/pilot/shortcut.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

// open celebrity-list: the company's people and their actions, or an empty list without a company.
const pilot::Shortcut CelebrityList("celebrity-list",
                                    [](pilot::Words) { FameCelebsListController().SetupControllerAndSpawnView(); });

} // namespace
} // namespace TOVRENNA_FILES::Scripts
