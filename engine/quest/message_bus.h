#pragma once

#include "engine/core/event.h"

#include <string>

namespace engine {

// Named messages with one text parameter, between objects of a scene that know nothing of each other: a quest that
// asks a spawner to start, a destination that tells the quest it was found. Sending from inside a handler is safe;
// a listener added meanwhile hears the next message.
class MessageBus {
public:
    using Handler = std::function<void(const std::string& message, const std::string& parameter)>;

    // Hears the message with exactly that parameter until the owner ends or stops listening.
    static void Listen(const Lifetime& owner, std::string message, std::string parameter, Handler handler);
    static void StopListening(const Lifetime& owner);
    static void Send(const std::string& message, const std::string& parameter);
};

// One that hears the bus: it starts and stops listening itself, and is handed each message it listens for.
class MessageHandler {
public:
    virtual ~MessageHandler() = default;
    virtual void UnregisterWithMessageSystem() = 0;
    virtual void RegisterWithMessageSystem() = 0;
    virtual void OnMessage(const std::string& message, const std::string& parameter) = 0;
};

} // namespace engine
