#include "scripts/popups/input/choose_cash_amount_popup.h"

#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/popups/choice/answer_popup_view.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using Receiver = ChooseCashAmountPopupController::Receiver;

class ChooseCashAmountPopupView : public AnswerPopupView {
public:
    // A request to the bank has no person. The three kinds (ChooseCashAmountPopupType, CashAmountPopupType) are the
    // three openers below, which tell the view the interaction they stand for; there is no model
    // (ChooseCashAmountPopupModel). The amount that passes the checks goes to the opener's receiver, which runs the
    // gift, the ask or the loan at once and plays its scene: the same steps in the same order, kept beside each
    // interaction rather than in the popup, which knows no interaction.
    struct Request {
        Heading heading;
        InteractionType kind;
        Ref<TovrennaCharacter> person;
    };

    ChooseCashAmountPopupView(Request request, Receiver onAmount)
        : request(std::move(request)), onAmount(std::move(onAmount))
    {}

    static void Open(Request request, Receiver onAmount)
    {
        UIViewService::SpawnUIView<ChooseCashAmountPopupView>("Prefabs/UI/UIPopupPrefabs/ChooseCashAmountPopup", true,
                                                              std::move(request), std::move(onAmount));
    }

private:
    void Awake() override
    {
        Present(request.heading);
        AllowSharing();
    }

    void MainBtnClicked() override
    {
        const int64_t amount = engine::ParseInteger(Find("Input").TypedText()).value_or(0);
        const bool isGift = request.kind == InteractionType::NPC_GiveCash;
        if (amount <= 0)
            return Refuse("Choose an amount", isGift ? "Please choose an amount of cash to give."
                                                     : "Please choose an amount of cash to ask for.");
        if (isGift && amount > CharacterService::GET_MainCharacterData()->CharacterFinancesData()->BankBalance())
            // In plain English, as every other refusal for money reads, not "You have not enough money in your bank
            // account."
            return Refuse("Not Enough Money", "You don't have enough money in your bank account.");
        if (request.person &&
            CharacterActionDone::CheckIfActionDoneFrequentlyAndShowPopup(request.kind, InteractionOutcomeType::Success))
            return;

        Owner().Destroy();
        onAmount(amount);
    }

    Request request;
    Receiver onAmount;
};

} // namespace

void ChooseCashAmountPopupController::GiveCash(const Ref<TovrennaCharacter>& person, Receiver give)
{
    ChooseCashAmountPopupView::Open({{"Give Cash", "Choose how much cash you want to give:",
                                      "Icons/Interactions/icon_interaction_give_money", "Give"},
                                     InteractionType::NPC_GiveCash,
                                     person},
                                    std::move(give));
}

void ChooseCashAmountPopupController::AskCash(const Ref<TovrennaCharacter>& person, Receiver ask)
{
    ChooseCashAmountPopupView::Open({{"Ask For Cash", "Choose how much cash you want to ask for:",
                                      "Icons/Interactions/icon_interaction_ask_for_money", "Ask"},
                                     InteractionType::NPC_AskForCash,
                                     person},
                                    std::move(ask));
}

void ChooseCashAmountPopupController::ApplyBankLoan(Receiver apply)
{
    ChooseCashAmountPopupView::Open(
        {{"Bank Loan", "Please enter an amount of money that you need. The bank will process your request.",
          "Icons/Interactions/icon_interaction_ask_for_loan", "Apply"},
         InteractionType::Commercial_BankLoan},
        std::move(apply));
}

} // namespace TOVRENNA_FILES::Scripts
