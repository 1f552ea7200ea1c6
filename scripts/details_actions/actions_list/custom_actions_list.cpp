/*
 * Shows the main character's two quick-action slots above a list of offered actions, and lets a
 * tap fill or clear a slot. The slots are read from the character's record, the offered actions
 * from the controller's own copy. A tap goes through CellClicked to a confirm dialog, and an
 * accepted answer ends in Put, which changes the record, saves it and raises
 * OnCustomActionUpdated. Awake has to come before Start, since the cells go into the panel that
 * Awake sets.
 */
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

// Indexed by slot number, so slot 0 reads "Action 1". The same names title the empty slots and
// label the dialog's buttons.
constexpr std::array SlotNames = {"Action 1", "Action 2"};

// Empty both when the character has no record of custom actions yet and when the slot itself holds
// none, so callers need one check for the two cases. Slot 0 is the first action and any other
// number gives the second.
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
    VibrationService::Instance().VibrateHaptic();
    const auto player = CharacterService::GET_MainCharacterData();
    if (!player->CustomActionData()) {
        // Clearing a slot when there is no record changes nothing, so no record is made, nothing
        // is saved and no event is raised.
        if (!action)
            return;
        player->SetCustomActionData(New<CustomActionData>());
    }
    if (slot == 0)
        player->CustomActionData()->SetCustomActionOne(action);
    else
        player->CustomActionData()->SetCustomActionTwo(action);
    // The save and the event come after the slot is set, so a listener that reads the slots finds
    // the new action in them.
    CharacterService().SaveMainCharacterDataToFile();
    CustomActionsListView::OnCustomActionUpdated.Raise();
}

// Shared by both sections. It hands the cell back so that the caller can chain the name or the tap
// handler onto it.
Widget FillCell(Widget cell, std::string_view title, std::string_view icon, InteractionType type)
{
    return cell.SetText(title).SetImage(icon).Set("subtitle", std::string(engine::NameOf(type)));
}

// An empty slot shows a stand-in action of the slot's name.
Ref<CustomAction> Placeholder(int slot)
{
    // Made for display alone and not stored in the record: its type is None and it is aimed at
    // nobody.
    return New<CustomAction>(SlotNames.at(slot), "Icons/Interactions/icon_interaction_chat", InteractionType::None,
                             nullptr, nullptr);
}

} // namespace

void CustomActionsListController::SetupControllerAndSpawnView() const
{
    // The controller also goes along as the spawn's last argument, from which the view is
    // constructed with its own copy.
    CustomActionsListView::SetViewController(*this);
    UIViewService::SpawnUIView<CustomActionsListView>(Model.ViewPrefabPath, true, *this);
}

void CustomActionsListView::Awake()
{
    BaseInitialize();
    panel = Root();
    _mainScreenView = MainScreenView::Instance();
    InitData();
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });
}

// The cells are made as the screen is first shown. The slots then keep what they showed: only the main screen's two
// buttons follow a change.
void CustomActionsListView::Start()
{
    SetupCells();
}

void CustomActionsListView::SetupCells()
{
    engine::Log(CharacterService::GET_MainCharacterData()->CustomActionData() ? "there IS CustomActionData"
                                                                              : "there IS NO CustomActionData");
    SetupSlots();
    SetupOffered();
}

void CustomActionsListView::SetupSlots()
{
    // The binder reads the slot from the record at the time a cell is bound. The row number
    // doubles as the slot number: row 0 is named "Slot1", and a tap on it passes 0.
    panel.Find("Assigned").SetRows(SlotNames.size(), [this](Widget cell, int slot) {
        const Ref<CustomAction> assigned = ActionIn(slot);
        const Ref<CustomAction> action = assigned ? assigned : Placeholder(slot);
        FillCell(cell, action->Title(), action->IconPath(), action->Type());
        cell.SetName(fmt::format("Slot{}", slot + 1)).OnTap([this, slot] { CellClicked(slot, SectionType::Assigned); });
    });
}

void CustomActionsListView::SetupOffered()
{
    panel.Find("Unassigned")
        .SetRows(controller.Model.InteractionsStructureDataToUse.size(), [this](Widget cell, int index) {
            const InteractionsStructureData& entry = controller.Model.InteractionsStructureDataToUse.at(index);
            // The handler keeps the index and not the entry, and the entry is looked up again in
            // the controller's list when the tap comes. The list's order must therefore stay as it
            // was when the cells were bound.
            FillCell(cell, entry.Title(), entry.IconImg(), entry.InteractionType()).OnTap([this, index] {
                CellClicked(index, SectionType::Unassigned);
            });
        });
}

// Nothing starts it: the screen fills itself as it is first shown, and both together would list every cell twice.
Routine CustomActionsListView::CoroutineToShowCells()
{
    co_await engine::Seconds(0.2f);
    SetupCells();
}

// The tap is felt before it is logged.
void CustomActionsListView::CellClicked(int index, SectionType section) const
{
    // The meaning of index depends on the section: a slot number for Assigned, a place in the
    // offered list for Unassigned.
    VibrationService::Instance().VibrateHaptic();
    engine::Log(fmt::format("Index clicked: {}", index));
    engine::Log(fmt::format("Section Type clicked: {}", section == SectionType::Assigned ? "Assigned" : "Unassigned"));
    if (section == SectionType::Unassigned)
        AskWhereToAssign(index);
    else
        AskToDelete(index);
}

void CustomActionsListView::AskWhereToAssign(int index) const
{
    const MenuEntries& offered = controller.Model.InteractionsStructureDataToUse;
    // The action is built before the question is asked and carries the person or pet it is aimed
    // at. An index outside the list gives a default action instead of reading past the end: with 5
    // offered, 0 to 4 are taken from the list.
    const auto action =
        index >= 0 && index < engine::Count(offered)
            ? New<CustomAction>(offered[index].Title(), offered[index].IconImg(), offered[index].InteractionType(),
                                controller.Model.CharacterInUse, controller.Model.PetCharacterInUse)
            : New<CustomAction>();
    if (const auto player = CharacterService::GET_MainCharacterData(); !player->CustomActionData())
        player->SetCustomActionData(New<CustomActionData>());
    // The negative button is a choice here and not a refusal: it stands for slot 0, "Action 1",
    // and the positive one for slot 1, "Action 2". Only the close button leaves both slots alone.
    // The answers capture just the action, so they use nothing of this screen.
    ConfirmDialogUI::Ask({.Title = "Assign Action",
                          .Message = "Pick the action number you want to assign it to:",
                          .PositiveButtonText = SlotNames[1],
                          .NegativeButtonText = SlotNames[0],
                          .PositiveButtonClickAction = [action] { Put(1, action); },
                          .NegativeButtonClickAction = [action] { Put(0, action); },
                          .CloseButtonClickAction = [] { VibrationService::Instance().VibrateHaptic(); }});
}

void CustomActionsListView::AskToDelete(int slot)
{
    // Keeps the name lookup below within the array: only 0 and 1 pass.
    if (slot < 0 || slot >= engine::Count(SlotNames))
        return;
    ConfirmDialogUI::Ask({.Title = "Delete Action",
                          .Message = fmt::format("Do you want to delete this action from ${}?", SlotNames.at(slot)),
                          .NegativeButtonText = "Cancel",
                          .PositiveButtonClickAction = [slot] { Put(slot, {}); },
                          .NegativeButtonClickAction = [] { VibrationService::Instance().VibrateHaptic(); },
                          .CloseButtonClickAction = [] { VibrationService::Instance().VibrateHaptic(); }});
}

void CustomActionsListView::CloseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    // The sound is tied to a running main screen; without one the screen still closes.
    if (_mainScreenView)
        MainScreenView::CloseButtonSoundPlay();
    UIViewService::DecreaseViewSortOrderIndex();
    Owner().Destroy();
}

// The screenshot goes to the main screen's picture holder, then to the share sheet.
void CustomActionsListView::ShowShare() const
{
    VibrationService::Instance().VibrateHaptic();
    if (_mainScreenView)
        SharingService::SharePicture();
}

} // namespace TOVRENNA_FILES::Scripts
