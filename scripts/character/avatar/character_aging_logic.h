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

    // The engine layer: these three take and give set-ups where rigs are handed over, as the engine's figure is the rig
    // and every value read from or set on a rig is a field of its set-up.

    // A look changes once in each band of ages; the person's record remembers in which it has.
    static bool IsDue(const TovrennaCharacter& character);
    static bool HasEverAged(const TovrennaCharacter& character);
    void SetCharacterVisualsPerAge(Look& look, const Ref<TovrennaCharacter>& character);

    // Each trait comes from one parent. Hair takes a colour that runs in the family, since theirs may be white by now.
    //
    // The engine layer: the child is given back rather than set up on a rig of the caller's, and starts from a fresh
    // rig's set-up, its height, clothes and beard those of the template, as the booths' rigs are scratch space that
    // hold whoever was made last.
    //
    // The family's record is handed in, not read from the current life: a mend of an obvious fault. A new life, its
    // parents and its siblings are made before that life becomes the current one, and the parents' first hair colours
    // are kept in the new child's own record, so the current life's record would give the new family the old life's
    // colours. A newborn of the player's, made while the life goes on, is handed the current life's record.
    Look CreateNewCharacterVisualFromParentsDNA(GenderType gender, const Look& father, const Look& mother,
                                                const CharacterParentsData& family);

    // A parent who could have had that child.
    //
    // The engine layer: the parent is given back rather than set up on a rig of the caller's, and a set-up carries no
    // generator settings as a rig does, so the child's gender names the settings of the child's rig.
    Look ReverseCreateNewCharacterVisualAndThenParentsDNA(const Look& child, GenderType childGender,
                                                          GenderType parentGender);

private:
    ProbabilityAndRandomizerService _probabilityAndRandomizerService;
};

} // namespace TOVRENNA_FILES::Scripts
