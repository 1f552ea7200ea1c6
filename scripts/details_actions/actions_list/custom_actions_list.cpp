#include "scripts/details_actions/actions_list/custom_actions_list.h"

#include "scripts/character/character_service.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/main_screen/quick_actions/main_custom_actions_panel_ui.h"
#include "scripts/main_screen/records/custom_action_data.h"

#include <cctype>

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
    MainCustomActionsPanelUI::OnCustomActionUpdated.Raise();
}

// "Leisure_FastFood" gives "Leisure · Fast Food".
std::string Readable(InteractionType type)
{
    std::string words;
    for (const char letter : engine::NameOf(type)) {
        if (std::isupper(letter) && !words.empty() && std::islower(words.back()))
            words += ' ';
        words += letter == '_' ? " · " : std::string(1, letter);
    }
    return words;
}

Widget FillCell(Widget cell, std::string_view title, std::string_view icon, InteractionType type)
{
    return cell.SetText(title).SetImage(icon).Set("subtitle", Readable(type));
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
    Find("Share").OnTap([] { SharingService::SharePicture(); });
    MainCustomActionsPanelUI::OnCustomActionUpdated.Subscribe(*this, [this] { SetupSlots(); });
    SetupSlots();
    SetupCells();
}

void CustomActionsListView::SetupSlots()
{
    Find("Assigned").SetRows(SlotNames.size(), [](Widget cell, int slot) {
        if (const Ref<CustomAction> action = ActionIn(slot))
            FillCell(cell, action->Title(), action->IconPath(), action->Type());
        else
            FillCell(cell, SlotNames.at(slot), "Icons/Interactions/icon_interaction_chat", InteractionType::None)
                .Set("muted", true);
        cell.SetName(fmt::format("Slot{}", slot + 1)).Set("number", slot + 1).OnTap([slot] { AskToDelete(slot); });
    });
}

void CustomActionsListView::SetupCells()
{
    Find("Unassigned").SetRows(controller.Model.InteractionsStructureDataToUse.size(), [this](Widget cell, int index) {
        const InteractionsStructureData& entry = controller.Model.InteractionsStructureDataToUse.at(index);
        FillCell(cell, entry.Title(), entry.IconImg(), entry.InteractionType()).OnTap([this, entry] {
            AskWhereToAssign(entry);
        });
    });
}

void CustomActionsListView::AskWhereToAssign(const InteractionsStructureData& entry) const
{
    VibrationService::VibrateHaptic();
    const auto action = New<CustomAction>(entry.Title(), entry.IconImg(), entry.InteractionType(),
                                          controller.Model.CharacterInUse, controller.Model.PetCharacterInUse);
    ConfirmDialogUI::Ask({.title = "Assign Action",
                          .message = "Pick the action number you want to assign it to:",
                          .positive = SlotNames[1],
                          .negative = SlotNames[0],
                          .onPositive = [action] { Put(1, action); },
                          .onNegative = [action] { Put(0, action); },
                          .onClose = VibrationService::VibrateHaptic});
}

void CustomActionsListView::AskToDelete(int slot)
{
    VibrationService::VibrateHaptic();
    ConfirmDialogUI::Ask({.title = "Delete Action",
                          .message = fmt::format("Do you want to delete this action from ${}?", SlotNames.at(slot)),
                          .negative = "Cancel",
                          .onPositive = [slot] { Put(slot, {}); },
                          .onClose = VibrationService::VibrateHaptic});
}

void CustomActionsListView::CloseBtnClicked()
{
    CloseAtOnce();
}

} // namespace TOVRENNA_FILES::Scripts
