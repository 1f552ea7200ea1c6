#include "scripts/city_scene/pedestrians/pedestrian_service.h"
#include "scripts/city_scene/components/scene_helpers.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/named_enum.h"
#include "engine/core/run_wide.h"
#include "engine/core/text.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/quest/message_bus.h"
#include "engine/quest/quest.h"
#include "engine/quest/spawner.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "scripts/character/avatar/looks.h"
#include "scripts/character/character_service.h"
#include "scripts/character/life/life_data_service.h"
#include "scripts/character/person.h"
#include "scripts/city/police/police_officer.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/combat/combat_agent.h"
#include "scripts/city_scene/combat/ragdoll.h"
#include "scripts/city_scene/combat/shooting_ai_script.h"
#include "scripts/city_scene/interaction/interaction_object.h"
#include "scripts/city_scene/missions/mission_spawner_helper.h"
#include "scripts/city_scene/missions/quest_services.h"
#include "scripts/city_scene/shell/city_minimap.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/stage/stage_cast.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

// The crowd draws from a source of its own, so that however many strangers come and go, the rest of the game
// draws what it would have drawn without them.
struct CrowdSource : engine::Random {};

engine::Random& Dice()
{
    return engine::RunWide<CrowdSource>();
}

// The errands of the passers-by draw from one more, for the engine's crowd stands in for placed passers-by: a town
// whose passers-by stood placed beforehand would hand out its errands as the scene starts, while ours makes a giver at
// run time near the camera, at a moment that hangs on where and how fast the player walks. Drawn from the life's shared
// source, an errand offered would shift every later draw of the life by a walk in town; from a source of its own it
// shifts none, and the draw itself (a candidate's one chance in three, the starter missions) is the catalogue's own.
struct ErrandSource : engine::Random {};

engine::Random& ErrandDice()
{
    return engine::RunWide<ErrandSource>();
}

// The pooled officers draw from a source of their own too, so that making them moves no stranger of the crowd.
struct OfficerSource : engine::Random {};

engine::Random& OfficerDice()
{
    return engine::RunWide<OfficerSource>();
}

// Makes something with another source standing in for the shared one.
template <class Make>
decltype(auto) WithDice(engine::Random& dice, Make make)
{
    std::swap(dice, ProbabilityAndRandomizerService::RandomizerRandom());
    struct Back {
        engine::Random& dice;
        ~Back() { std::swap(dice, ProbabilityAndRandomizerService::RandomizerRandom()); }
    } back{dice};
    return make();
}

template <class Make>
decltype(auto) WithTheCrowdsDice(Make make)
{
    return WithDice(Dice(), make);
}

// What the crowd keeps close to: the minimap's target, which is the player or the car being driven.
std::optional<engine::Vec3> Focus()
{
    if (CityMinimap* minimap = CityMinimap::Instance())
        if (engine::Object* target = minimap->Target())
            return target->Position();
    return std::nullopt;
}

bool IsInView(engine::Vec3 point)
{
    const engine::Object* lens = engine::World::FindByTag("MainCamera");
    const auto* camera = lens ? lens->Get<engine::Camera>() : nullptr;
    if (!camera)
        return false;
    const auto picture = camera->WorldToPicture(point + engine::Vec3(0, 1, 0), 390.f / 844);
    return picture && picture->x > -0.15f && picture->x < 1.15f && picture->y > -0.15f && picture->y < 1.15f;
}

} // namespace

void PedestrianScript::Start()
{
    character = Owner().Get<NPCCharacter>();
    if (character)
        person = character->CharacterData;
    // A giver that is no person, as the taxi at its rank, goes nowhere.
    if (character)
        StartRoutine(Stroll());
    RegisterWithMessageSystem();
}

void PedestrianScript::RegisterWithMessageSystem()
{
    if (!engine::Contains(Owner().Name(), "Pedestrian"))
        return;
    engine::MessageBus::Listen(
        *this, pedestrianFleeFromPlayer, pedestrianFleeFromPlayer,
        [this](const std::string& message, const std::string& parameter) { OnMessage(message, parameter); });
}

void PedestrianScript::UnregisterWithMessageSystem()
{
    engine::MessageBus::StopListening(*this);
}

void PedestrianScript::OnMessage(const std::string& message, const std::string&)
{
    if (message == pedestrianFleeFromPlayer)
        MakePedestrianFleeFromPlayer();
}

// A stranger of the crowd is not kept, and neither is the look made for them; a relative who gives an errand keeps
// theirs.
void PedestrianScript::OnDestroy()
{
    UnregisterWithMessageSystem();
    if (person && person->RelationType() == RelationshipType::Stranger)
        Looks::Forget(person);
}

// Once the player has hurt someone, every passer-by in the scene runs from the player, however far off, the one hurt
// too once it is up again; a taxi's passenger, whose name is not a passer-by's, does not hear of it. The fighters' AI,
// which stands in for the combat package, lets a fleeing passer-by calm down and stroll on after 6 seconds.
void PedestrianScript::MakePedestrianFleeFromPlayer()
{
    auto* agent = Owner().Get<CombatAgent>();
    const auto* player = engine::World::Find<PlayerCharacter>();
    if (!engine::Contains(Owner().Name(), "Pedestrian") || !Owner().IsActiveInScene() || !agent || agent->isDead ||
        isDead || !player)
        return;
    agent->FleeFrom(player->GetPlayerObject());
    After(6, [agent = Handle(agent)] {
        if (agent && agent->behaviour == CombatBehaviour::Fleeing)
            agent->SetPassive();
    });
}

// A short walk to a spot of the walkways not far off, a pause, and the next.
Routine PedestrianScript::Stroll()
{
    co_await engine::Seconds(Dice().Next(0, 20) / 10.f);
    for (;;) {
        if (!character)
            co_return;
        if (!isStopped && !character->GetCurrentState_Walking()) {
            const engine::Vec3 here = Owner().Position();
            std::vector<engine::Vec3> near;
            // Along the same walkway, so that a stroll keeps off the road.
            for (const engine::Vec3& spot : walkways)
                if (const float distance = glm::distance(spot, here);
                    distance > 6 && distance < 24 && (std::abs(spot.x - here.x) < 1 || std::abs(spot.z - here.z) < 1))
                    near.push_back(spot);
            if (!near.empty())
                character->WalkGoTo(near[Dice().Next(0, static_cast<int>(near.size()))]);
        }
        co_await engine::Seconds(1.5f + Dice().Next(0, 30) / 10.f);
    }
}

// One held out of sight is switched on to be seen standing there.
void PedestrianScript::StopPedestrianWalking()
{
    isStopped = true;
    if (NPCCharacter* person = character ? character.Get() : Owner().Get<NPCCharacter>()) {
        Owner().SetActive(true);
        person->MakeIdle();
    }
}

void PedestrianScript::LeaveTheCrowd()
{
    engine::Object* crowd = Owner().Parent();
    if (crowd && crowd->Get<PedestrianService>())
        Owner().SetParent(crowd->Parent(), true);
}

void PedestrianScript::ContinuePedestrianWalking()
{
    isStopped = false;
}

bool PedestrianScript::IsMissionGiver() const
{
    return Owner().Get<engine::QuestGiver>() != nullptr;
}

bool PedestrianScript::IsMissionComplete() const
{
    return currentQuest && currentQuest->IsSuccessful();
}

void PedestrianScript::EnableOutline(bool isEnabled)
{
    if (!character)
        character = Owner().Get<NPCCharacter>();
    if (!character || !character->Customization)
        return;
    character->ToggleOutlineShader(isEnabled);
    if (isEnabled)
        character->SetOutlineShaderColorToYellow();
}

// The crowd draws a giver's errand before the giver is made, so that the giver can wear a relative's look; the draw
// is therefore the class's own and touches no pedestrian: the giver's own first step, that its errand is not closed
// yet, is taken in EnableMission. Neither the gang boss nor the taxi comes through here: the turf hands its boss
// GangBossQuestId, and the rank's taxi carries its shift from the start.
const engine::QuestAsset* PedestrianScript::GetQuest()
{
    if (Globals().IS_COMING_FROM_QUESTS_LIST)
        return engine::QuestAssets::Find(Globals().SELECTED_QUEST_ID);
    return QuestServices::Instance().ReturnRandomCityMission();
}

std::string PedestrianScript::GangBossQuestId()
{
    return engine::Contains(engine::World::SceneName(), "City") ? "SimpleMission29" : "BankMission01";
}

Ref<TovrennaCharacter> PedestrianScript::ChangeLookOfPedestrianBasedOnMission(std::string_view relationTypeName)
{
    const auto player = CharacterService::GET_MainCharacterData();
    if (!player)
        return {};
    for (const Ref<TovrennaCharacter>& relative : player->RelationshipsList()) {
        if (!relative || !relative->IsAlive())
            continue;
        const std::string_view relation = engine::NameOf(relative->RelationType());
        if (relation == relationTypeName || (relationTypeName == "Fiance" && engine::Contains(relation, "Fiance")))
            return relative;
    }
    return {};
}

bool PedestrianScript::IsTaxiMission() const
{
    return engine::Contains(Owner().Name(), "Taxi");
}

// The sphere sits on a child of its own, so that it stays clear of the figure's body; a person's keeps the centre it
// was made with, at the middle of the figure. The figure's body is the capsule that every figure of the town is built
// with, not a box to be resized here, so it keeps its shape: the taps and bumps of the town are measured against it.
void PedestrianScript::SetSphereRadius(engine::Collider& sphere) const
{
    if (IsTaxiMission())
        sphere.SetShape(engine::ColliderShape::Sphere(5, {0, 0, 2}));
    else
        sphere.SetShape(engine::ColliderShape::Sphere(1.1f, sphere.Shape().centre));
}

void PedestrianScript::EnableMission(const std::string& questId)
{
    // A person whose errand has no asset offers nothing, and gets no sphere that would take them for an errand's
    // target.
    const Ref<engine::Quest> quest = IsTaxiMission() ? Ref<engine::Quest>() : engine::Quest::Create(questId);
    if (!IsTaxiMission() && !quest) {
        engine::Log("PedestrianScript: no quest asset " + questId);
        return;
    }
    AddTriggerToStartDialogueWithPlayer();
    if (!IsTaxiMission()) {
        _isMissionCompleted = false;
        quest->forbidsRepeatAfterSuccess = true;
        currentQuest = quest;
        if (PedestrianService* service = Owner().GetInParents<PedestrianService>())
            service->IsPedestrianMissionAssigned = true;
        auto& giver = Owner().Add<engine::QuestGiver>("Pedestrian", "Pedestrian");
        giver.AddQuest(quest);
        Owner().SetName(Owner().Name() + "father");
        if (Globals().IS_COMING_FROM_QUESTS_LIST)
            GiveQuestToPlayer();
    } else if (!Globals().IS_COMING_FROM_QUESTS_LIST) {
        // The taxi stands at the kerb among the traffic, not in the crowd: the town's one crowd keeps its flag.
        if (const auto* giver = Owner().Get<engine::QuestGiver>(); giver && !giver->Quests().empty())
            currentQuest = giver->Quests().front();
        if (PedestrianService* service = PedestrianService::Instance())
            service->IsTaxiMissionAssigned = true;
    }
    // The taxi's mark on the map is told apart from a person's: the errand arrow takes the first mark called "Mission"
    // for the giver of the errand under way, and the taxi, made with the town, is always marked first; named alike,
    // it would stand in for the giver of every errand on foot, and the giver's marks would stay once it was done.
    // The town's minimap draws every item at one size, on screen and off, so the item asks for none (30 and 30 were
    // meant).
    if (CityMinimap* minimap = CityMinimap::Instance())
        minimap->AddItem(Owner(), PedestrianService::MiniMapIcon, {1, 235 / 255.f, 4 / 255.f, 1},
                         IsTaxiMission() ? "Taxi" : "Mission");
    Owner().Add<IndicatorManager>().ActivateIndicator();
    EnableOutline(true);
    StopPedestrianWalking();
}

void PedestrianScript::AddTriggerToStartDialogueWithPlayer()
{
    if (talkTrigger)
        return;
    engine::Object& trigger = engine::Object::Create("TalkTrigger", &Owner());
    engine::Collider& sphere = trigger.Add<engine::Collider>(engine::ColliderShape::Sphere(1.1f, {0, 1, 0}), true);
    SetSphereRadius(sphere);
    sphere.SetEnabled(false);
    trigger.Add<engine::TriggerEvent>().Entered.Subscribe(
        *this, [this](const Handle<engine::Object>&) { OnTalkTriggerEntered(); });
    talkTrigger = trigger;
}

// A tap on them switches the sphere on, and walking into it starts the talk. Switched off and on again, it tells a
// player who already stands inside it that they walked in.
void PedestrianScript::PedestrianMission()
{
    if (!talkTrigger)
        return;
    if (auto* sphere = talkTrigger->Get<engine::Collider>()) {
        sphere->SetEnabled(false);
        sphere->SetEnabled(true);
    }
}

void PedestrianScript::GiveQuestToPlayer()
{
    Owner().SetActive(true);
    if (auto* body = Owner().Get<engine::RigidBody>())
        body->SetKinematic(true);
    // The talk trigger is switched on by PedestrianMission below. Our engine's interface takes touches throughout, so
    // there is no event system of the scene to switch back on here.
    Globals().SELECTED_QUEST_ID.clear();
    Globals().IS_COMING_FROM_QUESTS_LIST = false;
    if (CityMinimap* minimap = CityMinimap::Instance())
        if (engine::Object* target = minimap->Target())
            SceneCharacter::SpawnCharacterAtPosition(Owner().Position() + engine::Vec3(0, 0, 1), *target);
    PedestrianMission();
}

void PedestrianScript::OnTalkTriggerEntered()
{
    PlayerCharacter* player = engine::World::Find<PlayerCharacter>();
    if (!player)
        return;
    engine::Object& playerObject = player->GetPlayerObject();
    if (auto* giver = Owner().Get<engine::QuestGiver>()) {
        giver->StartDialogue(playerObject);
    } else if (MissionSpawnerHelper* missions = MissionSpawnerHelper::Instance()) {
        // A mission's target: the errand counts it, and the one who asked speaks.
        engine::MessageBus::Send("Found", "Destination");
        if (missions->missionCharacter)
            if (auto* giver = missions->missionCharacter->Owner().Get<engine::QuestGiver>())
                giver->StartDialogue(playerObject);
        missions->UpdateMissionIfNeeded();
        if (auto* indicator = Owner().Get<IndicatorManager>(); indicator && indicator->Indicator())
            indicator->Indicator()->SetActive(false);
        if (CityMinimap* minimap = CityMinimap::Instance())
            minimap->RemoveItem(Owner());
        ShrinkTalkSphere();
    }
    if (talkTrigger)
        if (auto* sphere = talkTrigger->Get<engine::Collider>())
            sphere->SetEnabled(false);
}

// A found target and a giver whose errand is over keep their sphere, shrunk to nothing: a tap still switches it on, as
// for anyone with a talk sphere, and no one can walk into it, so the tap opens nothing.
void PedestrianScript::ShrinkTalkSphere()
{
    if (auto* sphere = talkTrigger ? talkTrigger->Get<engine::Collider>() : nullptr)
        sphere->SetShape(engine::ColliderShape::Sphere(0, sphere->Shape().centre));
}

void PedestrianScript::DisableMission()
{
    if (_isMissionCompleted || !Owner().Get<IndicatorManager>() || !talkTrigger)
        return;
    _isMissionCompleted = true;
    ShrinkTalkSphere();
    if (auto* sphere = talkTrigger->Get<engine::Collider>())
        sphere->SetEnabled(false);
    if (engine::Object* indicator = Owner().Get<IndicatorManager>()->Indicator())
        indicator->SetActive(false);
    EnableOutline(false);
    if (CityMinimap* minimap = CityMinimap::Instance()) {
        minimap->RemoveItem(Owner());
        minimap->ShowAllItems(true);
    }
    // The crowd of this town stands for several groups: once an errand is over, another passer-by may offer one. The
    // town keeps one small crowd spawned and retired near the camera in place of placed groups that each had a giver
    // of their own, so a flag that never went back would leave the town with a single errand for the whole visit.
    if (PedestrianService* service = Owner().GetInParents<PedestrianService>())
        service->IsPedestrianMissionAssigned = false;
    // The giver walks on. An obvious fault mended: the crowd retires only those who walk, so a giver left standing
    // would hold one of its few places for the rest of the visit, and after a handful of errands the crowd would be
    // full of former givers, with no room for a new one: no errand could be offered again.
    ContinuePedestrianWalking();
}

std::vector<PedestrianScript*> PedestrianService::Pedestrians() const
{
    return Owner().GetAllInChildren<PedestrianScript>();
}

PedestrianService* PedestrianService::Instance()
{
    return engine::World::Find<PedestrianService>();
}

bool PedestrianService::IsNearPlayer(const engine::Object& other)
{
    const auto* player = engine::World::Find<PlayerCharacter>();
    if (!player)
        return false;
    const engine::Vec3 apart = other.Position() - player->GetPlayerObject().Position();
    return glm::dot(apart, apart) < 9;
}

int PedestrianService::Count() const
{
    return static_cast<int>(Owner().GetAllInChildren<PedestrianScript>().size());
}

void PedestrianService::Start()
{
    StartRoutine(KeepTheCrowd());
}

// Strangers of the player's country in uniform, each with a pistol, a ragdoll and the arrest of a driving player, made
// when the first police car sets out, so that a walk with no chase builds none of them. They wait under a holder of
// their own, which hiding the crowd hides and showing it shows again without them. They are not listed to be shown
// only while in the camera's view, nor is anyone else: the town's crowd is made and retired out of sight near the
// camera, and the three officers, switched off until a chase takes them out, are all it holds of them.
void PedestrianService::SpawnPoliceShooters()
{
    const auto player = CharacterService::GET_MainCharacterData();
    if (!player || Owner().FindDescendant("PoliceShooters"))
        return;
    engine::Object& holder = engine::Object::Create("PoliceShooters", &Owner());
    const engine::Vec3 post = walkways.empty() ? Owner().Position() : walkways.front();
    Handle<engine::Object>* const pool[] = {&policeShooterAI, &policeShooterAI2, &policeShooterAI3};
    for (int index = 0; index < 3; ++index) {
        const int age = OfficerDice().Next(25, 56);
        const GenderType gender = OfficerDice().Next(0, 2) == 0 ? GenderType::Male : GenderType::Female;
        const auto person = WithDice(OfficerDice(), [&] {
            return LifeDataService().CreateRandomTovrennaCharacter(age, gender,
                                                                   player->CharacterCountryData()->CountryCode(), "");
        });
        NPCCharacter& officer = WithDice(
            OfficerDice(), [&]() -> NPCCharacter& { return NPCCharacter::Spawn(person, &holder, NPCType::Police); });
        DressForRole(officer, NPCType::Police);
        officer.Owner().SetName(fmt::format("ShootingAI_Police{}", index + 1));
        officer.Owner().SetPosition(post);
        RagdollOnOff::Equip(officer.Owner());
        CombatAgent& agent = officer.Owner().Add<CombatAgent>();
        agent.confidence = CombatConfidence::Brave;
        agent.runSpeed = 3.6f;
        ShootingAIScript& shooter = officer.Owner().Add<ShootingAIScript>();
        shooter.isPoliceShooter = true;
        shooter.usePistolAsGun = true;
        officer.Owner().Add<PoliceOfficer>();
        officer.Owner().SetActive(false);
        *pool[index] = officer.Owner();
    }
}

void PedestrianService::HideAllPedestrians(bool isHidden)
{
    _isAllPedestriansHidden = isHidden;
    for (engine::Object* child : Owner().Children())
        child->SetActive(!isHidden);
}

// Four times a second: the far ones go, and one new one comes while there are too few. At the start, while the scene
// is still covered, the crowd is filled at once. Passers-by are spawned and retired out of sight around the camera,
// not placed in the scene beforehand and switched on after a second or two: a town's crowd is kept small and near.
Routine PedestrianService::KeepTheCrowd()
{
    co_await engine::Seconds(0.1f);
    for (int first = 0; first < MostPedestrians / 2 + 1; ++first)
        SpawnOneOutOfSight(true);
    for (;;) {
        co_await engine::Seconds(0.25f);
        const auto focus = Focus();
        if (_isAllPedestriansHidden || !focus)
            continue;
        for (PedestrianScript* pedestrian : Owner().GetAllInChildren<PedestrianScript>()) {
            const engine::Vec3 at = pedestrian->Owner().Position();
            const bool isTalking = pedestrian->IsStopped() || Globals().IS_INTERACTING_WITH_OTHER_CHARACTER;
            if (!isTalking && glm::distance(at, *focus) > RetireBeyond && !IsInView(at))
                pedestrian->Owner().Destroy();
        }
        // Once an errand is over, the farthest plain passer-by out of sight makes room for the next giver.
        if (!IsPedestrianMissionAssigned && Count() >= MostPedestrians) {
            PedestrianScript* farthest = nullptr;
            for (PedestrianScript* pedestrian : Owner().GetAllInChildren<PedestrianScript>()) {
                const engine::Vec3 at = pedestrian->Owner().Position();
                if (pedestrian->IsStopped() || pedestrian->HasTalkTrigger() || IsInView(at))
                    continue;
                if (!farthest || glm::distance(at, *focus) > glm::distance(farthest->Owner().Position(), *focus))
                    farthest = pedestrian;
            }
            if (farthest)
                farthest->Owner().Destroy();
        }
        if (Count() < MostPedestrians)
            SpawnOneOutOfSight(false);
    }
}

bool PedestrianService::SpawnOneOutOfSight(bool mayBeSeen)
{
    const auto focus = Focus();
    if (!focus || walkways.empty())
        return false;
    std::vector<engine::Vec3> spots;
    for (const engine::Vec3& spot : walkways) {
        const float distance = glm::distance(spot, *focus);
        if (distance >= (mayBeSeen ? 5 : SpawnFrom) && distance <= (mayBeSeen ? SpawnFrom : SpawnTo) &&
            (mayBeSeen || !IsInView(spot)))
            spots.push_back(spot);
    }
    if (spots.empty())
        return false;
    const engine::Vec3 spot = spots[Dice().Next(0, static_cast<int>(spots.size()))];

    // While no one offers an errand, the next passer-by to come along does; the giver of some errands is a relative.
    std::string questId;
    Ref<TovrennaCharacter> person;
    if (!IsPedestrianMissionAssigned && !mayBeSeen) {
        const engine::QuestAsset* quest = WithDice(ErrandDice(), [] { return PedestrianScript::GetQuest(); });
        questId = quest ? quest->id : "";
        if (const auto [isKnown, relation] = QuestServices::Instance().IsCharacterKnownForMission(questId); isKnown)
            person = PedestrianScript::ChangeLookOfPedestrianBasedOnMission(relation);
    }

    // Otherwise a stranger of the player's own town, from 16 to 69.
    if (!person) {
        const auto player = CharacterService::GET_MainCharacterData();
        const int age = Dice().Next(16, 70);
        const GenderType gender = Dice().Next(0, 2) == 0 ? GenderType::Male : GenderType::Female;
        person = WithTheCrowdsDice([&] {
            return LifeDataService().CreateRandomTovrennaCharacter(
                age, gender, player->CharacterCountryData()->CountryCode(), player->CharacterCountryData()->City());
        });
        person->CharacterRelationshipsData()->SetRelationType(RelationshipType::Stranger);
    }

    NPCCharacter& npc = WithTheCrowdsDice([&]() -> NPCCharacter& { return NPCCharacter::Spawn(person, &Owner()); });
    npc.Owner().SetName(fmt::format("Pedestrian_{}", ++spawned));
    npc.Owner().SetTag("Pedestrian");
    npc.Owner().Add<GetTovrennaCharacterScript>().SetCharacterData(person);
    SceneCharacter::SpawnCharacterAtPosition(spot, npc.Owner());
    auto& pedestrian = npc.Owner().Add<PedestrianScript>(walkways);
    RagdollOnOff::Equip(npc.Owner());
    npc.Owner().Add<CombatAgent>().confidence = CombatConfidence::Coward;
    if (!questId.empty())
        pedestrian.EnableMission(questId);
    return true;
}

} // namespace TOVRENNA_FILES::Scripts
