#include "scripts/business/office/business_tutorial.h"

#include "engine/core/routine.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "scripts/business/office/cube_placer.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

constexpr const char* NextSteps =
    "Now choose the item to place. \nAfter placing it, go back to equipment and purchase the cash machine. \nThen "
    "after placing it on top of the table counter, come close to it and press INTERACT button on the right side when "
    "nearby to load the ingredients and assign the hired employee.";

engine::Routine ShowMessageLater()
{
    // Real time: the editor holds game time still while the design button is in use.
    co_await engine::RealSeconds(2);
    // A dialog fades in on game time, which the editor holds still; it gives way, and holds time again once the
    // message is answered.
    GridPlacerManager* editor = GridPlacerManager::Instance();
    if (editor)
        editor->PauseGame(false);
    ConfirmDialogUI::Ask({.Title = "Tutorial",
                          .Message = NextSteps,
                          .PositiveButtonText = "Ok",
                          .NegativeButtonText = "",
                          .PositiveButtonClickAction = [] {
                              if (GridPlacerManager* held = GridPlacerManager::Instance(); held && held->IsEditMode())
                                  held->PauseGameSoon();
                          }});
}

// Just above every screen open now, since the control lit is on the top one; under toasts and transitions.
int AboveTheScreens()
{
    int top = 0;
    for (const engine::Canvas* canvas : engine::Canvas::Shown())
        if (canvas->SortOrder() < engine::Canvas::OverlayOrder)
            top = std::max(top, canvas->SortOrder());
    return top + 1;
}

// The close button of the screen that holds the control: the tour leaves it free, so that it never holds the player on
// a screen, the town's HUD included.
engine::Widget WayOut(engine::Widget control)
{
    const engine::Canvas* screen = engine::Canvas::Holding(control);
    if (!screen)
        return {};
    for (const char* name : {"Close", "CloseBtn"})
        if (screen->Root().Has(name))
            if (const engine::Widget close = screen->Find(name); close.IsVisible())
                return close;
    return {};
}

} // namespace

BusinessTutorial* BusinessTutorial::Instance()
{
    // A tour on its way out with its scene is gone already.
    return instance && !instance->Owner().IsDoomed() ? instance : nullptr;
}

void BusinessTutorial::Highlight(engine::Widget control, int canvasSortOrder)
{
    if (BusinessTutorial* tour = Instance())
        tour->AddTutorialModeHighlight(control, canvasSortOrder);
}

void BusinessTutorial::Cleanup(engine::Widget control, bool doesNeedToHideDarkOverlay)
{
    if (BusinessTutorial* tour = Instance())
        tour->CleanupTutorialModeHighlight(control, doesNeedToHideDarkOverlay);
}

void BusinessTutorial::Awake()
{
    if (Instance() && instance != this) {
        Owner().Destroy();
        return;
    }
    instance = this;
}

void BusinessTutorial::Start()
{
    _menuButtonObj = HudButton("MenuBtn");
    _designButtonObj = HudButton("DesignBtn");
    _interactButtonObj = HudButton("InteractBtn");
    if (CityGeneralSceneManager::ActiveScene() != CityActiveSceneMode::Business ||
        engine::Preferences::GetInt(PreferenceKey, 0) != 0)
        return;
    isTutorialActive = true;
    AddTutorialModeHighlight(_menuButtonObj, 3);
}

void BusinessTutorial::OnEnable()
{
    HUDScript::OnTutorialBusinessMenuButtonPressed.Subscribe(WhileEnabled(),
                                                             [this] { RemoveBusinessMenuButtonHighlight(); });
    HUDScript::OnTutorialBusinessDesignButtonPressed.Subscribe(WhileEnabled(),
                                                               [this] { RemoveBusinessDesignButtonHighlight(); });
}

void BusinessTutorial::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
    if (engine::Canvas* overlay = _darkTutorialOverlayBlockObj.Get())
        overlay->Owner().Destroy();
}

engine::Widget BusinessTutorial::HudButton(const char* name) const
{
    HUDScript* hud = HUDScript::Instance();
    return hud ? hud->Find(name) : engine::Widget();
}

void BusinessTutorial::AddTutorialModeHighlight(engine::Widget objToHighlight, int canvasSortOrder)
{
    if (!isTutorialActive || !objToHighlight)
        return;
    if (!_darkTutorialOverlayBlockObj)
        _darkTutorialOverlayBlockObj = &engine::Canvas::Spawn(SpotlightPath, &Owner());
    _darkTutorialOverlayBlockObj->SetSortOrder(std::max(canvasSortOrder + 1, AboveTheScreens()));
    lit = objToHighlight;
    LateUpdate();
}

void BusinessTutorial::CleanupTutorialModeHighlight(engine::Widget objToRemoveHighlight, bool doesNeedToHideDarkOverlay)
{
    if (!isTutorialActive)
        return;
    if (lit == objToRemoveHighlight)
        lit = {};
    if (doesNeedToHideDarkOverlay && _darkTutorialOverlayBlockObj) {
        _darkTutorialOverlayBlockObj->Owner().Destroy();
        _darkTutorialOverlayBlockObj = nullptr;
    }
}

void BusinessTutorial::HighlightDesignButton()
{
    if (isTutorialActive)
        AddTutorialModeHighlight(_designButtonObj, 3);
}

// The hole follows the control as its screen lays out and scrolls. With nothing lit, or the lit control under another
// screen, the overlay stays clear, so that a step the player leaves another way never locks the screen.
void BusinessTutorial::LateUpdate()
{
    engine::Canvas* overlay = _darkTutorialOverlayBlockObj.Get();
    if (!overlay)
        return;
    // A notice over the lit control comes first: the overlay waits under it rather than blocking its button.
    const bool shown = lit && lit.IsVisible() && engine::Canvas::TakesTaps(lit);
    const engine::ScreenRect rect = shown ? lit.Rect() : engine::ScreenRect{};
    const engine::Widget close = shown ? WayOut(lit) : engine::Widget();
    const engine::ScreenRect free = close ? close.Rect() : engine::ScreenRect{};
    overlay->Root()
        .Set("dark", shown)
        .Set("holeX", static_cast<double>(rect.x))
        .Set("holeY", static_cast<double>(rect.y))
        .Set("holeWidth", static_cast<double>(rect.width))
        .Set("holeHeight", static_cast<double>(rect.height))
        .Set("freeX", static_cast<double>(free.x))
        .Set("freeY", static_cast<double>(free.y))
        .Set("freeWidth", static_cast<double>(free.width))
        .Set("freeHeight", static_cast<double>(free.height));
    overlay->Find("TutorialPointerHand").SetVisible(shown);
}

void BusinessTutorial::RemoveBusinessMenuButtonHighlight()
{
    CleanupTutorialModeHighlight(_menuButtonObj, true);
}

void BusinessTutorial::RemoveBusinessDesignButtonHighlight()
{
    StartRoutine(ShowMessageLater());
    CleanupTutorialModeHighlight(_designButtonObj, true);
    engine::Preferences::SetInt(PreferenceKey, 1);
    isTutorialActive = false;
}

// The message alone, two seconds on; the design button's handler starts the same routine itself.
void BusinessTutorial::ShowTutorialMessage()
{
    StartRoutine(ShowMessageLater());
}

} // namespace TOVRENNA_FILES::Scripts
