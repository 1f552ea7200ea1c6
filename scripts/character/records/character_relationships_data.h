#pragma once

#include "engine/core/color.h"
#include "scripts/character/records/percent.h"
#include "scripts/character/records/tovrenna_character.h"

#include <deque>

namespace TOVRENNA_FILES::Scripts {

// A person's father and mother: the same objects that the relationship lists hold.
class CharacterParentsData : public engine::Record {
    RECORD(CharacterParentsData, engine::Record);
    PROPERTY(bool, IsKickedOutFromParentsHouseWarningShown);
    PROPERTY(bool, IsMovedOutFromParentsHouse);
    GUARDED_PROPERTY(engine::Color, OriginalHairColor_Father, engine::Color().WithAlpha(0));
    GUARDED_PROPERTY(engine::Color, OriginalHairColor_Mother, engine::Color().WithAlpha(0));
    PROPERTY(Ref<TovrennaCharacter>, FatherCharacter);
    PROPERTY(Ref<TovrennaCharacter>, MotherCharacter);

public:
    // The parents' hair as first generated for their avatars, kept with the life and not read back.
    void SetOriginalHairColor_Father(float r, float g, float b, float a);
    void SetOriginalHairColor_Mother(float r, float g, float b, float a);
};

// The engine layer: a property without a public writer is restored by the save store directly, past any writer, in
// the place of a private setter.
// What a person is to the player, and whom they know. The player's own list holds everyone in the life.
class CharacterRelationshipsData : public engine::Record {
    RECORD(CharacterRelationshipsData, engine::Record);
    PROPERTY(RelationshipType, RelationType, RelationshipType::Other);
    PROPERTY(RelationshipType, PreviousRelationType, RelationshipType::Other);
    PROPERTY(enum RelationshipSectionType, RelationshipSectionType, RelationshipSectionType::Other);
    GUARDED_PROPERTY(double, RelationshipWithMainCharacterStat);
    GUARDED_PROPERTY(CharacterList, RelationshipsList);
    GUARDED_PROPERTY(std::vector<Ref<SimpleCharacter>>, SimpleRelationshipsList);

public:
    // Setting keeps the value within 0 to 100; a raise stops at 100 and a drop at 0.
    void SetRelationshipWithMainCharacterStat(double value);
    void IncreaseRelationshipWithMainCharacter(double amount);
    void DecreaseRelationshipWithMainCharacter(double amount);

    // Nobody is listed twice.
    void AddToRelationshipsList(const Ref<TovrennaCharacter>& person);
    void RemoveFromRelationshipsList(const Ref<TovrennaCharacter>& person);
};

// A person's partner, and the babies on their way.
class CharacterLoveData : public engine::Record {
    RECORD(CharacterLoveData, engine::Record);
    PROPERTY(Ref<TovrennaCharacter>, PartnerCharacter);
    PROPERTY(MaritalStatusType, MaritalStatus, MaritalStatusType::Single);
    PROPERTY(int, YearsTogether);
    PROPERTY(bool, HasMovedInWithMainCharacter);
    PROPERTY(int, RequiredPartnerLooksValue); // 0 until it is drawn
    GUARDED_PROPERTY(CharacterList, ImpregnatedWomen);
    GUARDED_PROPERTY(std::deque<Ref<TovrennaCharacter>>, ConceivedBabiesQueue);
    PROPERTY(double, RelationshipWithPartnerStat);

public:
    void IncrementYearsTogether() { ++YearsTogether_; }
    RAISE_AND_DROP(double, RelationshipWithPartnerStat);

    // A woman is listed once for each pregnancy.
    void AddToImpregnatedWomen(const Ref<TovrennaCharacter>& woman);
    void RemoveFromImpregnatedWomen(const Ref<TovrennaCharacter>& woman);

    // Babies are born in the order conceived. With none waiting, the result is empty.
    void EnqueueToConceivedBabiesQueue(const Ref<TovrennaCharacter>& baby);
    Ref<TovrennaCharacter> DequeueFromConceivedBabiesQueue();
    Ref<TovrennaCharacter> PeekFromConceivedBabiesQueue() const;
};

// How a distant relative is described.
class CharacterExtendedFamilyData : public engine::Record {
    RECORD(CharacterExtendedFamilyData, engine::Record);
    GUARDED_PROPERTY(std::string, RelativeString);
};

} // namespace TOVRENNA_FILES::Scripts
