#include "scripts/main_screen/services/notifications_manager.h"

#include "engine/core/clock.h"
#include "engine/core/routine.h"
#include "engine/services/local_notifications.h"
#include "engine/storage/save_store.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/main_screen/main_screen_controller.h"

#include <algorithm>
#include <limits>

namespace TOVRENNA_FILES::Scripts {

using engine::LocalNotifications;

namespace {

struct Message {
    const char* body;
    const char* title;
};

constexpr Message Messages[] = {
    {"I'm starving", "🍉"},
    {"I need some love", "❤️"},
    {"What should I do today?", "🤔"},
    {"I'm being chased!", "🚨"},
    {"Relaxing.", "☺️"},
    {"I'm at the city.", "🏢"},
    {"Ugh!", "👊"},
    {"Let's dance!", "💃🏻"},
    {"I need some money", "💰"},
    {"Cheers!", "🍻"},
    {"Where are you?", "🕒"},
    {"I love you.", "❤️"},
    {"I miss you.", "❤️"},
    {"I need you.", "❤️"},
    {"What are you up to?", "😝"},
    {"Wanna play?", "🎮"},
    {"Let's have some fun!", "😜"},
    {"Where is the love?", "❤️"},
    {"You are on my mind.", "❤️"},
    {"I can't say goodbye.", "💔"},
    {"Please come to me.", "❤️"},
    {"Let's play once!", "🎮"},
    {"Should we do it?", "🤔"},
    {"Today is a great day to play with me!", "🕹"},
    {"Play with me.", "🕹"},
    {"I'm bored.", "😶"},
    {"Tell me why?", "🙏"},
    {"This is the time.", "⏰"},
    {"I don't want to lose you.", "💔"},
    {"Why did I do it?", "🤷‍♂️"},
    {"It's lonely here...", "😢"},
    {"Help me one last time.", "😭"},
    {"Who gave me this life?", "💭"},
    {"Why am I here?", "🤔"},
    {"You put me here.", "👍"},
    {"I'm here because of you.", "👍"},
    {"I'm waiting for you.", "🤷🏻‍♂️"},
    {"Will you come my way?", "🤔"},
    {"Don't say goodbye", "😣"},
    {"You make it right.", "😍"},
};

} // namespace

void NotificationsManager::Awake()
{
    // The engine layer: a phone keeps the schedule itself; here the stored schedule is taken up before anything is
    // asked of it.
    LocalNotifications::Resume();
    LoadData();
    MainScreenController::OnPushNotificationsRequestShown.Subscribe(
        *this, [this] { MainView_OnPushNotificationsRequestShown(); });
}

void NotificationsManager::MainView_OnPushNotificationsRequestShown()
{
    StartRoutine(RequestPushNotifications());
}

// Channels outlast their notifications, so the player is called back once and not after every visit.
Routine NotificationsManager::RequestPushNotifications()
{
    co_await engine::Seconds(2);
    if (!isPushNotificationsEnable) {
        isPushNotificationsEnable = true;
        SetDailyNotifications();
        SaveData();
    } else if (!HasScheduledNotifications()) {
        SetDailyNotifications();
    }
}

void NotificationsManager::AskForPushAuthorizationRequest()
{
    isPushNotificationsEnable = true;
    SetDailyNotifications();
    SaveData();
}

void NotificationsManager::OnPushNotifcationsAllow(bool) const {}

void NotificationsManager::LoadData()
{
    // A stored switch that cannot be read counts as off.
    if (engine::SaveStore::TryLoad(saveDataIdentifier, isPushNotificationsEnable) ==
        engine::SaveStore::Outcome::Unreadable)
        isPushNotificationsEnable = false;
}

void NotificationsManager::SaveData() const
{
    engine::SaveStore::Save(saveDataIdentifier, isPushNotificationsEnable);
}

void NotificationsManager::SetDailyNotifications()
{
    ClearNotifications();
    // Each message draws a key of its own and the table is ordered by the keys.
    const auto texts = GetDeviceNotificationTexts();
    std::vector<std::pair<int, std::pair<std::string, std::string>>> keyed;
    for (const auto& text : texts)
        keyed.emplace_back(SharedRandom().Next(0, std::numeric_limits<int>::max()), text);
    std::ranges::stable_sort(keyed, {}, [](const auto& entry) { return entry.first; });
    std::vector<std::pair<std::string, std::string>> messages;
    for (auto& entry : keyed)
        messages.push_back(std::move(entry.second));
    for (int day = 0; day < 3; ++day)
        SetupNotification(24 * (day + 1), 0, 0, messages[day].second, messages[day].first);
}

// The engine layer: a notification on display is a toast that goes by itself a moment later, and there is no shade of
// shown notifications to clear, so cancelling the schedule is all there is to do.
void NotificationsManager::ClearNotifications()
{
    LocalNotifications::CancelAll();
}

bool NotificationsManager::HasScheduledNotifications() const
{
    return LocalNotifications::HasChannels();
}

engine::OrderedMap<std::string, std::string> NotificationsManager::GetDeviceNotificationTexts() const
{
    engine::OrderedMap<std::string, std::string> texts;
    for (const auto& [body, title] : Messages)
        texts[body] = title;
    return texts;
}

void NotificationsManager::SetupNotification(int hours, int minutes, int seconds, const std::string& title,
                                             const std::string& body)
{
    const std::string channel = engine::NewGuid();
    // The engine layer: the channel's description ("Generic notifications"), its high importance (4) and its unset
    // badge, lights, vibration and do-not-disturb bypass are read by a phone's shade; a desktop shows every
    // notification that falls due the same way and keeps the channel's identity and name alone.
    LocalNotifications::RegisterChannel(channel, "calendarRewardNotification");
    const auto notification = New<engine::Notification>();
    notification->SetChannel(channel);
    notification->SetTitle(title);
    notification->SetBody(body);
    // The engine layer: a phone's shade draws a small and a large icon, both the logo; the desktop's toast has room for
    // one, which is the logo.
    notification->SetIcon("tovrennaLogo");
    notification->SetFireTime(engine::Clock::Now().AddSeconds(hours * 3600 + minutes * 60 + seconds));
    LocalNotifications::Schedule(notification);
}

} // namespace TOVRENNA_FILES::Scripts
