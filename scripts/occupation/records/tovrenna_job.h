#pragma once

#include "engine/core/decimal.h"
#include "scripts/foundation/common.h"
#include "scripts/foundation/records/occupation_types.h"
#include "scripts/progression/skill_type.h"

namespace TOVRENNA_FILES::Scripts {

// One rung of a career, or a copy of one that is on offer. Never saved: a person keeps only its title, icon, employer
// and pay.
class JobPosition : public engine::Counted {
public:
    // A rung of the career table, or the outlaw job.
    JobPosition(std::string title, engine::Decimal salary, int yearsInPositionUntilPromotion,
                std::vector<SkillType> skillsRequired, EducationType educationLevelRequired,
                std::string workExperienceRequired, std::string degreeRequired);

    // A part-time post, which needs no degree.
    JobPosition(std::string title, engine::Decimal salary, int yearsInPositionUntilPromotion,
                std::vector<SkillType> skillsRequired, EducationType educationLevelRequired,
                std::string workExperienceRequired);

    // A post on offer, which also has an icon and an employer.
    JobPosition(std::string title, std::string iconImg, std::string companyName, engine::Decimal salary,
                int yearsInPositionUntilPromotion, std::vector<SkillType> skillsRequired,
                EducationType educationLevelRequired, std::string workExperienceRequired, std::string degreeRequired);
    Ref<JobPosition> OfferedBy(std::string employer, std::string icon) const;

    const std::string& Title() const { return title; }
    const std::string& IconImg() const { return iconImg; }
    const std::string& CompanyName() const { return companyName; }
    void SetCompanyName(std::string name) { companyName = std::move(name); }

    // The salary is by the year for a full-time post and by the hour for a part-time one.
    engine::Decimal Salary() const { return salary; }
    int YearsInPositionUntilPromotion() const { return yearsInPositionUntilPromotion; }
    int PartTimeHours() const { return partTimeHours; }
    void SetPartTimeHours(int hoursPerWeek) { partTimeHours = hoursPerWeek; }

    // The degree and the earlier post are named as the player sees them.
    EducationType EducationLevelRequired() const { return educationLevelRequired; }
    const std::string& DegreeRequired() const { return degreeRequired; }
    const std::string& WorkExperienceRequired() const { return workExperienceRequired; }
    const std::vector<SkillType>& SkillsRequired() const { return skillsRequired; }

private:
    std::string title;
    std::string iconImg;
    std::string companyName;
    engine::Decimal salary;
    int yearsInPositionUntilPromotion;
    int partTimeHours = 1;
    EducationType educationLevelRequired;
    std::string degreeRequired;
    std::string workExperienceRequired;
    std::vector<SkillType> skillsRequired;
};

// Who may take a career: anyone, adults alone (for what is sexual or suggestive, by the age rule), or grown-ups who
// drive for it (an obvious fault mended: a minor, who may not drive, was given driving work). A
// post whose work is driving (the delivery driver, the school bus driver) asks for the driving licence that the game's
// own driving exam gives, from the age at which it is taken: a child, or a grown-up who has never passed, hired to
// drive for a wage would be a plainly wrong result in a life whose car keys wait for that licence.
enum class JobAudience { Everyone, AdultsOnly, Drivers };

// A career: a ladder of positions, the entry rung first. Ask AgeRules::CanTakeJob before offering one.
class TovrennaJob : public engine::Counted {
public:
    TovrennaJob(std::string title, std::string iconImg, std::string companyName, std::string career,
                std::vector<Ref<JobPosition>> promotions, JobAudience audience = JobAudience::Everyone);

    const std::string& Title() const { return title; }
    const std::string& IconImg() const { return iconImg; }
    const std::string& CompanyName() const { return companyName; }
    const std::string& Career() const { return career; }
    const std::vector<Ref<JobPosition>>& Promotions() const { return promotions; }
    int CurrentJobPositionIndex() const { return currentJobPositionIndex; }
    bool IsAdultsOnly() const { return audience == JobAudience::AdultsOnly; }
    bool NeedsDrivingLicense() const { return audience == JobAudience::Drivers; }

private:
    std::string title;
    std::string iconImg;
    std::string companyName;
    std::string career;
    std::vector<Ref<JobPosition>> promotions;
    int currentJobPositionIndex = 0;
    JobAudience audience;
};

} // namespace TOVRENNA_FILES::Scripts
