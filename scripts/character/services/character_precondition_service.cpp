#include "scripts/character/services/character_precondition_service.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/main_character.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

constexpr int FirstAgeOfAdultQuestions = 19;

} // namespace

void CharacterPreconditionService::AddPreconditionOfCharacter(const Ref<TovrennaCharacter>& character,
                                                              PreconditionRequiredType precondition, bool isSaved)
{
    if (!CheckIfHasPrecondition(character, precondition))
        character->CharacterPersonalData()->AddToMyPreconditionsTypeList(precondition);
    if (isSaved)
        CharacterService().SaveMainCharacterDataToFile();
}

void CharacterPreconditionService::RemovePreconditionOfCharacter(const Ref<TovrennaCharacter>& character,
                                                                 PreconditionRequiredType precondition, bool isSaved)
{
    engine::RemoveFirst(character->CharacterPersonalData()->MyPreconditionsTypeList(), precondition);
    if (isSaved)
        CharacterService().SaveMainCharacterDataToFile();
}

bool CharacterPreconditionService::CheckIfHasPrecondition(const Ref<TovrennaCharacter>& character,
                                                          PreconditionRequiredType precondition)
{
    return engine::Has(character->CharacterPersonalData()->MyPreconditionsTypeList(), precondition);
}

bool CharacterPreconditionService::CheckMainCharacterPreconditionsRequired(
    const std::vector<PreconditionRequiredType>& required)
{
    return std::ranges::all_of(required, [this](PreconditionRequiredType precondition) {
        return CheckIfHasPrecondition(CharacterService::GET_MainCharacterData(), precondition);
    });
}

bool CharacterPreconditionService::CheckMainCharacterPreconditionsRequired_Configured(
    const std::vector<PreconditionRequiredType>& required)
{
    const bool isMet = CheckMainCharacterPreconditionsRequired(required);
    if (!required.empty())
        engine::Log(isMet ? "pass preconditions SUCCESS" : "pass preconditions FAIL");
    return isMet;
}

// Given every year from 19 on rather than only in the year of the 19th birthday: a life taken over from a relative who
// is already grown up (a child or a sibling switched to after a death) never has that birthday as the player, and the
// step gives no one else the condition, so the life would go on for the rest of its days without a single adult
// question. An obvious fault mended; adding a held condition again changes nothing.
void CharacterPreconditionService::AssignPreconditionPerAge()
{
    const auto player = CharacterService::GET_MainCharacterData();
    if (player->Age() >= FirstAgeOfAdultQuestions)
        AddPreconditionOfCharacter(player, PreconditionRequiredType::Cond_beAdult, false);
}

} // namespace TOVRENNA_FILES::Scripts
