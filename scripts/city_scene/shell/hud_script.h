#pragma once

#include "engine/core/color.h"
#include "engine/scene/world.h"
#include "engine/ui/widget.h"
#include "scripts/city_scene/characters/interacter.h"
#include "scripts/foundation/common.h"

#include <optional>

namespace engine {
class Canvas;
class AudioSource;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

class PlayerCharacter;
class CharacterAndInventoryView;
class JoystickHelper;

// The 3D scene's heads-up display: who the player is, the interaction button that nearby things light, the buttons
// of the menu, the map, the wardrobe, sharing and the stick, and every way back to the main screen.
// Its texts, pictures, bar and buttons are the template's widgets; the name, occupation and its icon, bank balance,
// age, flag, health bar, happening panel and menu and design buttons are found once as the HUD wakes. The engine layer:
// the kit's bar carries its own percentage (characterHealthBarInnerImg is characterHealthTxt too), and the menu button
// its own label (menuBtnObj is menuBtnTxt too).
class HUDScript : public engine::Component {
public:
    static constexpr const char* TemplatePath = "Prefabs/UI/CityHUD/CityHUD";
    // Set once the first visit ever has shown how to walk.
    static constexpr const char* WalkingHintKey = "NEWWalkingMsg";

    // The HUD on its own canvas, drawn below every screen that the scene opens.
    static HUDScript& Spawn(engine::Object* parent);
    static HUDScript* Instance() { return engine::World::Find<HUDScript>(); }
    // How a scene in the town ends: the player is taken back to the main screen, if the town's HUD is still up.
    static void BackToMainScene();
    // A word with a single "Ok" that takes the player back to the main screen.
    static void TellAndGoBack(std::string title, std::string message, std::string icon = {});

    engine::Canvas& Canvas() const;
    engine::Widget Find(std::string_view name) const;
    // The cards and buttons that lie over the scene's picture, which its markers and labels keep clear of.
    std::vector<engine::Widget> ControlsOverThePicture() const;

    // The health bar shows the stored health; the fill and its colour follow the value.
    void SetHealthBarValue(float value);
    float GetHealthBarValue() const { return healthFill; }
    void SetHealthBarColor(engine::Color color);
    void ProcessDamagedHealthPlayer();
    void UpdatePlayersBankAccountUI();

    void ToggleShowInteractionButton(bool isShown);
    void ToggleShowHappeningInfoHolderObj(bool isShown);
    void ToggleShowMenuButton(bool isShown);
    void ToggleShowDesignButton(bool isShown);
    void ToggleShowMinimapButton(bool isShown);
    // The town keeps the map button's place while the button is hidden; a scene with no place on the town's map, as
    // the office, gives it up and the buttons below close up under the close button.
    void KeepMinimapButtonsPlace(bool isKept);
    void ToggleShowMinimap(bool isShown);
    void SetMenuButtonText(std::string_view text);
    void SetHappeningInfoText(std::string_view text);
    // The errand's line of progress under the map ("Stolen 1/3 Cars"); empty hides it.
    void SetQuestText(std::string_view text);

    // The map view hides the player's card and buttons, and shows the Return button and the paused label instead.
    void ToggleShowMainUICity(bool isShown);
    void SetReturnButtonAction(Action action);

    void ShowJoystickHolder(bool isShown);
    bool IsJoystickHolderShown() const;

    // The ways out. Only the close button and the exit areas ask first.
    void ShowPopupToGoToMainStoryScreen();
    void ShowMainScene();
    void StartReturnToMainScene(float waitForSec);
    // The way home itself: the scene covered, the wait, and the main screen held since the start let in. It runs on
    // whichever component starts it.
    Routine LoadMainScene(float waitForSec);
    void ShowCity();
    void ShowHouse(std::string_view sceneName);
    void ShowBuilding(std::string sceneName);
    void DestroyObjects() {}

    // The uncovering that an office waits for until its staff are seated, which the business manager plays once it
    // has placed them. Only a scene whose name holds "Business" has one to play.
    void PlaySceneTransitionBusiness();

    // The picture a share has just taken goes on the HUD's share card; a missing picture or card changes nothing.
    void ScreenshotCaptured(const std::string& sprite);
    engine::Widget sharePictureHolder;

    // The town's ambient loop, started or stopped 0.3 s on: routines for the mode manager to run as its own.
    Routine StartAmbientSound_City();
    Routine StopAmbientSound_City();

    // The interaction button lights for an object that the player is near.
    void EnableInteractionButton();
    void DisableInteractionButton();
    void ShowInteractionButton(ObjectInteractionType kind);
    // Back to the interaction icon, as the button is when nothing is near.
    void ResetInteractionButton();
    void ActivateBtnClicked();

    Handle<engine::Object> ObjectToInteractWith() const { return _objectToInteractWith; }
    ObjectInteractionType ObjectInteraction() const { return _objectInteractionType; }

    // The interaction button was tapped; the player's free movement acts on it.
    static inline Event<> OnInteractionEvent;
    static inline Event<> OnTutorialBusinessMenuButtonPressed;
    static inline Event<> OnTutorialBusinessDesignButtonPressed;

    // The objects that carry the city's ambient loops, as the scene builder made them.
    std::vector<Handle<engine::Object>> ambientSounds;

    // The stick's setting, kept for the next visits.
    void EnableJoystickMode(bool isEnabled);

    // Holds the map button blocked for two seconds. Nothing in the game starts it, and the map button does not ask:
    // only the tests read the flag.
    Routine BlockMinimapBtnTouches();
    bool IsMinimapBtnBlocked() const { return isMinimapBtnActive; }

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void SetupView();
    // An icon of the question or job sets lies under "Icons/"; any other path is whole.
    void SetupOccupationIcon(const std::string& iconImgPath);
    void RefreshCharacterBoothVisual();
    void PlaySceneTransition();
    void ShowCameraZoomAndControlsMsg();
    void CloseBtnClicked();
    void ShowBusinessMenu();
    void ShowPrisonMenu();
    void ShowItemSelectionPopup();
    void CharInventoryBtnClicked();
    void ShowShare();
    void MinimapBtnClicked();
    void JoystickBtnClicked();
    Routine LoadScene(std::string scene);

    Handle<engine::Canvas> canvas;
    engine::Widget characterNameTxt, characterOccupationTxt, characterOccupationIconImg, characterBankAccountTxt,
        characterAgeTxt, characterCountryFlagImg, characterHealthBarInnerImg, happeningInfoHolderObj, menuBtnObj,
        designBtnObj;
    // The interaction button, taken when the HUD is made. The engine layer: the kit's round button is the object, its
    // button and its icon at once, so interactBtn stands for _activateBtnObj too, and the one icon it wears for its
    // four icon objects (_activateBtnObj_ConversationIcon, _activateBtnObj_EnterIcon, _activateBtnObj_InteractionIcon,
    // _activateBtnObj_AttackIcon); the kit draws that icon in the theme's ink, so the white and grey of the enabled and
    // disabled button are its full and half opacity.
    engine::Widget interactBtn;
    Handle<JoystickHelper> _joystickHelper;
    Handle<PlayerCharacter> _playerCharacter;
    // The character and inventory screen last opened from the HUD.
    Handle<CharacterAndInventoryView> inventoryPopup;
    Handle<engine::Object> _objectToInteractWith;
    ObjectInteractionType _objectInteractionType = ObjectInteractionType::None;
    // The ambient loop picked for the town, the held load of the main screen, the scene's name ("" until the first
    // update has read it) and the map button's block.
    Handle<engine::Object> ambientSoundObj;
    std::optional<engine::PreparedScene> asyncOperation;
    Action returnAction;
    std::string currentSceneName;
    float healthFill = 1;
    bool hasStarted = false;
    bool isLeaving = false;
    bool isMinimapBtnActive = false;
};

} // namespace TOVRENNA_FILES::Scripts
