// Operations against a rival company: intelligence, sabotage and a battle. Seizing its equipment or its people is
// in the rival seizure's own file.
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/character_action_done.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/analytics_wrapper_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/popups/main_popup/main_popup_view.h"
#include "scripts/popups/model/popups.h"
#include "scripts/warlord/company/pmc_personnel_system.h"
#include "scripts/warlord/contracts/pmc_mission_or_contract_system.h"
#include "scripts/warlord/contracts/unique_profession_warlord_processor_manager.h"
#include "scripts/warlord/interactions/warlord_rival_seizure.h"
#include "scripts/warlord/interactions/warlord_steps.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum InteractionType;
using Steps = WarlordSteps;
using Events = TovrennaEventsDispatcher;

// Shared by the question, the result popup and the story line of the intelligence action.
constexpr const char* IntelIcon = "Icons/Interactions/icon_interaction_warlord_rival_collect_intelligence";

// Looks the rival up by substring: the first one whose UID contains the key is returned, so list
// order decides when several UIDs hold it. Null means there is no company or no match. A non-null
// result therefore also proves that a company exists, which callers rely on.
Ref<PMCRivalCompany> RivalByKey(const std::string& key)
{
    const auto company = Steps::Company();
    if (!company)
        return nullptr;
    return engine::FindFirst(company->RivalCompanies(),
                             [&](const Ref<PMCRivalCompany>& rival) { return engine::Contains(rival->UID(), key); });
}

// Buys intelligence on one rival with the company's money. The steps before the question change
// nothing, and the rival is marked as revealed only inside the Yes handler, once the payment has
// gone through.
class InteractionWarlordRivalCollectIntelligence : public BaseInteractionWithCharacter {
public:
    explicit InteractionWarlordRivalCollectIntelligence(std::string uid) : _uid(std::move(uid)) {}

    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override
    {
        engine::Log("InteractionWarlordRivalCollectIntelligence");
        if (!Steps::PassesFacilityGate(FacilityType::IntelCenter))
            return;
        // Drawn once, before the question, so the amount the player agrees to is the one charged
        // and the one named in the popup and the story.
        const int price = SharedRandom().Next(10'000, 50'000);
        const auto rival = RivalByKey(_uid);
        if (!rival)
            return;
        // The company is read here without a null check. That holds because the lookup above would
        // have returned null, and ended the action, had there been no company.
        Steps::Ask("Collect Intelligence",
                   "Do you want to collect intelligence on your rival  " + rival->Name() + " for " +
                       Steps::Money(price) + "?\n\nActive 1 year. \n\nBusiness Account: " +
                       Steps::Money(Steps::Company()->Finances()->BankAccountBusiness()),
                   IntelIcon, [rival, price] {
                       // A failed payment has already closed the action inside PayFromCompany, so
                       // returning is all that is left to do. Nothing below may move above this
                       // check, or the intel would be given for free.
                       if (!Steps::PayFromCompany(price))
                           return;
                       rival->SetHasIntelBeenRevealed(true);
                       // One number feeds both the personnel system and the popup's "Personnel
                       // Morale +" text, so what is shown matches what was passed on.
                       const int morale = PMCReputation::GetMoraleIncrease(EquipmentType::TankUSA);
                       PMCPersonnelSystem(Steps::Company()).IncreaseMoraleForPersonnelAfterEvent(morale);
                       // The story line is written before the popup shows. The event is raised
                       // through onShown, which Result runs after showing the popup and before
                       // closing the action.
                       Steps::Result(IntelIcon, "Spying Success",
                                     "You have successfully revealed new intel about rival " + rival->Name() + " for " +
                                         Steps::Money(price) + " \n\n" + "Personnel Morale +" + std::to_string(morale),
                                     "I have successfully revealed new intel about rival " + rival->Name() + " for " +
                                         Steps::Money(price),
                                     Steps::StoryOrder::BeforePopup,
                                     [] { Events::BusinessDetailsActionsView_OnClose.Raise(); });
                       // Reached only when the player said Yes and the payment succeeded; refusals
                       // and failed payments are not counted.
                       AnalyticsWrapperService::LogAnalyticsEvent("warlord_rival_intel");
                   });
    }

private:
    std::string _uid;

public:
    void CompleteAndResultInteraction() override { HasNoOutcome("InteractionWarlordRivalCollectIntelligence"); }
};

// Wrecks every facility of the rival's base, if one of the company's infiltrators still lives.
class InteractionWarlordRivalSabotage : public BaseInteractionWithCharacter {
public:
    explicit InteractionWarlordRivalSabotage(std::string uid) : _uid(std::move(uid)) {}

    // Runs from start to end in one call: no facility gate, no price and no question. The living
    // infiltrator is the only condition besides having a company and finding the rival.
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override
    {
        engine::Log("InteractionWarlordRivalSabotage");
        const auto company = Steps::Company();
        if (!company)
            return;
        if (!std::ranges::any_of(company->AlivePersonnel(),
                                 [](const auto& member) { return member->RoleType() == PersonnelType::Infiltrator; }))
            return Steps::Notice("Personnel Role Required", "Infiltrator operative required to execute this mission.");
        const auto rival = RivalByKey(_uid);
        if (!rival)
            return;
        // Zero is below the 10% a facility needs to count as operational.
        for (const auto& facility : rival->Base()->Facilities())
            facility->SetCondition(0);
        // The number is the count of all the facilities of the base, whatever condition they were
        // in before: a base of four reads "(4)".
        Steps::Notice("Base Sabotaged", "Successfully sabotaged rival's base facilities (" +
                                            std::to_string(rival->Base()->Facilities().size()) + ")");
        // This action ends in a notice and not in Result, whose story line would save the life, so
        // it has to save by itself.
        CharacterService().SaveMainCharacterDataToFile();
    }

private:
    std::string _uid;

public:
    void CompleteAndResultInteraction() override { HasNoOutcome("InteractionWarlordRivalSabotage"); }
};

// Attacks a rival in a mission that the warlord processor plays. This class only builds the
// mission and hands it over.
class InteractionWarlordRivalBattleAttack : public BaseInteractionWithCharacter {
public:
    explicit InteractionWarlordRivalBattleAttack(std::string uid) : _uid(std::move(uid)) {}

    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override
    {
        engine::Log("InteractionWarlordRivalBattleAttack");
        const auto company = Steps::Company();
        // The repeat check is made under this action's own interaction type and comes before the
        // mission is built, so a refused attempt creates nothing.
        if (!company || DoneTooOften(UniqueProfession_Warlord_Rival_BattleAttack))
            return;
        MissionOrContract = PMCMissionOrContractSystem(company).GetRivalBattleAttackInteraction(_uid);
        // The processor receives a Ref to this action along with the mission. Without a processor
        // instance the mission is built and kept in the field, but not started.
        if (auto* processor = UniqueProfessionWarlordProcessorManager::Instance())
            processor->InitiateRivalInteractionMission(MissionOrContract, Ref<BaseInteractionWithCharacter>(this));
    }

    // Null until ExecuteInteractionWith has passed its checks.
    Ref<PMCMissionOrContract> MissionOrContract;

private:
    std::string _uid;

public:
    void CompleteAndResultInteraction() override { HasNoOutcome("InteractionWarlordRivalBattleAttack"); }
};

// Makes the table row for an operation against a rival. The starter builds a new Operation from
// the request's id, which is the rival's key, and starts it with the request's character. A type
// used here needs a constructor that takes that id.
template <class Operation>
InteractionRow Against(InteractionType type)
{
    return {type,
            [](const InteractionRequest& request) { KeepAndStart(New<Operation>(request.id), request.character); }};
}

// clang-format off
const InteractionRows rival(InteractionMenu::WarlordRival, {
    Against<InteractionWarlordRivalCollectIntelligence>(UniqueProfession_Warlord_Rival_CollectIntelligence),
    Against<InteractionWarlordRivalSabotage>(UniqueProfession_Warlord_Rival_Sabotage),
    Against<InteractionWarlordRivalBattleAttack>(UniqueProfession_Warlord_Rival_BattleAttack),
});
// clang-format on

} // namespace
} // namespace TOVRENNA_FILES::Scripts
