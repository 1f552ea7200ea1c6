#pragma once

#include "scripts/foundation/views/ui_view.h"
#include "scripts/main_screen/records/main_screen_alerts_model.h"

#include <optional>
#include <utility>
#include <vector>

namespace TOVRENNA_FILES::Scripts {

// The badges that say a tab has something new. They are saved with the life until their tab is opened.
class MainScreenAlertsController {
public:
    // The eight places under which the tabs' badges are put, in the order of MainScreenAlertType.
    struct Positions {
        Widget occupation, assets, skills, actions, character, home, city, relationship;
    };

    MainScreenAlertsController(const Ref<MainScreenAlertsModel>& model, const Positions& positions);

    // Shows every saved badge.
    void CheckAlertsToShow();
    void SpawnAlert(MainScreenAlertType type);
    // Removes one badge of that tab, if it has any.
    void DestroyAlertByType(MainScreenAlertType type);

    // Saves a badge's entry; with the show, puts its badge under its tab too.
    void CreateAlert(const std::string& key, MainScreenAlertType type);
    void CreateAndShowAlert(const std::string& key, MainScreenAlertType type);
    void ShowAlert(const std::string& key, MainScreenAlertType type);
    void DestroyAlert(MainScreenAlertType type);
    Widget GetSpawnParent(MainScreenAlertType type) const;

private:
    // Sets the model on the current life and saves the life.
    void SaveModelWithTheLife() const;

    Ref<MainScreenAlertsModel> model;
    Widget _occupationTabAlertPos, _assetsTabAlertPos, _skillsTabAlertPos, _actionsTabAlertPos, _characterTabAlertPos,
        _homeTabAlertPos, _cityTabAlertPos, _relationshipTabAlertPos;
    // The badges shown, in the order they were put under their tabs.
    std::vector<std::pair<MainScreenAlertType, Widget>> badges;
};

// Finds the tabs' badge places on the bottom bar and follows the events that add and remove badges.
class MainScreenAlertsView : public UIView {
public:
    void SpawnAlert(MainScreenAlertType type) { Controller().SpawnAlert(type); }
    void DestroyAlertByType(MainScreenAlertType type) { Controller().DestroyAlertByType(type); }

private:
    void OnEnable() override;
    void Start() override;

    MainScreenAlertsController& Controller();

    // The eight places of the tabs' badges, found on the bottom bar when the controller is made.
    Widget _occupationTabAlertPos, _assetsTabAlertPos, _skillsTabAlertPos, _actionsTabAlertPos, _characterTabAlertPos,
        _homeTabAlertPos, _cityTabAlertPos, _relationshipTabAlertPos;
    std::optional<MainScreenAlertsController> controller;
};

} // namespace TOVRENNA_FILES::Scripts
