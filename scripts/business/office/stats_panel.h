#pragma once

#include "engine/scene/component.h"
#include "engine/ui/widget.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

// The office HUD's stats: the income pop as customers pay, the first-steps checklist, and the shop going viral at
// random moments of the day, when customers come every two seconds for 10 to 15 seconds.
class BusinessStatsPanel : public engine::Component {
public:
    static BusinessStatsPanel* Instance();

    // The HUD's parts, taken from its template as the panel is made: the panel, the income pop's icon and text, the
    // virality's fire, its caption and its countdown, and the object that carries the virality sound.
    engine::Widget holderObj, moneyIconObj, moneyTxt, viralIconObj, viralTxt, viralTimerTxt;
    Handle<engine::Object> businessViralSoundObj;
    bool shouldShowMoneyIncomeAnimation = false;
    bool shouldShowViralAnimation = false;

    void GiveViralBoost();
    void StopViralityIfNeeded();
    void AnimateMoneyIconWithValue(const std::string& value);
    // The takings the money pop of the HUD shows last.
    std::string MoneyText() const { return moneyTxt.Text(); }
    void ActivateSimulateBusinessMakingIncomeWhileAway();
    void StopSimulateBusinessMakingIncomeWhileAway() { shouldShowMoneyIncomeAnimation = false; }
    void ProcessBusinessTransaction();

    // The checklist shows the company's steps still to do, one row each.
    void SetupQuestTutorial();

    bool IsTimerRunning() const { return _isTimerRunning; }
    float TimeRemaining() const { return _timeRemaining; }
    void StartViralityForSeconds();

private:
    void ActivateViralTimer();
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnEnable() override;
    engine::Widget Find(std::string_view name) const;
    void ShowMoneyPop(bool isShown) const;
    Routine Boosts();
    Routine IconLoop();
    Routine EndVirality(float delay);
    Routine MoneyPop();
    Routine IncomeLoop();
    void ResetCustomerTrafficIndex();
    void DisplayTime(float seconds);

    // The fire's size as the HUD was made; each pulse grows it from this, so overlapping pulses never add up. One
    // number, not three: the HUD's widgets scale evenly on both axes, so the engine keeps a single factor.
    float _originalViralIconScale = 0;
    float _timeRemaining = 30;
    bool _isTimerRunning = false;
    bool isViralWithoutCountdown = false;
    int _customerTrafficIndexCached = 10;
};

} // namespace TOVRENNA_FILES::Scripts
