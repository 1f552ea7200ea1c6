// A typing game on a terminal: a target line types itself, then one command after another must be typed on the
// screen's keyboard and entered while a countdown runs. It never ends and changes nothing of the life.
#pragma once

#include "scripts/foundation/views/ui_view.h"

#include <array>
#include <vector>

namespace TOVRENNA_FILES::Scripts {

// A plain component of the screen that holds it, neither one of the game's screens nor a popup (BaseView,
// BasePopupView): UIView is only how a component reaches its object's canvas and widgets in our engine, and how the
// pilot's shortcut spawns the screen from its template.
class HackingMiniGameView : public UIView {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIMiniGamesPrefabs/HackingMiniGame";
    static constexpr const char* TrialPrefabPath = "Prefabs/UI/UIMiniGamesPrefabs/HackingTrialMiniGame";
    static const std::array<const char*, 10> TargetLines;

    // Opens the screen, in its trial form when asked.
    static Handle<HackingMiniGameView> Open(bool isTrial = false);

    HackingMiniGameView();

    // The template decides: a trial keeps only three commands of the first shuffle.
    bool isComingForHackingTrial = false;

    // Bound to every key, to Backspace and to Enter.
    void KeyboardBtnClicked(Widget key);
    void BackSpaceBtnClicked();
    void EnterBtnClicked();

    // The command to type; empty until the first challenge.
    std::string CurrentCommand() const { return _commands.empty() ? std::string() : _commands.front(); }
    const std::vector<std::string>& Commands() const { return _commands; }
    int CountDownTime() const { return _countDownTime; }

private:
    void Start() override;

    void SetupView();
    void SetupKeyboardButtons();
    void PlayTextAnimation();

    Routine GetRandomCommands();
    Routine ResetCountdown();
    Routine StartCountDown();

    // The template's pieces, bound when the screen starts.
    Widget GameView, enterBtn, backSpaceBtn, InputTextfield, MessageText, Countdown_Text;

    std::vector<std::string> _allCommands;
    std::vector<std::string> _commands;
    int _countDownTime = 0;
    bool _startCountDown = false;
};

} // namespace TOVRENNA_FILES::Scripts
