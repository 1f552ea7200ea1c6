#include "scripts/popups/queues_dispatcher.h"

#include "engine/core/run_wide.h"

#include <algorithm>
#include <stdexcept>

namespace TOVRENNA_FILES::Scripts {

namespace {

struct Queues {
    std::deque<Ref<BasePopup>> MainPopupQueue;
    std::deque<Ref<CutscenePopup>> CutscenePopupQueue;
    std::deque<Ref<TovrennaCharacter>> CharactersVisualQueue;
};

template <class T>
Ref<T> TakeFront(std::deque<Ref<T>>& queue)
{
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
    return std::ranges::any_of(GetMainPopupQueue(), [&](const auto& popup) { return popup->Type() == type; });
}

void QueuesDispatcher::ClearMainPopupQueue()
{
    GetMainPopupQueue().clear();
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
