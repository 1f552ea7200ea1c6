#pragma once

#include "scripts/business/records/business_data.h"

#include <span>

namespace TOVRENNA_FILES::Scripts {

// One product that a kind of business can make, with what it needs and the first steps towards selling it.
struct BusinessProductCatalogueEntry {
    std::string_view Title;
    BusinessProductType RequiredBusinessProductType;
    BusinessItemType RequiredBusinessItemType;
    BusinessProductResourceIngredientType RequiredBusinessProductResourceIngredientType;
    BusinessEmployeeType RequiredBusinessEmployeeType;
    std::string_view IconImg;

    // Built once and shared: a ticked quest is ticked for every holder.
    const std::vector<Ref<BusinessQuest>>& QuestList() const;
};

// The fixed catalogue of products, by the kind of business that makes them.
struct BusinessProductStructsData {
    static std::span<const BusinessProductCatalogueEntry> Products(BusinessType kind);

    // Every entry of every group, in catalogue order.
    static std::span<const BusinessProductCatalogueEntry> All();
};

// A product that can be created, as the create-product screen offers it. Built anew at each request.
class BusinessProductStruct {
public:
    BusinessProductStruct(std::string title, BusinessProductType businessProduct, BusinessItemType itemType,
                          BusinessProductResourceIngredientType ingredientType, BusinessEmployeeType employeeType,
                          std::string iconImg, const std::vector<Ref<BusinessQuest>>& questList)
        : Title(std::move(title)), BusinessProduct(businessProduct), RequiredBusinessItemType(itemType),
          RequiredBusinessProductResourceIngredientType(ingredientType), RequiredBusinessEmployeeType(employeeType),
          IconImg(std::move(iconImg)), QuestList(questList)
    {}

    std::string Title;
    BusinessProductType BusinessProduct;
    BusinessItemType RequiredBusinessItemType;
    BusinessProductResourceIngredientType RequiredBusinessProductResourceIngredientType;
    BusinessEmployeeType RequiredBusinessEmployeeType;
    std::string IconImg;
    std::vector<Ref<BusinessQuest>> QuestList;
};

class BusinessProductsStructureDataService {
public:
    using Structs = std::vector<BusinessProductStruct>;

    // The products of a kind of business; a kind without its own gets coffee, and a few get none.
    static Structs GetProductStructs(BusinessType kind);

    // The same, one kind each.
    static Structs GetProductStructs_CoffeeShop() { return GetProductStructs(BusinessType::CoffeeShop); }
    static Structs GetProductStructs_GiftShop() { return GetProductStructs(BusinessType::GiftShop); }
    static Structs GetProductStructs_FastFoodRestaurant()
    {
        return GetProductStructs(BusinessType::FastFoodRestaurant);
    }
    static Structs GetProductStructs_Restaurant() { return GetProductStructs(BusinessType::Restaurant); }
    static Structs GetProductStructs_Bakery() { return GetProductStructs(BusinessType::Bakery); }
    static Structs GetProductStructs_LiquorStore() { return GetProductStructs(BusinessType::LiquorStore); }
    static Structs GetProductStructs_JewelryStore() { return GetProductStructs(BusinessType::JewelryStore); }
    static Structs GetProductStructs_Supermarket() { return GetProductStructs(BusinessType::Supermarket); }
    static Structs GetProductStructs_BookStore() { return GetProductStructs(BusinessType::BookStore); }
    static Structs GetProductStructs_Manufacturing() { return GetProductStructs(BusinessType::Manufacturing); }
    static Structs GetProductStructs_CarDealership() { return GetProductStructs(BusinessType::CarDealership); }
    static Structs GetProductStructs_AdultToys() { return GetProductStructs(BusinessType::AdultToys); }
    static Structs GetProductStructs_ConsumerElectronicsStore()
    {
        return GetProductStructs(BusinessType::ConsumerElectronicsStore);
    }
    static Structs GetProductStructs_FoodTruck() { return GetProductStructs(BusinessType::FoodTruck); }
    static Structs GetProductStructs_HotDogStand() { return GetProductStructs(BusinessType::HotDogStand); }
    static Structs GetProductStructs_MarijuanaDispensary()
    {
        return GetProductStructs(BusinessType::MarijuanaDispensary);
    }
    static Structs GetProductStructs_PetSupply() { return GetProductStructs(BusinessType::PetSupply); }
    static Structs GetProductStructs_Semiconductor() { return GetProductStructs(BusinessType::Semiconductor); }
    static Structs GetProductStructs_SportingGoods() { return GetProductStructs(BusinessType::SportingGoods); }
    static Structs GetProductStructs_Survival() { return GetProductStructs(BusinessType::Survival); }
    static Structs GetProductStructs_RealtorAgency() { return GetProductStructs(BusinessType::RealtorAgency); }
    static Structs GetProductStructs_SoftwareCompany() { return GetProductStructs(BusinessType::SoftwareCompany); }
    static Structs GetProductStructs_Shop() { return GetProductStructs(BusinessType::Shop); }
    static Structs GetProductStructs_ClothingStore() { return GetProductStructs(BusinessType::ClothingStore); }
    static Structs GetProductStructs_Wholesale() { return GetProductStructs(BusinessType::Wholesale); }
    static Structs GetProductStructs_BeautySalon() { return GetProductStructs(BusinessType::BeautySalon); }
    static Structs GetProductStructs_MechanicShop() { return GetProductStructs(BusinessType::MechanicShop); }
    static Structs GetProductStructs_Bar() { return GetProductStructs(BusinessType::Bar); }
    static Structs GetProductStructs_Gym() { return GetProductStructs(BusinessType::Gym); }
    static Structs GetProductStructs_Arcade() { return GetProductStructs(BusinessType::Arcade); }
    static Structs GetProductStructs_NightClub() { return GetProductStructs(BusinessType::NightClub); }
    static Structs GetProductStructs_FurnitureStore() { return GetProductStructs(BusinessType::FurnitureStore); }
    static Structs GetProductStructs_LawFirm() { return GetProductStructs(BusinessType::LawFirm); }
    static Structs GetProductStructs_TravelAgency() { return GetProductStructs(BusinessType::TravelAgency); }
    static Structs GetProductStructs_ArtistLabel() { return GetProductStructs(BusinessType::ArtistLabel); }
    static Structs GetProductStructs_SportTeamManagement()
    {
        return GetProductStructs(BusinessType::SportTeamManagement);
    }
    static Structs GetProductStructs_MovieProduction() { return GetProductStructs(BusinessType::MovieProduction); }
    static Structs GetProductStructs_Robotics() { return GetProductStructs(BusinessType::Robotics); }
    static Structs GetProductStructs_SpaceExploration() { return GetProductStructs(BusinessType::SpaceExploration); }
    static Structs GetProductStructs_BeautySupply() { return GetProductStructs(BusinessType::BeautySupply); }
    static Structs GetProductStructs_Brewery() { return GetProductStructs(BusinessType::Brewery); }
    static Structs GetProductStructs_CarManufacturer() { return GetProductStructs(BusinessType::CarManufacturer); }
    static Structs GetProductStructs_Distillery() { return GetProductStructs(BusinessType::Distillery); }
    static Structs GetProductStructs_DIYToolsStore() { return GetProductStructs(BusinessType::DIYToolsStore); }
    static Structs GetProductStructs_ESportsTeamManagement()
    {
        return GetProductStructs(BusinessType::ESportsTeamManagement);
    }
    static Structs GetProductStructs_GasStation() { return GetProductStructs(BusinessType::GasStation); }
    static Structs GetProductStructs_HealthyFoodStore() { return GetProductStructs(BusinessType::HealthyFoodStore); }
    static Structs GetProductStructs_LingerieBoutique() { return GetProductStructs(BusinessType::LingerieBoutique); }
    static Structs GetProductStructs_MusicStore() { return GetProductStructs(BusinessType::MusicStore); }
    static Structs GetProductStructs_ConstructionCompany()
    {
        return GetProductStructs(BusinessType::ConstructionCompany);
    }
    static Structs GetProductStructs_PharmaceuticalCompany()
    {
        return GetProductStructs(BusinessType::PharmaceuticalCompany);
    }
};

} // namespace TOVRENNA_FILES::Scripts
