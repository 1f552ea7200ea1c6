// The celebrity's screens and encounters that no menu lists.
#include "scripts/fame/celebrity/celebrity_activity.h"
#include "scripts/fame/celebrity/celebrity_encounters.h"
#include "scripts/fame/celebrity/fame_celebs_list.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/interactions/interactions_service.h"
#include "tools/pilot/shortcut.h"

#include <stdexcept>

namespace TOVRENNA_FILES::Scripts {
namespace {

// open celebrity-list: the company's people and their actions, or an empty list without a company.
const pilot::Shortcut CelebrityList("celebrity-list",
                                    [](pilot::Words) { FameCelebsListController().SetupControllerAndSpawnView(); });

// open celebrity-encounter: five celebrities and what to do with one of them.
const pilot::Shortcut Encounter("celebrity-encounter", [](pilot::Words) {
    InteractionsService::Instance().StartInteraction(InteractionType::Fame_Celebs, New<InteractionFameCelebs>());
});

// open celebrity-drama: a scandal, told on the player's first account.
const pilot::Shortcut Drama("celebrity-drama", [](pilot::Words) {
    InteractionsService::Instance().StartInteraction(InteractionType::Fame_DramaAndScandals,
                                                     New<InteractionFameDramaAndScandals>());
});

// open celebrity-forced TYPE INDEX: the option of that position chosen in an activity's list, as a list that offered
// it would hand it on; what a minor may not do is refused all the same.
const pilot::Shortcut Forced("celebrity-forced", [](pilot::Words words) {
    const auto type = TovrennaUtilities::ParseEnum<InteractionType>(words.Text(0));
    const CelebrityActivity* activity = CelebrityActivityOf(type);
    if (!activity)
        throw std::runtime_error("no celebrity activity " + words.Text(0));
    New<CelebrityOfferActivity>(*activity)->ContinueWith({.index = static_cast<int>(words.Number(1))});
});

} // namespace
} // namespace TOVRENNA_FILES::Scripts
