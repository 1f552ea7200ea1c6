#include "scripts/foundation/widgets/circular_bar.h"

#include "engine/core/clock.h"
#include "engine/core/numbers.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

// Rounds down, but not from 56.99999, which is how 57 / 100 may come back.
std::string Percentage(double fraction)
{
    return fmt::format("{}%", engine::ToInt(std::floor(fraction * 100 + 0.0001)));
}

} // namespace

void CircularBar::SetTarget(engine::Widget ring, double target)
{
    std::erase_if(rings, [](const Ring& each) { return !each.widget; });
    auto found = std::ranges::find(rings, ring, &Ring::widget);
    if (found == rings.end())
        found = rings.insert(found, {ring, ring.Value()});
    // The kit's ring takes a fill from 0 to 1, so a target beyond either end fills the ring to that end, where a
    // filled image would stop too; the text still gives the target itself.
    found->target = target > 0 ? std::min(target, 1.0) : 0;
    ring.SetText(Percentage(target));
}

void CircularBar::LateUpdate()
{
    const double step = engine::Clock::DeltaTime();
    for (Ring& ring : rings)
        if (ring.progress != ring.target) {
            ring.progress = std::clamp(ring.target, ring.progress - step, ring.progress + step);
            ring.widget.SetValue(ring.progress);
        }
}

void CircularBar::RefreshHappinessBar()
{
    if (rings.empty())
        return;
    Ring& ring = rings.front();
    const double step = engine::Clock::DeltaTime() / 5;
    // The ring and its text change only in a step that runs: a ring whose fill is past 1 stays as it is.
    if (ring.progress <= 1 && ring.progress <= ring.target) {
        ring.progress += step;
        ring.widget.SetValue(ring.progress).SetText(Percentage(ring.progress));
    }
    if (ring.progress <= 1 && ring.target <= ring.progress) {
        ring.progress -= step;
        ring.widget.SetValue(ring.progress).SetText(Percentage(ring.progress));
    }
}

} // namespace TOVRENNA_FILES::Scripts
