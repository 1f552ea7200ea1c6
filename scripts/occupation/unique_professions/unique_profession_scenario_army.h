#pragma once

namespace TOVRENNA_FILES::Scripts {

// The army's offers, which open at once and leave nothing but a line in the story. The ranks, pay and terms they show
// are words on the popup: enlisting records no army career.
class UniqueProfessionScenarioArmy {
public:
    // Reached from the army menu's "Army"; accepting tells of army life in a popup of its own.
    void ShowJoiningPopup();
    // Opened by nothing in the game.
    void ShowUniqueProfessionPopupOfferArmy();
};

} // namespace TOVRENNA_FILES::Scripts
