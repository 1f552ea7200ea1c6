/*
 * Runs the attack on a rival from its offer to its payout. The start popup describes the fight,
 * the set-up takes the deployed units and stands an armed cast, and a tree of a single node then
 * offers one choice that starts the shooting after a short delay. A win is paid here straight into
 * the company's finances, without SettleContract, before the popup view is told to show the
 * result.
 */
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/state_machine/npc_character_state_machine.h"
#include "scripts/foundation/analytics_wrapper_service.h"
#include "scripts/popups/main_popup/main_popup_view.h"
#include "scripts/popups/model/action_studio_model.h"
#include "scripts/stage/action_studio.h"
#include "scripts/warlord/missions/active_missions.h"
#include "scripts/warlord/records/private_military_company.h"

namespace TOVRENNA_FILES::Scripts {

using engine::Object;

void ActiveMissionBattleAttack::LoadAndShowStartPopup()
{
    engine::Log("ActiveMissionBattleAttack: START POPUP");
    ShowStartPopup({.theme = "Battle Attack",
                    .title = "5 vs 5 Shootout",
                    .text = "Attack your rival and see who wins this fight!",
                    .startLabel = "Attack",
                    .icon = "Icons/Interactions/icon_interaction_warlord_battle",
                    .consequence = "My PMC has launched an attack at rival's base.",
                    .scenario = StageScenarios::InteractionWarlordContractRivalBattleAttack,
                    .risk = false,
                    .equipment = false});
}

void ActiveMissionBattleAttack::SetupAndStartScenario()
{
    // The order matters because || stops at the first failure: without units no cast is stood, and
    // either failure leaves the scenario with no tree and no next step scheduled.
    if (!TakeDeployedUnits() || !StandTheCast({.armed = true}))
        return;
    ShowNextStepLater(3);
    CreateSimplifiedScenarioTree();
    SetCurrentNode(rootNode);
}

void ActiveMissionBattleAttack::CreateSimplifiedScenarioTree()
{
    rootNode = std::make_shared<WarlordScenarioNode>(
        "You encounter an enemy outpost.", "What do you do?", std::vector<std::string>{"ATTACK!"},
        std::vector<Action>{[this] { Later(1, [this] { SoldiersAttacking(); }); }});
}

void ActiveMissionBattleAttack::LoadAndShowFinishPopup(bool isSuccess)
{
    UnsubscribeFromPopup();
    // A loss, or a mission without its contract record, skips the payment but still reaches the
    // event, the analytics and the finish popup below.
    if (isSuccess && missionOrContract) {
        const auto player = CharacterService::GET_MainCharacterData();
        if (const Ref<PrivateMilitaryCompany> company = player ? player->UniqueProfessionWarlordData() : nullptr) {
            // The one amount is passed to both totals, so a reward of 500 goes to the business
            // account as 500 and to the total income as 500. Saving comes last so that the file
            // holds both.
            const int64_t reward = missionOrContract->RewardValue();
            company->Finances()->IncreaseBankAccountBusiness(reward);
            company->Finances()->IncreaseTotalIncome(engine::Decimal(reward));
            CharacterService().SaveMainCharacterDataToFile();
        }
    }
    MainPopupController::MainPopupViewClosed.Raise();
    AnalyticsWrapperService::LogAnalyticsEvent("warlord_rival_attack");
    if (MainPopupView* view = engine::World::Find<MainPopupView>())
        view->ShowFinishMissionPopup(isSuccess);
}

} // namespace TOVRENNA_FILES::Scripts
