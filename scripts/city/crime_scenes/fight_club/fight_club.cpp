/*
 * Builds the hall of an illegal fight under a spawn point and runs the fight held there. The
 * opponent is kept run-wide, outside the scene, so it must be handed over before the hall is
 * built, and it is read again for the result's texts. Building fills the manager's crowd list and
 * player marker. The manager then dresses that crowd, sets the player on the marker, holds the
 * camera over the ring and keeps the crowd cheering. Whichever result is reported first locks out
 * the other, then after a pause writes the story line and sends the player back.
 */
#include "scripts/city/crime_scenes/fight_club/fight_club.h"

#include "engine/animation/animator.h"
#include "engine/core/run_wide.h"
#include "engine/figure/figure.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/follow_camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "scripts/character/avatar/character_generator_tovrenna.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/city_scene/characters/character_animation_manager.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/combat/combat_agent.h"
#include "scripts/city_scene/combat/ragdoll.h"
#include "scripts/city_scene/combat/shooting_ai_script.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/city_scene/state_machine/npc_character_state_machine.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/outlaw/crime_service.h"
#include "scripts/progression/achievements_service.h"

#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {

using engine::MeshBuilder;
using engine::Object;
using engine::Vec3;

namespace {

constexpr const char* FightIcon = "Icons/OutlawIcons/iconOutlaw_Fight";

// RunWide is asked for by type, so the opponent gets a struct of its own and shares its slot with
// nothing else.
struct Handover {
    Ref<TovrennaCharacter> opponent;
};

} // namespace

// The manager is looked up in the running scene at each call and not stored, so no pointer is kept
// here after the hall is gone. Callers must be ready for null.
FightClubManager* FightClubManager::Instance()
{
    return engine::World::Find<FightClubManager>();
}

// Returned by reference, so that whoever picks the opponent assigns through it before the scene is
// built.
Ref<TovrennaCharacter>& FightClubManager::opponentCharacter()
{
    return engine::RunWide<Handover>().opponent;
}

// Needs an opponent to be set, as the reference is followed without a check. Lose and Win call it
// after their wait, so the opponent must stay set until the result is told.
std::string FightClubManager::OpponentTitle()
{
    return opponentCharacter()->CharacterOccupationData()->OccupationTitle();
}

// Clothes come first, in one go; the three routines then run side by side. The player is moved
// after half a second, while the camera and the first cheer come after two.
void FightClubManager::Start()
{
    SetCharacterCrowdVisuals();
    StartRoutine(Cheer());
    StartRoutine(PlaceCamera());
    StartRoutine(PlacePlayer());
}

// Every spectator is a man of one of the country's peoples, in clothes of his own.
void FightClubManager::SetCharacterCrowdVisuals() const
{
    NationalityDataService nationalities;
    const auto life = CharacterService::GET_MainCharacterData();
    // With no life loaded, the default country code is used. The peoples are looked up once, and
    // each spectator below draws from the same list.
    const auto races =
        nationalities.GetRacesPerCountryCode(life ? life->CharacterCountryData()->CountryCode() : CountryCodeType{});
    for (const Handle<Object>& spectator : crowdCharacterMales) {
        auto* npc = spectator ? spectator->Get<NPCCharacter>() : nullptr;
        // A spectator that is gone, or that has no customization to dress, is passed over and the
        // rest still get their clothes.
        if (!npc || !npc->Customization)
            continue;
        const RaceType race = nationalities.AssignRandomRaceTypeFromRacesTypes(races);
        Look look = npc->Customization->Setup();
        CharacterGeneratorTovrenna().GenerateRandomCharacterBody(look, GenderType::Male, race);
        CharacterGeneratorTovrenna().GenerateClothesForCharacterNEW(look, GenderType::Male);
        // The look was filled in apart from the figure, so nothing shows until it is applied.
        // Baking comes last, as it has to work on the finished look.
        npc->Customization->Apply(look);
        npc->Customization->Bake();
    }
}

// One spectator claps or cheers every two seconds, for as long as the fight goes on.
Routine FightClubManager::Cheer()
{
    while (_isFightInProgress) {
        // Spectators that no longer exist are dropped before the draw. Once none are left the
        // routine ends for good, and a spectator added later would not start it again.
        std::erase_if(crowdCharacterMales, [](const Handle<Object>& spectator) { return !spectator; });
        if (crowdCharacterMales.empty())
            co_return;
        const int index = SharedRandom().Next(0, static_cast<int>(crowdCharacterMales.size()));
        co_await engine::Seconds(2);
        // The index was drawn before the wait and the list may have become shorter since, so it is
        // held to the last entry: 14 drawn from 16 spectators becomes 9 if ten remain.
        const Handle<Object> spectator = crowdCharacterMales[std::min<size_t>(index, crowdCharacterMales.size() - 1)];
        if (!spectator)
            continue;
        const bool claps = ProbabilityAndRandomizerService().GetRandom5050Chance();
        GetAnimatorsAndSetAnimation(*spectator, GenderType::Male, claps ? "TRIGGER_STAND_CLAPPING" : "TRIGGER_CHEERING",
                                    AnimationCondType::Trigger);
        ++cheers;
    }
}

// The gender only decides whether anything happens: male and female take the same path, and any
// other value is ignored. A condition that is not a trigger is set to true and is not cleared
// here.
void FightClubManager::GetAnimatorsAndSetAnimation(Object& rig, GenderType genderType, std::string_view animationName,
                                                   AnimationCondType conditionType)
{
    if (genderType != GenderType::Male && genderType != GenderType::Female)
        return;
    for (engine::Animator* animator : rig.GetAllInChildren<engine::Animator>())
        if (conditionType == AnimationCondType::Trigger)
            animator->SetTrigger(animationName);
        else
            animator->SetBool(animationName, true);
}

Routine FightClubManager::PlaceCamera()
{
    co_await engine::Seconds(2);
    // A camera that was already assigned is kept; the search by name is only for when there is
    // none. If that finds nothing the flag is still set, and LateUpdate stops at its own check of
    // the handle.
    if (!cameraObj)
        cameraObj = engine::World::FindByName("Follow Camera");
    isCameraPlaced = true;
}

// Held over the ring from then on, whatever else would have the camera follow the player.
void FightClubManager::LateUpdate()
{
    if (!isCameraPlaced || !cameraObj)
        return;
    // The follow target is cleared on every frame, so one set again elsewhere does not last. The
    // position is given in the hall's own space and so goes with the hall to any spawn point.
    if (auto* follow = cameraObj->Get<engine::FollowCamera>())
        follow->target = {};
    cameraObj->SetPosition(Owner().ToWorld(cameraPosition));
    cameraObj->SetRotation(engine::Euler(cameraPitch, 0.003f, 0));
}

// Without a player or a marker the player simply stays where the scene put them.
Routine FightClubManager::PlacePlayer()
{
    co_await engine::Seconds(0.5f);
    const auto* player = engine::World::Find<PlayerCharacter>();
    if (!player || !playerPosObj)
        co_return;
    Object& figure = player->GetPlayerObject();
    auto* agent = figure.Get<engine::NavAgent>();
    // The agent is off while the figure is set down by hand, and comes back on only after both
    // place and direction are set.
    if (agent)
        agent->SetEnabled(false);
    figure.SetPosition(playerPosObj->Position());
    // Mended: moved alone, the player kept the way the scene's start left them, with their back to the opponent, and
    // the punch pad struck the air; the marker faces the opponent.
    figure.SetRotation(playerPosObj->Rotation());
    if (agent)
        agent->SetEnabled(true);
}

// Mended: the knock-out and the player's fall could both report, and each would pay, write a story line and ask to go
// back; a fight has one result, the first to come.
void FightClubManager::ShowFailPopup()
{
    // The exchange sets the flag and returns its old value, so the first report reads false and
    // starts its routine. A later one, won or lost, reads true and does nothing.
    if (!std::exchange(ended, true))
        StartRoutine(Lose());
}

void FightClubManager::ShowSuccessPopup()
{
    // The reward is drawn once and handed on, so the points added and the number shown agree: a
    // draw of 14 adds 14 and reads "+14 Notoriety XP".
    if (!std::exchange(ended, true))
        StartRoutine(Win(SharedRandom().Next(10, 21)));
}

Routine FightClubManager::Lose()
{
    co_await engine::Seconds(3);
    const std::string title = OpponentTitle();
    MainStoryDataService().AddTextToStoryline("I have lost an illegal fight against " + title, FightIcon, true);
    HUDScript::TellAndGoBack("You Lost!", "You have lost an illegal fight against " + title + "!", "");
}

Routine FightClubManager::Win(int reward)
{
    co_await engine::Seconds(3);
    const std::string title = OpponentTitle();
    // The points and the story line are given before the dialog opens, so they do not depend on
    // its button. Going back and the check of achievements wait for Ok.
    CrimeService().AddExpToCharacterNotoriety(CharacterService::GET_MainCharacterData(), reward, false);
    MainStoryDataService().AddTextToStoryline("I have won an illegal fight against " + title + ".", FightIcon, true);
    ConfirmDialogUI::Ask(
        {.Title = "You Win!",
         .Message = fmt::format("Congratulations! You have won an illegal fight against {}! \n +{} Notoriety XP", title,
                                reward),
         .PositiveButtonText = "Ok",
         .NegativeButtonText = "",
         .PositiveButtonClickAction = [] {
             HUDScript::BackToMainScene();
             AchievementsService().CheckIfCompletedAnyAchievements();
         }});
}

namespace {

// A warehouse floor, a raised ring under hanging lamps with its posts and ropes, and the crowd on all four sides.
void BuildHall(Object& club, MeshBuilder& look)
{
    constexpr float Half = 3.2f;
    look.Paint(0x4A4F5C).Box({0, -0.05f, 0}, {30, 0.1f, 30});
    for (int plank = 0; plank < 10; ++plank)
        look.Paint(0x555B69).Box({-13.5f + plank * 3.f, 0.002f, 0}, {0.08f, 0.01f, 30});
    look.Paint(0x2E3240)
        .Box({0, 2.5f, 15}, {30, 5, 0.3f})
        .Box({-15, 2.5f, 0}, {0.3f, 5, 30})
        .Box({15, 2.5f, 0}, {0.3f, 5, 30});
    // The collider is one metre thick and centred half a metre down, so its top lies at height 0,
    // level with the painted floor.
    Object& floor = Object::Create("Floor", &club);
    floor.SetTag("Ground");
    floor.SetLocalPosition({0, -0.5f, 0});
    floor.Add<engine::Collider>(engine::ColliderShape::Box({30, 1, 30}));

    // The ring: a canvas on a low apron, red and blue corners, three ropes a side.
    look.Paint(0x1F2A44).Box({0, 0.15f, 0}, {2 * Half + 0.8f, 0.3f, 2 * Half + 0.8f});
    // The canvas is 0.02 thick round height 0.31, so its top is at 0.32. The player's marker and
    // the opponent use that same height; change them together.
    look.Paint(0xCFC6B4).Box({0, 0.31f, 0}, {2 * Half, 0.02f, 2 * Half});
    // The centre's painted emblem: a red band round a disc of the blue corner's colour.
    look.Paint(0xC8102E).Cylinder({0, 0.32f, 0}, {0, 0.324f, 0}, 0.85f, 40);
    // Each disc starts where the one below ends, so no two faces share a height. This one has the
    // canvas's colour and covers the red out to 0.68, leaving a band from there to 0.85.
    look.Paint(0xCFC6B4).Cylinder({0, 0.324f, 0}, {0, 0.328f, 0}, 0.68f, 40);
    look.Paint(0x2F6FDE).Cylinder({0, 0.328f, 0}, {0, 0.332f, 0}, 0.42f, 32);
    const uint32_t corners[] = {0xE0393E, 0x2F6FDE, 0xFFFFFF, 0xFFFFFF};
    // Listed as two diagonal pairs, so the red and blue corners face each other across the ring
    // and the two white ones take the other diagonal.
    const Vec3 posts[] = {{-Half, 0, -Half}, {Half, 0, Half}, {Half, 0, -Half}, {-Half, 0, Half}};
    for (int post = 0; post < 4; ++post) {
        look.Paint(0xB8BEC8).Cylinder(posts[post] + Vec3(0, 0.3f, 0), posts[post] + Vec3(0, 1.55f, 0), 0.07f, 10);
        look.Paint(corners[post]).RoundedBox(posts[post] + Vec3(0, 1.0f, 0), {0.22f, 1.1f, 0.22f}, 0.05f);
    }
    for (const float height : {0.75f, 1.05f, 1.35f})
        for (int side = 0; side < 4; ++side) {
            // As the posts are listed by diagonals, going round the ring means taking them as 0,
            // 2, 1, 3 and back to 0. Side 1, for example, runs from post 2 to post 1, along x =
            // 3.2.
            const Vec3 from = posts[side == 0 ? 0 : side == 1 ? 2 : side == 2 ? 1 : 3];
            const Vec3 to = posts[side == 0 ? 2 : side == 1 ? 1 : side == 2 ? 3 : 0];
            look.Paint(side % 2 ? 0xE0393E : 0xF2F2F2)
                .Cylinder(from + Vec3(0, height, 0), to + Vec3(0, height, 0), 0.025f, 6);
        }
    // The ring's edge keeps the fighters in; the spectators stand outside it.
    for (int side = 0; side < 4; ++side) {
        Object& rope = Object::Create("Ropes", &club);
        // Sides are numbered differently here than for the drawn ropes: 0 and 1 are the opposite
        // edges along x, 2 and 3 those along z. Each box is 6.8 long and reaches 3.4 from the
        // centre, so neighbours meet at the corners without a gap.
        const bool alongX = side < 2;
        rope.SetLocalPosition(alongX ? Vec3(0, 0.8f, side == 0 ? -Half - 0.1f : Half + 0.1f)
                                     : Vec3(side == 2 ? -Half - 0.1f : Half + 0.1f, 0.8f, 0));
        rope.Add<engine::Collider>(
            engine::ColliderShape::Box(alongX ? Vec3(2 * Half + 0.4f, 1.6f, 0.2f) : Vec3(0.2f, 1.6f, 2 * Half + 0.4f)));
    }
    // Lamps over the ring, and their warm light.
    for (const float x : {-1.6f, 1.6f}) {
        look.Paint(0x8A93A3)
            .Cylinder({x, 5, 0}, {x, 4.2f, 0}, 0.02f, 4)
            .Cone({x, 4.2f, 0}, {x, 3.9f, 0}, 0.06f, 0.24f, 12);
        Object& lamp = Object::Create("RingLamp", &club);
        lamp.SetLocalPosition({x, 3.7f, 0});
        lamp.Add<engine::Light>(engine::Light::Kind::Point, engine::Color{1, 0.9f, 0.7f}, 0.45f).range = 7;
        Object& bulb = Object::Create("RingLampBulb", &lamp);
        // The bulb needs a glowing material, so it gets a mesh of its own instead of joining the
        // hall's. It sits round the point of its own light and is therefore kept from casting
        // shadows.
        MeshBuilder glow;
        glow.Paint(0xFFF1C4).Sphere({0, 0, 0}, 0.2f, 10);
        bulb.Add<engine::MeshRenderer>(glow.Finish(), engine::Material{.glow = 1, .castsShadows = false});
    }
}

NPCCharacter& Person(Object& club, const Ref<TovrennaCharacter>& person, Vec3 at, float yaw)
{
    NPCCharacter& npc = NPCCharacter::Spawn(person, &club);
    npc.Owner().SetLocalPosition(at);
    npc.Owner().SetLocalRotation(engine::Euler(0, yaw, 0));
    return npc;
}

} // namespace

// The opponent must have been chosen by now, as the fighter is spawned from it. All places are
// local to the club, so the hall can stand at any spawn point.
void BuildFightClub(Object& spawnPoint)
{
    Object& club = Object::Create("FightClub", &spawnPoint);
    club.Add<engine::NavSurface>();
    FightClubManager& manager = club.Add<FightClubManager>();
    MeshBuilder look;
    BuildHall(club, look);
    Object::Create("FightClubModel", &club).Add<engine::MeshRenderer>(look.Finish());

    Object& start = Object::Create("PlayerPos", &club);
    // The marker keeps its default direction, towards positive z, where the opponent stands 3.2
    // metres away, turned by 180 degrees to look back.
    start.SetLocalPosition({0, 0.32f, -1.6f});
    manager.playerPosObj = start;

    // The opponent chosen in the list.
    NPCCharacter& fighter = Person(club, FightClubManager::opponentCharacter(), {0, 0.32f, 1.6f}, 180);
    fighter.Owner().SetName(FightClubManager::OpponentName);
    RagdollOnOff::Equip(fighter.Owner());
    auto& agent = fighter.Owner().Add<CombatAgent>();
    agent.weaponType = CombatWeaponKind::Melee;
    auto& shooter = fighter.Owner().Add<ShootingAIScript>();
    shooter.hasGun = false;

    // Four rows of spectators round the ring, facing it, dressed when the fight begins.
    for (int index = 0; index < 16; ++index) {
        // The remainder picks the side and the whole division the place along it: -3, -1, 1 or 3.
        // Index 6 gives side 2 and place -1, so Spectator_7 stands at (-5.2, 0, -1), turned by 90
        // degrees towards the ring.
        const int side = index % 4;
        const float along = -3.f + 2.f * static_cast<float>(index / 4);
        const Vec3 at = side == 0   ? Vec3(along, 0, -5.2f)
                        : side == 1 ? Vec3(along, 0, 5.2f)
                        : side == 2 ? Vec3(-5.2f, 0, along)
                                    : Vec3(5.2f, 0, along);
        const float yaw = side == 0 ? 0 : side == 1 ? 180 : side == 2 ? 90 : -90;
        const auto person = New<TovrennaCharacter>();
        person->CharacterPersonalData()->SetAge(30);
        // Spawned without clothes, because SetCharacterCrowdVisuals gives every listed spectator a
        // new body and outfit; dressing them here would be work thrown away.
        NPCCharacter& spectator = NPCCharacter::SpawnUndressed(person, &club);
        spectator.Owner().SetLocalPosition(at);
        spectator.Owner().SetLocalRotation(engine::Euler(0, yaw, 0));
        spectator.Owner().SetName(fmt::format("Spectator_{}", index + 1));
        // The state machine is off, so it does not compete with the clapping and cheering that
        // Cheer sets off.
        spectator.Machine().SetEnabled(false);
        manager.crowdCharacterMales.emplace_back(spectator.Owner());
    }
}

namespace {

// Constructing this object at program start ties the fight club's scene mode to its builder, so
// nothing here calls BuildFightClub directly.
const CityGeneralSceneManager::Registration Club(CityActiveSceneMode::FightClub,
                                                 [](CityGeneralSceneManager&, Object& spawnPoint) {
                                                     BuildFightClub(spawnPoint);
                                                 });

} // namespace
} // namespace TOVRENNA_FILES::Scripts
