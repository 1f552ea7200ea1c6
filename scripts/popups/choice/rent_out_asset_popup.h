#pragma once

#include "scripts/details_actions/change_ownership/asset_change_ownership_popup.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class HouseData;
class PropertyTenant;

// Offers the families who would rent a house, and hands over the one that the player picks.
class RentOutAssetPopupController {
public:
    using Receiver = std::function<void(const Ref<PropertyTenant>& tenant)>;

    // Only a property is rented out: for another kind of asset the list is offered, but the title stays the template's
    // and the rent-out button does nothing.
    static void Open(AssetOwnershipType ownershipType, const Ref<HouseData>& house, Receiver onChosen);

    // One to four families, who offer about a five-hundredth of the house's value a month.
    static std::vector<Ref<PropertyTenant>> GenerateTenants(int houseValue);
};

} // namespace TOVRENNA_FILES::Scripts
