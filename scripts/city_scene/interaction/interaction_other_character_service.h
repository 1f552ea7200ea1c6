#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;

// A tapped passer-by greets the player with a line that suits the player's age, says who they are, and on request
// opens their screen, where every interaction with another person is offered. The greeting takes no transform: its
// box stands at the top level of the views, where the parent of the root of the scene's transform was, and this
// engine's boxes reach it by themselves.
class InteractionOtherCharacterService {
public:
    void InteractWith_OtherCharacter(const Ref<TovrennaCharacter>& person, engine::Object& tapped);

    // By the player's age: a child's line from 5 to 15 and also below 5, an adult's from 16 to 60, and over 60 the
    // lines for a grandparent.
    std::string GetProperAgeGreeting();
};

} // namespace TOVRENNA_FILES::Scripts
