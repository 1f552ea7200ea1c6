#pragma once

#include "scripts/foundation/views/ui_view.h"

#include <span>

namespace TOVRENNA_FILES::Scripts {

// The name of the widget to light, and what is said about it.
struct TourStep {
    const char* widget;
    const char* text;
};

// Darkens all of a screen but one widget after another. A step ends when its time is up, or at a tap.
class TourOverlay : public UIView {
public:
    struct Tour {
        Widget screen;
        std::span<const TourStep> steps;
        float leadInSeconds;
        float stepSeconds;
        Action finished;
    };

    static void Show(Tour tour);
    explicit TourOverlay(Tour tour) : tour(std::move(tour)) {}

private:
    void Awake() override;
    void LateUpdate() override;
    void SkipToNextView();
    void ShowNextView();

    Tour tour;
    size_t stepsShown = 0;
    bool userSkipped = false;
    bool cameOnItsOwn = false;
    bool broughtByTap = false;
    double stepShownAt = 0;
};

// Walks a new player through the main screen. A tour that is cut short by quitting runs again.
class MainTutorialManager : public UIView {
public:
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
    // Luck in its band's colour and face: 70 and up, 20 and up, below. Off the scale it only fills the ring.
    void SetLuckRingAndImage(Widget ring, double value) const;

private:
    void Awake() override;
    void SetupStatsView();
};

} // namespace TOVRENNA_FILES::Scripts
