/*
 * Declares a person's stats as bounded numbers that can be reached in two ways: by name, through
 * the methods that STAT generates, or by a CharacterStatsDataType value, through Get, Set,
 * Increase and Decrease. Both ways work on the same fields and apply the same bounds, so they can
 * be mixed freely. The second way depends on a private table that ties the values to the fields.
 */
#pragma once

#include "engine/storage/record.h"
#include "scripts/character/records/percent.h"
#include "scripts/foundation/common.h"
#include "scripts/foundation/records/person_types.h"

namespace TOVRENNA_FILES::Scripts {

// Makes one stat: its field and its writers. It opens with public: so that the writers can be
// called whatever access the line before has left. Raising and lowering both end in the setter,
// which checks both ends: 95 raised by 10 gives 100, and 5 raised by -10 gives 0.
#define STAT(Name)                                                                                                     \
public:                                                                                                                \
    void Set##Name(double value)                                                                                       \
    {                                                                                                                  \
        Name##_ = Within0To100(value);                                                                                 \
    }                                                                                                                  \
    void Increase##Name(double amount)                                                                                 \
    {                                                                                                                  \
        Set##Name(Name##_ + amount);                                                                                   \
    }                                                                                                                  \
    void Decrease##Name(double amount)                                                                                 \
    {                                                                                                                  \
        Set##Name(Name##_ - amount);                                                                                   \
    }                                                                                                                  \
    GUARDED_PROPERTY(double, Name)

// The nineteen stats of a person. Each has a reader and three writers, as Health(), SetHealth, IncreaseHealth and
// DecreaseHealth, and never leaves 0 to 100: a negative amount moves a stat the other way but cannot be stored.
class CharacterStatsData : public engine::Record {
    RECORD(CharacterStatsData, engine::Record);
    // A new stat needs a line here, a CharacterStatsDataType value and a row in Slots. Without the
    // row its named methods work, but Get and Set throw for it and GenerateRandomStats passes it
    // over.
    STAT(Health);
    STAT(Happiness);
    STAT(Intellect);
    STAT(Looks);
    STAT(Athleticism);
    STAT(Discipline);
    STAT(Kindness);
    STAT(Karma);
    STAT(Willpower);
    STAT(Religiousness);
    STAT(Generosity);
    STAT(Craziness);
    STAT(Professionalism);
    STAT(Fertility);
    STAT(Integrity);
    STAT(Courage);
    STAT(Loyalty);
    STAT(Responsibility);
    STAT(Ambition);

public:
    // The same for a stat that is chosen while the game runs.
    double Get(CharacterStatsDataType stat) const;
    void Set(CharacterStatsDataType stat, double value);
    // What goes over the end is lost: 98 raised by 5 is stored as 100, and lowering it by 5 then
    // gives 95.
    void Increase(CharacterStatsDataType stat, double amount) { Set(stat, Get(stat) + amount); }
    void Decrease(CharacterStatsDataType stat, double amount) { Set(stat, Get(stat) - amount); }

    void GenerateRandomStats();

private:
    // Only declared here; the layout and the rows are in the source file. Code that walks the
    // table must stand there too, after the rows, where its size is known.
    struct Slot;
    static const Slot Slots[];
    // Returns which field to use, not its value, so that the const Get and the writing Set share
    // one lookup.
    static double CharacterStatsData::*MemberOf(CharacterStatsDataType stat);
};

#undef STAT

} // namespace TOVRENNA_FILES::Scripts
