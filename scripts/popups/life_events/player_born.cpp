#include "scripts/popups/life_events/player_born.h"

#include "engine/core/run_wide.h"
#include "scripts/foundation/globals.h"
#include "scripts/main_screen/tutorial/tours.h"
#include "scripts/popups/life_events/baby_born_popup_data_service.h"
#include "scripts/popups/life_events/life_event_kit.h"
#include "scripts/popups/questions/popup_question_service.h"

namespace TOVRENNA_FILES::Scripts {

using namespace LifeEventKit;

namespace {

struct LastGreeted {
    std::string identity;
};

bool AwaitsGreeting(const TovrennaCharacter& player)
{
    return player.IsAlive() && player.Age() == 0 && !player.FirstName().empty() &&
           player.IdentityString() != engine::RunWide<LastGreeted>().identity;
}

} // namespace

void PlayerBorn::Start()
{
    // The very first life is greeted once the tour is over: the tour's first step comes up a second after the start,
    // when the greeting is due, and a popup opened then would cover the parts of the main screen that the tour points
    // at, two overlays on one another. Every later life is greeted a second after the start.
    if (!Globals().IS_FIRST_TIME_INTRO_SEEN)
        MainTutorialManager::OnTutorialEnded.Subscribe(*this, ShowPopup);
    else if (AwaitsGreeting(*Player()))
        After(1, ShowPopup);
}

void PlayerBorn::ShowPopup()
{
    if (!AwaitsGreeting(*Player()))
        return;
    MarkGreeted();
    BabyBornPopupDataService::EnqueuePopupData_PlayerBabyBorn();
    PopupQuestionService::ShowPopupFromQueue();
}

void PlayerBorn::MarkGreeted()
{
    engine::RunWide<LastGreeted>().identity = Player()->IdentityString();
}

} // namespace TOVRENNA_FILES::Scripts
