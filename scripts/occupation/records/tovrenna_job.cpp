/*
 * Builds the rungs of a career and the career that holds them. The three position constructors
 * form a chain, each filling in what its caller left out and passing the rest on, so the fields
 * are set in one place. A ladder's rung has no icon or employer until OfferedBy makes a copy that
 * carries them.
 */
#include "scripts/occupation/records/tovrenna_job.h"

namespace TOVRENNA_FILES::Scripts {

// Icon and employer start as empty strings. SetCompanyName can fill in the employer later, but the
// icon has no setter, so only OfferedBy or the longest constructor can give one.
JobPosition::JobPosition(std::string title, engine::Decimal salary, int yearsInPositionUntilPromotion,
                         std::vector<SkillType> skillsRequired, EducationType educationLevelRequired,
                         std::string workExperienceRequired, std::string degreeRequired)
    : JobPosition(std::move(title), "", "", salary, yearsInPositionUntilPromotion, std::move(skillsRequired),
                  educationLevelRequired, std::move(workExperienceRequired), std::move(degreeRequired))
{}

// Adds the degree "None" and hands on to the constructor above, which adds the two empty strings,
// so a part-time post passes through all three. The degree is therefore the word "None", not an
// empty string, and code that tests for it must compare with that word.
JobPosition::JobPosition(std::string title, engine::Decimal salary, int yearsInPositionUntilPromotion,
                         std::vector<SkillType> skillsRequired, EducationType educationLevelRequired,
                         std::string workExperienceRequired)
    : JobPosition(std::move(title), salary, yearsInPositionUntilPromotion, std::move(skillsRequired),
                  educationLevelRequired, std::move(workExperienceRequired), "None")
{}

// The weekly hours are not a parameter, so a new position starts at 1 until SetPartTimeHours is
// called.
JobPosition::JobPosition(std::string title, std::string iconImg, std::string companyName, engine::Decimal salary,
                         int yearsInPositionUntilPromotion, std::vector<SkillType> skillsRequired,
                         EducationType educationLevelRequired, std::string workExperienceRequired,
                         std::string degreeRequired)
    : title(std::move(title)), iconImg(std::move(iconImg)), companyName(std::move(companyName)), salary(salary),
      yearsInPositionUntilPromotion(yearsInPositionUntilPromotion), educationLevelRequired(educationLevelRequired),
      degreeRequired(std::move(degreeRequired)), workExperienceRequired(std::move(workExperienceRequired)),
      skillsRequired(std::move(skillsRequired))
{}

// Leaves this rung untouched, so one rung can be offered by several employers at once.
Ref<JobPosition> JobPosition::OfferedBy(std::string employer, std::string icon) const
{
    // The weekly hours are not passed on: a rung set to 20 hours gives an offer with 1, so set the
    // hours on the offer itself.
    return New<JobPosition>(title, std::move(icon), std::move(employer), salary, yearsInPositionUntilPromotion,
                            skillsRequired, educationLevelRequired, workExperienceRequired, degreeRequired);
}

// The ladder takes over the list of references, not copies of the positions, so a change made
// through a position's setters shows wherever that position is shared. The current index starts at
// 0, the entry rung, which presumes a list with at least one position.
TovrennaJob::TovrennaJob(std::string title, std::string iconImg, std::string companyName, std::string career,
                         std::vector<Ref<JobPosition>> promotions, JobAudience audience)
    : title(std::move(title)), iconImg(std::move(iconImg)), companyName(std::move(companyName)),
      career(std::move(career)), promotions(std::move(promotions)), audience(audience)
{}

} // namespace TOVRENNA_FILES::Scripts
