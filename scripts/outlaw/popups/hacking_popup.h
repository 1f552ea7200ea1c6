// The hack itself: a command to type on the screen's keyboard before the clock runs out.
#pragma once

#include "engine/ui/widget.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/outlaw/outlaw_targets.h"
#include "scripts/popups/view/base_popup_view.h"

#include <array>

namespace TOVRENNA_FILES::Scripts {

struct HackingPopupModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIOutlawPopupsPrefabs/HackingPopup";
    HackingTarget Target;
};

class HackingPopupController {
public:
    explicit HackingPopupController(HackingTarget target) : Model{std::move(target)} {}
    // Registers itself with the view, then opens it on top of all that are open.
    void SetupControllerAndSpawnView() const;

    HackingPopupModel Model;
};

class HackingPopupView : public BasePopupView {
public:
    // One key of the keyboard: the name of its button, what it types (nothing for Ctrl and Shift) and its handler.
    struct Key {
        const char* name;
        const char* text;
        void (HackingPopupView::*handler)();
    };
    static const std::vector<Key>& Keys();

    // What the player may be asked to type, without the prompt, in their stored order.
    static const std::array<const char*, 36> AllCommands;
    static constexpr const char* Prompt = ">";

    // The controller that opened the game last; the game's end reads its target from it. Kept as the engine keeps a
    // run-wide value, cleared when a test restarts the game, in place of a bare static.
    static void SetViewController(const HackingPopupController& controller);
    static const HackingPopupController* ViewController();

    // The line to type, with its prompt; fixed as soon as the game opens.
    const std::string& CommandToCheck() const { return _commandToCheck; }

    // Deals a new command, shown a moment later, against the clock or with all the time there is. Opening the game
    // deals one against the clock without calling this.
    void SetupView(bool isTimerNeeded);

    // Shows the typed line.
    void DisplayTerminalCommandText();

    // The keys. Each gives the haptic tap and the click first; Ctrl and Shift do nothing more.
    void Number_1_BtnClicked();
    void Number_2_BtnClicked();
    void Number_3_BtnClicked();
    void Number_4_BtnClicked();
    void Number_5_BtnClicked();
    void Number_6_BtnClicked();
    void Number_7_BtnClicked();
    void Number_8_BtnClicked();
    void Number_9_BtnClicked();
    void Number_0_BtnClicked();
    void Sign_Minus_BtnClicked();
    void Sign_Plus_BtnClicked();
    void Letter_Q_BtnClicked();
    void Letter_W_BtnClicked();
    void Letter_E_BtnClicked();
    void Letter_R_BtnClicked();
    void Letter_T_BtnClicked();
    void Letter_Y_BtnClicked();
    void Letter_U_BtnClicked();
    void Letter_I_BtnClicked();
    void Letter_O_BtnClicked();
    void Letter_P_BtnClicked();
    void Sign_CurlyLeft_BtnClicked();
    void Sign_CurlyRight_BtnClicked();
    void Letter_A_BtnClicked();
    void Letter_S_BtnClicked();
    void Letter_D_BtnClicked();
    void Letter_F_BtnClicked();
    void Letter_G_BtnClicked();
    void Letter_H_BtnClicked();
    void Letter_J_BtnClicked();
    void Letter_K_BtnClicked();
    void Letter_L_BtnClicked();
    void Sign_Colon_BtnClicked();
    void Sign_Quotes_BtnClicked();
    void Sign_SlashBackward_BtnClicked();
    void Letter_Z_BtnClicked();
    void Letter_X_BtnClicked();
    void Letter_C_BtnClicked();
    void Letter_V_BtnClicked();
    void Letter_B_BtnClicked();
    void Letter_N_BtnClicked();
    void Letter_M_BtnClicked();
    void Sign_ArrowLeft_BtnClicked();
    void Sign_ArrowRight_BtnClicked();
    void Sign_Comma_BtnClicked();
    void Sign_Dot_BtnClicked();
    void Sign_SlashForward_BtnClicked();
    void Sign_Space_BtnClicked();
    void Sign_QuestionMark_BtnClicked();
    void Sign_SemiColon_BtnClicked();
    void Sign_Equals_BtnClicked();
    void Sign_Ctrl_BtnClicked();
    void Sign_Shift_BtnClicked();
    void Main_Backspace_BtnClicked();
    void Main_ENTER_BtnClicked();
    void CloseBtnClicked();

private:
    void Start() override;

    Routine ShowCommand(bool isTimerNeeded);
    Routine CountDown();
    Routine ClearResult();

    void KeyFeedback() const;
    void AddTextToTerminalCommand(std::string_view text);
    void RemoveLastTextFromTerminalCommand();
    bool CheckCommandCorrect() const;
    void ShowOutputResult(std::string_view text, std::string_view outcome) const;
    void ShowPopupResult(bool isSuccess);

    std::string _terminalCommandText = Prompt;
    std::string _commandToCheck = Prompt;
    std::vector<std::string> allCommands{AllCommands.begin(), AllCommands.end()};
    float _countDownTime = 0;
    float _maxTime = 0;
    bool _isSuccess = false;
    bool isOver = false;

    engine::Widget commandToTypeTxt, terminalTxt, outputResultTxt, timerHolder, timerCountdownText, timerBar,
        sharePictureHolder;
    // The three clips go through the sound service by name: a one-shot there plays to its end, where a source on the
    // popup would fall silent with it as the win or the loss closes the game in the same frame.
    const char* keyboardClickSound = Sounds::Typing;
    const char* hackingSuccessSound = Sounds::Success;
    const char* hackingFailSound = Sounds::Failure;

    engine::Task dealing;
    engine::Task counting;
};

} // namespace TOVRENNA_FILES::Scripts
