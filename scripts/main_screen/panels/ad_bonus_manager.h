#pragma once

#include "engine/scene/component.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

// The money that one advert pays, which grows with the bank balance. It is worked out as the main screen starts and
// holds until it starts again.
class AdBonusManager : public engine::Component {
public:
    static constexpr int MinimumAge = 6;
    static int64_t BonusFor(int64_t bankBalance);

    static Handle<AdBonusManager> Instance();

    // Offers the bonus on the top bar from the age of 6, at the amount that the balance of this moment gives.
    void SetupAdsBtn();
    int64_t GetWatchAdsBonusMoneyValue() const { return _watchAdsBonusMoneyValue; }

private:
    void Awake() override;

    int64_t _watchAdsBonusMoneyValue = 100;
};

} // namespace TOVRENNA_FILES::Scripts
