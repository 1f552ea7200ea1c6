#include "scripts/main_screen/new_life/create_new_life_view.h"

#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/storage/save_store.h"
#include "scripts/character/life/life_data_service.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/widgets/text_writer.h"
#include "scripts/main_screen/death/death_view.h"
#include "scripts/main_screen/main_scene_transition_manager.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/main_screen/new_life/choose_starting_popups.h"
#include "scripts/main_screen/new_life/new_life_menu.h"

namespace TOVRENNA_FILES::Scripts {

void CreateNewLifeController::SetupControllerAndSpawnView() const
{
    UIViewService::SpawnUIView<CreateNewLifeView>(ViewPrefabPath, false);
}

void CreateNewLifeView::Start()
{
    SetupView();
    After(0.3f, [] { SoundService::PlaySound(Sounds::Success); });
    if (Globals().IS_COMING_BACK_FROM_CUSTOM_CHARACTER_TO_CUSTOM_NEW_LIFE) {
        DeathController::ShowIfLifeHasEnded();
        ReopenNewLifeMenuAfterLookEditor();
    }
}

void CreateNewLifeView::SetupView()
{
    Find("Buttons").SetVisible(false);
    if (Globals().IS_COMING_FROM_GAME_START_NEW_LIFE) {
        StartLife();
        return;
    }
    Find("StartLife").OnTap(StartNewLifeBtnClicked);
    Find("CustomLife").OnTap(StartNewCustomLifeBtnClicked);
    TextWriter::AddWriter_Static(Find("Message"), "Welcome.\n Live any life you want!", 0.05f, true, true,
                                 [this] { ShowStartLifeBtn(); });
}

void CreateNewLifeView::ShowStartLifeBtn()
{
    const Widget buttons = Find("Buttons").SetVisible(true);
    StartRoutine(
        engine::Tween(0, 1, 0.4f, engine::Ease::OutQuad, [buttons](float alpha) { buttons.SetOpacity(alpha); }));
}

void CreateNewLifeView::StartNewLifeBtnClicked()
{
    PlayMenuButtonFeedback();
    ChooseStartingGenderPopupController().SetupControllerAndSpawnView();
}

void CreateNewLifeView::StartNewCustomLifeBtnClicked()
{
    VibrationService::VibrateHaptic();
    engine::Log("StartNewCustomLifeBtnClicked");
    OpenNewLifeMenu();
}

void CreateNewLifeView::StartLife()
{
    if (std::exchange(isCreating, true))
        return;
    Globals().IS_COMING_FROM_GAME_START_NEW_LIFE = false;
    TextWriter::RemoveWriter_Static(Find("Message"));
    Find("Message").SetText("Creating new life...");
    Find("Buttons").SetVisible(false);

    const NewLifeRequest request = LifeDataService::PendingRequest();
    LifeDataService::StartNewLife(request.firstName, request.lastName, request.genderType, request.chooseNation,
                                  request.isCustomLife, request.DoesStartRich);
    MarkFirstLaunchDone();
    After(2, [] { MainSceneTransitionManager::LoadScene(SharedConstants::SceneNames::ViewMainScene, 1); });
}

void BuildCreateNewLifeScene()
{
    CreateNewLifeController().SetupControllerAndSpawnView();
}

void OpenNewLifeMenu()
{
    NewLifeMenuController().SetupControllerAndSpawnView();
}

void ReopenNewLifeMenuAfterLookEditor()
{
    GlobalState& globals = Globals();
    if (!globals.IS_COMING_BACK_FROM_CUSTOM_CHARACTER_TO_CUSTOM_NEW_LIFE)
        return;
    NewLifeMenuController(
        {globals.CUSTOMLIFE_FIRSTNAME, globals.CUSTOMLIFE_LASTNAME, globals.CUSTOMLIFE_GENDERTYPE, true})
        .SetupControllerAndSpawnView();
    globals.IS_COMING_BACK_FROM_CUSTOM_CHARACTER_TO_CUSTOM_NEW_LIFE = false;
}

void MarkFirstLaunchDone()
{
    using namespace SharedConstants::SavedKeyString;
    Globals().HAS_SEEN_NEW_UPDATE_MESSAGE_TO_RESTART = true;
    engine::SaveStore::Save(HasSeenNewUpdateMessageToRestart, true);
    engine::SaveStore::Save(IsFirstLaunch, false);
}

} // namespace TOVRENNA_FILES::Scripts
