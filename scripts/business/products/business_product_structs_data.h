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
    // The products of a kind of business; a kind without its own gets coffee, and a few get none.
    static std::vector<BusinessProductStruct> GetProductStructs(BusinessType kind);
};

} // namespace TOVRENNA_FILES::Scripts
