// What the popups of school and work have in common.
#pragma once

#include "scripts/popups/queues_dispatcher.h"

namespace TOVRENNA_FILES::Scripts::OccupationSteps {

inline Ref<MainPopup> QueueUrgent(PopupContent content, std::vector<PopupAnswer> answers)
{
    const auto popup = MainPopup::Create(std::move(content), std::move(answers));
    popup->SetPriorityLevelType(PopupPriorityLevelType::High);
    QueuesDispatcher::EnqueueMainPopupQueue(popup);
    return popup;
}

// The stat changes of an answer that moves happiness alone: happiness, health, intellect, looks and the fifth value,
// which nothing applies.
inline std::vector<int> Cheer(int happiness)
{
    return {happiness, 0, 0, 0, 0};
}

} // namespace TOVRENNA_FILES::Scripts::OccupationSteps
