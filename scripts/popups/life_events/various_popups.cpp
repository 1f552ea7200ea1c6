/*
 * Builds popups with fixed wording: three career offers and a question about the driving exam. The
 * career offers share one helper, which fills the common fields, adds the terms as lines of text
 * and opens the popup at once. The exam question is only announced and is not opened here. Its
 * "Yes" is the one answer with an effect of its own: it sets the shared state that marks the
 * town's next visit as a driving test, and goes there if the main screen is present.
 */
#include "scripts/popups/life_events/various_popups.h"

#include "scripts/city/vehicles/driving_exam.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/city_scene/shell/city_scene_manager.h"
#include "scripts/main_screen/main_scene_transition_manager.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/popups/life_events/life_event_kit.h"
#include "scripts/popups/main_popup/main_popup_controller.h"

namespace TOVRENNA_FILES::Scripts {

using namespace LifeEventKit;

namespace {

// The caller gives the theme, title, text and terms; type, scene and question are set here and
// would replace the caller's. All stat changes are zero and accepting runs an empty function, so
// the answers differ only in label and story line.
void OfferCareer(PopupContent content, const char* accepted, const char* denied, std::vector<PopupLine> terms)
{
    content.type = PopupType::JobApply;
    content.scene = ActivityInteractionSceneType::JobApply;
    content.question = WhatAreYouGoingToDo;
    Announce(std::move(content), {{.label = "Accept", .consequence = accepted, .stats = {0, 0, 0, 0, 0}, .run = [] {}},
                                  {.label = "Deny", .consequence = denied, .stats = {0, 0, 0, 0, 0}}})
        ->SetTextLines(std::move(terms));
    // Opening comes last, so the terms are already on the popup when it is shown.
    MainPopupController().SetupControllerAndSpawnView();
}

// Only the main screen goes to the town; elsewhere the exam waits for the town's next visit.
void TakeDrivingExam()
{
    // These calls return references to shared state, which is why they can be assigned to. All
    // three values are set before the city is loaded, so that the town finds them when it starts.
    DrivingTestManager::isDrivingExam() = true;
    CitySceneManager::activeSceneMode() = CitySceneManager::ActiveSceneMode::DrivingTest;
    // The scene shell keeps a mode of its own, which the town's screen and people read to know what it shows; left as
    // it was, they would take the exam for whatever the last visit was. It is set to the driving test as well: an
    // obvious fault, mended.
    CityGeneralSceneManager::ActiveScene() = CityActiveSceneMode::DrivingTest;
    if (MainScreenView::Instance())
        MainSceneTransitionManager::LoadCity();
}

} // namespace

// The terms are label and value pairs of plain text: "$2M" and "2" are shown as written, and
// nothing is calculated from them.
void UniqueProfessionPopupDataService::ShowUniqueProfessionPopupOfferSportsperson()
{
    OfferCareer({.theme = "Unique Profession",
                 .title = "Basketball",
                 .text = "You are being offered a contract to be a basketball player in Tovrenna National League"},
                "I got basketball job offer!", "I denied an basketball job offer.",
                {{"Position:", "Point Guard"},
                 {"Team:", "New York Bullets"},
                 {"Contract Value:", "$2M"},
                 {"Contract Years:", "2"},
                 {"Sport:", "Basketball"}});
}

void UniqueProfessionPopupDataService::ShowUniqueProfessionPopupOfferPolitician()
{
    OfferCareer({.theme = "Politics", .title = "Mayor Of Austin", .text = "You are being elected as a Mayor Of Austin"},
                "I got a politician job offer!", "I denied a politician job offer.",
                {{"Office:", "Mayor Of Austin"},
                 {"City:", "Austin"},
                 {"Salary:", "$60,000 p/y"},
                 {"Term Years:", "4"},
                 {"Type:", "Politics"}});
}

void UniqueProfessionPopupDataService::ShowUniqueProfessionPopupOfferMafia()
{
    // Kept in one place because the name appears both in the text and in the "Family:" line, and
    // the two must agree.
    constexpr const char* Family = "Scalavetti";
    OfferCareer(
        {.theme = "Mafia",
         .title = "Family Associate",
         .text = fmt::format("You have a chance to join a Sicilian Mafia family called '{}'", Family)},
        "I got a mafia job offer!", "I denied a mafia job offer.",
        {{"Position:", "Associate"}, {"Family:", Family}, {"Commission:", "10%"}, {"Term Years:", ""}, {"Type:", ""}});
}

// Both answers carry the same stat changes, so only "Yes" leading to the exam sets them apart. Its
// story line is fixed when the popup is built, before the exam has begun, and so says nothing of
// the result.
void VariousPopupDataService::EnqueuePopupData_DrivingTest()
{
    Announce({.theme = "Driving Exam",
              .title = "Driving License",
              .text = "Do you want to get your driving license?",
              .icon = "Icons/CityIcons/cityIcon_DrivingSchool"},
             {{.label = "Yes",
               .consequence = "I've taken my driving exam.",
               .stats = {1, 0, 0, 0, 0},
               .run = TakeDrivingExam},
              {.label = "No", .consequence = "I've decided to not take my driving exam.", .stats = {1, 0, 0, 0, 0}}});
}

} // namespace TOVRENNA_FILES::Scripts
