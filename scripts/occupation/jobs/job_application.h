#pragma once

#include "scripts/occupation/records/tovrenna_job.h"
#include "scripts/popups/model/popups.h"

namespace TOVRENNA_FILES::Scripts {

// The player's way from a vacancy or a referral to its interview. The Job Master switch waives every requirement and
// the interview too. The tests of an Apply, its warning and the popup that asks to confirm are this small record's
// rather than the vacancies screen's, by decision: the warning's "Yes" and the popup's answers come after the screen
// may have closed, and a referral's "Apply" takes the same steps with no screen at all.
class JobApplication {
public:
    JobApplication(Ref<JobPosition> position, WorkType workType) : position(std::move(position)), workType(workType) {}

    // Refuses at once, warns that a full-time job would be lost, or asks to confirm.
    void Begin() const;
    void LoadShowJobApplyPopup() const;

    // Whether the player may apply and, if not, why. A refusal goes into the story.
    std::pair<bool, std::string> IsRequirementMet() const;

    // Draws the employer and makes this the job on offer.
    void Post() const;

    // For the popup that presents the post: its detail lines, and the note on its degree if it needs one.
    std::vector<PopupLine> Details() const;
    std::string DegreeNote() const;

    // Gives the job, refuses it for want of the degree, or opens the interview.
    void Submit() const;

    static bool HoldsDegree(std::string_view degree);

    // Whether the player's criminal record bars every vacancy of this kind, unless Job Master waives it.
    static bool IsBarredByRecord(WorkType workType);

    // "$45,000", in the player's currency.
    static std::string PayOf(const JobPosition& position);

    // "I applied to get a job as Baker at Crumbs. "
    static std::string Applied(const char* who, const JobPosition& position);

private:
    bool IsAlreadyHeld() const;
    bool LacksDegree() const;
    void WarnOfTermination() const;
    void HandOver() const;

    Ref<JobPosition> position;
    WorkType workType;
};

// The position a referral offers. The popup's "Apply" holds it, so it lives as long as the queued popup.
class JobOfferModel {
public:
    explicit JobOfferModel(Ref<class JobPosition> jobPosition) : jobPosition(std::move(jobPosition)) {}

    const Ref<class JobPosition>& JobPosition() const { return jobPosition; }

private:
    Ref<class JobPosition> jobPosition;
};

// Someone whom the player knows finds them a job.
class JobOfferController {
public:
    // Queues the offer; false when there is nobody to make one.
    bool HasOfferNewJobOpportunity();
};

} // namespace TOVRENNA_FILES::Scripts
