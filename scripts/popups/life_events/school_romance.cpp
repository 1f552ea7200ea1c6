/*
 * Offers the player a first kiss or a first school dance with a classmate who likes them, and
 * applies the answer. A readiness check must run first: it picks the classmate and keeps it in the
 * scenario, and the show method then builds a popup whose accepting answer carries a copy of that
 * scenario. Accepting raises relationship, happiness and health, then queues a result, adds it to
 * the story and opens it. The declining answer's code only marks the offer as had, which accepting
 * does too. Both scenarios share the helpers at the top, so a change there reaches kiss and dance
 * alike.
 */
#include "scripts/popups/life_events/school_romance.h"

#include "scripts/character/life/lines_of_life.h"
#include "scripts/character/services/character_love_data_service.h"
#include "scripts/foundation/content/general_texts_data.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/popups/life_events/life_event_kit.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/popups/supporting_main_popup.h"

namespace TOVRENNA_FILES::Scripts {

using namespace LifeEventKit;

namespace {

using KissTexts = GeneralTextsData::Data::ActInteraction_Kiss;

constexpr const char* KissIcon = "Icons/Other/Icon_kiss";
constexpr const char* DanceIcon = "Icons/QuestionIcons/159-dancer";

// A line is taken from here with a plain Pick, and About fills {boy} and {fullName} from the
// classmate when the popup is built.
constexpr const char* KissOffers[] = {
    "You have a chance to kiss a {boy} from your class named {fullName}.",
    "You might get the chance to kiss {fullName}, the {boy} from your class.",
    "A moment to kiss {fullName}, your classmate, could be on the horizon.",
    "{fullName}, the {boy} from your class, is within reach for a kiss.",
    "It looks like you could share a kiss with {fullName}, your classmate.",
    // "a chance", put right from "There’s an chance to kiss".
    "There’s a chance to kiss {fullName}, the {boy} from your class.",
    "You may soon find yourself kissing {fullName}, your classmate.",
    "A chance to kiss {fullName}, the {boy} from your class, is here.",
};

constexpr const char* DanceOffers[] = {
    "Here is a chance for you to go on your first school dance with a {boy} named {fullName}.",
    "You’ve got a chance to attend your first school dance with {fullName}.",
    "{fullName} might just be your date for your very first school dance.",
    "Here’s an opportunity to experience your first school dance with {fullName}.",
    "Your first school dance could be with a {boy} from your class, {fullName}!",
    "Get ready! {fullName} might be the one to take you to your first school dance.",
    "A special moment awaits: your first school dance with {fullName}.",
    "It looks like your first school dance could be with {fullName}.",
    "You might share your first school dance with {fullName}! How exciting!",
};

// Sets the fields both offers have in common, so the dance also goes out with the FirstKiss type
// and scene. Callers give the theme, title, text and icon; a question, character or stats set by
// them would be overwritten here.
void Offer(const Person& classmate, PopupContent content, PopupAnswer accept, PopupAnswer decline)
{
    content.type = PopupType::FirstKiss;
    content.scene = ActivityInteractionSceneType::FirstKiss;
    content.question = WhatDoYouDo;
    content.scenario = StageScenarios::InteractionGeneralTwoCharactersFacingSides;
    content.character = classmate;
    accept.stats = {18, 0, 0, 2, 2};
    decline.stats = {-1, 0, -1, 0, 0};
    // The content is moved away here, but classmate is the caller's own reference and can still be
    // read for the bars.
    Announce(std::move(content), {accept, decline})->SetProgressBars(LooksAndIntellect(classmate));
}

void RecordKiss(const Person& classmate, InteractionOutcomeType outcome)
{
    Player()->CharacterActionsDoneData()->SaveCharacterActionDone(
        InteractionType::NPC_Kiss, InteractWithType::OtherCharacter, outcome, classmate->IdentityString(), false);
}

// The result is queued, the story told, and only then is the result opened.
void TellResult(const char* icon, std::string title, const std::string& text, const char* storyIcon,
                std::vector<PopupBar> bars = {})
{
    // The text is needed again for the story below, so it is not moved, while the title and bars
    // are, because nothing reads them afterwards. Dance results go out as NPC_Kiss interactions
    // too, since both scenarios end here.
    QueuesDispatcher::EnqueueSupportPopupQueue(SupportPopup::Create({.type = PopupType::ActivityPopup,
                                                                     .title = std::move(title),
                                                                     .text = text,
                                                                     .icon = icon,
                                                                     .interaction = InteractionType::NPC_Kiss},
                                                                    std::move(bars)));
    MainStoryDataService().AddTextToStoryline(text, storyIcon, true);
    SupportingMainPopupController().SetupControllerAndSpawnView();
}

// Puts the person into a line in one of two ways. For a stranger, teacher or professor the first
// name alone replaces the placeholder; for others the relation and the name go in together. The
// type only chooses between the two, as the relation word itself is read from the character
// through About.
std::string FillRelationship(RelationshipType type, const Person& character, std::string_view text)
{
    using enum RelationshipType;
    // The longer "my relationship" is replaced before the bare word. With Emily, "my relationship
    // smiled" becomes "Emily smiled"; the other order would give "my Emily smiled" and leave
    // nothing for the longer match.
    constexpr std::string_view Placeholder = "relationship";
    // A slip in the shown text put right: someone named by the first name alone is "Emily", not "my Emily, Emily".
    if (engine::IsOneOf(type, {Stranger, Teacher, Professor}))
        return engine::Replace(engine::Replace(text, "my relationship", character->FirstName()), Placeholder,
                               character->FirstName());
    // A line that begins with the placeholder needs a capital: with the label "classmate",
    // "relationship smiled at me" has to start with "Classmate". A placeholder later in the line
    // keeps its small letter.
    std::string naming = About(character, "{relation}");
    if (text.starts_with(Placeholder))
        naming = TovrennaUtilities::CapitalizeFirstLetter(naming);
    // A slip in the shown text put right: a name set after its label closes with a comma where the sentence goes on,
    // "my classmate, Ada, and I kissed", not "my classmate, Ada and I kissed".
    return TovrennaUtilities::NameAfterLabel(text, Placeholder, naming, character->FirstName());
}

// The words of a kiss are drawn through LinesOfLife, not at a bare uniform place: the decision that a life's story does
// not tell a line twice while its table holds lines untold, made after a first kiss was written twice in a row. The
// bare word "relationship" is these lines' placeholder, so for the draw it is marked as one; otherwise no line would
// ever be found told, since the story holds it with the classmate named.
std::string DrawKissText(const engine::TextTable& texts, const Person& classmate)
{
    // Holds the same lines in the same order as texts, so a place found in one is valid in the
    // other.
    engine::TextTable marked;
    marked.reserve(texts.size());
    for (const std::string& text : texts)
        marked.push_back(engine::Replace(text, "relationship", "{relationship}"));
    // Draw has to return a reference into marked itself, as subtracting the start of the table
    // turns its address into an index: the third line gives 2, and texts[2] is filled. The
    // unmarked line is used because FillRelationship tests for the bare word at the start, and
    // "{relationship}" begins with a brace.
    const size_t drawn = &LinesOfLife::Draw(marked) - marked.data();
    return FillRelationship(classmate->RelationType(), classmate, texts[drawn]);
}

// The classmate chosen by either readiness check, or none.
Person ChooseAdmirer()
{
    // Affection is tested before one is chosen, so classmates who don't care for the player can't
    // use up the choice: if one of twenty likes the player, that one is found.
    return AnyOf(engine::Where(Classmates(OtherGender(Player()->Gender())), [](const Person& person) {
        return CharacterLoveDataService().CheckIfCharacterHasAffectionToPlayer(person);
    }));
}

// Both are happier, healthier and closer.
void ShareMoment(const Person& classmate, const char* icon, std::string title, const std::string& text)
{
    classmate->CharacterRelationshipsData()->IncreaseRelationshipWithMainCharacter(SharedRandom().Next(10, 15));
    // The classmate and the player get separate draws, so their gains can differ. Player() is
    // turned into a Person because a braced list in a loop needs one element type.
    for (const Person& person : {classmate, Person(Player())}) {
        person->CharacterStatsData()->IncreaseHappiness(SharedRandom().Next(1, 5));
        person->CharacterStatsData()->IncreaseHealth(SharedRandom().Next(1, 5));
    }
    TellResult(icon, std::move(title), text, icon);
}

// The classmate says no.
void BeTurnedDown(const Person& classmate, const char* icon, const char* barTitle)
{
    const std::string title = SharedRandom().Pick(KissTexts::Kiss_FailTitles);
    const std::string text = DrawKissText(KissTexts::Kiss_FailTexts, classmate);
    // One draw counts twice: at 3, the relationship and the classmate's happiness are both lowered
    // by 3. The player's loss is drawn separately.
    const int awkwardness = SharedRandom().Next(1, 5);
    classmate->CharacterRelationshipsData()->DecreaseRelationshipWithMainCharacter(awkwardness);
    classmate->CharacterStatsData()->DecreaseHappiness(awkwardness);
    Player()->CharacterStatsData()->DecreaseHappiness(SharedRandom().Next(1, 5));

    // The bar's value is a fresh draw, not linked to the losses above. The cast is needed because
    // braces do not let an int result narrow to double.
    const std::vector<PopupBar> bars{{barTitle, double(SharedRandom().Next(1, 100))}};
    // The popup shows the caller's icon, but the story line takes the kiss interaction icon in
    // either scenario.
    TellResult(icon, title, text, "Icons/Interactions/icon_interaction_kiss", std::move(bars));
}

} // namespace

// Starts with a blank character instead of a null one, since showing the offer reads the name
// without a check.
FirstKissScenario::FirstKissScenario() : _characterToUse(New<TovrennaCharacter>()) {}

bool FirstKissScenario::CheckIfFirstKissScenarioReady()
{
    const Person admirer = ChooseAdmirer();
    if (!admirer)
        return false;
    // Stored only on success, so a failed check leaves the earlier classmate, or the blank one, in
    // place. Callers must go by the returned value.
    _characterToUse = admirer;
    return true;
}

std::string FirstKissScenario::ProcessReadyTextWithRelationshipTypeAndName(RelationshipType type,
                                                                           const Ref<TovrennaCharacter>& character,
                                                                           std::string_view text)
{
    return FillRelationship(type, character, text);
}

FirstSchoolDanceScenario::FirstSchoolDanceScenario() : _characterToUse(New<TovrennaCharacter>()) {}

bool FirstSchoolDanceScenario::CheckIfFirstDanceScenarioReady()
{
    const Person admirer = ChooseAdmirer();
    if (!admirer)
        return false;
    _characterToUse = admirer;
    return true;
}

std::string FirstSchoolDanceScenario::ProcessReadyTextWithRelationshipTypeAndName(
    RelationshipType type, const Ref<TovrennaCharacter>& character, std::string_view text)
{
    return FillRelationship(type, character, text);
}

// The story lines are filled now, while the answers' code runs when the player chooses. The
// accepting answer captures the whole scenario by value, so it keeps this classmate even if the
// object is destroyed or checked again in the meantime. The declining one is a static method and
// needs no object.
void FirstKissScenario::ShowPopupDataFirstKiss() const
{
    Offer(_characterToUse,
          {.theme = "Classmate\n" + _characterToUse->FullName(),
           .title = "First Kiss",
           .text = About(_characterToUse, SharedRandom().Pick(KissOffers)),
           .icon = KissIcon},
          {.label = "Kiss",
           .consequence = About(_characterToUse, "I had my first kiss with {fullName}."),
           .run = [*this] { ExecuteInteractionPositive(); }},
          {.label = "Don't kiss",
           .consequence = About(_characterToUse, "I didn't want to have my first kiss with {fullName}."),
           .run = ExecuteInteractionNegative});
}

// The act is recorded and the offer marked as had before ShareMoment, which ends by opening the
// result.
void FirstKissScenario::ExecuteInteractionPositive() const
{
    RecordKiss(_characterToUse, InteractionOutcomeType::Success);
    Player()->CharacterPersonalData()->SetHadFirstKissOffer(true);
    const std::string title = SharedRandom().Pick(KissTexts::Kiss_SuccessTitles);
    ShareMoment(_characterToUse, KissIcon, title, DrawKissText(KissTexts::Kiss_SuccessTexts, _characterToUse));
}

// Saying no uses up the offer as well, through the same flag that a yes sets.
void FirstKissScenario::ExecuteInteractionNegative()
{
    Player()->CharacterPersonalData()->SetHadFirstKissOffer(true);
}

// Takes the losses of a refusal and shows a "Pleasure" bar, leaving the first-kiss flag as it was.
void FirstKissScenario::ExecuteInteractionNegativeOld() const
{
    BeTurnedDown(_characterToUse, KissIcon, "Pleasure");
}

// Built like the kiss offer, but the accepting label also goes through About, as it holds {him}.
void FirstSchoolDanceScenario::ShowPopupDataFirstSchoolDance() const
{
    Offer(_characterToUse,
          {.theme = "School\n" + _characterToUse->FullName(),
           .title = "School Dance",
           .text = About(_characterToUse, SharedRandom().Pick(DanceOffers)),
           .icon = DanceIcon},
          {.label = About(_characterToUse, "Ask {him} to go with me"),
           .consequence =
               About(_characterToUse, "I invited {fullName} to go with me on a school dance. We had a lot of fun."),
           .run = [*this] { ExecuteInteractionPositive(); }},
          {.label = "Go alone",
           .consequence =
               About(_characterToUse,
                     "I didn't want to invite {fullName} to go on a school dance with me so I went there alone."),
           .run = ExecuteInteractionNegative});
}

// The gains are those of the kiss, but no kiss is recorded, and the title and text are fixed
// instead of drawn.
void FirstSchoolDanceScenario::ExecuteInteractionPositive() const
{
    Player()->CharacterPersonalData()->SetHadFirstSchoolDanceOffer(true);
    ShareMoment(_characterToUse, DanceIcon, "First Dance", "This was amazing!");
}

void FirstSchoolDanceScenario::ExecuteInteractionNegative()
{
    Player()->CharacterPersonalData()->SetHadFirstSchoolDanceOffer(true);
}

// Records a failed kiss, then uses the kiss's refusal titles and texts with the dance icon and a
// "Fun" bar. The dance flag is not touched.
void FirstSchoolDanceScenario::ExecuteInteractionNegativeOld() const
{
    RecordKiss(_characterToUse, InteractionOutcomeType::Fail);
    BeTurnedDown(_characterToUse, DanceIcon, "Fun");
}

} // namespace TOVRENNA_FILES::Scripts
