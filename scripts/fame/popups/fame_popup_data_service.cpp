/*
 * Queues the popups that mark the player's rise to celebrity and the loss of it, and keeps the
 * rise to one a year. The words, the popup and the analytics event are made at queueing time,
 * while the fame record's status is written later by the action attached to the popup. The service
 * holds no fields of its own: the year's mark is run-wide, set as a "New Star" is queued, cleared
 * by BeginYear and read by IsNewStarDue. Calling EnqueuePopupData_BecameCelebrity directly skips
 * that check but still sets the mark.
 */
#include "scripts/fame/popups/fame_popup_data_service.h"

#include "engine/core/log.h"
#include "engine/core/run_wide.h"
#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/fame/system/fame_system.h"
#include "scripts/foundation/analytics_wrapper_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/main_screen/main_screen_controller.h"
#include "scripts/popups/model/action_studio_model.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/queues_dispatcher.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {

namespace {

constexpr const char* FameIcon = "Icons/Interactions/icon_interaction_fame";

// Whether a "New Star" was queued since the year began.
struct NewStarMark {
    bool queued = false;
};

// Returns a reference, so the same call serves to read the mark and to assign it.
bool& NewStarQueuedThisYear()
{
    return engine::RunWide<NewStarMark>().queued;
}

Ref<CharacterFame> FameRecord()
{
    const auto player = CharacterService::GET_MainCharacterData();
    if (!player->CharacterFameData())
        player->SetCharacterFameData(New<CharacterFame>());
    return player->CharacterFameData();
}

// The words come from the enumerator's own name, so renaming one changes what the player reads.
std::string KindWords(FameType type)
{
    return TovrennaUtilities::SplitCamelCase(engine::NameOf(type));
}

std::string PlayersFullName()
{
    const auto player = CharacterService::GET_MainCharacterData();
    return player->FirstName() + " " + player->LastName();
}

// Change the fame record before calling this: the save comes first, and would otherwise write the
// old status.
void AnnounceStatusChange(bool isFamous)
{
    CharacterService().SaveMainCharacterDataToFile();
    FameSystem::FameChanged.Raise(isFamous);
    MainScreenController::OnStatsUpdate.Raise();
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
}

// Builds the popup but does not queue it, so that each caller can first add its progress bar and
// action. The story goes into the consequence of the single "Ok" choice.
Ref<MainPopup> Queue(ActivityInteractionSceneType scene, std::string title, std::string text, std::string story)
{
    const Ref<MainPopup> popup =
        MainPopup::Create({.type = PopupType::SimplePopup,
                           .scene = scene,
                           .theme = "Celebrity",
                           .title = std::move(title),
                           .text = std::move(text),
                           .icon = FameIcon},
                          {{.label = "Ok", .consequence = std::move(story), .stats = {50, 0, 0, 0, 0}}});
    popup->SetPriorityLevelType(PopupPriorityLevelType::High);
    return popup;
}

} // namespace

void FamePopupDataService::EnqueuePopupData_BecameCelebrity(FameType fameType, int fameValue)
{
    // Called only for its effect, so that a record exists from queueing on; the result is dropped.
    FameRecord();
    const std::string kind = KindWords(fameType);
    const std::string name = PlayersFullName();
    // IsNewStarWaiting finds this popup by its title, so the two texts must change together.
    const Ref<MainPopup> popup =
        Queue(ActivityInteractionSceneType::BecameFamous, "New Star",
              "You are now being recognized as a famous celebrity " + kind + ", " + name + "!",
              "I\u2019m now being recognized as a famous celebrity " + kind + ", " + name + "!");
    popup->SetActionStudioScenarioNameSO(StageScenarios::InteractionBecameFamous);
    popup->SetProgressBars({{.title = "Popularity", .value = static_cast<double>(fameValue)}});
    // The action outlives this call, so it captures its values by copy and fetches the record
    // afresh. All three fields are set before the status is announced.
    popup->SetExecutableActionHappened([fameType, fameValue] {
        const Ref<CharacterFame> fame = FameRecord();
        fame->SetPopularity(static_cast<float>(fameValue));
        fame->SetIsFamous(true);
        fame->SetCelebrityType(fameType);
        AnnounceStatusChange(true);
    });
    QueuesDispatcher::EnqueueMainPopupQueue(popup);
    // Marked at queueing, so the year stays closed even after the popup has left the queue.
    NewStarQueuedThisYear() = true;
    // An Actor gives "celeb_fame_actor". The lambda takes an unsigned char because std::tolower is
    // undefined for negative values other than EOF.
    std::string event = "celeb_fame_" + std::string(engine::NameOf(fameType));
    std::ranges::transform(event, event.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    AnalyticsWrapperService::LogAnalyticsEvent(event);
}

void FamePopupDataService::EnqueuePopupData_LostCelebrityStatus()
{
    const std::string kind = KindWords(FameRecord()->CelebrityType());
    const std::string name = PlayersFullName();
    const Ref<MainPopup> popup = Queue(ActivityInteractionSceneType::DefaultScene, "Fallen Star",
                                       "You are no more recognized as a famous celebrity " + kind + ", " + name + "!",
                                       "I'm no more recognized as a famous celebrity " + kind + ", " + name + "!");
    popup->SetProgressBars({{.title = "Popularity", .value = 0}});
    // Only the famous flag is cleared; the kind of celebrity and the popularity stay on the
    // record.
    popup->SetExecutableActionHappened([] {
        FameRecord()->SetIsFamous(false);
        AnnounceStatusChange(false);
    });
    QueuesDispatcher::EnqueueMainPopupQueue(popup);
    AnalyticsWrapperService::LogAnalyticsEvent("celeb_fame_lost");
}

bool FamePopupDataService::IsNewStarWaiting()
{
    const auto& queue = QueuesDispatcher::GetMainPopupQueue();
    return std::any_of(queue.rbegin(), queue.rend(), [](const Ref<BasePopup>& waiting) {
        return engine::Contains(waiting->MainTitle(), "New Star");
    });
}

// Asking creates no fame record; a missing one counts as not famous. The mark and the queue are
// both needed: a popup queued last year and still waiting has lost its mark to BeginYear, but the
// queue test still refuses a second.
bool FamePopupDataService::IsNewStarDue()
{
    const auto fame = CharacterService::GET_MainCharacterData()->CharacterFameData();
    return !(fame && fame->IsFamous()) && !NewStarQueuedThisYear() && !IsNewStarWaiting();
}

bool FamePopupDataService::EnqueueNewStarOncePerYear(FameType fameType, int fameValue)
{
    if (!IsNewStarDue())
        return false;
    engine::Log("became famous popup");
    EnqueuePopupData_BecameCelebrity(fameType, fameValue);
    return true;
}

void FamePopupDataService::BeginYear()
{
    NewStarQueuedThisYear() = false;
}

} // namespace TOVRENNA_FILES::Scripts
