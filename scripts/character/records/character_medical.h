#pragma once

#include "engine/storage/record.h"
#include "scripts/character/records/medical_types.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

// An illness or an injury, which ends when it has lasted its duration in years.
class CharacterIllness : public engine::Record {
    RECORD(CharacterIllness, engine::Record);
    GUARDED_PROPERTY(CharacterIllnessType, Type);
    GUARDED_PROPERTY(CharacterIllnessSubType, SubType);
    GUARDED_PROPERTY(std::string, Description);
    GUARDED_PROPERTY(int, YearsActive);
    GUARDED_PROPERTY(int, Duration);
    GUARDED_PROPERTY(int, Severity);
    GUARDED_PROPERTY(bool, IsActive);

public:
    // The empty one is only for the save store, which makes a record before it fills it in from the file: the engine
    // layer's way of restoring a record.
    CharacterIllness() = default;
    CharacterIllness(CharacterIllnessType type, CharacterIllnessSubType subType, int duration);

    void IncreaseYearsActive() { ++YearsActive_; }
};

// An addiction, which is overcome when it has lasted its duration in years.
class CharacterAddiction : public engine::Record {
    RECORD(CharacterAddiction, engine::Record);
    GUARDED_PROPERTY(CharacterAddictionType, Type);
    GUARDED_PROPERTY(std::string, Description);
    GUARDED_PROPERTY(int, YearsActive);
    GUARDED_PROPERTY(int, Duration);
    GUARDED_PROPERTY(int, Severity);
    GUARDED_PROPERTY(bool, IsActive);

public:
    // Only for the save store, as above.
    CharacterAddiction() = default;
    CharacterAddiction(CharacterAddictionType type, int duration);

    void IncreaseYearsActive() { ++YearsActive_; }
};

// What a person suffers from now, in order of onset.
class CharacterMedical : public engine::Record {
    RECORD(CharacterMedical, engine::Record);
    GUARDED_PROPERTY(std::vector<Ref<CharacterIllness>>, IllnessesList);
    GUARDED_PROPERTY(std::vector<Ref<CharacterAddiction>>, AddictionsList);

public:
    void AddToIllnessesList(const Ref<CharacterIllness>& illness);
    void AddToAddictionsList(const Ref<CharacterAddiction>& addiction);
    void RemoveAtIllnessesList(int index);
    void RemoveAtAddictionsList(int index);
};

struct AddictionsAndIllnessesStructs {};

} // namespace TOVRENNA_FILES::Scripts
