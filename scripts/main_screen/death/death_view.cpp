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
#include "scripts/main_screen/new_life/create_new_life_view.h"
#include "scripts/main_screen/panels/main_top_panel_ui.h"
#include "scripts/main_screen/travel_back_in_time_controller.h"
#include "scripts/popups/model/popups.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

void StartNewRandomLifeBtnClicked()
{
    NationalityDataService nationalities;
    if (!LivesInProgressController::HasRoomForAnotherLife())
        return;
    const auto country = nationalities.GenerateRandomCountryData(false);
    const auto gender = ProbabilityAndRandomizerService().GetRandom5050Chance() ? GenderType::Male : GenderType::Female;
    const std::string firstName = nationalities.GenerateFirstName(gender, country->CountryCode());
    const std::string lastName = nationalities.GenerateLastName(country->CountryCode());
    Globals().NATIONALITYDATA_TO_PASS = nationalities.ChoiceOf(country);
    LifeDataService().ShowAndCreateNewLifeView(firstName, lastName, gender, Globals().NATIONALITYDATA_TO_PASS, true,
                                               false);
}

void CustomLifeBtnClicked()
{
    if (LivesInProgressController::HasRoomForAnotherLife(ShowLivesInProgress))
        ShowNewLifeView();
}

void ContinueLifeOfMyChildBtnClicked()
{
    if (LivesInProgressController::HasRoomForAnotherLife())
        ContinueLifeAsCharacterListController().SetupControllerAndSpawnView();
}

// Undoing the death is travelling back a year; the tap's haptic is the one that every button gives.
void UndoDeathWithTimeTravelBtnClicked()
{
    TravelBackInTimeController::TimeTravelBackOneYear();
}

void TryAgainBtnClicked()
{
    SupportPopup::LoadAndShowSupportPopupInfo("Coming soon", "This feature is coming soon.");
}

// Each button, the line it writes to the log (if any) and what it does; the share is the view's own.
struct Button {
    const char* name;
    const char* logged;
    void (*clicked)();
};

constexpr Button Buttons[] = {
    {"Menu", "MenuBtnClicked", MainTopPanelUI::OpenMainMenu},
    {"Share", nullptr, nullptr},
    {"NewRandomLife", "StartNewRandomLifeBtnClicked", StartNewRandomLifeBtnClicked},
    {"CustomLife", "CustomBtnClicked", CustomLifeBtnClicked},
    {"ContinueAsChild", "ContinueLifeOfMyChildBtnClicked", ContinueLifeOfMyChildBtnClicked},
    {"UndoDeath", nullptr, UndoDeathWithTimeTravelBtnClicked},
    {"TryAgain", "TryAgainBtnClicked", TryAgainBtnClicked},
};

} // namespace

// One end-of-life screen at a time: the main screen's start and the return from the look editor both ask for it while
// it may already be shown, and a second copy would lie over the first with a second set of buttons, an obvious fault
// mended.
void DeathController::SetupControllerAndSpawnView() const
{
    if (engine::World::Find<DeathView>())
        return;
    DeathView::SetViewController(*this);
    UIViewService::SpawnUIView<DeathView>(DeathModel::ViewPrefabPath, true, Model);
}

void DeathController::ShowIfLifeHasEnded()
{
    const auto life = CharacterService::GET_MainCharacterData();
    if (!life->IsAlive())
        DeathController(life->CharacterPersonalData()->DeathReason()).SetupControllerAndSpawnView();
}

void DeathView::Awake()
{
    _mainScreenView = MainScreenView::Instance();
    for (const Button& button : Buttons)
        Find(button.name).OnTap([this, button] {
            VibrationService::Instance().VibrateHaptic();
            if (button.logged)
                engine::Log(button.logged);
            if (button.clicked)
                button.clicked();
            else
                ShowShare();
        });
}

// The picture goes to the main screen's holder, so the share waits for a main screen behind this one.
void DeathView::ShowShare() const
{
    if (_mainScreenView)
        SharingService::SharePicture();
}

void DeathView::Start()
{
    SetupLabels();
    ReopenNewLifeMenuAfterLookEditor();
}

void DeathView::SetupLabels()
{
    const auto life = CharacterService::GET_MainCharacterData();
    Find("FullName").SetText(life->FullName());
    Find("DiedDate").SetText("Died on " + TovrennaUtilities::GetCurrentDate());
    Find("Reason").SetText(model.DiedReason);
    Find("Age").SetText(std::to_string(life->Age()));
    Find("Happiness").SetText(fmt::format("{}%", engine::ToInt(life->CharacterStatsData()->Happiness())));
    Find("HomeCity").SetText(life->CharacterCountryData()->CityAndCountry());
    Find("NetWorth").SetText(engine::FormatMoney(life->Currency(), life->CharacterFinancesData()->BankBalance()));
    Find("Occupation").SetText(life->CharacterOccupationData()->OccupationTitle());
    Find("TryAgain").SetText("Try again as " + life->FirstName());
    // Without a child or grandchild the way on as one stands back among the lesser ones.
    Root().Set("hasHeir", !ContinueLifeAsCharacterListController::Heirs().empty());
}

void DeathView::LoadMainSceneWithDelay()
{
    MainSceneTransitionManager::LoadMainSceneAgainWithDelay();
}

} // namespace TOVRENNA_FILES::Scripts
