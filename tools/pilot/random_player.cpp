#include "tools/pilot/random_player.h"

#include "engine/core/text.h"
#include "tools/pilot/game_watch.h"

#include <cmath>
#include <fmt/core.h>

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

bool IsAside(const Control& control)
{
    return control.name == "Live" || IsWayOut(control) || control.kind == Control::Kind::Scroll;
}

// What a life can do changes at these ages, so each stage is explored afresh.
int StageOf(int age)
{
    constexpr int Starts[] = {6, 13, 18, 30, 60};
    return static_cast<int>(std::ranges::upper_bound(Starts, age) - std::begin(Starts));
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
        lastKind.clear();
    }
    return true;
}

// Rows of one list share a name: the label tells them apart, less its figures.
std::string RandomPlayer::KindOf(const Control& control) const
{
    return std::to_string(stage) + "/" + control.canvas + "/" + control.name;
}

std::string RandomPlayer::VariantOf(const Control& control) const
{
    std::string label = engine::Utf8Left(control.label, 24);
    std::erase_if(label, [](char letter) { return letter >= '0' && letter <= '9'; });
    return KindOf(control) + "/" + label;
}

bool RandomPlayer::TakeTurn()
{
    const std::vector<Control> controls = cockpit.AwaitControls(LongestWait);
    if (controls.empty() || ++turnsThisYear > MostTurnsInAYear)
        return false;
    if (!lastKind.empty())
        promise[lastKind] = static_cast<int>(std::ranges::count_if(controls, [&](const Control& control) {
            return !IsAside(control) && !timesUsed.contains(KindOf(control));
        }));
    const Control& control = Choose(controls);
    Use(control);
    NoteLife();
    return true;
}

const Control& RandomPlayer::Choose(const std::vector<Control>& controls)
{
    isScreenStale = std::ranges::none_of(
        controls, [&](const Control& control) { return !IsAside(control) && !timesUsed.contains(KindOf(control)); });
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
        return backsOut ? 100 : isScreenStale ? 1 : 0.05;

    // Sharing leads nowhere; the menu and the way back in time lead out of a life more often than into it, so they are
    // tried about once a life.
    if (engine::Contains(control.name, "Share"))
        return 0.004;
    if (control.name == "Menu" || control.name == "TravelBack")
        return 0.03;
    if (control.kind == Control::Kind::Scroll)
        return 0.5;

    // A control never used draws the player most; a row of a list it knows, a little.
    // One who sees their health run low looks for a doctor, as a player would.
    if (health < 50 && (control.name == "Actions" || engine::Contains(control.name, "Healthcare")))
        return 20;

    const std::string kind = KindOf(control);
    const auto used = timesUsed.find(kind);
    const double novelty = used == timesUsed.end() ? 3 : 1 / (1.0 + used->second);
    const double variety = timesUsed.contains(VariantOf(control)) ? 0 : 0.5;
    const auto led = promise.find(kind);
    return 0.1 + novelty + variety + 0.3 * std::min(led == promise.end() ? 0 : led->second, 20);
}

void RandomPlayer::Use(const Control& control)
{
    lastKind = IsAside(control) ? "" : KindOf(control);
    ++timesUsed[KindOf(control)];
    ++timesUsed[VariantOf(control)];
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
            // A year of doing nothing is as common as a busy one.
            turnsWanted = random.Next(5) < 2 ? 0 : random.Next(4, 32);
        }
        break;
    }
}

void RandomPlayer::NoteLife()
{
    const auto now = CurrentLife();
    if (!now)
        return;
    stage = StageOf(now->age);
    health = now->health;
    if (now->identity != life) {
        const bool isHeir = children.contains(now->identity);
        life = now->identity;
        reachedInThisLife.clear();
        if (isHeir)
            Reach("heir");
    } else if (now->age < lastAge && now->isAlive) {
        Reach("travelled back");
    }
    children = now->children;
    lastAge = now->age;
    if (!now->isAlive && livesEnded.insert(now->identity).second)
        fmt::print("life {} ended at {} with a health of {:.0f}: {}\n", livesEnded.size(), now->age, now->health,
                   now->deathReason);
    const std::pair<bool, const char*> states[] = {{now->isMarried, "married"},
                                                   {now->isParent, "parent"},
                                                   {now->isWorking, "working"},
                                                   {now->ownsSomething, "owner"},
                                                   {now->isInPrison, "prisoner"}};
    for (const auto& [isSo, milestone] : states)
        if (isSo)
            Reach(milestone);
}

void RandomPlayer::Reach(const std::string& milestone)
{
    if (reachedInThisLife.insert(milestone).second)
        ++milestones[milestone];
}

} // namespace pilot
