#include "scripts/foundation/dialog/confirm_dialog_ui.h"

#include "engine/core/log.h"
#include "engine/core/run_wide.h"
#include "engine/core/text.h"
#include "engine/core/tween.h"
#include "engine/scene/world.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/vibration_service.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

// The boxes of Ask that are on screen.
struct AskedBoxes {
    int open = 0;
};

// Counted in characters, not in UTF-16 units: a cut by units can fall between the two halves of an emoji and show a
// broken glyph before the dots, an obvious fault mended. A message of plain letters is cut at the same place either
// way.
std::string Shortened(const std::string& message, int maxMessageLetters)
{
    return engine::Utf8Length(message) > maxMessageLetters ? engine::Utf8Left(message, maxMessageLetters - 3) + "..."
                                                           : message;
}

const char* TemplateFor(const Dialog& dialog)
{
    using namespace SharedConstants::PopupNamePath;
    if (dialog.templatePath)
        return dialog.templatePath;
    if (dialog.ScrollViewCellStrings)
        return SupportPopupButtons2WithIconScrollview;
    if (dialog.onTyped)
        return dialog.typesNumber ? SupportPopupButtons2WithIconInput : SupportPopupButtons2WithIconInputGeneral;
    if (dialog.LineDetailValueTxt_01)
        return SupportPopupButtons2WithFace;
    if (!dialog.ThirdButtonText.empty())
        return SupportPopupButtons3WithIconCloseBtn;
    if (dialog.CloseButtonClickAction)
        return SupportPopupButtons2WithIconCloseBtn;
    if (dialog.NegativeButtonText.empty())
        return dialog.icon.empty() ? SupportPopupButtons1 : SupportPopupButtons1WithIcon;
    return dialog.icon.empty() ? SupportPopupButtons2 : SupportPopupButtons2WithIcon;
}

} // namespace

Handle<ConfirmDialogUI> ConfirmDialogUI::AskWithHaptic(Dialog dialog, engine::Object* parent)
{
    const auto withHaptic = [](Action action) -> Action {
        return [action = std::move(action)] {
            VibrationService::Instance().VibrateHaptic();
            if (action)
                action();
        };
    };
    dialog.PositiveButtonClickAction = withHaptic(std::move(dialog.PositiveButtonClickAction));
    dialog.NegativeButtonClickAction = withHaptic(std::move(dialog.NegativeButtonClickAction));
    return Ask(std::move(dialog), parent);
}

Handle<ConfirmDialogUI> ConfirmDialogUI::Ask(Dialog dialog, engine::Object* parent)
{
    ConfirmDialogUI& box = Create(TemplateFor(dialog), parent);
    box.endsWithAnswer = !dialog.keptUntilDestroyed;
    box.isCountedAsAsking = true;
    ++engine::RunWide<AskedBoxes>().open;
    box.Show(std::move(dialog));
    return box;
}

bool ConfirmDialogUI::IsAsking()
{
    return engine::RunWide<AskedBoxes>().open > 0;
}

void ConfirmDialogUI::OnDestroy()
{
    if (isCountedAsAsking)
        --engine::RunWide<AskedBoxes>().open;
}

ConfirmDialogUI& ConfirmDialogUI::Create(std::string_view templatePath, engine::Object* parent)
{
    return engine::Canvas::Spawn(templatePath, parent).Owner().Add<ConfirmDialogUI>();
}

Handle<ConfirmDialogUI> ConfirmDialogUI::Instance()
{
    return engine::RunWide<Handle<ConfirmDialogUI>>();
}

void ConfirmDialogUI::Awake()
{
    engine::RunWide<Handle<ConfirmDialogUI>>() = this;
    constexpr std::array Colors = {0x212121, 0x8450e8, 0xd6307f, 0x3b68ee, 0x13884a,
                                   0xffc933, 0xff9f1c, 0xdc3545, 0x69708a};
    std::ranges::transform(Colors, dialogButtonColors.begin(), engine::Color::FromHex);
    // The templates carry their own default labels, in capitals as every other button of the game: "Yes" and "No",
    // and "OK" on the one-button boxes, whose only answer is an acknowledgement.
    _defaultPositiveButtonText = Root().GetNumber("buttons") > 1 ? "Yes" : "OK";
    _defaultNegativeButtonText = "No";
    GetCanvas().SetEnabled(false);
    positiveButton = Find("Positive");
    negativeButton = Find("Negative");
    if (Root().Has("Third"))
        thirdButton = Find("Third");
    if (Root().GetFlag("hasClose"))
        closeButton = Find("Close");
    // The engine layer: a kit canvas answers no tap while it is not interactable, which it is not from the start of a
    // fade-in to its end and from the start of a fade-out, so the handlers are bound once, here, and the fade-in's end
    // makes the buttons answer where the handlers would be attached, and Hide's fade-out silences them where they would
    // be removed. A finger on a box that is fading in thus finds its buttons there, and is refused.
    if (closeButton)
        closeButton.OnTap([this] { InvokeEventAndHideDialog(tempDialog.CloseButtonClickAction); });
    negativeButton.OnTap([this] { InvokeEventAndHideDialog(tempDialog.NegativeButtonClickAction); });
    positiveButton.OnTap([this] { InvokeEventAndHideDialog([this] { Accept(); }); });
    if (thirdButton)
        thirdButton.OnTap([this] { InvokeEventAndHideDialog(tempDialog.ThirdButtonClickAction); });
    ResetDialog();
}

void ConfirmDialogUI::ResetDialog()
{
    dialog = {.PositiveButtonText = _defaultPositiveButtonText,
              .NegativeButtonText = _defaultNegativeButtonText,
              .ThirdButtonText = "text",
              .ButtonsColor = _defaultButtonsColor,
              .HasButtons = _defaultHasButtons,
              .FadeDuration = _defaultFadeDuration};
}

// The kit's popup draws its icon from its own image, which an empty path leaves out: it has no holder of the icon of
// its own to show or hide, so the icon is not put through ImageService::LoadImageRaw, and HideIcon empties it.
ConfirmDialogUI& ConfirmDialogUI::SetIconImg(std::string_view iconPath)
{
    if (Root().GetFlag("hasIcon"))
        Root().SetImage(iconPath == "QuestionIcons/" ? "" : iconPath);
    return *this;
}

ConfirmDialogUI& ConfirmDialogUI::SetLargeIcon()
{
    Root().Set("iconSize", 50);
    return *this;
}

void ConfirmDialogUI::Show()
{
    Dialog built = std::move(dialog);
    ResetDialog();
    Show(std::move(built));
}

// A mend of an obvious fault: a blank dialog is dropped as it is queued, not when its turn comes: dropped then, the
// dialogs behind it would wait for a Show that may never come, and a box of Ask would stay with nothing on it and hold
// the year back.
void ConfirmDialogUI::Show(Dialog whole)
{
    if (engine::IsBlank(whole.Message))
        engine::Log("[ConfirmDialog] Dialog's text can't be empty... use <b>.SetMessage(...)</b>");
    else
        dialogsQueue.push_back(std::move(whole));
    if (!IsActive)
        FillDialogAndShow();
}

void ConfirmDialogUI::FillDialogAndShow()
{
    IsActive = !dialogsQueue.empty();
    GetCanvas().SetEnabled(IsActive);
    if (!IsActive) {
        if (endsWithAnswer)
            Owner().Destroy();
        return;
    }
    tempDialog = std::move(dialogsQueue.front());
    dialogsQueue.pop_front();
    FillDialog();
    GetCanvas().BringToFront();
    GetCanvas().SetClosing(false);
    GetCanvas().SetBlocksTouches(true);
    FadeIn(tempDialog.FadeDuration);
}

void ConfirmDialogUI::FillDialog()
{
    Root().Set("title", tempDialog.Title).SetText(Shortened(tempDialog.Message, maxMessageLetters));
    if (!tempDialog.icon.empty())
        SetIconImg(tempDialog.icon);
    Find("Buttons").SetVisible(tempDialog.HasButtons);
    negativeButton.SetText(tempDialog.NegativeButtonText);
    if (thirdButton)
        thirdButton.SetText(tempDialog.ThirdButtonText);
    positiveButton.SetText(tempDialog.PositiveButtonText);
    Root().Set("positiveTint", dialogButtonColors.at(static_cast<size_t>(tempDialog.ButtonsColor)));

    // A mend of an obvious fault: the text field is emptied as each dialog comes up, not as the next one is built:
    // emptied then, a dialog queued behind the one on screen would wipe what the player is typing into it.
    if (Root().Has("Input"))
        Find("Input").SetText("");
    if (Root().Has("Details"))
        FillDetails();
    if (Root().Has("Choices"))
        SetScrollView(tempDialog.ScrollViewCellStrings.value_or(std::vector<std::string>()));
}

void ConfirmDialogUI::FillDetails()
{
    const std::array lines = {&tempDialog.LineDetailValueTxt_01, &tempDialog.LineDetailValueTxt_02,
                              &tempDialog.LineDetailValueTxt_03, &tempDialog.LineDetailValueTxt_04,
                              &tempDialog.LineDetailValueTxt_05};
    Find("Details").SetVisible(tempDialog.LineDetailValueTxt_01.has_value());
    for (size_t line = 0; line < lines.size(); ++line)
        Find(fmt::format("Detail{}", line + 1)).SetText(lines[line]->value_or(""));
    Find("Detail5").SetVisible(tempDialog.LineDetailValueTxt_05.has_value());
    Find("Skills").SetText(tempDialog.SkillsText).SetVisible(tempDialog.LineDetailValueTxt_05.has_value());
}

// The engine layer: a selectable row of the kit draws its own tick from its selected state, so there is no tick object
// per row to keep in a ticksImages list; each row is bound selected when it is the row chosen, and a tap binds the
// rows again.
void ConfirmDialogUI::SetScrollView(const std::vector<std::string>& data)
{
    const std::vector<std::string> choices = data;
    chosenRow.reset();
    scrollViewText = "";
    positiveButton.SetEnabled(false);
    Root().Set("positiveTint", SharedConstants::Colors::AppColorLightgray);
    Find("Choices").SetRows(static_cast<int>(choices.size()), [this, choices](Widget row, int index) {
        row.SetText(choices.at(index)).SetSelected(chosenRow == index).OnTap([this, index, choices] {
            CellClicked(index, choices);
        });
    });
}

void ConfirmDialogUI::CellClicked(int index, const std::vector<std::string>& data)
{
    chosenRow = index;
    scrollViewText = data.at(index);
    Find("Choices").RefreshRows();
    positiveButton.SetEnabled(true);
    Root().Set("positiveTint", SharedConstants::Colors::ButtonColorBlack);
}

void ConfirmDialogUI::Accept()
{
    if (tempDialog.PositiveButtonClickAction)
        tempDialog.PositiveButtonClickAction();
    if (tempDialog.onTyped && Root().Has("Input"))
        tempDialog.onTyped(Find("Input").TypedText());
    if (tempDialog.onChosen && chosenRow)
        tempDialog.onChosen(*chosenRow, tempDialog.ScrollViewCellStrings->at(*chosenRow));
}

// An action that fails must not leave the player in front of a dead box.
void ConfirmDialogUI::InvokeEventAndHideDialog(Action action)
{
    if (Owner().IsDoomed())
        return;
    if (action)
        engine::Guarded("the dialog " + tempDialog.Title, action);
    Hide();
}

void ConfirmDialogUI::Hide()
{
    textfieldText = Root().Has("Input") ? Find("Input").TypedText() : "";
    if (Root().Has("Choices")) {
        engine::Log("scrollView was used");
        HandOverPickList();
    }
    // A box of Ask is the asker's own, which it would destroy in its answer, before a fade-out could show; the box goes
    // at once whether or not the answer does so.
    if (endsWithAnswer && dialogsQueue.empty())
        return FillDialogAndShow();
    GetCanvas().SetClosing(true);
    StopAllRoutines();
    FadeOut(tempDialog.FadeDuration);
}

// The buttons answer once the box has faded in.
void ConfirmDialogUI::FadeIn(float duration)
{
    Fade(0, 1, duration, [this] { GetCanvas().SetInteractable(true); });
}

// Once faded out the box is idle, and the next dialog queued comes up.
void ConfirmDialogUI::FadeOut(float duration)
{
    Fade(1, 0, duration, [this] { FillDialogAndShow(); });
}

void ConfirmDialogUI::Fade(float startAlpha, float endAlpha, float duration, Action done)
{
    if (startAlpha == endAlpha) {
        engine::Log("Fade() : startAlpha must be different than endAlpha");
        return;
    }
    // The engine layer: the player's screens fade on real time, which a game paused by its time scale still runs, and a
    // fade-in does not count the frame that first draws the box.
    const auto setAlpha = [this](float alpha) { GetCanvas().SetAlpha(alpha); };
    const bool isFadingIn = endAlpha > startAlpha;
    const auto tween = isFadingIn ? engine::PacedTween : engine::RealTween;
    if (isFadingIn)
        GetCanvas().SetArriving();
    else
        GetCanvas().SetInteractable(false);
    // No time to fade over: the box takes its end opacity at once, and what follows the fade follows at once.
    if (duration <= 0) {
        setAlpha(endAlpha);
        if (done)
            done();
        return;
    }
    engine::StartRoutine(*this, tween(startAlpha, endAlpha, duration, engine::Ease::Linear, setAlpha, std::move(done)));
}

} // namespace TOVRENNA_FILES::Scripts
