#include "engine/scene/world.h"
#include "scripts/character/records/character_finances.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city/crime_scenes/shop/shoplift.h"
#include "scripts/city_scene/characters/player_character.h"
#include "tests/support/engine_test.h"
#include "tests/support/life.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;

TEST(Shoplift, EachGoodCountsOnceAndOnlyWithinReachAndTheFirstEndingIsTheOnlyOne)
{
    const auto life = GivenLife(18);
    ShopliftManager::shopliftingTarget() = {.ItemsWorth = 5100, .SecurityLevel = SecurityLevelType::Low};
    Object& spawn = Object::Create("Spawn");
    BuildShop(spawn);
    PlayerCharacter& player = PlayerCharacter::Spawn(nullptr);
    test::StepSeconds(1);
    ShopliftManager& shop = *ShopliftManager::Instance();
    Object& near = *engine::World::FindByName("Shop_Item0");
    Object& far = *engine::World::FindByName("Shop_Item16");
    player.Owner().SetPosition(near.Position() * engine::Vec3(1, 0, 1) + engine::Vec3(0.6f, 0, 0));

    shop.StealItem(far);
    EXPECT_EQ(shop.GetStolenItemsValue(), 0);
    shop.StealItem(near);
    shop.StealItem(near);
    EXPECT_EQ(shop.GetStolenItemsValue(), 100);
    for (const ChaseAIController* clerk : engine::World::FindAll<ChaseAIController>())
        EXPECT_TRUE(clerk->doesNeedToStartSearching);

    const int64_t before = life->CharacterFinancesData()->BankBalance();
    shop.ShowSuccessPopup();
    shop.ShowFailPopup();
    shop.ShowSuccessPopup();
    test::StepSeconds(1.5f);
    EXPECT_TRUE(shop.HasEnded());
    EXPECT_EQ(life->CharacterFinancesData()->BankBalance(), before + 100);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
