#pragma once

#include "scripts/foundation/records/person_types.h"
#include "scripts/foundation/views/ui_view.h"

namespace TOVRENNA_FILES::Scripts {

// Green from one value up, orange from a lower one, and red below that.
engine::Color RingColor(double value, double greenFrom = 40, double orangeFrom = 20);

// The rings of the four stats and of fame. Now and then a low stat offers a boost for watching an advert.
class MainStatsPanelUI : public UIView {
public:
    void SetupStatsView();
    static void BoostExecute(CharacterStatsDataType stat);

private:
    void Awake() override;
    Widget RingOf(CharacterStatsDataType stat) const;
};

// The celebrity, addicted and sick badges on the avatar's frame.
class MainStatusTraitsUI : public UIView {
public:
    void ToggleStatusTraitCelebrity(bool shown);
    void ToggleStatusTraitAddicted(bool shown) { Find("AddictedBadge").SetVisible(shown); }
    void ToggleStatusTraitSick(bool shown) { Find("SickBadge").SetVisible(shown); }

private:
    void OnEnable() override;
    void ShowPresentStatus();
};

} // namespace TOVRENNA_FILES::Scripts
