#pragma once

#include "scripts/foundation/views/ui_view.h"

#include <string>

namespace TOVRENNA_FILES::Scripts {

// Tells the player, once, what an important update brings.
class WhatsNewController {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/WhatsNewView";
    // The game's own version stands for the one the platform reports: a desktop build has no store version to ask
    // for. The top bar and the About screen show the same text.
    static constexpr const char* AppVersion = "1.0";
    static constexpr bool IsImportantUpdate = false;

    explicit WhatsNewController(const std::string& version = AppVersion, bool isImportantUpdate = IsImportantUpdate)
        : versionKey("Shown_WhatsNewView_v" + version), _isImportantUpdate(isImportantUpdate)
    {}

    void CheckAndShowIfNeedToShowView() const;
    void SpawnView() const;

private:
    std::string versionKey;
    bool _isImportantUpdate;
};

// Sits on the notice's template; its close control takes the whole notice away, without lowering the stacking count.
class WhatsNewView : public UIView {
public:
    void CloseAndDestroy();

private:
    void Awake() override;
    void Start() override;

    // The notice's root object: the template's own, which the close control destroys.
    Handle<engine::Object> _mainPrefabContainer;
};

} // namespace TOVRENNA_FILES::Scripts
