// The bullies: in the warehouse yard south of the town, among containers, crates and barrels, three of them want
// the player's money. What the player answers decides whether they let go, walk away, knock one down or run.
#include "engine/core/log.h"
#include "engine/scene/prefab.h"
#include "scripts/character/avatar/face_booth.h"
#include "scripts/character/character_service.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city/happenings/city_happening_manager.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/combat/character_labels.h"
#include "scripts/city_scene/happenings/city_happening_catalogue.h"
#include "scripts/city_scene/happenings/happening_locations.h"
#include "scripts/city_scene/happenings/happening_scenarios.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/city_scene/state_machine/npc_character_state_machine.h"
#include "scripts/city_scene/state_machine/player_character_state_machine.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/main_screen/services/iap_service.h"
#include "scripts/popups/model/popups.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Vec3;
using Model = CH_RunAwayFromBulliesModel;

// Three entries, one for each place in a layout's list below. HitAndRun goes by the same order:
// bully 0 does the talking, 1 is the one knocked down, 2 is the third.
constexpr int Bullies[] = {0, 1, 2};
// Every z in the yard is written as an offset from this, so the whole place moves along z by
// changing one number. The fence, for instance, runs from YardZ - 18 to YardZ + 18, which is -146
// to -110.
constexpr float YardZ = -128;

// A concrete yard with two warehouses, stacked containers, crates, barrels, floodlights and a fence with a gate.
const engine::Prefab Location("ScriptableObjects/CityHappenings/CH_SO_RunAwayFromBullies", [](Object& root) {
    // Three alternative settings, each with one place and its turn in degrees, then three places
    // for the bullies. Those places must stay clear of the solids further down: the warehouse
    // fronts stand at YardZ + 6.5, and only the gap between x = -5 and x = 5 is open beyond that
    // line.
    const HappeningLayout layouts[] = {
        {{0, 0, YardZ - 6}, 0, {{-3, 0, YardZ + 4}, {0.5f, 0, YardZ + 6}, {3.5f, 0, YardZ + 4.5f}}},
        {{-4, 0, YardZ - 5}, 20, {{-6, 0, YardZ + 5}, {-2.5f, 0, YardZ + 6.5f}, {1, 0, YardZ + 5}}},
        {{4, 0, YardZ - 5}, -20, {{2, 0, YardZ + 4}, {5.5f, 0, YardZ + 6}, {8, 0, YardZ + 3.5f}}},
    };
    HappeningLocationBuilder location(root, layouts);
    // The exit lies one unit inside the fence line, in the middle of the gate left open from x =
    // -3 to x = 3. Move the gate and the exit together, for the chase and the walk away both lead
    // here.
    location.Exit({0, 0, YardZ - 17}, 2.4f);
    location.Ground({0, 0, YardZ}, {60, 1, 50});
    engine::MeshBuilder& props = location.Props();
    // The yard's concrete with painted bays, and grass round it.
    props.Paint(0xB9B4AA).Box({0, 0.02f, YardZ}, {40, 0.04f, 36});
    location.MapPaving({0, 0, YardZ}, {40, 0, 36});
    // The step of 4 is exact in floating point, so the stripe at x = 16 is drawn too, nine in all.
    // The slab's top is at 0.04 and a stripe spans 0.04 to 0.05, which keeps it just above the
    // concrete.
    for (float x = -16; x <= 16; x += 4)
        props.Paint(0xF2D24B).Box({x, 0.045f, YardZ + 2}, {0.12f, 0.01f, 5});
    // Two warehouses with roller doors and ribbed walls.
    for (const float x : {-11.f, 11.f}) {
        // The centre is on the ground, so each box adds half its height. With x = 11 and a width
        // of 12 a warehouse covers 5 to 17, and the front wall, 4.5 before the centre, faces the
        // yard.
        const Vec3 centre(x, 0, YardZ + 11);
        props.Paint(x < 0 ? 0xD98F5C : 0x7FA7C9).Box(centre + Vec3(0, 3, 0), {12, 6, 9});
        // The wall's face is at -4.5, and a rib reaches from -4.495 to -4.545, so it stands
        // slightly proud of it.
        for (float rib = -5.6f; rib <= 5.6f; rib += 0.8f)
            props.Paint(x < 0 ? 0xC47D4D : 0x6D94B5).Box(centre + Vec3(rib, 3, -4.52f), {0.12f, 6, 0.05f});
        props.Paint(0x8C8F96).Box(centre + Vec3(0, 6.3f, 0), {12.6f, 0.6f, 9.6f});
        // Each layer sits a little further out than the last so that it is not hidden: the ribs
        // end at -4.545, the door at -4.59 and the slats at -4.615.
        props.Paint(0xE4E2DC).Box(centre + Vec3(0, 2, -4.56f), {5, 4, 0.06f});
        // Slats run from 0.3 to 3.8 in steps of 0.5, eight in all, within the door's height of 4.
        for (float slat = 0.3f; slat < 4; slat += 0.5f)
            props.Paint(0xC9C6BE).Box(centre + Vec3(0, slat, -4.6f), {5, 0.06f, 0.03f});
        props.Paint(0xFFF3C4).Box(centre + Vec3(0, 4.6f, -4.6f), {1.2f, 0.3f, 0.1f});
        // The solid repeats the wall box only; ribs, door and the overhanging roof are left to the
        // looks. Change the size of the walls here as well.
        location.Solid(centre + Vec3(0, 3, 0), {12, 6, 9});
    }
    // Containers, one on another, in strong colours.
    const struct {
        // The middle of the container's underside. The second container has y = 2.6, exactly the
        // height of the one it stands on.
        Vec3 at;
        uint32_t paint;
        float yaw;
    } containers[] = {{{-15, 0, YardZ - 3}, 0xD9534F, 0},
                      {{-15, 2.6f, YardZ - 3}, 0x3E8E8A, 0},
                      {{15, 0, YardZ - 2}, 0x4F79C9, 0},
                      {{15, 0, YardZ - 8}, 0xE9A23B, 0}};
    for (const auto& container : containers) {
        props.Paint(container.paint).Box(container.at + Vec3(0, 1.3f, 0), {2.5f, 2.6f, 6});
        // The ribs take the container's colour with 16 less in each channel, so 0xD9534F gives
        // 0xC9433F. That holds only while every channel is at least 0x10; a smaller one would
        // borrow from its neighbour and change the hue.
        for (float rib = -2.7f; rib <= 2.7f; rib += 0.45f)
            props.Paint(container.paint - 0x101010)
                .Box(container.at + Vec3(1.27f, 1.3f, rib), {0.04f, 2.4f, 0.12f})
                .Box(container.at + Vec3(-1.27f, 1.3f, rib), {0.04f, 2.4f, 0.12f});
        // Only a container on the ground gets a solid. The stacked one rests at 2.6, above the
        // solid of the one under it.
        if (container.at.y == 0)
            location.Solid(container.at + Vec3(0, 1.3f, 0), {2.5f, 2.6f, 6});
    }
    // Crates and barrels.
    for (const Vec3 crate : {Vec3(-7, 0, YardZ - 9), Vec3(-5.8f, 0, YardZ - 9.3f), Vec3(-6.4f, 1.1f, YardZ - 9.1f),
                             Vec3(8, 0, YardZ + 1), Vec3(9.2f, 0, YardZ + 1.2f)}) {
        props.Paint(0xB8864F).Box(crate + Vec3(0, 0.55f, 0), {1.1f, 1.1f, 1.1f});
        props.Paint(0x8E6236)
            .Box(crate + Vec3(0, 0.55f, -0.56f), {1.12f, 0.12f, 0.02f})
            .Box(crate + Vec3(0, 0.55f, 0.56f), {1.12f, 0.12f, 0.02f});
    }
    // One solid serves the pair of crates on the ground: 2.4 wide about x = -6.4, it covers -7.6
    // to -5.2, where the crates reach from -7.55 to -5.25. The third crate, on top of them, adds
    // none.
    location.Solid({-6.4f, 0.55f, YardZ - 9.15f}, {2.4f, 1.1f, 1.2f});
    location.Solid({8.6f, 0.55f, YardZ + 1.1f}, {2.4f, 1.1f, 1.2f});
    for (const Vec3 barrel : {Vec3(12, 0, YardZ - 12), Vec3(12.8f, 0, YardZ - 11.4f), Vec3(-12, 0, YardZ + 3)}) {
        props.Paint(0x4C9A5A).Cylinder(barrel, barrel + Vec3(0, 1.1f, 0), 0.38f, 12);
        // The band's radius of 0.4 is wider than the barrel's 0.38, otherwise it would be buried
        // inside it.
        props.Paint(0x3B7A47).Cylinder(barrel + Vec3(0, 0.35f, 0), barrel + Vec3(0, 0.42f, 0), 0.4f, 12);
    }
    // Floodlights on tall poles.
    for (const float x : {-19.f, 19.f}) {
        props.Paint(0x6C7280).Cylinder({x, 0, YardZ - 15}, {x, 7, YardZ - 15}, 0.12f, 8);
        // Scaling x rather than adding to it shifts both lamps inwards, whichever side they are
        // on: 19 becomes 18.43 and -19 becomes -18.43.
        props.Paint(0xFFF6C9).Box({x * 0.97f, 7, YardZ - 15}, {1.2f, 0.4f, 0.4f});
    }
    // A chain-link fence round the yard, open at the gate by the exit.
    const auto fence = [&](Vec3 from, Vec3 to) {
        const Vec3 along = to - from;
        // The number of spans, rounded down, so posts stand 3 apart or slightly more. A run of 17
        // gives 5 spans and 6 posts, 3.4 apart. A run must be at least 3 long, since a shorter one
        // gives zero here and the loop below divides by it.
        const int posts = static_cast<int>(glm::length(along) / 3);
        for (int post = 0; post <= posts; ++post) {
            const Vec3 at = from + along * (static_cast<float>(post) / static_cast<float>(posts));
            props.Paint(0x9AA3B5).Cylinder(at, at + Vec3(0, 2.2f, 0), 0.06f, 6);
        }
        props.Paint(0xB4BCC8).Cylinder(from + Vec3(0, 2.1f, 0), to + Vec3(0, 2.1f, 0), 0.04f, 6);
        props.Paint(0xB4BCC8).Cylinder(from + Vec3(0, 0.9f, 0), to + Vec3(0, 0.9f, 0), 0.03f, 6);
    };
    fence({-20, 0, YardZ - 18}, {-3, 0, YardZ - 18});
    // This run starts at x = 3 where the one before stopped at -3, and the space between them is
    // the gate.
    fence({3, 0, YardZ - 18}, {20, 0, YardZ - 18});
    fence({-20, 0, YardZ - 18}, {-20, 0, YardZ + 18});
    fence({20, 0, YardZ - 18}, {20, 0, YardZ + 18});
    fence({-20, 0, YardZ + 18}, {20, 0, YardZ + 18});
    // Trees beyond the fence, so that the yard sits in green.
    for (int tree = 0; tree < 14; ++tree) {
        // The first seven trees form one row and the other seven a second, since tree % 7 starts
        // again at zero. Each row goes from x = -26 to about 26, at 24 from the yard's middle,
        // which is 6 beyond the fence.
        const float x = -26 + static_cast<float>(tree % 7) * 8.7f;
        const float z = YardZ + (tree < 7 ? -24.f : 24.f);
        props.Paint(0x7A5236).Cylinder({x, 0, z}, {x, 1.6f, z}, 0.2f, 8);
        props.Paint(tree % 2 ? 0x5DB874 : 0x6FC47F).Sphere({x, 2.8f, z}, 1.6f, 10);
    }
    // Comes last, after everything has been drawn into props.
    location.FinishProps();
});

// Draws one of the wordings at random. The list must hold at least one entry, because the drawn
// index is used without a check.
template <class List>
std::string Pick(const List& list)
{
    // The size is passed as the upper bound, so the index stays in range because Next leaves that
    // bound out.
    const int index = ProbabilityAndRandomizerService::RandomizerRandom().Next(0, static_cast<int>(list.size()));
    return list[static_cast<size_t>(index)];
}

// Wraps the same character in a handle of the base type, which is what MoveWalkCharacterTo is
// given for the player and the bullies alike.
Handle<SceneCharacter> AsCharacter(const Handle<NPCCharacter>& npc)
{
    return Handle<SceneCharacter>(npc.Get());
}

} // namespace

// StandardStart has to come first, as the steps after it go through NPCCharacters and PlayerChar.
// The story itself is not started directly from here; BeginAfterSetUp is called last, when
// outlines, fighter choice, chat bubbles and camera have been dealt with.
void CH_RunAwayFromBullies::InitializeHappening()
{
    engine::Log("CH_RunAwayFromBullies InitializeCityHappening");
    StandardStart(Bullies, false, true, false);
    for (const Handle<NPCCharacter>& bully : NPCCharacters)
        if (bully) {
            bully->ToggleOutlineShader(false);
            RefreshSubEvents(*bully);
        }
    if (PlayerChar)
        PlayerChar->Machine().SetIsTopFighterChosen(IAPService::CheckIfUsingIAP(IAPType::TopFighter));
    StartChatBubbles({std::begin(Model::LocationEnvironment::NPCBackgroundSwearWords),
                      std::end(Model::LocationEnvironment::NPCBackgroundSwearWords)});
    RaiseTopCamera();
    // The two endings are hooked up here: the first callback wins, and the second subscribes to
    // the player's death, which loses. The subscription is held in subscriptions, which
    // DeinitializeHappening renews.
    BeginAfterSetUp([this] { LoadAndShowPopup_Success(); },
                    [this] {
                        PlayerBaseCharacterState::OnPlayerIsDead.Subscribe(
                            subscriptions, [this] { LoadAndShowPopup_Failure_WithDelay(); });
                    },
                    true);
}

// The talker walks up to the player and the dialogue opens. Without a first bully or a player it
// stops early and no dialogue appears.
Routine CH_RunAwayFromBullies::MainScenarioHappening()
{
    co_await engine::Seconds(0.1f);
    if (NPCCharacters.empty() || !NPCCharacters[0] || !PlayerChar)
        co_return;
    // A copy of the handle, kept in the coroutine, so that the waits below do not depend on the
    // list staying unchanged.
    const Handle<NPCCharacter> talker = NPCCharacters[0];
    OutlineNPCColorYellow(*talker);
    co_await MoveWalkCharacterTo(PlayerChar->Owner().Position(), AsCharacter(talker), 1, false);
    // Both are tested again because either may have gone while the walk was awaited.
    if (talker && PlayerChar)
        talker->ChatWith(*PlayerChar);
    co_await StartHappening();
}

// Builds each two-answer question of this happening. The first label and action make the first
// button, the second pair the other, so callers decide the branch by the order of their arguments.
// With no talker the name before "(Bully)" is simply left blank.
void CH_RunAwayFromBullies::ShowDialogue(std::string title, std::string text, std::string first, Action onFirst,
                                         std::string second, Action onSecond)
{
    const Handle<NPCCharacter> talker = NPCCharacters.empty() ? Handle<NPCCharacter>() : NPCCharacters[0];
    ShowOwned(MainPopup::Create({.type = PopupType::CityHappeningDialoguePopup,
                                 .theme = (talker ? FirstNameOf(*talker) : std::string()) + " (Bully)",
                                 .title = std::move(title),
                                 .text = std::move(text)},
                                {{.label = std::move(first), .run = std::move(onFirst)},
                                 {.label = std::move(second), .run = std::move(onSecond)}}));
}

// Shows the first question and returns at once; from then on the buttons carry the story. The calm
// answer leads to Outcome_01 and the rude one to Outcome_02.
Routine CH_RunAwayFromBullies::StartHappening()
{
    engine::Log("CH_RunAwayFromBullies StartCityHappening");
    using Start = Model::DialoguePopup_StartHappening;
    // The wording is random but the branch is not: whichever calm line is drawn, its button does
    // the same thing.
    const std::string calm = Pick(Start::OutcomeScenario_01::PlayerAnswers);
    const std::string rude = Pick(Start::OutcomeScenario_02::PlayerAnswers);
    const Handle<NPCCharacter> talker = NPCCharacters.empty() ? Handle<NPCCharacter>() : NPCCharacters[0];
    if (talker && talker->CharacterData && talker->Customization && DisplayOtherCharacterToInteractWithAvatar)
        DisplayOtherCharacterToInteractWithAvatar->ShowOtherCharacter(talker->CharacterData, *talker->Customization);
    ShowDialogue(
        Start::Title, Start::Text, calm, [this] { LoadAndShowPopup_Outcome_01(); }, rude,
        [this] { LoadAndShowPopup_Outcome_02(); });
    co_return;
}

// Even the calm answer only leads to a second question, where refusal makes the bullies let go and
// defiance starts the chase.
void CH_RunAwayFromBullies::LoadAndShowPopup_Outcome_01()
{
    using Calm = Model::DialoguePopup_StartHappening::OutcomeScenario_01;
    ShowSupportPopup(Calm::NPCReactionTitles[0], Calm::NPCReactionTexts[0], "");
    // The next question is queued and then delayed by 2, not shown at once, so the bullies'
    // reaction is not covered by it.
    ActionsQueue.push_back([this] {
        if (DisplayOtherCharacterToInteractWithAvatar)
            DisplayOtherCharacterToInteractWithAvatar->HideOtherCharacter();
        Delay(2, [this] {
            using Second = Model::DialoguePopup_Outcome_01;
            const std::string refusal = Pick(Second::OutcomeScenario_01::PlayerAnswers);
            const std::string defiance = Pick(Second::OutcomeScenario_02::PlayerAnswers);
            ShowDialogue(
                Second::Title, Second::Text, refusal, [this] { Scenario_TheyLetYouGo(); }, defiance,
                [this] { Scenario_TheyRunAfterYou(); });
        });
    });
}

// Works like the calm branch with other ends: the peaceful answer walks the player to the exit,
// the other one goes to HitAndRun.
void CH_RunAwayFromBullies::LoadAndShowPopup_Outcome_02()
{
    using Rude = Model::DialoguePopup_StartHappening::OutcomeScenario_02;
    ShowSupportPopup(Rude::NPCReactionTitles[0], Rude::NPCReactionTexts[0], "");
    ActionsQueue.push_back([this] {
        Delay(2, [this] {
            using Second = Model::DialoguePopup_Outcome_02;
            const std::string peace = Pick(Second::PositiveOutcomeScenario::PlayerAnswers);
            const std::string fight = Pick(Second::NegativeOutcomeScenario::PlayerAnswers);
            ShowDialogue(
                Second::Title, Second::Text, peace, [this] { Scenario_WalkAwayFromThem(); }, fight,
                [this] { Scenario_ComeToNPCAndHit(); });
        });
    });
}

// The runners are taken by value because the coroutine outlives the call; a reference to the
// caller's list could dangle during the wait.
Routine CH_RunAwayFromBullies::RunOffAndSucceed(std::vector<Handle<NPCCharacter>> runners)
{
    if (ExitPos)
        for (const Handle<NPCCharacter>& runner : runners)
            if (runner)
                MoveRunCharacterInstantlyTo(ExitPos->Position(), *runner, false);
    // The runs are started without being awaited, so success follows after three seconds wherever
    // the runners have got to, and also when there is no exit to run to.
    co_await engine::Seconds(3);
    LoadAndShowPopup_Success();
}

void CH_RunAwayFromBullies::Scenario_TheyLetYouGo()
{
    ShowSupportPopup("Alright", "Okay, we will let you go this time. Better not see you again!", "");
    ActionsQueue.push_back([this] { StartOnHost(RunOffAndSucceed(NPCCharacters)); });
}

void CH_RunAwayFromBullies::Scenario_TheyRunAfterYou()
{
    ShowSupportPopup("You better RUN now!", "You will pay for this!\n(Run to exit to escape them!)", "");
    ActionsQueue.push_back([this] {
        // The player needs the joystick in this branch, as the way out has to be run by hand.
        ToggleJoystickActive(true);
        if (HudScript)
            HudScript->ToggleShowHappeningInfoHolderObj(false);
        StartOnHost(Chase());
    });
}

// Only sets the chase going and shows no ending itself. The outcome is left to the win callback
// and the death subscription made in InitializeHappening.
Routine CH_RunAwayFromBullies::Chase()
{
    HasToShowNPCsChatting = false;
    if (PlayerChar && ExitPos)
        PlayerChar->SetCoordinatesOfTarget(ExitPos->Position());
    for (const Handle<NPCCharacter>& bully : NPCCharacters) {
        if (!bully)
            continue;
        bully->SpeechBubble().SetAndShowOnlyIcon("Icons/QuestionIcons/207-exclamation", false);
        bully->ToggleOutlineShader(true);
        bully->SetOutlineShaderColorToRed();
        // The angry look for a moment, and then the chase it broke into goes on.
        ChaseMainPlayerByNPC(*bully);
        bully->MakeBodyGesture(BodyGestureType::Angry, true);
        // Marks the bully's state machine to attack, which is what separates this from merely
        // following the player.
        if (bully->CharacterStateMachine)
            bully->CharacterStateMachine->SetDoesHaveToAttack(true);
    }
    co_await engine::NextFrame();
}

void CH_RunAwayFromBullies::Scenario_WalkAwayFromThem()
{
    StartOnHost(WalkAway());
}

// Walks the player to the exit and ends there without a success pop-up of its own, so winning
// depends on the callback given to BeginAfterSetUp.
Routine CH_RunAwayFromBullies::WalkAway()
{
    if (PlayerChar && ExitPos)
        co_await MoveWalkCharacterTo(ExitPos->Position(), Handle<SceneCharacter>(PlayerChar.Get()), 1, false);
}

void CH_RunAwayFromBullies::Scenario_ComeToNPCAndHit()
{
    StartOnHost(HitAndRun());
}

// The player goes to bully 1 and knocks him down, then bullies 0 and 2 come over one after the
// other, run off, and the happening is won.
Routine CH_RunAwayFromBullies::HitAndRun()
{
    // All three are indexed below, so a shorter list has to stop here.
    if (!PlayerChar || NPCCharacters.size() < 3)
        co_return;
    const Handle<NPCCharacter> talker = NPCCharacters[0], victim = NPCCharacters[1], third = NPCCharacters[2];
    if (PlayerChar->CharacterStateMachine)
        PlayerChar->CharacterStateMachine->SetDoesHaveToAttack(true);
    if (victim)
        co_await MoveWalkCharacterTo(victim->Owner().Position(), Handle<SceneCharacter>(PlayerChar.Get()), 1, false);
    // Checked once more after the walk, during which either could have gone.
    if (victim && PlayerChar) {
        PlayerChar->InteractWithCharacter(*victim);
        co_await DieNPC(victim);
    }
    // Each of the other two comes over, alarmed, and the next sets off once it is there: within reach of the player
    // counts as there. A bully whom a crate or a wall keeps from arriving is waited for eight seconds at most, an
    // obvious fault mended: waiting on it for good would leave the player standing in the yard with no way to end the
    // happening.
    const std::vector<Handle<NPCCharacter>> comers{talker, third};
    // The references stay valid across the waits because comers is a local of this coroutine.
    for (const Handle<NPCCharacter>& comer : comers) {
        if (!comer || !PlayerChar)
            continue;
        // Fixed once for each comer: the distance below is measured to this spot, not to wherever
        // the player moves meanwhile.
        const Vec3 target = PlayerChar->Owner().Position();
        co_await comer->ComeWithAlertToCoords(target, false);
        // Looks about every tenth of a second, some eighty times at most, and gives up early if
        // the comer disappears.
        for (float waited = 0; waited < 8 && comer && glm::length(comer->Owner().Position() - target) > 1.6f;
             waited += 0.1f)
            co_await engine::Seconds(0.1f);
    }
    co_await RunOffAndSucceed(comers);
}

// EndOnce is claimed here, before the delay, so a success arriving during those three seconds is
// turned away, and a death after a win does nothing. LoadAndShowPopup_Failure does no such check
// and relies on being reached through here.
void CH_RunAwayFromBullies::LoadAndShowPopup_Failure_WithDelay()
{
    if (!EndOnce())
        return;
    ToggleJoystickActive(false);
    Delay(3, [this] { LoadAndShowPopup_Failure(); });
}

void CH_RunAwayFromBullies::LoadAndShowPopup_Failure()
{
    const std::string taken = Money(Model::RewardMoney);
    const auto popup =
        MainPopup::Create({.type = PopupType::SimplePopup,
                           .theme = "Happening",
                           .title = "Failure",
                           .text = "They caught you and took " + taken + " from you.",
                           .icon = "Icons/QuestionIcons/iconQuestions_secondary_05"},
                          {{.label = "Ok",
                            .consequence = "I could not ran away from bullies that wanted to get money from me.",
                            .stats = {5, 0, 0, 0, 0},
                            .run = [this] { FinishHappening(false); }}});
    // Priority and the money line are set before ShowOwned puts the pop-up on show.
    popup->SetPriorityLevelType(PopupPriorityLevelType::High);
    popup->SetTextLines({{"Money:", "-" + taken}});
    ShowOwned(popup);
}

// Several paths can arrive here, the win callback and RunOffAndSucceed among them; EndOnce lets
// only the first ending through.
void CH_RunAwayFromBullies::LoadAndShowPopup_Success()
{
    if (!EndOnce())
        return;
    ShowSuccessPopup({.text = "Well done! You just ran away from those bullies.",
                      .consequence = "I ran away from bullies that wanted to get money from me.",
                      .storyLine = "I ran away from bullies that wanted to get money from me.",
                      .detailLines = 1,
                      .reward = Model::RewardMoney});
}

// A loss costs money each time, while a win pays only the first time: a repeated win neither pays
// nor records anything. The return to the main scene is started in every case, provided there is a
// HUD.
void CH_RunAwayFromBullies::FinishHappening(bool isWin)
{
    FinancesDataService finances;
    engine::Log("CH_RunAwayFromBullies FinishCityHappening");
    const auto player = CharacterService::GET_MainCharacterData();
    if (!isWin && player)
        finances.RemoveMoneyFromCharacter(player, Model::PunishmentMoney, true);
    // CityHappeningInUse is only touched after a win with a player present, as the conditions are
    // tested from left to right.
    if (isWin && player && !CheckIfHasFinishedHappeningBefore(CityHappeningInUse->Type())) {
        CityHappeningInUse->SetIsFinished(true);
        player->EventHappenings().push_back(CityHappeningInUse);
        finances.AddMoneyToCharacter(player, Model::RewardMoney, true);
        // Saving comes after the happening has been recorded and the reward added, so the file
        // holds both.
        CharacterService().SaveMainCharacterDataToFile();
    }
    if (HudScript)
        HudScript->StartReturnToMainScene(1);
}

bool CH_RunAwayFromBullies::GetStatusHappening()
{
    engine::Log("CH_RunAwayFromBullies GetStatusCityHappening");
    return false;
}

void CH_RunAwayFromBullies::DeinitializeHappening()
{
    engine::Log("CH_RunAwayFromBullies DeinitializeCityHappening");
    subscriptions.Renew();
}

Routine CH_RunAwayFromBullies::GiveKiss()
{
    if (PlayerChar)
        PlayerChar->MakeBodyGesture(BodyGestureType::BlowKiss, true);
    co_await engine::NextFrame();
}

} // namespace TOVRENNA_FILES::Scripts
