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

void AnimateFamilyCharacters(const std::vector<Handle<NPCCharacter>>& npcCharacters,
                             const std::vector<Ref<TovrennaCharacter>>& familyCharacters)
{
    using enum BodyGestureType;
    using Texts = GeneralModelData::Data;
    struct Mood {
        const engine::TextTable& greetings;
        std::vector<BodyGestureType> gestures;
    };
    const Mood bad{Texts::PlayerBornGreetings_Bad, {PointAwayHand, AggressiveGesture, Crying, Counting}};
    const Mood normal{Texts::PlayerBornGreetings_Normal, {ThumbsUp, Surprised}};
    const Mood good{Texts::PlayerBornGreetings_Good,
                    {CheeringJump, DanceStandingDrunk, DanceSnakeHipHop, Thankful, Clapping}};

    int delay = 3;
    for (size_t index = 0; index < npcCharacters.size() && index < familyCharacters.size(); ++index, delay += 3) {
        NPCCharacter* npc = npcCharacters[index].Get();
        if (!npc || !familyCharacters[index])
            continue;
        const double feeling =
            familyCharacters[index]->CharacterRelationshipsData()->RelationshipWithMainCharacterStat();
        const Mood* mood = feeling < 0 || feeling > 100 ? nullptr
                           : feeling < 33               ? &bad
                           : feeling < 66               ? &normal
                                                        : &good;
        if (!mood)
            continue;
        const std::string greeting(SharedRandom().Pick(mood->greetings));
        const BodyGestureType gesture = SharedRandom().Pick(mood->gestures);
        npc->MakeBodyGesture(gesture, true);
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
