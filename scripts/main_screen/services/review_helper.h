#pragma once

#include "engine/scene/component.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

// Marks the one moment for asking the player to rate the game: the first main screen after a house was entered.
class ReviewHelper : public engine::Component {
public:
    static bool GetIsAskForReviewShown();
    void MainView_OnRequestForReviewShow();

    // The hook for the store's review dialog, which opens the game's store page. Only the menu's Rate Us reaches it, on
    // the scene's review component; the marking routine does not call it.
    void AskForReview();

protected:
    void Awake() override;

private:
    // Marks the moment two seconds on, once the main screen has settled.
    Routine AskForReviewNow();
};

} // namespace TOVRENNA_FILES::Scripts
