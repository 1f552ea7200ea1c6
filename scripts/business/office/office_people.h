#pragma once

#include "engine/scene/component.h"
#include "scripts/business/office/goal_planner.h"
#include "scripts/business/records/business_data.h"
#include "scripts/business/records/business_employee_data.h"
#include "scripts/city_scene/components/scene_helpers.h"
#include "scripts/foundation/common.h"

namespace engine {
class Animator;
class AudioSource;
class MeshRenderer;
class Figure;
class NavAgent;
class WorldLabel;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;
class BusinessItemProductStock;

// The office's people: a figure in the person's look on a navigation agent, with what the office hangs on it.
namespace OfficeFigures {
// The figure is the first child. Employees have their name tag, carried product and progress bar as the second to
// fourth; customers their want bubble and the things in their hands.
engine::Object& SpawnEmployee(const Ref<TovrennaCharacter>& person, engine::Object& parent, std::string name);
engine::Object& SpawnCustomer(const Ref<TovrennaCharacter>& person, engine::Object& parent, std::string name);
// The animator of the person's figure, or none before the figure is there.
engine::Animator* AnimatorOf(engine::Object& character);
} // namespace OfficeFigures

// Seats the player's own figure at one piece of the scene, five seconds after it is first enabled: on the piece's
// "ChairPos_1", facing away from it, in the sitting pose of the piece's first child.
class BusinessCustomerInteractionManager : public engine::Component {
public:
    Handle<engine::Object> businessObjectsHolder;
    Handle<engine::Object> interactionObject;

    void SpawnCharacterAndSendToObjectForInteraction(const Ref<TovrennaCharacter>& character, engine::Object& itemObj);

private:
    void OnEnable() override;
    Routine SpawnAndGo();

    bool hasStarted = false;
};

// Walks an office character over the room, feeds its walking pose, seats a customer for a drink and sends a
// disappointed one wandering and out of the shop.
class MoverNPC : public engine::Component {
public:
    void GoTo(engine::Vec3 destination);
    bool GetIsWalking() const { return isWalking; }
    Routine WanderAroundThenExitShop();
    void MakeEmployeeSittingIdleAnimation(engine::Object& seat);
    Routine StopSittingAndEnableNavMeshAgentAndEmptySeat(std::string seatUid);
    void StopSittingDrinkingAnimation();
    static void EmptySeat(const std::string& takenSeatUID);
    Routine DestroyCharacterCustomer();
    // The footsteps, when the figure's template gives it a sound for them.
    void PlayWalkingSound();
    void StopWalkingSound();
    bool IsWalkingSoundPlaying() const { return _isWalkingSoundPlaying; }

    Handle<engine::AudioSource> walkingSound;

private:
    void Awake() override;
    void Update() override;
    Routine PlaceOnSeat(Handle<engine::Object> seat);
    Routine SitDown();

    Handle<engine::NavAgent> navMeshAgent;
    // The figure's animator, taken when the mover is made.
    Handle<engine::Animator> _anim;
    float _oldNavMeshAngularSpeed = 540;
    bool isWalking = false;
    bool _isStoppedWalkingSound = true;
    bool _isWalkingSoundPlaying = false;
};

// Seats an office figure and switches their sitting, computer and cashier poses. The staff's and the customers'
// managers are two classes with the same fields and operations, which they share from here; neither is the other.
class OfficeCharacterAnimationManager : public engine::Component {
public:
    void MakeEmployeeSittingIdleAnimation(engine::Object& obj);
    void StartEmployeeWorkAnimationSeq(engine::Object& obj);
    void StopEmployeeWorkAnimation();
    void ShowAnimation_CashierWork();
    bool IsSittingNow() const { return isSittingNow; }

    // Takes the figure's animator again two seconds on, for a figure that had none when the manager was enabled.
    Routine ActivateAnimator();

private:
    void OnEnable() override;
    Routine Place(Handle<engine::Object> obj);
    Routine SwitchOn(std::string_view parameter);

    // The figure's animator, taken when the manager is first enabled: without one the switches do nothing.
    Handle<engine::Animator> _anim;
    bool isSittingNow = false;
    Handle<engine::Object> _currentObjectImInteractingWith;
};
class EmployeeCharacterAnimationManager final : public OfficeCharacterAnimationManager {};
class CustomerCharacterAnimationManager final : public OfficeCharacterAnimationManager {};

// What floats over an employee: the name tag, the product being carried and the progress of the work.
class EmployeeTag : public engine::Component {
public:
    static constexpr const char* TemplatePath = "Prefabs/UI/UIBusinessPrefabs/EmployeeTag";

    std::string name, carriedIcon;
    float progress = 0;
    bool isBarShown = false;
    // The piece of work in hand beside the bar, and the done mark that pops each time the bar fills.
    std::string barIcon, doneIcon;
    int doneCount = 0;
    void Refresh() const;

private:
    void Awake() override;
    Handle<engine::WorldLabel> label;
};

// The employee's name and job on the tag, filled two seconds after it starts.
class BusinessEmployeeCharacterName : public engine::Component {
public:
    std::string name;
    Ref<TovrennaCharacter> characterData;

private:
    void Start() override;
    Routine FillIn();
};

// The product an employee carries. Its holder and icon are the tag's carried-product widget, which our world label
// draws in place of a canvas of images over the figure; an employee's tag has no mood to hide beside it.
class BusinessEmployeeCarryProduct : public engine::Component {
public:
    void ShowAndSetIconProductCarrying(BusinessProductType productType);
    void HideProductCarrying();
    bool IsShown() const { return isShown; }

private:
    bool isShown = false;
    std::string sprite;
};

// The bar over an employee at work. Its holder, fill, work icon and done mark are the tag's bar widgets, which our
// world label draws in place of a canvas of images over the figure; the tag's work-done pop, played at each rise of
// its done count, is the clip of the bar's animator trigger, TriggerEmployeeWorkDone.
class BusinessEmployeeProgressBar : public engine::Component {
public:
    float fill = 0;
    // Seconds for a full bar. A task is never shorter than a twentieth of a second: at no time at all, a paused frame
    // would fill the bar with zero over zero and leave it neither full nor empty.
    float speed = 1;
    bool activated = false;
    BusinessProductType businessProductTypeInUse = BusinessProductType::Other;

    void ActivateEmployeeProgressBarQuick(BusinessProductType productType, float seconds);
    void SetProgressBarValue(float seconds);
    void DeactivateProgressBar();

    // A software component in hand: when the bar fills, the employee tires a little, counts a task done and the
    // component counts against the product's level. A finished level stops every bar and drops what it held.
    void ActivateEmployeeProgressBar(const Ref<SoftwareComponent>& component, const Ref<TovrennaCharacter>& employee,
                                     float seconds);
    const Ref<SoftwareComponent>& ComponentInHand() const { return softwareComponent; }

private:
    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;
    void FinishSoftwareComponent();
    class BusinessSoftwareComponentProcessing* Worker();

    // Empty, not a blank component, until software work is handed over: the component in hand is what tells a
    // finished piece of software from a finished order (LateUpdate says why).
    Ref<SoftwareComponent> softwareComponent;
    Ref<TovrennaCharacter> employee;
    Handle<class BusinessSoftwareComponentProcessing> softwareProcessing;
    // The office's rules, found in the scene when the bar starts.
    Handle<class BusinessLogic> businessLogic;
};

// The bubble over a customer: the wanted product and count, an alert, a mood, the money paid.
// The bubble is one world label over the customer's head, a 2D template drawn over the 3D office: its background,
// product icon, alert, mood face, complaint line and count are that template's properties, written on each refresh,
// rather than links to scene objects of a customer template, which the engine's code-built customers do not have.
NAMED_ENUM(CustomerMoodType, Happy, Sad);
NAMED_ENUM(CustomerAlert, None, NotAvailable, PriceHigh);
class ProductWantCustomer : public engine::Component {
public:
    using CustomerMoodType = TOVRENNA_FILES::Scripts::CustomerMoodType;

    static constexpr const char* TemplatePath = "Prefabs/UI/UIBusinessPrefabs/CustomerBubble";

    // The wish, then either alert over it: a product that is not there, or a price too high, said out loud.
    void ShowAndSetIconProductWant(BusinessProductType productType, int countWant);
    void ShowNoProductAlert();
    void ShowProductPriceIsHighAlert();
    void ShowProductWant(BusinessProductType productType, int count, CustomerAlert alert = CustomerAlert::None);
    void HideProductWant();
    void ShowMood(CustomerMoodType mood);
    void ShowMoney(const std::string& text);

    bool IsShown() const { return isShown; }
    CustomerAlert Alert() const { return alert; }
    const std::string& Count() const { return countText; }
    // The wished product's picture; the mood face shows beside it.
    const std::string& Icon() const { return icon; }
    const std::string& Mood() const { return moodIcon; }
    const std::string& Complaint() const { return complaint; }
    bool IsMoodShown() const { return !moodIcon.empty(); }
    const std::string& Money() const { return money; }

private:
    void Awake() override;
    void Refresh() const;

    Handle<engine::WorldLabel> label;
    std::string icon, countText, money, moodIcon, complaint;
    CustomerAlert alert = CustomerAlert::None;
    bool isShown = false;
};

// The money-plus pop over a paying customer, shown once in the customer's life: the takings rise over them a second
// later with the pickup sound, and 1.3 seconds on its object switches itself off. The rising label is one of the
// scene's pops, lent by the customer's bubble for the rise. The engine draws the pop as a world label that a tween
// lifts, in the place of a holder object with an animator fired by "TRIGGER_ANIMATE_ICON", a done image and a sound
// source of its own; the code-built customer carries no pointer to hide first.
class CustomerAddMoney : public engine::Component {
public:
    std::string text;

    void ShowAnimation(const std::string& itemSuccessText = {});
    bool IsPickedUp() const { return _isPickedUp; }

private:
    Routine SwitchOffAfterThePop();

    bool _isPickedUp = false;
};

NAMED_ENUM(CustomerHandItem, Cash, Present, Bag, CoffeeCup, ShoppingBasketEmpty, ShoppingBasketFull, MoneyPlus);
class ToggleItemsOnCustomer : public engine::Component {
public:
    using ItemInHandType = CustomerHandItem;

    // The things in the customer's hands, and the object of their money-plus pop.
    Handle<engine::Object> itemInHand_Cash, itemInHand_Present, itemInHand_Bag, itemInHand_CoffeeCup,
        itemInHand_ShoppingBasket, itemInHand_ShoppingBasketProducts, item_MoneyPlus;
    Handle<ProductWantCustomer> productWantCustomer;

    void ShowItem(ItemInHandType item, const std::string& text = {});
    void HideAllItemsInHand();
};

// A customer's wish, and the plan of steps that serves it.
class BusinessCreateCustomerNeedsAI : public engine::Component {
public:
    BusinessProductType productTypeCustomerWants = BusinessProductType::Coffee;

    void GenerateProductWantForCustomer();
    void ActivateCustomer(engine::Object* destination, int countWanted);
    void CreateShopper(BusinessProductType productType, engine::Object* destination);
    void ShowProductWant(BusinessProductType productType, int count);
    void ShowProductWantButDontHaveIt(int count);
    void ShowProductWantButPriceHigh(int count);
};

// The steps of a customer. Each finishes by its arrival rule, except the walk home; none does anything before or after
// itself.
class CustomerAction : public GAction {
public:
    bool PrePerform() override;
    bool PostPerform() override;
};
// Takes the goods from the display.
class Shopping final : public CustomerAction {};
// Pays for goods from the display at the customer side of the register.
class GoToCashRegisterToPayFromDisplay final : public CustomerAction {};
// Orders at the till, waits for it to be made and pays.
class GoToCashRegisterToPayAtTill final : public CustomerAction {};
// Sits down with what was bought at a free seat.
class SitAndDrinkAtTheTable final : public CustomerAction {};
class GoHome : public GAction {
public:
    bool PrePerform() override;
    bool PostPerform() override;
};

// A stranger of 16 to 69 who wants one product, buys it or gives up, and goes.
class RetailShopCustomer : public GAgent {
public:
    // The unit whose employee takes this customer's order at the till.
    Ref<BusinessUnit> _unitInUse;

    bool HasGivenUp() const { return hasGivenUp; }
    bool HasPaid() const { return hasPaid; }
    void NormalInteraction();
    void CustomerCantBuyWhatTheyWant();
    void CustomerCantBuyWhatTheyWantBecausePriceHigh();

    void ArriveAt(GAction& action, float distance) override;
    Handle<engine::Object> ChooseSeat() override;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void GiveUp(bool isPrice);
    void Sell(float completionDelay);
    Routine MoodLater();

    Handle<BusinessItemProductStock> _shelfTakenFrom;
    Ref<BusinessProductIngredient> _batchTakenFrom;

    bool hasGivenUp = false;
    bool hasPaid = false;
    Ref<TovrennaCharacter> visitor;
};

// At the shop's door: lets a customer in at every interval while the door is open. One loop at a time.
class CustomerSpawner : public engine::Component {
public:
    bool keepSpawning = false;
    // The office's holder, the parent of every customer.
    Handle<engine::Object> _businessObjectsHolder;
    static float& _timeIntervalSpawning();
    static void ChangeTimeIntervalSpawning(float seconds) { _timeIntervalSpawning() = seconds; }

    void StartSpawningCustomers();
    void StopSpawningCustomers() { keepSpawning = false; }
    void SpawnCustomer();
    bool IsLooping() const { return loop.IsRunning(); }
    int Spawned() const { return spawned; }

private:
    void Start() override;
    Routine SpawnLoop();
    Routine SpawnRoutine();
    void SetupAndBakeCharacter(engine::Object& customer, bool isFemale);

    engine::Task loop;
    int spawned = 0;
};

// The people in the shop are modelled the more finely the taller they stand in the picture. At the usual zoom a
// figure is a finger tall, where the finest model looks no different from a lighter one and costs a software renderer
// far more; zoomed in, the finest comes back.
class OfficeFigureDetail : public engine::Component {
public:
    // The level for a figure that many pixels tall, that has `current` now: near a boundary it keeps the level it has.
    static int LevelFor(float pixels, int current);

private:
    void LateUpdate() override;

    double nextLook = 0;
    // The player's figure once it is bent on the processor; a new one, made when the model is built again, is not.
    Handle<engine::Figure> playerPosed;
};

// An employee who fetches, prepares and hands over one order at a time for the customers at the till.
class EmployeeMakeAndServeProduct : public engine::Component {
public:
    bool hasProcessStarted = false;
    bool isGoingToWorkEquipment = false;

private:
    bool _isCarryingProductShown = false;

public:
    bool doesNeedToPrepareProductNow = false;
    bool hasFinishedPreparingProduct = false;
    bool hasEnoughStock = false;
    bool hasMakingProductFailed = false;
    bool isGoingToCashRegister = false;
    bool hasFinishedServingCustomer = false;

private:
    Handle<engine::Object> _equipmentTransform;
    engine::Vec3 _equipmentPos{0};
    Handle<engine::Object> _cashRegisterEmployeeSideTransform;
    engine::Vec3 _cashRegisterEmployeeSidePos{0};
    // The employee's walker.
    Handle<MoverNPC> _moverNpc;

public:
    float productPriceOnDisplay = 0;

private:
    // The product shown over the employee's head (the third child).
    Handle<BusinessEmployeeCarryProduct> _employeeCarryProduct;

public:
    BusinessProductType workingOnProductType = BusinessProductType::Coffee;

private:
    int _employeeEfficiency = 100;
    float _workingSpeed = 1;
    int _soldProductCount = 1;

public:
    bool SetWorkingOnProductAndAssignBusinessUnit(BusinessProductType productType, const BusinessUnit& unit, int units);

    // One customer's order at a time: the others at the till wait their turn. A customer who pays, gives up or goes
    // lets the next one be served. With one order that each new customer overwrote, product and units were those of
    // whoever ordered last, and the first to reach the till paid for an order that was not theirs: an obvious fault
    // mended.
    Handle<engine::Object> servingFor;
    bool IsServing(const engine::Object& customer) const { return servingFor.Get() == &customer; }
    bool TakeOrder(engine::Object& customer, BusinessProductType productType, const BusinessUnit& unit, int units);
    void Release(const engine::Object& customer);
    // Books what was made for the customer who pays for it now.
    void BookServedSale();
    void GoToWorkEquipment();
    void CheckIfEquipmentHasEnoughStock(int units);
    void GoToCashRegister();
    float GetWorkingSpeedAccordingToEfficiency();

private:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    Routine Prepare();
    BusinessItemProductStock* Display() const;
    bool AssignOrder(BusinessProductType productType, const BusinessUnit& unit, int units);

    bool isEnabledBefore = false;
    Handle<BusinessItemProductStock> madeFrom;
    Ref<BusinessProductIngredient> madeFromBatch;
    int madeUnits = 0;
};

// A workstation's screen: a changing coding picture and the sound of typing while its employee works, and a chime
// from the desk when the work stops.
class BusinessComputerManager : public engine::Component {
public:
    std::vector<std::string> computerScreens{"BusinessCodingScreen1", "BusinessCodingScreen2", "BusinessCodingScreen3",
                                             "BusinessCodingScreen4", "BusinessCodingScreen5", "BusinessCodingScreen6"};
    std::string GetRandomScreenImg() const;
    void ActivateComputerScreen();
    void DeactivateComputerScreen();
    bool IsActivated() const { return _isActivated; }
    const std::string& Shown() const { return shown; }

    // The lit face of the screen, shown only while it works, and the picture on it.
    Handle<engine::Object> holderObj;
    Handle<engine::MeshRenderer> animatingIconImg;

private:
    void OnEnable() override;
    Routine PlayComputerScreensChange();
    void ShowPicture() const;
    bool _isActivated = false;
    std::string shown;
    engine::Task slideShow;
    Handle<engine::AudioSource> _audioSource;
    Handle<engine::AudioSource> _audioSourceParent;
};

} // namespace TOVRENNA_FILES::Scripts
