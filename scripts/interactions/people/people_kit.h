#pragma once

#include "engine/core/text_table.h"
#include "scripts/character/age_rules.h"
#include "scripts/content/interaction_data_texts.h"
#include "scripts/interactions/catalogue/people_entries.h"
#include "scripts/interactions/dispatch/interaction_rows.h"
#include "scripts/popups/life_events/life_event_kit.h"

// What the actions on another person are built from.
namespace TOVRENNA_FILES::Scripts::PeopleKit {

using Entries = InteractionsConstantDataOtherCharacter;
using Outcome = InteractionOutcomeType;
using Steps = InteractionSteps;
using Texts = InteractionDataTexts;
using LifeEventKit::About;
using LifeEventKit::Person;
using LifeEventKit::Player;
using enum CharacterStatsDataType;

// Chances, drawn anew at each call: the higher a stat, the likelier it shows and the less likely it is lacking.
bool Shows(const Person& person, CharacterStatsDataType stat);
bool Lacks(const Person& person, CharacterStatsDataType stat);

// The same two on what the person thinks of the player.
bool FeelsClose(const Person& person);
bool FeelsDistant(const Person& person);

// Moves the person's relation and then their happiness, each by a draw, and gives the bar "Relationship".
struct Range {
    int from;
    int to;
};
PopupBar Affect(const Person& person, Range relation, Range happiness);

constexpr Outcome OutcomeOf(bool isSuccess)
{
    return isSuccess ? Outcome::Success : Outcome::Fail;
}

// The scene of a menu entry. The close-up of a kiss is kept for two adults, whatever they do in it: being aggressive
// and a compliment are staged in the kiss scene too, and with a child or a teenager in it that close-up would show two
// people kissing where one of them is under 18, which the game's age rule never shows, over what the action would
// stage. So below 18 on either side they stand face to face instead.
Cutscene SceneOf(const CatalogueEntry& entry, std::string_view scenario, const Person& person, Gesture player,
                 Gesture other);

// Dialogs: a yes-or-no question whose "No" closes the action, a choice of two, and a report with "Ok". Each is the
// confirm dialog in the template that fits it ("SupportPopup2Buttons", "SupportPopup1Buttons"), which the dialog makes
// and destroys itself at the top of the views: the engine's stacking in place of a template object that the action
// would place under the asking screen's transform and destroy at its end.
void Ask(std::string title, std::string message, Action onYes, std::string icon = {});
struct Choice {
    std::string label;
    Action run;
};
void Choose(std::string title, std::string message, Choice first, Choice second, std::string icon = {});
void Tell(std::string title, std::string message, Action onOk);

// Writes a story line, which saves the life.
void Write(std::string line, std::string icon = {});

// Queues a result whose words are final.
void QueueOutcome(std::string title, std::string text, std::string icon, std::vector<PopupBar> bars = {},
                  InteractionType category = InteractionType::None);

// Ends the action on a bare main screen, with or without the head of the popup queue over it.
void Leave();
void ShowAndLeave();

// The person is not in the mood, by a draw on the relation. When true, the player is told and the action is over.
bool Declines(const Person& person, const engine::TextTable& excuses, const std::string& icon);

// Refusals of an advance, which cost the player some of the relation. The advance reads "kiss you".
void Rebuff(const Person& person, std::string title, std::string_view text);
bool RefusesAsStraight(const Person& person, std::string_view advance);
bool RefusesAsTaken(const Person& person, std::string_view advance);
void RebuffAsTaken(const Person& person, std::string_view advance);
bool IsAttached(const Person& person);

} // namespace TOVRENNA_FILES::Scripts::PeopleKit
