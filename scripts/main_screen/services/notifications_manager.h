#pragma once

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

// Has the character call the player back one, two and three days after the first start with a saved life.
class NotificationsManager : public engine::Component {
public:
    void MainView_OnPushNotificationsRequestShown();

    // Switches the notifications on for good and schedules them. Nothing calls it: the request routine does the same
    // itself.
    void AskForPushAuthorizationRequest();
    // The player's answer to the phone's permission request changes nothing: the schedule is made either way.
    void OnPushNotifcationsAllow(bool isAllowed) const;

    // Replaces whatever is scheduled with three different messages.
    void SetDailyNotifications();
    void ClearNotifications();

    // True once any channel was ever registered, whether or not anything is still scheduled.
    bool HasScheduledNotifications() const;

    // Each message by the character, with the emoji that is its title.
    engine::OrderedMap<std::string, std::string> GetDeviceNotificationTexts() const;

protected:
    void Awake() override;

private:
    // Two seconds after the main screen starts, the first start switches the notifications on and schedules them.
    Routine RequestPushNotifications();
    void LoadData();
    void SaveData() const;
    void SetupNotification(int hours, int minutes, int seconds, const std::string& title, const std::string& body);

    // The save-store key of the switch.
    std::string saveDataIdentifier = "IsPushNotificationsEnable";
    bool isPushNotificationsEnable = false;
};

} // namespace TOVRENNA_FILES::Scripts
