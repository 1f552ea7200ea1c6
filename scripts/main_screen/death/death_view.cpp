/*
 * Shows the end-of-life screen and carries out the ways on from it. ShowIfLifeHasEnded makes a
 * controller from the reason of death, which copies itself into the view's static slot and then
 * spawns the view. Awake binds the widgets and Start fills them, so Awake has to run first. The
 * buttons hand over to other controllers and services, and the ways that begin another life first
 * ask LivesInProgressController for room.
 */
#include "scripts/main_screen/death/death_view.h"

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "scripts/character/character_service.h"
#include "scripts/character/life/life_data_service.h"
#include "scripts/character/person.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/main_screen/death/continue_life_as_character_list.h"
#include "scripts/main_screen/main_scene_transition_manager.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/main_screen/menu/lives_in_progress.h"
#include "scripts/main_screen/menu/main_menu.h"
#include "scripts/main_screen/new_life/create_new_life_view.h"
#include "scripts/main_screen/new_life/new_life_menu.h"
#include "scripts/main_screen/travel_back_in_time_controller.h"
#include "scripts/popups/model/popups.h"

namespace TOVRENNA_FILES::Scripts {

// One end-of-life screen at a time: the main screen's start and the return from the look editor both ask for it while
// it may already be shown, and a second copy would lie over the first with a second set of buttons, an obvious fault
// mended.
void DeathController::SetupControllerAndSpawnView() const
{
    if (engine::World::Find<DeathView>())
        return;
    // The spawn call carries only the template's path, so the reason reaches the view through this
    // static copy. Set after the spawn, it could leave SetupLabels reading the reason of an
    // earlier death.
    DeathView::SetViewController(*this);
    UIViewService::SpawnUIView<DeathView>(Model.ViewPrefabPath, true);
}

// Does nothing while the character is alive, so callers need not test that first. The main
// character is used without a null check: call this once a life is loaded.
void DeathController::ShowIfLifeHasEnded()
{
    const auto life = CharacterService::GET_MainCharacterData();
    if (!life->IsAlive())
        DeathController(life->CharacterPersonalData()->DeathReason()).SetupControllerAndSpawnView();
}

void DeathView::Awake()
{
    _mainScreenView = MainScreenView::Instance();
    // The names have to match the widgets in the view's template; SetupLabels later writes through
    // the handles kept here.
    fullNameText = Find("FullName");
    diedDateText = Find("DiedDate");
    reasonText = Find("Reason");
    ageValueText = Find("Age");
    happinessValueText = Find("Happiness");
    homeCityValueText = Find("HomeCity");
    netWorthValueText = Find("NetWorth");
    occupationValueText = Find("Occupation");
    tryAgainButtonText = Find("TryAgain");
    Find("Menu").OnTap([this] { MenuBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });
    Find("NewRandomLife").OnTap([this] { StartNewRandomLifeBtnClicked(); });
    Find("CustomLife").OnTap([this] { CustomLifeBtnClicked(); });
    Find("ContinueAsChild").OnTap([this] { ContinueLifeOfMyChildBtnClicked(); });
    Find("UndoDeath").OnTap([this] { UndoDeathWithTimeTravelBtnClicked(); });
    Find("TryAgain").OnTap([this] { TryAgainBtnClicked(); });
}

void DeathView::MenuBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    engine::Log("MenuBtnClicked");
    MainMenuController().SetupControllerAndSpawnView();
}

// The picture goes to the main screen's holder, so the share waits for a main screen behind this one.
void DeathView::ShowShare() const
{
    VibrationService::Instance().VibrateHaptic();
    if (_mainScreenView)
        SharingService::SharePicture();
}

void DeathView::StartNewRandomLifeBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    engine::Log("StartNewRandomLifeBtnClicked");
    NationalityDataService nationalities;
    // Asked before the draw, so a refusal leaves NATIONALITYDATA_TO_PASS as it was.
    if (!LivesInProgressController::HasRoomForAnotherLife())
        return;
    const auto country = nationalities.GenerateRandomCountryData(false);
    // Country and gender are settled before the names, because the first name is drawn from both
    // and the last name from the country code.
    const auto gender = ProbabilityAndRandomizerService().GetRandom5050Chance() ? GenderType::Male : GenderType::Female;
    const std::string firstName = nationalities.GenerateFirstName(gender, country->CountryCode());
    const std::string lastName = nationalities.GenerateLastName(country->CountryCode());
    // The nationality goes into the globals first, as the call below reads its argument back from
    // there.
    Globals().NATIONALITYDATA_TO_PASS = nationalities.ChoiceOf(country);
    LifeDataService().ShowAndCreateNewLifeView(firstName, lastName, gender, Globals().NATIONALITYDATA_TO_PASS, true,
                                               false);
}

// Nothing is drawn here, unlike in the random life: the menu gets empty names and Male as its
// starting values. The room check is handed ShowLivesInProgress, which the other ways on leave
// out.
void DeathView::CustomLifeBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    engine::Log("CustomBtnClicked");
    if (LivesInProgressController::HasRoomForAnotherLife(ShowLivesInProgress))
        NewLifeMenuController("", "", GenderType::Male, false).SetupControllerAndSpawnView();
}

void DeathView::ContinueLifeOfMyChildBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    engine::Log("ContinueLifeOfMyChildBtnClicked");
    if (LivesInProgressController::HasRoomForAnotherLife())
        ContinueLifeAsCharacterListController().SetupControllerAndSpawnView();
}

// No room is asked for here, in contrast to the three ways that begin another life.
void DeathView::UndoDeathWithTimeTravelBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    TravelBackInTimeController::TimeTravelBackOneYear();
}

void DeathView::TryAgainBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    engine::Log("TryAgainBtnClicked");
    SupportPopup().LoadAndShowSupportPopupInfo("Coming soon", "This feature is coming soon.");
}

// The list opens through its controller rather than straight from its template at order 1100, an obvious fault
// mended there (LivesInProgressController::HasRoomForAnotherLife tells why).
void DeathView::ShowLivesInProgress()
{
    // The qualifier is needed: inside the class the bare name finds this member first, and the
    // function would call itself without end.
    Scripts::ShowLivesInProgress();
}

void DeathView::Start()
{
    SetupLabels();
    ReopenNewLifeMenuAfterLookEditor();
}

void DeathView::SetupLabels()
{
    const auto life = CharacterService::GET_MainCharacterData();
    fullNameText.SetText(life->FullName());
    diedDateText.SetText("Died on " + TovrennaUtilities::GetCurrentDate());
    // The slot is empty if the view was spawned without SetViewController; the reason then stays
    // blank, as reading through an empty optional is undefined.
    reasonText.SetText(viewController ? viewController->Model.DiedReason : std::string());
    ageValueText.SetText(std::to_string(life->Age()));
    // A happiness of 72 shows as "72%"; the percent sign is plain text to fmt and needs no escape.
    happinessValueText.SetText(fmt::format("{}%", engine::ToInt(life->CharacterStatsData()->Happiness())));
    homeCityValueText.SetText(life->CharacterCountryData()->CityAndCountry());
    netWorthValueText.SetText(engine::FormatMoney(life->Currency(), life->CharacterFinancesData()->BankBalance()));
    occupationValueText.SetText(life->CharacterOccupationData()->OccupationTitle());
    tryAgainButtonText.SetText("Try again as " + life->FirstName());
}

void DeathView::LoadMainSceneWithDelay()
{
    MainSceneTransitionManager::LoadMainSceneAgainWithDelay();
}

} // namespace TOVRENNA_FILES::Scripts
