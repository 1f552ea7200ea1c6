/*
 * Keeps one live component that lifts tutorial widgets above a dark overlay while the tutorial
 * flag is on. Awake claims the pointer that Instance hands out, and Start then reads the flag from
 * the player's preferences. The highlight calls reach TutorialHighlight only when that flag is
 * set, so before Start has run they do nothing.
 */
#include "scripts/warlord/company/warlord_ftue.h"

#include "engine/scene/object.h"
#include "engine/storage/preferences.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/tutorial_highlight.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

WarlordFTUE* instance = nullptr;

} // namespace

// Null until a component has gone through Awake and again once that one is destroyed, so callers
// have to test the result.
WarlordFTUE* WarlordFTUE::Instance()
{
    return instance;
}

void WarlordFTUE::Awake()
{
    if (instance && instance != this) {
        Owner().Destroy();
        return;
    }
    instance = this;
}

void WarlordFTUE::Start()
{
    // A stored value other than 0 turns the tutorial off. The flag is not read again, so a later
    // change to the key counts only for the next component that starts.
    isTutorialActive = engine::Preferences::GetInt(PreferenceKey) == 0;
}

void WarlordFTUE::OnDestroy()
{
    // A duplicate turned away in Awake also ends here; without the test it would clear the pointer
    // to the one that stays.
    if (instance == this)
        instance = nullptr;
}

void WarlordFTUE::AddTutorialModeHighlight(engine::Widget objToHighlight, engine::Widget darkTutorialOverlayBlockObj,
                                           int canvasSortOrder)
{
    if (isTutorialActive)
        TutorialHighlight::Add(objToHighlight, darkTutorialOverlayBlockObj, canvasSortOrder);
}

void WarlordFTUE::CleanupTutorialModeHighlight(engine::Widget objToRemoveHighlight,
                                               engine::Widget darkTutorialOverlayBlockObj,
                                               bool doesNeedToHideDarkOverlay)
{
    if (isTutorialActive)
        TutorialHighlight::Cleanup(objToRemoveHighlight, darkTutorialOverlayBlockObj, doesNeedToHideDarkOverlay);
}

void WarlordFTUE::ShowTutorialMessage()
{
    engine::StartRoutine(WhileEnabled(), ShowMessageLater());
}

engine::Routine WarlordFTUE::ShowMessageLater()
{
    co_await engine::Seconds(2);
    // The engine layer: a dialog stands at the top level of the views, where the parent of this component's root would
    // hold it, so it is asked for with no parent. Its one button takes it away.
    ConfirmDialogUI::Ask({.Title = "Tutorial",
                          .Message = "Now choose the item to place. \nAfter placing it, go back to equipment and "
                                     "purchase the cash machine. \nThen after placing it on top of the table counter, "
                                     "come close to it and press INTERACT button on the right side when nearby to "
                                     "load the ingredients and assign the hired employee.",
                          .PositiveButtonText = "Ok",
                          .NegativeButtonText = ""});
}

} // namespace TOVRENNA_FILES::Scripts
