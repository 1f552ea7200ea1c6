/*
 * Declares the two popups that lead a new player to a first life: one takes a gender, the next
 * offers three people of it. Each popup is a model, a controller that spawns the view, and a view
 * that keeps its own copy of the controller. The gender and the finished candidates pass from the
 * first popup to the second through the second controller's constructor and its spawn call.
 */
#pragma once

#include "engine/core/color.h"
#include "scripts/character/avatar/family_looks.h"
#include "scripts/foundation/records/person_types.h"
#include "scripts/popups/view/base_popup_view.h"

namespace TOVRENNA_FILES::Scripts {

// Declarations are enough here, as both classes are named only inside Handle and Ref.
class MainScreenView;
class TovrennaCharacter;

struct ChooseStartingGenderPopupModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIPopupPrefabs/ChooseStartingGenderPopup";
};

// Asks for the first life's gender, and has three people of it made while a bar fills.
class ChooseStartingGenderPopupController {
public:
    void SetupControllerAndSpawnView() const;

    ChooseStartingGenderPopupModel Model;
};

class ChooseStartingGenderPopupView : public BasePopupView {
public:
    // Taken by value and moved in, so the view does not depend on the temporary controller that
    // CreateNewLifeView::StartNewLifeBtnClicked spawns it from.
    explicit ChooseStartingGenderPopupView(ChooseStartingGenderPopupController controller)
        : _viewListController(std::move(controller))
    {}

    void ChooseGenderMaleBtnClicked();
    void ChooseGenderFemaleBtnClicked();
    void CloseAndDestroy() { Owner().Destroy(); }

private:
    void Awake() override;
    void Choose(GenderType gender);
    Routine LoadCandidates(GenderType gender);
    Routine ShowProgress();

    ChooseStartingGenderPopupController _viewListController;
    Widget _innerPopupHolderObj;
    Widget _loadingBarHolderObj;
    // Can be empty, since this popup is opened from the new-life scene; test it before use.
    Handle<MainScreenView> _mainScreenView;
};

// The three candidates of the gender picked.
struct ChooseStartingCharacterPopupModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIPopupPrefabs/ChooseStartingCharacterPopup";
    CreateStartingCharactersToChoose CreatedStartingCharacters;
    GenderType Gender = GenderType::Male;

    void SetGender(GenderType gender) { Gender = gender; }
};

// Starts the first life with the name, country and look of one of those three.
class ChooseStartingCharacterPopupController {
public:
    // Replaces the model's default of Male at once; the candidates come only with the spawn call.
    explicit ChooseStartingCharacterPopupController(GenderType gender) { Model.SetGender(gender); }

    void SetupControllerAndSpawnView(CreateStartingCharactersToChoose candidates);

    ChooseStartingCharacterPopupModel Model;
};

class ChooseStartingCharacterPopupView : public BasePopupView {
public:
    explicit ChooseStartingCharacterPopupView(ChooseStartingCharacterPopupController controller)
        : _viewListController(std::move(controller))
    {}

    void ChooseCharacterOneBtnClicked();
    void ChooseCharacterTwoBtnClicked();
    void ChooseCharacterThreeBtnClicked();
    void StartLifeBtnClicked();
    void CloseAndDestroy() { Owner().Destroy(); }

    // Static, so it works from its two arguments alone and reads no state of the popup.
    static void SetupAvatar(const Ref<TovrennaCharacter>& character, Widget image);

private:
    void Awake() override;
    void Start() override { SetupView(); }
    void SetupView();
    void ChooseAndToggleOverlay(int characterNum);
    Ref<TovrennaCharacter> Candidate(int characterNum) const;
    Widget Button(int characterNum) const;

    ChooseStartingCharacterPopupController _viewListController;
    Widget _btnOneObj;
    Widget _btnTwoObj;
    Widget _btnThreeObj;
    Widget _startLifeBtnObj;
    Handle<MainScreenView> _mainScreenView;
    // Counts from 1, and holds a valid choice before any button is pressed.
    int _characterNumChosen = 1;
    // Channels run from 0 to 1: this is 24, 158, 88 out of 255.
    engine::Color _greenColor{0.09411765f, 0.61960787f, 0.34509805f, 1};
    engine::Color _lightGrayColor{0.69f, 0.69f, 0.71f, 1};
};

} // namespace TOVRENNA_FILES::Scripts
