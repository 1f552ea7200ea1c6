/*
 * Gives each office test a business to work on, plus helpers that stock it, furnish it and clear
 * its dialogs. SetUp makes the business but loads no scene; a test calls Enter when it wants the
 * interior. Buy puts an item on the business's records and Place then stands that item in the
 * room, so Place needs both Enter and Buy first. The product helpers change only the business
 * data.
 */
#pragma once

#include "engine/scene/world.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/office/business_manager.h"
#include "scripts/business/office/cube_placer.h"
#include "scripts/business/office/item_selection_popup.h"
#include "scripts/business/office/office_items.h"
#include "scripts/business/office/office_people.h"
#include "scripts/business/office/office_scene.h"
#include "scripts/business/office/office_visits.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/foundation/content/load_json_service.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/shared_constants.h"
#include "tests/support/life.h"
#include "tests/support/screens.h"
#include "tools/pilot/arranged_business.h"

namespace TOVRENNA_FILES::Scripts {

// A coffee shop of the player's, entered in the 3D scene, furnished through the editor as a player would.
class OfficeScene_ : public testing::Test {
protected:
    void SetUp() override
    {
        GivenLife(30);
        business = ArrangeBusiness("Bean There", BusinessType::CoffeeShop, 30'000);
        business->SetIsBusinessActive(true);
        // Product and OnlyCoffee look entries up in this research, so it is generated before a
        // test body can call them.
        BusinessProductService().GenerateProductMarketResearchData(*business, false);
    }

    static void Enter()
    {
        // Set before the load, so that whatever the loading scene runs already reads Business as
        // the active mode.
        CityGeneralSceneManager::ActiveScene() = CityActiveSceneMode::Business;
        engine::World::LoadScene(SharedConstants::SceneNames::CityGeneralPrototypeScene);
        // Gives the scene time to build the interior, since tests use officeObjects straight after
        // Enter.
        test::StepSeconds(1.5f);
    }

    // Takes the first record with this uid across the three categories. An unknown uid fails the
    // test without stopping it and returns null, which must not be passed on to Place.
    Ref<BusinessItemData> Buy(std::string_view uid)
    {
        for (const auto category : {BusinessItemCategoryType::Appliance, BusinessItemCategoryType::Furniture,
                                    BusinessItemCategoryType::Decorations})
            for (const auto& record : LoadJsonService().LoadJSON_BusinessItems(category))
                if (record.uid == uid) {
                    const auto item = BusinessDataService().ParseJsonToBusinessItemData(record);
                    item->SetValuePrice(1'200);
                    item->SetCondition(100);
                    // A fresh id for each purchase keeps two pieces of the same uid apart; Place
                    // hands this id to the editor.
                    item->SetSavedItemUID(engine::NewGuid());
                    business->AddToOfficeItems(item);
                    return item;
                }
        ADD_FAILURE() << "no " << uid;
        return nullptr;
    }

    // Dereferences the manager and its officeObjects, so call it only while an interior stands.
    static engine::Object& Interior() { return *BusinessOfficeManager::Instance()->officeObjects; }

    // Adds the piece with the editor and puts it down at a point of the interior.
    static engine::Object* Place(const Ref<BusinessItemData>& item, engine::Vec3 local, float yaw = 180)
    {
        CubePlacer& placer = *CubePlacer::Instance();
        placer.AddItem(item->PrefabName(), item->Title(), item->SavedItemUID());
        // AddItem leaves the new piece as the one in use. The pointer is taken before the piece is
        // put down, so the return value doesn't depend on GridItemInUse afterwards.
        engine::Object* object = placer.GridItemInUse->ItemObj.Get();
        // Only the position is converted from the interior's space; the yaw is passed on as given.
        object->SetPosition(Interior().ToWorld(local));
        object->SetRotation(engine::Euler(0, yaw, 0));
        placer.PlaceItemDown(true);
        return object;
    }

    // Returns null, adding nothing, if the research has no entry of this type. Each successful
    // call adds another product, with the units given both to it and to its one batch of
    // ingredient.
    Ref<BusinessProduct> Product(BusinessProductType type, BusinessProductResourceIngredientType stock, int units)
    {
        for (const auto& research : business->ProductsMarketResearchForThisBusinessType())
            if (research->ProductType() == type) {
                research->SetDemand(100);
                const auto product = New<BusinessProduct>(research->Title(), type, stock, research->IconImgPath(),
                                                          research->AveragePrice(), 0, 0, units, std::vector<int>{70},
                                                          std::vector<int>{});
                product->SetProductMarketResearch(research);
                product->AddToProductIngredientsStock(
                    New<BusinessProductIngredient>(research->Title() + " Stock", engine::NewGuid(), stock, 0.5f, 70,
                                                   units, units, "Hillcrest", type, research->IconImgPath()));
                business->AddToBusinessProductsList(product);
                return product;
            }
        return nullptr;
    }

    // A shop with nothing to sell asks for its first product over the office a little after it is entered; one that
    // already sells coffee leaves the office to what a test does in it.
    void SellsCoffee()
    {
        Product(BusinessProductType::Coffee, BusinessProductResourceIngredientType::CoffeeBeans, 100);
    }

    // Only coffee is wanted, so that every customer walks the till's way.
    void OnlyCoffee()
    {
        // Overwrites demand for every type but adds no product. A later call to Product for
        // another type raises that type to 100 again.
        for (const auto& research : business->ProductsMarketResearchForThisBusinessType())
            research->SetDemand(research->ProductType() == BusinessProductType::Coffee ? 100 : 0);
    }

    void CloseDialogs()
    {
        // Closing one dialog may bring up the next, hence the loop; the limit of five keeps a
        // dialog that stays open from hanging the test.
        for (int round = 0; round < 5 && ConfirmDialogUI::IsAsking(); ++round) {
            test::TapText("Ok");
            test::StepFrames(20);
        }
    }

    Ref<BusinessData> business;
};

} // namespace TOVRENNA_FILES::Scripts
