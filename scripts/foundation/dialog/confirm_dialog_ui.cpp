#include "scripts/foundation/dialog/confirm_dialog_ui.h"

#include "engine/core/log.h"
#include "engine/core/run_wide.h"
#include "engine/core/text.h"
#include "engine/core/tween.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/vibration_service.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

constexpr int MaxMessageLetters = 300;

// The boxes of Ask that are on screen.
struct AskedBoxes {
    int open = 0;
};

engine::Color ColorOf(DialogButtonColor color)
{
    constexpr std::array Colors = {0x212121, 0x8450e8, 0xd6307f, 0x3b68ee, 0x13884a,
                                   0xffc933, 0xff9f1c, 0xdc3545, 0x69708a};
    return engine::Color::FromHex(Colors.at(static_cast<size_t>(color)));
}

// Counted in characters, not in UTF-16 units: a cut by units can fall between the two halves of an emoji and show a
// broken glyph before the dots, an obvious fault mended. A message of plain letters is cut at the same place either
// way.
std::string Shortened(const std::string& message)
{
    return engine::Utf8Length(message) > MaxMessageLetters ? engine::Utf8Left(message, MaxMessageLetters - 3) + "..."
                                                           : message;
}

const char* TemplateFor(const Dialog& dialog)
{
    using namespace SharedConstants::PopupNamePath;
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
            VibrationService::VibrateHaptic();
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
    GetCanvas().SetEnabled(false);
    Find("Positive").OnTap([this] { InvokeEventAndHideDialog([this] { Accept(); }); });
    Find("Negative").OnTap([this] { InvokeEventAndHideDialog(shown.NegativeButtonClickAction); });
    Find("Third").OnTap([this] { InvokeEventAndHideDialog(shown.ThirdButtonClickAction); });
    // A pick list has no close action of its own: closing it is declining it.
    if (Root().GetFlag("hasClose"))
        Find("Close").OnTap([this] {
            InvokeEventAndHideDialog(shown.CloseButtonClickAction || !Root().Has("Choices")
                                         ? shown.CloseButtonClickAction
                                         : shown.NegativeButtonClickAction);
        });
    ResetDialog();
}

// The templates carry their own default labels, in capitals as every other button of the game: "Yes" and "No", and
// "OK" on the one-button boxes, whose only answer is an acknowledgement.
void ConfirmDialogUI::ResetDialog()
{
    dialog = {.PositiveButtonText = Root().GetNumber("buttons") > 1 ? "Yes" : "OK", .ThirdButtonText = "text"};
}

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

void ConfirmDialogUI::Show(Dialog whole)
{
    if (engine::IsBlank(whole.Message))
        engine::Log("[ConfirmDialog] Dialog's text can't be empty... use <b>.SetMessage(...)</b>");
    else
        dialogsQueue.push_back(std::move(whole));
    if (!isActive)
        ShowNext();
}

void ConfirmDialogUI::ShowNext()
{
    isActive = !dialogsQueue.empty();
    GetCanvas().SetEnabled(isActive);
    if (!isActive) {
        if (endsWithAnswer)
            Owner().Destroy();
        return;
    }
    shown = std::move(dialogsQueue.front());
    dialogsQueue.pop_front();
    FillDialog();
    GetCanvas().BringToFront();
    GetCanvas().SetClosing(false);
    GetCanvas().SetBlocksTouches(true);
    Fade(0, 1, [this] { GetCanvas().SetInteractable(true); });
}

void ConfirmDialogUI::FillDialog()
{
    Root().Set("title", shown.Title).SetText(Shortened(shown.Message));
    if (!shown.icon.empty())
        SetIconImg(shown.icon);
    Find("Buttons").SetVisible(shown.HasButtons);
    Find("Negative").SetText(shown.NegativeButtonText);
    Find("Third").SetText(shown.ThirdButtonText);
    Find("Positive").SetText(shown.PositiveButtonText);
    Root().Set("positiveTint", ColorOf(shown.ButtonsColor));

    if (Root().Has("Input"))
        Find("Input").SetText("");
    if (Root().Has("Details"))
        FillDetails();
    if (Root().Has("Choices"))
        FillChoices();
}

void ConfirmDialogUI::FillDetails()
{
    const std::array lines = {&shown.LineDetailValueTxt_01, &shown.LineDetailValueTxt_02, &shown.LineDetailValueTxt_03,
                              &shown.LineDetailValueTxt_04, &shown.LineDetailValueTxt_05};
    Find("Details").SetVisible(shown.LineDetailValueTxt_01.has_value());
    for (size_t line = 0; line < lines.size(); ++line)
        Find(fmt::format("Detail{}", line + 1)).SetText(lines[line]->value_or(""));
    Find("Detail5").SetVisible(shown.LineDetailValueTxt_05.has_value());
    Find("Skills").SetText(shown.SkillsText).SetVisible(shown.LineDetailValueTxt_05.has_value());
}

void ConfirmDialogUI::FillChoices()
{
    const std::vector<std::string> choices = shown.ScrollViewCellStrings.value_or(std::vector<std::string>());
    chosenRow.reset();
    Find("Positive").SetEnabled(false);
    Root().Set("positiveTint", SharedConstants::Colors::AppColorLightgray);
    Find("Choices").SetRows(static_cast<int>(choices.size()), [this, choices](Widget row, int index) {
        row.SetText(choices.at(index)).SetSelected(chosenRow == index).OnTap([this, index] { CellClicked(index); });
    });
}

void ConfirmDialogUI::CellClicked(int index)
{
    chosenRow = index;
    Find("Choices").RefreshRows();
    Find("Positive").SetEnabled(true);
    Root().Set("positiveTint", SharedConstants::Colors::ButtonColorBlack);
}

void ConfirmDialogUI::Accept()
{
    if (shown.PositiveButtonClickAction)
        shown.PositiveButtonClickAction();
    if (shown.onTyped && Root().Has("Input"))
        shown.onTyped(Find("Input").TypedText());
    if (shown.onChosen && chosenRow)
        shown.onChosen(*chosenRow, shown.ScrollViewCellStrings->at(*chosenRow));
}

// An action that fails must not leave the player in front of a dead box.
void ConfirmDialogUI::InvokeEventAndHideDialog(Action action)
{
    if (Owner().IsDoomed())
        return;
    if (action)
        engine::Guarded("the dialog " + shown.Title, action);
    if (Root().Has("Choices")) {
        engine::Log("scrollView was used");
        HandOverPickList();
    }
    // A box of Ask is the asker's own, which it would destroy in its answer, before a fade-out could show; the box goes
    // at once whether or not the answer does so.
    if (endsWithAnswer && dialogsQueue.empty())
        return ShowNext();
    GetCanvas().SetClosing(true);
    Fade(1, 0, [this] { ShowNext(); });
}

// A list whose feature is named by Globals().CHOSEN_SCROLLVIEW_TYPE is handed over as the box hides: the row ticked
// when the list was used, and an empty row when it was declined, so that the feature's service in the scene, when
// there is one, takes the row or removes itself.
void ConfirmDialogUI::HandOverPickList()
{
    const ChosenScrollViewType kind = Globals().CHOSEN_SCROLLVIEW_TYPE;
    if (kind == ChosenScrollViewType::None)
        return;
    std::string row;
    if (isScrollViewBeingUsed && chosenRow && shown.ScrollViewCellStrings &&
        *chosenRow < static_cast<int>(shown.ScrollViewCellStrings->size()))
        row = shown.ScrollViewCellStrings->at(*chosenRow);
    scrollViewText = row;
    OnPickListHidden.Raise(kind, isScrollViewBeingUsed, row);
}

void ConfirmDialogUI::Fade(float from, float to, Action done)
{
    if (from == to) {
        engine::Log("Fade() : startAlpha must be different than endAlpha");
        return;
    }
    const auto setAlpha = [this](float alpha) { GetCanvas().SetAlpha(alpha); };
    const bool isFadingIn = to > from;
    const auto tween = isFadingIn ? engine::PacedTween : engine::RealTween;
    if (isFadingIn)
        GetCanvas().SetArriving();
    else
        GetCanvas().SetInteractable(false);
    engine::StartRoutine(*this, tween(from, to, shown.FadeDuration, engine::Ease::Linear, setAlpha, std::move(done)));
}

} // namespace TOVRENNA_FILES::Scripts
