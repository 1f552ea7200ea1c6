#pragma once

#include "scripts/business/products/business_product_structs_data.h"

namespace TOVRENNA_FILES::Scripts {

// A new company's checklist of first steps, and the actions that tick them off.
class BusinessMilestonesTutorial {
public:
    static std::string_view PrefixOf(BusinessQuestType type);

    // The five steps of every shop: a counter, a register, and the door.
    static void GenerateTutorialForBusiness(BusinessData& businessData);

    // The first product's own steps; later on only those that nothing has done already.
    static void LoadProductDataIntoQuest(const BusinessProductStruct& productStruct, bool isFirstTimeCreatingProduct);

    // Ticks off the first open step of the company in play that the report matches.
    static void CheckIfQuestIsDone(std::string_view checkUID, BusinessQuestType businessQuestType, bool isSaved);

private:
    // Appends the step itself, not a copy, so that companies given the same product share it.
    static void LoadBusinessQuest(const Ref<BusinessQuest>& bq, BusinessData& bd, bool isSaved);
};

} // namespace TOVRENNA_FILES::Scripts
