#pragma once

#include "scripts/foundation/views/ui_view.h"
#include "scripts/main_screen/records/main_screen_alerts_model.h"

#include <utility>
#include <vector>

namespace TOVRENNA_FILES::Scripts {

// The badges that say a tab has something new. They are saved with the life until their tab is opened. The view keeps
// both the badges and their saved entries, with no controller between the two (MainScreenAlertsController).
class MainScreenAlertsView : public UIView {
public:
    void SpawnAlert(MainScreenAlertType type);

    // Removes one badge of that tab, if it has any.
    void DestroyAlertByType(MainScreenAlertType type);

private:
    void OnEnable() override;
    void Start() override { CheckAlertsToShow(); }

    void CheckAlertsToShow();
    // Saves a badge's entry, and shows it too.
    static void CreateAlert(const std::string& key, MainScreenAlertType type);
    void CreateAndShowAlert(const std::string& key, MainScreenAlertType type);
    void DestroyAlert(MainScreenAlertType type);
    void ShowAlert(const std::string& key, MainScreenAlertType type);
    Widget GetSpawnParent(MainScreenAlertType type) const;

    // The badges shown, in the order they were put under their tabs.
    std::vector<std::pair<MainScreenAlertType, Widget>> badges;
};

} // namespace TOVRENNA_FILES::Scripts
