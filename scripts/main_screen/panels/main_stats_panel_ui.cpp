/*
 * Draws the rings of the four stats and of fame on the main screen, and the status badges beside
 * them. A stats update runs SetupStatsView, which has the life's stats checked, sets the rings
 * from them and then lets chance decide which boost offers to show or hide. A tap on an offer goes
 * through BoostExecute to OfferAdvert, whose reward raises the stat, adds a storyline entry and
 * raises the event that updates the screen. The badges work apart from the rings: they read the
 * life when enabled, then follow the health and fame events. Both classes find their widgets in
 * Awake, which the other methods depend on.
 */
#include "scripts/main_screen/panels/main_stats_panel_ui.h"

#include "engine/core/text.h"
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

// How one stat's ring looks. The colour limits are kept apart from the bands, so several icons can
// share a colour: with SixBands and the limits 50 and 10, icons 1 to 3 are green, 4 and 5 orange
// and 6 red.
struct StatRing {
    CharacterStatsDataType stat;
    // The lowest value of each band, from the top: a band's icon is the stat's name in lower case and its number.
    std::span<const int> bands;
    double greenFrom;
    double orangeFrom;
};

// The floors must fall from first to last and end in 0: SetRingAndImage takes the first floor that
// the value reaches, and the closing 0 catches what the higher floors leave.
constexpr int ThreeBands[] = {40, 20, 0};
constexpr int SixBands[] = {90, 70, 50, 30, 10, 0};

// In the order in which the boosts are drawn.
constexpr StatRing StatRings[] = {
    {CharacterStatsDataType::Health, ThreeBands, 40, 20},
    {CharacterStatsDataType::Happiness, SixBands, 50, 10},
    {CharacterStatsDataType::Intellect, ThreeBands, 40, 20},
    {CharacterStatsDataType::Looks, SixBands, 50, 10},
};

// The search result is used unchecked, so the stat must be one of the four in StatRings.
const StatRing& RingFor(CharacterStatsDataType stat)
{
    return *std::ranges::find(StatRings, stat, &StatRing::stat);
}

constexpr int BoostsFromAge = 4;
// The limit itself still counts as low: at 20 a draw shows the offer, at 20.5 it hides it.
constexpr double BoostsUpTo = 20;

// A life may have no fame record. That is tested first, and such a life counts as not famous.
bool IsFamous(const MainCharacter& life)
{
    return life.CharacterFameData() && life.CharacterFameData()->IsFamous();
}

} // namespace

// The limits are tested from the top, so orangeFrom matters only below greenFrom. With 40 and 20,
// a value of 40 is green, 39.9 is orange and 19.9 is red.
engine::Color RingColor(double value, double greenFrom, double orangeFrom)
{
    using namespace SharedConstants::Colors;
    return value >= greenFrom ? AppColorGreen : value >= orangeFrom ? AppColorOrange : AppColorRed;
}

void MainStatsPanelUI::Awake()
{
    // The stat holders are looked up by the enumerators' own names, so renaming an enumerator
    // means renaming its widget too.
    const Widget stats = Find("Stats");
    _healthHolder = stats.Find(engine::NameOf(CharacterStatsDataType::Health));
    _happinessHolder = stats.Find(engine::NameOf(CharacterStatsDataType::Happiness));
    _intellectHolder = stats.Find(engine::NameOf(CharacterStatsDataType::Intellect));
    _looksHolder = stats.Find(engine::NameOf(CharacterStatsDataType::Looks));
    _fameHolder = Find("Fame");
    // The four offers share the name "Boost" and are told apart only by the holder they lie in, so
    // the stat holders must be found first.
    _boostHealthHolder = _healthHolder.Find("Boost");
    _boostHappinessHolder = _happinessHolder.Find("Boost");
    _boostIntellectHolder = _intellectHolder.Find("Boost");
    _boostLooksHolder = _looksHolder.Find("Boost");
    MainScreenController::OnStatsUpdate.Subscribe(*this, [this] { MainView_OnStatsUpdate(); });
    _boostHealthHolder.OnTap(BoostHealthBtnClicked);
    _boostHappinessHolder.OnTap(BoostHappinessBtnClicked);
    _boostIntellectHolder.OnTap(BoostIntellectBtnClicked);
    _boostLooksHolder.OnTap(BoostLooksBtnClicked);
}

// A stat other than the first three gets the looks ring, so callers must pass one of the four that
// have rings.
Widget MainStatsPanelUI::RingOf(CharacterStatsDataType stat) const
{
    switch (stat) {
    case CharacterStatsDataType::Health: return _healthHolder;
    case CharacterStatsDataType::Happiness: return _happinessHolder;
    case CharacterStatsDataType::Intellect: return _intellectHolder;
    default: return _looksHolder;
    }
}

Widget MainStatsPanelUI::BoostOf(CharacterStatsDataType stat) const
{
    switch (stat) {
    case CharacterStatsDataType::Health: return _boostHealthHolder;
    case CharacterStatsDataType::Happiness: return _boostHappinessHolder;
    case CharacterStatsDataType::Intellect: return _boostIntellectHolder;
    default: return _boostLooksHolder;
    }
}

void MainStatsPanelUI::SetupStatsView()
{
    const auto life = CharacterService::GET_MainCharacterData();
    // Comes before the stats are read, so that the rings and the boost draws use the checked
    // values.
    CharacterStatsDataService().CheckIfStatsWithinRange(life);
    const auto& stats = *life->CharacterStatsData();
    // The engine layer: the screen is drawn only once a tap's handler returns, so rings set while a Live tap lives its
    // year are never seen; they are set when the main screen is brought up to date after the year, and the picture is
    // the same. The boost draws run on every update, as they do outside a year.
    const bool isShown = !MainScreenView::IsLivingYear();
    if (isShown) {
        SetHealthRingAndImage(stats.Health());
        SetHappinessRingAndImage(stats.Happiness());
        SetIntellectRingAndImage(stats.Intellect());
        SetLooksRingAndImage(stats.Looks());
        // The same test guards the popularity below, which can be read only when there is a fame
        // record.
        _fameHolder.SetVisible(IsFamous(*life));
        if (IsFamous(*life))
            SetFameRingAndImage(life->CharacterFameData()->Popularity());
    }
    // Below this age the offers are left as they stand rather than hidden.
    if (life->Age() < BoostsFromAge)
        return;
    // Only a draw of 1 touches a stat's offer, and then the value decides: 12 shows it, 60 hides
    // it. On another draw the offer stays as it was, so it can outlast the low value that brought
    // it up until a later draw hits.
    for (const StatRing& ring : StatRings)
        if (SharedRandom().Next(0, 15) == 1)
            ToggleShowBoost(ring.stat, stats.Get(ring.stat) <= BoostsUpTo);
}

void MainStatsPanelUI::SetHealthRingAndImage(double value)
{
    SetRingAndImage(CharacterStatsDataType::Health, value);
}

void MainStatsPanelUI::SetHappinessRingAndImage(double value)
{
    SetRingAndImage(CharacterStatsDataType::Happiness, value);
}

void MainStatsPanelUI::SetIntellectRingAndImage(double value)
{
    SetRingAndImage(CharacterStatsDataType::Intellect, value);
}

void MainStatsPanelUI::SetLooksRingAndImage(double value)
{
    SetRingAndImage(CharacterStatsDataType::Looks, value);
}

void MainStatsPanelUI::SetFameRingAndImage(double value)
{
    Rings().SetTarget(_fameHolder, value / 100);
}

void MainStatsPanelUI::SetRingAndImage(CharacterStatsDataType stat, double value)
{
    const Widget ring = RingOf(stat);
    // Set before the range check, so a value outside 0 to 100 still moves the ring, which then
    // keeps its last colour and icon.
    Rings().SetTarget(ring, value / 100);
    if (value < 0 || value > 100)
        return;
    const StatRing& look = RingFor(stat);
    // Happiness at 55 misses 90 and 70 and reaches 50, the third floor, which gives "happiness3"
    // in green; Health at 25 gives "health2" in orange. After the check above the search cannot
    // fail, as both band lists end in 0.
    const auto band = std::ranges::find_if(look.bands, [value](int floor) { return value >= floor; });
    ring.SetColor(RingColor(value, look.greenFrom, look.orangeFrom));
    SetupIcon(ring, engine::ToLower(engine::NameOf(stat)) + std::to_string(band - look.bands.begin() + 1));
}

void MainStatsPanelUI::SetupIcon(Widget image, std::string_view iconName)
{
    image.SetImage(iconName.empty() || iconName == "clear" ? std::string()
                                                           : "Icons/StatsIcons/" + std::string(iconName));
}

void MainStatsPanelUI::ToggleShowBoostHealth(bool isShown)
{
    ToggleShowBoost(CharacterStatsDataType::Health, isShown);
}

void MainStatsPanelUI::ToggleShowBoostHappiness(bool isShown)
{
    ToggleShowBoost(CharacterStatsDataType::Happiness, isShown);
}

void MainStatsPanelUI::ToggleShowBoostIntellect(bool isShown)
{
    ToggleShowBoost(CharacterStatsDataType::Intellect, isShown);
}

void MainStatsPanelUI::ToggleShowBoostLooks(bool isShown)
{
    ToggleShowBoost(CharacterStatsDataType::Looks, isShown);
}

// Visibility and the button change together, so that a hidden offer takes no taps.
void MainStatsPanelUI::ToggleShowBoost(CharacterStatsDataType stat, bool isShown)
{
    BoostOf(stat).SetVisible(isShown).SetEnabled(isShown);
}

void MainStatsPanelUI::BoostExecute(CharacterStatsDataType stat)
{
    const std::string name(engine::NameOf(stat));
    // The reward runs after this call has returned, so the stat and its name are captured by
    // value.
    OfferAdvert("Get Boost +" + name, "Do you want to watch a quick ad to get a boost of +" + name + "?", [stat, name] {
        const int boost = SharedRandom().Next(20, 30);
        // The life is fetched when the reward runs, not when the offer is made.
        CharacterStatsData& stats = *CharacterService::GET_MainCharacterData()->CharacterStatsData();
        switch (stat) {
        case CharacterStatsDataType::Happiness: stats.IncreaseHappiness(boost); break;
        case CharacterStatsDataType::Health: stats.IncreaseHealth(boost); break;
        case CharacterStatsDataType::Intellect: stats.IncreaseIntellect(boost); break;
        default: stats.IncreaseLooks(boost); break;
        }
        MainStoryDataService().AddTextToStoryline("I have watched some entertainment and boosted my " + name + "!",
                                                  AdvertIcon, true);
        // Raised last, so that listeners find the raised stat and the new storyline entry.
        TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
    });
}

// The numbers stand for celebrity, addicted and sick, in that order, and the toggles rely on it.
void MainStatusTraitsUI::Awake()
{
    _statusTraitHolder1 = Find("CelebrityBadge");
    _statusTraitHolder2 = Find("AddictedBadge");
    _statusTraitHolder3 = Find("SickBadge");
    _famousBgIconsHolder = Find("FamousBackdrop");
}

void MainStatusTraitsUI::OnEnable()
{
    // The events tell only of changes that come while the badges are enabled; reading the life at
    // each enabling makes up for what changed in between.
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
    // One entry in the list is enough for the badge.
    ToggleStatusTraitSick(!life->CharacterMedicalData()->IllnessesList().empty());
    ToggleStatusTraitAddicted(!life->CharacterMedicalData()->AddictionsList().empty());
}

void MainStatusTraitsUI::ToggleStatusTraitCelebrity(bool shown)
{
    _statusTraitHolder1.SetVisible(shown);
    _famousBgIconsHolder.SetVisible(shown);
}

} // namespace TOVRENNA_FILES::Scripts
