// The rows of the business menus: each opens a business screen or runs an owner's action.
#include "scripts/business/screens/start_business_popup.h"
#include "scripts/interactions/dispatch/interaction_rows.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum InteractionType;
using Menu = InteractionMenu;

template <class Controller, class... Args>
InteractionRow Opens(InteractionType type, Args... args)
{
    return {type, [args...](const InteractionRequest&) { Controller(args...).SetupControllerAndSpawnView(); },
            InteractionRow::Kind::Passage};
}

// clang-format off
const InteractionRows tables[] = {
    {Menu::Business, {
        Opens<StartBusinessPopupController>(Business_StartBusinessMenu),
    }},
};
// clang-format on

} // namespace
} // namespace TOVRENNA_FILES::Scripts
