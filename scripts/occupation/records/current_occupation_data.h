/*
 * Holds the state of a person's work and schooling: the main occupation, the part-time jobs beside
 * it, and the jobs and degrees that are over. The occupation rules read and write it through
 * accessors, and the setters written out below bring the main performance and pressure within
 * bounds. Flags, lists, type and title are separate fields that do not follow each other, so
 * whoever changes one must bring the others into line.
 */
#pragma once

#include "engine/core/decimal.h"
#include "scripts/character/records/percent.h"
#include "scripts/character/records/tovrenna_character.h"
#include "scripts/foundation/records/occupation_types.h"
#include "scripts/occupation/records/unique_profession.h"

namespace TOVRENNA_FILES::Scripts {

// One part-time job that a person holds.
class PartTimeJobData : public engine::Record {
    RECORD(PartTimeJobData, engine::Record);
    // Counts in the yearly steps only together with the holder's IsPartTimeJobActive.
    PROPERTY(bool, IsActive);
    PROPERTY(std::string, OccupationPartTimeTitle);
    PROPERTY(std::string, OccupationPartTimePlaceName);
    PROPERTY(std::string, IconImgPath);
    PROPERTY(double, PerformanceValue);
    PROPERTY(double, PressureValue);
    PROPERTY(int, HoursPerWeek);
    PROPERTY(engine::Decimal, IncomeOccupationPartTime); // an hour
    PROPERTY(int, YearsActive);
    PROPERTY(CharacterList, CoworkerCharacters);
    PROPERTY(CharacterList, ManagementCharacters);

public:
    void IncrementYearsActive() { ++YearsActive_; }

    RAISE_AND_DROP(double, PerformanceValue);
    RAISE_AND_DROP(double, PressureValue);

    // There is no check for duplicates: a person added twice is listed twice.
    void AddToCoworkerCharacters(const Ref<TovrennaCharacter>& person) { CoworkerCharacters_.push_back(person); }
    void ClearCoworkerCharacters() { CoworkerCharacters_.clear(); }
    void AddToManagementCharacters(const Ref<TovrennaCharacter>& person) { ManagementCharacters_.push_back(person); }
    void ClearManagementCharacters() { ManagementCharacters_.clear(); }
};

// A job that has ended.
class HistoryJobData : public engine::Record {
    RECORD(HistoryJobData, engine::Record);
    PROPERTY(std::string, OccupationTitle);
    PROPERTY(std::string, CareerPath);
    PROPERTY(std::string, IconImg);
    PROPERTY(std::string, OccupationPlaceName);
    PROPERTY(int, Years);
};

// A graduation from college.
class HistoryEducationData : public engine::Record {
    RECORD(HistoryEducationData, engine::Record);
    GUARDED_PROPERTY(bool, Completed);
    PROPERTY(std::string, DegreeName);
    GUARDED_PROPERTY(std::string, EducationPlaceName);
    GUARDED_PROPERTY(std::string, IconImg);
    GUARDED_PROPERTY(int, Years);
    GUARDED_PROPERTY(std::string, EducationAccomplished);
    GUARDED_PROPERTY(bool, IsDroppedOut);
    GUARDED_PROPERTY(bool, IsSkipDegree);
    GUARDED_PROPERTY(enum EducationType, EducationType);
};

// What a person does now, how it is going, with whom, and what lies behind them. Rules decide by the Is...Active
// flags. Part-time jobs stand apart from the main occupation.
class CurrentOccupationData : public engine::Record {
    RECORD(CurrentOccupationData, engine::Record);
    PROPERTY(std::string, OccupationTitle);
    PROPERTY(std::string, IconImgPath);
    PROPERTY(std::string, SubIconImgPath);
    PROPERTY(std::string, OccupationPlaceName);
    // Guarded, with the setter written by hand below, so that the limits are applied.
    GUARDED_PROPERTY(double, PerformanceTotalValue);
    GUARDED_PROPERTY(double, PressureTotalValue);
    PROPERTY(int, HoursPerWeek);
    PROPERTY(engine::Decimal, IncomeFromOccupation); // a year
    // Begins again at 0 with new full-time work or schooling, but a promotion leaves it running.
    // Probation at work is measured by it.
    PROPERTY(int, YearsActive);
    // At the top of a career ladder, vice president is offered while this flag is unset, and CEO
    // once it is set. Becoming jobless clears both flags.
    PROPERTY(bool, HasPromotedAsVicePresident);
    PROPERTY(bool, HasPromotedAsCeo);
    // The word enum is needed, as the accessor of the same name hides the type within the class.
    PROPERTY(enum OccupationType, OccupationType, OccupationType::None);
    PROPERTY(enum ProfessionType, ProfessionType, ProfessionType::Regular);
    PROPERTY(enum EducationType, EducationType, EducationType::None);
    PROPERTY(Ref<class UniqueProfession>, UniqueProfession);
    PROPERTY(std::string, HighestEducationAccomplished, "Not Known");
    PROPERTY(std::string, CurrentDegreeName);
    // When off, it idles the listed part-time jobs in the yearly steps, whatever their own flags
    // say.
    PROPERTY(bool, IsPartTimeJobActive);
    // Starting full-time work sets this and clears the education flag, and starting school does
    // the reverse. The main occupation's years count only while one of the two is on.
    PROPERTY(bool, IsFullTimeJobActive);
    PROPERTY(bool, IsEducationActive);
    PROPERTY(bool, IsBusinessActive);
    PROPERTY(bool, IsPensionerActive);
    // Set for celebrities too, and cleared on becoming jobless.
    PROPERTY(bool, IsJustRichActive);
    PROPERTY(bool, IsDroppedOutSchool);
    PROPERTY(bool, IsDroppedOutCollege);
    // Can outlast the part-time flag: becoming a business owner turns the flag off and keeps the
    // list, while retirement empties it.
    PROPERTY(std::vector<Ref<PartTimeJobData>>, PartTimeJobs);
    PROPERTY(CharacterList, ClassmateOrCoworkerCharacters);
    // The boss is found here by relation type, so an empty list means no promotion.
    PROPERTY(CharacterList, FacultyOrManagementCharacters);
    PROPERTY(std::vector<Ref<HistoryJobData>>, OccupationsHistory);
    PROPERTY(std::vector<Ref<HistoryEducationData>>, EducationsHistory);

public:
    void IncrementYearsActive() { ++YearsActive_; }

    // Performance and pressure stay within 0 to 100 whatever the sign of the amount.
    void SetPerformanceTotalValue(double value);
    void IncreasePerformance(double amount) { SetPerformanceTotalValue(PerformanceTotalValue_ + amount); }
    // A promotion takes off 35: from 20 this gives -15, which is stored as 0.
    void DecreasePerformance(double amount) { SetPerformanceTotalValue(PerformanceTotalValue_ - amount); }
    void SetPressureTotalValue(double value);
    void IncreasePressure(double amount) { SetPressureTotalValue(PressureTotalValue_ + amount); }
    void DecreasePressure(double amount) { SetPressureTotalValue(PressureTotalValue_ - amount); }

    // Does not set the part-time flag, without which the job stays idle in the yearly steps.
    void AddToPartTimeJobs(const Ref<PartTimeJobData>& job) { PartTimeJobs_.push_back(job); }
    void RemoveFromPartTimeJobs(const Ref<PartTimeJobData>& job);
    void ClearPartTimeJobs() { PartTimeJobs_.clear(); }

    void AddToClassmateOrCoworkerCharacters(const Ref<TovrennaCharacter>& person)
    {
        ClassmateOrCoworkerCharacters_.push_back(person);
    }
    void ClearClassmateOrCoworkerCharacters() { ClassmateOrCoworkerCharacters_.clear(); }
    void AddToFacultyOrManagementCharacters(const Ref<TovrennaCharacter>& person)
    {
        FacultyOrManagementCharacters_.push_back(person);
    }
    void ClearFacultyOrManagementCharacters() { FacultyOrManagementCharacters_.clear(); }

    // Entries are appended, so the oldest stands first.
    void AddToOccupationsHistory(const Ref<HistoryJobData>& job) { OccupationsHistory_.push_back(job); }
    void AddToEducationsHistory(const Ref<HistoryEducationData>& degree) { EducationsHistory_.push_back(degree); }
};

} // namespace TOVRENNA_FILES::Scripts
