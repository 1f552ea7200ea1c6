#include "scripts/city_scene/pedestrians/gang_turf.h"
#include "scripts/city_scene/components/scene_helpers.h"

#include "scripts/character/character_service.h"
#include "scripts/character/life/life_data_service.h"
#include "scripts/character/person.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/combat/combat_agent.h"
#include "scripts/city_scene/combat/ragdoll.h"
#include "scripts/city_scene/combat/shooting_ai_script.h"
#include "scripts/city_scene/pedestrians/pedestrian_service.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/probability_and_randomizer_service.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Vec3;

// Where the crew loiter, from the boss's spot, and which way each looks: at the boss, or down the street.
struct Post {
    Vec3 offset;
    float yaw;
};
constexpr Post CrewPosts[GangTurf::CrewSize] = {
    {{-1.4f, 0, 1.1f}, 130}, {{1.5f, 0, 0.9f}, -120}, {{0.2f, 0, 2.3f}, 180}};

} // namespace

// In the free town only, and not when the visit was made for an errand chosen beforehand, which the first giver
// hands over at once.
void GangTurf::Start()
{
    const auto player = CharacterService::GET_MainCharacterData();
    if (CityGeneralSceneManager::ActiveScene() != CityActiveSceneMode::City || !player ||
        player->Age() < YoungestPlayer || Globals().IS_COMING_FROM_QUESTS_LIST)
        return;
    auto& dice = ProbabilityAndRandomizerService::RandomizerRandom();
    const int bossAge = dice.Next(35, 56);
    NPCCharacter& head = Member("GangBoss", corner, 0, bossAge);
    auto& bossRole = head.Owner().Add<ShootingAIScript>();
    bossRole.isBossOfGangShooter = true;
    bossRole.hasGun = false;
    boss = head;
    for (int index = 0; index < CrewSize; ++index) {
        const int age = dice.Next(18, 35);
        NPCCharacter& member = Member(fmt::format("GangMember_{}", index + 1), corner + CrewPosts[index].offset,
                                      CrewPosts[index].yaw, age);
        member.Owner().Get<CombatAgent>()->confidence = CombatConfidence::Brave;
        auto& role = member.Owner().Add<ShootingAIScript>();
        role.isGangShooter = true;
        role.hasGun = false;
        crew.emplace_back(member);
    }
    head.Owner().Get<PedestrianScript>()->EnableMission(PedestrianScript::GangBossQuestId());
}

// A man of the player's own town who keeps to the corner: his stroll has no walkway to follow.
NPCCharacter& GangTurf::Member(std::string name, Vec3 at, float yaw, int age)
{
    const auto player = CharacterService::GET_MainCharacterData();
    const auto person = LifeDataService().CreateRandomTovrennaCharacter(
        age, GenderType::Male, player->CharacterCountryData()->CountryCode(), player->CharacterCountryData()->City());
    person->CharacterRelationshipsData()->SetRelationType(RelationshipType::Stranger);
    NPCCharacter& npc = NPCCharacter::Spawn(person, &Owner());
    npc.Owner().SetName(std::move(name));
    npc.Owner().SetTag("Pedestrian");
    SceneCharacter::SpawnCharacterAtPosition(at, npc.Owner());
    npc.Owner().SetRotation(engine::Euler(0, yaw, 0));
    npc.Owner().Add<PedestrianScript>(std::vector<Vec3>{});
    npc.Owner().Add<GetTovrennaCharacterScript>().SetCharacterData(person);
    RagdollOnOff::Equip(npc.Owner());
    npc.Owner().Add<CombatAgent>();
    return npc;
}

} // namespace TOVRENNA_FILES::Scripts
