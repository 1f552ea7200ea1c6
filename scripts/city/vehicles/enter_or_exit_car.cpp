#include "scripts/city/vehicles/enter_or_exit_car.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/quest/message_bus.h"
#include "engine/quest/quest.h"
#include "engine/render/camera.h"
#include "engine/render/follow_camera.h"
#include "engine/scene/input.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "scripts/character/avatar/looks.h"
#include "scripts/character/character_service.h"
#include "scripts/character/life/life_data_service.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/character_stats_data.h"
#include "scripts/city/police/police_chase.h"
#include "scripts/city/vehicles/car_models.h"
#include "scripts/city/vehicles/rv_audio_system.h"
#include "scripts/city/vehicles/rv_cameras.h"
#include "scripts/city/vehicles/rv_gear_shift.h"
#include "scripts/city/vehicles/rv_spring_balance.h"
#include "scripts/city/vehicles/rv_vehicle_controller.h"
#include "scripts/city/vehicles/vehicle_collision_helper.h"
#include "scripts/city_scene/characters/character_animation_manager.h"
#include "scripts/city_scene/characters/equipped_item_in_hand_manager.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/combat/combat_mode_manager.h"
#include "scripts/city_scene/combat/ragdoll.h"
#include "scripts/city_scene/combat/shooting_ai_script.h"
#include "scripts/city_scene/interaction/item_interaction.h"
#include "scripts/city_scene/missions/mission_spawner_helper.h"
#include "scripts/city_scene/missions/target_indicator.h"
#include "scripts/city_scene/movement/joystick.h"
#include "scripts/city_scene/movement/mover.h"
#include "scripts/city_scene/movement/scroll_zoom.h"
#include "scripts/city_scene/pedestrians/pedestrian_service.h"
#include "scripts/city_scene/shell/city_minimap.h"
#include "scripts/city_scene/shell/city_scene_manager.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/city_scene/traffic/traffic_system.h"
#include "scripts/foundation/animation_constants.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/settings_data_service.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Vec3;

// Out of the car the view stands a little farther back than the closest zoom.
constexpr float WalkingCameraDistance = 15, CarCameraDistance = 19;
// The car camera rides 20 m behind the car and 25 m above it, turning with it and looking at it, through a wide lens
// that takes in the road far ahead of the car and a little of it behind.
constexpr float CarCameraBack = 20, CarCameraUp = 25, CarFieldOfView = 70;

// The figure's own solid colliders, its body and its feet; the reaches of talks and taps stay.
void SetBodyCollidersEnabled(Object& figure, bool enabled)
{
    for (engine::Collider* collider : figure.GetAllInChildren<engine::Collider>())
        if (&collider->Owner() == &figure && !collider->IsTrigger())
            collider->SetEnabled(enabled);
}

// Led up to the door, not walking: no clip of its own, no body to bump the car, no agent, no steps heard.
void StopFigureForTheWalkIn(Object& figure)
{
    if (auto* animation = figure.GetInChildren<CharacterAnimationManager>())
        animation->ResetCurrentAnimation();
    SetBodyCollidersEnabled(figure, false);
    if (auto* agent = figure.Get<engine::NavAgent>())
        agent->SetEnabled(false);
    if (Mover* mover = figure.Get<Mover>()) {
        mover->MakePlayerIdle();
        if (auto* animation = figure.GetInChildren<CharacterAnimationManager>())
            if (engine::Animator* animator = animation->GetAnimator().Get())
                animator->SetFloat(AnimationConstants::AnimationParameterHashName::ForwardSpeedParamHash, 0);
        mover->StopWalkingSound();
        mover->SetEnabled(false);
    }
}

void SetMoverEnabled(Object& figure, bool enabled)
{
    if (Mover* mover = figure.Get<Mover>()) {
        if (!enabled)
            mover->MakePlayerIdle();
        mover->SetEnabled(enabled);
    }
}

// The taxi's errand, when the car carries it.
Ref<engine::Quest> TaxiQuestOf(const Object& car)
{
    const auto* giver = car.Get<PedestrianScript>();
    if (!giver || !giver->currentQuest || !engine::Contains(giver->currentQuest->Name(), "SimpleMission06"))
        return {};
    return giver->currentQuest;
}

// Taking a stranger's car sets the police on the player only in a town with errands, and only while none of them
// is in hand.
bool IsTheftOutsideAnErrand(const Object& car)
{
    const MissionSpawnerHelper* missions = MissionSpawnerHelper::Instance();
    if (!missions || ItemInteraction::CheckIfPlayersCar(car.Name()))
        return false;
    return !missions->currentQuest || missions->IsMissionComplete();
}

} // namespace

EnterOrExitCar* EnterOrExitCar::Instance()
{
    if (EnterOrExitCar* found = engine::World::Find<EnterOrExitCar>())
        return found;
    HUDScript* hud = HUDScript::Instance();
    return hud ? &Object::Create("EnterOrExitCar", &hud->Owner()).Add<EnterOrExitCar>() : nullptr;
}

void EnterOrExitCar::Awake()
{
    SetUpSounds();
    controls = engine::Canvas::Spawn(ControlsPath, &Owner());
    controls->SetSortOrder(0);
    const engine::Canvas& canvas = *controls;
    stealCarHolder = canvas.Find("StealCarHolder");
    stealCarImage = canvas.Find("StealCarImage");
    exitCarBtn = canvas.Find("ExitCarBtn");
    policeSirenBtn = canvas.Find("PoliceSirenBtn");
    carHornBtn = canvas.Find("CarHornBtn");
    driveBtn = canvas.Find("GasLook");
    reverseBtn = canvas.Find("ReverseLook");
    canvas.Find("GasBtn").OnDrag([this](const engine::Drag& drag) {
        if (drag.phase != engine::Drag::Phase::Moved)
            DriveBtnClicked(drag.phase == engine::Drag::Phase::Pressed);
    });
    canvas.Find("ReverseBtn").OnDrag([this](const engine::Drag& drag) {
        if (drag.phase != engine::Drag::Phase::Moved)
            ReverseBtnClicked(drag.phase == engine::Drag::Phase::Pressed);
    });
    exitCarBtn.OnTap([this] { ExitTheCar(); });
    carHornBtn.OnTap([this] { HonkBtnPressed(); });
    policeSirenBtn.OnTap([this] { SirenBtnClicked(); });
    HideDrivingControls();
    stealCarHolder.SetVisible(false);
    VehicleCollisionHelper::CarWrecked.Subscribe(*this, [this](Object& wreck) {
        if (IsDriving() && car.Get() == &wreck)
            ShowCarWrecked();
    });
}

void EnterOrExitCar::OnDestroy()
{
    if (PlayerVehicle::Current() && car && PlayerVehicle::Current() == car.Get())
        PlayerVehicle::Set(nullptr);
}

void EnterOrExitCar::Start()
{
    // A taxi's passenger getting in or out holds the car still.
    engine::MessageBus::Listen(*this, "StopCar", "StopCar", [this](const std::string&, const std::string&) {
        if (!car)
            return;
        if (auto* body = car->Get<engine::RigidBody>())
            body->SetKinematic(true);
        DisableDriving();
    });
    if (const PlayerCharacter* figure = Player())
        _playerObject = figure->GetPlayerObject();
    if (Object* camera = engine::World::FindByTag("FollowCamera"))
        _cameraFraming = camera->Get<engine::FollowCamera>();
    Pedestrians();
    Joystick();
    ChaseController();
    HeldItems();
    CombatButtons();
}

namespace {

template <class Part, class Find>
Part* Kept(Handle<Part>& field, Find find)
{
    if (!field)
        field = find();
    return field.Get();
}

} // namespace

PedestrianService* EnterOrExitCar::Pedestrians()
{
    return Kept(_pedestrianService, [] { return PedestrianService::Instance(); });
}

JoystickHelper* EnterOrExitCar::Joystick()
{
    return Kept(_joystickHelper, [] { return engine::World::Find<JoystickHelper>(); });
}

RHDGameController* EnterOrExitCar::ChaseController()
{
    return Kept(carChaseController, [] { return RHDGameController::Instance(); });
}

EquippedItemInHandManager* EnterOrExitCar::HeldItems()
{
    return Kept(_equippedItemInHandManager, [] { return engine::World::Find<EquippedItemInHandManager>(); });
}

CombatModeManager* EnterOrExitCar::CombatButtons()
{
    return Kept(_combatModeManager, [] { return CombatModeManager::Instance(); });
}

// The HUD's, kept once found; only called while the HUD is there.
engine::Widget EnterOrExitCar::InventoryBtn()
{
    if (!inventoryBtn)
        inventoryBtn = HUDScript::Instance()->Find("InventoryBtn");
    return inventoryBtn;
}

// The engine layer: the town builds one walking figure for the player, whose body the figure builder makes from the
// main character's look at run time, in place of a man's and a woman's figure set up in the scene; the gender still
// decides how the figure gets out of a car. The figure is inactive while it sits in the car, where no search finds it.
PlayerCharacter* EnterOrExitCar::Player()
{
    if (!player)
        player = engine::World::Find<PlayerCharacter>();
    return player.Get();
}

// The gear under the speed is the driven car's gearbox's, as it shifts.
void EnterOrExitCar::Update()
{
    if (!IsDriving())
        return;
    if (const RVGearShift* gears = car->Get<RVGearShift>())
        controls->Find("GearText").SetText(gears->GearLabel());
    // The keys of a desktop press the pedals in the car's controller; the pedals on the screen show it.
    const bool gasKey = engine::Input::IsHeld(engine::Input::Direction::Up);
    const bool reverseKey = engine::Input::IsHeld(engine::Input::Direction::Down);
    if (gasKey != std::exchange(isGasKeyShown, gasKey))
        driveBtn.Set("held", gasKey);
    if (reverseKey != std::exchange(isReverseKeyShown, reverseKey))
        reverseBtn.Set("held", reverseKey);
}

bool EnterOrExitCar::IsDriving() const
{
    return car && PlayerVehicle::Current() == car.Get();
}

void EnterOrExitCar::ShowDrivingControls(bool gas, bool exit, bool isStickShown)
{
    const engine::Canvas& canvas = *controls;
    const bool police = car && engine::Contains(car->Name(), "Police");
    driveBtn.SetVisible(gas);
    reverseBtn.SetVisible(gas);
    canvas.Find("SpeedCard").SetVisible(gas);
    exitCarBtn.SetVisible(exit);
    carHornBtn.SetVisible(exit);
    policeSirenBtn.SetVisible(exit && police);
    PutAwayWalkersButtons();
    if (isStickShown)
        ShowJoystick();
}

void EnterOrExitCar::PutAwayWalkersButtons()
{
    if (HUDScript* hud = HUDScript::Instance()) {
        InventoryBtn().SetVisible(false);
        // The action button goes as well, an obvious fault mended: it stands where the gas pedal does, at the foot of
        // the picture on the right, and left up it would take the pedal's touches.
        hud->Find("InteractBtn").SetVisible(false);
    }
    // Nobody fights from behind the wheel.
    ShowCombatBtn(false);
}

void EnterOrExitCar::ShowJoystick()
{
    if (JoystickHelper* stick = Joystick()) {
        stick->EnableJoystick(true);
        CitySceneManager::isJoystickShown = true;
        stick->UpdateJoystickPosition(true);
    }
}

void EnterOrExitCar::EnableCombatJoystick(bool enable)
{
    if (JoystickHelper* stick = Joystick())
        stick->EnableJoystick(enable);
}

void EnterOrExitCar::ShowCombatBtn(bool isShown)
{
    if (const CombatModeManager* combat = CombatButtons())
        combat->ShowCombatBtn(isShown);
}

void EnterOrExitCar::ShowCarCamera()
{
    if (!car)
        return;
    // A chase camera already behind this car keeps its picture, a mend of an obvious fault: framing it again would
    // jerk it.
    const Object* camera = engine::World::FindByTag("FollowCamera");
    const RVThirdPersonCarmera* chase = camera ? camera->Get<RVThirdPersonCarmera>() : nullptr;
    if (chase && chase->IsEnabled() && chase->Target.Get() == car.Get())
        return;
    FollowWithCamera(*car, CarCameraDistance);
}

bool EnterOrExitCar::IsCarWrecked() const
{
    const VehicleCollisionHelper* helper = car ? car->Get<VehicleCollisionHelper>() : nullptr;
    return helper && helper->IsWrecked();
}

void EnterOrExitCar::ShowCarWrecked()
{
    DisableDriving();
    if (auto* helper = car->Get<VehicleCollisionHelper>())
        helper->StopTheCar(true);
    ShowDrivingControls(false, true);
    // Nothing steers a wreck.
    if (JoystickHelper* stick = Joystick()) {
        stick->EnableJoystick(false);
        CitySceneManager::isJoystickShown = false;
    }
}

void EnterOrExitCar::HideDrivingControls()
{
    for (const engine::Widget& control : {driveBtn, reverseBtn, exitCarBtn, carHornBtn, policeSirenBtn})
        control.SetVisible(false);
    controls->Find("SpeedCard").SetVisible(false);
}

// On foot the town is seen from high above, north up; at the wheel the car camera follows behind and above the car,
// swinging round with it. The engine layer: our engine draws the town through one camera object, which plays both the
// walking and the car camera of the original rig: a chase rig at the car camera's offset stands in for the second
// camera, and the lens is widened while it films.
void EnterOrExitCar::FollowWithCamera(Object& target, float distance)
{
    if (Object* camera = engine::World::FindByTag("FollowCamera")) {
        const bool isCar = target.Get<RVVehicleController>() != nullptr;
        auto* chase = camera->Get<RVThirdPersonCarmera>();
        if (isCar && !chase) {
            chase = &camera->Add<RVThirdPersonCarmera>();
            chase->DistanceFromTarget = CarCameraBack;
            chase->HeightFromTarget = CarCameraUp;
            chase->FollowSpeed = 9;
            chase->RotationDamping = 2.5f;
            chase->HeightDamping = 3;
        }
        if (engine::Camera* lens = camera->GetInChildren<engine::Camera>()) {
            if (isCar && lens->fieldOfView != CarFieldOfView)
                walkingFieldOfView = std::exchange(lens->fieldOfView, CarFieldOfView);
            else if (!isCar && walkingFieldOfView)
                lens->fieldOfView = *std::exchange(walkingFieldOfView, std::nullopt);
        }
        if (chase) {
            chase->Target = isCar ? Handle<Object>(target) : Handle<Object>();
            chase->SetEnabled(isCar);
            if (isCar)
                chase->Snap();
        }
        if (!_cameraFraming)
            _cameraFraming = camera->Get<engine::FollowCamera>();
        if (engine::FollowCamera* rig = _cameraFraming.Get()) {
            rig->SetEnabled(!isCar);
            rig->target = target;
            rig->distance = distance;
            if (!isCar) {
                const ScrollZoom* zoom = camera->Get<ScrollZoom>();
                camera->SetRotation(engine::Euler(ScrollZoom::Pitch, zoom ? zoom->Yaw() : 0, 0));
                rig->SnapToTarget();
            }
        }
    }
    if (CityMinimap* map = engine::World::Find<CityMinimap>())
        map->SetTarget(target);
}

void EnterOrExitCar::EnterTheCar(Object& newCar)
{
    // The car left behind is told by what it is, not by its name. An obvious fault mended: the town repeats its models,
    // and a second car of the same name, told by name, was never given up, so that both stayed driven at once.
    if (car && car.Get() != &newCar) {
        HideCarArrow();
        DisableDriving();
    }
    car = newCar;
    VehicleCollisionHelper* helper = newCar.Get<VehicleCollisionHelper>();
    PlayerCharacter* player = Player();
    Object* figure = player ? &player->Owner() : nullptr;
    const bool fromHouse = std::exchange(isComingFromHouse, false);
    const bool isTaxiShift = !fromHouse && TaxiQuestOf(newCar);
    if (figure)
        ShowCarArrow(*figure, isTaxiShift);

    if (fromHouse) {
        ShowDrivingControls(true, true);
    } else if (isTaxiShift) {
        // The taxi's errand: the player drives from inside, unseen, and cannot get out until the last fare is home. The
        // figure shrunk to nothing stays active, so its Mover is stopped as well: left on, the stick that steers the
        // taxi would walk the unseen figure off through the town as well, an obvious fault mended.
        if (figure) {
            SetMoverEnabled(*figure, false);
            figure->SetLocalScale(Vec3(0));
            if (const auto* journal = figure->Get<engine::QuestJournal>(); journal && journal->First())
                newCar.Get<PedestrianScript>()->currentQuest = journal->First();
        }
        ShowDrivingControls(true, false);
        // Once the shift is over, failed or done, the way out comes back. An obvious fault mended: without it the
        // player would stay at the wheel of the taxi for good.
        const Ref<engine::Quest> shift = newCar.Get<PedestrianScript>()->currentQuest;
        shift->StateChanged.Subscribe(*this, [this, taxi = Handle<Object>(newCar)](engine::QuestState state) {
            if (state != engine::QuestState::Active && taxi && car.Get() == taxi.Get() && IsDriving())
                ShowDrivingControls(!IsCarWrecked(), true);
        });
    } else if (!helper || !helper->carEntryExitPos || !helper->carSittingPos) {
        // Without a door to walk to, or a seat to turn to on the walk in, the player is simply at the wheel, and so
        // given the pedals and the way out. An obvious fault mended: with the figure hidden and no controls the player
        // would sit in a car that neither drives nor lets them out.
        if (figure)
            figure->SetActive(false);
        ShowDrivingControls(true, true);
    } else if (figure) {
        StopFigureForTheWalkIn(*figure);
        figure->SetPosition(helper->carEntryExitPos->Position());
        figure->LookAt(helper->carSittingPos->Position());
        StartRoutine(EnterCarAnimation(*figure));
    }

    if (helper) {
        if (fromHouse)
            helper->isPersonThrownOut = true;
        else
            helper->OpenCloseDoor(true);
        helper->_carSpeedText = controls->Find("CarSpeedText");
        helper->ShowCarSpeedText(true);
    }
    ThrowOutPersonFromCar();
    CheckIfFoundStolenCar();
    PutAwayWalkersButtons();
    if (engine::Contains(newCar.Name(), "Police"))
        policeSirenBtn.SetVisible(true);
    if (!fromHouse)
        UpdatePoliceShooterAIsTarget(newCar);
    PlayerVehicle::Set(&newCar);
    _playerObject = newCar;
    FollowWithCamera(newCar, CarCameraDistance);
    // A wreck got into again is given the way out but no pedals and no stick, a mend of an obvious fault, as when it
    // was wrecked: it answers none of them.
    if (IsCarWrecked())
        ShowCarWrecked();
}

// High over the roof and a little ahead of it, where the chase camera sees it past the car. A taxi on its shift
// follows its fares with it whatever the figure's arrow does.
void EnterOrExitCar::ShowCarArrow(Object& figure, bool isTaxiShift)
{
    TargetIndicator* arrow = car->GetInChildren<TargetIndicator>();
    const bool isNew = !arrow;
    if (!arrow) {
        Object& holder = Object::Create("CarTargetIndicator", car.Get());
        holder.SetLocalPosition({0, 2.1f, 0});
        if (Object* shape = engine::Prefab::Spawn(TargetIndicator::ArrowPath, &holder)) {
            shape->SetLocalPosition({0, 0, 1.3f});
            shape->SetLocalScale(Vec3(1.25f));
        }
        arrow = &holder.Add<TargetIndicator>();
        arrow->hideDistance = 3.5f;
    }
    _missionTargetIndicator = arrow;
    arrow->Owner().SetActive(true);
    const TargetIndicator* walking = figure.GetInChildren<TargetIndicator>();
    if (!isTaxiShift && !(walking && walking->isQuestActive))
        return;
    // A new arrow starts looking once it is first updated, when the car is the player and the taxi's fare is known.
    if (isNew)
        arrow->isQuestActive = true;
    else
        arrow->ActivateIndicator();
}

void EnterOrExitCar::HideCarArrow()
{
    TargetIndicator* arrow = _missionTargetIndicator.Get();
    if (!arrow)
        return;
    arrow->SetChildrenActive(false);
    arrow->Owner().SetActive(false);
}

void EnterOrExitCar::EnterCarForDrivingTest(Object& newCar)
{
    if (PlayerCharacter* player = Player())
        player->Owner().SetActive(false);
    car = newCar;
    if (VehicleCollisionHelper* helper = newCar.Get<VehicleCollisionHelper>()) {
        helper->isPersonThrownOut = true;
        helper->_carSpeedText = controls->Find("CarSpeedText");
        helper->ShowCarSpeedText(true);
    }
    // The exam's stick is shown on its own, and the town's record of the stick as shown is left as it was.
    ShowDrivingControls(true, false, false);
    if (JoystickHelper* stick = Joystick())
        stick->ShowForDrivingTest();
    PlayerVehicle::Set(&newCar);
    if (_playerObject)
        _playerObject = newCar;
    FollowWithCamera(newCar, CarCameraDistance);
    // A wreck got into again is given the way out but no pedals and no stick, a mend of an obvious fault, as when it
    // was wrecked: it answers none of them.
    if (IsCarWrecked())
        ShowCarWrecked();
}

Routine EnterOrExitCar::EnterCarAnimation(Handle<Object> figure)
{
    co_await engine::Seconds(1.25f);
    if (figure && car) {
        if (const VehicleCollisionHelper* helper = car->Get<VehicleCollisionHelper>()) {
            if (helper->carEntryExitPos)
                figure->SetPosition(helper->carEntryExitPos->Position());
            if (helper->carSittingPos)
                figure->LookAt(helper->carSittingPos->Position());
        }
        UnequipPlayersWeapon();
        if (CharacterAnimationManager* animation = figure->GetInChildren<CharacterAnimationManager>())
            animation->StartAnimationSeq(*figure, CharacterAnimationType::EnterCar);
    }
    co_await engine::Seconds(3.5f);
    if (figure)
        figure->SetActive(false);
    if (IsDriving())
        ShowDrivingControls(!IsCarWrecked(), true);
}

// Only a car of the town's traffic has a driver; taking it is a theft, and the driver runs off.
void EnterOrExitCar::ThrowOutPersonFromCar()
{
    VehicleCollisionHelper* helper = car ? car->Get<VehicleCollisionHelper>() : nullptr;
    TrafficCar* traffic = car ? car->Get<TrafficCar>() : nullptr;
    if (!helper || helper->isPersonThrownOut || !traffic)
        return;
    _didPlayerStealCar = true;
    helper->isPersonThrownOut = true;
    TrafficSystem::RemoveVehicle(*traffic);

    const auto person = LifeDataService().CreateRandomTovrennaCharacter(
        ProbabilityAndRandomizerService::RandomizerRandom().Next(22, 60), LifeDataService().GenerateRandomGender(),
        CharacterService::GET_MainCharacterData()->CharacterCountryData()->CountryCode(), "");
    NPCCharacter& driver = NPCCharacter::Spawn(person, car->Parent());
    driver.Owner().SetName("PedestrianThrownOut");
    // Out of the car's way at first, so that the car just taken does not knock the driver down at the door.
    RagdollOnOff::Equip(driver.Owner()).DisableAllColliders(true);
    const Vec3 door = helper->carEntryExitPos ? helper->carEntryExitPos->Position() : car->Position();
    driver.Owner().SetPosition({door.x - 2, car->Position().y, door.z});
    OnCarStolen.Raise(*car);
    // A theft is news to a police car that can see it. The nearest one comes too, but not while a town errand
    // is under way, as the car-theft errand itself is one.
    DetectIfPoliceIsInScene();
    if (RHDGameController* chase = ChaseController(); chase && IsTheftOutsideAnErrand(*car))
        chase->StartPoliceChase();
    StartRoutine(MakePersonFleeFromCar(driver.Owner(), *car));
}

// Each theft throws out a driver made for it, whose animation starts fresh, so nothing has to be restarted before the
// run. An obvious fault mended: one stranger kept in the scene and sent out of every car would be the same face at
// each theft, and a second theft within the eight and a half seconds of the first would pull that driver away in
// mid-flight to the new car, with both runs acting on him. A driver made per theft goes once his run is over and out
// of the way, so that thefts leave the town's people no more in number.
Routine EnterOrExitCar::MakePersonFleeFromCar(Handle<Object> driver, Handle<Object> fromCar)
{
    co_await engine::Seconds(3.5f);
    if (!driver || !fromCar)
        co_return;
    // A driver already knocked down by the car lies where it fell.
    const RagdollOnOff* ragdoll = driver->Get<RagdollOnOff>();
    const Vec3 away = engine::Normalized(driver->Position() - fromCar->Position() + Vec3(0.01f, 0, 0));
    if (NPCCharacter* person = driver->Get<NPCCharacter>(); person && !(ragdoll && ragdoll->isRagdollModeOn))
        person->RunGoTo(driver->Position() + away * 25.f);
    co_await engine::Seconds(5);
    if (!driver)
        co_return;
    if (RagdollOnOff* body = driver->Get<RagdollOnOff>())
        body->DisableAllColliders(false);
    co_await engine::Seconds(7);
    if (!driver)
        co_return;
    // A stranger to the life: the look made for the driver goes with him.
    if (const NPCCharacter* person = driver->Get<NPCCharacter>(); person && person->CharacterData)
        Looks::Forget(person->CharacterData);
    driver->Destroy();
}

void EnterOrExitCar::DriveBtnClicked(bool pressed)
{
    HoldPedal(pressed, &RVVehicleController::GasButton_Down, &RVVehicleController::GasButton_Up, driveBtn);
}

void EnterOrExitCar::ReverseBtnClicked(bool pressed)
{
    HoldPedal(pressed, &RVVehicleController::ReverseButton_Down, &RVVehicleController::ReverseButton_Up, reverseBtn);
}

void EnterOrExitCar::HoldPedal(bool pressed, void (RVVehicleController::*down)(), void (RVVehicleController::*up)(),
                               engine::Widget look)
{
    RVVehicleController* controller = car ? car->Get<RVVehicleController>() : nullptr;
    if (!controller)
        return;
    (controller->*(pressed ? down : up))();
    look.Set("held", pressed);
}

void EnterOrExitCar::ShowControlsOverTheTown(bool isShown)
{
    controls->Root().SetVisible(isShown);
    // The town's own buttons come back with the map's Return, but the wardrobe and the action stay off at the wheel.
    if (HUDScript* hud = HUDScript::Instance(); hud && isShown && IsDriving()) {
        InventoryBtn().SetVisible(false);
        hud->Find("InteractBtn").SetVisible(false);
    }
}

void EnterOrExitCar::HideExitCarBtn()
{
    exitCarBtn.SetVisible(false);
}

void EnterOrExitCar::UnequipPlayersWeapon()
{
    if (auto* hand = HeldItems())
        hand->UnequipWeapon();
}

void EnterOrExitCar::DetectIfPoliceIsInScene()
{
    if (RHDGameController* chase = ChaseController())
        chase->StartPoliceChaseIfPoliceCarIsInScene();
}

void EnterOrExitCar::SirenBtnClicked()
{
    if (VehicleCollisionHelper* helper = car ? car->Get<VehicleCollisionHelper>() : nullptr)
        helper->TogglePoliceSiren();
}

void EnterOrExitCar::ShowMinimapScreenshot()
{
    if (HUDScript* hud = HUDScript::Instance()) {
        if (!minimapScreenshot)
            minimapScreenshot = hud->Find("Minimap");
        minimapScreenshot.SetVisible(!minimapScreenshot.IsVisible());
    }
}

void EnterOrExitCar::DisableDriving()
{
    if (!car)
        return;
    ResetEngineSound();
    if (RVVehicleController* controller = car->Get<RVVehicleController>()) {
        controller->BreakButton_Down();
        controller->SetEnabled(false);
    }
    for (engine::Component* part : std::initializer_list<engine::Component*>{
             car->Get<RVGearShift>(), car->Get<engine::AudioSource>(), car->Get<RVAudioSystem>()})
        if (part)
            part->SetEnabled(false);
    if (VehicleCollisionHelper* helper = car->Get<VehicleCollisionHelper>()) {
        helper->ShowCarSpeedText(false);
        PlayEngineSound(false);
    }
    for (RVSpringBalance* bar : car->GetAllInChildren<RVSpringBalance>())
        bar->SetEnabled(false);
}

// A car the player has left is parked as every car of the town stands: its driving objects put away and its lighter
// model shown. Its body stays as the leaving left it, a body that a push moves unless the climb out holds it still.
void EnterOrExitCar::ParkCarLeftBehind()
{
    engine::RigidBody* body = car ? car->Get<engine::RigidBody>() : nullptr;
    const bool wasKinematic = body && body->IsKinematic();
    if (car)
        SetCarDriven(*car, false);
    if (body)
        body->SetKinematic(wasKinematic);
}

void EnterOrExitCar::ExitTheCar()
{
    if (!car)
        return;
    VehicleCollisionHelper* helper = car->Get<VehicleCollisionHelper>();
    if (helper && !isComingFromHouse)
        helper->OpenCloseDoor(false);
    else if (helper)
        helper->isPersonThrownOut = true;
    if (const auto* giver = engine::Contains(car->Name(), "Taxi") ? car->Get<PedestrianScript>() : nullptr;
        giver && giver->currentQuest && giver->currentQuest->State() == engine::QuestState::Active)
        engine::MessageBus::Send("TaxiMissionFailed", "TaxiMissionFailed");
    PlaceFigureBesideCar();
    DisableDriving();
    ParkCarLeftBehind();
    HideCarArrow();
    ShowCombatBtn(false);
    HideDrivingControls();
    if (HUDScript* hud = HUDScript::Instance()) {
        InventoryBtn().SetVisible(true);
        hud->Find("InteractBtn").SetVisible(true);
    }
    const bool stick = SettingsDataService().GetStatus_JoystickMode();
    EnableCombatJoystick(stick);
    CitySceneManager::isJoystickShown = stick;
    if (_playerObject)
        UpdatePoliceShooterAIsTarget(*_playerObject);
}

void EnterOrExitCar::UpdatePoliceShooterAIsTarget(Object& target)
{
    if (std::exchange(isComingFromHouse, false))
        return;
    const PedestrianService* service = Pedestrians();
    if (!service)
        return;
    for (const Handle<Object>& officer :
         {service->policeShooterAI, service->policeShooterAI2, service->policeShooterAI3})
        if (officer && officer->IsActiveInScene())
            if (const ShootingAIScript* shooter = officer->Get<ShootingAIScript>())
                shooter->SetNewPoliceShooterAIsTarget(target, false);
}

void EnterOrExitCar::PlaceFigureBesideCar()
{
    PlayerCharacter* player = Player();
    if (!player || !car)
        return;
    const auto life = CharacterService::GET_MainCharacterData();
    if (!life)
        return;
    const GenderType gender = life->CharacterPersonalData()->Gender();
    if (gender != GenderType::Male && gender != GenderType::Female)
        return;
    const bool isMale = gender == GenderType::Male;
    Object& figure = player->Owner();
    figure.SetLocalScale(Vec3(1));
    VehicleCollisionHelper* helper = car->Get<VehicleCollisionHelper>();
    auto* agent = figure.Get<engine::NavAgent>();
    const auto setAgentEnabled = [agent](bool enabled) {
        if (agent)
            agent->SetEnabled(enabled);
    };
    // A man climbs out of the driver's seat whenever the car has one, a woman only when it has its door as well. A
    // man's agent stays off from the seat until he next walks, when his mover switches it on; a woman's is on from the
    // seat, and off from beside the car until she walks.
    const bool bySeat = helper && helper->carSittingPos && (isMale || helper->carEntryExitPos);
    if (bySeat) {
        // The car holds still while the player climbs out, and rolls again once the player is out.
        helper->StopTheCar(true);
        setAgentEnabled(false);
        figure.SetActive(true);
        figure.SetPosition(helper->carSittingPos->Position());
        figure.SetRotation(car->Rotation());
        setAgentEnabled(!isMale);
        // The figure neither walks nor collides while it climbs out, a mend of an obvious fault: a tap on the ground
        // during the climb would slide it away from the seat while the climb-out still played.
        SetMoverEnabled(figure, false);
        SetBodyCollidersEnabled(figure, false);
        StartRoutine(ExitCarAnimation(figure, car, isMale));
    } else {
        // A car with no seat to climb out of sets the figure down beside it, four metres to its side, a mend of an
        // obvious fault: the figure would else stand inside the car's body.
        figure.SetActive(true);
        setAgentEnabled(false);
        figure.SetPosition(car->Position() + Vec3(4, 0, 0));
        setAgentEnabled(isMale);
    }
    PlayerVehicle::Set(nullptr);
    _playerObject = figure;
    FollowWithCamera(figure, WalkingCameraDistance);
    StartRoutine(CheckIfMainPlayerHasFallen(figure));
}

Routine EnterOrExitCar::ExitCarAnimation(Handle<Object> figure, Handle<Object> fromCar, bool keepsAgentOff)
{
    if (figure)
        if (CharacterAnimationManager* animation = figure->GetInChildren<CharacterAnimationManager>())
            animation->StartAnimationSeq(*figure, CharacterAnimationType::ExitCar);
    // The engine layer: our engine's clips move no figure of themselves, so the step from the seat out to the door,
    // which the clip for getting out takes in the original engine, is walked here. The exit pose lets go of the figure
    // 0.2 s in, which switches its agent on, as every pose does that leaves its object: a man's agent is held off
    // against it, at the end of each frame, for as long as he gets out, as the rule for a man's way out has it.
    bool isAtTheDoor = false;
    for (float waited = 0; waited < ExitSeconds && figure; waited += engine::Clock::DeltaTime()) {
        const VehicleCollisionHelper* helper = fromCar ? fromCar->Get<VehicleCollisionHelper>() : nullptr;
        const bool hasWay = helper && helper->carSittingPos && helper->carEntryExitPos;
        if (hasWay && waited < ExitStepSeconds) {
            const float share = std::clamp(waited / ExitStepSeconds, 0.f, 1.f);
            figure->SetPosition(
                glm::mix(helper->carSittingPos->Position(), helper->carEntryExitPos->Position(), share));
        } else if (helper && helper->carEntryExitPos && !std::exchange(isAtTheDoor, true)) {
            figure->SetPosition(helper->carEntryExitPos->Position());
        }
        if (auto* agent = keepsAgentOff ? figure->Get<engine::NavAgent>() : nullptr)
            agent->SetEnabled(false);
        co_await engine::EndOfFrame();
    }
    if (figure) {
        SetBodyCollidersEnabled(*figure, true);
        // The figure is switched off and on and its animator off and on again, which would restart an animator that
        // kept the car's poses. Ours keeps none: its controller has no clips for getting in or out, the poses'
        // bools for them do nothing, and so it is back at its resting state already. A figure that a new entry has
        // put away in the meantime stays away.
        if (figure->IsActive()) {
            figure->SetActive(false);
            figure->SetActive(true);
        }
        if (Mover* mover = figure->Get<Mover>()) {
            mover->SetEnabled(true);
            mover->EnablePlayersMovement(false);
            mover->EnablePlayersMovement(true);
        }
    }
    // Nobody is at the wheel, but the car is a body again that a push moves, unless the player has got back in. An
    // obvious fault mended: a car got back into is the player's again, and a wreck among them is held still for good,
    // which this would undo.
    if (VehicleCollisionHelper* helper = fromCar ? fromCar->Get<VehicleCollisionHelper>() : nullptr;
        helper && PlayerVehicle::Current() != fromCar.Get())
        helper->StopTheCar(false);
}

Routine EnterOrExitCar::CheckIfMainPlayerHasFallen(Handle<Object> figure)
{
    co_await engine::Seconds(2);
    if (!figure)
        co_return;
    if (figure->Position().y < -1) {
        const Vec3 at = figure->Position();
        figure->SetPosition({at.x, 1, at.z});
    }
    // A figure knocked limp as it got out stands up again, unless the fall has been the end of the life.
    RagdollOnOff* ragdoll = figure->Get<RagdollOnOff>();
    const auto life = CharacterService::GET_MainCharacterData();
    if (ragdoll && ragdoll->isRagdollModeOn && life && life->CharacterStatsData()->Health() > 0) {
        ragdoll->RagdollModeOff();
        if (Mover* mover = figure->Get<Mover>())
            mover->SetEnabled(true);
    }
}

// The arresting officer pulls the player out: no animation, the figure beside the door, the car left as it is. The
// figure is held still for the officer, its Mover off as well as its body kinematic: an obvious fault mended, as the
// Mover walks the figure by its agent whatever its body, and a finger held on the ground would walk it off from the
// arrest. The siren and the speed go with the pedals, the horn and the way out, and so does the car's arrow: they are
// the controls and the guide of the car being driven, and once out of it the player drives none. Left up, the siren
// would sound a car the player has been pulled from, and two arrows would point the way, an obvious fault mended.
void EnterOrExitCar::ExitPlayerFromCar()
{
    PlayerCharacter* player = Player();
    if (!player || !car)
        return;
    HideCarArrow();
    Object& figure = player->Owner();
    figure.SetLocalScale(Vec3(1));
    const VehicleCollisionHelper* helper = car->Get<VehicleCollisionHelper>();
    // A car with no entry point sets the figure down four metres to its side, as leaving a car without a seat does, a
    // mend of an obvious fault: there is no place at its door to put the figure, which would stay hidden in the car.
    figure.SetPosition(helper && helper->carEntryExitPos ? helper->carEntryExitPos->Position()
                                                         : car->Position() + Vec3(4, 0, 0));
    figure.SetActive(true);
    // Held where the officer finds it, not a body that a bump sends rolling.
    if (auto* body = figure.Get<engine::RigidBody>())
        body->SetKinematic(true);
    SetMoverEnabled(figure, false);
    PlayerVehicle::Set(nullptr);
    _playerObject = figure;
    FollowWithCamera(figure, WalkingCameraDistance);
    EnableCombatJoystick(false);
    HideDrivingControls();
}

} // namespace TOVRENNA_FILES::Scripts
