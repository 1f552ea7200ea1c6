#pragma once

#include "scripts/foundation/views/ui_view.h"

#include <optional>
#include <span>

namespace TOVRENNA_FILES::Scripts {

// The name of the widget to light, and what is said about it.
struct TourStep {
    const char* widget;
    const char* text;
};

// Darkens all of a screen but one widget after another. A step ends when its time is up, or at a tap.
// The engine layer draws the dark covers of the original scene (_darkOverlayTop, _darkOverlayCharacterData,
// _darkOverlayStatsArea, _darkOverlayStoryArea, _darkOverlayActionsPanel, _darkOverlayBottomMiddleLine,
// _darkOverlayTabBarPanel, _darkOverlayBottomArea, and the covering block _overlayBlock) as one cover with a window
// over the lit widget: each step of the tour darkens all but one part of the screen, which is what the covers' table
// comes to. The three explanations (_storyLineText, _statsPanelText, _mainLiveBtnText), of which one is on at a time,
// are the one "Explanation" text beside the window, given each step's wording.
class TourOverlay : public UIView {
public:
    struct Tour {
        Widget screen;
        std::span<const TourStep, 3> steps;
        // The untouched waits: before the first step, and for every step after it.
        float leadInSeconds;
        float stepSeconds;
        // The short wait with which a tour restarted by a tap passes the steps shown already.
        float skipSeconds;
        // The first step is the screen's own opening state, shown at once and never waited for.
        bool opensOnFirstStep;
        Action finished;
    };

    static void Show(Tour tour);
    explicit TourOverlay(Tour tour) : tour(std::move(tour)) {}

private:
    void Awake() override;
    void LateUpdate() override;
    // Stops the running tour, marks the tap and starts the tour again from its first step.
    void SkipToNextView();
    Routine ShowNextView();
    // Does nothing for a step shown before; a step newly shown clears the tap's mark.
    void ShowStep(size_t step);
    // Does nothing unless every step was shown; then the cover and its text go, and the tour's end is told.
    void HideTutorial();
    // Whether the story, stats or Live step, by its place in the tour, was shown.
    bool& Shown(size_t step);
    // The last step shown, which is the one lit; none before the first.
    std::optional<size_t> LitStep();

    Tour tour;
    bool _userSkipped = false;
    bool _storylinePanelShown = false, _statsPanelShown = false, _mainLiveBtnShown = false;
};

// Walks a new player through the main screen. A tour that is cut short by quitting runs again.
// The objects that the scene handed the component to show at an age (objectsToShowAtAge) are not kept: the tour never
// used them, and the engine layer hands a component no scene objects it does not find by name.
class MainTutorialManager : public UIView {
public:
    // The very first life's birth popup waits for it, a mend: opened while the tour runs, the popup hid the parts of
    // the main screen that the tour points at.
    static inline Event<> OnTutorialEnded;

private:
    void Awake() override;
    void ShowIntroIfNeeded();
    // Once every step has been shown: the tour counts as seen for good.
    static void HideTutorial();
};

class IntroTutorialController {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/IntroPopup";
    void SetupControllerAndSpawnView() const;
};

// The same tour over a likeness of the main screen. It counts as seen as soon as it opens.
class IntroTutorialView : public UIView {
public:
    ~IntroTutorialView() override { _viewController.reset(); }
    // The controller that opens the popup leaves itself here first.
    static void SetViewController(const IntroTutorialController& viewController) { _viewController = viewController; }

    // Luck in its band's colour and face: 70 and up, 20 and up, below. Off the scale it only fills the ring.
    void SetLuckRingAndImage(Widget ring, double value) const;
    // An empty name or "clear" hides the ring's icon; any other is a picture of "Icons/StatsIcons/".
    static void SetupIcon(Widget image, std::string_view iconName);

private:
    void Awake() override;
    void SetupStatsView();

    static inline std::optional<IntroTutorialController> _viewController;
};

} // namespace TOVRENNA_FILES::Scripts
