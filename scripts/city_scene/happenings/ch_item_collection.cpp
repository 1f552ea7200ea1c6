// The three searches. The lost dog hides among the homes of Maple Corner, the scavenger hunt's two chests lie
// apart in the park with a path line to the next, and the park clean-up has ten pieces of litter to pick up.
#include "engine/core/log.h"
#include "engine/scene/prefab.h"
#include "scripts/city/happenings/city_happening_manager.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/happenings/happening_locations.h"
#include "scripts/city_scene/happenings/happening_scenarios.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/city_scene/state_machine/player_character_state_machine.h"
#include "scripts/foundation/image_service.h"

#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::MeshBuilder;
using engine::Object;
using engine::Vec3;
constexpr float Lawn = HappeningLocationBuilder::Lawn;

// A sitting dog with a red collar, looking about.
engine::Mesh Dog()
{
    MeshBuilder dog;
    dog.At({0, Lawn, 0}, engine::NoRotation, [&] {
        dog.Paint(0xC98B4F).Ellipsoid({0, 0.42f, 0}, {0.26f, 0.3f, 0.38f}, 12);
        dog.Paint(0xC98B4F).Sphere({0, 0.82f, 0.22f}, 0.22f, 12);
        dog.Paint(0xE9C9A3).Ellipsoid({0, 0.76f, 0.42f}, {0.11f, 0.09f, 0.12f}, 10);
        dog.Paint(0x2B2B2B).Sphere({0, 0.79f, 0.53f}, 0.04f, 6);
        for (const float side : {-1.f, 1.f}) {
            dog.Paint(0x8A5A33).Ellipsoid({side * 0.17f, 0.86f, 0.18f}, {0.06f, 0.15f, 0.08f}, 8);
            dog.Paint(0x2B2B2B).Sphere({side * 0.08f, 0.88f, 0.4f}, 0.03f, 6);
            dog.Paint(0xC98B4F).Cylinder({side * 0.12f, 0, 0.18f}, {side * 0.12f, 0.35f, 0.2f}, 0.06f, 8);
            dog.Paint(0xC98B4F).Ellipsoid({side * 0.16f, 0.12f, -0.14f}, {0.1f, 0.12f, 0.18f}, 8);
        }
        dog.Paint(0xE0413C).Cylinder({0, 0.64f, 0.16f}, {0, 0.68f, 0.2f}, 0.2f, 12);
        dog.Paint(0xF2C230).Sphere({0, 0.6f, 0.36f}, 0.04f, 6);
        dog.Paint(0xC98B4F).Cone({0, 0.35f, -0.34f}, {0, 0.6f, -0.55f}, 0.05f, 0.02f, 6);
    });
    return dog.Finish();
}

// A wooden chest with a gold lid band, which shines a little.
engine::Mesh Chest()
{
    MeshBuilder chest;
    chest.At({0, Lawn, 0}, engine::NoRotation, [&] {
        chest.Paint(0x9A6A45).RoundedBox({0, 0.3f, 0}, {0.9f, 0.5f, 0.6f}, 0.05f);
        chest.Paint(0xB8864F).Ellipsoid({0, 0.56f, 0}, {0.46f, 0.16f, 0.31f}, 12);
        chest.Paint(0xF2C230)
            .Box({0, 0.3f, 0.31f}, {0.16f, 0.2f, 0.02f})
            .Box({-0.3f, 0.4f, 0}, {0.06f, 0.36f, 0.62f})
            .Box({0.3f, 0.4f, 0}, {0.06f, 0.36f, 0.62f});
        for (int sparkle = 0; sparkle < 4; ++sparkle) {
            const float angle = static_cast<float>(sparkle) * 1.5708f;
            chest.Paint(0xFFF3A0).Sphere({std::cos(angle) * 0.5f, 1.0f + sparkle * 0.08f, std::sin(angle) * 0.4f},
                                         0.06f, 5);
        }
    });
    return chest.Finish();
}

void Piece(MeshBuilder& litter, int kind);

// Ten kinds of litter: a can, a bottle, a crumpled paper, a cup, a bag.
engine::Mesh Litter(int kind)
{
    MeshBuilder litter;
    litter.At({0, Lawn, 0}, engine::Euler(0, kind * 47.f, 0), Vec3(2.2f), [&] { Piece(litter, kind); });
    return litter.Finish();
}

void Piece(MeshBuilder& litter, int kind)
{
    switch (kind % 5) {
    case 0:
        litter.Paint(0xE0413C).Cylinder({-0.12f, 0.06f, 0}, {0.12f, 0.06f, 0}, 0.06f, 10);
        litter.Paint(0xD0D4DA).Cylinder({0.12f, 0.06f, 0}, {0.13f, 0.06f, 0}, 0.05f, 10);
        break;
    case 1:
        litter.Paint(0x5FBF7F).Cylinder({0, 0.06f, -0.15f}, {0, 0.06f, 0.1f}, 0.07f, 10);
        litter.Paint(0x5FBF7F).Cone({0, 0.06f, 0.1f}, {0, 0.06f, 0.2f}, 0.07f, 0.025f, 10);
        break;
    case 2: litter.Paint(0xF4F1E8).Ellipsoid({0, 0.1f, 0}, {0.13f, 0.1f, 0.12f}, 6); break;
    case 3:
        litter.Paint(0xFFFFFF).Cone({0, 0.06f, -0.08f}, {0, 0.06f, 0.1f}, 0.05f, 0.08f, 10);
        litter.Paint(0x4F8FE8).Cylinder({0, 0.06f, 0}, {0, 0.06f, 0.03f}, 0.07f, 10);
        break;
    default:
        litter.Paint(0xF2B33D).Ellipsoid({0, 0.1f, 0}, {0.18f, 0.1f, 0.14f}, 8);
        litter.Paint(0xF2B33D).Box({0, 0.2f, 0}, {0.1f, 0.06f, 0.02f});
        break;
    }
}

// The lost dog: posters on the lamp posts of the corner, a kennel left empty, the dog behind a house.
const engine::Prefab PetSearch("ScriptableObjects/CityHappenings/CH_SO_LostPetSearch", [](Object& root) {
    const HappeningLayout layouts[] = {{{-45, 0, 31.6f}, 0, {}}, {{-45, 0, 31.8f}, 10, {}}, {{-45, 0, 31.4f}, -10, {}}};
    HappeningLocationBuilder location(root, layouts);
    location.Exit({-30, 0, 31.6f});
    location.Item("LostDog", {-36.6f, 0, 41.2f}, Dog());
    MeshBuilder& props = location.Props();
    props.At({0, Lawn, 0}, engine::NoRotation, [&] {
        for (const Vec3 post : {Vec3(-53, 0, 33.4f), Vec3(-46, 0, 33.4f), Vec3(-38, 0, 33.4f)}) {
            props.Paint(0x8C8F96).Cylinder(post, post + Vec3(0, 2.2f, 0), 0.05f, 8);
            props.Paint(0xFFFFFF).Box(post + Vec3(0, 1.7f, -0.07f), {0.6f, 0.8f, 0.03f});
            props.Paint(0xE0413C).Box(post + Vec3(0, 2.0f, -0.09f), {0.5f, 0.12f, 0.01f});
            props.Paint(0xC98B4F).Sphere(post + Vec3(0, 1.62f, -0.09f), 0.14f, 8);
            for (const float side : {-1.f, 1.f})
                props.Paint(0x8A5A33).Sphere(post + Vec3(side * 0.12f, 1.76f, -0.09f), 0.05f, 6);
        }
        // The kennel in the garden, with a bowl.
        props.Paint(0xD9A25A).Box({-35.4f, 0.45f, 44}, {1, 0.9f, 1.1f});
        props.Paint(0xC0583F).Cone({-35.4f, 0.9f, 44}, {-35.4f, 1.5f, 44}, 0.85f, 0.02f, 4);
        props.Paint(0x3A2A20).Box({-35.4f, 0.35f, 43.44f}, {0.45f, 0.55f, 0.02f});
        props.Paint(0x4F8FE8).Cylinder({-36.4f, 0, 43.1f}, {-36.4f, 0.08f, 43.1f}, 0.16f, 12);
    });
    location.FinishProps();
});

// The scavenger hunt: a start board by the fountain and two chests in far corners of the park.
const engine::Prefab Hunt("ScriptableObjects/CityHappenings/CH_SO_CitywideScavengeHunt", [](Object& root) {
    const HappeningLayout layouts[] = {{{0, 0, -9}, 0, {}}, {{-0.4f, 0, -9.2f}, 15, {}}, {{0.4f, 0, -9.2f}, -15, {}}};
    HappeningLocationBuilder location(root, layouts);
    location.Exit({17, 0, 17});
    location.Item("TreasureChest_1", {3.6f, 0, -4}, Chest());
    location.Item("TreasureChest_2", {-6.5f, 0, 5}, Chest());
    MeshBuilder& props = location.Props();
    props.At({0, Lawn, 0}, engine::NoRotation, [&] {
        props.Paint(0x9A6A45).Cylinder({-1.4f, 0, -7}, {-1.4f, 1.4f, -7}, 0.06f, 8);
        props.Paint(0x9A6A45).Cylinder({1.4f, 0, -7}, {1.4f, 1.4f, -7}, 0.06f, 8);
        props.Paint(0xF6E7C1).Box({0, 1.6f, -7}, {3, 1.4f, 0.06f});
        props.Paint(0x8ACB6E).Box({-0.6f, 1.6f, -7.04f}, {1.2f, 0.9f, 0.01f});
        props.Paint(0x7BD3EA).Box({0.8f, 1.5f, -7.04f}, {0.8f, 0.6f, 0.01f});
        props.Paint(0xE0413C).Box({0.3f, 1.8f, -7.05f}, {0.35f, 0.07f, 0.01f});
        props.Paint(0xE0413C).Box({0.3f, 1.8f, -7.05f}, {0.07f, 0.35f, 0.01f});
    });
    location.FinishProps();
});

// The clean-up: ten pieces of litter round the park's paths and lawns, and a bin by the south gate.
const engine::Prefab CleanUp("ScriptableObjects/CityHappenings/CH_SO_CityParkCleanUp", [](Object& root) {
    const HappeningLayout layouts[] = {{{1, 0, -14}, 0, {}}, {{0, 0, -13}, 10, {}}, {{1.5f, 0, -12.5f}, -10, {}}};
    HappeningLocationBuilder location(root, layouts);
    location.Exit({0, 0, 18.6f});
    // Each piece within a few steps of the last, round the fountain.
    const Vec3 places[] = {{-1.5f, 0, -11.5f}, {2.5f, 0, -9.5f}, {-1, 0, -7}, {3.6f, 0, -4.6f}, {5.6f, 0, 0.5f},
                           {4, 0, 5},          {0, 0, 6.6f},     {-4, 0, 5},  {-5.6f, 0, 0},    {-4, 0, -4.6f}};
    for (int piece = 0; piece < 10; ++piece)
        location.Item(fmt::format("Litter_{}", piece + 1), places[piece], Litter(piece));
    MeshBuilder& props = location.Props();
    props.At({0, Lawn, 0}, engine::NoRotation, [&] {
        props.Paint(0x4C9A5A).Cylinder({2.6f, 0, -17.4f}, {2.6f, 0.9f, -17.4f}, 0.32f, 14);
        props.Paint(0x3B7A47).Cylinder({2.6f, 0.9f, -17.4f}, {2.6f, 1.0f, -17.4f}, 0.36f, 14);
        props.Paint(0xFFFFFF).Box({2.6f, 0.5f, -17.73f}, {0.3f, 0.3f, 0.01f});
    });
    location.FinishProps();
});

// The counter panel's label, its counter and the counter's icon are the panel's first child's first child, and the
// counter box's first and second children. Our widget kit binds a view's widgets by their object names rather than by
// where they sit, so the three are found by name; the HUD's template keeps them in that order.
void SetCounterText(const engine::Widget& panel, std::string_view text)
{
    panel.Find("HappeningsCounter").SetText(text);
}

// The counter panel is set up before anything else of a search: shown, with its label, its count from nothing and its
// icon, or no icon where the search has none.
void SetUpCounterPanel(engine::Widget panel, const char* label, const char* start, const char* icon)
{
    panel.SetVisible(true);
    panel.Find("HappeningsLabel").SetText(label);
    SetCounterText(panel, start);
    const engine::Widget counterIcon = panel.Find("HappeningsCounterIcon");
    if (icon)
        ImageService::LoadImageRaw(icon, counterIcon);
    else
        counterIcon.SetVisible(false);
}

// A search opens by freeing the player: the joystick on, the interaction button shown, the happening's panel hidden.
void FreeToSearch(CityHappening& happening, HUDScript* hud, PlayerCharacter* player)
{
    happening.ToggleJoystickActive(true);
    if (hud) {
        hud->ToggleShowInteractionButton(true);
        hud->ToggleShowHappeningInfoHolderObj(false);
    }
    if (player)
        player->MakeFreeMove();
}

constexpr const char* SearchSuccessText = "Well done! You just finished this happening.";

// What sets each collection happening apart in the steps they share: its counter and the line its win tells.
struct CollectionTexts {
    const char* counterLabel;
    const char* counterStart;
    const char* counterIcon;
    const char* storyLine;
};

constexpr CollectionTexts LostPetTexts{"Found Pet:", "0/1", nullptr, "I finished lost pet search happening."};
constexpr CollectionTexts HuntTexts{"Found Items:", "0/2", nullptr, "I finished city scavenger hunt happening."};
constexpr CollectionTexts CleanUpTexts{"Trash Collected:", "0/10", "Icons/Other/icon_trashcan",
                                       "I finished city park clean up happening."};

} // namespace

// Each collection happening sets itself up and shows its win in these same steps, with texts of its own.
struct CollectionSteps {
    // The counter panel, the standard start, then the exit and the player's pick-ups heard.
    template <class Collection>
    static void Initialize(Collection& happening, const CollectionTexts& texts)
    {
        CityHappening& base = happening;
        SetUpCounterPanel(base.HappeningsUIHolder, texts.counterLabel, texts.counterStart, texts.counterIcon);
        base.StandardStart({});
        base.BeginAfterSetUp([&happening] { happening.LoadAndShowPopup_Success(); },
                             [&happening] {
                                 PlayerBaseCharacterState::OnPlayerPickedUpItem.Subscribe(
                                     static_cast<CityHappening&>(happening).subscriptions,
                                     [&happening] { happening.PlayerBaseState_OnPlayerPickedUpItem(); });
                             });
    }

    // The first ending shows the success popup with the record's reward; a later one finds the happening over.
    static void ShowSuccess(CityHappening& happening, const CollectionTexts& texts)
    {
        if (!happening.EndOnce())
            return;
        happening.ShowSuccessPopup({.text = SearchSuccessText,
                                    .consequence = texts.storyLine,
                                    .storyLine = texts.storyLine,
                                    .reward = happening.CityHappeningInUse->RewardMoney()});
    }
};

// ---- The lost pet

void CH_LostPetSearch::InitializeHappening()
{
    CollectionSteps::Initialize(*this, LostPetTexts);
}

Routine CH_LostPetSearch::StartHappening()
{
    FreeToSearch(*this, HudScript.Get(), PlayerChar.Get());
    co_return;
}

Routine CH_LostPetSearch::MainScenarioHappening()
{
    co_await StartHappening();
}

bool CH_LostPetSearch::GetStatusHappening()
{
    return false;
}

void CH_LostPetSearch::LoadAndShowPopup_Success()
{
    CollectionSteps::ShowSuccess(*this, LostPetTexts);
}

void CH_LostPetSearch::FinishHappening(bool isWin)
{
    StandardFinish(isWin);
}

void CH_LostPetSearch::DeinitializeHappening()
{
    subscriptions.Renew();
}

void CH_LostPetSearch::PlayerBaseState_OnPlayerPickedUpItem()
{
    SetCounterText(HappeningsUIHolder, "DONE");
    LoadAndShowPopup_Success();
}

// ---- The scavenger hunt

void CH_CitywideScavengerHunt::InitializeHappening()
{
    CollectionSteps::Initialize(*this, HuntTexts);
}

Routine CH_CitywideScavengerHunt::StartHappening()
{
    FreeToSearch(*this, HudScript.Get(), PlayerChar.Get());
    StartOnHost(NextItem());
    co_return;
}

Routine CH_CitywideScavengerHunt::MainScenarioHappening()
{
    co_await StartHappening();
}

bool CH_CitywideScavengerHunt::GetStatusHappening()
{
    return false;
}

void CH_CitywideScavengerHunt::LoadAndShowPopup_Success()
{
    CollectionSteps::ShowSuccess(*this, HuntTexts);
}

void CH_CitywideScavengerHunt::FinishHappening(bool isWin)
{
    StandardFinish(isWin);
}

void CH_CitywideScavengerHunt::DeinitializeHappening()
{
    subscriptions.Renew();
}

void CH_CitywideScavengerHunt::IncrementItemCount()
{
    ++_itemsCollected;
    SetCounterText(HappeningsUIHolder, fmt::format("{}/2", _itemsCollected));
}

// A hunt that is over, by its last item or by the exit, counts no more and leads nowhere: an item picked up after it
// leaves the counter as it stands, and a next-item routine still waiting draws no path line to an item still lying
// about. An obvious fault mended: counting on read "3/2" under a hunt already won, and a path line led the player on
// from the success popup to an item that no longer counted.
void CH_CitywideScavengerHunt::PlayerBaseState_OnPlayerPickedUpItem()
{
    if (HasEnded())
        return;
    IncrementItemCount();
    StartOnHost(NextItem());
}

Routine CH_CitywideScavengerHunt::NextItem()
{
    co_await engine::Seconds(1);
    if (HasEnded() || !PlayerChar)
        co_return;
    PlayerCharacterStateMachine& machine = PlayerChar->Machine();
    if (Object* item = FindNextInInteractableItems()) {
        machine.ResetDrawPathLine();
        PlayerChar->SetCoordinatesOfTarget(item->Position());
        machine.DrawPathLine(false);
        co_return;
    }
    SetCounterText(HappeningsUIHolder, "DONE");
    LoadAndShowPopup_Success();
}

// ---- The park clean-up

void CH_CityParkCleanUp::InitializeHappening()
{
    CollectionSteps::Initialize(*this, CleanUpTexts);
}

Routine CH_CityParkCleanUp::StartHappening()
{
    FreeToSearch(*this, HudScript.Get(), PlayerChar.Get());
    co_return;
}

Routine CH_CityParkCleanUp::MainScenarioHappening()
{
    co_await StartHappening();
}

bool CH_CityParkCleanUp::GetStatusHappening()
{
    return false;
}

void CH_CityParkCleanUp::LoadAndShowPopup_Success()
{
    CollectionSteps::ShowSuccess(*this, CleanUpTexts);
}

void CH_CityParkCleanUp::FinishHappening(bool isWin)
{
    StandardFinish(isWin);
}

void CH_CityParkCleanUp::DeinitializeHappening()
{
    subscriptions.Renew();
}

// The tenth pick-up ends the clean-up; a piece picked up after it finds the clean-up over, and neither counts on to
// 11 nor brings a second popup. An obvious fault mended: counting on read "11/10" and showed the success popup again,
// whose story line and win would then be told twice for one clean-up.
void CH_CityParkCleanUp::PlayerBaseState_OnPlayerPickedUpItem()
{
    if (HasEnded())
        return;
    ++_trashCollected;
    SetCounterText(HappeningsUIHolder, fmt::format("{}/10", _trashCollected));
    if (_trashCollected >= 10)
        LoadAndShowPopup_Success();
}

} // namespace TOVRENNA_FILES::Scripts
