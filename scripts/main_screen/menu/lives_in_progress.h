#pragma once

#include "scripts/foundation/views/ui_view.h"

namespace TOVRENNA_FILES::Scripts {

class AllMainCharacters;
class MainCharacter;
class MainScreenView;

class LivesInProgressController {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIMenuViewPrefabs/CurrentLifesInProgressView";
    static constexpr size_t MostLives = 5;

    void SetupControllerAndSpawnView() const;

    // The saved list, brought up to date with the life that is being played. Nothing is saved.
    static Ref<AllMainCharacters> FetchWithCurrentLife();

    // Tells the player when there is none.
    static bool HasRoomForAnotherLife(Action afterRefusal = {});
};

// Lists the lives in progress. Any but the current one can be loaded or deleted.
class LivesInProgressView : public UIView {
private:
    void Awake() override;
    void Start() override;
    void InitData();
    void SetupCells();
    void BindCell(Widget cell, const Ref<MainCharacter>& life);
    void CellClicked(const Ref<MainCharacter>& life);
    void DeleteBtnClicked(const Ref<MainCharacter>& life);
    void CloseBtnClicked();
    void Confirm(std::string title, std::string message, const char* icon, Action confirmed);

    // The loaded lives in progress (_allMainCharactersData), whose list is the one shown (_generalCharacters).
    Ref<AllMainCharacters> lives;
    // The main screen found when the screen wakes; none outside the main scene.
    Handle<MainScreenView> mainScreenView;
};

void ShowLivesInProgress();

} // namespace TOVRENNA_FILES::Scripts
