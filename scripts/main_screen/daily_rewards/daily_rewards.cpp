#include "scripts/main_screen/daily_rewards/daily_rewards.h"

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/storage/save_store.h"
#include "scripts/character/character_service.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/records/character_finances.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/main_screen/story/main_story_data_service.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using SharedConstants::SavedKeyString::LastSavedDate;

constexpr const char* RewardIcon = "Icons/QuestionIcons/027-money";
constexpr int CellCount = 9;
constexpr float HopSeconds = 0.15f;
constexpr int FixedHops[] = {3, 5, 8, 4, 7, 2, 3, 1, 6, 1, 3, 1, 8, 4, 7, 2, 3, 1, 6, 8, 3, 5, 1, 4, 7, 2, 3, 1, 6, 8};

} // namespace

// It listens from the moment it wakes, not from its first update: the main screen that adds it raises the event in
// its own start, before this component is first updated, and no reward would ever be offered (a mend).
void DailyRewardsManager::Awake()
{
    MainScreenView::OnDailyRewardsShown.Subscribe(*this, [this] { MainView_OnDailyRewardsShown(); });
}

void DailyRewardsManager::MainView_OnDailyRewardsShown()
{
    if (!Globals().IS_FIRST_TIME_INTRO_SEEN || !engine::SaveStore::Exists(LastSavedDate))
        return;
    if (engine::Clock::UtcNow() >= engine::SaveStore::Load<engine::DateTime>(LastSavedDate).AddDays(1))
        StartRoutine(ShowRewardsViewDelayed());
}

Routine DailyRewardsManager::ShowRewardsViewDelayed()
{
    co_await engine::Seconds(1.75f);
    DailyRewardsController().SetupControllerAndSpawnView();
}

// The template's path is the controller's, with no model beside it (DailyRewardsModel; docs/architecture.md, Screens).
void DailyRewardsController::SetupControllerAndSpawnView() const
{
    DailyRewardsView::SetViewController(*this);
    UIViewService::SpawnUIView<DailyRewardsView>(ViewPrefabPath, false);
}

JsonModel::Rewards DailyRewardsController::GetRandomReward()
{
    const int64_t balance = CharacterService::GET_MainCharacterData()->CharacterFinancesData()->BankBalance();
    int64_t amount = 0;
    if (balance <= 1000) {
        amount = SharedRandom().Next(100, 501);
    } else {
        const int percent = SharedRandom().Next(10, 21);
        amount = static_cast<int64_t>(
            ProbabilityAndRandomizerService().CalculatePercentage(static_cast<double>(balance), percent));
    }
    JsonModel::Rewards reward;
    reward.Title = "money";
    reward.Description = engine::FormatGrouped(amount);
    reward.ImageName = RewardIcon;
    reward.Type = "item";
    return reward;
}

int64_t DailyRewardsController::AmountOf(const JsonModel::Rewards& reward)
{
    std::string digits = reward.Description;
    std::erase(digits, ',');
    return engine::ParseInteger(digits).value_or(1000);
}

void DailyRewardsController::AddRewardToUser(const JsonModel::Rewards& reward)
{
    FinancesDataService finances;
    const auto life = CharacterService::GET_MainCharacterData();
    const int64_t amount = AmountOf(reward);
    MainStoryDataService().AddTextToStoryline("I received " + life->Currency() + reward.Description +
                                                  " cash as my daily reward today!",
                                              reward.ImageName, true);
    finances.AddMoneyToCharacter(life, amount, true);
    finances.UpdateNetWorthOfCharacter(life, true);
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
    engine::SaveStore::Save(LastSavedDate, engine::Clock::UtcNow());
}

// The light's round ends on a cell drawn from all nine, which the stop drawn later never reaches.
void DailyRewardsView::Awake()
{
    SetViewController(DailyRewardsController());
    hops.assign(std::begin(FixedHops), std::end(FixedHops));
    hops.push_back(SharedRandom().Next(0, CellCount));
    cells.resize(CellCount);
    for (Cell& cell : cells)
        cell.reward = DailyRewardsController::GetRandomReward();
    Find("Cells").SetRows(CellCount, [this](Widget widget, int index) {
        const JsonModel::Rewards& reward = cells.at(index).reward;
        cells.at(index).widget =
            widget.Set("amount", " +" + CharacterService::GET_MainCharacterData()->Currency() + reward.Description)
                .Set("picture", reward.ImageName);
    });
    Find("Claim").OnTap([this] { ClaimBtnClicked(); });
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    SetupView();
}

// The Claim button is grey until a cell is chosen and then gold, and the chosen cell's light turns green: the theme's
// muted, gold and good colours stand for the fixed greys, yellow and green (engine layer: every colour of a screen
// comes from the player's theme).
void DailyRewardsView::SetupView()
{
    StartRoutine(CellHideUnhide());
    Find("Claim").SetEnabled(false);
}

Routine DailyRewardsView::CellHideUnhide()
{
    co_await engine::Seconds(1.5f);
    for (const Cell& cell : cells)
        cell.widget.Set("covered", true);
    co_await engine::Seconds(0.5f);

    const int hopCount = SharedRandom().Next(4, static_cast<int>(hops.size()));
    for (int hop = 0; hop < hopCount; ++hop) {
        const Widget lit = cells.at(hops[hop]).widget.SetSelected(true);
        co_await engine::Seconds(HopSeconds);
        lit.SetSelected(false);
    }

    const Cell chosen = cells.at(hops[hopCount - 1]);
    chosen.widget.Set("chosen", true);
    for (int blink = 0; blink < 7; ++blink) {
        chosen.widget.SetSelected(blink % 2 == 0);
        co_await engine::Seconds(HopSeconds);
    }
    chosen.widget.Set("covered", false);
    co_await engine::Seconds(HopSeconds);
    // The cell keeps its own reward, so the reward paid is the one the player sees uncovered, not one found by
    // reading an amount out of a label, which could name another cell's.
    reward = chosen.reward;
    Find("Claim").SetEnabled(true);
}

void DailyRewardsView::ClaimBtnClicked()
{
    if (!reward)
        return;
    VibrationService::Instance().VibrateHaptic();
    DailyRewardsController::AddRewardToUser(*std::exchange(reward, std::nullopt));
    Owner().Destroy();
}

// Closed unclaimed, the next offer is a day away all the same.
void DailyRewardsView::CloseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    engine::SaveStore::Save(LastSavedDate, engine::Clock::UtcNow());
    Owner().Destroy();
}

} // namespace TOVRENNA_FILES::Scripts
