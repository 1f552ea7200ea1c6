#pragma once

#include "engine/animation/animator.h"
#include "engine/core/decimal.h"
#include "engine/ui/widget.h"
#include "scripts/outlaw/crime_types.h"
#include "scripts/outlaw/popups/crime_popup_view.h"

#include <array>

namespace TOVRENNA_FILES::Scripts {

class BankManagerCharacterAI;

// How staff feel about their work, from devoted to working against it.
NAMED_ENUM(EmployeeMoraleType, Fanatic, High, Medium, Low, Sabotaging);

NAMED_ENUM(BankHeistPlanType, HackTerminalToGetAccess, ShootOut, SocialEngineering, StealAccessCard,
           HackCashMachineToDistractSecurity, HideInsideBank, AllIn, None);

// One bank to rob. Only the plan and the card can change once it is made.
class BankHeist {
public:
    BankHeist(std::string bankName, engine::Decimal moneyInTheVault, EmployeeMoraleType employeeMorale,
              SecurityLevelType securityLevel, BankHeistPlanType plan)
        : bankName(std::move(bankName)), moneyInTheVault(moneyInTheVault), employeeMorale(employeeMorale),
          securityLevel(securityLevel), bankHeistPlan(plan)
    {}

    const std::string& BankName() const { return bankName; }
    const engine::Decimal& MoneyInTheVault() const { return moneyInTheVault; }
    EmployeeMoraleType EmployeeMorale() const { return employeeMorale; }
    SecurityLevelType SecurityLevel() const { return securityLevel; }
    BankHeistPlanType BankHeistPlan() const { return bankHeistPlan; }
    bool HasVaultAccessCard() const { return hasVaultAccessCard; }

    void SetBankHeistPlan(BankHeistPlanType plan) { bankHeistPlan = plan; }
    void SetHasVaultAccessCard(bool value) { hasVaultAccessCard = value; }

private:
    std::string bankName;
    engine::Decimal moneyInTheVault;
    EmployeeMoraleType employeeMorale;
    SecurityLevelType securityLevel;
    BankHeistPlanType bankHeistPlan;
    bool hasVaultAccessCard = false;
};

// The plan of a heist: a bank made up on the spot, its four facts, five plans and the button that walks in.
class BankRobberyPopupView : public CrimePopupView {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIOutlawPopupsPrefabs/BankRobberyPopup";

    static const std::vector<std::string>& HeistPlans();
    const BankHeist& Heist() const { return *_bankHeist; }

    // The plan of the ticked row, or none, goes with the bank into town.
    void StartBankRobberyBtnClicked();

private:
    void Start() override;
    void MainBtnClicked() override { StartBankRobberyBtnClicked(); }
    void CellSelected(int index) override;

    std::optional<BankHeist> _bankHeist;
};
CRIME_POPUP_MODEL_AND_CONTROLLER(BankRobberyPopup)

// The heist's numbers: the record in play, the stolen total on the HUD, the police countdown after the alarm and
// the countdown of hiding in the toilet. The stolen total outlives the scene.
class BankRobberyManager : public engine::Component {
public:
    static constexpr const char* PanelPath = "Prefabs/UI/Bank/BankRobberyPanel";
    static constexpr int MoneyStacks = 51;

    static BankRobberyManager* Instance();
    static int64_t& moneyStolen();
    static std::optional<BankHeist>& currentBankHeist();

    std::optional<BankHeist> currentBankHeistInUse;
    float timeRemaining = 30;
    bool isTimerRunning = false;
    float countDownTime = 0, maxTime = 0;
    bool startCountDown = false;

    void AddMoneyToMoneyStolen(int64_t addMoney);
    void DisplayMoneyStolen() const;
    static int64_t GetStolenMoneyValue() { return moneyStolen(); }
    static void ResetMoneyStolen() { moneyStolen() = 0; }
    void ActivatePoliceTimer();
    void DisplayTime(float timeToDisplay) const;
    static std::string PoliceClock(float timeToDisplay);
    void DisplayTimerToHide();
    void HideTimerToHideAndStopMission();
    // Three seconds on, the player's hand is empty.
    Routine RemoveWeapon();

    engine::Widget moneyStolenTxt, policeArriveInTimeTxt, hideTimerHolder, hideTimerCountdownText, hideTimerDisplayText,
        hideTimerBar;

private:
    void Start() override;
    void LateUpdate() override;
    Routine StartCountDown();
};

// The vault's round door: it swings open, the alarm rings, the red lights turn and the police countdown starts.
class BankVaultEntrance : public engine::Component {
public:
    static BankVaultEntrance* Instance();

    Handle<engine::Object> bankVaultEntranceObj, alarmSound, sirenLights;
    // The door's animator, and the bank's robbery manager, taken as the door starts.
    Handle<engine::Animator> anim;
    Handle<BankRobberyManager> bankRobberyManager;

    void OpenVaultDoor();
    bool IsOpen() const { return isOpen; }

private:
    void Start() override;
    Routine Alarm();
    bool isOpen = false;
};

// The hacked cash machine throws out bundles of notes, twenty at most in a scene.
class CashAtmDispenser : public engine::Component {
public:
    static constexpr int MostBundles = 20;
    static CashAtmDispenser* Instance();

    // The template of one bundle of notes, with its rigid body.
    std::string cashAtm = "Prefabs/Bank/CashBundle";

    void StartDispensingCashFromATM() { StartRoutine(Dispense()); }
    int TotalCount() const { return totalCount; }

private:
    Routine Dispense();
    int totalCount = 0;
};

// The bank of the heist: its staff and vault guard, the player's ways to the money, the police that the alarm
// brings, and the heist's one ending, paid or arrested.
class BankRobberyLogic : public engine::Component {
public:
    static BankRobberyLogic* Instance();

    Handle<engine::Object> playerPosObj;
    Handle<engine::Object> bankManagerCharacter, bankEmployeeCharacter, bankVisitorCharacter, bankReceptionCharacter;
    Handle<engine::Object> guardByVault;
    // The first car brings policeOfficer_1 and policeOfficer_3, the second policeOfficer_4 and policeOfficer_5.
    Handle<engine::Object> policeOfficer_1, policeOfficer_3, policeOfficer_4, policeOfficer_5;
    Handle<engine::Object> policeCar_1, policeCar_2, policeCarArmored_1;
    engine::Vec3 policeCarStop_1{0}, policeCarStop_2{0};
    float policeCarApproachSpeed = 10;
    bool isSendPoliceCarsActiveCar1 = false, isSendPoliceCarsActiveCar2 = false;
    bool isVaultDoorOpened = false;
    // Found as the bank's first frame runs.
    Handle<engine::Object> playerObj;
    Handle<BankRobberyManager> bankRobberyManager;

    // Where the staff go when distracted or sent home, in the bank's own space, as are the police cars' stops: the
    // bank is built by code at whatever spawn point the town gives it, where points fixed in the world would miss it.
    struct Spots {
        engine::Vec3 guardAtAtm, managerAtAtm, guardAtLaptop, managerAtLaptop, home;
    } spots{};

    void TakeMoney(engine::Object& obj);
    void TakeVaultAccessCard(engine::Object& obj);
    void InteractWith_ATM();
    void InteractWith_Computer();
    void InteractWith_VaultCardScanner();
    void UseEscapeVan();
    // The way out, by the door or the van: the loot is paid, or with none the player is asked whether to leave.
    void LeaveThroughTheDoor();
    void ActivatePolice();

    void SendCharacterToPosition(Handle<engine::Object> characterObj, engine::Vec3 destination, float waitTime);
    void SendCharactersToATM_Distracted();
    void SendCharactersToLaptop_Distracted();
    void SendCharactersHome();
    static EmployeeMoraleType GenerateEmployeeMoraleType();

    // Each heist has one ending: the first of these to start is the only one.
    void ShowKickOutBankPopup();
    void ShowQuitPopup();
    void ShowSuccessPopup();
    void ShowFailPopup();
    bool HasEnded() const { return ended; }

private:
    void Start() override;
    void LateUpdate() override;

    void Hack(std::string name) const;
    void DrivePoliceCar(engine::Object& car, engine::Vec3 stop, bool& isDriving,
                        std::array<Handle<engine::Object>, 2> officers);
    void CheckOfficersReachPlayer();
    static engine::Object* FindPlayerObject();
    bool Begin();
    void PlacePlayer();
    Routine PlaceAndArmGuard();
    void DressStaff() const;
    Routine Succeed();
    Routine Fail();

    Handle<BankManagerCharacterAI> bankManagerCharacterAI;
    std::vector<Handle<engine::Object>> takenStacks;
    bool ended = false;
};

// The manager's eyes: while the watch is on, whether the manager sees the player stealing.
class BankManagerCharacterAI : public engine::Component {
public:
    Handle<engine::Object> exclamationAlert, lineOfSightAngle;
    float rotationSpeed = 2, visDist = 3, visAngle = 30, shootDist = 1;
    std::string state = "IDLE";
    bool hasNoticedPlayer = false, hasShownAlert = false;
    bool doesNeedToStartSearching = false, hasStoppedSearching = false;
    bool hasSentMessageToCallPopup = true;
    bool doesSeePlayerStealingNow = false;
    // The player's walking figure, taken as the manager starts.
    Handle<engine::Object> player;

private:
    void Start() override;
    void LateUpdate() override;
};

// The toilet: the player may hide there until the staff have gone home.
class BankHideInside : public engine::Component {
public:
    Handle<engine::Object> sunLight;
    std::vector<Handle<engine::Object>> lights;
    bool hasEntered = false, hasStartedHideMission = false;
    // Found in the bank as the toilet starts.
    Handle<BankRobberyManager> bankRobberyManager;

    void TurnOffLights() const;
    void ShowStartHidePopup() const;

private:
    void Start() override;
    void OnEnable() override;
};

// The way out: paid with loot, asked with none.
class ExitBankRobbery : public engine::Component {
private:
    void OnEnable() override;
    Routine Rearm();

    bool hasEnteredTrigger = true;
};

// The sun is the scene's, which the toilet puts out once the staff have gone home.
void BuildBank(engine::Object& spawnPoint, Handle<engine::Object> sunLight = {});

} // namespace TOVRENNA_FILES::Scripts
