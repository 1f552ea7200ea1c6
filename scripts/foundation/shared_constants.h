#pragma once

#include "engine/core/color.h"

namespace TOVRENNA_FILES::Scripts {

// The fixed values of the run. Like the game's other shared state they stand in its one namespace, with no inner one
// for the shared state (docs/architecture.md).
namespace SharedConstants {

// Seconds in one sales day of a business.
inline constexpr int DayInSeconds = 300;
inline constexpr const char* CustomCharacterTransitionIDKey = "customCharacterTransitionIdKey";

// Keys of the save store, except Achieved, which is the value stored under an achievement's key.
namespace SavedKeyString {
inline constexpr const char* MainCharacterKey = "maincharacterkey";
// The life as it was before the last year; it lives only in this file, which the undo reads, and no record in memory
// holds a copy of it.
inline constexpr const char* MainCharacterPreviousYearKey = "maincharacterkey_previous";
inline constexpr const char* FetchAllMainCharacters = "fetchAllmainCharacters";
// The list of lives as it was last written whole.
inline constexpr const char* FetchAllMainCharactersPrevious = "fetchAllmainCharacters_previous";
inline constexpr const char* IsFirstTimeHouseSeen = "IS_FIRST_TIME_HOUSE_SEEN";
inline constexpr const char* IsAskForReviewShown = "IS_ASK_FOR_REVIEW_SHOWN";
inline constexpr const char* LastSavedDate = "LAST_SAVED_DATE";
inline constexpr const char* Achieved = "achieved";
inline constexpr const char* IsFirstLaunch = "isFirstLaunch";
inline constexpr const char* IsFirstTimeIntroSeen = "IS_FIRST_TIME_INTRO_SEEN";
inline constexpr const char* HasSeenNewUpdateMessageToRestart = "HAS_SEEN_NEW_UPDATE_MESSAGE_TO_RESTART";
inline constexpr const char* HasFinishedCityTutorial = "HAS_FINISHED_CITY_TUTORIAL";
inline constexpr const char* HasFinishedWarlordTutorial = "HAS_FINISHED_WARLORD_TUTORIAL";
inline constexpr const char* IsTestingNewCity = "IS_TESTING_NEW_CITY";
} // namespace SavedKeyString

namespace ZoomCameraSave {
inline constexpr const char* SavedCameraPosition = "SAVED_CAMERA_POSITION";
} // namespace ZoomCameraSave

namespace RotateCameraSave {
inline constexpr const char* SavedCameraRotationPosition = "SAVED_CAMERA_ROTATION_POSITION";
} // namespace RotateCameraSave

// Each holds 0 or 1, except the theme, which is a text.
namespace PreferenceKeys {
inline constexpr const char* SettingsCutsceneAnimations = "SETTINGS_CUTSCENE_ANIMATIONS";
inline constexpr const char* SettingsCustomActionsPanel = "SETTINGS_CUSTOM_ACTIONS_PANEL";
inline constexpr const char* SettingsColorMainTheme = "SETTINGS_COLOR_MAIN_THEME";
inline constexpr const char* SettingsDarkMode = "SETTINGS_DARKMODE";
inline constexpr const char* SettingsSounds = "SETTINGS_SOUNDS";
inline constexpr const char* SettingsHaptics = "SETTINGS_HAPTICS";
inline constexpr const char* SettingsShadows = "SETTINGS_SHADOWS";
inline constexpr const char* SettingsJoystickMode = "SETTINGS_JOYSTICKMODE";
inline constexpr const char* BusinessTutorial = "BusinessTutorial";
inline constexpr const char* UniqueProfessionWarlordTutorial = "UniqueProfessionWarlordTutorial";
} // namespace PreferenceKeys

namespace SceneNames {
inline constexpr const char* ViewMainScene = "View_Main";
inline constexpr const char* CityGeneralPrototypeScene = "City_General_Prototype";
inline constexpr const char* ViewCharacterVisualCustomizerScene = "View_CharacterVisualCustomizer";
inline constexpr const char* ViewCharacterScene = "View_CharacterAndInventory";
inline constexpr const char* ViewCreateNewLifeScene = "View_CreateNewLife";
inline constexpr const char* SceneTransitionEnd = "SceneTransition_End";
} // namespace SceneNames

namespace PopupNamePath {
inline constexpr const char* SupportPopupButtons1 = "Prefabs/UI/UIPopupPrefabs/SupportPopup1Buttons";
inline constexpr const char* SupportPopupButtons1WithIcon = "Prefabs/UI/UIPopupPrefabs/SupportPopup1ButtonsWithIcon";
inline constexpr const char* SupportPopupButtons2 = "Prefabs/UI/UIPopupPrefabs/SupportPopup2Buttons";
inline constexpr const char* SupportPopupButtons2WithIcon = "Prefabs/UI/UIPopupPrefabs/SupportPopup2ButtonsWithIcon";
inline constexpr const char* SupportPopupButtons2WithIconCloseBtn =
    "Prefabs/UI/UIPopupPrefabs/SupportPopup2ButtonsWithIconAndCloseBtn";
inline constexpr const char* SupportPopupButtons2WithIconInput =
    "Prefabs/UI/UIPopupPrefabs/SupportPopup2ButtonsWithIconAndInput";
inline constexpr const char* SupportPopupButtons2WithIconInputGeneral =
    "Prefabs/UI/UIPopupPrefabs/SupportPopup2ButtonsWithIconAndInputGeneral";
inline constexpr const char* SupportPopupButtons2WithIconScrollview =
    "Prefabs/UI/UIPopupPrefabs/SupportPopup2ButtonsWithIconAndScrollView";
inline constexpr const char* SupportPopupButtons2WithFace = "Prefabs/UI/UIPopupPrefabs/SupportPopup2ButtonsWithFace";
inline constexpr const char* SupportPopupButtons3WithIconCloseBtn =
    "Prefabs/UI/UIPopupPrefabs/SupportPopup3ButtonsWithIconAndCloseBtn";
inline constexpr const char* HireEmployeePopup = "Prefabs/UI/UIBusinessPrefabs/HireEmployeePopup";
} // namespace PopupNamePath

// The engine layer: the two sets of hover buttons are the office HUD's one group that follows the piece being edited
// (ItemEditHoverButtons), so no template stands at their paths; the arrow is built at its path by the furniture editor.
namespace PrefabData {
inline constexpr const char* ArrowPrefabPath = "Prefabs/UI/UIBusinessPrefabs/ArrowPrefab";
inline constexpr const char* EquipmentEditHoverButtonsPrefab =
    "Prefabs/UI/UIBusinessPrefabs/EquipmentEditHoverButtonsPrefab";
inline constexpr const char* EquipmentHoverButtonsPrefab = "Prefabs/UI/UIBusinessPrefabs/EquipmentHoverButtonsPrefab";
} // namespace PrefabData

// The set-ups of the fighters' animation. The engine layer: the figures' one animator holds the pistol's and the fists'
// states alike, so both controllers name the human figures' one set of moves.
namespace CombatAnimation {
inline constexpr const char* PistolAnimatorController = "Animations/Human.clips";
inline constexpr const char* FistFightAnimatorController = "Animations/Human.clips";
inline constexpr const char* PistolAnimatorProfile = "ScriptableObjects/AnimationProfiles/AnimationProfile_Pistol";
inline constexpr const char* FistFightAnimatorProfile =
    "ScriptableObjects/AnimationProfiles/AnimationProfile_FistFight";
} // namespace CombatAnimation

namespace Colors {
inline constexpr engine::Color AppColorGreen{0, 0.5608f, 0};
inline constexpr engine::Color AppColorGreenBankAccount{0, 0.8774f, 0};
inline constexpr engine::Color AppColorRed{0.5804f, 0.0667f, 0};
inline constexpr engine::Color AppColorBrightRed{1, 0.05f, 0};
inline constexpr engine::Color AppColorOrange{0.5804f, 0.3216f, 0};
inline constexpr engine::Color AppColorLightgray{0.51f, 0.54f, 0.56f};
inline constexpr engine::Color ButtonColorBlack{0.13f, 0.13f, 0.13f};
inline constexpr engine::Color ColorGold{1, 0.78f, 0};
inline constexpr engine::Color AppMainColorBlue{0.3176f, 0.4745f, 0.9529f};
inline constexpr engine::Color AppMainColorDarkblue{0.1647f, 0.3255f, 0.5686f};
inline constexpr engine::Color BottomMiddlePanelAppMainColorDarkblue{0.1725f, 0.3412f, 0.851f};
inline constexpr engine::Color AppMainColorGray{0.2353f, 0.2353f, 0.2353f};
inline constexpr engine::Color AppButtonColorLightgray{0.5098f, 0.5098f, 0.5098f};
inline constexpr engine::Color AppButtonColorWhite{1, 1, 1};

namespace LightMode {
inline constexpr engine::Color LightModeMainsceneBgScrollviewColorWhite{1, 1, 1};
inline constexpr engine::Color LightModeMainsceneTitleScrollviewColorDarkblue{0.09f, 0.22f, 0.37f};
inline constexpr engine::Color LightModeMainsceneTextScrollviewColorBlack{0.2f, 0.2f, 0.2f};
} // namespace LightMode

namespace DarkMode {
inline constexpr engine::Color DarkModeMainsceneBgScrollviewColorBlack{0.12f, 0.12f, 0.12f};
inline constexpr engine::Color DarkModeMainsceneBg{0.032f, 0.1359f, 0.4528f};
inline constexpr engine::Color DarkModeMainsceneTitleScrollviewColorLightblue{0.34f, 0.59f, 0.86f};
inline constexpr engine::Color DarkModeMainsceneTextScrollviewColorWhite{1, 1, 1};
} // namespace DarkMode

namespace YellowColorMode {
inline constexpr engine::Color MainColorBg{1, 0.9882f, 0};
} // namespace YellowColorMode

namespace PurpleColorMode {
inline constexpr engine::Color MainColorBg{0.822f, 0.3176f, 0.9529f};
} // namespace PurpleColorMode

namespace PinkColorMode {
inline constexpr engine::Color MainColorBg{0.9151f, 0.1079f, 0.7659f};
} // namespace PinkColorMode

namespace BlackColorMode {
inline constexpr engine::Color MainColorBg{0, 0, 0};
} // namespace BlackColorMode

namespace GreenColorMode {
inline constexpr engine::Color MainColorBg{0.0923f, 0.9057f, 0};
} // namespace GreenColorMode

namespace DefaultBlueColorMode {
inline constexpr engine::Color MainColorBg{0.3176f, 0.4745f, 0.9529f};
} // namespace DefaultBlueColorMode

} // namespace Colors

// Skin colours, and face values on the avatar's scale of 0 to 100.
namespace Races {
struct Range {
    float lower, upper;
};

namespace Asian {
inline constexpr float EyeInnerCorner = 37.65f;
inline constexpr float EyeCorner = 30.59f;
inline constexpr float EyeScaleX = 100;
inline constexpr float EyeScaleY = 0;
inline constexpr Range EyeSizeRange{0, 30};
inline constexpr Range NoseLengthRangeNegative{50, 100};
inline constexpr engine::Color SkinColor1{0.906f, 0.514f, 0.431f};
inline constexpr engine::Color SkinColor2{0.906f, 0.655f, 0.514f};
inline constexpr engine::Color SkinColor3{0.906f, 0.561f, 0.431f};
} // namespace Asian

namespace African {
inline constexpr Range NoseSizeRange{30, 100};
inline constexpr Range MouthWidthRange{30, 100};
inline constexpr Range MouthSizeRangeNegative{0, 100};
inline constexpr engine::Color SkinColor1{0.404f, 0.18f, 0.133f};
inline constexpr engine::Color SkinColor2{0.443f, 0.216f, 0.129f};
inline constexpr engine::Color SkinColor3{0.404f, 0.18f, 0.133f};
inline constexpr engine::Color SkinColor4{0.482f, 0.243f, 0.153f};
inline constexpr engine::Color SkinColor5{0.416f, 0.188f, 0.098f};
} // namespace African

namespace Oceanian {
inline constexpr engine::Color SkinColor1{0.655f, 0.306f, 0.176f};
inline constexpr engine::Color SkinColor2{0.718f, 0.353f, 0.224f};
inline constexpr engine::Color SkinColor3{0.761f, 0.392f, 0.259f};
} // namespace Oceanian

namespace European {
inline constexpr engine::Color SkinColor1{0.868f, 0.557f, 0.454f};
inline constexpr engine::Color SkinColor2{0.906f, 0.655f, 0.514f};
inline constexpr engine::Color SkinColor3{0.843f, 0.51f, 0.392f};
inline constexpr engine::Color SkinColor4{0.898f, 0.655f, 0.514f};
inline constexpr engine::Color SkinColor5{0.792f, 0.561f, 0.443f};
inline constexpr engine::Color SkinColor6{0.906f, 0.655f, 0.514f};
inline constexpr engine::Color SkinColor7{0.894f, 0.541f, 0.416f};
} // namespace European

} // namespace Races

} // namespace SharedConstants

} // namespace TOVRENNA_FILES::Scripts
