#pragma once

#include "scripts/foundation/views/ui_view.h"

namespace TOVRENNA_FILES::Scripts {

class AllMainCharacters;
class MainCharacter;
class MainScreenView;

// Where the screen's template lies.
class LivesInProgressModel {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIMenuViewPrefabs/CurrentLifesInProgressView";
};

class LivesInProgressController {
public:
    static constexpr size_t MostLives = 5;

    // Stores itself as the view's controller, then spawns the view.
    void SetupControllerAndSpawnView() const;

    // The saved list, brought up to date with the life that is being played. Nothing is saved.
    static Ref<AllMainCharacters> FetchWithCurrentLife();

    // Tells the player when there is none.
    static bool HasRoomForAnotherLife(Action afterRefusal = {});

private:
    LivesInProgressModel model;
};

// Lists the lives in progress. Any but the current one can be loaded or deleted.
class LivesInProgressView : public UIView {
public:
    // The controller that last spawned the screen (_viewController), set by it.
    static LivesInProgressController& viewController()
    {
        static LivesInProgressController controller;
        return controller;
    }

private:
    void Awake() override;
    void Start() override;
    void InitData();
    void SetupCells();
    void BindCell(Widget cell, const Ref<MainCharacter>& life);
    void CellClicked(const Ref<MainCharacter>& life);
    void DeleteBtnClicked(const Ref<MainCharacter>& life);
    void CloseBtnClicked();
    void ShowShare();
    // The capture's callback, which does nothing: the picture is shared and shown nowhere. It is the class's, not the
    // screen's, a mend of an obvious fault: the screen may be closed before the capture is done, and the callback would
    // then be called on a screen that is gone.
    static void ScreenshotCaptured(const std::string& picture);
    void Confirm(std::string title, std::string message, const char* icon, Action confirmed);

    // The loaded lives in progress (_allMainCharactersData), whose list is the one shown (_generalCharacters).
    Ref<AllMainCharacters> lives;
    // The main screen found when the screen wakes; none outside the main scene.
    Handle<MainScreenView> mainScreenView;
};

void ShowLivesInProgress();

} // namespace TOVRENNA_FILES::Scripts
