/*
 * Checks the records behind a company's jobs and units: how a risk figure maps to a band, when two
 * units count as the same, and what a job's save file holds before and after people are sent. The
 * risk and save tests both build their job through LeaseOffer, while the set test makes its own
 * units. The save test is one sequence over a single job and a single save name, so its second
 * half overwrites the file that the first half wrote and checked.
 */
#include "engine/storage/data_folder.h"
#include "engine/storage/save_store.h"
#include "scripts/character/records/tovrenna_character.h"
#include "scripts/warlord/records/pmc_contracts.h"
#include "scripts/warlord/records/pmc_forces.h"
#include "tests/support/engine_test.h"

#include <gmock/gmock.h>

namespace TOVRENNA_FILES::Scripts {

namespace {

// Only the risk varies between callers. The save test reads the other figures back after loading
// (two snipers, one tank, three years), so a change here must be matched there.
Ref<PMCMissionOrContract> LeaseOffer(float risk)
{
    return New<PMCMissionOrContract>(
        "Harbour watch", PMCActiveMissionType::None, PMCPassiveContractType::None, PMCLeaseContractType::Security,
        PMCContractViewType::LeaseContract, "icon", "Guard the docks", 250'000, 4, risk,
        New<PMCClient>("Port", "", "", FactionType::NGO), PersonnelCounts{{PersonnelType::Sniper, 2}},
        EquipmentCounts{{EquipmentType::TankUSA, 1}}, nullptr, New<PMCLeaseContract>(), 3);
}

TEST(PMCContracts, RiskFallsInItsBandAndIsHighOnlyAbove75)
{
    // Each limit is paired with a value half a point above it, which pins the limits as inclusive:
    // 30 is still Low and 30.5 is Medium. The band and the flag part ways between 60 and 75, where
    // a job is in the High band but IsHighRisk() is false.
    const struct {
        float risk;
        PMCContractRiskType band;
        bool isHigh;
    } cases[] = {{0, PMCContractRiskType::Low, false},        {30, PMCContractRiskType::Low, false},
                 {30.5f, PMCContractRiskType::Medium, false}, {60, PMCContractRiskType::Medium, false},
                 {60.5f, PMCContractRiskType::High, false},   {75, PMCContractRiskType::High, false},
                 {75.5f, PMCContractRiskType::High, true},    {100, PMCContractRiskType::High, true}};
    for (const auto& row : cases) {
        const auto job = LeaseOffer(row.risk);
        EXPECT_EQ(job->GetRiskLevel(), row.band) << row.risk;
        EXPECT_EQ(job->IsHighRisk(), row.isHigh) << row.risk;
    }
}

// Two units of one item are one unit to a set: equal and hashed alike by the item's UID, whatever else differs.
TEST(PMCContracts, UnitsOfOneItemAreOneUnitInASet)
{
    const auto tank = New<PMCEquipment>("Old Thunder", EquipmentType::TankUSA);
    const auto first = New<PMCUnit>(tank);
    const auto second = New<PMCUnit>(tank);
    // Makes the two units differ in condition, so the equality below cannot come from matching
    // state.
    second->SetCondition(first->Condition() + 1);
    const auto other = New<PMCUnit>(New<PMCEquipment>("Dust Runner", EquipmentType::SUV));
    const std::hash<PMCUnit> hash;
    EXPECT_TRUE(*first == *second);
    EXPECT_EQ(hash(*first), hash(*second));
    EXPECT_EQ(hash(*first), std::hash<std::string>{}(tank->UID()));
    EXPECT_FALSE(*first == *other);
    EXPECT_NE(hash(*first), hash(*other));
}

// An offer has sent nobody: its units stay absent, and its file says so with null, until the job is started.
TEST(PMCContracts, AnOfferSavesNoDeployedUnitsUntilTheJobIsStarted)
{
    const auto job = LeaseOffer(40);
    EXPECT_FALSE(job->UID().empty());
    EXPECT_EQ(job->Status(), PMCContractStatus::Active);
    EXPECT_EQ(job->CurrentYearDuration(), 0);
    EXPECT_EQ(job->TrustValue(), 0);
    EXPECT_FALSE(job->HasDeployedUnits());
    EXPECT_TRUE(job->DeployedUnits().empty());

    ASSERT_TRUE(engine::SaveStore::Save("job", job));
    const std::string offered = engine::DataFolder::Read("job").value();
    // The match is on exact text, so a writer that put a space after the colon would fail here
    // too.
    EXPECT_NE(offered.find(R"("DeployedUnits":null)"), std::string::npos) << offered;
    EXPECT_NE(offered.find(R"("LeaseContractType":"Security")"), std::string::npos) << offered;

    Ref<PMCMissionOrContract> loaded;
    ASSERT_EQ(engine::SaveStore::TryLoad("job", loaded), engine::SaveStore::Outcome::Loaded);
    EXPECT_FALSE(loaded->HasDeployedUnits());
    EXPECT_EQ(loaded->UID(), job->UID());
    EXPECT_EQ(loaded->RequiredPersonnel().at(PersonnelType::Sniper), 2);
    EXPECT_EQ(loaded->RequiredEquipment().at(EquipmentType::TankUSA), 1);
    EXPECT_EQ(loaded->YearsDurationTotal(), 3);

    const auto member = New<PMCPersonnel>(PersonnelType::Sniper, WayJoinedType::Hired);
    member->SetCharacter(New<TovrennaCharacter>());
    job->SetDeployedUnits({New<PMCUnit>(member)});
    // The test starts the job by hand, setting units and status separately.
    job->SetStatus(PMCContractStatus::InProgress);
    ASSERT_TRUE(engine::SaveStore::Save("job", job));
    // `loaded` still holds the offer from the first load; the checks below pass only if this load
    // replaces its contents.
    ASSERT_EQ(engine::SaveStore::TryLoad("job", loaded), engine::SaveStore::Outcome::Loaded);
    ASSERT_TRUE(loaded->HasDeployedUnits());
    // Stops the test here on a wrong size, before element 0 is read.
    ASSERT_EQ(loaded->DeployedUnits().size(), 1u);
    EXPECT_EQ(loaded->DeployedUnits()[0]->Personnel()->RoleType(), PersonnelType::Sniper);
    EXPECT_EQ(loaded->Status(), PMCContractStatus::InProgress);
}

} // namespace

} // namespace TOVRENNA_FILES::Scripts
