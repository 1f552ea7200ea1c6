#include "scripts/business/office/business_manager.h"
#include "scripts/character/avatar/photo_booth.h"
#include "scripts/city_scene/shell/hud_quest_info_panel.h"
#include "scripts/relationships/relationship_service.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/run_wide.h"
#include "engine/core/text.h"
#include "engine/figure/figure.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/camera.h"
#include "engine/render/follow_camera.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/business_milestones_tutorial.h"
#include "scripts/business/office/cube_placer.h"
#include "scripts/business/office/office_interiors.h"
#include "scripts/business/office/office_items.h"
#include "scripts/business/office/office_people.h"
#include "scripts/business/office/sales_day_report.h"
#include "scripts/business/office/stats_panel.h"
#include "scripts/business/products/business_product_service.h"
#include "scripts/business/records/business_employee_data.h"
#include "scripts/business/screens/create_product_popup.h"
#include "scripts/business/software/business_logic.h"
#include "scripts/business/software/business_product_requirements_hud.h"
#include "scripts/business/software/business_software_component_processing.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/combat/character_labels.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/views/ui_view.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/popups/supporting_main_popup.h"

#include <cmath>
#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;

struct DayClock {
    float remaining = 30;
};

} // namespace

// The office in play.

BusinessOfficeManager* BusinessOfficeManager::Instance()
{
    return engine::World::Find<BusinessOfficeManager>();
}

void BusinessOfficeManager::OnEnable()
{
    if (!std::exchange(hasBeenEnabled, true))
        FindPlayer();
}

void BusinessOfficeManager::FindPlayer()
{
    PlayerCharacter* player = engine::World::Find<PlayerCharacter>();
    _activateMainPlayer = player;
    _playerObject = player ? &player->GetPlayerObject() : nullptr;
}

// The interior is laid out a moment after the scene has come, once its first frames have run. The building is the
// one in play for the whole office, its HUD and customers included, not the town's record of the building last
// walked into: that is set only when the player walks in from the street or switches premises, so a company opened
// from its list or just started built another building's interior, or none, a plainly wrong result mended.
Routine BusinessOfficeManager::CoroutineSpawnBusiness(bool doesNeedSpawnCamera)
{
    co_await engine::Seconds(0.3f);
    const auto building = BusinessDataService().GetCurrentAccessingBusiness_BuildingOfficeData();
    SpawnOfficeAndSpawnPlayer(building ? static_cast<int>(building->BusinessOfficeInteriorType()) : -1);
    if (!doesNeedSpawnCamera)
        co_return;
    if (_activateMainPlayer)
        StartRoutine(_activateMainPlayer->SnapCamera());
}

void BusinessOfficeManager::SpawnOfficeAndSpawnPlayer(int officeInteriorType)
{
    FindPlayer();
    if (officeInteriorType < 0 || officeInteriorType > 13)
        return;
    const std::string path = OfficeInteriors::PathOf(static_cast<BusinessOfficeInteriorType>(officeInteriorType));
    // Our scenes are built in code, not laid out in an editor: the office's root stands on the mode's spawn point
    // and is the creation point of every interior, which is made under it rather than without a parent.
    Object* interior = engine::Prefab::Spawn(path, &Owner());
    if (!interior)
        return;
    officeObjects = interior;
    if (auto* employees = Owner().Get<BusinessEmployeeManager>())
        employees->businessObjectsHolder = ChildNamed(*interior, "BusinessObjectsHolder");
    if (auto* editor = Owner().Get<GridPlacerManager>())
        editor->businessObjectsHolder = ChildNamed(*interior, "BusinessObjectsHolder");
    if (auto* day = Owner().Get<BusinessManager>()) {
        day->workStationObjs.clear();
        if (Object* stations = ChildNamed(*interior, "WorkStations"))
            for (Object* station : stations->Children())
                day->workStationObjs.emplace_back(*station);
    }
    // Each interior carries its own entrance, since there is no editor to hold fourteen templates, creation points
    // and entrance marks beside the scene; the holders and workstations that a designer would have set on the
    // managers are taken from the interior here, as it is made.
    Object* entrance = ChildNamed(*interior, "Entrance");
    if (!_playerObject || !entrance)
        return;
    Object& body = *_playerObject;
    body.SetActive(true);
    auto* agent = body.Get<engine::NavAgent>();
    if (agent)
        agent->SetEnabled(false);
    body.SetPosition(entrance->Position());
    if (agent) {
        agent->SetEnabled(true);
        agent->ResetPath();
    }
    // The scene has one follow camera for all its modes, and no camera laid out with the office: the office's
    // framing is given to it here, as the interior comes.
    if (auto* rig = engine::World::Find<engine::FollowCamera>()) {
        rig->distance = 17;
        // The camera looks a little ahead of the player, so that the room, not the door, fills the picture.
        rig->offset = {0, 0.9f, 2.2f};
    }
}

std::vector<Object*> BusinessOfficeManager::GetCeilingLights() const
{
    std::vector<Object*> lights;
    if (officeObjects)
        for (Object* child : officeObjects->Children())
            if (child->Name() == "CeilingLights")
                if (Object* light = ChildNamed(*child, "Light"))
                    lights.push_back(light);
    return lights;
}

void BusinessOfficeManager::DestroyObjects()
{
    if (officeObjects)
        officeObjects->Destroy();
}

// Staff at equipment.

BusinessEmployeeManager* BusinessEmployeeManager::Instance()
{
    return engine::World::Find<BusinessEmployeeManager>();
}

std::string BusinessEmployeeManager::EmployeeObjectName(const TovrennaCharacter& character)
{
    return fmt::format("EmployeeObj{}{}({})", character.FirstName(), character.LastName(),
                       character.CharacterOccupationData()->OccupationTitle());
}

Object* BusinessEmployeeManager::FindEmployeeFigure(const TovrennaCharacter& character)
{
    for (Object* figure : engine::World::FindAllByTag("Employee"))
        if (auto* script = figure->Get<GetTovrennaCharacterScript>();
            script && script->CharacterData && script->CharacterData->IdentityString() == character.IdentityString())
            return figure;
    return nullptr;
}

Object* BusinessEmployeeManager::SpawnEmployeeAtRequiredPositionAtItemObject(const Ref<TovrennaCharacter>& character,
                                                                             Object& itemObj)
{
    Object* pos = ChildNamed(itemObj, "EmployeePos");
    if (!pos || !businessObjectsHolder || !character)
        return nullptr;
    // Placing someone again moves them: the old figure goes first, a mend of an obvious fault, since two figures of
    // one person stood in the office.
    if (Object* old = FindEmployeeFigure(*character)) {
        BusinessActiveInteractions::RemoveFromAvailableEmployeeObjs(*old);
        old->Destroy();
    }
    Object& figure = OfficeFigures::SpawnEmployee(character, *businessObjectsHolder, EmployeeObjectName(*character));
    figure.SetPosition(pos->Position());
    figure.SetRotation(pos->Rotation() * engine::Euler(0, 180, 0));
    if (auto* agent = figure.Get<engine::NavAgent>())
        agent->Warp(pos->Position());
    const auto& record = character->BusinessEmployeeData();
    if (record && record->EmployeeType() == BusinessEmployeeType::ComputerProgrammer && !itemObj.Children().empty())
        BusinessManager::MakeEmployeeSittingPos(figure, itemObj);
    BusinessActiveInteractions::AddToAvailableEmployeeObjs(figure);
    return &figure;
}

// The sales day.

BusinessManager* BusinessManager::Instance()
{
    return engine::World::Find<BusinessManager>();
}

float& BusinessManager::businessDayTimeRemaining()
{
    return engine::RunWide<DayClock>().remaining;
}

void BusinessManager::OnEnable()
{
    TovrennaEventsDispatcher::BusinessManager_OnSetupStatsPanelUI.Subscribe(WhileEnabled(),
                                                                            [this] { SetupStatsPanelUI(); });
    if (!std::exchange(hasBeenEnabled, true))
        FirstEnable();
}

void BusinessManager::OnDisable()
{
    if (panel)
        panel->Owner().Destroy();
}

void BusinessManager::FirstEnable()
{
    BusinessDataService businessDataService;
    businessData = businessDataService.GetCurrentAccessingBusinessData();
    _businessLogic = Owner().Get<BusinessLogic>();
    engine::Canvas& hud = engine::Canvas::Spawn("Prefabs/UI/UIBusinessPrefabs/OfficeHUD", &Owner());
    hud.SetSortOrder(0);
    panel = hud;
    businessBankAccountTxt = hud.Find("Bank");
    customersCountTxt = hud.Find("Customers");
    clockTimerTxt = hud.Find("Clock");
    shopDoorOpenClosedTxt = hud.Find("Door");
    businessProductStatsPanelObj = hud.Find("StatsPanel");
    businessInfoPanelObj = hud.Find("InfoBanner");
    if (HUDScript* town = HUDScript::Instance())
        businessEditBtnObj = town->Find("DesignBtn");
    hud.Owner().Add<BusinessStatsPanel>();
    hud.Owner().Add<HUDQuestInfoPanel>(hud.Find("Checklist"), hud.Find("ChecklistHeader"), hud.Find("ChecklistTitle"),
                                       hud.Find("Quests"));
    // The names and stocks over the office's people and shelves keep clear of its strip and its badges at the top, as
    // they do of the town's HUD, where they lay half under the strip on a phone. The checklist is see-through, and
    // what it stands over shows through it.
    if (Object* lens = engine::World::FindByTag("MainCamera"))
        if (auto* camera = lens->Get<engine::Camera>())
            camera->AlsoKeepLabelsClearOf(
                {hud.Find("StatsPanel"), hud.Find("ViralPanel"), hud.Find("RequirementsPanel")});
    const auto building = businessDataService.GetCurrentAccessingBusiness_BuildingOfficeData();
    if (businessData) {
        const int kind = static_cast<int>(businessData->BusinessCategory());
        const bool sellsProducts =
            (kind >= 1 && kind <= 8) || businessData->BusinessCategory() == BusinessType::RealtorAgency;
        const bool isSoftwareCompany = businessData->BusinessCategory() == BusinessType::SoftwareCompany;
        if (!businessData->IsBusinessActive()) {
            businessData->SetIsBusinessActive(true);
            if (sellsProducts) {
                if (businessData->ProductsMarketResearchForThisBusinessType().empty())
                    BusinessProductService().GenerateProductMarketResearchData(*businessData, true);
                if (Globals().IS_BUSINESS_ACTIVE)
                    BusinessMilestonesTutorial().GenerateTutorialForBusiness(*businessData);
                StartRoutine(ShowCreateProductPopup(false));
            } else if (isSoftwareCompany) {
                GenerateSoftwareWork();
            }
            CityGeneralSceneManager::ClearDayData();
            SetupStatsPanelUI();
            ActivateBusinessTimer();
        } else if (sellsProducts && businessData->BusinessProductsList().empty()) {
            // A mend of an obvious fault: the first visit's sheet cannot be closed, but a player can quit under it,
            // and the company is active from then on, so a shop would be left for good with nothing to sell and no
            // sheet to start with. It asks again on every visit until its first product is made.
            StartRoutine(ShowCreateProductPopup(true));
        } else if (isSoftwareCompany) {
            GenerateSoftwareWork();
        }
        // The checklist panel is rebuilt on every visit, a first one included, which the first-steps list needs.
        if (auto* stats = hud.Owner().Get<BusinessStatsPanel>())
            stats->SetupQuestTutorial();
        // Every office's HUD is one template, whose requirements panel stands hidden: a software company's shows it.
        if (isSoftwareCompany) {
            hud.Find("RequirementsPanel").SetVisible(true);
            hud.Owner().Add<BusinessProductRequirementsHUD>(hud.Find("RequirementsPanel")).LoadAndShowIconsProduct();
        }
    }
    SetShopDoorOpenClosedText(building && building->IsFrontDoorOpenForCustomers());
    // The HUD is made here rather than laid out with the scene, so its counters and clock are written as it is made,
    // where a scene's labels would have shown what their designer typed until the first day's frame.
    SetupStatsPanelUI();
    DisplayTime(businessDayTimeRemaining());
}

// The product's order of kinds and the first level's work, made on the first visit. A mend of an obvious fault: a
// first visit left before any save lost them, and a later visit, finding the company active, never made them, so it
// stood for good with no work to give its coders. A later visit makes them whenever the product has none.
void BusinessManager::GenerateSoftwareWork()
{
    if (businessData->ProductData()->BusinessProductComponentsTree())
        return;
    if (_businessLogic)
        _businessLogic->GenerateProductComponentsTree(false);
    BusinessSoftwareComponentGenerator{}.GenerateProductLevelSoftwareComponentsRequirements(1, false);
}

// A mend of an obvious fault: the sheet waits for a hint the player is reading, such as the first visit's word on
// walking, since coming over it, it took the tap meant for the hint's OK. On a later visit, a product made through the
// menu during the wait, or the sheet already open, leaves it away.
Routine BusinessManager::ShowCreateProductPopup(bool onlyWithoutProducts)
{
    co_await engine::Seconds(2);
    while (engine::World::Find<SupportingMainPopupView>())
        co_await engine::NextFrame();
    if (onlyWithoutProducts && (!businessData || !businessData->BusinessProductsList().empty() ||
                                engine::World::Find<CreateProductPopupView>()))
        co_return;
    CreateProductPopupController(true).SetupControllerAndSpawnView();
}

void BusinessManager::ActivateBusinessTimer()
{
    if (isBusinessDayTimerRunning)
        return;
    isBusinessDayTimerRunning = true;
    businessDayTimeRemaining() = SalesDaySeconds;
    if (BusinessStatsPanel* stats = BusinessStatsPanel::Instance())
        stats->GiveViralBoost();
}

void BusinessManager::LateUpdate()
{
    if (!isBusinessDayTimerRunning)
        return;
    float& remaining = businessDayTimeRemaining();
    if (remaining > 0) {
        remaining -= engine::Clock::DeltaTime();
        DisplayTime(remaining);
        return;
    }
    engine::Log("Time has run out!");
    isBusinessDayTimerRunning = false;
    remaining = 0;
    StartRoutine(SalesDayFinish());
    DeleteAllCustomersInShop();
}

void BusinessManager::DisplayTime(float timeToDisplay)
{
    // A mend of an obvious fault: a frame longer than a second can leave the time below -1, which read as "-01:-01";
    // the clock stops at 00:00 instead.
    const float shown = timeToDisplay + 1;
    const int minutes = static_cast<int>(std::floor(shown / 60));
    const int seconds = static_cast<int>(std::floor(std::fmod(shown, 60.f)));
    clockText = fmt::format("{:02}:{:02}", std::max(0, minutes), std::max(0, seconds));
    if (clockTimerTxt)
        clockTimerTxt.SetText(clockText);
}

// A mend of an obvious fault: the report waits for the screen or popup that the player is busy in, such as a hire,
// to close, since coming up over it, it took the tap meant for that screen's button.
Routine BusinessManager::SalesDayFinish()
{
    co_await engine::Seconds(1);
    while (engine::World::Find<UIView>())
        co_await engine::RealSeconds(0.25f);
    BusinessEndSalesDayReportPopupController().SetupControllerAndSpawnView();
}

void BusinessManager::DeleteAllCustomersInShop()
{
    BusinessEmployeeManager* manager = BusinessEmployeeManager::Instance();
    if (!manager || !manager->businessObjectsHolder)
        return;
    for (Object* child : manager->businessObjectsHolder->Children())
        if (engine::Contains(child->Name(), "Customer"))
            child->Destroy();
}

void BusinessManager::SetShopDoorOpenClosedText(bool isOpen)
{
    if (shopDoorOpenClosedTxt)
        shopDoorOpenClosedTxt.SetText(isOpen ? "Open" : "Closed");
}

void BusinessManager::SetupStatsPanelUI()
{
    BusinessDataService businessDataService;
    const auto business = businessDataService.GetCurrentAccessingBusinessData();
    if (!business)
        return;
    if (businessBankAccountTxt)
        businessBankAccountTxt.SetText(businessDataService.Money(business->BusinessFinances()->BankAccountBusiness()));
    if (customersCountTxt)
        customersCountTxt.SetText(fmt::format("{} ({})", engine::FormatGrouped(business->CustomersDayNumber()),
                                              engine::FormatGrouped(business->CustomersTotalNumber())));
}

void BusinessManager::ToggleBusinessUI(bool isShown)
{
    ShowBusinessEditBtnObj(isShown);
    if (businessProductStatsPanelObj)
        businessProductStatsPanelObj.SetVisible(isShown);
    if (businessInfoPanelObj)
        businessInfoPanelObj.SetVisible(isShown);
}

void BusinessManager::ShowBusinessEditBtnObj(bool isShown)
{
    engine::Log(fmt::format("ShowBusinessEditBtnObj: {}", isShown));
    // The town HUD may come after the office's manager; its button is taken when it is first needed.
    if (!businessEditBtnObj)
        if (HUDScript* town = HUDScript::Instance())
            businessEditBtnObj = town->Find("DesignBtn");
    if (businessEditBtnObj)
        businessEditBtnObj.SetVisible(isShown);
}

// A mend of two plainly wrong results: a start still waiting out its second and a half is dropped when the door is
// opened again or closed, and the door is asked again before the spawner starts. Two starts began two streams of
// customers, and one left over from before a closing let them into a closed shop.
void BusinessManager::ActivateCustomersSpawner()
{
    const auto building = BusinessDataService().GetCurrentAccessingBusiness_BuildingOfficeData();
    if (!building || !building->IsFrontDoorOpenForCustomers())
        return;
    spawnerLookUp.Stop();
    spawnerStart.Stop();
    spawnerLookUp = StartRoutine(getCustomerSpawner());
}

// The interior comes 0.3 seconds into the visit; a second is well after it.
Routine BusinessManager::getCustomerSpawner()
{
    co_await engine::Seconds(1);
    BusinessOfficeManager* office = BusinessOfficeManager::Instance();
    Object* spawner = office && office->officeObjects
                          ? ChildNamed(*office->officeObjects, "ShopEnterExitAndCustomerSpawner")
                          : nullptr;
    if (!spawner)
        co_return;
    customerSpawner = spawner;
    auto* customers = spawner->Get<CustomerSpawner>();
    if (!customers)
        co_return;
    engine::Log("activate customers");
    spawnerStart = StartRoutine(spawn(customers));
}

Routine BusinessManager::spawn(Handle<CustomerSpawner> spawner)
{
    co_await engine::Seconds(0.5f);
    const auto building = BusinessDataService().GetCurrentAccessingBusiness_BuildingOfficeData();
    if (spawner && building && building->IsFrontDoorOpenForCustomers())
        spawner->StartSpawningCustomers();
}

void BusinessManager::DeactivateCustomersSpawner()
{
    spawnerLookUp.Stop();
    spawnerStart.Stop();
    if (customerSpawner)
        if (auto* customers = customerSpawner->Get<CustomerSpawner>())
            customers->StopSpawningCustomers();
}

void BusinessManager::ActivateWorkStation(int64_t activeStationsNumber)
{
    if (activeStationsNumber < 1 || activeStationsNumber > 31)
        return;
    const int64_t count = std::min<int64_t>(activeStationsNumber, OfficeInteriors::WorkStationCount);
    for (int64_t index = 0; index < count && index < static_cast<int64_t>(workStationObjs.size()); ++index)
        if (workStationObjs[index])
            workStationObjs[index]->SetActive(true);
}

void BusinessManager::LoadAndSpawnEmployees()
{
    StartRoutine(SpawnEmployees());
}

// Staff at equipment come back to where they work. A mend of an obvious fault: those at desks sit down again at
// their switched-on desks too, or every desk stood empty after a new visit although its record says who works there.
// They come two seconds of play into the visit, once the interior and the saved pieces they stand at have come back.
Routine BusinessManager::SpawnEmployees()
{
    BusinessDataService businessDataService;
    co_await engine::Seconds(2);
    businessData = businessDataService.GetCurrentAccessingBusinessData();
    const auto building = businessDataService.GetCurrentAccessingBusiness_BuildingOfficeData();
    BusinessEmployeeManager* employees = BusinessEmployeeManager::Instance();
    CubePlacer* placer = CubePlacer::Instance();
    if (!businessData || !building || !employees)
        co_return;
    for (const auto& employee : building->PlacedEmployeesInOffice()) {
        if (!employee)
            continue;
        if (const auto& record = employee->BusinessEmployeeData())
            record->SetIsPlaced(true);
        Ref<BusinessItemData> item;
        for (const auto& owned : businessData->OfficeItems())
            if (owned->UsedByEmployeeID() == employee->IdentityString()) {
                item = owned;
                break;
            }
        Object* object = item && placer ? placer->FindItemFromSavedObjects(item) : nullptr;
        if (!object)
            continue;
        employees->SpawnEmployeeAtRequiredPositionAtItemObject(employee, *object);
    }
    ActivateWorkStation(businessData->WorkStationsActivatedNumber());
    for (const auto& [number, seated] : businessData->WorkStationsInUse())
        if (seated && seated->Character() && number >= 0 && number < static_cast<int>(workStationObjs.size()))
            StartRoutine(SeatAtWorkStation(seated->Character(), number));
}

void BusinessManager::PlaceEmployeeAtWorkStation(const Ref<TovrennaCharacter>& character, int workStationNumber)
{
    StartRoutine(SeatAtWorkStation(character, workStationNumber));
}

void BusinessManager::PlaceAllEmployeesAtWorkStationsAndResetTheirWorkQueues()
{
    StartRoutine(ReseatEveryoneWithEmptyQueues());
}

Routine BusinessManager::ReseatEveryoneWithEmptyQueues()
{
    if (!businessData)
        co_return;
    // The list is taken first: seating someone again touches the record of the workstations.
    std::vector<std::pair<int, Ref<TovrennaCharacter>>> seated;
    for (const auto& [number, record] : businessData->WorkStationsInUse())
        if (record && record->Character())
            seated.emplace_back(number, record->Character());
    for (const auto& [number, character] : seated) {
        co_await SeatAtWorkStation(character, number);
        if (const auto& work = character->BusinessEmployeeData())
            work->ClearWorkInProgressSoftwareComponentQueue();
    }
    CharacterService().SaveMainCharacterDataToFile();
    if (HUDScript* hud = HUDScript::Instance())
        hud->PlaySceneTransitionBusiness();
}

Routine BusinessManager::SeatAtWorkStation(Ref<TovrennaCharacter> character, int workStationNumber)
{
    if (!character || workStationNumber < 0 || workStationNumber >= static_cast<int>(workStationObjs.size()) ||
        !workStationObjs[workStationNumber])
        co_return;
    Object& station = *workStationObjs[workStationNumber];
    // Mends of obvious faults: someone seated at a desk is seen at it, so the desk is switched on, and a person
    // seated again has one figure, not the old one left beside the new.
    station.SetActive(true);
    ++seatingsUnderWay[workStationNumber];
    if (Object* old = BusinessEmployeeManager::FindEmployeeFigure(*character))
        old->Destroy();
    // Under the office's holder, so that the figure goes with the office when the player moves to other premises
    // within the scene: one without a parent would be left sitting in the next office, an obvious fault mended.
    BusinessEmployeeManager* employees = BusinessEmployeeManager::Instance();
    Object& holder = employees && employees->businessObjectsHolder ? *employees->businessObjectsHolder : Owner();
    // Figures are built in code from the person's look rather than from avatar templates, so seating and seating
    // again make the same figure; the pose at the desk comes from the sitting switch below.
    Object& figure =
        OfficeFigures::SpawnEmployee(character, holder, BusinessEmployeeManager::EmployeeObjectName(*character));
    figure.SetPosition(station.Position());
    figure.SetRotation(station.Rotation());
    co_await engine::Seconds(0.5f);
    if (engine::Figure* body = figure.GetInChildren<engine::Figure>())
        body->Bake();
    MakeEmployeeSitting(figure, workStationNumber);
    if (businessData && businessData->BusinessCategory() == BusinessType::SoftwareCompany) {
        Object& bubble = Object::Create("SpeechBubble", &figure);
        bubble.SetLocalPosition({0, 2.3f, 0});
        bubble.Add<CharacterSpeechBubble>();
        figure.Add<BusinessSoftwareComponentProcessing>();
    }
    const auto seated = New<EmployeeAtWorkStation>();
    seated->SetCharacter(character);
    seated->SetCharacterObj(figure);
    seated->SetWorkstationNumber(workStationNumber);
    if (businessData) {
        // A desk in someone's name stays theirs; seated there again, they keep it with their new figure.
        if (const Ref<EmployeeAtWorkStation>* existing = businessData->WorkStationsInUse().Find(workStationNumber)) {
            if ((*existing)->Character() == character)
                (*existing)->SetCharacterObj(figure);
            FinishSeating(workStationNumber);
            co_return;
        }
        businessData->AddToDictionaryWorkStationsInUse(workStationNumber, seated);
    }
    FinishSeating(workStationNumber);
    engine::Log(fmt::format("workStationNumber: {}", workStationNumber));
    CharacterService().SaveMainCharacterDataToFile();
}

bool BusinessManager::IsSeatingAt(int workStationNumber) const
{
    const auto found = seatingsUnderWay.find(workStationNumber);
    return found != seatingsUnderWay.end() && found->second > 0;
}

void BusinessManager::HandOverWhenSeated(int workStationNumber, const Ref<TovrennaCharacter>& employee)
{
    handOversWhenSeated[workStationNumber] = employee;
}

// The development screen opened while an employee sat down again found the desk naming the figure just removed, and
// the new figure without its worker: the employee it meant to hand over is handed over now, or the work queued on it
// would wait until the screen was opened again, an obvious fault mended.
void BusinessManager::FinishSeating(int workStationNumber)
{
    if (--seatingsUnderWay[workStationNumber] > 0)
        return;
    seatingsUnderWay.erase(workStationNumber);
    const auto pending = handOversWhenSeated.find(workStationNumber);
    if (pending == handOversWhenSeated.end())
        return;
    const Ref<TovrennaCharacter> employee = pending->second;
    handOversWhenSeated.erase(pending);
    const auto business = businessData ? businessData : BusinessDataService().GetCurrentAccessingBusinessData();
    const Ref<EmployeeAtWorkStation>* seated =
        business ? business->WorkStationsInUse().Find(workStationNumber) : nullptr;
    if (!seated || !*seated || !employee)
        return;
    if (Object* figure = (*seated)->CharacterObj().Get())
        if (auto* worker = figure->Get<BusinessSoftwareComponentProcessing>())
            worker->PassCharacterDetails(*figure, employee, workStationNumber);
}

void BusinessManager::GenerateCharactersVisualsAvatarsForEmployeesCandidates(int min, int max, int businessEmployeeType)
{
    const CharacterList candidates = RelationshipService().CreateBusinessEmployeeCharacters(
        min, max, static_cast<BusinessEmployeeType>(businessEmployeeType));
    for (const auto& candidate : candidates) {
        if (businessData)
            businessData->AddToCandidateEmployees(candidate);
        QueuesDispatcher::EnqueueCharactersVisualQueue(candidate);
    }
    if (auto& queue = QueuesDispatcher::GetCharactersVisualQueue(); !queue.empty())
        CharacterAvatarGeneratorPhotoBoothService::Instance()
            .CreateOrAgeUpCharacterAvatarVisualRelationshipsOfMainCharacter(queue);
    CharacterService().SaveMainCharacterDataToFile();
}

void BusinessManager::MakeEmployeeSitting(Object& charObj, int workStationNumber)
{
    if (workStationNumber >= 0 && workStationNumber < static_cast<int>(workStationObjs.size()) &&
        workStationObjs[workStationNumber])
        MakeEmployeeSittingPos(charObj, *workStationObjs[workStationNumber]);
}

void BusinessManager::MakeEmployeeSittingPos(Object& charObj, Object& sittingObj)
{
    if (auto* animation = charObj.Get<EmployeeCharacterAnimationManager>())
        animation->MakeEmployeeSittingIdleAnimation(sittingObj);
}

} // namespace TOVRENNA_FILES::Scripts
