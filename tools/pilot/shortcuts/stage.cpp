#include "scripts/character/character_service.h"
#include "scripts/interactions/interactions_service.h"
#include "scripts/outlaw/crime_service.h"
#include "scripts/outlaw/crime_types.h"
#include "scripts/popups/life_events/baby_born_popup_data_service.h"
#include "scripts/popups/life_events/health_popup_data_service.h"
#include "scripts/popups/life_events/love_popup_data_service.h"
#include "scripts/popups/life_events/new_relationship_popup_data_service.h"
#include "scripts/popups/life_events/police_and_law_popup_data_service.h"
#include "scripts/popups/questions/popup_question_service.h"
#include "tools/pilot/shortcut.h"

#include <stdexcept>

namespace TOVRENNA_FILES::Scripts {
namespace {

// open scene birth | arrest | court | hunt | date | friend | illness: the life event or trip whose popup plays that
// scene on the stage, shown at once.
const pilot::Shortcut Scene("scene", [](pilot::Words words) {
    const std::string& scene = words.Text(0);
    if (scene == "birth")
        BabyBornPopupDataService().EnqueuePopupData_PlayerBabyBorn();
    else if (scene == "arrest")
        PoliceAndLawPopupDataService().EnqueuePopupDataAndShow_PoliceArrest("shoplifting", {CrimeType::Theft});
    else if (scene == "court") {
        // The court hears what the police charged, so a hearing opened on its own charges a theft first.
        CrimeService().SetCrimeTypeAndPrisonTimeForCourtChargesAfterPoliceCapture(
            CharacterService::GET_MainCharacterData(), {CrimeType::Theft});
        PoliceAndLawPopupDataService().EnqueuePopupDataAndShow_CourtLawSession();
    } else if (scene == "hunt")
        InteractionsService::Instance().Execute(InteractionMenu::Travel, {.type = InteractionType::Travel_Hunting});
    else if (scene == "date")
        LovePopupDataService().LoadPopupData_NewDating();
    else if (scene == "friend")
        NewRelationshipPopupDataService::Instance().LoadPopupData_NewFriend();
    else if (scene == "illness")
        HealthPopupDataService().EnqueuePopupData_NewIllnessOrInjury(CharacterIllnessType::FluInfluenza,
                                                                     CharacterIllnessSubType::Illness);
    else
        throw std::runtime_error("no scene " + scene);
    PopupQuestionService().ShowPopupFromQueue();
});

} // namespace
} // namespace TOVRENNA_FILES::Scripts
