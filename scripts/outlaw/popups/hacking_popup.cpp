#include "scripts/outlaw/popups/hacking_popup.h"

#include "engine/core/clock.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/outlaw/interaction_outlaw_service.h"

#include <algorithm>
#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {

// Capitals only, since the keyboard has no lower case. The log command is therefore "WRITE.LOG;": written
// "Write.Log;", it could not be typed at all, and a game that dealt it was lost whatever the player did.
const std::array<const char*, 36> HackingPopupView::AllCommands = {
    "SFC/VERIFYONLY",
    "SFC/SCANFILE",
    "SFC/VERIFYFILE",
    "POWERCFG /A",
    "TASKLIST -V",
    "CHKDSK /F C",
    "NBSTAT",
    "CACLS",
    "IPCONFIG",
    "NETSTAT",
    "GREP ATTACKSTRING FILE",
    "GREP WINDOW.EXE",
    "IMPORT STEAL.EXE",
    "VAR A = 13",
    "FOR X IN 100 { A++ };",
    "RM RF",
    "PWD",
    "LS",
    "CAT FILE.JS",
    "ECHO VULNERABILITY",
    "TOUCH FILE X",
    "MKDIR FOLDER",
    "RM -RF HARDDRIVE",
    "TAIL FILE Z",
    "WGET URL",
    "FIND PATH -MONEY",
    "PING BANK ACC",
    "MV FILE NEWFILE",
    "CD DESKTOP",
    "ALIAS PD PWD",
    "OPEN LAUNCHATTACK.EXE",
    "WRITE.LOG;",
    "HELLO WORLD",
    "PWN PASSWORD",
    "SQL INJECTION",
    "DOOMSDAYINITIATED.EXE",
};

namespace {

constexpr float FirstLook = 1.25f;
constexpr float ResultShown = 3;

// Every key that types, and the two that only click, by the name of its button: one handler for all of them, where
// each button (Number_1_Btn, Letter_A_BtnClicked and the rest) would have had its own. The backspace and the enter
// key are bound apart.
const std::vector<HackingPopupView::Key> KeyTable = {
    {"Number_1", "1"},
    {"Number_2", "2"},
    {"Number_3", "3"},
    {"Number_4", "4"},
    {"Number_5", "5"},
    {"Number_6", "6"},
    {"Number_7", "7"},
    {"Number_8", "8"},
    {"Number_9", "9"},
    {"Number_0", "0"},
    {"Letter_Q", "Q"},
    {"Letter_W", "W"},
    {"Letter_E", "E"},
    {"Letter_R", "R"},
    {"Letter_T", "T"},
    {"Letter_Y", "Y"},
    {"Letter_U", "U"},
    {"Letter_I", "I"},
    {"Letter_O", "O"},
    {"Letter_P", "P"},
    {"Letter_A", "A"},
    {"Letter_S", "S"},
    {"Letter_D", "D"},
    {"Letter_F", "F"},
    {"Letter_G", "G"},
    {"Letter_H", "H"},
    {"Letter_J", "J"},
    {"Letter_K", "K"},
    {"Letter_L", "L"},
    {"Letter_Z", "Z"},
    {"Letter_X", "X"},
    {"Letter_C", "C"},
    {"Letter_V", "V"},
    {"Letter_B", "B"},
    {"Letter_N", "N"},
    {"Letter_M", "M"},
    {"Sign_Minus", "-"},
    {"Sign_Plus", "+"},
    {"Sign_CurlyLeft", "{"},
    {"Sign_CurlyRight", "}"},
    {"Sign_Colon", ":"},
    {"Sign_Quotes", "\""},
    {"Sign_SlashBackward", "\\"},
    {"Sign_ArrowLeft", "<"},
    {"Sign_ArrowRight", ">"},
    {"Sign_Comma", ","},
    {"Sign_Dot", "."},
    {"Sign_SlashForward", "/"},
    {"Sign_Space", " "},
    {"Sign_QuestionMark", "?"},
    {"Sign_SemiColon", ";"},
    {"Sign_Equals", "="},
    {"Sign_Ctrl", ""},
    {"Sign_Shift", ""},
};

// Entries that draw the same key keep their order.
std::vector<const char*> Shuffled()
{
    std::vector<std::pair<int, const char*>> keyed;
    for (const char* command : HackingPopupView::AllCommands)
        keyed.emplace_back(SharedRandom().Next(0, std::numeric_limits<int>::max()), command);
    std::ranges::stable_sort(keyed, {}, &std::pair<int, const char*>::first);
    std::vector<const char*> commands;
    for (const auto& [key, command] : keyed)
        commands.push_back(command);
    return commands;
}

void Click()
{
    VibrationService::VibrateHaptic();
    SoundService::PlaySound(Sounds::Typing);
}

} // namespace

const std::vector<HackingPopupView::Key>& HackingPopupView::Keys()
{
    return KeyTable;
}

void HackingPopupController::SetupControllerAndSpawnView() const
{
    UIViewService::SpawnUIView<HackingPopupView>(HackingPopupModel::ViewPrefabPath, true, *this);
}

void HackingPopupView::Start()
{
    BaseInitialize(0.1f);
    Find("Close").OnTap([this] { Owner().Destroy(); });
    SharingService::SharePictureOnTap(Find("Share"), Find("SharePicture"));
    for (const Key& key : Keys())
        Find(key.name).OnTap([this, text = std::string(key.text)] {
            Click();
            AddTextToTerminalCommand(text);
        });
    Find("Main_Backspace").OnTap([this] {
        Click();
        RemoveLastTextFromTerminalCommand();
    });
    Find("Main_ENTER").OnTap([this] {
        Click();
        EnterClicked();
    });
    DisplayTerminalCommandText();
    ShowResult(":", "");
    SetupView(true);
}

// A command dealt again replaces the one before, and its clock with it.
void HackingPopupView::SetupView(bool isTimerNeeded)
{
    if (isOver)
        return;
    dealing.Stop();
    counting.Stop();
    commandToCheck = Prompt;
    Find("Timer").SetVisible(false);
    dealing = StartRoutine(ShowCommand(isTimerNeeded));
}

void HackingPopupView::DisplayTerminalCommandText()
{
    Find("Terminal").SetText(terminalCommandText);
}

Routine HackingPopupView::ShowCommand(bool isTimerNeeded)
{
    const std::string command = Shuffled().front();
    commandToCheck += command;
    co_await engine::Seconds(FirstLook);
    Find("Command").SetText(command);
    if (!isTimerNeeded)
        co_return;
    Find("Timer").SetVisible(true);
    counting = StartRoutine(CountDown());
}

Routine HackingPopupView::CountDown()
{
    countDownTime = maxTime = static_cast<float>(SharedRandom().Next(15, 25));
    while (countDownTime > 0) {
        Find("Countdown").SetText(fmt::format("{:.0f}", countDownTime));
        co_await engine::Seconds(1);
        countDownTime -= 1;
        Find("TimeLeft").SetValue(countDownTime / maxTime);
    }
    Find("Countdown").SetText("0");
    if (isSuccess)
        co_return;
    ShowResult(": FAIL", "fail");
    SoundService::PlaySound(Sounds::Failure);
    ShowPopupResult(false);
}

Routine HackingPopupView::ClearResult()
{
    co_await engine::Seconds(ResultShown);
    ShowResult(":", "");
}

void HackingPopupView::AddTextToTerminalCommand(std::string_view text)
{
    terminalCommandText += text;
    DisplayTerminalCommandText();
}

// The prompt stays.
void HackingPopupView::RemoveLastTextFromTerminalCommand()
{
    if (terminalCommandText.size() > 1)
        terminalCommandText.pop_back();
    DisplayTerminalCommandText();
}

void HackingPopupView::EnterClicked()
{
    if (isOver)
        return;
    if (CheckCommandCorrect()) {
        ShowResult(": SUCCESS", "success");
        isSuccess = true;
        SoundService::PlaySound(Sounds::Success);
        return ShowPopupResult(true);
    }
    ShowResult(": FAIL", "fail");
    SoundService::PlaySound(Sounds::Failure);
    StartRoutine(ClearResult());
}

void HackingPopupView::ShowResult(std::string_view text, std::string_view state)
{
    Find("Result").SetText(text).Set("outcome", state);
}

void HackingPopupView::ShowPopupResult(bool succeeded)
{
    if (std::exchange(isOver, true))
        return;
    Owner().Destroy();
    TovrennaEventsDispatcher::CloseAllOpenViews.Raise();
    InteractionOutlawService::ExecuteInteractionOutlaw_Hacking(succeeded, target);
}

} // namespace TOVRENNA_FILES::Scripts
