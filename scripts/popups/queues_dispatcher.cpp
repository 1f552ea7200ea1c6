/*
 * Holds the popups and characters that wait to be shown, in one run-wide object that each function
 * here looks up anew. Callers add at the back and take from the front, while main popups can also
 * be set aside in a separate held list and later put back ahead of newer ones. Checks for a
 * waiting popup and the clearing of main popups cover both lists, so a held popup still counts as
 * waiting.
 */
#include "scripts/popups/queues_dispatcher.h"

#include "engine/core/run_wide.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace TOVRENNA_FILES::Scripts {

namespace {

struct Queues {
    std::deque<Ref<BasePopup>> MainPopupQueue;
    std::deque<Ref<BasePopup>> HeldForMainScreen;
    std::deque<Ref<CutscenePopup>> CutscenePopupQueue;
    std::deque<Ref<TovrennaCharacter>> CharactersVisualQueue;
};

template <class T>
Ref<T> TakeFront(std::deque<Ref<T>>& queue)
{
    // Reading the front of an empty deque is undefined behaviour, so the empty case is turned into
    // an exception. Callers that may find nothing must test the queue first.
    if (queue.empty())
        throw std::out_of_range("no popup is waiting");
    Ref<T> front = std::move(queue.front());
    queue.pop_front();
    return front;
}

} // namespace

void QueuesDispatcher::EnqueueMainPopupQueue(const Ref<MainPopup>& popup)
{
    GetMainPopupQueue().push_back(popup);
}

void QueuesDispatcher::EnqueueSupportPopupQueue(const Ref<SupportPopup>& popup)
{
    GetMainPopupQueue().push_back(popup);
}

Ref<BasePopup> QueuesDispatcher::DequeueMainPopupQueue()
{
    return TakeFront(GetMainPopupQueue());
}

std::deque<Ref<BasePopup>>& QueuesDispatcher::GetMainPopupQueue()
{
    return engine::RunWide<Queues>().MainPopupQueue;
}

bool QueuesDispatcher::IsPopupWaiting(PopupType type)
{
    // Each waiting record is dereferenced, so a null popup must never be queued.
    const auto isOfType = [&](const auto& popup) { return popup->Type() == type; };
    return std::ranges::any_of(GetMainPopupQueue(), isOfType) ||
           std::ranges::any_of(engine::RunWide<Queues>().HeldForMainScreen, isOfType);
}

void QueuesDispatcher::ClearMainPopupQueue()
{
    GetMainPopupQueue().clear();
    // The cutscene and character queues are left as they are.
    engine::RunWide<Queues>().HeldForMainScreen.clear();
}

void QueuesDispatcher::HoldMainPopupsForMainScreen()
{
    Queues& queues = engine::RunWide<Queues>();
    // Appending keeps the order over repeated holds: with A held and B, C waiting, the held list
    // becomes A, B, C. The moved-from entries still stand in the main queue until it is cleared.
    std::ranges::move(queues.MainPopupQueue, std::back_inserter(queues.HeldForMainScreen));
    queues.MainPopupQueue.clear();
}

void QueuesDispatcher::ReturnHeldMainPopups()
{
    Queues& queues = engine::RunWide<Queues>();
    // Held popups are older, so they go in front: held A, B and waiting C give A, B, C. The held
    // list is then emptied, or a second return would queue them twice.
    queues.MainPopupQueue.insert(queues.MainPopupQueue.begin(), queues.HeldForMainScreen.begin(),
                                 queues.HeldForMainScreen.end());
    queues.HeldForMainScreen.clear();
}

void QueuesDispatcher::EnqueueCutscenePopupQueue(const Ref<CutscenePopup>& popup)
{
    GetCutscenePopupQueue().push_back(popup);
}

Ref<CutscenePopup> QueuesDispatcher::DequeueCutscenePopupQueue()
{
    return TakeFront(GetCutscenePopupQueue());
}

std::deque<Ref<CutscenePopup>>& QueuesDispatcher::GetCutscenePopupQueue()
{
    return engine::RunWide<Queues>().CutscenePopupQueue;
}

void QueuesDispatcher::EnqueueCharactersVisualQueue(const Ref<TovrennaCharacter>& character)
{
    GetCharactersVisualQueue().push_back(character);
}

std::deque<Ref<TovrennaCharacter>>& QueuesDispatcher::GetCharactersVisualQueue()
{
    return engine::RunWide<Queues>().CharactersVisualQueue;
}

} // namespace TOVRENNA_FILES::Scripts
