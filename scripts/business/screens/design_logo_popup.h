#pragma once

#include "engine/core/color.h"
#include "scripts/popups/view/base_popup_view.h"

#include <array>

namespace TOVRENNA_FILES::Scripts {

struct DesignLogoPopupModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIBusinessPrefabs/DesignLogoPopup";

    std::string CompanyName;
    bool IsFirstTime = true;
};

class DesignLogoPopupController {
public:
    DesignLogoPopupController(std::string companyName, bool isFirstTime) : Model{std::move(companyName), isFirstTime} {}

    void SetupControllerAndSpawnView() const;

    DesignLogoPopupModel Model;
};

// A logo from one of the pictures and three colours of the palette: of the background, the picture and the name.
class DesignLogoPopupView : public BasePopupView {
public:
    explicit DesignLogoPopupView(DesignLogoPopupModel model) : model(std::move(model)) {}

    static constexpr const char* IconFolder = "Icons/BusinessIcons/BusinessIconsLogo/";
    static constexpr const char* DefaultIcon = "Icons/BusinessIcons/BusinessIconsLogo/032-coffee-cup";
    static const std::array<const char*, 172> IconsData;
    static const std::array<engine::Color, 20> ColorsData;

private:
    enum Target { Background = 1, Icon = 2, Text = 3 };

    void Awake() override;
    void ShowDesign(const class BusinessLogoDesign& design);
    void HighlightButton(int btnNum);
    void SetScrollView_Icons();
    void SetScrollView_Colors();
    void CellClicked_Icons(int index);
    void CellClicked_Colors(int index);
    void RefreshPreview() const;
    void MainBtnClicked();

    DesignLogoPopupModel model;
    std::string logoIconPath;
    std::string shownIconPath = DefaultIcon;
    engine::Color background{1, 1, 1, 1};
    engine::Color iconColor{0.13f, 0.15f, 0.2f, 1};
    engine::Color titleColor{0.13f, 0.15f, 0.2f, 1};
    int _bgOrIconOrText = Background;
};

} // namespace TOVRENNA_FILES::Scripts
