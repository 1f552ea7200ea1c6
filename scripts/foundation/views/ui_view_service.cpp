/*
 * Spawns views and stacks their canvases by one counter kept in Globals(). SpawnCanvas returns the
 * new canvas's object for a view to be added to, while SpawnRegisteredView spawns a prefab and
 * returns nothing. Both end in Stack, which reads the counter, so any raise has to come before it:
 * from 4, a raised view is drawn at order 5.
 */
#include "scripts/foundation/views/ui_view_service.h"

#include "engine/core/log.h"
#include "engine/scene/prefab.h"
#include "scripts/foundation/globals.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

void Stack(engine::Canvas& canvas)
{
    canvas.SetSortOrder(Globals().INDEX_SORT_ORDER_CANVAS_VIEW);
    canvas.BringToFront();
}

// The counter is raised first and the template looked for after, so a missing template still takes its step; no view
// is made for it.
void SpawnRegisteredView(std::string_view path)
{
    UIViewService::IncreaseViewSortOrderIndex();
    if (!engine::Prefab::Exists(path))
        return engine::ReportFault(engine::Fault::MissingResource, "the template " + std::string(path));
    // A spawned object on which no canvas is found is kept, but gets no sort order and is not
    // brought to the front.
    if (auto* canvas = engine::Prefab::Spawn(path)->Get<engine::Canvas>())
        Stack(*canvas);
}

} // namespace

engine::Object* UIViewService::SpawnCanvas(std::string_view path, bool raiseSortOrder)
{
    if (raiseSortOrder)
        IncreaseViewSortOrderIndex();
    // Checked before the spawn, so the caller gets null and no canvas is made; a raise asked for
    // has already been counted.
    if (!engine::Canvas::HasTemplate(path)) {
        engine::ReportFault(engine::Fault::MissingResource, "the template " + std::string(path));
        return nullptr;
    }
    engine::Canvas& canvas = engine::Canvas::Spawn(path);
    Stack(canvas);
    return &canvas.Owner();
}

void UIViewService::IncreaseViewSortOrderIndex()
{
    ++Globals().INDEX_SORT_ORDER_CANVAS_VIEW;
}

void UIViewService::DecreaseViewSortOrderIndex()
{
    int& order = Globals().INDEX_SORT_ORDER_CANVAS_VIEW;
    // Stops at zero: 3 goes to 2, but 0 stays 0, so closing more views than were counted never
    // makes the order negative.
    order = std::max(order - 1, 0);
}

void UIViewService::ResetViewSortOrderIndex()
{
    Globals().INDEX_SORT_ORDER_CANVAS_VIEW = 0;
}

void UIViewService::InstantiatePopup_Burglary()
{
    SpawnRegisteredView("Prefabs/UI/UIOutlawPopupsPrefabs/BurglaryPopup");
}

void UIViewService::InstantiatePopup_GangHeists()
{
    SpawnRegisteredView("Prefabs/UI/UIOutlawPopupsPrefabs/GangHeistsPopup");
}

void UIViewService::InstantiateView_BusinessSharesAndInvestors()
{
    SpawnRegisteredView("Prefabs/UI/UIBusinessPrefabs/BusinessSharesAndInvestorsView");
}

void UIViewService::InstantiatePopup_PurchaseBusiness()
{
    SpawnRegisteredView("Prefabs/UI/UIBusinessPrefabs/PurchaseBusinessView");
}

void UIViewService::InstantiatePopup_PartnersInvestorsBusiness()
{
    SpawnRegisteredView("Prefabs/UI/UIBusinessPrefabs/PartnersInvestorsView");
}

} // namespace TOVRENNA_FILES::Scripts
