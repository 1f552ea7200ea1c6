#pragma once

#include "engine/core/text_table.h"
#include "scripts/interactions/catalogue/activity_entries.h"
#include "scripts/interactions/dispatch/interaction_rows.h"

namespace TOVRENNA_FILES::Scripts {

// How an activity is shown. Its menu entry gives the type, the title and the icon.
struct Staging {
    const CatalogueEntry& entry;
    const char* scenario;
    Gesture playerGesture;
    Gesture npcGesture;
};

// The road of everything that the player picks from a price list: the options, the yearly limit, the payment, the
// cutscene and the result. Each activity says which of the stage's figures it poses.
class PaidActivity : public OptionsInteraction {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override;
    void ContinueInteraction(const std::string& id) override;
    // The lesson or club that a child's parents pay for: the same checks and cutscene, and no money is taken.
    void ContinueInteractionParentsAllowed(const std::string& id) override;
    void CompleteAndResultInteraction() override;

protected:
    explicit PaidActivity(const Staging& staging);

    // The activity's name in the log, as "InteractionBar" for the bar.
    virtual std::string ClassName() const;

    // Changes the life, and says how. The icon is added here.
    virtual InteractionResult Outcome() = 0;

    // The action is recorded before its changes, unless the activity records it after them.
    virtual bool IsRecordedAfterOutcome() const { return false; }

    // The chosen option's price, as "$1,500".
    std::string PriceText() const;

    // "You've done Manicure for $25!", under the option's name.
    InteractionResult Receipt() const;

    // A drawn title, over the opening sentence and a drawn text. The opening has "{}" for the option.
    InteractionResult Tale(std::string_view opening, const engine::TextTable& titles,
                           const engine::TextTable& texts) const;

    // The chosen option as the popup handed it over, and its position in the activity's option table; empty and 0
    // until an option is chosen.
    std::string _idOfContent;
    int _indexOfContent = 0;

private:
    // What the log calls the activity once an option is chosen: "Bar", or the whole class name for some.
    std::string Label() const;

    // The chosen option, unless it was done too often this year; then the cutscene, once paid for.
    void GoOn(const std::string& id, bool isPaid);

    Staging staging;
};

// The dispatch row of an activity that is one line of a table. The line has a `staging` and outlives the run.
template <class Activity, class Line>
InteractionRow RowOf(const Line& line)
{
    return {line.staging.entry.Type, [&line](const InteractionRequest& request) {
                New<Activity>(line)->ExecuteInteractionWith(request.character);
            }};
}

} // namespace TOVRENNA_FILES::Scripts
