#include "scripts/business/screens/business_screen_steps.h"

#include "engine/core/named_enum.h"
#include "engine/scene/object.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/main_screen/main_screen_view.h"

#include <string>

namespace TOVRENNA_FILES::Scripts {

engine::Widget DressActionCell(engine::Widget cell, const InteractionsStructureData& entry, int place)
{
    return cell.SetName(std::string(engine::NameOf(entry.InteractionType())))
        .SetText(entry.Title())
        .SetImage(entry.IconImg())
        .Set("place", place);
}

// The grey of the very young's buttons is the kit's muted tile, which is greyed and carries the kit's small lock: the
// one look the game gives an action that a tap will refuse until the player is older ("Please age older to unlock"),
// in place of recolouring each state of the two buttons of a row by hand.
engine::Widget GreyActionCellForTheVeryYoung(engine::Widget cell)
{
    if (CharacterService::GET_MainCharacterData()->Age() <= 4)
        cell.Set("muted", true);
    return cell;
}

void CloseBusinessScreen(engine::Object& screen)
{
    VibrationService::Instance().VibrateHaptic();
    // The close sound is the main screen's: in the office, where there is none, a screen closes silently.
    if (MainScreenView::Instance())
        MainScreenView::CloseButtonSoundPlay();
    UIViewService::DecreaseViewSortOrderIndex();
    screen.Destroy();
}

void CloseBusinessScreen(bool hasMainScreenView, const std::function<void()>& closeAndDestroy)
{
    VibrationService::Instance().VibrateHaptic();
    if (hasMainScreenView)
        MainScreenView::CloseButtonSoundPlay();
    UIViewService::DecreaseViewSortOrderIndex();
    closeAndDestroy();
}

std::optional<engine::Color> ConditionColour(double condition)
{
    using namespace SharedConstants::Colors;
    if (condition < 0 || condition > 100)
        return std::nullopt;
    if (condition >= 80)
        return AppColorGreen;
    return condition >= 40 ? AppColorOrange : AppColorRed;
}

} // namespace TOVRENNA_FILES::Scripts
