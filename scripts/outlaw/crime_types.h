#pragma once

#include "engine/core/named_enum.h"

namespace TOVRENNA_FILES::Scripts {

NAMED_ENUM(CrimeType, Theft, Fraud, Robbery, Murder, UnauthorisedAccess, Assault, ObstructingPolice, AttemptedRobbery,
           AttemptedMurder, None);

// How alert a crime's target is, and how well a target, a bank or a shop is guarded.
NAMED_ENUM(AwarenessLevelType, High, Medium, Low);
NAMED_ENUM(SecurityLevelType, High, Medium, Low);

NAMED_ENUM(NotorietyLevelType, Noob, Rookie, Crook, Accomplice, Culprit, Convict, Gangster, MafiaBoss, Kingpin);

} // namespace TOVRENNA_FILES::Scripts
