#include "scripts/character/inventory/character_inventory_view.h"

#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/inventory/character_inventory_controller.h"
#include "scripts/character/person.h"
#include "scripts/details_actions/actions_list/custom_actions_list.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/interactions/menus/interactions_structure_data_service.h"
#include "scripts/main_screen/main_screen_view.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

void CharacterInventoryView::SetViewController(const CharacterInventoryController& controller)
{
    _viewListController.emplace(controller);
}

void CharacterInventoryView::Awake()
{
    BaseInitialize();
    _mainScreenView = MainScreenView::Instance();
    _canvas = Root();
    _scrollViewPanel = Find("Pages");
    _ageTxt = Find("Age");
    _bankAccountTxt = Find("BankAccount");
    _charNameTxt = Find("Name");
    _occupationTxt = Find("OccupationTitle");
    _occupationIconImg = Find("OccupationIcon");
    _cityAndCountryTxt = Find("Place");
    _countryIconImg = Find("Flag");
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("AddQuickAction").OnTap([this] { ShowAddCustomAction(); });
}

void CharacterInventoryView::Start()
{
    InitData();
    SetupCharacterDataView();
    SetupTableCells();
}

void CharacterInventoryView::InitData()
{
    _actionsInteractionsStructureData =
        InteractionsStructureDataService().GetInteractions_ActionsCharacterInventoryView();
}

void CharacterInventoryView::SetupCharacterDataView()
{
    const auto life = CharacterService::GET_MainCharacterData();
    const CharacterCountryData& place = *life->CharacterCountryData();
    _ageTxt.SetText(std::to_string(life->Age()));
    _charNameTxt.SetText(life->FirstName() + " " + life->LastName());
    _occupationTxt.SetText(life->CharacterOccupationData()->OccupationTitle());
    if (const std::string& icon = life->CharacterOccupationData()->IconImgPath(); !icon.empty())
        SetupOccupationIcon(_occupationIconImg, icon);
    if (place.Flag().size() > 2)
        _countryIconImg.SetImage("Icons/FlagIcons/" + place.Flag());
    _cityAndCountryTxt.SetText(place.City() + ", " + place.Country());
    SetupBankAccountView();
}

void CharacterInventoryView::SetupOccupationIcon(engine::Widget image, std::string_view iconPath)
{
    // The story log's icons follow the same rule, so the character screen takes theirs.
    SetupMainScreenIcon(image, iconPath);
}

void CharacterInventoryView::SetupBankAccountView()
{
    using namespace SharedConstants::Colors;
    const auto life = CharacterService::GET_MainCharacterData();
    const int64_t balance = life->CharacterFinancesData()->BankBalance();
    // The game's red on the strip's dark ink reads at under 2:1, below the 4.5:1 that every text of the game keeps, so
    // an overdrawn strip turns a light red, on which the red balance and the age in ink stay legible.
    Find("Bank").Set("overdrawn", balance < 0);
    _bankAccountTxt.SetText(engine::FormatMoney(life->Currency(), balance))
        .SetColor(balance < 0    ? AppColorRed
                  : balance == 0 ? AppButtonColorWhite
                                 : AppColorGreenBankAccount);
}

// Two cells to a row, the right half of a last, half-filled row left inert and clear: the kit's grid lays the rows out.
void CharacterInventoryView::SetupTableCells()
{
    _scrollViewPanel.SetRows(
        static_cast<int>(_actionsInteractionsStructureData.size()), [this](Widget cell, int index) {
            const InteractionsStructureData& entry = _actionsInteractionsStructureData.at(index);
            _cell = cell;
            _cell.SetText(entry.Title()).SetImage(entry.IconImg()).Set("place", index).OnTap([this, index] {
                CellClicked(index);
            });
        });
}

void CharacterInventoryView::CellClicked(int index)
{
    PlayMenuButtonFeedback();
    if (_viewListController)
        _viewListController->ExecuteInteraction(_actionsInteractionsStructureData.at(index).InteractionType());
}

void CharacterInventoryView::ShowAddCustomAction()
{
    VibrationService::Instance().VibrateHaptic();
    CustomActionsListController(_actionsInteractionsStructureData).SetupControllerAndSpawnView();
}

void CharacterInventoryView::CloseBtnClicked()
{
    // The close sound is the main screen's, and only heard when that screen was found as the view opened.
    VibrationService::Instance().VibrateHaptic();
    if (_mainScreenView)
        MainScreenView::CloseButtonSoundPlay();
    UIViewService::DecreaseViewSortOrderIndex();
    CloseAndDestroyWithDelay();
}

void CharacterInventoryView::CloseAndDestroy()
{
    Owner().Destroy();
}

void CharacterInventoryView::CloseAndDestroyWithDelay()
{
    CloseAndDestroyViewWithDelay();
}

} // namespace TOVRENNA_FILES::Scripts
