// What a prisoner's actions ask, and what the answers do.
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/interactions/interactions_service.h"
#include "scripts/occupation/records/current_occupation_data.h"
#include "scripts/outlaw/interaction_prison_service.h"
#include "scripts/outlaw/prison_logic_service.h"
#include "scripts/popups/queues_dispatcher.h"
#include "tests/support/life.h"
#include "tests/support/screens.h"

#include <functional>

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum InteractionType;

// Starts every case with a three-year term for one theft. The queue is emptied after the
// imprisonment, so a popup found later comes from the action under test.
Ref<MainCharacter> Prisoner()
{
    const auto player = GivenLife(30);
    PrisonLogicService().PutCharacterInPrison(player, {New<Crime>(CrimeType::Theft, 3, false)}, false);
    QueuesDispatcher::ClearMainPopupQueue();
    return player;
}

// Goes through the prison menu's own route, then waits half a second so that the question is on
// screen before a test reads or taps it.
void Choose(InteractionType type)
{
    InteractionsService::Instance().Execute(InteractionMenu::Prison, {.type = type});
    test::StepSeconds(0.5f);
}

// The bribe, which no action of the prison menu leads to, offers the same way out as the five that do.
TEST(PrisonActions, AWayOutFreesThePrisonerAtOnceWithoutTheReleasePopup)
{
    // Each way out is stored as a named call, so menu actions and the direct service call share
    // one loop. The name tells which one failed.
    std::vector<std::pair<std::string, std::function<void()>>> ways;
    for (const InteractionType type :
         {Prison_AppealSentence, Prison_GangsWork, Prison_Riot, Prison_PhoneHome, Prison_WalkRoundTheYard})
        ways.emplace_back(engine::NameOf(type), [type] { Choose(type); });
    ways.emplace_back("bribe", [] {
        InteractionPrisonService().ExecuteInteractionPrison_BribeGuards();
        test::StepSeconds(0.5f);
    });
    for (const auto& [name, choose] : ways) {
        SCOPED_TRACE(name);
        const auto player = Prisoner();
        choose();
        EXPECT_TRUE(test::Shows("Do you want to try to escape the prison? \n (RISK)"));
        // An assertion, because without the tap nothing was answered and the checks below would
        // mean nothing; it ends the whole test, not just this round.
        ASSERT_TRUE(test::Tap("Positive"));
        test::StepSeconds(0.5f);

        const auto& record = *player->CharacterCrimeData();
        EXPECT_FALSE(record.IsInPrison());
        // The three years drop to zero at once, not year by year.
        EXPECT_EQ(record.CurrentYearsInPrisonRemaining(), 0);
        EXPECT_GE(record.CharacterNotoriety()->Exp(), 20);
        EXPECT_LE(record.CharacterNotoriety()->Exp(), 30);
        EXPECT_EQ(player->CharacterOccupationData()->OccupationTitle(), "Jobless");
        EXPECT_FALSE(QueuesDispatcher::IsPopupWaiting(PopupType::DefaultPopup));
        // Lets the screen settle before the next prisoner is made.
        test::StepSeconds(2);
    }
}

TEST(PrisonActions, ANoClosesTheActionAndLeavesTheTermAsItWas)
{
    // The riot is in the other test too: yes frees the prisoner, while no must leave him inside.
    for (const InteractionType type : {Prison_PassTime, Prison_ReadBook, Prison_WorkOut, Prison_Riot}) {
        SCOPED_TRACE(engine::NameOf(type));
        const auto player = Prisoner();
        int closed = 0;
        // Declared after the counter and so destroyed before it, which matters because the handler
        // holds a reference to that counter.
        const engine::Lifetime hearing;
        TovrennaEventsDispatcher::InteractionsService_OnClose.Subscribe(hearing, [&] { ++closed; });
        Choose(type);
        ASSERT_TRUE(test::Tap("Negative"));
        test::StepSeconds(0.5f);
        // At least one close is required; the event may fire more than once.
        EXPECT_GE(closed, 1);
        EXPECT_TRUE(player->CharacterCrimeData()->IsInPrison());
        EXPECT_EQ(player->CharacterCrimeData()->CurrentYearsInPrisonRemaining(), 3);
    }
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
