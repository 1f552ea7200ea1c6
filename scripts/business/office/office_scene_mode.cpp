// The office as a mode of the 3D scene: built at the mode's spawn point, with its managers beside it.
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/interaction_business_service.h"
#include "scripts/business/office/business_manager.h"
#include "scripts/business/office/business_office_builder.h"
#include "scripts/business/office/business_tutorial.h"
#include "scripts/business/office/cube_placer.h"
#include "scripts/business/office/equipment_interaction_popup.h"
#include "scripts/business/office/item_selection_popup.h"
#include "scripts/business/office/office_items.h"
#include "scripts/business/office/office_people.h"
#include "scripts/business/office/office_scene.h"
#include "scripts/business/office/stats_panel.h"
#include "scripts/business/software/business_logic.h"
#include "scripts/city_scene/interaction/item_interaction.h"
#include "scripts/city_scene/missions/target_indicator.h"
#include "scripts/city_scene/movement/city_touches.h"
#include "scripts/city_scene/movement/pan_touch_camera.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/city_scene/shell/hud_quest_info_panel.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/foundation/vibration_service.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;

constexpr const char* OfficeRootName = "BusinessOffice";

engine::Canvas* OfficeHud()
{
    BusinessManager* day = BusinessManager::Instance();
    if (!day)
        return nullptr;
    for (auto* canvas : day->Owner().GetAllInChildren<engine::Canvas>())
        return canvas;
    return nullptr;
}

// How high over the floor the edited piece's buttons float: half a metre over the top of its box, or 1.22 m for a
// piece without one. A piece on a counter is measured from the floor too, so its buttons sit low on it.
float GetItemHeight(const Object& piece)
{
    const auto* box = piece.Get<engine::Collider>();
    if (!box || box->Shape().kind != engine::ColliderShape::Kind::Box)
        return 1.22f;
    return box->Shape().size.y + 0.5f;
}

// The point over the piece that its buttons follow, in the room's frame: under the piece's x and z, at its height.
engine::Vec3 HoverButtonsTargetPosition(const Object& piece)
{
    const Object* room = piece.Parent();
    engine::Vec3 local = room ? room->ToLocal(piece.Position()) : piece.Position();
    local.y = GetItemHeight(piece);
    return room ? room->ToWorld(local) : local;
}

// The edit mode's controls on the office HUD: the pad that takes the finger on the floor, and the buttons that
// float over the edited piece.
class OfficeEditControls : public engine::Component {
private:
    void Start() override
    {
        engine::Canvas* hud = OfficeHud();
        if (!hud)
            return;
        if (CubePlacer* placer = CubePlacer::Instance())
            placer->_editButtonsParent = Owner().Add<TextAnimator>(hud->Find("InfoText"));
        // A finger on a placed piece takes it up; one that takes up no piece slides the view.
        hud->Find("EditPad").OnDrag([](const engine::Drag& drag) {
            CubePlacer* placer = CubePlacer::Instance();
            if (!placer)
                return;
            PanTouchCamera* pan = PanTouchCamera::Instance();
            switch (drag.phase) {
            case engine::Drag::Phase::Pressed: {
                const Object* held = placer->GridItemInUse ? placer->GridItemInUse->ItemObj.Get() : nullptr;
                placer->PointerPressed(drag.position);
                const Object* now = placer->GridItemInUse ? placer->GridItemInUse->ItemObj.Get() : nullptr;
                if (pan && now == held)
                    pan->PointerPressed(drag.position);
                break;
            }
            case engine::Drag::Phase::Moved:
                if (pan)
                    pan->PointerMoved(drag.position);
                break;
            case engine::Drag::Phase::Released:
                if (pan)
                    pan->PointerReleased();
                break;
            }
        });
        // The finger on the move handle carries the piece, but not while it is over the piece's buttons, the
        // editor's bar or its way out, where the piece would come to stand under them.
        std::vector<engine::Widget> over{hud->Find("EditButtons"), hud->Find("EditBar")};
        if (HUDScript* town = HUDScript::Instance())
            over.push_back(town->Find("ReturnBtn"));
        Owner().Add<ItemEditMoveButton>(hud->Find("MoveItemPad"), std::move(over));
        hud->Find("RotateItem").OnTap(ItemEditHoverButtons::RotateBtnClicked);
        hud->Find("PlaceItem").OnTap(ItemEditHoverButtons::FinishBtnClicked);
        hud->Find("DeleteItem").OnTap(ItemEditHoverButtons::CancelBtnClicked);
        hud->Find("AddItem").OnTap([] {
            VibrationService::Instance().VibrateHaptic();
            BusinessItemSelectionPopupController().SetupControllerAndSpawnView();
        });
    }

    // After the camera has moved, the buttons stand over the piece.
    void LateUpdate() override
    {
        engine::Canvas* hud = OfficeHud();
        GridPlacerManager* manager = GridPlacerManager::Instance();
        CubePlacer* placer = CubePlacer::Instance();
        if (!hud || !manager)
            return;
        const bool isEditing = manager->IsEditMode();
        hud->Find("EditPad").SetVisible(isEditing);
        hud->Find("EditBar").SetVisible(isEditing);
        const bool hasItem = isEditing && placer && placer->GridItemInUse && placer->GridItemInUse->ItemObj;
        engine::Widget buttons = hud->Find("EditButtons");
        buttons.SetVisible(hasItem);
        Object* lens = engine::World::FindByTag("MainCamera");
        CityTouches* touches = CityTouches::Instance();
        if (!hasItem || !lens || !touches)
            return;
        const engine::ScreenRect rect = touches->PadRect();
        Object& piece = *placer->GridItemInUse->ItemObj;
        const auto point =
            lens->Get<engine::Camera>()->WorldToPicture(HoverButtonsTargetPosition(piece), rect.width / rect.height);
        if (!point)
            return;
        // Over the piece, above its own sign where it has one, and whole within the picture.
        constexpr float Gap = 8;
        const engine::ScreenRect size = buttons.Rect();
        engine::Vec2 corner{rect.x + point->x * rect.width - size.width / 2, rect.y + point->y * rect.height - 60};
        for (Object* child : piece.Children())
            if (auto* stock = child->Get<BusinessItemProductStock>())
                if (const engine::Widget sign = stock->Sign(); sign && sign.IsVisible())
                    corner.y = std::min(corner.y, sign.Rect().y - size.height - Gap);
        corner.x = std::clamp(corner.x, rect.x + Gap, std::max(rect.x + Gap, rect.x + rect.width - size.width - Gap));
        corner.y = std::max(corner.y, rect.y + Gap);
        // Never on the "Paused" pill that the editor shows at the top of the picture: below it, where they would meet.
        if (HUDScript* city = HUDScript::Instance())
            if (const engine::Widget paused = city->Find("PausedLabel"); paused && paused.IsVisible()) {
                const engine::ScreenRect pill = paused.Rect();
                const bool meetAcross = corner.x < pill.x + pill.width && corner.x + size.width > pill.x;
                const bool meetDown = corner.y < pill.y + pill.height + Gap && corner.y + size.height > pill.y - Gap;
                if (meetAcross && meetDown)
                    corner.y = pill.y + pill.height + Gap;
            }
        buttons.SetOffset(corner);
    }

    int ExecutionOrder() const override { return 150; }
};

void BuildOffice(CityGeneralSceneManager& shell, Object& spawnPoint)
{
    BusinessDataService businessDataService;
    // Without a company and premises in play there is no office to show: the player goes straight back, as from a
    // mode the scene cannot show. An obvious fault mended: the office's spawn routine, its furniture and its day all
    // read that business and its premises, and a load without them failed there and left the player in an empty scene.
    if (!businessDataService.GetCurrentAccessingBusinessData() ||
        !businessDataService.GetCurrentAccessingBusiness_BuildingOfficeData()) {
        engine::Log("No business in play: the office cannot be shown");
        if (HUDScript* hud = HUDScript::Instance())
            hud->StartReturnToMainScene(1);
        return;
    }
    Object* root = spawnPoint.FindDescendant(OfficeRootName);
    if (!root) {
        root = &Object::Create(OfficeRootName, &spawnPoint);
        root->Add<BusinessOfficeManager>();
        root->Add<BusinessEmployeeManager>();
        root->Add<GridPlacerManager>();
        root->Add<BusinessOfficeBuilder>();
        root->Add<BusinessLogic>();
        root->Add<CubePlacer>();
        root->Add<BusinessManager>();
        root->Add<OfficeEditControls>();
        root->Add<BusinessTutorial>();
        root->Add<OfficeFigureDetail>();
    }
    // A busy shop fills the picture with small figures and furniture edges: a filter over the finished picture
    // smooths them for a fraction of what extra samples cost a software renderer.
    if (Object* lens = engine::World::FindByTag("MainCamera"))
        if (auto* camera = lens->Get<engine::Camera>())
            camera->edgeSmoothing = engine::Camera::EdgeSmoothing::Filter;
    if (auto* office = root->Get<BusinessOfficeManager>())
        shell.StartRoutine(office->CoroutineSpawnBusiness(true));
    if (BusinessManager* day = root->Get<BusinessManager>())
        day->ToggleBusinessUI(true);
    shell.ActivateBusiness();
}

const CityGeneralSceneManager::Registration Office(CityActiveSceneMode::Business, BuildOffice);

// A tap on a workstation of the office seats an employee there, or opens the work of the one seated. A workstation is
// matched by a tag of its own, not by "Item" beside the name: our office builds its desks into the room, and the grid
// editor takes every "Item" under a finger as a placed piece to move, so a desk tagged so would be lifted out of it.
// A new business service takes the tap. No transform is handed over for its dialog: our boxes stand at the top level
// of the views by themselves (the engine layer).
const ItemInteraction::Branch WorkStations({.order = ItemInteraction::Order::WorkStation,
                                            .tag = "WorkStation",
                                            .nameHas = {"WorkStation"},
                                            .nameLacks = {"Fridge"},
                                            .run = [](ItemInteraction&, Object& station) {
                                                InteractionBusinessService().InteractWithWorkStation(nullptr,
                                                                                                     station.Name());
                                            }});

// In the office a tap on a placed piece, a sofa too, opens what can be done to it.
const ItemInteraction::Branch Pieces(
    {.order = ItemInteraction::Order::Sofa - 1,
     .tag = "Item",
     .nameHas = {"_ID:"},
     .when = [] { return CityGeneralSceneManager::ActiveScene() == CityActiveSceneMode::Business; },
     .run = [](ItemInteraction&, Object& piece) { BusinessEquipmentService().ProcessEquipmentData(piece.Name()); }});

} // namespace

void CityGeneralSceneManager::ActivateBusiness()
{
    if (CubePlacer* placer = CubePlacer::Instance())
        placer->LoadAndSpawnBusinessItems();
    BusinessManager* day = BusinessManager::Instance();
    if (!day)
        return;
    day->LoadAndSpawnEmployees();
    day->ActivateCustomersSpawner();
    if (!day->isBusinessDayTimerRunning) {
        ClearDayData();
        // The strip shows the new day's count. An obvious fault mended: set up before the day was cleared, it kept
        // the figures the last visit left, a plainly wrong count for the day just begun.
        day->SetupStatsPanelUI();
        day->ActivateBusinessTimer();
    }
}

void CityGeneralSceneManager::ClearDayData()
{
    const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
    if (!business)
        return;
    business->SetCustomersDayNumber(0);
    for (const auto& product : business->BusinessProductsList()) {
        product->SetDaySales(0);
        product->SetDayUnitsSold(0);
        product->SetDayStockExpense(0);
        product->SetDayStockPurchaseUnitCost(0);
    }
}

// The editor hides the office's own interface and the stick, offers its way out, the town's Return button, a second
// later, and says that the day stands still meanwhile; closing it undoes each. The office's interface is the town
// HUD's menu and design buttons and player card and the office HUD's stats panel and checklist, found as the editor
// opens or closes rather than kept from the start: the office HUD is made with the office, after this manager.
void CityGeneralSceneManager::ToggleShowMainUIOffice(bool isShown)
{
    HUDScript* hud = HUDScript::Instance();
    CityGeneralSceneManager* manager = Instance();
    const bool hasHudParts = manager && manager->FindHudParts();
    if (hasHudParts) {
        manager->_menuBtnObj.SetVisible(isShown);
        manager->_designBtnObj.SetVisible(isShown);
    }
    if (hud)
        hud->Find("PlayerCard").SetVisible(isShown);
    // The checklist is among the office's pieces, but it stands only while the business has tasks open: on the way
    // back it is rebuilt from the tasks rather than switched on, an obvious fault mended, as switched on blindly it
    // would show an empty panel once the tasks are done.
    if (engine::Canvas* office = OfficeHud()) {
        office->Find("StatsPanel").SetVisible(isShown);
        if (auto* checklist = office->Owner().Get<HUDQuestInfoPanel>())
            checklist->HoldHidden(!isShown);
        if (!isShown)
            office->Find("Checklist").SetVisible(false);
        else if (BusinessStatsPanel* stats = BusinessStatsPanel::Instance())
            stats->SetupQuestTutorial();
    }
    if (!manager)
        return;
    manager->ToggleEnableJoystick(isShown);
    manager->returnBtnShowing.Stop();
    if (isShown && hasHudParts)
        manager->_returnBtn.SetVisible(false);
    else if (!isShown)
        manager->returnBtnShowing = manager->StartRoutine(manager->DelayShowingReturnBtn());
    if (hasHudParts)
        manager->_gamePausedTxt.SetVisible(!isShown);
}

void CityGeneralSceneManager::ToggleShowBusinessPanels(bool isShown)
{
    if (engine::Canvas* hud = OfficeHud())
        hud->Find("StatsPanel").SetVisible(isShown);
}

// Our office is an interior built for its premises, with the placed pieces' holder inside it, rather than one room
// that stays in the scene: so the whole interior goes, not only the pieces in its holder, and with it the customers who
// walk in it and the placer's record of what stood there. Kept, the customers would walk on in rooms that are gone
// and the placer would move pieces that no longer exist, an obvious fault mended.
void CityGeneralSceneManager::DestroyBusinessObjects()
{
    if (BusinessManager* day = BusinessManager::Instance()) {
        day->DeactivateCustomersSpawner();
        day->DeleteAllCustomersInShop();
    }
    if (BusinessOfficeManager* office = BusinessOfficeManager::Instance())
        office->DestroyObjects();
    if (CubePlacer* placer = CubePlacer::Instance())
        placer->Reload();
}

} // namespace TOVRENNA_FILES::Scripts
