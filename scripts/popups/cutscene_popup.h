#pragma once

#include "scripts/popups/model/popups.h"
#include "scripts/popups/panels/cutscene_panel.h"
#include "scripts/popups/view/base_popup_view.h"

namespace TOVRENNA_FILES::Scripts {

struct CutscenePopupModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIPopupPrefabs/CutscenePopup";
    static constexpr const char* ViewPrefabPath_TwoButton = "Prefabs/UI/UIPopupPrefabs/ActionCutsceneTwoButtonPopup";

    Ref<CutscenePopup> CutscenePopupData;
};

// Shows the head of the cutscene queue.
class CutscenePopupController {
public:
    CutscenePopupController();

    // The kind of interaction decides whether there are two buttons. An empty queue opens nothing.
    void SetupControllerAndSpawnView() const;

    CutscenePopupModel Model;
};

// The caption of an interaction that is playing out. Most end by themselves and are followed by their result; a
// robbery, a murder, a hunt and having sex wait for one of two answers.
class CutscenePopupView : public BasePopupView {
public:
    explicit CutscenePopupView(const CutscenePopupController& controller) : popup(controller.Model.CutscenePopupData) {}

    // For the 3D stage, which claims the panel if it has a scene to play in it.
    static inline Event<Ref<CutscenePopup>, CutscenePanel> OnInteractionExecuteCutscene;
    static inline Event<> OnCutsceneExit;
    static inline Event<> MurderMainButtonOneClick;

private:
    void Start() override;
    void OnDisable() override;

    void MainButtonClicked(int index);
    Routine ShowResultPopup(float seconds);
    void Finish(bool isFollowedUp);

    Ref<CutscenePopup> popup;
    bool isAnswered = false;
};

} // namespace TOVRENNA_FILES::Scripts
