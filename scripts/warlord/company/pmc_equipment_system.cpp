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
    CharacterService::SaveMainCharacterDataToFile();
}

void PMCEquipmentSystem::RemoveEquipment(const Ref<PMCEquipment>& item)
{
    company->Reputation()->DecreaseStrengthValue(PMCReputation::GetStrengthChangeValue(item->Type()));
    engine::RemoveFirst(company->Equipments(), item);
    CharacterService::SaveMainCharacterDataToFile();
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

void PMCEquipmentSystem::BreakEquipment(const Ref<PMCEquipment>& item)
{
    item->SetIsBroken(true);
    item->SetCondition(0);
}

std::vector<Ref<PMCEquipment>> PMCEquipmentSystem::Treatable() const
{
    return company->OperatingEquipments();
}

PMCGroupSummary PMCEquipmentSystem::GenerateGroupRepairSummary() const
{
    const auto items = Treatable();
    if (items.empty())
        return {"No equipment available.", 0};
    std::string text = "Equipment Group Repair Summary:\n";
    int total = 0;
    for (const auto& item : items) {
        if (!item->IsDamaged())
            continue;
        const int cost = RepairCostPerUnit * (item->MaxCondition() - item->Condition());
        total += cost;
        text += fmt::format("- {} ({}): {}/{}%, Cost to Repair: {}\n", item->Name(), TypeWords(item->Type()),
                            item->Condition(), item->MaxCondition(), cost);
    }
    text += total < 1 ? "All equipment are at full condition.\n" : fmt::format("Total Cost to Repair All: {}\n", total);
    return {text, total};
}

PMCGroupSummary PMCEquipmentSystem::GenerateGroupRefuelSummary() const
{
    const auto items = Treatable();
    if (items.empty())
        return {"No equipment available.", 0};
    std::string text = "Equipment Group Refuel Summary:\n";
    int total = 0;
    for (const auto& item : items) {
        if (!item->IsFuelLowered())
            continue;
        const int cost = RefuelCostPerUnit * (item->MaxFuel() - item->Fuel());
        total += cost;
        text += fmt::format("- {} ({}): {}/{}%, Cost to Refuel: {}\n", item->Name(), TypeWords(item->Type()),
                            item->Fuel(), item->MaxFuel(), cost);
    }
    text += total < 1 ? "All equipment are at full fuel.\n" : fmt::format("Total Cost to Refuel All: {}\n", total);
    return {text, total};
}

void PMCEquipmentSystem::RepairAllEquipment()
{
    const auto items = Treatable();
    if (items.empty()) {
        engine::Log("No equipment available to repair.");
        return;
    }
    int count = 0;
    int total = 0;
    for (const auto& item : items) {
        if (!item->IsDamaged())
            continue;
        total += RepairCostPerUnit * (item->MaxCondition() - item->Condition());
        item->Repair();
        engine::Log(item->Name() + " has been fully repaired.");
        ++count;
    }
    engine::Log(count == 0 ? std::string("No equipment repaired due to lack of funds or no damage.")
                           : fmt::format("Group Repair: {} equipment repaired for a total cost of {}.", count, total));
}

void PMCEquipmentSystem::RefuelAllEquipment()
{
    const auto items = Treatable();
    if (items.empty()) {
        engine::Log("No equipment available to refuel.");
        return;
    }
    int count = 0;
    int total = 0;
    for (const auto& item : items) {
        if (!item->IsFuelLowered())
            continue;
        total += RefuelCostPerUnit * (item->MaxFuel() - item->Fuel());
        item->Refuel();
        engine::Log(item->Name() + " has been fully refueled.");
        ++count;
    }
    engine::Log(count == 0 ? std::string("No equipment refueled due to lack of funds or no low fuel.")
                           : fmt::format("Group Refuel: {} equipment refueled for a total cost of {}.", count, total));
}

int PMCEquipmentSystem::GetRequiredReputation(EquipmentType type)
{
    const TypeRow* row = RowOf(type);
    return row ? row->reputation : 1;
}

std::pair<std::string, int> PMCEquipmentSystem::GetRejectionMessageAndReputationRequired(EquipmentType type,
                                                                                         int reputation)
{
    const int needed = GetRequiredReputation(type);
    if (reputation >= needed)
        return {"Transaction approved.", 0};
    if (const TypeRow* row = RowOf(type))
        return {row->refusal, needed};
    return {"You're not trusted enough to buy this equipment. Gain some reputation first.", 1};
}

std::pair<int, int> PMCEquipmentSystem::GetRequiredRepairCost(EquipmentType type)
{
    const TypeRow* row = RowOf(type);
    return row ? row->repair : std::pair{0, 0};
}

int64_t PMCEquipmentSystem::GetValueOfEquipment(EquipmentType type)
{
    const auto rows = PMCMarketSystem::EquipmentRows();
    int64_t price = 0;
    for (const auto& row : rows)
        if (row.type == type)
            price = ProbabilityAndRandomizerService::GetRandomLong(row.lowest, row.highest);
    return price;
}

std::string PMCEquipmentSystem::GetSaleMessage(EquipmentType type)
{
    return WarlordContentData::Draw(WarlordContentData::EquipmentSaleMessages, type);
}

float PMCEquipmentSystem::GetTotalHealthConditionOfAllEquipment(const std::vector<Ref<PMCEquipment>>& items)
{
    float total = 0;
    for (const auto& item : items)
        total += static_cast<float>(item->Condition());
    return total;
}

std::vector<Ref<PMCEquipment>> PMCEquipmentSystem::GenerateRandomEquipment(const Ref<PrivateMilitaryCompany>& company,
                                                                           int count)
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
        // Every pick is an item of its own, even when the same offer comes up twice.
        if (chosen)
            result.push_back(PMCMarketSystem::CopyOf(chosen));
    }
    return result;
}

} // namespace TOVRENNA_FILES::Scripts
