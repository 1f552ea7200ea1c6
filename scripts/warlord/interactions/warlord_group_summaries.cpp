/*
 * Prices a group treatment of the company's facilities, equipment or personnel, and carries out
 * the matching change. Every summary goes through one template, which is given the list, the
 * wording, a function for the shortfall and one for the item's line. The treatments neither take
 * payment nor look at a summary, so the caller must settle the cost before calling them. Both
 * sides read the company afresh, and the equipment pair shares one filter so that the same units
 * are priced and treated.
 */
#include "scripts/warlord/interactions/warlord_group_summaries.h"

#include "engine/core/text.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/character_stats_data.h"
#include "scripts/character/records/tovrenna_character.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_utilities.h"

#include <cmath>

namespace TOVRENNA_FILES::Scripts {
namespace {

// Makes an enum value's name readable in a summary line, so that RepairBay would appear as two
// words.
template <engine::NamedEnum E>
std::string Spaced(E value)
{
    return TovrennaUtilities::SplitCamelCase(engine::NameOf(value));
}

// Header, one line per item short of its maximum, then the total or, when nothing is short, the all-full line.
template <class Item, class Line, class Missing>
GroupSummary Summarise(const std::vector<Item>& items, std::string header, const char* totalLine, const char* allFull,
                       const char* none, Missing missing, Line line)
{
    // An empty list gets its own line and a total of 0, without the header, so that having nothing
    // is told apart from having nothing to restore.
    if (items.empty())
        return {std::string(none) + "\n", 0};
    GroupSummary summary{header + "\n", 0};
    // The entries are Refs, and both functions are handed the object behind them, so the list must
    // hold no null.
    for (const Item& item : items) {
        // A fraction of a point short is listed, and costs nothing.
        const double shortfall = missing(*item);
        // Items above their maximum are skipped too; otherwise their negative shortfall would
        // lower the total for the others.
        if (shortfall <= 0)
            continue;
        // The cast drops the fraction before the price is applied: 12.7 points short costs 1200,
        // not 1270. It also makes the multiplication a 64-bit one.
        const int64_t cost = static_cast<int64_t>(shortfall) * WarlordGroupSummaries::CostPerPoint;
        summary.text += line(*item, cost) + "\n";
        summary.total += cost;
    }
    // The total picks the closing line. Two items costing 300 and 1200 end with the total line
    // filled in with 1500.
    summary.text += summary.total < 1 ? std::string(allFull) + "\n"
                                      : engine::FillIn(totalLine, {std::to_string(summary.total)}) + "\n";
    return summary;
}

// Builds a new list, but its Refs point to the company's own units, so repairing or refueling
// through it changes the company's equipment.
std::vector<Ref<PMCEquipment>> Unbroken(const PrivateMilitaryCompany& company)
{
    std::vector<Ref<PMCEquipment>> items;
    for (const auto& item : company.Equipments())
        if (!item->IsBroken())
            items.push_back(item);
    return items;
}

// Current health is kept in the character's stats, while the maximum belongs to the personnel
// record. Both the healing summary and the treatment read it through here.
double HealthOf(const PMCPersonnel& member)
{
    return member.Character()->CharacterStatsData()->Health();
}

std::string NameOf(const PMCPersonnel& member)
{
    const auto& personal = *member.Character()->CharacterPersonalData();
    return personal.FirstName() + " " + personal.LastName();
}

} // namespace

// Facilities are taken as they are, with no filter for broken ones as equipment has. A facility at
// 80 of 100 costs 2000.
GroupSummary WarlordGroupSummaries::FacilitiesRepair(const PrivateMilitaryCompany& company)
{
    return Summarise(
        company.Base()->Facilities(), "Facilities Group Repair Summary:", "Total Cost to Repair All: {0}",
        "All facilities are at full condition.", "No facilities available.",
        [](const PMCFacility& facility) { return double(facility.MaxCondition() - facility.Condition()); },
        [](const PMCFacility& facility, int64_t cost) {
            return engine::FillIn("- {0} ({1}): {2}/{3}%, Cost to Repair: {4}",
                                  {facility.Name(), Spaced(facility.Type()), std::to_string(facility.Condition()),
                                   std::to_string(facility.MaxCondition()), std::to_string(cost)});
        });
}

// When every unit is broken the filtered list is empty, and the summary reads as if the company
// had no equipment.
GroupSummary WarlordGroupSummaries::EquipmentRepair(const PrivateMilitaryCompany& company)
{
    return Summarise(
        Unbroken(company), "Equipment Group Repair Summary:", "Total Cost to Repair All: {0}",
        "All equipment are at full condition.", "No equipment available.",
        [](const PMCEquipment& item) { return double(item.MaxCondition() - item.Condition()); },
        [](const PMCEquipment& item, int64_t cost) {
            return engine::FillIn("- {0} ({1}): {2}/{3}%, Cost to Repair: {4}",
                                  {item.Name(), Spaced(item.Type()), std::to_string(item.Condition()),
                                   std::to_string(item.MaxCondition()), std::to_string(cost)});
        });
}

// Fuel is priced by the point like condition. The filter on broken units applies here too, so an
// empty tank in a broken unit is neither listed nor charged.
GroupSummary WarlordGroupSummaries::EquipmentRefuel(const PrivateMilitaryCompany& company)
{
    return Summarise(
        Unbroken(company), "Equipment Group Refuel Summary:", "Total Cost to Refuel All: {0}",
        "All equipment are at full fuel.", "No equipment available.",
        [](const PMCEquipment& item) { return double(item.MaxFuel() - item.Fuel()); },
        [](const PMCEquipment& item, int64_t cost) {
            return engine::FillIn("- {0} ({1}): {2}/{3}%, Cost to Refuel: {4}",
                                  {item.Name(), Spaced(item.Type()), std::to_string(item.Fuel()),
                                   std::to_string(item.MaxFuel()), std::to_string(cost)});
        });
}

// Health may hold a fraction, unlike the other measures, which are printed as they come. A member
// at 96.5 of 100 is 3.5 short and costs 300.
GroupSummary WarlordGroupSummaries::Healing(const PrivateMilitaryCompany& company)
{
    return Summarise(
        company.AlivePersonnel(), "Personnel Healing Summary:", "Total Cost to Heal All: {0}",
        "All personnel are at full health.", "No personnel available.",
        [](const PMCPersonnel& member) { return member.MaxHealth() - HealthOf(member); },
        [](const PMCPersonnel& member, int64_t cost) {
            return engine::FillIn("- {0} ({1}): {2}/{3} HP, Cost to Heal: {4}",
                                  {NameOf(member), Spaced(member.RoleType()), engine::FormatNumber(HealthOf(member)),
                                   std::to_string(member.MaxHealth()), std::to_string(cost)});
        });
}

// Covers living personnel only, the same list that the boost walks through.
GroupSummary WarlordGroupSummaries::MoraleBoost(const PrivateMilitaryCompany& company)
{
    return Summarise(
        company.AlivePersonnel(), "Personnel Group Morale Boost Summary:", "Total Cost to Boost Morale All: {0}",
        "All personnel are at full morale.", "No personnel available.",
        [](const PMCPersonnel& member) { return double(member.MaxMorale() - member.Morale()); },
        [](const PMCPersonnel& member, int64_t cost) {
            return engine::FillIn("- {0} ({1}): {2}/{3}%, Cost to Boost Morale: {4}",
                                  {NameOf(member), Spaced(member.RoleType()), std::to_string(member.Morale()),
                                   std::to_string(member.MaxMorale()), std::to_string(cost)});
        });
}

// Priced on the whole distance to full skill: a member at 88 of 100 costs 1200.
GroupSummary WarlordGroupSummaries::Training(const PrivateMilitaryCompany& company)
{
    return Summarise(
        company.AlivePersonnel(), "Personnel Group Training Summary:", "Total Cost to Boost Skill All: {0}",
        "All personnel are at full skill.", "No personnel available.",
        [](const PMCPersonnel& member) { return double(member.MaxSkill() - member.Skill()); },
        [](const PMCPersonnel& member, int64_t cost) {
            return engine::FillIn("- {0} ({1}): {2}/{3}%, Cost to Boost Skill: {4}",
                                  {NameOf(member), Spaced(member.RoleType()), std::to_string(member.Skill()),
                                   std::to_string(member.MaxSkill()), std::to_string(cost)});
        });
}

// Calls Repair on every facility, including those at full condition that the summary left out.
void WarlordGroupSummaries::RepairAllFacilities(PrivateMilitaryCompany& company)
{
    for (const auto& facility : company.Base()->Facilities())
        facility->Repair();
}

void WarlordGroupSummaries::RepairAllEquipment(PrivateMilitaryCompany& company)
{
    for (const auto& item : Unbroken(company))
        item->Repair();
}

void WarlordGroupSummaries::RefuelAllEquipment(PrivateMilitaryCompany& company)
{
    for (const auto& item : Unbroken(company))
        item->Refuel();
}

// Health is written only where it is below the maximum, so a member above it is not brought down.
void WarlordGroupSummaries::HealAllPersonnel(PrivateMilitaryCompany& company)
{
    for (const auto& member : company.AlivePersonnel())
        if (HealthOf(*member) < member->MaxHealth())
            member->Character()->CharacterStatsData()->SetHealth(member->MaxHealth());
}

// No amount is passed: how far morale rises is up to the member.
void WarlordGroupSummaries::BoostMoraleAllPersonnel(PrivateMilitaryCompany& company)
{
    for (const auto& member : company.AlivePersonnel())
        member->BoostMorale();
}

void WarlordGroupSummaries::TrainAllPersonnel(PrivateMilitaryCompany& company)
{
    for (const auto& member : company.AlivePersonnel())
        if (member->IsSkillLowered()) {
            // Drawn inside the loop so that each member gets a separate 3, 4 or 5; the upper bound
            // of 6 is left out. Members whose skill is not lowered use up no draw.
            const int gain = SharedRandom().Next(3, 6);
            member->Train(gain);
        }
}

} // namespace TOVRENNA_FILES::Scripts
