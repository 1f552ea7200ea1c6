/*
 * Turns a skill chosen at run time into the field that holds its value, so that reading and
 * raising go through one switch and agree on which skills are kept.
 */
#include "scripts/progression/skills_data.h"

namespace TOVRENNA_FILES::Scripts {

DEFINE_RECORD(SkillsData, "TOVRENNA_FILES.Scripts.Skills.SkillsData");

// A pointer to member carries no object, so one lookup serves both the const reader and the
// writer.
double SkillsData::*SkillsData::MemberOf(SkillType skill)
{
    switch (skill) {
    case SkillType::Programming: return &SkillsData::Programming_;
    case SkillType::Writing: return &SkillsData::Writing_;
    case SkillType::Cooking: return &SkillsData::Cooking_;
    case SkillType::Fitness: return &SkillsData::Fitness_;
    case SkillType::Acting: return &SkillsData::Acting_;
    case SkillType::Vocal: return &SkillsData::Vocal_;
    case SkillType::Guitar: return &SkillsData::Guitar_;
    case SkillType::Drums: return &SkillsData::Drums_;
    case SkillType::Piano: return &SkillsData::Piano_;
    case SkillType::Cello: return &SkillsData::Cello_;
    case SkillType::Saxophone: return &SkillsData::Saxophone_;
    case SkillType::DJing: return &SkillsData::DJing_;
    // The five sports and None end here: Get then gives 0 and Increase changes nothing.
    default: return nullptr;
    }
}

double SkillsData::Get(SkillType skill) const
{
    const auto member = MemberOf(skill);
    return member ? this->*member : 0;
}

void SkillsData::Increase(SkillType skill, double amount)
{
    if (const auto member = MemberOf(skill))
        this->*member = AtMost100(this->*member + amount);
}

} // namespace TOVRENNA_FILES::Scripts
