#pragma once

#include "scripts/character/character_service.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/life/life_event_service.h"
#include "scripts/character/services/character_precondition_service.h"
#include "scripts/character/services/character_stats_data_service.h"
#include "scripts/foundation/common.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/popups/questions/popup_question_service.h"
#include "scripts/progression/achievements_service.h"
#include "scripts/relationships/death/death_service.h"
#include "scripts/relationships/relationship_service.h"

namespace TOVRENNA_FILES::Scripts {

// Runs a year of the current life, and chooses what the game opens on.
class MainScreenController {
public:
    static inline Event<> OnStatsUpdate;
    static inline Event<> OnPushNotificationsRequestShown;
    static inline Event<> OnMainCharacterAgedFourYears;
    static inline Event<> OnMainCharacterAgedFiveYears;
    static inline Event<bool> OnToggleShowTimeTravelButton;

    // Keeps the undo point, ages the character and gives every part of the life its year. A death ends it early.
    void YearUpAlgorithm();
    // Has the tables that a year reads on their first use read in quiet frames before it, so that the first tap of a
    // run costs what the others do.
    static void ReadAheadForTheYear();

    // Makes the saved life current. Without one it is false, and the scene that creates a life is on its way.
    static bool CheckWhichInitialSceneToShow();
    static void SaveCurrentDateIfNeeded();

    static void ShowDataForDebugging();

private:
    // The services of the year, made with the controller in this order. They hold no state of their own: the life they
    // work on is CharacterService::GET_MainCharacterData.
    CharacterService _characterService;
    CharacterStatsDataService _characterStatsDataService;
    DeathService _deathService;
    OccupationDataService _occupationDataService;
    PopupQuestionService _popupQuestionService;
    CharacterPreconditionService _characterPreconditionService;
    RelationshipService _relationshipService;
    LifeEventService _lifeEventService;
    MainStoryDataService _mainStoryDataService;
    FinancesDataService _financesDataService;
    AchievementsService _achievementsService;

    static void CheckMainCharacterAgeForTutorial();

    // The year's steps of the other parts of a life, each only when it applies, in the order of YearlyHooks.
    static void ProcessIfBusinessActive();
    static void ProcessIfHasPropertyAssets();
    static void ProcessIfHasCarAssets();
    static void ProcessIfHasBoatAssets();
    static void ProcessIfHasAircraftAssets();
    static void ProcessIfHomeless();
    static void ProcessIfUniqueProfessionWarlord();
    static void ProcessIfUniqueProfessionActor();
    static void ProcessIfUniqueProfessionMusician();
    static void ProcessIfUniqueProfessionSportsperson();
    static void ProcessIfSocialMediaActive();
    static void ProcessIfCelebrityActive();
    static void ProcessIfAttendingSportClubs();
    static constexpr void (*YearlyHooks[])() = {
        ProcessIfBusinessActive,
        ProcessIfHasPropertyAssets,
        ProcessIfHasCarAssets,
        ProcessIfHasBoatAssets,
        ProcessIfHasAircraftAssets,
        ProcessIfHomeless,
        ProcessIfUniqueProfessionWarlord,
        ProcessIfUniqueProfessionActor,
        ProcessIfUniqueProfessionMusician,
        ProcessIfUniqueProfessionSportsperson,
        ProcessIfSocialMediaActive,
        ProcessIfCelebrityActive,
        ProcessIfAttendingSportClubs,
    };
};

} // namespace TOVRENNA_FILES::Scripts
