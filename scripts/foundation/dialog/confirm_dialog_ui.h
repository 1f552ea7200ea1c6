#pragma once

#include "engine/core/event.h"
#include "scripts/foundation/records/popup_type.h"
#include "scripts/foundation/views/ui_view.h"

#include <array>
#include <deque>
#include <optional>

namespace TOVRENNA_FILES::Scripts {

enum class DialogButtonColor { Black, Purple, Magenta, Blue, Green, Yellow, Orange, Red, Gray };

// One question. Give what it needs, in this order:
//     ConfirmDialogUI::Ask({.Title = "Sell", .Message = "Sell the car?", .icon = path,
//                           .PositiveButtonClickAction = [=] { ... }});
// The lower-case fields are the box's own: the icon that Ask puts on the box, and the callbacks that hand over the
// chosen row or the typed text.
// The engine layer: C++ builds a whole dialog in one expression from designated initialisers, which is how Ask is
// given one, so the record starts from the labels, colour, buttons and fade that ResetDialog gives a dialog built
// with the setters, rather than from empty fields that every asker would have to fill again. A dialog built with the
// setters is reset from the box's own defaults all the same.
struct Dialog {
    std::string Title;
    std::string Message;
    std::string icon;

    // An empty negative label leaves one button; a third label adds one.
    std::string PositiveButtonText = "Yes";
    std::string NegativeButtonText = "No";
    std::string ThirdButtonText;

    // With a close or third action the dialog has a close button.
    Action PositiveButtonClickAction;
    Action NegativeButtonClickAction;
    Action ThirdButtonClickAction;
    Action CloseButtonClickAction;

    // A pick list, or a text field. The engine layer: this engine's dialog hands its answer to the one who asked,
    // after the positive action, through these callbacks, in place of fields that a closing step would read and of
    // services that it would look up in the running scene. The services that take a chosen degree, school, workstation
    // or name are plain classes here, not objects of the scene, and none has a host object to remove once it has its
    // answer. So the hide step calls no feature by name (no OnRenameHouseAsset event, isTextFieldBeingUsed flag,
    // ProcessChosenCollegeDegree, ProcessChosenChildSchool, ProcessEmployeeToPlaceWorkStation or ProcessRemoveService),
    // and the child a school is chosen for (CharacterToBeUsed) is held by the asker's callback. The bookshelf's skills
    // alone still go by Globals().CHOSEN_SCROLLVIEW_TYPE (HandOverPickList).
    std::optional<std::vector<std::string>> ScrollViewCellStrings;
    std::function<void(int index, const std::string& text)> onChosen;
    std::function<void(const std::string& text)> onTyped;
    bool typesNumber = false;

    // A person's relation, gender, age and occupation, and a fifth line that comes with the skills text.
    std::optional<std::string> LineDetailValueTxt_01;
    std::optional<std::string> LineDetailValueTxt_02;
    std::optional<std::string> LineDetailValueTxt_03;
    std::optional<std::string> LineDetailValueTxt_04;
    std::optional<std::string> LineDetailValueTxt_05;
    std::string SkillsText;

    // The positive button's colour; black unless the asker picks another.
    DialogButtonColor ButtonsColor = DialogButtonColor::Black;
    bool HasButtons = true;
    float FadeDuration = 0.15f;

    // A box of Ask that stays, hidden, once answered, until its asker destroys it: a question that must outlast its
    // answer, as the first of two in one deal. It counts as asking until then.
    bool keptUntilDestroyed = false;

    // The template, where the asker names one; otherwise the one that fits the dialog's parts.
    const char* templatePath = nullptr;
};

class ConfirmDialogUI : public UIView {
public:
    // Shows the dialog over everything, in the template that fits it, and destroys it with the answer unless it is
    // kept until destroyed.
    // Under a parent it also goes when that does.
    static Handle<ConfirmDialogUI> Ask(Dialog dialog, engine::Object* parent = nullptr);

    // The same, with the haptic tap that the positive and the negative answer give before their actions run.
    static Handle<ConfirmDialogUI> AskWithHaptic(Dialog dialog, engine::Object* parent = nullptr);

    // Whether a dialog of Ask is still waiting for its answer. The next popup of the year waits behind it.
    static bool IsAsking();

    // A box of one of SharedConstants::PopupNamePath's templates that stays until its object is destroyed.
    // It shows its dialogs one after another. The instance is the box that was created last.
    static ConfirmDialogUI& Create(std::string_view templatePath, engine::Object* parent = nullptr);
    static Handle<ConfirmDialogUI> Instance();

    // Set by the positive action of a feature whose pick list the box's hiding hands over by
    // Globals().CHOSEN_SCROLLVIEW_TYPE (the bookshelf's skills), and cleared by its negative one.
    bool isScrollViewBeingUsed = false;
    // The row ticked in the pick list on screen ("" until one is tapped).
    std::string scrollViewText;

    // Queues a whole dialog, or the one built with the setters below. One without a message is dropped.
    void Show(Dialog whole);
    void Show();
    // A dialog is on screen or fading out.
    bool IsActive = false;

    // Each setter writes into this box's dialog and returns this box. A mend of an obvious fault: returning the box
    // made last, Instance, would send the rest of a chain begun on an older box, one still asking under a newer one,
    // into the newer box's dialog. A chain begun on Instance stays on it either way.
    ConfirmDialogUI& SetTitle(std::string title) { return With(dialog.Title, title); }
    ConfirmDialogUI& SetMessage(std::string message) { return With(dialog.Message, message); }
    ConfirmDialogUI& SetLineDetailValueTxt_01(std::string text) { return With(dialog.LineDetailValueTxt_01, text); }
    ConfirmDialogUI& SetLineDetailValueTxt_02(std::string text) { return With(dialog.LineDetailValueTxt_02, text); }
    ConfirmDialogUI& SetLineDetailValueTxt_03(std::string text) { return With(dialog.LineDetailValueTxt_03, text); }
    ConfirmDialogUI& SetLineDetailValueTxt_04(std::string text) { return With(dialog.LineDetailValueTxt_04, text); }
    ConfirmDialogUI& SetLineDetailValueTxt_05(std::string text) { return With(dialog.LineDetailValueTxt_05, text); }
    ConfirmDialogUI& SetSkillsText(std::string text) { return With(dialog.SkillsText, text); }
    ConfirmDialogUI& SetScrollViewCellStrings(std::vector<std::string> rows)
    {
        return With(dialog.ScrollViewCellStrings, rows);
    }
    ConfirmDialogUI& SetButtonsVisibility(bool visible) { return With(dialog.HasButtons, visible); }
    ConfirmDialogUI& SetButtonsColor(DialogButtonColor color) { return With(dialog.ButtonsColor, color); }
    ConfirmDialogUI& SetNegativeButtonText(std::string text) { return With(dialog.NegativeButtonText, text); }
    ConfirmDialogUI& SetPositiveButtonText(std::string text) { return With(dialog.PositiveButtonText, text); }
    ConfirmDialogUI& SetThirdButtonText(std::string text) { return With(dialog.ThirdButtonText, text); }
    ConfirmDialogUI& SetFadeDuration(float seconds) { return With(dialog.FadeDuration, seconds); }
    ConfirmDialogUI& OnCloseButtonClicked(Action action) { return With(dialog.CloseButtonClickAction, action); }
    ConfirmDialogUI& OnNegativeButtonClicked(Action action) { return With(dialog.NegativeButtonClickAction, action); }
    ConfirmDialogUI& OnPositiveButtonClicked(Action action) { return With(dialog.PositiveButtonClickAction, action); }
    ConfirmDialogUI& OnThirdButtonClicked(Action action) { return With(dialog.ThirdButtonClickAction, action); }
    ConfirmDialogUI& OnRowChosen(decltype(Dialog::onChosen) use) { return With(dialog.onChosen, use); }
    ConfirmDialogUI& OnTextEntered(decltype(Dialog::onTyped) use) { return With(dialog.onTyped, use); }

    // These change the box at once, whichever dialog it is showing.
    ConfirmDialogUI& SetIconImg(std::string_view iconPath);
    ConfirmDialogUI& SetLargeIcon();
    ConfirmDialogUI& HideIcon() { return SetIconImg(""); }

private:
    template <class Field, class Value>
    ConfirmDialogUI& With(Field& field, Value& value)
    {
        field = std::move(value);
        return *this;
    }

    void Awake() override;
    void OnDestroy() override;
    void ResetDialog();
    // Takes the next queued dialog, fills the box with it (FillDialog) and fades it in; with none left the box is idle.
    void FillDialogAndShow();
    void FillDialog();
    void FillDetails();
    void SetScrollView(const std::vector<std::string>& data);
    void CellClicked(int index, const std::vector<std::string>& data);
    void Accept();
    // Runs a button's action, when there is one, then hides the box.
    void InvokeEventAndHideDialog(Action action);
    void Hide();
    // The books' list, handed to the reading's SkillService as the box hides. It is written beside that service, in
    // its own file, since the foundation's files include none of the features above them.
    void HandOverPickList();
    // The fade in and the fade out are the one tween on the box's opacity, from and to. The group that fades is the
    // box's own canvas, the one it always fades, so it is not passed.
    void Fade(float startAlpha, float endAlpha, float duration, Action done);
    void FadeIn(float duration);
    void FadeOut(float duration);

    // The longest message shown uncut, and what a new dialog starts with; a template may carry other labels.
    int maxMessageLetters = 300;
    bool _defaultHasButtons = true;
    std::string _defaultNegativeButtonText = "no";
    std::string _defaultPositiveButtonText = "yes";
    DialogButtonColor _defaultButtonsColor = DialogButtonColor::Black;
    float _defaultFadeDuration = 0.15f;

    // The buttons, bound as the box wakes. The engine layer: a kit button is its label and its image in one item, so
    // one handle stands for both. Every template has the first three; the third and the close button only some.
    Widget closeButton, negativeButton, positiveButton, thirdButton;

    std::deque<Dialog> dialogsQueue;
    Dialog dialog;
    // The dialog on screen, or the one shown last.
    Dialog tempDialog;
    // The positive button's colour for each DialogButtonColor.
    std::array<engine::Color, 9> dialogButtonColors;
    // What the text field held as the box hid ("" on a box without one).
    std::string textfieldText;
    std::optional<int> chosenRow;
    bool endsWithAnswer = false;
    bool isCountedAsAsking = false;
};

} // namespace TOVRENNA_FILES::Scripts
