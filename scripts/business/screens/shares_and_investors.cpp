#include "scripts/business/screens/shares_and_investors.h"

#include "engine/core/text.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/business_steps.h"
#include "scripts/business/office/item_selection_popup.h"
#include "scripts/business/screens/business_screen_steps.h"
#include "scripts/business/screens/start_business_popup.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/interactions/interactions_service.h"
#include "scripts/interactions/menus/interactions_structure_data_service.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/popups/model/popups.h"

#include <algorithm>
#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

template <class View>
engine::Prefab Registered()
{
    return {View::ViewPrefabPath, [](engine::Object& root) {
                root.Add<engine::Canvas>(View::ViewPrefabPath);
                root.Add<View>();
            }};
}

const engine::Prefab SharesPrefab = Registered<BusinessSharesAndInvestorsView>();
const engine::Prefab PurchasePrefab = Registered<BusinessPurchaseBusinessView>();
const engine::Prefab PartnersPrefab = Registered<BusinessPartnersInvestorsListView>();

void Shares(UIView& view)
{
    // The shared picture is shown in the screen that has a place for it.
    const bool holds = view.Root().Has("SharePicture");
    SharingService::SharePictureOnTap(view.Find("Share"), holds ? view.Find("SharePicture") : engine::Widget());
}

std::string PartnerIcon(BusinessPartnerType type)
{
    switch (type) {
    case BusinessPartnerType::Person: return "Icons/BusinessIcons/BusinessOtherIcons/icon_partnerInvestor";
    case BusinessPartnerType::Company: return "Icons/BusinessIcons/BusinessOtherIcons/icon_businessInvestor";
    default: return {};
    }
}

} // namespace

std::optional<engine::Color> BusinessSharesAndInvestorsView::SatisfactionColour(float value)
{
    using namespace SharedConstants::Colors;
    if (value >= 80 && value <= 100)
        return AppColorGreen;
    if (value >= 40 && value < 80)
        return AppColorOrange;
    if (value >= 0 && value < 40)
        return AppColorRed;
    return std::nullopt;
}

void BusinessSharesAndInvestorsView::Awake()
{
    _mainScreenView = engine::World::Find<MainScreenView>();
    canvas = &GetCanvas();
    canvas->SetSortOrder(Globals().INDEX_SORT_ORDER_CANVAS_VIEW);
    scrollViewPanelSharesInvestors = Find("Investors");
    scrollViewPanelActions = Find("Actions");
    noActiveInvestorsTxtObj = Find("NoActiveInvestors");
    sharePictureHolder = Find("SharePicture");
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });
}

void BusinessSharesAndInvestorsView::Start()
{
    InitData();
    SetupInvestorCells();
    SetupActionsCells();
}

void BusinessSharesAndInvestorsView::OnEnable()
{
    TovrennaEventsDispatcher::BusinessSharesAndInvestorsView_OnClose.Subscribe(WhileEnabled(),
                                                                               [this] { CloseAndDestroy(); });
}

void BusinessSharesAndInvestorsView::CloseAndDestroy()
{
    Owner().Destroy();
}

void BusinessSharesAndInvestorsView::InitData()
{
    // A mend of an obvious fault: with no company in play there is no list to read, and the view shows none, with its
    // no-investors text, where it would otherwise fail on the missing company.
    if ((_business = BusinessDataService().GetCurrentAccessingBusinessData()))
        _investorDatas = &_business->PartnersInvestors();
    _interactionsStructureData = InteractionsStructureDataService().GetInteractions_SharesAndInvestors();
    noActiveInvestorsTxtObj.SetVisible(_investorDatas->empty());
}

// The engine layer: the kit's list makes a cell per partner from its one template and binds a cell's parts by name
// (its icon, name, share, investment, dividends, about, and the ring with its tint), not by their places among the
// cell's children; an empty list makes no cell, so there is no template left to destroy.
void BusinessSharesAndInvestorsView::SetupInvestorCells()
{
    scrollViewPanelSharesInvestors.SetRows(engine::Count(*_investorDatas), [this](Widget cell, int index) {
        const PartnerInvestor& partner = *_investorDatas->at(index);
        cell.SetName(fmt::format("Investor{}", index))
            .SetText(partner.Name())
            .Set("share", fmt::format("{}%", partner.SharePercent()))
            .Set("investment", BusinessDataService().Money(partner.InvestmentValue()))
            .Set("dividends", fmt::format("{}%", partner.DividendsValue()))
            .Set("about", partner.AboutTxt())
            .Set("satisfaction", partner.SatisfactionValue() / 100.0);
        if (const auto icon = PartnerIcon(partner.PartnerType()); !icon.empty())
            cell.SetImage(icon);
        if (const auto colour = SatisfactionColour(partner.SatisfactionValue()))
            cell.Set("satisfactionTint", *colour);
    });
}

// The engine layer: the kit's list lays the actions two to a row and makes only the rows it is given, so no row is
// kept while it is filled (_cell) and no row template is left to destroy; a lone last action leaves the rest of its
// row empty and untappable rather than a second slot made see-through.
void BusinessSharesAndInvestorsView::SetupActionsCells()
{
    scrollViewPanelActions.SetRows(engine::Count(_interactionsStructureData), [this](Widget cell, int index) {
        const auto& entry = _interactionsStructureData.at(index);
        DressActionCell(cell, entry, index).OnTap([this, index] { CellClickedActions(index); });
    });
}

void BusinessSharesAndInvestorsView::CellClickedActions(int index)
{
    // The engine layer: the popups an action opens stand over every screen by their own sort order, so no parent
    // transform is handed on.
    InteractionsService::Instance().ExecuteInteractionActivity_BusinessSharesAndInvestors(
        _interactionsStructureData.at(index).InteractionType());
}

void BusinessSharesAndInvestorsView::CloseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    if (_mainScreenView)
        MainScreenView::CloseButtonSoundPlay();
    UIViewService::DecreaseViewSortOrderIndex();
    CloseAndDestroy();
}

void BusinessSharesAndInvestorsView::ShowShare()
{
    VibrationService::Instance().VibrateHaptic();
    // The engine layer: a capture is written at the end of the frame, so the sharing service takes the capture and
    // the share in one call and shares the picture once it is written, after this view has been handed it.
    SharingService::SharePicture([view = Handle<BusinessSharesAndInvestorsView>(this)](const std::string& picture) {
        if (view)
            view->ScreenshotCaptured(picture);
    });
}

void BusinessSharesAndInvestorsView::ScreenshotCaptured(const std::string& picture)
{
    if (!picture.empty())
        sharePictureHolder.SetImage(picture);
}

void BusinessSharesAndInvestorsView::CellClicked(const Ref<BusinessItemData>& item, int)
{
    VibrationService::Instance().VibrateHaptic();
    SoundService::PlaySound(Sounds::Button);
    BusinessItemEquipmentDetailsActionsController(item).SetupControllerAndSpawnView();
}

void BusinessSharesAndInvestorsView::SetupIcon(const BusinessItemData& item, engine::Widget image)
{
    image.SetImage(item.IconPath());
}

// A bare list, not announced as an open view and without a fade.
void BusinessPurchaseBusinessView::Awake()
{
    _mainScreenView = engine::World::Find<MainScreenView>();
    canvas = &GetCanvas();
    canvas->SetSortOrder(Globals().INDEX_SORT_ORDER_CANVAS_VIEW);
    // The title is the screen's own heading, a property of its root.
    navTitle = Root();
    scrollViewPanel = Find("Offers");
    sharePictureHolder = Find("SharePicture");
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });
}

void BusinessPurchaseBusinessView::Start()
{
    InitData();
    SetupCells();
}

void BusinessPurchaseBusinessView::CloseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    if (_mainScreenView)
        MainScreenView::CloseButtonSoundPlay();
    UIViewService::DecreaseViewSortOrderIndex();
    Owner().Destroy();
}

// The engine layer, as on the shares view: a capture is written at the end of the frame, so the sharing service takes
// the capture and the share in one call and shares the picture once it is written, after this view has been handed it.
void BusinessPurchaseBusinessView::ShowShare()
{
    VibrationService::Instance().VibrateHaptic();
    SharingService::SharePicture([view = Handle<BusinessPurchaseBusinessView>(this)](const std::string& picture) {
        if (view)
            view->ScreenshotCaptured(picture);
    });
}

void BusinessPurchaseBusinessView::ScreenshotCaptured(const std::string& picture)
{
    if (!picture.empty())
        sharePictureHolder.SetImage(picture);
}

void BusinessPurchaseBusinessView::InitData()
{
    const CellView sample{.iconPath = "Icons/BusinessIcons/BusinessTypeIcons/businessTypeIcon_CoffeeShop",
                          .title = "HUG Coffee",
                          .businessType = BusinessType::CoffeeShop,
                          .askingPrice = 60'000,
                          .locationsNum = 1,
                          .employeesNum = 3,
                          .yearlyRevenue = 50'000,
                          .pnl = 4'000};
    _cellViews.assign(5, sample);
}

void BusinessPurchaseBusinessView::SetupCells()
{
    scrollViewPanel.SetRows(engine::Count(_cellViews), [this](Widget cell, int index) {
        const CellView& offer = _cellViews.at(index);
        cell.SetName(fmt::format("Offer{}", index))
            .SetText(offer.title)
            .Set("subtitle", TovrennaUtilities::SplitCamelCase(engine::NameOf(offer.businessType)))
            .Set("askingPrice", BusinessDataService().Money(offer.askingPrice))
            .Set("locations", std::to_string(offer.locationsNum))
            .Set("employees", std::to_string(offer.employeesNum))
            .Set("yearlyRevenue", BusinessDataService().Money(offer.yearlyRevenue))
            .Set("pnl", "+" + BusinessDataService().Money(offer.pnl))
            .SetImage(offer.iconPath);
        cell.Find("Purchase").SetText("Purchase").OnTap([this, index] { PurchaseBtnClicked(_cellViews.at(index)); });
    });
}

void BusinessPurchaseBusinessView::SetupIcon(const CellView& offer, Widget image)
{
    image.SetImage(offer.iconPath);
}

void BusinessPurchaseBusinessView::PurchaseBtnClicked(const CellView& offer)
{
    BusinessDataService businessDataService;
    VibrationService::Instance().VibrateHaptic();
    // The engine layer: a template holds layout and look only and carries no audio source, so the click of the list's
    // own source is the sound service's button clip.
    SoundService::PlaySound(Sounds::Button);
    const std::string kind = TovrennaUtilities::SplitCamelCase(engine::NameOf(offer.businessType));
    std::string message = "Do you want to purchase this business for " + businessDataService.Money(offer.askingPrice) +
                          "? \n\n<b>Name:</b> " + offer.title + "\n<b>Business Type:</b> " + kind + "\n" +
                          fmt::format("<b>Locations:</b> {}\n", offer.locationsNum) +
                          fmt::format("<b>Employees:</b> {}\n", offer.employeesNum) + "<b>Yearly Revenue:</b> " +
                          businessDataService.Money(offer.yearlyRevenue) + "\n<b>Profit & Loss:</b> " +
                          businessDataService.Money(offer.pnl) + "\n";
    // Either answer only closes the question: no money moves.
    BusinessSteps::Ask({.Title = "Purchase Business",
                        .Message = std::move(message),
                        .icon = offer.iconPath,
                        .PositiveButtonText = "Yes",
                        .NegativeButtonText = "No"});
}

void BusinessPartnersInvestorsListView::Awake()
{
    _mainScreenView = MainScreenView::Instance();
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Shares(*this);
    InitData();
    SetupCells();
}

void BusinessPartnersInvestorsListView::InitData()
{
    using enum BusinessPartnerType;
    _partnerInvestors = {New<PartnerInvestor>("Test 1", Person, 100, 100'000, 50, "Testing about 1", 100.f),
                         New<PartnerInvestor>("Test 2", Company, 50, 2'000, 15, "Testing about 2", 100.f),
                         New<PartnerInvestor>("Test 3", Person, 10, 3'000, 12, "Testing about 3", 100.f),
                         New<PartnerInvestor>("Test 4", Company, 20, 1'000, 11, "Testing about 4", 100.f),
                         New<PartnerInvestor>("Test 5", Company, 30, 10'000, 1, "Testing about 5", 100.f)};
    if (partnersInvestorsViewType == PartnersInvestorsViewType::CurrentPartnersInvestorsList) {
        Root().Set("title", "Partners/Investors");
        if (_partnerInvestors.empty())
            SupportPopup().LoadAndShowSupportPopupInfo("No Partners/Investors",
                                                       "You are the sole owner of this business.");
    } else
        Root().Set("title", "Find Partners/Investors");
}

void BusinessPartnersInvestorsListView::SetupCells()
{
    const bool finding = partnersInvestorsViewType == PartnersInvestorsViewType::FindPartnerInvestorList;
    rows.assign(_partnerInvestors.size(), engine::Widget());
    Find("Partners").SetRows(engine::Count(_partnerInvestors), [this, finding](Widget cell, int index) {
        const Ref<PartnerInvestor>& partner = _partnerInvestors.at(index);
        rows.at(index) = cell;
        cell.SetName(fmt::format("Partner{}", index))
            .SetText(partner->Name())
            .Set("subtitle", partner->AboutTxt())
            .Set("share", fmt::format("{}%", partner->SharePercent()))
            .Set("investment", BusinessDataService().Money(partner->InvestmentValue()))
            .Set("dividends", fmt::format("{}%", partner->DividendsValue()))
            .Set("current", !finding)
            // Finding partners, the row's own button is shut while its Deal button answers; among the current
            // partners it is open, though no tap is bound to it.
            .Set("ownButtonEnabled", !finding);
        SetupAvatar(partner, cell);
        const Widget deal = cell.Find("Deal").SetVisible(finding);
        if (finding)
            deal.SetText("Deal").OnTap([this, partner] { DealBtnClicked(partner); });
    });
}

// The engine layer, as on the purchase list: the button clip stands for the click of the root's own source, here and
// on a row's tap.
void BusinessPartnersInvestorsListView::DealBtnClicked(const Ref<PartnerInvestor>& partner)
{
    VibrationService::Instance().VibrateHaptic();
    SoundService::PlaySound(Sounds::Button);
    std::string message = "Do you want to make a deal with this partner/investor? \n\n<b>Name:</b> " + partner->Name() +
                          "\n" + fmt::format("<b>Share:</b> {}%\n", partner->SharePercent()) + "<b>Investment:</b> " +
                          BusinessDataService().Money(partner->InvestmentValue()) + "\n" +
                          fmt::format("<b>Dividents:</b> {}%\n", partner->DividendsValue()) + "<b>About:</b> " +
                          partner->AboutTxt() + "\n";
    BusinessSteps::Ask({.Title = "Partner/Investor",
                        .Message = std::move(message),
                        .icon = PartnerIcon(partner->PartnerType()),
                        .PositiveButtonClickAction = [self = Handle<BusinessPartnersInvestorsListView>(this), partner] {
                            Globals().TEMP_PARTNER_INVESTOR = partner;
                            // The engine layer: a spawned template's object carries the template's own name,
                            // with no copy's "(Clone)", so the founding popup is found by its view.
                            if (auto* founding = engine::World::Find<StartBusinessPopupView>()) {
                                founding->SetupSharesField();
                                if (self)
                                    self->Owner().Destroy();
                            }
                        }});
}

void BusinessPartnersInvestorsListView::CloseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    if (_mainScreenView)
        MainScreenView::CloseButtonSoundPlay();
    UIViewService::DecreaseViewSortOrderIndex();
    Owner().Destroy();
}

void BusinessPartnersInvestorsListView::CellClicked(const Ref<PartnerInvestor>&, int)
{
    VibrationService::Instance().VibrateHaptic();
    SoundService::PlaySound(Sounds::Button);
}

std::optional<engine::Color> BusinessPartnersInvestorsListView::ProgressColour(float value)
{
    using namespace SharedConstants::Colors;
    if (value >= 80 && value <= 100)
        return AppColorRed;
    if (value >= 40 && value < 80)
        return AppColorOrange;
    if (value >= 0 && value < 40)
        return AppColorGreen;
    return std::nullopt;
}

void BusinessPartnersInvestorsListView::SetupAvatar(const Ref<PartnerInvestor>& partner, engine::Widget rawImage)
{
    if (const auto icon = PartnerIcon(partner->PartnerType()); !icon.empty())
        rawImage.SetImage(icon);
}

void BusinessPartnersInvestorsListView::SetupProgressBar(engine::Widget ring, float value)
{
    ring.SetValue(value / 100.0);
    if (const auto colour = ProgressColour(value))
        ring.SetColor(*colour);
}

} // namespace TOVRENNA_FILES::Scripts
