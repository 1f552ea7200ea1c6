/*
 * Defines the record types for the careers with a game of their own and the one constructor that
 * fills them, which the four career subclasses inherit unchanged.
 */
#include "scripts/occupation/records/unique_profession.h"

namespace TOVRENNA_FILES::Scripts {

// The name is a literal written apart from the class, so renaming a class does not change it. Each
// record needs its own line and its own name.
DEFINE_RECORD(UniqueProfession, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfession");
DEFINE_RECORD(UniqueProfessionActor, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessionActor");
DEFINE_RECORD(UniqueProfessionMusician, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessionMusician");
DEFINE_RECORD(UniqueProfessionSportsperson, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessionSportsperson");
DEFINE_RECORD(UniqueProfessionWarlord, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessionWarlord");

// Salary comes second here, although it is the last field. The three strings after it share a
// type, so swapping the icon, the smaller icon and the company would still compile.
UniqueProfession::UniqueProfession(std::string title, int64_t salary, std::string iconImg, std::string subIconImg,
                                   std::string companyName)
    : ProfessionTitle_(std::move(title)), IconImg_(std::move(iconImg)), SubIconImg_(std::move(subIconImg)),
      CompanyName_(std::move(companyName)), Salary_(salary)
{}

} // namespace TOVRENNA_FILES::Scripts
