#include "scripts/occupation/unique_professions/unique_profession_scenario_army.h"

#include "scripts/occupation/occupation_popups.h"
#include "scripts/popups/main_popup/main_popup_controller.h"

namespace TOVRENNA_FILES::Scripts {

using namespace OccupationSteps;

namespace {

// Queued first and opened at once: the main popup view takes the head of the queue as its record.
void ShowArmyOffer(const char* title, const char* text, std::vector<PopupLine> terms, Action accepted)
{
    const auto popup = QueueUrgent(
        {.type = PopupType::JobApply,
         .scene = ActivityInteractionSceneType::JobApply,
         .theme = "Army",
         .title = title,
         .text = text,
         .question = "What are you going to do?"},
        {{.label = "Accept", .consequence = "I got an army job offer!", .stats = Cheer(0), .run = std::move(accepted)},
         {.label = "Deny", .consequence = "I denied an army job offer.", .stats = Cheer(0)}});
    popup->SetTextLines(std::move(terms));
    MainPopupController().SetupControllerAndSpawnView();
}

} // namespace

void UniqueProfessionScenarioArmy::ShowJoiningPopup()
{
    ShowArmyOffer("Join Army", "You have a chance to join an army.",
                  {{"Rank:", "Private"}, {"Salary:", "$100,000 p/y"}, {"Years:", "2"}}, [] {
                      SupportPopup().LoadAndShowSupportPopupInfo("Army Life", "You have officially joined the army.");
                  });
}

void UniqueProfessionScenarioArmy::ShowUniqueProfessionPopupOfferArmy()
{
    ShowArmyOffer("Soldier", "You have a chance to join an army rank Private",
                  {{"Rank:", "Private"},
                   {"Department:", "Engineers"},
                   {"Salary:", "$100,000 p/y"},
                   {"Term Years:", "2"},
                   {"Type:", "Civil"}},
                  // Accepting this offer is a step that does nothing: only its story line is written.
                  [] {});
}

} // namespace TOVRENNA_FILES::Scripts
