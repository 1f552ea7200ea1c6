#include "scripts/city_scene/characters/player_character.h"

#include "engine/core/log.h"
#include "scripts/city_scene/home/house_manager.h"
#include "scripts/city_scene/interaction/interaction_object.h"

#include "engine/core/text.h"
#include "engine/figure/figure.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/follow_camera.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "scripts/character/avatar/looks.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/city/crime_scenes/prison/prison_escape.h"
#include "scripts/city/vehicles/vehicle_collision_helper.h"
#include "scripts/city_scene/characters/character_animation_manager.h"
#include "scripts/city_scene/characters/interacter.h"
#include "scripts/city_scene/characters/path_line.h"
#include "scripts/city_scene/combat/ragdoll.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/city_scene/shell/city_minimap.h"
#include "scripts/city_scene/state_machine/player_character_state_machine.h"
#include "scripts/foundation/scenes/scene_helper_service.h"

namespace TOVRENNA_FILES::Scripts {

using engine::Object;

namespace {

const engine::Prefab Template(PlayerCharacter::TemplatePath, PlayerCharacter::BuildTemplate);

void Retire(Handle<engine::Component> component)
{
    if (!component)
        return;
    component->SetEnabled(false);
    component->Remove();
}

} // namespace

void PlayerCharacter::BuildTemplate(Object& root)
{
    root.SetTag("Player");
    AddBodyParts(root);
    // Kinematic while the figure walks; a car that touches it makes it a body that can be shoved.
    root.Add<engine::RigidBody>(70.f, true).SetKeepsUpright(true);
    Object::Create("PathLine", &root).Add<PathLine>();
    Object::Create("ProgressBar", &root).Add<InteractionProgressBar>();
    root.Add<Interacter>();
    root.Add<PlayerCharacter>();
}

void PlayerCharacter::SpawnPlayerInHouse()
{
    if (HousesSpawnsManager* houses = engine::World::Find<HousesSpawnsManager>())
        StartRoutine(houses->CoroutineSpawnHouseAndPlayer());
    else
        engine::Log("ERROR: the scene has no house to put the player in");
}

PlayerCharacter& PlayerCharacter::Spawn(Object* parent)
{
    return *engine::Prefab::Spawn(TemplatePath, parent)->Get<PlayerCharacter>();
}

void PlayerCharacter::OnEnable()
{
    if (!CharacterObject) {
        engine::Log("INITIALIZE CHARACTER");
        if (const Object* camera = engine::World::FindByTag("FollowCamera"))
            followCamera = camera->Get<engine::FollowCamera>();
        SpawnCharacter(CharacterService::GET_MainCharacterData()->Gender());
        LoadVisualsCharacter();
    }
    // A mend of an obvious fault: both go with every hiding, into a car or the garage, and were made again only for a
    // forgotten model, so a player shown again with the model kept had no state machine and could take no orders.
    // Every enabling now makes them anew.
    AddAnimation();
    CharacterStateMachine = &Owner().Add<PlayerCharacterStateMachine>(*this);
}

void PlayerCharacter::Start()
{
    if (CityGeneralSceneManager::ActiveScene() == CityActiveSceneMode::Prison && !Owner().Get<WorkoutManager>())
        Owner().Add<WorkoutManager>();
}

void PlayerCharacter::OnDisable()
{
    Retire(std::exchange(CharacterStateMachine, nullptr));
    Retire(std::exchange(CharacterAnimation, nullptr));
}

void PlayerCharacter::LoadVisualsCharacter()
{
    Looks::PutOn(*Customization, CharacterService::GET_MainCharacterData());
    AddRagdoll(Owner());
    // The engine layer: the figure names its own bones, so the head is asked of it rather than searched for as the
    // first active descendant named "Head".
    if (followCamera && SceneHelperService().IfSceneIsCity())
        followCamera->target = Customization->BoneObject(engine::Bone::Head);
    if (CityMinimap* minimap = CityMinimap::Instance())
        minimap->SetTarget(Owner());
}

void PlayerCharacter::AddRagdoll(Object& character)
{
    auto* builder = character.Get<RagdollBuilderScript>();
    auto* ragdoll = character.Get<RagdollOnOff>();
    if (!builder || !ragdoll)
        return;
    builder->AssignFigureBones(ragdoll->RigRoot());
    builder->limbRadii = {{"Hips", 0.09f}, {"Knee", 0.06f}, {"Arm", 0.05f}, {"Elbow", 0.04f}};
    if (builder->BuildRagdoll())
        ragdoll->GetRagdollBits();
}

PlayerCharacterStateMachine& PlayerCharacter::Machine() const
{
    return static_cast<PlayerCharacterStateMachine&>(*CharacterStateMachine);
}

engine::Object& PlayerCharacter::GetPlayerObject() const
{
    engine::Object* car = PlayerVehicle::Current();
    return car ? *car : Owner();
}

// The engine layer: the player's component stays on the walking figure while a car is driven, the car being what
// GetPlayerObject gives, so the car is asked rather than the carrying object's name read for "Player"; the answers are
// the same.
bool PlayerCharacter::IsPlayerDrivingCar() const
{
    return PlayerVehicle::Current() != nullptr;
}

void PlayerCharacter::InteractWithCharacter(SceneCharacter& sceneCharacter)
{
    if (CharacterStateMachine)
        CharacterStateMachine->SetInteractionTargetSceneCharacter(&sceneCharacter);
}

void PlayerCharacter::AttackCharacter(SceneCharacter& sceneCharacter)
{
    InteractWithCharacter(sceneCharacter);
    OnStateChangedToAttacking.Raise();
}

// The model is destroyed as well as forgotten: merely forgotten, it would stand on beside the one that the next
// enabling builds, two figures for one player.
void PlayerCharacter::SetCharacterObjectToNull()
{
    if (CharacterObject)
        CharacterObject->Destroy();
    CharacterObject = nullptr;
}

Routine PlayerCharacter::SnapCamera()
{
    const auto camera = followCamera;
    if (camera)
        camera->SetEnabled(false);
    co_await engine::Seconds(0.2f);
    if (camera) {
        camera->SetEnabled(true);
        camera->SnapToTarget();
    }
}

} // namespace TOVRENNA_FILES::Scripts
