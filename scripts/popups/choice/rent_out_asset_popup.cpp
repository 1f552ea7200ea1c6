#include "scripts/popups/choice/rent_out_asset_popup.h"

#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/pronoun_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/popups/choice/answer_popup_view.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

constexpr int MonthsOfRentInValue = 500;
constexpr int RentSpread = 500;
constexpr int MostCandidates = 4;

// A candidate's one line: "$1,000 - Smith family (2 adults, 1 kid)".
void ShowOffer(Widget row, const PropertyTenant& tenant)
{
    const auto counted = [](int count, bool isAdults) {
        return fmt::format("{} {}", count, PronounService::AdultsKidsSinglePlural(count, isAdults));
    };
    const auto rent = engine::FormatMoney(CharacterService::GET_MainCharacterData()->Currency(), tenant.RentPerMonth());
    row.SetText(fmt::format("{} - {} family ({}, {})", rent, tenant.LastName(), counted(tenant.AdultsNum(), true),
                            counted(tenant.KidsNum(), false)));
}

class RentOutAssetPopupView : public AnswerPopupView {
public:
    RentOutAssetPopupView(AssetOwnershipType ownershipType, Ref<HouseData> house,
                          RentOutAssetPopupController::Receiver onChosen)
        : ownershipType(ownershipType), house(std::move(house)), onChosen(std::move(onChosen))
    {}

private:
    void Awake() override
    {
        const bool isProperty = IsProperty();
        Present(
            {isProperty ? fmt::format("{}, house # {}", house->Title(), house->HouseNumber()) : Root().GetText("title"),
             "", "", "Rent Out"});
        TovrennaEventsDispatcher::RentOutAssetPopup_OnClose.Subscribe(*this, [this] { CloseBtnClicked(); });
        tenants = RentOutAssetPopupController::GenerateTenants(house ? house->ValuePrice() : 0);
        SetScrollView(tenants.size(), [this](Widget row, int index) { ShowOffer(row, *tenants.at(index)); });
    }

    // Every answer popup's main button comes here, Rent Out's too (RentOutBtnClicked).
    void MainBtnClicked() override
    {
        if (!Ticked())
            return Refuse("Choose Tenant", "Choose who will rent your property.");
        if (!IsProperty())
            return;
        Owner().Destroy();
        onChosen(tenants.at(*Ticked()));
    }

    bool IsProperty() const { return ownershipType == AssetOwnershipType::Property && house; }

    AssetOwnershipType ownershipType;
    Ref<HouseData> house;
    RentOutAssetPopupController::Receiver onChosen;
    std::vector<Ref<PropertyTenant>> tenants;
};

} // namespace

// The house and the receiver go straight to the view, with no model (RentOutAssetPopupModel).
void RentOutAssetPopupController::Open(AssetOwnershipType ownershipType, const Ref<HouseData>& house, Receiver onChosen)
{
    UIViewService::SpawnUIView<RentOutAssetPopupView>("Prefabs/UI/UIPopupPrefabs/RentOutAssetPopup", true,
                                                      ownershipType, house, std::move(onChosen));
}

std::vector<Ref<PropertyTenant>> RentOutAssetPopupController::GenerateTenants(int houseValue)
{
    const auto country = CharacterService::GET_MainCharacterData()->CharacterCountryData()->CountryCode();
    const auto [low, high] =
        ProbabilityAndRandomizerService::GetRandomRangeFromNumberAndGap(houseValue / MonthsOfRentInValue, RentSpread);

    // The bound is drawn anew before each family, so a long list is rare. Under a value of 125,000 the range reaches
    // nothing and below, and a rent of that kind would have the owner pay the family: the draw starts at 1 instead (a
    // plainly wrong result mended).
    std::vector<Ref<PropertyTenant>> tenants;
    while (std::ssize(tenants) < SharedRandom().Next(1, MostCandidates + 1)) {
        const std::string name = NationalityDataService::GenerateLastName(country);
        const int rent = SharedRandom().Next(std::max(1, low), std::max(2, high));
        const int adults = SharedRandom().Next(1, 3);
        const int kids = SharedRandom().Next(1, 3);
        tenants.push_back(New<PropertyTenant>(name, engine::NewGuid(), rent, adults, kids));
    }
    return tenants;
}

} // namespace TOVRENNA_FILES::Scripts
