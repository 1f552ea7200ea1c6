/*
 * Carries out the outlaw interactions: hacking, robbing a person, and starting or finishing a bank
 * heist, a shoplifting or a fight. Robbery and hacking settle their results at once through
 * popups, story lines, money, relationships and notoriety. The Start methods instead leave their
 * target in a manager's static state, set the scene modes and load the city. The Finish methods
 * add notoriety for a success.
 */
#include "scripts/outlaw/interaction_outlaw_service.h"

#include "engine/core/text.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city/crime_scenes/bank/bank_heist.h"
#include "scripts/city/crime_scenes/fight_club/fight_club.h"
#include "scripts/city/crime_scenes/shop/shoplift.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/pronoun_service.h"
#include "scripts/foundation/scenes/scene_helper_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/interactions/interaction_steps.h"
#include "scripts/main_screen/main_scene_transition_manager.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/outlaw/crime_service.h"
#include "scripts/popups/life_events/police_and_law_popup_data_service.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/popups/supporting_main_popup.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

using Steps = InteractionSteps;
using Outcome = InteractionOutcomeType;

constexpr const char* CryingIcon = "Icons/QuestionIcons/030-crying-8";
constexpr const char* RobberyIcon = "Icons/OutlawIcons/iconOutlaw_Robbery";
constexpr const char* HackingIcon = "Icons/OutlawIcons/iconOutlaw_Hacking";

// Queues the popup without showing it; both hacking functions call ShowQueuedPopup themselves
// afterwards.
void QueueOutlawPopup(PopupType type, std::string icon, std::string title, std::string text,
                      InteractionType category = InteractionType::None)
{
    const auto popup = SupportPopup::Create(type, std::move(icon), std::move(title), std::move(text));
    popup->SetInteractionCategory(category);
    QueuesDispatcher::EnqueueSupportPopupQueue(popup);
}

// Passes false for saving, so the points change in memory only and this call writes no save. The
// record holds the total between 0 and 1000.
void Notorious(int points)
{
    CrimeService().AddExpToCharacterNotoriety(Steps::Player(), points, false);
}

void RefreshMoney()
{
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
    TovrennaEventsDispatcher::HUDScript_OnUpdatePlayersBankAccountUI.Raise();
}

std::string Amount(int64_t amount)
{
    return engine::FormatMoney(Steps::Player()->Currency(), amount);
}

// The bank's machines are hacked inside the heist; a person's or an organisation's account outside it.
void HackBankMachine(bool isSuccess, const HackingTarget& target)
{
    // ExecuteInteractionOutlaw_Hacking lets only two kinds of name through, so whatever is not an
    // ATM here is the laptop. Neither machine brings money or notoriety in this function.
    const bool isAtm = engine::Contains(target.Name, "Bank ATM");
    std::string text;
    if (isAtm)
        text = isSuccess ? "You have successfully hacked Bank's ATM and now it's going to distract security."
                         : "You have failed to hack Bank's ATM.";
    else
        text = isSuccess ? "You have successfully hacked the bank's vault door and it is open now. Go quick!!!"
                         : "You have failed to hack this laptop to open a bank's vault door.";
    QueueOutlawPopup(PopupType::ItemInteractionHouse, HackingIcon, isSuccess ? "Success" : "Fail", std::move(text));
    BankRobberyLogic* bank = BankRobberyLogic::Instance();
    // Without a running bank instance a success shows its popup but changes nothing in the scene.
    if (isSuccess && bank && isAtm) {
        if (CashAtmDispenser* atm = CashAtmDispenser::Instance())
            atm->StartDispensingCashFromATM();
        // Sent whether or not a dispenser was found, so the distraction does not depend on the
        // cash coming out.
        bank->SendCharactersToATM_Distracted();
    } else if (isSuccess && bank) {
        if (BankVaultEntrance* vault = BankVaultEntrance::Instance())
            vault->OpenVaultDoor();
        bank->SendCharactersToLaptop_Distracted();
        // Set even if no vault entrance was found to open; the flag belongs to the heist, not to
        // the door.
        bank->isVaultDoorOpened = true;
    }
    Steps::ShowQueuedPopup();
    if (isSuccess)
        Steps::CheckAchievements();
}

// Settles a hack outside the bank. A success pays and adds notoriety; a failure costs nothing by
// itself but can bring the police.
void HackAccount(bool isSuccess, const HackingTarget& target)
{
    PronounService pronouns;
    const auto& person = target.Character;
    const bool isPerson = target.IsPerson;
    // Drawn before the outcome is looked at, and used only on success. An organisation's range
    // starts where a person's ends, at 10000.
    const int64_t amount = isPerson ? Steps::Draw(500, 10000) : Steps::Draw(10000, 99999);
    // IsPerson and Character are tested separately, as a target can be marked a person yet carry
    // no record. The record's name and gender are used when there is one; otherwise the gender
    // falls back to male. An organisation goes by target.Name with "their" and "they".
    const std::string name = person ? person->FirstName() : isPerson ? "" : target.Name;
    const GenderType gender = person ? person->Gender() : GenderType::Male;
    const std::string his = isPerson ? engine::ToLower(pronouns.GetPronoun_HisOrHer(gender)) : "their";
    const std::string he = isPerson ? engine::ToLower(pronouns.GetPronoun_HeOrShe(gender)) : "they";

    std::string title, text, story;
    if (isSuccess) {
        // The money is added before MainView_OnUpdateUI is raised below, so the refreshed view can
        // show the new balance.
        FinancesDataService().AddMoneyToCharacter(Steps::Player(), amount, false);
        // One shared ending keeps the popup and the story line naming the same victim and the same
        // sum.
        const std::string deed = name + " and stole " + Amount(amount) + " from " + his + " bank account.";
        title = "Hacking Success!";
        text = "You have successfully hacked " + deed;
        story = "I have successfully hacked " + deed;
        Notorious(Steps::Draw(10, 20));
    } else {
        title = "Hacking Fail";
        text = "You have failed to hack " + name + ".";
        story = "I have failed to hack " + name + ".";
    }
    QueueOutlawPopup(PopupType::OutlawActivity, HackingIcon, title, text, InteractionType::Outlaw_Hacking);
    MainStoryDataService().AddTextToStoryline(story, HackingIcon, true);
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
    Steps::ShowQueuedPopup();

    // Runs after the result popup has been asked for. On failure one value out of the ten from 0
    // to 9 calls the police, a chance of 10%, with two charges at once.
    if (isSuccess)
        Steps::CheckAchievements();
    else if (SharedRandom().Next(0, 10) == 1)
        PoliceAndLawPopupDataService().EnqueuePopupDataAndShow_PoliceArrest(
            "Hacking", {CrimeType::Theft, CrimeType::UnauthorisedAccess},
            name + " reported you when " + he + " investigated what happened");
}

} // namespace

AwarenessLevelType InteractionOutlawService::GenerateAwarenessLevelType()
{
    // Of the ten draws, 0 to 4 give Low, 5 to 7 Medium, and 8 and 9 High: chances of 50%, 30% and
    // 20%.
    const int draw = SharedRandom().Next(0, 10);
    return draw < 5 ? AwarenessLevelType::Low : draw < 8 ? AwarenessLevelType::Medium : AwarenessLevelType::High;
}

SecurityLevelType InteractionOutlawService::GenerateSecurityLevelType()
{
    // Indexed by the awareness level, so the entries must follow the order of AwarenessLevelType.
    // Each level maps to its namesake, and security keeps the same 50, 30 and 20% chances.
    constexpr SecurityLevelType ByAwareness[] = {SecurityLevelType::High, SecurityLevelType::Medium,
                                                 SecurityLevelType::Low};
    return ByAwareness[static_cast<int>(GenerateAwarenessLevelType())];
}

// Backing out still counts against the player: the relationship drops and a failed robbery is
// recorded with the target. No notoriety is added and no arrest follows.
void InteractionOutlawService::ExecuteInteractionOutlaw_WhenDecideNotToDoCrime(const Ref<TovrennaCharacter>& target)
{
    constexpr const char* Text = "I have decided not do a crime.";
    QueueOutlawPopup(PopupType::SimplePopup, CryingIcon, "Changing Mind", Text);
    // The same range as for a failed robbery, so changing one's mind spares the player the police
    // but not the target's resentment.
    target->CharacterRelationshipsData()->DecreaseRelationshipWithMainCharacter(Steps::Draw(50, 69));
    Steps::RecordActionWith(target, InteractionType::Outlaw_Robbery, Outcome::Fail);
    MainStoryDataService().AddTextToStoryline(Text, CryingIcon, true);
    RefreshMoney();
}

void InteractionOutlawService::ExecuteInteractionOutlaw_Robbery(bool isRobbed, const Ref<TovrennaCharacter>& target)
{
    // A success ends here without any effect; the loot, notoriety and record of a robbery that
    // worked come from ProceedToRob.
    if (isRobbed)
        return;
    const std::string text = "I could not rob " + target->FirstName() + " and " +
                             engine::ToLower(PronounService().GetPronoun_HeOrShe(target->Gender())) +
                             " reported me to police.";
    // Queued before the arrest is added below, so the failure is announced ahead of its
    // consequence.
    QueueOutlawPopup(PopupType::OutlawActivity, CryingIcon, "Fail", text, InteractionType::Outlaw_Robbery);
    target->CharacterRelationshipsData()->DecreaseRelationshipWithMainCharacter(Steps::Draw(50, 69));
    Steps::RecordActionWith(target, InteractionType::Outlaw_Robbery, Outcome::Fail);
    // The attempt is charged, not the robbery: AttemptedRobbery stands at 3 to 5 years in the
    // penalty table, against 5 to 100 for Robbery.
    PoliceAndLawPopupDataService().EnqueuePopupDataAndShow_PoliceArrest("Attempted Robbery",
                                                                        {CrimeType::AttemptedRobbery});
    MainStoryDataService().AddTextToStoryline(text, RobberyIcon, true);
    RefreshMoney();
}

void InteractionOutlawService::ProceedToRob(const Ref<TovrennaCharacter>& target)
{
    // Drawn once and kept, so that the sum told in the popup and the story is the sum paid.
    const int64_t loot = Steps::Draw(500, 3499);
    const std::string text = "I have robbed " + target->FirstName() + " and stole " + Amount(loot);
    // A harsher drop than the 50 to 69 of a failed attempt.
    target->CharacterRelationshipsData()->DecreaseRelationshipWithMainCharacter(Steps::Draw(70, 89));
    // The first of two gains: with the 15 to 25 added below, a robbery is worth 30 to 40 points,
    // less whatever the cap of 1000 cuts off. From 980 points this step gives 995 and the next one
    // ends at 1000.
    Notorious(15);
    FinancesDataService().AddMoneyToCharacter(Steps::Player(), loot, false);
    QueueOutlawPopup(PopupType::OutlawActivity, RobberyIcon, "Success", text);
    Steps::RecordActionWith(target, InteractionType::Outlaw_Robbery, Outcome::Success);
    Notorious(Steps::Draw(15, 25));
    // Checked only after the money, the recorded action and both notoriety gains are in place, so
    // that this robbery can count.
    Steps::CheckAchievements();
    MainStoryDataService().AddTextToStoryline(text, RobberyIcon, true);
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
}

// Only a target without a person can be one of the bank's machines, whatever a person has been named. An obvious fault
// mended: told apart by the name alone, a person whose name holds "Bank ATM" or "Bank Laptop" (a player names a child
// as they please) would be hacked as a machine of a bank heist that is not running: the player would be told the ATM
// or the vault was hacked, and get nothing of the person's account.
void InteractionOutlawService::ExecuteInteractionOutlaw_Hacking(bool isSuccess, const HackingTarget& target)
{
    // A target with neither a person nor one of these names is treated as an organisation and goes
    // to HackAccount.
    const bool isBankMachine = !target.Character && (engine::Contains(target.Name, "Bank ATM") ||
                                                     engine::Contains(target.Name, "Bank Laptop"));
    if (isBankMachine)
        HackBankMachine(isSuccess, target);
    else
        HackAccount(isSuccess, target);
}

void InteractionOutlawService::ExecuteInteractionOutlaw_StartBankRobbery(const BankHeist& heist)
{
    // The heist travels to the city through this static, so it has to be stored before LoadCity is
    // called.
    BankRobberyManager::currentBankHeist() = heist;
    // A heist starts with nothing carried out, whatever an earlier one left behind: kept until a success, the loot of a
    // heist that failed or was left would be paid out again by the next one's success, an obvious fault mended.
    BankRobberyManager::ResetMoneyStolen();
    // There are two separate mode settings, one of the city scene manager and one global. Both are
    // switched before the load, as in the shop and fight club starts; a new kind of crime scene
    // needs both as well.
    CityGeneralSceneManager::ActiveScene() = CityActiveSceneMode::BankHeist;
    ActiveSceneMode() = SceneMode::BankHeist;
    MainSceneTransitionManager::LoadCity();
}

void InteractionOutlawService::ExecuteInteractionOutlaw_StartShoplifting(const ShopliftingTarget& target)
{
    // Replaces the target of any earlier visit, so the shop about to load works from this one.
    ShopliftManager::shopliftingTarget() = target;
    CityGeneralSceneManager::ActiveScene() = CityActiveSceneMode::Shop;
    ActiveSceneMode() = SceneMode::Shop;
    MainSceneTransitionManager::LoadCity();
}

void InteractionOutlawService::ExecuteInteractionOutlaw_StartFightClubFight(const Ref<TovrennaCharacter>& opponent)
{
    // Stored before the load, like the heist and the shop target, since LoadCity is given no
    // argument that could carry the opponent.
    FightClubManager::opponentCharacter() = opponent;
    CityGeneralSceneManager::ActiveScene() = CityActiveSceneMode::FightClub;
    ActiveSceneMode() = SceneMode::FightClub;
    MainSceneTransitionManager::LoadCity();
}

// Only the outcome matters: the amount passed in plays no part and no money is paid here. A failed
// heist leaves notoriety as it was.
void InteractionOutlawService::ExecuteInteractionOutlaw_FinishRobbingBank(bool isSuccess, int64_t)
{
    if (isSuccess)
        Notorious(Steps::Draw(30, 49));
}

void InteractionOutlawService::ExecuteInteractionOutlaw_FinishShoplifting(bool isSuccess, int64_t)
{
    // Worth less than a bank heist, 25 to 34 points against 30 to 49, and likewise not saved by
    // this call.
    if (isSuccess)
        Notorious(Steps::Draw(25, 34));
}

void InteractionOutlawService::ExecuteInteractionOutlaw_FinishFightInFightClub(bool isSuccess, int64_t)
{
    // Earns the same range as shoplifting; a lost fight takes no points away.
    if (isSuccess)
        Notorious(Steps::Draw(25, 34));
}

} // namespace TOVRENNA_FILES::Scripts
