/*
 * Puts popup records on their queues and, except in the one method that only enqueues, opens a
 * view through a controller. The record goes on the queue first because a controller is not handed
 * the record: the support popup's controller takes whatever stands at the head of the queue when
 * it is constructed. The longer methods build a fresh record from their arguments and leave the
 * object they are called on unchanged.
 */
#include "scripts/character/records/tovrenna_character.h"
#include "scripts/popups/cutscene_popup.h"
#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/popups/supporting_main_popup.h"

namespace TOVRENNA_FILES::Scripts {

// The queue stores a counted reference made from this object, so the record must already be owned
// by such references.
void MainPopup::Show()
{
    QueuesDispatcher::EnqueueMainPopupQueue(this);
    MainPopupController().SetupControllerAndSpawnView();
}

void SupportPopup::Show()
{
    QueuesDispatcher::EnqueueSupportPopupQueue(this);
    // The view shows the head of the shared queue, which is this record only if nothing was
    // waiting before it. If a main popup is at the head, the controller opens that one instead and
    // this record stays queued.
    SupportingMainPopupController().SetupControllerAndSpawnView();
}

void CutscenePopup::Show(bool isTwoButtonPopup)
{
    QueuesDispatcher::EnqueueCutscenePopupQueue(this);
    CutscenePopupController().SetupControllerAndSpawnView(isTwoButtonPopup);
}

// With lines and bars it is also the notice with details and bars
// (LoadAndShowSupportPopupInfoWthDetailsAndProgressBars): the lists carry as many as there are, so one operation serves
// both.
void SupportPopup::LoadAndShowSupportPopupInfo(std::string title, std::string text, std::string iconPath,
                                               std::vector<PopupLine> lines, std::vector<PopupBar> bars) const
{
    // The type matters on closing: an InfoPopup leaves the open screens as they are, where other
    // results close them and return to the main screen.
    const auto popup = Create(PopupType::InfoPopup, std::move(iconPath), std::move(title), std::move(text));
    popup->SetTextLines(std::move(lines));
    popup->SetProgressBars(std::move(bars));
    popup->Show();
}

void SupportPopup::LoadEnqueueSupportPopupDefaultWthDetailsAndProgressBars(PopupContent content,
                                                                           std::vector<PopupLine> lines,
                                                                           std::vector<PopupBar> bars,
                                                                           Action closed) const
{
    const auto popup = Create(std::move(content), std::move(bars));
    popup->SetTextLines(std::move(lines));
    popup->SetExecutableActionConsequence(std::move(closed));
    // No view is opened here, so the popup waits until something takes it from the queue. The
    // closed action runs when the player closes it, unless its type is one of the two contract
    // outcomes, which raise their own events instead.
    QueuesDispatcher::EnqueueSupportPopupQueue(popup);
}

void CutscenePopup::LoadAndShowCutscenePopup(PopupContent content, Ref<class BaseInteraction> interaction,
                                             Action result, float hideDelay, bool isTwoButtonPopup) const
{
    const auto popup = Create(std::move(content), std::move(interaction), std::move(result));
    // The delay is set before Show, so the record is complete by the time it is queued and a
    // controller is made.
    popup->SetHideDelay(hideDelay);
    popup->Show(isTwoButtonPopup);
}

void CutscenePopup::LoadAndShowCutscenePopupPet(PopupContent content, Ref<class BaseInteraction> interaction,
                                                Action result) const
{
    // The content is this method's own copy, so emptying its character does not change the
    // caller's. The delay and button count take their declared defaults.
    content.character = Ref<TovrennaCharacter>();
    LoadAndShowCutscenePopup(std::move(content), std::move(interaction), std::move(result));
}

} // namespace TOVRENNA_FILES::Scripts
