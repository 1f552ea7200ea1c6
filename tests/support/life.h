#pragma once

#include "app/game.h"
#include "tests/support/engine_test.h"
#include "tools/pilot/arranged_life.h"

namespace TOVRENNA_FILES::Scripts {

// Starts the game on the main screen of a whole life of that age, with nothing open, no popup and no save waiting.
inline Ref<MainCharacter> GivenLife(int age = 0, GenderType gender = GenderType::Male)
{
    StartGame();
    ArrangeLife(age, gender);
    test::StepFrames(CharacterService::FramesBeforeSave);
    return CharacterService::GET_MainCharacterData();
}

} // namespace TOVRENNA_FILES::Scripts
