#pragma once

#include "scripts/character/records/inventory_data.h"
#include "scripts/character/records/tovrenna_character.h"

namespace TOVRENNA_FILES::Scripts {

namespace WantsAndFearsData::Wants {

NAMED_ENUM(WantType, Money, House, Car, Stat, ChildrenCount, OtherCharacter);
NAMED_ENUM(UrgencyDesireLevel, None, Low, Medium, High, UltraHigh);

class WantsStaticType;
class WantsPersonDynamicType;
class WantsItemDynamicType;

// An amount that a person wants to own, and how badly, from 0 to 10.
class WantGoalMoney : public engine::Record {
    RECORD(WantGoalMoney, engine::Record);
    GUARDED_PROPERTY(std::string, UID);
    PROPERTY(std::string, Name);
    PROPERTY(int64_t, ResultValue);
    PROPERTY(int, DesireLevel);
    PROPERTY(bool, HasAchieved);

public:
    WantGoalMoney() = default;
    WantGoalMoney(std::string name, int64_t amount, int desireLevel);
};

} // namespace WantsAndFearsData::Wants

namespace WantsAndFearsData::Fears {

class FearsStaticType;
class FearsPersonDynamicType;
class FearsItemDynamicType;

} // namespace WantsAndFearsData::Fears

// One want. The original name is its key, and the final name what the player sees.
class WantsData : public engine::Record {
    RECORD(WantsData, engine::Record);
    GUARDED_PROPERTY(std::string, WantFinalName);
    GUARDED_PROPERTY(std::string, WantOriginalName);
    PROPERTY(WantsAndFearsData::Wants::WantType, Type);
    GUARDED_PROPERTY(std::vector<Ref<WantsAndFearsData::Wants::WantGoalMoney>>, WantGoalMonies);
    PROPERTY(bool, IsComplete);
    GUARDED_PROPERTY(std::string, UID);
    GUARDED_PROPERTY(Ref<WantsAndFearsData::Wants::WantsStaticType>, WantStaticType);
    GUARDED_PROPERTY(Ref<WantsAndFearsData::Wants::WantsPersonDynamicType>, WantPersonType);
    GUARDED_PROPERTY(Ref<WantsAndFearsData::Wants::WantsItemDynamicType>, WantItemType);
    GUARDED_PROPERTY(Ref<TovrennaCharacter>, PersonChararacter); // saved lives spell it so
    GUARDED_PROPERTY(Ref<InventoryData>, ItemObject);
};

// One fear, named like a want.
class FearsData : public engine::Record {
    RECORD(FearsData, engine::Record);
    PROPERTY(std::string, FearFinalName);
    PROPERTY(std::string, FearOriginalName);
    PROPERTY(bool, IsComplete);
    PROPERTY(std::string, UID);
    PROPERTY(Ref<WantsAndFearsData::Fears::FearsStaticType>, FearStaticType);
    PROPERTY(Ref<WantsAndFearsData::Fears::FearsPersonDynamicType>, FearPersonType);
    PROPERTY(Ref<WantsAndFearsData::Fears::FearsItemDynamicType>, FearItemType);
    PROPERTY(Ref<TovrennaCharacter>, PersonCharacter);
    PROPERTY(Ref<InventoryData>, ItemObject);
};

// All that a person wants and fears. Entries are completed, never removed.
class FearsAndWantsData : public engine::Record {
    RECORD(FearsAndWantsData, engine::Record);
    // The engine layer: restored by the save store directly, in the place of a private setter.
    GUARDED_PROPERTY(std::vector<Ref<WantsData>>, Wants);
    GUARDED_PROPERTY(std::vector<Ref<FearsData>>, Fears);
};

} // namespace TOVRENNA_FILES::Scripts
