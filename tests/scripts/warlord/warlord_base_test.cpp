/*
 * Loads the warlord's base, directly and by way of the town, and checks where the player's
 * character ends up standing. Both tests set the profession before a scene loads, then read the
 * manager found afterwards. From it they follow a chain: the spawned root object, the spawner
 * holder in use, and that holder's first child, the marker whose position is compared with the
 * character's.
 */
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/occupation/records/current_occupation_data.h"
#include "scripts/warlord/base/unique_professions_manager.h"
#include "scripts/warlord/base/warlord_base_scene.h"
#include "scripts/warlord/missions/warlord_assets.h"
#include "tests/scripts/warlord/warlord_test.h"

#include <set>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Base = WarlordTest;

// The manager is dereferenced without a check, so the scene must hold one whatever the profession.
// The reference belongs to the visit just made; call this again after another load instead of
// keeping it.
UniqueProfessionsManager& EnterBase()
{
    engine::World::LoadScene(WarlordBaseScene::SceneName);
    test::StepFrames(3);
    return *engine::World::Find<UniqueProfessionsManager>();
}

TEST_F(Base, AWarlordStandsOnOneOfTheBasesMarkersAndAnyoneElseFindsNoBase)
{
    player->CharacterOccupationData()->SetProfessionType(ProfessionType::Regular);
    EXPECT_FALSE(EnterBase().RootObject);

    player->CharacterOccupationData()->SetProfessionType(ProfessionType::Warlord);
    // A set drops repeats, so the order of the picks is free, but twelve visits must between them
    // give 0, 1 and 2 and no other number.
    std::set<int> chosen;
    for (int visit = 0; visit < 12; ++visit) {
        const UniqueProfessionsManager& manager = EnterBase();
        // The base is the main template of the packaged set-up asset that the manager names.
        ASSERT_TRUE(manager._warlordSOToUse);
        EXPECT_EQ(manager._warlordSOToUse, WarlordSO::Load("ScriptableObjects/UniqueProfessions/WarlordSetupSO"));
        EXPECT_TRUE(engine::Prefab::Exists(manager._warlordSOToUse->GetMainPrefabHolder()));
        ASSERT_TRUE(manager.RootObject);
        ASSERT_TRUE(manager.SpawnerHolderInUse);
        EXPECT_EQ(manager.SpawnerHolderInUse->Parent(), manager.RootObject->Children().front());
        const engine::Object& marker = *manager.SpawnerHolderInUse->Children().front();
        const auto* walker = engine::World::Find<PlayerCharacter>();
        ASSERT_TRUE(walker);
        EXPECT_LT(glm::distance(walker->Owner().Position(), marker.Position()), 0.01f);
        chosen.insert(manager.ChosenSpawnerNum);
    }
    EXPECT_EQ(chosen, (std::set<int>{0, 1, 2}));
}

TEST_F(Base, TheBaseHQsWayIntoTownStandsAWarlordAtTheBaseBeyondTheTown)
{
    player->CharacterOccupationData()->SetProfessionType(ProfessionType::Warlord);
    InteractionWarlordBaseHQ::ProcessAndLoadWarlordBase();
    test::StepSeconds(2);
    EXPECT_EQ(CityGeneralSceneManager::ActiveScene(), CityActiveSceneMode::UniqueProfession);
    const auto* manager = engine::World::Find<UniqueProfessionsManager>();
    ASSERT_TRUE(manager);
    ASSERT_TRUE(manager->RootObject);
    ASSERT_TRUE(manager->SpawnerHolderInUse);
    const auto* walker = engine::World::Find<PlayerCharacter>();
    ASSERT_TRUE(walker);
    // The tolerance is 0.05 here against 0.01 for the direct visit.
    EXPECT_LT(glm::distance(walker->Owner().Position(), manager->SpawnerHolderInUse->Children().front()->Position()),
              0.05f);
    // The town's scene is still there around it, with its way back.
    EXPECT_TRUE(engine::World::Find<CityGeneralSceneManager>());
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
