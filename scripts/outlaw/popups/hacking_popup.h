// The hack itself: a command to type on the screen's keyboard before the clock runs out.
#pragma once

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
    void SetupControllerAndSpawnView() const;

    HackingPopupModel Model;
};

class HackingPopupView : public BasePopupView {
public:
    // One key of the keyboard, by the name of its button; the empty text types nothing.
    struct Key {
        const char* name;
        const char* text;
    };
    static const std::vector<Key>& Keys();

    // What the player may be asked to type, without the prompt.
    static const std::array<const char*, 36> AllCommands;
    static constexpr const char* Prompt = ">";

    explicit HackingPopupView(const HackingPopupController& controller) : target(controller.Model.Target) {}

    // The line to type, with its prompt; fixed as soon as the game opens.
    const std::string& CommandToCheck() const { return commandToCheck; }

    // Deals a new command, shown a moment later, against the clock or with all the time there is. Opening the game
    // deals one against the clock.
    void SetupView(bool isTimerNeeded);

    // Shows the typed line.
    void DisplayTerminalCommandText();

private:
    void Start() override;

    Routine ShowCommand(bool isTimerNeeded);
    Routine CountDown();
    Routine ClearResult();

    void AddTextToTerminalCommand(std::string_view text);
    void RemoveLastTextFromTerminalCommand();
    void EnterClicked();
    bool CheckCommandCorrect() const { return commandToCheck == terminalCommandText; }
    void ShowResult(std::string_view text, std::string_view state);
    void ShowPopupResult(bool isSuccess);

    HackingTarget target;
    std::string terminalCommandText = Prompt;
    std::string commandToCheck = Prompt;
    float countDownTime = 0;
    float maxTime = 0;
    bool isSuccess = false;
    bool isOver = false;
    engine::Task dealing;
    engine::Task counting;
};

} // namespace TOVRENNA_FILES::Scripts
