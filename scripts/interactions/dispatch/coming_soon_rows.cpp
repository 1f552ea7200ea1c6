// The entries of careers and places that are not open yet. A real row takes the place of its line here.
#include "scripts/foundation/coming_soon.h"
#include "scripts/interactions/dispatch/age_gate.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using Menu = InteractionMenu;

InteractionRow RowOf(InteractionType type)
{
    return {type, [](const InteractionRequest&) { ShowComingSoon(); }, InteractionRow::Kind::ComingSoon};
}

// Every entry of the menus whose type's name begins so.
struct ComingSoon {
    ComingSoon(std::initializer_list<Menu> menus, std::string_view prefix = "")
    {
        for (const Menu menu : menus)
            for (const InteractionsStructureData& entry : AgeGate::EntriesOf(menu))
                if (engine::NameOf(entry.InteractionType()).starts_with(prefix))
                    InteractionRows(menu, {RowOf(entry.InteractionType())});
    }
};

// TODO(business): the business entries still to come: the equipment items and the office.
const ComingSoon business({Menu::Business, Menu::BusinessOffices, Menu::BusinessSharesAndInvestors,
                           Menu::BusinessItemEquipment, Menu::BusinessEmployees, Menu::BusinessProduct,
                           Menu::BusinessOfficeAction, Menu::BusinessItem, Menu::ShopBusinessItems});
const ComingSoon employees({Menu::Person}, "Business_");

} // namespace
} // namespace TOVRENNA_FILES::Scripts
