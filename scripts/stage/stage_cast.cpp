#include "scripts/stage/stage_cast.h"

#include "engine/figure/figure.h"
#include "scripts/character/avatar/character_generator_tovrenna.h"
#include "scripts/character/records/character_relationships_data.h"
#include "scripts/character/records/tovrenna_character.h"
#include "scripts/city_scene/combat/character_labels.h"
#include "scripts/content/general_model_data.h"
#include "scripts/foundation/probability_and_randomizer_service.h"

namespace TOVRENNA_FILES::Scripts {

void DressForRole(NPCCharacter& npc, NPCType npcType)
{
    if (!npc.Customization || !npc.CharacterData)
        return;
    const GenderType gender = npc.CharacterData->Gender();
    Look& look = npc.Customization->Edit();
    switch (npcType) {
    case NPCType::Police: CharacterGeneratorTovrenna::CreateOutfit_Police(look, gender); break;
    case NPCType::Swat:
    case NPCType::PersonnelSoldier: CharacterGeneratorTovrenna::CreateOutfit_SWAT(look, gender, false); break;
    case NPCType::Doctor: CharacterGeneratorTovrenna::CreateOutfit_Doctor(look, gender); break;
    case NPCType::ManSuit: CharacterGeneratorTovrenna::CreateOutfit_ManSuit(look, gender); break;
    case NPCType::Common:
    case NPCType::Firefighter: break;
    }
}

void DressAsCompanySoldier(NPCCharacter& npc)
{
    if (!npc.Customization || !npc.CharacterData)
        return;
    const GenderType gender = npc.CharacterData->Gender();
    Look& look = npc.Customization->Edit();
    CharacterGeneratorTovrenna::CreateOutfit_SWAT(look, gender, true);
    // The olive cargo trousers of each body's wardrobe.
    look.pants = gender == GenderType::Female ? 8 : 6;
}

const engine::TextTable* NewbornGreetingsFor(double feeling)
{
    using Texts = GeneralModelData::Data;
    if (feeling < 33)
        return &Texts::PlayerBornGreetings_Bad;
    if (feeling < 66)
        return &Texts::PlayerBornGreetings_Normal;
    if (feeling <= 100)
        return &Texts::PlayerBornGreetings_Good;
    return nullptr;
}

void AnimateFamilyCharacters(const std::vector<Handle<NPCCharacter>>& npcCharacters,
                             const std::vector<Ref<TovrennaCharacter>>& familyCharacters)
{
    using enum BodyGestureType;
    using Texts = GeneralModelData::Data;
    const auto gesturesOf = [](const engine::TextTable& greetings) -> std::vector<BodyGestureType> {
        if (&greetings == &Texts::PlayerBornGreetings_Bad)
            return {PointAwayHand, AggressiveGesture, Crying, Counting};
        if (&greetings == &Texts::PlayerBornGreetings_Normal)
            return {ThumbsUp, Surprised};
        return {CheeringJump, DanceStandingDrunk, DanceSnakeHipHop, Thankful, Clapping};
    };

    int delay = 3;
    for (size_t index = 0; index < npcCharacters.size() && index < familyCharacters.size(); ++index, delay += 3) {
        NPCCharacter* npc = npcCharacters[index].Get();
        if (!npc || !familyCharacters[index])
            continue;
        const double feeling =
            familyCharacters[index]->CharacterRelationshipsData()->RelationshipWithMainCharacterStat();
        // A feeling past every band opens an empty bubble, with nothing drawn.
        const engine::TextTable* greetings = NewbornGreetingsFor(feeling);
        std::string greeting;
        if (greetings) {
            greeting = SharedRandom().Pick(*greetings);
            npc->MakeBodyGesture(SharedRandom().Pick(gesturesOf(*greetings)), true);
        }
        npc->WorldUI().ShowSpeechBubbleText(greeting, delay);
    }
}

void AnimateCrowdCharacters(const std::vector<Handle<NPCCharacter>>& npcCharacters)
{
    using enum BodyGestureType;
    for (const Handle<NPCCharacter>& npc : npcCharacters) {
        if (!npc)
            continue;
        const int draw = SharedRandom().Next(0, 4);
        npc->MakeBodyGesture(draw == 0 ? CheeringHandUp : draw == 1 ? CheeringJump2Hands : Clapping, true);
    }
}

} // namespace TOVRENNA_FILES::Scripts
