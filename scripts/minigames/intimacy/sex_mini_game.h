#pragma once

#include "scripts/popups/view/base_popup_view.h"

namespace TOVRENNA_FILES::Scripts {

class CenterCameraAtCharFace;
class MainScreenView;
class SexMiniGameView;
class TovrennaCharacter;

// The couple of the tapping game between choosing how and what comes of it.
class SexMiniGameModel {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIPopupPrefabs/SexMiniGamePopup";

    SexMiniGameModel(bool isSafeSexEnabled, Ref<TovrennaCharacter> withCharacter)
        : IsSafeSexEnabled(isSafeSexEnabled), SexWithCharacter(std::move(withCharacter))
    {}

    bool IsSafeSexEnabled;
    Ref<TovrennaCharacter> SexWithCharacter;
};

class SexMiniGameController {
public:
    SexMiniGameController(bool isSafeSexEnabled, Ref<TovrennaCharacter> withCharacter)
        : Model(isSafeSexEnabled, std::move(withCharacter))
    {}

    // The age rule: opens nothing, and gives an empty handle, unless the player and the partner are both adults.
    Handle<SexMiniGameView> SetupControllerAndSpawnView() const;

    SexMiniGameModel Model;
};

// Taps fill a bar for each of the two, and the one that decides the end is the man's: the player's own, or for a
// woman her partner's. A full bar ends the game after a short finish, and only then does anything come of it.
// The picture is two faces over a blanket in a dim room, and hearts.
class SexMiniGameView : public BasePopupView {
public:
    enum class CharacterType { Main, Other };

    // The engine layer: our views are built with arguments, so the view is given its controller as it is made, where a
    // view made from a template alone would pick it up from a class-wide slot (_viewController, SetViewController).
    explicit SexMiniGameView(SexMiniGameController controller) : controller(std::move(controller)) {}

    void TapToAction();
    void CloseBtnClicked();

    // Starts the hearts; a baby's chance is the main popup of the queue's head. The template binds neither.
    void StartPlayingAnimation();
    void ChanceBabyBorn();

    // From 0 to 100, as the percentage under the bar shows it.
    int PleasureValue(CharacterType side) const;
    bool IsSexInAction() const { return _isSexInAction; }
    const Ref<TovrennaCharacter>& Partner() const { return _characterInUse; }

    static std::string_view PleasureIconOf(int value);

private:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    void AddToProgressBar(CharacterType side, float amount);
    void SetPleasureIcons() const;
    bool CheckIfItsTimeToFinish() const;
    void StopPlayingAnimation();
    void CloseEverything();
    Routine FinishingSequence();
    Routine RiseHearts();

    SexMiniGameController controller;
    // The template's pieces, bound by name when the popup starts. The engine layer: a view is a component on its
    // popup's own root object, so that object is the container that closing destroys (mainPrefabContainer), and the
    // view keeps no second handle to it.
    Widget tapToActionBtn, particleSystem, fullNameCharacterLeftTxt, fullNameCharacterRightTxt,
        characterLeftProgressBarInnerImg, characterRightProgressBarInnerImg, pleasureIconLeftImg, pleasureIconRightImg,
        pleasureValueLeftTxt, pleasureValueRightTxt, presentationTxt, dripIconsObj;
    // Looked up as the view is made; a scene without a main screen leaves it empty.
    Handle<MainScreenView> _mainScreenView;
    Ref<TovrennaCharacter> _characterInUse;
    Handle<CenterCameraAtCharFace> playerFace, partnerFace;
    int _pleasureValueLeft = 0, _pleasureValueRight = 0;
    bool _isSexInAction = false;
    bool isFinishing = false;
    engine::Task hearts;
};

} // namespace TOVRENNA_FILES::Scripts
