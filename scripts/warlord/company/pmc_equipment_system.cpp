#include "scripts/warlord/company/pmc_equipment_system.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/content/load_json_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/warlord/company/pmc_market_system.h"
#include "scripts/warlord/content/warlord_content_data.h"
#include "scripts/warlord/records/private_military_company.h"

#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

struct TypeRow {
    int reputation;
    std::pair<int, int> repair;
    const char* refusal;
};

// In the order of the enumeration.
constexpr TypeRow TypeRows[] = {
    {0, {500, 1500}, "Even a black market SUV is out of your league. Get your name up, then maybe."},
    {0, {1000, 3000}, "You want firepower on wheels? Earn a rep first."},
    {5, {3000, 7000}, "Armored rides aren’t for rookies. Do some work, then ask again."},
    {10, {10000, 25000}, "Heavy armor requires heavy connections. You don’t have either."},
    {25, {30000, 60000}, "Even black markets have standards. No tank for you until you prove yourself."},
    {30, {35000, 70000}, "You think Uncle Sam just lets anyone get their hands on this? Earn some trust first."},
    {0,
     {50000, 120000},
     "A chopper is not a toy. We don’t sell high-value assets to nobodies. Get some experience first."},
    {40, {70000, 150000}, "Attack helicopters are for professionals. You’re not one—yet."},
    {15, {20000, 50000}, "Drones aren’t for amateurs. Gain some respect, then we’ll talk."},
    {70,
     {1000000, 5000000},
     "A nuke? You’re joking, right? Come back when you’re running an empire, not a lemonade stand."},
};

const TypeRow* RowOf(EquipmentType type)
{
    const auto row = static_cast<size_t>(type);
    return row < std::size(TypeRows) ? &TypeRows[row] : nullptr;
}

std::string TypeWords(EquipmentType type)
{
    return TovrennaUtilities::SplitCamelCase(engine::NameOf(type));
}

} // namespace

void PMCEquipmentSystem::AddEquipment(const Ref<PMCEquipment>& item)
{
    company->Equipments().push_back(item);
    CharacterService().SaveMainCharacterDataToFile();
}

void PMCEquipmentSystem::RemoveEquipment(const Ref<PMCEquipment>& item)
{
    company->Reputation()->DecreaseStrengthValue(PMCReputation::GetStrengthChangeValue(item->Type()));
    engine::RemoveFirst(company->Equipments(), item);
    CharacterService().SaveMainCharacterDataToFile();
}

void PMCEquipmentSystem::RemoveEquipmentByUID(const std::string& uid)
{
    const auto& mine = CharacterService::GET_MainCharacterData()->UniqueProfessionWarlordData();
    if (!mine)
        return;
    const auto item = engine::FindFirst(mine->Equipments(),
                                        [&](const auto& owned) { return owned->UID().find(uid) != std::string::npos; });
    if (item)
        RemoveEquipment(item);
}

void PMCEquipmentSystem::BreakEquipment(const Ref<PMCEquipment>& item) const
{
    item->SetIsBroken(true);
    item->SetCondition(0);
}

// The group treatments reach the whole list, wrecks too: a broken piece is mended to full condition and stays
// marked broken. The list is the company's own, read through the company: our records keep their lists as values,
// so reading it there is what holding the very list object from the construction on gives.
std::vector<Ref<PMCEquipment>> PMCEquipmentSystem::Treatable() const
{
    return company->Equipments();
}

namespace {

// What a group treatment restores on each item, and the words in which it is told.
struct GroupTreatment {
    int (PMCEquipment::*level)() const;
    int (PMCEquipment::*full)() const;
    void (PMCEquipment::*restore)();
    int costPerUnit;
    const char* name;      // "Repair"
    const char* verb;      // "repair"
    const char* pastTense; // "repaired"
    const char* measure;   // "condition"
    const char* untouched; // why nothing was treated: "no damage"
};

constexpr GroupTreatment GroupRepair{&PMCEquipment::Condition,
                                     &PMCEquipment::MaxCondition,
                                     &PMCEquipment::Repair,
                                     PMCEquipmentSystem::RepairCostPerUnit,
                                     "Repair",
                                     "repair",
                                     "repaired",
                                     "condition",
                                     "no damage"};
constexpr GroupTreatment GroupRefuel{&PMCEquipment::Fuel,
                                     &PMCEquipment::MaxFuel,
                                     &PMCEquipment::Refuel,
                                     PMCEquipmentSystem::RefuelCostPerUnit,
                                     "Refuel",
                                     "refuel",
                                     "refueled",
                                     "fuel",
                                     "no low fuel"};

int CostOf(const PMCEquipment& item, const GroupTreatment& treatment)
{
    return treatment.costPerUnit * ((item.*treatment.full)() - (item.*treatment.level)());
}

bool Needs(const PMCEquipment& item, const GroupTreatment& treatment)
{
    return (item.*treatment.level)() < (item.*treatment.full)();
}

PMCGroupSummary SummaryOf(const std::vector<Ref<PMCEquipment>>& items, const GroupTreatment& treatment)
{
    if (items.empty())
        return {"No equipment available.", 0};
    std::string text = fmt::format("Equipment Group {} Summary:\n", treatment.name);
    int total = 0;
    for (const auto& item : items) {
        const PMCEquipment& one = *item;
        if (!Needs(one, treatment))
            continue;
        const int cost = CostOf(one, treatment);
        total += cost;
        text += fmt::format("- {} ({}): {}/{}%, Cost to {}: {}\n", one.Name(), TypeWords(one.Type()),
                            (one.*treatment.level)(), (one.*treatment.full)(), treatment.name, cost);
    }
    text += total < 1 ? fmt::format("All equipment are at full {}.\n", treatment.measure)
                      : fmt::format("Total Cost to {} All: {}\n", treatment.name, total);
    return {text, total};
}

// A mend of an obvious fault: the group action has paid the summary's whole total before it calls this, so every item
// that the summary listed is treated. Weighing each item against the balance left after that payment would keep the
// money for an item and leave it untreated, so no balance is handed in and no item is passed over for want of funds.
void TreatAll(const std::vector<Ref<PMCEquipment>>& items, const GroupTreatment& treatment)
{
    if (items.empty()) {
        engine::Log(fmt::format("No equipment available to {}.", treatment.verb));
        return;
    }
    int count = 0;
    int total = 0;
    for (const auto& item : items) {
        if (!Needs(*item, treatment))
            continue;
        total += CostOf(*item, treatment);
        (*item.*treatment.restore)();
        ++count;
    }
    engine::Log(count == 0 ? fmt::format("No equipment {} due to lack of funds or {}.", treatment.pastTense,
                                         treatment.untouched)
                           : fmt::format("Group {}: {} equipment {} for a total cost of {}.", treatment.name, count,
                                         treatment.pastTense, total));
}

} // namespace

PMCGroupSummary PMCEquipmentSystem::GenerateGroupRepairSummary() const
{
    return SummaryOf(Treatable(), GroupRepair);
}

PMCGroupSummary PMCEquipmentSystem::GenerateGroupRefuelSummary() const
{
    return SummaryOf(Treatable(), GroupRefuel);
}

void PMCEquipmentSystem::RepairAllEquipment()
{
    TreatAll(Treatable(), GroupRepair);
}

void PMCEquipmentSystem::RefuelAllEquipment()
{
    TreatAll(Treatable(), GroupRefuel);
}

int PMCEquipmentSystem::GetRequiredReputation(EquipmentType type) const
{
    const TypeRow* row = RowOf(type);
    return row ? row->reputation : 1;
}

std::pair<std::string, int> PMCEquipmentSystem::GetRejectionMessageAndReputationRequired(EquipmentType type,
                                                                                         int reputation) const
{
    const int needed = GetRequiredReputation(type);
    if (reputation >= needed)
        return {"Transaction approved.", 0};
    if (const TypeRow* row = RowOf(type))
        return {row->refusal, needed};
    return {"You're not trusted enough to buy this equipment. Gain some reputation first.", 1};
}

std::pair<int, int> PMCEquipmentSystem::GetRequiredRepairCost(EquipmentType type) const
{
    const TypeRow* row = RowOf(type);
    return row ? row->repair : std::pair{0, 0};
}

int64_t PMCEquipmentSystem::GetValueOfEquipment(EquipmentType type) const
{
    const auto& rows = PMCMarketSystem::EquipmentRows();
    engine::Log(fmt::format("CHECK equipments.Count: {}", rows.size()));
    int64_t price = 0;
    for (const auto& row : rows)
        if (row.type == type)
            price = ProbabilityAndRandomizerService().GetRandomLong(row.lowest, row.highest);
    return price;
}

std::string PMCEquipmentSystem::GetSaleMessage(EquipmentType type) const
{
    return DrawWarlordText(WarlordContentData::EquipmentSaleMessages, type);
}

float PMCEquipmentSystem::GetTotalHealthConditionOfAllEquipment(const std::vector<Ref<PMCEquipment>>& items) const
{
    float total = 0;
    for (const auto& item : items)
        total += static_cast<float>(item->Condition());
    return total;
}

std::vector<Ref<PMCEquipment>> PMCEquipmentSystem::GenerateRandomEquipment(const Ref<PrivateMilitaryCompany>& company,
                                                                           int count) const
{
    auto offers = PMCMarketSystem(company).GetGeneratedEquipmentsForSaleOnMarket();
    std::erase_if(offers, [](const auto& offer) { return offer->Type() == EquipmentType::NukeBomb; });
    const auto types = engine::EnumValues<EquipmentType>();
    std::vector<Ref<PMCEquipment>> result;
    for (int pick = 0; pick < count; ++pick) {
        const EquipmentType type = SharedRandom().Pick(types);
        Ref<PMCEquipment> chosen;
        int lowestKey = 0;
        for (const auto& offer : offers) {
            if (offer->Type() != type)
                continue;
            const int key = SharedRandom().Next();
            if (!chosen || key < lowestKey) {
                chosen = offer;
                lowestKey = key;
            }
        }
        // Every pick is an item of its own with its own UID, even when the same offer comes up twice: two picks of one
        // record would be one item, damaged, sold and found by its UID together.
        if (chosen)
            result.push_back(PMCMarketSystem::CopyOf(chosen));
    }
    return result;
}

} // namespace TOVRENNA_FILES::Scripts
