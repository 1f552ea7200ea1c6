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

// What a card says of an offer besides its title and price: one line, and some short facts.
struct ShopCardFacts {
    PopupLine summary;
    std::vector<PopupLine> facts;
    bool showsCondition = false;
};

namespace {

constexpr int FactsOnACard = 4;
constexpr const char* OfficeExteriorFolder = "Icons/BusinessIcons/Offices/Exterior/";
constexpr const char* OfficeInteriorFolder = "Icons/BusinessIcons/Offices/Interior/";

PopupLine Maintenance(const ShopOffer& offer)
{
    return {"Maintenance:", AssetSteps::Amount(offer.upkeep) + " p/mo"};
}

ShopCardFacts VehicleCell(const ShopOffer& offer, std::string_view speedUnit)
{
    return {{"Type:", offer.description},
            {{"Age:", std::to_string(offer.age)},
             {"Condition:", fmt::format("Used ({}%)", offer.condition)},
             {"Top Speed:", fmt::format("{} {}", offer.topSpeed, speedUnit)},
             Maintenance(offer)},
            true};
}

ShopCardFacts HouseCell(const ShopOffer& offer)
{
    return {{"Description:", offer.description},
            {{"Age:", fmt::format("{} years", offer.age)},
             {"House Number:", std::to_string(offer.houseNumber)},
             {"Condition:", fmt::format("{}%", offer.condition)},
             Maintenance(offer)},
            true};
}

ShopCardFacts CarCell(const ShopOffer& offer)
{
    return VehicleCell(offer, "MPH");
}

ShopCardFacts BoatCell(const ShopOffer& offer)
{
    return VehicleCell(offer, "knots");
}

ShopCardFacts AircraftCell(const ShopOffer& offer)
{
    return VehicleCell(offer, "MPH");
}

ShopCardFacts PetCell(const ShopOffer& offer)
{
    return {{"Pet Type:", offer.categoryItem},
            {{"Age:", std::to_string(offer.age)}, {"Gender:", offer.isMale ? "Male" : "Female"}}};
}

ShopCardFacts ClothesCell(const ShopOffer& offer)
{
    return {{"Category Item:", offer.categoryItem}};
}

// Weapons and items.
ShopCardFacts GoodsCell(const ShopOffer& offer)
{
    return {{"Description:", offer.description}};
}

// A business item says what it is and what it costs, and nothing more.
ShopCardFacts BusinessItemCell(const ShopOffer& offer)
{
    return {{"Description:", offer.description}};
}

// Every fact is written, the unused ones blank, so a card bound again shows nothing of its last offer.
void ShowFacts(Widget cell, const ShopCardFacts& view)
{
    cell.Set("summaryLabel", view.summary.title).Set("summary", view.summary.value);
    for (int index = 0; index < FactsOnACard; ++index) {
        const PopupLine fact = index < engine::Count(view.facts) ? view.facts[index] : PopupLine{};
        cell.Find(fmt::format("Fact{}", index)).Set("label", fact.title).SetText(fact.value);
    }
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
    SetupCells();
    SetupBankAccountView();
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });
}

// A kind of shop that sells nothing lists nothing.
void ShopListView::SetupCells()
{
    switch (model.ViewType) {
    case ShopType::Cars: return SetupCarShopCells();
    case ShopType::Boats: return SetupBoatsShopCells();
    case ShopType::Aircrafts: return SetupAircraftsShopCells();
    case ShopType::Weapons: return SetupWeaponsShopCells();
    case ShopType::Items: return SetupItemsShopCells();
    case ShopType::Clothes: return SetupClothesShopCells();
    case ShopType::Cats: return SetupCatsShopCells();
    case ShopType::FarmAnimals: return SetupFarmAnimalsShopCells();
    case ShopType::Dogs: return SetupDogsShopCells();
    case ShopType::Houses: return SetupHousesShopCells();
    default: return BuildCells(GoodsCell, "Buy");
    }
}

void ShopListView::SetupCarShopCells()
{
    BuildCells(CarCell, "Buy");
}

void ShopListView::SetupBoatsShopCells()
{
    BuildCells(BoatCell, "Buy");
}

void ShopListView::SetupAircraftsShopCells()
{
    BuildCells(AircraftCell, "Buy");
}

void ShopListView::SetupWeaponsShopCells()
{
    BuildCells(GoodsCell, "Buy");
}

void ShopListView::SetupItemsShopCells()
{
    BuildCells(GoodsCell, "Buy");
}

void ShopListView::SetupClothesShopCells()
{
    BuildCells(ClothesCell, "Buy");
}

void ShopListView::SetupCatsShopCells()
{
    BuildCells(PetCell, "Buy");
}

void ShopListView::SetupFarmAnimalsShopCells()
{
    BuildCells(PetCell, "Buy");
}

void ShopListView::SetupDogsShopCells()
{
    BuildCells(PetCell, "Buy");
}

void ShopListView::SetupHousesShopCells()
{
    BuildCells(HouseCell, "Inquire");
}

// Homes and vehicles show their condition in a wide shop window; smaller goods a picture beside their name.
void ShopListView::BuildCells(CardOf card, const char* buyLabel)
{
    Root().Set("showcased", !stock.offers.empty() && card(stock.offers.front()).showsCondition);
    Find("Offers").SetRows(engine::Count(stock.offers), [this, card, buyLabel](Widget cell, int index) {
        const ShopOffer& offer = stock.offers.at(index);
        FillCell(cell, index, stock.leftFolder + offer.iconLeft,
                 offer.iconRight.empty() ? "" : stock.rightFolder + offer.iconRight, card(offer))
            .SetText(buyLabel);
    });
}

void ShopListView::SetupShopCells_BusinessItems()
{
    Root().Set("showcased", false);
    Find("Offers").SetRows(engine::Count(stock.offers), [this](Widget cell, int index) {
        // The picture's path is whole: business items keep theirs in no folder of the shop's.
        const ShopOffer& offer = stock.offers.at(index);
        if (index == 0)
            engine::Log("_cellViews[i].iconLeft: " + offer.iconLeft);
        FillCell(cell, index, offer.iconLeft, "", BusinessItemCell(offer));
    });
}

void ShopListView::SetupOfficesShopCells()
{
    Root().Set("showcased", true);
    Find("Offers").SetRows(engine::Count(stock.offers), [this](Widget cell, int index) {
        const ShopOffer& offer = stock.offers.at(index);
        FillCell(cell, index, OfficeExteriorFolder + offer.iconLeft, OfficeInteriorFolder + offer.iconRight,
                 HouseCell(offer))
            .SetText("Inquire");
    });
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

Widget ShopListView::FillCell(Widget cell, int index, const std::string& leftPicture, const std::string& rightPicture,
                              const ShopCardFacts& view)
{
    const ShopOffer& offer = stock.offers.at(index);
    cell.SetText(offer.title).SetImage(leftPicture).Set("place", index).Set("secondIcon", rightPicture);
    cell.Set("price", AssetSteps::Amount(offer.price)).Set("withinReach", IsWithinReach(model.ViewType, offer));
    cell.Set("condition", offer.condition / 100.0).Set("paint", offer.paint);
    ShowFacts(cell, view);
    return cell.Find("Buy").SetName("Buy" + TovrennaUtilities::RemoveSpacesString(offer.title)).OnTap([this, index] {
        BuyBtnClicked(index);
    });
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
    if (MainScreenView::Instance())
        MainScreenView::CloseButtonSoundPlay();
    UIViewService::DecreaseViewSortOrderIndex();
    CloseAndDestroyViewWithDelay();
}

void ShopListView::ShowShare()
{
    VibrationService::VibrateHaptic();
    if (MainScreenView::Instance())
        SharingService::SharePicture();
}

} // namespace TOVRENNA_FILES::Scripts
