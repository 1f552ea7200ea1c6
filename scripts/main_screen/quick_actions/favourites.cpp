#include "scripts/main_screen/quick_actions/favourites.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/main_screen/records/custom_action_data.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {
namespace {

CustomActionData& Favourites()
{
    const auto life = CharacterService::GET_MainCharacterData();
    if (!life->CustomActionData())
        life->SetCustomActionData(New<CustomActionData>());
    return *life->CustomActionData();
}

// A record without lists has none to look in.
Ref<CustomActionLists> FindList(const std::string& listName)
{
    if (const auto& lists = Favourites().actionLists())
        for (const auto& list : *lists)
            if (list->listName() == listName)
                return list;
    return nullptr;
}

} // namespace

CustomActionService& CustomActionService::Instance()
{
    static CustomActionService instance;
    return instance;
}

void CustomActionService::AddCustomAction(const Ref<CustomActions>& action, const std::string& listName)
{
    auto list = FindList(listName);
    if (!list) {
        list = New<CustomActionLists>();
        list->SetListName(listName);
        if (!Favourites().actionLists() || Favourites().actionLists()->empty())
            Favourites().SetSelectedList(listName);
        Favourites().ActionListsToEdit().push_back(list);
    }
    list->ActionsToEdit().push_back(action);
    CharacterService().SaveMainCharacterDataToFile();
}

// Removing takes the entry out and only that, an obvious fault mended: putting the given entry back at the end would
// leave the list as long as before, and nothing could ever be removed from it.
void CustomActionService::RemoveCustomAction(const Ref<CustomActions>& action, const std::string& listName)
{
    if (const auto list = FindList(listName); list && list->actions()) {
        auto& entries = list->actions()->Items();
        const auto named = std::ranges::find(entries, action->name(), [](const auto& entry) { return entry->name(); });
        if (named != entries.end())
            entries.erase(named);
    }
    CharacterService().SaveMainCharacterDataToFile();
}

void CustomActionService::RemoveActionList(const std::string& listName)
{
    if (const auto list = FindList(listName))
        engine::RemoveFirst(Favourites().actionLists()->Items(), list);
    CharacterService().SaveMainCharacterDataToFile();
}

void CustomActionService::UpdateCustomActions(const std::vector<Ref<CustomMainActions>>& actions,
                                              const std::string& listName)
{
    if (const auto list = FindList(listName)) {
        auto& entries = list->ActionsToEdit().Items();
        entries.clear();
        for (const auto& action : actions) {
            const auto& entry = entries.emplace_back(New<CustomActions>());
            entry->SetName(action->name());
            entry->SetImgName(action->imgName());
            entry->SetRelationTypeString(action->relationTypeString());
        }
    }
    CharacterService().SaveMainCharacterDataToFile();
}

constexpr const char* CellClickedLine = "clicked_ShowLifeMenu()---------------";

void FavouritesMenuView::Awake()
{
    Find("Close").OnTap([this] {
        if (closesWithTap)
            VibrationService::Instance().VibrateHaptic();
        Owner().Destroy();
    });
    ShowEntries();
}

// Every row shows its own entry, the first too, an obvious fault mended: a first row left with the template's label
// would hide the first entry of the list of those an action is done with.
void FavouritesMenuView::ShowEntries()
{
    Find("Entries").SetRows(static_cast<int>(entries.size()), [this, shown = entries](Widget row, int index) {
        BindRow(row.SetText(shown.at(index)), static_cast<size_t>(index));
    });
}

void FavouritesMenuView::Add(std::string entry)
{
    entries.push_back(std::move(entry));
    marked.push_back(false);
    ShowEntries();
}

// The entry taken out is the cell's, which bears the same name as the first entry of that name that the list would
// otherwise lose, so the names left are the same either way; the cells left keep their own marks.
void FavouritesMenuView::Delete(size_t cell, bool withTap)
{
    if (withTap)
        VibrationService::Instance().VibrateHaptic();
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(cell));
    marked.erase(marked.begin() + static_cast<std::ptrdiff_t>(cell));
    ShowEntries();
}

void FavouritesMenuView::ToggleMark(size_t cell)
{
    marked.at(cell) = !marked.at(cell);
    Find("Entries").RefreshRows();
}

void CustomActionAddMenuView::BindRow(Widget row, size_t cell)
{
    row.Set("selectable", true).SetSelected(IsMarked(cell)).OnTap([this, cell] {
        engine::Log(CellClickedLine);
        if (!IsMarked(cell))
            engine::Log("NOT ACTIVE");
        ToggleMark(cell);
    });
}

void CustomActionsWithMenuView::BindRow(Widget row, size_t)
{
    row.OnTap([] {
        VibrationService::Instance().VibrateHaptic();
        engine::Log(CellClickedLine);
    });
}

void CustomMainActionsMenuView::Start()
{
    Find("Add").OnTap([this] { AddBtnClicked(); });
}

void CustomMainActionsMenuView::BindRow(Widget row, size_t cell)
{
    row.OnTap([] { engine::Log("cell clicked"); });
    row.Find("Heart").SetImage(IsMarked(cell) ? "mdi:heart" : "mdi:heart-outline").OnTap([this, cell] {
        engine::Log("heart clicked");
        ToggleMark(cell);
    });
    row.Find("Delete").OnTap([this, cell] {
        engine::Log("delete clicked");
        Delete(cell, false);
    });
}

void CustomMainActionsMenuView::AddBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    // A list is made only under a name, an obvious fault mended: a blank name would add a row with no label, which
    // could not be told from another and which its delete, matching rows by their label, could take for the wrong one.
    const auto create = [this](const std::string& name) {
        VibrationService::Instance().VibrateHaptic();
        if (!engine::IsBlank(name))
            Add(name);
    };
    ConfirmDialogUI::Ask({.Title = "Name of your action list",
                          .Message = "...",
                          .PositiveButtonText = "Create",
                          .NegativeButtonClickAction = [] { engine::Log("cancelled"); },
                          .onTyped = create},
                         &Owner());
}

void CustomMainActionsActionsMenuView::Start()
{
    Find("Add").OnTap([] {
        VibrationService::Instance().VibrateHaptic();
        VibrationService::Instance().VibrateHaptic();
    });
}

void CustomMainActionsActionsMenuView::BindRow(Widget row, size_t cell)
{
    row.Find("Delete").OnTap([this, cell] { Delete(cell, true); });
}

} // namespace TOVRENNA_FILES::Scripts
