#pragma once

#include "engine/scene/component.h"
#include "scripts/foundation/common.h"
#include "scripts/progression/skill_type.h"

#include <string>
#include <vector>

namespace TOVRENNA_FILES::Scripts {

namespace SkillDataStruct {

// What the books of a bookshelf teach, built once when first used.
const std::vector<std::string>& BookshelfSkillsOptions();

} // namespace SkillDataStruct

// Lives for one reading, on an object named and tagged "SkillServiceObj": from the tap on the bookshelf to a second
// after the result is queued, or to the books dialog closing without a choice.
class SkillService : public engine::Component {
public:
    static constexpr const char* ObjectName = "SkillServiceObj";

    // The player has read a book on the row ticked in the books dialog, whose use is then cleared. Queues the result;
    // a name that is no skill with a value raises only intellect.
    void ProcessChosenSkill();
    // The dialog closed without a book: the reading's object goes.
    void ProcessRemoveService();

private:
    Routine ProcessChoosingSkill();
};

} // namespace TOVRENNA_FILES::Scripts
