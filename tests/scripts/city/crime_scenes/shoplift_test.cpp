/*
 * Plays visits to a shop and checks what ends them, what they pay and who notices the thief. The
 * tests share state outside their own scope: the shoplifting target, the scene mode, the
 * randomizer and the manager reached through its Instance. Each test therefore sets the target
 * first, then builds the shop, spawns the player and lets time pass before looking anything up by
 * name. Thefts, popups and door contacts are triggered directly, and the results are read from the
 * manager, the character's finances, the clerks' states and the texts on screen.
 */
#include "engine/figure/figure.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "scripts/character/records/character_finances.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city/crime_scenes/shop/shoplift.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/components/small_components.h"
#include "scripts/city_scene/interaction/item_interaction.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/scenes/scene_helper_service.h"
#include "tests/support/engine_test.h"
#include "tests/support/life.h"
#include "tests/support/screens.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;

// A shop of low security with goods worth 5,100, a second after it opened, and the player standing by its first good.
PlayerCharacter& PlayerByTheFirstGood()
{
    ShopliftManager::shopliftingTarget() =
        ShopliftingTarget("asd", "asd", 5100, ShopBusyLevelType::VerySlow, SecurityLevelType::Low);
    BuildShop(Object::Create("Spawn"));
    PlayerCharacter& player = PlayerCharacter::Spawn(nullptr);
    test::StepSeconds(1);
    const Object& good = *engine::World::FindByName("Shop_Item0");
    // Multiplying by (1, 0, 1) drops the good's height, so the player stands on the floor and not
    // at shelf level. A good at (4, 1.2, 7) would put the player at (4.6, 0, 7).
    player.Owner().SetPosition(good.Position() * engine::Vec3(1, 0, 1) + engine::Vec3(0.6f, 0, 0));
    return player;
}

// Covers the two rules that keep the loot honest, one count per good and none from afar, and then
// the rule that the first ending called decides the visit.
TEST(Shoplift, EachGoodCountsOnceAndOnlyWithinReachAndTheFirstEndingIsTheOnlyOne)
{
    const auto life = GivenLife(18);
    PlayerByTheFirstGood();
    ShopliftManager& shop = *ShopliftManager::Instance();
    Object& near = *engine::World::FindByName("Shop_Item0");
    Object& far = *engine::World::FindByName("Shop_Item16");

    // The far good is tried before the near one, so the total must still be zero; afterwards a
    // wrongly counted item would be mixed up with the real theft.
    shop.StealItem(far);
    EXPECT_EQ(shop.GetStolenItemsValue(), 0);
    shop.StealItem(near);
    shop.StealItem(near);
    EXPECT_EQ(shop.GetStolenItemsValue(), 100);
    // The good shows what it was worth as it goes, with its chime.
    ASSERT_TRUE(near.Get<PickupItem>());
    EXPECT_TRUE(near.Get<PickupItem>()->IsPickedUp());
    EXPECT_EQ(near.Get<PickupItem>()->ShownText(), "+$100");
    // One theft is enough to set every clerk searching, not just the nearest.
    for (const ChaseAIController* clerk : engine::World::FindAll<ChaseAIController>())
        EXPECT_TRUE(clerk->doesNeedToStartSearching);

    // Three endings are called in a row. The first success pays the 100 stolen; if the failure
    // replaced it the balance would not rise, and if the second success paid too it would rise by
    // 200.
    const int64_t before = life->CharacterFinancesData()->BankBalance();
    shop.ShowSuccessPopup();
    shop.ShowFailPopup();
    shop.ShowSuccessPopup();
    test::StepSeconds(1.5f);
    EXPECT_TRUE(shop.HasEnded());
    EXPECT_EQ(life->CharacterFinancesData()->BankBalance(), before + 100);
}

// Builds one shop per security level and counts the clerks whose objects are active.
TEST(Shoplift, TheSecurityLevelDecidesHowManyStaffAreAtWork)
{
    const auto life = GivenLife(18);
    for (const auto& [security, staff] : {std::pair{SecurityLevelType::Low, 3}, std::pair{SecurityLevelType::Medium, 5},
                                          std::pair{SecurityLevelType::High, 7}}) {
        ShopliftManager::shopliftingTarget() =
            ShopliftingTarget("asd", "asd", 5100, ShopBusyLevelType::VerySlow, security);
        Object& spawn = Object::Create("Spawn");
        BuildShop(spawn);
        test::StepFrames(2);
        int atWork = 0;
        // IsActive adds 1 or 0, so a clerk that is present but switched off is not counted.
        for (const ChaseAIController* clerk : spawn.GetAllInChildren<ChaseAIController>())
            atWork += clerk->Owner().IsActive();
        EXPECT_EQ(atWork, staff) << engine::NameOf(security);
        // Only those at work are dressed, each with a drawn look of a man.
        for (const auto& rig : ShopliftManager::Instance()->crowdCharacterMales) {
            const engine::Figure& figure = *rig;
            // Comparing the two truths checks both directions: an active figure left in the
            // default look fails, and so does an inactive one that was dressed.
            EXPECT_EQ(figure.Owner().IsActiveInScene(), figure.Setup() != engine::FigureSetup::Default(figure.Body()));
            EXPECT_EQ(figure.Body(), engine::BodyType::Male);
        }
        // Destruction is given a frame to take effect, so that the next level does not find this
        // shop's clerks or manager.
        spawn.Destroy();
        test::StepFrames(1);
    }
}

// A watching clerk sees the player within three metres and thirty degrees of where it faces, but one standing
// closer than a metre is not taken as noticed; before the first theft nobody watches at all.
TEST(Shoplift, AClerkNoticesThePlayerWithinItsSightOnlyOnceWatching)
{
    const auto life = GivenLife(18);
    struct Case {
        float distance, degrees;
        bool watching, noticed;
        const char* state;
    };
    // The first case sits just inside both limits, and the second differs from it only in not
    // watching. The next two each step just past one limit, 3.05 metres and then 30.5 degrees. The
    // last is too close to count as noticed, yet still changes the clerk's state.
    for (const auto& [distance, degrees, watching, noticed, state] :
         {Case{2.9f, 29, true, true, "RUNNING"}, Case{2.9f, 29, false, false, "IDLE"},
          Case{3.05f, 0, true, false, "IDLE"}, Case{2.5f, 30.5f, true, false, "IDLE"},
          Case{0.9f, 0, true, false, "SHOOTING"}}) {
        ShopliftManager::shopliftingTarget() =
            ShopliftingTarget("asd", "asd", 5100, ShopBusyLevelType::VerySlow, SecurityLevelType::Low);
        Object& spawn = Object::Create("Spawn");
        BuildShop(spawn);
        PlayerCharacter& player = PlayerCharacter::Spawn(nullptr);
        test::StepSeconds(1);
        ChaseAIController& clerk = *engine::World::FindByName("ShopEmployee1")->Get<ChaseAIController>();
        const Object& self = clerk.Owner();
        // Turns the clerk's facing about the vertical axis and scales it by the distance. For 2.5
        // metres and 30.5 degrees the player ends up about 2.15 metres ahead and 1.27 to the side.
        player.Owner().SetPosition(self.Position() + engine::Euler(0, degrees, 0) * self.Forward() * distance);
        clerk.doesNeedToStartSearching = watching;
        // A single frame, so the state is read before the clerk can move far from the measured
        // distance and angle.
        test::StepFrames(1);
        EXPECT_EQ(clerk.HasNoticedPlayer(), noticed) << distance << " m, " << degrees << " degrees";
        EXPECT_EQ(clerk.State(), state) << distance << " m, " << degrees << " degrees";
        spawn.Destroy();
        // The player was spawned without the shop as parent and has to be removed separately, or
        // the next case would start with two.
        player.Owner().Destroy();
        test::StepFrames(1);
    }
}

// One who has noticed the player reports once, and keeps scanning whenever the player is out of sight.
TEST(Shoplift, AClerkWhoNoticedReportsOnceAndScansOnOutOfSight)
{
    const auto life = GivenLife(18);
    ShopliftManager::shopliftingTarget() =
        ShopliftingTarget("asd", "asd", 5100, ShopBusyLevelType::VerySlow, SecurityLevelType::Low);
    BuildShop(Object::Create("Spawn"));
    PlayerCharacter& player = PlayerCharacter::Spawn(nullptr);
    test::StepSeconds(1);
    ChaseAIController& clerk = *engine::World::FindByName("ShopEmployee1")->Get<ChaseAIController>();
    const Object& self = clerk.Owner();
    player.Owner().SetPosition(self.Position() + self.Forward() * 2.f);
    clerk.doesNeedToStartSearching = true;
    test::StepSeconds(0.5f);
    ASSERT_TRUE(clerk.HasNoticedPlayer());

    // Six metres behind the clerk is outside both the range and the angle. The position is read
    // again here because the clerk may have moved since noticing.
    player.Owner().SetPosition(self.Position() - self.Forward() * 6.f);
    // This is a copy of the generator. If the next frame drew nothing, the copy and the live one
    // would give the same bits.
    engine::Random before = ProbabilityAndRandomizerService::RandomizerRandom();
    test::StepFrames(1);
    EXPECT_NE(ProbabilityAndRandomizerService::RandomizerRandom().NextBits(), before.NextBits())
        << "the scanning turn draws its speed";
    test::StepSeconds(1.5f);
    EXPECT_TRUE(test::Shows("You Got Noticed!"));
    EXPECT_TRUE(ShopliftManager::Instance()->HasEnded());
}

// Anyone coming through the door makes it rest for two seconds; the player walking out with loot is paid.
TEST(Shoplift, TheDoorRestsAfterAnyoneComesThrough)
{
    const auto life = GivenLife(18);
    PlayerCharacter& player = PlayerByTheFirstGood();
    ShopliftManager& shop = *ShopliftManager::Instance();
    Object& good = *engine::World::FindByName("Shop_Item0");
    shop.StealItem(good);
    // The theft set the clerks searching; they are stopped so that a catch cannot end the visit
    // before the door does.
    for (ChaseAIController* clerk : engine::World::FindAll<ChaseAIController>())
        clerk->doesNeedToStartSearching = false;

    engine::Collider& door = *engine::World::FindByName("ExitShoplift")->Get<engine::Collider>();
    Object& passer = Object::Create("Passer");
    engine::Collider& passerBody = passer.Add<engine::Collider>(engine::ColliderShape::Sphere(0.3f));
    engine::Collider& playerBody = *player.Owner().GetInChildren<engine::Collider>();
    // The passer comes first and starts the rest, so the player's contact right after it must be
    // ignored.
    door.TriggerEntered.Raise(Handle<engine::Collider>(&passerBody));
    door.TriggerEntered.Raise(Handle<engine::Collider>(&playerBody));
    // The same wait is long enough for the ending to show further down, so its absence here means
    // the contact was ignored, not that it was checked too early.
    test::StepSeconds(1.5f);
    EXPECT_FALSE(shop.HasEnded()) << "the door was resting";
    // Brings the time since the passer to 2.5 seconds, past the two-second rest.
    test::StepSeconds(1);
    door.TriggerEntered.Raise(Handle<engine::Collider>(&playerBody));
    test::StepSeconds(1.5f);
    EXPECT_TRUE(shop.HasEnded());
    EXPECT_TRUE(test::Shows("It's Done!"));
}

// A stack of notes among the goods is one of them; once caught, walking out with nothing asks nothing.
TEST(Shoplift, AStackOfNotesIsAGoodAndACaughtVisitAsksNothingMore)
{
    const auto life = GivenLife(18);
    // The scene mode outlives the test, so it is set back to Main on the last line. The checks
    // between are EXPECTs, which do not stop the test when they fail.
    ActiveSceneMode() = SceneMode::Shop;
    ShopliftManager::shopliftingTarget() =
        ShopliftingTarget("asd", "asd", 5100, ShopBusyLevelType::VerySlow, SecurityLevelType::Low);
    Object& spawn = Object::Create("Spawn");
    BuildShop(spawn);
    PlayerCharacter& player = PlayerCharacter::Spawn(nullptr);
    if (!player.Owner().Get<ItemInteraction>())
        player.Owner().Add<ItemInteraction>();
    test::StepSeconds(1);
    Object& stack = Object::Create("MoneyStack_Till", &spawn);
    stack.SetTag("Item");
    stack.SetPosition(player.Owner().Position() + engine::Vec3(1, 0, 0));
    // The hit is filled in by hand with just the collider, in place of a real ray cast.
    engine::RayHit hit;
    hit.collider = &stack.Add<engine::Collider>(engine::ColliderShape::Box({0.3f, 0.2f, 0.3f}));
    ItemInteraction::Instance()->InteractWithItem(hit);
    ShopliftManager& shop = *ShopliftManager::Instance();
    EXPECT_EQ(shop.GetStolenItemsValue(), 100);

    // The catch ends the visit first, so the quit popup asked for next must not appear.
    shop.ShowFailPopup();
    shop.ShowQuitPopup();
    test::StepSeconds(1.5f);
    EXPECT_TRUE(test::Shows("You Got Noticed!"));
    EXPECT_FALSE(test::Shows("Nothing Stolen"));
    ActiveSceneMode() = SceneMode::Main;
}

// A shop that was never offered opens as any other, with goods worth nothing: walking out asks whether to leave.
TEST(Shoplift, AShopNeverOfferedOpensWithGoodsWorthNothing)
{
    GivenLife(18);
    // The target keeps its value between tests, so an empty one is assigned to clear whatever an
    // earlier test offered.
    ShopliftManager::shopliftingTarget() = ShopliftingTarget();
    Object& spawn = Object::Create("Spawn");
    BuildShop(spawn);
    PlayerCharacter& player = PlayerCharacter::Spawn(nullptr);
    test::StepSeconds(1);
    EXPECT_FALSE(ShopliftManager::Instance()->HasEnded());
    EXPECT_FALSE(test::Shows("Shop Closed"));
    Object& good = *engine::World::FindByName("Shop_Item0");
    // The player stands within reach, as in the tests where a theft counts, so the zero below
    // comes from the goods' worth and not from the distance.
    player.Owner().SetPosition(good.Position() * engine::Vec3(1, 0, 1) + engine::Vec3(0.6f, 0, 0));
    ShopliftManager::Instance()->StealItem(good);
    EXPECT_EQ(ShopliftManager::Instance()->GetStolenItemsValue(), 0);
    engine::Collider& door = *engine::World::FindByName("ExitShoplift")->Get<engine::Collider>();
    door.TriggerEntered.Raise(Handle<engine::Collider>(player.Owner().GetInChildren<engine::Collider>()));
    // No time is stepped after the contact: this question is expected at once.
    EXPECT_TRUE(test::Shows("Nothing Stolen"));
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
