#pragma once

#include "scripts/character/avatar/character_generator_tovrenna.h"
#include "scripts/foundation/common.h"
#include "scripts/foundation/probability_and_randomizer_service.h"

namespace TOVRENNA_FILES::Scripts {

class CharacterParentsData;
class TovrennaCharacter;

// Ties a look to age and family. It saves none. Its rules are reached through the one `Instance`, made when it is
// first asked for, and draw their chances through the shared random source it holds.
class CharacterAgingLogic {
public:
    static CharacterAgingLogic& Instance();

    // Younger children are shown by an icon.
    static constexpr int FirstAvatarAge = 4;
    void AssignBabyAvatarToCharacter(const Ref<TovrennaCharacter>& character, RaceType raceType);
    static std::string BabyIconOf(const TovrennaCharacter& character);

    // A look changes once in each band of ages; the person's record remembers in which it has.
    static bool IsDue(const TovrennaCharacter& character);
    static bool HasEverAged(const TovrennaCharacter& character);
    void SetCharacterVisualsPerAge(Look& look, const Ref<TovrennaCharacter>& character);

    // These two take and give set-ups where rigs are handed over: the engine's figure is the rig, and every value read
    // from or set on a rig is a field of its set-up. The child starts from a fresh rig's set-up, its height, clothes
    // and beard those of the template, as the booths' rigs are scratch space that hold whoever was made last.
    //
    // Each trait comes from one parent. Hair takes a colour that runs in the family, since theirs may be white by now.
    Look CreateNewCharacterVisualFromParentsDNA(GenderType gender, const Look& father, const Look& mother,
                                                const CharacterParentsData& family);

    // A parent who could have had that child.
    Look ReverseCreateNewCharacterVisualAndThenParentsDNA(const Look& child, GenderType childGender,
                                                          GenderType parentGender);

private:
    ProbabilityAndRandomizerService _probabilityAndRandomizerService;
};

} // namespace TOVRENNA_FILES::Scripts
