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
// each button would have had its own (Number_1_BtnClicked, Letter_A_BtnClicked and the rest). The backspace and the
// enter key are bound apart.
const std::vector<HackingPopupView::Key> KeyTable = {
    {"Number_1_Btn", "1"},
    {"Number_2_Btn", "2"},
    {"Number_3_Btn", "3"},
    {"Number_4_Btn", "4"},
    {"Number_5_Btn", "5"},
    {"Number_6_Btn", "6"},
    {"Number_7_Btn", "7"},
    {"Number_8_Btn", "8"},
    {"Number_9_Btn", "9"},
    {"Number_0_Btn", "0"},
    {"Letter_Q_Btn", "Q"},
    {"Letter_W_Btn", "W"},
    {"Letter_E_Btn", "E"},
    {"Letter_R_Btn", "R"},
    {"Letter_T_Btn", "T"},
    {"Letter_Y_Btn", "Y"},
    {"Letter_U_Btn", "U"},
    {"Letter_I_Btn", "I"},
    {"Letter_O_Btn", "O"},
    {"Letter_P_Btn", "P"},
    {"Letter_A_Btn", "A"},
    {"Letter_S_Btn", "S"},
    {"Letter_D_Btn", "D"},
    {"Letter_F_Btn", "F"},
    {"Letter_G_Btn", "G"},
    {"Letter_H_Btn", "H"},
    {"Letter_J_Btn", "J"},
    {"Letter_K_Btn", "K"},
    {"Letter_L_Btn", "L"},
    {"Letter_Z_Btn", "Z"},
    {"Letter_X_Btn", "X"},
    {"Letter_C_Btn", "C"},
    {"Letter_V_Btn", "V"},
    {"Letter_B_Btn", "B"},
    {"Letter_N_Btn", "N"},
    {"Letter_M_Btn", "M"},
    {"Sign_Minus_Btn", "-"},
    {"Sign_Plus_Btn", "+"},
    {"Sign_CurlyLeft_Btn", "{"},
    {"Sign_CurlyRight_Btn", "}"},
    {"Sign_Colon_Btn", ":"},
    {"Sign_Quotes_Btn", "\""},
    {"Sign_SlashBackward_Btn", "\\"},
    {"Sign_ArrowLeft_Btn", "<"},
    {"Sign_ArrowRight_Btn", ">"},
    {"Sign_Comma_Btn", ","},
    {"Sign_Dot_Btn", "."},
    {"Sign_SlashForward_Btn", "/"},
    {"Sign_Space_Btn", " "},
    {"Sign_QuestionMark_Btn", "?"},
    {"Sign_SemiColon_Btn", ";"},
    {"Sign_Equals_Btn", "="},
    {"Sign_Ctrl_Btn", ""},
    {"Sign_Shift_Btn", ""},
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
    Find("Main_Backspace_Btn").OnTap([this] {
        Click();
        RemoveLastTextFromTerminalCommand();
    });
    Find("Main_ENTER_Btn").OnTap([this] {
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
