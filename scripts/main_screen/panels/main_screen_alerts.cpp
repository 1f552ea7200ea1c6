#include "scripts/main_screen/panels/main_screen_alerts.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "scripts/character/character_service.h"
#include "scripts/main_screen/main_screen_controller.h"
#include "scripts/main_screen/panels/main_bottom_panel_controller.h"

#include <algorithm>
#include <optional>

namespace TOVRENNA_FILES::Scripts {
namespace {

MainScreenAlertsModel& Alerts()
{
    return *CharacterService::GET_MainCharacterData()->MainScreenAlerts();
}

} // namespace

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

void MainScreenAlertsView::CheckAlertsToShow()
{
    for (const auto& [key, type] : Alerts().ActiveAlertsDictionary())
        ShowAlert(key, type);
}

void MainScreenAlertsView::SpawnAlert(MainScreenAlertType type)
{
    CreateAndShowAlert(engine::NewGuid(), type);
}

void MainScreenAlertsView::CreateAlert(const std::string& key, MainScreenAlertType type)
{
    Alerts().AddToDictionaryActiveAlerts(key, type);
    CharacterService::SaveMainCharacterDataToFile();
}

void MainScreenAlertsView::CreateAndShowAlert(const std::string& key, MainScreenAlertType type)
{
    CreateAlert(key, type);
    ShowAlert(key, type);
}

void MainScreenAlertsView::ShowAlert(const std::string& key, MainScreenAlertType type)
{
    if (engine::Canvas::HasTemplate(Alerts().TabAlert()))
        badges.emplace_back(type, GetSpawnParent(type).Spawn(Alerts().TabAlert()).SetName("ALERT: " + key));
}

void MainScreenAlertsView::DestroyAlertByType(MainScreenAlertType type)
{
    DestroyAlert(type);
}

void MainScreenAlertsView::DestroyAlert(MainScreenAlertType type)
{
    std::optional<std::string> newest;
    for (const auto& [key, tab] : Alerts().ActiveAlertsDictionary())
        if (tab == type)
            newest = key;
    if (!newest)
        return;
    // The tab's first badge goes, and the newest entry: both badges look alike.
    if (const auto badge = std::ranges::find(badges, type, &std::pair<MainScreenAlertType, Widget>::first);
        badge != badges.end()) {
        badge->second.Destroy();
        badges.erase(badge);
    }
    Alerts().RemoveFromDictionaryActiveAlerts(*newest);
    CharacterService::SaveMainCharacterDataToFile();
}

// Each tab is named after its type, and every type has its tab, so no type goes without a place ("MainScreenAlertType
// is not found").
Widget MainScreenAlertsView::GetSpawnParent(MainScreenAlertType type) const
{
    return Find(engine::NameOf(type)).Find("Alerts");
}

} // namespace TOVRENNA_FILES::Scripts
