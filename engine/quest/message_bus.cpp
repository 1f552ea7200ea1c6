/*
 * Puts every message on one shared event: Send raises it with both strings, and the wrapper that
 * Listen subscribes runs its handler only when message and parameter both match exactly, so each
 * send is compared against every listener.
 */
#include "engine/quest/message_bus.h"

namespace engine {
namespace {

Event<std::string, std::string>& Bus()
{
    static Event<std::string, std::string> bus;
    return bus;
}

} // namespace

void MessageBus::Listen(const Lifetime& owner, std::string message, std::string parameter, Handler handler)
{
    Bus().Subscribe(owner, [message = std::move(message), parameter = std::move(parameter),
                            handler = std::move(handler)](const std::string& sent, const std::string& with) {
        if (sent == message && with == parameter)
            handler(sent, with);
    });
}

void MessageBus::StopListening(const Lifetime& owner)
{
    Bus().Unsubscribe(owner);
}

void MessageBus::Send(const std::string& message, const std::string& parameter)
{
    Bus().Raise(message, parameter);
}

} // namespace engine
