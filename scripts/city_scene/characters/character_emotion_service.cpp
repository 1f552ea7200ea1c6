/*
 * Plays timed expressions on figures and ends them early. The calls that take both a male and a
 * female figure act on the one matching the character's gender, so moving both faces takes one
 * call for each character. Nothing is remembered between calls.
 */
#include "scripts/city_scene/characters/character_emotion_service.h"

#include "engine/figure/figure.h"
#include "scripts/character/person.h"
#include "scripts/foundation/probability_and_randomizer_service.h"

namespace TOVRENNA_FILES::Scripts {

using engine::Figure;

void CharacterEmotionService::MakeCharacterEmotion(Figure& figure, CharacterEmotion emotion, float duration,
                                                   float weightPower)
{
    figure.PlayEmotion(emotion, duration, weightPower);
}

void CharacterEmotionService::MakeAnEmotionForSex(const Ref<TovrennaCharacter>& character, Figure& male, Figure& female)
{
    // No face is played on a minor in this scene.
    if (character->Age() < Figure::AdultAge)
        return;
    using enum engine::Emotion;
    // Drawn afresh on each call, so two calls may give different faces.
    const CharacterEmotion emotion = SharedRandom().Pick(std::array{Smile, Surprise, Thoughtful, Angry});
    MakeCharacterEmotion(character->IsMale() ? male : female, emotion, 15, 1.5f);
}

void CharacterEmotionService::StopEmotions(const Ref<TovrennaCharacter>& character, Figure& male, Figure& female)
{
    (character->IsMale() ? male : female).StopEmotion();
}

} // namespace TOVRENNA_FILES::Scripts
