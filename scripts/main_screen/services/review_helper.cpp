#include "scripts/main_screen/services/review_helper.h"

#include "engine/core/routine.h"
#include "engine/services/links.h"
#include "engine/storage/save_store.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/main_screen/main_screen_view.h"

namespace TOVRENNA_FILES::Scripts {

using SharedConstants::SavedKeyString::IsAskForReviewShown;

void ReviewHelper::Awake()
{
    MainScreenView::OnRequestForReviewShown.Subscribe(*this, [this] { MainView_OnRequestForReviewShow(); });
}

// Read from the store each time rather than from a copy in memory: nothing deletes the key during a run, so the two
// cannot differ.
bool ReviewHelper::GetIsAskForReviewShown()
{
    return engine::SaveStore::Exists(IsAskForReviewShown);
}

void ReviewHelper::MainView_OnRequestForReviewShow()
{
    if (Globals().IS_FIRST_TIME_HOUSE_SEEN && !GetIsAskForReviewShown())
        StartRoutine(AskForReviewNow());
}

Routine ReviewHelper::AskForReviewNow()
{
    co_await engine::Seconds(2);
    engine::SaveStore::Save(IsAskForReviewShown, true);
}

void ReviewHelper::AskForReview()
{
    engine::Links::Open("StorePage");
}

} // namespace TOVRENNA_FILES::Scripts
