#pragma once

#include "scripts/main_screen/records/main_screen_alerts_model.h"

namespace TOVRENNA_FILES::Scripts {

// Opens what the main screen's tabs lead to. Each begins a new Return history. It keeps no state: whoever needs it
// makes one, as `MainBottomPanelController().ShowHouse()`.
class MainBottomPanelController {
public:
    // Raised once a tab has been opened.
    static inline Event<MainScreenAlertType> OnDestroyAlert;

    void ShowOccupationsView() const;
    void ShowAssetsView() const;
    void ShowSkillsView() const;
    void ShowActionsView() const;
    void ShowCharacterView() const;
    void ShowRelationshipsView() const;
    void ShowHomeView() const;
    // The free city; and the 3D scene in whatever mode the caller has stored, as a happening sets it.
    void LoadCityScene() const;
    void ShowCityView() const;

    // Enters the house, without a question and leaving the history as it is.
    void ShowHouse() const;

    // False, and the player is told, when the house that they live in stands in another city.
    bool CheckHomeIsInThisCity() const;
};

} // namespace TOVRENNA_FILES::Scripts
