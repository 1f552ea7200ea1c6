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
namespace {

std::optional<CharacterInventoryController> viewListController;

} // namespace

void CharacterInventoryView::SetViewController(const CharacterInventoryController& controller)
{
    viewListController.emplace(controller);
}

void CharacterInventoryView::Awake()
{
    BaseInitialize();
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    SetupCharacterDataView();
    SetupBankAccountView();
    SetupTableCells();
}

void CharacterInventoryView::SetupCharacterDataView()
{
    const auto life = CharacterService::GET_MainCharacterData();
    const CharacterCountryData& place = *life->CharacterCountryData();
    Find("Name").SetText(life->FullName());
    Find("Age").SetText(std::to_string(life->Age()));
    Find("OccupationTitle").SetText(life->CharacterOccupationData()->OccupationTitle());
    // The occupation's icon, whose path may lack its "Icons/"; none or "clear" hides it.
    SetupMainScreenIcon(Find("OccupationIcon"), life->CharacterOccupationData()->IconImgPath());
    Find("Place").SetText(place.City() + ", " + place.Country());
    if (place.Flag().size() > 2)
        Find("Flag").SetImage("Icons/FlagIcons/" + place.Flag());
}

void CharacterInventoryView::SetupBankAccountView()
{
    using namespace SharedConstants::Colors;
    const auto life = CharacterService::GET_MainCharacterData();
    const int64_t balance = life->CharacterFinancesData()->BankBalance();
    // The game's red on the strip's dark ink reads at under 2:1, below the 4.5:1 that every text of the game keeps, so
    // an overdrawn strip turns a light red, on which the red balance and the age in ink stay legible.
    Find("Bank").Set("overdrawn", balance < 0);
    Find("BankAccount")
        .SetText(engine::FormatMoney(life->Currency(), balance))
        .SetColor(balance < 0    ? AppColorRed
                  : balance == 0 ? AppButtonColorWhite
                                 : AppColorGreenBankAccount);
}

void CharacterInventoryView::SetupTableCells()
{
    const MenuEntries menu = InteractionsStructureDataService::GetInteractions_ActionsCharacterInventoryView();
    Find("Pages").SetRows(static_cast<int>(menu.size()), [menu](Widget cell, int index) {
        const InteractionsStructureData& entry = menu.at(index);
        cell.SetText(entry.Title())
            .SetImage(entry.IconImg())
            .Set("place", index)
            .OnTap([type = entry.InteractionType()] {
                PlayMenuButtonFeedback();
                if (viewListController)
                    viewListController->ExecuteInteraction(type);
            });
    });
    Find("AddQuickAction").OnTap([menu] {
        VibrationService::VibrateHaptic();
        CustomActionsListController(menu).SetupControllerAndSpawnView();
    });
}

void CharacterInventoryView::CloseBtnClicked()
{
    // The close sound is the main screen's, and only heard when that screen is there.
    PlayCloseButtonFeedback();
    UIViewService::DecreaseViewSortOrderIndex();
    CloseAndDestroyViewWithDelay();
}

} // namespace TOVRENNA_FILES::Scripts
