#pragma once

#include "scripts/business/records/business_type.h"

namespace TOVRENNA_FILES::Scripts {

// Decides what the player meets in a new year, and opens the popups that wait in the queue.
class PopupQuestionService {
public:
    // Opens the head of the queue, whichever kind it is. False when nothing was waiting.
    static bool ShowPopupFromQueue();

    // Queues the life events that are due this year.
    static void ProcessLifeEventsChecksOfMainCharacterToLoadNeededPopups();
    static void CheckIfItsTimeTo_HaveSexWithPartner();

    // The year's first popup: a new school, else a queued event, else a question drawn for one of the player's
    // situations. Nothing for a prisoner, nor for someone who died in the year: a question to the dead would leave the
    // death screen waiting behind it.
    static void ShowMainQuestionScenarioPopup();

    // Each queues one question of its set, if the player is in that situation and a question fits.
    static void RandomizeAgeQuestionsData();
    static void LoadPopupQuestionsData_CityStreet();
    static void LoadPopupQuestionsData_Home();
    static void LoadPopupQuestionsData_PrimarySchool();
    static void LoadPopupQuestionsData_SecondarySchool();
    static void LoadPopupQuestionsData_HighSchool();
    static void LoadPopupQuestionsData_College();
    static void LoadPopupQuestionsData_Work();
    static void LoadPopupQuestionsData_Warlord();
    static void LoadPopupQuestionsData_Actor();
    static void LoadPopupQuestionsData_Musician();
    static void LoadPopupQuestionsData_Business(BusinessType businessType);
    static void RandomizeBusinessSituationsQuestionData();
    static void RandomizeQuestionData_MyKids();
    static void RandomizeQuestionData_Friends();
    static void RandomizeQuestionData_MySiblings();
    static void RandomizeQuestionData_Partner();
    static void RandomizeQuestionData_Parents();

    static void LoadAndShowActorQuestionJsonPopup();

    // Reads the questions of the age that the next year brings, which its tap would otherwise read.
    static void LoadNextAgeQuestions();

    // Give back the memory of the sets that the player has outgrown.
    static void ClearPreviousCachedAgeQuestionsDataJson(int age);
    static void ClearPreviousCachedLifeSituationsQuestionsDataJson(int age);

    // The year's life events, each one check, in the order in which the year runs them.
    static void CheckIfItsTimeTo_GiveBirthToMyBaby();
    static void CheckFirstKissScenario();
    static void CheckFirstSchoolDanceScenario();
    static void CheckIfItsTimeTo_ShowKickOutParentsHouseNotice();
    static void CheckIfItsTimeTo_ShowKickOutParentsHouseNowWarning();
    static void CheckIfItsTimeTo_ToShowCharacterIsInOrphanage();
    static void CheckIfItsTimeTo_ShowThatCharacterIsOutOrphanage();
    static void CheckIfItsTimeTo_GetAllowanceFromParents();
    static void CheckIfItsTimeTo_BecomePensioner();
    static void CheckIfItsTimeTo_BeForcedToBecomePensioner();
    static void CheckIfItsTimeTo_BeJustRichOrJoblessOrCelebrity();
    static void CheckIfItsTimeTo_BePromotedAtWork();
    static void CheckIfItsTimeTo_BeFiredAtWork();
    static void CheckIfItsTimeTo_GraduateCollege();
    static void CheckIfItsTimeTo_BeKickedOutCollege();
    static void CheckIfItsTimeTo_OfferToStartBusiness();
    static void CheckIfItsTimeTo_OfferNewJobPosition();
    static void CheckIfItsTimeTo_ShowAvailableHappeningEvent();
    static void CheckIfItsTimeTo_ShowWarlordYearlyPopups();
    static void CheckIfItsTimeTo_HealthCheck();
};

} // namespace TOVRENNA_FILES::Scripts
