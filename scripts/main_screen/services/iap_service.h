#pragma once

#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

NAMED_ENUM(IAPType, MurderAlibi, JobMaster, LoveMagnet, TopFighter, Superstar);

// The five switches that bend the rules for every life. All start off. Each is kept under "IAP_<name>_USING", as
// "IAP_Superstar_USING", and a reading is logged as "LoveMagnet USING" or "LoveMagnet NOT USING".
class IAPService {
public:
    static bool CheckIfUsingIAP(IAPType type);

    // Turning Love Magnet on also makes everyone love the main character at once.
    static void ToggleSetIAPUsingKey(IAPType type, bool isEnabled);

    // Each switch's own writer and reader, as the screen of switches uses them.
    static void ToggleSetIAPUsingKeyMurderAlibi(bool isEnabled)
    {
        ToggleSetIAPUsingKey(IAPType::MurderAlibi, isEnabled);
    }
    static void ToggleSetIAPUsingKeyJobMaster(bool isEnabled) { ToggleSetIAPUsingKey(IAPType::JobMaster, isEnabled); }
    static void ToggleSetIAPUsingKeyLoveMagnet(bool isEnabled) { ToggleSetIAPUsingKey(IAPType::LoveMagnet, isEnabled); }
    static void ToggleSetIAPUsingKeyTopFighter(bool isEnabled) { ToggleSetIAPUsingKey(IAPType::TopFighter, isEnabled); }
    static void ToggleSetIAPUsingKeySuperstar(bool isEnabled) { ToggleSetIAPUsingKey(IAPType::Superstar, isEnabled); }
    static bool GetUsingStatusIAP_MurderAlibi() { return CheckIfUsingIAP(IAPType::MurderAlibi); }
    static bool GetUsingStatusIAP_JobMaster() { return CheckIfUsingIAP(IAPType::JobMaster); }
    static bool GetUsingStatusIAP_LoveMagnet() { return CheckIfUsingIAP(IAPType::LoveMagnet); }
    static bool GetUsingStatusIAP_TopFighter() { return CheckIfUsingIAP(IAPType::TopFighter); }
    static bool GetUsingStatusIAP_Superstar() { return CheckIfUsingIAP(IAPType::Superstar); }
};

} // namespace TOVRENNA_FILES::Scripts
