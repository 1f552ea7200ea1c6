#pragma once

#include "engine/figure/expression.h"
#include "scripts/foundation/common.h"

namespace engine {
class Figure;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;

// Plays emotions on faces. Of a male and a female figure, the one of the character's gender is meant.
class CharacterEmotionService {
public:
    using CharacterEmotion = engine::Emotion;

    void MakeCharacterEmotion(engine::Figure& figure, CharacterEmotion emotion, float duration, float weightPower);

    // Does nothing for a minor.
    void MakeAnEmotionForSex(const Ref<TovrennaCharacter>& character, engine::Figure& male, engine::Figure& female);
    void StopEmotions(const Ref<TovrennaCharacter>& character, engine::Figure& male, engine::Figure& female);
};

} // namespace TOVRENNA_FILES::Scripts
