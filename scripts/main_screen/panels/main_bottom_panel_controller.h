#pragma once

#include "scripts/main_screen/records/main_screen_alerts_model.h"

namespace TOVRENNA_FILES::Scripts {

// Opens what the main screen's tabs lead to. Each begins a new Return history.
class MainBottomPanelController {
public:
    // Raised once a tab has been opened.
    static inline Event<MainScreenAlertType> OnDestroyAlert;

    static void ShowOccupationsView();
    static void ShowAssetsView();
    static void ShowSkillsView();
    static void ShowActionsView();
    static void ShowCharacterView();
    static void ShowRelationshipsView();
    static void ShowHomeView();
    // The free city; and the 3D scene in whatever mode the caller has stored, as a happening sets it.
    static void LoadCityScene();
    static void ShowCityView();

    // Enters the house, without a question and leaving the history as it is.
    static void ShowHouse();

    // False, and the player is told, when the house that they live in stands in another city.
    static bool CheckHomeIsInThisCity();
};

} // namespace TOVRENNA_FILES::Scripts
