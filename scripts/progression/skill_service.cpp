#include "scripts/progression/skill_service.h"

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "scripts/character/character_service.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/interactions/interaction_steps.h"
#include "scripts/progression/skills_data.h"

#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

SkillType SkillNamed(std::string_view name)
{
    for (const SkillType skill : engine::EnumValues<SkillType>())
        if (engine::ToLower(engine::NameOf(skill)) == engine::ToLower(name))
            return skill;
    return SkillType::None;
}

} // namespace

SkillService& SkillService::Ensure()
{
    if (engine::Object* held = engine::World::FindByTag(ObjectName))
        if (SkillService* service = held->Get<SkillService>())
            return *service;
    engine::Object& holder = engine::Object::Create(ObjectName);
    holder.SetTag(ObjectName);
    return holder.Add<SkillService>();
}

void SkillService::Awake()
{
    ConfirmDialogUI::OnPickListHidden.Subscribe(*this,
                                                [this](ChosenScrollViewType kind, bool isUsed, const std::string& row) {
                                                    if (kind != ChosenScrollViewType::Skill)
                                                        return;
                                                    if (isUsed && !row.empty())
                                                        ProcessChosenSkill(row);
                                                    else if (!isUsed)
                                                        ProcessRemoveService();
                                                });
}

void SkillService::ProcessChosenSkill(std::string chosen)
{
    engine::StartRoutine(*this, ProcessChoosingSkill(std::move(chosen)));
}

void SkillService::ProcessRemoveService()
{
    if (engine::Object* held = engine::World::FindByTag(ObjectName))
        held->Destroy();
}

Routine SkillService::ProcessChoosingSkill(std::string chosen)
{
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
