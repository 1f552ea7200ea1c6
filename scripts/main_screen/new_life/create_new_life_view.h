#pragma once

#include "engine/ui/widget.h"
#include "scripts/foundation/records/person_types.h"
#include "scripts/foundation/views/ui_view.h"

namespace TOVRENNA_FILES::Scripts {

struct CreateNewLifeModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/CreateNewLifeView";
};

class CreateNewLifeController {
public:
    explicit CreateNewLifeController(CreateNewLifeModel model = {}) : Model(model) {}
    void SetupControllerAndSpawnView() const;

    CreateNewLifeModel Model;
};

class ChooseNation;

// Where every life is made: after a welcome at the first launch, and at once when it was asked for from a menu. The
// scene's own component, not a stacked screen: it binds the scene's canvas and closes nothing.
class CreateNewLifeView : public engine::Component {
public:
    // The life to create, written by whoever asks for it and kept across scene loads. The engine layer: the six
    // class-wide fields are one piece of run-wide state, each reached through its own reference, so that a restart of
    // the game within one process (as the tests make) starts them again from their first values.
    static std::string& firstName();
    static std::string& lastName();
    static GenderType& genderType();
    static bool& isCustomLife();
    static Ref<ChooseNation>& chooseNation();
    static bool& DoesStartRich();

    // Creates the life of the hand-over above, and leaves for the main screen.
    void StartLife();

    // The scene's items, bound when the component wakes.
    Widget startLifeBtn;
    Widget startCustomLifeBtn;
    Widget MessageText;
    Widget sharePictureHolder;
    Handle<engine::Object> startGameSoundObj;
    Handle<engine::Object> startNewLifeSoundObj;
    Handle<engine::Object> buttonNewLifeSoundObj;

private:
    void Awake() override;
    void Start() override;
    void SetupView();
    void ShowStartLifeBtn();
    Routine StartGameSound();
    Routine CloseViewAndLoadMainSceneView();
    Routine LoadScene(std::string sceneName);
    // Shows a capture, when there is one, in sharePictureHolder.
    void ScreenshotCaptured(const std::string& picture);
    void StartNewLifeBtnClicked();
    static void StartNewCustomLifeBtnClicked();

    bool isCreating = false;
};

// Builds the scene "View_CreateNewLife".
void BuildCreateNewLifeScene();

// Opens the menu for a custom life: blank, or as it was left for the look editor, if that is where the player was.
void ShowNewLifeView();
void ReopenNewLifeMenuAfterLookEditor();

// Stores that a life has been created, and by this version of the game.
void MarkFirstLaunchDone();

} // namespace TOVRENNA_FILES::Scripts
