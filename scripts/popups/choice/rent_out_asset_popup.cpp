#include "scripts/popups/choice/rent_out_asset_popup.h"

#include "engine/core/lists.h"
#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/pronoun_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/property/house/interaction_house_asset_service.h"
#include "scripts/property/records/property_data.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

constexpr int MonthsOfRentInValue = 500;
constexpr int RentSpread = 500;
constexpr int MostCandidates = 4;
constexpr std::string_view IdentityMarker = "IDENTITY:";

// "$1,000 - Smith family (2 adults, 1 kid)", then the marker and the family's identity, which the player never sees.
std::string TextOf(const PropertyTenant& tenant)
{
    const auto counted = [](int count, bool isAdults) {
        return fmt::format("{} {}", count, PronounService().AdultsKidsSinglePlural(count, isAdults));
    };
    const auto rent = engine::FormatMoney(CharacterService::GET_MainCharacterData()->Currency(), tenant.RentPerMonth());
    return fmt::format("{} - {} family ({}, {}){}{}", rent, tenant.LastName(), counted(tenant.AdultsNum(), true),
                       counted(tenant.KidsNum(), false), IdentityMarker, tenant.UID());
}

} // namespace

RentOutAssetPopupModel::RentOutAssetPopupModel(AssetOwnershipType ownershipType, Ref<HouseData> houseAssetData)
    : OwnershipType(ownershipType), HouseAssetData(std::move(houseAssetData))
{}

RentOutAssetPopupController::RentOutAssetPopupController(AssetOwnershipType assetOwnershipType,
                                                         Ref<HouseData> houseData)
    : Model(assetOwnershipType, std::move(houseData))
{}

// The view is handed its controller as it is made, as every screen of ours is, in place of a class-wide slot that the
// view reads when it starts (_viewController).
void RentOutAssetPopupController::SetupControllerAndSpawnView() const
{
    UIViewService::SpawnUIView<RentOutAssetPopupView>(Model.ViewPrefabPath, true, *this);
}

void RentOutAssetPopupView::Start()
{
    const RentOutAssetPopupModel& model = _viewController.Model;
    const auto& house = model.HouseAssetData;
    const bool isProperty = model.OwnershipType == AssetOwnershipType::Property && house;
    titleTxt = Root();
    mainBtn = Find("Confirm");
    scrollViewPanel = Find("Options");
    mainPrefabContainer = &Owner();
    Present(
        {isProperty ? fmt::format("{}, house # {}", house->Title(), house->HouseNumber()) : titleTxt.GetText("title"),
         "", "", "Rent Out"});
    Find("Close").OnTap([this] { CloseAndDestroy(); });
    GenerateTenants();
    SetScrollView();
}

// Heard only while the popup is open.
void RentOutAssetPopupView::OnEnable()
{
    TovrennaEventsDispatcher::RentOutAssetPopup_OnClose.Subscribe(WhileEnabled(), [this] { CloseAndDestroy(); });
}

void RentOutAssetPopupView::GenerateTenants()
{
    const auto& house = _viewController.Model.HouseAssetData;
    const auto country = CharacterService::GET_MainCharacterData()->CharacterCountryData()->CountryCode();
    const auto [low, high] = ProbabilityAndRandomizerService().GetRandomRangeFromNumberAndGap(
        (house ? house->ValuePrice() : 0) / MonthsOfRentInValue, RentSpread);

    // The bound is drawn anew before each family, so a long list is rare. Under a value of 125,000 the range reaches
    // nothing and below, and a rent of that kind would have the owner pay the family: the draw starts at 1 instead (a
    // plainly wrong result mended).
    while (std::ssize(_tenantsUsed) < SharedRandom().Next(1, MostCandidates + 1)) {
        const std::string name = NationalityDataService().GenerateLastName(country);
        const std::string uid = engine::NewGuid();
        const int rent = SharedRandom().Next(std::max(1, low), std::max(2, high));
        const int adults = SharedRandom().Next(1, 3);
        const int kids = SharedRandom().Next(1, 3);
        _tenantsUsed.push_back(New<PropertyTenant>(name, uid, rent, adults, kids));
        _charactersDataTexts.push_back(TextOf(*_tenantsUsed.back()));
    }
}

// A row of our kit draws its own tick mark from whether it is selected, so the view keeps the ticked row in place of
// a list of tick images (_ticksImages), and each row is bound selected or not.
void RentOutAssetPopupView::SetScrollView()
{
    scrollViewPanel.SetRows(engine::Count(_charactersDataTexts), [this](Widget row, int index) {
        const std::string& text = _charactersDataTexts.at(index);
        const size_t marker = text.find(IdentityMarker);
        row.SetText(marker == std::string::npos ? "" : text.substr(0, marker))
            .SetSelected(_tickedIndex == index)
            .OnTap([this, index] { CellClicked(index, _charactersDataTexts); });
    });
}

void RentOutAssetPopupView::CellClicked(int index, const std::vector<std::string>& data)
{
    _tickedIndex = index;
    _scrollViewText = data.at(index);
    scrollViewPanel.RefreshRows();
}

// The haptic tap comes first, from the button itself. The house service closes the popup once the house is let.
void RentOutAssetPopupView::RentOutBtnClicked()
{
    if (_scrollViewText.empty())
        return Refuse("Choose Tenant", "Choose who will rent your property.");
    const RentOutAssetPopupModel& model = _viewController.Model;
    const size_t marker = _scrollViewText.find(IdentityMarker);
    const std::string id = marker == std::string::npos ? "" : _scrollViewText.substr(marker + IdentityMarker.size());
    const std::vector<Ref<PropertyTenant>> tenants = _tenantsUsed;
    for (const auto& tenant : tenants)
        if (engine::Contains(tenant->UID(), id) && model.OwnershipType == AssetOwnershipType::Property &&
            model.HouseAssetData)
            InteractionHouseAssetService().ExecuteInteraction_HouseAsset_RentOutProperty(model.HouseAssetData, tenant,
                                                                                         &Owner());
}

} // namespace TOVRENNA_FILES::Scripts
