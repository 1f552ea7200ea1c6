#pragma once

#include "scripts/foundation/content/json_model.h"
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

    // A reward of money: a tenth to a fifth of the bank balance, or 100 to 500 for someone who has no more than 1,000,
    // written in its description with its thousands grouped.
    static JsonModel::Rewards GetRandomReward();
    // The amount a reward's description names, or 1,000 when it names none.
    static int64_t AmountOf(const JsonModel::Rewards& reward);
    static void AddRewardToUser(const JsonModel::Rewards& reward);
};

// Nine amounts are shown and covered; a light hops over them and stops on the one that can be claimed.
class DailyRewardsView : public UIView {
public:
    ~DailyRewardsView() override { viewController.reset(); }
    // The controller that opens the window leaves itself here; the window, as it starts, puts a fresh one of its own
    // in its place.
    static void SetViewController(const DailyRewardsController& controller) { viewController = controller; }

private:
    // Each cell keeps the reward drawn for it, so the reward is the chosen cell's own: no list of drawn rewards and
    // their texts has to match it back from the cell's label (DummyArray, RewardsTitleArray, AssignReward), nor does
    // the controller keep the chosen one (Reward). A mend: the first drawn amount that a label contains can be another
    // cell's ("2,500" is in " +$12,500"), and the player was then paid an amount other than the one uncovered. The
    // cells are the window's rows, found by name rather than by the tag "button" (engine layer).
    struct Cell {
        Widget widget;
        JsonModel::Rewards reward;
    };

    void Awake() override;
    // Starts the reveal and greys the Claim button until a cell is chosen.
    void SetupView();
    Routine CellHideUnhide();
    void ClaimBtnClicked();
    void CloseBtnClicked();

    std::vector<Cell> cells;
    std::vector<int> hops;
    std::optional<JsonModel::Rewards> reward;
    static inline std::optional<DailyRewardsController> viewController;
};

} // namespace TOVRENNA_FILES::Scripts
