/*
 * Names the fixed sets of choices that the business records and the job table share, from products
 * and stock to staff and buildings. The records use them as field types, and the job table picks a
 * staff kind, an item and software kinds for each row. Sets that share names are still separate
 * types with their own order, so a value must be mapped from one to another by meaning, not by
 * position. None stands last among the software kinds but first among the stock and staff kinds,
 * so the first entry does not mean none everywhere.
 */
#pragma once

#include "engine/core/named_enum.h"
#include "scripts/business/records/business_type.h"

namespace TOVRENNA_FILES::Scripts {

// What a business sells, and the stock that it is made from.
NAMED_ENUM(BusinessProductType, Other, MobileApp, MobileGame, PCGame, ConsoleGame, Website, BeefSteak, Soup,
           ChickenBreast, Burger, FrenchFries, Salad, SoftDrinks, Taco, Burrito, Pizza, CheapGift, ExpensiveGift,
           Fruits, Vegetables, Drinks, HygieneItems, FrozenFoods, DairyProduct, RentOutProperty, SellProperty,
           CustomProduct, Bread, Pastry, Wine, Whiskey, Cognac, Cigars, Beer, Vodka, Champagne, DiamondRing,
           DiamondEarrings, DiamondNecklace, DiamondWatch, GoldNecklace, GoldWatch, Coffee, Cake, Croissant, Car);
// Some names appear here and among the products, but at different places: Fruits is the nineteenth
// product and the sixteenth entry here, and Wine the thirtieth product and the twenty-fifth here.
// Others differ in name as well, such as Pizza and PizzaIngredients.
NAMED_ENUM(BusinessProductResourceIngredientType, None, BurgerIngredients, FrozenPotato, FrozenSalad, Soda,
           TacoIngredients, BurritoIngredients, PizzaIngredients, CoffeeBeans, SoftwareComponents, BeefMeat,
           ChickenMeat, SoupIngredients, CheapGifts, ExpensiveGifts, Fruits, Vegetables, Drinks, HygieneItems,
           FrozenFoods, DairyProduct, Wheat, CakeIngredients, PastryIngredients, Wine, Whiskey, Cognac, Cigars, Beer,
           Vodka, Champagne, DiamondRing, DiamondEarrings, DiamondNecklace, DiamondWatch, GoldNecklace, GoldWatch);

// The first eight are a software product's features.
NAMED_ENUM(BusinessSoftwareComponentType, UIUXDesign, Backend, Network, Database, Memory, AI, Cloud, Algorithms, Bugs,
           None);

// Equipment and furniture.
NAMED_ENUM(BusinessItemType, Other, CoffeeMachine, CashRegister, CardBox, PaperBag, ShoppingBasket, Table,
           TableAndChairs, PrepTable, Chair, Sofa, PresentationChart, FoodDisplayFridge, KitchenSink, IceCreamMachine,
           DrinksFridge, DrinksMachine, SelfServiceOrderMachine, KitchenFriesStation, KitchenDeepFryer,
           KitchenPizzaOven, KitchenGrill, CoffeeGrinder, SignOutdoor, DecorationFlowers, ComputerWorkstation,
           DisplayShelves, Checkout, BakingOven, CarDisplay);
NAMED_ENUM(BusinessItemCategoryType, Other, Appliance, Furniture, Decorations, Workstation, Consumable);
NAMED_ENUM(ItemPlaceYPosType, AnyPositionY, Floor, TableTop);
// Other closes this list, while it opens the item and category lists, so the first entry here is a
// real posture.
NAMED_ENUM(ItemEmployeePosType, Standing, Sitting, Other);

// Staff.
NAMED_ENUM(BusinessEmployeeType, None, KitchenCook, PizzaChef, Cashier, Barista, Waiter, RealtorAgent, Baker,
           GraphicDesigner, ManufacturingEngineer, BeautyTherapist, Lawyer, CarMechanic, Bartender, TravelAgent,
           SalesManager, Producer, TalentManager, RoboticsEngineer, AvionicsEngineer, PropulsionEngineer, MovieDirector,
           MovieActor, Brewer, Distiller, ConstructionEngineer, ComputerScientist, ITProfessional,
           UXDesignerUIDeveloper, SQLDeveloper, WebDesigner, WebDeveloper, SoftwareEngineer, DataScientist,
           DevOpsEngineer, ComputerProgrammer, NetworkDeveloper, ArtificialIntelligenceEngineer, CloudArchitect,
           JuniorProgrammer, SeniorProgrammer, JuniorDesigner, SeniorDesigner);
// A second staff list with its own order and no None; records and job rows hold
// BusinessEmployeeType instead. Its first nineteen entries, up to Cashier, follow the rows of the
// job table, but then they part: the twentieth row is Kitchen Cook and the twentieth entry
// Barista. Matching by name fails too for some, as with Cook and KitchenCook, Mechanic and
// CarMechanic, or BarTender and Bartender.
NAMED_ENUM(BusinessEmployeeJobTitle, GraphicDesigner, ComputerScientist, ITProfessional, UXDesignerUIDeveloper,
           SQLDeveloper, WebDesigner, WebDeveloper, SoftwareEngineer, DataScientist, DevOpsEngineer, ComputerProgrammer,
           NetworkDeveloper, ArtificialIntelligenceEngineer, CloudArchitect, JuniorProgrammer, SeniorProgrammer,
           JuniorDesigner, SeniorDesigner, Cashier, Barista, Waiter, Cook, Chef, Assistant, SalesManager, Cleaner,
           Realtor, Manager, Baker, AssemblyLineWorker, Engineer, Lawyer, BeautyTherapist, Hairdresser, Mechanic,
           BarTender, GoGoDancer, DJ, Producer, Director);

// Buildings.
NAMED_ENUM(BusinessOfficeInteriorType, Interior_Office_1, Interior_Office_2, Interior_Office_3, Interior_Office_4,
           Interior_Office_5, Interior_Office_6, Interior_Office_7, Interior_RetailShop_1, Interior_RetailShop_2,
           Interior_RetailShop_3, Interior_RetailShop_4, Interior_RetailShop_5, Interior_RetailShop_6,
           Interior_RetailShop_7);
// There are seventeen exteriors but fourteen interiors, seven for offices and seven for shops, so
// the two lists cannot be paired by position.
NAMED_ENUM(BusinessOfficeExteriorType, Exterior_Office_1, Exterior_Office_2, Exterior_Office_3, Exterior_Office_4,
           Exterior_Office_5, Exterior_Office_6, Exterior_Office_7, Exterior_Office_8, Exterior_Office_9,
           Exterior_Office_10, Exterior_Office_11, Exterior_Office_12, Exterior_Office_13, Exterior_Office_14,
           Exterior_Office_15, Exterior_Office_16, Exterior_Office_17);

} // namespace TOVRENNA_FILES::Scripts
