/*
 * Lets the player add a product to the company in play. Waking reads that company once into
 * _businessData and fills _products from its category. A tapped cell records the chosen kind by
 * its title, and the create button checks the kind, the name and the company before it builds the
 * product, saves and moves on to buying ingredients. The market research button charges the
 * company first unless its data says the research has been seen. _businessData can be null, so the
 * handlers test it before reading it.
 */
#include "scripts/business/screens/create_product_popup.h"

#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "engine/ui/rich_text.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/business_milestones_tutorial.h"
#include "scripts/business/products/business_product_service.h"
#include "scripts/business/screens/product_market_research_popup.h"
#include "scripts/business/screens/purchase_product_ingredients_popup.h"
#include "scripts/character/character_service.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/city_scene/shell/hud_quest_info_panel.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/popups/model/popups.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

// Returns nothing, so that a handler can show the message and leave in one return statement. The
// popup stays open with the choice and the typed name untouched.
void Refuse(std::string title, std::string text)
{
    SupportPopup().LoadAndShowSupportPopupInfo(std::move(title), std::move(text));
}

} // namespace

void CreateProductPopupController::SetupControllerAndSpawnView() const
{
    CreateProductPopupView::SetViewController(*this);
    // The view is built from Model and keeps its own copy, so a later opening that replaces the
    // stored controller does not change whether this popup can be closed.
    UIViewService::SpawnUIView<CreateProductPopupView>(Model.ViewPrefabPath, true, Model);
}

std::string CreateProductPopupView::ParseTextRequirements(const BusinessProductStruct& product)
{
    // Value zero of each enum counts as no requirement and yields an empty string, which drops its
    // part below. A product that needs only an employee gives the single "Employee: " part, and
    // one that needs nothing gives an empty subtitle.
    const auto words = [](auto value) {
        return static_cast<int>(value) == 0 ? std::string() : TovrennaUtilities::SplitCamelCase(engine::NameOf(value));
    };
    const std::string item = words(product.RequiredBusinessItemType);
    const std::string resource = words(product.RequiredBusinessProductResourceIngredientType);
    const std::string employee = words(product.RequiredBusinessEmployeeType);
    std::string text;
    if (!item.empty())
        text += "Item: " + item + " \n";
    if (!resource.empty())
        text += "Resource: " + resource + " \n";
    if (!employee.empty())
        text += "Employee: " + employee;
    return text;
}

void CreateProductPopupView::Awake()
{
    BaseInitialize(0.1f);
    scrollViewPanel = Find("Products");
    productNameField = Find("ProductName");
    doMarketResearchBtnTxt = Find("MarketResearch");
    closeBtn = Find("Close");
    mainPrefabContainer = Owner();
    sharePictureHolder = Find("SharePicture");
    _businessData = BusinessDataService().GetCurrentAccessingBusinessData();
    // The order matters: the category comes from _businessData, read just above, and SetScrollView
    // takes its row count from the _products filled here.
    LoadProductsData();
    SetScrollView();
    if (_businessData && _businessData->HasSeenProductMarketResearch())
        RefreshUIMarketResearchText();
    else
        SetupDoMarketResearchTxt();
    // The first product cannot be put off: the close control is hidden, and the kit shows no close button until one
    // is bound, so it is left unbound too, which also keeps Escape from closing the popup.
    if (model.IsFirstTimeShown)
        closeBtn.SetVisible(false);
    else
        closeBtn.OnTap([this] { CloseBtnClicked(); });
    doMarketResearchBtnTxt.OnTap([this] { DoMarketResearchBtnClicked(); });
    Find("Create").OnTap([this] { CreateProductBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });
}

void CreateProductPopupView::CloseBtnClicked()
{
    mainPrefabContainer->Destroy();
}

void CreateProductPopupView::ShowShare()
{
    VibrationService::Instance().VibrateHaptic();
    // The picture arrives through a callback, by which time the popup may be closed. The handle is
    // tested first, where a bare pointer to the view could dangle.
    SharingService::SharePicture([view = Handle<CreateProductPopupView>(this)](const std::string& picture) {
        if (view)
            view->ScreenshotCaptured(picture);
    });
}

void CreateProductPopupView::ScreenshotCaptured(const std::string& picture)
{
    if (!picture.empty())
        sharePictureHolder.SetImage(picture);
}

void CreateProductPopupView::SetScrollView()
{
    // Each cell works out its selected state from _scrollViewText whenever it is filled, so no
    // separate tick needs clearing. The captured index stays valid because _products is not
    // changed after waking.
    scrollViewPanel.SetRows(engine::Count(_products), [this](Widget cell, int index) {
        const BusinessProductStruct& product = _products.at(index);
        cell.SetName("Product" + TovrennaUtilities::RemoveSpacesString(product.Title))
            .SetText(product.Title)
            .Set("subtitle", ParseTextRequirements(product))
            .SetImage(product.IconImg)
            .SetSelected(product.Title == _scrollViewText)
            .OnTap([this, index] { CellClicked(index); });
    });
}

// The kinds of product of the company's category, in the catalogue's order.
void CreateProductPopupView::LoadProductsData()
{
    // With no company the list stays empty and the popup shows no rows.
    if (_businessData)
        _products = BusinessProductService().GetProductsDataStructs(_businessData->BusinessCategory());
}

void CreateProductPopupView::SetupDoMarketResearchTxt()
{
    // The label reads the same field that the button charges, so the price shown and the price
    // taken cannot differ.
    doMarketResearchBtnTxt.SetText("Do Market Research (" + BusinessDataService().Money(_marketResearchPrice) + ")");
}

void CreateProductPopupView::RefreshUIMarketResearchText()
{
    doMarketResearchBtnTxt.SetText("Check Market Research");
}

void CreateProductPopupView::CellClicked(int index)
{
    // The choice is kept as a title, which the create button looks up again in _products.
    // Refreshing the rows moves the tick from the old cell to the new one.
    _scrollViewText = _products.at(index).Title;
    scrollViewPanel.RefreshRows();
}

void CreateProductPopupView::DoMarketResearchBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    // With no business in play there is no research seen to read: the account refuses the price with its own popup.
    if (!_businessData || !_businessData->HasSeenProductMarketResearch()) {
        // A refused payment ends the tap here, so the research opens only once the price is taken.
        if (!FinancesDataService().TakeMoneyFromBusiness(_businessData, _marketResearchPrice, false))
            return;
        TovrennaEventsDispatcher::BusinessManager_OnSetupStatsPanelUI.Raise();
    }
    BusinessProductMarketResearchPopupController(nullptr).SetupControllerAndSpawnView();
}

void CreateProductPopupView::CreateProductBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    if (_scrollViewText.empty())
        return Refuse("Choose Product Type", "Choose a new product type.");
    const std::string name = productNameField.TypedText();
    // Only an empty name is refused, as in renaming a product: blanks are kept as typed.
    if (name.empty())
        return Refuse("Choose Product Name", "Choose a new product name.");
    // With no business in play there is nothing to add a product to, and the tap is passed over.
    if (!_businessData)
        return;
    // The comparison is exact, so "Soap" and "soap" count as different names. Only this company's
    // own products are compared.
    for (const auto& product : _businessData->BusinessProductsList())
        if (product->Name() == name)
            return Refuse("Same Product Name Exists",
                          "Choose a new product name that is different from your other product's name.");
    for (const BusinessProductStruct& entry : _products) {
        if (entry.Title != _scrollViewText)
            continue;
        const auto product =
            New<BusinessProduct>(name, entry.BusinessProduct, entry.RequiredBusinessProductResourceIngredientType,
                                 entry.IconImg, 0, 0, 0, 0, std::vector<int>{}, std::vector<int>{});
        // Research already held for the same title is attached to the new product; the first match
        // is used, and without one the product is left as constructed.
        for (const auto& research : _businessData->ProductsMarketResearchForThisBusinessType())
            if (research->Title() == entry.Title) {
                product->SetProductMarketResearch(research);
                break;
            }
        // This test must come before the product is added, since afterwards the list is no longer
        // empty and the first product would go unnoticed. The quest data is loaded before the
        // checklist is rebuilt from scratch, and the panel may be absent from the scene.
        if (_businessData->BusinessProductsList().empty()) {
            BusinessMilestonesTutorial().LoadProductDataIntoQuest(entry, model.IsFirstTimeShown);
            if (auto* checklist = engine::World::Find<HUDQuestInfoPanel>()) {
                checklist->DestroyAllCells();
                checklist->SetupQuestTutorial();
            }
        }
        // Added before the events and the save, so that listeners and the saved file both find the
        // product in the company.
        _businessData->AddToBusinessProductsList(product);
        TovrennaEventsDispatcher::BusinessDetailsActionsView_OnClose.Raise();
        TovrennaEventsDispatcher::BusinessProductDetailsActionsView_OnClose.Raise();
        CharacterService().SaveMainCharacterDataToFile();
        mainPrefabContainer->Destroy();
        // Uses only the local product, since the view has just been told to go. The return also
        // keeps the loop from stepping on through _products, which belongs to that view.
        BusinessPurchaseProductIngredientsPopupController(product, true).SetupControllerAndSpawnView();
        return;
    }
}

} // namespace TOVRENNA_FILES::Scripts
