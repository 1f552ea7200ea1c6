/*
 * Registers two shortcuts as static objects: one turns a word into an interaction type and
 * executes it through the work menu, the other starts the mission's interaction directly with an
 * object made for it.
 */
#include "scripts/interactions/interactions_service.h"
#include "scripts/occupation/reserved/army_interactions.h"
#include "tools/pilot/shortcut.h"

#include <stdexcept>

namespace TOVRENNA_FILES::Scripts {
namespace {

// open army desert|discharge|complaint|retire|work-more: one of the army's reserved actions, run from its menu.
const pilot::Shortcut Army("army", [](pilot::Words words) {
    using enum InteractionType;
    const std::string& action = words.Text(0);
    // The match is exact: "retire" gives UniqueProfession_Army_Retire, while "Retire" falls
    // through to None.
    const InteractionType type = action == "desert"      ? UniqueProfession_Army_DesertPost
                                 : action == "discharge" ? UniqueProfession_Army_Discharge
                                 : action == "complaint" ? UniqueProfession_Army_ReportMisconduct
                                 : action == "retire"    ? UniqueProfession_Army_Retire
                                 : action == "work-more" ? UniqueProfession_Army_WorkHarder
                                                         : None;
    // None marks an unmatched word, so the throw comes before anything reaches the service.
    if (type == None)
        throw std::runtime_error("no army action " + action);
    InteractionsService::Instance().Execute(InteractionMenu::Work, {.type = type});
});

// open army-mission: the passive mission's offer, which no menu reaches.
const pilot::Shortcut ArmyMission("army-mission", [](pilot::Words) {
    // The words are not read, so extra ones change nothing.
    InteractionsService::Instance().StartInteraction(InteractionType::UniqueProfession_Army_Mission,
                                                     New<InteractionArmyMission>("army-mission"));
});

} // namespace
} // namespace TOVRENNA_FILES::Scripts
