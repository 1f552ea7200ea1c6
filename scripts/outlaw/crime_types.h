#pragma once

#include "engine/core/named_enum.h"

namespace TOVRENNA_FILES::Scripts {

NAMED_ENUM(CrimeType, Theft, Fraud, Robbery, Murder, UnauthorisedAccess, Assault, ObstructingPolice, AttemptedRobbery,
           AttemptedMurder, None);

NAMED_ENUM(NotorietyLevelType, Noob, Rookie, Crook, Accomplice, Culprit, Convict, Gangster, MafiaBoss, Kingpin);

} // namespace TOVRENNA_FILES::Scripts
