/*
 * Adds, removes, finds and mends the facilities of one base, and draws a set of facilities for a
 * generated company. The lookups rest on one search through the base's own list, and adding asks
 * it first, which keeps the types distinct. A group repair takes two steps that share one cost
 * rule: the summary names the price, and the repair then mends the same damaged facilities. Adding
 * and removing end with a save of the main character's data, while the repairs ask for none here.
 */
#include "scripts/warlord/company/pmc_facility_system.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "scripts/character/character_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/warlord/company/pmc_market_system.h"

#include <fmt/format.h>

#include <set>

namespace TOVRENNA_FILES::Scripts {

void PMCFacilitySystem::AddFacility(FacilityType type, std::string description, std::string specifications,
                                    int capacity, std::string imagePath, std::string prefabName, int64_t value)
{
    // Refusing before anything is built lets FindFacility stop at its first match, since no second
    // facility of a type can come in this way.
    if (CheckIfFacilityExists(type)) {
        engine::Log(fmt::format("Facility '{}' already exists.", engine::NameOf(type)));
        return;
    }
    base->Facilities().push_back(New<PMCFacility>(type, std::move(description), std::move(specifications), capacity,
                                                  std::move(imagePath), std::move(prefabName), value));
    engine::Log(fmt::format("Facility '{}' added to the base.", engine::NameOf(type)));
    CharacterService().SaveMainCharacterDataToFile();
}

void PMCFacilitySystem::RemoveFacility(const Ref<PMCFacility>& facility)
{
    engine::RemoveFirst(base->Facilities(), facility);
    // A null facility is logged with an empty name. The save follows whether or not the list held
    // the facility.
    engine::Log(fmt::format("Facility '{}' removed from the base.", facility ? engine::NameOf(facility->Type()) : ""));
    CharacterService().SaveMainCharacterDataToFile();
}

void PMCFacilitySystem::RepairFacility(const Ref<PMCFacility>& facility, int repairValue)
{
    facility->IncreaseCondition(repairValue);
    engine::Log("Facility '" + facility->Name() + "' has been repaired and is now operational.");
}

Ref<PMCFacility> PMCFacilitySystem::FindFacility(FacilityType type) const
{
    // An empty Ref means that the base has none of the type, so test the result before using it.
    for (const auto& facility : base->Facilities())
        if (facility->Type() == type)
            return facility;
    return {};
}

bool PMCFacilitySystem::CheckIfFacilityExists(FacilityType type) const
{
    return static_cast<bool>(FindFacility(type));
}

bool PMCFacilitySystem::CheckIfFacilityIsOperational(FacilityType type) const
{
    const Ref<PMCFacility> facility = FindFacility(type);
    return facility && facility->IsOperational();
}

std::pair<int, int> PMCFacilitySystem::GetRequiredRepairCost(FacilityType type) const
{
    // The rows follow the numeric order of FacilityType, so a change to that order needs the same
    // change here. The type with value 2 gives 375000 to 500000. A value past the last row gives
    // {0, 0}, and so does a negative one, which the cast to size_t makes huge.
    static constexpr std::pair<int, int> Costs[] = {
        {200000, 210000}, {250000, 300000},  {375000, 500000}, {250000, 400000}, {250000, 500000}, {450000, 600000},
        {350000, 500000}, {750000, 1000000}, {200000, 300000}, {350000, 450000}, {250000, 350000}};
    const auto row = static_cast<size_t>(type);
    return row < std::size(Costs) ? Costs[row] : std::pair{0, 0};
}

PMCGroupSummary PMCFacilitySystem::GenerateGroupRepairSummary() const
{
    if (base->Facilities().empty())
        return {"No facilities available.", 0};
    std::string text = "Facilities Group Repair Summary:\n";
    int total = 0;
    for (const auto& facility : base->Facilities()) {
        if (!facility->IsDamaged())
            continue;
        // A condition of 70 out of 100 lacks 30 points and costs 30 * 100 = 3000.
        // RepairAllFacilities repeats this formula and the IsDamaged test; change both together,
        // or the price quoted and the work done will differ.
        const int cost = RepairCostPerUnit * (facility->MaxCondition() - facility->Condition());
        total += cost;
        text += fmt::format("- {} ({}): {}/{}%, Cost to Repair: {}\n", facility->Name(),
                            TovrennaUtilities::SplitCamelCase(engine::NameOf(facility->Type())), facility->Condition(),
                            facility->MaxCondition(), cost);
    }
    text +=
        total < 1 ? "All facilities are at full condition.\n" : fmt::format("Total Cost to Repair All: {}\n", total);
    return {text, total};
}

// A mend of an obvious fault: the group maintenance takes the summary's whole total from the company account before it
// calls this, so every facility that the summary listed is mended. Weighing each facility against the balance left
// after that payment would keep the money for a facility and leave it broken, so no balance is handed in, there is no
// such check here and no "Not enough funds" line.
void PMCFacilitySystem::RepairAllFacilities()
{
    if (base->Facilities().empty()) {
        engine::Log("No facilities available to repair.");
        return;
    }
    int count = 0;
    int total = 0;
    for (const auto& facility : base->Facilities()) {
        if (!facility->IsDamaged())
            continue;
        // Counted before Repair, because the cost is worked out from the condition that Repair
        // changes.
        total += RepairCostPerUnit * (facility->MaxCondition() - facility->Condition());
        facility->Repair();
        ++count;
    }
    engine::Log(count == 0 ? std::string("No facilities needed a repair.")
                           : fmt::format("Group Repair: {} facilities repaired for a total cost of {}.", count, total));
}

std::vector<Ref<PMCFacility>>
PMCFacilitySystem::GenerateRandomFacilities(const Ref<PrivateMilitaryCompany>& company) const
{
    const std::vector<Ref<PMCFacility>> offers = PMCMarketSystem(company).GetGeneratedFacilitiesToBuild();
    const auto firstOf = [&](FacilityType type) {
        return engine::FindFirst(offers, [type](const auto& offer) { return offer->Type() == type; });
    };
    const auto types = engine::EnumValues<FacilityType>();
    // Next leaves its upper bound out, hence the + 1. The number wanted never exceeds the number
    // of distinct types, so the loop below can reach it.
    const int wanted = SharedRandom().Next(1, static_cast<int>(types.size()) + 1);
    std::set<FacilityType> chosen;
    std::vector<Ref<PMCFacility>> result;
    while (static_cast<int>(chosen.size()) < wanted) {
        const FacilityType type = SharedRandom().Pick(types);
        // A type drawn twice is drawn again. A type without an offer still counts as chosen, so
        // the result can be shorter than the number wanted.
        if (!chosen.insert(type).second)
            continue;
        if (const auto offer = firstOf(type))
            result.push_back(offer);
    }
    const bool hasCommand =
        engine::FindFirst(result, [](const auto& f) { return f->Type() == FacilityType::CommandCenter; }) != nullptr;
    // The Command Center comes on top of the number drawn: three other types with offers give four
    // facilities.
    if (!hasCommand)
        if (const auto offer = firstOf(FacilityType::CommandCenter))
            result.push_back(offer);
    return result;
}

} // namespace TOVRENNA_FILES::Scripts
