/*
 * Checks the shared popup queue and the popup records without opening a screen. The queue is
 * reached through static calls, so the order of enqueueing in a test decides what each dequeue
 * returns. The record tests build popups directly and read them back, one of them changing a popup
 * from inside its own button.
 */
#include "scripts/character/person.h"
#include "scripts/popups/queues_dispatcher.h"
#include "tests/support/engine_test.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

TEST(PopupQueue, BothKindsKeepOneOrderAndClearingSparesCutscenes)
{
    QueuesDispatcher::EnqueueMainPopupQueue(MainPopup::Create({.title = "A"}));
    QueuesDispatcher::EnqueueSupportPopupQueue(SupportPopup::Create(PopupType::JobFired, "icon", "B", "text"));
    QueuesDispatcher::EnqueueMainPopupQueue(MainPopup::Create({.title = "C"}));
    QueuesDispatcher::EnqueueCutscenePopupQueue(CutscenePopup::Create({.title = "D"}));

    // The support call returns the main popup A, as both kinds stand in one line: A, B, C. The
    // main call then gets the support popup B.
    EXPECT_EQ(QueuesDispatcher::DequeueSupportPopupQueue()->MainTitle(), "A");
    EXPECT_TRUE(QueuesDispatcher::IsPopupWaiting(PopupType::JobFired));
    EXPECT_EQ(QueuesDispatcher::DequeueMainPopupQueue()->MainTitle(), "B");

    QueuesDispatcher::ClearMainPopupQueue();
    // C was still waiting before the clear, so the throw shows an emptied queue.
    EXPECT_THROW(QueuesDispatcher::DequeueMainPopupQueue(), std::out_of_range);
    EXPECT_EQ(QueuesDispatcher::DequeueCutscenePopupQueue()->MainTitle(), "D");
}

TEST(PopupRecords, AnAnswerMayRefillItsOwnPopup)
{
    const auto popup = MainPopup::Create({.title = "Step one"}, {{.label = "On"}, {.label = "Back"}});
    // SetAnswers replaces the answer that holds this running action, and next is read after that.
    // The action must therefore outlive its own replacement; 64 characters are too many for a
    // string's inline buffer, so a freed capture would show.
    popup->SetExecutableActionButton(0, [&popup, next = std::string(64, 'x')] {
        popup->SetAnswers({{.label = "Done"}});
        popup->SetMainTitle(next);
    });

    // The popup has buttons 0 and 1, so pressing 2 must do nothing.
    popup->ExecuteActionButton(2);
    popup->ExecuteActionButton(0);
    EXPECT_EQ(popup->MainTitle(), std::string(64, 'x'));
    EXPECT_EQ(popup->BtnsNeeded(), 1);
}

TEST(PopupRecords, EachHasItsOwnBlankPersonUnlessGivenNone)
{
    const auto first = MainPopup::Create({}), second = MainPopup::Create({});
    ASSERT_TRUE(first->CharacterForPopup());
    EXPECT_NE(first->CharacterForPopup(), second->CharacterForPopup());
    EXPECT_EQ(first->MoneyValue()->Value(), 0);
    EXPECT_EQ(first->MoneyValue()->Currency(), "$");
    EXPECT_NE(first->MoneyValue(), second->MoneyValue());
    EXPECT_FALSE(CutscenePopup::Create({.character = Ref<TovrennaCharacter>()})->CharacterForPopup());
}

} // namespace

} // namespace TOVRENNA_FILES::Scripts
