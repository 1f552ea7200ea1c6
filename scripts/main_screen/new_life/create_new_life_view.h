#pragma once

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

// Where every life is made: after a welcome at the first launch, and at once when it was asked for from a menu.
class CreateNewLifeView : public UIView {
public:
    // Creates the life of LifeDataService::PendingRequest, and leaves for the main screen.
    void StartLife();

private:
    void Awake() override;
    void Start() override;
    void SetupView();
    void ShowStartLifeBtn();
    Routine CloseViewAndLoadMainSceneView();
    static void StartNewLifeBtnClicked();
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
