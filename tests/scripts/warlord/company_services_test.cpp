/*
 * Runs the company systems of the warlord job against small arranged companies and checks exact
 * results: balances, messages, log lines, queued popups and saved text. A typical test arranges a
 * company with members, equipment or rivals, builds a system object around it, calls one
 * operation, then reads the outcome from the company's own records rather than from the system.
 * The random generator, the log sink, the popup queue and the data folder are shared across the
 * process, so tests seed, detach, clear or rewrite them around the step they measure. The last
 * tests go through the save file as text, editing it to stand for older saves before loading it
 * back.
 */
#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/save_store.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/character_stats_data.h"
#include "scripts/details_actions/details/dynamic_details_actions_view.h"
#include "scripts/details_actions/details/subjects/subjects.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/warlord/company/pmc_equipment_system.h"
#include "scripts/warlord/company/pmc_facility_system.h"
#include "scripts/warlord/company/pmc_market_system.h"
#include "scripts/warlord/company/pmc_personnel_system.h"
#include "scripts/warlord/company/pmc_rival_company_system.h"
#include "scripts/warlord/company/warlord_system.h"
#include "scripts/warlord/content/warlord_content_data.h"
#include "scripts/warlord/contracts/pmc_mission_or_contract_system.h"
#include "tests/scripts/warlord/warlord_test.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <ranges>
#include <set>

namespace TOVRENNA_FILES::Scripts {
namespace {

// What the full-time job's details screen would show, filled by the screen's own steps without its being shown.
std::optional<DetailsSheet> FullTimeJobSheet()
{
    // The screen is chosen by the controller's view type alone, and nothing in this helper opens
    // it, so a test can read the sheet without driving the interface.
    DynamicDetailsActionsView view(DynamicDetailsActionsController(DetailsViewType::FullTimeJob), {});
    // The setup must run before the sheet is read. It also acts on the company: the lease-list
    // test at the end relies on this call to give a loaded company its missing lists, so calling
    // the helper is not a pure read.
    view.InitDataAndSetupView();
    return view.Sheet();
}

using Company = WarlordTest;

// Collects the titles in queue order and takes nothing off the queue, so a test may look, run
// another step and look again. Popups queued by earlier steps show up as well, which is why
// callers clear the queue before the part they count.
std::vector<std::string> QueuedTitles()
{
    std::vector<std::string> titles;
    for (const auto& popup : QueuesDispatcher::GetMainPopupQueue())
        titles.push_back(popup->MainTitle());
    return titles;
}

// Builds a lease, puts it among the company's offers and starts it, so callers receive a contract
// already in progress. Each member becomes a unit without equipment. An empty member list is
// allowed, and the requirements test uses one because it needs only the contract object.
Ref<PMCMissionOrContract> Lease(const Ref<PrivateMilitaryCompany>& company, int years, int64_t reward,
                                const std::vector<Ref<PMCPersonnel>>& members)
{
    // The personnel and equipment counts are empty, so the lease asks for no crew of its own and
    // the tests can deploy whomever they like. The passive part is a null reference and the lease
    // part a real object, the reverse of the passive job built further down.
    auto lease = New<PMCMissionOrContract>(
        "Border Post Lease", PMCActiveMissionType::None, PMCPassiveContractType::None,
        PMCLeaseContractType::BorderPatrol, PMCContractViewType::LeaseContract,
        "Icons/UniqueProfession/Warlord/Contracts/Icon_Contract_Lease_BorderPatrol", "Guard the line.", reward, 3, 20.f,
        New<PMCClient>("Red Delta Militia", "", "", FactionType::RebelGroup), PersonnelCounts(), EquipmentCounts(),
        Ref<PMCPassiveContract>(), New<PMCLeaseContract>(), years);
    // One unit is made per member, in the order given, so the units can be matched with the
    // members by position. The load test depends on this when it empties the last unit.
    std::vector<Ref<PMCUnit>> units;
    for (const auto& member : members)
        units.push_back(New<PMCUnit>(member));
    // The lease is listed as an offer before it is started, so the start begins from the state an
    // offer has in play.
    company->LeaseContractsAvailable().push_back(lease);
    PMCMissionOrContractSystem(company).StartLeaseContract(lease, units);
    return lease;
}

// Covers two rules of a base: adding a type it already has changes nothing, and a facility works
// only when its condition is above 10.
TEST_F(Company, ABaseHoldsOneFacilityOfEachTypeAndWorksAboveTen)
{
    const auto company = ArrangeCompany({FacilityType::RepairBay});
    PMCFacilitySystem base(company->Base());
    // The same type is added again with other text and another price. The call reports nothing, so
    // the unchanged count of one is the sign that it was turned away.
    base.AddFacility(FacilityType::RepairBay, "again", "", 1, "", "", 5);
    EXPECT_EQ(company->Base()->Facilities().size(), 1u);
    // The two conditions stand on either side of the limit: 10 is still out of order and 11 is
    // working. A change from "above" to "at least" would fail the first check.
    company->Base()->Facilities().front()->SetCondition(10);
    EXPECT_FALSE(base.CheckIfFacilityIsOperational(FacilityType::RepairBay));
    company->Base()->Facilities().front()->SetCondition(11);
    EXPECT_TRUE(base.CheckIfFacilityIsOperational(FacilityType::RepairBay));
    // A type the base does not have gives false, so callers can ask about a facility without first
    // checking that it was built.
    EXPECT_FALSE(base.CheckIfFacilityIsOperational(FacilityType::Helipad));
}

// The business account is arranged at zero, yet both facilities and equipment end up mended. The
// group calls therefore do not look at the balance; comparing the total with the money and
// charging it belongs to whoever calls them.
TEST_F(Company, AGroupRepairAfterPayingTheTotalMendsEverythingListedWhateverIsLeft)
{
    const auto company = ArrangeCompany({FacilityType::Armory, FacilityType::Barracks}, 0);
    company->Base()->Facilities()[0]->SetCondition(60);
    // Repair costs 100 for each missing point of condition: the armory at 60 lacks 40 points,
    // which makes 4000. The barracks is at full condition and so gets no line and adds nothing to
    // the total.
    const auto [text, total] = PMCFacilitySystem(company->Base()).GenerateGroupRepairSummary();
    EXPECT_EQ(text, "Facilities Group Repair Summary:\n- Armory (Armory): 60/100%, Cost to Repair: 4000\n"
                    "Total Cost to Repair All: 4000\n");
    EXPECT_EQ(total, 4000);
    PMCFacilitySystem(company->Base()).RepairAllFacilities();
    EXPECT_EQ(company->Base()->Facilities()[0]->Condition(), 100);

    // The last two arguments are condition and fuel. The truck starts at 40 and 30 and the wreck
    // at 0 and 0, which are the numbers behind the totals below.
    const auto truck = ArrangeEquipment(*company, EquipmentType::SUV, "Dust Runner", 40, 30);
    const auto wreck = ArrangeEquipment(*company, EquipmentType::TankUSA, "Old Iron", 0, 0);
    wreck->SetIsBroken(true);
    PMCEquipmentSystem gear(company);
    // The truck lacks 60 points and the wreck 100, at 100 a point: 6000 and 10000 make the 16000
    // expected.
    const auto repair = gear.GenerateGroupRepairSummary();
    EXPECT_EQ(repair.second, 16000) << "a wreck is listed with the rest";
    EXPECT_NE(repair.first.find("- Old Iron (Tank USA): 0/100%, Cost to Repair: 10000\n"), std::string::npos)
        << repair.first;
    // Fuel is priced the same way: 70 missing points on the truck cost 7000 and 100 on the wreck
    // cost 10000, so 17000 together. It is read before the refuel, since a full tank would leave
    // nothing to add up.
    EXPECT_EQ(gear.GenerateGroupRefuelSummary().second, 17000);
    gear.RepairAllEquipment();
    gear.RefuelAllEquipment();
    EXPECT_EQ(truck->Condition(), 100);
    EXPECT_EQ(truck->Fuel(), 100);
    // The group repair reaches the broken item too, in line with the summary that listed and
    // priced it. The broken mark is separate from the condition, so code that asks whether an item
    // is usable cannot go by the condition alone.
    EXPECT_EQ(wreck->Condition(), 100);
    EXPECT_EQ(wreck->Fuel(), 100);
    EXPECT_TRUE(wreck->IsBroken()) << "a mended wreck stays marked broken";
}

// Each group treatment tells the log, in its own words, what it treated, and says so when nothing needed it.
TEST_F(Company, GroupTreatmentsTellTheLogWhatEachTreated)
{
    const auto company = ArrangeCompany();
    ArrangeEquipment(*company, EquipmentType::SUV, "Dust Runner", 40, 30);
    // The fourth argument is the morale, so Lena starts at 40 and a full boost costs 60 points at
    // 100 each, the 6000 in the log below.
    const auto lena = ArrangeMember(*company, PersonnelType::Sniper, "Lena", 40);
    lena->Character()->CharacterStatsData()->SetHealth(50);
    std::vector<std::string> lines;
    // The sink is attached only after the company is arranged, because creating a member writes
    // log lines of its own. It holds a reference to the local list and so has to be detached
    // before that list goes out of scope.
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    // The first round treats the one item and the one member; the second finds both at full values
    // and must give the four lines for nothing to do. The order of the calls fixes the order of
    // the lines.
    for (int round = 0; round < 2; ++round) {
        PMCEquipmentSystem(company).RepairAllEquipment();
        PMCEquipmentSystem(company).RefuelAllEquipment();
        PMCPersonnelSystem(company).HealAllPersonnel();
        PMCPersonnelSystem(company).BoostMoraleAllPersonnel();
    }
    // Detaching here also keeps the lines of the later arranging steps out of the list.
    engine::SetLogSink(nullptr);
    // The costs follow from the arranged values at 100 a point: condition 40 gives 6000, fuel 30
    // gives 7000, health 50 gives 5000 and morale 40 gives 6000. The group line follows the lines
    // of the single items it sums up.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Dust Runner has been fully repaired.",
                         "Group Repair: 1 equipment repaired for a total cost of 6000.",
                         "Dust Runner has been fully refueled.",
                         "Group Refuel: 1 equipment refueled for a total cost of 7000.",
                         "Lena has been fully healed.",
                         "Group Healing: 1 personnel healed for a total cost of 5000.",
                         "Lena has been fully morale restored.",
                         "Group Morale Boost: 1 personnel restored morale for a total cost of 6000.",
                         "No equipment repaired due to lack of funds or no damage.",
                         "No equipment refueled due to lack of funds or no low fuel.",
                         "No personnel healed due to lack of funds or no injuries.",
                         "No personnel restored morale due to lack of funds or no low morale.",
                     }));

    // A member treated alone tells the log the same.
    lena->Character()->CharacterStatsData()->SetHealth(50);
    // The list still holds the twelve lines of the two rounds, so it is emptied before the next
    // capture. Only Lena's health was lowered again; her morale is already full, yet the single
    // boost still writes its line, unlike the group call, which passes over a full member.
    lines.clear();
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    lena->Heal();
    lena->BoostMorale();
    engine::SetLogSink(nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"Lena has been fully healed.", "Lena has been fully morale restored."}));

    // So does an item or a facility mended or refuelled on its own.
    const auto truck = ArrangeEquipment(*company, EquipmentType::TruckPickupWithGun, "Sand Cat", 10, 10);
    PMCFacilitySystem(company->Base())
        .AddFacility(FacilityType::Armory, "Racks.", "Steel.", 10, "Icons/Armory", "Armory", 300'000);
    // The new facility is taken from the end of the list, where adding puts it. Its condition is
    // lowered before the sink is attached so that the repair has something to mend.
    const auto armory = company->Base()->Facilities().back();
    armory->SetCondition(20);
    lines.clear();
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    truck->Repair();
    truck->Refuel();
    armory->Repair();
    engine::SetLogSink(nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"Sand Cat has been fully repaired.", "Sand Cat has been fully refueled.",
                                               "Armory has been fully repaired."}));
    EXPECT_EQ(armory->Condition(), 100);
}

// The reputation is passed as an argument rather than read from a company, so no company needs
// arranging. The returned number is 0 when the purchase is allowed and the reputation needed when
// it is refused.
TEST_F(Company, ThePurchaseGateAsksForReputationByType)
{
    const PMCEquipmentSystem equipment(WarlordSystem().PlayersCompany());
    EXPECT_EQ(equipment.GetRejectionMessageAndReputationRequired(EquipmentType::TankUSA, 30),
              (std::pair<std::string, int>("Transaction approved.", 0)));
    // The same reputation of 30 that buys the tank above is too little here, where 40 is asked, so
    // the limit belongs to the type. Each refusal carries the text for its own kind.
    const auto refused = equipment.GetRejectionMessageAndReputationRequired(EquipmentType::HelicopterAttackSmall, 30);
    EXPECT_EQ(refused.second, 40);
    EXPECT_EQ(refused.first, "Attack helicopters are for professionals. You’re not one—yet.");
    // A plain vehicle passes even at a reputation of 0, so a new company can buy something.
    EXPECT_EQ(equipment.GetRejectionMessageAndReputationRequired(EquipmentType::SUV, 0).second, 0);
}

TEST_F(Company, GeneratedEquipmentIsEveryPickARecordOfItsOwnWithoutABomb)
{
    const auto company = ArrangeCompany();
    const auto items = PMCEquipmentSystem(company).GenerateRandomEquipment(company, 40);
    // Without this stop an empty result would pass the loop and both size checks below without
    // testing anything.
    ASSERT_FALSE(items.empty());
    // Identifiers and addresses are gathered separately. A repeated pick that shared one object
    // would shrink the second set, and a copied object that kept its identifier would shrink the
    // first.
    std::set<std::string> uids;
    std::set<const PMCEquipment*> records;
    for (const auto& item : items) {
        EXPECT_NE(item->Type(), EquipmentType::NukeBomb);
        uids.insert(item->UID());
        records.insert(item.Get());
    }
    EXPECT_EQ(uids.size(), items.size());
    EXPECT_EQ(records.size(), items.size());

    // The facilities are drawn too, but a command centre has to be among them, so this is checked
    // as a fixed part of the result and not as luck.
    const auto facilities = PMCFacilitySystem(company->Base()).GenerateRandomFacilities(company);
    EXPECT_TRUE(
        std::ranges::any_of(facilities, [](const auto& f) { return f->Type() == FacilityType::CommandCenter; }));
}

TEST_F(Company, TheMarketOffersEveryRowAndTheBombOnTheBlackMarketOnly)
{
    const PMCEquipmentSystem equipment(WarlordSystem().PlayersCompany());
    const auto company = ArrangeCompany();
    std::vector<std::string> lines;
    // The offers write their progress to the log while they are made, and the test compares that
    // text, so the sink must be in place before the generation starts.
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    company->GenerateEquipmentForSaleForYear(company);
    const auto& rows = PMCMarketSystem::EquipmentRows();
    const auto& first = rows.front();
    // The expected opening is built from the table itself, so adding or reordering rows does not
    // break the test; only a change in the wording or the order of the lines does.
    const std::vector<std::string> opening{
        "CHECK equipments.Count: " + std::to_string(rows.size()),
        "equipmentCategoryTypeInUse: " + std::string(engine::NameOf(first.category)),
        "equipmentTypeInUse: " + std::string(engine::NameOf(first.type)),
        "machineryTypeInUse: " + std::string(engine::NameOf(first.machinery)),
    };
    // One line gives the row count and at least three follow for each row. The stop also protects
    // the next check, which takes four lines from the front without looking at the length.
    ASSERT_GE(lines.size(), 1 + 3 * rows.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4), opening);
    lines.clear();
    // Pricing a type writes the count line again but none of the lines about the row in use, so
    // the list holds a single entry.
    const int64_t price = equipment.GetValueOfEquipment(first.type);
    EXPECT_EQ(lines, std::vector<std::string>{opening.front()}) << "a content price counts the rows too";
    // Detached before the facilities are generated, since nothing after this point is compared
    // with the log.
    engine::SetLogSink(nullptr);
    // Of two rows of a type, the later one prices it.
    const auto& last =
        *std::ranges::find_if(rows.rbegin(), rows.rend(), [&](const auto& row) { return row.type == first.type; });
    // The price is drawn from a range, so only its two ends can be checked; both belong to the
    // range.
    EXPECT_GE(price, last.lowest);
    EXPECT_LE(price, last.highest);
    company->GenerateFacilitiesToBuildForYear(company);
    // One offer is made per table row, including a type that has two rows, so the market may list
    // the same type twice.
    ASSERT_EQ(company->EquipmentsForSaleOnMarket().size(), PMCMarketSystem::EquipmentRows().size());
    EXPECT_EQ(company->Base()->FacilitiesToBuild().size(), 11u);
    for (const auto& offer : company->EquipmentsForSaleOnMarket()) {
        if (offer->Type() == EquipmentType::NukeBomb) {
            EXPECT_EQ(offer->SellsOnMarketType(), MarketType::BlackMarket);
        }
    }
}

// The table holds two rows of one type, the second cheaper at its floor than the first: an offer keeps to its own
// row, and a content price to the last row of its type, whatever was drawn before.
TEST_F(Company, EveryPriceKeepsToItsRowsRangeWhateverTheDrawsBefore)
{
    const PMCEquipmentSystem equipment(WarlordSystem().PlayersCompany());
    const auto company = ArrangeCompany();
    const auto& rows = PMCMarketSystem::EquipmentRows();
    // Searches from the back so that the later of two rows wins. The result is dereferenced
    // without a check, which holds because the types asked for all come from rows of the same
    // table. The row is returned by value, and the references bound to it below keep that copy
    // alive.
    const auto lastOfType = [&](EquipmentType type) {
        return *std::ranges::find_if(rows.rbegin(), rows.rend(), [&](const auto& row) { return row.type == type; });
    };
    // The test shows something only while the first row's type has a later row with a lower floor.
    // If the table changes so that this is no longer so, the test stops here instead of passing
    // without meaning.
    ASSERT_LT(lastOfType(rows.front().type).lowest, rows.front().lowest) << "the table no longer shows the case";
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        // Every pass reseeds the shared generator, so a failure can be repeated from the seed in
        // its message. Offers and prices are then drawn from the same stream, one after the other.
        SharedRandom() = engine::Random(seed);
        const auto offers = PMCMarketSystem(company).GetGeneratedEquipmentsForSaleOnMarket();
        ASSERT_EQ(offers.size(), rows.size());
        // Offers and rows are compared by index, so the market must keep the order of the table;
        // the size check above makes the indexing valid.
        for (size_t index = 0; index < rows.size(); ++index) {
            EXPECT_GE(offers[index]->Value(), rows[index].lowest) << "seed " << seed << ", " << rows[index].title;
            EXPECT_LE(offers[index]->Value(), rows[index].highest) << "seed " << seed << ", " << rows[index].title;
        }
        // Walking the rows prices a type with two rows twice, and both times against the range of
        // its last row, not that of the row at hand.
        for (const auto& row : rows) {
            const auto& last = lastOfType(row.type);
            const int64_t price = equipment.GetValueOfEquipment(row.type);
            EXPECT_GE(price, last.lowest) << "seed " << seed << ", " << engine::NameOf(row.type);
            EXPECT_LE(price, last.highest) << "seed " << seed << ", " << engine::NameOf(row.type);
        }
    }
}

// Every kind of equipment, facility and working role has its row in each table that prices, strengthens, repairs
// or describes it: a kind left out would buy, mend or train for nothing.
TEST_F(Company, EveryKindHasItsRowInEachTable)
{
    const PMCEquipmentSystem equipment(WarlordSystem().PlayersCompany());
    const PMCPersonnelSystem personnel(WarlordSystem().PlayersCompany());
    // The loop takes its values from the enumeration, so a kind added later is checked without
    // touching this test and fails with its name until it has its rows.
    for (const EquipmentType type : engine::EnumValues<EquipmentType>()) {
        const auto name = engine::NameOf(type);
        EXPECT_GT(PMCReputation::GetStrengthChangeValue(type), 0) << name;
        EXPECT_GT(PMCReputation::GetMoraleIncrease(type), 0) << name;
        // One sound row is enough: a positive floor and a ceiling not below it. The other rows of
        // the same type are not examined here.
        EXPECT_TRUE(std::ranges::any_of(PMCMarketSystem::EquipmentRows(), [&](const auto& row) {
            return row.type == type && row.lowest > 0 && row.highest >= row.lowest;
        })) << name;
        const auto [low, high] = equipment.GetRequiredRepairCost(type);
        EXPECT_GT(low, 0) << name;
        EXPECT_GE(high, low) << name;
        EXPECT_FALSE(equipment.GetSaleMessage(type).empty()) << name;
    }
    for (const FacilityType type : engine::EnumValues<FacilityType>()) {
        const auto name = engine::NameOf(type);
        EXPECT_GT(PMCReputation::GetStrengthChangeValue(type), 0) << name;
        EXPECT_GT(PMCReputation::GetMoraleIncrease(type), 0) << name;
        EXPECT_TRUE(std::ranges::any_of(PMCMarketSystem::FacilityRows(), [&](const auto& row) {
            return row.type == type && row.lowest > 0 && row.highest >= row.lowest;
        })) << name;
        // The system is built on an empty reference because the repair cost depends on the type
        // alone. Making that method read the base would break this call.
        const auto [low, high] = PMCFacilitySystem(Ref<PMCBase>()).GetRequiredRepairCost(type);
        EXPECT_GT(low, 0) << name;
        EXPECT_GE(high, low) << name;
    }
    // The dead role is passed over because it marks a state that a killed member is moved to, not
    // work that anyone is hired, trained or encouraged for.
    for (const PersonnelType role : engine::EnumValues<PersonnelType>()) {
        if (role == PersonnelType::Dead)
            continue;
        const auto name = engine::NameOf(role);
        EXPECT_GT(PMCReputation::GetStrengthChangeValue(role), 0) << name;
        EXPECT_GT(PMCReputation::GetMoraleIncrease(role), 0) << name;
        EXPECT_FALSE(personnel.GetTrainingResultText(role).empty()) << name;
        EXPECT_FALSE(personnel.GetBoostMoraleText(role).empty()) << name;
    }
}

// A rival buys back a seized item at 90 to under 120 in a hundred of its type's worth, and ransoms a captive at 90 to
// under 130 in a hundred of the role's price; a kind with no price of its own is worth a small fixed sum.
TEST_F(Company, ARivalsOfferFollowsTheWorthOfWhatWasTaken)
{
    // The worths are written out here instead of read from the code, so a changed price has to be
    // changed in both places. An SUV worth 50,000 must bring an offer from 45,000 to below 60,000.
    const std::pair<EquipmentType, double> worth[] = {
        {EquipmentType::SUV, 50'000},
        {EquipmentType::TruckPickupWithGun, 100'000},
        {EquipmentType::LightArmoredHammerSUV, 300'000},
        {EquipmentType::APCHeavy, 2'000'000},
        {EquipmentType::TankRussian, 6'000'000},
        {EquipmentType::TankUSA, 8'000'000},
        {EquipmentType::HelicopterTransport, 15'000'000},
        {EquipmentType::HelicopterAttackSmall, 20'000'000},
        {EquipmentType::HeavyDrone, 5'000'000},
        {EquipmentType::NukeBomb, 100'000'000},
    };
    // The ransom spread is wider at the top than the buyback: a soldier at 50,000 is ransomed for
    // 45,000 to below 65,000. The dead role is listed as well, so asking the price of such a
    // member still gives a figure.
    const std::pair<PersonnelType, double> ransom[] = {
        {PersonnelType::Soldier, 50'000},      {PersonnelType::Scout, 75'000},
        {PersonnelType::Engineer, 150'000},    {PersonnelType::Negotiator, 250'000},
        {PersonnelType::Infiltrator, 400'000}, {PersonnelType::HeavyGunner, 200'000},
        {PersonnelType::Sniper, 300'000},      {PersonnelType::Pilot, 500'000},
        {PersonnelType::Hacker, 1'000'000},    {PersonnelType::Dead, 25'000},
    };
    const PMCRivalCompanySystem rivals(WarlordSystem().PlayersCompany());
    // A hundred seeds give each kind a hundred draws, which makes an offer outside the range
    // likely to be seen while a failure stays repeatable.
    for (uint64_t seed = 1; seed <= 100; ++seed) {
        SharedRandom() = engine::Random(seed);
        for (const auto& [type, base] : worth) {
            // Offers are whole numbers, so the lower bound is cut to a whole number as well before
            // comparing. The upper bound is compared as it is and lies outside the range.
            const int price = rivals.GetBuybackPriceForEquipment(New<PMCEquipment>("Seized", type));
            EXPECT_GE(price, static_cast<int>(base * 0.9)) << engine::NameOf(type);
            EXPECT_LT(price, base * 1.2) << engine::NameOf(type);
        }
        for (const auto& [role, base] : ransom) {
            const int price = rivals.GetRansomPriceForPersonnel(New<PMCPersonnel>(role, WayJoinedType::Hired));
            EXPECT_GE(price, static_cast<int>(base * 0.9)) << engine::NameOf(role);
            EXPECT_LT(price, base * 1.3) << engine::NameOf(role);
        }
    }
}

TEST_F(Company, ARankFollowsTheLevel)
{
    const PMCPersonnelSystem personnel(WarlordSystem().PlayersCompany());
    // The levels sit on both sides of each step: 4 and 5 for sergeant, 9 and 10 for captain. Level
    // 40 shows that a much higher level keeps the captain's rank.
    const std::pair<int, const char*> ranks[] = {{1, "Private"},  {4, "Private"},  {5, "Sergeant"},
                                                 {9, "Sergeant"}, {10, "Captain"}, {40, "Captain"}};
    for (const auto& [level, rank] : ranks)
        EXPECT_EQ(personnel.GetRankByLevel(level), rank) << level;
}

TEST_F(Company, ANewMembersSalaryFollowsSkillAndMoraleStartsAtNinety)
{
    const PMCPersonnelSystem personnel(WarlordSystem().PlayersCompany());
    for (const PersonnelType role : {PersonnelType::Soldier, PersonnelType::Hacker, PersonnelType::Negotiator}) {
        const PersonnelStats stats = personnel.GeneratePersonnelStats(role);
        // Skill is drawn from 50 to 70, both ends included, while morale is a fixed 90 for the
        // roles tried.
        EXPECT_GE(stats.Skill, 50);
        EXPECT_LE(stats.Skill, 70);
        EXPECT_EQ(stats.Morale, 90);
        EXPECT_FALSE(stats.Background.empty());
    }
    const auto soldier = personnel.GeneratePersonnelStats(PersonnelType::Soldier);
    // A soldier earns 1000 for each point of skill, so one generated with a skill of 60 asks for
    // 60,000.
    EXPECT_EQ(soldier.Salary, soldier.Skill * 1000);

    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    // The constructor generates the stats and logs them itself, with no system call around it. The
    // sniper adds a weapon line after its own, the hacker does not, and the expected list relies
    // on this order of creation.
    const auto sniper = New<PMCPersonnel>(PersonnelType::Sniper, WayJoinedType::Hired);
    const auto hacker = New<PMCPersonnel>(PersonnelType::Hacker, WayJoinedType::Hired);
    engine::SetLogSink(nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         fmt::format("Generated Sniper - Skill: {}, Morale: 90, Salary: ${}, Story: {}",
                                     sniper->Skill(), sniper->Salary(), sniper->Background()),
                         "Spawned weapon config: Weapon_AssaultRifle_Sniper",
                         fmt::format("Generated Hacker - Skill: {}, Morale: 90, Salary: ${}, Story: {}",
                                     hacker->Skill(), hacker->Salary(), hacker->Background()),
                     }))
        << "an unarmed role spawns no weapon";
    // The count asked for is met exactly, ages run from 20 to 39, and the dead role is left out of
    // the draw even though it is a value of the same enumeration.
    const auto members = personnel.GenerateRandomPersonnelCharacters(5, false);
    ASSERT_EQ(members.size(), 5u);
    for (const auto& member : members) {
        const int age = member->Character()->CharacterPersonalData()->Age();
        EXPECT_GE(age, 20);
        EXPECT_LE(age, 39);
        EXPECT_NE(member->RoleType(), PersonnelType::Dead);
    }
}

TEST_F(Company, AnEmptyAccountMakesMembersResignAndVoidsTheirLeaseOnce)
{
    // Balance and salaries are chosen so that the first payment already empties the account:
    // 50,000 less 60,000 leaves -10,000, and the two members after Ann find nothing left.
    const auto company = ArrangeCompany({}, 50'000);
    const auto paid = ArrangeMember(*company, PersonnelType::Soldier, "Ann");
    const auto first = ArrangeMember(*company, PersonnelType::Sniper, "Bo");
    const auto second = ArrangeMember(*company, PersonnelType::HeavyGunner, "Cy");
    // Salaries are set by hand because a new member gets one from a randomly drawn skill, which
    // would make the balance below unpredictable.
    paid->SetSalary(60'000);
    first->SetSalary(70'000);
    second->SetSalary(80'000);
    company->Reputation()->SetStrengthValue(50);
    // Both members who will go unpaid serve on the same lease, so their leaving gives two reasons
    // to void it; the test is that it happens once.
    const auto lease = Lease(company, 3, 100'000, {first, second});
    // Starting the lease comes before the measured step, so the queue is emptied to leave only the
    // popups of the salary run.
    QueuesDispatcher::ClearMainPopupQueue();

    PMCPersonnelSystem(company).ProcessPaymentOfSalariesForPersonnel();
    // Ann is paid in full although the account did not cover her, so a salary is paid while there
    // is still money and may push the account below zero. The unpaid salaries are not charged.
    EXPECT_EQ(company->Finances()->BankAccountBusiness(), -10'000);
    EXPECT_EQ(company->Personnel(), std::vector<Ref<PMCPersonnel>>{paid});
    // Each member who leaves lowers the strength by the value of the role, here 3 and 4, so 50
    // becomes 43.
    EXPECT_EQ(company->Reputation()->StrengthValue(), 50 - 3 - 4);
    EXPECT_EQ(lease->Status(), PMCContractStatus::Failed);
    EXPECT_EQ(std::ranges::count(company->FinishedContracts(), lease), 1);
    EXPECT_EQ(QueuedTitles().size(), 2u) << "the resignation and one voided lease";
    // A member who resigned is also released from the voided lease, so the flag does not stay set
    // on the departed member.
    EXPECT_TRUE(first->IsAvailable());
}

// In a year of the check the rival is drawn, among the active ones, even when every member stays.
TEST_F(Company, TheLoyaltyCheckDrawsItsRivalWhetherOrNotAnyoneLeaves)
{
    const auto company = ArrangeCompany();
    // Full loyalty keeps both members in the company, which leaves the number of random draws as
    // the only trace of the check.
    for (const char* name : {"Ann", "Bo"})
        ArrangeMember(*company, PersonnelType::Soldier, name)->Character()->CharacterStatsData()->SetLoyalty(100);
    // The eliminated rival is listed first and the active one second, so an index of 0 has to be
    // drawn again and an index of 1 is accepted.
    ArrangeRival(*company, "Ashen Company", 40, 40)->SetStatus(RivalStatus::Eliminated);
    ArrangeRival(*company, "Grey Lancers", 40, 40);
    // Come to a year in which the check runs: its first draw is a 0.
    while (engine::Random(SharedRandom()).Next(0, 2) == 1)
        SharedRandom().Next();

    // The copy leaves the shared generator where it is. It then repeats the draws expected of the
    // check in the same order: one for the year, and one from 0 to 99 for each member.
    engine::Random replay = SharedRandom();
    replay.Next(0, 2);
    for (int member = 0; member < 2; ++member)
        replay.Next(0, 100);
    // Stands for choosing the rival: 0 points at the eliminated company and is drawn again, 1
    // points at the active one and ends the loop. The number of draws therefore depends on the
    // seed, which is why it is replayed and not counted.
    while (replay.Next(0, 2) == 0) {
    }
    PMCPersonnelSystem(company).CheckIfPersonnelNotLoyalAndGonnaLeave();
    EXPECT_EQ(company->AlivePersonnel().size(), 2u);
    // Both generators give the same next value only if the check used up exactly the draws
    // replayed. A draw added, dropped or skipped when nobody leaves would put the two out of step
    // and shift every later random result.
    EXPECT_EQ(SharedRandom().Next(), replay.Next());
}

// Each side hits the other by its summed skill or power over the target's own; a zero blow is told as a good turn.
TEST_F(Company, ABattleReportTellsEachHitAndListsTheLossesUnderTheirHeadings)
{
    const auto company = ArrangeCompany();
    // The last two arguments are morale and skill. A skill of 1 makes Ann's own hits vanish and
    // the hits on her huge: the enemies' 100 and 300 add up to 400, divided by 1.
    const auto ann = ArrangeMember(*company, PersonnelType::Soldier, "Ann", 60, 1);
    // The dead pilot, like the broken wreck below, must not appear in the report, neither as a
    // target nor under a heading.
    ArrangeMember(*company, PersonnelType::Pilot, "Gone")->Character()->CharacterPersonalData()->SetIsAlive(false);
    const auto jeep = ArrangeEquipment(*company, EquipmentType::SUV, "Old Jeep");
    jeep->SetPower(1);
    ArrangeEquipment(*company, EquipmentType::APCHeavy, "Wreck", 0)->SetIsBroken(true);

    const auto rival = ArrangeRival(*company, "Grey Lancers", 40, 40);
    // A scratch company that serves only to build the enemy members and equipment with the same
    // helpers; the lists are then handed to the rival, which is what the battle reads.
    const auto enemies = New<PrivateMilitaryCompany>();
    ArrangeMember(*enemies, PersonnelType::Soldier, "Rex", 60, 100);
    ArrangeMember(*enemies, PersonnelType::Sniper, "Zed", 60, 300);
    ArrangeEquipment(*enemies, EquipmentType::TankUSA, "Behemoth")->SetPower(1000);
    rival->SetPersonnel(enemies->Personnel());
    rival->SetEquipments(enemies->Equipments());

    // The company's side does almost nothing: a skill of 1 over Rex's 100 or Zed's 300, and a
    // power of 1 over the tank's 1000, all come down to zero. The enemy's 1000 over the jeep's 1
    // takes it straight to condition 0.
    const std::string report = PMCMissionOrContractSystem(company).GeneratePassiveContractOutcome(company, rival);
    // The text is compared whole because its layout is part of the result: the last line of the
    // fight has no line break of its own, and a heading is printed even when nothing stands under
    // it. The untouched enemy tank gets no line at all.
    EXPECT_EQ(report, "-- Battle Report --\n"
                      "Ann (Soldier) was caught in an ambush and didn't make it.\n"
                      "Rex (Soldier) from the enemy team spotted your squad early and opened fire first!\n"
                      "Zed (Sniper) from the enemy team spotted your squad early and opened fire first!\n"
                      "Old Jeep (SUV) was completely destroyed in the crossfire!"
                      "\n\nDamaged Ally Equipment: "
                      "\n\nDestroyed Ally Equipment: Old Jeep (SUV)"
                      "\n\nWounded Ally Personnel: "
                      "\n\nDead Ally Personnel: Ann (Soldier)"
                      "\n\nDamaged Enemy Equipment: "
                      "\n\nDestroyed Enemy Equipment: "
                      "\n\nWounded Enemy Personnel: "
                      "\n\nDead Enemy Personnel: ");
    // Only health and condition change: nobody is marked dead and nothing broken.
    EXPECT_EQ(ann->Character()->CharacterStatsData()->Health(), 0);
    EXPECT_TRUE(ann->Character()->CharacterPersonalData()->IsAlive());
    EXPECT_EQ(jeep->Condition(), 0);
    EXPECT_FALSE(jeep->IsBroken());
    // The zero blow leaves the tank at full condition, which matches its absence from the report.
    EXPECT_EQ(rival->Equipments().front()->Condition(), 100);
}

TEST_F(Company, ALeaseIsPaidEachYearPastItsTermAndOnceMoreWhenItEnds)
{
    const auto company = ArrangeCompany({}, 0);
    const auto member = ArrangeMember(*company, PersonnelType::Soldier, "Ann");
    // The term is two years and the reward 100,000, so each step below can be read from the
    // balance, which starts at zero.
    const auto lease = Lease(company, 2, 100'000, {member});
    EXPECT_FALSE(member->IsAvailable());
    EXPECT_EQ(lease->Status(), PMCContractStatus::InProgress);
    // The start message is shown through the popup queue, so it has to be given time to appear
    // before the text can be looked for.
    Wait();
    EXPECT_TRUE(test::Shows("Your PMC has started a new contract 'Border Post Lease' with briefing: Guard the line."))
        << "a briefing that ends its own sentence takes no second full stop";
    EXPECT_FALSE(test::Shows("Guard the line.."));
    // Removes what the start queued, so that the empty queue checked after two years says
    // something about the yearly payments.
    QueuesDispatcher::ClearMainPopupQueue();

    const PMCMissionOrContractSystem jobs(company);
    // Two years of term: the third yearly payment takes the lease past it, and only then does it end.
    for (int year = 1; year <= 2; ++year)
        jobs.ProcessYearlyLeaseContractsIncome();
    // After two payments the lease has reached its term but not passed it, so no popup is due yet.
    EXPECT_TRUE(QueuedTitles().empty());
    jobs.ProcessYearlyLeaseContractsIncome();
    // The year counter is compared with the term after each payment: 3 is more than 2, so the
    // third payment is made and the finishing popup queued in the same call. That gives 300,000
    // before the popup is acted on.
    EXPECT_EQ(lease->CurrentYearDuration(), 3);
    EXPECT_EQ(QueuedTitles(), std::vector<std::string>{"Lease Contract Finished"});
    EXPECT_EQ(company->Finances()->BankAccountBusiness(), 300'000);

    // The popup's action, twice, as when it was queued again: it settles the lease once, paying one reward more.
    const auto popup = QueuesDispatcher::GetMainPopupQueue().front();
    for (int shown = 0; shown < 2; ++shown)
        static_cast<const MainPopup&>(*popup).ExecuteActionHappened();
    // The lease becomes completed through the popup's action, not through the yearly payment.
    // Until that action runs, the members stay deployed and the contract stays in progress.
    EXPECT_EQ(lease->Status(), PMCContractStatus::Completed);
    EXPECT_EQ(company->Finances()->BankAccountBusiness(), 400'000);
    // The total income equals the balance, so the yearly payments and the closing reward are all
    // entered as income, and the second run of the action adds to neither.
    EXPECT_EQ(company->Finances()->TotalIncome(), engine::Decimal(400'000));
    EXPECT_EQ(std::ranges::count(company->FinishedContracts(), lease), 1);
    EXPECT_TRUE(member->IsAvailable());
    EXPECT_TRUE(company->LeaseContractsInProgress().empty());
}

TEST_F(Company, RequirementChecksNameWhatIsMissingOrTooMuch)
{
    const auto company = ArrangeCompany();
    PersonnelCounts soldiers;
    soldiers[PersonnelType::Soldier] = 2;
    EquipmentCounts suv;
    suv[EquipmentType::SUV] = 1;
    // The answer is a flag together with a text for the player. Nobody has been arranged yet, so
    // both the personnel and the equipment part of the text are filled, in that order.
    const auto [enough, missing] =
        PMCMissionOrContractSystem(company).CheckIfPlayerHasRequiredPersonnelAndEquipment(soldiers, suv);
    EXPECT_FALSE(enough);
    EXPECT_EQ(missing,
              "Missing personnel:\n Soldier (2 required, 0 available)\nMissing equipment:\n SUV (1 required, 0 "
              "available)");

    PersonnelCounts one;
    one[PersonnelType::Soldier] = 1;
    const auto a = ArrangeMember(*company, PersonnelType::Soldier, "Ann");
    const auto b = ArrangeMember(*company, PersonnelType::Soldier, "Bo");
    // Both units exist but only one soldier is asked for. Assigning more than needed is refused
    // just like assigning too few, with a wording of its own.
    const std::vector<Ref<PMCUnit>> two{New<PMCUnit>(a), New<PMCUnit>(b)};
    const PMCMissionOrContractSystem jobs(company);
    EXPECT_EQ(jobs.CheckIfMissionOrContractRequirementsMet(two, one, {}).second,
              "Too many personnel assigned: Soldier (1 needed, 2 assigned)");
    // Nothing asked for and nothing assigned counts as met, which lets a job without requirements
    // start.
    EXPECT_TRUE(jobs.CheckIfMissionOrContractRequirementsMet({}, {}, {}).first);

    // A job's requirements are read from the job itself, so a count set on it afterwards is the one checked.
    const auto lease = Lease(company, 1, 0, {});
    // The names bind to references into the job, not to copies, so the job must outlive them. The
    // sniper is added after this line on purpose, to show that the earlier result sees the change.
    const auto [personnel, equipment] = jobs.GetRequirementsTypesAndNumbersForMission(*lease);
    lease->RequiredPersonnel()[PersonnelType::Sniper] = 1;
    EXPECT_EQ(personnel.at(PersonnelType::Sniper), 1);
    // Comparing addresses proves for the equipment what the count above proved for the personnel.
    EXPECT_EQ(&equipment, &lease->RequiredEquipment());
}

TEST_F(Company, AKillKeepsTheMemberListedAsDeadAndLowersStrengthOnce)
{
    const auto company = ArrangeCompany();
    const auto pilot = ArrangeMember(*company, PersonnelType::Pilot, "Ann");
    // The strength is set by hand so that the pilot's value of 5 can be read from the result: 20
    // becomes 15.
    company->Reputation()->SetStrengthValue(20);
    const PMCPersonnelSystem staff(company);
    // The member is found by the identity string of the character, not by reference, so the string
    // must match a member of this company.
    staff.KillPersonnelCharacter(pilot->Character()->CharacterPersonalData()->IdentityString(), "Killed in battle");
    EXPECT_EQ(pilot->RoleType(), PersonnelType::Dead);
    // The dead role overwrites the working one, so the former role is kept aside; code that needs
    // to know what a dead member did must ask for it.
    EXPECT_EQ(pilot->PreviousRoleType(), PersonnelType::Pilot);
    EXPECT_EQ(pilot->DeathReason(), "Killed in battle");
    EXPECT_EQ(company->Reputation()->StrengthValue(), 15);
    EXPECT_TRUE(company->AlivePersonnel().empty());
    // Removing a member who is already dead must not charge the strength a second time, since the
    // loss was counted at the death.
    staff.RemovePersonnelCharacter(pilot, false);
    EXPECT_EQ(company->Reputation()->StrengthValue(), 15);
}

// A living member has no death reason: it is saved as null, and the reason of a death is saved in its place.
TEST_F(Company, AMembersDeathReasonIsSavedAsNullUntilTheMemberDies)
{
    const auto company = ArrangeCompany();
    const auto pilot = ArrangeMember(*company, PersonnelType::Pilot, "Ann");
    // Saves the whole life and returns the text of the file, so each call shows the state at that
    // moment. Comparing text rather than a loaded object is what tells a null from an empty
    // string.
    const auto saved = [] {
        CharacterService().SaveMainCharacterDataToFileFirstTime();
        return engine::DataFolder::Read("maincharacterkey").value();
    };
    // The member's reason is the one saved just before the story on the hiring cards.
    EXPECT_NE(saved().find(R"("DeathReason":null,"Background":)"), std::string::npos);
    PMCPersonnelSystem(company).KillPersonnelCharacter(pilot->Character()->CharacterPersonalData()->IdentityString(),
                                                       "Killed in battle");
    EXPECT_NE(saved().find(R"("DeathReason":"Killed in battle","Background":)"), std::string::npos);
    // Loading replaces the main character, so the company and pilot held above are now separate,
    // older objects. The members are therefore fetched again through the service.
    ASSERT_TRUE(CharacterService().LoadMainCharacterDataFromFile(false));
    const auto& members = CharacterService::GET_MainCharacterData()->UniqueProfessionWarlordData()->Personnel();
    // The dead member is still in the saved list. The size is checked first because the next line
    // takes the entry by index.
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0]->DeathReason(), "Killed in battle");
}

// A member never captured has no captor: it is saved as null, and a capture saves the captor's name, empty when the
// member was lost in one of our own missions. A save that wrote an empty name for a free member still loads.
TEST_F(Company, AMembersCaptorIsSavedAsNullUntilTheMemberIsCaptured)
{
    const auto company = ArrangeCompany();
    const auto pilot = ArrangeMember(*company, PersonnelType::Pilot, "Ann");
    const auto saved = [] {
        CharacterService().SaveMainCharacterDataToFileFirstTime();
        return engine::DataFolder::Read("maincharacterkey").value();
    };
    // The captured state is stored as a pair under the names Item1 and Item2: the flag first, then
    // the captor. This exact text is used again below to find the place to edit.
    const std::string free = R"("CapturedData":{"Item1":false,"Item2":null})";
    EXPECT_NE(saved().find(free), std::string::npos);
    // An empty name with the flag set is a valid capture, so the flag decides whether a member is
    // held and the name must not be used for that.
    pilot->SetCapturedData(true, "");
    EXPECT_NE(saved().find(R"("CapturedData":{"Item1":true,"Item2":""})"), std::string::npos);

    // The second half saves a single member under a key of its own, which leaves only one captured
    // entry in the text and so only one place to replace.
    const auto older = New<PMCPersonnel>(PersonnelType::Scout, WayJoinedType::Hired);
    ASSERT_TRUE(engine::SaveStore::Save("member", older));
    std::string member = engine::DataFolder::Read("member").value();
    const size_t mark = member.find(free);
    // The replacement needs a real position: with no match, replacing at that index would throw
    // instead of giving a readable failure.
    ASSERT_NE(mark, std::string::npos);
    member.replace(mark, free.size(), R"("CapturedData":{"Item1":false,"Item2":""})");
    ASSERT_TRUE(engine::DataFolder::Write("member", member));
    const auto loaded = engine::SaveStore::Load<Ref<PMCPersonnel>>("member");
    ASSERT_TRUE(loaded);
    // The empty name loads without turning the member into a captive, because the flag is read
    // separately from it.
    EXPECT_FALSE(loaded->CapturedData()->IsCaptured());
    EXPECT_EQ(loaded->CapturedData()->CapturedFrom(), "");
}

TEST_F(Company, GroupCareTreatsEveryListedMemberOnceTheTotalIsPaid)
{
    const auto company = ArrangeCompany({}, 0);
    // Ann starts with a morale of 40 and a skill of 98, just below the top, so the training has to
    // end at 100 and not go past it.
    const auto a = ArrangeMember(*company, PersonnelType::Soldier, "Ann", 40, 98);
    const auto b = ArrangeMember(*company, PersonnelType::Scout, "Bo", 100, 100);
    a->Character()->CharacterStatsData()->SetHealth(40);
    b->Character()->CharacterStatsData()->SetHealth(90.5);
    const PMCPersonnelSystem staff(company);
    // Healing costs 100 for each whole missing point. Ann lacks 60, which is 6000; Bo lacks 9.5,
    // of which only 9 are charged, which is 900. A cost rounded the other way would give 7000.
    EXPECT_EQ(staff.GenerateGroupHealingSummary().second, 6900);
    EXPECT_NE(staff.GenerateGroupHealingSummary().first.find("- Bo Brandt (Scout): 90.5/100 HP, Cost to Heal: 900"),
              std::string::npos);
    // The account is at zero and the treatments still work, as with the group repairs: paying is
    // the caller's part. After this Bo's half point is healed as well, though it was not charged.
    staff.HealAllPersonnel();
    staff.BoostMoraleAllPersonnel();
    staff.TrainAllPersonnel();
    EXPECT_EQ(a->Character()->CharacterStatsData()->Health(), 100);
    EXPECT_EQ(b->Character()->CharacterStatsData()->Health(), 100);
    EXPECT_EQ(a->Morale(), 100);
    EXPECT_EQ(a->Skill(), 100);
}

TEST_F(Company, ASettledJobIsFiledWithItsClientOnceAndNotSettledAgain)
{
    const auto company = ArrangeCompany({}, 0);
    // Starting at 98 leaves room for only two points, so the exact 100 expected below shows that
    // the reputation stops there.
    company->Reputation()->SetReputationValue(98);
    const auto client = New<PMCClient>("Halvard Defense Systems", "", "", FactionType::Corporation);
    auto job = New<PMCMissionOrContract>("Hold Fast", PMCActiveMissionType::None, PMCPassiveContractType::Defense,
                                         PMCLeaseContractType::None, PMCContractViewType::PassiveContract, "", "",
                                         500'000, 4, 40.f, client, PersonnelCounts(), EquipmentCounts(),
                                         New<PMCPassiveContract>(), Ref<PMCLeaseContract>(), 0);
    // An offer stands both in the overall list and in the list of its kind. Settling has to take
    // it out of both, or it could still be picked from the other one.
    company->AllAvailableMissionsAndContracts().push_back(job);
    company->PassiveContractsAvailable().push_back(job);
    const PMCMissionOrContractSystem jobs(company);
    // The same job is settled twice, first as a success and then as a failure. The second call
    // must find it already settled and leave status, money and client as they are; otherwise a
    // repeated call could pay twice or overturn the result.
    jobs.CompleteContract(job, {}, true);
    jobs.CompleteContract(job, {}, false);
    EXPECT_EQ(job->Status(), PMCContractStatus::Completed);
    EXPECT_EQ(company->Finances()->BankAccountBusiness(), 500'000);
    EXPECT_EQ(company->Reputation()->ReputationValue(), 100);
    EXPECT_GE(client->TrustLevel(), 15);
    // The client was not among the company's clients before, so settling the job is also what
    // enters it there, along with the job in its list of contracts.
    EXPECT_EQ(company->Clients(), std::vector<Ref<PMCClient>>{client});
    EXPECT_EQ(client->Contracts().size(), 1u);
    EXPECT_TRUE(company->AllAvailableMissionsAndContracts().empty());
    EXPECT_TRUE(company->PassiveContractsAvailable().empty());
}

TEST_F(Company, OffersComeInBatchesOfTenToFifteenAndLastYearsStayBesideTheNewOnes)
{
    const auto company = ArrangeCompany();
    company->GenerateMissionsAndContractsForYear(company);
    // The three kinds are checked through pointers to the company's own lists, so each batch must
    // keep to the limits by itself and not just in total.
    for (const auto* list : {&company->ActiveMissionsAvailable(), &company->PassiveContractsAvailable(),
                             &company->LeaseContractsAvailable()}) {
        EXPECT_GE(list->size(), 10u);
        EXPECT_LE(list->size(), 15u);
    }
    const size_t first = company->AllAvailableMissionsAndContracts().size();
    for (const auto& offer : company->ActiveMissionsAvailable()) {
        // Only these four kinds of active mission are offered; the enumeration has at least one
        // further value, the one for none, which must not turn up.
        EXPECT_TRUE(engine::IsOneOf(offer->ActiveMissionType(),
                                    {PMCActiveMissionType::HostageRescue, PMCActiveMissionType::TankBattle,
                                     PMCActiveMissionType::HelicopterEscape, PMCActiveMissionType::Assassination}));
        EXPECT_FALSE(offer->Name().empty());
        EXPECT_TRUE(offer->Client());
    }
    for (const auto& lease : company->LeaseContractsAvailable()) {
        EXPECT_GE(lease->YearsDurationTotal(), 1);
        EXPECT_LE(lease->RiskLevel(), 30.f) << "a company of no reputation gets low risks";
    }
    // This is a copy of the list, needed because the next generation adds to the original.
    const auto firstYears = company->AllAvailableMissionsAndContracts();
    company->GenerateMissionsAndContractsForYear(company);
    // The sum works because the lists by kind are refilled with this year's offers, while the
    // overall list goes on growing. Anyone counting this year's offers must use the lists by kind.
    EXPECT_EQ(company->AllAvailableMissionsAndContracts().size(), first + company->ActiveMissionsAvailable().size() +
                                                                      company->PassiveContractsAvailable().size() +
                                                                      company->LeaseContractsAvailable().size())
        << "last year's untaken offers stay beside this year's";
    // The older offers keep their places at the front, in the same order and as the same objects,
    // with the new ones added behind them.
    EXPECT_TRUE(std::ranges::equal(firstYears, company->AllAvailableMissionsAndContracts() | std::views::take(first)));
}

// A mission's name and its briefing are two draws over the whole of its kind's tables: a board may repeat a name, and
// one name goes with several briefings.
TEST_F(Company, AMissionsNameAndBriefingAreDrawnApartOverTheirKindsWholeTables)
{
    const auto company = ArrangeCompany();
    bool aBoardRepeatsAName = false;
    std::map<std::string, std::set<std::string>> briefingsOfName;
    // Twenty boards of 10 to 15 active missions give 200 to 300 draws, which is enough for a
    // repeated name and a name with two briefings to be expected with any ordinary seed.
    for (int year = 0; year < 20; ++year) {
        company->GenerateMissionsAndContractsForYear(company);
        std::set<std::string> names;
        for (const auto& offer : company->ActiveMissionsAvailable()) {
            // The tables are looked up by the kind of the offer, and a kind without an entry gives
            // a null pointer, so both are checked before use. A name from another kind's table
            // would fail the search below.
            const auto* titles = WarlordContentData::ActiveMissionNames.Find(offer->ActiveMissionType());
            const auto* briefings = WarlordContentData::ActiveMissionDescriptions.Find(offer->ActiveMissionType());
            ASSERT_TRUE(titles && briefings);
            EXPECT_NE(std::ranges::find(*titles, offer->Name()), titles->end()) << offer->Name();
            EXPECT_NE(std::ranges::find(*briefings, offer->Description()), briefings->end()) << offer->Description();
            // Inserting reports false when the name is already in this year's set, which is how a
            // repeat is noticed. The set is new for each board, so names repeated between years do
            // not count.
            aBoardRepeatsAName |= !names.insert(offer->Name()).second;
            briefingsOfName[offer->Name()].insert(offer->Description());
        }
    }
    EXPECT_TRUE(aBoardRepeatsAName);
    EXPECT_TRUE(std::ranges::any_of(briefingsOfName, [](const auto& each) { return each.second.size() > 1; }));
}

TEST(CompanyLoad, OffersWithoutAClientAndUnitsWithoutTheirMemberAreDroppedAndTheRestKept)
{
    // This test does not use the fixture the others share, so it sets up its own life before
    // arranging the company.
    GivenLife(30);
    const auto company = ArrangeCompany();
    const auto client = ArrangeClient(*company, "Ministry", FactionType::Government);
    ArrangeOffer(*company, PMCContractViewType::ActiveMission, "Harbour Hostages", client, 50);
    ArrangeOffer(*company, PMCContractViewType::ActiveMission, "Lost Client", nullptr, 50);
    ArrangeOffer(*company, PMCContractViewType::PassiveContract, "No One's Escort", nullptr, 20);
    const auto kept = ArrangeMember(*company, PersonnelType::Soldier, "Rune");
    // Two members are deployed so that the lease still has one sound unit after the other loses
    // its member.
    const auto lease = Lease(company, 3, 90'000, {kept, ArrangeMember(*company, PersonnelType::Scout, "Ilse")});
    // Emptying the reference by hand gives the state the cleanup is meant for: a unit that is
    // present but names nobody.
    lease->DeployedUnits().back()->SetPersonnel(nullptr);

    WarlordSystem().DropOrphansOfLoadedCompany(*company);

    ASSERT_EQ(company->ActiveMissionsAvailable().size(), 1u);
    // The one offer that has a client survives in its place, so the cleanup drops single entries
    // and does not empty a list with a bad one in it.
    EXPECT_EQ(company->ActiveMissionsAvailable().front()->Name(), "Harbour Hostages");
    EXPECT_TRUE(company->PassiveContractsAvailable().empty());
    // The overall list is cleaned along with the lists by kind; an offer left there would still be
    // reachable without its client.
    EXPECT_EQ(company->AllAvailableMissionsAndContracts().size(), 1u);
    // The lease itself stays in progress with the unit that is left. Only the unit is dropped, not
    // the contract.
    ASSERT_EQ(company->LeaseContractsInProgress().size(), 1u);
    ASSERT_EQ(lease->DeployedUnits().size(), 1u);
    EXPECT_EQ(lease->DeployedUnits().front()->Personnel(), kept);
}

// A founded company has no sale reason: it is saved as null, and read back unset; one generated for sale keeps its own.
TEST_F(Company, AFoundedCompanysSaleReasonIsSavedAsNullAndABoughtOneKeepsItsReason)
{
    WarlordSystem warlord;
    warlord.StartNewPrivateMilitaryCompany("Iron Heron Group", "Steady hands.", "Icons/Logo", 100'000, 10'000);
    CharacterService().SaveMainCharacterDataToFileFirstTime();
    const std::string file = engine::DataFolder::Read("maincharacterkey").value();
    // Searching starts inside the section of the company, since the same key could stand earlier
    // in the file for something else.
    const size_t company = file.find(R"("UniqueProfessionWarlordData":{)");
    ASSERT_NE(company, std::string::npos);
    const size_t misc = file.find(R"("Misc")", company);
    ASSERT_NE(misc, std::string::npos);
    // The first key of that name after the section starts must also be the first one with a null
    // value; equal positions mean it is the same entry. On failure the message shows the text
    // found there.
    EXPECT_EQ(file.find(R"("Misc":null)", company), misc) << file.substr(misc, 20);
    ASSERT_TRUE(CharacterService().LoadMainCharacterDataFromFile(false));
    const auto& loaded = CharacterService::GET_MainCharacterData()->UniqueProfessionWarlordData();
    ASSERT_TRUE(loaded);
    // The flag tells an absent reason from an empty one. The getter gives an empty string for an
    // absent reason, so it cannot be used to tell the two apart.
    EXPECT_FALSE(loaded->HasMisc());
    EXPECT_EQ(loaded->Misc(), "");

    for (const auto& forSale : warlord.GeneratePrivateMilitaryCompaniesForSale())
        EXPECT_TRUE(forSale->HasMisc() && !forSale->Misc().empty());
}

// A company saved before it had lease lists reads them as absent. The job's details screen gives it an empty list of
// leases in progress and this year's lease offers; a founded company has both from the start.
TEST_F(Company, TheJobsScreenGivesACompanyFromAnOldFileItsLeaseLists)
{
    WarlordSystem().StartNewPrivateMilitaryCompany("Iron Heron Group", "Steady hands.", "Icons/Logo", 100'000, 10'000);
    const auto founded = CharacterService::GET_MainCharacterData()->UniqueProfessionWarlordData();
    EXPECT_TRUE(founded->HasLeaseContractsAvailable() && founded->HasLeaseContractsInProgress());
    // Emptying the offers makes the saved text of both lists short and known in advance, so it can
    // be found and cut out as one piece.
    founded->SetLeaseContractsAvailable({});
    // The overall list is emptied too, so the offers found in it later can only come from the
    // opening of the screen.
    founded->SetAllAvailableMissionsAndContracts({});
    CharacterService().SaveMainCharacterDataToFileFirstTime();
    engine::DataFolder::Flush();
    std::string file = engine::DataFolder::Read("maincharacterkey").value();
    const std::string leases = R"("LeaseContractsAvailable":[],"LeaseContractsInProgress":[],)";
    const size_t at = file.find(leases);
    ASSERT_NE(at, std::string::npos);
    // Cutting out the keys along with their values is what makes the lists absent. Leaving them
    // empty would load as lists that exist, and the screen would have nothing to add.
    file.erase(at, leases.size());
    ASSERT_TRUE(engine::DataFolder::Write("an older life", file));
    // The cut text also replaces the current save, so when the lists appear under this key again
    // at the end, a new save must have written them.
    ASSERT_TRUE(engine::DataFolder::Write("maincharacterkey", file));
    CharacterService().SET_MainCharacterData(engine::SaveStore::Load<Ref<MainCharacter>>("an older life"));
    const auto company = CharacterService::GET_MainCharacterData()->UniqueProfessionWarlordData();
    ASSERT_TRUE(company);
    // Absent is asked for before the screen is opened, because the opening itself fills the lists.
    EXPECT_FALSE(company->HasLeaseContractsAvailable() || company->HasLeaseContractsInProgress());

    const auto sheet = FullTimeJobSheet();
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->lines.size(), 12u);
    EXPECT_EQ(sheet->lines[7].value, "$0");
    ASSERT_TRUE(company->HasLeaseContractsAvailable() && company->HasLeaseContractsInProgress());
    EXPECT_TRUE(company->LeaseContractsInProgress().empty());
    // Kept as a copy to compare with the list after the screen has been opened a second time.
    const auto offers = company->LeaseContractsAvailable();
    EXPECT_FALSE(offers.empty());
    // Each new offer must stand in the overall list exactly once, the double listing that settling
    // a job later relies on.
    EXPECT_TRUE(std::ranges::all_of(offers, [&](const auto& offer) {
        return std::ranges::count(company->AllAvailableMissionsAndContracts(), offer) == 1;
    }));

    // The life is saved at once with both lists, so a quit before the year ends keeps this year's offers.
    test::StepFrames(CharacterService::FramesBeforeSave);
    // The save is not written when the list changes but after a number of frames, so the frames
    // are run first, and the folder is then flushed before its text is read.
    engine::DataFolder::Flush();
    const std::string saved = engine::DataFolder::Read("maincharacterkey").value();
    // The search starts at the company's own name so that an earlier company in the file cannot
    // supply the match.
    const size_t own = saved.find(R"("Name":"Iron Heron Group")");
    ASSERT_NE(own, std::string::npos);
    const size_t lists = saved.find(R"("LeaseContractsAvailable":[)", own);
    ASSERT_NE(lists, std::string::npos);
    // Rival companies are written after the company's own lists. A position before them shows that
    // the list found belongs to this company and not to a rival.
    EXPECT_LT(lists, saved.find(R"("RivalCompanies")", own));
    // The text compared is 28 characters long and ends in an opening brace, which shows that the
    // saved list has at least one offer in it; an empty list would have a closing bracket there.
    EXPECT_EQ(saved.substr(lists, 28), R"("LeaseContractsAvailable":[{)");

    // Once given, the lists are kept: a second opening draws no new offers.
    ASSERT_TRUE(FullTimeJobSheet());
    // The entries are references, so equality means the very same offers and not merely the same
    // number of them.
    EXPECT_EQ(company->LeaseContractsAvailable(), offers);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
