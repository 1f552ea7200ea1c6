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

    // The level line and the nine slots, each with its icon and count, are taken from the panel as it is made.
    explicit BusinessProductRequirementsHUD(engine::Widget panel);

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

    engine::Widget panel;
    engine::Widget levelNumTxt;
    std::array<engine::Widget, Slots> componentIconImgs, componentCountTxts, componentObjs;
    // The icon path each slot's image was loaded from, which a finished component's slot is found by.
    std::array<std::string, Slots> loadedIconPaths;
    Ref<BusinessData> _businessData;
};

namespace Business {
using Scripts::BusinessProductRequirementsHUD;
} // namespace Business

} // namespace TOVRENNA_FILES::Scripts
