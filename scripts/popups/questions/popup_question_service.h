#pragma once

#include "scripts/business/records/business_type.h"
#include "scripts/occupation/education/education_data_service.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/property/house/homeless_service.h"
#include "scripts/warlord/company/warlord_yearly_popups_data_service.h"

namespace TOVRENNA_FILES::Scripts {

// Decides what the player meets in a new year, and opens the popups that wait in the queue.
class PopupQuestionService {
public:
    // Opens the head of the queue, whichever kind it is. False when nothing was waiting.
    bool ShowPopupFromQueue();

    // Queues the life events that are due this year.
    void ProcessLifeEventsChecksOfMainCharacterToLoadNeededPopups();
    void CheckIfItsTimeTo_HaveSexWithPartner();

    // The year's first popup: a new school, else a queued event, else a question drawn for one of the player's
    // situations. Nothing for a prisoner, nor for someone who died in the year: a question to the dead would leave the
    // death screen waiting behind it.
    void ShowMainQuestionScenarioPopup();

    // Each queues one question of its set, if the player is in that situation and a question fits.
    void RandomizeAgeQuestionsData();
    void LoadPopupQuestionsData_CityStreet();
    void LoadPopupQuestionsData_Home();
    void LoadPopupQuestionsData_PrimarySchool();
    void LoadPopupQuestionsData_SecondarySchool();
    void LoadPopupQuestionsData_HighSchool();
    void LoadPopupQuestionsData_College();
    void LoadPopupQuestionsData_Work();
    void LoadPopupQuestionsData_Warlord();
    void LoadPopupQuestionsData_Actor();
    void LoadPopupQuestionsData_Musician();
    void LoadPopupQuestionsData_Business(BusinessType businessType);
    void RandomizeBusinessSituationsQuestionData();
    void RandomizeQuestionData_MyKids();
    void RandomizeQuestionData_Friends();
    void RandomizeQuestionData_MySiblings();
    void RandomizeQuestionData_Partner();
    void RandomizeQuestionData_Parents();

    void LoadAndShowActorQuestionJsonPopup();

    // Reads the questions of the age that the next year brings, which its tap would otherwise read.
    void LoadNextAgeQuestions();

    // Give back the memory of the sets that the player has outgrown.
    void ClearPreviousCachedAgeQuestionsDataJson(int age);
    void ClearPreviousCachedLifeSituationsQuestionsDataJson(int age);

    // The year's life events, each one check, in the order in which the year runs them.
    void CheckIfItsTimeTo_GiveBirthToMyBaby();
    void CheckFirstKissScenario();
    void CheckFirstSchoolDanceScenario();
    void CheckIfItsTimeTo_ShowKickOutParentsHouseNotice();
    void CheckIfItsTimeTo_ShowKickOutParentsHouseNowWarning();
    void CheckIfItsTimeTo_ToShowCharacterIsInOrphanage();
    void CheckIfItsTimeTo_ShowThatCharacterIsOutOrphanage();
    void CheckIfItsTimeTo_GetAllowanceFromParents();
    void CheckIfItsTimeTo_BecomePensioner();
    void CheckIfItsTimeTo_BeForcedToBecomePensioner();
    void CheckIfItsTimeTo_BeJustRichOrJoblessOrCelebrity();
    void CheckIfItsTimeTo_BePromotedAtWork();
    void CheckIfItsTimeTo_BeFiredAtWork();
    void CheckIfItsTimeTo_GraduateCollege();
    void CheckIfItsTimeTo_BeKickedOutCollege();
    void CheckIfItsTimeTo_OfferToStartBusiness();
    void CheckIfItsTimeTo_OfferNewJobPosition();
    void CheckIfItsTimeTo_ShowAvailableHappeningEvent();
    void CheckIfItsTimeTo_ShowWarlordYearlyPopups();
    void CheckIfItsTimeTo_HealthCheck();

private:
    // The services of the year's life events, made with the service in this order.
    HomelessService homelessService;
    OccupationDataService occupationDataService;
    EducationDataService educationDataService;
    WarlordYearlyPopupsDataService warlordYearlyPopupsDataService;
};

} // namespace TOVRENNA_FILES::Scripts
