#pragma once

#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class FearsData;
class TovrennaCharacter;
class WantsData;

// Completes every want or fear of a person that has the same key as the given one, in any letter case, and saves. It
// keeps nothing: `FearsWantsService().CompleteWantOfCharacter(want, person)`.
class FearsWantsService {
public:
    void CompleteWantOfCharacter(const Ref<WantsData>& want, const Ref<TovrennaCharacter>& character);
    void CompleteFearOfCharacter(const Ref<FearsData>& fear, const Ref<TovrennaCharacter>& character);
};

} // namespace TOVRENNA_FILES::Scripts
