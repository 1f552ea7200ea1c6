#pragma once

#include "engine/figure/figure_setup.h"
#include "scripts/foundation/records/clothes_outfit_type.h"
#include "scripts/foundation/records/person_types.h"

#include <optional>
#include <span>

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;

// What a person looks like. To change one that is on a figure, pass `figure.Edit()`. The operations below take this
// set-up where a rig is handed over: the engine's figure is the rig, and each rig operation (set the hair, a slot, a
// shape or a colour) is a field of its set-up, so there is no rig that could be missing.
using Look = engine::FigureSetup;

constexpr engine::BodyType BodyOf(GenderType gender)
{
    return gender == GenderType::Male ? engine::BodyType::Male : engine::BodyType::Female;
}

// The item number that a look wears in one of the five slots for clothes.
int Look::*SlotOf(ClothesOutfitType type);

// Makes looks from nothing, and dresses them. It saves none and keeps nothing: a caller makes one where it needs it,
// as `CharacterGeneratorTovrenna().GenerateRandomHair(look, gender)`.
class CharacterGeneratorTovrenna {
public:
    // Hair, build, colours and face; or one of them. Only the last asks which hair goes with which beard.
    void GenerateRandomCharacterBody(Look& look, GenderType gender, RaceType raceType);
    // The first of these peoples whose skin tones hold this one; none for a tone of no people, as one mixed in the
    // look editor.
    std::optional<RaceType> RaceOfSkin(engine::Color skin, std::span<const RaceType> among);
    void GenerateRandomHair(Look& look, GenderType gender);
    // The engine layer for this and the next: the engine keeps a rig's generator settings by body, not on the set-up,
    // so the gender picks the settings whose face shapes, builds and colours are drawn.
    void GenerateRandomFace(Look& look, GenderType gender);
    void GenerateWithoutClothes(Look& look, GenderType gender);

    void GenerateClothesForCharacterNEW(Look& look, GenderType gender, bool isHatNeeded = false,
                                        bool isAccessoryNeeded = false);

    // An outfit takes off any accessory. The dress is for women only and the suit for men.
    void CreateOutfit_Police(Look& look, GenderType gender);
    void CreateOutfit_Doctor(Look& look, GenderType gender);
    void CreateOutfit_Builder(Look& look, GenderType gender);
    void CreateOutfit_Firefighter(Look& look, GenderType gender);
    void CreateOutfit_SWAT(Look& look, GenderType gender, bool doesHaveHelmetOn);
    void CreateOutfit_PersonnelSniper(Look& look, GenderType gender, bool doesHaveHatOn);
    void CreateOutfit_PersonnelHacker(Look& look, GenderType gender);
    void CreateOutfit_LadyDress(Look& look, GenderType gender);
    void CreateOutfit_ManSuit(Look& look, GenderType gender);
    void CreateOutfit_PrisonOutfit(Look& look, GenderType gender);

    // Heels drawn for a girl give way to flat shoes; a woman keeps hers. The age rule: a child is never dressed to look
    // grown-up or alluring, so the looks of anyone under 18 pass through here after their clothes are drawn.
    void KeepChildInFlatShoes(Look& look, GenderType gender, int age);

    // Leaves an adult in underwear, and a minor as they are: the age is asked for so that a minor is always drawn
    // clothed.
    void CreateOutfit_Naked(Look& look, GenderType gender, int age);

    // One piece by its item number, as the wardrobe puts it on.
    void AddHatToCharacter(Look& look, int internalItemIndex) { look.hat = internalItemIndex; }
    void AddShirtToCharacter(Look& look, int internalItemIndex) { look.shirt = internalItemIndex; }
    void AddPantsToCharacter(Look& look, int internalItemIndex) { look.pants = internalItemIndex; }
    void AddShoesToCharacter(Look& look, int internalItemIndex) { look.shoes = internalItemIndex; }
    void AddAccessoryToCharacter(Look& look, int internalItemIndex) { look.accessory = internalItemIndex; }

    // Men and women draw from the same hats and accessories.
    void AddRandomHatToCharacter(Look& look, GenderType gender);
    void AddRandomAccessoryToCharacter(Look& look, GenderType gender);
    void AddRandomGlassesToCharacter(Look& look, GenderType gender);
    void AddRandomHeadphonesToCharacter(Look& look, GenderType gender);

    // A man who has a beard keeps his; a woman is given none.
    void AddBeardToMaleCharacter(Look& look, const TovrennaCharacter& character);
    void MakeCharacterBold(Look& look, GenderType) { look.hair = Look::NoItem; }

    // Gives the player the pieces that are worn, whether or not they own them already.
    void AddItemsToInventoryFromCharacterVisualSetup(const Look& look);

    // From min up to, but without, max; never below "none".
    int GetRandomIndex(int min, int max);
};

} // namespace TOVRENNA_FILES::Scripts
