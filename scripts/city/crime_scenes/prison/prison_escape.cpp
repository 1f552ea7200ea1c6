#include "scripts/city/crime_scenes/prison/prison_escape.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/figure/figure.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "scripts/character/avatar/character_aging_logic.h"
#include "scripts/character/avatar/character_generator_tovrenna.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/main_character.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/city/crime_scenes/prison/prison_manager.h"
#include "scripts/city_scene/characters/character_animation_manager.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/interaction/interaction_object.h"
#include "scripts/city_scene/interaction/item_interaction.h"
#include "scripts/city_scene/shell/city_minimap.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/city_scene/state_machine/npc_character_state_machine.h"
#include "scripts/foundation/content/save_load_character_json.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/outlaw/crime_data.h"
#include "scripts/outlaw/prison_logic_service.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/progression/skills_data.h"
#include "scripts/relationships/relationship_service.h"

#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {

using engine::Object;
using engine::Vec3;

namespace {

constexpr const char* EscapeIcon = "Icons/PrisonIcons/prisonIcon_Escape";
constexpr const char* FitnessIcon = "Icons/Skills/icon_skill_fitness";

bool IsPlayer(const engine::Collider& collider)
{
    return collider.Owner().Tag() == "Player";
}

// A tap on the exit's portal offers freedom as walking into it does.
const ItemInteraction::Branch Portal({.order = ItemInteraction::Order::EscapePrisonPortal,
                                      .tag = "Item",
                                      .nameHas = {"EscapePrisonPortal"},
                                      .run = [](ItemInteraction& dispatch, Object&) {
                                          PrisonMissionEscape::InteractWith_EscapePrisonPortal(dispatch.Owner());
                                      }});

} // namespace

PrisonMissionEscape* PrisonMissionEscape::Instance()
{
    return instance && !instance->Owner().IsDoomed() ? instance.Get() : nullptr;
}

void PrisonMissionEscape::Awake()
{
    instance = *this;
}

void PrisonMissionEscape::OnDestroy()
{
    if (instance.Get() == this)
        instance = {};
}

void PrisonMissionEscape::Start()
{
    SpawnNewPolice();
    DeactivateAllEscapeWaypoints();
    CloseDoors();
}

// Six officers along the way, who never chase: one stranger at the first post and another at the other five.
void PrisonMissionEscape::SpawnNewPolice()
{
    RelationshipService relationships;
    const Ref<TovrennaCharacter> first = relationships.CreateStranger(GenderType::Male);
    const Ref<TovrennaCharacter> second = relationships.CreateStranger(GenderType::Male);
    for (size_t index = 0; index < std::min<size_t>(6, _npcPositions.size()); ++index) {
        if (!_npcPositions[index])
            continue;
        NPCCharacter& officer =
            CreateNPCAtCoords(Owner(), *_npcPositions[index], index == 0 ? first : second, NPCType::Police);
        officer.Machine().SetDoesHaveToChase(false);
    }
}

NPCCharacter& PrisonMissionEscape::CreateNPCAtCoords(Object& parent, const Object& spawnPos,
                                                     const Ref<TovrennaCharacter>& characterToUse, NPCType npcType)
{
    NPCCharacter& npc = NPCCharacter::SpawnUndressed(characterToUse, &parent);
    NPCObjects.emplace_back(npc.Owner());
    CreateVisualAndSpawnCharacterAtPos(characterToUse, spawnPos, npc, npcType);
    return npc;
}

// The walking character's template sets the person and the officer's kind and starts its machine as it is spawned,
// since the engine wakes a template's components inside the spawning call: so the look is built here after the
// officer is running, not before, and the kind is the component's field, set again for the officer it is.
void PrisonMissionEscape::CreateVisualAndSpawnCharacterAtPos(const Ref<TovrennaCharacter>& character,
                                                             const Object& spawnPos, NPCCharacter& npc, NPCType npcType)
{
    npc.MoveCharacterToTransformCoords(spawnPos);
    if (!character)
        return;
    if (npc.Customization)
        CreateNPCVisualAvatarData(character, *npc.Customization, character->Gender(), npcType);
    npc.NpcType = npcType;
    npc.Owner().SetTag("CharacterNPC");
}

// A look kept for the person is worn again; otherwise each figure is given one of its own, which is not kept.
void PrisonMissionEscape::CreateNPCVisualAvatarData(const Ref<TovrennaCharacter>& character, engine::Figure& figure,
                                                    GenderType gender, NPCType npcType)
{
    NationalityDataService nationalities;
    if (character->Age() <= 3)
        return;
    if (SaveLoadCharacterJSON::Instance().CheckIfFilePathExists(character->IdentityString())) {
        engine::Log("*** Path exists");
        if (const auto look = SaveLoadCharacterJSON::Instance().LoadSetup(character->IdentityString()))
            figure.Apply(*look);
    } else {
        engine::Log("*** Path does not exist");
        const auto life = CharacterService::GET_MainCharacterData();
        const auto races = nationalities.GetRacesPerCountryCode(life ? life->CharacterCountryData()->CountryCode()
                                                                     : CountryCodeType{});
        Look look = figure.Setup();
        CharacterGeneratorTovrenna().GenerateRandomCharacterBody(
            look, gender, nationalities.AssignRandomRaceTypeFromRacesTypes(races));
        CharacterGeneratorTovrenna().GenerateClothesForCharacterNEW(look, gender);
        CharacterAgingLogic::Instance().SetCharacterVisualsPerAge(look, character);
        if (npcType == NPCType::Police)
            CharacterGeneratorTovrenna().CreateOutfit_Police(look, gender);
        else if (npcType == NPCType::ManSuit)
            CharacterGeneratorTovrenna().CreateOutfit_ManSuit(look, gender);
        figure.Apply(look);
    }
    figure.Bake();
}

void PrisonMissionEscape::StartMissionEscape()
{
    isEscapeMissionInProgress = true;
    ShowEscapeWaypoint(0);
    OpenDoors();
    SetGuardsWatching(true);
}

void PrisonMissionEscape::EndMissionEscape()
{
    isEscapeMissionInProgress = false;
    DeactivateAllEscapeWaypoints();
    CloseDoors();
    SetGuardsWatching(false);
}

// Whether a guard watches is the prison's own setting, and ours is built in code, so the escape sets it: a watch kept
// on would catch a prisoner who only walks the yard and add a year for an escape never tried, a plainly wrong result,
// and one kept off could never catch an escape at all.
void PrisonMissionEscape::SetGuardsWatching(bool isWatching)
{
    for (GuardPatrolAI* guard : engine::World::FindAll<GuardPatrolAI>()) {
        guard->doesNeedToStartSearching = isWatching;
        guard->hasStoppedSearching = !isWatching;
    }
}

void PrisonMissionEscape::OpenDoors()
{
    if (ExitDoor_1)
        ExitDoor_1->SetLocalRotation(engine::Euler(0, DoorOneOpenYaw, 0));
    if (ExitDoor_2)
        ExitDoor_2->SetLocalPosition(doorTwoOpen);
    if (ExitDoor_3)
        ExitDoor_3->SetLocalPosition(doorThreeOpen);
}

void PrisonMissionEscape::CloseDoors()
{
    if (ExitDoor_1)
        ExitDoor_1->SetLocalRotation(engine::NoRotation);
    if (ExitDoor_2)
        ExitDoor_2->SetLocalPosition(doorTwoClosed);
    if (ExitDoor_3)
        ExitDoor_3->SetLocalPosition(doorThreeClosed);
}

void PrisonMissionEscape::ActivateNextEscapeWaypoint(int waypointNum)
{
    const int count = static_cast<int>(escapeWayPoints.size());
    if (waypointNum >= 0 && waypointNum + 1 < count)
        ShowEscapeWaypoint(static_cast<size_t>(waypointNum) + 1);
}

void PrisonMissionEscape::DeactivateAllEscapeWaypoints()
{
    for (const Handle<Object>& waypoint : escapeWayPoints)
        if (waypoint)
            HideEscapeWaypoint(*waypoint);
}

// A mend of an obvious fault: the trail is our prison's own content, seen at a zoom where the marker to head for can
// stand out of the picture, and an escape whose next marker cannot be found cannot be made; so the marker showing is
// also put on the HUD's map, which follows the player, and taken off it as it hides.
void PrisonMissionEscape::ShowEscapeWaypoint(size_t index)
{
    if (index >= escapeWayPoints.size() || !escapeWayPoints[index])
        return;
    Object& waypoint = *escapeWayPoints[index];
    waypoint.SetActive(true);
    if (CityMinimap* map = CityMinimap::Instance(); map && map->Target() && !map->HasItem(waypoint))
        map->AddItem(waypoint, EscapeIcon, {0.24f, 0.86f, 0.52f, 1});
}

void PrisonMissionEscape::HideEscapeWaypoint(Object& waypoint)
{
    waypoint.SetActive(false);
    if (CityMinimap* map = CityMinimap::Instance())
        map->RemoveItem(waypoint);
}

void PrisonMissionEscape::ShowCatchPrisonEscapePopup()
{
    isEscapeMissionInProgress = false;
    DeactivateAllEscapeWaypoints();
    CloseDoors();
    SetGuardsWatching(false);
    StartRoutine(Catch());
}

Routine PrisonMissionEscape::Catch()
{
    co_await engine::Seconds(1);
    MainStoryDataService().AddTextToStoryline(
        "I got noticed while trying to escape the prison. This added another year to my sentence time.", EscapeIcon,
        true);
    ConfirmDialogUI::Ask(
        {.Title = "You Got Noticed!",
         .Message = "You got noticed while trying to escape the prison. This added another year to your sentence time.",
         .PositiveButtonText = "Ok",
         .NegativeButtonText = "",
         .PositiveButtonClickAction = [] {
             const auto life = CharacterService::GET_MainCharacterData();
             life->CharacterCrimeData()->IncrementCurrentYearsInPrisonRemaining();
             CharacterService().SaveMainCharacterDataToFile();
         }});
}

void PrisonMissionEscape::InteractWith_EscapePrisonPortal(const Object& /*caller*/)
{
    ConfirmDialogUI::Ask({.Title = "Freedom!",
                          .Message = "Do you want to escape the prison now?",
                          .icon = EscapeIcon,
                          .PositiveButtonClickAction =
                              [] {
                                  VibrationService::Instance().VibrateHaptic();
                                  const auto life = CharacterService::GET_MainCharacterData();
                                  // Only a prisoner escapes: one already freed would be released again and told
                                  // he had broken out, and the achievements would count an escape never made.
                                  if (!life->CharacterCrimeData()->IsInPrison())
                                      return;
                                  PrisonLogicService().ReleaseCharacterFromPrison(life, true);
                                  MainStoryDataService().AddTextToStoryline("I have escaped from prison.", EscapeIcon,
                                                                            true);
                                  HUDScript::BackToMainScene();
                              },
                          .NegativeButtonClickAction = [] { VibrationService::Instance().VibrateHaptic(); }});
}

void PrisonEscapeWaypoint::OnEnable()
{
    auto* trigger = Owner().Get<engine::Collider>();
    if (!trigger)
        return;
    trigger->TriggerEntered.Subscribe(WhileEnabled(), [this](const Handle<engine::Collider>& other) {
        if (!other || !IsPlayer(*other))
            return;
        // Hidden at the end of the frame, so that no other handler of this contact meets a switched-off marker.
        const int number = waypointNumber;
        After(0, [this, number] {
            PrisonMissionEscape::HideEscapeWaypoint(Owner());
            if (PrisonMissionEscape* mission = PrisonMissionEscape::Instance())
                mission->ActivateNextEscapeWaypoint(number);
        });
    });
}

// Positions stand at the feet, so a line from one to the other would run along the floor and strike it first: the
// line runs from the guard's eyes to the player's chest instead. The guard's own body, inside which the line starts,
// is passed over, as a cast never strikes a body that it starts in.
bool GuardPatrolAI::SeesThePlayer(const Object& player) const
{
    const Vec3 eye = Owner().Position() + Vec3(0, 1.5f, 0), target = player.Position() + Vec3(0, 1.2f, 0);
    const float distance = glm::length(target - eye);
    if (distance < 0.01f)
        return true;
    for (const engine::RayHit& hit : engine::Physics::RaycastAll(eye, (target - eye) / distance, distance + 0.5f)) {
        if (!hit.collider)
            continue;
        const Object& struck = hit.collider->Owner();
        if (struck.GetInParents<NPCCharacter>() == Owner().Get<NPCCharacter>() && Owner().Get<NPCCharacter>())
            continue;
        return struck.Tag() == "Player" || struck.GetInParents<PlayerCharacter>();
    }
    return false;
}

void GuardPatrolAI::Start()
{
    if (const auto* figure = engine::World::Find<PlayerCharacter>())
        player = figure->GetPlayerObject();
    prisonMissionEscape = PrisonMissionEscape::Instance();
}

void GuardPatrolAI::LateUpdate()
{
    if (!doesNeedToStartSearching) {
        if (std::exchange(hasStoppedSearching, false)) {
            if (exclamationAlert)
                exclamationAlert->SetActive(false);
            if (lineOfSightAngle)
                lineOfSightAngle->SetActive(false);
        }
        return;
    }
    if (lineOfSightAngle)
        lineOfSightAngle->SetActive(true);
    if (!player)
        return;
    Object& self = Owner();
    const Vec3 d = player->Position() - self.Position();
    const bool isInView = glm::length(d) < visDist && engine::AngleBetween(d, self.Forward()) < visAngle;
    if (isInView && SeesThePlayer(*player)) {
        engine::Log("I can see player");
        // Straight above or below the guard the way to the player has no direction on the ground: the guard keeps
        // facing as he is rather than swinging to the world's forward.
        if (glm::length(Vec3(d.x, 0, d.z)) > 1e-4f)
            self.SetRotation(glm::slerp(self.Rotation(), engine::LookRotation({d.x, 0, d.z}),
                                        std::min(1.f, engine::Clock::DeltaTime() * rotationSpeed)));
        state = glm::length(Vec3(d.x, 0, d.z)) > shootDist ? "RUNNING" : "SHOOTING";
    } else if (!isInView) {
        state = "IDLE";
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
        if (prisonMissionEscape)
            prisonMissionEscape->ShowCatchPrisonEscapePopup();
    }
}

WorkoutManager* WorkoutManager::Instance()
{
    return instance && !instance->Owner().IsDoomed() ? instance.Get() : nullptr;
}

void WorkoutManager::Awake()
{
    instance = *this;
}

void WorkoutManager::OnDestroy()
{
    if (instance.Get() == this)
        instance = {};
}

void WorkoutManager::Start()
{
    // The equipment is put away until used, so it is looked for in the prison rather than among what shows.
    After(2, [this] {
        const auto* prison = engine::World::Find<PrisonManager>();
        const Object* holder = prison ? &prison->Owner() : nullptr;
        dumbell_1 = dumbell_2 = holder ? holder->FindDescendant("Dumbells") : engine::World::FindByName("Dumbells");
        barbell = holder ? holder->FindDescendant("InHandBarbell") : engine::World::FindByName("InHandBarbell");
    });
}

// The equipment goes where the hands are, as they move with the exercise.
void WorkoutManager::LateUpdate()
{
    const Object* left = Owner().FindDescendant("LeftHandHolder");
    const Object* right = Owner().FindDescendant("RightHandHolder");
    if (!left || !right)
        return;
    if (dumbell_1 && dumbell_1->IsActive()) {
        if (Object* one = dumbell_1->FindDescendant("DumbbellLeft"))
            one->SetPosition(left->Position());
        if (Object* one = dumbell_1->FindDescendant("DumbbellRight"))
            one->SetPosition(right->Position());
    }
    if (barbell && barbell->IsActive()) {
        const Vec3 across = right->Position() - left->Position();
        barbell->SetPosition((left->Position() + right->Position()) / 2.f);
        if (glm::length(across) > 0.01f)
            barbell->SetRotation(engine::LookRotation(glm::cross(across, engine::Axis::Up)));
    }
}

// Our prison is built in code wherever the scene's spawn point stands, so the yard is a marker in it, facing the
// equipment, rather than one fixed point of the world; the fixed point serves only a prison without the marker.
void WorkoutManager::PlaceCharacterToTheGymYard()
{
    const Object* yard = engine::World::FindByName("GymYard");
    auto* agent = Owner().Get<engine::NavAgent>();
    if (agent)
        agent->SetEnabled(false);
    Owner().SetPosition(yard ? yard->Position() : GymYard);
    if (yard)
        Owner().SetRotation(yard->Rotation());
    if (agent)
        agent->SetEnabled(true);
}

void WorkoutManager::HideGymEquipment()
{
    for (const Handle<Object>& equipment : {dumbell_1, dumbell_2, barbell})
        if (equipment)
            equipment->SetActive(false);
}

void WorkoutManager::ActivateWorkout_Biceps()
{
    Workout(static_cast<int>(CharacterAnimationType::WorkoutBiceps), 5);
}

void WorkoutManager::ActivateWorkout_SitUps()
{
    Workout(static_cast<int>(CharacterAnimationType::WorkoutSitUps), 5);
}

void WorkoutManager::ActivateWorkout_PushUps()
{
    Workout(static_cast<int>(CharacterAnimationType::WorkoutPushUps), 5);
}

void WorkoutManager::ActivateWorkout_OverheadSquat()
{
    Workout(static_cast<int>(CharacterAnimationType::WorkoutOverheadSquats), 6);
}

void WorkoutManager::Workout(int animationType, float fillSeconds)
{
    const auto type = static_cast<CharacterAnimationType>(animationType);
    PlaceCharacterToTheGymYard();
    if (type == CharacterAnimationType::WorkoutBiceps)
        for (const Handle<Object>& dumbbell : {dumbell_1, dumbell_2})
            if (dumbbell)
                dumbbell->SetActive(true);
    if (auto* animation = Owner().Get<CharacterAnimationManager>())
        animation->StartAnimationSeq(Owner(), type);
    if (type == CharacterAnimationType::WorkoutOverheadSquats)
        After(2.5f, [this] {
            if (barbell)
                barbell->SetActive(true);
        });

    auto& random = SharedRandom();
    const int happiness = random.Next(5, 11);
    const auto life = CharacterService::GET_MainCharacterData();
    life->CharacterStatsData()->IncreaseHappiness(happiness);
    const int fitness = random.Next(3, 7);
    life->CharacterSkillsData()->IncreaseFitness(fitness);
    const std::string skill(engine::NameOf(SkillType::Fitness));
    const std::string story = fmt::format("I have worked out. \n \n Skill: {} +{}%", skill, fitness);
    const std::string text = fmt::format("You have worked out. \n \n Skill: {} +{}%", skill, fitness);

    const auto popup = SupportPopup::Create(
        {.type = PopupType::ItemInteractionHouse, .title = "Getting Fit", .text = text, .icon = FitnessIcon},
        {{.title = "Happiness", .value = life->CharacterStatsData()->Happiness(), .change = double(happiness)}});
    QueuesDispatcher::EnqueueSupportPopupQueue(popup);
    MainStoryDataService().AddTextToStoryline(story, FitnessIcon, true);
    if (auto* bar = Owner().GetInChildren<InteractionProgressBar>())
        bar->ActivateProgressBar(fillSeconds);
    else if (auto* sceneBar = engine::World::Find<InteractionProgressBar>())
        sceneBar->ActivateProgressBar(fillSeconds);
}

} // namespace TOVRENNA_FILES::Scripts
