#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "scripts/business/records/business_employee_data.h"
#include "scripts/foundation/common.h"

#include <array>
#include <cstdint>

namespace TOVRENNA_FILES::Scripts {

class PartnerInvestor;

// The software company's product grows level by level. Each level needs so many components of the first kinds of
// the product's own order of the eight kinds, and so many bugs fixed.
class BusinessLogic : public engine::Component {
public:
    // Raised when a level is complete: every employee at work stops the component in hand.
    static inline Event<> OnStopEmployeeWork;

    // The product of the company in play gets its order of the eight kinds once; an existing order stays.
    void GenerateProductComponentsTree(bool isSaved);

    // One finished component counted against the current level; the last one raises the level, draws the next
    // level's work, renews the reviews and shows the level-up card. A kind that the level does not need counts for
    // nothing.
    void TrackProductComponents(const SoftwareComponent& softwareComponent);

    // Levels, features and bugs move only through the tracking above; these do nothing.
    void IncreaseProductLevel() {}
    void AddFeatureToProduct(BusinessSoftwareComponentType) {}
    void RemoveBugFromProduct() {}
    void AddSoftwareComponent(const SoftwareComponent&) {}
};

// Holds nothing.
class BusinessSoftwareStructs {};

// The work of each level, drawn from a table of ranges.
class BusinessSoftwareComponentGenerator {
public:
    struct Row {
        int positions;
        std::array<int, 2> firstCount, otherCount, bugs;
    };
    static Row RowOf(int64_t levelNum);

    // Replaces the current requirements of the product in play with a fresh draw of that level's row; a product
    // without an order of kinds keeps what it had.
    void GenerateProductLevelSoftwareComponentsRequirements(int64_t levelNum, bool isSaved) const;
};

class BusinessLogicService {
public:
    // The owner's share left beside a partner's.
    int RecalculateShareInBusiness(int share1, int share2) const { return share1 - share2; }
    // A partner joins only through the founding screen's share field; this does nothing.
    void ProcessNewPartnerInvestor(const Ref<PartnerInvestor>&) const {}
};

// The software company's rules go by the business namespace too, as the office's other parts name them.
namespace Business {
using Scripts::BusinessLogic;
using Scripts::BusinessLogicService;
using Scripts::BusinessSoftwareComponentGenerator;
using Scripts::BusinessSoftwareStructs;
} // namespace Business

} // namespace TOVRENNA_FILES::Scripts
