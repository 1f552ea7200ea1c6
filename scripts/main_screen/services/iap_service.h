#pragma once

#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

NAMED_ENUM(IAPType, MurderAlibi, JobMaster, LoveMagnet, TopFighter, Superstar);

// The five switches that bend the rules for every life. All start off. Each is kept under "IAP_<name>_USING", as
// "IAP_Superstar_USING", and a reading is logged as "LoveMagnet USING" or "LoveMagnet NOT USING".
class IAPService {
public:
    // The switch of that kind, read through its own reader; false for a kind that is none of the five.
    static bool CheckIfUsingIAP(IAPType iapType);

    // The switch of that kind, stored through its own writer.
    static void ToggleSetIAPUsingKey(IAPType iapType, bool isEnabled);

    // Each switch's own writer and reader. Turning Love Magnet on also makes everyone love the main character at once.
    static void ToggleSetIAPUsingKeyMurderAlibi(bool isEnabled);
    static void ToggleSetIAPUsingKeyJobMaster(bool isEnabled);
    static void ToggleSetIAPUsingKeyLoveMagnet(bool isEnabled);
    static void ToggleSetIAPUsingKeyTopFighter(bool isEnabled);
    static void ToggleSetIAPUsingKeySuperstar(bool isEnabled);
    static bool GetUsingStatusIAP_MurderAlibi();
    static bool GetUsingStatusIAP_JobMaster();
    static bool GetUsingStatusIAP_LoveMagnet();
    static bool GetUsingStatusIAP_TopFighter();
    static bool GetUsingStatusIAP_Superstar();
};

} // namespace TOVRENNA_FILES::Scripts
