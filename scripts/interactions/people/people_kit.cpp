/*
 * Supplies the shared steps of actions on another person: chance draws on stats and relation,
 * dialogs, refusals, story lines and endings. An action usually asks first, and its button
 * callback then draws the answer, changes stats, writes the story and queues a result. Queued
 * results stay unseen until ShowQueuedPopup runs, as it does in ShowAndLeave, while refusals show
 * their popup directly. A refusal test that returns true has already told the player and taken its
 * cost, so the caller only has to stop.
 */
#include "scripts/interactions/people/people_kit.h"

#include "engine/core/lists.h"
#include "scripts/character/life/lines_of_life.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/parse_character_relationship_type_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/popups/queues_dispatcher.h"

namespace TOVRENNA_FILES::Scripts::PeopleKit {
namespace {

using Chance = ProbabilityAndRandomizerService;

double RelationOf(const Person& person)
{
    // The value is read from the other person's record, so it is their view of the player and not
    // the reverse.
    return person->CharacterRelationshipsData()->RelationshipWithMainCharacterStat();
}

Action WithHaptic(Action action)
{
    // The vibration comes before the action, and the action is moved into the new callback so that
    // it lives as long as the button does. It is called without a test for being set, so a button
    // that should do nothing needs an empty lambda, not an unset action.
    return [action = std::move(action)] {
        VibrationService::Instance().VibrateHaptic();
        action();
    };
}

} // namespace

bool Shows(const Person& person, CharacterStatsDataType stat)
{
    return Chance().GetRandomChanceBoolOutOf100TargetHigh(person->CharacterStatsData()->Get(stat));
}

bool Lacks(const Person& person, CharacterStatsDataType stat)
{
    // A separate draw from Shows, not its opposite: asked one after the other about the same stat,
    // both may succeed or both may fail.
    return Chance().GetRandomChanceBoolOutOf100TargetLow(person->CharacterStatsData()->Get(stat));
}

bool FeelsClose(const Person& person)
{
    return Chance().GetRandomChanceBoolOutOf100TargetHigh(RelationOf(person));
}

bool FeelsDistant(const Person& person)
{
    // Drawn apart from FeelsClose in the same way, so a false here does not mean that the person
    // feels close.
    return Chance().GetRandomChanceBoolOutOf100TargetLow(RelationOf(person));
}

PopupBar Affect(const Person& person, Range relation, Range happiness)
{
    // The bar comes from the relation change alone; the happiness change is not reported to the
    // caller. With {-5, -9} and {-3, -6}, the relation falls by 5 to 9 and happiness by 3 to 6.
    const PopupBar bar = Steps::ChangeRelationship(person, Steps::Draw(relation.from, relation.to));
    Steps::ChangeStats(person, {{Happiness, happiness.from, happiness.to}});
    return bar;
}

Cutscene SceneOf(const CatalogueEntry& entry, std::string_view scenario, const Person& person, Gesture player,
                 Gesture other)
{
    // Only the kiss scenario is replaced. The title, icon and both gestures stay as the caller
    // gave them.
    if (scenario == StageScenarios::InteractionKiss && !AgeRules::AreBothAdults(Player(), person))
        scenario = StageScenarios::InteractionGeneralTwoCharactersFacingSides;
    // The scenario is copied into a string of its own, so the scene does not depend on the text
    // behind the view that was passed in.
    return {.type = entry.Type,
            .title = entry.Title,
            .icon = entry.IconImg,
            .scenario = std::string(scenario),
            .with = person,
            .playerGesture = player,
            .npcGesture = other};
}

void Ask(std::string title, std::string message, Action onYes, std::string icon)
{
    // "No" is the second choice, so it vibrates like any other button before it closes the action.
    Choose(std::move(title), std::move(message), {"Yes", std::move(onYes)}, {"No", Steps::Close}, std::move(icon));
}

void Choose(std::string title, std::string message, Choice first, Choice second, std::string icon)
{
    // The first choice becomes the positive button and the second the negative one, so their order
    // decides which is which.
    ConfirmDialogUI::Ask({.Title = std::move(title),
                          .Message = std::move(message),
                          .icon = std::move(icon),
                          .PositiveButtonText = std::move(first.label),
                          .NegativeButtonText = std::move(second.label),
                          .PositiveButtonClickAction = WithHaptic(std::move(first.run)),
                          .NegativeButtonClickAction = WithHaptic(std::move(second.run))});
}

void Tell(std::string title, std::string message, Action onOk)
{
    ConfirmDialogUI::Ask({.Title = std::move(title),
                          .Message = std::move(message),
                          .PositiveButtonText = "Ok",
                          .NegativeButtonText = "",
                          .PositiveButtonClickAction = WithHaptic(std::move(onOk))});
}

void Write(std::string line, std::string icon)
{
    MainStoryDataService().AddTextToStoryline(std::move(line), std::move(icon), true);
}

void QueueOutcome(std::string title, std::string text, std::string icon, std::vector<PopupBar> bars,
                  InteractionType category)
{
    // This only adds to the queue; the caller must show it or leave it to whatever shows the queue
    // next.
    QueuesDispatcher::EnqueueSupportPopupQueue(SupportPopup::Create({.type = PopupType::ActivityPopup,
                                                                     .title = std::move(title),
                                                                     .text = std::move(text),
                                                                     .icon = std::move(icon),
                                                                     .interaction = category},
                                                                    std::move(bars)));
}

void Leave()
{
    Steps::RefreshScreen();
    Steps::CloseOpenViews();
    Steps::Close();
}

void ShowAndLeave()
{
    // The popup is shown before the screen is refreshed and the action closed. Callers queue their
    // result first, as this adds none.
    Steps::ShowQueuedPopup();
    Leave();
}

bool Declines(const Person& person, const engine::TextTable& excuses, const std::string& icon)
{
    // The one draw that decides. When it fails nothing has been changed or shown, and the caller
    // goes on.
    if (!FeelsDistant(person))
        return false;
    // The title through LinesOfLife, not at a bare uniform place: a decision in an issue, that a life's story tells no
    // line of a table twice while the table holds lines it has not told.
    const std::string title(LinesOfLife::Draw(Texts::InteractionSpendTime::SpendTimeDeclinedTitles));
    // Picked once and worded twice, so the popup and the story give the same excuse.
    const std::string excuse = SharedRandom().Pick(excuses);
    Steps::ChangeStats(Player(), {{Happiness, -1, -3}, {Kindness, -1, -2}});
    SupportPopup().LoadAndShowSupportPopupInfo(title, PopupText(excuse, person), icon);
    Write(StoryText(excuse, person), icon);
    Steps::Close();
    Steps::CloseOpenViews();
    Steps::RefreshScreen();
    return true;
}

void Rebuff(const Person& person, std::string title, std::string_view text)
{
    SupportPopup().LoadAndShowSupportPopupInfo(std::move(title), About(person, text));
    // A draw of 4 lowers the relation by 4. Nothing is written to the story and the action is not
    // closed here.
    Steps::ChangeRelationship(person, -Steps::Draw(3, 9));
}

bool RefusesAsStraight(const Person& person, std::string_view advance)
{
    // Sexuality is held as text, so it is compared with the name of the enum value. Both tests
    // must hold: a straight person of the other gender is not stopped here.
    if (person->Gender() != Player()->Gender() ||
        person->CharacterPersonalData()->Sexuality() != engine::NameOf(SexualityType::Heterosexual))
        return false;
    // With "kiss you" the text begins "{name} doesn't want to kiss you", and Rebuff fills in the
    // name and pronouns.
    Rebuff(person, person->IsMale() ? "Nahh man" : "Oh no",
           "{name} doesn't want to " + std::string(advance) + ". {He} said that {he} is straight.");
    return true;
}

bool RefusesAsTaken(const Person& person, std::string_view advance)
{
    Relations relations;
    const RelationshipType kind = person->RelationType();
    // The player's own partner is let through first, since a spouse counts as attached too and
    // would otherwise refuse for being married to the player.
    if (relations.IsCharacter_MyPartner(kind) || relations.IsCharacter_MyIntimatePartner(kind) || !IsAttached(person))
        return false;
    RebuffAsTaken(person, advance);
    return true;
}

void RebuffAsTaken(const Person& person, std::string_view advance)
{
    // Makes no test of its own, so a caller must already know that the person is taken.
    Rebuff(person, "Sorry",
           "{name} doesn't want to " + std::string(advance) + " because they are in relationship already.");
}

bool IsAttached(const Person& person)
{
    using enum MaritalStatusType;
    // Only these three statuses count as attached; someone Single or Divorced does not.
    return engine::IsOneOf(person->CharacterLoveData()->MaritalStatus(), {InRelationship, Engaged, Married});
}

} // namespace TOVRENNA_FILES::Scripts::PeopleKit
