#include "scripts/city_scene/missions/mission_spawner_helper.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/quest/message_bus.h"
#include "engine/quest/quest.h"
#include "engine/quest/spawner.h"
#include "engine/scene/input.h"
#include "engine/scene/world.h"
#include "scripts/character/character_service.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/city/vehicles/enter_or_exit_car.h"
#include "scripts/city/vehicles/taxi_mission_helper.h"
#include "scripts/city/vehicles/vehicle_collision_helper.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/combat/ragdoll.h"
#include "scripts/city_scene/combat/shooting_ai_script.h"
#include "scripts/city_scene/components/small_components.h"
#include "scripts/city_scene/interaction/interaction_object.h"
#include "scripts/city_scene/interaction/item_interaction.h"
#include "scripts/city_scene/missions/quest_services.h"
#include "scripts/city_scene/missions/target_indicator.h"
#include "scripts/city_scene/movement/city_touches.h"
#include "scripts/city_scene/movement/joystick.h"
#include "scripts/city_scene/movement/mover.h"
#include "scripts/city_scene/pedestrians/pedestrian_service.h"
#include "scripts/city_scene/shell/city_minimap.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Quest;
using engine::Vec3;

bool IdHas(const Ref<Quest>& quest, std::string_view word)
{
    return quest && engine::Contains(quest->Name(), word);
}

void SetChildrenActive(Object& object, bool isActive)
{
    for (Object* child : object.Children())
        child->SetActive(isActive);
}

// Stops a body's motion, as a kinematic switch on and off again does.
void ResetMotion(Object* object)
{
    if (auto* body = object ? object->Get<engine::RigidBody>() : nullptr) {
        body->SetKinematic(true);
        body->SetKinematic(false);
    }
}

} // namespace

MissionSpawnerHelper* MissionSpawnerHelper::Instance()
{
    return engine::World::Find<MissionSpawnerHelper>();
}

void MissionSpawnerHelper::Awake()
{
    const auto point = [this](const char* name, Vec3 at) {
        Object& made = Object::Create(name, &Owner());
        made.SetPosition(at);
        return Handle<Object>(made);
    };
    simpleMission01Spawnpoint = point("SimpleMission01Spawnpoint", points.simpleMission01);
    simpleMission02Spawnpoint = point("SimpleMission02Spawnpoint", points.simpleMission02);
    simpleMission03Spawnpoint = point("SimpleMission03Spawnpoint", points.simpleMission03);
    simpleMission07Spawnpoint = point("SimpleMission07Spawnpoint", points.simpleMission07);
    simpleMission08Spawnpoint = point("SimpleMission08Spawnpoint", points.simpleMission08);
    simpleMission14Spawnpoint = point("SimpleMission14Spawnpoint", points.simpleMission14);
    simpleMission15Spawnpoint = point("SimpleMission15Spawnpoint", points.simpleMission15);
    simpleMission19Spawnpoint = point("SimpleMission19Spawnpoint", points.simpleMission19);
    simpleMission27Spawnpoint = point("SimpleMission27Spawnpoint", points.simpleMission27[0]);
    simpleMission27Spawnpoint1 = point("SimpleMission27Spawnpoint1", points.simpleMission27[1]);
    simpleMission27Spawnpoint2 = point("SimpleMission27Spawnpoint2", points.simpleMission27[2]);
    Object& spawnerObject = Object::Create("Mission Objects Spawner", &Owner());
    spawner = spawnerObject.Add<engine::Spawner>();
    spawnerHome = spawnerObject.LocalPosition();

    // Where stolen cars are left: the car logic opens it once the player sits in the wanted car, at the first of three
    // bays along the kerb that no delivered car fills.
    auto& dropOff = Object::Create("Stolen Cars Dropoff Spawner", &Owner()).Add<engine::Spawner>();
    for (int bay = 0; bay < 3; ++bay)
        dropOff.spawnPoints.push_back(point(bay == 0 ? "StolenCarsDropoffSpawnpoint" : "StolenCarsDropoffBay",
                                            points.stolenCarsDropoff + Vec3(7.f * bay, 0, 0)));
    dropOff.templates = {{AuraPath, 1}};
    stolenCarsDropoff = dropOff;
}

void MissionSpawnerHelper::Start()
{
    if (const PlayerCharacter* player = engine::World::Find<PlayerCharacter>())
        PlayerObject = player->GetPlayerObject();
    RegisterWithMessageSystem();
}

void MissionSpawnerHelper::OnDestroy()
{
    UnregisterWithMessageSystem();
}

void MissionSpawnerHelper::RegisterWithMessageSystem()
{
    engine::MessageBus::Listen(
        *this, "Start Spawner", _missionSpawnerName,
        [this](const std::string& message, const std::string& parameter) { OnMessage(message, parameter); });
}

void MissionSpawnerHelper::UnregisterWithMessageSystem()
{
    engine::MessageBus::StopListening(*this);
}

void MissionSpawnerHelper::OnMessage(const std::string& message, const std::string&)
{
    if (message == "Start Spawner")
        StartMission();
}

void MissionSpawnerHelper::MoveStolenCarsDropoffOn()
{
    if (engine::Spawner* dropOff = stolenCarsDropoff.Get(); dropOff && dropOff->spawnPoints.size() > 1)
        std::ranges::rotate(dropOff->spawnPoints, dropOff->spawnPoints.begin() + 1);
}

bool MissionSpawnerHelper::IsMissionComplete() const
{
    return currentQuest && currentQuest->IsSuccessful();
}

void MissionSpawnerHelper::AddMoneyToPlayersAccount(int amount)
{
    FinancesDataService().AddMoneyToCharacter(CharacterService::GET_MainCharacterData(), amount, true);
    if (TovrennaEventsDispatcher::HUDScript_OnUpdatePlayersBankAccountUI.HasListeners())
        TovrennaEventsDispatcher::HUDScript_OnUpdatePlayersBankAccountUI.Raise();
}

// A different errand starts from a clean spawner, so that one errand's set-up never leaks into the next. An obvious
// fault mended: the spawner kept as the last errand left it would give the shopping trip and the spouse's errand a
// list that is not empty after any other errand of the visit, and so neither a marker nor a follower: an errand
// taken that can never be done.
void MissionSpawnerHelper::ResetSpawner()
{
    if (!spawner)
        return;
    spawner->spawnPoints.clear();
    spawner->templates.clear();
    spawner->positionMode = engine::Spawner::PositionMode::SpawnPoints;
    spawner->minimumCount = spawner->maximumCount = 1;
    spawner->Owner().SetLocalPosition(spawnerHome);
}

void MissionSpawnerHelper::SpawnAt(Object& point, const char* prefab)
{
    if (!spawner)
        return;
    spawner->spawnPoints = {point};
    spawner->templates = {{prefab, 1}};
    spawner->StartSpawning();
}

PedestrianScript* MissionSpawnerHelper::FirstActivePedestrianWithQuest(std::string_view missionName) const
{
    for (PedestrianScript* pedestrian : engine::World::FindAll<PedestrianScript>())
        if (pedestrian->Owner().IsActiveInScene() && pedestrian->IsMissionGiver() &&
            IdHas(pedestrian->currentQuest, missionName))
            return pedestrian;
    return nullptr;
}

void MissionSpawnerHelper::StartMission()
{
    // A journal that holds no quest has no errand to set up either: a mend of an obvious fault, since the errand's id
    // would be read from a quest that is not there.
    auto* journal = PlayerObject ? PlayerObject->Get<engine::QuestJournal>() : nullptr;
    if (!journal || !journal->First())
        return;
    CityMinimap* minimap = CityMinimap::Instance();
    if (minimap && engine::Contains(engine::World::SceneName(), "City"))
        minimap->ShowAllItems(false, "Pedestrian");
    if (auto* arrow = PlayerObject->GetInChildren<TargetIndicator>())
        arrow->ActivateIndicator();

    currentQuest = journal->First();
    const std::string missionId = currentQuest->Id();
    if (missionId != lastMissionId)
        ResetSpawner();
    lastMissionId = missionId;
    const auto reread = [&] {
        if (journal->First())
            currentQuest = journal->First();
    };

    if (missionId == "SimpleMission01" || missionId == "SimpleMission05") {
        if (minimap && minimap->Target()) {
            PlayerObject = *minimap->Target();
            if (auto* tracked = PlayerObject->Get<engine::QuestJournal>(); tracked && tracked->First())
                currentQuest = tracked->First();
        }
        SpawnAt(*simpleMission01Spawnpoint, AuraPath);
    } else if (missionId == "SimpleMission02") {
        if (spawner) {
            spawner->Owner().SetPosition(simpleMission02Spawnpoint->Position());
            spawner->positionMode = engine::Spawner::PositionMode::Radius;
            spawner->radius = 10;
            spawner->templates = {{AuraPath, 1}};
            spawner->minimumCount = spawner->maximumCount = 3;
            spawner->StartSpawning();
        }
        reread();
    } else if (missionId == "SimpleMission03" || missionId == "SimpleMission04") {
        SpawnAt(*simpleMission03Spawnpoint, Mission03Path);
        if (missionId == "SimpleMission04")
            reread();
    } else if (missionId == "SimpleMission07") {
        SpawnAt(*simpleMission07Spawnpoint, Mission07Path);
    } else if (missionId == "SimpleMission08") {
        if (spawner && spawner->templates.empty()) {
            SpawnAt(*simpleMission08Spawnpoint, AuraPath);
            GetInsideCar();
            GiveTheShopsTheFriendsVoice();
        } else if (spawner && simpleMission08Spawnpoint2) {
            spawner->spawnPoints = {simpleMission08Spawnpoint2};
            spawner->StartSpawning();
        }
    } else if (missionId == "SimpleMission09" || missionId == "SimpleMission11") {
        MakeCharacterFollowPlayer(missionId);
        ChooseAndMarkTargetPerson(missionId == "SimpleMission09" ? PedestrianService::BreadIcon
                                                                 : PedestrianService::AppleJuiceIcon);
    } else if (missionId == "SimpleMission14" || missionId == "SimpleMission15") {
        SpawnAt(missionId == "SimpleMission14" ? *simpleMission14Spawnpoint : *simpleMission15Spawnpoint, AuraPath);
    } else if (missionId == "SimpleMission16") {
        missionCharacter = FirstActivePedestrianWithQuest("SimpleMission16");
        ChooseAndMarkTargetPerson(PedestrianService::AlcoholIcon);
    } else if (missionId == "SimpleMission19") {
        SpawnAt(*simpleMission19Spawnpoint, Mission19Path);
    } else if (missionId == "SimpleMission27") {
        if (spawner && spawner->templates.empty()) {
            const Handle<Object> venues[] = {simpleMission27Spawnpoint, simpleMission27Spawnpoint1,
                                             simpleMission27Spawnpoint2};
            const int venue = ProbabilityAndRandomizerService::RandomizerRandom().Next(0, 3);
            SpawnAt(*venues[venue], AuraPath);
            MakeCharacterFollowPlayer("SimpleMission27");
        }
    } else if (missionId == "SimpleMission28") {
        // Each car theft counts from nought. An obvious fault mended: kept from an earlier theft of the same visit,
        // the count would already stand at the most the drop-off takes, which then refuses every car, and the errand
        // could never be done.
        missionCounter = 0;
        missionCharacter = FirstActivePedestrianWithQuest("SimpleMission28");
        if (missionCharacter) {
            if (const auto* wanted = currentQuest->Counter(0))
                missionCharacter->currentQuest->SetCounterMaximum(0, wanted->maximum);
            SetChildrenActive(missionCharacter->Owner(), false);
        }
        if (EnterOrExitCar* cars = EnterOrExitCar::Instance())
            cars->StartStealCarsMission();
    } else if (missionId == "SimpleMission29") {
        for (ShootingAIScript* shooter : engine::World::FindAll<ShootingAIScript>())
            if (shooter->isGangShooter && !shooter->isBossOfGangShooter)
                if (const auto* ragdoll = shooter->Owner().Get<RagdollOnOff>())
                    ragdoll->EnableShooterAIsTarget();
    } else if (missionId == "BankMission01") {
        engine::Log("bank mission has started");
    }

    if (std::ranges::find(paidQuests, currentQuest) == paidQuests.end() &&
        std::ranges::find(watched, currentQuest) == watched.end())
        watched.push_back(currentQuest);
    if (!isWatching) {
        isWatching = true;
        StartRoutine(CheckIfMissionIsComplete(1));
    }
}

// Once a second, for every errand in hand: a won one is paid once and watched no more; a lost one is watched on, until
// the scene is left. One watcher for all, where a watcher per "Start Spawner" would pay an errand once for each time
// its quest sent the message: an obvious fault mended (the reward paid twice or more for one errand).
Routine MissionSpawnerHelper::CheckIfMissionIsComplete(float seconds)
{
    while (!watched.empty()) {
        co_await engine::Seconds(seconds);
        const std::vector<Ref<Quest>> now = watched;
        for (const Ref<Quest>& quest : now) {
            if (!quest->IsSuccessful())
                continue;
            std::erase(watched, quest);
            PayAndCleanUp(quest);
        }
    }
    isWatching = false;
}

void MissionSpawnerHelper::PayAndCleanUp(const Ref<Quest>& quest)
{
    if (std::ranges::find(paidQuests, quest) != paidQuests.end())
        return;
    paidQuests.push_back(quest);
    const std::string& id = quest->Id();
    // The taxi's shift is the taxi mission's own, and the catalogue of the errands gives it no reward here ("-"), so
    // the watcher's draw for every other errand is not paid for it should the shift ever be watched.
    if (id == "SimpleMission06")
        return;
    const int amount = QuestServices::DrawRewardOf(id);
    AddMoneyToPlayersAccount(amount);
    if ((id == "SimpleMission08" || id == "SimpleMission28") && missionCharacter) {
        if (id == "SimpleMission08")
            ResetMotion(PlayerObject.Get());
        SetChildrenActive(missionCharacter->Owner(), true);
    }
}

void MissionSpawnerHelper::MakeCharacterFollowPlayer(std::string_view missionName)
{
    missionCharacter = FirstActivePedestrianWithQuest(missionName);
    if (!missionCharacter)
        return;
    missionCharacter->LeaveTheCrowd();
    if (auto* ragdoll = missionCharacter->Owner().Get<RagdollOnOff>())
        ragdoll->disableRagdollMode = true;
    // One follower's mover to a person: a mend of an obvious fault, since a second "Start Spawner" of the same errand
    // would add a second one, and the two would each send the person along.
    if (Mover* mover = missionCharacter->Owner().Get<Mover>(); mover && mover->isMissionFollower)
        return;
    missionCharacter->Owner().Add<Mover>(true).SetupFollower();
}

void MissionSpawnerHelper::GetInsideCar()
{
    missionCharacter = FirstActivePedestrianWithQuest("SimpleMission08");
    if (!missionCharacter)
        return;
    simpleMission08Spawnpoint2 = missionCharacter->Owner();
    if (PlayerObject)
        if (auto* journal = PlayerObject->Get<engine::QuestJournal>(); journal && journal->First())
            currentQuest = journal->First();
    Object* car = engine::World::FindByName("Car3_tovrenna");
    ItemInteraction* dispatch = ItemInteraction::Instance();
    if (!car || !dispatch) {
        // Without the friend's car the two walk to the shops together, and the friend stays in sight: a mend of an
        // obvious fault, since the errand would otherwise hide the friend and put the player into no car at all.
        engine::Log("SimpleMission08: no car Car3_tovrenna; the friend walks along");
        MakeCharacterFollowPlayer("SimpleMission08");
        return;
    }
    SetChildrenActive(missionCharacter->Owner(), false);
    dispatch->GetInsideCar(*car, false, true);
}

// The friend talks again at the shops, through a giver of the same errand on the shops' destination. This is the
// errand's own content, which is ours to author: the talk at the shops is a node of the quest, and our quest package
// lets a quest speak only through a giver.
void MissionSpawnerHelper::GiveTheShopsTheFriendsVoice()
{
    const std::vector<Object*> made = spawner ? spawner->Spawned() : std::vector<Object*>();
    if (made.empty() || !currentQuest)
        return;
    const auto* friendsGiver = missionCharacter ? missionCharacter->Owner().Get<engine::QuestGiver>() : nullptr;
    auto& shops = made.back()->Add<engine::QuestGiver>("Pedestrian", friendsGiver ? friendsGiver->displayName : "");
    shops.AddQuest(currentQuest);
}

void MissionSpawnerHelper::UpdateMissionIfNeeded()
{
    if (!currentQuest || currentQuest->Id() != "SimpleMission16")
        return;
    if (randomPerson)
        randomPerson->Owner().SetName("target_hidden");
    if (CityMinimap* minimap = CityMinimap::Instance(); minimap && missionCharacter)
        minimap->SetItemShown(missionCharacter->Owner(), true);
}

void MissionSpawnerHelper::ChooseAndMarkTargetPerson(const char* icon)
{
    randomPerson = nullptr;
    // The first of the town's people without an errand of their own, those out of sight included.
    for (PedestrianScript* pedestrian : engine::World::Root().GetAllInChildren<PedestrianScript>())
        if (!pedestrian->currentQuest) {
            randomPerson = pedestrian;
            break;
        }
    if (!randomPerson)
        return engine::Log("MissionSpawnerHelper: no passer-by to be the target");
    PedestrianScript& target = *randomPerson;
    target.LeaveTheCrowd();
    target.StopPedestrianWalking();
    target.AddTriggerToStartDialogueWithPlayer();
    // The town's minimap draws every item at one size, on screen and off, so the target's item asks for none (30 and
    // 30 were meant).
    if (CityMinimap* minimap = CityMinimap::Instance())
        minimap->AddItem(target.Owner(), icon, {1, 1, 1, 1}, "Mission Target");
    auto* indicator = target.Owner().Get<IndicatorManager>();
    IndicatorManager& marker = indicator ? *indicator : target.Owner().Add<IndicatorManager>();
    marker.SetTalkIcon(icon);
    marker.ActivateIndicator();
}

// A destination shows on the map as a "Mission Target", the map item that the spawned destinations carry of their own
// (the taxi's passengers look the drop-off up on the map by that text); our spawner spawns only the template, so the
// destination puts its item on the map as it starts.
void MissionTriggerEventSetter::Start()
{
    GetComponents();
    UpdateTriggerEvent();
    if (CityMinimap* minimap = CityMinimap::Instance())
        minimap->AddItem(Owner(), "Icons/CityIcons/cityIcon_MissionTarget", {1, 0.35f, 0.45f, 1}, "Mission Target");
}

void MissionTriggerEventSetter::GetComponents()
{
    if (const PlayerCharacter* player = engine::World::Find<PlayerCharacter>())
        _playerObject = player->GetPlayerObject();
    _missionSpawnerHelper = MissionSpawnerHelper::Instance();
    _hudText = HUDScript::Instance();
    _exitCar = EnterOrExitCar::Instance();
}

void MissionTriggerEventSetter::UpdateTriggerEvent()
{
    if (auto* trigger = Owner().Get<engine::TriggerEvent>()) {
        trigger->firingTag.clear();
        trigger->Entered.Subscribe(*this, [this](const Handle<Object>& who) {
            // The player on foot, or the car the player drives, while the figure waits hidden.
            const PlayerCharacter* player = engine::World::Find<PlayerCharacter>();
            const Object* playerObject = PlayerVehicle::Current();
            if (!playerObject && player)
                playerObject = &player->GetPlayerObject();
            // A car crosses the edge with each of its colliders at once: that is one entry.
            for (const Object* part = who.Get(); part && playerObject; part = part->Parent())
                if (part == playerObject) {
                    const int64_t frame = engine::Clock::FrameCount();
                    if (std::exchange(lastEntryFrame, frame) == frame)
                        return;
                    return OnEntered();
                }
        });
    }
}

void MissionTriggerEventSetter::UpdateHUDText(std::string_view newText)
{
    if (!_hudText)
        _hudText = HUDScript::Instance();
    if (_hudText)
        _hudText->SetQuestText(newText);
}

void MissionTriggerEventSetter::OnEntered()
{
    // The taxi at one of its stops: a passenger gets in, or out at the end of the ride.
    if (TaxiMissionHelper::TaxiReachedStop(Owner()))
        return;
    MissionSpawnerHelper* missions = _missionSpawnerHelper.Get();
    const Ref<Quest> quest = missions ? missions->currentQuest : Ref<Quest>();
    // A destination counts once and goes, where it stayed and counted again at every entry. An obvious fault mended:
    // the flyers errand's three markers fill its count of three, so walking in and out of one of them would win it,
    // and a stolen car parked in the drop-off would be paid again at each entry.
    // A thing to find, as the lost bag, goes as every taken thing goes, with its chime and the errand's picture; the
    // destination says nothing of its own, and no word is shown with it.
    if (!IdHas(quest, "SimpleMission28")) {
        engine::MessageBus::Send("Found", "Destination");
        if (auto* pickup = Owner().Get<PickupItem>())
            pickup->ShowAnimationAndDestroyItem("", "Icons/CityIcons/cityIcon_MissionTarget");
        else
            Owner().Destroy();
        if (CityMinimap* minimap = CityMinimap::Instance())
            minimap->RemoveItem(Owner());
    }
    if (!missions)
        return;

    // The shopping trip's second stage: the way back to where the friend was picked up, and the friend's word at
    // the shops, said to the player on foot, who is then back at the wheel.
    if (missions->PlayerObject && IdHas(quest, "SimpleMission08") && !missions->IsMissionComplete()) {
        if (missions->spawner && missions->simpleMission08Spawnpoint2) {
            missions->spawner->spawnPoints = {missions->simpleMission08Spawnpoint2};
            if (missions->spawner->templates.empty())
                missions->spawner->templates = {{MissionSpawnerHelper::AuraPath, 1}};
            missions->spawner->StartSpawning();
        }
        Object& walker = *missions->PlayerObject;
        const bool wasActive = walker.IsActive();
        walker.SetActive(true);
        if (auto* giver = Owner().Get<engine::QuestGiver>())
            giver->StartDialogue(walker, "SimpleMission08");
        // The player object is put back as it was rather than deactivated, an obvious fault mended: a player who came
        // on foot, without the friend's car, would be switched off in the middle of the street and could walk no more.
        walker.SetActive(wasActive);
        // The car pulls up at the shops: its body is made kinematic and free again. The object taken at start was the
        // player on foot, before the drive; in our engine the figure waits hidden while the car is driven, so the
        // driven car is the one that is steadied.
        Object* car = PlayerVehicle::Current();
        ResetMotion(car ? car : _playerObject.Get());
        return;
    }

    // A stolen car delivered: counted once per car, only the car wanted and driven, and no more than the errand asks.
    // An obvious fault mended: every entry counted and paid, so one car driven in and out of the bays, or any car at
    // all, or cars past the last, would each bring another 1,000.
    if (IdHas(quest, "SimpleMission28")) {
        if (!_exitCar)
            _exitCar = EnterOrExitCar::Instance();
        EnterOrExitCar* cars = _exitCar.Get();
        Object* car = cars && cars->IsDriving() ? cars->Car() : nullptr;
        if (!car || cars->CurrentCarToSteal().empty() || !engine::Contains(car->Name(), cars->CurrentCarToSteal()) ||
            std::ranges::find(deliveredCars, Handle<Object>(car)) != deliveredCars.end())
            return;
        const auto* counter = quest->Counter(0);
        const int maximum = counter ? counter->maximum : 0;
        if (missions->missionCounter >= maximum)
            return;
        deliveredCars.emplace_back(car);
        engine::MessageBus::Send("Found", "Destination");
        // The figure steps out held still, moved by its walk and not pushed by the car it leaves.
        if (auto* body = _playerObject ? _playerObject->Get<engine::RigidBody>() : nullptr)
            body->SetKinematic(true);
        cars->ExitTheCar();
        ++missions->missionCounter;
        missions->MoveStolenCarsDropoffOn();
        UpdateHUDText(fmt::format("Stolen {}/{} Cars", missions->missionCounter, maximum));
        MissionSpawnerHelper::AddMoneyToPlayersAccount(1000);
        if (missions->missionCounter < maximum) {
            if (missions->missionCharacter && _playerObject)
                if (auto* giver = missions->missionCharacter->Owner().Get<engine::QuestGiver>())
                    giver->StartDialogue(*_playerObject);
            cars->GetNextCarToSteal();
        } else {
            UpdateHUDText("");
            cars->HideStealCarHolder();
        }
        // The next car found opens the drop-off anew.
        if (CityMinimap* minimap = CityMinimap::Instance())
            minimap->RemoveItem(Owner());
        Owner().Destroy();
    }
}

} // namespace TOVRENNA_FILES::Scripts
