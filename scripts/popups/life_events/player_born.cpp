#include "scripts/popups/life_events/player_born.h"

#include "engine/core/run_wide.h"
#include "scripts/character/records/character_relationships_data.h"
#include "scripts/character/records/tovrenna_character.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/combat/character_labels.h"
#include "scripts/content/general_model_data.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/main_screen/tutorial/tours.h"
#include "scripts/popups/life_events/baby_born_popup_data_service.h"
#include "scripts/popups/life_events/life_event_kit.h"
#include "scripts/popups/questions/popup_question_service.h"
#include "scripts/stage/stage_cast.h"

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
    // at, two overlays on one another. An obvious fault mended (the tour's pointers hidden under the popup). Every
    // later life is greeted a second after the start.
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
    BabyBornPopupDataService().EnqueuePopupData_PlayerBabyBorn();
    // Main and support popups wait in one queue, and the greeting goes to its end: the queue's own showing hands the
    // popup at its front to the controller of its kind (a MainPopupController for the greeting when nothing waits
    // before it). An obvious fault mended: a MainPopupController made here for a support popup still waiting ahead
    // would show that one as a main popup.
    PopupQuestionService().ShowPopupFromQueue();
}

void PlayerBorn::AnimateFamilyCharacters(const std::vector<Handle<NPCCharacter>>& npcCharacters,
                                         const std::vector<Handle<engine::Object>>& npcObjects,
                                         const std::vector<Ref<TovrennaCharacter>>& familyCharacters)
{
    using enum BodyGestureType;
    using Texts = GeneralModelData::Data;
    const auto gesturesOf = [](const engine::TextTable& greetings) -> std::vector<BodyGestureType> {
        if (&greetings == &Texts::PlayerBornGreetings_Bad)
            return {PointAwayHand, AggressiveGesture, Crying, Counting};
        if (&greetings == &Texts::PlayerBornGreetings_Normal)
            return {ThumbsUp, Surprised};
        return {CheeringJump, DanceStandingDrunk, DanceSnakeHipHop, Thankful, Clapping};
    };

    const size_t members = std::min({npcCharacters.size(), npcObjects.size(), familyCharacters.size()});
    int delay = 3;
    for (size_t index = 0; index < members; ++index, delay += 3) {
        NPCCharacter* npc = npcCharacters[index].Get();
        engine::Object* object = npcObjects[index].Get();
        if (!npc || !object || !familyCharacters[index])
            continue;
        const double feeling =
            familyCharacters[index]->CharacterRelationshipsData()->RelationshipWithMainCharacterStat();
        // A feeling past every band opens an empty bubble, with nothing drawn.
        const engine::TextTable* greetings = NewbornGreetingsFor(feeling);
        std::string greeting;
        if (greetings) {
            greeting = SharedRandom().Pick(*greetings);
            npc->MakeBodyGesture(SharedRandom().Pick(gesturesOf(*greetings)), true);
        }
        if (auto* bubble = object->GetInChildren<CharacterWorldUI>())
            bubble->ShowSpeechBubbleText(greeting, delay);
    }
}

void PlayerBorn::MarkGreeted()
{
    engine::RunWide<LastGreeted>().identity = Player()->IdentityString();
}

} // namespace TOVRENNA_FILES::Scripts
