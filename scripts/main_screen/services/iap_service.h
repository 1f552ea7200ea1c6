#pragma once

#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

NAMED_ENUM(IAPType, MurderAlibi, JobMaster, LoveMagnet, TopFighter, Superstar);

// The five switches that bend the rules for every life. All start off. They share one reader and one writer that take
// the switch (GetUsingStatusIAP_Superstar is CheckIfUsingIAP(IAPType::Superstar), ToggleSetIAPUsingKeySuperstar is
// ToggleSetIAPUsingKey with it, and so for the other four); each is kept under "IAP_<name>_USING", as
// "IAP_Superstar_USING", and a reading is logged as "LoveMagnet USING" or "LoveMagnet NOT USING".
class IAPService {
public:
    static bool CheckIfUsingIAP(IAPType type);

    // Turning Love Magnet on also makes everyone love the main character at once.
    static void ToggleSetIAPUsingKey(IAPType type, bool isEnabled);
};

} // namespace TOVRENNA_FILES::Scripts
