#pragma once

#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class HouseData;
class PropertyTenant;

// Offers the families who would rent a house, and hands over the one that the player picks.
class RentOutAssetPopupController {
public:
    using Receiver = std::function<void(const Ref<PropertyTenant>& tenant)>;

    static void Open(const Ref<HouseData>& house, Receiver onChosen);

    // One to four families, who offer about a five-hundredth of the house's value a month.
    static std::vector<Ref<PropertyTenant>> GenerateTenants(int houseValue);
};

} // namespace TOVRENNA_FILES::Scripts
