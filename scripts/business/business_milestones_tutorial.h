#pragma once

#include "scripts/business/products/business_product_structs_data.h"

namespace TOVRENNA_FILES::Scripts {

// A new company's checklist of first steps, and the actions that tick them off. It holds nothing of its own: each use
// makes one, as BusinessMilestonesTutorial().CheckIfQuestIsDone(...).
class BusinessMilestonesTutorial {
public:
    static std::string_view PrefixOf(BusinessQuestType type);

    // The five steps of every shop: a counter, a register, and the door.
    void GenerateTutorialForBusiness(BusinessData& businessData) const;

    // The first product's own steps; later on only those that nothing has done already.
    void LoadProductDataIntoQuest(const BusinessProductStruct& productStruct, bool isFirstTimeCreatingProduct) const;

    // Ticks off the first open step of the company in play that the report matches.
    void CheckIfQuestIsDone(std::string_view checkUID, BusinessQuestType businessQuestType, bool isSaved) const;

private:
    // Appends the step itself, not a copy, so that companies given the same product share it.
    void LoadBusinessQuest(const Ref<BusinessQuest>& bq, BusinessData& bd, bool isSaved) const;
};

} // namespace TOVRENNA_FILES::Scripts
