#pragma once

#include "scripts/interactions/model/interaction_type.h"

namespace TOVRENNA_FILES::Scripts {

// What a prisoner can do. Each action asks first; six of them end the term at once.
class InteractionPrisonService {
public:
    static void ExecuteInteractionPrison_EscapePrison();
    static void ExecuteInteractionPrison_WorkOut();
    static void ExecuteInteractionPrison_PassTime();
    static void ExecuteInteractionPrison_ReadBook();

    // Bribing, appealing, gang work, a riot, a call home and a walk in the yard all offer the same way out. No action
    // leads to the bribe.
    static void ExecuteInteractionPrison_BribeGuards() { WayOut(); }
    static void ExecuteInteractionPrison_AppealSentence() { WayOut(); }
    static void ExecuteInteractionPrison_GangsWork() { WayOut(); }
    static void ExecuteInteractionPrison_Riot() { WayOut(); }
    static void ExecuteInteractionPrison_PhoneHome() { WayOut(); }
    static void ExecuteInteractionPrison_WalkRoundTheYard() { WayOut(); }

private:
    static void WayOut();
};

} // namespace TOVRENNA_FILES::Scripts
