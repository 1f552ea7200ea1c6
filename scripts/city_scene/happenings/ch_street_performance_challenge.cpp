// The street performance: nine dancers on the pavement in front of the clothes shop and the coffee shop dare the
// player to dance, gather round in three waves, each show a move and then clap.
#include "engine/core/log.h"
#include "engine/scene/prefab.h"
#include "scripts/city/happenings/city_happening_manager.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/happenings/happening_locations.h"
#include "scripts/city_scene/happenings/happening_scenarios.h"
#include "scripts/popups/model/popups.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Vec3;

// Nine performers over the values 0 to 2, three for each of the three places a layout lists. Crowd
// counts on nine: its waves name indexes 0 to 8 and its table has nine moves, so change them
// together.
constexpr int Performers[] = {0, 0, 0, 1, 1, 1, 2, 2, 2};

// The pavement of Main Street, with a dance floor, a pair of speakers, a boombox and bunting.
const engine::Prefab Location("ScriptableObjects/CityHappenings/CH_SO_StreetPerformanceChallenge", [](Object& root) {
    const HappeningLayout layouts[] = {
        {{10, 0, 31.6f}, 0, {{6.5f, 0, 33.2f}, {10, 0, 34.4f}, {13.5f, 0, 33.2f}}},
        {{9, 0, 32}, 20, {{5.5f, 0, 31.4f}, {9.5f, 0, 34.6f}, {14, 0, 32}}},
        {{11, 0, 31.8f}, -20, {{7, 0, 34.2f}, {11.5f, 0, 34.6f}, {15, 0, 31.2f}}},
    };
    HappeningLocationBuilder location(root, layouts);
    location.Exit({22, 0, 31.6f});
    engine::MeshBuilder& props = location.Props();
    // Everything inside is raised to the height of the lawn. The shift is zero in x and z and
    // nothing is turned, so those coordinates read the same as in the layouts above.
    props.At({0, HappeningLocationBuilder::Lawn, 0}, engine::NoRotation, [&] {
        // A dance floor of bright tiles.
        const uint32_t tiles[] = {0xFF8FB1, 0xFFD166, 0x7BD3EA, 0xA0E7A0};
        // Tiles are 1.16 wide on a step of 1.2, which leaves a joint of 0.04. Taking the colour
        // from x + z makes neighbours differ: tile (1, 0) and tile (0, 1) share the second colour,
        // next to the first at (0, 0).
        for (int x = 0; x < 4; ++x)
            for (int z = 0; z < 3; ++z)
                props.Paint(tiles[(x + z) % 4]).Box({8.5f + x * 1.2f, 0.08f, 31 + z * 1.2f}, {1.16f, 0.05f, 1.16f});
        // Speakers on either side, and a boombox between them.
        for (const float x : {7.2f, 13.8f}) {
            props.Paint(0x3A3F4B).RoundedBox({x, 0.7f, 34.6f}, {0.9f, 1.4f, 0.8f}, 0.08f);
            // The speaker's front is at 34.6 - 0.4 = 34.2, so these thin discs, from 34.19 to
            // 34.17, lie just before it and stay visible.
            props.Paint(0x9AA3B5).Cylinder({x, 0.45f, 34.19f}, {x, 0.45f, 34.17f}, 0.28f, 14);
            props.Paint(0x9AA3B5).Cylinder({x, 1.05f, 34.19f}, {x, 1.05f, 34.17f}, 0.18f, 12);
        }
        props.Paint(0xF25F5C).RoundedBox({10.5f, 0.25f, 35}, {1.2f, 0.5f, 0.4f}, 0.08f);
        props.Paint(0x2F2F38).Cylinder({10.15f, 0.25f, 34.79f}, {10.15f, 0.25f, 34.77f}, 0.14f, 10);
        props.Paint(0x2F2F38).Cylinder({10.85f, 0.25f, 34.79f}, {10.85f, 0.25f, 34.77f}, 0.14f, 10);
        props.Paint(0x444444).Cylinder({10.1f, 0.5f, 35}, {10.9f, 0.5f, 35}, 0.03f, 6);
        // Bunting between two poles.
        for (const float x : {6, 15})
            props.Paint(0xFFFFFF).Cylinder({x, 0, 35.4f}, {x, 3.2f, 35.4f}, 0.06f, 8);
        const uint32_t flags[] = {0xF25F5C, 0xFFD166, 0x4FB0C6, 0x70C1B3, 0xB388EB};
        // Eleven flags from x = 6.4 to x = 14.4, between the poles at 6 and 15.
        for (int flag = 0; flag < 11; ++flag) {
            const float x = 6.4f + flag * 0.8f;
            // Half a sine wave over the 9 units between the poles makes the line hang. The first
            // flag, at 6.4, is at about 3.0, and the sixth, at 10.4, is near the lowest point of
            // 2.7.
            const float sag = 3.05f - 0.35f * std::sin(3.14159f * (x - 6) / 9);
            // A three-sided cone that narrows downwards serves as a pennant.
            props.Paint(flags[flag % 5]).Cone({x, sag, 35.4f}, {x, sag - 0.45f, 35.4f}, 0.28f, 0.01f, 3);
        }
        // Balloons tied to the speakers.
        const uint32_t balloons[] = {0xFF6F91, 0xFFC75F, 0x845EC2};
        // All three strings start from one point on top of the right-hand speaker, and each
        // balloon is 0.3 further along and 0.25 higher than the one before, so they fan out.
        for (int balloon = 0; balloon < 3; ++balloon) {
            const Vec3 top(13.6f + balloon * 0.3f, 2.6f + balloon * 0.25f, 34.7f);
            props.Paint(0xDDDDDD).Cylinder({13.8f, 1.4f, 34.6f}, top, 0.01f, 4);
            props.Paint(balloons[balloon]).Ellipsoid(top + Vec3(0, 0.3f, 0), {0.26f, 0.32f, 0.26f}, 10);
        }
    });
    location.FinishProps();
});

} // namespace

// Only a win callback is given, for this happening has no failure of its own. StandardStart goes
// first because the loop needs NPCCharacters.
void CH_StreetPerformanceChallenge::InitializeHappening()
{
    StandardStart(Performers);
    for (const Handle<NPCCharacter>& npc : NPCCharacters)
        if (npc)
            npc->ToggleOutlineShader(false);
    BeginAfterSetUp([this] { LoadAndShowPopup_Success(); });
}

Routine CH_StreetPerformanceChallenge::MainScenarioHappening()
{
    co_await StartHappening();
}

// Ends as soon as the question is on show. Both answers lead to the same crowd scene and differ
// only in the player's dance.
Routine CH_StreetPerformanceChallenge::StartHappening()
{
    ShowOwned(MainPopup::Create({.type = PopupType::SimplePopup,
                                 .theme = "Street Performers",
                                 .title = "Challenge",
                                 .text = "You are being challenged to show your best moves!",
                                 .question = "What are you going to show?"},
                                {{.label = "Chicken Dance", .run = [this] { LoadAndShowPopup_Outcome_01(); }},
                                 {.label = "Hip Hop Dance", .run = [this] { LoadAndShowPopup_Outcome_02(); }}}));
    co_return;
}

void CH_StreetPerformanceChallenge::LoadAndShowPopup_Outcome_01()
{
    ShowSupportPopup("Very Cool Chicken", "People are excited to see what you gonna show them.", "");
    // Queued so that the dance and the crowd do not start together with the pop-up just shown.
    ActionsQueue.push_back([this] {
        if (PlayerChar)
            PlayerChar->MakeBodyGesture(BodyGestureType::DanceChicken, true);
        Scenario_ComeToPlayerAndClap();
    });
}

void CH_StreetPerformanceChallenge::LoadAndShowPopup_Outcome_02()
{
    ShowSupportPopup("They doubt it.", "Hip Hop Dance It Is Then", "");
    ActionsQueue.push_back([this] {
        if (PlayerChar)
            PlayerChar->MakeBodyGesture(BodyGestureType::DanceStepHipHop, true);
        Scenario_ComeToPlayerAndClap();
    });
}

void CH_StreetPerformanceChallenge::Scenario_ComeToPlayerAndClap()
{
    StartOnHost(Crowd());
}

// The timetable of the scene: waits of 3, 1, 1, 2, 2 and 3 seconds, twelve in all before the
// success pop-up. Runs and gestures are started without being awaited, so a pause that is too
// short would cut into the step before it.
Routine CH_StreetPerformanceChallenge::Crowd()
{
    const auto runToPlayer = [this](std::initializer_list<size_t> performers) {
        if (!PlayerChar)
            return;
        // Read anew for each wave, so later dancers head for where the player is by then. Indexes
        // beyond the list and empty handles are skipped, which lets the scene go on with fewer
        // performers.
        const Vec3 player = PlayerChar->Owner().Position();
        for (const size_t index : performers)
            if (index < NPCCharacters.size() && NPCCharacters[index])
                MoveRunCharacterInstantlyTo(player, *NPCCharacters[index], true);
    };
    co_await engine::Seconds(3);
    runToPlayer({0, 1, 2});
    co_await engine::Seconds(1);
    // The waves are of three, four and two, not the even threes of Performers.
    runToPlayer({3, 4, 5, 6});
    co_await engine::Seconds(1);
    runToPlayer({7, 8});
    co_await engine::Seconds(2);
    using enum BodyGestureType;
    const BodyGestureType moves[] = {DanceChicken, DanceStepHipHop, JumpingJacks,  BigJump, GuitarPlaying2,
                                     JoyfulJump,   Jumping,         ThrillerPart2, Clapping};
    // Performer and move are paired by index, stopping at the shorter of the two lists. The ninth,
    // index 8, claps from the start.
    for (size_t index = 0; index < NPCCharacters.size() && index < std::size(moves); ++index)
        if (NPCCharacters[index])
            NPCCharacters[index]->MakeBodyGesture(moves[index], true);
    co_await engine::Seconds(2);
    for (const Handle<NPCCharacter>& npc : NPCCharacters)
        if (npc)
            npc->MakeBodyGesture(Clapping, true);
    co_await engine::Seconds(3);
    LoadAndShowPopup_Success();
}

// Reached from the win callback as well as from the end of Crowd, so EndOnce keeps the pop-up from
// being shown twice. CityHappeningInUse must be set by now, since the reward is read from it.
void CH_StreetPerformanceChallenge::LoadAndShowPopup_Success()
{
    if (!EndOnce())
        return;
    ShowSuccessPopup({.text = "Well done! You just finished this happening.",
                      .consequence = "I finished street performance challenge happening.",
                      .storyLine = "I finished street performance challenge happening.",
                      .reward = CityHappeningInUse->RewardMoney()});
}

void CH_StreetPerformanceChallenge::FinishHappening(bool isWin)
{
    StandardFinish(isWin);
}

bool CH_StreetPerformanceChallenge::GetStatusHappening()
{
    return false;
}

// Renews the holder of subscriptions when the happening is taken down.
void CH_StreetPerformanceChallenge::DeinitializeHappening()
{
    subscriptions.Renew();
}

} // namespace TOVRENNA_FILES::Scripts
