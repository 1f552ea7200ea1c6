#pragma once

#include "scripts/foundation/views/ui_view.h"

namespace TOVRENNA_FILES::Scripts {

// One throw against death. It is decided before the player sees it. Its fields are plain, set by the controller as it
// throws (SetCharacterFirstName, SetCharacterLastName, SetDeathReason, SetNeededVal, SetGeneratedVal, SetIsSuccess,
// SetSurvivalChance).
struct BeforeDeathChanceModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/BeforeDeathChanceView";

    std::string CharacterFirstName;
    std::string CharacterLastName;
    std::string DeathReason;
    int NeededVal = 0;
    int GeneratedVal = 0;
    bool IsSuccess = false;
    double SurvivalChance = 0;
};

class BeforeDeathChanceController {
public:
    void SetupControllerAndSpawnView() const;

    void Initialize(std::string deathReason);
    void ProcessGiveUp() const;
    void ProcessSavedLife() const;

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

private:
    void Awake() override;
    void SetupView();
    void SetupSurvivalChanceProgressBar();
    void SaveLifeBtnClicked();
    Routine ShowGeneratedResult();
    void GiveUpBtnClicked();

    BeforeDeathChanceController controller;
};

} // namespace TOVRENNA_FILES::Scripts
