/*
 * Builds the popups in which a partner, a spouse or a friend leaves the player. Breakup, divorce
 * and the end of a friendship each describe themselves as a Parting, and AnnounceParting fills in
 * the texts, decides in advance whether pleading will help, and queues the popup. It hands that
 * decision back so that the follow-up messages match it. A partner who leaves over cheating takes
 * a separate path with a single answer and no plea, where the relationship is ended by the popup's
 * own callback.
 */
#include "scripts/popups/life_events/relationship_over_popup_data_service.h"

#include "scripts/character/services/character_precondition_service.h"
#include "scripts/foundation/content/general_texts_data.h"
#include "scripts/foundation/parse_character_relationship_type_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/popups/life_events/life_event_kit.h"
#include "scripts/relationships/relationship_service.h"

namespace TOVRENNA_FILES::Scripts {

using namespace LifeEventKit;

namespace {

using Chance = ProbabilityAndRandomizerService;
using Texts = GeneralTextsData::Data;
using enum PreconditionRequiredType;

constexpr const char* HeartbreakIcon = "Icons/QuestionIcons/012-heartbreak";

// One way of being left. The texts are patterns for About; the reason follows the question and the accepting line.
// They read as plain English: "asked {him} to change {his} mind".
struct Parting {
    // Callers set the type, scene, theme, title and icon. The text, question, scenario and
    // character are filled in by AnnounceParting.
    PopupContent content;
    // This becomes the main text of the popup, ahead of the reason. The question put to the player
    // is the same for every parting.
    const char* question;
    // Its action is left empty by callers, because AnnounceParting sets it from the ending
    // function below.
    PopupAnswer accept;
    // Its consequence describes a plea that works, and is swapped for the line below when it
    // doesn't.
    PopupAnswer plead;
    const char* pleadedInVain;
    // Carries out the parting. It runs when the player accepts, and also after a plea that fails.
    void (*end)(const Person&);
};

// The queued popup together with the decision already taken: when the person insists, pleading
// changes nothing.
struct Ultimatum {
    Ref<MainPopup> popup;
    bool insists;
};

// The result is a clause in lower case that starts with the pronoun, made to follow "He said that"
// or "She said that".
std::string DrawReason(const Person& person, const engine::TextTable& reasons)
{
    return About(person, "{he} ") + std::string(SharedRandom().Pick(reasons));
}

Ultimatum AnnounceParting(const Person& person, const std::string& reason, Parting parting)
{
    const auto player = Player()->CharacterStatsData();
    // Any one of the three rolls is enough: the player's low athleticism, the player's poor looks,
    // or the other person's low loyalty. They are made once, before the popup is queued, so the
    // outcome is fixed by the time the player reads it.
    const bool insists = Chance().GetRandomChanceBoolOutOf100TargetLow(player->Athleticism()) ||
                         Chance().GetRandomChanceBoolOutOf100TargetLow(player->Looks()) ||
                         Chance().GetRandomChanceBoolOutOf100TargetLow(person->CharacterStatsData()->Loyalty());
    const std::string because = About(person, " {He} said that ") + reason;

    // The parting was passed by value, so its parts can be completed in place without touching the
    // caller's texts.
    auto& [content, question, accept, plead, pleadedInVain, end] = parting;
    // A spouse is a husband or a wife by gender.
    const auto about = [&](std::string_view pattern) {
        // The spouse's word goes in first and About fills the rest: for a woman, "Your {spouse},
        // {name}" becomes "Your wife, {name}" and then gets her name.
        return About(person, engine::Replace(pattern, "{spouse}", person->IsMale() ? "husband" : "wife"));
    };
    content.text = about(question) + because;
    content.question = WhatAreYouGoingToDo;
    content.scenario = StageScenarios::InteractionGeneralTwoCharactersFacingSides;
    content.character = person;
    accept.consequence = about(accept.consequence) + because;
    // The bound action keeps its own reference to the person, as it runs long after this method
    // has returned.
    accept.run = std::bind_front(end, person);
    plead.label = about(plead.label);
    plead.consequence = about(insists ? pleadedInVain : plead.consequence);
    // A failed plea ends the relationship just as accepting does, but keeps the plea's own stats:
    // in a breakup it costs 1 in the first stat where accepting costs 18. A plea that works has no
    // action, so the relationship stays as it is.
    if (insists)
        plead.run = accept.run;

    const Ref<MainPopup> popup = Announce(content, {accept, plead});
    popup->SetNameGeneratedForQuestion(person->FirstName());
    return {popup, insists};
}

// Each pair follows the order of the answers, accepting first and pleading second. When the person
// insists, the second repeats the first. Otherwise a breakup pairs "Broke up" with "Last chance",
// and the reprieve text goes with the latter.
void AddFollowUps(const Ultimatum& ultimatum, const std::string& title, const std::string& text, const char* icon,
                  const char* reprieve)
{
    ultimatum.popup->SetSupportPopupData(true, {title, ultimatum.insists ? title : "Last chance"},
                                         {text, ultimatum.insists ? text : reprieve}, {icon, ""});
}

void BreakUp(const Person& partner)
{
    RelationshipService().Character_LoveRelationshipOverWith(partner, true);
}

// Without a house of their own, the player moves back in with the parents.
void Divorce(const Person& spouse)
{
    BreakUp(spouse);
    // All three conditions are taken away without asking which of them applied, so the spouse's
    // gender needs no check.
    for (const PreconditionRequiredType lost : {Cond_beMarried, Cond_haveGirlfriend, Cond_haveBoyfriend})
        CharacterPreconditionService().RemovePreconditionOfCharacter(Player(), lost, false);
    if (!Player()->CharacterPropertyData()->HasPurchasedAnyHouse())
        Player()->CharacterParentsData()->SetIsMovedOutFromParentsHouse(false);
}

void Unfriend(const Person& person)
{
    // This has to precede the search below, or the person just lost could still be counted as a
    // friend.
    RelationshipService().Character_Unfriend(person);
    const auto isFriend = [](const Person& known) {
        return known->IsAlive() && known->RelationType() == RelationshipType::Friend;
    };
    // The condition goes only when no living friend is left. With two friends, one of them dead,
    // losing the living one removes it.
    if (std::ranges::none_of(Player()->RelationshipsList(), isFriend))
        CharacterPreconditionService().RemovePreconditionOfCharacter(Player(), Cond_haveFriend, false);
    // The closing message is shown from here, so accepting and pleading in vain both bring it up
    // without any follow-up data on the popup.
    SupportPopup().LoadAndShowSupportPopupInfo("Friendship Over", "We are not friends anymore");
}

// Wording for a partner who leaves: the popup's title, then a phrase to follow "is" in the popup's
// text, and one in the past tense for the story line.
struct Walkout {
    const char* title;
    const char* doing;
    const char* done;
};

// An engagement is tested first and a marriage next. Any other relation takes the title "Break
// Up".
Walkout WalkoutOf(RelationshipType relation)
{
    Relations relations;
    if (relations.IsCharacter_MyPartnerFiance(relation))
        return {"Stop Engagement", "stopping the engagement", "stopped the engagement"};
    if (relations.IsCharacter_MyPartnerHusbandWife(relation))
        return {"Divorce", "divorcing", "divorced"};
    return {"Break Up", relations.IsCharacter_MyPartnerBoyfriendGirlfriend(relation) ? "breaking up" : "break up",
            "broke up"};
}

} // namespace

void RelationshipOverPopupDataService::LoadPopupData_BreakUpPartner(const Person& characterToUse)
{
    if (!characterToUse)
        return;
    const Ultimatum ultimatum = AnnounceParting(
        characterToUse, DrawReason(characterToUse, Texts::Relationship_Breakup::BreakupReasons),
        {.content = {.type = PopupType::RelationshipOver,
                     .scene = ActivityInteractionSceneType::RelationshipOver,
                     .theme = "Partner",
                     .title = "Breakup",
                     .icon = HeartbreakIcon},
         .question = "Your {boy}friend, {name} wants to break up with you.",
         .accept = {"Break up", "I broke up with my {boy}friend, {name}.", {-18, 0, 0, 2, 2}},
         .plead = {"Ask {him} to stay",
                   "My {boy}friend, {name} wanted to break up with me, but I asked {him} to stay. {He} agreed.",
                   {-1, 0, -1, 0, 0}},
         .pleadedInVain =
             "My {boy}friend, {name} wanted to break up with me and I asked {him} to stay. {He} said that we are breaking up anyway.",
         .end = BreakUp});
    // The follow-ups can be added only now, because they need both the popup and the decision that
    // AnnounceParting returned.
    AddFollowUps(ultimatum, "Broke up", About(characterToUse, "I broke up with my {boy}friend."), HeartbreakIcon,
                 "OK we can still be together");
}

void RelationshipOverPopupDataService::LoadPopupData_DivorcePartner(const Person& characterToUse)
{
    if (!characterToUse)
        return;
    const Ultimatum ultimatum = AnnounceParting(
        characterToUse, DrawReason(characterToUse, Texts::Relationship_Divorce::BreakupReasons),
        {.content = {.type = PopupType::Divorce,
                     .scene = ActivityInteractionSceneType::Divorce,
                     .theme = "Partner",
                     .title = "Divorce",
                     .icon = HeartbreakIcon},
         .question = "Your {spouse}, {name} wants to divorce with you.",
         .accept = {"Divorce", "Me and my partner, {name} have divorced.", {-28, 0, 0, 2, 2}},
         // The two pleading lines say "wanted to divorce me", where they had the slip "wanted to divorce with me".
         .plead = {"Ask {him} to stay",
                   "My {spouse}, {name} wanted to divorce me, but I asked {him} to stay. {He} gave me the last chance.",
                   {5, 0, -1, 0, 0}},
         .pleadedInVain =
             "My {spouse}, {name} wanted to divorce me and I asked {him} to stay. {He} said that we are divorcing anyway.",
         .end = Divorce});
    // The accepting answer's icon is empty here, where a breakup shows the heartbreak icon again.
    AddFollowUps(ultimatum, "Divorced", "We have divorced", "", "Alright, alright");
    ultimatum.popup->SetPreconditionsRequired({Cond_havePartner});
}

void RelationshipOverPopupDataService::LoadPopupData_FriendshipOver(const Person& characterToUse,
                                                                    std::string_view specificReason)
{
    if (!characterToUse)
        return;
    // A reason given by the caller replaces the drawn one whole and gets no pronoun in front, so
    // it has to be a clause that reads on after "said that", such as "he is moving away".
    const auto [popup, insists] = AnnounceParting(
        characterToUse,
        specificReason.empty() ? DrawReason(characterToUse, Texts::Friendship_Unfriend::BreakupReasons)
                               : std::string(specificReason),
        {.content = {.type = PopupType::FriendshipOver,
                     .scene = ActivityInteractionSceneType::FriendshipOver,
                     .theme = "Friend",
                     .title = "Friendship Over",
                     .icon = "176-waving-hand"},
         .question = "Your friend, {name} doesn't want to be friends with you any longer.",
         .accept = {"Unfriend", "We are not friends anymore with {name}.", {-28, 0, 0, 2, 2}},
         // The two pleading lines say "to change {his} mind", where they had the slip "to change mind".
         .plead =
             {"Ask to change {his} mind",
              "My friend, {name} wanted to unfriend me, but I asked {him} to change {his} mind. {He} agreed to continue being friends with me.",
              {5, 0, -1, 0, 0}},
         .pleadedInVain =
             "My friend, {name} wanted to unfriend me and I asked {him} to change {his} mind. {He} said that friendship is over.",
         .end = Unfriend});
    // Button 1 is the plea, the second answer counted from zero. The reprieve is attached only
    // when the friend gives in, since Unfriend shows its own message in the other case.
    if (!insists)
        popup->SetExecutableActionButton(
            1, [] { SupportPopup().LoadAndShowSupportPopupInfo("Last chance", "OK. We are still friends"); });
    popup->SetPreconditionsRequired({Cond_haveFriend});
}

// The person must exist, as the relation is read at once without the null check that the other
// three methods make.
void RelationshipOverPopupDataService::EnqueuePopupData_PartnerBreaksUp(const Person& partnerCharacter)
{
    // The wording is fixed while the two are still together, before BreakUp changes their
    // relationship.
    const Walkout walkout = WalkoutOf(partnerCharacter->RelationType());
    const std::string partner = About(partnerCharacter, "{relation} {name}");
    // One phrase serves both texts, because it fits after "you" in the popup and after "I" in the
    // story line.
    const std::string cheated = About(partnerCharacter, "cheated on {him}");
    // The breakup hangs on the popup's callback and not on the answer, so "Ok" only records the
    // story line and its cost of 10 in the first stat. The callback holds its own reference to the
    // partner until then.
    Announce(
        {.type = PopupType::RelationshipOver,
         .scene = ActivityInteractionSceneType::RelationshipOver,
         .theme = TovrennaUtilities::Instance.GetShowCorrectRelationshipTypeString(partnerCharacter->RelationType()),
         .title = walkout.title,
         .text = fmt::format("Your {} is {} with you because you {}.", partner, walkout.doing, cheated),
         .icon = HeartbreakIcon,
         .scenario = StageScenarios::InteractionGeneralTwoCharactersFacingSides,
         .character = partnerCharacter},
        {{"Ok", fmt::format("My {} {} with me because I {}.", partner, walkout.done, cheated), {-10, 0, 0, 0, 0}}})
        ->SetExecutableActionHappened(std::bind_front(BreakUp, partnerCharacter));
}

} // namespace TOVRENNA_FILES::Scripts
