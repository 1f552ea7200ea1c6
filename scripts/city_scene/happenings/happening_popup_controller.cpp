/*
 * Offers a randomly drawn city happening in a queued popup and, if the player accepts, takes them
 * into the city scene. Each of the six offers only names its type; one shared method builds the
 * popup from the catalogue's definition and a fresh record. Accepting passes that same record to
 * CityHappeningManager and opens the city view, the hand-over the list screen also uses. The row
 * for the actions' menu that opens the places is set up here too.
 */
#include "scripts/city_scene/happenings/happening_popup_controller.h"

#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city/happenings/city_happening_manager.h"
#include "scripts/city_scene/happenings/city_happening.h"
#include "scripts/city_scene/happenings/city_happening_catalogue.h"
#include "scripts/city_scene/happenings/city_happening_screens.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/interactions/dispatch/interaction_rows.h"
#include "scripts/main_screen/panels/main_bottom_panel_controller.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/queues_dispatcher.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

// The actions' "Events" opens the places of the city.
const InteractionRows
    Events(InteractionMenu::ActionsMain,
           {{InteractionType::InteractiveScene_Events,
             [](const InteractionRequest&) { CityHappeningCategoriesController().SetupControllerAndSpawnView(); },
             InteractionRow::Kind::Passage}});

} // namespace

void HappeningPopupController::ShowHappeningAvailablePopup()
{
    using Builder = void (HappeningPopupController::*)();
    // Indexed by the draw, so every entry has the same chance only while the table and the bounds
    // of the draw agree.
    static constexpr Builder Offers[] = {&HappeningPopupController::HappeningPopup_WalkElderlyAcrossTheRoad,
                                         &HappeningPopupController::HappeningPopup_RunAwayFromBullies,
                                         &HappeningPopupController::HappeningPopup_StreetPerformanceChallenge,
                                         &HappeningPopupController::HappeningPopup_LostPerSearch,
                                         &HappeningPopupController::HappeningPopup_CityParkCleanUp,
                                         &HappeningPopupController::HappeningPopup_CitywideScavengerHunt};
    // The upper bound is left out, so the draw is 0 to 5 and 6 is the length of the table. A
    // seventh offer needs 7 here, or it would never come up.
    const int draw = ProbabilityAndRandomizerService::RandomizerRandom().Next(0, 6);
    (this->*Offers[draw])();
}

void HappeningPopupController::HappeningPopup_WalkElderlyAcrossTheRoad()
{
    OfferHappening(HappeningType::WalkElderlyAcrossTheRoad);
}

void HappeningPopupController::HappeningPopup_RunAwayFromBullies()
{
    OfferHappening(HappeningType::RunAwayFromBullies);
}

void HappeningPopupController::HappeningPopup_StreetPerformanceChallenge()
{
    OfferHappening(HappeningType::StreetPerformanceChallenge);
}

void HappeningPopupController::HappeningPopup_LostPerSearch()
{
    OfferHappening(HappeningType::LostPetSearch);
}

void HappeningPopupController::HappeningPopup_CityParkCleanUp()
{
    OfferHappening(HappeningType::CityParkCleanUp);
}

void HappeningPopupController::HappeningPopup_CitywideScavengerHunt()
{
    OfferHappening(HappeningType::CitywideScavengerHunt);
}

void HappeningPopupController::OfferHappening(HappeningType type)
{
    // Tested before anything is built, so a happening already won leaves no record and no popup
    // behind. No other one is drawn in its place.
    if (CityHappening::CheckIfHasFinishedHappeningBefore(type))
        return;
    const HappeningDefinition& definition = CityHappeningListModel::DefinitionOf(type);
    // The popup's texts and icon come from this record, while the reward and difficulty below come
    // from the definition.
    const Ref<Happening> happening = definition.MakeRecord();
    const auto player = CharacterService::GET_MainCharacterData();
    // The first answer captures the record by Ref, so what starts is the very happening that was
    // offered, and it stays alive while the popup waits in the queue. The second answer has no
    // action: declining changes no stats and starts nothing.
    const auto popup = MainPopup::Create(
        {.type = PopupType::HappeningEvent,
         .scene = ActivityInteractionSceneType::DefaultScene,
         .theme = "Happening",
         .title = happening->Title(),
         .text = happening->Description(),
         .question = "What are you going to do?",
         .icon = happening->IconPath()},
        {{.label = "Let's go", .stats = {0, 0, 0, 0, 0}, .run = [happening] { AcceptHappening(happening); }},
         {.label = "Nope", .stats = {0, 0, 0, 0, 0}}});
    popup->SetPriorityLevelType(PopupPriorityLevelType::High);
    // Without a main character the reward is still shown, with a dollar sign for the currency.
    popup->SetTextLines({{"Reward:", engine::FormatMoney(player ? player->Currency() : "$", definition.RewardMoney)}});
    popup->SetProgressBars({{"Difficulty", definition.Difficulty}});
    // Queued last, once the priority, the reward line and the difficulty bar are all in place.
    QueuesDispatcher::EnqueueMainPopupQueue(popup);
}

void HappeningPopupController::AcceptHappening(const Ref<Happening>& happening)
{
    // Marked before the record is handed over, so that the scene finds the flag already set when
    // it takes the happening up.
    happening->SetIsComingFromPopup(true);
    // The year's other popups wait for the main screen: left on the queue they would open over the happening, where
    // their answers count for nothing, an obvious fault mended in the queue.
    QueuesDispatcher::HoldMainPopupsForMainScreen();
    // The record and the scene mode must both be set before ShowCityView, as in the list
    // controller's ProcessAndLoadCityHappening.
    CityHappeningManager::HappeningToExecute() = happening;
    CityGeneralSceneManager::ActiveScene() = CityActiveSceneMode::CityHappening;
    MainBottomPanelController().ShowCityView();
}

} // namespace TOVRENNA_FILES::Scripts
