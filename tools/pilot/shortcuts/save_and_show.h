#pragma once

#include "scripts/character/character_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"

namespace TOVRENNA_FILES::Scripts {

// Keeps what a shortcut set up, as the end of a tap would, and shows it on the main screen.
inline void SaveAndShow()
{
    CharacterService().SaveMainCharacterDataToFile();
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
}

} // namespace TOVRENNA_FILES::Scripts
