#include "scripts/city_scene/movement/mover.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/figure/figure.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/quest/quest.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/input.h"
#include "engine/scene/world.h"
#include "scripts/city/crime_scenes/prison/prison_escape.h"
#include "scripts/city_scene/characters/character_animation_manager.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/characters/scene_character.h"
#include "scripts/city_scene/combat/ragdoll.h"
#include "scripts/city_scene/interaction/interaction_object.h"
#include "scripts/city_scene/interaction/item_interaction.h"
#include "scripts/city_scene/movement/city_touches.h"
#include "scripts/city_scene/movement/joystick.h"
#include "scripts/city_scene/shell/city_minimap.h"
#include "scripts/city_scene/state_machine/player_character_state_machine.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/scenes/scene_helper_service.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Tone;

// Soft steps on a pavement, two to a second.
const engine::AudioClip Footsteps("Audio/City/footsteps", {{Tone::Wave::Noise, 0.0f, 0.09f, 900, 500, 0.18f},
                                                           {Tone::Wave::Sine, 0.0f, 0.06f, 120, 80, 0.12f},
                                                           {Tone::Wave::Noise, 0.5f, 0.09f, 850, 450, 0.16f},
                                                           {Tone::Wave::Sine, 0.5f, 0.06f, 110, 75, 0.1f},
                                                           {Tone::Wave::Sine, 0.99f, 0.01f, 60, 60, 0.0f}});

// A finger that rests longer than this is holding the walk, not tapping a spot to walk to.
constexpr float HeldWalkSeconds = 0.3f;
// Lifted from a held walk, the figure takes about this long to come to a halt.
constexpr float HaltSeconds = 0.12f;

// The finger's ray meets everything but the interface layer, which is also where a building turned see-through in
// front of the player goes; the ray of a tap while the stick steers meets everything but the ignore-ray layer, the
// default set, and so stops at a see-through building, whose tap is then swallowed.
constexpr int InterfaceLayer = 5;
constexpr int IgnoreRayLayer = 2;
constexpr engine::LayerMask TouchLayers = ~engine::MaskOf(InterfaceLayer);
constexpr engine::LayerMask DefaultRayLayers = ~engine::MaskOf(IgnoreRayLayer);
// The engine layer: our ray query takes a length, and two kilometres reach past the far edge of every scene, which is
// what an unlimited ray meant.
constexpr float RayLength = 2000;

} // namespace

void Mover::Awake()
{
    if (engine::Object* camera = engine::World::FindByTag("MainCamera"))
        cameraToUse = camera->Get<engine::Camera>();
    navMeshAgent = Owner().Get<engine::NavAgent>();
    GetAnimator();
    // A follower's agent belongs to the person's NPC AI, whose walk and run states set the agent's pace, its
    // destination and the "forwardSpeed" pose in every frame and turn the figure. A mend of an obvious fault: settings
    // and a destination written here beside them would be overwritten in the same frame, or fight them, so the
    // follower's goals are handed to that AI (GoTo), which walks or runs there, and the player's agent settings are
    // left off it. The footsteps and the tap marker are the player's alone.
    if (isMissionFollower)
        return;
    if (navMeshAgent) {
        navMeshAgent->turnsToFaceTheWay = false;
        navMeshAgent->acceleration = 20;
        navMeshAgent->speed = SceneHelperService().IfSceneIsCity() ? 6 : 4;
    }
    auto& sound = Owner().Add<engine::AudioSource>(&Footsteps, true);
    sound.SetVolume(0.5f);
    walkingSound = sound;

    engine::Object& circle = engine::Object::Create("TouchPointCircle", engine::World::FindByName("Walkable"));
    engine::MeshBuilder ring;
    ring.Paint(0xFFFFFF).Torus(engine::Vec3(0), 0.45f, 0.07f, 20);
    circle.Add<engine::MeshRenderer>(ring.Finish(), engine::Material{.glow = 0.6f, .castsShadows = false});
    circle.SetActive(false);
    touchPointCircle = circle;
}

void Mover::Start()
{
    itemInteraction = Owner().Get<ItemInteraction>();
    if (!itemInteraction)
        itemInteraction = engine::World::Find<ItemInteraction>();
    joystick = engine::World::Find<JoystickHelper>();
    ragdoll = Owner().Get<RagdollOnOff>();
    touches = CityTouches::Instance();
    if (isMissionFollower && !isFollowerSetUp)
        SetupFollower();
    if (touchPointCircle)
        touchPointCircle->SetActive(false);
}

std::optional<engine::RayHit> Mover::CastFromCamera(engine::Vec2 windowPoint, engine::LayerMask layers) const
{
    if (!cameraToUse || !touches)
        return std::nullopt;
    const engine::ScreenRect rect = touches->PadRect();
    if (rect.width <= 0 || rect.height <= 0)
        return std::nullopt;
    const engine::Vec2 picture((windowPoint.x - rect.x) / rect.width, (windowPoint.y - rect.y) / rect.height);
    const engine::Vec3 direction = cameraToUse->DirectionThrough(picture, rect.width / rect.height);
    return engine::Physics::Raycast(cameraToUse->Owner().Position(), direction, RayLength, layers);
}

void Mover::Update()
{
    if (engine::Clock::TimeScale() == 0 || !touches)
        return;
    // A fallen player takes no orders.
    if (ragdoll && ragdoll->isCharacterDead)
        return;
    if (isMissionFollower) {
        FollowTheTouches();
        if (!(joystick && joystick->isJoystickEnabled) && touches->Fingers() > 1)
            return;
    } else if (!UpdatePlayersWalk()) {
        return;
    }
    // The forward speed is the agent's velocity along the figure's forward. It is not written to "forwardSpeed" here:
    // the player's state machine writes that float in every frame too, damped, and in some of its states with a pace
    // of its own (a walk at 1 up to someone it attacks, a run at 3); a second, raw write in the same frame would leave
    // the pose to whichever component happened to update last, a plainly wrong pose in those states. An obvious fault
    // mended: the pose is written once, by the machine, from the same velocity (and a follower's by its NPC AI).
    // Nor is the facing done here, after the frame's updates. The player's machine turns the figure to its way of
    // travel by the same rule (above one metre a second, about the vertical alone) in each of its moving states, and
    // leaves it to the aim in its fights. Our shooting logic keeps this component on while the player aims, where the
    // original switched it off, so a second turn here after the frame's updates would pull the aim off the target at
    // every step taken with a gun drawn: an obvious fault mended, the figure is turned once, by the machine.
    isWalking = navMeshAgent && glm::dot(navMeshAgent->Velocity(), Owner().Forward()) > 0;
    if (isWalking) {
        if (!isWalkingSoundPlaying)
            PlayWalkingSound();
    } else if (!isStoppedWalkingSound) {
        StopWalkingSound();
    }
}

// False when the frame ends here, two fingers on the screen.
bool Mover::UpdatePlayersWalk()
{
    // The keys of a desktop steer as the stick does, and their letting go stops the walk as the stick's does: the
    // original engine's "Horizontal" and "Vertical" read the arrow keys and W, A, S and D of themselves, and our
    // engine layer's axes do the same in its place.
    const bool isSteeredByKeys = engine::Input::IsAnyDirectionHeld();
    const bool wasSteeredByKeys = std::exchange(isSteeringByKeys, isSteeredByKeys);
    if ((joystick && joystick->isJoystickEnabled) || isSteeredByKeys || wasSteeredByKeys) {
        MoveWithJoyStick();
    } else {
        // Two fingers handle the camera, and leave the walk as it is.
        if (touches->Fingers() > 1)
            return false;
        // A mend of an obvious fault: lifted after a held walk, the figure halts within a step. The spot under a
        // still finger runs on ahead as the view follows the figure, so the last spot was never one the player chose:
        // walking on to it carried the player far past where the finger let go, a plainly wrong result that every new
        // player met in the first walk. A short tap still walks on to the spot tapped.
        // A finger over a button of the interface neither walks nor taps while it stays there; the walk it began goes
        // on to its last spot.
        if (touches->IsPressed()) {
            if (!touches->IsOverInterface()) {
                MoveToCursorAndInteract();
                if (heldWalkSeconds >= 0)
                    heldWalkSeconds += engine::Clock::DeltaTime();
            }
        } else if (std::exchange(heldWalkSeconds, -1.f) > HeldWalkSeconds && navMeshAgent && navMeshAgent->HasPath() &&
                   navMeshAgent->IsOnNavMesh()) {
            navMeshAgent->SetDestination(Owner().Position() + navMeshAgent->Velocity() * HaltSeconds);
        }
    }
    return true;
}

void Mover::MoveToCursorAndInteract()
{
    const std::optional<engine::RayHit> hit = CastFromCamera(touches->Position(), TouchLayers);
    if (!hit || !hit->collider)
        return;
    ResetAnimationIfNeeded();
    if (touches->WentDownThisFrame()) {
        heldWalkSeconds = -1;
        if (itemInteraction)
            itemInteraction->InteractWithItem(*hit);
        return;
    }
    if (!navMeshAgent)
        return;
    // A switched-off agent is switched on before the mesh is asked, not only when it stands on the mesh, a mend of an
    // obvious fault: an agent that is off is on no mesh, so under that test it would never come on again, and a figure
    // set down beside a car with its agent off, which waits for its mover to switch it on, would never walk again.
    if (!navMeshAgent->IsEnabled())
        navMeshAgent->SetEnabled(true);
    if (!navMeshAgent->IsOnNavMesh())
        return;
    if (!Globals().IS_INTERACTING_WITH_OTHER_CHARACTER && navMeshAgent->isStopped)
        navMeshAgent->isStopped = false;
    if (navMeshAgent->SetDestination(hit->point))
        heldWalkSeconds = std::max(heldWalkSeconds, 0.f);
}

void Mover::MoveWithJoyStick()
{
    if (navMeshAgent && !navMeshAgent->IsEnabled())
        navMeshAgent->SetEnabled(true);
    if (navMeshAgent && !Globals().IS_INTERACTING_WITH_OTHER_CHARACTER && navMeshAgent->isStopped &&
        navMeshAgent->IsOnNavMesh())
        navMeshAgent->isStopped = false;
    // The destination a stick's length ahead, turned by the camera's yaw, is set by the player's free-move state, which
    // reads the same stick and steers the same agent by the same rule in every frame. Set here as well it would change
    // nothing, but with the stick centred: there the free-move state leaves the agent's walk alone, where a destination
    // put back at the figure's feet every frame would cancel each walk that a tap on a person or a car begins, an
    // obvious fault it mends.
    const engine::Vec2 axes(engine::Input::GetAxis("Horizontal"), engine::Input::GetAxis("Vertical"));
    AllowClickOnItems();
    if (axes != engine::Vec2(0))
        ResetAnimationIfNeeded();
}

void Mover::AllowClickOnItems()
{
    if (SceneHelperService().IfSceneFightClub() || !touches->WentDownThisFrame() || touches->IsOverInterface())
        return;
    const std::optional<engine::RayHit> hit = CastFromCamera(touches->Position(), DefaultRayLayers);
    if (hit && hit->collider && itemInteraction)
        itemInteraction->InteractWithItem(*hit);
}

void Mover::ClickAnimation(const engine::RayHit& hit)
{
    if (!touchPointCircle)
        return;
    touchPointCircle->SetLocalPosition({hit.point.x, 0.04f, hit.point.z});
    touchPointCircle->SetActive(true);
    StartRoutine(HideClickAnimation(0.5f));
}

// The marker goes in real time, so that a slowed scene does not leave it lying.
engine::Routine Mover::HideClickAnimation(float seconds)
{
    co_await engine::RealSeconds(seconds);
    if (touchPointCircle)
        touchPointCircle->SetActive(false);
}

void Mover::ShowAndHideOutline(engine::Object& object, float seconds)
{
    StartRoutine(FlashOutline(object, seconds));
}

// A person glows through the figure's own outline; a thing through its model's. Afterwards the colour is cleared and
// the outline switched off.
engine::Routine Mover::FlashOutline(Handle<engine::Object> object, float seconds)
{
    if (!object)
        co_return;
    const Handle<NPCPlainCharacter> person = object->Get<NPCPlainCharacter>();
    if (person && person->Customization) {
        person->SetOutlineShaderColorToGreen();
        person->ToggleOutlineShader(true);
        co_await engine::Seconds(seconds);
        if (person && person->Customization) {
            person->Customization->SetOutlineColor({0, 0, 0});
            person->ToggleOutlineShader(false);
        }
        co_return;
    }
    // The engine layer: a model bent on the processor is a figure's body, whose outline is the figure's to draw.
    const Handle<engine::MeshRenderer> model = object->Get<engine::MeshRenderer>();
    if (!model || model->posedOnProcessor)
        co_return;
    model->outline = engine::Outline{.color = {0, 1, 0, 1}, .width = 0.05f};
    co_await engine::Seconds(seconds);
    if (model)
        model->outline.reset();
}

void Mover::EnablePlayersMovement(bool isEnabled)
{
    engine::Animator* figure = GetAnimator();
    if (!figure)
        return;
    // A limp figure's animator stays off while its bones are the ragdoll's: an obvious fault mended, since switched
    // on again by a camera gesture or a car it would pull a fallen body back into its pose.
    if (isEnabled && ragdoll && ragdoll->isRagdollModeOn)
        return;
    figure->SetEnabled(isEnabled);
}

// The engine layer: the avatar rig of a figure is our engine's figure, built by code, and the animators it lists are
// the one on its armature, which is thus the last of them. No figure of ours is a model that keeps its animator on its
// first child, so that case has no name to be recognised by. Looked up again while none is found.
engine::Animator* Mover::GetAnimator()
{
    if (!animator) {
        const auto* character = Owner().Get<SceneCharacter>();
        if (engine::Figure* figure = character ? character->Customization.Get() : Owner().Get<engine::Figure>())
            animator = figure->Armature().Get<engine::Animator>();
    }
    return animator.Get();
}

// Switched off, the figure neither walks nor is heard walking: an obvious fault mended, since a camera gesture that
// holds the walk would otherwise leave the footsteps of a figure standing still playing on.
void Mover::OnDisable()
{
    StopWalkingSound();
}

// The walk ends as well, a mend of an obvious fault: our camera gesture holds the walk with the agent still on (as a
// car does while the figure climbs in), and a path left to it would carry the figure on at the end of the gesture,
// sliding over the ground in a pose of standing.
void Mover::MakePlayerIdle()
{
    if (engine::Animator* figure = GetAnimator())
        figure->SetFloat("forwardSpeed", 0);
    if (navMeshAgent)
        navMeshAgent->ResetPath();
}

void Mover::SetWalkingSpeed(bool isInsideBuilding)
{
    if (navMeshAgent)
        navMeshAgent->speed = isInsideBuilding ? 4 : 6;
}

void Mover::PlayWalkingSound()
{
    if (walkingSound && !walkingSound->IsPlaying())
        walkingSound->Play();
    isWalkingSoundPlaying = true;
    isStoppedWalkingSound = false;
}

void Mover::StopWalkingSound()
{
    if (walkingSound && walkingSound->IsPlaying())
        walkingSound->Stop();
    isWalkingSoundPlaying = false;
    isStoppedWalkingSound = true;
}

void Mover::ResetAnimationIfNeeded()
{
    auto* animation = Owner().GetInChildren<CharacterAnimationManager>();
    if (!animation || !animation->IsSittingNow())
        return;
    if (animation->IsWorkingOutNow())
        if (auto* workout = Owner().Get<WorkoutManager>())
            workout->HideGymEquipment();
    animation->MakeImmediateStandUp();
    if (auto* bar = engine::World::Find<InteractionProgressBar>())
        bar->DeactivateProgressBar();
}

void Mover::SetupFollower()
{
    isFollowerSetUp = true;
    SetPositionNextToPlayer();
    StartRoutine(CheckEvery(3));
}

void Mover::GetCurrentQuestFromPlayer(const engine::Object& player)
{
    if (const auto* journal = player.Get<engine::QuestJournal>(); journal && journal->First())
        currentQuest = journal->First();
}

void Mover::SetPositionNextToPlayer()
{
    CityMinimap* minimap = CityMinimap::Instance();
    engine::Object* player = minimap ? minimap->Target() : nullptr;
    // Without a map that tracks the player, the player is looked up in the scene: a mend of an obvious fault, since the
    // follower would otherwise be placed by the position of nothing.
    if (!player)
        if (PlayerCharacter* character = engine::World::Find<PlayerCharacter>())
            player = &character->GetPlayerObject();
    if (!player)
        return;
    GetCurrentQuestFromPlayer(*player);
    auto& dice = ProbabilityAndRandomizerService::RandomizerRandom();
    const auto within = [&dice](float half) { return static_cast<float>(dice.NextDouble() * 2 * half - half); };
    const engine::Vec3 at = player->Position();
    SceneCharacter::SpawnCharacterAtPosition({at.x + within(1), at.y, at.z + within(1)}, Owner());
}

engine::Routine Mover::CheckEvery(float seconds)
{
    for (;;) {
        if (IsMissionComplete())
            co_return;
        co_await engine::Seconds(seconds);
    }
}

bool Mover::IsMissionComplete()
{
    const bool isComplete = currentQuest && currentQuest->State() == engine::QuestState::Successful;
    if (isComplete) {
        if (engine::Contains(Owner().Name(), "Follower"))
            Owner().Destroy();
        else
            SetEnabled(false);
    }
    SetFollowersWalkAnimation();
    return isComplete;
}

void Mover::SetFollowersWalkAnimation()
{
    CityMinimap* minimap = CityMinimap::Instance();
    const engine::Object* player = minimap ? minimap->Target() : nullptr;
    if (!Owner().Get<NPCCharacter>() || !player)
        return;
    const bool shouldRun = glm::distance(Owner().Position(), player->Position()) > 5;
    if (shouldRun != isRunning && goingTo) {
        isRunning = shouldRun;
        GoTo(*goingTo);
    }
    isRunning = shouldRun;
}

// A follower walks where the player is sent: near the spot under the finger, or a stick's length ahead along the
// stick, as the view is turned. It hands no tap on: the player's own mover does, and a follower's hand-over as well
// would answer one tap twice, two talks or two screens, a mend of an obvious fault.
void Mover::FollowTheTouches()
{
    if (joystick && joystick->isJoystickEnabled) {
        const engine::Vec2 axes(engine::Input::GetAxis("Horizontal"), engine::Input::GetAxis("Vertical"));
        // With the stick centred the follower is sent nowhere new and comes to rest within a stick's length. A mend of
        // an obvious fault: sent to its own feet in every frame, its NPC AI would start a walk, find it done and stand
        // again frame after frame, its pose flickering between the two.
        if (axes == engine::Vec2(0))
            return;
        float yaw = 0;
        if (const engine::Object* camera = engine::World::FindByTag("MainCamera")) {
            const engine::Vec3 forward = camera->Forward();
            yaw = glm::degrees(std::atan2(forward.x, forward.z));
        }
        const engine::Vec3 way = engine::Euler(0, yaw, 0) * engine::Vec3(axes.x, 0, axes.y);
        return GoTo(Owner().Position() + engine::Vec3(way.x, 0, way.z));
    }
    if (touches->Fingers() > 1 || !touches->IsPressed() || touches->IsOverInterface())
        return;
    const std::optional<engine::RayHit> hit = CastFromCamera(touches->Position(), TouchLayers);
    if (!hit)
        return;
    // A spot of its own within a metre and a half of the touched one, drawn as the finger goes down. A mend of an
    // obvious fault: drawn afresh in every frame that the finger is held, it would send the follower to and fro about
    // the spot and never let it walk.
    if (touches->WentDownThisFrame() || !goingTo) {
        auto& dice = ProbabilityAndRandomizerService::RandomizerRandom();
        aside = {static_cast<float>(dice.NextDouble() * 3 - 1.5), static_cast<float>(dice.NextDouble() * 3 - 1.5)};
    }
    GoTo(hit->point + engine::Vec3(aside.x, 0, aside.y));
}

void Mover::GoTo(engine::Vec3 point)
{
    auto* self = Owner().Get<NPCCharacter>();
    if (!self)
        return;
    // The walk is set again only when its goal has moved, so that a held finger does not restart it every frame.
    if (goingTo && glm::distance(*goingTo, point) < 0.5f &&
        (self->GetCurrentState_Walking() || self->GetCurrentState_Running()))
        return;
    goingTo = point;
    if (isRunning)
        self->RunGoTo(point);
    else
        self->WalkGoTo(point);
}

} // namespace TOVRENNA_FILES::Scripts
