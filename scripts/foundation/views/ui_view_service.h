#pragma once

#include "engine/ui/canvas.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

// Opens screens and popups, and keeps the stacking counter. A new view takes the counter as its drawing order and is
// then raised to the top (Canvas::BringToFront), so whatever the counter says it covers all that were opened before
// it. That is the engine layer's stand-in for a canvas stack that draws a later sibling of equal order on top, and it
// also mends an obvious fault: a popup opened while a view whose order was set above the counter shows (the colour
// theme picker takes counter + 2000) would otherwise open beneath it, out of the player's sight.
class UIViewService {
public:
    // Creates the template and adds the view, which wakes inside the call. Empty when the template is missing.
    template <class View, class... Args>
    static Handle<View> SpawnUIView(std::string_view path, bool raiseSortOrder, Args&&... args)
    {
        engine::Object* object = SpawnCanvas(path, raiseSortOrder);
        return object ? &object->Add<View>(std::forward<Args>(args)...) : nullptr;
    }

    static void IncreaseViewSortOrderIndex();
    static void DecreaseViewSortOrderIndex();
    static void ResetViewSortOrderIndex();

    // Views without a controller. Each registers an engine::Prefab of its path that adds its canvas and itself.
    static void InstantiatePopup_Burglary();
    static void InstantiatePopup_GangHeists();
    static void InstantiateView_BusinessSharesAndInvestors();
    static void InstantiatePopup_PurchaseBusiness();
    static void InstantiatePopup_PartnersInvestorsBusiness();

private:
    static engine::Object* SpawnCanvas(std::string_view path, bool raiseSortOrder);
};

} // namespace TOVRENNA_FILES::Scripts
