/*
 * Shows the current product's level and its open requirements, one slot for each, with an icon and
 * a remaining count. A fill reads the product's list and records each slot's icon path; later
 * updates use that path to find the slot. A finished component changes the count and pops the
 * slot, which is hidden a second after its count reaches zero. Fills and pops run as routines, so
 * their delays overlap.
 */
#include "scripts/business/software/business_product_requirements_hud.h"

#include "engine/core/clock.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/records/business_product.h"
#include "scripts/foundation/image_service.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {

BusinessProductRequirementsHUD::BusinessProductRequirementsHUD(engine::Widget panel)
    : panel(panel), levelNumTxt(panel.Find("RequirementsLevel"))
{
    for (int index = 0; index < Slots; ++index) {
        componentObjs[index] = panel.Find(fmt::format("Requirement{}", index));
        componentIconImgs[index] = panel.Find(fmt::format("RequirementIcon{}", index));
        componentCountTxts[index] = panel.Find(fmt::format("RequirementCount{}", index));
    }
}

void BusinessProductRequirementsHUD::LoadAndShowIconsProduct()
{
    StartRoutine(Fill());
}

Routine BusinessProductRequirementsHUD::Fill()
{
    _businessData = BusinessDataService().GetCurrentAccessingBusinessData();
    if (!_businessData)
        co_return;
    levelNumTxt.SetText(fmt::format("Level: {}", _businessData->ProductData()->ProductLevel()));
    if (_businessData->ProductData()->CurrentProductLevelSoftwareComponentsRequirements().empty())
        co_return;
    // Old slots stay up during this wait. When a level ends, the last component's pop starts in
    // the same call and hides its slot after one second, so the hiding comes before the refill and
    // cannot remove a new icon.
    co_await engine::Seconds(2);
    if (!_businessData)
        co_return;
    for (int index = 0; index < Slots; ++index) {
        componentObjs[index].SetVisible(false);
        loadedIconPaths[index].clear();
    }
    // The list is read after the wait, so components finished meanwhile are already counted.
    const auto& list = _businessData->ProductData()->CurrentProductLevelSoftwareComponentsRequirements();
    for (int index = 0; index < static_cast<int>(list.size()) && index < Slots; ++index) {
        const auto& requirement = *list[index];
        if (requirement.SoftwareComponentCountNum() < 1)
            continue;
        componentObjs[index].SetVisible(true);
        componentCountTxts[index].SetText(std::to_string(requirement.SoftwareComponentCountNum()));
        loadedIconPaths[index] = requirement.SoftwareComponent()->IconPath();
        ImageService::LoadImageRaw(loadedIconPaths[index], componentIconImgs[index]);
    }
}

void BusinessProductRequirementsHUD::FinishComponentAndPop(const BusinessProductLevelRequirement& requirement)
{
    const std::string& icon = requirement.SoftwareComponent()->IconPath();
    // Slots are matched by icon, not by list position, because finished entries leave the list
    // while the slots stay put until the next fill: once the first entry is done, the second moves
    // to position 0 but is still shown in slot 1.
    for (int index = 0; index < Slots; ++index)
        if (componentObjs[index].IsVisible() && !loadedIconPaths[index].empty() && loadedIconPaths[index] == icon) {
            componentCountTxts[index].SetText(std::to_string(requirement.SoftwareComponentCountNum()));
            StartRoutine(PopAnimateComponent(index, requirement.SoftwareComponentCountNum()));
        }
}

Routine BusinessProductRequirementsHUD::PopAnimateComponent(int index, int compCount)
{
    if (index < 0)
        co_return;
    // The component-done pop (the slot animator's "TRIGGER_COMPONENT_DONE") is the slot template's own scale tween,
    // which each rise of its `pops` count restarts: a slot of the display is a 2D item with no animation state machine.
    componentObjs[index].Set("pops", componentObjs[index].GetNumber("pops") + 1);
    if (compCount >= 1)
        co_return;
    co_await engine::Seconds(1);
    componentObjs[index].SetVisible(false);
    // Clearing the path keeps the hidden slot from matching a later component.
    loadedIconPaths[index].clear();
}

std::string BusinessProductRequirementsHUD::LevelText() const
{
    return levelNumTxt.Text();
}

bool BusinessProductRequirementsHUD::IsSlotShown(int index) const
{
    return componentObjs.at(index).IsVisible();
}

std::string BusinessProductRequirementsHUD::SlotCount(int index) const
{
    // Hiding a slot leaves its text in place, so this can return an old count; IsSlotShown tells
    // whether it is on display.
    return componentCountTxts.at(index).Text();
}

std::string BusinessProductRequirementsHUD::SlotIcon(int index) const
{
    return componentIconImgs.at(index).GetText("icon");
}

} // namespace TOVRENNA_FILES::Scripts
