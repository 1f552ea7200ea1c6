#pragma once

#include "engine/scene/component.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

// Has the character call the player back one, two and three days after the first start with a saved life.
class NotificationsManager : public engine::Component {
public:
    void MainView_OnPushNotificationsRequestShown();

    // Switches the notifications on for good and schedules them.
    static void AskForPushAuthorizationRequest();

    // Replaces whatever is scheduled with three different messages.
    static void SetDailyNotifications();

protected:
    void Awake() override;

private:
    static void RequestPushNotifications();
    static void SetupNotification(int hours, const std::string& title, const std::string& body);
};

} // namespace TOVRENNA_FILES::Scripts
