#include "scripts/foundation/tutorial_highlight.h"

#include "engine/core/routine.h"
#include "engine/ui/window.h"

namespace TOVRENNA_FILES::Scripts::TutorialHighlight {
namespace {

// Waits a frame, so that the tap that ended the highlight lands on the control while it is still on top.
engine::Routine SetDown(engine::Widget control)
{
    co_await engine::NextFrame();
    if (control && control.GetFlag("lifted"))
        control.Set("lifted", false).Set("z", 0);
}

// Keeps the overlay's windows on their controls, frame after frame, for as long as it is shown. The layout is
// finished first, so that a window never lags behind a control that has just moved.
engine::Routine Follow(engine::Widget overlay)
{
    for (int frame = 1; overlay && overlay.IsVisible(); ++frame) {
        engine::Window::Settle();
        overlay.Set("frame", frame);
        co_await engine::NextFrame();
    }
}

} // namespace

// The overlay first, then the control above it, then the pointer on the control. The engine layer: a template's
// controls share one canvas, so a control "lifted" over the overlay at the given order + 1 stands for a canvas of its
// own that overrides its parents' sorting, and takes taps there as the raycaster let it.
void Add(engine::Widget control, engine::Widget overlay, int sortOrder)
{
    const bool showsOverlay = overlay && !overlay.IsVisible();
    if (showsOverlay)
        overlay.SetVisible(true);
    if (control) {
        control.Set("lifted", true).Set("z", sortOrder + 1);
        // A cell already pointed at keeps its one hand: a clean-up takes one hand away, and a second would stay
        // behind on the cell for good.
        if (!control.Has(PointerHandName))
            control.Spawn(PointerHandTemplate).SetName(PointerHandName);
    }
    // Started once the control is lifted, so that the overlay's first frame already leaves it in sight.
    if (showsOverlay)
        engine::StartRoutine(overlay.WhileBound(), Follow(overlay));
}

void Cleanup(engine::Widget control, engine::Widget overlay, bool hideOverlay)
{
    if (!control)
        return;
    if (hideOverlay && overlay)
        overlay.SetVisible(false);
    if (control.Has(PointerHandName))
        control.Find(PointerHandName).Destroy();
    // The raycaster and the canvas of the lifting are one mark here (the engine layer, above): the control keeps taking
    // taps until the mark is taken off, a frame later, with the sorting override.
    engine::StartRoutine(control.WhileBound(), SetDown(control));
}

} // namespace TOVRENNA_FILES::Scripts::TutorialHighlight
