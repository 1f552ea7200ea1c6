#include "scripts/main_screen/tutorial/tours.h"

#include "engine/core/clock.h"
#include "engine/storage/save_store.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/character_stats_data.h"
#include "scripts/character/services/character_stats_data_service.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/main_screen/panels/main_stats_panel_ui.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

// A tap this soon after a step came on its own was meant for what the player was looking at: the step before it, or,
// for the first step, the screen it has just covered.
constexpr double MisaimedSeconds = 1.0;

// A tap this soon after a step that a tap brought is that tap given twice: nobody has read the step yet.
constexpr double TwiceTappedSeconds = 0.4;

// A tour's steps are rows that one overlay lights in turn: the story, the stats and Live (ShowStorylinePanel,
// ShowStatsPanel, ShowLiveBtn), each shown once.
constexpr TourStep MainTour[] = {
    {"Story", "This is your story. Everything that happens to you is written here, year by year."},
    {"Stats", "These rings show how you are doing. Every choice you make can move them."},
    {"Live", "Tap Live to grow a year older. More of life opens up as you grow. Enjoy!"},
};

constexpr TourStep IntroTour[] = {
    {"Story", "This is your life story."},
    {"Stats", "This is your character stats."},
    {"Live", "Happy birthday! Press 'Live' to age up and use other buttons to improve your life. Enjoy!"},
};

void MarkIntroSeen()
{
    Globals().IS_FIRST_TIME_INTRO_SEEN = true;
    engine::SaveStore::Save(SharedConstants::SavedKeyString::IsFirstTimeIntroSeen, true);
}

} // namespace

void TourOverlay::Show(Tour tour)
{
    UIViewService::SpawnUIView<TourOverlay>("Prefabs/UI/UIMainScreen/TourOverlay", false, std::move(tour));
}

// A finger held on the screen moves the tour on once, as a touch counts only when it begins; the mouse stands in for a
// finger, so holding its button down does not run through the steps either.
void TourOverlay::Awake()
{
    const auto skip = [this] { SkipToNextView(); };
    Find("Cover").OnTap(skip);
    GetCanvas().OnEscape(skip);
    After(tour.leadInSeconds, [this] { ShowNextView(); });
}

// The light follows its widget when the window changes size.
void TourOverlay::LateUpdate()
{
    if (stepsShown == 0)
        return;
    const engine::ScreenRect lit = tour.screen.Find(tour.steps[stepsShown - 1].widget).Rect();
    Root().Set("litX", lit.x).Set("litY", lit.y).Set("litWidth", lit.width).Set("litHeight", lit.height);
}

// The next step shows in the frame of the tap, as every control answers at once.
void TourOverlay::SkipToNextView()
{
    const double shownFor = engine::Clock::Time() - stepShownAt;
    if ((cameOnItsOwn && shownFor < MisaimedSeconds) || (broughtByTap && shownFor < TwiceTappedSeconds))
        return;
    StopAllRoutines();
    userSkipped = true;
    ShowNextView();
}

void TourOverlay::ShowNextView()
{
    if (stepsShown == tour.steps.size()) {
        Owner().Destroy();
        tour.finished();
        return;
    }
    cameOnItsOwn = !userSkipped && (stepsShown > 0 || tour.leadInSeconds > 0);
    broughtByTap = userSkipped;
    stepShownAt = engine::Clock::Time();
    userSkipped = false;
    Find("Explanation").SetText(tour.steps[stepsShown++].text);
    After(tour.stepSeconds, [this] { ShowNextView(); });
}

void MainTutorialManager::Awake()
{
    MainScreenView::OnMainTutorialShown.Subscribe(*this, [this] { ShowIntroIfNeeded(); });
}

void MainTutorialManager::ShowIntroIfNeeded()
{
    if (Globals().IS_FIRST_TIME_INTRO_SEEN)
        return;
    TourOverlay::Show(
        {.screen = Root(), .steps = MainTour, .leadInSeconds = 1, .stepSeconds = 7, .finished = HideTutorial});
}

void MainTutorialManager::HideTutorial()
{
    MarkIntroSeen();
    OnTutorialEnded.Raise();
}

// The template's path is the controller's, with no model beside it (IntroTutorialModel; docs/architecture.md, Screens).
void IntroTutorialController::SetupControllerAndSpawnView() const
{
    UIViewService::SpawnUIView<IntroTutorialView>(ViewPrefabPath, false);
}

void IntroTutorialView::Awake()
{
    MarkIntroSeen();
    SetupStatsView();
    const auto close = [view = Handle(*this)] { view->Owner().Destroy(); };
    TourOverlay::Show({.screen = Root(), .steps = IntroTour, .leadInSeconds = 0, .stepSeconds = 5, .finished = close});
}

// The four rings of the main screen, each icon a path set as it is (no LoadSpriteToImage). The luck ring stands beside
// them empty: the intro gives luck no value.
void IntroTutorialView::SetupStatsView()
{
    using enum CharacterStatsDataType;
    const auto life = CharacterService::GET_MainCharacterData();
    CharacterStatsDataService::CheckIfStatsWithinRange(life);
    for (const CharacterStatsDataType stat : {Happiness, Health, Intellect, Looks}) {
        const double value = life->CharacterStatsData()->Get(stat);
        const Widget ring = Find(engine::NameOf(stat));
        Rings().SetTarget(ring, value / 100);
        ring.SetColor(stat == Happiness || stat == Looks ? RingColor(value, 50, 10) : RingColor(value))
            .SetImage(CharacterStatsDataService::StatIconPath(value, engine::NameOf(stat)));
    }
}

void IntroTutorialView::SetLuckRingAndImage(Widget ring, double value) const
{
    Rings().SetTarget(ring, value / 100);
    if (value < 0 || value > 100)
        return;
    const int band = value >= 70 ? 1 : value >= 20 ? 2 : 3;
    ring.SetColor(RingColor(value, 70, 20)).SetImage("Icons/StatsIcons/luck" + std::to_string(band));
}

} // namespace TOVRENNA_FILES::Scripts
