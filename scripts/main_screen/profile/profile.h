#pragma once

#include "scripts/foundation/views/ui_view.h"

namespace TOVRENNA_FILES::Scripts {

class MainCharacter;

struct ProfileLine {
    std::string label;
    std::string value;
};

class ProfileController {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/ProfileView";
    void SetupControllerAndSpawnView() const;

    static std::vector<ProfileLine> LinesOf(const MainCharacter& life);
};

// The player's card, as the life stood when it was opened.
class ProfileView : public UIView {
private:
    void Awake() override;
    void ShowAttributesBtnClicked() const;
};

} // namespace TOVRENNA_FILES::Scripts
