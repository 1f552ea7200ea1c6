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

// The tour looks for a finger late in every frame: one that has just come down, or the mouse's button held, moves it
// on. So a finger held down moves on again as soon as each new step has cleared the tap's mark. A tap that comes and
// goes between two frames is heard as it ends.
void TourOverlay::Awake()
{
    Find("Cover").OnTap([this] {
        if (!_userSkipped)
            SkipToNextView();
    });
    if (tour.opensOnFirstStep)
        ShowStep(0);
    StartRoutine(ShowNextView());
}

// The light follows its widget when the window changes size.
void TourOverlay::LateUpdate()
{
    if (!_userSkipped && Find("Cover").GetFlag("down"))
        SkipToNextView();
    const std::optional<size_t> step = LitStep();
    if (!step)
        return;
    const engine::ScreenRect lit = tour.screen.Find(tour.steps[*step].widget).Rect();
    Root().Set("litX", lit.x).Set("litY", lit.y).Set("litWidth", lit.width).Set("litHeight", lit.height);
}

void TourOverlay::SkipToNextView()
{
    StopAllRoutines();
    _userSkipped = true;
    StartRoutine(ShowNextView());
}

// Each wait reads the tap's mark as it stands then. Untouched, the steps come after the lead-in and then a step's wait
// apart, and the tour ends a step's wait after the last; restarted by a tap, the steps shown already pass with the
// short wait each, so the next step comes 0.1 to 0.3 seconds after the tap (0.3 to 0.6 in the intro), and a tap on
// the last step ends the tour as soon.
Routine TourOverlay::ShowNextView()
{
    co_await engine::Seconds(_userSkipped ? tour.skipSeconds : 0);
    const size_t last = tour.steps.size() - 1;
    for (size_t step = tour.opensOnFirstStep ? 1 : 0; step <= last; ++step) {
        const float untouched = step == 0 ? tour.leadInSeconds : tour.stepSeconds;
        co_await engine::Seconds(Shown(step) || _userSkipped ? 0 : untouched);
        ShowStep(step);
        if (step < last)
            co_await engine::Seconds(_userSkipped ? tour.skipSeconds : 0);
        else
            co_await engine::Seconds(_userSkipped ? 0 : tour.stepSeconds);
    }
    HideTutorial();
}

void TourOverlay::HideTutorial()
{
    if (!_storylinePanelShown || !_statsPanelShown || !_mainLiveBtnShown)
        return;
    Owner().Destroy();
    tour.finished();
}

void TourOverlay::ShowStep(size_t step)
{
    if (Shown(step))
        return;
    Find("Explanation").SetText(tour.steps[step].text);
    _userSkipped = false;
    Shown(step) = true;
}

// Every tour has the three steps, story, stats and Live, in this order.
bool& TourOverlay::Shown(size_t step)
{
    return step == 0 ? _storylinePanelShown : step == 1 ? _statsPanelShown : _mainLiveBtnShown;
}

std::optional<size_t> TourOverlay::LitStep()
{
    for (size_t step = tour.steps.size(); step-- > 0;)
        if (Shown(step))
            return step;
    return std::nullopt;
}

// It listens from the moment it wakes, not from its first update: the main screen that adds it raises the tutorial's
// event in its own start, before this component is first updated, and the tour would never be heard of (a mend).
void MainTutorialManager::Awake()
{
    MainScreenView::OnMainTutorialShown.Subscribe(*this, [this] { ShowIntroIfNeeded(); });
}

void MainTutorialManager::ShowIntroIfNeeded()
{
    if (Globals().IS_FIRST_TIME_INTRO_SEEN)
        return;
    TourOverlay::Show({.screen = Root(),
                       .steps = MainTour,
                       .leadInSeconds = 1,
                       .stepSeconds = 7,
                       .skipSeconds = 0.1f,
                       .opensOnFirstStep = false,
                       .finished = HideTutorial});
}

// What is left of ending the tour once the overlay, which hides every cover and text with itself, has refused to end
// before all three steps were shown.
void MainTutorialManager::HideTutorial()
{
    MarkIntroSeen();
    OnTutorialEnded.Raise();
}

// The template's path is the controller's, with no model beside it (IntroTutorialModel; docs/architecture.md, Screens).
void IntroTutorialController::SetupControllerAndSpawnView() const
{
    IntroTutorialView::SetViewController(*this);
    UIViewService::SpawnUIView<IntroTutorialView>(ViewPrefabPath, false);
}

void IntroTutorialView::Awake()
{
    MarkIntroSeen();
    SetupStatsView();
    const auto close = [view = Handle(*this)] { view->Owner().Destroy(); };
    // The popup opens on its story step; the stats and Live steps follow. The engine layer lights each step through
    // the tour's one cover with a window over the lit part, in place of moving the story, the stats and the Live
    // button over or under the dark view (storyArea, statsPanel, mainLiveBtn, darkView) in the drawing order: the
    // player sees the same part lit and the rest dark.
    TourOverlay::Show({.screen = Root(),
                       .steps = IntroTour,
                       .leadInSeconds = 0,
                       .stepSeconds = 5,
                       .skipSeconds = 0.3f,
                       .opensOnFirstStep = true,
                       .finished = close});
}

// The four rings of the main screen. The luck ring stands beside them empty: the intro gives luck no value.
void IntroTutorialView::SetupStatsView()
{
    CharacterStatsDataService stats;
    using enum CharacterStatsDataType;
    const auto life = CharacterService::GET_MainCharacterData();
    stats.CheckIfStatsWithinRange(life);
    for (const CharacterStatsDataType stat : {Happiness, Health, Intellect, Looks}) {
        const double value = life->CharacterStatsData()->Get(stat);
        const Widget ring = Find(engine::NameOf(stat));
        Rings().SetTarget(ring, value / 100);
        if (value < 0 || value > 100)
            continue;
        ring.SetColor(stat == Happiness || stat == Looks ? RingColor(value, 50, 10) : RingColor(value));
        const std::string path = stats.StatIconPath(value, engine::NameOf(stat));
        SetupIcon(ring, path.substr(path.rfind('/') + 1));
    }
}

void IntroTutorialView::SetLuckRingAndImage(Widget ring, double value) const
{
    Rings().SetTarget(ring, value / 100);
    if (value < 0 || value > 100)
        return;
    const int band = value >= 70 ? 1 : value >= 20 ? 2 : 3;
    ring.SetColor(RingColor(value, 70, 20));
    SetupIcon(ring, "luck" + std::to_string(band));
}

// A picture is named by its path, so the sprite's path is the ring's icon (in place of LoadSpriteToImage).
void IntroTutorialView::SetupIcon(Widget image, std::string_view iconName)
{
    image.SetImage(iconName.empty() || iconName == "clear" ? std::string()
                                                           : "Icons/StatsIcons/" + std::string(iconName));
}

} // namespace TOVRENNA_FILES::Scripts
