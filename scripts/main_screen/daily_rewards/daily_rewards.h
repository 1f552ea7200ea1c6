#pragma once

#include "scripts/foundation/views/ui_view.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

// Offers a reward when the main screen starts a day or more after the last offer.
class DailyRewardsManager : public engine::Component {
private:
    void Awake() override;
    void MainView_OnDailyRewardsShown();
    // Lets the main screen settle before the window opens.
    Routine ShowRewardsViewDelayed();
};

class DailyRewardsController {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/RewardsView";
    void SetupControllerAndSpawnView() const;

    // A tenth to a fifth of the bank balance, or 100 to 500 for someone who has no more than 1,000.
    static int64_t GetRandomReward();
    static void AddRewardToUser(int64_t amount);
};

// Nine amounts are shown and covered; a light hops over them and stops on the one that can be claimed.
class DailyRewardsView : public UIView {
private:
    // Each cell keeps the amount drawn for it, so the reward is the chosen cell's own: no list of drawn rewards and
    // their texts has to match it back from the cell's label (DummyArray, RewardsTitleArray, AssignReward). Nor is a
    // JsonModel::Rewards record built for it: its title "money", its type "item" and its picture are shown nowhere
    // but in the cell, which takes the picture and the amount as they are.
    struct Cell {
        Widget widget;
        int64_t amount;
    };

    void Awake() override;
    Routine CellHideUnhide();
    void ClaimBtnClicked();
    void CloseBtnClicked();

    std::vector<Cell> cells;
    std::vector<int> hops;
    std::optional<int64_t> reward;
};

} // namespace TOVRENNA_FILES::Scripts
