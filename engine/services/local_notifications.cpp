/*
 * Keeps a list of pending notifications, with one waiting routine for each, and a stored copy of
 * that list. The static methods go through a single Timetable, which loads the stored list when it
 * is first asked for in a run. Adding, clearing and delivering each store the list again. Channels
 * are kept apart, under their own key, and play no part in delivery.
 */
#include "engine/services/local_notifications.h"

#include "engine/core/clock.h"
#include "engine/core/routine.h"
#include "engine/core/run_wide.h"
#include "engine/storage/save_store.h"
#include "engine/ui/window.h"

namespace engine {

DEFINE_RECORD(Notification, "engine.Notification");

namespace {

constexpr const char* ScheduleKey = "notificationSchedule";
constexpr const char* ChannelsKey = "notificationChannels";

using Channels = OrderedMap<std::string, std::string>;

class Timetable {
public:
    static Timetable& Get() { return RunWide<Timetable>(); }

    Timetable()
    {
        // Await rather than Add, so loading writes nothing: overdue entries stay in the store
        // until the next change.
        for (const auto& notification : SaveStore::Load<std::vector<Ref<Notification>>>(ScheduleKey))
            if (notification && notification->FireTime() > Clock::Now())
                Await(notification);
    }

    const std::vector<Ref<Notification>>& Pending() const { return pending; }

    void Add(const Ref<Notification>& notification)
    {
        Await(notification);
        Store();
    }

    void Clear()
    {
        // Clearing the list alone would not do, since Deliver shows its toast without checking
        // that the notification is still pending.
        timers.Renew();
        pending.clear();
        Store();
    }

private:
    void Await(const Ref<Notification>& notification)
    {
        // Listed before its routine starts, so that Deliver has an entry to erase however soon it
        // runs.
        pending.push_back(notification);
        StartRoutine(timers, Deliver(notification));
    }

    Routine Deliver(Ref<Notification> notification)
    {
        co_await RealSeconds(static_cast<float>(notification->FireTime().SecondsSince(Clock::Now())));
        std::erase(pending, notification);
        Store();
        Window::ShowToast(notification->Title() + " " + notification->Body());
    }

    void Store() const { SaveStore::Save(ScheduleKey, pending); }

    std::vector<Ref<Notification>> pending;
    Lifetime timers;
};

} // namespace

void LocalNotifications::Resume()
{
    // Called only for its effect: the first Get constructs the Timetable, which starts the timers.
    Timetable::Get();
}

void LocalNotifications::RegisterChannel(const std::string& id, const std::string& name)
{
    auto channels = SaveStore::Load<Channels>(ChannelsKey);
    channels[id] = name;
    SaveStore::Save(ChannelsKey, channels);
}

bool LocalNotifications::HasChannels()
{
    return !SaveStore::Load<Channels>(ChannelsKey).empty();
}

void LocalNotifications::Schedule(const Ref<Notification>& notification)
{
    Timetable::Get().Add(notification);
}

void LocalNotifications::CancelAll()
{
    Timetable::Get().Clear();
}

std::vector<Ref<Notification>> LocalNotifications::Scheduled()
{
    return Timetable::Get().Pending();
}

} // namespace engine
