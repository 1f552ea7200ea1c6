#pragma once

#include <string>
#include <vector>

namespace TOVRENNA_FILES::Scripts {

namespace SkillDataStruct {

// What the books of a bookshelf teach.
inline const std::vector<std::string> BookshelfSkillsOptions{"Programming", "Cooking", "Writing"};

} // namespace SkillDataStruct

class SkillService {
public:
    // The player has read a book on the named skill. Queues the result; a name that is no skill raises only intellect.
    static void ProcessChosenSkill(const std::string& chosen);
};

} // namespace TOVRENNA_FILES::Scripts
