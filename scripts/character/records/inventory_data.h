#pragma once

#include "engine/storage/record.h"
#include "scripts/foundation/common.h"
#include "scripts/foundation/records/person_types.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

// Something owned: a part of an avatar's wardrobe, known by its index there, or goods with a description.
class InventoryItemData : public engine::Record {
    RECORD(InventoryItemData, engine::Record);
    PROPERTY(std::string, UID);
    GUARDED_PROPERTY(std::string, Title);
    GUARDED_PROPERTY(std::string, CategoryItem);
    GUARDED_PROPERTY(std::string, ImagePath);
    GUARDED_PROPERTY(std::string, PrefabName);
    GUARDED_PROPERTY(int, InternalItemIndex);

    // An item made by its wardrobe index has no description, and is saved with none (null); read, it is empty.
public:
    const std::string& Description() const { return Description_ ? *Description_ : ::engine::AbsentText; }
    bool HasDescription() const { return Description_.has_value(); }

private:
    template <class Owner>
    static void DescribeProperty(::engine::RecordType& described, ::engine::Slot<__COUNTER__ - FirstSlot>)
    {
        described.Add<true>("Description",
                            static_cast<decltype(Owner::Description_) engine::Record::*>(&Owner::Description_));
    }
    std::optional<std::string> Description_;

    PROPERTY(double, Condition);

public:
    InventoryItemData() = default;
    InventoryItemData(std::string title, std::string categoryItem, std::string imagePath, std::string prefabName,
                      int internalItemIndex);
    InventoryItemData(std::string title, std::string categoryItem, std::string imagePath, std::string prefabName,
                      std::string description, double condition);
};

// What a person owns, in the order in which it came, and what they hold in the city.
class InventoryData : public engine::Record {
    RECORD(InventoryData, engine::Record);
    PROPERTY(ItemInHandType, ItemInHand, ItemInHandType::Nothing);
    // The engine layer: restored by the save store directly, in the place of a private setter.
    GUARDED_PROPERTY(std::vector<Ref<InventoryItemData>>, InventoryItemsData);

public:
    void AddToInventoryItemsData(const Ref<InventoryItemData>& item);
};

} // namespace TOVRENNA_FILES::Scripts
