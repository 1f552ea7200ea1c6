/*
 * Plays bank heists in a built scene and checks what the player gains, what he is shown and how
 * the heist ends. Most tests start from a Bank, which plans a heist, builds the bank, spawns the
 * player and lets 2.5 seconds pass, so that the logic and the manager can then be called directly.
 * The stolen total and the planned heist are shared through static functions of BankRobberyManager
 * that hand out references, and tests write to them without playing the steps that lead there.
 * Dialogs and routines need time, so checks follow a step long enough for them to appear.
 */
#include "engine/figure/figure.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/quest/quest.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/window.h"
#include "scripts/character/records/character_finances.h"
#include "scripts/character/records/inventory_data.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city/crime_scenes/bank/bank_heist.h"
#include "scripts/city_scene/characters/equipped_item_in_hand_manager.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/combat/combat_agent.h"
#include "scripts/city_scene/components/small_components.h"
#include "scripts/city_scene/interaction/item_interaction.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/outlaw/interaction_outlaw_service.h"
#include "tests/support/engine_test.h"
#include "tests/support/life.h"
#include "tests/support/screens.h"

#include <map>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Vec3;

// The life and the sun are made by the member initialisers, before the constructor body runs. The
// three pointers are null until the body has built the bank and spawned the player, and logic and
// manager are fetched last, once the scene has run.
struct Bank {
    Ref<MainCharacter> life = GivenLife(25);
    Object& sun = Object::Create("Sun");
    PlayerCharacter* player = nullptr;
    BankRobberyLogic* logic = nullptr;
    BankRobberyManager* manager = nullptr;

    Bank()
    {
        // The total outlives a single heist, so a sum left by an earlier one would be added to the
        // amounts the tests expect.
        BankRobberyManager::moneyStolen() = 0;
        // The 500,000 planned here does not set the worth of a stack: a fifty-first of it would be
        // 9,803, while the tests get 196,078, a share of the 10,000,000 in the bank's own record.
        BankRobberyManager::currentBankHeist().emplace("Crestmoor Savings", engine::Decimal(500000),
                                                       EmployeeMoraleType::Medium, SecurityLevelType::Low,
                                                       BankHeistPlanType::None);
        sun.Add<engine::Light>(engine::Light::Kind::Directional, engine::Color{1, 1, 1}, 0.6f);
        Object& spawn = Object::Create("Spawn");
        BuildBank(spawn, sun);
        player = &PlayerCharacter::Spawn(nullptr);
        // This is past the two seconds after which the guard routine places the player, so a test
        // that moves him afterwards is not undone by it.
        test::StepSeconds(2.5f);
        logic = BankRobberyLogic::Instance();
        manager = BankRobberyManager::Instance();
    }

    // Keeps the thing's x and height and moves the player back along z. Multiplying by (1, 0, 1)
    // drops y and the second vector adds it again, so a thing at (4, 1, 7) with distance 2 gives
    // (4, 1, 5). The gap equals the distance exactly, which the tests of reach rely on.
    void StandBy(const Object& thing, float distance) const
    {
        player->Owner().SetPosition(thing.Position() * Vec3(1, 0, 1) + Vec3(0, thing.Position().y, -distance));
    }
};

// The first picture of the heist is the hall: the player stands at his place there from the start, not only once the
// guard routine places him two seconds on.
// The player is put at his mark in the hall by the guard routine, two seconds after the bank opens.
TEST(BankHeist, ThePlayerIsPutInTheHallTwoSecondsOn)
{
    // The Bank fixture cannot serve here: it steps 2.5 seconds, and by then the player has already
    // been moved.
    GivenLife(25);
    BankRobberyManager::currentBankHeist().emplace("Crestmoor Savings", engine::Decimal(500000),
                                                   EmployeeMoraleType::Medium, SecurityLevelType::Low,
                                                   BankHeistPlanType::None);
    Object& spawn = Object::Create("Spawn");
    BuildBank(spawn);
    PlayerCharacter& player = PlayerCharacter::Spawn(nullptr);
    test::StepFrames(2);
    const BankRobberyLogic* logic = BankRobberyLogic::Instance();
    ASSERT_TRUE(logic && logic->playerPosObj);
    // He must start well away from the mark, or the last check would also hold for a player who
    // was never moved.
    EXPECT_GT(glm::distance(player.GetPlayerObject().Position(), logic->playerPosObj->Position()), 1.f);
    test::StepSeconds(2.1f);
    EXPECT_LT(glm::distance(player.GetPlayerObject().Position(), logic->playerPosObj->Position()), 0.5f);
}

TEST(BankHeist, AStackIsAFiftyFirstOfTheVaultTakenOnceAndOnlyWithinReach)
{
    Bank bank;
    Object& first = *engine::World::FindByName("MoneyStack_1");
    Object& second = *engine::World::FindByName("MoneyStack_2");
    // A distance of exactly 2 is already out of reach, while 1.9 is near enough.
    bank.StandBy(first, 2.0f);
    bank.logic->TakeMoney(first);
    EXPECT_EQ(BankRobberyManager::GetStolenMoneyValue(), 0);
    bank.StandBy(first, 1.9f);
    bank.logic->TakeMoney(first);
    // The stack's object is still in the world at this second call, so the taking itself has to be
    // remembered; the stack's later disappearance would come too late to prevent a double count.
    bank.logic->TakeMoney(first);
    // The vault's 10,000,000 divided by 51 is 196,078.43, cut to whole dollars. A second stack
    // brings the total to 392,156.
    EXPECT_EQ(BankRobberyManager::GetStolenMoneyValue(), 196078);
    EXPECT_EQ(bank.manager->moneyStolenTxt.Text(), "$196,078");
    // The sum rises from the stack itself, not as a toast, and the stack is gone once its display has played.
    auto* display = first.Children().front()->Get<PickupItem>();
    ASSERT_NE(display, nullptr);
    EXPECT_TRUE(display->IsPickedUp());
    EXPECT_EQ(display->ShownText(), "+$196,078");
    bank.StandBy(second, 1);
    bank.logic->TakeMoney(second);
    EXPECT_EQ(BankRobberyManager::GetStolenMoneyValue(), 392156);

    int stacks = 0;
    // Stacks are numbered from 1, and the loop ends at the first name not found. It has to run
    // before the step below: once MoneyStack_1 is gone, the count would be 0.
    for (int index = 1; engine::World::FindByName("MoneyStack_" + std::to_string(index)); ++index)
        ++stacks;
    EXPECT_EQ(stacks, BankRobberyManager::MoneyStacks);
    test::StepSeconds(1.5f);
    EXPECT_EQ(engine::World::FindByName("MoneyStack_1"), nullptr);
}

TEST(BankHeist, WalkingOutWithLootPaysOnceAndClearsTheTotal)
{
    Bank bank;
    BankRobberyManager::moneyStolen() = 196078;
    const int64_t before = bank.life->CharacterFinancesData()->BankBalance();
    // Three endings are asked for in a row and the first one stands: the failure does not replace
    // it, and the repeated success does not pay again.
    bank.logic->ShowSuccessPopup();
    bank.logic->ShowFailPopup();
    bank.logic->ShowSuccessPopup();
    test::StepSeconds(1.5f);
    EXPECT_TRUE(bank.logic->HasEnded());
    EXPECT_EQ(bank.life->CharacterFinancesData()->BankBalance(), before + 196078);
    EXPECT_TRUE(test::Shows("Heist Complete!"));
    EXPECT_EQ(BankRobberyManager::GetStolenMoneyValue(), 196078) << "cleared by the dialog's Ok";
    ASSERT_TRUE(test::TapText("Ok"));
    EXPECT_EQ(BankRobberyManager::GetStolenMoneyValue(), 0);
    bank.logic->ShowSuccessPopup();
    test::StepSeconds(1.5f);
    EXPECT_EQ(bank.life->CharacterFinancesData()->BankBalance(), before + 196078);
}

// A tap on the van at the kerb asks whether to escape; it is no car of the street to drive away in.
TEST(BankHeist, ATapOnTheEscapeVanAsksWhetherToEscape)
{
    Bank bank;
    bank.player->Owner().Add<ItemInteraction>();
    test::StepFrames(1);
    Object* van = engine::World::FindByName("EscapeVanCar");
    ASSERT_NE(van, nullptr);
    // The hit is made by hand with only its collider filled in, so the van has to be recognised
    // from the collider and not from a point or distance on the ray.
    engine::RayHit hit;
    hit.collider = van->Get<engine::Collider>();
    ASSERT_NE(hit.collider, nullptr);
    engine::World::Find<ItemInteraction>()->InteractWithItem(hit);
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows("Do you want to escape now?"));
    EXPECT_FALSE(test::Shows("Do you want to drive this car?"));
}

TEST(BankHeist, TheEscapeVanLeavesAsTheDoorDoes)
{
    {
        Bank bank;
        bank.logic->UseEscapeVan();
        test::StepSeconds(0.5f);
        // No leaves the heist running and the van usable, so the same question can be answered
        // with Yes next.
        ASSERT_TRUE(test::TapText("No"));
        test::StepSeconds(0.5f);
        EXPECT_FALSE(bank.logic->HasEnded());
        bank.logic->UseEscapeVan();
        test::StepSeconds(0.5f);
        ASSERT_TRUE(test::TapText("Yes"));
        test::StepSeconds(0.5f);
        EXPECT_TRUE(test::Shows("Nothing Stolen")) << "with nothing carried out the van only asks";
        EXPECT_FALSE(bank.logic->HasEnded());
    }
    test::Restart();
    Bank bank;
    // With one stack's worth in the total, the same Yes now ends the heist and pays. The balance
    // is read first, so the difference shows this payment alone.
    BankRobberyManager::moneyStolen() = 196078;
    const int64_t before = bank.life->CharacterFinancesData()->BankBalance();
    bank.logic->UseEscapeVan();
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::TapText("Yes"));
    test::StepSeconds(1.5f);
    EXPECT_TRUE(bank.logic->HasEnded());
    EXPECT_TRUE(test::Shows("Heist Complete!"));
    EXPECT_EQ(bank.life->CharacterFinancesData()->BankBalance(), before + 196078);
}

TEST(BankHeist, TheVaultOpensOnceWithTheCardAndThePoliceComeWhenTheClockRunsOut)
{
    Bank bank;
    // The clock shows the whole seconds left plus one: 9.5 gives 9 + 1 = 10, and 64 gives 65,
    // which is 01:05. Plain rounding up would show 64 as 01:04.
    EXPECT_EQ(BankRobberyManager::PoliceClock(9.5f), "00:10");
    EXPECT_EQ(BankRobberyManager::PoliceClock(64), "01:05");
    // The last frame of the countdown overshoots zero: its second is spent, and the clock reads 00:00.
    EXPECT_EQ(BankRobberyManager::PoliceClock(-0.02f), "00:00");

    // Without the card the scanner only says so.
    bank.logic->InteractWith_VaultCardScanner();
    EXPECT_FALSE(ConfirmDialogUI::IsAsking());
    test::StepSeconds(0.5f);

    // The boss's job in hand ends as the vault opens.
    const Ref<engine::Quest> vaultJob = engine::Quest::Create("BankMission01");
    ASSERT_TRUE(vaultJob);
    vaultJob->Accept();
    bank.manager->currentBankHeistInUse->SetHasVaultAccessCard(true);
    bank.logic->InteractWith_VaultCardScanner();
    ASSERT_TRUE(ConfirmDialogUI::IsAsking());
    test::StepSeconds(0.5f);
    // Being asked does not finish the job; it succeeds only after the Yes below.
    EXPECT_EQ(vaultJob->State(), engine::QuestState::Active);
    // Copied before the answer, because the door object's own rotation changes as it swings.
    const engine::Quat shut = BankVaultEntrance::Instance()->bankVaultEntranceObj->LocalRotation();
    ASSERT_TRUE(test::TapText("Yes"));
    // The flags and the job change within a tenth of a second, while the door gets two more
    // seconds to finish its swing. An open flag therefore does not mean that the door has stopped
    // moving.
    test::StepSeconds(0.1f);
    EXPECT_TRUE(vaultJob->IsSuccessful());
    EXPECT_TRUE(bank.logic->isVaultDoorOpened);
    EXPECT_TRUE(BankVaultEntrance::Instance()->IsOpen());
    // The door's animator is told to open it, and the door stands swung open on its hinge once the swing is done.
    const engine::Animator* door = BankVaultEntrance::Instance()->anim.Get();
    ASSERT_TRUE(door);
    EXPECT_TRUE(door->GetBool("IS_OPEN_VAULT"));
    test::StepSeconds(2);
    // The inverse of the shut rotation times the present one leaves only the turn made since, so
    // the 110 degrees do not depend on which way the door faced when shut.
    EXPECT_NEAR(glm::degrees(glm::angle(glm::inverse(shut) *
                                        BankVaultEntrance::Instance()->bankVaultEntranceObj->LocalRotation())),
                110, 0.5f);
    EXPECT_EQ(door->CurrentState().name, "Open");
    EXPECT_TRUE(engine::World::FindByName("SirenLights"));
    ASSERT_TRUE(bank.manager->isTimerRunning);
    EXPECT_GE(bank.manager->timeRemaining, 9);
    EXPECT_LE(bank.manager->timeRemaining, 30);
    bank.logic->InteractWith_VaultCardScanner();
    EXPECT_FALSE(ConfirmDialogUI::IsAsking());

    // Cutting the countdown to 0.1 lets the 0.3-second step run past zero, which stops the timer
    // and brings in the police car.
    bank.manager->timeRemaining = 0.1f;
    test::StepSeconds(0.3f);
    EXPECT_FALSE(bank.manager->isTimerRunning);
    EXPECT_EQ(bank.manager->policeArriveInTimeTxt.Text(), "00:00") << "the clock stops at nothing left";
    ASSERT_TRUE(bank.logic->policeCar_1->IsActive());
    // The car comes before its officer: he is still inactive here, and becomes active and
    // aggressive during the next five seconds.
    EXPECT_FALSE(bank.logic->policeOfficer_1->IsActive());
    test::StepSeconds(5);
    EXPECT_FALSE(bank.logic->isSendPoliceCarsActiveCar1);
    EXPECT_TRUE(bank.logic->policeOfficer_1->IsActive());
    EXPECT_EQ(bank.logic->policeOfficer_1->Get<CombatAgent>()->behaviour, CombatBehaviour::Aggressive);
}

TEST(BankHeist, AnOfficerWhoReachesThePlayerEndsTheHeistInAnArrest)
{
    Bank bank;
    BankRobberyManager::moneyStolen() = 392156;
    // Calling the police directly skips the vault and its countdown. The test does not move the
    // player, so an officer has to come to him within the 25 seconds.
    bank.logic->ActivatePolice();
    test::StepSeconds(25);
    EXPECT_TRUE(bank.logic->HasEnded());
    EXPECT_TRUE(ConfirmDialogUI::IsAsking());
    EXPECT_TRUE(test::Shows("You Got Noticed!"));
    EXPECT_EQ(BankRobberyManager::GetStolenMoneyValue(), 392156) << "nothing carried out is paid";
}

// Stacks carried out of a heist that ended without the success dialog are not paid again by the next heist.
TEST(BankHeist, ANewHeistStartsWithNothingStolen)
{
    GivenLife(25);
    // Two stacks' worth is left over as if from an earlier heist, and starting the robbery has to
    // bring it to 0.
    BankRobberyManager::moneyStolen() = 392156;
    InteractionOutlawService().ExecuteInteractionOutlaw_StartBankRobbery(
        BankHeist("Crestmoor Savings", engine::Decimal(500000), EmployeeMoraleType::Medium, SecurityLevelType::Low,
                  BankHeistPlanType::None));
    EXPECT_EQ(BankRobberyManager::GetStolenMoneyValue(), 0);
    test::StepSeconds(2);
}

TEST(BankHeist, TakingTheCardUnderTheManagersEyesIsAKickOut)
{
    Bank bank;
    Object& card = *engine::World::FindByName("VaultAccessCard");
    auto* watch = engine::World::Find<BankManagerCharacterAI>();
    ASSERT_NE(watch, nullptr);
    // The manager's state is set by hand, so the outcome does not depend on where he happens to be
    // looking.
    watch->doesNeedToStartSearching = false;
    watch->doesSeePlayerStealingNow = true;
    bank.StandBy(card, 1);
    // The card shows its pickup text even when the theft is seen, but the heist's record does not
    // receive it. The heist has ended by the time the call returns; the dialog follows within half
    // a second.
    bank.logic->TakeVaultAccessCard(card);
    EXPECT_EQ(card.Get<PickupItem>()->ShownText(), "+1 Access Card");
    EXPECT_FALSE(bank.manager->currentBankHeistInUse->HasVaultAccessCard());
    EXPECT_TRUE(bank.logic->HasEnded());
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows("What Are You Doing?"));
}

TEST(BankHeist, HidingSendsTheStaffHomeAsTheCountdownEnds)
{
    Bank bank;
    auto* toilet = engine::World::Find<BankHideInside>();
    ASSERT_NE(toilet, nullptr);
    bank.manager->DisplayTimerToHide();
    EXPECT_TRUE(bank.manager->hideTimerHolder.IsVisible());
    EXPECT_TRUE(bank.sun.Get<engine::Light>()->IsEnabled());
    // Stops 3.5 seconds short of maxTime, when the night lights are already on. The ten further
    // seconds reach 6.5 past maxTime, where the hide mission has begun and the staff are gone.
    test::StepSeconds(bank.manager->maxTime - 3.5f);
    EXPECT_TRUE(engine::World::FindByName("NightLight"));
    EXPECT_FALSE(bank.sun.Get<engine::Light>()->IsEnabled()) << "the sun goes out as the night lights come on";
    test::StepSeconds(10);
    EXPECT_TRUE(toilet->hasStartedHideMission);
    EXPECT_EQ(bank.manager->hideTimerDisplayText.Text(), "GO!!!");
    // Both read as empty after the countdown, so code that runs later has to test them before use.
    EXPECT_FALSE(bank.logic->bankManagerCharacter);
    EXPECT_FALSE(bank.logic->guardByVault);
}

TEST(BankHeist, TheWeaponIsPutAwayThreeSecondsOn)
{
    Bank bank;
    bank.player->Owner().Add<EquippedItemInHandManager>();
    bank.life->CharacterInventoryData()->SetItemInHand(ItemInHandType::PistolGlock);
    // The work is done by a routine that the manager runs over time. Steps of 2.9 and then 0.2
    // seconds look just before and just after the three-second mark.
    bank.manager->StartRoutine(bank.manager->RemoveWeapon());
    test::StepSeconds(2.9f);
    EXPECT_EQ(bank.life->CharacterInventoryData()->ItemInHand(), ItemInHandType::PistolGlock);
    test::StepSeconds(0.2f);
    EXPECT_EQ(bank.life->CharacterInventoryData()->ItemInHand(), ItemInHandType::Nothing);
}

TEST(BankHeist, TheStaffAndTheVisitorAreMen)
{
    Bank bank;
    for (const char* name : {"BankManager", "BankEmployee", "BankReception", "BankVisitor"}) {
        const Object* person = engine::World::FindByName(name);
        ASSERT_NE(person, nullptr) << name;
        EXPECT_EQ(person->Get<NPCCharacter>()->CharacterData->Gender(), GenderType::Male) << name;
    }
    // Dressed when the bank opens, each with a drawn look: the three who work there in the same suit.
    const auto figure = [](const char* name) -> const engine::Figure& {
        return *engine::World::FindByName(name)->Get<NPCCharacter>()->Customization;
    };
    const engine::FigureSetup plain = engine::FigureSetup::Default(engine::BodyType::Male);
    for (const char* name : {"BankManager", "BankEmployee", "BankReception", "BankVisitor"})
        EXPECT_NE(figure(name).Setup(), plain) << name;
    // The manager's shirt is the measure for the other two. The visitor is left out, since he does
    // not work there.
    EXPECT_EQ(figure("BankEmployee").Setup().shirt, figure("BankManager").Setup().shirt);
    EXPECT_EQ(figure("BankReception").Setup().shirt, figure("BankManager").Setup().shirt);
}

// A hacked cash machine throws its notes out of its face into the hall, not along the wall it stands at, and no more
// than twenty however often it is hacked.
TEST(BankHeist, TheHackedCashMachineThrowsItsNotesIntoTheHall)
{
    Bank bank;
    CashAtmDispenser* dispenser = CashAtmDispenser::Instance();
    ASSERT_TRUE(dispenser);
    dispenser->StartDispensingCashFromATM();
    // Keyed by the bundle's object, so each bundle is recorded once, with its first velocity above
    // 0.1. A later velocity could come from falling or sliding and would not show which way it was
    // thrown.
    std::map<const Object*, Vec3> thrown;
    // Time goes one frame at a time for 900 frames, because a longer step could pass over the
    // moment a bundle leaves the machine.
    for (int frame = 0; frame < 30 * 30; ++frame) {
        test::StepFrames(1);
        for (engine::RigidBody* body : engine::World::FindAll<engine::RigidBody>())
            if (body->Owner().Name() == "CashBundle" && !thrown.contains(&body->Owner()) &&
                glm::length(body->Velocity()) > 0.1f)
                thrown[&body->Owner()] = body->Velocity();
    }
    EXPECT_EQ(dispenser->TotalCount(), CashAtmDispenser::MostBundles);
    // Without a minimum, the loop below would pass on an empty map.
    ASSERT_GE(thrown.size(), 10u);
    for (const auto& [bundle, velocity] : thrown) {
        EXPECT_GT(velocity.x, 0.3f) << "out of the machine's face, which looks along x";
        EXPECT_LT(std::abs(velocity.z), 0.2f) << "not along the wall";
    }
    dispenser->StartDispensingCashFromATM();
    test::StepSeconds(5);
    EXPECT_EQ(dispenser->TotalCount(), CashAtmDispenser::MostBundles);
}

// Building the bank draws nothing: the people in it are dressed only once it opens.
TEST(BankHeist, BuildingTheBankDrawsNothing)
{
    GivenLife(25);
    BankRobberyManager::currentBankHeist().emplace("Crestmoor Savings", engine::Decimal(500000),
                                                   EmployeeMoraleType::Medium, SecurityLevelType::Low,
                                                   BankHeistPlanType::None);
    // This is a copy, not a reference. The two generators give the same next bits only if
    // BuildBank drew nothing in between; a single draw would put the shared one a step ahead.
    engine::Random before = ProbabilityAndRandomizerService::RandomizerRandom();
    BuildBank(Object::Create("Spawn"));
    EXPECT_EQ(ProbabilityAndRandomizerService::RandomizerRandom().NextBits(), before.NextBits());
}

TEST(BankHeist, StaffMoraleComesOutEvenly)
{
    std::map<EmployeeMoraleType, int> seen;
    // Five even chances over 5,000 draws give 1,000 each, with a usual spread of about 28, the
    // root of 5000 × 0.2 × 0.8. The margin of 150 is over five times that, so an even draw will
    // hardly ever fail by chance.
    for (int draw = 0; draw < 5000; ++draw)
        ++seen[BankRobberyLogic::GenerateEmployeeMoraleType()];
    // A morale that was never drawn has no entry in the map, so the loop below could not notice
    // it.
    ASSERT_EQ(seen.size(), 5u);
    for (const auto& [morale, count] : seen)
        EXPECT_NEAR(count, 1000, 150) << engine::NameOf(morale);
}

// The heist is played on the bank's own record, whatever was planned: a bank entered with no plan handed over opens
// as any other, with the vault's fixed sum to take.
TEST(BankHeist, ABankWithNoHeistPlannedStillOpens)
{
    GivenLife(25);
    BankRobberyManager::currentBankHeist().reset();
    Object& spawn = Object::Create("Spawn");
    BuildBank(spawn);
    PlayerCharacter::Spawn(nullptr);
    test::StepSeconds(0.5f);
    EXPECT_FALSE(BankRobberyLogic::Instance()->HasEnded());
    EXPECT_FALSE(test::Shows("Bank Closed"));
    ASSERT_TRUE(BankRobberyManager::Instance()->currentBankHeistInUse);
    // This is the sum the stacks are shares of, 51 to the vault.
    EXPECT_EQ(BankRobberyManager::Instance()->currentBankHeistInUse->MoneyInTheVault(), engine::Decimal(10000000));
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
