/*
 * Dresses figures for their role and picks the greeting for a newborn. Dressing a character passes
 * its figure and gender on to the overload for a bare figure, which changes the look in place. The
 * greeting depends on the feeling alone and shares no state with the dressing.
 */
#include "scripts/stage/stage_cast.h"

#include "engine/figure/figure.h"
#include "scripts/character/avatar/character_generator_tovrenna.h"
#include "scripts/character/records/character_relationships_data.h"
#include "scripts/character/records/tovrenna_character.h"
#include "scripts/city_scene/combat/character_labels.h"
#include "scripts/content/general_model_data.h"

namespace TOVRENNA_FILES::Scripts {

void DressForRole(NPCCharacter& npc, NPCType npcType)
{
    // A character that lacks either part keeps its clothes.
    if (npc.Customization && npc.CharacterData)
        DressForRole(*npc.Customization, npc.CharacterData->Gender(), npcType);
}

void DressForRole(engine::Figure& figure, GenderType gender, NPCType npcType)
{
    Look& look = figure.Edit();
    switch (npcType) {
    case NPCType::Police: CharacterGeneratorTovrenna().CreateOutfit_Police(look, gender); break;
    case NPCType::Swat:
    case NPCType::PersonnelSoldier: CharacterGeneratorTovrenna().CreateOutfit_SWAT(look, gender, false); break;
    case NPCType::Doctor: CharacterGeneratorTovrenna().CreateOutfit_Doctor(look, gender); break;
    case NPCType::ManSuit: CharacterGeneratorTovrenna().CreateOutfit_ManSuit(look, gender); break;
    // These two roles keep the look the figure already has.
    case NPCType::Common:
    case NPCType::Firefighter: break;
    }
}

const engine::TextTable* NewbornGreetingsFor(double feeling)
{
    using Texts = GeneralModelData::Data;
    // The bounds rise, so 33 gives Normal, while 66 and 100 both give Good.
    if (feeling < 33)
        return &Texts::PlayerBornGreetings_Bad;
    if (feeling < 66)
        return &Texts::PlayerBornGreetings_Normal;
    if (feeling <= 100)
        return &Texts::PlayerBornGreetings_Good;
    return nullptr;
}

} // namespace TOVRENNA_FILES::Scripts
