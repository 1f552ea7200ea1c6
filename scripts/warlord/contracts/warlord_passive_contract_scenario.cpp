/*
 * Plays a contract inside the main popup and settles it at the end. The constructor turns the
 * contract's decision pauses into a chain of nodes whose actions call ProcessChoice, and
 * subscribes to the popup's start, finish and timer events. The start event draws the skill from
 * the units deployed; each choice then rolls against that skill and moves contractSuccessScore up
 * or down by one. Finish turns the score into a verdict and passes it to the company or to the
 * rival interaction, then to the view. Choices made before the start event would be rolled with
 * the default skill.
 */
#include "scripts/warlord/contracts/warlord_passive_contract_scenario.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/interactions/base_interaction.h"
#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/popups/main_popup/main_popup_view.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/popups/supporting_main_popup.h"
#include "scripts/warlord/contracts/pmc_mission_or_contract_system.h"
#include "scripts/warlord/records/private_military_company.h"

#include <fmt/format.h>

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {
namespace {

// The empty case must be caught first, as there is no index to draw. It gives an empty text, so
// thin content shows a blank rather than stopping the contract.
std::string PickFrom(const std::vector<std::string>& texts)
{
    return texts.empty() ? std::string() : texts[engine::EngineRandom().Next(engine::Count(texts))];
}

} // namespace

WarlordPassiveContractScenario::WarlordPassiveContractScenario(
    Ref<PMCMissionOrContract> pmcMissionOrContract, Handle<engine::Component> routineHost,
    Ref<BaseInteractionWithCharacter> baseInteractionWithCharacter)
    : _pmcMissionOrContract(std::move(pmcMissionOrContract)), _routineHost(std::move(routineHost)),
      _baseInteractionWithCharacter(std::move(baseInteractionWithCharacter))
{
    // The contract must not be null. It is read through the member because the parameter has been
    // moved from. Only a passive contract gets decisions; for other views HasDecisions stays
    // false.
    if (_pmcMissionOrContract->ContractViewType() == PMCContractViewType::PassiveContract) {
        CreateSimplifiedScenarioTree();
        SetCurrentNodePassiveContract(rootNodePassiveContract);
    }
    // The scenario hears the popup only while it is the one in play.
    MainPopupController::MissionOrContractStarted.Subscribe(whileSubscribed, [this] { SetupAndStartScenario(); });
    MainPopupController::MissionOrContractFinished.Subscribe(whileSubscribed, [this] { LoadAndShowFinishPopup(); });
    MainPopupController::MissionOrContractTimerFailed.Subscribe(whileSubscribed, [this] { TimerFailedMission(); });
}

void WarlordPassiveContractScenario::ShowPassiveMissionPopup()
{
    using enum PMCContractViewType;
    // Any other view leaves the theme empty.
    const PMCContractViewType view = _pmcMissionOrContract->ContractViewType();
    const std::string theme = view == PassiveContract ? "Passive Contract"
                              : view == LeaseContract ? "Lease Contract"
                                                      : "";
    // Accepting only writes to the log here. The units are collected later, when the popup raises
    // MissionOrContractStarted.
    auto popup = MainPopup::Create({.scene = ActivityInteractionSceneType::InteractiveScenarioWarlordPassiveContract,
                                    .theme = theme,
                                    .title = _pmcMissionOrContract->Name(),
                                    .text = _pmcMissionOrContract->Description(),
                                    .question = "What do you do?",
                                    .icon = _pmcMissionOrContract->ImagePath()},
                                   {{.label = "Accept",
                                     .consequence = "1",
                                     .stats = {0, 0, 0, 0, 0},
                                     .run = [] { engine::Log("Accept the contract"); }},
                                    {.label = "Decline", .consequence = "2", .stats = {0, 0, 0, 0, 0}}});
    popup->SetPriorityLevelType(PopupPriorityLevelType::High);
    const std::string& currency = CharacterService::GET_MainCharacterData()->Currency();
    popup->SetTextLines(
        {{"Risk & Reward:", fmt::format("({}%) +{}{}", engine::FormatNumber(_pmcMissionOrContract->RiskLevel()),
                                        currency, engine::FormatGrouped(_pmcMissionOrContract->RewardValue()))},
         {"Personnel Req:", PMCMissionOrContractSystem::PersonnelRequirementText(*_pmcMissionOrContract)},
         {"Equipment Req:", PMCMissionOrContractSystem::EquipmentRequirementText(*_pmcMissionOrContract)}});
    // The controller below is given no popup, so this one must be in the queue before the view is
    // spawned.
    QueuesDispatcher::EnqueueMainPopupQueue(popup);
    MainPopupController().SetupControllerAndSpawnView();
}

// The tree is a straight line: each node has at most one next node, and both choices lead to it.
// With three pauses the chain is 0, 1, 2 whatever the player picks, so a choice affects the score
// and not the route. Texts are drawn once here, so a decision shown again reads the same.
void WarlordPassiveContractScenario::CreateSimplifiedScenarioTree()
{
    const auto& texts = _pmcMissionOrContract->PassiveContract();
    // Content may be absent, which counts as no pauses. Past the empty test below, texts is known
    // to be set.
    const auto pauses = texts ? texts->DecisionPauses() : std::vector<Ref<PMCDecisionPause>>{};
    if (pauses.empty()) {
        engine::Log("No pauses found in passive contract!");
        return;
    }
    ContractNode previous;
    for (int index = 0; index < engine::Count(pauses); ++index) {
        const auto& pause = pauses[index];
        std::string description = PickFrom(pause->DescriptionHappenings());
        std::vector<std::string> choices;
        std::vector<Action> actions;
        // A node gets exactly two texts and two actions, so their positions match. A missing
        // choice has an empty text, and ProcessChoice turns its action away.
        for (int choice = 0; choice < 2; ++choice) {
            const bool has = choice < engine::Count(pause->Choices()) && pause->Choices()[choice];
            choices.push_back(has ? PickFrom(pause->Choices()[choice]->ChoiceTexts()) : std::string());
            // The indices are copied because the loop variables are gone when a button is pressed.
            // The scenario is captured as a plain pointer, since an owning reference would form a
            // cycle through the nodes it holds; it must therefore outlive any use of these
            // actions.
            actions.push_back([this, index, choice] { ProcessChoice(index, choice); });
        }
        auto node = std::make_shared<WarlordScenarioNodePassiveContract>(
            std::move(description), std::move(choices), std::move(actions), texts->GeneralProgressUpdates());
        if (previous)
            previous->NextNodes.push_back(node);
        else
            rootNodePassiveContract = node;
        previous = node;
    }
}

void WarlordPassiveContractScenario::SetupAndStartScenario()
{
    const MainPopupView* view = engine::World::Find<MainPopupView>();
    // With no view or no units assigned, the deployed list and the skill stay as they were, and
    // the contract goes on with a skill of 70 if none was set before.
    auto units = view ? view->GetUnitsForWarlord() : std::vector<Ref<PMCUnit>>{};
    if (units.empty())
        return;
    // Each unit draws a key of its own, in the order assigned, and the lowest key leads; equal keys keep that order.
    std::vector<std::pair<int, Ref<PMCUnit>>> keyed;
    for (auto& unit : units) {
        const int key = SharedRandom().Next();
        keyed.emplace_back(key, std::move(unit));
    }
    // Only the keys are compared. If units A, B and C draw 50, 10 and 30, the order becomes B, C,
    // A.
    std::ranges::stable_sort(keyed, {}, &std::pair<int, Ref<PMCUnit>>::first);
    // Cleared so that a second start does not deploy the earlier units again beside the new ones.
    DeployedUnits.clear();
    for (auto& [key, unit] : keyed)
        DeployedUnits.push_back(std::move(unit));
    // Equipment is passed over, so the first member in the shuffled order sets the skill for the
    // whole contract. If B above is a vehicle and C a member, C's skill counts.
    for (const auto& unit : DeployedUnits)
        if (IsPersonnel(unit)) {
            skillOfMissionNPC = unit->Personnel()->Skill();
            break;
        }
    // A skill of 0 is replaced by a draw. Having no member among the units does not lead here by
    // itself, because the field starts at 70.
    if (skillOfMissionNPC == 0)
        skillOfMissionNPC = SharedRandom().Next(50, 100);
}

bool WarlordPassiveContractScenario::IsPersonnel(const Ref<PMCUnit>& unit)
{
    return unit && unit->Personnel();
}

// The boost is drawn for this check alone and is not stored: skill 70 with a draw of 12 is tested
// as 82, and the next check starts from 70 again. Nothing here caps the sum, so a skill of 95 can
// be tested above 100.
bool WarlordPassiveContractScenario::ProbabilityCheck() const
{
    const int boosted = skillOfMissionNPC + SharedRandom().Next(10, 16);
    const bool passed = ProbabilityAndRandomizerService().GetRandomChanceBoolOutOf100TargetHigh(boosted);
    engine::Log(fmt::format("Probability Check Skill {}%, boosted to {}%: {}", skillOfMissionNPC, boosted,
                            passed ? "SUCCESSFUL" : "FAILED"));
    return passed;
}

// A choice with fewer than two success texts is logged as faulty content and then played with the texts it has.
// Stopping there, with no outcome popup and no score, would leave the bar waiting for an outcome that never closes:
// the contract could be neither finished nor left, a stuck popup that we mend as an obvious fault.
void WarlordPassiveContractScenario::ProcessChoice(int nodeIndex, int choiceIndex)
{
    const auto& texts = _pmcMissionOrContract->PassiveContract();
    // With no content the count is 0, so every index is turned away by the test below.
    const int pauses = texts ? engine::Count(texts->DecisionPauses()) : 0;
    if (nodeIndex < 0 || nodeIndex >= pauses) {
        engine::Log(fmt::format("❌ Error: nodeIndex {} is out of range! Max is {}.", nodeIndex, pauses - 1));
        return;
    }
    const auto& pause = texts->DecisionPauses()[nodeIndex];
    // The list may be shorter than the two buttons of a node, or hold an empty entry; both are
    // refused before anything is rolled, so they cost no score.
    if (choiceIndex < 0 || choiceIndex >= engine::Count(pause->Choices()) || !pause->Choices()[choiceIndex]) {
        engine::Log(fmt::format("❌ Error: choiceIndex {} is out of range! Max is {}.", choiceIndex,
                                engine::Count(pause->Choices()) - 1));
        return;
    }
    const auto& choice = *pause->Choices()[choiceIndex];
    const bool success = ProbabilityCheck();
    if (choice.ChoiceOutcomeSuccesses().size() < 2)
        engine::Log("❌ Error: Invalid outcome data in JSON. Expected at least 2 entries.");
    // A failed roll without failure texts borrows from the success texts. Title, icon and score
    // still follow the roll.
    const auto& outcomes = success || choice.ChoiceOutcomeFailures().empty() ? choice.ChoiceOutcomeSuccesses()
                                                                             : choice.ChoiceOutcomeFailures();
    const std::string text = PickFrom(outcomes);
    SupportPopup().LoadEnqueueSupportPopupDefaultWthDetailsAndProgressBars(
        {.type = PopupType::ContractOutcomePopup,
         .title = success ? "Success" : "Fail",
         .text = text,
         .icon = success ? "Icons/Other/icon_success_tick" : "Icons/Other/icon_fail_cross"});
    // The outcome is queued above and then spawned, the same order as for the offer.
    SupportingMainPopupController().SetupControllerAndSpawnView();
    AdjustContractPerformance(success);
}

// The score is wins minus losses: success, failure, success ends at 1. FinalizeContract looks only
// at its sign.
void WarlordPassiveContractScenario::AdjustContractPerformance(bool wasSuccessful)
{
    if (wasSuccessful) {
        ++contractSuccessScore;
        return;
    }
    --contractSuccessScore;
    engine::Log("⚠️ Contract suffered a setback! Adjusting success rate.");
}

// Any lead decides the contract outright; chance enters only at 0, after an even split or with no
// decisions taken. That makes the result random, so it must be asked for once and kept, as
// LoadAndShowFinishPopup does.
bool WarlordPassiveContractScenario::FinalizeContract() const
{
    if (contractSuccessScore >= 1)
        return true;
    if (contractSuccessScore <= -1)
        return false;
    // At a tie any draw but 1 wins. A draw of 1 gives one more roll, on the plain skill without
    // the boost of ProbabilityCheck.
    if (SharedRandom().Next(0, 3) != 1)
        return true;
    return ProbabilityAndRandomizerService().GetRandomChanceBoolOutOf100TargetHigh(skillOfMissionNPC);
}

void WarlordPassiveContractScenario::TimerFailedMission()
{
    // This overwrites the score instead of lowering it. With two wins, a decrement would leave 1
    // and the contract would still succeed; -1 makes FinalizeContract answer false without a draw.
    contractSuccessScore = -1;
    LoadAndShowFinishPopup();
}

void WarlordPassiveContractScenario::LoadAndShowFinishPopup()
{
    // Settling the contract may make the processor drop its references to this scenario, so one is
    // held until the method returns.
    const Ref<WarlordPassiveContractScenario> self(this);
    const bool success = FinalizeContract();
    // Dropped before settling, so that a further finish or timer event cannot complete the
    // contract and pay out its result twice.
    whileSubscribed.Renew();
    const auto type = _pmcMissionOrContract->PassiveContractType();
    // These two raids are settled by their interaction and not by the company's contract system. A
    // failed raid leaves the interaction without a call from here.
    if (type == PMCPassiveContractType::RivalAssetAcquisition ||
        type == PMCPassiveContractType::RivalCaptureAndDetain) {
        if (success && _baseInteractionWithCharacter)
            _baseInteractionWithCharacter->CompleteAndResultInteraction();
    } else if (const auto company = CharacterService::GET_MainCharacterData()->UniqueProfessionWarlordData()) {
        // Success and failure are both reported, with the units that SetupAndStartScenario stored.
        // Without a company this step is passed over.
        PMCMissionOrContractSystem(company).CompleteContract(_pmcMissionOrContract, DeployedUnits, success);
    }
    // Shown last, once the result has been settled, and with the same verdict that was used for
    // it.
    if (MainPopupView* view = engine::World::Find<MainPopupView>())
        view->ShowFinishMissionPopup(success);
}

// The processor may call this after the contract has finished, when the subscriptions are already
// gone; dropping them again changes nothing. Only the subscriptions go: the nodes, score and
// deployed units stay readable.
void WarlordPassiveContractScenario::DisposeScenario()
{
    if (_isDisposed)
        return;
    whileSubscribed.Renew();
    _isDisposed = true;
}

} // namespace TOVRENNA_FILES::Scripts
