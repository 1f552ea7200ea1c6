#pragma once

#include "engine/scene/component.h"
#include "engine/ui/widget.h"
#include "scripts/business/records/business_data.h"
#include "scripts/foundation/common.h"

#include <array>

namespace TOVRENNA_FILES::Scripts {

class BusinessProductLevelRequirement;

// The office HUD's panel of what the software product's level still needs: the level, and one slot per open
// requirement with its icon and count, bugs last. A finished component lowers its slot's count and pops it; a slot at
// 0 goes a second later.
class BusinessProductRequirementsHUD : public engine::Component {
public:
    static constexpr int Slots = 9;

    explicit BusinessProductRequirementsHUD(engine::Widget panel) : panel(panel) {}

    void LoadAndShowIconsProduct();
    void FinishComponentAndPop(const BusinessProductLevelRequirement& businessProductLevelRequirement);

    // What the panel shows, for the tests and the pilot.
    std::string LevelText() const;
    bool IsSlotShown(int index) const;
    std::string SlotCount(int index) const;
    std::string SlotIcon(int index) const;

private:
    Routine Fill();
    Routine PopAnimateComponent(int index, int compCount);
    engine::Widget Slot(int index) const;

    engine::Widget panel;
    std::array<std::string, Slots> icons;
    Ref<BusinessData> _businessData;
};

} // namespace TOVRENNA_FILES::Scripts
