// The road crossing: on the quiet stretch of the south road between the leisure street and the homes, a stranger
// afraid of the cars waves; walked across to the far kerb, they are safe. Cars come from each end in turn.
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/prefab.h"
#include "scripts/character/avatar/face_booth.h"
#include "scripts/character/person.h"
#include "scripts/city/happenings/city_happening_manager.h"
#include "scripts/city/happenings/road_crossing_cars.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/combat/character_labels.h"
#include "scripts/city_scene/happenings/city_happening_catalogue.h"
#include "scripts/city_scene/happenings/happening_locations.h"
#include "scripts/city_scene/happenings/happening_scenarios.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/city_scene/town/town_builder.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/popups/model/popups.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Vec3;
using Model = CH_WalkElderlyAcrossTheRoadModel;

// Indices into the points of the drawn layout. StandardStart makes one passer-by for each entry,
// so with the single 0 the stranger is NPCCharacters[0], the index the rest of the class relies
// on.
constexpr int Stranger[] = {0};
constexpr uint32_t Paints[] = {0xE85D5D, 0x4F8FE8, 0xF2B33D, 0x5CC17E, 0xB07CE0, 0xF28DB2, 0x3FB8C4};

// A car of the crossing: a painted body that glides along its lane, with a bumper that feels for people.
Object& CrossingCar(Object& parent)
{
    // Static, so the count runs on over all the cars made while the program runs, not over one
    // crossing. The remainder wraps it round the seven paints: the eighth car has painted at 7,
    // and 7 % 7 gives the first colour again.
    static int painted = 0;
    Object& car = Object::Create("CrossingCar", &parent);
    // Switched off before its parts go on, and handed back still switched off: nothing in this
    // function makes the car live.
    car.SetActive(false);
    car.SetTag("Car");
    car.Add<engine::MeshRenderer>(CarMesh(Paints[painted++ % std::size(Paints)]), engine::Material{.gloss = 0.45f});
    car.Add<engine::Collider>(engine::ColliderShape::Box({1.8f, 1.2f, 4}, {0, 0.75f, 0}));
    auto& body = car.Add<engine::RigidBody>(1000.f);
    // Without gravity the car keeps the height of the point it starts from and needs no ground
    // under its wheels.
    body.SetUsesGravity(false);
    body.SetLinearDamping(0.5f);
    body.SetAngularDamping(0.99f);
    // Nothing it meets on the road turns it.
    body.SetKeepsUpright(true);
    car.Add<Car::CarMovement>().m_Thrust = 125;
    Object& bumper = Object::Create("Bumper", &car);
    // Box centred at z 2.4 and 1.2 long, so it reaches from 1.8 to 3.0, while the body ends at z
    // 2. It is also 0.1 wider on either side. A person in the lane therefore meets the bumper
    // before the solid body.
    bumper.Add<engine::Collider>(engine::ColliderShape::Box({2, 1.6f, 1.2f}, {0, 0.8f, 2.4f}), true);
    bumper.Add<Car::CarBumperZone>();
    return car;
}

// The road's two lanes run east at z -27.4 and west at z -22.6; the stranger waits on the north kerb.
const engine::Prefab Location("ScriptableObjects/CityHappenings/CH_SO_WalkElderlyAcrossTheRoad", [](Object& root) {
    // PrepareLocationSceneAndSpawns draws one of these at random, puts the player at its start and
    // the stranger at its point. Each layout needs a point for every index in Stranger, since
    // CreateNPCAtCoords makes nobody where the point is missing.
    const HappeningLayout layouts[] = {
        {{50, 0, -13.5f}, 180, {{50, 0, -18.6f}}, 0},
        {{49, 0, -13.5f}, 170, {{49.5f, 0, -18.6f}}, 0},
        {{51, 0, -13.5f}, 190, {{50.5f, 0, -18.6f}}, 0},
    };
    // The base class finds the parts of the location by their place among the root's children: 0
    // the layouts, 1 the exit, 2 the items. Anything else hung under the root, such as the road
    // below, has to come after them.
    HappeningLocationBuilder location(root, layouts);
    // Beyond the far lane at z -27.4, so both lanes are crossed on the way. FollowPlayer gives
    // this point to the player as the target.
    location.Exit({50, 0, -32.4f}, 2);
    engine::MeshBuilder& props = location.Props();
    props.At({0, HappeningLocationBuilder::Lawn, 0}, engine::NoRotation, [&] {
        // Zebra stripes across both lanes, and a crossing sign on each kerb.
        for (float z = -29.2f; z <= -20.8f; z += 1.4f)
            props.Paint(0xFFFFFF).Box({50, -0.1f, z}, {3.4f, 0.02f, 0.7f});
        for (const Vec3 post : {Vec3(47.6f, 0, -19), Vec3(52.4f, 0, -31)}) {
            props.Paint(0x9AA3B5).Cylinder(post, post + Vec3(0, 2.5f, 0), 0.06f, 8);
            props.Paint(0x3C7BE0).Box(post + Vec3(0, 2.55f, 0), {0.7f, 0.7f, 0.06f});
            props.Paint(0xFFFFFF).Cone(post + Vec3(0, 2.35f, 0.04f), post + Vec3(0, 2.75f, 0.04f), 0.25f, 0.02f, 3);
        }
        // Bollards with yellow bands along the kerbs.
        for (float x = 44; x <= 56; x += 2)
            for (const float z : {-19.4f, -30.6f}) {
                // Leaves the walkway open: of x 44 to 56 in steps of 2, the posts at 48, 50 and 52
                // are dropped and 44, 46, 54 and 56 stay on each kerb. The stripes span x 48.3 to
                // 51.7.
                if (std::abs(x - 50) < 2.5f)
                    continue;
                props.Paint(0xF2F2F2).Cylinder({x, -0.1f, z}, {x, 0.8f, z}, 0.14f, 10);
                // Slightly thicker than the post, 0.145 against 0.14, so the band lies outside the
                // white surface and does not flicker against it.
                props.Paint(0xF2C230).Cylinder({x, 0.55f, z}, {x, 0.7f, z}, 0.145f, 10);
            }
    });
    location.FinishProps();

    // The cars come and go short of the ends of the stretch, clear of the junctions where the town's traffic turns.
    Object& road = Object::Create("CrossingRoad", &root);
    Object& east = Object::Create("FromWest", &road);
    east.SetLocalPosition({32, 0, -27.4f});
    // A quarter turn points the car's +z, the end that carries the bumper, along +x. The other
    // lane turns the opposite way to face -x.
    east.SetLocalRotation(engine::Euler(0, 90, 0));
    Object& west = Object::Create("FromEast", &road);
    west.SetLocalPosition({68, 0, -22.6f});
    west.SetLocalRotation(engine::Euler(0, -90, 0));
    road.Add<Car::CarSpawner>(CrossingCar, east, west).timeoutDelay = 3;
    // Each zone stands at the far end of its own lane, 36 units from where that lane's cars start.
    // It is 4 deep in z, so the one at x 32 covers z -24.6 to -20.6 and does not touch a car
    // starting beside it at z -27.4.
    for (const Vec3 end : {Vec3(68, 0, -27.4f), Vec3(32, 0, -22.6f)}) {
        Object& zone = Object::Create("RoadEnd", &road);
        zone.SetLocalPosition(end);
        zone.Add<engine::Collider>(engine::ColliderShape::Box({2, 3, 4}, {0, 1.5f, 0}), true);
        zone.Add<Car::CarDeactivatorZone>();
    }
});

// Draws one entry at random. The list must hold at least one, since there is no fallback for an
// empty one.
template <class List>
std::string Pick(const List& list)
{
    const int index = ProbabilityAndRandomizerService::RandomizerRandom().Next(0, static_cast<int>(list.size()));
    return list[static_cast<size_t>(index)];
}

} // namespace

// StandardStart has to come first, because it spawns the location and fills NPCCharacters.
// BeginAfterSetUp comes last, because it starts the intro popup or, when the happening was already
// accepted in a popup, the main scenario after two seconds.
void CH_WalkElderlyAcrossTheRoad::InitializeHappening()
{
    engine::Log("CH_WalkElderlyAcrossTheRoad InitializeCityHappening");
    StandardStart(Stranger);
    // The list stays empty when the location, its point or the template could not be found, and a
    // handle turns null once its character is gone, so both are tested before use.
    if (!NPCCharacters.empty() && NPCCharacters[0]) {
        NPCCharacters[0]->MakeBodyGesture(BodyGestureType::WavingHands, true);
        NPCCharacters[0]->Owner().SetTag("CharacterNPC");
    }
    // The first action runs when the exit is reached, the second hooks up the bumpers. The bumper
    // event belongs to the type, so one subscription hears the cars of both lanes. Success and
    // failure both pass through EndOnce, so whichever comes first decides.
    BeginAfterSetUp(
        [this] { LoadAndShowPopup_Success(); },
        [this] { Car::CarBumperZone::OnBumperHitTriggered.Subscribe(subscriptions, [this] { HitByTheCarBumper(); }); });
}

// A car that hits the player or the stranger before they meet ends the happening there: nothing after the walk
// up to him comes.
Routine CH_WalkElderlyAcrossTheRoad::MainScenarioHappening()
{
    co_await engine::Seconds(0.1f);
    if (HasEnded() || NPCCharacters.empty() || !NPCCharacters[0] || !PlayerChar)
        co_return;
    // A copy of the handle, not a reference into the list, because it is used again after the
    // waits below, when the list or the character may have changed.
    const Handle<NPCCharacter> stranger = NPCCharacters[0];
    stranger->ToggleOutlineShader(true);
    // The stranger's position is read now, before the one second of delay and the walk. HasEnded
    // is asked again afterwards because a car may have struck meanwhile.
    co_await MoveWalkCharacterTo(stranger->Owner().Position(), Handle<SceneCharacter>(PlayerChar.Get()), 1, false);
    if (HasEnded())
        co_return;
    if (stranger && PlayerChar)
        stranger->ChatWith(*PlayerChar);
    co_await StartHappening();
}

Routine CH_WalkElderlyAcrossTheRoad::StartHappening()
{
    engine::Log("CH_WalkElderlyAcrossTheRoad StartCityHappening");
    if (HasEnded())
        co_return;
    // Only the wording of the two answers varies; the reaction to either is the first entry of its
    // list.
    const std::string agree = Pick(Model::DialoguePopup_StartHappening::OutcomeScenario_01::PlayerAnswers);
    const std::string refuse = Pick(Model::DialoguePopup_StartHappening::OutcomeScenario_02::PlayerAnswers);
    const Handle<NPCCharacter> stranger = NPCCharacters.empty() ? Handle<NPCCharacter>() : NPCCharacters[0];
    const auto popup = MainPopup::Create({.type = PopupType::CityHappeningDialoguePopup,
                                          .theme = stranger ? FirstNameOf(*stranger) : std::string(),
                                          .title = Model::DialoguePopup_StartHappening::Title,
                                          .text = Model::DialoguePopup_StartHappening::Text,
                                          .question = Model::DialoguePopup_StartHappening::Question,
                                          .icon = Model::DialoguePopup_StartHappening::IconPath},
                                         {{.label = agree, .run = [this] { LoadAndShowPopup_Outcome_01(); }},
                                          {.label = refuse, .run = [this] { LoadAndShowPopup_Outcome_02(); }}});
    // Customization is dereferenced in the call, so it is tested along with the rest. Without a
    // portrait the dialogue still opens.
    if (stranger && stranger->CharacterData && stranger->Customization && DisplayOtherCharacterToInteractWithAvatar)
        DisplayOtherCharacterToInteractWithAvatar->ShowOtherCharacter(stranger->CharacterData,
                                                                      *stranger->Customization);
    // The answers capture this and are pressed after the routine is over. ShowOwned records the
    // popup so that the destructor can empty its buttons if the happening goes first.
    ShowOwned(popup);
    co_return;
}

void CH_WalkElderlyAcrossTheRoad::LoadAndShowPopup_Outcome_01()
{
    if (HasEnded())
        return;
    using Agreeing = Model::DialoguePopup_StartHappening::OutcomeScenario_01;
    ShowSupportPopup(Agreeing::NPCReactionTitles[0], Agreeing::NPCReactionTexts[0], "");
    // Waits in the queue until the progression event fires, when ExecuteNextActionInQueue takes
    // the front entry and runs it.
    ActionsQueue.push_back([this] {
        if (DisplayOtherCharacterToInteractWithAvatar)
            DisplayOtherCharacterToInteractWithAvatar->HideOtherCharacter();
        // The cars keep coming during these two seconds, so the end is checked again before the
        // walk begins.
        Delay(2, [this] {
            if (!HasEnded())
                Scenario_WalkGrannyCrossTheRoad();
        });
    });
}

void CH_WalkElderlyAcrossTheRoad::LoadAndShowPopup_Outcome_02()
{
    if (HasEnded())
        return;
    using Refusing = Model::DialoguePopup_StartHappening::OutcomeScenario_02;
    ShowSupportPopup(Refusing::NPCReactionTitles[0], Refusing::NPCReactionTexts[0], "");
    ActionsQueue.push_back([this] {
        // If a car has struck while the reaction was on screen, EndOnce gives false and the
        // finishing is left to the failure popup.
        if (EndOnce())
            FinishHappening(false);
    });
}

void CH_WalkElderlyAcrossTheRoad::Scenario_WalkGrannyCrossTheRoad()
{
    // Gives back the joystick that RestrictMovement hid at the start; the player steers the
    // crossing by hand.
    ToggleJoystickActive(true);
    if (HudScript)
        HudScript->ToggleShowHappeningInfoHolderObj(false);
    if (PlayerChar)
        PlayerChar->MakeFreeMove();
    StartOnHost(FollowPlayer());
}

Routine CH_WalkElderlyAcrossTheRoad::FollowPlayer()
{
    // ChatBubbles reads this switch once as it begins, so clearing it stops later rounds of talk
    // but not one under way.
    HasToShowNPCsChatting = false;
    if (PlayerChar && ExitPos)
        PlayerChar->SetCoordinatesOfTarget(ExitPos->Position());
    for (const Handle<NPCCharacter>& npc : NPCCharacters) {
        if (!npc)
            continue;
        SetTextAboveNPC(*npc, {0, 1, 0, 1}, "Happy", "Icons/QuestionIcons/109-nerd-6");
        npc->ToggleOutlineShader(true);
        npc->SetOutlineShaderColorToGreen();
        npc->NPCChaseMainPlayer();
    }
    // Nothing follows the wait; it is what makes this function a coroutine, as its return type
    // demands.
    co_await engine::NextFrame();
}

// A car that touches the player or the stranger ends the walk; only the first touch counts. Each further touch once
// queued one more failure popup, and each of their buttons finished the same happening again.
void CH_WalkElderlyAcrossTheRoad::HitByTheCarBumper()
{
    // Asked before anyone falls, so a touch after the far kerb is reached leaves both standing.
    if (HasEnded())
        return;
    if (PlayerChar)
        PlayerChar->MakeDead();
    if (!NPCCharacters.empty() && NPCCharacters[0]) {
        NPCCharacters[0]->MakeDead();
        SetTextAboveNPC(*NPCCharacters[0], {1, 0, 0, 1}, "Fail", "Icons/QuestionIcons/044-dead-1");
    }
    LoadAndShowPopup_Failure_WithDelay();
}

void CH_WalkElderlyAcrossTheRoad::LoadAndShowPopup_Failure_WithDelay()
{
    // The end is claimed here, not when the popup opens, so during the three seconds before it
    // neither another touch nor the exit can start a second ending.
    if (!EndOnce())
        return;
    ToggleJoystickActive(false);
    Delay(3, [this] { LoadAndShowPopup_Failure(); });
}

// The loss names no money: losing the crossing costs nothing, so a "Money:" line with a minus would tell the player of
// a charge that never comes.
void CH_WalkElderlyAcrossTheRoad::LoadAndShowPopup_Failure()
{
    const auto popup = MainPopup::Create({.type = PopupType::SimplePopup,
                                          .theme = "Happening",
                                          .title = "Failure",
                                          .text = "You didn't help a stranger in need to cross the road.",
                                          .icon = "Icons/QuestionIcons/iconQuestions_secondary_05"},
                                         {{.label = "Ok",
                                           .consequence = "I could not help a stranger in need to cross the road.",
                                           .stats = {5, 0, 0, 0, 0},
                                           .run = [this] { FinishHappening(false); }}});
    popup->SetPriorityLevelType(PopupPriorityLevelType::High);
    // Owned like the dialogue, since its button also calls back into the happening.
    ShowOwned(popup);
}

void CH_WalkElderlyAcrossTheRoad::LoadAndShowPopup_Success()
{
    if (!EndOnce())
        return;
    // The story line is written as the popup opens, while the money is paid only when Ok leads to
    // StandardFinish. The reward is shown and paid only if this type was not finished before.
    ShowSuccessPopup({.text = "Well done! You just helped that stranger in need to cross the road.",
                      .consequence = "I finished help crossing the road happening.",
                      .storyLine = "I finished help crossing the road happening.",
                      .reward = CityHappeningInUse->RewardMoney()});
}

void CH_WalkElderlyAcrossTheRoad::SetTextAboveNPC(NPCCharacter& npc, engine::Color colorToUse, std::string text,
                                                  std::string iconPath)
{
    npc.SpeechBubble().ShowBadge(std::move(text), colorToUse, std::move(iconPath), true);
}

void CH_WalkElderlyAcrossTheRoad::FinishHappening(bool isWin)
{
    engine::Log("CH_WalkElderlyAcrossTheRoad FinishCityHappening");
    // A first win marks the happening finished, pays the reward and saves; a loss or a repeated
    // win changes none of that. In either case the main scene is loaded, given a HUD and a host.
    StandardFinish(isWin);
}

bool CH_WalkElderlyAcrossTheRoad::GetStatusHappening()
{
    engine::Log("CH_WalkElderlyAcrossTheRoad GetStatusCityHappening");
    return true;
}

void CH_WalkElderlyAcrossTheRoad::DeinitializeHappening()
{
    engine::Log("CH_WalkElderlyAcrossTheRoad DeinitializeCityHappening");
    // The exit, bumper and progression handlers share this one holder and capture this, while
    // their events are static and outlive the happening, so they must be let go here.
    subscriptions.Renew();
}

} // namespace TOVRENNA_FILES::Scripts
