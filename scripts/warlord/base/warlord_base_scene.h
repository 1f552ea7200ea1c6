#pragma once

#include "scripts/interactions/base_interaction.h"
#include "scripts/main_screen/base_view.h"

namespace TOVRENNA_FILES::Scripts {

// A scene that holds the warlord's base: desert ground under a warm sun, the player's walking character and a camera
// that follows it, and the manager that places the base. Nothing in the game leads here yet.
namespace WarlordBaseScene {
inline constexpr const char* SceneName = "WarlordBase";

void Open();
void BuildScene();
} // namespace WarlordBaseScene

// "Base HQ" in the warlord's menu: opens the base's details, which list "Facilities" and "Build Facility".
class InteractionWarlordBaseHQ : public BaseInteractionWithCharacter {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}

    // The Base HQ's way into the town's scene in the mode of the unique professions, where the base stands beyond the
    // town. No action or menu leads here.
    static void ProcessAndLoadWarlordBase();
};

// Over the base: its picture and the way back.
class WarlordBaseView : public BaseView {
private:
    void Awake() override;
};

} // namespace TOVRENNA_FILES::Scripts
