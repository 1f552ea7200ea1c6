#include "scripts/minigames/hacking/hacking_mini_game.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/widgets/text_writer.h"
#include "scripts/outlaw/popups/hacking_popup.h"
#include "scripts/popups/main_popup/main_popup_controller.h"

#include <algorithm>
#include <fmt/core.h>
#include <limits>

namespace TOVRENNA_FILES::Scripts {

const std::array<const char*, 10> HackingMiniGameView::TargetLines = {
    "You're about to hack into the Pentagon. Good luck.", "You're about to hack into the MI6. Good luck.",
    "You're about to hack into a bank. Good luck.",       "You're about to hack Quillon Systems. Good luck.",
    "You're about to hack Morrowbyte. Good luck.",        "You're about to hack Halvard Motors. Good luck.",
    "You're about to hack Orbisoft. Good luck.",          "You're about to hack Tovrenna. Good luck.",
    "You're about to hack into the FBI. Good luck.",      "You're about to hack into the White House. Good luck.",
};

namespace {

// The mini-game asks for the first 31 commands of the outlaw's hack, in the same order.
constexpr size_t PoolSize = 31;
constexpr float SecondsPerCharacter = 0.15f;
constexpr float FirstCommandDelay = 1.25f;
constexpr float SuccessPause = 0.75f;
constexpr size_t TrialPoolSize = 3;

constexpr engine::Color Red{1, 0, 0, 1};
constexpr engine::Color Green{0, 1, 0, 1};
constexpr engine::Color White{1, 1, 1, 1};

} // namespace

Handle<HackingMiniGameView> HackingMiniGameView::Open(bool isTrial)
{
    return UIViewService::SpawnUIView<HackingMiniGameView>(isTrial ? TrialPrefabPath : ViewPrefabPath, true);
}

HackingMiniGameView::HackingMiniGameView()
    : _allCommands(HackingPopupView::AllCommands.begin(), HackingPopupView::AllCommands.begin() + PoolSize)
{}

void HackingMiniGameView::Start()
{
    GameView = Find("GameView");
    enterBtn = Find("Main_ENTER_Btn");
    backSpaceBtn = Find("Main_Backspace_Btn");
    InputTextfield = Find("InputTextfield");
    MessageText = Find("MessageText");
    Countdown_Text = Find("Countdown_Text");
    isComingForHackingTrial = Root().GetFlag("isComingForHackingTrial");
    Find("Close").OnTap([this] { CloseAtOnce(); });
    SetupView();
}

void HackingMiniGameView::SetupView()
{
    enterBtn.OnTap([this] { EnterBtnClicked(); });
    backSpaceBtn.OnTap([this] { BackSpaceBtnClicked(); });
    SetupKeyboardButtons();
    InputTextfield.SetText("");
    Countdown_Text.SetText("");
    PlayTextAnimation();
}

// The keys are those of the outlaw's hacking keyboard; each answers with its own label. A screen's widgets carry no
// tags in our engine and are found by name, so the keys are the keyboard's named keys rather than every object
// tagged "button"; Enter and Backspace are bound apart.
void HackingMiniGameView::SetupKeyboardButtons()
{
    for (const HackingPopupView::Key& key : HackingPopupView::Keys()) {
        const Widget button = Find(key.name);
        button.OnTap([this, button] { KeyboardBtnClicked(button); });
    }
}

void HackingMiniGameView::PlayTextAnimation()
{
    const std::string line = TargetLines[static_cast<size_t>(SharedRandom().Next(10))];
    TextWriter::AddWriter_Static(MessageText, line, SecondsPerCharacter, true, true,
                                 [this] { StartRoutine(GetRandomCommands()); });
}

void HackingMiniGameView::KeyboardBtnClicked(Widget key)
{
    // A key of the kit carries its label as its own text rather than as a child text element.
    const std::string label = key.GetText("label");
    if (label == "SHIFT" || label == "CTRL")
        return;
    InputTextfield.SetText(InputTextfield.Text() + (label == "SPACE" ? std::string(" ") : label));
}

void HackingMiniGameView::BackSpaceBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    std::string typed = InputTextfield.Text();
    if (typed.empty())
        return;
    typed.pop_back();
    InputTextfield.SetText(typed);
}

void HackingMiniGameView::EnterBtnClicked()
{
    engine::Log("enter btn clicked");
    VibrationService::Instance().VibrateHaptic();
    // While the target line is still typing no command has been drawn, so there is nothing to answer yet.
    if (_commands.empty())
        return;
    if (InputTextfield.Text() == _commands.front()) {
        StartRoutine(ResetCountdown());
        return;
    }
    GameView.SetColor(Red);
    // With nothing in the queue the main popup's controller itself opens nothing.
    MainPopupController().SetupControllerAndSpawnView();
}

Routine HackingMiniGameView::GetRandomCommands()
{
    std::vector<std::pair<int, std::string>> keyed;
    for (const std::string& command : _allCommands)
        keyed.emplace_back(SharedRandom().Next(0, std::numeric_limits<int>::max()), command);
    std::ranges::stable_sort(keyed, {}, &std::pair<int, std::string>::first);
    _allCommands.clear();
    for (auto& [key, command] : keyed)
        _allCommands.push_back(std::move(command));
    if (isComingForHackingTrial && _allCommands.size() > TrialPoolSize)
        _allCommands.resize(TrialPoolSize);
    _commands = _allCommands;

    co_await engine::Seconds(FirstCommandDelay);
    MessageText.SetText(_commands.front());
    StartRoutine(StartCountDown());
}

Routine HackingMiniGameView::StartCountDown()
{
    _startCountDown = true;
    _countDownTime = SharedRandom().Next(20, 30);
    while (_countDownTime > 0 && _startCountDown) {
        Countdown_Text.SetText(fmt::format("{}", _countDownTime)).SetColor(White);
        co_await engine::Seconds(1);
        --_countDownTime;
    }
    if (!_startCountDown)
        _countDownTime = 0;
    if (Countdown_Text.Text() != "Success")
        Countdown_Text.SetText("");
    engine::Log("game over");
}

Routine HackingMiniGameView::ResetCountdown()
{
    _startCountDown = false;
    InputTextfield.SetText("");
    Countdown_Text.SetText("Success").SetColor(Green);
    co_await engine::Seconds(SuccessPause);
    StartRoutine(GetRandomCommands());
}

} // namespace TOVRENNA_FILES::Scripts
