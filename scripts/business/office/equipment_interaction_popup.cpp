#include "scripts/business/office/equipment_interaction_popup.h"

#include "engine/core/log.h"
#include "engine/core/run_wide.h"
#include "engine/core/text.h"
#include "scripts/business/office/cube_placer.h"
#include "scripts/business/screens/business_screen_steps.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/views/ui_view_service.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

struct ItemInUse {
    std::string name;
};

} // namespace

std::string& EquipmentInteractionPopupView::BusinessItemInUseName()
{
    return engine::RunWide<ItemInUse>().name;
}

void EquipmentInteractionPopupView::Open()
{
    UIViewService::SpawnUIView<EquipmentInteractionPopupView>(ViewPrefabPath, true);
}

// Seating staff is offered from the piece's own sheet, so it is left out here.
MenuEntries EquipmentInteractionPopupView::GetInteractions_BusinessEquipment()
{
    MenuEntries offered = {
        {"Load Product Ingredient", InteractionType::Business_ItemEquipmentLoadProductIngredient, 18,
         "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_loadProductIntoItem"},
        {"Place & Assign", InteractionType::Business_EmployeePlaceAndAssign, 18,
         "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_placeAndAssign"},
    };
    std::erase_if(offered, [](const InteractionsStructureData& entry) { return entry.Title() == "Place & Assign"; });
    return offered;
}

// The spawner has given the canvas the views' stacking order as it made it; set again here, the order would sink the
// popup beneath a view opened over the counter since.
void EquipmentInteractionPopupView::Awake()
{
    navTitle = Root();
    scrollViewPanelActions = Find("Actions");
    mainPrefabContainer = Owner();
    canvas = &GetCanvas();
    sharePictureHolder = Find("SharePicture");
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });
}

void EquipmentInteractionPopupView::Start()
{
    _interactionsStructureData = GetInteractions_BusinessEquipment();
    SetupActionsCells();
}

// The same list as the popup takes when it starts; nothing asks for it again.
void EquipmentInteractionPopupView::InitData()
{
    _interactionsStructureData = GetInteractions_BusinessEquipment();
}

void EquipmentInteractionPopupView::SetupActionsCells()
{
    scrollViewPanelActions.SetRows(engine::Count(_interactionsStructureData), [this](Widget cell, int index) {
        const auto& entry = _interactionsStructureData.at(index);
        DressActionCell(cell, entry, index).OnTap([this, index] { CellClickedActions(index); });
    });
}

void EquipmentInteractionPopupView::CellClickedActions(int cellIndex)
{
    if (cellIndex != 0)
        return;
    if (CubePlacer* placer = CubePlacer::Instance())
        placer->LoadProduct(BusinessItemInUseName());
}

void EquipmentInteractionPopupView::CloseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    UIViewService::DecreaseViewSortOrderIndex();
    TovrennaEventsDispatcher::PlayerState_OnChangeToFreeMove.Raise();
    mainPrefabContainer->Destroy();
}

// The capture, its picture put into the holder (ScreenshotCaptured) and the share are the sharing service's one call,
// which shares only once the capture is written: asked for at once after the capture, as the steps read, the share
// would hand over the picture before or none at all, an obvious fault mended there.
void EquipmentInteractionPopupView::ShowShare()
{
    VibrationService::Instance().VibrateHaptic();
    SharingService::SharePictureShownIn(sharePictureHolder);
}

// The editor follows the finger itself while the handle is held; here the finger's moves are all it has of it.
void ItemEditMoveButton::Awake()
{
    handle.OnDrag([self = engine::Handle(*this)](const engine::Drag& drag) {
        if (!self)
            return;
        switch (drag.phase) {
        case engine::Drag::Phase::Pressed:
            self->buttonPressed = true;
            OnEditItemMoveButtonPressed.Raise(true);
            break;
        case engine::Drag::Phase::Moved:
            if (CubePlacer* placer = CubePlacer::Instance(); placer && !self->IsOverControls(drag.position))
                placer->PointerMoved(drag.position);
            break;
        case engine::Drag::Phase::Released: {
            self->buttonPressed = false;
            OnEditItemMoveButtonPressed.Raise(false);
            // Let go over the handle itself, the press was a tap of the move button.
            const engine::ScreenRect rect = self->handle.Rect();
            if (drag.position.x >= rect.x && drag.position.x <= rect.x + rect.width && drag.position.y >= rect.y &&
                drag.position.y <= rect.y + rect.height)
                ItemEditHoverButtons::MoveBtnClicked();
            break;
        }
        }
    });
}

bool ItemEditMoveButton::IsOverControls(engine::Vec2 point) const
{
    return std::ranges::any_of(controls, [point](const engine::Widget& control) {
        const engine::ScreenRect rect = control.Rect();
        return control && control.IsVisible() && point.x >= rect.x && point.x <= rect.x + rect.width &&
               point.y >= rect.y && point.y <= rect.y + rect.height;
    });
}

namespace {

// Whether the editor holds a piece now.
bool HoldsAPiece(const CubePlacer& placer)
{
    return placer.GridItemInUse && placer.GridItemInUse->ItemObj;
}

void PlayFrom(const Handle<engine::Object>& holder)
{
    if (holder)
        SoundService::Instance().PlaySoundFromGameObjectAudioSource(*holder);
}

} // namespace

// The buttons' own place and delete sounds come once the piece has really gone down or away: a place sound on every
// tap of Finish would tell the player that a refused piece, still in hand on its red plate, was put down, and a delete
// sound that a counter still carrying a piece was taken away: a failure reported as success, an obvious fault mended.
void ItemEditHoverButtons::FinishBtnClicked()
{
    engine::Log("FINISH BTN CLICKED");
    VibrationService::Instance().VibrateHaptic();
    CubePlacer* placer = CubePlacer::Instance();
    if (!placer)
        return;
    const bool held = HoldsAPiece(*placer);
    placer->PlaceItemDown(false);
    if (held && !HoldsAPiece(*placer))
        PlayFrom(placer->equipmentPlaceSoundObj);
}

void ItemEditHoverButtons::CancelBtnClicked()
{
    engine::Log("CANCEL BTN CLICKED");
    VibrationService::Instance().VibrateHaptic();
    CubePlacer* placer = CubePlacer::Instance();
    if (!placer)
        return;
    const bool held = HoldsAPiece(*placer);
    placer->DeleteItem();
    if (held && !HoldsAPiece(*placer))
        PlayFrom(placer->equipmentDeleteSoundObj);
}

void ItemEditHoverButtons::RotateBtnClicked()
{
    engine::Log("ROTATE BTN CLICKED");
    VibrationService::Instance().VibrateHaptic();
    if (CubePlacer* placer = CubePlacer::Instance())
        placer->RotateItem();
}

void ItemEditHoverButtons::MoveBtnClicked()
{
    engine::Log("MOVE BTN CLICKED");
}

} // namespace TOVRENNA_FILES::Scripts
