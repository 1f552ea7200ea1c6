#include "scripts/popups/input/choose_cash_amount_popup.h"

#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/interactions/people/cash.h"
#include "scripts/popups/model/action_studio_model.h"
#include "scripts/popups/model/popups.h"
#include "scripts/property/bank/interaction_bank_service.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using Kind = ChooseCashAmountPopupModel::ChooseCashAmountPopupType;

struct KindTexts {
    const char* title;
    const char* subtitle;
    const char* button;
    const char* icon;
};

KindTexts TextsOf(Kind kind)
{
    switch (kind) {
    case Kind::GiveCash:
        return {"Give Cash", "Choose how much cash you want to give:", "Give",
                "Icons/Interactions/icon_interaction_give_money"};
    case Kind::AskCash:
        return {"Ask For Cash", "Choose how much cash you want to ask for:", "Ask",
                "Icons/Interactions/icon_interaction_ask_for_money"};
    case Kind::ApplyBankLoan: break;
    }
    return {"Bank Loan", "Please enter an amount of money that you need. The bank will process your request.", "Apply",
            "Icons/Interactions/icon_interaction_ask_for_loan"};
}

} // namespace

ChooseCashAmountPopupModel::ChooseCashAmountPopupModel(Ref<TovrennaCharacter> character, ChooseCashAmountPopupType kind)
    : CharacterToInteractWith(std::move(character)), CashAmountPopupType(kind)
{}

ChooseCashAmountPopupController::ChooseCashAmountPopupController(
    Ref<TovrennaCharacter> character, ChooseCashAmountPopupModel::ChooseCashAmountPopupType kind)
    : Model(std::move(character), kind)
{}

// The view is handed its controller as it is made, as every screen of ours is, in place of a class-wide slot that the
// view reads when it starts.
void ChooseCashAmountPopupController::SetupControllerAndSpawnView() const
{
    UIViewService::SpawnUIView<ChooseCashAmountPopupView>(Model.ViewPrefabPath, true, *this);
}

// The title, the subtitle, the icon, the main button's label and the share picture (titleTxt, subtitleTxt, icon,
// btnTxt, sharePictureHolder) are the template's parts found by their object names, as the engine layer binds widgets,
// and filled there; the amount's field is kept, as every press of the main button reads it.
void ChooseCashAmountPopupView::Start()
{
    const KindTexts texts = TextsOf(_viewController.Model.CashAmountPopupType);
    Present({texts.title, texts.subtitle, texts.icon, texts.button});
    cashAmountField = Find("Input");
    ShowShare();
}

// The haptic tap comes first, from the button itself. Only a whole number is an amount: "1,000", "10.5" and "$100"
// count as 0.
void ChooseCashAmountPopupView::MainBtnClicked()
{
    const int64_t amount = engine::ParseInteger(cashAmountField.TypedText()).value_or(0);
    const Kind kind = _viewController.Model.CashAmountPopupType;
    if (amount <= 0)
        return Refuse("Choose an amount", kind == Kind::GiveCash ? "Please choose an amount of cash to give."
                                                                 : "Please choose an amount of cash to ask for.");
    if (kind == Kind::ApplyBankLoan) {
        InteractionBankService().ProcessBankLoanApplication(amount);
        Owner().Destroy();
        return;
    }
    if (kind == Kind::GiveCash &&
        amount > CharacterService::GET_MainCharacterData()->CharacterFinancesData()->BankBalance())
        // In plain English, as every other refusal for money reads, not "You have not enough money in your bank
        // account.": a slip of the shown text, put right.
        return Refuse("Not Enough Money", "You don't have enough money in your bank account.");
    GiveOrAsk(amount);
}

// The action runs, then its scene plays over what it has already done: the money has moved, the result is queued and
// the story line written.
void ChooseCashAmountPopupView::GiveOrAsk(int64_t amount)
{
    const bool isGift = _viewController.Model.CashAmountPopupType == Kind::GiveCash;
    const InteractionType type = isGift ? InteractionType::NPC_GiveCash : InteractionType::NPC_AskForCash;
    if (CharacterService::GET_MainCharacterData()->CharacterActionsDoneData()->CheckIfActionDoneFrequentlyAndShowPopup(
            type, InteractionOutcomeType::Success, "", 0))
        return;
    const Ref<TovrennaCharacter>& person = _viewController.Model.CharacterToInteractWith;
    Ref<BaseInteractionWithCharacter> interaction;
    if (isGift)
        interaction = New<InteractionGiveCash>(amount);
    else
        interaction = New<InteractionAskForCash>(amount);
    // The action is given the person alone: our actions take no scene position, as the stage sets its two figures
    // itself.
    interaction->ExecuteInteractionWith(person);
    const KindTexts texts = TextsOf(_viewController.Model.CashAmountPopupType);
    CutscenePopup().LoadAndShowCutscenePopup({.title = texts.title,
                                              .text = "",
                                              .icon = texts.icon,
                                              .scenario = StageScenarios::InteractionGeneralTwoCharactersFacingSides,
                                              .interaction = type,
                                              .character = person},
                                             interaction, {}, 3);
    Owner().Destroy();
}

} // namespace TOVRENNA_FILES::Scripts
