#pragma once

#include "scripts/business/records/business_data.h"
#include "scripts/interactions/model/interactions_structure_data.h"
#include "scripts/main_screen/base_view.h"

namespace TOVRENNA_FILES::Scripts {

// The partners and investors of the company in play, with their stakes and moods, above the way to put money in.
// Opened through UIViewService::InstantiateView_BusinessSharesAndInvestors. A bare view, without a view base: it shows
// at once, is not among the open views that the game manager closes, and ends by its close button or by
// TovrennaEventsDispatcher::BusinessSharesAndInvestorsView_OnClose.
class BusinessSharesAndInvestorsView : public UIView {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIBusinessPrefabs/BusinessSharesAndInvestorsView";

    // Green from 80, orange from 40, red below; none outside 0 to 100.
    static std::optional<engine::Color> SatisfactionColour(float value);

    // The partners shown: the company's own list, read when the view starts.
    const std::vector<Ref<PartnerInvestor>>& InvestorDatas() const { return *_investorDatas; }

    // The close and share controls. A captured picture that is there goes into the share picture holder.
    void CloseBtnClicked();
    void ShowShare();
    void ScreenshotCaptured(const std::string& picture);

    // A piece of equipment's cell, which no control of this view shows: a tap opens the piece's own screen, and its
    // picture is the piece's icon.
    void CellClicked(const Ref<BusinessItemData>& item, int index);
    static void SetupIcon(const BusinessItemData& item, engine::Widget image);

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void CloseAndDestroy();
    void InitData();
    void SetupInvestorCells();
    void SetupActionsCells();
    void CellClickedActions(int index);

    // The template's parts, bound by name when the view is made.
    Widget scrollViewPanelSharesInvestors;
    Widget scrollViewPanelActions;
    engine::Canvas* canvas = nullptr;
    Widget noActiveInvestorsTxtObj;
    Widget sharePictureHolder;

    // The open company's partners list itself; the company is held so that its list lives while it is shown.
    Ref<BusinessData> _business;
    std::vector<Ref<PartnerInvestor>> _noInvestors;
    const std::vector<Ref<PartnerInvestor>>* _investorDatas = &_noInvestors;
    MenuEntries _interactionsStructureData;
    Handle<class MainScreenView> _mainScreenView;
};

// Companies for sale. Buying a going concern is not part of the game, so the business menu never opens this list,
// and its question answers nothing either way. Opened through UIViewService::InstantiatePopup_PurchaseBusiness.
// The engine layer: the template's parts are bound by their object names when the view is made, since no editor sets
// a template's controls as fields, and the list's rows are drawn from its one cell.
class BusinessPurchaseBusinessView : public UIView {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIBusinessPrefabs/PurchaseBusinessView";

    struct CellView {
        std::string iconPath, title;
        BusinessType businessType = BusinessType::Any;
        int askingPrice = 0, locationsNum = 0, employeesNum = 0, yearlyRevenue = 0, pnl = 0;
    };

    const std::vector<CellView>& Offers() const { return _cellViews; }

    // A haptic tap, the main screen's close sound where there is one, the sort order lowered, and the list goes.
    void CloseBtnClicked();
    // A haptic tap, then the screen is captured and shared; the picture reaches ScreenshotCaptured once it is written.
    void ShowShare();
    // A captured picture that is present is shown in the share picture holder.
    void ScreenshotCaptured(const std::string& picture);

private:
    void Awake() override;
    void Start() override;
    void InitData();
    void SetupCells();
    void PurchaseBtnClicked(const CellView& offer);
    static void SetupIcon(const CellView& offer, engine::Widget image);

    // The template's parts: the title, which no code writes, the list, the canvas and the share picture's holder.
    Widget navTitle;
    Widget scrollViewPanel;
    engine::Canvas* canvas = nullptr;
    Widget sharePictureHolder;
    // Looked up as the view is made, for the close sound; outside the main scene it stays empty.
    Handle<class MainScreenView> _mainScreenView;
    std::vector<CellView> _cellViews;
};

// Partners who would take a share of a company being founded, and a deal that puts one into the founding screen.
// The founding screen's own button answers "Coming soon", so nothing opens this list but
// UIViewService::InstantiatePopup_PartnersInvestorsBusiness. A bare view, like the shares view: it shows at once, is
// not among the open views, and ends only by its close button or a deal made for the founding screen.
// The engine layer: the list's panel ("Partners"), its title and the share picture are found by their object names
// where they are used, since no editor sets a template's controls as fields. The share button is the sharing service's
// (ShowShare), which, as the engine writes a capture over later frames, puts the picture in the holder once it is
// written (ScreenshotCaptured).
NAMED_ENUM(PartnersInvestorsViewType, FindPartnerInvestorList, CurrentPartnersInvestorsList);

class BusinessPartnersInvestorsListView : public UIView {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIBusinessPrefabs/PartnersInvestorsView";

    explicit BusinessPartnersInvestorsListView(
        PartnersInvestorsViewType type = PartnersInvestorsViewType::FindPartnerInvestorList)
        : partnersInvestorsViewType(type)
    {}

    const std::vector<Ref<PartnerInvestor>>& Partners() const { return _partnerInvestors; }
    // The rows as drawn, one per partner in list order.
    const std::vector<engine::Widget>& Rows() const { return rows; }
    void DealBtnClicked(const Ref<PartnerInvestor>& partner);
    // A haptic tap, the main screen's close sound where there is one, the sort order lowered, and the list goes.
    void CloseBtnClicked();
    // A row's own tap, which no row is given: a tick and the click sound, nothing more.
    void CellClicked(const Ref<PartnerInvestor>& partner, int index);

    // Red when content, green when not: the reverse of the shares view.
    static std::optional<engine::Color> ProgressColour(float value);
    // A satisfaction of 0 to 100 on a ring: its fill, value / 100, and the colour of its band, kept as it is off the
    // scale. No row of the list shows one.
    static void SetupProgressBar(engine::Widget ring, float value);
    // The partner's picture on the row's image: a person's or a company's, and none for a criminal.
    static void SetupAvatar(const Ref<PartnerInvestor>& partner, engine::Widget rawImage);

private:
    void Awake() override;
    void InitData();
    void SetupCells();

    // Looked up as the view is made, for the close sound; in the office there is no main screen and it stays empty.
    Handle<class MainScreenView> _mainScreenView;
    PartnersInvestorsViewType partnersInvestorsViewType;
    std::vector<Ref<PartnerInvestor>> _partnerInvestors;
    std::vector<engine::Widget> rows;
};

} // namespace TOVRENNA_FILES::Scripts
