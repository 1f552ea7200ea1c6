#pragma once

#include "engine/scene/component.h"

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
};

} // namespace TOVRENNA_FILES::Scripts
