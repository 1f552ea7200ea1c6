#include "scripts/business/screens/design_logo_popup.h"

#include "scripts/business/business_data_service.h"
#include "scripts/business/screens/start_business_popup.h"
#include "scripts/character/character_service.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/views/ui_view_service.h"

#include <memory>

namespace TOVRENNA_FILES::Scripts {
namespace {

constexpr int IconsPerRow = 6;

} // namespace

// clang-format off
const std::array<const char*, 172> DesignLogoPopupView::IconsData = {
    "001-pyramid", "002-mobile-app", "003-3d-modeling", "004-internet", "005-cms", "006-creativity", "007-sharing",
    "008-coding", "009-camera", "010-microwave", "011-mouse", "012-airplane", "013-truck", "014-sales", "015-woman",
    "016-man", "017-watermelon", "018-beach-umbrella", "019-fish", "020-sun", "021-triumph", "022-atom",
    "023-notebook", "024-science", "025-dna", "026-basketball", "027-medal", "028-currency", "029-phone-call",
    "030-office-chair", "031-table-lamp", "032-coffee-cup", "033-bird", "034-leaf", "035-umbrella", "036-bee",
    "037-tree", "038-sun-1", "039-flower", "040-acorn", "041-dice", "042-bridge", "043-mobile-game", "044-pawn",
    "045-cinema", "046-boxing", "047-clapperboard", "048-video-recorder", "049-film-roll", "050-disco-ball",
    "051-microphone", "052-antenna", "053-microphone-1", "054-floppy-disk", "055-satellite-dish",
    "056-satellite-dish-1", "057-satellite", "058-magnet", "059-backhoe", "060-cement-truck", "061-repair-tools",
    "062-snack", "063-sausage", "064-orange", "065-fish-1", "066-carrot", "067-price-tag", "068-calories",
    "069-slim-down", "070-muscles", "071-barbell", "072-tank-top", "073-punching-bag", "074-sneaker", "075-hot-dog",
    "076-cheese", "077-brochette", "078-hamburguer", "079-firewood", "080-beer", "081-lemonade", "082-soda",
    "083-watermelon-1", "084-cutlery", "085-animal-track", "086-binoculars", "087-compass", "088-police-badge",
    "089-door-key", "090-mail", "091-box", "092-cloud-computing", "093-wine-glass", "094-dj-mixer",
    "095-engineering", "096-code", "097-engineering-1", "098-book", "099-brainstorm", "100-pizza", "101-muffin",
    "102-drink", "103-ham", "104-salad", "105-french-fries", "106-tacos", "107-donut", "108-gift", "109-t-shirt",
    "110-piggy-bank", "111-discount", "112-hot-air-balloon", "113-space-shuttle", "114-thunder", "115-cold",
    "116-danger", "117-biohazard", "118-cherries", "119-slot-machine", "120-champagne", "121-beetle", "122-helmet",
    "123-yin-yang", "124-director-chair", "125-drama", "126-movie", "127-shopping-bag", "128-necklace",
    "129-wine-glass-1", "130-croissant", "131-game-over", "132-level-up", "133-diamond", "134-videoconsole",
    "135-buttons", "136-star", "137-videoconsole-1", "138-shoes", "139-high-heels", "140-clogs", "141-chip",
    "142-touch-id", "143-pina-colada", "144-wine", "145-stethoscope", "146-microscope", "147-coffee-bean",
    "148-cookie", "149-ice-cream", "150-radio", "151-guitar", "152-controller", "153-rose",
    "154-alpine-forget-me-not", "155-tulip", "156-company", "157-diamond", "158-dollar-2", "159-eye", "160-garbage",
    "161-gear", "162-inspiration", "163-launch", "164-like-2", "165-like", "166-notification", "167-portfolio",
    "168-shopping-cart", "169-sports-car", "170-star-3", "171-target-2", "172-teamwork"
};
// clang-format on

const std::array<engine::Color, 20> DesignLogoPopupView::ColorsData = {{
    {0, 0, 0, 1},
    {1, 1, 1, 1},
    {0, 0, 1, 1},
    {0, 1, 0, 1},
    {0, 1, 1, 1},
    {0.5f, 0.5f, 0.5f, 1},
    {1, 0, 1, 1},
    {1, 0, 0, 1},
    {1, 0.92156863f, 0.015686275f, 1},
    {0.9f, 0.15f, 0.85f, 1},
    {0.53f, 0.15f, 0.9f, 1},
    {0.9f, 0.51f, 0, 1},
    {0.54f, 0.9f, 0, 1},
    {0.4f, 0.53f, 0.9f, 1},
    {0.87f, 0.9f, 0.55f, 1},
    {0.9f, 0.8f, 0.82f, 1},
    {0.9f, 0.54f, 0.51f, 1},
    {0.19f, 0.5f, 0.9f, 1},
    {0.37f, 0.1f, 0.14f, 1},
    {0.9f, 0.78f, 1, 1},
}};

void DesignLogoPopupController::SetupControllerAndSpawnView() const
{
    DesignLogoPopupView::SetViewController(*this);
    UIViewService::SpawnUIView<DesignLogoPopupView>(Model.ViewPrefabPath, true, Model);
}

void DesignLogoPopupView::Awake()
{
    BaseInitialize(0.1f);
    companyLogoPreview = Find("Preview");
    backgroundBtn = Find("BackgroundTarget");
    iconBtn = Find("IconTarget");
    textBtn = Find("TextTarget");
    iconsScrollViewPanel = Find("Icons");
    colorsScrollViewPanel = Find("Colors");
    sharePictureHolder = Find("SharePicture");
    if (model.IsFirstTime) {
        if (const auto& design = Globals().TEMP_BUSINESS_LOGO_DESIGN)
            ShowDesign(*design);
    } else if (const auto business = BusinessDataService().GetCurrentAccessingBusinessData()) {
        if (const auto& design = business->CompanyLogoDesign())
            ShowDesign(*design);
    }
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });
    backgroundBtn.OnTap([this] { LogoColorBackgroundBtnClicked(); });
    iconBtn.OnTap([this] { LogoColorIconBtnClicked(); });
    textBtn.OnTap([this] { LogoColorTextBtnClicked(); });
    Find("Confirm").OnTap([this] { MainBtnClicked(); });
    HighlightButton(Background);
    RefreshPreview();

    SetScrollView_Icons({IconsData.begin(), IconsData.end()});
    SetScrollView_Colors({ColorsData.begin(), ColorsData.end()});
}

// The engine layer: the list makes only the rows in sight, so the pictures lie six to a row of copied cells rather
// than one copied cell each; every cell still calls back with its own index and the list it was built from.
void DesignLogoPopupView::SetScrollView_Icons(const std::vector<std::string>& names)
{
    const auto list = std::make_shared<const std::vector<std::string>>(names);
    const int count = engine::Count(names);
    const int rows = (count + IconsPerRow - 1) / IconsPerRow;
    iconsScrollViewPanel.SetRows(rows, [this, list, count](Widget row, int rowIndex) {
        for (int column = 0; column < IconsPerRow; ++column) {
            const int index = rowIndex * IconsPerRow + column;
            const Widget cell = row.Find("Icon" + std::to_string(column));
            if (index >= count) {
                cell.Set("icon", "").OnTap({});
                continue;
            }
            // The preview shows the picture chosen; the grid marks none.
            cell.Set("icon", std::string(IconFolder) + list->at(index)).OnTap([this, index, list] {
                CellClicked_Icons(index, *list);
            });
        }
    });
}

void DesignLogoPopupView::SetScrollView_Colors(const std::vector<engine::Color>& colours)
{
    const auto list = std::make_shared<const std::vector<engine::Color>>(colours);
    colorsScrollViewPanel.SetRows(engine::Count(colours), [this, list](Widget cell, int index) {
        cell.SetName("Color" + std::to_string(index)).SetColor(list->at(index)).OnTap([this, index, list] {
            CellClicked_Colors(index, *list);
        });
    });
}

// The design that is shown already is also the one confirmed without a tap.
void DesignLogoPopupView::ShowDesign(const BusinessLogoDesign& design)
{
    if (!design.IconImgPath().empty()) {
        shownIconPath = design.IconImgPath();
        logoIconPath = design.IconImgPath();
    }
    background = design.BackgroundColor();
    iconColor = design.IconColor();
    titleColor = design.TitleColor();
}

// The chosen paint target is marked as the kit marks a chosen tab, in the theme's colours, rather than by an image
// tinted green (0.43, 0.78, 0.46) beside two tinted grey (0.48, 0.48, 0.48): a screen takes its colours from the theme,
// never from its own code, and the tab is the kit's stand-in for the tinted button image.
void DesignLogoPopupView::HighlightButton(int btnNum)
{
    if (btnNum < Background || btnNum > Text)
        return;
    _bgOrIconOrText = btnNum;
    backgroundBtn.SetSelected(btnNum == Background);
    iconBtn.SetSelected(btnNum == Icon);
    textBtn.SetSelected(btnNum == Text);
}

void DesignLogoPopupView::LogoColorBackgroundBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    HighlightButton(Background);
}

void DesignLogoPopupView::LogoColorIconBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    HighlightButton(Icon);
}

void DesignLogoPopupView::LogoColorTextBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    HighlightButton(Text);
}

void DesignLogoPopupView::CellClicked_Icons(int index, const std::vector<std::string>& names)
{
    logoIconPath = std::string(IconFolder) + names.at(index);
    shownIconPath = logoIconPath;
    RefreshPreview();
}

void DesignLogoPopupView::CellClicked_Colors(int index, const std::vector<engine::Color>& colours)
{
    const engine::Color colour = colours.at(index);
    switch (_bgOrIconOrText) {
    case Background: background = colour; break;
    case Icon: iconColor = colour; break;
    case Text: titleColor = colour; break;
    default: return;
    }
    RefreshPreview();
}

void DesignLogoPopupView::RefreshPreview() const
{
    companyLogoPreview
        // A company being founded may have no name yet; an existing company's logo shows its name as it stands.
        .Set("title", model.IsFirstTime && model.CompanyName.empty() ? "Company Name" : model.CompanyName)
        .Set("icon", shownIconPath)
        .Set("background", background)
        .Set("iconTint", iconColor)
        .Set("titleColor", titleColor);
}

void DesignLogoPopupView::MainBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    if (logoIconPath.empty())
        logoIconPath = DefaultIcon;
    const auto design = New<BusinessLogoDesign>(model.CompanyName, logoIconPath, background, titleColor, iconColor);
    Globals().TEMP_BUSINESS_LOGO_DESIGN = design;
    // The engine layer: the open founding screen is found by its view's type, which stands for its object's name
    // "StartBusinessPopup(Clone)".
    if (auto* founding = StartBusinessPopupView::Open()) {
        founding->SetupLogoDesign(true);
        Owner().Destroy();
        return;
    }
    // From a company's own menu the new design is its logo, on the company and on every sign of its premises.
    if (model.IsFirstTime)
        return;
    if (const auto business = BusinessDataService().GetCurrentAccessingBusinessData()) {
        business->SetCompanyLogoDesign(design);
        for (const auto& office : business->Offices())
            office->SetBusinessLogoDesign(design);
        CharacterService().SaveMainCharacterDataToFile();
    }
    Owner().Destroy();
}

// Closes without handing anything over.
void DesignLogoPopupView::CloseBtnClicked()
{
    Owner().Destroy();
}

// The engine writes the capture over later frames, so the sharing service puts the picture in the holder once it is
// written and then shares it (ScreenshotCaptured).
void DesignLogoPopupView::ShowShare()
{
    VibrationService::Instance().VibrateHaptic();
    SharingService::SharePictureShownIn(sharePictureHolder);
}

} // namespace TOVRENNA_FILES::Scripts
