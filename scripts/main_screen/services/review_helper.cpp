#include "scripts/main_screen/services/review_helper.h"

#include "engine/core/routine.h"
#include "engine/core/run_wide.h"
#include "engine/services/links.h"
#include "engine/storage/save_store.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/main_screen/main_screen_view.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

using SharedConstants::SavedKeyString::IsAskForReviewShown;

struct ReviewState {
    bool isAskForReviewShown = false;
};

// The engine layer: the class-wide mark is run-wide state, so that a restart of the game within one process starts
// it afresh.
bool& isAskForReviewShown()
{
    return engine::RunWide<ReviewState>().isAskForReviewShown;
}

} // namespace

// Only the key's presence counts: a stored false is a request made all the same.
void ReviewHelper::Awake()
{
    isAskForReviewShown() = engine::SaveStore::Exists(IsAskForReviewShown);
    MainScreenView::OnRequestForReviewShown.Subscribe(*this, [this] { MainView_OnRequestForReviewShow(); });
}

bool ReviewHelper::GetIsAskForReviewShown()
{
    return isAskForReviewShown();
}

void ReviewHelper::MainView_OnRequestForReviewShow()
{
    if (Globals().IS_FIRST_TIME_HOUSE_SEEN && !isAskForReviewShown())
        StartRoutine(AskForReviewNow());
}

Routine ReviewHelper::AskForReviewNow()
{
    co_await engine::Seconds(2);
    isAskForReviewShown() = true;
    engine::SaveStore::Save(IsAskForReviewShown, true);
}

void ReviewHelper::AskForReview()
{
    engine::Links::Open("StorePage");
}

} // namespace TOVRENNA_FILES::Scripts
