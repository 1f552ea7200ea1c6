#include "scripts/popups/life_events/love_popup_data_service.h"

#include "scripts/character/age_rules.h"
#include "scripts/character/services/character_love_data_service.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/interactions/interactions_service.h"
#include "scripts/interactions/people/intimacy.h"
#include "scripts/popups/life_events/life_event_kit.h"
#include "scripts/relationships/relationship_service.h"

namespace TOVRENNA_FILES::Scripts {

using namespace LifeEventKit;

namespace {

constexpr const char* HeartsIcon = "Icons/QuestionIcons/029-hearts";

// The wording as first written had slips of the shown text, put right here: a pronoun that opens a sentence stayed in
// lower case ("he asks you", "his name is"), and is {He} or {His}; row 1 doubled its "that" ("says that that you
// two"); row 3 put a comma before its "if" ("would like to know, if you will be"); and row 2's refusal had the
// possessive where the person belongs ("asked me to date with his"), which reads "asked me to date {him}".
constexpr Proposal DateProposals[] = {
    {"A {noun} named {name} wants to start dating you.",
     {"Date", "I started dating {name}.", "New Date", "Mwah mwah! Love is in the air."},
     {"No", "I didn't want to start dating {name}.", "Not for me", "Well, I think I'll pass."}},
    {"You encounter a {noun} named {name}, {he} says that you two will be a great match.",
     {"It's a match", "We are together now with {name}.", "Lovers", "We love each other!"},
     {"Not now", "{name} wanted to date me, but I rejected {him}.", "Not this time", "Perhaps some other time."}},
    {"You see a {noun} named {name}. {He} asks you to be dating {him}.",
     {"Date {him}", "We are lovers with {name}. It means something.", "Super excited for us",
      "We are like salt and pepper, like the moon and the tide!"},
     {"Nope", "{name} asked me to date {him}, but I said 'No'.", "Try again",
      "Hmm, I'm not really into love this time."}},
    {"While outside, you meet a {noun}. {His} name is {name}. {He} would like to know if you will be {his} loved one.",
     {"Agree", "While I was outside, I met a {noun} named {name}, and we went out. We are dating now.", "New Love!",
      "We are meant to be together."},
     {"Not interested", "Some {noun} named {name} wanted to date with me, but I was not interested.", "Oh well",
      "Well, let's just be friends or strangers."}},
};

// As with the dates, a pronoun that opens a sentence is {He} or {His}; and the slips of the shown text as first
// written are put right: row 2's refusal had the possessive where the person belongs ("asked me to have sex with
// his"), and row 3's question two spaces between "to" and "have".
constexpr Proposal HookUpProposals[] = {
    {"A {noun} named {name} wants to get freaky with you.",
     {"Do it"},
     {"No", "I didn't want to have sex with {name}."}},
    {"You encounter a {noun} named {name}, {he} says that if you can satisfy {him}, {he} would be grateful.",
     {"Hit it"},
     {"Oh no, no", "{name} wanted to have sex with me, but I rejected {him}."}},
    {"You see a {noun} named {name}. {He} shows you a hand gesture that you recognize as 'You and me = sex'.",
     {"Let's do it"},
     {"Nope", "{name} asked me to have sex with {him}, but I said 'No'."}},
    {"While outside, you meet a {noun}. {His} name is {name}. {He} would like to have some naughty fun with you.",
     {"Agree"},
     {"Not interested", "Some {noun} named {name} wanted to hook up with me, but I was not interested."}},
};

constexpr std::string_view TitlesWithoutCompany[] = {"child",
                                                     "college student",
                                                     "elementary school student",
                                                     "primary school student",
                                                     "middle school student",
                                                     "secondary school student",
                                                     "high school student"};

Person CreateCandidate(GenderType gender)
{
    const int age = SharedRandom().Next(AgeRules::AdultAge, 55);
    const auto place = Player()->CharacterCountryData();
    return RelationshipService().GetCharacterFromAgeAndRelationship(
        age, gender, gender == GenderType::Female ? RelationshipType::Girlfriend : RelationshipType::Boyfriend,
        place->CountryCode(), place->City());
}

GenderType GenderOfDate()
{
    if (Player()->CharacterPersonalData()->Sexuality() != engine::NameOf(SexualityType::Bisexual))
        return OtherGender(Player()->Gender());
    return SharedRandom().Next(2) == 1 ? GenderType::Female : GenderType::Male;
}

const char* WorkplaceLabel(const Person& candidate)
{
    const auto& occupation = candidate->CharacterOccupationData();
    return occupation && !engine::Has(TitlesWithoutCompany, engine::ToLower(occupation->OccupationTitle())) ? "Company:"
                                                                                                            : "";
}

// The age rule: the interaction starts through the one gate that every action passes, which lets it go only between
// two adults, and the start is raised as every other action's is.
void HaveSex(const Person& lover, bool mayRefuse)
{
    InteractionsService::Instance().StartInteraction(InteractionType::NPC_HaveSex, New<InteractionHaveSex>(mayRefuse),
                                                     lover);
}

} // namespace

LovePopupDataService::LovePopupDataService() : _characterInUse(New<TovrennaCharacter>()) {}

LovePopupDataService::~LovePopupDataService() = default;

void LovePopupDataService::AcceptDate() const
{
    CharacterLoveDataService love;
    // The dating app counts its own uses.
    if (!Globals().IS_COMING_FROM_ACTIONS_INTERACTION) {
        Globals().IS_DATE_OR_HOOKUP_ACTION_FROM_SERVICE = false;
        RecordSuccess(InteractionType::LoveAndFriends_DatingApp);
    }
    // The age rule: a date that the rule forbids does not begin, and so betrays nobody.
    if (love.Character_StartDating(Player(), _characterInUse, true))
        love.ShowPartnerBreakUpPopupIfCharacterCheatsWith(_characterInUse);
}

void LovePopupDataService::AcceptHookUp() const
{
    RecordSuccess(InteractionType::LoveAndFriends_HookupApp);
    HaveSex(_characterInUse, false);
}

// The age rule: the offers come to adults only, since the candidates are adult strangers and no romance pairs a minor
// with an adult.
void LovePopupDataService::LoadPopupData_NewDating()
{
    if (!AgeRules::IsAdult(Player()))
        return;
    _characterInUse = CreateCandidate(GenderOfDate());
    const Person& candidate = _characterInUse;
    Propose(candidate, SharedRandom().Pick(DateProposals),
            {.content = {.type = PopupType::Dating,
                         .scene = ActivityInteractionSceneType::AddNewFriend,
                         .theme = "Love\n" + candidate->FullName(),
                         .title = "Date Opportunity",
                         .icon = HeartsIcon},
             .workplaceLabel = WorkplaceLabel(candidate),
             .acceptedStats = {8, 0, 0, 2, 2},
             .acceptedIcon = HeartsIcon,
             .accept = [service = *this] { service.AcceptDate(); }});
}

void LovePopupDataService::LoadPopupData_HookUp()
{
    if (!AgeRules::IsAdult(Player()))
        return;
    _characterInUse = CreateCandidate(OtherGender(Player()->Gender()));
    const Person& candidate = _characterInUse;
    Propose(candidate, SharedRandom().Pick(HookUpProposals),
            {.content = {.type = PopupType::HookUp,
                         .scene = ActivityInteractionSceneType::HookUp,
                         .theme = "Hook Up\n" + candidate->FullName(),
                         .title = "Sex Opportunity",
                         .icon = "Icons/Interactions/icon_interaction_hookup"},
             .workplaceLabel = WorkplaceLabel(candidate),
             .acceptedStats = {8, 0, 0, 2, 2},
             .accept = [service = *this] { service.AcceptHookUp(); }});
}

// The age rule: a partner's wish reaches the player only when both are adults.
void LovePopupDataService::EnqueuePopupData_PartnerWantsToHaveSex(const Person& partner)
{
    if (!AgeRules::AreBothAdults(Player(), partner))
        return;
    const Ref<MainPopup> popup =
        Announce({.type = PopupType::HookUp,
                  .scene = ActivityInteractionSceneType::HookUp,
                  .theme = TovrennaUtilities::Instance.GetShowCorrectRelationshipTypeString(partner->RelationType()),
                  .title = "Sexy Time",
                  .text = About(partner, "Your {relation} {name} wants to have sex with you."),
                  .question = WhatAreYouGoingToDo,
                  .icon = "Icons/QuestionIcons/011-heart",
                  .scenario = StageScenarios::InteractionGeneralTwoCharactersFacingSides,
                  .character = partner},
                 {{.label = "Yes, Do it", .stats = {10, 0, 0, 0, 0}, .run = [partner] { HaveSex(partner, true); }},
                  {.label = "Not now", .stats = {3, 0, 0, 0, 0}}});
    const double yours = SharedRandom().Next(101);
    const double theirs = SharedRandom().Next(101);
    popup->SetProgressBars({{"Your Desire", yours}, {"Her Desire", theirs}});
}

} // namespace TOVRENNA_FILES::Scripts
