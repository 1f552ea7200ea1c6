#pragma once

#include "scripts/outlaw/crime_types.h"
#include "scripts/outlaw/popups/crime_popup_view.h"

#include <string>

namespace engine {
class Figure;
}

namespace TOVRENNA_FILES::Scripts {

NAMED_ENUM(ShopBusyLevelType, VerySlow, Slow, Busy, VeryBusy);

// One shop offered for shoplifting.
struct ShopliftingTarget {
    ShopliftingTarget() = default;
    ShopliftingTarget(std::string name, std::string targetID, int itemsWorth, ShopBusyLevelType shopBusyLevelType,
                      SecurityLevelType securityLevelType)
        : Name(std::move(name)), TargetID(std::move(targetID)), ItemsWorth(itemsWorth),
          ShopBusyLevel(shopBusyLevelType), SecurityLevel(securityLevelType)
    {}

    // Every offered shop carries the same name and id; the popup shows neither.
    std::string Name = "asd";
    std::string TargetID = "asd";
    int ItemsWorth = 0;
    ShopBusyLevelType ShopBusyLevel = ShopBusyLevelType::VerySlow;
    SecurityLevelType SecurityLevel = SecurityLevelType::Low;

    // Each of the shop's 51 goods is worth a 51st of them all.
    int ItemValue() const { return ItemsWorth / 51; }
};

// The offer: a drawn shop, its four lines and the button that walks in.
class ShopliftPopupView : public CrimePopupView {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIOutlawPopupsPrefabs/ShopliftPopup";

    static ShopliftingTarget DrawTarget();
    const ShopliftingTarget& Target() const { return _shopliftingTarget; }

private:
    void Start() override;
    void MainBtnClicked() override;

    ShopliftingTarget _shopliftingTarget;
};

CRIME_POPUP_MODEL_AND_CONTROLLER(ShopliftPopup)

// The shop of the 3D scene's shop mode: it puts the player inside, dresses the staff, counts what is taken and runs
// the visit's one ending: out with the loot, noticed by the staff, or out with nothing.
class ShopliftManager : public engine::Component {
public:
    // The manager of the running shop, from the moment its object is made until it goes.
    static ShopliftManager* Instance();
    // The shop handed over before the town loads in its shop mode; it stays until the next one. Kept as the engine
    // keeps a run-wide value, made on first use and cleared when a test restarts the game, in place of a bare static.
    static ShopliftingTarget& shopliftingTarget();
    // One of the four, with equal chance.
    static ShopBusyLevelType GenerateShopBusyLevelType();

    Handle<engine::Object> playerPosObj;
    // The avatar rigs of the staff figures, in their order of going to work.
    std::vector<Handle<engine::Figure>> crowdCharacterMales;

    // Takes a good within two metres of the player, once.
    void StealItem(engine::Object& item);
    void ShowSuccessPopup();
    void ShowFailPopup();
    void ShowQuitPopup();
    void AddStolenItemValue(int value) { _itemsStolenValue += value; }
    int GetStolenItemsValue() const { return _itemsStolenValue; }
    bool HasEnded() const { return ended; }

private:
    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    Routine Place();
    void DressStaff();
    Routine Succeed();
    Routine Caught();

    Handle<engine::Object> _playerObj;
    int _itemsStolenValue = 0;
    bool _isFirstSteal = true;
    bool ended = false;
};

// A member of staff who, once something has been taken, turns this way and that and reports whoever comes within
// three metres and thirty degrees of the way they face.
class ChaseAIController : public engine::Component {
public:
    bool doesNeedToStartSearching = false;
    Handle<engine::Object> exclamationAlert, lineOfSightAngle;
    float _visDist = 3, _visAngle = 30, _shootDist = 1, _rotationSpeed = 2;

    bool HasNoticedPlayer() const { return _hasNoticedPlayer; }
    // "IDLE" with the player out of sight, "RUNNING" in sight and noticed, "SHOOTING" in sight but too close to count.
    const std::string& State() const { return _state; }

private:
    void Start() override;
    void LateUpdate() override;
    void TurningStep();
    Routine ChangeDirection();

    Handle<engine::Object> player;
    std::string _state = "IDLE";
    bool _hasNoticedPlayer = false;
    bool _hasShownAlert = false;
    bool _hasSentMessageToCallPopup = true;
    bool _doesShopEmployeeNeedToTurnNow = true;
    bool _turnClockwise = false;
    bool _isChangeDirectionInProgress = false;
};

// The shop's way out: the player who walks through it with loot is paid; with nothing, is asked whether to leave.
class ExitShoplift : public engine::Component {
private:
    void OnEnable() override;
    Routine Rearm();

    bool _hasEnteredTrigger = true;
};

void BuildShop(engine::Object& spawnPoint);

} // namespace TOVRENNA_FILES::Scripts
