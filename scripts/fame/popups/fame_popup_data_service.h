#pragma once

#include "scripts/fame/records/character_fame.h"

namespace TOVRENNA_FILES::Scripts {

// The two moments of a celebrity's life, "New Star" and "Fallen Star". The status changes when the popup is shown,
// not when it is queued. Both give the player a fame record first if there is none.
class FamePopupDataService {
public:
    void EnqueuePopupData_BecameCelebrity(FameType fameType, int fameValue);
    void EnqueuePopupData_LostCelebrityStatus();

    // The door for the careers and social media: at most one "New Star" a year, whichever producer comes first (a
    // company's own check is the year's business step's). Queues nothing, and answers false, when the player is famous
    // already, a "New Star" still waits in the queue, or one was queued since the year began. Opening the queue is the
    // caller's. The year's own guard is a mend: a star made by one producer and shown within the year would otherwise
    // let a second producer tell the player again, that same year, that they have just become famous.
    bool EnqueueNewStarOncePerYear(FameType fameType, int fameValue);

    // Whether a producer may still queue a "New Star" this year.
    bool IsNewStarDue();

    // The year loop calls this as each year begins.
    void BeginYear();

    // Whether a popup titled "New Star" waits in the queue.
    bool IsNewStarWaiting();
};

} // namespace TOVRENNA_FILES::Scripts
