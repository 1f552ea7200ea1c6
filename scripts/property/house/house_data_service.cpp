/*
 * Loads and stores the furnishing of one house at a time, as a whole record in the save store
 * under a key made from the house number. A change is one round trip: the stored record is loaded,
 * pieces are appended to it, and it is written back. Loading and saving each work out the house
 * number anew, so the house on show must not change between the two. Catalogue entries are turned
 * into item records here as well, but those are only returned, not stored.
 */
#include "scripts/property/house/house_data_service.h"

#include "engine/core/run_wide.h"

#include "engine/core/text.h"
#include "engine/storage/save_store.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/content/json_model.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {

DEFINE_RECORD(HouseItemData, "TOVRENNA_FILES.Scripts.Property.House.HouseItemData");
DEFINE_RECORD(HouseInfoData, "TOVRENNA_FILES.Scripts.Property.House.HouseInfoData");

namespace {

// A name that matches no enum value gives the fallback, so a catalogue entry with an unknown type
// still yields an item.
template <class E>
E ParsedOr(std::string_view name, E fallback)
{
    return engine::ParseEnum<E>(name).value_or(fallback);
}

// The house on show, an obvious fault mended: keyed by the house lived in, a visit to another house one holds read
// the home's pieces into it and wrote that house's pieces over the home's.
int CurrentHouseNumber()
{
    // The test is for a number being set, not for its value, so house 0 counts as shown too.
    if (const std::optional<int>& shown = HouseDataService::ShownHouseNumber())
        return *shown;
    // Without a main character the number is -1, and the furnishing goes under
    // "GetCurrentHouseData_-1".
    const auto life = CharacterService::GET_MainCharacterData();
    return life ? life->CharacterPersonalData()->CurrentlyLivesAtHouseNumber() : -1;
}

} // namespace

HouseItemData::HouseItemData(std::string title, std::string uid, std::string description,
                             BusinessItemType businessItemType, ItemPlaceYPosType itemPlaceYPosType,
                             bool canSomethingBePlacedOnTopOfIt, std::string iconPath, std::string prefabName)
    : Title_(std::move(title)), UID_(std::move(uid)), BusinessItemCategory_(businessItemType),
      ItemPlaceYPosCategory_(itemPlaceYPosType), CanSomethingBePlacedOnTopOfIt_(canSomethingBePlacedOnTopOfIt),
      Description_(std::move(description)), IconPath_(std::move(iconPath)), PrefabName_(std::move(prefabName))
{}

HouseItemData::HouseItemData(std::string itemName, std::string savedItemUID, bool isStatic, engine::Vec3 position,
                             engine::Quat rotation, engine::Vec3 scale)
    : SavedItemUID_(std::move(savedItemUID)), IsStatic_(isStatic), ItemName_(std::move(itemName)), Position_(position),
      Rotation_(rotation), Scale_(scale)
{}

std::optional<int>& HouseDataService::ShownHouseNumber()
{
    return engine::RunWide<std::optional<int>>();
}

std::string HouseDataService::KeyOf(int houseNumber)
{
    // House 12 gives "GetCurrentHouseData_12". Records already saved are found by this exact text,
    // so changing it cuts them off.
    return fmt::format("GetCurrentHouseData_{}", houseNumber);
}

Ref<HouseInfoData> HouseDataService::GetCurrentHouseData()
{
    const auto stored = engine::SaveStore::Load<Ref<HouseInfoData>>(KeyOf(CurrentHouseNumber()));
    return stored ? stored : New<HouseInfoData>();
}

void HouseDataService::AddItemsToHouse(const Ref<HouseItemData>& houseItem)
{
    AddItemsToHouse(std::vector{houseItem});
}

void HouseDataService::AddItemsToHouse(const std::vector<Ref<HouseItemData>>& houseItems)
{
    const auto house = GetCurrentHouseData();
    for (const auto& houseItem : houseItems) {
        // The check runs against the list as it grows, so repeats within one batch are dropped
        // too: pieces with saved UIDs A, A, B leave one A and one B.
        const bool isThere = std::ranges::any_of(
            house->HouseItems(), [&](const auto& item) { return item->SavedItemUID() == houseItem->SavedItemUID(); });
        if (!isThere)
            house->AddToHouseItems(houseItem);
    }
    SaveCurrentHouseDataToFile(house);
}

void HouseDataService::SaveCurrentHouseDataToFile(const Ref<HouseInfoData>& houseInfoData)
{
    engine::SaveStore::Save(KeyOf(CurrentHouseNumber()), houseInfoData);
}

Ref<HouseItemData> HouseDataService::ParseJsonToBusinessItemData(const JsonModel::BusinessItemJson& record)
{
    // Case and outer spaces don't matter, so " True " counts as true; any other word, "yes" or "1"
    // included, means false.
    const bool stackable = engine::ToLower(engine::Trim(record.canSomethingBePlacedOnTopOfIt)) == "true";
    return New<HouseItemData>(record.title, record.uid, record.description,
                              ParsedOr(record.businessItemType, BusinessItemType::Other),
                              ParsedOr(record.itemPlaceYPosType, ItemPlaceYPosType::AnyPositionY), stackable,
                              record.imageName, record.prefabName);
}

} // namespace TOVRENNA_FILES::Scripts
