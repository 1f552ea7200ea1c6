#pragma once

#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

NAMED_ENUM(IAPType, MurderAlibi, JobMaster, LoveMagnet, TopFighter, Superstar);

// The five switches that bend the rules for every life. All start off.
class IAPService {
public:
    static bool CheckIfUsingIAP(IAPType type);

    // Turning Love Magnet on also makes everyone love the main character at once.
    static void ToggleSetIAPUsingKey(IAPType type, bool isEnabled);
};

} // namespace TOVRENNA_FILES::Scripts
