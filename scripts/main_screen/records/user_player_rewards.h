#pragma once

#include "engine/storage/record.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

// A count of days and an identity kept for the daily rewards; the game reads and writes neither.
class UserPlayerRewards : public engine::Record {
    RECORD(UserPlayerRewards, engine::Record);
    PROPERTY(int, Days);
    PROPERTY(std::string, Identity);
};

} // namespace TOVRENNA_FILES::Scripts
