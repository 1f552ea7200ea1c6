#include "tools/pilot/game_watch.h"

#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/popups/view/base_popup_view.h"

namespace pilot {

using namespace TOVRENNA_FILES::Scripts;

std::optional<LifeInHand> CurrentLife()
{
    const auto& life = CharacterService::GET_MainCharacterData();
    if (life->FirstName().empty())
        return std::nullopt;
    return LifeInHand{life->IdentityString(), life->Age(), life->IsAlive()};
}

bool IsPopup(const engine::Object& screen)
{
    return screen.Get<BasePopupView>() || screen.Get<ConfirmDialogUI>();
}

void WatchGame(WatchReports)
{
    // TODO(wire): architect: popups, interactions, jobs and scenes.
}

} // namespace pilot
