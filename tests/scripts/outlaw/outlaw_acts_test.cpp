// The crimes against one person, and what they leave in the life: money, notoriety, charges, popups and the story.
#include "scripts/main_screen/records/storyline_logs_data.h"
#include "scripts/outlaw/interaction_outlaw_service.h"
#include "scripts/outlaw/outlaw_acts.h"
#include "scripts/popups/queues_dispatcher.h"
#include "tests/support/people.h"
#include "tests/support/screens.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Titles come back in queue order, so an ElementsAre check on them pins both the order and the
// number of popups. The queue belongs to no single player: whatever earlier steps left there is
// listed too unless it was cleared.
std::vector<std::string> QueuedTitles()
{
    std::vector<std::string> titles;
    for (const auto& popup : QueuesDispatcher::GetMainPopupQueue())
        titles.push_back(popup->MainTitle());
    return titles;
}

// Flattens the tree of story lines into one text, each parent before its children and one line per
// entry, so HasSubstr finds a sentence however deep it is nested.
std::string StoryOf(const Ref<MainCharacter>& player)
{
    std::string story;
    // The lambda calls itself for nested logs, which needs a named std::function captured by
    // reference; a plain auto variable could not be used inside its own initializer.
    const std::function<void(const std::vector<Ref<StorylineLogsData>>&)> read = [&](const auto& lines) {
        for (const auto& line : lines) {
            story += line->Text() + "\n";
            read(line->Logs());
        }
    };
    read(player->CharacterStorylineLogsData());
    return story;
}

// Order and duplicates are kept, so ElementsAre with a single crime also proves that no second
// charge was added.
std::vector<CrimeType> ChargesOf(const Ref<MainCharacter>& player)
{
    std::vector<CrimeType> crimes;
    for (const auto& crime : player->CharacterCrimeData()->ChargesForCourtCrimes())
        crimes.push_back(crime->CrimeType());
    return crimes;
}

int Notoriety(const Ref<MainCharacter>& player)
{
    return player->CharacterCrimeData()->CharacterNotoriety()->Exp();
}

// The tests unpack this by position, the player first and the other person second, so the order of
// the fields matters.
struct Victim {
    Ref<MainCharacter> player;
    Ref<TovrennaCharacter> person;
};

// Gives each test a new player and one person called Nadia, the name the expected story lines
// contain. The queue is emptied last, so popups queued while the two were set up do not count.
// Tests read money and notoriety as absolute values and so rely on both starting at zero.
Victim Arrange(RelationshipType relation = RelationshipType::Friend)
{
    const auto player = PlayerAged(30);
    const auto person = RelationAged(30, relation);
    person->CharacterPersonalData()->SetFirstName("Nadia");
    // Starting from 100 makes a loss measurable: a later reading of 50 or less means at least 50
    // points went.
    person->CharacterRelationshipsData()->SetRelationshipWithMainCharacterStat(100);
    QueuesDispatcher::ClearMainPopupQueue();
    return {player, person};
}

TEST(OutlawActs, APickpocketingOrScamThatWorksPaysAndOneThatFailsIsReported)
{
    struct Case {
        bool isScam;
        bool works;
        std::string story;
    };
    // The success sentences stop just before the stolen sum, because the sum varies. The scam's
    // begins in mid-sentence, which leaves the words before it unchecked.
    for (const auto& [isScam, works, story] : {
             Case{false, true, "I have pick-pocketed Nadia and stole "},
             Case{false, false, "I could not pickpocket Nadia and she reported me to police."},
             Case{true, true, " and scammed Nadia and stole "},
             Case{true, false, "I could not scam Nadia and she reported me to police."},
         }) {
        SCOPED_TRACE(story);
        const auto [player, victim] = Arrange();
        // Only the two extremes are used, so the outcome is certain and the test does not hang on
        // a random draw.
        const int chance = works ? 100 : 0;
        if (isScam)
            New<InteractionOutlawScam>(chance)->ExecuteInteractionWith(victim);
        else
            New<InteractionOutlawPickpocket>(chance)->ExecuteInteractionWith(victim);

        EXPECT_THAT(StoryOf(player), HasSubstr(story));
        const int64_t money = player->CharacterFinancesData()->BankBalance();
        if (works) {
            EXPECT_THAT(QueuedTitles(), ElementsAre("Success"));
            // The balance is the loot itself, as the player began with nothing. The two ranges do
            // not meet, 50 to 499 for a pocket and 500 to 2499 for a scam, so paying one act at
            // the other's rate would fail here.
            EXPECT_GE(money, isScam ? 500 : 50);
            EXPECT_LE(money, isScam ? 2499 : 499);
            EXPECT_GE(Notoriety(player), 10);
            EXPECT_LE(Notoriety(player), 20);
            EXPECT_TRUE(ChargesOf(player).empty());
        } else {
            // The police come before the result: the arrest is queued first.
            EXPECT_THAT(QueuedTitles(), ElementsAre("You're Under Arrest", "Fail"));
            EXPECT_EQ(money, 0);
            EXPECT_EQ(Notoriety(player), 0);
            EXPECT_THAT(ChargesOf(player), ElementsAre(isScam ? CrimeType::Fraud : CrimeType::Theft));
            EXPECT_LE(victim->CharacterRelationshipsData()->RelationshipWithMainCharacterStat(), 50);
        }
    }
}

// The stage asks a pickpocketing or a scam for the player's figure alone; a murder poses the victim too.
TEST(OutlawActs, OnlyAMurderPosesTheOtherFigure)
{
    // Held through the base type, so the casts below ask the real object which figures it can
    // pose. A null result means it lacks that interface. Nothing is executed, so no player or
    // victim is needed.
    const Ref<BaseInteractionWithCharacter> acts[] = {New<InteractionOutlawPickpocket>(50),
                                                      New<InteractionOutlawScam>(50)};
    for (const auto& act : acts) {
        EXPECT_NE(dynamic_cast<IActionStudioAnimatedMainCharacter*>(act.Get()), nullptr);
        EXPECT_EQ(dynamic_cast<IActionStudioAnimatedNPC*>(act.Get()), nullptr);
    }
    const Ref<BaseInteractionWithCharacter> murder = New<InteractionOutlawMurder>(true, nullptr);
    EXPECT_NE(dynamic_cast<IActionStudioAnimatedNPC*>(murder.Get()), nullptr);
}

TEST(OutlawActs, AMurderKillsARelativeOnceAndLeavesAStrangerAliveInTheData)
{
    const auto [player, sister] = Arrange(RelationshipType::Sister);
    const auto murder = New<InteractionOutlawMurder>(true, sister);
    murder->ProceedToMurder();
    // The repeat must change nothing. A second run would queue another pair of popups, and two
    // gains of at least 20 would take notoriety to 40, past the limit of 30 below.
    murder->ProceedToMurder();

    EXPECT_FALSE(sister->IsAlive());
    EXPECT_THAT(QueuedTitles(), ElementsAre("Success", "Funeral (RIP)"));
    // The funeral popup is the last in the queue, and its text is built from the relation and the
    // first name.
    EXPECT_EQ(QueuesDispatcher::GetMainPopupQueue().back()->MainText(),
              "Your sister, Nadia, has passed away. She was murdered.");
    EXPECT_GE(Notoriety(player), 20);
    EXPECT_LE(Notoriety(player), 30);
    EXPECT_THAT(StoryOf(player), HasSubstr("I have murdered Nadia."));
    // A murder that succeeds goes unreported, so nothing waits for the court.
    EXPECT_TRUE(ChargesOf(player).empty());

    const auto stranger = PersonAged(40);
    stranger->CharacterRelationshipsData()->SetRelationType(RelationshipType::Stranger);
    // Without this the sister's popups would still be queued: her Success would satisfy the check
    // below by itself, and her funeral would break the one after it.
    QueuesDispatcher::ClearMainPopupQueue();
    New<InteractionOutlawMurder>(true, stranger)->ProceedToMurder();
    // The act still announces success, yet the stranger's own record stays alive and no funeral
    // follows.
    EXPECT_TRUE(stranger->IsAlive());
    EXPECT_THAT(QueuedTitles(), testing::Contains("Success"));
    EXPECT_THAT(QueuedTitles(), testing::Not(testing::Contains("Funeral (RIP)")));
}

TEST(OutlawActs, AVictimWhoRunsOffReportsAnAttemptedMurder)
{
    const auto [player, victim] = Arrange();
    // With false the attempt fails.
    New<InteractionOutlawMurder>(false, victim)->ExecuteInteractionWith(victim);
    test::StepFrames(2);
    EXPECT_TRUE(victim->IsAlive());
    EXPECT_THAT(ChargesOf(player), ElementsAre(CrimeType::AttemptedMurder));
    EXPECT_THAT(StoryOf(player),
                HasSubstr("Before I even tried to murder Nadia, she ran away and reported me to police."));
}

TEST(OutlawService, ARobberyPaysAndGivesThirtyToFortyPointsOrEndsInAnArrest)
{
    const auto [player, victim] = Arrange();
    // This one call pays the loot, adds the notoriety and queues the Success popup.
    InteractionOutlawService().ProceedToRob(victim);
    const int64_t loot = player->CharacterFinancesData()->BankBalance();
    EXPECT_GE(loot, 500);
    EXPECT_LE(loot, 3499);
    EXPECT_GE(Notoriety(player), 30);
    EXPECT_LE(Notoriety(player), 40);
    EXPECT_THAT(QueuedTitles(), ElementsAre("Success"));

    QueuesDispatcher::ClearMainPopupQueue();
    // Reporting a success here queues nothing; the popup for it came from ProceedToRob above.
    InteractionOutlawService().ExecuteInteractionOutlaw_Robbery(true, victim);
    EXPECT_TRUE(QueuedTitles().empty());
    InteractionOutlawService().ExecuteInteractionOutlaw_Robbery(false, victim);
    // The order is the reverse of a failed pickpocketing, where the arrest precedes the Fail
    // popup.
    EXPECT_THAT(QueuedTitles(), ElementsAre("Fail", "You're Under Arrest"));
    // The same player robbed successfully a moment ago, so a single charge also shows that the
    // first robbery left none.
    EXPECT_THAT(ChargesOf(player), ElementsAre(CrimeType::AttemptedRobbery));
    EXPECT_THAT(StoryOf(player), HasSubstr("I could not rob Nadia and she reported me to police."));
}

TEST(OutlawService, GivingUpCostsTheRelationAndIsWrittenDown)
{
    const auto [player, victim] = Arrange();
    InteractionOutlawService().ExecuteInteractionOutlaw_WhenDecideNotToDoCrime(victim);
    const double relation = victim->CharacterRelationshipsData()->RelationshipWithMainCharacterStat();
    // Measured from the 100 set in Arrange, giving up costs between 50 and 69 points.
    EXPECT_GE(relation, 31);
    EXPECT_LE(relation, 50);
    EXPECT_THAT(QueuedTitles(), ElementsAre("Changing Mind"));
    EXPECT_THAT(StoryOf(player), HasSubstr("I have decided not do a crime."));
    EXPECT_EQ(Notoriety(player), 0);
}

// The end hooks of the bank, the shop and the fight club, which the scenes leave unused as they add their own
// notoriety, give their points only for a success, whatever the money; a security level comes out as low five times
// in ten, medium three and high two.
TEST(OutlawService, TheSceneEndHooksScoreOnlyASuccessAndSecurityLevelsKeepTheirOdds)
{
    using Hook = void (InteractionOutlawService::*)(bool, int64_t);
    // Pointers to members let one loop drive all three hooks. The call needs its parentheses, as
    // in (outlaw.*hook)(...), because a call binds tighter than the .* operator. Both bounds are
    // inclusive.
    const struct {
        Hook hook;
        int least, most;
    } hooks[] = {{&InteractionOutlawService::ExecuteInteractionOutlaw_FinishRobbingBank, 30, 49},
                 {&InteractionOutlawService::ExecuteInteractionOutlaw_FinishShoplifting, 25, 34},
                 {&InteractionOutlawService::ExecuteInteractionOutlaw_FinishFightInFightClub, 25, 34}};
    InteractionOutlawService outlaw;
    for (const auto& [hook, least, most] : hooks) {
        // Notoriety adds up, so each hook gets a new player. The hooks take no player argument and
        // score for the one made here.
        const auto player = PlayerAged(30);
        (outlaw.*hook)(false, 5'000);
        EXPECT_EQ(Notoriety(player), 0);
        (outlaw.*hook)(true, 0);
        EXPECT_GE(Notoriety(player), least);
        EXPECT_LE(Notoriety(player), most);
        // Neither the 5000 of the failure nor the success has reached the balance: the hooks do
        // not pay the money they are told about.
        EXPECT_EQ(player->CharacterFinancesData()->BankBalance(), 0);
    }
    std::map<SecurityLevelType, int> levels;
    // Of 2000 draws, odds of 5, 3 and 2 in ten predict 1000, 600 and 400. The spread of such
    // counts is about 18 to 22, so the margins of 100 and 120 are roughly five times that and a
    // chance failure is very rare.
    for (int draw = 0; draw < 2000; ++draw)
        ++levels[outlaw.GenerateSecurityLevelType()];
    EXPECT_NEAR(levels[SecurityLevelType::Low], 1000, 120);
    EXPECT_NEAR(levels[SecurityLevelType::Medium], 600, 100);
    EXPECT_NEAR(levels[SecurityLevelType::High], 400, 100);
}

// A person may be called anything; only a target without a person is one of the bank's machines.
TEST(OutlawService, AHackOfAPersonNamedLikeABankMachineRobsThePerson)
{
    const auto [player, victim] = Arrange();
    // The victim now bears exactly the name of the machine hacked further down, so the name alone
    // cannot tell the two targets apart.
    victim->CharacterPersonalData()->SetFirstName("Bank ATM");
    InteractionOutlawService().ExecuteInteractionOutlaw_Hacking(true, HackingDataService().TargetOf(victim));
    test::StepFrames(2);
    EXPECT_GE(player->CharacterFinancesData()->BankBalance(), 500);
    EXPECT_TRUE(test::Shows("Hacking Success!"));
    EXPECT_THAT(StoryOf(player), HasSubstr("I have successfully hacked Bank ATM and stole "));

    QueuesDispatcher::ClearMainPopupQueue();
    // The first hack's loot is already in the bank, so the machine is checked against this balance
    // and not against zero.
    const int64_t before = player->CharacterFinancesData()->BankBalance();
    InteractionOutlawService().ExecuteInteractionOutlaw_Hacking(
        true, HackingTarget("Bank ATM", "-", HackingDeviceType::Phone, HackingGainsType::Money, SecurityLevelType::Low,
                            SkillType::Programming, 0, {}));
    test::StepFrames(2);
    EXPECT_TRUE(test::Shows("You have successfully hacked Bank's ATM and now it's going to distract security."));
    EXPECT_EQ(player->CharacterFinancesData()->BankBalance(), before);
}

TEST(OutlawService, AFailedHackTellsTheStoryAndPaysNothing)
{
    const auto [player, victim] = Arrange();
    InteractionOutlawService().ExecuteInteractionOutlaw_Hacking(false, HackingDataService().TargetOf(victim));
    // Only stored data is read here, so no frames need to be stepped as for the texts on screen.
    EXPECT_EQ(player->CharacterFinancesData()->BankBalance(), 0);
    EXPECT_EQ(Notoriety(player), 0);
    EXPECT_THAT(StoryOf(player), HasSubstr("I have failed to hack Nadia."));
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
