#include "scripts/details_actions/actions_list/custom_actions_list.h"

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "scripts/character/character_service.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/main_screen/records/custom_action_data.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

constexpr std::array SlotNames = {"Action 1", "Action 2"};

Ref<CustomAction> ActionIn(int slot)
{
    const Ref<CustomActionData> slots = CharacterService::GET_MainCharacterData()->CustomActionData();
    if (!slots)
        return {};
    return slot == 0 ? slots->CustomActionOne() : slots->CustomActionTwo();
}

// An empty action clears the slot.
void Put(int slot, const Ref<CustomAction>& action)
{
    VibrationService::VibrateHaptic();
    const auto player = CharacterService::GET_MainCharacterData();
    if (!player->CustomActionData()) {
        if (!action)
            return;
        player->SetCustomActionData(New<CustomActionData>());
    }
    if (slot == 0)
        player->CustomActionData()->SetCustomActionOne(action);
    else
        player->CustomActionData()->SetCustomActionTwo(action);
    CharacterService::SaveMainCharacterDataToFile();
    CustomActionsListView::OnCustomActionUpdated.Raise();
}

// The tap is felt before it is logged.
void LogTap(int index, std::string_view section)
{
    VibrationService::VibrateHaptic();
    engine::Log(fmt::format("Index clicked: {}", index));
    engine::Log(fmt::format("Section Type clicked: {}", section));
}

Widget FillCell(Widget cell, std::string_view title, std::string_view icon, InteractionType type)
{
    return cell.SetText(title).SetImage(icon).Set("subtitle", std::string(engine::NameOf(type)));
}

} // namespace

void CustomActionsListController::SetupControllerAndSpawnView() const
{
    UIViewService::SpawnUIView<CustomActionsListView>(Model.ViewPrefabPath, true, *this);
}

void CustomActionsListView::Awake()
{
    BaseInitialize();
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap([] {
        VibrationService::VibrateHaptic();
        if (MainScreenView::Instance())
            SharingService::SharePicture();
    });
    // The slots keep what they showed when the screen opened: only the main screen's two buttons follow a change.
    engine::Log(CharacterService::GET_MainCharacterData()->CustomActionData() ? "there IS CustomActionData"
                                                                              : "there IS NO CustomActionData");
    SetupSlots();
    SetupCells();
}

void CustomActionsListView::SetupSlots()
{
    Find("Assigned").SetRows(SlotNames.size(), [](Widget cell, int slot) {
        if (const Ref<CustomAction> action = ActionIn(slot))
            FillCell(cell, action->Title(), action->IconPath(), action->Type());
        else
            FillCell(cell, SlotNames.at(slot), "Icons/Interactions/icon_interaction_chat", InteractionType::None);
        cell.SetName(fmt::format("Slot{}", slot + 1)).OnTap([slot] {
            LogTap(slot, "Assigned");
            AskToDelete(slot);
        });
    });
}

void CustomActionsListView::SetupCells()
{
    Find("Unassigned").SetRows(controller.Model.InteractionsStructureDataToUse.size(), [this](Widget cell, int index) {
        const InteractionsStructureData& entry = controller.Model.InteractionsStructureDataToUse.at(index);
        FillCell(cell, entry.Title(), entry.IconImg(), entry.InteractionType()).OnTap([this, entry, index] {
            LogTap(index, "Unassigned");
            AskWhereToAssign(entry);
        });
    });
}

// Nothing starts it: Awake fills the screen at once, and both together would list every cell twice.
Routine CustomActionsListView::CoroutineToShowCells()
{
    co_await engine::Seconds(0.2f);
    SetupSlots();
    SetupCells();
}

void CustomActionsListView::AskWhereToAssign(const InteractionsStructureData& entry) const
{
    const auto action = New<CustomAction>(entry.Title(), entry.IconImg(), entry.InteractionType(),
                                          controller.Model.CharacterInUse, controller.Model.PetCharacterInUse);
    if (const auto player = CharacterService::GET_MainCharacterData(); !player->CustomActionData())
        player->SetCustomActionData(New<CustomActionData>());
    ConfirmDialogUI::Ask({.Title = "Assign Action",
                          .Message = "Pick the action number you want to assign it to:",
                          .PositiveButtonText = SlotNames[1],
                          .NegativeButtonText = SlotNames[0],
                          .PositiveButtonClickAction = [action] { Put(1, action); },
                          .NegativeButtonClickAction = [action] { Put(0, action); },
                          .CloseButtonClickAction = VibrationService::VibrateHaptic});
}

void CustomActionsListView::AskToDelete(int slot)
{
    ConfirmDialogUI::Ask({.Title = "Delete Action",
                          .Message = fmt::format("Do you want to delete this action from ${}?", SlotNames.at(slot)),
                          .NegativeButtonText = "Cancel",
                          .PositiveButtonClickAction = [slot] { Put(slot, {}); },
                          .NegativeButtonClickAction = VibrationService::VibrateHaptic,
                          .CloseButtonClickAction = VibrationService::VibrateHaptic});
}

void CustomActionsListView::CloseBtnClicked()
{
    VibrationService::VibrateHaptic();
    if (MainScreenView::Instance())
        MainScreenView::CloseButtonSoundPlay();
    UIViewService::DecreaseViewSortOrderIndex();
    Owner().Destroy();
}

} // namespace TOVRENNA_FILES::Scripts
