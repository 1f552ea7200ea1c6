/*
 * Offers the bank loan in the commercial menu, decides on an application and reports the outcome.
 * The menu row opens the cash chooser, and ProcessBankLoanApplication takes the amount, pays it or
 * refuses, and then moves the player's mood. The count of loans taken is kept in the player's
 * finances, so the limit holds across separate visits.
 */
#include "scripts/property/bank/interaction_bank_service.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/interactions/dispatch/interaction_rows.h"
#include "scripts/interactions/interaction_steps.h"
#include "scripts/popups/input/choose_cash_amount_popup.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

void AskForAmount(const InteractionRequest&)
{
    ChooseCashAmountPopupController(InteractionSteps::Player(),
                                    ChooseCashAmountPopupModel::ChooseCashAmountPopupType::ApplyBankLoan)
        .SetupControllerAndSpawnView();
}

// Built at program start, as a static object. No code refers to it by name, but it ties the menu's
// loan entry to AskForAmount.
const InteractionRows rows(InteractionMenu::Commercial, {{InteractionType::Commercial_BankLoan, AskForAmount}});

} // namespace

void InteractionBankService::ProcessBankLoanApplication(int64_t amount)
{
    const auto player = InteractionSteps::Player();
    CharacterFinances& finances = *player->CharacterFinancesData();
    // One draw serves both outcomes: a 6 raises happiness by 6 if the loan is granted and lowers
    // it by 6 if not.
    const int change = InteractionSteps::Draw(5, 7);
    engine::Log(fmt::format("timestaken loan: {}", finances.TimesBankLoanTakeCount()));
    // The amount limit is inclusive: 50,000 can pass and 50,001 cannot. Counts of 0, 1 and 2 pass,
    // so a fourth loan is refused whatever its size.
    const bool isGranted = amount <= LargestLoan && finances.TimesBankLoanTakeCount() < LoansInALife;
    // The money is paid and the loan counted before the mood follows.
    if (isGranted) {
        FinancesDataService().AddMoneyToCharacter(player, amount, false);
        // Only a granted loan is counted, so a refusal uses up none of the three.
        finances.IncrementTimesBankLoanTakeCount();
    }
    const int mood = isGranted ? change : -change;
    // Comes before the result is built, because the happiness bar there reads the new value beside
    // the change.
    player->CharacterStatsData()->IncreaseHappiness(mood);

    // Starts with a space and ends with one, since "Your" or "My" goes before it and a closing
    // sentence after it.
    const std::string verdict = " bank loan application for an amount of " +
                                FinancesDataService().GetLocalisedFormatFor(amount) +
                                (isGranted ? " was successful! " : " was unsuccessful. ");
    const std::string title = isGranted ? "Success!" : "Declined";
    // The cash chooser has closed itself; the bank closes nothing more. "The money has been credited", where the
    // line had the slip "have".
    InteractionSteps::QueueResult(
        {.title = title,
         .text =
             "Your" + verdict + (isGranted ? "The money has been credited to your bank account." : "Try again later."),
         .story = "My" + verdict + (isGranted ? "I received the money." : "The bank didn't give me any money."),
         .icon = "Icons/Interactions/icon_interaction_ask_for_loan",
         .bars = {{.title = "Happiness",
                   .value = player->CharacterStatsData()->Happiness(),
                   .change = static_cast<double>(mood)}}});
    // The screen takes up the new money and mood before the popup is shown over it. Achievements
    // are checked last, when balance and loan count are final.
    InteractionSteps::RefreshScreen();
    InteractionSteps::ShowQueuedPopup();
    InteractionSteps::CheckAchievements();
    engine::Log("Bank loan: " + title);
}

void InteractionBankService::ExecuteInteraction_ApplyForLoan()
{
    // The limit in the message is the same constant that the decision tests, so the two cannot
    // drift apart.
    ConfirmDialogUI::AskWithHaptic(
        {.Title = "Bank Loan",
         .Message = "Please enter an amount of money that you need. The bank will process your request. Max. " +
                    engine::FormatMoney(InteractionSteps::Player()->Currency(), LargestLoan),
         .icon = "Icons/Interactions/icon_interaction_ask_for_loan",
         .PositiveButtonClickAction =
             [] {
                 InteractionSteps::CloseOpenViews();
                 InteractionSteps::Close();
             },
         .NegativeButtonClickAction = InteractionSteps::Close,
         .onTyped = [](const std::string&) {},
         .typesNumber = true});
}

} // namespace TOVRENNA_FILES::Scripts
