#include "engine/scene/world.h"
#include "scripts/details_actions/wording.h"
#include "scripts/property/shop/shop_list.h"
#include "tools/pilot/arranged_assets.h"
#include "tools/pilot/shortcut.h"

#include <algorithm>
#include <optional>

namespace TOVRENNA_FILES::Scripts {
namespace {

using pilot::Shortcut;
using pilot::Words;

// given funds-for TITLE CHANGE: a balance that differs by so much from that offer's price in the open shop.
const Shortcut Funds("funds-for", [](Words words) {
    const auto* shop = engine::World::Find<ShopListView>();
    if (!shop)
        throw std::runtime_error("no shop is open");
    const std::string& title = words.Text(0);
    std::optional<int64_t> price;
    if (const auto cell = std::ranges::find(shop->CellViews(), title, &ShopListView::CellView::title);
        cell != shop->CellViews().end())
        price = cell->value_06;
    for (const auto& boat : shop->BoatsToBeUsed())
        if (!price && MakeAndModel(*boat) == title)
            price = boat->Price();
    for (const auto& aircraft : shop->AircraftsToBeUsed())
        if (!price && MakeAndModel(*aircraft) == title)
            price = aircraft->Price();
    if (!price)
        throw std::runtime_error("the shop has no " + title);
    CharacterService::GET_MainCharacterData()->CharacterFinancesData()->SetBankBalance(*price +
                                                                                       std::stoll(words.Text(1)));
});

// given mortgage-left AMOUNT: what is still owed on every mortgaged home.
const Shortcut MortgageLeft("mortgage-left", [](Words words) {
    for (const auto& house : PlayerProperty().HousesDataList())
        if (house->PropertyOwner() == PropertyOwnerType::Mortgage)
            house->SetMortgageValueRemaining(std::stoll(words.Text(0)));
});

} // namespace
} // namespace TOVRENNA_FILES::Scripts
