#include "scripts/main_screen/panels/main_stats_panel_ui.h"

#include "scripts/character/character_service.h"
#include "scripts/character/records/character_medical.h"
#include "scripts/character/records/character_stats_data.h"
#include "scripts/character/services/character_stats_data_service.h"
#include "scripts/character/services/health_data_service.h"
#include "scripts/fame/records/character_fame.h"
#include "scripts/fame/system/fame_system.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/main_screen/main_screen_controller.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/main_screen/panels/main_top_panel_ui.h"
#include "scripts/main_screen/story/main_story_data_service.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

struct StatRing {
    CharacterStatsDataType stat;
    double greenFrom;
    double orangeFrom;
};

// One row for each ring's writer (SetHealthRingAndImage, SetHappinessRingAndImage, SetIntellectRingAndImage,
// SetLooksRingAndImage), and one boost each: its button is the ring's "Boost", shown or hidden in SetupStatsView
// (ToggleShowBoostHealth and the rest) and tapped into BoostExecute (BoostHealthBtnClicked and the rest).
constexpr StatRing StatRings[] = {
    {CharacterStatsDataType::Health, 40, 20},
    {CharacterStatsDataType::Happiness, 50, 10},
    {CharacterStatsDataType::Intellect, 40, 20},
    {CharacterStatsDataType::Looks, 50, 10},
};

constexpr int BoostsFromAge = 4;
constexpr double BoostsUpTo = 20;

bool IsFamous(const MainCharacter& life)
{
    return life.CharacterFameData() && life.CharacterFameData()->IsFamous();
}

} // namespace

engine::Color RingColor(double value, double greenFrom, double orangeFrom)
{
    using namespace SharedConstants::Colors;
    return value >= greenFrom ? AppColorGreen : value >= orangeFrom ? AppColorOrange : AppColorRed;
}

// The panel's handler of the stats' update (MainView_OnStatsUpdate) is SetupStatsView itself.
void MainStatsPanelUI::Awake()
{
    MainScreenController::OnStatsUpdate.Subscribe(*this, [this] { SetupStatsView(); });
    for (const StatRing& ring : StatRings)
        RingOf(ring.stat).Find("Boost").OnTap([stat = ring.stat] { BoostExecute(stat); });
}

Widget MainStatsPanelUI::RingOf(CharacterStatsDataType stat) const
{
    return Find("Stats").Find(engine::NameOf(stat));
}

void MainStatsPanelUI::SetupStatsView()
{
    const auto life = CharacterService::GET_MainCharacterData();
    CharacterStatsDataService::CheckIfStatsWithinRange(life);
    const bool isShown = !MainScreenView::IsLivingYear();
    for (const auto& [stat, greenFrom, orangeFrom] : StatRings) {
        const double value = life->CharacterStatsData()->Get(stat);
        const Widget ring = RingOf(stat);
        if (isShown) {
            Rings().SetTarget(ring, value / 100);
            ring.SetColor(RingColor(value, greenFrom, orangeFrom))
                .SetImage(CharacterStatsDataService::StatIconPath(value, engine::NameOf(stat)));
        }
        if (life->Age() >= BoostsFromAge && SharedRandom().Next(0, 15) == 1)
            ring.Find("Boost").SetVisible(value <= BoostsUpTo);
    }
    if (!isShown)
        return;

    // The fame ring (SetFameRingAndImage) shows for the famous alone.
    const Widget fame = Find("Fame").SetVisible(IsFamous(*life));
    if (IsFamous(*life))
        Rings().SetTarget(fame, life->CharacterFameData()->Popularity() / 100.0);
}

void MainStatsPanelUI::BoostExecute(CharacterStatsDataType stat)
{
    const std::string name(engine::NameOf(stat));
    OfferAdvert("Get Boost +" + name, "Do you want to watch a quick ad to get a boost of +" + name + "?", [stat, name] {
        CharacterService::GET_MainCharacterData()->CharacterStatsData()->Increase(stat, SharedRandom().Next(20, 30));
        MainStoryDataService::AddTextToStoryline("I have watched some entertainment and boosted my " + name + "!",
                                                 AdvertIcon, true);
        TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
    });
}

void MainStatusTraitsUI::OnEnable()
{
    ShowPresentStatus();
    HealthDataService::DiseaseStatusChanged.Subscribe(WhileEnabled(),
                                                      [this](bool sick) { ToggleStatusTraitSick(sick); });
    HealthDataService::AddictionStatusChanged.Subscribe(WhileEnabled(),
                                                        [this](bool addicted) { ToggleStatusTraitAddicted(addicted); });
    FameSystem::FameChanged.Subscribe(WhileEnabled(), [this](bool famous) { ToggleStatusTraitCelebrity(famous); });
}

void MainStatusTraitsUI::ShowPresentStatus()
{
    const auto life = CharacterService::GET_MainCharacterData();
    ToggleStatusTraitCelebrity(IsFamous(*life));
    ToggleStatusTraitSick(!life->CharacterMedicalData()->IllnessesList().empty());
    ToggleStatusTraitAddicted(!life->CharacterMedicalData()->AddictionsList().empty());
}

void MainStatusTraitsUI::ToggleStatusTraitCelebrity(bool shown)
{
    Find("CelebrityBadge").SetVisible(shown);
    Find("FamousBackdrop").SetVisible(shown);
}

} // namespace TOVRENNA_FILES::Scripts
