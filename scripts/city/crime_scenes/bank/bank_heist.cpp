#include "scripts/city/crime_scenes/bank/bank_heist.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/run_wide.h"
#include "engine/core/text.h"
#include "engine/figure/figure.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/quest/message_bus.h"
#include "engine/render/follow_camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/window.h"
#include "scripts/character/avatar/character_generator_tovrenna.h"
#include "scripts/character/character_service.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/main_character.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/city/crime_scenes/shop/shoplift.h"
#include "scripts/city_scene/characters/equipped_item_in_hand_manager.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/combat/combat_agent.h"
#include "scripts/city_scene/combat/shooting_ai_script.h"
#include "scripts/city_scene/components/small_components.h"
#include "scripts/city_scene/interaction/interaction_object.h"
#include "scripts/city_scene/interaction/item_interaction.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/foundation/animation_constants.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/scenes/scene_helper_service.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/outlaw/crime_service.h"
#include "scripts/outlaw/interaction_outlaw_service.h"
#include "scripts/outlaw/outlaw_targets.h"
#include "scripts/outlaw/popups/hacking_popup.h"
#include "scripts/popups/life_events/police_and_law_popup_data_service.h"
#include "scripts/popups/model/popups.h"
#include "scripts/progression/achievements_service.h"

#include <algorithm>
#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {

using engine::Object;
using engine::Vec3;

namespace {

constexpr const char* HeistIcon = "Icons/OutlawIcons/iconOutlaw_BankRobbery";
constexpr const char* HackingIcon = "Icons/OutlawIcons/iconOutlaw_Hacking";
constexpr const char* RobberyIcon = "Icons/OutlawIcons/iconOutlaw_Robbery";
// The bank is the game's own; no real bank's name stands over its door.
constexpr const char* BankName = "Crestmoor Savings";

auto& Random()
{
    return ProbabilityAndRandomizerService::RandomizerRandom();
}

std::string Currency()
{
    const auto life = CharacterService::GET_MainCharacterData();
    return life ? life->Currency() : "$";
}

std::string Cash(int64_t amount)
{
    return engine::FormatMoney(Currency(), amount);
}

struct HeistState {
    int64_t moneyStolen = 0;
    std::optional<BankHeist> currentBankHeist;
};

// A tap on a stack of notes takes it, in the bank or, as one of its goods, in a shop; a tap on the van asks whether
// to leave.
const ItemInteraction::Branch Stacks({.order = ItemInteraction::Order::MoneyStack,
                                      .tag = "Item",
                                      .nameHas = {"MoneyStack"},
                                      .run = [](ItemInteraction&, Object& stack) {
                                          if (SceneHelperService().IfScene_Shoplifting()) {
                                              if (ShopliftManager* shop = ShopliftManager::Instance())
                                                  shop->StealItem(stack);
                                          } else if (SceneHelperService().IfScene_BankHeist()) {
                                              if (BankRobberyLogic* bank = BankRobberyLogic::Instance())
                                                  bank->TakeMoney(stack);
                                          }
                                      }});
const ItemInteraction::Branch Van({.order = ItemInteraction::Order::EscapeVanCar,
                                   .tag = "Item",
                                   .nameHas = {"EscapeVanCar"},
                                   .run = [](ItemInteraction&, Object&) {
                                       if (BankRobberyLogic* bank = BankRobberyLogic::Instance())
                                           bank->UseEscapeVan();
                                   }});

bool IsPlayer(const engine::Collider& collider)
{
    return collider.Owner().Tag() == "Player";
}

} // namespace

// The plan popup -------------------------------------------------------------------------------------------------

const std::vector<std::string>& BankRobberyPopupView::HeistPlans()
{
    static const std::vector<std::string> _heistPlans = [] {
        std::vector<std::string> labels;
        for (const BankHeistPlanType plan : {BankHeistPlanType::HackTerminalToGetAccess, BankHeistPlanType::ShootOut,
                                             BankHeistPlanType::StealAccessCard, BankHeistPlanType::HideInsideBank,
                                             BankHeistPlanType::HackCashMachineToDistractSecurity})
            labels.push_back(TovrennaUtilities::SplitCamelCase(engine::NameOf(plan)));
        return labels;
    }();
    return _heistPlans;
}

// The frame initialises the popup and lays out its cells in one step, so the bank is drawn just before it; nothing is
// shown in between, and the lines are filled at once after.
void BankRobberyPopupView::Start()
{
    const int money = Random().Next(100000, 10000001);
    const EmployeeMoraleType morale = BankRobberyLogic::GenerateEmployeeMoraleType();
    const SecurityLevelType security = HackingDataService().GenerateHackingSecurityLevelType(false);
    _bankHeist.emplace(BankName, engine::Decimal(money), morale, security, BankHeistPlanType::None);
    // Each plan's cell shows its whole label and nothing more.
    std::vector<Cell> cells;
    for (const std::string& plan : HeistPlans())
        cells.push_back({plan, "", nullptr});
    Open({.title = "Bank Robbery", .icon = HeistIcon, .button = "Start Robbery", .dashedLines = 0}, std::move(cells));
    SetDetailLine(1, engine::NameOf(security));
    SetDetailLine(2, Cash(money));
    SetDetailLine(3, engine::NameOf(morale));
    SetDetailLine(4, "30-50 XP");
}

void BankRobberyPopupView::CellSelected(int index)
{
    _scrollViewText = HeistPlans().at(index);
}

// The first plan whose label is the chosen one; with none chosen the plan stays None.
void BankRobberyPopupView::StartBankRobberyBtnClicked()
{
    // The frame follows a click at the end of its frame; a press in that same frame still finds the clicked label.
    if (const auto ticked = Ticked())
        CellSelected(*ticked);
    for (const BankHeistPlanType plan : engine::EnumValues<BankHeistPlanType>())
        if (plan != BankHeistPlanType::None &&
            TovrennaUtilities::SplitCamelCase(engine::NameOf(plan)) == _scrollViewText) {
            _bankHeist->SetBankHeistPlan(plan);
            break;
        }
    InteractionOutlawService().ExecuteInteractionOutlaw_StartBankRobbery(*_bankHeist);
    Owner().Destroy();
}

// The robbery manager ----------------------------------------------------------------------------------------------

BankRobberyManager* BankRobberyManager::Instance()
{
    return engine::World::Find<BankRobberyManager>();
}

int64_t& BankRobberyManager::moneyStolen()
{
    return engine::RunWide<HeistState>().moneyStolen;
}

std::optional<BankHeist>& BankRobberyManager::currentBankHeist()
{
    return engine::RunWide<HeistState>().currentBankHeist;
}

void BankRobberyManager::Start()
{
    isTimerRunning = false;
    currentBankHeistInUse.emplace(BankName, engine::Decimal(10000000), EmployeeMoraleType::Fanatic,
                                  SecurityLevelType::High, BankHeistPlanType::None);
    engine::Log(currentBankHeistInUse->BankHeistPlan() == BankHeistPlanType::ShootOut
                    ? "This bank's heist plan is: SHOOT OUT!"
                    : "This bank's heist plan is: something else!");
    // The HUD's bank panel is a template of its own, spawned over the bank, and its labels are bound by their names
    // as every view binds its widgets, rather than by their places among the panel's children.
    engine::Canvas& panel = engine::Canvas::Spawn(PanelPath, &Owner());
    panel.SetSortOrder(0);
    moneyStolenTxt = panel.Find("MoneyStolenText");
    policeArriveInTimeTxt = panel.Find("PoliceTimeText");
    hideTimerHolder = panel.Find("HideTimer");
    hideTimerCountdownText = panel.Find("HideCountdownText");
    hideTimerDisplayText = panel.Find("HideDisplayText");
    hideTimerBar = panel.Find("HideTimerBar");
    hideTimerHolder.SetVisible(false);
}

void BankRobberyManager::AddMoneyToMoneyStolen(int64_t addMoney)
{
    moneyStolen() += addMoney;
    DisplayMoneyStolen();
}

void BankRobberyManager::DisplayMoneyStolen() const
{
    if (moneyStolenTxt)
        moneyStolenTxt.SetText(Cash(moneyStolen()));
}

void BankRobberyManager::ActivatePoliceTimer()
{
    timeRemaining = static_cast<float>(Random().Next(10, 31));
    isTimerRunning = true;
}

std::string BankRobberyManager::PoliceClock(float timeToDisplay)
{
    // A frame longer than a second could take the time below -1; the clock never reads less than 00:00.
    const float t = std::max(timeToDisplay + 1, 0.f);
    const int minutes = static_cast<int>(std::floor(t / 60));
    const int seconds = static_cast<int>(std::floor(std::fmod(t, 60.f)));
    return fmt::format("{:02}:{:02}", minutes, seconds);
}

void BankRobberyManager::DisplayTime(float timeToDisplay) const
{
    if (policeArriveInTimeTxt)
        policeArriveInTimeTxt.SetText(PoliceClock(timeToDisplay));
}

void BankRobberyManager::LateUpdate()
{
    if (!isTimerRunning)
        return;
    if (timeRemaining > 0) {
        timeRemaining -= engine::Clock::DeltaTime();
        // The frame that spends the last second overshoots zero, and the clock reads 00:00 from then on.
        DisplayTime(timeRemaining);
        return;
    }
    engine::Log("Time has run out!");
    isTimerRunning = false;
    timeRemaining = 0;
    if (BankRobberyLogic* bank = BankRobberyLogic::Instance())
        bank->ActivatePolice();
}

void BankRobberyManager::DisplayTimerToHide()
{
    hideTimerHolder.SetVisible(true);
    StartRoutine(StartCountDown());
}

void BankRobberyManager::HideTimerToHideAndStopMission()
{
    countDownTime = maxTime = 0;
    startCountDown = false;
    hideTimerHolder.SetVisible(false);
}

Routine BankRobberyManager::RemoveWeapon()
{
    co_await engine::Seconds(3);
    if (auto* hand = engine::World::Find<EquippedItemInHandManager>())
        hand->UnequipWeapon();
}

Routine BankRobberyManager::StartCountDown()
{
    startCountDown = true;
    countDownTime = maxTime = static_cast<float>(Random().Next(15, 26));
    while (countDownTime > 0) {
        if (!startCountDown) {
            countDownTime = 0;
            break;
        }
        hideTimerCountdownText.SetText(std::to_string(static_cast<int>(countDownTime)));
        co_await engine::Seconds(1);
        countDownTime -= 1;
        hideTimerBar.SetValue(maxTime > 0 ? std::clamp(countDownTime / maxTime, 0.f, 1.f) : 0.f);
        if (countDownTime >= 4 && countDownTime <= 5) {
            if (auto* toilet = engine::World::Find<BankHideInside>())
                toilet->TurnOffLights();
            if (BankRobberyLogic* bank = BankRobberyLogic::Instance())
                bank->SendCharactersHome();
        }
    }
    hideTimerCountdownText.SetText("0");
    hideTimerDisplayText.SetText("GO!!!");
    if (auto* toilet = engine::World::Find<BankHideInside>())
        toilet->hasStartedHideMission = true;
    After(2, [this] { hideTimerHolder.SetVisible(false); });
}

// The vault door and the cash machine ------------------------------------------------------------------------------

// The scene's own door, found among its objects as the engine finds any: without one the caller does nothing, as it
// would with a stand-in that has no links into the scene.
BankVaultEntrance* BankVaultEntrance::Instance()
{
    return engine::World::Find<BankVaultEntrance>();
}

void BankVaultEntrance::OpenVaultDoor()
{
    if (anim && !isOpen) {
        anim->SetBool(AnimationConstants::AnimationParameterHashName::ObjectAnimation::BoolIsOpenVault, true);
        // The way into the strong room is open once the door has swung.
        After(1.5f, [floor = Handle<engine::NavSurface>(Owner().GetInParents<engine::NavSurface>())] {
            if (floor)
                floor->Invalidate();
        });
    }
    // Reaching the strong room is what the boss's job asks for.
    if (!std::exchange(isOpen, true))
        engine::MessageBus::Send("Found", "Vault");
    StartRoutine(Alarm());
    if (sirenLights)
        sirenLights->SetActive(true);
    if (bankRobberyManager)
        bankRobberyManager->ActivatePoliceTimer();
}

void BankVaultEntrance::Start()
{
    if (bankVaultEntranceObj)
        anim = bankVaultEntranceObj->Get<engine::Animator>();
    bankRobberyManager = engine::World::Find<BankRobberyManager>();
}

Routine BankVaultEntrance::Alarm()
{
    co_await engine::Seconds(0.3f);
    if (alarmSound)
        SoundService::Instance().PlaySoundFromGameObjectAudioSource_Loop(alarmSound.Get());
}

// Found among the scene's objects as the door is; without a cash machine the caller does nothing.
CashAtmDispenser* CashAtmDispenser::Instance()
{
    return engine::World::Find<CashAtmDispenser>();
}

Routine CashAtmDispenser::Dispense()
{
    while (totalCount < MostBundles) {
        const float wait = ProbabilityAndRandomizerService().GetRandomizedFloatBetweenTwoFloats(0.3f, 1);
        const float x = ProbabilityAndRandomizerService().GetRandomizedFloatBetweenTwoFloats(1, 3);
        const float y = ProbabilityAndRandomizerService().GetRandomizedFloatBetweenTwoFloats(1, 3);
        co_await engine::Seconds(wait);
        if (Object* bundle = engine::Prefab::Spawn(cashAtm)) {
            bundle->SetPosition(Owner().Position());
            bundle->SetRotation(Owner().Rotation());
            // The push is (x, y, 0) as it stands: the bank is built unturned, so x points out of the machine's face
            // into the hall. The mouth's turn is only how the bundle lies.
            if (auto* body = bundle->Get<engine::RigidBody>())
                body->AddForce(Vec3(x, y, 0));
        }
        ++totalCount;
    }
}

// The bank's logic -------------------------------------------------------------------------------------------------

// The running bank stands for a static that the component fills when it is made, with a placeholder before it: our
// engine layer finds the component in the scene, and with no bank there every caller reads it empty and does nothing,
// as a call on a placeholder without scene links would.
BankRobberyLogic* BankRobberyLogic::Instance()
{
    return engine::World::Find<BankRobberyLogic>();
}

EmployeeMoraleType BankRobberyLogic::GenerateEmployeeMoraleType()
{
    return static_cast<EmployeeMoraleType>(4 - Random().Next(0, 5));
}

Object* BankRobberyLogic::FindPlayerObject()
{
    const auto* player = engine::World::Find<PlayerCharacter>();
    return player ? &player->GetPlayerObject() : nullptr;
}

void BankRobberyLogic::Start()
{
    playerObj = FindPlayerObject();
    bankRobberyManager = engine::World::Find<BankRobberyManager>();
    bankManagerCharacterAI = engine::World::Find<BankManagerCharacterAI>();
    StartRoutine(PlaceAndArmGuard());
    DressStaff();
}

// Each of the four is a man of one of the country's peoples, drawn afresh; the visitor alone is not in a suit.
void BankRobberyLogic::DressStaff() const
{
    NationalityDataService nationalities;
    const auto life = CharacterService::GET_MainCharacterData();
    const auto races =
        nationalities.GetRacesPerCountryCode(life ? life->CharacterCountryData()->CountryCode() : CountryCodeType{});
    CharacterGeneratorTovrenna generator;
    for (const Handle<Object>& person :
         {bankManagerCharacter, bankEmployeeCharacter, bankVisitorCharacter, bankReceptionCharacter}) {
        if (!person)
            continue;
        person->SetActive(true);
        if (auto* npc = person->Get<NPCCharacter>(); npc && npc->Customization) {
            Look look = npc->Customization->Setup();
            generator.GenerateRandomCharacterBody(look, GenderType::Male,
                                                  nationalities.AssignRandomRaceTypeFromRacesTypes(races));
            if (person == bankVisitorCharacter)
                generator.GenerateClothesForCharacterNEW(look, GenderType::Male, false, false);
            else
                generator.CreateOutfit_ManSuit(look, GenderType::Male);
            npc->Customization->Apply(look);
        }
        if (auto* agent = person->Get<CombatAgent>()) {
            agent->SetPassive();
            agent->ClearTarget();
        }
    }
}

void BankRobberyLogic::PlacePlayer()
{
    if (Object* player = playerObj.Get(); player && playerPosObj) {
        auto* agent = player->Get<engine::NavAgent>();
        if (agent)
            agent->SetEnabled(false);
        player->SetPosition(playerPosObj->Position());
        if (agent)
            agent->SetEnabled(true);
    }
}

Routine BankRobberyLogic::PlaceAndArmGuard()
{
    co_await engine::Seconds(2);
    PlacePlayer();
    if (!guardByVault)
        co_return;
    guardByVault->SetActive(true);
    if (auto* shooter = guardByVault->Get<ShootingAIScript>())
        shooter->SwitchToPistolGun();
    if (auto* agent = guardByVault->Get<CombatAgent>()) {
        agent->SetPassive();
        agent->ClearTarget();
    }
}

void BankRobberyLogic::TakeMoney(Object& obj)
{
    const Object* player = playerObj.Get();
    // An obvious fault mended: a stack tapped again while its pick-up plays out would add its share a second time, so
    // a stack once taken counts no more; nor does one taken after the heist has ended, whose loot is already counted.
    const auto taken = [&obj](const Handle<Object>& stack) { return stack.Get() == &obj; };
    if (ended || !player || std::ranges::any_of(takenStacks, taken) ||
        glm::distance(obj.Position(), player->Position()) >= 2)
        return;
    BankRobberyManager* manager = bankRobberyManager.Get();
    if (!manager || !manager->currentBankHeistInUse)
        return;
    takenStacks.emplace_back(obj);
    const engine::Decimal share = manager->currentBankHeistInUse->MoneyInTheVault() / engine::Decimal(51);
    // The stack's display rises with what it held and chimes; the notes go as soon as they are taken.
    const std::vector<Object*> children = obj.Children();
    if (auto* pickup = children.empty() ? nullptr : children.front()->Get<PickupItem>())
        pickup->ShowAnimationAndDestroyItem("+" + Cash(share.ToNearestInt64()), "");
    if (auto* collider = obj.Get<engine::Collider>())
        collider->SetEnabled(false);
    obj.DestroyAfter(1.1f);
    manager->AddMoneyToMoneyStolen(share.ToInt64());
}

void BankRobberyLogic::TakeVaultAccessCard(Object& obj)
{
    playerObj = FindPlayerObject();
    const Object* player = playerObj.Get();
    // Once the heist has ended the card is no use, and a take under the manager's eyes then kicks nobody out (Begin).
    if (ended || !player || glm::distance(obj.Position(), player->Position()) >= 2)
        return;
    if (auto* pickup = obj.Get<PickupItem>())
        pickup->ShowAnimationAndDestroyItem("+1 Access Card", "");
    if (bankManagerCharacterAI && bankManagerCharacterAI->doesSeePlayerStealingNow)
        return ShowKickOutBankPopup();
    if (BankRobberyManager* manager = BankRobberyManager::Instance(); manager && manager->currentBankHeistInUse) {
        manager->currentBankHeistInUse->SetHasVaultAccessCard(true);
    }
}

void BankRobberyLogic::Hack(std::string name) const
{
    VibrationService::Instance().VibrateHaptic();
    const HackingDataService hacking;
    const SecurityLevelType security = hacking.GenerateHackingSecurityLevelType(true);
    const HackingDeviceType device = hacking.GenerateHackingDeviceType(true);
    const HackingGainsType gains = hacking.GenerateHackingGainsType(true);
    const int skill = hacking.GenerateHackingSkillValueRequired(true, security);
    HackingPopupController(
        HackingTarget(std::move(name), "-", device, gains, security, SkillType::Programming, skill, {}))
        .SetupControllerAndSpawnView();
}

// The bank's dialogs lie over every screen: our engine layer's dialog box is not made under a canvas of the scene, so
// the machines and the van need no transform to find its parent.
void BankRobberyLogic::InteractWith_ATM()
{
    ConfirmDialogUI::Ask({.Title = "ATM",
                          .Message = "Do you want to hack this ATM?",
                          .icon = HackingIcon,
                          .PositiveButtonClickAction = [this] { Hack("Bank ATM"); },
                          .NegativeButtonClickAction = [] { VibrationService::Instance().VibrateHaptic(); }});
}

void BankRobberyLogic::InteractWith_Computer()
{
    ConfirmDialogUI::Ask({.Title = "Laptop",
                          .Message = "Do you want to hack bank's vault through this computer?",
                          .icon = HackingIcon,
                          .PositiveButtonClickAction = [this] { Hack("Bank Laptop"); },
                          .NegativeButtonClickAction = [] { VibrationService::Instance().VibrateHaptic(); }});
}

void BankRobberyLogic::InteractWith_VaultCardScanner()
{
    if (isVaultDoorOpened)
        return;
    const BankRobberyManager* manager = bankRobberyManager.Get();
    if (!manager || !manager->currentBankHeistInUse || !manager->currentBankHeistInUse->HasVaultAccessCard())
        return SupportPopup().LoadAndShowSupportPopupInfo("Card Required", "Vault's access card required.");
    ConfirmDialogUI::Ask(
        {.Title = "Vault Access",
         .Message = "Do you want to open this vault? \nThis will trigger the alarm and police will arrive very soon.",
         .icon = HackingIcon,
         .PositiveButtonClickAction =
             [self = Handle<BankRobberyLogic>(this)] {
                 VibrationService::Instance().VibrateHaptic();
                 if (!self || self->isVaultDoorOpened)
                     return;
                 if (BankVaultEntrance* vault = BankVaultEntrance::Instance())
                     vault->OpenVaultDoor();
                 self->isVaultDoorOpened = true;
                 if (auto* player = engine::World::Find<PlayerCharacter>())
                     if (auto* bar = player->Owner().GetInChildren<InteractionProgressBar>())
                         bar->ActivateProgressBar(1);
             },
         .NegativeButtonClickAction = [] { VibrationService::Instance().VibrateHaptic(); }});
}

// Getting into the van is walking out: paid with loot, asked with none.
void BankRobberyLogic::UseEscapeVan()
{
    ConfirmDialogUI::Ask({.Title = "Escape Van",
                          .Message = "Do you want to escape now?",
                          .icon = RobberyIcon,
                          .PositiveButtonClickAction =
                              [self = Handle<BankRobberyLogic>(this)] {
                                  VibrationService::Instance().VibrateHaptic();
                                  if (self)
                                      self->LeaveThroughTheDoor();
                              },
                          .NegativeButtonClickAction = [] { VibrationService::Instance().VibrateHaptic(); }});
}

void BankRobberyLogic::LeaveThroughTheDoor()
{
    if (BankRobberyManager::GetStolenMoneyValue() < 1)
        ShowQuitPopup();
    else
        ShowSuccessPopup();
}

void BankRobberyLogic::ActivatePolice()
{
    for (const Handle<Object>& car : {policeCar_1, policeCar_2, policeCarArmored_1})
        if (car)
            car->SetActive(true);
    isSendPoliceCarsActiveCar1 = isSendPoliceCarsActiveCar2 = true;
}

void BankRobberyLogic::LateUpdate()
{
    if (isSendPoliceCarsActiveCar1 && policeCar_1)
        DrivePoliceCar(*policeCar_1, Owner().ToWorld(policeCarStop_1), isSendPoliceCarsActiveCar1,
                       {policeOfficer_1, policeOfficer_3});
    if (isSendPoliceCarsActiveCar2 && policeCar_2)
        DrivePoliceCar(*policeCar_2, Owner().ToWorld(policeCarStop_2), isSendPoliceCarsActiveCar2,
                       {policeOfficer_4, policeOfficer_5});
    CheckOfficersReachPlayer();
}

// The way to the stop is taken on the road, an obvious fault mended: measured and faced through the height as well, a
// car whose body rides above or below the stop's mark on the ground would tip its nose toward it and could stay a metre
// off it for good, circling the stop and never letting its officers out.
void BankRobberyLogic::DrivePoliceCar(Object& car, Vec3 stop, bool& isDriving, std::array<Handle<Object>, 2> officers)
{
    Vec3 way = stop - car.Position();
    way.y = 0;
    if (glm::length(way) > 0.01f)
        car.LookAt(car.Position() + way);
    if (glm::length(way) < 1) {
        isDriving = false;
        After(1, [this, officers] {
            for (const Handle<Object>& man : officers)
                if (man) {
                    man->SetActive(true);
                    if (auto* agent = man->Get<CombatAgent>())
                        agent->SetAggressive(playerObj.Get());
                }
        });
        return;
    }
    car.SetPosition(car.Position() + glm::normalize(way) * policeCarApproachSpeed * engine::Clock::DeltaTime());
}

// An officer brought by the alarm who reaches the player ends the heist in an arrest.
void BankRobberyLogic::CheckOfficersReachPlayer()
{
    const Object* player = playerObj.Get();
    if (ended || !player)
        return;
    for (const Handle<Object>& officer : {policeOfficer_1, policeOfficer_3, policeOfficer_4, policeOfficer_5})
        if (officer && officer->IsActiveInScene() && glm::distance(officer->Position(), player->Position()) < 1.6f)
            return ShowFailPopup();
}

void BankRobberyLogic::SendCharacterToPosition(Handle<Object> characterObj, Vec3 destination, float waitTime)
{
    if (!characterObj)
        return;
    After(waitTime, [characterObj, destination] {
        if (!characterObj)
            return;
        auto* agent = characterObj->Get<CombatAgent>();
        if (agent && characterObj->Get<engine::NavAgent>())
            agent->GoTo(destination);
    });
}

void BankRobberyLogic::SendCharactersToATM_Distracted()
{
    SendCharacterToPosition(guardByVault, Owner().ToWorld(spots.guardAtAtm), 2);
    SendCharacterToPosition(bankManagerCharacter, Owner().ToWorld(spots.managerAtAtm), 2);
}

void BankRobberyLogic::SendCharactersToLaptop_Distracted()
{
    SendCharacterToPosition(guardByVault, Owner().ToWorld(spots.guardAtLaptop), 2);
    SendCharacterToPosition(bankManagerCharacter, Owner().ToWorld(spots.managerAtLaptop), 2);
}

void BankRobberyLogic::SendCharactersHome()
{
    const std::array<Handle<Object>, 5> everyone = {guardByVault, bankManagerCharacter, bankEmployeeCharacter,
                                                    bankReceptionCharacter, bankVisitorCharacter};
    for (const Handle<Object>& person : everyone)
        SendCharacterToPosition(person, Owner().ToWorld(spots.home), 2);
    for (const Handle<Object>& person : everyone)
        After(6, [person] {
            if (person)
                person->Destroy();
        });
}

// An obvious fault mended: the door can be crossed again, or the van taken, while an ending's dialog is up, and each
// would pay the loot once more or stack a second ending on the first.
bool BankRobberyLogic::Begin()
{
    return !std::exchange(ended, true);
}

void BankRobberyLogic::ShowKickOutBankPopup()
{
    if (!Begin())
        return;
    ConfirmDialogUI::Ask({.Title = "What Are You Doing?",
                          .Message = "You have been kicked out of the bank because you have tried to steal the "
                                     "bank's money vault access card.",
                          .PositiveButtonText = "Ok",
                          .NegativeButtonText = "",
                          .PositiveButtonClickAction = [] {
                              VibrationService::Instance().VibrateHaptic();
                              HUDScript::BackToMainScene();
                          }});
}

// Asking ends nothing: the player may turn back inside.
void BankRobberyLogic::ShowQuitPopup()
{
    if (ended)
        return;
    ConfirmDialogUI::Ask({.Title = "Nothing Stolen",
                          .Message = "Do you want to leave?",
                          .PositiveButtonText = "Ok",
                          .PositiveButtonClickAction = [self = Handle<BankRobberyLogic>(this)] {
                              if (self && self->Begin())
                                  HUDScript::BackToMainScene();
                          }});
}

void BankRobberyLogic::ShowSuccessPopup()
{
    if (Begin())
        StartRoutine(Succeed());
}

void BankRobberyLogic::ShowFailPopup()
{
    if (Begin())
        StartRoutine(Fail());
}

Routine BankRobberyLogic::Succeed()
{
    const int64_t stolen = BankRobberyManager::GetStolenMoneyValue();
    const int64_t cash = bankRobberyManager && stolen != 0 ? stolen : 1000;
    const int points = Random().Next(30, 51);
    const auto life = CharacterService::GET_MainCharacterData();
    FinancesDataService().AddMoneyToCharacter(life, cash, true);
    co_await engine::Seconds(1);
    CrimeService().AddExpToCharacterNotoriety(life, points, false);
    MainStoryDataService().AddTextToStoryline(
        fmt::format("I have successfully robbed a bank for a cash value of {}!", Cash(cash)), HeistIcon, true);
    ConfirmDialogUI::Ask(
        {.Title = "Heist Complete!",
         .Message = fmt::format(
             "Congratulations! You have successfully robbed a bank for a cash value of {}! \n +{} Notoriety XP",
             Cash(cash), points),
         .PositiveButtonText = "Ok",
         .NegativeButtonText = "",
         .PositiveButtonClickAction = [self = Handle<BankRobberyLogic>(this)] {
             // The loot has been paid: the heist's total starts again from nothing.
             if (self && self->bankRobberyManager)
                 BankRobberyManager::ResetMoneyStolen();
             HUDScript::BackToMainScene();
         }});
}

Routine BankRobberyLogic::Fail()
{
    co_await engine::Seconds(1);
    PoliceAndLawPopupDataService().EnqueuePopupDataAndShow_PoliceArrest("Bank Robbery (Theft)",
                                                                        {CrimeType::Theft, CrimeType::Robbery});
    MainStoryDataService().AddTextToStoryline(
        "The police caught me inside the bank I was robbing, before I could get away with the money.", HeistIcon, true);
    HUDScript::TellAndGoBack("You Got Noticed!",
                             "The alarm brought the police, and an officer has caught you inside the bank.", "");
}

// The watchers, the toilet and the door ----------------------------------------------------------------------------

void BankManagerCharacterAI::Start()
{
    if (const auto* figure = engine::World::Find<PlayerCharacter>())
        player = figure->GetPlayerObject();
}

void BankManagerCharacterAI::LateUpdate()
{
    if (!doesNeedToStartSearching) {
        if (std::exchange(hasStoppedSearching, false)) {
            if (exclamationAlert)
                exclamationAlert->SetActive(false);
            if (lineOfSightAngle)
                lineOfSightAngle->SetActive(false);
            doesSeePlayerStealingNow = false;
        }
        return;
    }
    if (lineOfSightAngle)
        lineOfSightAngle->SetActive(true);
    if (!player)
        return;
    Object& self = Owner();
    const Vec3 d = player->Position() - self.Position();
    if (glm::length(d) < visDist && engine::AngleBetween(d, self.Forward()) < visAngle) {
        // Straight above or below the manager the way to the player has no direction on the ground, and a turn
        // toward no direction would swing the manager to face the world's forward; the manager keeps facing as he is.
        if (glm::length(Vec3(d.x, 0, d.z)) > 1e-4f)
            self.SetRotation(glm::slerp(self.Rotation(), engine::LookRotation({d.x, 0, d.z}),
                                        std::min(1.f, engine::Clock::DeltaTime() * rotationSpeed)));
        if (glm::length(Vec3(d.x, 0, d.z)) > shootDist) {
            state = "RUNNING";
            doesSeePlayerStealingNow = true;
        }
    } else {
        state = "IDLE";
        doesSeePlayerStealingNow = false;
    }
    if (state == "RUNNING")
        hasNoticedPlayer = hasShownAlert = true;
    else if (!hasShownAlert)
        return;
    if (exclamationAlert)
        exclamationAlert->SetActive(true);
    hasShownAlert = false;
    if (std::exchange(hasSentMessageToCallPopup, false)) {
        engine::Log("Has noticed player!!!");
        doesSeePlayerStealingNow = true;
    }
}

void BankHideInside::TurnOffLights() const
{
    if (sunLight)
        if (auto* light = sunLight->Get<engine::Light>())
            light->SetEnabled(false);
    for (const Handle<Object>& lamp : lights)
        if (lamp)
            lamp->SetActive(true);
}

void BankHideInside::ShowStartHidePopup() const
{
    ConfirmDialogUI::Ask({.Title = "Hide Inside",
                          .Message = "Do you want to hide inside a toilet and wait until all employees are gone home?",
                          .PositiveButtonClickAction = [manager = bankRobberyManager] {
                              if (manager)
                                  manager->DisplayTimerToHide();
                          }});
}

void BankHideInside::Start()
{
    bankRobberyManager = engine::World::Find<BankRobberyManager>();
}

void BankHideInside::OnEnable()
{
    engine::Collider* trigger = Owner().Get<engine::Collider>();
    if (!trigger)
        return;
    trigger->TriggerEntered.Subscribe(WhileEnabled(), [this](const Handle<engine::Collider>& other) {
        if (!other || !IsPlayer(*other) || hasStartedHideMission || hasEntered)
            return;
        hasEntered = true;
        engine::Log(other->Owner().Tag());
        ShowStartHidePopup();
    });
    trigger->TriggerLeft.Subscribe(WhileEnabled(), [this](const Handle<engine::Collider>& other) {
        if (!other || !IsPlayer(*other) || hasStartedHideMission)
            return;
        hasEntered = false;
        if (bankRobberyManager)
            bankRobberyManager->HideTimerToHideAndStopMission();
    });
}

void ExitBankRobbery::OnEnable()
{
    engine::Collider* trigger = Owner().Get<engine::Collider>();
    if (!trigger)
        return;
    trigger->TriggerEntered.Subscribe(WhileEnabled(), [this](const Handle<engine::Collider>& other) {
        engine::Log("entered");
        if (!other || !hasEnteredTrigger)
            return;
        if (IsPlayer(*other)) {
            engine::Log("entered player");
            if (BankRobberyLogic* bank = BankRobberyLogic::Instance())
                bank->LeaveThroughTheDoor();
        }
        hasEnteredTrigger = false;
        StartRoutine(Rearm());
    });
    trigger->TriggerLeft.Subscribe(WhileEnabled(), [this](const Handle<engine::Collider>& other) {
        if (other && IsPlayer(*other))
            hasEnteredTrigger = true;
    });
}

Routine ExitBankRobbery::Rearm()
{
    co_await engine::Seconds(2);
    hasEnteredTrigger = true;
}

} // namespace TOVRENNA_FILES::Scripts
