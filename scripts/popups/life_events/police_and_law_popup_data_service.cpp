/*
 * Takes the player from an arrest through a court hearing to prison or release, as a chain of
 * popups linked by the actions of their answers. The charges are written to the player's crime
 * record at the arrest, and the hearing and the guilty verdict read them back from there, so no
 * popup hands them to the next. Running and pleading not guilty are decided while their popup is
 * built, and the answer merely carries the result. The guilty verdict's answer imprisons the
 * player and then changes the scene.
 */
#include "scripts/popups/life_events/police_and_law_popup_data_service.h"

#include "engine/scene/world.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/main_screen/main_scene_transition_manager.h"

#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/outlaw/crime_service.h"
#include "scripts/outlaw/prison_logic_service.h"
#include "scripts/popups/life_events/life_event_kit.h"
#include "scripts/progression/achievements_service.h"
#include "scripts/relationships/relationship_service.h"

namespace TOVRENNA_FILES::Scripts {

using namespace LifeEventKit;

namespace {

using Chance = ProbabilityAndRandomizerService;

constexpr const char* CourtTheme = "Justice Court";
constexpr const char* CourtIcon = "Icons/QuestionIcons/045-courthouse";

// What the court popups need from the crime record: the names as the player reads them, and one
// term for the lot.
struct Charges {
    std::vector<std::string> names;
    int years = 0;
};

// "1 year in prison", "3 years in prison". The texts as first written said "1 years" of a single year: a slip of the
// shown text, put right for the court's popup, the verdict and their story lines.
std::string InPrison(int years)
{
    return fmt::format("{} year{} in prison", years, years == 1 ? "" : "s");
}

// A player without a crime record gets no names and 0 years.
Charges CurrentCharges()
{
    Charges charges;
    if (const auto record = Player()->CharacterCrimeData())
        for (const auto& crime : record->ChargesForCourtCrimes()) {
            // The enumerator's own name is the source of the text, so renaming a crime type
            // changes what the player reads in court.
            charges.names.push_back(TovrennaUtilities::SplitCamelCase(engine::NameOf(crime->CrimeType())));
            // Terms are added up, not served side by side: crimes of 2 and 3 years make 5.
            charges.years += crime->YearsArrest();
        }
    return charges;
}

// The officer or the judge may be kind or corrupt, and good karma helps too.
bool GetsAway(int luck)
{
    // Luck counts only together with the official's kindness, but low integrity or high karma is
    // enough alone. A luck of 0 therefore doesn't rule out getting away, and the bar shown to the
    // player reflects just one part of the odds.
    Chance chance;
    // A stranger is made for this one decision, so the officer at the arrest and the judge at the
    // hearing have separate characters.
    const auto official = RelationshipService().CreateStranger(GenderType::Male)->CharacterStatsData();
    return (chance.GetRandomChanceBoolOutOf100TargetHigh(luck) &&
            chance.GetRandomChanceBoolOutOf100TargetHigh(official->Kindness())) ||
           chance.GetRandomChanceBoolOutOf100TargetLow(official->Integrity()) ||
           chance.GetRandomChanceBoolOutOf100TargetHigh(Player()->CharacterStatsData()->Karma());
}

// Gives the answers of the arrest and the hearing their common cost of 5 in the first stat. An
// empty action ends the chain at that answer.
PopupAnswer Ordeal(const char* label, std::string story, Action next)
{
    return {.label = label, .consequence = std::move(story), .stats = {-5, 0, 0, 0, 0}, .run = std::move(next)};
}

// A guilty verdict ends in the 3D scene's prison, whether it was given on the main screen or in the town.
void GoToPrison()
{
    // The imprisonment comes first, so that the achievements check and the scene loaded afterwards
    // both find the player already in prison.
    if (const auto record = Player()->CharacterCrimeData())
        PrisonLogicService().PutCharacterInPrison(Player(), record->ChargesForCourtCrimes(), true);
    AchievementsService().CheckIfCompletedAnyAchievements();
    if (engine::Contains(engine::World::SceneName(), SharedConstants::SceneNames::ViewMainScene)) {
        MainSceneTransitionManager::LoadPrisonSceneWithDelay();
        return;
    }
    // The mode has to be set before the city loads, because LoadCity is not told which part of the
    // city to open.
    CityGeneralSceneManager::ActiveScene() = CityActiveSceneMode::Prison;
    MainSceneTransitionManager::LoadCity();
}

} // namespace

void PoliceAndLawPopupDataService::EnqueuePopupDataAndShow_PoliceArrest(std::string_view arrestReason,
                                                                        const std::vector<CrimeType>& crimeTypes,
                                                                        std::string_view whoAndWhatReported)
{
    // This must come before the hearing can run, since the hearing finds its charges in the record
    // and is given none.
    CrimeService().SetCrimeTypeAndPrisonTimeForCourtChargesAfterPoliceCapture(Player(), crimeTypes);
    const std::string caught = fmt::format("caught for suspicion of {}", arrestReason);
    // With nobody named as reporting the player this stays empty, and the text ends after the
    // reason for the arrest.
    const std::string report = whoAndWhatReported.empty() ? "" : fmt::format("\n \n{}.", whoAndWhatReported);
    // One draw from 0 to 100 serves both as the luck in GetsAway and as the bar under the popup,
    // so the two agree.
    const int runChance = SharedRandom().Next(101);
    const Action hearing = [] { PoliceAndLawPopupDataService().EnqueuePopupDataAndShow_CourtLawSession(); };
    // Both outcomes carry the same label, so the player can't tell them apart beforehand. A
    // successful escape has no action and no hearing follows, while a failed one leads to the same
    // hearing as the other two answers.
    const PopupAnswer escape =
        GetsAway(runChance)
            ? Ordeal("Escape", "I was being " + caught + " but I escaped the police. Now I'm on the run.", {})
            : Ordeal("Escape",
                     "I was being " + caught +
                         " and I tried to escape the police. However they were quick to catch me.",
                     hearing);

    Announce({.type = PopupType::PoliceArrest,
              .scene = ActivityInteractionSceneType::PoliceArrest,
              .theme = "Police",
              .title = "You're Under Arrest",
              .text = "You are " + caught + "." + report,
              .question = WhatAreYouGoingToDo,
              .icon = "Icons/QuestionIcons/014-police station",
              .scenario = StageScenarios::InteractionPoliceArrest},
             {Ordeal("Behave", "I was " + caught + " and I behaved.", hearing),
              Ordeal("Argue & Explain", "I was " + caught + " and I argued and it didn't help.", hearing), escape})
        ->SetProgressBars({{"Run Chance", double(runChance)}});
}

void PoliceAndLawPopupDataService::EnqueuePopupDataAndShow_CourtLawSession()
{
    const Charges charges = CurrentCharges();
    // Each name brings its own comma and space, the last one too, which is why the sentences below
    // have no space before "and": two crimes read "charged with A, B, and facing 5 years in
    // prison".
    std::string list;
    for (const std::string& name : charges.names)
        list += name + ", ";
    const std::string charged = fmt::format("I was charged with {}and was facing {}. ", list, InPrison(charges.years));
    // This is the luck passed to GetsAway and the bar the player sees. It is drawn apart from the
    // kindness of the stranger who stands in for the judge there.
    const int kindness = SharedRandom().Next(101);
    const Action conviction = [] { PoliceAndLawPopupDataService().EnqueuePopupDataAndShow_GuiltyCourt(); };
    // The ruling is used by the plea of not guilty alone. Admitting guilt or trying to escape goes
    // straight to conviction, whatever was drawn.
    const Action ruling = GetsAway(kindness)
                              ? Action([] { PoliceAndLawPopupDataService().EnqueuePopupDataAndShow_NotGuiltyCourt(); })
                              : conviction;

    Announce({.type = PopupType::JusticeCourt,
              .scene = ActivityInteractionSceneType::JusticeCourt,
              .theme = CourtTheme,
              .title = "All Rise! Court Is In Session",
              .text = fmt::format("You are being charged with {}and facing {}.", list, InPrison(charges.years)),
              .question = WhatAreYouGoingToDo,
              .icon = CourtIcon,
              .scenario = StageScenarios::InteractionJusticeCourt},
             {Ordeal("I'm NOT guilty", charged + "I explained that I was not guilty.", ruling),
              Ordeal("I'm guilty", charged + "I agreed that I was guilty.", conviction),
              Ordeal("Escape", charged + "I tried to escape but it didn't help.", conviction)})
        ->SetProgressBars({{"Judge's Kindness", double(kindness)}});
}

void PoliceAndLawPopupDataService::EnqueuePopupDataAndShow_GuiltyCourt()
{
    // The charges are read again from the record, and here the names are joined with commas
    // between them only, because a full stop or a new sentence follows.
    const Charges charges = CurrentCharges();
    const std::string found = "found guilty and charged with " + engine::Join(charges.names, ", ");
    const std::string term = "total sentence of " + InPrison(charges.years);
    Announce({.theme = CourtTheme,
              .title = "GUILTY",
              .text = fmt::format("You were {}. Your {} starts now.", found, term),
              .icon = CourtIcon},
             {{.label = "Ok",
               .consequence = fmt::format("I was {}. My {} started today.", found, term),
               .stats = {-15, 0, 0, 0, 0},
               .run = GoToPrison}});
}

void PoliceAndLawPopupDataService::EnqueuePopupDataAndShow_NotGuiltyCourt()
{
    // The answer has no action, so the chain stops here, and its 15 points in the first stat are
    // the mirror of the 15 lost on a guilty verdict.
    Announce({.theme = CourtTheme, .title = "NOT GUILTY", .text = "You were found not guilty.", .icon = CourtIcon},
             {{"Ok", "I was found not guilty.", {15, 0, 0, 0, 0}}});
}

} // namespace TOVRENNA_FILES::Scripts
