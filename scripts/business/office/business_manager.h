#pragma once

#include "engine/scene/component.h"
#include "engine/ui/widget.h"
#include "scripts/business/office/house_builder.h"
#include "scripts/business/records/business_data.h"
#include "scripts/foundation/common.h"
#include "scripts/foundation/shared_constants.h"

#include <map>

namespace engine {
class Canvas;
}

namespace TOVRENNA_FILES::Scripts {

class BusinessLogic;
class CustomerSpawner;
class PlayerCharacter;
class TovrennaCharacter;

// Builds the interior of the building in play and moves the player to its entrance; it also removes it when the
// player switches to another office.
class BusinessOfficeManager : public engine::Component {
public:
    static BusinessOfficeManager* Instance();

    // The business in play is BusinessDataService::GetCurrentAccessingBusinessData: it is kept there by identity
    // rather than here by reference, so that a life loaded in its place never shows the business of the life before.
    Handle<engine::Object> officeObjects;

    Routine CoroutineSpawnBusiness(bool doesNeedSpawnCamera);
    void SpawnOfficeAndSpawnPlayer(int officeInteriorType);
    std::vector<engine::Object*> GetCeilingLights() const;
    void DestroyObjects();

private:
    void OnEnable() override;
    void FindPlayer();

    // The scene's player and the walking figure that is moved to the entrance, taken when the manager is first
    // enabled and again at each spawn, since the figure may come after the manager.
    Handle<engine::Object> _playerObject;
    Handle<PlayerCharacter> _activateMainPlayer;
    bool hasBeenEnabled = false;
};

// The parent of the office's placed pieces, employees at equipment and customers, and the employees' figures.
class BusinessEmployeeManager : public engine::Component {
public:
    static BusinessEmployeeManager* Instance();

    Handle<engine::Object> businessObjectsHolder;

    // Nothing without the piece's "EmployeePos".
    engine::Object* SpawnEmployeeAtRequiredPositionAtItemObject(const Ref<TovrennaCharacter>& character,
                                                                engine::Object& itemObj);
    static std::string EmployeeObjectName(const TovrennaCharacter& character);
    static engine::Object* FindEmployeeFigure(const TovrennaCharacter& character);
};

// The sales day of the business in play: a five-minute countdown on the office HUD, customers while the door is
// open, and the day's report when it runs out. It also seats the staff and switches on bought workstations.
class BusinessManager : public engine::Component {
public:
    static constexpr float SalesDaySeconds = SharedConstants::DayInSeconds;
    static BusinessManager* Instance();

    // One value for the run, kept when the scene goes: 30 before the first day.
    static float& businessDayTimeRemaining();
    bool isBusinessDayTimerRunning = false;
    Ref<BusinessData> businessData;
    std::vector<Handle<engine::Object>> workStationObjs;
    // The office HUD's texts, buttons and panels. The HUD is made with the component rather than laid out with the
    // scene, so they are taken from it as it is made; the edit button is the town HUD's design button.
    engine::Widget businessBankAccountTxt;
    engine::Widget customersCountTxt;
    engine::Widget businessEditBtnObj;
    engine::Widget businessProductStatsPanelObj;
    engine::Widget businessInfoPanelObj;
    Handle<engine::Object> customerSpawner;
    engine::Widget clockTimerTxt;
    engine::Widget shopDoorOpenClosedTxt;

    void ActivateBusinessTimer();
    void DisplayTime(float timeToDisplay);
    void DeleteAllCustomersInShop();
    // The same as the day's end does to the customers; nothing calls it.
    void BusinessDayFinish() { DeleteAllCustomersInShop(); }
    void SetShopDoorOpenClosedText(bool isOpen);
    void SetupStatsPanelUI();
    void ToggleBusinessUI(bool isShown);
    void ShowBusinessEditBtnObj(bool isShown);
    void ActivateCustomersSpawner();
    void DeactivateCustomersSpawner();
    void ActivateWorkStation(int64_t activeStationsNumber);

    void LoadAndSpawnEmployees();
    void PlaceEmployeeAtWorkStation(const Ref<TovrennaCharacter>& character, int workStationNumber);
    // Seats everyone recorded at a workstation there again, one after another, with nothing left in their queues of
    // work; then the life is saved and the scene's transition plays.
    void PlaceAllEmployeesAtWorkStationsAndResetTheirWorkQueues();
    void MakeEmployeeSitting(engine::Object& charObj, int workStationNumber);
    // Someone is being seated at the workstation: their new figure is not yet at the desk, and the desk's record may
    // still name the figure just removed.
    bool IsSeatingAt(int workStationNumber) const;
    // The employee goes to the worker of the figure at the desk once the seating there is over, as the development
    // screen hands them over when it opens.
    void HandOverWhenSeated(int workStationNumber, const Ref<TovrennaCharacter>& employee);
    static void MakeEmployeeSittingPos(engine::Object& charObj, engine::Object& sittingObj);
    // Job candidates of a kind, from min up to but not including max of them: each joins the business's candidates
    // and has its look and portrait made over the next frames; the life is saved.
    void GenerateCharactersVisualsAvatarsForEmployeesCandidates(int min, int max, int businessEmployeeType);

    // The office HUD's texts, for the tests and the pilot.
    const std::string& ClockText() const { return clockText; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void FirstEnable();
    Routine SalesDayFinish();
    Routine ShowCreateProductPopup(bool onlyWithoutProducts);
    void GenerateSoftwareWork();
    Routine getCustomerSpawner();
    Routine spawn(Handle<CustomerSpawner> spawner);
    Routine SpawnEmployees();
    Routine SeatAtWorkStation(Ref<TovrennaCharacter> character, int workStationNumber);
    Routine ReseatEveryoneWithEmptyQueues();
    void FinishSeating(int workStationNumber);

    Handle<BusinessLogic> _businessLogic;
    Handle<engine::Canvas> panel;
    std::string clockText;
    engine::Task spawnerLookUp, spawnerStart;
    bool hasBeenEnabled = false;
    // The seatings under way at each workstation, and the employee to hand over once the last of them is over.
    std::map<int, int> seatingsUnderWay;
    std::map<int, Ref<TovrennaCharacter>> handOversWhenSeated;
};

} // namespace TOVRENNA_FILES::Scripts
