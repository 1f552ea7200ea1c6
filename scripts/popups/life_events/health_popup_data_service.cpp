/*
 * Turns health news about the player into popups: pregnancies, illnesses, injuries, addictions and
 * recoveries. The public methods choose the wording and hand it to one of two shared helpers,
 * which queue the popup with a single "Ok" answer and a health bar. A new illness or addiction
 * takes effect in the callback attached to the popup, not when the method is called, while a
 * pregnancy creates its baby before the popup is announced. The recovery methods report what they
 * are given and change no health record themselves.
 */
#include "scripts/popups/life_events/health_popup_data_service.h"

#include "scripts/character/age_rules.h"
#include "scripts/character/services/health_data_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/popups/life_events/life_event_kit.h"

namespace TOVRENNA_FILES::Scripts {

using namespace LifeEventKit;

namespace {

// Serves illnesses and addictions alike: the enum type of the argument decides which kind of name
// the health service looks up.
template <class Ailment>
std::string DisplayName(Ailment type)
{
    return HealthDataService().NameOf(type);
}

// Trims the separator that the list-building loops leave after their last entry, so "A illness, B
// injury, " becomes "A illness, B injury". Commas between entries stay.
std::string WithoutTrailingCommas(std::string list)
{
    // The empty check has to come first, since back() on an empty string is undefined; a list of
    // nothing but separators ends up empty.
    while (!list.empty() && (list.back() == ' ' || list.back() == ','))
        list.pop_back();
    return list;
}

double WholeHealthOf(const Person& person)
{
    // Drops the fraction instead of rounding, so a health of 79.9 is shown as 79, not 80.
    return std::trunc(person->CharacterStatsData()->Health());
}

// The popup is returned so that the caller can still attach a callback to it. The story becomes
// the consequence of "Ok", whose own stats are all zero.
Ref<MainPopup> AnnounceHealth(PopupContent content, std::string story)
{
    const Ref<MainPopup> popup =
        Announce(std::move(content), {{.label = "Ok", .consequence = std::move(story), .stats = {0, 0, 0, 0, 0}}});
    // The bar gets a number read now, before a caller has attached the callback that applies an
    // illness or addiction.
    popup->SetProgressBars({{"Health", WholeHealthOf(Player())}});
    return popup;
}

// The words that differ between the two pregnancies. The text addresses the player and the story
// is told by the player; both have {fullName} filled in with the partner, while the title is used
// as it stands.
struct Pregnancy {
    const char* title;
    const char* text;
    const char* story;
    ActionType marker;
};

// The partner is the other parent in both cases; the mother is whichever of the two is pregnant,
// and is passed separately because the baby's place comes from her.
void AnnouncePregnancy(const Person& partner, const Person& mother, const Pregnancy& news)
{
    // Leaving here means neither a baby nor a popup.
    if (!AgeRules::CanHaveBaby(Player(), partner))
        return;
    const CharacterCountryData& place = *mother->CharacterCountryData();
    HealthDataService().CreateNewBabyBorn(partner, place.CountryCode(), place.City());

    const Ref<MainPopup> popup = Announce({.type = PopupType::Pregnant,
                                           .scene = ActivityInteractionSceneType::Pregnant,
                                           .theme = "Pregnancy",
                                           .title = news.title,
                                           .text = About(partner, news.text),
                                           .icon = "Icons/QuestionIcons/1020-pregnant-baby",
                                           .character = partner},
                                          {{"Ok", About(partner, news.story), {15, 0, 0, 0, 0}}});
    popup->SetHappenedActivities({news.marker});
    popup->SetProgressBars({{"Baby Health", WholeHealthOf(partner)}});
}

} // namespace

void HealthPopupDataService::EnqueuePopupData_PregnantMainCharacter(const Person& partner)
{
    AnnouncePregnancy(partner, Player(),
                      {"You're Pregnant", "You are pregnant with {fullName}'s baby.",
                       "I'm pregnant with {fullName}'s baby.", ActionType::Act_pregnantMainChar});
}

void HealthPopupDataService::EnqueuePopupData_PregnantOtherCharacter(const Person& partner)
{
    // The partner is passed twice, as the other parent and as the mother, so the baby gets her
    // country and city and not the player's.
    AnnouncePregnancy(partner, partner,
                      {"She's Pregnant", "{fullName} is pregnant with your baby.",
                       "{fullName} is pregnant with my baby.", ActionType::Act_pregnantNotMainChar});
}

void HealthPopupDataService::EnqueuePopupData_NewIllnessOrInjury(CharacterIllnessType type,
                                                                 CharacterIllnessSubType subType)
{
    const std::string name = DisplayName(type);
    // A subtype that is neither an illness nor an injury has no words.
    std::string theme, text, story;
    if (subType == CharacterIllnessSubType::Illness) {
        theme = "Illness";
        text = "You got infected with an illness: " + name;
        story = "I got infected with an illness: " + name;
    } else if (subType == CharacterIllnessSubType::Injury) {
        theme = "Injury";
        text = "You got injured: " + name;
        story = "I got injured: " + name;
    }
    const Ref<MainPopup> popup = AnnounceHealth({.type = PopupType::NewIllness,
                                                 .scene = ActivityInteractionSceneType::NewIllness,
                                                 .theme = theme,
                                                 .title = name,
                                                 .text = text,
                                                 .icon = "Icons/Other/icon_character_state_sick",
                                                 .scenario = StageScenarios::InteractionMeditate},
                                                story);
    // The main screen's status marks are its own widgets, which rules never touch: MainStatusTraitsUI hears these
    // events and switches its sick or addicted mark on, and with no main screen open nobody is there to hear them.
    popup->SetExecutableActionHappened([type, subType] {
        // The callback runs after this method has returned, so it holds copies of both values. The
        // illness is recorded before the event is raised, so that a listener reading the player's
        // health finds it there.
        HealthDataService().InfectWithIllness(Player(), type, subType);
        HealthDataService::DiseaseStatusChanged.Raise(true);
    });
}

void HealthPopupDataService::EnqueuePopupData_NewAddiction(CharacterAddictionType type)
{
    if (!AgeRules::CanDevelopAddiction(Player(), type))
        return;
    // Shared by both voices: "You " in front gives the popup's text and "I " gives the story.
    const std::string news = "developed an addiction: " + DisplayName(type);
    const Ref<MainPopup> popup = AnnounceHealth({.type = PopupType::NewAddiction,
                                                 .scene = ActivityInteractionSceneType::NewAddiction,
                                                 .theme = "Addiction",
                                                 .title = DisplayName(type),
                                                 .text = "You " + news,
                                                 .icon = "Icons/Other/icon_trait_dizzy",
                                                 .scenario = StageScenarios::InteractionMeditate},
                                                "I " + news);
    popup->SetExecutableActionHappened([type] {
        HealthDataService().DevelopAddiction(Player(), type);
        HealthDataService::AddictionStatusChanged.Raise(true);
    });
}

// Call this when there is something to report, because a popup is announced whatever the list
// holds.
void HealthPopupDataService::EnqueuePopupCuredIllnessesOrInjuries(const std::vector<Ref<CharacterIllness>>& cured)
{
    std::string list;
    for (const auto& ailment : cured) {
        // Each entry carries its own kind, as one list can mix illnesses and injuries; an ailment
        // of neither subtype is left out.
        if (ailment->SubType() == CharacterIllnessSubType::Illness)
            list += DisplayName(ailment->Type()) + " illness, ";
        else if (ailment->SubType() == CharacterIllnessSubType::Injury)
            list += DisplayName(ailment->Type()) + " injury, ";
    }
    const std::string news = "have recovered from " + WithoutTrailingCommas(list) + ".";
    AnnounceHealth({.theme = "Health Status",
                    .title = "Recovered",
                    .text = "You " + news,
                    .icon = "Icons/Interactions/icon_interaction_cured_illness"},
                   "I " + news);
}

void HealthPopupDataService::EnqueuePopupCuredAddictions(const std::vector<Ref<CharacterAddiction>>& overcome)
{
    std::string names;
    for (const auto& addiction : overcome)
        names += DisplayName(addiction->Type()) + ", ";
    // The names are trimmed before the noun is added, or the last comma would stand in front of
    // it. One addiction gives "A addiction." and two give "A, B addictions."
    const std::string habits = WithoutTrailingCommas(names) + (overcome.size() > 1 ? " addictions." : " addiction.");
    AnnounceHealth({.theme = "Addiction",
                    .title = "Cured",
                    .text = "You’ve overcome your " + habits,
                    .icon = "Icons/Interactions/icon_interaction_cured_addiction"},
                   "I’ve overcome my " + habits);
}

} // namespace TOVRENNA_FILES::Scripts
