#pragma once

#include "scripts/outlaw/outlaw_targets.h"

namespace TOVRENNA_FILES::Scripts {

struct ShopliftingTarget;
class BankHeist;

// What the crime popups decide, carried out on the player and the victim. Each act is saved once, by its story line.
class InteractionOutlawService {
public:
    AwarenessLevelType GenerateAwarenessLevelType();
    SecurityLevelType GenerateSecurityLevelType();

    // A robbery or a murder given up at the last moment. The victim still knows what nearly happened.
    void ExecuteInteractionOutlaw_WhenDecideNotToDoCrime(const Ref<TovrennaCharacter>& target);

    // Only a failed attempt is settled here: the victim reports the player. A success waits for ProceedToRob.
    void ExecuteInteractionOutlaw_Robbery(bool isRobbed, const Ref<TovrennaCharacter>& target);
    void ProceedToRob(const Ref<TovrennaCharacter>& target);

    // The end of a hack, with its popup shown at once. A failed hack of a person is reported now and then.
    void ExecuteInteractionOutlaw_Hacking(bool isSuccess, const HackingTarget& target);

    // The city's crimes: each hands its record to the scene that plays it and loads the town in that scene's mode.
    void ExecuteInteractionOutlaw_StartBankRobbery(const BankHeist& heist);
    void ExecuteInteractionOutlaw_StartFightClubFight(const Ref<TovrennaCharacter>& opponent);
    void ExecuteInteractionOutlaw_StartShoplifting(const ShopliftingTarget& target);

    // The ends of the city's crimes, which give their own notoriety as they close.
    void ExecuteInteractionOutlaw_FinishRobbingBank(bool isSuccess, int64_t moneyStolen);
    void ExecuteInteractionOutlaw_FinishShoplifting(bool isSuccess, int64_t moneyStolen);
    void ExecuteInteractionOutlaw_FinishFightInFightClub(bool isSuccess, int64_t moneyWon);
};

} // namespace TOVRENNA_FILES::Scripts
