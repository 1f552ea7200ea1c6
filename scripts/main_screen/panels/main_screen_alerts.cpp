#include "scripts/main_screen/panels/main_screen_alerts.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/main_screen/main_screen_controller.h"
#include "scripts/main_screen/panels/main_bottom_panel_controller.h"

#include <algorithm>
#include <stdexcept>

namespace TOVRENNA_FILES::Scripts {

MainScreenAlertsController::MainScreenAlertsController(const Ref<MainScreenAlertsModel>& model,
                                                       const Positions& positions)
    : model(model), _occupationTabAlertPos(positions.occupation), _assetsTabAlertPos(positions.assets),
      _skillsTabAlertPos(positions.skills), _actionsTabAlertPos(positions.actions),
      _characterTabAlertPos(positions.character), _homeTabAlertPos(positions.home), _cityTabAlertPos(positions.city),
      _relationshipTabAlertPos(positions.relationship)
{}

void MainScreenAlertsController::CheckAlertsToShow()
{
    for (const auto& [key, type] : model->ActiveAlertsDictionary())
        ShowAlert(key, type);
}

void MainScreenAlertsController::SpawnAlert(MainScreenAlertType type)
{
    CreateAndShowAlert(engine::NewGuid(), type);
}

void MainScreenAlertsController::CreateAlert(const std::string& key, MainScreenAlertType type)
{
    model->AddToDictionaryActiveAlerts(key, type);
    SaveModelWithTheLife();
}

void MainScreenAlertsController::SaveModelWithTheLife() const
{
    CharacterService::GET_MainCharacterData()->SetMainScreenAlerts(model);
    CharacterService().SaveMainCharacterDataToFile();
}

void MainScreenAlertsController::CreateAndShowAlert(const std::string& key, MainScreenAlertType type)
{
    CreateAlert(key, type);
    ShowAlert(key, type);
}

void MainScreenAlertsController::ShowAlert(const std::string& key, MainScreenAlertType type)
{
    if (engine::Canvas::HasTemplate(model->TabAlert()))
        badges.emplace_back(type, GetSpawnParent(type).Spawn(model->TabAlert()).SetName("ALERT: " + key));
}

void MainScreenAlertsController::DestroyAlertByType(MainScreenAlertType type)
{
    DestroyAlert(type);
}

void MainScreenAlertsController::DestroyAlert(MainScreenAlertType type)
{
    std::optional<std::string> newest;
    for (const auto& [key, tab] : model->ActiveAlertsDictionary())
        if (tab == type)
            newest = key;
    if (!newest)
        return;
    // The tab's first badge goes, and the newest entry: both badges look alike. The engine layer: a widget gives no
    // list of its children, so the badges put under each tab are kept here in the order they went in, and the first of
    // a tab's is the first child under its place.
    if (const auto badge = std::ranges::find(badges, type, &std::pair<MainScreenAlertType, Widget>::first);
        badge != badges.end()) {
        badge->second.Destroy();
        badges.erase(badge);
    }
    model->RemoveFromDictionaryActiveAlerts(*newest);
    SaveModelWithTheLife();
}

Widget MainScreenAlertsController::GetSpawnParent(MainScreenAlertType type) const
{
    switch (type) {
    case MainScreenAlertType::Occupation: return _occupationTabAlertPos;
    case MainScreenAlertType::Assets: return _assetsTabAlertPos;
    case MainScreenAlertType::Skills: return _skillsTabAlertPos;
    case MainScreenAlertType::Actions: return _actionsTabAlertPos;
    case MainScreenAlertType::Character: return _characterTabAlertPos;
    case MainScreenAlertType::Home: return _homeTabAlertPos;
    case MainScreenAlertType::City: return _cityTabAlertPos;
    case MainScreenAlertType::Relationships: return _relationshipTabAlertPos;
    }
    throw std::out_of_range("alertType: MainScreenAlertType is not found");
}

void MainScreenAlertsView::OnEnable()
{
    MainScreenController::OnMainCharacterAgedFourYears.Subscribe(
        WhileEnabled(), [] { engine::Log("AGE_4_TUTORIAL: Character AGED 4 YEARS"); });
    MainScreenController::OnMainCharacterAgedFiveYears.Subscribe(WhileEnabled(), [this] {
        engine::Log("Character AGED 5 YEARS");
        SpawnAlert(MainScreenAlertType::Occupation);
    });
    MainBottomPanelController::OnDestroyAlert.Subscribe(WhileEnabled(),
                                                        [this](MainScreenAlertType type) { DestroyAlertByType(type); });
}

void MainScreenAlertsView::Start()
{
    Controller().CheckAlertsToShow();
}

// Each tab is named after its type and holds its badges under "Alerts". The controller is made by whichever comes
// first, the first update or an event, an obvious fault mended: the age-5 badge is raised by a year that may run
// before this view's first update, and would find no controller to place it.
MainScreenAlertsController& MainScreenAlertsView::Controller()
{
    if (!controller) {
        const auto place = [this](MainScreenAlertType type) { return Find(engine::NameOf(type)).Find("Alerts"); };
        using enum MainScreenAlertType;
        _occupationTabAlertPos = place(Occupation);
        _assetsTabAlertPos = place(Assets);
        _skillsTabAlertPos = place(Skills);
        _actionsTabAlertPos = place(Actions);
        _characterTabAlertPos = place(Character);
        _homeTabAlertPos = place(Home);
        _cityTabAlertPos = place(City);
        _relationshipTabAlertPos = place(Relationships);
        controller.emplace(CharacterService::GET_MainCharacterData()->MainScreenAlerts(),
                           MainScreenAlertsController::Positions{
                               _occupationTabAlertPos, _assetsTabAlertPos, _skillsTabAlertPos, _actionsTabAlertPos,
                               _characterTabAlertPos, _homeTabAlertPos, _cityTabAlertPos, _relationshipTabAlertPos});
    }
    return *controller;
}

} // namespace TOVRENNA_FILES::Scripts
