#pragma once

#include "scripts/details_actions/actions_list/actions_view_type.h"
#include "scripts/foundation/common.h"

#include <string>

namespace TOVRENNA_FILES::Scripts {

class AssetsOrOccupationView;
class ConfirmDialogUI;

// Where the cells of the occupation tab lead, once the tab's CellClicked has routed a tap by its place. A path either
// says why it is closed, or asks before it ends what stands in its way, or opens.
class OccupationPaths {
public:
    explicit OccupationPaths(AssetsOrOccupationView& view);

    // The regular paths and the unique professions, sections 1 and 2.
    void HigherEducation() const;
    void Work() const;
    void PartTimeWork() const;
    void Business() const;
    void Career(ActionsViewType menu) const;

    // The player's own cells, section 0: the first opens the school, college or job, the next two a part-time job.
    static void OpenMainOccupation(const std::string& title);
    static void OpenPartTimeJob(const std::string& title);
    // A business card enters its business's office, or offers its offices; false when no business of the card's is
    // found, so that the card goes on as an own cell of the tab.
    static bool EnterBusiness(const std::string& uid);

    // The pensioner's gate of every path but the business, the warlord and the actor, and of the careers' own cell.
    static bool RefusedAsPensioner();

private:
    Handle<AssetsOrOccupationView> view;
};

// One confirmation of the tab: the tab it was asked on, and the dialog object made for it. Its Yes gives up what is in
// the way and goes on, then closes the tab; its No only lets the dialog go.
struct OccupationConfirmation {
    Handle<AssetsOrOccupationView> view;
    Handle<ConfirmDialogUI> popupMain2Btn;
};

// A: "Higher Education" beside a full-time job.
struct ConfirmationCollegeOverFullTimeJob : OccupationConfirmation {
    static const char* const Message;
    void Yes() const;
};

// B: "Higher Education" while in college already.
struct ConfirmationCollegeOverCollege : OccupationConfirmation {
    static const char* const Message;
    void Yes() const;
};

// C: "Work" during an education.
struct ConfirmationWorkOverEducation : OccupationConfirmation {
    static const char* const Message;
    void Yes() const;
};

// D: "Work" beside part-time work.
struct ConfirmationWorkOverPartTimeWork : OccupationConfirmation {
    static const char* const Message;
    void Yes() const;
};

// E: "Business" beside a full-time job.
struct ConfirmationBusinessOverFullTimeJob : OccupationConfirmation {
    static const char* const Message;
    void Yes() const;
};

// F: "Business" during an education.
struct ConfirmationBusinessOverEducation : OccupationConfirmation {
    static const char* const Message;
    void Yes() const;
};

// G: "Business" beside part-time work.
struct ConfirmationBusinessOverPartTimeWork : OccupationConfirmation {
    static const char* const Message;
    void Yes() const;
};

} // namespace TOVRENNA_FILES::Scripts
