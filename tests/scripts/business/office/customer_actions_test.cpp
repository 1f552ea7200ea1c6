/*
 * Checks which chain of steps a customer is given for the product it wants. Each expected chain is
 * a table of rows, and one helper builds a customer for a product, gathers the actions attached to
 * it and compares them with the table row by row. The order of attachment therefore counts, as
 * well as the content of each step.
 */
#include "engine/scene/object.h"
#include "scripts/business/office/office_people.h"
#include "tests/support/engine_test.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

namespace TOVRENNA_FILES::Scripts {
namespace {

// What one attached step of a customer is, as the planner and the arrival rules read it.
struct Step {
    // A reference is enough, as type_info objects live until the program ends.
    const std::type_info& kind;
    AIActionType arrival;
    std::string tag;
    // Empty means that the step must have no precondition at all.
    std::string precondition;
    std::string effect;
    float durationMin, durationMax;
};

void ExpectSteps(BusinessProductType wanted, const std::vector<Step>& expected)
{
    SCOPED_TRACE(std::string(engine::NameOf(wanted)));
    engine::Object& customer = engine::Object::Create("Customer_Test");
    customer.Add<BusinessCreateCustomerNeedsAI>().CreateShopper(wanted, nullptr);
    const std::vector<GAction*> actions = customer.GetAllInChildren<GAction>();
    // A wrong count ends the helper here, so the loop never indexes past the shorter list.
    ASSERT_EQ(actions.size(), expected.size());
    for (size_t index = 0; index < actions.size(); ++index) {
        SCOPED_TRACE(index);
        const GAction& action = *actions[index];
        const Step& step = expected[index];
        // Through a reference to a polymorphic class, typeid gives the class of the object itself,
        // so a plain GAction would not pass for GoHome.
        EXPECT_EQ(typeid(action), step.kind) << "each step is a class of its own name";
        EXPECT_EQ(action.aIActionType, step.arrival);
        EXPECT_EQ(action.targetTag, step.tag);
        EXPECT_EQ(action.cost, 1);
        EXPECT_EQ(action.durationMin, step.durationMin);
        EXPECT_EQ(action.durationMax, step.durationMax);
        if (step.precondition.empty())
            EXPECT_TRUE(action.preconditions.empty());
        else
            EXPECT_EQ(action.preconditions, (WorldStates::States{{step.precondition, 0}}));
        // The whole map is compared, so an additional effect fails too.
        EXPECT_EQ(action.effects, (WorldStates::States{{step.effect, 0}}));
    }
    customer.DestroyImmediately();
}

TEST(CustomerSteps, PreparedGoodsAndShopGoodsEachGetTheirThreeStepsAndOtherProductsNone)
{
    using enum BusinessProductType;
    // Each effect is the next row's precondition: hasPaid allows sitting, and
    // hasFinishedSittingAndDrinking allows going home.
    const std::vector<Step> prepared{
        {typeid(GoToCashRegisterToPayAtTill), AIActionType::GoToCashRegisterToPayAtTill, "", "", "hasPaid", 3, 4},
        {typeid(SitAndDrinkAtTheTable), AIActionType::SitAndDrinkAtTheTable, "ChairToSit", "hasPaid",
         "hasFinishedSittingAndDrinking", 3, 4},
        {typeid(GoHome), AIActionType::Default, "ShopEnterExit", "hasFinishedSittingAndDrinking", "isGone", 0, 1},
    };
    // With no sitting step here, GoHome waits for hasPaid instead.
    const std::vector<Step> shopGoods{
        {typeid(Shopping), AIActionType::Shopping, "", "", "hasDoneShopping", 1, 7},
        {typeid(GoToCashRegisterToPayFromDisplay), AIActionType::GoToCashRegisterToPayFromDisplay,
         "ShopClientCashRegister", "hasDoneShopping", "hasPaid", 3, 4},
        {typeid(GoHome), AIActionType::Default, "ShopEnterExit", "hasPaid", "isGone", 0, 1},
    };
    for (const BusinessProductType wanted : {Coffee, BeefSteak, Bread})
        ExpectSteps(wanted, prepared);
    for (const BusinessProductType wanted : {Salad, Wine, DiamondWatch, Croissant})
        ExpectSteps(wanted, shopGoods);
    // An empty table demands zero actions.
    for (const BusinessProductType wanted : {Other, Website, RentOutProperty, SellProperty, CustomProduct, Car})
        ExpectSteps(wanted, {});
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
