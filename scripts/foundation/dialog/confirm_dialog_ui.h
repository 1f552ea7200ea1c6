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

    // A pick list, or a text field. After the positive action, the row or the typed text is handed to the asker's own
    // callback: the services that take a chosen degree, skill or name are plain classes, not objects of the scene that
    // the dialog could look up, and none has anything to remove once it has its answer. So the hide step calls no
    // feature by name (no OnRenameHouseAsset event, ProcessEmployeeToPlaceWorkStation or ProcessRemoveService), and the
    // child a school is chosen for (CharacterToBeUsed) is held by the asker's callback.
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
    // FillDialogAndShow, in two steps: the first takes the next queued dialog, the second fills the box with it.
    void ShowNext();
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
    // The fade in and the fade out are the one tween on the box's opacity, from and to.
    void Fade(float from, float to, Action done);
    void FadeIn(float duration);
    void FadeOut(float duration);

    // The longest message shown uncut, and what a new dialog starts with; a template may carry other labels.
    int maxMessageLetters = 300;
    bool _defaultHasButtons = true;
    std::string _defaultNegativeButtonText = "no";
    std::string _defaultPositiveButtonText = "yes";
    DialogButtonColor _defaultButtonsColor = DialogButtonColor::Black;
    float _defaultFadeDuration = 0.15f;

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
