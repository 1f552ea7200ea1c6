#pragma once

#include "engine/core/event.h"

#include <memory>
#include <string_view>

namespace engine {

// The advert service. On a desktop no interstitial is ever loaded, and a rewarded advert is a five-second card.
class Adverts {
public:
    virtual ~Adverts() = default;

    // The desktop's service, until another is installed for the run.
    static Adverts& Get();
    static void Install(std::unique_ptr<Adverts> service);

    virtual bool IsReachable() const { return true; }

    // True only when an advert was really loaded, or shown.
    virtual bool LoadInterstitial(std::string_view) { return false; }
    virtual bool ShowInterstitial(std::string_view) { return false; }

    // Grants the reward once the advert has been watched to its end, if the owner still lasts.
    virtual void ShowRewarded(const Lifetime& owner, Action reward);
};

// Whether the game runs on an iPhone, whose advert network knows the game's ad units by their own names.
bool RunsOnIPhone();

} // namespace engine
