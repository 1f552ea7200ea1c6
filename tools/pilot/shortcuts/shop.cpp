#include "engine/scene/world.h"
#include "scripts/property/shop/shop_list.h"
#include "tools/pilot/arranged_assets.h"
#include "tools/pilot/shortcut.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {
namespace {

using pilot::Shortcut;
using pilot::Words;

// given funds-for TITLE CHANGE: a balance that differs by so much from that offer's price in the open shop.
const Shortcut Funds("funds-for", [](Words words) {
    const auto* shop = engine::World::Find<ShopListView>();
    if (!shop)
        throw std::runtime_error("no shop is open");
    const auto& offers = shop->Stock().offers;
    const auto offer = std::ranges::find(offers, words.Text(0), &ShopOffer::title);
    if (offer == offers.end())
        throw std::runtime_error("the shop has no " + words.Text(0));
    CharacterService::GET_MainCharacterData()->CharacterFinancesData()->SetBankBalance(offer->price +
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
