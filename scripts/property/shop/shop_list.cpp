#include "scripts/property/shop/shop_list.h"

#include "engine/core/log.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/interactions/dispatch/interaction_rows.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/property/asset_steps.h"
#include "scripts/property/shop/shop_purchase.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

constexpr int FactsOnACard = 4;

// What a card says of an offer besides its title and price: one line, and some short facts.
struct CellView {
    PopupLine summary;
    std::vector<PopupLine> facts;
    bool showsCondition = false;
};

PopupLine Maintenance(const ShopOffer& offer)
{
    return {"Maintenance:", AssetSteps::Amount(offer.upkeep) + " p/mo"};
}

CellView VehicleCell(const ShopOffer& offer, std::string_view speedUnit)
{
    return {{"Type:", offer.description},
            {{"Age:", std::to_string(offer.age)},
             {"Condition:", fmt::format("Used ({}%)", offer.condition)},
             {"Top Speed:", fmt::format("{} {}", offer.topSpeed, speedUnit)},
             Maintenance(offer)},
            true};
}

CellView HouseCell(const ShopOffer& offer)
{
    return {{"Description:", offer.description},
            {{"Age:", fmt::format("{} years", offer.age)},
             {"House Number:", std::to_string(offer.houseNumber)},
             {"Condition:", fmt::format("{}%", offer.condition)},
             Maintenance(offer)},
            true};
}

CellView CellOf(ShopType shop, const ShopOffer& offer)
{
    switch (shop) {
    case ShopType::Cars:
    case ShopType::Aircrafts: return VehicleCell(offer, "MPH");
    case ShopType::Boats: return VehicleCell(offer, "knots");
    case ShopType::Houses: return HouseCell(offer);
    case ShopType::Cats:
    case ShopType::Dogs:
    case ShopType::FarmAnimals:
        return {{"Pet Type:", offer.categoryItem},
                {{"Age:", std::to_string(offer.age)}, {"Gender:", offer.isMale ? "Male" : "Female"}}};
    case ShopType::Clothes: return {{"Category Item:", offer.categoryItem}};
    default: return {{"Description:", offer.description}};
    }
}

void ShowFacts(Widget cell, const CellView& view)
{
    cell.Set("summaryLabel", view.summary.title).Set("summary", view.summary.value);
    for (int index = 0; index < engine::Count(view.facts) && index < FactsOnACard; ++index)
        cell.Find(fmt::format("Fact{}", index)).Set("label", view.facts[index].title).SetText(view.facts[index].value);
}

int64_t Balance()
{
    return AssetSteps::Player()->CharacterFinancesData()->BankBalance();
}

// A home is within reach as soon as its first year's mortgage is.
bool IsWithinReach(ShopType shop, const ShopOffer& offer)
{
    using enum ShopPurchase::PropertyPurchaseType;
    return Balance() >= ShopPurchase::DueAtOnce(shop == ShopType::Houses ? Mortgage : Purchase, offer.price);
}

InteractionRow Opens(InteractionType type, ShopType shop)
{
    const ShopListController controller(shop, shop == ShopType::Clothes ? type : InteractionType::None);
    return {type, [controller](const InteractionRequest&) { controller.SetupControllerAndSpawnView(); },
            InteractionRow::Kind::Passage};
}

using enum InteractionType;

// clang-format off
const InteractionRows tables[] = {
    {InteractionMenu::Shopping, {
        Opens(Shopping_Cars, ShopType::Cars),
        Opens(Shopping_Boats, ShopType::Boats),
        Opens(Shopping_Aircrafts, ShopType::Aircrafts),
        Opens(Shopping_Houses, ShopType::Houses),
        Opens(Shopping_Weapons, ShopType::Weapons),
        Opens(Shopping_Items, ShopType::Items),
    }},
    {InteractionMenu::Pets, {
        Opens(Shopping_Cats, ShopType::Cats),
        Opens(Shopping_Dogs, ShopType::Dogs),
        Opens(Shopping_FarmAnimals, ShopType::FarmAnimals),
    }},
    {InteractionMenu::ShopClothes, {
        Opens(ShopClothesMenu_Accessories, ShopType::Clothes),
        Opens(ShopClothesMenu_Hats, ShopType::Clothes),
        Opens(ShopClothesMenu_Pants, ShopType::Clothes),
        Opens(ShopClothesMenu_Shirts, ShopType::Clothes),
        Opens(ShopClothesMenu_Shoes, ShopType::Clothes),
    }},
};
// clang-format on

} // namespace

void ShopListController::SetupControllerAndSpawnView() const
{
    UIViewService::SpawnUIView<ShopListView>(Model.ViewPrefabPath, true, Model);
}

void ShopListView::Awake()
{
    BaseInitialize();
    stock = ShopStock::InitCells(model.ViewType, model.InteractType);
    if (!stock.title.empty())
        Root().Set("title", stock.title);
    Root().Set("showcased", !stock.offers.empty() && CellOf(model.ViewType, stock.offers.front()).showsCondition);
    SetupBankAccountView();
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    SharingService::SharePictureOnTap(Find("Share"));
    Find("Offers").SetRows(engine::Count(stock.offers), [this](Widget cell, int index) { SetupCell(cell, index); });
}

void ShopListView::SetupBankAccountView() const
{
    using namespace SharedConstants::Colors;
    const int64_t balance = Balance();
    Find("BankAccount")
        .SetText(AssetSteps::Amount(balance))
        .SetColor(balance < 0   ? AppColorRed
                  : balance > 0 ? AppColorGreen
                                : engine::Color{1, 1, 1});
}

void ShopListView::SetupCell(Widget cell, int index)
{
    const ShopOffer& offer = stock.offers.at(index);
    cell.SetText(offer.title).SetImage(stock.leftFolder + offer.iconLeft).Set("place", index);
    cell.Set("secondIcon", offer.iconRight.empty() ? "" : stock.rightFolder + offer.iconRight);
    cell.Set("price", AssetSteps::Amount(offer.price)).Set("withinReach", IsWithinReach(model.ViewType, offer));
    cell.Set("condition", offer.condition / 100.0).Set("paint", offer.paint);
    ShowFacts(cell, CellOf(model.ViewType, offer));
    cell.Find("Buy")
        .SetName("Buy" + TovrennaUtilities::RemoveSpacesString(offer.title))
        .SetText(model.ViewType == ShopType::Houses ? "Inquire" : "Buy")
        .OnTap([this, index] { BuyBtnClicked(index); });
}

void ShopListView::BuyBtnClicked(int index)
{
    engine::Log(fmt::format("Buy btn index: {}", index));
    VibrationService::VibrateHaptic();
    SoundService::PlaySound(Sounds::Button);
    ShopPurchase::Offer(model.ViewType, stock.offers.at(index), [shop = Handle<ShopListView>(this)] {
        if (shop)
            shop->Owner().Destroy();
    });
}

void ShopListView::CloseBtnClicked()
{
    VibrationService::VibrateHaptic();
    MainScreenView::CloseButtonSoundPlay();
    CloseAndDestroyViewWithDelay();
}

} // namespace TOVRENNA_FILES::Scripts
