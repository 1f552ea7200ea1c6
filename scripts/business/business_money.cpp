// The owner's money actions: moving money in and out, the tax, and selling a company.
#include "scripts/business/business_data_service.h"
#include "scripts/business/business_steps.h"
#include "scripts/business/interaction_business_service.h"
#include "scripts/character/character_service.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/occupation/texts/business_interaction_texts.h"
#include "scripts/occupation/texts/company_names_data.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/popups/supporting_main_popup.h"

#include <fmt/core.h>

#include <array>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Events = TovrennaEventsDispatcher;
using engine::Decimal;

// Each of the three icon paths serves both the popups and the story entry of its action, so the
// two show the same picture.
constexpr const char* TransferIcon = "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_transferMoney";
constexpr const char* TaxIcon = "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_payTax";
constexpr const char* SellIcon = "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_sellCompany";

// Adds up the value of all the company's items, whether or not they are placed in an office. A
// company without equipment gives 0.
int64_t EquipmentValue(const BusinessData& business)
{
    int64_t value = 0;
    for (const auto& item : business.OfficeItems())
        value += item->ValuePrice();
    return value;
}

// What a buyer pays: some years of revenue, the bank account and the equipment; never nothing.
Decimal OfferFor(const BusinessData& business, int multiplier)
{
    // Only the revenue is multiplied; the account and the equipment count once. With a multiplier
    // of 3, revenue of 40,000, 5,000 in the account and equipment worth 2,000, the offer is
    // 120,000 + 5,000 + 2,000 = 127,000.
    const Decimal price = Decimal(multiplier) * business.BusinessFinances()->Revenue() +
                          Decimal(business.BusinessFinances()->BankAccountBusiness()) +
                          Decimal(EquipmentValue(business));
    // An overdrawn account can pull the sum down to zero or below. No revenue, an account of -500
    // and equipment worth 300 make -200, and the offer becomes 1, so a sale never costs the seller
    // money.
    return price > 0 ? price : Decimal(1);
}

// An offer is shown as a whole amount, a half going to the even neighbour: 10,000.5 reads 10,000.
std::string Shown(const Decimal& price)
{
    return BusinessDataService().Money(price.Round());
}

// The words come from the enumerator's own name, so a new category needs no text here, but
// renaming an enumerator changes what the player reads.
std::string Words(BusinessType type)
{
    return TovrennaUtilities::SplitCamelCase(engine::NameOf(type));
}

// Every draw is made from the whole list and knows nothing of earlier draws, so a caller that
// wants different names has to compare them itself.
std::string DrawBuyer()
{
    return SharedRandom().Pick(CompanyNamesData::CompanyNames);
}

// Carries out a sale that the player has agreed to. It takes the company's UID and looks the
// company up at that moment, because the popup's answer may be chosen some time after the offers
// were made.
void SellTo(const std::string& businessUID, const std::string& buyer, const Decimal& price)
{
    const auto player = CharacterService::GET_MainCharacterData();
    const auto business = BusinessDataService().FindPlayerBusiness(businessUID);
    // Name and category are copied out before the company is removed, since the story written
    // afterwards still needs them.
    const std::string name = business ? business->CompanyName() : "";
    const std::string category = business ? Words(business->BusinessCategory()) : "";
    OccupationDataService().Remove_CurrentBusiness(player, false, businessUID);
    // The character's money is kept in whole units, so the price is converted here. OfferFor has
    // already made sure that it is positive.
    FinancesDataService().AddMoneyToCharacter(player, price.ToInt64(), false);
    BusinessSteps::Story(
        fmt::format("I have sold my business {} ({}) to {} for {}.", name, category, buyer, Shown(price)), SellIcon);
    // An obvious fault mended: the company's own screens stayed open on a company that is no longer the player's,
    // and the main screen went on showing the money from before the sale. The screens close, and the main screen
    // shows the price received.
    Events::CloseAllOpenViews.Raise();
    // This has to come after the money was added, or the main screen would be redrawn with the old
    // balance.
    Events::MainView_OnUpdateUI.Raise();
    // Sold from its own office, the company is left for the main screen.
    if (HUDScript* hud = HUDScript::Instance())
        hud->ShowMainScene();
}

} // namespace

// Moves money from the company to the player. The whole balance may be taken: with 5,000 in the
// account, 5,000 passes and 5,001 is turned away without any message.
void InteractionBusinessService::ExecuteInteraction_TakeOutMoney(const Ref<BusinessData>& business, int64_t amount)
{
    // The transfer screen refuses these already; a caller that skipped its checks would otherwise move money the
    // wrong way with a negative amount, or take out more than the account holds.
    if (!business || amount < 0 || amount > business->BusinessFinances()->BankAccountBusiness())
        return;
    // The same amount leaves one account and enters the other, with nothing in between that could
    // stop half way, so the two sides stay in balance.
    business->BusinessFinances()->DecreaseBankAccountBusiness(amount);
    FinancesDataService().AddMoneyToCharacter(CharacterService::GET_MainCharacterData(), amount, false);
    const std::string money = BusinessDataService().Money(amount);
    BusinessSteps::Result(TransferIcon, "Money Taken Out",
                          "You have successfully transferred " + money + " from business to your personal account.");
    BusinessSteps::Story("I have successfully transferred " + money + " from business to your personal account.",
                         TransferIcon);
    // Both balances have changed, so both the company's stats panel and the player's account
    // display have to be refreshed.
    BusinessSteps::Raise(
        {&Events::BusinessManager_OnSetupStatsPanelUI, &Events::HUDScript_OnUpdatePlayersBankAccountUI});
}

// The reverse of taking money out: the limit is now the player's own balance, and the company's
// account is the one that grows.
void InteractionBusinessService::ExecuteInteraction_MakeInvestment(const Ref<BusinessData>& business, int64_t amount)
{
    const auto player = CharacterService::GET_MainCharacterData();
    // As with taking money out: nothing moves for an amount that the screen would have refused.
    if (!business || amount < 0 || amount > player->CharacterFinancesData()->BankBalance())
        return;
    business->BusinessFinances()->IncreaseBankAccountBusiness(amount);
    // The investment total is kept apart from the account and records what the owner has put in.
    // Taking money out lowers the account but leaves this total as it is.
    business->BusinessFinances()->IncreaseInvestmentTotal(amount);
    FinancesDataService().RemoveMoneyFromCharacter(player, amount, false);
    const std::string money = BusinessDataService().Money(amount);
    BusinessSteps::Result(TransferIcon, "Money Transferred",
                          "You have successfully transferred " + money + " from personal to business account.");
    BusinessSteps::Story("I have successfully transferred " + money + " from your personal to business account.",
                         TransferIcon);
    // Besides the two balances that are refreshed, the details and the shares screens are closed
    // here, which taking money out does not do.
    BusinessSteps::Raise({&Events::BusinessManager_OnSetupStatsPanelUI, &Events::HUDScript_OnUpdatePlayersBankAccountUI,
                          &Events::BusinessDetailsActionsView_OnClose,
                          &Events::BusinessSharesAndInvestorsView_OnClose});
}

// Revenue is turned into a whole amount first, then salaries, equipment and development are taken
// off. Revenue of 90,000 with costs of 30,000, 10,000 and 5,000 leaves 45,000. The result is
// negative after a losing year, so callers must expect that. The bank balance plays no part in it.
int64_t InteractionBusinessService::YearlyProfitForTax(const BusinessData& business)
{
    const BusinessFinancesData& books = *business.BusinessFinances();
    return books.Revenue().ToInt64() - (books.StaffSalariesCost() + books.EquipmentCost() + books.DevelopmentCost());
}

void InteractionBusinessService::ExecuteInteraction_PayTax(engine::Object*)
{
    BusinessDataService businessDataService;
    const auto business = businessDataService.GetCurrentAccessingBusinessData();
    if (!business)
        return;
    if (business->IsTaxPaid())
        return SupportPopup().LoadAndShowSupportPopupInfo("Tax Has Been Paid",
                                                          "You have already paid your taxes this year.");
    // Profit and tax are worked out before the question and copied into its answer, so the player
    // is charged the figure that was shown even if the books change meanwhile. The multiplication
    // comes before the division because 19 / 100 alone would be 0 in whole numbers: 45,000 * 19 /
    // 100 = 8,550.
    const int64_t profit = YearlyProfitForTax(*business);
    // 19%, cut toward zero to a whole amount.
    const int64_t tax = profit > 0 ? profit * 19 / 100 : 0;
    BusinessSteps::Ask(
        {.Title = "Pay Tax",
         .Message = fmt::format("Do you want to pay tax for your business's current financial year? \n \nTax: 19% Of "
                                "Yearly Profit ({}) \nTax To Be Paid: {}",
                                businessDataService.Money(profit), businessDataService.Money(tax)),
         .icon = TaxIcon,
         .PositiveButtonClickAction = [business, profit, tax] {
             // A year without a profit owes nothing and stays open: the tax may be paid once it makes one.
             if (profit > 0) {
                 // A profit of 1 to 5 gives a tax of 0, as 5 * 19 / 100 is cut to 0, and the year
                 // still counts as paid.
                 business->BusinessFinances()->DecreaseBankAccountBusiness(tax);
                 business->SetIsTaxPaid(true);
             }
             // The result is queued first, the year is written into the story, and only then is the result shown.
             QueuesDispatcher::EnqueueSupportPopupQueue(SupportPopup::Create(
                 PopupType::BusinessDefaultPopup, TaxIcon, "Tax Paid",
                 fmt::format("You have paid your current financial year's tax successfully. \n Tax "
                             "paid: 19% ({}) \n You can sleep well now.",
                             BusinessDataService().Money(tax))));
             BusinessSteps::Story(
                 "I have paid my business's current financial year's tax successfully. I can sleep well now.", TaxIcon);
             SupportingMainPopupController().SetupControllerAndSpawnView();
             // Raised last, when the account and the paid flag already hold their new values for
             // the panel to show.
             Events::BusinessManager_OnSetupStatsPanelUI.Raise();
         }});
}

// Works in two stages: buyers and prices are drawn now, and a "Yes" opens a second popup with
// those three offers. The company changes hands only when one of the buyers is chosen there.
void InteractionBusinessService::ExecuteInteraction_SellCompany(engine::Object*)
{
    const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
    if (!business)
        return;
    std::array<std::string, 3> buyers;
    buyers[0] = DrawBuyer();
    buyers[1] = DrawBuyer();
    buyers[2] = DrawBuyer();
    // The search finds an equal name as well as one contained in the other. A match gets one new
    // draw, which makes a repeat less likely but does not rule it out. Nothing depends on the
    // names being different, because each answer carries its own name and price.
    if (buyers[0].find(buyers[1]) != std::string::npos)
        buyers[1] = DrawBuyer();
    // This test has to follow the one above, so that the third name is compared with the second as
    // it finally stands.
    if (buyers[2].find(buyers[0]) != std::string::npos || buyers[2].find(buyers[1]) != std::string::npos)
        buyers[2] = DrawBuyer();
    std::array<Decimal, 3> prices;
    for (Decimal& price : prices) {
        // The upper bound is left out, so the multiplier runs from 1 to 9, drawn anew for each
        // buyer. With revenue of 100,000 and 20,000 in account and equipment, offers lie between
        // 120,000 and 920,000.
        const int multiplier = SharedRandom().Next(1, 10);
        price = OfferFor(*business, multiplier);
    }
    const std::string uid = business->BusinessUID();

    BusinessSteps::Ask({.Title = "Sell Business",
                        .Message = "Do you want to sell your business?",
                        .icon = SellIcon,
                        .PositiveButtonClickAction = [uid, buyers, prices] {
                            // One title and one closing text are drawn for the whole popup, so the
                            // three possible sales differ only in buyer and price.
                            const std::string title = SharedRandom().Pick(BusinessInteractionTexts::SellBusinessTitles);
                            const std::string text = SharedRandom().Pick(BusinessInteractionTexts::SellBusinessTexts);
                            std::vector<PopupAnswer> answers;
                            std::vector<PopupLine> lines;
                            std::vector<std::string> titles, texts;
                            // Answers, titles, texts and icons are matched by position: entry 0 of
                            // each belongs to the first buyer, and entry 3 to the refusal. An
                            // answer added or moved in one list has to be added or moved in the
                            // others.
                            for (int buyer = 0; buyer < 3; ++buyer) {
                                // The fifth change is carried with the answer and never applied.
                                answers.push_back({.label = buyers[buyer],
                                                   .stats = {30, 0, 0, 0, 0},
                                                   .run = [uid, name = buyers[buyer], price = prices[buyer]] {
                                                       // Name and price were copied into this answer, as
                                                       // the arrays they came from belong to the question
                                                       // and may be gone by now.
                                                       SellTo(uid, name, price);
                                                   }});
                                lines.push_back({buyers[buyer] + ":", Shown(prices[buyer])});
                                titles.push_back(title);
                                texts.push_back(fmt::format("You have sold your company to {} for {}. {}",
                                                            buyers[buyer], Shown(prices[buyer]), text));
                            }
                            // There is no action on this answer, so choosing it leaves the company
                            // and the money untouched. It also has no text line, as there is no
                            // price to show.
                            answers.push_back({.label = "Don't Sell", .stats = {10, 0, 0, 0, 0}});
                            titles.push_back("No Deal");
                            texts.push_back("You didn't take any offer.");
                            const auto popup =
                                MainPopup::Create({.type = PopupType::BusinessInteractionPopup,
                                                   .theme = "Business",
                                                   .title = "Sell Company",
                                                   .text = "Here are some offers to acquire your business:",
                                                   .question = "Who will you go with?",
                                                   .icon = SellIcon},
                                                  std::move(answers));
                            popup->SetPriorityLevelType(PopupPriorityLevelType::High);
                            popup->SetTextLines(std::move(lines));
                            popup->SetSupportPopupData(true, titles, texts, {SellIcon, SellIcon, SellIcon, SellIcon});
                            popup->Show();
                        }});
}

// Sells every company at once, without a question or a choice of buyer. All sales go into one
// story entry, one line for each company.
void InteractionBusinessService::SellBusinessBecauseWentToPrison()
{
    const auto player = CharacterService::GET_MainCharacterData();
    std::string story;
    for (const auto& business : BusinessDataService().PlayerBusinesses()) {
        if (!business)
            continue;
        // The multiplier is 1 or 2 here, against 1 to 9 in a sale by choice. With revenue of
        // 50,000 and 14,000 in account and equipment, the company brings 64,000 or 114,000.
        const int multiplier = SharedRandom().Next(1, 3);
        const Decimal price = OfferFor(*business, multiplier);
        if (!story.empty())
            story += "\n";
        // The line is written while the company is still the player's; the removal follows it.
        story += fmt::format("My business {} ({}) has been sold for {}.", business->CompanyName(),
                             Words(business->BusinessCategory()), Shown(price));
        OccupationDataService().Remove_CurrentBusiness(player, false, business->BusinessUID());
        FinancesDataService().AddMoneyToCharacter(player, price.ToInt64(), false);
    }
    // A player without companies gets no story entry, rather than an empty one.
    if (!story.empty())
        BusinessSteps::Story(story, SellIcon);
}

} // namespace TOVRENNA_FILES::Scripts
