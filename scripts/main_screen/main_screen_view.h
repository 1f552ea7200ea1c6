#pragma once

#include "scripts/foundation/records/question_files.h"
#include "scripts/foundation/views/ui_view.h"
#include "scripts/main_screen/main_screen_controller.h"

namespace TOVRENNA_FILES::Scripts {

class GameManager;

// The home screen. It runs what happens around a year, and shows the waiting popups one after another.
// Its panels are components of the same object, which is named "MainView".
class MainScreenView : public UIView {
public:
    // Raised in this order when the main screen starts, except the last, which follows every year.
    static inline Event<> OnMainTutorialShown;
    static inline Event<> OnDailyRewardsShown;
    static inline Event<> OnRequestForReviewShown;
    static inline Event<> OnDelayedAdShown;
    static inline Event<> OnAdShown;

    // Empty outside the main scene.
    static Handle<MainScreenView> Instance();

    // Shows the saved life, under the death screen if it has ended, or leaves for the creation of one. The view is made
    // from its template here and keeps the manager; without a saved life there is none and the result is empty.
    static Handle<MainScreenView> Initialize(GameManager& gameManager);

    void LiveButtonClicked();
    // While a Live tap lives its year the screen is not drawn: what asks for the stats to be shown keeps only to its
    // rules, and the screen is brought up to date once when the year is over.
    static bool IsLivingYear();

    // The next popup follows half a second later: when forced, or when the one that was answered is still open.
    // Outside the main scene these do nothing.
    static void CheckIfNeedToShowAnotherPopup(bool shouldForceShow);
    static void CheckIfNeedToShowAnotherBusinessReportPopup();

    // Everything that an action may have changed, or one line of the header.
    void UpdateUI();
    void SetupAgeTextView();
    void SetupBankAccountView();
    void SetupNameView();
    void SetupOccupationView();
    static void SetupOccupationIcon(Widget image, std::string_view path);
    static void RefreshProgressBarStats();

    static void MainPopupButtonSoundPlay();
    static void CloseButtonSoundPlay();
    static void SetupShadows();
    // Does nothing: every theme, the dark one too, is painted by ColorThemeSwitchView.
    static void SetColorMode() {}
    void ShowUpdateMessage();
    static void LoadAndShowSpecificQuestionPopupDebug(int number, QuestionsServiceType service, QuestionsJSONType file);

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

    void AddPanels();
    void SetupViewForDynamicIsland();
    void SetupView();
    void SetupPlaceView();
    void ShowNextPopupSoon();
    void CheckIfOldUserWithPreviousArchitectureAndNeedToRestartTheGame();
    void HideDisclaimerOverlay();
    void ReopenMenusAfterLookEditor();

    // The top bar, moved down on a screen with a cut-out.
    Widget _topHolderAreaRT;
    MainScreenController _mainScreenController;
    Handle<GameManager> _gameManager;
    bool isNextPopupDue = false;
    bool isLivingYear = false;
    bool isUpdateDue = false;
};

// The haptic tap and the click with which every button of the main screen answers.
void PlayMenuButtonFeedback();

// What the close and share buttons of a menu do.
void PlayCloseButtonFeedback();
void ShareScreen();

// Shows an icon of the story log or the header, whose path may lack its "Icons/". Hides the widget for none.
void SetupMainScreenIcon(Widget image, std::string_view path);

} // namespace TOVRENNA_FILES::Scripts
