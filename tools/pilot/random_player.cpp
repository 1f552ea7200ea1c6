#include "tools/pilot/random_player.h"

#include "engine/core/text.h"
#include "tools/pilot/game_watch.h"

#include <cmath>

namespace pilot {
namespace {

using engine::Control;
using engine::Inspector;

constexpr float LongestWait = 60;
constexpr int MostTurnsInAYear = 1500;
constexpr int MostRestarts = 20;

constexpr std::string_view TextsToType[] = {"Ada", "Milo",  "Zoë", "O'Neil",
                                            "250", "12000", "",    "<b>Bo</b> {0} $_NAME 🙂"};

bool IsWayOut(const Control& control)
{
    return control.name == "Close" || control.name == "Back";
}

// Rows that differ only in their figures count as the same thing.
std::string KindOf(const Control& control)
{
    std::string label = engine::Utf8Left(control.label, 24);
    std::erase_if(label, [](char letter) { return letter >= '0' && letter <= '9'; });
    return control.canvas + "/" + control.name + "/" + label;
}

} // namespace

bool RandomPlayer::LiveLives(int count)
{
    return PlayUntil([&] { return Lives() >= count; });
}

bool RandomPlayer::LiveUntilAge(int age)
{
    return PlayUntil([&] {
        const auto life = CurrentLife();
        return life && life->isAlive && life->age == age;
    });
}

bool RandomPlayer::PlayUntil(const std::function<bool()>& isDone)
{
    cockpit.SetFrameTime(0.1f);
    while (!isDone()) {
        if (TakeTurn())
            continue;
        cockpit.ReportStuck();
        if (cockpit.Found().stuck == MostRestarts)
            return false;
        cockpit.Restart();
        turnsThisYear = 0;
    }
    return true;
}

bool RandomPlayer::TakeTurn()
{
    const std::vector<Control> controls = cockpit.AwaitControls(LongestWait);
    if (controls.empty() || ++turnsThisYear > MostTurnsInAYear)
        return false;
    Use(Choose(controls));
    NoteLife();
    return true;
}

const Control& RandomPlayer::Choose(const std::vector<Control>& controls)
{
    std::vector<double> appeals;
    double total = 0;
    for (const Control& control : controls)
        total += appeals.emplace_back(Appeal(control));

    double draw = random.NextDouble() * total;
    for (size_t index = 0; index < controls.size(); ++index)
        if ((draw -= appeals[index]) < 0)
            return controls[index];
    return controls.back();
}

double RandomPlayer::Appeal(const Control& control) const
{
    const bool wantsNextYear = turnsThisYear > turnsWanted;

    // Where backing out leads nowhere, as before a life has begun, the way on is forwards.
    const bool backsOut = wantsNextYear && (turnsThisYear - turnsWanted) / 15 % 2 == 0;
    if (control.name == "Live")
        return wantsNextYear ? 1000 : 0;
    if (IsWayOut(control))
        return backsOut ? 100 : 0.05;

    // The menu and the way back in time lead out of a life more often than into it.
    if (control.name == "Menu" || control.name == "TravelBack" || engine::Contains(control.name, "Share"))
        return 0.004;
    if (control.kind == Control::Kind::Scroll)
        return 0.5;
    const auto used = timesUsed.find(KindOf(control));
    return 0.1 + 1 / std::sqrt(1.0 + (used == timesUsed.end() ? 0 : used->second));
}

void RandomPlayer::Use(const Control& control)
{
    ++timesUsed[KindOf(control)];
    const float x = random.Range(0.05f, 0.95f);
    const float y = random.Range(0.05f, 0.95f);
    switch (control.kind) {
    case Control::Kind::Type: cockpit.Type(control, random.Pick(TextsToType)); break;
    // A scroll takes a moment too, or a screen that offers little else would be scrolled for ever in no time.
    case Control::Kind::Scroll:
        control.widget.ScrollTo(random.Range(0, 1));
        cockpit.Pause();
        break;
    case Control::Kind::Drag:
        Inspector::DragAcross(control, {0.5f, 0.5f}, {x, y});
        cockpit.Pause();
        break;
    case Control::Kind::Tap:
        if (cockpit.Tap(control) && control.name == "Live") {
            ++years;
            turnsThisYear = 0;
            turnsWanted = random.Next(3) == 0 ? random.Next(4, 24) : 0;
        }
        break;
    }
}

void RandomPlayer::NoteLife()
{
    if (const auto life = CurrentLife(); life && !life->isAlive)
        livesEnded.insert(life->identity);
}

} // namespace pilot
