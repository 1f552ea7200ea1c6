/*
 * Plays a typing game that decides a hack: the player has to enter a dealt command on an on-screen
 * keyboard before the clock runs out. The controller stores itself in a run-wide slot and spawns
 * the view, whose Start binds the widgets and keys and deals a command. Two coroutines carry the
 * time, ShowCommand revealing the command and CountDown running the clock, while the key handlers
 * edit the typed line. A right ENTER or the clock at zero reaches ShowPopupResult, which lets a
 * single outcome through and hands it, with the stored target, to the outlaw service.
 */
#include "scripts/outlaw/popups/hacking_popup.h"

#include "engine/core/clock.h"
#include "engine/core/run_wide.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/outlaw/interaction_outlaw_service.h"

#include <algorithm>
#include <fmt/core.h>
#include <optional>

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

// Seconds between dealing a command and showing it. The clock starts after this wait, so it costs
// the player no time.
constexpr float FirstLook = 1.25f;
// Seconds that the message of a wrong answer stays up before ClearResult wipes it.
constexpr float ResultShown = 3;

// The run-wide slot for the controller, kept apart from the view because it is filled before the
// view exists. It is empty until the first hack is opened.
struct OpenedBy {
    std::optional<HackingPopupController> controller;
};

// Every key that types, and the two that only click, by the name of its button and with its own handler. The
// backspace and the enter key are bound apart.
const std::vector<HackingPopupView::Key> KeyTable = {
    {"Number_1_Btn", "1", &HackingPopupView::Number_1_BtnClicked},
    {"Number_2_Btn", "2", &HackingPopupView::Number_2_BtnClicked},
    {"Number_3_Btn", "3", &HackingPopupView::Number_3_BtnClicked},
    {"Number_4_Btn", "4", &HackingPopupView::Number_4_BtnClicked},
    {"Number_5_Btn", "5", &HackingPopupView::Number_5_BtnClicked},
    {"Number_6_Btn", "6", &HackingPopupView::Number_6_BtnClicked},
    {"Number_7_Btn", "7", &HackingPopupView::Number_7_BtnClicked},
    {"Number_8_Btn", "8", &HackingPopupView::Number_8_BtnClicked},
    {"Number_9_Btn", "9", &HackingPopupView::Number_9_BtnClicked},
    {"Number_0_Btn", "0", &HackingPopupView::Number_0_BtnClicked},
    {"Sign_Minus_Btn", "-", &HackingPopupView::Sign_Minus_BtnClicked},
    {"Sign_Plus_Btn", "+", &HackingPopupView::Sign_Plus_BtnClicked},
    {"Letter_Q_Btn", "Q", &HackingPopupView::Letter_Q_BtnClicked},
    {"Letter_W_Btn", "W", &HackingPopupView::Letter_W_BtnClicked},
    {"Letter_E_Btn", "E", &HackingPopupView::Letter_E_BtnClicked},
    {"Letter_R_Btn", "R", &HackingPopupView::Letter_R_BtnClicked},
    {"Letter_T_Btn", "T", &HackingPopupView::Letter_T_BtnClicked},
    {"Letter_Y_Btn", "Y", &HackingPopupView::Letter_Y_BtnClicked},
    {"Letter_U_Btn", "U", &HackingPopupView::Letter_U_BtnClicked},
    {"Letter_I_Btn", "I", &HackingPopupView::Letter_I_BtnClicked},
    {"Letter_O_Btn", "O", &HackingPopupView::Letter_O_BtnClicked},
    {"Letter_P_Btn", "P", &HackingPopupView::Letter_P_BtnClicked},
    {"Sign_CurlyLeft_Btn", "{", &HackingPopupView::Sign_CurlyLeft_BtnClicked},
    {"Sign_CurlyRight_Btn", "}", &HackingPopupView::Sign_CurlyRight_BtnClicked},
    {"Letter_A_Btn", "A", &HackingPopupView::Letter_A_BtnClicked},
    {"Letter_S_Btn", "S", &HackingPopupView::Letter_S_BtnClicked},
    {"Letter_D_Btn", "D", &HackingPopupView::Letter_D_BtnClicked},
    {"Letter_F_Btn", "F", &HackingPopupView::Letter_F_BtnClicked},
    {"Letter_G_Btn", "G", &HackingPopupView::Letter_G_BtnClicked},
    {"Letter_H_Btn", "H", &HackingPopupView::Letter_H_BtnClicked},
    {"Letter_J_Btn", "J", &HackingPopupView::Letter_J_BtnClicked},
    {"Letter_K_Btn", "K", &HackingPopupView::Letter_K_BtnClicked},
    {"Letter_L_Btn", "L", &HackingPopupView::Letter_L_BtnClicked},
    {"Sign_Colon_Btn", ":", &HackingPopupView::Sign_Colon_BtnClicked},
    {"Sign_Quotes_Btn", "\"", &HackingPopupView::Sign_Quotes_BtnClicked},
    {"Sign_SlashBackward_Btn", "\\", &HackingPopupView::Sign_SlashBackward_BtnClicked},
    {"Letter_Z_Btn", "Z", &HackingPopupView::Letter_Z_BtnClicked},
    {"Letter_X_Btn", "X", &HackingPopupView::Letter_X_BtnClicked},
    {"Letter_C_Btn", "C", &HackingPopupView::Letter_C_BtnClicked},
    {"Letter_V_Btn", "V", &HackingPopupView::Letter_V_BtnClicked},
    {"Letter_B_Btn", "B", &HackingPopupView::Letter_B_BtnClicked},
    {"Letter_N_Btn", "N", &HackingPopupView::Letter_N_BtnClicked},
    {"Letter_M_Btn", "M", &HackingPopupView::Letter_M_BtnClicked},
    {"Sign_ArrowLeft_Btn", "<", &HackingPopupView::Sign_ArrowLeft_BtnClicked},
    {"Sign_ArrowRight_Btn", ">", &HackingPopupView::Sign_ArrowRight_BtnClicked},
    {"Sign_Comma_Btn", ",", &HackingPopupView::Sign_Comma_BtnClicked},
    {"Sign_Dot_Btn", ".", &HackingPopupView::Sign_Dot_BtnClicked},
    {"Sign_SlashForward_Btn", "/", &HackingPopupView::Sign_SlashForward_BtnClicked},
    {"Sign_Space_Btn", " ", &HackingPopupView::Sign_Space_BtnClicked},
    {"Sign_QuestionMark_Btn", "?", &HackingPopupView::Sign_QuestionMark_BtnClicked},
    {"Sign_SemiColon_Btn", ";", &HackingPopupView::Sign_SemiColon_BtnClicked},
    {"Sign_Equals_Btn", "=", &HackingPopupView::Sign_Equals_BtnClicked},
    {"Sign_Ctrl_Btn", "", &HackingPopupView::Sign_Ctrl_BtnClicked},
    {"Sign_Shift_Btn", "", &HackingPopupView::Sign_Shift_BtnClicked},
};

// A random key for each entry, sorted by it; entries that draw the same key keep their order.
std::vector<std::string> Shuffled(const std::vector<std::string>& commands)
{
    // The commands are copied in beside their keys, so the caller's list is left as it was.
    std::vector<std::pair<int, std::string>> keyed;
    for (const std::string& command : commands)
        keyed.emplace_back(SharedRandom().Next(0, std::numeric_limits<int>::max()), command);
    // The projection compares the drawn numbers alone; comparing whole pairs would settle a tie by
    // the text. If A, B and C draw 7, 2 and 7, the result is B, A, C.
    std::ranges::stable_sort(keyed, {}, &std::pair<int, std::string>::first);
    std::vector<std::string> sorted;
    for (auto& [key, command] : keyed)
        sorted.push_back(std::move(command));
    return sorted;
}

} // namespace

const std::vector<HackingPopupView::Key>& HackingPopupView::Keys()
{
    return KeyTable;
}

void HackingPopupView::SetViewController(const HackingPopupController& controller)
{
    // A controller left by an earlier hack is replaced by a copy of this one. Closing or ending
    // the popup does not empty the slot.
    engine::RunWide<OpenedBy>().controller.emplace(controller);
}

const HackingPopupController* HackingPopupView::ViewController()
{
    const auto& controller = engine::RunWide<OpenedBy>().controller;
    // Null before the first SetViewController. The pointer leads into the slot, so the next
    // SetViewController ends the object it points to; it is meant to be used at once, not kept.
    return controller ? &*controller : nullptr;
}

void HackingPopupController::SetupControllerAndSpawnView() const
{
    // Stored before the spawn, so that the view can't run with no controller or with that of the
    // previous hack.
    HackingPopupView::SetViewController(*this);
    UIViewService::SpawnUIView<HackingPopupView>(HackingPopupModel::ViewPrefabPath, true);
}

void HackingPopupView::Start()
{
    // The widgets are bound before the first deal is started at the end, as ShowCommand and
    // CountDown write to them.
    commandToTypeTxt = Find("commandToTypeTxt");
    terminalTxt = Find("terminalTxt");
    outputResultTxt = Find("outputResultTxt");
    timerHolder = Find("timerHolder");
    timerCountdownText = Find("timerCountdownText");
    timerBar = Find("timerBar");
    sharePictureHolder = Find("SharePicture");

    BaseInitialize(0.1f);
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    SharingService::SharePictureOnTap(Find("Share"), sharePictureHolder);
    // Each closure keeps its own copy of the member pointer and calls it on this view. A new
    // typing key therefore needs a handler and a table entry whose name matches its button, but no
    // further binding here.
    for (const Key& key : Keys())
        Find(key.name).OnTap([this, handler = key.handler] { (this->*handler)(); });
    Find("Main_Backspace_Btn").OnTap([this] { Main_Backspace_BtnClicked(); });
    Find("Main_ENTER_Btn").OnTap([this] { Main_ENTER_BtnClicked(); });
    // The handle is kept so that SetupView can stop this deal while it is still waiting to show
    // its command.
    dealing = StartRoutine(ShowCommand(true));
}

// A command dealt again replaces the one before, and its clock with it.
void HackingPopupView::SetupView(bool isTimerNeeded)
{
    // Once the game is over nothing more is dealt, which keeps a new clock from starting on a
    // popup that is about to go.
    if (isOver)
        return;
    // Both routines are stopped before any state is reset. A deal still waiting would otherwise
    // wake later and start a second clock, and the old clock could fail the new command.
    dealing.Stop();
    counting.Stop();
    // ShowCommand appends to this string, so it has to be back at the bare prompt; otherwise PWD
    // dealt after LS would leave the prompt and "LSPWD" to be matched, which is never shown.
    _commandToCheck = Prompt;
    // Hidden until ShowCommand brings it back, and left hidden if the new command has no time
    // limit.
    timerHolder.SetVisible(false);
    dealing = StartRoutine(ShowCommand(isTimerNeeded));
}

void HackingPopupView::DisplayTerminalCommandText()
{
    // CheckCommandCorrect reads the widget and not the string, so a change to _terminalCommandText
    // counts only after this call.
    terminalTxt.SetText(_terminalCommandText);
}

Routine HackingPopupView::ShowCommand(bool isTimerNeeded)
{
    // The whole list is shuffled at each deal and its first entry taken, so a command can come up
    // again on a later deal. The list must not be empty, as front() needs an entry.
    allCommands = Shuffled(allCommands);
    // The answer is set before the wait, so an ENTER pressed before the command appears is already
    // judged against it.
    _commandToCheck += allCommands.front();
    co_await engine::Seconds(FirstLook);
    commandToTypeTxt.SetText(allCommands.front());
    // Without a clock the player has no limit: a right ENTER or the close button is what ends the
    // popup.
    if (!isTimerNeeded)
        co_return;
    timerHolder.SetVisible(true);
    counting = StartRoutine(CountDown());
}

// The clock's digits are drawn in the theme's plain text colour, which is black on the light themes: the kit colours
// text from its theme so that it reads on the dark ones too.
Routine HackingPopupView::CountDown()
{
    // Both fields start from one draw, so the bar shows the share of time left. With 20 drawn, the
    // text reads 20 and a second later the bar is set to 19 / 20 = 0.95. Whole numbers this small
    // are exact in a float, so the count lands on 0.
    _countDownTime = _maxTime = static_cast<float>(SharedRandom().Next(15, 25));
    while (_countDownTime > 0) {
        timerCountdownText.SetText(fmt::format("{:.0f}", _countDownTime));
        co_await engine::Seconds(1);
        _countDownTime -= 1;
        timerBar.SetValue(_countDownTime / _maxTime);
    }
    // The loop writes the text before it subtracts, so "1" is the last number it shows; the zero
    // has to be written here.
    timerCountdownText.SetText("0");
    // A hack already won must not be turned into a failure by a clock that runs out before the
    // popup has gone.
    if (_isSuccess)
        co_return;
    // Running out of time is the only way to lose: a wrong ENTER shows the same message but does
    // not end the game.
    ShowOutputResult(": FAIL", "fail");
    SoundService::PlaySound(hackingFailSound);
    ShowPopupResult(false);
}

Routine HackingPopupView::ClearResult()
{
    co_await engine::Seconds(ResultShown);
    // The lone colon with an empty outcome takes away both the word and its colour.
    ShowOutputResult(":", "");
}

void HackingPopupView::KeyFeedback() const
{
    // Every key handler calls this first, including those that type nothing, so each tap is felt
    // and heard.
    VibrationService::Instance().VibrateHaptic();
    SoundService::PlaySound(keyboardClickSound);
}

void HackingPopupView::AddTextToTerminalCommand(std::string_view text)
{
    // The string and the widget are changed together here and in
    // RemoveLastTextFromTerminalCommand, which keeps what is seen equal to what ENTER checks.
    _terminalCommandText += text;
    DisplayTerminalCommandText();
}

// The prompt stays.
void HackingPopupView::RemoveLastTextFromTerminalCommand()
{
    // The prompt is the one character that must survive. With the prompt and "LS" the size is 3,
    // so two taps bring it to 1 and a third changes nothing.
    if (_terminalCommandText.size() <= 1)
        return;
    // Taking off one char removes a whole key press, since each typing key adds a single ASCII
    // character.
    _terminalCommandText.pop_back();
    DisplayTerminalCommandText();
}

bool HackingPopupView::CheckCommandCorrect() const
{
    // The match is exact, prompt and spaces included: "LS" with a space typed after it is wrong.
    return _commandToCheck == terminalTxt.Text();
}

// The pattern of all the typing keys: feedback, then the handler's own literal. Start does not
// read the character in the key table, so changing what a key types means changing both places.
void HackingPopupView::Number_1_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand("1");
}

// The entries of AllCommands use only the digits 0, 1 and 3, in "VAR A = 13" and "FOR X IN 100 {
// A++ };". This key and the other digits can only add a mistake that has to be taken back.
void HackingPopupView::Number_2_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand("2");
}

void HackingPopupView::Number_3_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand("3");
}

void HackingPopupView::Number_4_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand("4");
}

void HackingPopupView::Number_5_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand("5");
}

void HackingPopupView::Number_6_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand("6");
}

void HackingPopupView::Number_7_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand("7");
}

void HackingPopupView::Number_8_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand("8");
}

void HackingPopupView::Number_9_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand("9");
}

void HackingPopupView::Number_0_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand("0");
}

// Three commands need the hyphen: "TASKLIST -V", "RM -RF HARDDRIVE" and "FIND PATH -MONEY".
void HackingPopupView::Sign_Minus_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand("-");
}

// Needed twice in a row by "FOR X IN 100 { A++ };" and by no other command.
void HackingPopupView::Sign_Plus_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand("+");
}

// A single command, "SQL INJECTION", depends on this key; without it that deal could not be won.
void HackingPopupView::Letter_Q_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand("Q");
}

void HackingPopupView::Letter_W_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand("W");
}

void HackingPopupView::Letter_E_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand("E");
}

void HackingPopupView::Letter_R_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand("R");
}

void HackingPopupView::Letter_T_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand("T");
}

void HackingPopupView::Letter_Y_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand("Y");
}

void HackingPopupView::Letter_U_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand("U");
}

void HackingPopupView::Letter_I_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand("I");
}

void HackingPopupView::Letter_O_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand("O");
}

void HackingPopupView::Letter_P_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand("P");
}

// Both curly brackets serve the FOR command alone, which closes with "};" and no space between the
// two signs.
void HackingPopupView::Sign_CurlyLeft_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand("{");
}

void HackingPopupView::Sign_CurlyRight_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand("}");
}

void HackingPopupView::Letter_A_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand("A");
}

void HackingPopupView::Letter_S_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand("S");
}

void HackingPopupView::Letter_D_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand("D");
}

void HackingPopupView::Letter_F_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand("F");
}

void HackingPopupView::Letter_G_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand("G");
}

void HackingPopupView::Letter_H_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand("H");
}

// Needed by "CAT FILE.JS" and "SQL INJECTION".
void HackingPopupView::Letter_J_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand("J");
}

void HackingPopupView::Letter_K_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand("K");
}

void HackingPopupView::Letter_L_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand("L");
}

// No entry of AllCommands holds a colon, so typing one makes the line wrong until it is removed.
void HackingPopupView::Sign_Colon_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand(":");
}

void HackingPopupView::Sign_Quotes_BtnClicked()
{
    KeyFeedback();
    // The escape stands for one quotation mark, so one backspace takes it off again.
    AddTextToTerminalCommand("\"");
}

void HackingPopupView::Sign_SlashBackward_BtnClicked()
{
    KeyFeedback();
    // Two backslashes in the source are one in the typed line. The commands use the forward slash
    // only.
    AddTextToTerminalCommand("\\");
}

// "TAIL FILE Z" is the one command that needs this letter.
void HackingPopupView::Letter_Z_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand("Z");
}

void HackingPopupView::Letter_X_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand("X");
}

void HackingPopupView::Letter_C_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand("C");
}

void HackingPopupView::Letter_V_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand("V");
}

void HackingPopupView::Letter_B_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand("B");
}

void HackingPopupView::Letter_N_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand("N");
}

void HackingPopupView::Letter_M_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand("M");
}

// Like the right arrow, the comma and the question mark, this sign is in none of the commands and
// serves only to mislead a hasty typist.
void HackingPopupView::Sign_ArrowLeft_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand("<");
}

void HackingPopupView::Sign_ArrowRight_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand(">");
}

void HackingPopupView::Sign_Comma_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand(",");
}

// Six commands hold a dot, among them "WRITE.LOG;", where it stands between letters with no space
// around it.
void HackingPopupView::Sign_Dot_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand(".");
}

// The spacing before a slash varies: "SFC/SCANFILE" has none, while "POWERCFG /A" and "CHKDSK /F
// C" have one space.
void HackingPopupView::Sign_SlashForward_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand("/");
}

// Spaces count in the comparison; "FOR X IN 100 { A++ };" takes six of them.
void HackingPopupView::Sign_Space_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand(" ");
}

void HackingPopupView::Sign_QuestionMark_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand("?");
}

// Ends two commands, "WRITE.LOG;" and the FOR loop, and is as much a part of the answer as the
// letters.
void HackingPopupView::Sign_SemiColon_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand(";");
}

// Needed only by "VAR A = 13", which has a space on either side of the sign.
void HackingPopupView::Sign_Equals_BtnClicked()
{
    KeyFeedback();
    AddTextToTerminalCommand("=");
}

// Types nothing, as Shift does; neither changes what the other keys produce, so the keyboard has a
// single set of characters.
void HackingPopupView::Sign_Ctrl_BtnClicked()
{
    KeyFeedback();
}

void HackingPopupView::Sign_Shift_BtnClicked()
{
    KeyFeedback();
}

void HackingPopupView::Main_Backspace_BtnClicked()
{
    // The click comes even when only the prompt is left and nothing can be removed.
    KeyFeedback();
    RemoveLastTextFromTerminalCommand();
}

// Once the game has ended, ENTER only clicks, and a second ending is refused in ShowPopupResult: an obvious fault
// mended, as the popup goes only at the end of the frame, and an ENTER or a countdown reaching 0 within that frame
// would otherwise hand the target to the outcome twice, paying or punishing one hack twice.
void HackingPopupView::Main_ENTER_BtnClicked()
{
    KeyFeedback();
    if (isOver)
        return;
    // The success flag is set before the result is handed on, because CountDown reads it to decide
    // whether reaching zero still means a loss.
    if (CheckCommandCorrect()) {
        ShowOutputResult(": SUCCESS", "success");
        _isSuccess = true;
        SoundService::PlaySound(hackingSuccessSound);
        return ShowPopupResult(true);
    }
    // A wrong answer leaves the typed line and the clock as they are, so the player can correct
    // the line and press ENTER again while time remains.
    ShowOutputResult(": FAIL", "fail");
    SoundService::PlaySound(hackingFailSound);
    if (!_isSuccess)
        StartRoutine(ClearResult());
}

void HackingPopupView::CloseBtnClicked()
{
    // Leaving this way skips ShowPopupResult, so the service is told of neither a success nor a
    // failure.
    Owner().Destroy();
}

// Green for a win, red for a loss and white again when cleared: the kit draws them as its theme's good, bad and plain
// text, so that each reads on light and dark themes alike.
void HackingPopupView::ShowOutputResult(std::string_view text, std::string_view outcome) const
{
    outputResultTxt.SetText(text).Set("outcome", outcome);
}

void HackingPopupView::ShowPopupResult(bool isSuccess)
{
    // The exchange tests and sets the flag in one step: the first ending passes, and a later one
    // finds true and returns.
    if (std::exchange(isOver, true))
        return;
    Owner().Destroy();
    // The views are told to close before the service gets the result, so whatever it does with the
    // outcome comes after that event.
    TovrennaEventsDispatcher::CloseAllOpenViews.Raise();
    // With no controller stored there is no target to act on, and the popup then ends without an
    // outcome.
    if (const HackingPopupController* controller = ViewController())
        InteractionOutlawService().ExecuteInteractionOutlaw_Hacking(isSuccess, controller->Model.Target);
}

} // namespace TOVRENNA_FILES::Scripts
