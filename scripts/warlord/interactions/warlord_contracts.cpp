// Starting an offer, which a rival now and then snatches first; recalling a lease, and its status report.
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "scripts/character/character_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/warlord/company/pmc_personnel_system.h"
#include "scripts/warlord/company/pmc_rival_company_system.h"
#include "scripts/warlord/content/warlord_content_data.h"
#include "scripts/warlord/contracts/pmc_mission_or_contract_system.h"
#include "scripts/warlord/contracts/unique_profession_warlord_processor_manager.h"
#include "scripts/warlord/interactions/warlord_steps.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum InteractionType;
using Steps = WarlordSteps;
using Events = TovrennaEventsDispatcher;

constexpr const char* LeaseIcon = "Icons/Interactions/icon_interaction_warlord_cancel_lease";

// Starts the offer with the given UID unless a rival takes it first. The UID comes from the
// request's id through the Start row at the end of the namespace. The offer itself is looked up
// here only when a rival wins; otherwise the processor gets the bare UID.
class InteractionWarlordContractExecute : public BaseInteractionWithCharacter {
public:
    explicit InteractionWarlordContractExecute(std::string uid) : _uid(std::move(uid)) {}

    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override
    {
        engine::Log("InteractionWarlordContractExecute");
        const auto company = Steps::Company();
        if (!company)
            return;
        // One offer in twenty draws a rival's interest first.
        if (SharedRandom().Next(0, 20) == 1 && Snatched(company))
            return;
        // The manager may be absent, and then the action ends without starting anything.
        if (auto* processor = UniqueProfessionWarlordProcessorManager::Instance())
            processor->InitiateContract(_uid);
    }

private:
    // Called only for a draw of 1 among 0 to 19, since Next leaves its upper bound out. False
    // means that no rival came and the contract starts as usual; true means that the rival won and
    // the caller must not start it.
    bool Snatched(const Ref<PrivateMilitaryCompany>& company) const
    {
        // The rival alone decides the outcome. Title and text are logged either way, but without a
        // rival nothing is shown and no morale or offer is lost.
        const auto [title, text, rival] = PMCRivalCompanySystem(company).ShouldRivalSnatchMission();
        engine::Log(title);
        engine::Log(text);
        if (!rival)
            return false;
        // Draws 1 to 4. The same number goes to the popup and to the personnel, so the loss shown
        // is the loss passed on.
        const int loss = SharedRandom().Next(1, 5);
        std::vector<PopupBar> bars;
        // With an overall morale of 70 and a loss of 3, the bar gets the value 70 and the change
        // -3. A company with no living personnel gets no bar.
        if (!company->AlivePersonnel().empty())
            bars.push_back({.title = "Personnel Morale", .value = company->OverallMorale(), .change = double(-loss)});
        SupportPopup().LoadAndShowSupportPopupInfo(
            title, text, "Icons/QuestionIcons/082-angry",
            {{"PMC:", rival->Name()},
             {"Reputation:", std::to_string(rival->Reputation()->ReputationValue()) + "%"},
             {"Strength:", std::to_string(rival->Reputation()->StrengthValue()) + "%"}},
            std::move(bars));
        // Comes after the bar is filled: the other way round, the bar's value could already
        // include the loss that its change announces.
        PMCPersonnelSystem(company).DecreaseMoraleForPersonnelAfterEvent(loss);
        // A lease on offer is not taken: only missions and passive contracts are.
        const auto matches = [this](const Ref<PMCMissionOrContract>& offer) { return offer->UID() == _uid; };
        // Missions are searched first, then passive contracts. If both searches come back null,
        // nothing is erased or saved.
        auto offer = engine::FindFirst(company->ActiveMissionsAvailable(), matches);
        if (!offer)
            offer = engine::FindFirst(company->PassiveContractsAvailable(), matches);
        if (offer) {
            // std::erase does nothing in a list that lacks the offer, so all three lists are swept
            // without asking which kind it was. The offer is held in a local of its own, so
            // removing the list entries does not end it before the last sweep.
            std::erase(company->AllAvailableMissionsAndContracts(), offer);
            std::erase(company->ActiveMissionsAvailable(), offer);
            std::erase(company->PassiveContractsAvailable(), offer);
            CharacterService().SaveMainCharacterDataToFile();
        }
        Events::CloseAllOpenViews.Raise();
        // Returned whether or not an offer was removed: once a rival has won, the player's start
        // ends here.
        return true;
    }

    std::string _uid;

public:
    // Nothing calls it: the action does all its work when it starts, so a call is the caller's mistake and is
    // reported as one.
    void CompleteAndResultInteraction() override { HasNoOutcome("InteractionWarlordContractExecute"); }
};

// Ends a running lease after a confirmation. The UID is needed only to find the lease; from the
// question on, the work is done with the lease that was found.
class InteractionWarlordContractCancelAndRecall : public BaseInteractionWithCharacter {
public:
    explicit InteractionWarlordContractCancelAndRecall(std::string uid) : _uid(std::move(uid)) {}

    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override
    {
        engine::Log("InteractionWarlordContractCancelAndRecall");
        const auto company = Steps::Company();
        // Only leases in progress are searched. No company and no matching lease both give null,
        // and the action then ends without asking.
        const auto lease = company ? engine::FindFirst(company->LeaseContractsInProgress(),
                                                       [this](const auto& one) { return one->UID() == _uid; })
                                   : nullptr;
        if (!lease)
            return;
        // A lease of 5 years with 2 served has 3 left. One that has run 6 years of 5 shows 0
        // instead of -1.
        const int left = std::max(0, lease->YearsDurationTotal() - lease->CurrentYearDuration());
        Steps::Ask(
            "Cancel & Recall",
            "Do you want to cancel this contract '" + lease->Name() +
                "' and recall all your deployed units?\n\nYears Served: " +
                std::to_string(lease->CurrentYearDuration()) + "/" + std::to_string(lease->YearsDurationTotal()) +
                " (" + std::to_string(left) + " left)",
            LeaseIcon, [lease] {
                // The lambda holds the lease itself and not this action, so the answer does not
                // depend on the action still existing. The company is fetched again and the
                // deployed units are read now, so both are as they stand at the answer, not at the
                // question.
                PMCMissionOrContractSystem(Steps::Company()).CompleteContract(lease, lease->DeployedUnits(), false);
                Events::CloseAllOpenViews.Raise();
                Events::InteractionsService_OnClose.Raise();
                QueuesDispatcher::EnqueueSupportPopupQueue(
                    SupportPopup::Create(PopupType::SimplePopup, LeaseIcon, "Canceled",
                                         "You have canceled contract lease '" + lease->Name() +
                                             "' and recalled all your deployed units to the base."));
                MainStoryDataService().AddTextToStoryline("I have canceled contract lease '" + lease->Name() +
                                                              "' and recalled all deployed units to the base.",
                                                          LeaseIcon, true);
                InteractionSteps::RefreshScreen();
                // The popup was only queued above; it is brought up once the views are closed and
                // the screen is refreshed.
                InteractionSteps::ShowQueuedPopup();
                InteractionSteps::CheckAchievements();
            });
    }

private:
    std::string _uid;

public:
    // Nothing calls it: the action does all its work when it starts, so a call is the caller's mistake and is
    // reported as one.
    void CompleteAndResultInteraction() override { HasNoOutcome("InteractionWarlordContractCancelAndRecall"); }
};

// A report on a running lease: one of the status lines, whatever the lease.
class InteractionWarlordContractStatus : public BaseInteractionWithCharacter {
public:
    explicit InteractionWarlordContractStatus(std::string uid) : _uid(std::move(uid)) {}

    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override
    {
        engine::Log("InteractionWarlordContractStatus");
        // The report is queued first and shown by the call after it, the same two steps as for a
        // canceled lease.
        QueuesDispatcher::EnqueueSupportPopupQueue(SupportPopup::Create(
            PopupType::InfoPopup, "Icons/Interactions/icon_interaction_warlord_contract_status_report", "Status Report",
            DrawWarlordText(WarlordContentData::ContractLeaseStatusReports)));
        InteractionSteps::ShowQueuedPopup();
    }
    void CompleteAndResultInteraction() override { HasNoOutcome("InteractionWarlordContractStatus"); }

private:
    std::string _uid;
};

// clang-format off
const InteractionRows contract(InteractionMenu::WarlordContract, {
    {UniqueProfession_Warlord_Contract_Execute, Start<InteractionWarlordContractExecute, &InteractionRequest::id>},
    {UniqueProfession_Warlord_Contract_CancelAndRecall,
     Start<InteractionWarlordContractCancelAndRecall, &InteractionRequest::id>},
    {UniqueProfession_Warlord_Contract_Status, Start<InteractionWarlordContractStatus, &InteractionRequest::id>},
});
// clang-format on

} // namespace
} // namespace TOVRENNA_FILES::Scripts
