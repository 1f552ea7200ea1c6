/*
 * Supplies the steps that interactions are put together from: asking, paying, drawing and applying
 * changes, recording the act, and ending with a popup, a story line, a screen refresh and an
 * achievement check. Changes are applied as soon as they are drawn, and the amounts are kept so
 * that the popup's bars can show them. The two endings share the same helpers and differ in
 * whether the popup is shown at once or left in the queue. The player is fetched anew for each
 * step, and the screens and the service are told of the outcome through events.
 */
#include "scripts/interactions/interaction_steps.h"

#include "scripts/character/character_service.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/person.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/popups/supporting_main_popup.h"
#include "scripts/progression/achievements_service.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {

namespace {

// Each stat's own raise and fall.
struct StatWriters {
    CharacterStatsDataType stat;
    void (CharacterStatsData::*raise)(double);
    void (CharacterStatsData::*lower)(double);
};

// Builds an entry from the stat's bare name: WRITERS(Health) pairs Health with IncreaseHealth and
// DecreaseHealth. A stat can be listed only if CharacterStatsData has both methods under exactly
// those names.
#define WRITERS(Name)                                                                                                  \
    {                                                                                                                  \
        CharacterStatsDataType::Name, &CharacterStatsData::Increase##Name, &CharacterStatsData::Decrease##Name         \
    }
constexpr StatWriters Writers[] = {
    WRITERS(Health),     WRITERS(Happiness), WRITERS(Intellect),       WRITERS(Looks),     WRITERS(Athleticism),
    WRITERS(Discipline), WRITERS(Kindness),  WRITERS(Karma),           WRITERS(Willpower), WRITERS(Religiousness),
    WRITERS(Generosity), WRITERS(Craziness), WRITERS(Professionalism), WRITERS(Fertility), WRITERS(Integrity),
    WRITERS(Courage),    WRITERS(Loyalty),   WRITERS(Responsibility),  WRITERS(Ambition),
};
#undef WRITERS

} // namespace

// A signed amount comes in, and its sign picks the method: -3 for Health calls DecreaseHealth(3),
// and 3 calls IncreaseHealth(3).
void InteractionSteps::ChangeStat(CharacterStatsData& stats, CharacterStatsDataType stat, double amount)
{
    const auto* writers = std::ranges::find(Writers, stat, &StatWriters::stat);
    // Stats without a pair of their own take the general way, where a fall is passed on as a
    // negative increase.
    if (writers == std::end(Writers))
        return stats.Increase(stat, amount);
    // The lowering methods take the size of the fall, so the sign is turned round. Zero goes to
    // the raising method.
    if (amount < 0)
        (stats.*writers->lower)(-amount);
    else
        (stats.*writers->raise)(amount);
}

// Making the object already changes the person's stats, and throwing it away does not undo that.
// The person must not be null once there is a draw to apply.
StatChanges::StatChanges(Ref<TovrennaCharacter> whose, const std::vector<StatDraw>& draws) : person(std::move(whose))
{
    // Every change is drawn before the first is applied.
    for (const auto& [stat, from, to] : draws)
        drawn.emplace_back(stat, InteractionSteps::Draw(from, to));
    for (const auto& [stat, amount] : drawn)
        InteractionSteps::ChangeStat(*person->CharacterStatsData(), stat, amount);
}

int StatChanges::Of(CharacterStatsDataType stat) const
{
    // Sums the draws because a stat may be listed more than once: draws of 3 and -1 give 2. A stat
    // that was not drawn gives 0.
    int total = 0;
    for (const auto& [changed, amount] : drawn)
        total += changed == stat ? amount : 0;
    return total;
}

PopupBar StatChanges::Bar(CharacterStatsDataType stat) const
{
    // The value is read when the bar is made and so already includes the change. The change shown
    // is the amount drawn, not a difference measured on the stat.
    return {.title = std::string(engine::NameOf(stat)),
            .value = person->CharacterStatsData()->Get(stat),
            .change = static_cast<double>(Of(stat))};
}

Ref<MainCharacter> InteractionSteps::Player()
{
    return CharacterService::GET_MainCharacterData();
}

// The check shows its own popup, so a caller that gets true only has to stop. Mind that the
// outcome and the target swap places in the inner call.
bool InteractionSteps::DoneTooOften(InteractionType type, std::string_view targetUID, InteractionOutcomeType outcome)
{
    return Player()->CharacterActionsDoneData()->CheckIfActionDoneFrequentlyAndShowPopup(type, outcome, targetUID);
}

bool InteractionSteps::Pay(int64_t price)
{
    const bool paid = FinancesDataService().TakeMoneyFromCharacter(Player(), price, false);
    // A failed payment ends the interaction here, so the caller must stop on false and need not
    // close it again.
    if (!paid)
        Close();
    return paid;
}

// Answering no closes the interaction. After yes nothing is closed here, so onYes has to bring it
// to an end itself, for instance through Finish.
void InteractionSteps::Confirm(std::string title, std::string message, std::string icon, Action onYes,
                               engine::Object* parent)
{
    ConfirmDialogUI::AskWithHaptic({.Title = std::move(title),
                                    .Message = std::move(message),
                                    .icon = std::move(icon),
                                    .PositiveButtonClickAction = std::move(onYes),
                                    .NegativeButtonClickAction = Close},
                                   parent);
}

// The act is written into the player's own record, whoever else took part; the other side appears
// only as targetUID.
void InteractionSteps::RecordAction(InteractionType type, InteractionOutcomeType outcome, InteractWithType with,
                                    std::string_view targetUID)
{
    Player()->CharacterActionsDoneData()->SaveCharacterActionDone(type, with, outcome, targetUID, false);
}

void InteractionSteps::RecordActionWith(const Ref<TovrennaCharacter>& person, InteractionType type,
                                        InteractionOutcomeType outcome)
{
    RecordAction(type, outcome, InteractWithType::OtherCharacter, person->IdentityString());
}

// A lowering range is drawn as its amounts and then taken off: "-1 to -2" draws 1 to 2 and lowers by it.
int InteractionSteps::Draw(int from, int to)
{
    // For -1 and -2 this calls Next(1, 3), gets 1 or 2, and returns -1 or -2. The 1 is added
    // because Next leaves out its upper end. Two zeros also come this way and give 0.
    if (from <= 0 && to <= 0)
        return -SharedRandom().Next(std::min(-from, -to), std::max(-from, -to) + 1);
    // The ends may come in either order. A range across zero, such as -2 to 3, is drawn directly
    // as Next(-2, 4).
    return SharedRandom().Next(std::min(from, to), std::max(from, to) + 1);
}

StatChanges InteractionSteps::ChangeStats(const Ref<TovrennaCharacter>& person, const std::vector<StatDraw>& draws)
{
    // Builds the StatChanges in place, and its constructor does the drawing and applying.
    return {person, draws};
}

PopupBar InteractionSteps::ChangeRelationship(const Ref<TovrennaCharacter>& person, int change)
{
    const auto& relationship = person->CharacterRelationshipsData();
    // Applied before the bar is filled, so the bar's value is the new one, while its change is the
    // amount asked for.
    relationship->IncreaseRelationshipWithMainCharacter(change);
    return {.title = "Relationship",
            .value = relationship->RelationshipWithMainCharacterStat(),
            .change = static_cast<double>(change)};
}

namespace {

void EnqueueResultPopup(const InteractionResult& result)
{
    const auto popup =
        SupportPopup::Create(PopupType::SimplePopup, result.icon, result.title, PopupText(result.text, result.about));
    popup->SetProgressBars(result.bars);
    popup->SetTextLines(result.lines);
    popup->SetExecutableActionConsequence(result.onClosed);
    // Queued last, once the bars, lines and closing action are set. This only puts the popup in
    // line; ShowQueuedPopup is what opens the view.
    QueuesDispatcher::EnqueueSupportPopupQueue(popup);
}

} // namespace

// For results whose popup is opened by someone else later; the story line is written straight
// away.
void InteractionSteps::QueueResult(const InteractionResult& result)
{
    EnqueueResultPopup(result);
    WriteResultStory(result);
}

// The view is opened between queuing and writing, so here the story line is added only after the
// popup has been brought up.
void InteractionSteps::ShowResultThenWriteStory(const InteractionResult& result)
{
    EnqueueResultPopup(result);
    ShowQueuedPopup();
    WriteResultStory(result);
}

void InteractionSteps::WriteResultStory(const InteractionResult& result)
{
    // A result without a story of its own puts the popup's text into the storyline instead.
    const std::string& story = result.story.empty() ? result.text : result.story;
    MainStoryDataService().AddTextToStoryline(StoryText(story, result.about), result.icon, true);
}

void InteractionSteps::ShowQueuedPopup()
{
    SupportingMainPopupController().SetupControllerAndSpawnView();
}

// The usual ending for an interaction whose popup may wait in the queue. Stat changes and
// RecordAction belong before it, so that the refresh and the achievement check see them. Closing
// comes last and is included, so callers do not add their own.
void InteractionSteps::Finish(const InteractionResult& result)
{
    QueueResult(result);
    RefreshScreen();
    CheckAchievements();
    Close();
}

// Same ending as Finish, except that the popup is opened at once.
void InteractionSteps::FinishAndShow(const InteractionResult& result)
{
    ShowResultThenWriteStory(result);
    RefreshScreen();
    CheckAchievements();
    Close();
}

// Shows its notice without queuing it and, unlike a failed Pay, does not close the interaction.
void InteractionSteps::Refuse(std::string title, std::string text, std::string icon)
{
    SupportPopup().LoadAndShowSupportPopupInfo(std::move(title), std::move(text), std::move(icon));
}

void InteractionSteps::RefreshScreen()
{
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
}

void InteractionSteps::CheckAchievements()
{
    AchievementsService().CheckIfCompletedAnyAchievements();
}

// Concerns the views on screen, while Close below tells the interactions service. Neither ending
// calls this, so a caller that wants the views gone has to ask for it.
void InteractionSteps::CloseOpenViews()
{
    TovrennaEventsDispatcher::CloseAllOpenViews.Raise();
}

// Reached from a failed payment, a "no" in Confirm and both endings. It takes no arguments, which
// lets Confirm pass it directly as the button's action.
void InteractionSteps::Close()
{
    TovrennaEventsDispatcher::InteractionsService_OnClose.Raise();
}

} // namespace TOVRENNA_FILES::Scripts
