#pragma once

#include "scripts/foundation/common.h"
#include "scripts/foundation/content/json_model.h"

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;

// Queues the popups of a working life.
class JobPopupDataService {
public:
    // The interviewer is an empty person until the interview is made.
    JobPopupDataService();
    ~JobPopupDataService();

    // The interview for Globals().TRANSIT_JOB_DATA. What each answer leads to is luck, drawn when it is queued.
    void LoadPopupData_JobInterview();
    void RandomizeJobInterviewQuestions(const std::vector<JsonModel::JobInterviewQuestion>& questions);

    // Its two outcomes, to which the interview's answers are bound, and the first of which also hires without an
    // interview. A new job of either kind costs the player the full-time job that they hold.
    void ExecuteNextAction_NewJob() const;
    void ExecuteNextAction_RejectJob() const;

    // Each takes effect when it is shown. With no post to be promoted to, nothing is queued.
    void EnqueuePopupData_JobPromotion(bool boostToTopOfTheChain);
    void EnqueuePopupData_JobFired();
    void EnqueuePopupData_BecomePensioner();

    void EnqueuePopupData_AskToBecomePensioner();

    const Ref<TovrennaCharacter>& CharacterInUse() const { return _characterInUse; }

private:
    Ref<TovrennaCharacter> _characterInUse;
};

} // namespace TOVRENNA_FILES::Scripts
