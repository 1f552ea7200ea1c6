#pragma once

#include "scripts/popups/choice/answer_popup_view.h"

namespace TOVRENNA_FILES::Scripts {

// Which icons the chooser offers, and whose view gets the one chosen.
struct ChooseIconPopupModel {
    enum class IconType { WarlordLogo, MusicianMusicRecordingCoverArt };

    explicit ChooseIconPopupModel(IconType type) : Type(type) {}

    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIPopupPrefabs/ChooseIconPopup";
    IconType Type;
};

class ChooseIconPopupController {
public:
    using IconType = ChooseIconPopupModel::IconType;

    explicit ChooseIconPopupController(IconType iconType) : Model(iconType) {}

    void SetupControllerAndSpawnView() const;

    ChooseIconPopupModel Model;
};

// A grid of icons with the first one ticked. Confirming hands the ticked icon's path to the view that opened the
// chooser: the company being founded takes it as its logo, the record being made as its cover.
class ChooseIconPopupView : public AnswerPopupView {
public:
    explicit ChooseIconPopupView(ChooseIconPopupController controller) : _viewController(std::move(controller)) {}

    void CellClicked_Icons(int index, const std::vector<std::string>& iconPaths);
    void ShowShare() { AllowSharing(); }

    const std::vector<std::string>& IconsData() const { return _iconsData; }

private:
    void Start() override;
    void MainBtnClicked() override;

    ChooseIconPopupController _viewController;
    std::string _logoIconPath;
    std::vector<std::string> _iconsData;
    std::optional<int> _tickedIndex;
    Widget iconsScrollViewPanel;
};

} // namespace TOVRENNA_FILES::Scripts
