#pragma once

#include <string>
#include <vector>

namespace TOVRENNA_FILES::Scripts {

namespace SkillDataStruct {

// What the books of a bookshelf teach.
inline const std::vector<std::string> BookshelfSkillsOptions{"Programming", "Cooking", "Writing"};

} // namespace SkillDataStruct

// Stateless: the book's result needs nothing kept between the choice and the popup, so no helper object is made on
// the bookshelf's scene and none is left to remove, whether the player chooses a book or cancels.
class SkillService {
public:
    // The player has read a book on the named skill. Queues the result; a name that is no skill raises only intellect.
    static void ProcessChosenSkill(const std::string& chosen);
};

} // namespace TOVRENNA_FILES::Scripts
