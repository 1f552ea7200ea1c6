#pragma once

#include "scripts/interactions/model/interaction_type.h"

namespace TOVRENNA_FILES::Scripts {

// What a prisoner can do. Each action asks first; six of them end the term at once.
class InteractionPrisonService {
public:
    void ExecuteInteractionPrison_EscapePrison();
    void ExecuteInteractionPrison_WorkOut();
    void ExecuteInteractionPrison_PassTime();
    void ExecuteInteractionPrison_ReadBook();

    // Bribing, appealing, gang work, a riot, a call home and a walk in the yard all offer the same way out. No action
    // leads to the bribe.
    void ExecuteInteractionPrison_BribeGuards() { WayOut(); }
    void ExecuteInteractionPrison_AppealSentence() { WayOut(); }
    void ExecuteInteractionPrison_GangsWork() { WayOut(); }
    void ExecuteInteractionPrison_Riot() { WayOut(); }
    void ExecuteInteractionPrison_PhoneHome() { WayOut(); }
    void ExecuteInteractionPrison_WalkRoundTheYard() { WayOut(); }

private:
    void WayOut();
};

} // namespace TOVRENNA_FILES::Scripts
