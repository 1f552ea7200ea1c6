#pragma once

#include "engine/ui/widget.h"
#include "scripts/details_actions/details/details_sheet.h"

namespace TOVRENNA_FILES::Scripts {

// What the details screen, the tabs and their popups have in common.

class BaseView;

// Fills Rows of DetailLine, which are hidden when there are none.
void FillDetailsLines(engine::Widget rows, const std::vector<DetailsLine>& lines);

// A baby's icon or a saved portrait; a plain face until one has been taken.
void SetupAvatar(const Ref<TovrennaCharacter>& person, engine::Widget image);

// What a close button does: the player has left on purpose, so the Return button has nothing to bring back.
void CloseAndForget(BaseView& view);

// The same for a screen that may stand over the town, the office or the character's scene: the close sound is the
// main screen's and the Return history the game manager's, so each is asked for only where that one is found.
void CloseAndForgetWhereFound(BaseView& view);

} // namespace TOVRENNA_FILES::Scripts
