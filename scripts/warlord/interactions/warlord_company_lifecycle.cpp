// Founding or buying a company, selling it to one of three buyers, or closing it down for nothing.
#include "engine/core/decimal.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/business/screens/business_money_popups.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/occupation/records/current_occupation_data.h"
#include "scripts/occupation/texts/business_interaction_texts.h"
#include "scripts/occupation/texts/company_names_data.h"
#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/warlord/interactions/warlord_steps.h"
#include "scripts/warlord/screens/warlord_company_founding.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum InteractionType;
using Steps = WarlordSteps;
using Events = TovrennaEventsDispatcher;

constexpr const char* SellIcon = "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_sellCompany";
constexpr const char* CloseIcon = "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_closeCompany";

// The screens that begin a company refuse a player who already runs one.
template <class Controller>
void OpenUnlessWarlord(const char* logLine)
{
    engine::Log(logLine);
    if (InteractionSteps::Player()->CharacterOccupationData()->OccupationTitle() == "Warlord")
        return Steps::Notice("Denied", "You are the Warlord already.");
    Controller().SetupControllerAndSpawnView();
}

class InteractionWarlordStartPrivateMilitary : public BaseInteractionWithCharacter {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override
    {
        OpenUnlessWarlord<StartPrivateMilitaryCompanyPopupController>("InteractionWarlordStartPrivateMilitary");
    }
    void CompleteAndResultInteraction() override {}
};

class InteractionWarlordPurchasePrivateMilitaryCompany : public BaseInteractionWithCharacter {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override
    {
        OpenUnlessWarlord<PurchasePrivateMilitaryCompanyController>("InteractionWarlordPurchasePrivateMilitaryCompany");
    }
    void CompleteAndResultInteraction() override {}
};

// No menu lists it, and it has nothing to show.
class InteractionWarlordManageCompanyFinances : public BaseInteractionWithCharacter {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override
    {
        engine::Log("InteractionWarlordManageCompanyFinances");
    }
    void CompleteAndResultInteraction() override { HasNoOutcome("InteractionWarlordManageCompanyFinances"); }
};

std::string Pick(const engine::TextTable& table)
{
    return table.empty() ? std::string() : table.at(SharedRandom().Next(engine::Count(table)));
}

// The warlord's job ends and takes the company with it; the story tells of the resignation.
void EndCompany()
{
    OccupationDataService().RemoveCurrentJob(InteractionSteps::Player(), WorkType::FullTimeJob,
                                             ReasonRemoveJobType::Quit);
}

class InteractionWarlordManageCompanySell : public BaseInteractionWithCharacter {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override
    {
        engine::Log("UniqueProfession_Warlord_ManageCompany_SellCompany");
        ExecuteInteraction_SellCompany();
    }

    // Without the parent the sale's confirm dialog would stand under: like every dialog of ours it stands over the
    // window (the engine layer, as the base of these actions says).
    void ExecuteInteraction_SellCompany()
    {
        const auto& names = CompanyNamesData::CompanyNames;
        PendingSale sale;
        sale.company_1 = Pick(names);
        sale.company_2 = Pick(names);
        sale.company_3 = Pick(names);
        if (engine::Contains(sale.company_1, sale.company_2))
            sale.company_2 = Pick(names);
        if (engine::Contains(sale.company_3, sale.company_1) || engine::Contains(sale.company_3, sale.company_2))
            sale.company_3 = Pick(names);
        const auto company = Steps::Company();
        if (!company)
            return;

        // What the company holds and owes its people, and then one or two years of all it ever earned.
        int64_t assets = company->Finances()->BankAccountBusiness();
        for (const auto& item : company->OperatingEquipments())
            assets += item->Value();
        for (const auto& facility : company->Base()->Facilities())
            assets += facility->Value();
        for (const auto& member : company->AlivePersonnel())
            assets += member->Salary();
        for (int64_t* offer : {&sale.offer_1, &sale.offer_2, &sale.offer_3}) {
            const int multiplier = SharedRandom().Next(1, 3);
            const engine::Decimal value = company->Finances()->TotalIncome() * multiplier + engine::Decimal(assets);
            // Held whole from here, its fraction dropped, so that the popup shows what the sale pays: a sum shown
            // rounded to the nearest unit would promise up to one more than is paid, and an offer below one unit would
            // read 1 and pay nothing. Such an offer is 1, and pays 1.
            *offer = std::max<int64_t>(value.ToInt64(), 1);
        }
        sale.businessName = company->Name();
        // No only puts the question away: the action stays open, unlike the company's other questions.
        ConfirmDialogUI::AskWithHaptic({.Title = "Sell PMC Business",
                                        .Message = "Do you want to sell your PMC business " + sale.businessName + "?",
                                        .icon = SellIcon,
                                        .PositiveButtonClickAction = [sale] { OfferToBuyers(sale); }});
    }

private:
    // What the sale holds from the first Yes until a buyer is chosen; never saved. The dialog object is not among it:
    // the confirm dialog makes and removes its own box with the answer (the engine layer).
    struct PendingSale {
        std::string company_1;
        std::string company_2;
        std::string company_3;
        int64_t offer_1 = 0;
        int64_t offer_2 = 0;
        int64_t offer_3 = 0;
        std::string businessName;
        std::string businessType = "PMC";
    };

    static void OfferToBuyers(const PendingSale& sale)
    {
        std::vector<PopupAnswer> answers;
        std::vector<PopupLine> lines;
        std::vector<std::string> texts;
        // One title and then one remark serve all three buyers.
        const std::string title = Pick(BusinessInteractionTexts::SellBusinessTitles);
        const std::string remark = Pick(BusinessInteractionTexts::SellBusinessTexts);
        const std::array<std::pair<const std::string*, int64_t>, 3> buyers{
            {{&sale.company_1, sale.offer_1}, {&sale.company_2, sale.offer_2}, {&sale.company_3, sale.offer_3}}};
        for (const auto& [buyer, offer] : buyers) {
            answers.push_back({.label = *buyer, .stats = {30, 0, 0, 0, 0}, .run = [sale, buyer = *buyer, offer] {
                                   SellTo(sale, buyer, offer);
                               }});
            lines.push_back({*buyer + ":", Steps::Money(offer)});
            texts.push_back("You have sold your PMC company " + sale.businessName + " to " + *buyer + " for " +
                            Steps::Money(offer) + ". " + remark);
        }
        answers.push_back({.label = "Don't Sell", .stats = {10, 0, 0, 0, 0}});
        texts.push_back("You didn't take any offer.");
        const auto popup = MainPopup::Create({.type = PopupType::BusinessInteractionPopup,
                                              .theme = "Warlord",
                                              .title = "Sell PMC",
                                              .text = "Here are some offers to acquire your private military business:",
                                              .question = "Who will you go with?",
                                              .icon = SellIcon},
                                             std::move(answers));
        popup->SetPriorityLevelType(PopupPriorityLevelType::High);
        popup->SetSupportPopupData(true, {title, title, title, "No Deal"}, std::move(texts),
                                   {SellIcon, SellIcon, SellIcon, SellIcon});
        popup->SetTextLines(std::move(lines));
        QueuesDispatcher::EnqueueMainPopupQueue(popup);
        MainPopupController().SetupControllerAndSpawnView();
    }

    static void SellTo(const PendingSale& sale, const std::string& buyer, int64_t offer)
    {
        EndCompany();
        FinancesDataService().AddMoneyToCharacter(InteractionSteps::Player(), offer, false);
        MainStoryDataService().AddTextToStoryline("I have sold my business " + sale.businessName + " (" +
                                                      sale.businessType + ") to " + buyer + " for " +
                                                      Steps::Money(offer) + ".",
                                                  SellIcon, true);
        GameManager::ClearUIViewsToShowFromReturnBtn();
    }

public:
    // Nothing calls it; an error raised here would only cost the player a tap.
    void CompleteAndResultInteraction() override { HasNoOutcome("InteractionWarlordManageCompanySell"); }
};

class InteractionWarlordManageCompanyCloseDown : public BaseInteractionWithCharacter {
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override
    {
        engine::Log("InteractionWarlordCloseDown");
        engine::Log("UniqueProfession_Warlord_ManageCompany_CloseDown");
        Steps::Ask("Close Down", "Do you want to close down your PMC?", CloseIcon, [] {
            EndCompany();
            SupportPopup().LoadAndShowSupportPopupInfo("End Of It", "PMC closed down.", CloseIcon);
            Events::CloseAllOpenViews.Raise();
            MainStoryDataService().AddTextToStoryline("I have closed down my private military company.", CloseIcon,
                                                      true);
            GameManager::ClearUIViewsToShowFromReturnBtn();
            Events::BusinessDetailsActionsView_OnClose.Raise();
            InteractionSteps::Close();
        });
    }

public:
    void CompleteAndResultInteraction() override {}
};

void SellCompany(const InteractionRequest& request)
{
    KeepAndStart(New<InteractionWarlordManageCompanySell>(), request.character);
}

// clang-format off
const InteractionRows start(InteractionMenu::Warlord, {
    {UniqueProfession_Warlord_StartPrivateMilitaryCompany, Start<InteractionWarlordStartPrivateMilitary>,
     InteractionRow::Kind::Passage},
    {UniqueProfession_Warlord_PurchasePrivateMilitaryCompany, Start<InteractionWarlordPurchasePrivateMilitaryCompany>,
     InteractionRow::Kind::Passage},
});
const InteractionRows manage(InteractionMenu::WarlordManageCompany, {
    {Business_ChangeMainCharacterSalary, [](const InteractionRequest&) {
         BusinessChangeEmployeeSalaryPopupController(
             InteractionSteps::Player(), true, BusinessChangeEmployeeSalaryPopupModel::ChangeSalaryViewType::WarlordPMC)
             .SetupControllerAndSpawnView();
     }, InteractionRow::Kind::Passage},
    {UniqueProfession_Warlord_ManageCompany_MakeInvestment, [](const InteractionRequest&) {
         BusinessMakeInvestmentPopupController{{.IntoWarlordCompany = true}}.SetupControllerAndSpawnView();
     }, InteractionRow::Kind::Passage},
    {UniqueProfession_Warlord_ManageCompany_SellCompany, SellCompany},
    {UniqueProfession_Warlord_ManageCompany_CloseDown, Start<InteractionWarlordManageCompanyCloseDown>},
    {UniqueProfession_Warlord_ManageCompany_Finances, Start<InteractionWarlordManageCompanyFinances>,
     InteractionRow::Kind::Passage},
});
// clang-format on

} // namespace
} // namespace TOVRENNA_FILES::Scripts
