/*
 * Draws the random figures that decide how hard a crime's target is: the skill it asks for, the
 * chance of success and, for hacking, the security, device and gains. The draws share one random
 * source, so adding, dropping or reordering a draw shifts the numbers that later ones get.
 * TargetOf joins the hacking draws into one target for a person, with security first because the
 * skill value depends on it. No result is kept here, so asking twice may give two answers.
 */
#include "scripts/outlaw/outlaw_targets.h"

#include "scripts/foundation/probability_and_randomizer_service.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

// A whole number from one bound to the other, both included.
int DrawBetween(int from, int to)
{
    // Next leaves out its upper bound, hence the + 1: DrawBetween(3, 4) asks for Next(3, 5) and
    // gives 3 or 4.
    return SharedRandom().Next(from, to + 1);
}

} // namespace

int PickpocketDataService::GeneratePickpocketSkillLevelRequired(AwarenessLevelType awareness)
{
    switch (awareness) {
    case AwarenessLevelType::High: return DrawBetween(3, 4);
    case AwarenessLevelType::Medium: return DrawBetween(1, 2);
    case AwarenessLevelType::Low: return DrawBetween(0, 1);
    }
    // Reached only by a value outside the three named levels.
    return 0;
}

// The bands share their edges: a chance of 40 can come from a High or a Medium target, and 70 from
// a Medium or a Low one.
int PickpocketDataService::GetCalculateSuccessChance(int, AwarenessLevelType awareness)
{
    switch (awareness) {
    case AwarenessLevelType::High: return DrawBetween(0, 40);
    case AwarenessLevelType::Medium: return DrawBetween(40, 70);
    case AwarenessLevelType::Low: return DrawBetween(70, 100);
    }
    return 1;
}

SecurityLevelType HackingDataService::GenerateHackingSecurityLevelType(bool isPerson) const
{
    if (!isPerson) {
        constexpr SecurityLevelType ByDraw[] = {SecurityLevelType::Low, SecurityLevelType::Medium,
                                                SecurityLevelType::High};
        // Each level is equally likely for an organisation.
        return ByDraw[SharedRandom().Next(0, 3)];
    }
    // Ten equal draws: 0 to 4 give Low, 5 to 7 Medium, 8 and 9 High, so half, three tenths and a
    // fifth.
    const int draw = SharedRandom().Next(0, 10);
    return draw < 5 ? SecurityLevelType::Low : draw < 8 ? SecurityLevelType::Medium : SecurityLevelType::High;
}

HackingDeviceType HackingDataService::GenerateHackingDeviceType(bool isPerson) const
{
    using enum HackingDeviceType;
    constexpr HackingDeviceType PersonsDevices[] = {Phone, DesktopComputer, LaptopComputer};
    constexpr HackingDeviceType OrganisationsDevices[] = {ComputerNetwork, ComputerSystem, Database};
    // One draw indexes either table, so both must keep three entries, or this bound must change
    // with them.
    const int draw = SharedRandom().Next(0, 3);
    return isPerson ? PersonsDevices[draw] : OrganisationsDevices[draw];
}

HackingGainsType HackingDataService::GenerateHackingGainsType(bool) const
{
    return SharedRandom().Next(0, 2) == 0 ? HackingGainsType::Data : HackingGainsType::Money;
}

// A person's guard is mostly the lower of its level's two values; an organisation's ignores the level.
int HackingDataService::GenerateHackingSkillValueRequired(bool isPerson, SecurityLevelType securityLevel) const
{
    if (!isPerson) {
        constexpr int ByDraw[] = {40, 60, 80};
        return ByDraw[SharedRandom().Next(0, 3)];
    }
    // Draws 7, 8 and 9 take the higher value, three times in ten. At Medium, a 7 gives 30 and a 6
    // gives 20.
    const bool isHigh = SharedRandom().Next(0, 10) >= 7;
    switch (securityLevel) {
    case SecurityLevelType::High: return isHigh ? 60 : 40;
    case SecurityLevelType::Medium: return isHigh ? 30 : 20;
    case SecurityLevelType::Low: return isHigh ? 20 : 10;
    }
    return 0;
}

HackingTarget HackingDataService::TargetOf(const Ref<TovrennaCharacter>& person) const
{
    // Named locals fix the order of the draws; written as constructor arguments, they could be
    // evaluated in any order. The person must not be null, as the name and identity are read from
    // it below.
    const SecurityLevelType security = GenerateHackingSecurityLevelType(true);
    const HackingDeviceType device = GenerateHackingDeviceType(true);
    const HackingGainsType gains = GenerateHackingGainsType(true);
    const int skill = GenerateHackingSkillValueRequired(true, security);
    return HackingTarget(person->FirstName() + " " + person->LastName(), person->IdentityString(), device, gains,
                         security, SkillType::Programming, skill, person);
}

} // namespace TOVRENNA_FILES::Scripts
