#pragma once

#include "engine/scene/component.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

// Marks the one moment for asking the player to rate the game: the first main screen after a house was entered.
class ReviewHelper : public engine::Component {
public:
    static bool GetIsAskForReviewShown();
    void MainView_OnRequestForReviewShow();

    // Opens the game's store page.
    static void AskForReview();

protected:
    void Awake() override;

private:
    // Marks the moment two seconds on, once the main screen has settled.
    Routine AskForReviewNow();
};

} // namespace TOVRENNA_FILES::Scripts
