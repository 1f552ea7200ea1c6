/*
 * Checks the occupation record on its own, apart from the services that change it: its starting
 * values, the bounds on its numbers, its list of part-time jobs and its saved form. The records
 * are built directly, as plain locals or through New where a Ref is needed for a list or for
 * saving. The first three tests stay in memory. The last one goes through SaveStore and then reads
 * the same entry back through DataFolder, so the raw text can be inspected as well as the loaded
 * object.
 */
#include "engine/storage/data_folder.h"
#include "engine/storage/save_store.h"
#include "scripts/occupation/records/current_occupation_data.h"
#include "tests/support/engine_test.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

TEST(OccupationRecord, ANewRecordDoesNothingYetAndKnowsNoEducation)
{
    const auto occupation = New<CurrentOccupationData>();
    EXPECT_EQ(occupation->OccupationTitle(), "");
    EXPECT_EQ(occupation->HighestEducationAccomplished(), "Not Known");
    EXPECT_EQ(occupation->OccupationType(), OccupationType::None);
    EXPECT_EQ(occupation->EducationType(), EducationType::None);
    EXPECT_EQ(occupation->ProfessionType(), ProfessionType::Regular);
    EXPECT_EQ(occupation->IncomeFromOccupation(), engine::Decimal(0));
    // The flags are joined with || so that a single true one fails the check; the lists below are
    // joined with && for the same reason.
    EXPECT_FALSE(occupation->IsFullTimeJobActive() || occupation->IsPartTimeJobActive() ||
                 occupation->IsEducationActive() || occupation->IsBusinessActive() || occupation->IsPensionerActive() ||
                 occupation->IsJustRichActive() || occupation->HasPromotedAsVicePresident() ||
                 occupation->HasPromotedAsCeo());
    EXPECT_TRUE(occupation->PartTimeJobs().empty() && occupation->ClassmateOrCoworkerCharacters().empty() &&
                occupation->FacultyOrManagementCharacters().empty() && occupation->OccupationsHistory().empty() &&
                occupation->EducationsHistory().empty());
    EXPECT_FALSE(occupation->UniqueProfession());
}

// The main record holds performance and pressure within 0 to 100 whatever the sign of a change; a part-time job
// bounds only the side its change moves towards, and its setter stores what it is given.
TEST(OccupationRecord, MainValuesStayWithinBothBoundsAndPartTimeValuesOnlyTheSideTheyMove)
{
    struct Case {
        const char* name;
        double start;
        void (CurrentOccupationData::*change)(double);
        double amount;
        double expected;
    };
    // Traced through the bounds: 98 + 5 = 103 is held at 100, and 3 - 5 = -2 at 0. A negative
    // amount turns the direction round, so 95 - (-10) = 105 also stops at 100 and 3 + (-10) = -7
    // at 0.
    const Case mainCases[] = {
        {"set above", 0, &CurrentOccupationData::SetPerformanceTotalValue, 150, 100},
        {"set below", 0, &CurrentOccupationData::SetPressureTotalValue, -5, 0},
        {"rise past the top", 98, &CurrentOccupationData::IncreasePerformance, 5, 100},
        {"fall past the foot", 3, &CurrentOccupationData::DecreasePerformance, 5, 0},
        {"fall by a negative amount", 95, &CurrentOccupationData::DecreasePerformance, -10, 100},
        {"rise by a negative amount", 3, &CurrentOccupationData::IncreasePressure, -10, 0},
    };
    for (const Case& one : mainCases) {
        CurrentOccupationData occupation;
        // Both values get the same start, so one table can hold cases for performance and for
        // pressure. The record is new for each case and carries nothing over.
        occupation.SetPerformanceTotalValue(one.start);
        occupation.SetPressureTotalValue(one.start);
        (occupation.*one.change)(one.amount);
        // The case does not say which value it changes; comparing its method pointer with the two
        // pressure methods picks the getter to read. A new pressure method in the table must be
        // added here, or performance would be read instead.
        const bool isPressure = one.change == &CurrentOccupationData::SetPressureTotalValue ||
                                one.change == &CurrentOccupationData::IncreasePressure;
        EXPECT_EQ(isPressure ? occupation.PressureTotalValue() : occupation.PerformanceTotalValue(), one.expected)
            << one.name;
    }

    struct PartTimeCase {
        const char* name;
        double start;
        void (PartTimeJobData::*change)(double);
        double amount;
        double expected;
    };
    // A raise looks only at the top, so 5 + (-10) = -5 passes below zero; a drop looks only at the
    // foot, so 95 - (-10) = 105 passes above 100.
    const PartTimeCase partTimeCases[] = {
        {"rise past the top", 98, &PartTimeJobData::IncreasePerformanceValue, 5, 100},
        {"fall past the foot", 3, &PartTimeJobData::DecreasePerformanceValue, 5, 0},
        {"rise by a negative amount", 5, &PartTimeJobData::IncreasePerformanceValue, -10, -5},
        {"fall by a negative amount", 95, &PartTimeJobData::DecreasePerformanceValue, -10, 105},
        {"set above", 0, &PartTimeJobData::SetPerformanceValue, 150, 150},
    };
    for (const PartTimeCase& one : partTimeCases) {
        PartTimeJobData job;
        job.SetPerformanceValue(one.start);
        (job.*one.change)(one.amount);
        EXPECT_EQ(job.PerformanceValue(), one.expected) << one.name;
    }
}

TEST(OccupationRecord, APartTimeJobIsRemovedAsThatVeryRecordNotByItsContents)
{
    CurrentOccupationData occupation;
    const auto first = New<PartTimeJobData>();
    const auto second = New<PartTimeJobData>();
    // Both jobs carry the same title, so a removal that compared contents could take the first one
    // instead of the second.
    for (const auto& job : {first, second}) {
        job->SetOccupationPartTimeTitle("Barista");
        occupation.AddToPartTimeJobs(job);
    }
    occupation.RemoveFromPartTimeJobs(second);
    ASSERT_EQ(occupation.PartTimeJobs().size(), 1u);
    EXPECT_EQ(occupation.PartTimeJobs().front(), first);

    // A job that was never added matches nothing, and the list keeps its one entry.
    occupation.RemoveFromPartTimeJobs(New<PartTimeJobData>());
    EXPECT_EQ(occupation.PartTimeJobs().size(), 1u);
}

// A graduation is saved with the values it was never given, and a unique profession under its own kind.
TEST(OccupationRecord, TheSavedFormKeepsAGraduationsUnsetFieldsAndTheProfessionsKind)
{
    const auto occupation = New<CurrentOccupationData>();
    // Only the degree name is set here; the completed flag and the education type keep their
    // defaults, which the saved text below has to show.
    const auto degree = New<HistoryEducationData>();
    degree->SetDegreeName("Computer Science");
    occupation->AddToEducationsHistory(degree);
    occupation->SetUniqueProfession(New<UniqueProfessionWarlord>("Warlord", 0, "", "", "Iron Vale"));
    occupation->SetIncomeFromOccupation(30000);

    ASSERT_TRUE(engine::SaveStore::Save("occupation", occupation));
    // Reads the text that Save wrote under the same key, because a field left out of the file
    // could come back as its default and go unnoticed after loading.
    const std::string file = engine::DataFolder::Read("occupation").value();
    EXPECT_THAT(file, testing::HasSubstr(R"("Completed":false)"));
    EXPECT_THAT(file, testing::HasSubstr(R"("EducationType":"PrimarySchool")"));
    EXPECT_THAT(file, testing::HasSubstr(R"("IncomeFromOccupation":30000)"));
    // The record holds the profession as a general kind, so the text must name the concrete class
    // for loading to build the right one. The As check below confirms that it did.
    EXPECT_THAT(file, testing::HasSubstr(R"("$type":"TOVRENNA_FILES.Scripts.Occupation.UniqueProfessionWarlord")"));

    const auto loaded = engine::SaveStore::Load<Ref<CurrentOccupationData>>("occupation");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->EducationsHistory().at(0)->DegreeName(), "Computer Science");
    EXPECT_TRUE(loaded->UniqueProfession().As<UniqueProfessionWarlord>());
}

} // namespace

} // namespace TOVRENNA_FILES::Scripts
