/*
 * Runs the two operations against a rival company, one taking equipment and the other taking
 * personnel. Both pass the same launch checks, then hand a contract and themselves to the contract
 * processor. On completion they read the deployed units from the open main popup, turn the units'
 * total skill into rarity weights and draw what is taken. The goods move from the rival to the
 * company, or the captives to its jail, before HandOver weakens the rival and saves, so the save
 * includes the transfer.
 */
#include "scripts/warlord/interactions/warlord_rival_seizure.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "scripts/character/character_service.h"
#include "scripts/foundation/analytics_wrapper_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/interactions/dispatch/interaction_rows.h"
#include "scripts/popups/main_popup/main_popup_view.h"
#include "scripts/popups/model/popups.h"
#include "scripts/warlord/contracts/pmc_mission_or_contract_system.h"
#include "scripts/warlord/contracts/unique_profession_warlord_processor_manager.h"
#include "scripts/warlord/interactions/warlord_steps.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

using enum InteractionType;

// Draws from a pool in which each item appears as many times as its weight, so weights are
// relative shares and not percentages. With one SUV of weight 70 and one bomb of weight 2, the
// pool has 72 entries and the SUV is picked 70 times in 72. An item whose key is missing from the
// weights gets no entry and cannot be drawn.
template <class Item, class Key>
std::vector<Ref<Item>> Weighted(const std::vector<Ref<Item>>& available, const std::map<Key, int>& weights,
                                Key (Item::*keyOf)() const, int maximum)
{
    std::vector<Ref<Item>> pool;
    for (const auto& item : available)
        if (const auto weight = weights.find(((*item).*keyOf)()); weight != weights.end())
            pool.insert(pool.end(), weight->second, item);
    std::vector<Ref<Item>> picked;
    // Stops early when the pool runs out, so the result may be shorter than the maximum, and it is
    // empty when nothing available has a weight.
    for (int draw = 0; draw < maximum && !pool.empty(); ++draw) {
        const auto at = pool.begin() + SharedRandom().Next(engine::Count(pool));
        // The pick must be copied out before the erase, which invalidates the iterator.
        picked.push_back(*at);
        pool.erase(at);
    }
    return picked;
}

// The table is taken by value, so the constant base weights stay untouched and each call starts
// from them again. A key missing from the table starts at 0 before its extra is added.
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

// Adds up the skill of deployed people only. Null entries and equipment units are skipped, and the
// latter have no Personnel to read. Two members with skills 120 and 90 give 210, which lands in
// the tier from 200.
int TotalSkillOf(const std::vector<Ref<PMCUnit>>& deployed)
{
    int total = 0;
    for (const auto& unit : deployed)
        if (unit && InteractionWarlordRivalAssetAcquisition::IsPersonnel(*unit))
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
    // The upper bound of Next is left out, hence the + 1: a limit of 5 gives a loss of 1 to 5.
    rival.Reputation()->DecreaseStrengthValue(SharedRandom().Next(1, mostStrengthLost + 1));
    CharacterService().SaveMainCharacterDataToFile();
    AnalyticsWrapperService::LogAnalyticsEvent(event);
    return acquired;
}

// The launch both operations share: the facility, a rival with something to take, the year's limit, then the
// operation handed with the interaction to the contract processor. A rival that no UID matches lets the launch go on.
bool PassesLaunch(InteractionType type, FacilityType facility, const std::string& uid,
                  bool (*hasAnythingToTake)(const PMCRivalCompany&), const char* emptyTitle, const char* emptyText)
{
    if (!WarlordSteps::PassesFacilityGate(facility))
        return false;
    const auto company = WarlordSteps::Company();
    if (const auto rival = FirstRivalHolding(*company, uid); rival && !hasAnythingToTake(*rival)) {
        WarlordSteps::Notice(emptyTitle, emptyText);
        return false;
    }
    return !InteractionSteps::DoneTooOften(type);
}

// Without a processor instance the call does nothing, and the operation is not started.
void HandToProcessor(const Ref<PMCMissionOrContract>& operation, const Ref<BaseInteractionWithCharacter>& interaction)
{
    if (auto* processor = UniqueProfessionWarlordProcessorManager::Instance())
        processor->InitiateRivalInteractionMission(operation, interaction);
}

// The units the player deployed, as the open main popup holds them.
std::vector<Ref<PMCUnit>> DeployedUnits()
{
    const auto popup = engine::World::Find<MainPopupView>();
    return popup ? popup->GetUnitsForWarlord() : std::vector<Ref<PMCUnit>>{};
}

} // namespace

// Each number is how many pool entries one owned item of that type gets before the skill bonus.
// Odds depend on what the rival actually owns: two SUVs give 100 entries together against 2 for a
// single bomb.
const std::map<EquipmentType, int> InteractionWarlordRivalAssetAcquisition::EquipmentRarityWeights = {
    {EquipmentType::SUV, 50},
    {EquipmentType::TruckPickupWithGun, 40},
    {EquipmentType::LightArmoredHammerSUV, 30},
    {EquipmentType::APCHeavy, 20},
    {EquipmentType::TankRussian, 10},
    {EquipmentType::TankUSA, 10},
    {EquipmentType::HelicopterTransport, 15},
    {EquipmentType::HelicopterAttackSmall, 15},
    {EquipmentType::HeavyDrone, 25},
    {EquipmentType::NukeBomb, 2}};

// These weights work as in the equipment table, for roles: by default a soldier is ten times as
// likely to be drawn as a hacker. A role left out of both this table and the skill bonuses could
// never be captured.
const std::map<PersonnelType, int> InteractionWarlordRivalCaptureAndDetain::PersonnelRarityWeights = {
    {PersonnelType::Soldier, 50},    {PersonnelType::Scout, 40},       {PersonnelType::Engineer, 30},
    {PersonnelType::Negotiator, 20}, {PersonnelType::Infiltrator, 15}, {PersonnelType::HeavyGunner, 10},
    {PersonnelType::Sniper, 10},     {PersonnelType::Pilot, 10},       {PersonnelType::Hacker, 5}};

void InteractionWarlordRivalAssetAcquisition::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    engine::Log("InteractionWarlordRivalAssetAcquisition");
    // The check is passed as a plain function pointer, so this lambda must not capture anything.
    // It refuses the launch when the matched rival owns no equipment.
    if (!PassesLaunch(
            UniqueProfession_Warlord_Rival_AssetAcquisition, FacilityType::Armory, _uid,
            [](const PMCRivalCompany& rival) { return !rival.Equipments().empty(); }, "Unknown Arsenal Status",
            "Surveillance reports show no useful intel on their arsenal at the moment."))
        return;
    // The same _uid goes to the contract that the launch check used and that the theft looks up
    // again later, so all three refer to the same rival as long as the list is unchanged.
    MissionOrContract = PMCMissionOrContractSystem(WarlordSteps::Company()).GetRivalAssetAcquisitionInteraction(_uid);
    HandToProcessor(MissionOrContract, Ref<BaseInteractionWithCharacter>(this));
}

// Tries for a single item. The returned list is not examined, so the action is recorded even when
// the attempt brings nothing.
void InteractionWarlordRivalAssetAcquisition::CompleteAndResultInteraction()
{
    AttemptStealEquipment(_uid, DeployedUnits(), 1);
    RecordAction(UniqueProfession_Warlord_Rival_AssetAcquisition);
}

void InteractionWarlordRivalCaptureAndDetain::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    engine::Log("InteractionWarlordRivalCaptureAndDetain");
    // Launching needs the Captive Jail and a matched rival with living personnel. The jail is
    // looked up again when the operation completes, because captives are placed in it then.
    if (!PassesLaunch(
            UniqueProfession_Warlord_Rival_CaptureAndDetain, FacilityType::CaptiveJail, _uid,
            [](const PMCRivalCompany& rival) { return !rival.AlivePersonnel().empty(); }, "Personnel Status Unknown",
            "No rival personnel could be confirmed for a successful operation at the moment."))
        return;
    MissionOrContract = PMCMissionOrContractSystem(WarlordSteps::Company()).GetRivalCaptureAndDetainInteraction(_uid);
    HandToProcessor(MissionOrContract, Ref<BaseInteractionWithCharacter>(this));
}

// Tries for one captive and, as with equipment, records the action whatever the attempt returned.
void InteractionWarlordRivalCaptureAndDetain::CompleteAndResultInteraction()
{
    AttemptCapturePersonnel(_uid, DeployedUnits(), 1);
    RecordAction(UniqueProfession_Warlord_Rival_CaptureAndDetain);
}

// The tiers are tested from the top and do not add up: a skill of 250 gets only the set for 200,
// raising APCHeavy from 20 to 30 and HeavyDrone from 25 to 40. Below 100 the bonus goes to the
// commonest vehicles, and from 300 NukeBomb rises from 2 to 7. Testing the lower limits first
// would hide the higher tiers.
std::map<EquipmentType, int> InteractionWarlordRivalAssetAcquisition::AdjustWeightsBySkill(int skill)
{
    using enum EquipmentType;
    const auto& table = EquipmentRarityWeights;
    if (skill >= 300)
        return Plus(table, {{TankRussian, 15}, {TankUSA, 15}, {HelicopterAttackSmall, 20}, {NukeBomb, 5}});
    if (skill >= 200)
        return Plus(table, {{APCHeavy, 10}, {HeavyDrone, 15}, {TankRussian, 10}});
    if (skill >= 100)
        return Plus(table, {{LightArmoredHammerSUV, 10}, {APCHeavy, 5}});
    return Plus(table, {{SUV, 20}, {TruckPickupWithGun, 15}});
}

// Uses the same limits as the equipment version. At 300 a Hacker goes from 5 to 25, level with
// Sniper and Pilot, while at 99 a Soldier goes from 50 to 70. Base weights are never lowered, so
// common roles remain possible at any skill.
std::map<PersonnelType, int> InteractionWarlordRivalCaptureAndDetain::AdjustWeightsBySkill(int skill)
{
    using enum PersonnelType;
    const auto& table = PersonnelRarityWeights;
    if (skill >= 300)
        return Plus(table, {{Sniper, 15}, {Pilot, 15}, {Hacker, 20}, {Infiltrator, 10}});
    if (skill >= 200)
        return Plus(table, {{Engineer, 10}, {Negotiator, 10}, {Sniper, 5}});
    if (skill >= 100)
        return Plus(table, {{Scout, 10}, {Engineer, 5}});
    return Plus(table, {{Soldier, 20}, {HeavyGunner, 15}});
}

std::vector<Ref<PMCEquipment>>
InteractionWarlordRivalAssetAcquisition::WeightedEquipmentSelection(const std::vector<Ref<PMCEquipment>>& available,
                                                                    int totalSkillLevel, int maxItems)
{
    return Weighted(available, AdjustWeightsBySkill(totalSkillLevel), &PMCEquipment::Type, maxItems);
}

std::vector<Ref<PMCPersonnel>>
InteractionWarlordRivalCaptureAndDetain::WeightedPersonnelSelection(const std::vector<Ref<PMCPersonnel>>& available,
                                                                    int totalSkillLevel, int maxCaptives)
{
    return Weighted(available, AdjustWeightsBySkill(totalSkillLevel), &PMCPersonnel::RoleType, maxCaptives);
}

// A unit counts as a person when it holds a Personnel reference, and units built from equipment
// are told apart this way. TotalSkillOf relies on it before reading a skill.
bool InteractionWarlordRivalAssetAcquisition::IsPersonnel(const PMCUnit& unit)
{
    return static_cast<bool>(unit.Personnel());
}

// Returns the units taken, or an empty list if there is no company, no matching rival or nothing
// drawn. Only the last case tells the player, and none of them weakens the rival.
std::vector<Ref<PMCUnit>> InteractionWarlordRivalAssetAcquisition::AttemptStealEquipment(
    const std::string& uid, const std::vector<Ref<PMCUnit>>& deployedUnits, int maxItemsToSteal)
{
    const auto company = WarlordSteps::Company();
    if (!company)
        return {};
    const int skill = TotalSkillOf(deployedUnits);
    const auto rival = FirstRivalHolding(*company, uid);
    if (!rival)
        return {};
    const auto taken = WeightedEquipmentSelection(rival->Equipments(), skill, maxItemsToSteal);
    // This can happen although the launch check found equipment, since the rival's list is read
    // again now and an item of a type without a weight never enters the pool.
    if (taken.empty()) {
        SupportPopup().LoadAndShowSupportPopupInfo("Asset Acquisition Attempt Failed",
                                                   "The rival PMC evaded your asset acquisition attempt!");
        return {};
    }
    std::vector<Ref<PMCUnit>> acquired;
    // The item itself changes hands: it is marked as acquired, added to the company's list and
    // wrapped in a unit for the contract's end. The loop below then takes it off the rival's list,
    // so that both companies do not own it.
    for (const auto& item : taken) {
        item->SetObtainedType(WayObtainedType::AssetAcquired);
        company->Equipments().push_back(item);
        acquired.push_back(New<PMCUnit>(item));
    }
    for (const auto& item : taken)
        engine::RemoveFirst(rival->Equipments(), item);
    return HandOver(std::move(acquired), *rival, 5, "warlord_rival_asset_acquire");
}

// Follows the same course as the theft, but captives go to the jail's personnel and not to the
// company's own. Every refusal comes before the first change, so a failed attempt leaves the rival
// intact.
std::vector<Ref<PMCUnit>> InteractionWarlordRivalCaptureAndDetain::AttemptCapturePersonnel(
    const std::string& uid, const std::vector<Ref<PMCUnit>>& deployedUnits, int maxCaptives)
{
    const auto company = WarlordSteps::Company();
    if (!company)
        return {};
    const auto rival = FirstRivalHolding(*company, uid);
    if (!rival)
        return {};
    // Checked before anyone is drawn, because a captive removed from the rival without a jail
    // would have nowhere to go.
    const auto jail = WarlordSteps::FacilityOf(company->Base(), FacilityType::CaptiveJail);
    if (!jail) {
        SupportPopup().LoadAndShowSupportPopupInfo("Capture Failed",
                                                   "You need a Captive Jail facility to detain hostages!");
        return {};
    }
    const auto taken = WeightedPersonnelSelection(rival->Personnel(), TotalSkillOf(deployedUnits), maxCaptives);
    if (taken.empty()) {
        SupportPopup().LoadAndShowSupportPopupInfo("Capture Attempt Failed",
                                                   "The rival PMC evaded your capture attempt!");
        return {};
    }
    std::vector<Ref<PMCUnit>> acquired;
    // The loop runs over the separate list of picks, so removing members from the rival's
    // personnel does not disturb it. The rival's name is stored with each captive as the company
    // they were taken from.
    for (const auto& member : taken) {
        engine::RemoveFirst(rival->Personnel(), member);
        acquired.push_back(New<PMCUnit>(member));
        member->SetCapturedData(true, rival->Name());
    }
    jail->AddToPersonnel(taken);
    // The limit is 2 here against 5 for equipment, so a capture costs the rival 1 or 2 points of
    // strength.
    return HandOver(std::move(acquired), *rival, 2, "warlord_rival_capture");
}

// clang-format off
const InteractionRows rival(InteractionMenu::WarlordRival, {
    {UniqueProfession_Warlord_Rival_AssetAcquisition, Start<InteractionWarlordRivalAssetAcquisition, &InteractionRequest::id>},
    {UniqueProfession_Warlord_Rival_CaptureAndDetain, Start<InteractionWarlordRivalCaptureAndDetain, &InteractionRequest::id>},
});
// Capture can also be started from the operations menu. If the request carries an empty id there,
// the lookup settles on the first rival in the company's list.
const InteractionRows operations(InteractionMenu::WarlordOperations, {
    {UniqueProfession_Warlord_Rival_CaptureAndDetain, Start<InteractionWarlordRivalCaptureAndDetain, &InteractionRequest::id>},
});
// clang-format on

} // namespace TOVRENNA_FILES::Scripts
