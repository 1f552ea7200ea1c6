#include "scripts/warlord/interactions/warlord_rival_seizure.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/foundation/analytics_wrapper_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/popups/model/popups.h"
#include "scripts/warlord/contracts/unique_profession_warlord_processor_manager.h"
#include "scripts/warlord/interactions/warlord_steps.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

using enum InteractionType;

template <class Item, class Key>
std::vector<Ref<Item>> Weighted(const std::vector<Ref<Item>>& available, const std::map<Key, int>& weights,
                                Key (Item::*keyOf)() const, int maximum)
{
    std::vector<Ref<Item>> pool;
    for (const auto& item : available)
        if (const auto weight = weights.find(((*item).*keyOf)()); weight != weights.end())
            pool.insert(pool.end(), weight->second, item);
    std::vector<Ref<Item>> picked;
    for (int draw = 0; draw < maximum && !pool.empty(); ++draw) {
        const auto at = pool.begin() + SharedRandom().Next(engine::Count(pool));
        picked.push_back(*at);
        pool.erase(at);
    }
    return picked;
}

template <class Key>
std::map<Key, int> Plus(std::map<Key, int> table, std::initializer_list<std::pair<Key, int>> additions)
{
    for (const auto& [key, extra] : additions)
        table[key] += extra;
    return table;
}

// The rival whose UID holds the given one: an empty one names the first.
Ref<PMCRivalCompany> FirstRivalHolding(const PrivateMilitaryCompany& company, const std::string& uid)
{
    return engine::FindFirst(company.RivalCompanies(),
                             [&](const Ref<PMCRivalCompany>& one) { return engine::Contains(one->UID(), uid); });
}

int TotalSkillOf(const std::vector<Ref<PMCUnit>>& deployed)
{
    int total = 0;
    for (const auto& unit : deployed)
        if (unit && RivalSeizure::IsPersonnel(*unit))
            total += unit->Personnel()->Skill();
    engine::Log("totalSkillLevel: " + std::to_string(total));
    return total;
}

// What was taken goes to the contract's end, where the rival answers for it; then the rival loses strength, a draw
// from 1 to the most given, and the life is saved.
std::vector<Ref<PMCUnit>> HandOver(std::vector<Ref<PMCUnit>> acquired, PMCRivalCompany& rival, int mostStrengthLost,
                                   const char* event)
{
    if (auto* processor = UniqueProfessionWarlordProcessorManager::Instance())
        processor->SetUnitsAcquired(acquired);
    rival.Reputation()->DecreaseStrengthValue(SharedRandom().Next(1, mostStrengthLost + 1));
    CharacterService::SaveMainCharacterDataToFile();
    AnalyticsWrapperService::LogAnalyticsEvent(event);
    return acquired;
}

} // namespace

const std::map<EquipmentType, int> RivalSeizure::EquipmentRarityWeights = {{EquipmentType::SUV, 50},
                                                                           {EquipmentType::TruckPickupWithGun, 40},
                                                                           {EquipmentType::LightArmoredHammerSUV, 30},
                                                                           {EquipmentType::APCHeavy, 20},
                                                                           {EquipmentType::TankRussian, 10},
                                                                           {EquipmentType::TankUSA, 10},
                                                                           {EquipmentType::HelicopterTransport, 15},
                                                                           {EquipmentType::HelicopterAttackSmall, 15},
                                                                           {EquipmentType::HeavyDrone, 25},
                                                                           {EquipmentType::NukeBomb, 2}};

const std::map<PersonnelType, int> RivalSeizure::PersonnelRarityWeights = {
    {PersonnelType::Soldier, 50},    {PersonnelType::Scout, 40},       {PersonnelType::Engineer, 30},
    {PersonnelType::Negotiator, 20}, {PersonnelType::Infiltrator, 15}, {PersonnelType::HeavyGunner, 10},
    {PersonnelType::Sniper, 10},     {PersonnelType::Pilot, 10},       {PersonnelType::Hacker, 5}};

RivalSeizure RivalSeizure::Of(InteractionType type)
{
    if (type == UniqueProfession_Warlord_Rival_AssetAcquisition)
        return {type, "InteractionWarlordRivalAssetAcquisition", FacilityType::Armory, "Unknown Arsenal Status",
                "Surveillance reports show no useful intel on their arsenal at the moment."};
    return {type, "InteractionWarlordRivalCaptureAndDetain", FacilityType::CaptiveJail, "Personnel Status Unknown",
            "No rival personnel could be confirmed for a successful operation at the moment."};
}

bool RivalSeizure::HasAnythingToTake(const PMCRivalCompany& rival) const
{
    return type == UniqueProfession_Warlord_Rival_AssetAcquisition ? !rival.Equipments().empty()
                                                                   : !rival.AlivePersonnel().empty();
}

std::map<EquipmentType, int> RivalSeizure::AdjustWeightsBySkill(const std::map<EquipmentType, int>& table, int skill)
{
    using enum EquipmentType;
    if (skill >= 300)
        return Plus(table, {{TankRussian, 15}, {TankUSA, 15}, {HelicopterAttackSmall, 20}, {NukeBomb, 5}});
    if (skill >= 200)
        return Plus(table, {{APCHeavy, 10}, {HeavyDrone, 15}, {TankRussian, 10}});
    if (skill >= 100)
        return Plus(table, {{LightArmoredHammerSUV, 10}, {APCHeavy, 5}});
    return Plus(table, {{SUV, 20}, {TruckPickupWithGun, 15}});
}

std::map<PersonnelType, int> RivalSeizure::AdjustWeightsBySkill(const std::map<PersonnelType, int>& table, int skill)
{
    using enum PersonnelType;
    if (skill >= 300)
        return Plus(table, {{Sniper, 15}, {Pilot, 15}, {Hacker, 20}, {Infiltrator, 10}});
    if (skill >= 200)
        return Plus(table, {{Engineer, 10}, {Negotiator, 10}, {Sniper, 5}});
    if (skill >= 100)
        return Plus(table, {{Scout, 10}, {Engineer, 5}});
    return Plus(table, {{Soldier, 20}, {HeavyGunner, 15}});
}

std::vector<Ref<PMCEquipment>> RivalSeizure::WeightedEquipmentSelection(const std::vector<Ref<PMCEquipment>>& available,
                                                                        int totalSkillLevel, int maxItems)
{
    return Weighted(available, AdjustWeightsBySkill(EquipmentRarityWeights, totalSkillLevel), &PMCEquipment::Type,
                    maxItems);
}

std::vector<Ref<PMCPersonnel>> RivalSeizure::WeightedPersonnelSelection(const std::vector<Ref<PMCPersonnel>>& available,
                                                                        int totalSkillLevel, int maxCaptives)
{
    return Weighted(available, AdjustWeightsBySkill(PersonnelRarityWeights, totalSkillLevel), &PMCPersonnel::RoleType,
                    maxCaptives);
}

bool RivalSeizure::IsPersonnel(const PMCUnit& unit)
{
    return static_cast<bool>(unit.Personnel());
}

std::vector<Ref<PMCUnit>> RivalSeizure::Attempt(const std::string& uid, const std::vector<Ref<PMCUnit>>& deployed,
                                                int maximum) const
{
    return type == UniqueProfession_Warlord_Rival_AssetAcquisition ? AttemptStealEquipment(uid, deployed, maximum)
                                                                   : AttemptCapturePersonnel(uid, deployed, maximum);
}

std::vector<Ref<PMCUnit>> RivalSeizure::AttemptStealEquipment(const std::string& uid,
                                                              const std::vector<Ref<PMCUnit>>& deployedUnits,
                                                              int maxItemsToSteal)
{
    const auto company = WarlordSteps::Company();
    if (!company)
        return {};
    const int skill = TotalSkillOf(deployedUnits);
    const auto rival = FirstRivalHolding(*company, uid);
    if (!rival)
        return {};
    const auto taken = WeightedEquipmentSelection(rival->Equipments(), skill, maxItemsToSteal);
    if (taken.empty()) {
        SupportPopup::LoadAndShowSupportPopupInfo("Asset Acquisition Attempt Failed",
                                                  "The rival PMC evaded your asset acquisition attempt!");
        return {};
    }
    std::vector<Ref<PMCUnit>> acquired;
    for (const auto& item : taken) {
        item->SetObtainedType(WayObtainedType::AssetAcquired);
        company->Equipments().push_back(item);
        acquired.push_back(New<PMCUnit>(item));
    }
    for (const auto& item : taken)
        engine::RemoveFirst(rival->Equipments(), item);
    return HandOver(std::move(acquired), *rival, 5, "warlord_rival_asset_acquire");
}

std::vector<Ref<PMCUnit>> RivalSeizure::AttemptCapturePersonnel(const std::string& uid,
                                                                const std::vector<Ref<PMCUnit>>& deployedUnits,
                                                                int maxCaptives)
{
    const auto company = WarlordSteps::Company();
    if (!company)
        return {};
    const auto rival = FirstRivalHolding(*company, uid);
    if (!rival)
        return {};
    const auto jail = WarlordSteps::FacilityOf(company->Base(), FacilityType::CaptiveJail);
    if (!jail) {
        SupportPopup::LoadAndShowSupportPopupInfo("Capture Failed",
                                                  "You need a Captive Jail facility to detain hostages!");
        return {};
    }
    const auto taken = WeightedPersonnelSelection(rival->Personnel(), TotalSkillOf(deployedUnits), maxCaptives);
    if (taken.empty()) {
        SupportPopup::LoadAndShowSupportPopupInfo("Capture Attempt Failed",
                                                  "The rival PMC evaded your capture attempt!");
        return {};
    }
    std::vector<Ref<PMCUnit>> acquired;
    for (const auto& member : taken) {
        engine::RemoveFirst(rival->Personnel(), member);
        acquired.push_back(New<PMCUnit>(member));
        member->SetCapturedData(true, rival->Name());
    }
    jail->AddToPersonnel(taken);
    return HandOver(std::move(acquired), *rival, 2, "warlord_rival_capture");
}

} // namespace TOVRENNA_FILES::Scripts
