/*
 * Carries out the army's work actions and ties five of them to the work menu. Those five set a
 * pose when they are built and write one log line when run, ignoring the character they are given.
 * The mission goes further: it builds a popup, finishes setting it up, queues it and then asks for
 * a view. The table at the end links interaction types to the five simple actions, and the mission
 * has no row in it.
 */
#include "scripts/occupation/reserved/army_interactions.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/interactions/dispatch/interaction_rows.h"
#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/popups/queues_dispatcher.h"

namespace TOVRENNA_FILES::Scripts {

InteractionArmyDesertPost::InteractionArmyDesertPost()
{
    // The pose is set at construction, so it is already known before the interaction is executed.
    Pose({BodyGestureType::Meditate, false});
}

void InteractionArmyDesertPost::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    engine::Log("Army desert post");
}

InteractionArmyDischarge::InteractionArmyDischarge()
{
    Pose({BodyGestureType::Meditate, false});
}

void InteractionArmyDischarge::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    engine::Log("Army discharge");
}

InteractionArmyReportMisconduct::InteractionArmyReportMisconduct()
{
    Pose({BodyGestureType::Meditate, false});
}

void InteractionArmyReportMisconduct::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    engine::Log("Army report misconduct");
}

InteractionArmyRetire::InteractionArmyRetire()
{
    Pose({BodyGestureType::Meditate, false});
}

void InteractionArmyRetire::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    engine::Log("Army retire");
}

InteractionArmyWorkHarder::InteractionArmyWorkHarder()
{
    Pose({BodyGestureType::Meditate, false});
}

void InteractionArmyWorkHarder::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    engine::Log("Army work harder");
}

void InteractionArmyMission::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    engine::Log("InteractionArmyMission");
    const std::string icon = "Icons/Interactions/icon_interaction_warlord_passive_contracts";
    // The popup's text and its two choices are fixed here. Both choices carry five zero stats, and
    // Accept runs an empty function while Deny names none, so they differ only in label and
    // consequence number. Designated fields must stay in the order in which the struct declares
    // them, or the code will not compile.
    auto popup = MainPopup::Create(
        {.type = PopupType::DefaultPopup,
         .scene = ActivityInteractionSceneType::InteractiveScenarioWarlordPassiveContract,
         .theme = "Passive Mission",
         .title = "Deliver Secret Weapons",
         .text = "Guerilla army asked you to provide them with personnel and equipment for their mission to deliver "
                 "and escort some secret weapons.",
         .question = "What do you do?",
         .icon = icon},
        {{.label = "Accept", .consequence = "1", .stats = {0, 0, 0, 0, 0}, .run = [] {}},
         {.label = "Deny", .consequence = "2", .stats = {0, 0, 0, 0, 0}}});
    // Priority and detail lines are set before queueing, so the dispatcher receives a finished
    // popup.
    popup->SetPriorityLevelType(PopupPriorityLevelType::High);
    // The reward is display text only: 100000 is formatted in the main character's currency and no
    // money is paid here. The main character must exist by now, since the currency is read from
    // it.
    popup->SetTextLines(
        {{"Difficulty:", "High"},
         {"Requirements:", "Personnel (1-2), Tank (1)"},
         {"Reward:", engine::FormatMoney(CharacterService::GET_MainCharacterData()->Currency(), 100000)}});
    // Queue first, then spawn. The controller is a temporary that is not handed the popup, so the
    // queue is what carries it to the view.
    QueuesDispatcher::EnqueueMainPopupQueue(popup);
    MainPopupController().SetupControllerAndSpawnView();
}

namespace {

using enum InteractionType;

// Nothing else in this file uses this object: constructing it during static initialisation is what
// supplies the rows. A new action needs a row here as well as a class. The five listed types can
// be built without arguments, whereas the mission needs a uid.
const InteractionRows army(InteractionMenu::Work,
                           {{UniqueProfession_Army_DesertPost, Start<InteractionArmyDesertPost>},
                            {UniqueProfession_Army_Discharge, Start<InteractionArmyDischarge>},
                            {UniqueProfession_Army_ReportMisconduct, Start<InteractionArmyReportMisconduct>},
                            {UniqueProfession_Army_Retire, Start<InteractionArmyRetire>},
                            {UniqueProfession_Army_WorkHarder, Start<InteractionArmyWorkHarder>}});

} // namespace

} // namespace TOVRENNA_FILES::Scripts
