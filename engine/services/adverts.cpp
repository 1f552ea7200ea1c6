/*
 * Keeps one advert service for the run, which Install replaces and Get hands out. The rewarded
 * advert is a card with a routine on it: ShowRewarded spawns the card, and CountDown updates it
 * each frame, then destroys it.
 */
#include "engine/services/adverts.h"

#include "engine/core/clock.h"
#include "engine/core/run_wide.h"
#include "engine/ui/canvas.h"

#include <QString>
#include <QSysInfo>

#include <cmath>

namespace engine {

namespace {

struct Installed {
    std::unique_ptr<Adverts> service = std::make_unique<Adverts>();
};

Routine CountDown(Canvas& card, Lifetime::Watch owner, Action reward)
{
    constexpr double Duration = 5;
    const double end = Clock::RealTime() + Duration;
    for (double left = Duration; left > 0; left = end - Clock::RealTime()) {
        // Rounded up, so the count goes from 5 to 1 and never shows 0: with 2.3 seconds left it
        // reads 3, and the progress is 0.54.
        card.Find("Seconds").SetText(std::to_string(static_cast<int>(std::ceil(left))));
        card.Find("Progress").SetValue(1 - left / Duration);
        co_await NextFrame();
    }
    card.Owner().Destroy();
    if (owner.Alive() && reward)
        reward();
}

} // namespace

Adverts& Adverts::Get()
{
    return *RunWide<Installed>().service;
}

void Adverts::Install(std::unique_ptr<Adverts> service)
{
    // The former service is destroyed here, so no reference from Get may be kept across this call.
    RunWide<Installed>().service = std::move(service);
}

void Adverts::ShowRewarded(const Lifetime& owner, Action reward)
{
    Canvas& card = Canvas::Spawn("Prefabs/Services/RewardedCard");
    card.SetSortOrder(Canvas::OverlayOrder);
    card.StartRoutine(CountDown(card, owner.Watched(), std::move(reward)));
}

bool RunsOnIPhone()
{
    return QSysInfo::productType() == QStringLiteral("ios");
}

} // namespace engine
