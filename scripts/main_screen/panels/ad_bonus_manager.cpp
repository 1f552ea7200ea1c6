#include "scripts/main_screen/panels/ad_bonus_manager.h"

#include "engine/core/run_wide.h"
#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/character_finances.h"
#include "scripts/main_screen/panels/main_top_panel_ui.h"

namespace TOVRENNA_FILES::Scripts {

int64_t AdBonusManager::BonusFor(int64_t bankBalance)
{
    if (bankBalance <= 1'000)
        return 100;
    return bankBalance / (bankBalance <= 10'000      ? 10
                          : bankBalance <= 100'000   ? 30
                          : bankBalance <= 1'000'000 ? 50
                                                     : 95);
}

// The class-wide instance is run-wide state that a test's restart of the game clears, as all such state is here
// (engine layer); the component sets it as it wakes.
Handle<AdBonusManager> AdBonusManager::Instance()
{
    return engine::RunWide<Handle<AdBonusManager>>();
}

void AdBonusManager::Awake()
{
    engine::RunWide<Handle<AdBonusManager>>() = this;
}

// Below the age of 6 the button is hidden and the amount stays what it was.
void AdBonusManager::SetupAdsBtn()
{
    const auto life = CharacterService::GET_MainCharacterData();
    const auto panel = MainTopPanelUI::Instance();
    if (life->Age() < MinimumAge) {
        panel->HideWatchAdButton();
        return;
    }
    panel->ShowWatchAdButton();
    _watchAdsBonusMoneyValue = BonusFor(life->CharacterFinancesData()->BankBalance());
    panel->SetWatchAdButtonText("+" + engine::FormatMoney(life->Currency(), _watchAdsBonusMoneyValue));
}

} // namespace TOVRENNA_FILES::Scripts
