#pragma once

#include "scripts/foundation/views/ui_view.h"

namespace TOVRENNA_FILES::Scripts {

// One throw against death. It is decided before the player sees it.
struct BeforeDeathChanceModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/BeforeDeathChanceView";

    std::string CharacterFirstName;
    std::string CharacterLastName;
    std::string DeathReason;
    int NeededVal = 0;
    int GeneratedVal = 0;
    bool IsSuccess = false;
    double SurvivalChance = 0;

    void SetCharacterFirstName(std::string name) { CharacterFirstName = std::move(name); }
    void SetCharacterLastName(std::string name) { CharacterLastName = std::move(name); }
    void SetDeathReason(std::string reason) { DeathReason = std::move(reason); }
    void SetNeededVal(int value) { NeededVal = value; }
    void SetGeneratedVal(int value) { GeneratedVal = value; }
    void SetIsSuccess(bool isSuccess) { IsSuccess = isSuccess; }
    void SetSurvivalChance(double chance) { SurvivalChance = chance; }
};

class BeforeDeathChanceController {
public:
    void SetupControllerAndSpawnView() const;

    void Initialize(std::string deathReason);
    void ProcessGiveUp() const;
    // Takes the popup away, its root object with it.
    void ProcessSavedLife(engine::Object& popupRoot) const;

    BeforeDeathChanceModel Model;

private:
    void SetPersonalData();
    void GenerateRandomValues();
    static int GenerateRandomValue();
    void CheckAndSetIfGeneratedValueHigherThanNeeded();
    void GenerateSurvivalChanceValue();
};

// Shows the odds, and lets the player try their luck or give up. A failed throw ends the life as giving up does.
class BeforeDeathChanceView : public UIView {
public:
    explicit BeforeDeathChanceView(BeforeDeathChanceController controller) : controller(std::move(controller)) {}
    // The slot is let go with the popup, so that it holds nothing of a life that has ended.
    ~BeforeDeathChanceView() override { _viewController.reset(); }

    // The controller of the popup being opened. The popup is made with that controller and keeps its own copy.
    static void SetViewController(const BeforeDeathChanceController& viewController)
    {
        _viewController = viewController;
    }

private:
    void Awake() override;
    void Start() override;
    void SetupView();
    void SetupSurvivalChanceProgressBar();
    void SaveLifeBtnClicked();
    void ShowGeneratedResult();
    Routine RevealGeneratedResult();
    void GiveUpBtnClicked();

    static inline std::optional<BeforeDeathChanceController> _viewController;

    BeforeDeathChanceController controller;
    // The template's parts, found once as the popup wakes. The kit's popup frame carries the heading and the text
    // itself, so the content holder is also the name title and the death reason; the kit's ring is the bar, its fill
    // and its percentage.
    Widget _objectsHolderObj, _characterNameTitleTxt, _deathReasonTxt;
    Widget _progressBar, _progressBarFillImg, _survivalChancePercentageValueTxt;
    Widget _neededChanceValueTxt, _resultChanceValueTxt, _successOrFailTxt, _successOrFailHolder;
    Widget _buttonsHolder, _saveBtnObj, _giveUpBtnObj;
};

} // namespace TOVRENNA_FILES::Scripts
