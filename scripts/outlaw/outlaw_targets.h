// The people and things that a crime can be aimed at. Each lives as long as the popup that drew it, or as long as the
// act that it was handed to.
#pragma once

#include "scripts/character/records/tovrenna_character.h"
#include "scripts/outlaw/crime_types.h"
#include "scripts/progression/skill_type.h"

namespace TOVRENNA_FILES::Scripts {

NAMED_ENUM(HackingDeviceType, Phone, LaptopComputer, DesktopComputer, ComputerNetwork, ComputerSystem, Database);
NAMED_ENUM(HackingGainsType, Money, Data);

// A person to murder, pickpocket, rob or scam, with how alert they are and the chance of the act in percent, from 0
// to 100, drawn when the popup opens. The skill of the last three is carried along with the target; no rule reads it.
struct MurderTarget {
    MurderTarget() = default;
    MurderTarget(std::string name, std::string targetID, enum AwarenessLevelType awarenessLevelType, int successChance,
                 Ref<TovrennaCharacter> character)
        : Name(std::move(name)), TargetID(std::move(targetID)), AwarenessLevelType(awarenessLevelType),
          SuccessChance(successChance), Character(std::move(character))
    {}

    std::string Name;
    std::string TargetID;
    enum AwarenessLevelType AwarenessLevelType = AwarenessLevelType::Low;
    int SuccessChance = 0;
    Ref<TovrennaCharacter> Character;
};

struct PickpocketTarget {
    PickpocketTarget() = default;
    PickpocketTarget(std::string name, std::string targetID, enum AwarenessLevelType awarenessLevelType,
                     SkillType skillTypeRequired, int skillLevelRequired, int successChance,
                     Ref<TovrennaCharacter> character)
        : Name(std::move(name)), TargetID(std::move(targetID)), AwarenessLevelType(awarenessLevelType),
          SkillTypeRequired(skillTypeRequired), SkillLevelRequired(skillLevelRequired), SuccessChance(successChance),
          Character(std::move(character))
    {}

    std::string Name;
    std::string TargetID;
    enum AwarenessLevelType AwarenessLevelType = AwarenessLevelType::Low;
    SkillType SkillTypeRequired = SkillType::Pickpocket;
    int SkillLevelRequired = 0;
    int SuccessChance = 0;
    Ref<TovrennaCharacter> Character;
};

struct RobberyTarget {
    enum class RobberyEntityType { Person, Cafe };
    using RobberyGainsType = HackingGainsType;

    RobberyTarget() = default;
    RobberyTarget(std::string name, std::string targetID, RobberyEntityType robberyEntityType,
                  RobberyGainsType gainsType, enum AwarenessLevelType awarenessLevelType, SkillType skillTypeRequired,
                  int skillLevelRequired, int successChance, Ref<TovrennaCharacter> character)
        : IsPerson(true), Name(std::move(name)), TargetID(std::move(targetID)), RobberyEntity(robberyEntityType),
          GainsType(gainsType), AwarenessLevelType(awarenessLevelType), SkillTypeRequired(skillTypeRequired),
          SkillLevelRequired(skillLevelRequired), SuccessChance(successChance), Character(std::move(character))
    {}

    bool IsPerson = true;
    std::string Name;
    std::string TargetID;
    RobberyEntityType RobberyEntity = RobberyEntityType::Person;
    RobberyGainsType GainsType = RobberyGainsType::Money;
    enum AwarenessLevelType AwarenessLevelType = AwarenessLevelType::Low;
    SkillType SkillTypeRequired = SkillType::Robbery;
    int SkillLevelRequired = 0;
    int SuccessChance = 0;
    Ref<TovrennaCharacter> Character;
};

// A scam's target names its awareness without "Type".
struct ScamTarget {
    ScamTarget() = default;
    ScamTarget(std::string name, std::string targetID, AwarenessLevelType awarenessLevel, SkillType skillTypeRequired,
               int skillLevelRequired, int successChance, Ref<TovrennaCharacter> character)
        : Name(std::move(name)), TargetID(std::move(targetID)), AwarenessLevel(awarenessLevel),
          SkillTypeRequired(skillTypeRequired), SkillLevelRequired(skillLevelRequired), SuccessChance(successChance),
          Character(std::move(character))
    {}

    std::string Name;
    std::string TargetID;
    AwarenessLevelType AwarenessLevel = AwarenessLevelType::Low;
    SkillType SkillTypeRequired = SkillType::Pickpocket;
    int SkillLevelRequired = 0;
    int SuccessChance = 0;
    Ref<TovrennaCharacter> Character;
};

// How alert a target is, whichever name its record gives it.
inline AwarenessLevelType AwarenessOf(const ScamTarget& target)
{
    return target.AwarenessLevel;
}
inline AwarenessLevelType AwarenessOf(const auto& target)
{
    return target.AwarenessLevelType;
}

// A person's device, or one of the bank's machines, which have no Character.
struct HackingTarget {
    // A named enumeration is declared at namespace level, where its names are found; the target knows its kinds so.
    using HackingDeviceType = Scripts::HackingDeviceType;
    using HackingGainsType = Scripts::HackingGainsType;

    HackingTarget() = default;
    HackingTarget(std::string name, std::string targetID, HackingDeviceType deviceType, HackingGainsType gainsType,
                  enum SecurityLevelType securityLevelType, SkillType skillTypeRequired, int skillValueRequired,
                  Ref<TovrennaCharacter> character)
        : IsPerson(true), Name(std::move(name)), TargetID(std::move(targetID)), DeviceType(deviceType),
          GainsType(gainsType), SecurityLevelType(securityLevelType), SkillTypeRequired(skillTypeRequired),
          SkillValueRequired(skillValueRequired), Character(std::move(character))
    {}

    bool IsPerson = true;
    std::string Name;
    std::string TargetID;
    HackingDeviceType DeviceType = HackingDeviceType::Phone;
    HackingGainsType GainsType = HackingGainsType::Money;
    enum SecurityLevelType SecurityLevelType = SecurityLevelType::Low;
    SkillType SkillTypeRequired = SkillType::Programming;

    // On the 0 to 100 scale of the skills; 0 asks for nothing.
    int SkillValueRequired = 0;
    Ref<TovrennaCharacter> Character;
};

// The draws that make a target: how demanding and how likely a crime against it is.
class PickpocketDataService {
public:
    int GeneratePickpocketSkillLevelRequired(AwarenessLevelType awareness);

    // The skill plays no part: only the target's alertness counts.
    int GetCalculateSuccessChance(int skillLevel, AwarenessLevelType awareness);
};

// A person's devices differ from an organisation's, and so do their guards. It keeps nothing: one is made where it is
// used.
class HackingDataService {
public:
    SecurityLevelType GenerateHackingSecurityLevelType(bool isPerson) const;
    HackingTarget::HackingDeviceType GenerateHackingDeviceType(bool isPerson) const;
    HackingTarget::HackingGainsType GenerateHackingGainsType(bool isPerson) const;
    int GenerateHackingSkillValueRequired(bool isPerson, SecurityLevelType securityLevel) const;

    // A person of the player's world, with all four drawn in that order.
    HackingTarget TargetOf(const Ref<TovrennaCharacter>& person) const;
};

} // namespace TOVRENNA_FILES::Scripts
