#pragma once

#include "scripts/details_actions/actions_list/actions_view_type.h"
#include "scripts/foundation/common.h"

#include <string>

namespace TOVRENNA_FILES::Scripts {

// Where the cells of the occupation tab lead. A path either says why it is closed, or asks before it ends what stands
// in its way, or opens.
class OccupationPaths {
public:
    explicit OccupationPaths(Action closeTab) : closeTab(std::move(closeTab)) {}

    void HigherEducation() const;
    void Work() const;
    void PartTimeWork() const;
    void Business() const;
    void Career(ActionsViewType menu) const;

    // The player's own cells.
    static void OpenMainOccupation();
    static void OpenPartTimeJob(const std::string& title);
    // A business card enters its business's office, or offers its offices; false when no business of the card's is
    // found, so that the card goes on as an own cell of the tab.
    static bool EnterBusiness(const std::string& uid);

private:
    // Asks, and on Yes gives up what is in the way, closes the tab and goes on.
    void Confirm(const std::string& warning, Action giveUp, Action proceed) const;

    // Full-time work and a business both end all studies and part-time jobs. After dropping out, the second step goes
    // on in place of the first when it is given.
    bool AsksToClearTheDay(const std::string& purpose, const Action& proceed,
                           const Action& proceedAfterDropOut = {}) const;

    Action closeTab;
};

} // namespace TOVRENNA_FILES::Scripts
