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

void Add(engine::Widget control, engine::Widget overlay, int sortOrder)
{
    if (control) {
        control.Set("lifted", true).Set("z", sortOrder + 1);
        // A cell already pointed at keeps its one hand: a clean-up takes one hand away, and a second would stay
        // behind on the cell for good.
        if (!control.Has(PointerHandName))
            control.Spawn(PointerHandTemplate).SetName(PointerHandName);
    }
    if (overlay && !overlay.IsVisible()) {
        overlay.SetVisible(true);
        engine::StartRoutine(overlay.WhileBound(), Follow(overlay));
    }
}

void Cleanup(engine::Widget control, engine::Widget overlay, bool hideOverlay)
{
    if (!control)
        return;
    if (hideOverlay && overlay)
        overlay.SetVisible(false);
    if (control.Has(PointerHandName))
        control.Find(PointerHandName).Destroy();
    engine::StartRoutine(control.WhileBound(), SetDown(control));
}

} // namespace TOVRENNA_FILES::Scripts::TutorialHighlight
