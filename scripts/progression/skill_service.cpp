#include "scripts/progression/skill_service.h"

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "scripts/character/character_service.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/interactions/interaction_steps.h"
#include "scripts/progression/skills_data.h"

#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

// A text that names no skill at all reads as one without a value, so that the reading still sharpens the mind.
SkillType SkillNamed(std::string_view name)
{
    try {
        return TovrennaUtilities::ParseEnum<SkillType>(name);
    } catch (const std::exception&) {
        return SkillType::None;
    }
}

} // namespace

const std::vector<std::string>& SkillDataStruct::BookshelfSkillsOptions()
{
    static const std::vector<std::string> options{std::string(engine::NameOf(SkillType::Programming)),
                                                  std::string(engine::NameOf(SkillType::Cooking)),
                                                  std::string(engine::NameOf(SkillType::Writing))};
    return options;
}

// The books' list is handed over as the box hides: a ticked row goes to the reading's SkillService in the scene, and a
// declined list removes the reading. Without a service in the scene nothing happens.
void ConfirmDialogUI::HandOverPickList()
{
    if (Globals().CHOSEN_SCROLLVIEW_TYPE != ChosenScrollViewType::Skill)
        return;
    SkillService* service = engine::World::Find<SkillService>();
    if (!service)
        return;
    if (isScrollViewBeingUsed && !scrollViewText.empty())
        service->ProcessChosenSkill();
    else if (!isScrollViewBeingUsed)
        service->ProcessRemoveService();
}

void SkillService::ProcessChosenSkill()
{
    engine::StartRoutine(*this, ProcessChoosingSkill());
}

void SkillService::ProcessRemoveService()
{
    if (engine::Object* held = engine::World::FindByTag(ObjectName))
        held->Destroy();
}

Routine SkillService::ProcessChoosingSkill()
{
    std::string chosen;
    if (const Handle<ConfirmDialogUI> box = ConfirmDialogUI::Instance()) {
        chosen = box->scrollViewText;
        box->isScrollViewBeingUsed = false;
    }
    constexpr auto Intellect = CharacterStatsDataType::Intellect;
    const auto life = CharacterService::GET_MainCharacterData();
    const StatChanges changes(life, {{Intellect, 5, 9}});
    const SkillType skill = SkillNamed(chosen);
    const int gain = InteractionSteps::Draw(3, 6);
    life->CharacterSkillsData()->Increase(skill, gain);

    InteractionSteps::QueueResult(
        {.title = "Smart",
         .text = fmt::format("You have read a book and developed a skill. \n \n Skill: {} +{}%", chosen, gain),
         .story = fmt::format("I have read a book and developed a skill. Skill: {} +{}%", chosen, gain),
         .icon = "Icons/QuestionIcons/033-book",
         .bars = {changes.Bar(Intellect),
                  {chosen, life->CharacterSkillsData()->Get(skill), static_cast<double>(gain)}}});
    InteractionSteps::RefreshScreen();

    co_await engine::Seconds(1);
    ProcessRemoveService();
    engine::Log("Routine (SkillServiceObj) finished");
}

} // namespace TOVRENNA_FILES::Scripts
