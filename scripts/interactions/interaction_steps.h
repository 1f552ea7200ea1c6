#pragma once

#include "scripts/foundation/records/person_types.h"
#include "scripts/popups/model/popups.h"

namespace engine {
class Object;
}

namespace TOVRENNA_FILES::Scripts {

class CharacterStatsData;
class MainCharacter;

// A change by a whole number from one bound to the other, both included: {Happiness, 1, 3}, {Health, -1, -2}.
struct StatDraw {
    CharacterStatsDataType stat;
    int from;
    int to;
};

// What was drawn for a person's stats, even where 0 or 100 let less of it through.
class StatChanges {
public:
    // Draws them all in order, then applies them.
    StatChanges(Ref<TovrennaCharacter> person, const std::vector<StatDraw>& draws);

    int Of(CharacterStatsDataType stat) const;

    // The stat's name, its value now, and its change.
    PopupBar Bar(CharacterStatsDataType stat) const;

private:
    Ref<TovrennaCharacter> person;
    std::vector<std::pair<CharacterStatsDataType, int>> drawn;
};

// How an action ended. Name only the members that matter, in this order.
struct InteractionResult {
    std::string title;

    // Both may hold placeholders such as "$_You_I". Without a story, the text is also the story line.
    std::string text;
    std::string story;
    std::string icon;

    // Whose name and pronouns fill the placeholders.
    Ref<TovrennaCharacter> about;
    std::vector<PopupBar> bars;
    std::vector<PopupLine> lines;
    Action onClosed;
};

// The steps that actions share. An interaction inherits them; a service calls `InteractionSteps::Pay(fee)`.
class InteractionSteps {
public:
    static Ref<MainCharacter> Player();

    // True, with "Not Yet!", when the player has done it too often this year. No target means any.
    static bool DoneTooOften(InteractionType type, std::string_view targetUID = "",
                             InteractionOutcomeType outcome = InteractionOutcomeType::Success);

    // False when the money is lacking: the player has been told, and the action is closed.
    static bool Pay(int64_t price);

    // A yes-or-no question; either answer is felt. "No" closes the action. Under a parent, the screen the action was
    // chosen on, the question goes when that screen does; without one it stands at the top level.
    static void Confirm(std::string title, std::string message, std::string icon, Action onYes,
                        engine::Object* parent = nullptr);

    // Logs the action for the yearly limits and the achievements. The story line that follows saves it.
    static void RecordAction(InteractionType type, InteractionOutcomeType outcome = InteractionOutcomeType::Success,
                             InteractWithType with = InteractWithType::None, std::string_view targetUID = "");
    static void RecordActionWith(const Ref<TovrennaCharacter>& person, InteractionType type,
                                 InteractionOutcomeType outcome = InteractionOutcomeType::Success);

    // A whole number from one bound to the other, both included. Two bounds that are not positive give a loss.
    static int Draw(int from, int to);
    // Moves one stat through its own increase, or its decrease for a negative amount, within 0 to 100.
    static void ChangeStat(CharacterStatsData& stats, CharacterStatsDataType stat, double amount);
    static StatChanges ChangeStats(const Ref<TovrennaCharacter>& person, const std::vector<StatDraw>& draws);

    // Moves what the person thinks of the player, and gives the bar "Relationship".
    static PopupBar ChangeRelationship(const Ref<TovrennaCharacter>& person, int change);

    // Queues the result popup, for the cutscene to show as it hides, and writes the story line, which saves the life.
    static void QueueResult(const InteractionResult& result);
    static void ShowQueuedPopup();

    // Shows the result popup at once and only then writes the story line, which saves the life.
    static void ShowResultThenWriteStory(const InteractionResult& result);

    // The usual ends. After a cutscene: QueueResult, RefreshScreen, CheckAchievements, Close.
    // Without one, the result is shown as soon as it is queued, before its story line is written.
    static void Finish(const InteractionResult& result);
    static void FinishAndShow(const InteractionResult& result);

    // Shows why the action cannot go on, and stops there: nothing has changed, and the next action takes its place.
    // It raises no InteractionsService_OnClose: every action that refuses this way (a missing item, recording, agent,
    // project, injury or house, an age or a country's rule) shows its notice and stops, so the dispatcher's object
    // stays and serves the next action. A refusal that closes the action (one drawn against the relation, or money
    // lacking) closes it at its own site.
    static void Refuse(std::string title, std::string text, std::string icon = {});

    static void RefreshScreen();
    static void CheckAchievements();
    static void CloseOpenViews();
    static void Close();

private:
    static void WriteResultStory(const InteractionResult& result);
};

} // namespace TOVRENNA_FILES::Scripts
