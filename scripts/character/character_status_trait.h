/*
 * Describes one status of a person and its countdown: the time left starts at the full duration,
 * Tick lowers it and IsExpired reads it.
 */
#pragma once

#include "engine/core/named_enum.h"

#include <string>
#include <utility>

namespace TOVRENNA_FILES::Scripts {

NAMED_ENUM(StatusTraitType, Addicted, Sick, Celebrity);

// A status of a person that runs out with time. One without a duration is permanent.
class CharacterStatusTrait {
public:
    CharacterStatusTrait(StatusTraitType type, float duration, int severity, std::string source)
        : type(type), duration(duration), timeRemaining(duration), severity(severity), source(std::move(source))
    {}

    StatusTraitType Type() const { return type; }
    int Severity() const { return severity; }
    const std::string& Source() const { return source; }

    float Duration() const { return duration; }
    float TimeRemaining() const { return timeRemaining; }
    // A negative duration counts as permanent too, not only 0.
    bool IsPermanent() const { return duration <= 0; }
    bool IsExpired() const { return !IsPermanent() && timeRemaining <= 0; }

    // The time left may pass below 0: 2 left and 5 elapsed give -3, still expired. Elapsed time
    // must be in the duration's unit.
    void Tick(float elapsed)
    {
        if (!IsPermanent())
            timeRemaining -= elapsed;
    }

private:
    StatusTraitType type;
    float duration;
    float timeRemaining;
    int severity;
    std::string source;
};

} // namespace TOVRENNA_FILES::Scripts
