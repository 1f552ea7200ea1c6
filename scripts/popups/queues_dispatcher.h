#pragma once

#include "scripts/popups/model/popups.h"

#include <deque>

namespace TOVRENNA_FILES::Scripts {

// What waits to be shown, first in, first out. Nothing of it is saved, and taking from an empty queue throws. The
// queues hold the popups' own records, which the foundation below every area may not include, so they live here with
// the popups.
//
// The three queues, `MainPopupQueue`, `CutscenePopupQueue` and `CharactersVisualQueue`, are one run-wide object made
// on first use (engine::RunWide), which a test resets to restart the game within one process, where static fields
// would last until the process ends: that is our engine's place for them. A consumer that would read a field reads the
// queue itself through its Get operation, which hands out the very queue, not a copy.
class QueuesDispatcher {
public:
    // Main and support popups share one queue, so either name gives the front record of whichever kind.
    static void EnqueueMainPopupQueue(const Ref<MainPopup>& popup);
    static void EnqueueSupportPopupQueue(const Ref<SupportPopup>& popup);
    static Ref<BasePopup> DequeueMainPopupQueue();
    static Ref<BasePopup> DequeueSupportPopupQueue() { return DequeueMainPopupQueue(); }
    static std::deque<Ref<BasePopup>>& GetMainPopupQueue();
    static std::deque<Ref<BasePopup>>& GetSupportPopupQueue() { return GetMainPopupQueue(); }
    static bool IsPopupWaiting(PopupType type);

    // Called when the life in hand changes, so that its popups never reach the next.
    static void ClearMainPopupQueue();

    // A scene entered from a popup, such as a happening taken up, shows its own popups first, and an answer counts
    // only on the main screen: the popups waiting then are held back until the main screen returns them to the front.
    // Left on the queue, the year's questions would open over the 3D scene and their answers be lost, an obvious fault
    // mended here; clearing the queue for a new life clears the held ones too, so none reaches the next life.
    static void HoldMainPopupsForMainScreen();
    static void ReturnHeldMainPopups();

    static void EnqueueCutscenePopupQueue(const Ref<CutscenePopup>& popup);
    static Ref<CutscenePopup> DequeueCutscenePopupQueue();
    static std::deque<Ref<CutscenePopup>>& GetCutscenePopupQueue();

    // The people whose avatar is to be made or aged.
    static void EnqueueCharactersVisualQueue(const Ref<TovrennaCharacter>& character);
    static std::deque<Ref<TovrennaCharacter>>& GetCharactersVisualQueue();
};

} // namespace TOVRENNA_FILES::Scripts
