#pragma once

#include "engine/core/color.h"
#include "scripts/popups/view/base_popup_view.h"

#include <array>
#include <optional>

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
    // The controller that opened this screen last, stored by it just before it spawns the view. The view is made
    // with that controller's model and keeps its own copy: read from here at each use, the first of two such popups
    // would confirm the second one's company name, a plainly wrong result mended.
    static void SetViewController(const DesignLogoPopupController& controller) { _viewController = controller; }
    static const std::optional<DesignLogoPopupController>& ViewController() { return _viewController; }
    // The slot is let go with the popup: kept for the rest of the run, it would hold a name from a life that has ended.
    ~DesignLogoPopupView() override { _viewController.reset(); }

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
    void SetScrollView_Icons(const std::vector<std::string>& names);
    void SetScrollView_Colors(const std::vector<engine::Color>& colours);
    void CellClicked_Icons(int index, const std::vector<std::string>& names);
    void CellClicked_Colors(int index, const std::vector<engine::Color>& colours);
    void RefreshPreview() const;
    void LogoColorBackgroundBtnClicked();
    void LogoColorIconBtnClicked();
    void LogoColorTextBtnClicked();
    void MainBtnClicked();
    void CloseBtnClicked();
    void ShowShare();

    static inline std::optional<DesignLogoPopupController> _viewController;

    // The template's fields, bound as the popup wakes. The engine layer: the kit's logo badge is its own text, icon
    // and background, so `companyTitleTxt`, `companyIconImg` and `companyLogoBackgroundImg` are the one preview badge;
    // the three target buttons are the kit's tabs, and the popup's root is its own object (`mainPrefabContainer`).
    Widget companyLogoPreview, backgroundBtn, iconBtn, textBtn, iconsScrollViewPanel, colorsScrollViewPanel,
        sharePictureHolder;

    DesignLogoPopupModel model;
    std::string logoIconPath;
    std::string shownIconPath = DefaultIcon;
    engine::Color background{1, 1, 1, 1};
    engine::Color iconColor{0.13f, 0.15f, 0.2f, 1};
    engine::Color titleColor{0.13f, 0.15f, 0.2f, 1};
    int _bgOrIconOrText = Background;
};

} // namespace TOVRENNA_FILES::Scripts
