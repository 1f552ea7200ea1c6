#include "scripts/business/software/business_product_requirements_hud.h"

#include "engine/core/clock.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/records/business_product.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {

engine::Widget BusinessProductRequirementsHUD::Slot(int index) const
{
    return panel.Find(fmt::format("Requirement{}", index));
}

void BusinessProductRequirementsHUD::LoadAndShowIconsProduct()
{
    StartRoutine(Fill());
}

Routine BusinessProductRequirementsHUD::Fill()
{
    _businessData = BusinessDataService::GetCurrentAccessingBusinessData();
    if (!_businessData)
        co_return;
    panel.SetVisible(true);
    panel.Find("RequirementsLevel").SetText(fmt::format("Level: {}", _businessData->ProductData()->ProductLevel()));
    if (_businessData->ProductData()->CurrentProductLevelSoftwareComponentsRequirements().empty())
        co_return;
    co_await engine::Seconds(2);
    if (!_businessData)
        co_return;
    for (int index = 0; index < Slots; ++index) {
        Slot(index).SetVisible(false);
        icons[index].clear();
    }
    const auto& list = _businessData->ProductData()->CurrentProductLevelSoftwareComponentsRequirements();
    for (int index = 0; index < static_cast<int>(list.size()) && index < Slots; ++index) {
        const auto& requirement = *list[index];
        if (requirement.SoftwareComponentCountNum() < 1)
            continue;
        icons[index] = requirement.SoftwareComponent()->IconPath();
        Slot(index)
            .SetVisible(true)
            .Set("icon", icons[index])
            .Set("count", std::to_string(requirement.SoftwareComponentCountNum()));
    }
}

void BusinessProductRequirementsHUD::FinishComponentAndPop(const BusinessProductLevelRequirement& requirement)
{
    const std::string& icon = requirement.SoftwareComponent()->IconPath();
    for (int index = 0; index < Slots; ++index)
        if (Slot(index).IsVisible() && !icons[index].empty() && icons[index] == icon) {
            Slot(index).Set("count", std::to_string(requirement.SoftwareComponentCountNum()));
            StartRoutine(PopAnimateComponent(index, requirement.SoftwareComponentCountNum()));
        }
}

Routine BusinessProductRequirementsHUD::PopAnimateComponent(int index, int compCount)
{
    if (index < 0)
        co_return;
    // The component-done pop (the slot animator's "TRIGGER_COMPONENT_DONE") is the slot template's own scale tween,
    // which each rise of its `pops` count restarts: a slot of the display is a 2D item with no animation state machine.
    Slot(index).Set("pops", Slot(index).GetNumber("pops") + 1);
    if (compCount >= 1)
        co_return;
    co_await engine::Seconds(1);
    Slot(index).SetVisible(false);
    icons[index].clear();
}

std::string BusinessProductRequirementsHUD::LevelText() const
{
    return panel.Find("RequirementsLevel").Text();
}

bool BusinessProductRequirementsHUD::IsSlotShown(int index) const
{
    return Slot(index).IsVisible();
}

std::string BusinessProductRequirementsHUD::SlotCount(int index) const
{
    return Slot(index).GetText("count");
}

std::string BusinessProductRequirementsHUD::SlotIcon(int index) const
{
    return Slot(index).GetText("icon");
}

} // namespace TOVRENNA_FILES::Scripts
