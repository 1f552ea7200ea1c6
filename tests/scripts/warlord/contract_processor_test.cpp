/*
 * Drives the contract processor and the passive contract scenario through the calls and static
 * events that the popups use. Most tests arrange a company, put a hand-built contract on its list
 * of passive offers and start it by UID, while one builds its scenario directly. The popup comes
 * up a little after the start, so a test calls Wait() before it looks at the screen or fetches the
 * view. The processor is a single shared instance, so every test reaches it through the same
 * helper.
 */
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/popups/main_popup/main_popup_view.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/warlord/contracts/unique_profession_warlord_processor_manager.h"
#include "scripts/warlord/contracts/warlord_passive_contract_scenario.h"
#include "tests/scripts/warlord/warlord_test.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using Processor = WarlordTest;

// Builds a choice with one label and one failure text; only the success texts vary, so a test can
// make that list as thin as it likes.
Ref<PMCDecisionChoice> Choice(std::vector<std::string> successes)
{
    return New<PMCDecisionChoice>(std::vector<std::string>{"Go"}, std::move(successes),
                                  std::vector<std::string>{"It went wrong."});
}

// Builds a negotiation contract with the given number of pauses, described as "Trouble 0",
// "Trouble 1" and so on, so that a test can tell them apart. Both choices of a pause share the
// same success texts. With zero pauses the list stays empty and the contract holds no decisions.
Ref<PMCMissionOrContract> Passive(int pauses, std::vector<std::string> successes, PersonnelCounts needs = {})
{
    std::vector<Ref<PMCDecisionPause>> list;
    for (int pause = 0; pause < pauses; ++pause)
        list.push_back(New<PMCDecisionPause>(std::vector<std::string>{"Trouble " + std::to_string(pause)},
                                             std::vector{Choice(successes), Choice(successes)}));
    return New<PMCMissionOrContract>(
        "Quiet Handshake", PMCActiveMissionType::None, PMCPassiveContractType::Negotiation, PMCLeaseContractType::None,
        PMCContractViewType::PassiveContract, "Icons/UniqueProfession/Warlord/Contracts/Icon_Contract_Negotiation",
        "Two clans must sign a truce.", 250'000, 3, 45.f,
        New<PMCClient>("Valdorian Ministry of Defence", "", "", FactionType::Government), std::move(needs),
        EquipmentCounts(),
        New<PMCPassiveContract>(std::vector<std::string>{"brief"}, std::vector<std::string>{"The talks go on."}, list,
                                std::vector<std::string>{"Signed."}, std::vector<std::string>{"Failed."}),
        Ref<PMCLeaseContract>(), 0);
}

UniqueProfessionWarlordProcessorManager& TheProcessor()
{
    auto* processor = UniqueProfessionWarlordProcessorManager::Instance();
    EXPECT_NE(processor, nullptr);
    return *processor;
}

TEST_F(Processor, AnOfferWithoutItsUnitsIsRefusedAndAnUnknownOneChangesNothing)
{
    const auto company = ArrangeCompany();
    PersonnelCounts needs;
    // No sniper is arranged, so the refusal must report 2 required and 0 available.
    needs[PersonnelType::Sniper] = 2;
    const auto offer = Passive(3, {"Good.", "Fine."}, needs);
    company->PassiveContractsAvailable().push_back(offer);
    auto& processor = TheProcessor();
    // An unknown UID comes first, while nothing is in use, so the check below shows that it starts
    // nothing.
    processor.InitiateContract("no such contract");
    EXPECT_FALSE(processor.GetMissionOrContractInUse());
    processor.InitiateContract(offer->UID());
    Wait();
    EXPECT_TRUE(test::Shows("Units Required"));
    EXPECT_TRUE(test::Shows("Sniper (2 required, 0 available)"));
    EXPECT_FALSE(processor.GetMissionOrContractInUse());
}

TEST_F(Processor, APassiveOfferOpensItsPopupAndEveryStartForgetsTheLastOne)
{
    const auto company = ArrangeCompany();
    ArrangeMember(*company, PersonnelType::Negotiator, "Ann");
    const auto first = Passive(3, {"Good.", "Fine."});
    const auto second = Passive(1, {"Good.", "Fine."});
    // Both offers are listed before the first start, so the second can be started later without
    // touching the company again.
    company->PassiveContractsAvailable().insert(company->PassiveContractsAvailable().end(), {first, second});
    auto& processor = TheProcessor();
    processor.InitiateContract(first->UID());
    Wait();
    EXPECT_TRUE(test::Shows("Quiet Handshake"));
    EXPECT_TRUE(test::Shows("Accept"));
    if (const auto* view = engine::World::Find<MainPopupView>()) {
        EXPECT_EQ(view->GetMainPopupData()->Answer(0).stats, std::vector<int>(5, 0)) << "Accept";
        EXPECT_EQ(view->GetMainPopupData()->Answer(1).stats, std::vector<int>(5, 0)) << "Decline";
    } else {
        ADD_FAILURE() << "no offer popup";
    }
    ASSERT_TRUE(processor.PassiveContractScenario());
    EXPECT_EQ(processor.PassiveContractScenario()->RoutineHost(), &processor);
    // This reference keeps the first scenario reachable after the processor has moved on, which
    // lets the test ask whether it was disposed.
    const auto stale = processor.PassiveContractScenario();
    // The contract was built with three pauses and the count expected here is two, so the figure
    // is not simply the length of the pause list.
    EXPECT_EQ(processor.GetNumberOfPausesInPassiveContract(), 2);

    // The second start comes while the first offer is still unanswered. There is no Wait() before
    // the checks, so the swap of contract and the disposal of the old scenario must happen inside
    // this call.
    processor.InitiateContract(second->UID());
    EXPECT_EQ(processor.GetMissionOrContractInUse(), second);
    EXPECT_TRUE(stale->IsDisposed());
}

TEST_F(Processor, ADeadIdentityIsRegisteredOnce)
{
    const auto company = ArrangeCompany();
    const auto member = ArrangeMember(*company, PersonnelType::Soldier, "Ann");
    // Starting from 10, one death must leave 8. If the repeated call below also counted, the same
    // cost of 2 would be taken again and leave 6.
    company->Reputation()->SetStrengthValue(10);
    auto& processor = TheProcessor();
    processor.InitiateContract("none");
    const std::string id = member->Character()->CharacterPersonalData()->IdentityString();
    processor.RegisterDeadNPC(id);
    processor.RegisterDeadNPC(id);
    EXPECT_EQ(processor.IdsOfDeadNPCs().size(), 1u);
    EXPECT_EQ(member->RoleType(), PersonnelType::Dead);
    EXPECT_EQ(company->Reputation()->StrengthValue(), 8);
}

TEST_F(Processor, TheDecisionsFollowThePausesAndAThinChoiceStillTellsItsOutcome)
{
    ArrangeCompany();
    const auto contract = Passive(3, {"Only one."});
    // The scenario is built without the processor, with an empty component handle and a null
    // interaction, so it has to work without either.
    const auto scenario =
        New<WarlordPassiveContractScenario>(contract, Handle<engine::Component>(), Ref<BaseInteractionWithCharacter>());
    ASSERT_TRUE(scenario->CurrentNodePassiveContract());
    EXPECT_EQ(scenario->CurrentNodePassiveContract()->Description, "Trouble 0");
    EXPECT_EQ(scenario->CurrentNodePassiveContract()->NextNodes.front()->Description, "Trouble 1");
    QueuesDispatcher::ClearMainPopupQueue();
    scenario->ProcessChoice(0, 1);
    Wait();
    // The outcome may be a success or a failure, so either text passes, and the score is checked
    // by its size alone: +1 or -1.
    EXPECT_TRUE(test::Shows("Only one.") || test::Shows("It went wrong."));
    EXPECT_EQ(std::abs(scenario->ContractSuccessScore()), 1);
    // Each pause has two choices, so 7 is out of range. Had it counted as another result, the
    // score would have moved from 1 or -1 to 0, 2 or -2, and the check on its size would fail.
    scenario->ProcessChoice(7, 0);
    EXPECT_EQ(std::abs(scenario->ContractSuccessScore()), 1) << "an index out of range changes nothing";

    // Two successes outweigh whichever way the choice went: at one point a call, the score goes
    // from -1 to 1 or from 1 to 3, positive in both cases.
    scenario->AdjustContractPerformance(true);
    scenario->AdjustContractPerformance(true);
    EXPECT_TRUE(scenario->FinalizeContract());
    // Four losses turn either case around: 1 becomes -3 and 3 becomes -1, so the contract must end
    // as failed whatever was drawn earlier.
    for (int loss = 0; loss < 4; ++loss)
        scenario->AdjustContractPerformance(false);
    EXPECT_FALSE(scenario->FinalizeContract());

    const auto none = New<WarlordPassiveContractScenario>(Passive(0, {}), Handle<engine::Component>(),
                                                          Ref<BaseInteractionWithCharacter>());
    EXPECT_FALSE(none->HasDecisions());
}

// The units assigned are put in order by a key drawn for each in turn, and the first member in that order decides.
TEST_F(Processor, TheDeployedUnitsGoInTheOrderOfADrawEachAndTheFirstMemberGivesTheSkill)
{
    const auto company = ArrangeCompany();
    const std::vector members{ArrangeMember(*company, PersonnelType::Negotiator, "Ann", 60, 41),
                              ArrangeMember(*company, PersonnelType::Negotiator, "Bo", 60, 52),
                              ArrangeMember(*company, PersonnelType::Negotiator, "Cy", 60, 63),
                              ArrangeMember(*company, PersonnelType::Negotiator, "Di", 60, 74)};
    const auto offer = Passive(2, {"Good.", "Fine."});
    company->PassiveContractsAvailable().push_back(offer);
    auto& processor = TheProcessor();
    processor.InitiateContract(offer->UID());
    Wait();
    auto* view = engine::World::Find<MainPopupView>();
    ASSERT_NE(view, nullptr);
    view->SetScrollViewOneChoicesCharacters(members);
    // Each click picks one member, and the order of the view's list afterwards is the order in
    // which the keys are drawn.
    for (int index = 0; index < 4; ++index)
        view->OneChoicesCellClicked(index);
    ASSERT_EQ(view->GetUnitsForWarlord().size(), 4u);

    // This is a copy, so drawing from it leaves the shared generator where it was. It must be
    // taken after the setup and right before the start, since any shared draw in between would put
    // the two out of step.
    engine::Random replay = SharedRandom();
    std::vector<std::pair<int, std::string>> keys;
    for (const auto& unit : view->GetUnitsForWarlord()) {
        const int key = replay.Next();
        keys.emplace_back(key, unit->UID());
    }
    // Only the key is compared, and the sort is stable, so units with equal keys stay in the order
    // in which they were picked.
    std::ranges::stable_sort(keys, {}, &std::pair<int, std::string>::first);
    // Raising the event starts the contract, and the processor makes its own draws from the shared
    // generator here.
    MainPopupController::MissionOrContractStarted.Raise();

    const auto scenario = processor.PassiveContractScenario();
    ASSERT_TRUE(scenario);
    // Stops the test on a wrong count, so the loop below cannot index past the end.
    ASSERT_EQ(scenario->DeployedUnits.size(), 4u);
    for (size_t index = 0; index < keys.size(); ++index)
        EXPECT_EQ(scenario->DeployedUnits[index]->UID(), keys[index].second) << "place " << index;
    EXPECT_EQ(scenario->SkillOfMissionNPC(), scenario->DeployedUnits.front()->Personnel()->Skill());
    // Both generators should have made four draws by now, so their fifth numbers agree. An extra
    // or missing draw in the processor would shift one against the other.
    EXPECT_EQ(SharedRandom().Next(), replay.Next()) << "one draw for each unit, no more";
}

// A contract whose data hold no decisions still runs its bar to the end: each pause is passed over.
TEST_F(Processor, APauseWithoutADecisionIsPassedOverAndTheBarGoesOn)
{
    const auto company = ArrangeCompany();
    ArrangeMember(*company, PersonnelType::Negotiator, "Ann");
    const auto offer = Passive(0, {});
    company->PassiveContractsAvailable().push_back(offer);
    auto& processor = TheProcessor();
    processor.InitiateContract(offer->UID());
    Wait();
    auto* view = engine::World::Find<MainPopupView>();
    ASSERT_NE(view, nullptr);
    const Ref<MainPopup> popup = view->GetMainPopupData();
    const std::string before = popup->MainText();

    std::vector<bool> resumed;
    // Declared after the vector, so it is destroyed first; the handler holds the vector by
    // reference and the event is static, outliving this test.
    engine::Lifetime listening;
    WarlordPassiveContractScenario::ContinueProgress.Subscribe(listening,
                                                               [&](bool isSuccess) { resumed.push_back(isSuccess); });
    // Raised by hand in place of a bar that has reached a pause.
    MainPopupController::ExecuteLoadDataIntoPopupPassiveContract.Raise(popup);
    EXPECT_TRUE(resumed.empty()) << "the bar goes on a moment later, not inside the pause";
    Wait(0.25f);
    // Exactly one signal is expected, and it carries true: a pause without a decision lets the bar
    // go on as a success. The popup text must also stay as it was, since there is no trouble to
    // tell.
    EXPECT_EQ(resumed, std::vector<bool>{true});
    EXPECT_EQ(popup->MainText(), before);
}

TEST_F(Processor, ALeaseStartedThroughTheProcessorLeavesItIdle)
{
    const auto company = ArrangeCompany();
    const auto member = ArrangeMember(*company, PersonnelType::Soldier, "Ann");
    company->GenerateLeaseContractsForYear(company);
    ASSERT_FALSE(company->LeaseContractsAvailable().empty());
    const auto lease = company->LeaseContractsAvailable().front();
    // A generated lease may ask for units or equipment this company lacks. With both lists
    // emptied, the one soldier is enough to start it.
    lease->RequiredPersonnel().clear();
    lease->RequiredEquipment().clear();
    auto& processor = TheProcessor();
    processor.InitiateContract(lease->UID());
    EXPECT_TRUE(processor.CheckIfItsLeaseContract());
    // The lease is initiated first and then started with its units. Afterwards the processor holds
    // no contract, while the lease itself is in progress and keeps its soldier unavailable.
    processor.StartLeaseContract({New<PMCUnit>(member)});
    EXPECT_FALSE(processor.GetMissionOrContractInUse());
    EXPECT_EQ(lease->Status(), PMCContractStatus::InProgress);
    EXPECT_FALSE(member->IsAvailable());
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
