#pragma once

#include "engine/storage/record.h"

#include <string>

namespace engine {

// A message for the player at a later time.
class Notification : public Record {
    RECORD(Notification, Record);
    PROPERTY(std::string, Channel);
    PROPERTY(std::string, Title);
    PROPERTY(std::string, Body);
    PROPERTY(std::string, Icon);
    PROPERTY(DateTime, FireTime);
};

// The schedule of notifications, kept between runs. One that falls due while the game runs is shown as a toast.
class LocalNotifications {
public:
    // Takes up the stored schedule. What fell due while the game was closed is dropped.
    static void Resume();

    // Channels outlast their notifications. A desktop keeps a channel's identity and name only: its description and
    // the settings that a phone's notification shade reads (importance, badge, lights, vibration) have nothing to act
    // on here, since every notification that falls due is shown the same way.
    static void RegisterChannel(const std::string& id, const std::string& name);
    static bool HasChannels();

    static void Schedule(const Ref<Notification>& notification);
    static void CancelAll();
    static std::vector<Ref<Notification>> Scheduled();
};

} // namespace engine
