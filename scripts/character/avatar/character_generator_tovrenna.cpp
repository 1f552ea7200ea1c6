/*
 * Builds a person's look by writing straight into the Look it is given: body, hair, face, clothes
 * and outfits. Random picks come from the body's generator settings, the item arrays or the
 * constants kept for each people. Steps that write the same field run from general to specific, so
 * a later one wins, as a people's skin tone does over the common one. Clothes live in five number
 * slots, which the outfits overwrite together and the single-piece methods one at a time. The
 * generator holds no state, so the order in which a caller applies the methods decides the result.
 */
#include "scripts/character/avatar/character_generator_tovrenna.h"

#include "engine/core/log.h"
#include "engine/figure/figure.h"
#include "scripts/character/avatar/character_appearance_model.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/inventory_data.h"
#include "scripts/character/services/inventory_data_service.h"
#include "scripts/foundation/content/json_model.h"
#include "scripts/foundation/content/load_json_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/shared_constants.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace TOVRENNA_FILES::Scripts {

namespace {

using namespace CharacterAppearanceModel;
using namespace HatsIndex;
namespace Men = AppearanceMale;
namespace Women = AppearanceFemale;
namespace MenShirts = Men::ClothesMale::ShirtsIndex;
namespace MenPants = Men::ClothesMale::PantsIndex;
namespace MenShoes = Men::ClothesMale::ShoesIndex;
namespace WomenShirts = Women::ClothesFemale::ShirtsIndex;
namespace WomenPants = Women::ClothesFemale::PantsIndex;
namespace WomenShoes = Women::ClothesFemale::ShoesIndex;
namespace Races = SharedConstants::Races;
using engine::EngineRandom;
using engine::GeneratorSettings;
using enum engine::FaceShape;

// Stands for an empty clothes slot and for absent hair or beard, and is also the floor in
// GetRandomIndex.
constexpr int None = Look::NoItem;

// Anything but Male takes the female value, the same split that BodyOf makes.
int ByGender(GenderType gender, int male, int female)
{
    return gender == GenderType::Male ? male : female;
}

// Writes all five clothes slots, so nothing from the previous outfit stays on. An accessory meant
// to go with an outfit has to be added after this call. The four numbers are plain ints in the
// order shirt, pants, shoes, hat, and the compiler will not notice a swap.
void Wear(Look& look, int shirt, int pants, int shoes, int hat)
{
    look.accessory = None;
    look.shirt = shirt;
    look.pants = pants;
    look.shoes = shoes;
    look.hat = hat;
}

void DrawBuildAndColors(Look& look, const GeneratorSettings& settings)
{
    look.headSize = settings.headSize.Draw();
    look.headOffset = settings.headOffset.Draw();
    look.height = settings.height.Draw();
    look.fat = settings.fat.Draw();
    look.muscles = settings.muscles.Draw();
    look.slimness = settings.thinness.Draw();
    look.thin = settings.thinness.Draw();
    // This tone comes from the settings of the body, whatever the people.
    // GenerateRandomCharacterBody replaces it through DrawAncestry, except for RaceType::Other.
    look.skinColor = settings.skinColors.Draw();
    look.hairColor = settings.hairColors.Draw();
    look.eyeColor = settings.eyeColors.Draw();
}

float Draw(Races::Range range)
{
    return ProbabilityAndRandomizerService().GetRandomizedFloatBetweenTwoFloats(range.lower, range.upper);
}

// Serves both the African and the Oceanian case of DrawAncestry, so a change to these ranges
// alters both.
void DrawNoseAndMouth(Look& look)
{
    look[Nose_Size] = Draw(Races::African::NoseSizeRange);
    look[Mouth_Width] = Draw(Races::African::MouthWidthRange);
    // The range is drawn as it stands and negated on writing: a draw of 0.3 is stored as -0.3.
    look[Mouth_Size] = -Draw(Races::African::MouthSizeRangeNegative);
}

// The skin tones of a people; none for those of no one people, who keep the tone drawn for everyone.
std::span<const engine::Color> SkinTonesOf(RaceType race)
{
    // The arrays are static because the returned span only points at them; as ordinary locals they
    // would be gone when the function returns.
    static constexpr engine::Color AfricanTones[] = {Races::African::SkinColor1, Races::African::SkinColor2,
                                                     Races::African::SkinColor3, Races::African::SkinColor4,
                                                     Races::African::SkinColor5};
    static constexpr engine::Color AsianTones[] = {Races::Asian::SkinColor1, Races::Asian::SkinColor2,
                                                   Races::Asian::SkinColor3};
    static constexpr engine::Color EuropeanTones[] = {Races::European::SkinColor1, Races::European::SkinColor2,
                                                      Races::European::SkinColor3, Races::European::SkinColor4,
                                                      Races::European::SkinColor5, Races::European::SkinColor6,
                                                      Races::European::SkinColor7};
    static constexpr engine::Color OceanianTones[] = {Races::Oceanian::SkinColor1, Races::Oceanian::SkinColor2,
                                                      Races::Oceanian::SkinColor3};
    switch (race) {
    case RaceType::African: return AfricanTones;
    case RaceType::Asian: return AsianTones;
    case RaceType::European: return EuropeanTones;
    case RaceType::Oceanian: return OceanianTones;
    case RaceType::Other: break;
    }
    return {};
}

// Needs a people that has tones. For RaceType::Other the span is empty and there is nothing to
// pick, which is why DrawAncestry returns before reaching this.
void DrawSkin(Look& look, RaceType race)
{
    look.skinColor = SharedRandom().Pick(SkinTonesOf(race));
}

// Overwrites only the features that mark a people, so it must follow the general face and colour
// draws. A European changes in skin tone alone, and Other keeps everything already drawn.
void DrawAncestry(Look& look, RaceType race)
{
    switch (race) {
    case RaceType::African: DrawNoseAndMouth(look); return DrawSkin(look, race);
    case RaceType::Asian: {
        using namespace Races::Asian;
        // The corners and scales of the eye are fixed values, the same for everyone in this case;
        // only eye size and nose length vary from person to person.
        look[Eye_InnerCorner] = EyeInnerCorner;
        look[Eye_Corner] = EyeCorner;
        look[Eye_ScaleX] = EyeScaleX;
        look[Eye_ScaleY] = EyeScaleY;
        look[Eye_Size] = Draw(EyeSizeRange);
        look[Nose_Length] = -Draw(NoseLengthRangeNegative);
        return DrawSkin(look, race);
    }
    case RaceType::European: return DrawSkin(look, race);
    case RaceType::Oceanian: DrawNoseAndMouth(look); return DrawSkin(look, race);
    case RaceType::Other: return;
    }
}

// Takes off hair or a beard that the settings do not allow. A rule with an empty list removes its
// target whenever it is worn; otherwise one worn item from the list is enough.
void ApplyExclusions(Look& look, const GeneratorSettings& settings)
{
    const auto slot = [&](GeneratorSettings::Item item) -> int& {
        return item.kind == GeneratorSettings::Growth::Hair ? look.hair : look.beard;
    };
    const auto isWorn = [&](GeneratorSettings::Item item) { return slot(item) == item.index; };
    // Rules apply in order, and each sees what the earlier ones removed. With hair 4 and beard 2,
    // a rule "hair 4 with beard 2" clears the hair, and a later rule "beard 2 with hair 4" then no
    // longer applies, so the beard stays.
    for (const auto& [target, with] : settings.exclusions)
        if (isWorn(target) && (with.empty() || std::ranges::any_of(with, isWorn)))
            slot(target) = None;
}

} // namespace

int Look::*SlotOf(ClothesOutfitType type)
{
    // The order must match the numeric values of ClothesOutfitType, since the type is used as the
    // index: value 1 gives the hat. A value of 5 or more makes at() throw std::out_of_range.
    constexpr std::array Slots{&Look::accessory, &Look::hat, &Look::pants, &Look::shirt, &Look::shoes};
    return Slots.at(static_cast<size_t>(type));
}

std::optional<RaceType> CharacterGeneratorTovrenna::RaceOfSkin(engine::Color skin, std::span<const RaceType> among)
{
    // Channels are compared with a small tolerance instead of exactly. A red of 0.501 matches a
    // tone of 0.500, while 0.503 does not, and all three channels must agree.
    const auto isTone = [&](engine::Color tone) {
        return std::abs(tone.r - skin.r) < 0.002f && std::abs(tone.g - skin.g) < 0.002f &&
               std::abs(tone.b - skin.b) < 0.002f;
    };
    // The order of the list settles a tone that two peoples share. An empty list, or one holding
    // only Other, gives nullopt.
    for (const RaceType race : among)
        if (std::ranges::any_of(SkinTonesOf(race), isTone))
            return race;
    return std::nullopt;
}

// DrawAncestry has to come last, because the two calls before it write the skin colour and the
// face shapes that it replaces. The clothes slots are left alone.
void CharacterGeneratorTovrenna::GenerateRandomCharacterBody(Look& look, GenderType gender, RaceType raceType)
{
    GenerateRandomHair(look, gender);
    DrawBuildAndColors(look, GeneratorSettings::For(BodyOf(gender)));
    GenerateRandomFace(look, gender);
    DrawAncestry(look, raceType);
}

void CharacterGeneratorTovrenna::GenerateRandomHair(Look& look, GenderType gender)
{
    // The drawn number is itself the hair number, not a position to look up: an array of 12 gives
    // 0 to 11.
    look.hair =
        GetRandomIndex(0, ByGender(gender, Men::HairIndex::AllHairArray.size(), Women::HairIndex::AllHairArray.size()));
    // Clears the beard for men too, so AddBeardToMaleCharacter has an effect only when called
    // after this.
    look.beard = None;
}

void CharacterGeneratorTovrenna::GenerateRandomFace(Look& look, GenderType gender)
{
    // Only shapes listed in the settings are written; any other keeps the value it had.
    for (const auto& [shape, range] : GeneratorSettings::For(BodyOf(gender)).faceShapes)
        look[shape] = range.Draw();
}

void CharacterGeneratorTovrenna::GenerateWithoutClothes(Look& look, GenderType gender)
{
    const GeneratorSettings& settings = GeneratorSettings::For(BodyOf(gender));
    look.hair = GetRandomIndex(settings.hair.min, settings.hair.max);
    look.beard = GetRandomIndex(settings.beard.min, settings.beard.max);
    // Must follow both draws, since the rules compare the hair with the beard.
    ApplyExclusions(look, settings);
    DrawBuildAndColors(look, settings);
    GenerateRandomFace(look, gender);
}

void CharacterGeneratorTovrenna::GenerateClothesForCharacterNEW(Look& look, GenderType gender, bool isHatNeeded,
                                                                bool isAccessoryNeeded)
{
    // Cleared first, so without the flags an old hat or accessory does not survive the change of
    // clothes.
    look.hat = look.accessory = None;
    if (isHatNeeded)
        AddRandomHatToCharacter(look, gender);
    if (isAccessoryNeeded)
        AddRandomAccessoryToCharacter(look, gender);

    if (gender == GenderType::Male) {
        look.shirt = EngineRandom().Pick(MenShirts::AllShirtsArray);
        // Shirt3 is swapped for Shirt10, so random clothes never include it;
        // CreateOutfit_PersonnelHacker still puts it on directly.
        if (look.shirt == MenShirts::Shirt3)
            look.shirt = MenShirts::Shirt10;
        look.pants = EngineRandom().Pick(MenPants::AllPantsArray);
        look.shoes = EngineRandom().Pick(MenShoes::AllShoesArray);
    } else {
        look.shirt = EngineRandom().Pick(WomenShirts::AllShirtsArray);
        // The dress takes the place of both pieces, so the shirt must be drawn before the pants
        // are decided.
        look.pants = look.shirt == WomenShirts::Shirt6Dress ? None : EngineRandom().Pick(WomenPants::AllPantsArray);
        look.shoes = EngineRandom().Pick(WomenShoes::AllShoesArray);
    }
}

void CharacterGeneratorTovrenna::CreateOutfit_Police(Look& look, GenderType gender)
{
    // The shirt and shoe numbers come from the men's lists for both genders, and only the pants
    // differ. The doctor, builder, firefighter and SWAT outfits follow the same pattern.
    Wear(look, MenShirts::ShirtPolice, ByGender(gender, MenPants::PantsPolice, WomenPants::PantsPolice),
         MenShoes::ShoesPolice, Hat4Police);
}

void CharacterGeneratorTovrenna::CreateOutfit_Doctor(Look& look, GenderType gender)
{
    Wear(look, MenShirts::ShirtDoctor, ByGender(gender, MenPants::PantsDoctor, WomenPants::PantsDoctor),
         MenShoes::ShoesDoctor, NoHat);
}

void CharacterGeneratorTovrenna::CreateOutfit_Builder(Look& look, GenderType gender)
{
    Wear(look, MenShirts::ShirtBuilder, ByGender(gender, MenPants::PantsBuilder, WomenPants::PantsBuilder),
         MenShoes::ShoesBuilder, Hat6Builder);
}

void CharacterGeneratorTovrenna::CreateOutfit_Firefighter(Look& look, GenderType gender)
{
    Wear(look, MenShirts::ShirtFirefighter, ByGender(gender, MenPants::PantsFirefighter, WomenPants::PantsFirefighter),
         MenShoes::ShoesFirefighter, Hat5Firefighter);
}

void CharacterGeneratorTovrenna::CreateOutfit_SWAT(Look& look, GenderType gender, bool doesHaveHelmetOn)
{
    Wear(look, MenShirts::ShirtSwat, ByGender(gender, MenPants::PantsSwat, WomenPants::PantsSwat), MenShoes::ShoesSwat,
         doesHaveHelmetOn ? Hat7Swat : NoHat);
}

void CharacterGeneratorTovrenna::CreateOutfit_PersonnelSniper(Look& look, GenderType gender, bool doesHaveHatOn)
{
    // The SWAT outfit goes on without its helmet, and the hat is set afterwards because that call
    // overwrites the slot.
    CreateOutfit_SWAT(look, gender, false);
    look.hat = doesHaveHatOn ? Hat3 : NoHat;
}

void CharacterGeneratorTovrenna::CreateOutfit_PersonnelHacker(Look& look, GenderType gender)
{
    // Passing the current hat back in keeps it on, while the accessory is still cleared.
    if (gender == GenderType::Male)
        Wear(look, MenShirts::Shirt3, MenPants::Pants2Shorts, MenShoes::Shoes2Slippers, look.hat);
    else
        Wear(look, WomenShirts::Shirt5, WomenPants::Pants1, WomenShoes::Shoes3, look.hat);
}

void CharacterGeneratorTovrenna::CreateOutfit_LadyDress(Look& look, GenderType gender)
{
    // For a man the look is left wholly unchanged, accessory included; CreateOutfit_ManSuit does
    // the same for a woman.
    if (gender == GenderType::Female)
        Wear(look, WomenShirts::Shirt6Dress, None, WomenShoes::Shoes2HighHills, NoHat);
}

void CharacterGeneratorTovrenna::CreateOutfit_ManSuit(Look& look, GenderType gender)
{
    if (gender == GenderType::Male)
        Wear(look, MenShirts::Shirt5Suit, MenPants::Pants5Suit, MenShoes::Shoes5Suit, NoHat);
}

// The orange T-shirt and joggers of either wardrobe.
void CharacterGeneratorTovrenna::CreateOutfit_PrisonOutfit(Look& look, GenderType gender)
{
    Wear(look, ByGender(gender, MenShirts::Shirt2, WomenShirts::Shirt1),
         ByGender(gender, MenPants::Pants3, WomenPants::Pants1), MenShoes::ShoesBuilder, NoHat);
}

void CharacterGeneratorTovrenna::KeepChildInFlatShoes(Look& look, GenderType gender, int age)
{
    // Tests the shoes worn at this moment, so a later change of shoes needs another call. Shoes
    // outside the heeled list are not redrawn.
    if (gender == GenderType::Female && age < engine::Figure::AdultAge &&
        std::ranges::find(WomenShoes::HeeledShoesArray, look.shoes) != WomenShoes::HeeledShoesArray.end())
        look.shoes = EngineRandom().Pick(WomenShoes::FlatShoesArray);
}

// Only an adult's clothes come off to show the underwear; a minor is always drawn clothed.
void CharacterGeneratorTovrenna::CreateOutfit_Naked(Look& look, GenderType, int age)
{
    if (age >= engine::Figure::AdultAge)
        Wear(look, MenShirts::NoShirt, MenPants::NoPants, MenShoes::NoShoes, NoHat);
}

void CharacterGeneratorTovrenna::AddRandomHatToCharacter(Look& look, GenderType)
{
    look.hat = EngineRandom().Pick(AllHatsArray);
}

void CharacterGeneratorTovrenna::AddRandomAccessoryToCharacter(Look& look, GenderType)
{
    look.accessory = EngineRandom().Pick(AccessoriesIndex::AllAccessoriesArray);
}

// Glasses, headphones and other accessories share one slot, so the last one added replaces the
// others.
void CharacterGeneratorTovrenna::AddRandomGlassesToCharacter(Look& look, GenderType)
{
    look.accessory = EngineRandom().Pick(AccessoriesIndex::AllGlassesArray);
}

void CharacterGeneratorTovrenna::AddRandomHeadphonesToCharacter(Look& look, GenderType)
{
    look.accessory = EngineRandom().Pick(AccessoriesIndex::AllHeadphonesArray);
}

void CharacterGeneratorTovrenna::AddBeardToMaleCharacter(Look& look, const TovrennaCharacter& character)
{
    if (character.Gender() == GenderType::Female)
        return engine::Log("To add a BEARD needs to be a MALE character.");
    if (character.Gender() == GenderType::Male && look.beard == None)
        look.beard = EngineRandom().Pick(Men::BeardIndex::AllBeardArray);
}

// The pieces go to the player, whoever the look belongs to, and are matched against the clothes
// list for the player's gender. OwnWhatIsWorn counts the items before this call and drops
// duplicates only behind that count, so it depends on new pieces being appended at the end.
void CharacterGeneratorTovrenna::AddItemsToInventoryFromCharacterVisualSetup(const Look& look)
{
    using enum ClothesOutfitType;
    const Ref<TovrennaCharacter> player = CharacterService::GET_MainCharacterData();
    for (const ClothesOutfitType type : {Hat, Shirt, Pants, Shoes, Accessory}) {
        const int worn = look.*SlotOf(type);
        if (worn == None)
            continue;
        for (const JsonModel::ClothesOutfit& piece : LoadJsonService().LoadJSON_Clothes(player->Gender(), type))
            // Through the inventory service rather than straight onto the inventory part: a life read from an older
            // save may have no part, and appending to it would throw and lose the worn clothes (an obvious fault
            // mended). The service appends in the same way and makes the part when it is missing.
            if (piece.InternalItemIndex == worn)
                InventoryDataService().AddItemToInventory(
                    player, New<InventoryItemData>(piece.Title, piece.CategoryItem, piece.ImageName, "", worn), false);
    }
}

int CharacterGeneratorTovrenna::GetRandomIndex(int min, int max)
{
    // Draws below None are raised to it. A range that starts three steps below None therefore
    // gives None for four of its numbers, which makes going without more likely.
    return std::max(EngineRandom().Next(min, max), None);
}

} // namespace TOVRENNA_FILES::Scripts
