/*
 * Draws the work for each level of a software product and counts finished components against it. A
 * shuffled order of eight kinds is stored once; the generator takes kinds from its front, as many
 * as the level's table row says, and gives each a random count, with bugs added. Tracking lowers
 * those counts, drops finished entries and, once the list is empty, raises the level and calls the
 * generator again. The order must exist before requirements can be drawn, and without a current
 * company these steps do nothing.
 */
#include "scripts/business/software/business_logic.h"

#include "engine/scene/world.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/interaction_business_service.h"
#include "scripts/business/records/business_data.h"
#include "scripts/business/screens/product_screens.h"
#include "scripts/business/software/business_product_requirements_hud.h"
#include "scripts/character/character_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {

void BusinessLogic::GenerateProductComponentsTree(bool isSaved)
{
    using enum BusinessSoftwareComponentType;
    const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
    if (!business || business->ProductData()->BusinessProductComponentsTree())
        return;
    auto& random = ProbabilityAndRandomizerService::RandomizerRandom();
    std::vector<std::pair<int, BusinessSoftwareComponentType>> drawn;
    // Each kind gets a random key, and sorting by key shuffles them: with keys 40, 7 and 19,
    // UIUXDesign, Backend and Network come out as Backend, Network, UIUXDesign. The stable sort
    // keeps kinds with equal keys in the order listed here. Bugs is left out because the generator
    // adds it to each level itself.
    for (const auto kind : {UIUXDesign, Backend, Network, Database, Memory, AI, Cloud, Algorithms})
        drawn.emplace_back(random.Next(), kind);
    std::ranges::stable_sort(drawn, {}, &std::pair<int, BusinessSoftwareComponentType>::first);
    auto tree = New<BusinessProductComponentsTree>();
    tree->SetChosenComponent_1(drawn[0].second);
    tree->SetChosenComponent_2(drawn[1].second);
    tree->SetChosenComponent_3(drawn[2].second);
    tree->SetChosenComponent_4(drawn[3].second);
    tree->SetChosenComponent_5(drawn[4].second);
    tree->SetChosenComponent_6(drawn[5].second);
    tree->SetChosenComponent_7(drawn[6].second);
    tree->SetChosenComponent_8(drawn[7].second);
    business->ProductData()->SetBusinessProductComponentsTree(tree);
    if (isSaved)
        CharacterService().SaveMainCharacterDataToFile();
}

void BusinessLogic::TrackProductComponents(const SoftwareComponent& softwareComponent)
{
    const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
    if (!business)
        return;
    ProductInfo& product = *business->ProductData();
    // With an empty list the check after the loop would pass and raise the level for no work.
    if (product.CurrentProductLevelSoftwareComponentsRequirements().empty())
        return;
    BusinessProductRequirementsHUD* panel = engine::World::Find<BusinessProductRequirementsHUD>();
    // The loop walks a copy because its body replaces the stored list, which would invalidate the
    // iteration. The copy refers to the same entries, so a decrement here also shows in the
    // product.
    for (const auto& requirement : std::vector(product.CurrentProductLevelSoftwareComponentsRequirements())) {
        if (requirement->SoftwareComponent()->Type() != softwareComponent.Type())
            continue;
        // The count drops before the panel is called, since the panel displays whatever count the
        // entry then holds.
        requirement->DecrementSoftwareComponentCountNum();
        if (panel)
            panel->FinishComponentAndPop(*requirement);
        auto open = product.CurrentProductLevelSoftwareComponentsRequirements();
        std::erase_if(open, [](const auto& entry) { return entry->SoftwareComponentCountNum() < 1; });
        product.SetCurrentProductLevelSoftwareComponentsRequirements(std::move(open));
    }
    CharacterService().SaveMainCharacterDataToFile();
    // A component that matched no entry also ends here, with the list as it was.
    if (!product.CurrentProductLevelSoftwareComponentsRequirements().empty())
        return;
    OnStopEmployeeWork.Raise();
    product.SetProductLevel(product.ProductLevel() + 1);
    InteractionBusinessService().GenerateProductReviews();
    // The level is already raised, so this draws for the new one. Passing true saves the new level
    // and its list; the save above ran before either existed.
    BusinessSoftwareComponentGenerator{}.GenerateProductLevelSoftwareComponentsRequirements(product.ProductLevel(),
                                                                                            true);
    BusinessProductLevelUpPopupController{}.SetupControllerAndSpawnView();
    // The panel is looked up again after the level-up popup is spawned, and the display is skipped
    // if there is none.
    if ((panel = engine::World::Find<BusinessProductRequirementsHUD>()))
        panel->LoadAndShowIconsProduct();
}

// Levels 1 to 21, then one row for every level beyond.
BusinessSoftwareComponentGenerator::Row BusinessSoftwareComponentGenerator::RowOf(int64_t levelNum)
{
    static constexpr Row Rows[] = {
        {2, {1, 1}, {1, 2}, {1, 2}},       {2, {2, 3}, {2, 3}, {1, 5}},       {3, {2, 3}, {2, 3}, {3, 7}},
        {3, {2, 4}, {2, 3}, {3, 9}},       {3, {3, 4}, {3, 4}, {5, 9}},       {3, {5, 6}, {5, 6}, {5, 14}},
        {3, {5, 8}, {5, 8}, {9, 14}},      {3, {7, 10}, {7, 10}, {10, 19}},   {3, {9, 11}, {9, 11}, {15, 24}},
        {4, {9, 11}, {9, 11}, {15, 29}},   {4, {10, 14}, {10, 14}, {20, 34}}, {4, {12, 14}, {12, 14}, {20, 39}},
        {4, {15, 17}, {15, 17}, {25, 39}}, {4, {18, 20}, {18, 20}, {30, 44}}, {5, {18, 20}, {18, 20}, {35, 49}},
        {5, {20, 24}, {20, 24}, {40, 54}}, {5, {23, 24}, {23, 24}, {45, 59}}, {5, {25, 27}, {25, 27}, {50, 64}},
        {5, {28, 30}, {28, 30}, {55, 69}}, {6, {28, 30}, {28, 30}, {60, 74}}, {6, {30, 33}, {30, 33}, {65, 79}},
    };
    // Level 4 reads Rows[3]: three kinds, 2 to 4 of the first, 2 to 3 of the other two, and 3 to 9
    // bugs. Level 21 reads the last row, and 22 falls through.
    if (levelNum >= 1 && levelNum <= static_cast<int64_t>(std::size(Rows)))
        return Rows[levelNum - 1];
    // Eight positions use the whole order. A larger number here or in the table would make the
    // generator read past its array of kinds.
    return {8, {30, 49}, {30, 49}, {70, 100}};
}

void BusinessSoftwareComponentGenerator::GenerateProductLevelSoftwareComponentsRequirements(int64_t levelNum,
                                                                                            bool isSaved) const
{
    using Kind = BusinessSoftwareComponentType;
    const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
    const auto tree = business ? business->ProductData()->BusinessProductComponentsTree() : nullptr;
    if (!tree)
        return;
    const Kind order[] = {tree->ChosenComponent_1(), tree->ChosenComponent_2(), tree->ChosenComponent_3(),
                          tree->ChosenComponent_4(), tree->ChosenComponent_5(), tree->ChosenComponent_6(),
                          tree->ChosenComponent_7(), tree->ChosenComponent_8()};
    const Row row = RowOf(levelNum);
    auto& random = ProbabilityAndRandomizerService::RandomizerRandom();
    const auto requirement = [&](Kind kind, std::array<int, 2> range) {
        auto entry = New<BusinessProductLevelRequirement>();
        entry->SoftwareComponent()->SetType(kind);
        entry->SoftwareComponent()->SetIconPath(BusinessDataService().SetIconPathForSoftwareComponent(kind));
        // The upper argument is one above the row's maximum, so a range of {1, 5} is drawn with
        // Next(1, 6).
        entry->SetSoftwareComponentCountNum(random.Next(range[0], range[1] + 1));
        return entry;
    };
    std::vector<Ref<BusinessProductLevelRequirement>> list;
    for (int position = 0; position < row.positions; ++position)
        list.push_back(requirement(order[position], position == 0 ? row.firstCount : row.otherCount));
    // Bugs come last and take no position, so a level with three kinds has four entries.
    list.push_back(requirement(Kind::Bugs, row.bugs));
    business->ProductData()->SetCurrentProductLevelSoftwareComponentsRequirements(std::move(list));
    if (isSaved)
        CharacterService().SaveMainCharacterDataToFile();
}

} // namespace TOVRENNA_FILES::Scripts
