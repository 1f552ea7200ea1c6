#include "scripts/property/shop/shop_list.h"

#include "engine/audio/audio_source.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/run_wide.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/details_actions/wording.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/interactions/dispatch/interaction_rows.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/property/asset_steps.h"
#include "scripts/property/shop/shop_cell.h"

#include <fmt/core.h>
#include <type_traits>

namespace TOVRENNA_FILES::Scripts {

// What a card shows of an offer.
struct ShopCardFacts {
    std::string title;
    int64_t price = 0;
    PopupLine summary;
    std::vector<PopupLine> facts;
    bool showsCondition = false;
    std::string paint; // "#RRGGBB", a car's alone

    // How tall the card stands at least; 0 leaves it as tall as what it holds.
    int height = 0;
};

namespace {

using CellView = ShopListView::CellView;

constexpr int FactsOnACard = 4;
// Weapons, items, clothes and a business's goods stand in cards of one height, which a long description may stretch:
// no text is cut.
constexpr int SmallGoodsHeight = 165;
// A pet's card stands 190 tall, and grows like the others rather than cut what it says.
constexpr int PetHeight = 190;
constexpr const char* OfficeExteriorFolder = "Icons/BusinessIcons/Offices/Exterior/";
constexpr const char* OfficeInteriorFolder = "Icons/BusinessIcons/Offices/Interior/";

PopupLine Maintenance(int upkeep)
{
    return {"Maintenance:", AssetSteps::Amount(upkeep) + " p/mo"};
}

std::vector<PopupLine> VehicleFacts(int age, int condition, int topSpeed, std::string_view speedUnit, int upkeep)
{
    return {{"Age:", std::to_string(age)},
            {"Condition:", fmt::format("Used ({}%)", condition)},
            {"Top Speed:", fmt::format("{} {}", topSpeed, speedUnit)},
            Maintenance(upkeep)};
}

ShopCardFacts CarCell(const CellView& cell)
{
    return {.title = cell.title,
            .price = cell.value_06,
            .summary = {"Type:", cell.value_01},
            .facts = VehicleFacts(cell.value_02, cell.value_03, cell.value_04, "MPH", cell.value_05),
            .showsCondition = true};
}

// A boat or an aircraft goes by its make and model, and its type says what sort it is.
ShopCardFacts CraftCell(const TransportAsset& craft, int topSpeed, std::string_view speedUnit)
{
    return {.title = MakeAndModel(craft),
            .price = craft.Price(),
            .summary = {"Type:", fmt::format("{} ({})", craft.Title(), craft.CategoryItem())},
            .facts = VehicleFacts(craft.Age(), craft.Condition(), topSpeed, speedUnit, craft.MaintenanceCost()),
            .showsCondition = true};
}

ShopCardFacts HouseCell(const CellView& cell)
{
    return {.title = cell.title,
            .price = cell.value_06,
            .summary = {"Description:", cell.categoryItem},
            .facts = {{"Age:", fmt::format("{} years", cell.value_02)},
                      {"House Number:", cell.value_01},
                      {"Condition:", fmt::format("{}%", cell.value_03)},
                      Maintenance(cell.value_05)},
            .showsCondition = true};
}

ShopCardFacts PetCell(const CellView& cell)
{
    return {.title = cell.title,
            .price = cell.value_06,
            .summary = {"Pet Type:", cell.categoryItem},
            .facts = {{"Age:", std::to_string(cell.value_02)}, {"Gender:", cell.value_01}},
            .height = PetHeight};
}

ShopCardFacts ClothesCell(const CellView& cell)
{
    return {.title = cell.title,
            .price = cell.value_06,
            .summary = {"Category Item:", cell.categoryItem},
            .height = SmallGoodsHeight};
}

// Weapons and items; a business item says what it is and what it costs, and nothing more.
ShopCardFacts GoodsCell(const CellView& cell)
{
    return {.title = cell.title,
            .price = cell.value_06,
            .summary = {"Description:", cell.value_01},
            .height = SmallGoodsHeight};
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
    ShopListView::_viewController() = *this;
    UIViewService::SpawnUIView<ShopListView>(Model.ViewPrefabPath, true);
}

std::optional<ShopListController>& ShopListView::_viewController()
{
    return engine::RunWide<std::optional<ShopListController>>();
}

void ShopListView::SetViewController(const ShopListController& controller)
{
    _viewController() = controller;
}

void ShopListView::Awake()
{
    BaseInitialize();
    mainTitleTxt = Root();
    scrollViewPanel = Find("Offers");
    // The spawner has given the canvas the views' stacking order, the counter it raised for this screen, as it placed
    // it, and then brought it over every screen open before it: set again here, the order would sink the shop back
    // beneath a view that stands above the counter.
    canvas = &GetCanvas();
    mainPrefabContainer = Owner();
    bankAccountTxt = Find("BankAccount");
    // The button sound of a purchase comes from the shop's own object, whose audio source holds it: the template is
    // layout alone, so the screen gives its object that source as it is made.
    Owner().Add<engine::AudioSource>(SoundService::FindClip(Sounds::Button));
    _mainScreenView = MainScreenView::Instance();
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });
}

void ShopListView::Start()
{
    SetupView();
    InitCells();
    SetupCells();
    SetupBankAccountView();
    _characterPropertyData = AssetSteps::Player()->CharacterPropertyData();
    _inventoryData = AssetSteps::Player()->CharacterInventoryData();
}

// A kind without a title of its own, and clothes of no rail, keep the template's.
void ShopListView::SetupView()
{
    using enum InteractionType;
    const char* title = nullptr;
    switch (Model().ViewType) {
    case ShopType::Cars: title = "Shop Cars"; break;
    case ShopType::Boats: title = "Shop Boats"; break;
    // "Aircraft", where the title had the slip "Aircrafts".
    case ShopType::Aircrafts: title = "Shop Aircraft"; break;
    case ShopType::Weapons: title = "Shop Weapons"; break;
    case ShopType::Items: title = "Shop Items"; break;
    case ShopType::Cats: title = "Shop Pet Cats"; break;
    case ShopType::FarmAnimals: title = "Shop Farm Animals"; break;
    case ShopType::Dogs: title = "Shop Pet Dogs"; break;
    case ShopType::Houses: title = "Shop Property"; break;
    case ShopType::Clothes:
        switch (Model().InteractType) {
        case ShopClothesMenu_Accessories: title = "Shop Accessories"; break;
        case ShopClothesMenu_Hats: title = "Shop Hats"; break;
        case ShopClothesMenu_Pants: title = "Shop Pants"; break;
        case ShopClothesMenu_Shirts: title = "Shop Tops"; break;
        case ShopClothesMenu_Shoes: title = "Shop Shoes"; break;
        default: break;
        }
        break;
    default: break;
    }
    if (title)
        mainTitleTxt.Set("title", title);
}

// A kind of shop that sells nothing has no builder, and lists nothing.
void ShopListView::SetupCells()
{
    switch (Model().ViewType) {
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
    default: return;
    }
}

void ShopListView::SetupCarShopCells()
{
    BuildCells(CarCell, nullptr, "Icons/CarIcons/", "Icons/CarIcons/");
}

void ShopListView::SetupBoatsShopCells()
{
    BuildCraftCells(_boatsToBeUsed, "knots", "Icons/Boats/");
}

void ShopListView::SetupAircraftsShopCells()
{
    BuildCraftCells(_aircraftsToBeUsed, "MPH", "Icons/Aircrafts/");
}

void ShopListView::SetupWeaponsShopCells()
{
    BuildCells(GoodsCell, nullptr, "Icons/WeaponIcons/");
}

void ShopListView::SetupItemsShopCells()
{
    BuildCells(GoodsCell, nullptr, "Icons/Items/");
}

void ShopListView::SetupClothesShopCells()
{
    BuildCells(ClothesCell, nullptr, ClothesPictureFolder());
}

std::string ShopListView::ClothesPictureFolder() const
{
    return "Icons/CharacterVisualIcons/" + _genderString + "/" + _clothesFolderPath + "/";
}

void ShopListView::SetupCatsShopCells()
{
    BuildCells(PetCell, nullptr, "Icons/Pets/Cats/");
}

void ShopListView::SetupFarmAnimalsShopCells()
{
    BuildCells(PetCell, nullptr, "Icons/Pets/FarmAnimals/");
}

void ShopListView::SetupDogsShopCells()
{
    BuildCells(PetCell, nullptr, "Icons/Pets/Dogs/");
}

void ShopListView::SetupHousesShopCells()
{
    BuildCells(HouseCell, "Inquire", "Icons/Houses/HousesShopExteriorIcons/", "Icons/Houses/HousesShopInteriorIcons/");
}

// Homes and vehicles stand in a wide shop window; smaller goods show a picture beside their name. One card template
// serves every shop.
// Only a home's button is labelled "Inquire"; every other keeps the template's own label.
// The cards are the kit's list rows, one bound to each offer, with the offer's place for its button, as the copies of
// a template cell would be: the kit's list makes the rows in sight and binds each as it comes into view, where the
// engine copied the cell once per offer, and it holds no authored row of its own, so a shop without offers shows its
// frame and no card with a button that buys nothing.
void ShopListView::BuildCells(CardOf card, const char* buyLabel, const std::string& leftFolder,
                              const std::string& rightFolder)
{
    Root().Set("showcased", !_cellViews.empty() && card(_cellViews.front()).showsCondition);
    scrollViewPanel.SetRows(
        engine::Count(_cellViews), [this, card, buyLabel, leftFolder, rightFolder](Widget cell, int index) {
            const CellView& offer = _cellViews.at(index);
            ShopCardFacts facts = card(offer);
            // A car's front picture is drawn as the car itself, from the side in its catalogue paint
            // and body: the picture table gives a car's front only a car, van or bus glyph in that
            // paint, and the repository holds no drawn art, so the drawing stands in for the
            // picture; the rear picture stays beside it.
            if (const auto paint = carPaints.find(offer.title); paint != carPaints.end())
                facts.paint = paint->second;
            const Widget button = FillCell(cell, index, false, leftFolder + offer.iconLeft,
                                           offer.iconRight.empty() ? "" : rightFolder + offer.iconRight, facts);
            if (buyLabel)
                button.SetText(buyLabel);
        });
}

template <class Craft>
void ShopListView::BuildCraftCells(const std::vector<Ref<Craft>>& crafts, std::string_view speedUnit,
                                   const char* folder)
{
    Root().Set("showcased", !crafts.empty());
    scrollViewPanel.SetRows(engine::Count(crafts), [this, &crafts, speedUnit, folder](Widget cell, int index) {
        const Craft& craft = *crafts.at(index);
        int topSpeed = 0;
        if constexpr (std::is_same_v<Craft, Boat>)
            topSpeed = craft.MaxSpeedKnots();
        else
            topSpeed = craft.TopSpeed();
        FillCell(cell, index, true, folder + craft.IconPath(), "", CraftCell(craft, topSpeed, speedUnit));
    });
}

void ShopListView::SetupShopCells_BusinessItems()
{
    Root().Set("showcased", false);
    scrollViewPanel.SetRows(engine::Count(_cellViews), [this](Widget cell, int index) {
        // The picture's path is whole: business items keep theirs in no folder of the shop's.
        const CellView& offer = _cellViews.at(index);
        if (index == 0)
            engine::Log("_cellViews[i].iconLeft: " + offer.iconLeft);
        FillCell(cell, index, false, offer.iconLeft, "", GoodsCell(offer));
    });
}

void ShopListView::SetupOfficesShopCells()
{
    Root().Set("showcased", true);
    scrollViewPanel.SetRows(engine::Count(_cellViews), [this](Widget cell, int index) {
        const CellView& offer = _cellViews.at(index);
        FillCell(cell, index, false, OfficeExteriorFolder + offer.iconLeft, OfficeInteriorFolder + offer.iconRight,
                 HouseCell(offer))
            .SetText("Inquire");
    });
}

void ShopListView::SetupBankAccountView() const
{
    using namespace SharedConstants::Colors;
    const int64_t balance = Balance();
    // The sign's colour is the pill's behind the amount, whose text takes the ink that reads on it: the amount itself
    // in white would vanish on the light theme's white header, and a balance of nought could not be read there, a
    // plainly wrong result mended.
    bankAccountTxt.SetText(AssetSteps::Amount(balance))
        .SetColor(balance < 0   ? AppColorRed
                  : balance > 0 ? AppColorGreen
                                : engine::Color{1, 1, 1});
}

Widget ShopListView::FillCell(Widget cell, int index, bool isBoatOrAircraft, const std::string& leftPicture,
                              const std::string& rightPicture, const ShopCardFacts& card)
{
    // The pictures are resource paths, which the cell shows by itself: no sprite is loaded into an image here.
    cell.SetText(card.title).SetImage(leftPicture).Set("place", index).Set("secondIcon", rightPicture);
    cell.Set("price", AssetSteps::Amount(card.price));
    cell.Set("paint", card.paint).Set("minimumHeight", card.height);
    ShowFacts(cell, card);
    return cell.Find("Buy")
        .SetName("Buy" + TovrennaUtilities::RemoveSpacesString(card.title))
        .OnTap([this, index, isBoatOrAircraft] { BuyBtnClicked(index, isBoatOrAircraft); });
}

// The shop goes at once, without the fade of the other screens.
void ShopListView::CloseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    if (_mainScreenView)
        MainScreenView::CloseButtonSoundPlay();
    UIViewService::DecreaseViewSortOrderIndex();
    mainPrefabContainer->Destroy();
}

// The share captures the screen as it stands and shares that picture once it is written. Shared at once, before the
// capture, it would be the picture a share before it took, or none at the first share: a plainly wrong picture,
// mended by waiting for the capture. The main screen's screenshot manager still receives the capture first.
void ShopListView::ShowShare()
{
    VibrationService::Instance().VibrateHaptic();
    if (_mainScreenView)
        SharingService::SharePicture();
}

} // namespace TOVRENNA_FILES::Scripts
