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
    UIViewService::SpawnUIView<BeforeDeathChanceView>(BeforeDeathChanceModel::ViewPrefabPath, true, *this);
}

void BeforeDeathChanceController::Initialize(std::string deathReason)
{
    SetPersonalData();
    Model.DeathReason = std::move(deathReason);
    GenerateRandomValues();
    GenerateSurvivalChanceValue();
}

void BeforeDeathChanceController::SetPersonalData()
{
    const auto life = CharacterService::GET_MainCharacterData();
    Model.CharacterFirstName = life->FirstName();
    Model.CharacterLastName = life->LastName();
}

// The value needed is drawn first, then the throw.
void BeforeDeathChanceController::GenerateRandomValues()
{
    Model.NeededVal = GenerateRandomValue();
    Model.GeneratedVal = GenerateRandomValue();
    CheckAndSetIfGeneratedValueHigherThanNeeded();
}

int BeforeDeathChanceController::GenerateRandomValue()
{
    return SharedRandom().Next(0, HighestThrow + 1);
}

// A throw as high as the value needed saves the life.
void BeforeDeathChanceController::CheckAndSetIfGeneratedValueHigherThanNeeded()
{
    Model.IsSuccess = Model.GeneratedVal >= Model.NeededVal;
}

// The odds shown are a whole number of the band of the value needed, both ends included; past the last band nothing is
// drawn.
void BeforeDeathChanceController::GenerateSurvivalChanceValue()
{
    const auto band = std::ranges::lower_bound(ChanceBands, Model.NeededVal, {}, &ChanceBand::neededUpTo);
    Model.SurvivalChance = band == std::end(ChanceBands) ? 0 : SharedRandom().Next(band->lowest, band->highest + 1);
}

void BeforeDeathChanceController::ProcessSavedLife() const
{
    engine::Log("SAVED LIFE");
}

void BeforeDeathChanceController::ProcessGiveUp() const
{
    DeathService::MakeMainCharacterDead(CharacterService::GET_MainCharacterData(), Model.DeathReason);
    engine::Log("DEAD");
}

void BeforeDeathChanceView::Awake()
{
    controller.Initialize("something alien crashed from cosmos");
    SetupView();
    const Widget content = Find("Content").SetVisible(false);
    After(1.5f, [content] { content.SetVisible(true); });
}

void BeforeDeathChanceView::SetupView()
{
    const BeforeDeathChanceModel& model = controller.Model;
    Find("Content")
        .Set("title",
             "Your character " + model.CharacterFirstName + " " + model.CharacterLastName + " is about to die...")
        .SetText(model.DeathReason);
    SetupSurvivalChanceProgressBar();
    Find("Needed").SetText(fmt::format("Chance value needed: {}", model.NeededVal));
    Find("Result").SetText(fmt::format("Result value: {}", model.GeneratedVal)).SetVisible(false);
    Find("SuccessOrFail")
        .SetText(model.IsSuccess ? "SUCCESS" : "FAIL")
        .SetColor(model.IsSuccess ? engine::Color{0, 1, 0} : engine::Color{1, 0, 0});
    Find("Verdict").SetVisible(false);
    Find("SaveLife").OnTap([this] { SaveLifeBtnClicked(); });
    Find("GiveUp").OnTap([this] { GiveUpBtnClicked(); });
}

void BeforeDeathChanceView::SetupSurvivalChanceProgressBar()
{
    const double chance = controller.Model.SurvivalChance;
    Rings().SetTarget(Find("Chance").SetColor(RingColor(chance)), chance / 100);
}

void BeforeDeathChanceView::SaveLifeBtnClicked()
{
    StartRoutine(ShowGeneratedResult());
}

// The details fade away as a tween of their opacity, in place of an animator's trigger (AnimHashTriggerFadeAway,
// SetAnimHashTriggerFadeAway, AnimateFadeAwayDetails).
Routine BeforeDeathChanceView::ShowGeneratedResult()
{
    constexpr float Step = 2;
    const auto fade = [this](float alpha) { Find("Content").SetOpacity(alpha); };
    Find("Buttons").SetVisible(false);
    co_await engine::Seconds(Step);
    Find("Result").SetVisible(true);
    co_await engine::Seconds(Step);
    Find("Verdict").SetVisible(true);
    co_await engine::Seconds(Step);
    co_await engine::Tween(1, 0, Step, engine::Ease::InQuad, fade);
    Owner().Destroy();
    // A throw that falls short is a death like giving up: a "FAIL" that let the life go on would say one thing
    // and do another.
    if (!controller.Model.IsSuccess)
        controller.ProcessGiveUp();
    else
        controller.ProcessSavedLife();
}

// The end-of-life screen opens above the popup, which stays under it.
void BeforeDeathChanceView::GiveUpBtnClicked()
{
    controller.ProcessGiveUp();
}

} // namespace TOVRENNA_FILES::Scripts
