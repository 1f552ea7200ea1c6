#pragma once

#include "engine/storage/record.h"
#include "scripts/character/records/percent.h"
#include "scripts/foundation/common.h"
#include "scripts/progression/skill_type.h"

namespace TOVRENNA_FILES::Scripts {

#define SKILL(Name)                                                                                                    \
public:                                                                                                                \
    void Set##Name(double value)                                                                                       \
    {                                                                                                                  \
        Name##_ = Within0To100(value);                                                                                 \
    }                                                                                                                  \
    RAISE_AND_DROP(double, Name);                                                                                      \
    GUARDED_PROPERTY(double, Name)

// The twelve skills that a person can learn, from 0 to 100. Each has a reader and three writers, as Cooking(),
// SetCooking, IncreaseCooking and DecreaseCooking.
class SkillsData : public engine::Record {
    RECORD(SkillsData, engine::Record);
    SKILL(Programming);
    SKILL(Writing);
    SKILL(Cooking);
    SKILL(Fitness);
    SKILL(Acting);
    SKILL(Vocal);
    SKILL(Guitar);
    SKILL(Drums);
    SKILL(Piano);
    SKILL(Cello);
    SKILL(Saxophone);
    SKILL(DJing);

public:
    // The same for a skill that is chosen while the game runs. One that is not kept here stays at 0.
    double Get(SkillType skill) const;
    void Increase(SkillType skill, double amount);

private:
    static double SkillsData::*MemberOf(SkillType skill);
};

#undef SKILL

} // namespace TOVRENNA_FILES::Scripts
