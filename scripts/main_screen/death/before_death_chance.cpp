#include "scripts/main_screen/death/before_death_chance.h"

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/tween.h"
#include "scripts/character/character_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/main_screen/panels/main_stats_panel_ui.h"
#include "scripts/relationships/death/death_service.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

struct ChanceBand {
    int neededUpTo;
    int lowest, highest;
};

constexpr int HighestThrow = 20;
constexpr ChanceBand ChanceBands[] = {{2, 90, 100}, {6, 70, 90}, {9, 50, 70}, {13, 30, 50}, {16, 10, 30}, {20, 5, 10}};

} // namespace

void BeforeDeathChanceController::SetupControllerAndSpawnView() const
{
    BeforeDeathChanceView::SetViewController(*this);
    UIViewService::SpawnUIView<BeforeDeathChanceView>(BeforeDeathChanceModel::ViewPrefabPath, true, *this);
}

void BeforeDeathChanceController::Initialize(std::string deathReason)
{
    SetPersonalData();
    GenerateRandomValues();
    GenerateSurvivalChanceValue();
    Model.SetDeathReason(std::move(deathReason));
}

void BeforeDeathChanceController::SetPersonalData()
{
    const auto life = CharacterService::GET_MainCharacterData();
    Model.SetCharacterFirstName(life->FirstName());
    Model.SetCharacterLastName(life->LastName());
}

// The value needed is drawn first, then the throw.
void BeforeDeathChanceController::GenerateRandomValues()
{
    Model.SetNeededVal(GenerateRandomValue());
    Model.SetGeneratedVal(GenerateRandomValue());
    CheckAndSetIfGeneratedValueHigherThanNeeded();
}

int BeforeDeathChanceController::GenerateRandomValue()
{
    return SharedRandom().Next(0, HighestThrow + 1);
}

// A throw as high as the value needed saves the life.
void BeforeDeathChanceController::CheckAndSetIfGeneratedValueHigherThanNeeded()
{
    Model.SetIsSuccess(Model.GeneratedVal >= Model.NeededVal);
}

// The odds shown are a whole number of the band of the value needed, both ends included; past the last band nothing is
// drawn.
void BeforeDeathChanceController::GenerateSurvivalChanceValue()
{
    const auto band = std::ranges::lower_bound(ChanceBands, Model.NeededVal, {}, &ChanceBand::neededUpTo);
    Model.SetSurvivalChance(band == std::end(ChanceBands) ? 0 : SharedRandom().Next(band->lowest, band->highest + 1));
}

void BeforeDeathChanceController::ProcessSavedLife(engine::Object& popupRoot) const
{
    popupRoot.Destroy();
    engine::Log("SAVED LIFE");
}

void BeforeDeathChanceController::ProcessGiveUp() const
{
    DeathService().MakeMainCharacterDead(CharacterService::GET_MainCharacterData(), Model.DeathReason);
    engine::Log("DEAD");
}

// The engine layer: the kit's popup frame is the content holder and shows its heading and text, so
// _characterNameTitleTxt and _deathReasonTxt are parts of _objectsHolderObj; and the kit's ring stands for the circular
// bar, its fill image and the percentage label at once (_progressBar, _progressBarFillImg,
// _survivalChancePercentageValueTxt).
void BeforeDeathChanceView::Awake()
{
    _objectsHolderObj = Find("Content");
    _characterNameTitleTxt = _deathReasonTxt = _objectsHolderObj;
    _progressBar = _progressBarFillImg = _survivalChancePercentageValueTxt = Find("Chance");
    _neededChanceValueTxt = Find("Needed");
    _resultChanceValueTxt = Find("Result");
    _successOrFailHolder = Find("Verdict");
    _successOrFailTxt = Find("SuccessOrFail");
    _buttonsHolder = Find("Buttons");
    _saveBtnObj = Find("SaveLife");
    _giveUpBtnObj = Find("GiveUp");
    _objectsHolderObj.SetVisible(false);
    After(1.5f, [content = _objectsHolderObj] { content.SetVisible(true); });
}

void BeforeDeathChanceView::Start()
{
    controller.Initialize("something alien crashed from cosmos");
    SetupView();
}

void BeforeDeathChanceView::SetupView()
{
    const BeforeDeathChanceModel& model = controller.Model;
    _characterNameTitleTxt.Set("title", "Your character " + model.CharacterFirstName + " " + model.CharacterLastName +
                                            " is about to die...");
    _deathReasonTxt.SetText(model.DeathReason);
    _survivalChancePercentageValueTxt.SetText(fmt::format("{}%", static_cast<int>(model.SurvivalChance)));
    _neededChanceValueTxt.SetText(fmt::format("Chance value needed: {}", model.NeededVal));
    _resultChanceValueTxt.SetVisible(false);
    _successOrFailHolder.SetVisible(false);
    SetupSurvivalChanceProgressBar();
    _saveBtnObj.OnTap([this] { SaveLifeBtnClicked(); });
    _giveUpBtnObj.OnTap([this] { GiveUpBtnClicked(); });
}

void BeforeDeathChanceView::SetupSurvivalChanceProgressBar()
{
    const double chance = controller.Model.SurvivalChance;
    _progressBarFillImg.SetColor(RingColor(chance));
    Rings().SetTarget(_progressBar, chance / 100);
}

void BeforeDeathChanceView::SaveLifeBtnClicked()
{
    _buttonsHolder.SetVisible(false);
    ShowGeneratedResult();
    StartRoutine(RevealGeneratedResult());
}

// Filled while still hidden; the routine shows them one after the other.
void BeforeDeathChanceView::ShowGeneratedResult()
{
    const BeforeDeathChanceModel& model = controller.Model;
    _resultChanceValueTxt.SetText(fmt::format("Result value: {}", model.GeneratedVal));
    _successOrFailTxt.SetText(model.IsSuccess ? "SUCCESS" : "FAIL")
        .SetColor(model.IsSuccess ? engine::Color{0, 1, 0} : engine::Color{1, 0, 0});
}

// The engine layer: the details fade away as a tween of their opacity, in place of the popup's _animator and its
// trigger "FadeAway" (AnimHashTriggerFadeAway, SetAnimHashTriggerFadeAway, AnimateFadeAwayDetails).
Routine BeforeDeathChanceView::RevealGeneratedResult()
{
    constexpr float Step = 2;
    const auto fade = [this](float alpha) { _objectsHolderObj.SetOpacity(alpha); };
    co_await engine::Seconds(Step);
    _resultChanceValueTxt.SetVisible(true);
    co_await engine::Seconds(Step);
    _successOrFailHolder.SetVisible(true);
    co_await engine::Seconds(Step);
    co_await engine::Tween(1, 0, Step, engine::Ease::InQuad, fade);
    // A throw that falls short is a death like giving up: a "FAIL" that let the life go on would say one thing
    // and do another.
    if (!controller.Model.IsSuccess) {
        Owner().Destroy();
        controller.ProcessGiveUp();
    } else {
        controller.ProcessSavedLife(Owner());
    }
}

// The end-of-life screen opens above the popup, which stays under it.
void BeforeDeathChanceView::GiveUpBtnClicked()
{
    controller.ProcessGiveUp();
}

} // namespace TOVRENNA_FILES::Scripts
