#include "scripts/city/crime_scenes/burglary/burglary.h"

#include "engine/core/log.h"
#include "engine/core/run_wide.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "scripts/city_scene/components/small_components.h"
#include "scripts/city_scene/interaction/item_interaction.h"
#include "scripts/popups/model/popups.h"

#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {

using engine::Object;

namespace {

struct Flag {
    bool isActive = false;
};

const engine::Prefab Popup(BurglaryPopupView::ViewPrefabPath, [](Object& root) {
    root.Add<engine::Canvas>(BurglaryPopupView::ViewPrefabPath);
    root.Add<BurglaryPopupView>();
});

// A tap on a thing of the house to steal takes it, while a burglary is on.
const ItemInteraction::Branch Loot({.order = ItemInteraction::Order::HouseItem,
                                    .tag = "Item",
                                    .nameHas = {"House_Item"},
                                    .run = [](ItemInteraction&, Object& item) {
                                        if (BurglaryLogic* house = BurglaryLogic::Instance())
                                            house->TakeItem(item);
                                    }});

} // namespace

void BurglaryPopupView::Start()
{
    std::vector<Cell> cells;
    for (const std::string& label : _targets)
        cells.push_back({label.substr(0, label.find("IDENTITY:")), "", nullptr});
    Open({.title = "Burglary", .icon = "Icons/OutlawIcons/iconOutlaw_Robbery", .button = "Break In"}, std::move(cells));
}

void BurglaryPopupView::CellSelected(int index)
{
    _cellLineNumSelected = index;
    _scrollViewText = _targets.at(index);
}

void BurglaryPopupView::MainBtnClicked()
{
    if (const auto ticked = Ticked())
        CellSelected(*ticked);
    if (_scrollViewText.empty())
        return Refuse("Choose House", "Choose which house you want to break into.");
    Owner().Destroy();
}

// The running scene stands for a static that the component fills on waking, with a placeholder before it: until a
// house's component exists, or in a scene without one, it reads empty, and every caller then does nothing, as a tap on
// a placeholder without scene links would.
BurglaryLogic* BurglaryLogic::Instance()
{
    return engine::World::Find<BurglaryLogic>();
}

bool& BurglaryLogic::isBurglaryActiveNow()
{
    return engine::RunWide<Flag>().isActive;
}

void BurglaryLogic::Start()
{
    if (!isBurglaryActiveNow())
        return;
    _playerObj = playerMaleObj;
    // The house's own things lose their glow and their names, so that a tap on one starts nothing.
    for (const Handle<Object>& thing : houseItemsToDisable) {
        if (!thing)
            continue;
        for (engine::MeshRenderer* model : thing->GetAllInChildren<engine::MeshRenderer>())
            model->outline.reset();
        thing->SetName("NotInUse");
    }
    for (const Handle<Object>& item : houseItemsToSteal)
        if (item)
            item->SetActive(true);
}

void BurglaryLogic::TakeItem(Object& item)
{
    // With no burglary prepared there is nobody to measure from, and a tap takes nothing.
    if (!_playerObj)
        return;
    const float distance = glm::distance(item.Position(), _playerObj->Position());
    engine::Log(fmt::format("Distance to the house item: {}", distance));
    if (distance >= 2)
        return;
    if (auto* pickup = item.Get<PickupItem>())
        pickup->ShowAnimationAndDestroyItem("+50K", "");
}

} // namespace TOVRENNA_FILES::Scripts
