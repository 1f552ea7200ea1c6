#include "scripts/character/avatar/character_aging_logic.h"

#include "engine/core/log.h"
#include "engine/core/run_wide.h"
#include "engine/figure/figure.h"
#include "scripts/character/avatar/character_appearance_model.h"
#include "scripts/character/person.h"
#include "scripts/foundation/probability_and_randomizer_service.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

using Generator = CharacterGeneratorTovrenna;
using Flags = CharacterVisualAvatarData;
using engine::FaceShape;

constexpr float AdultBreastSize = 35;
constexpr int WhiteHairAge = 60;

struct AgeBand {
    int from;
    bool (*isApplied)(const Flags&);
    void (*markApplied)(Flags&);
    float height;

    // A man goes bald with three chances in this many.
    int baldnessOdds = 0;
};

// clang-format off
#define BAND_FLAG(ages) \
    [](const Flags& flags) -> bool { return flags.HasCharacterAlreadyChangedVisualForAge_##ages(); }, \
    [](Flags& flags) { flags.SetHasCharacterAlreadyChangedVisualForAge_##ages(true); }

constexpr AgeBand AgeBands[] = {
    {60, BAND_FLAG(60),    -0.25f, 5},
    {51, BAND_FLAG(51_59), -0.2f, 15},
    {36, BAND_FLAG(36_50), -0.1f},
    {19, BAND_FLAG(19_35), 0},
    {18, BAND_FLAG(18),    -0.05f},
    {17, BAND_FLAG(17),    -0.05f},
    {16, BAND_FLAG(16),    -0.1f},
    {15, BAND_FLAG(15),    -0.15f},
    {12, BAND_FLAG(12_14), -0.2f},
    {9,  BAND_FLAG(9_11),  -0.25f},
    {6,  BAND_FLAG(6_8),   -0.3f},
    {5,  BAND_FLAG(5),     -0.45f},
    {4,  BAND_FLAG(4),     -0.5f},
};
// clang-format on

const AgeBand* BandOf(int age)
{
    for (const AgeBand& band : AgeBands)
        if (age >= band.from)
            return &band;
    return nullptr;
}

template <class T>
T Either(ProbabilityAndRandomizerService& random, const T& heads, const T& tails)
{
    return random.GetRandom5050Chance() ? heads : tails;
}

template <class T, class Range>
void KeepOrDraw(ProbabilityAndRandomizerService& random, T& trait, const Range& range)
{
    if (!random.GetRandom5050Chance())
        trait = range.Draw();
}

// A life that was taken over from someone else has no colours on record. A mend of an obvious fault: the empty colour
// on record would give the child clear, unseen hair, so the parent's own hair counts in its place.
engine::Color OriginalOr(engine::Color original, const Look& parent)
{
    return original.a > 0 ? original : parent.hairColor;
}

// The order in which a child's face takes after one parent or the other, a coin for each.
constexpr FaceShape InheritedFaceShapes[] = {
    FaceShape::Neck_Width,   FaceShape::Ear_Size,       FaceShape::Ear_Angle,          FaceShape::Jaw_Width,
    FaceShape::Jaw_Offset,   FaceShape::Jaw_Shift,      FaceShape::Cheek_Size,         FaceShape::Chin_Offset,
    FaceShape::Eye_Width,    FaceShape::Eye_Form,       FaceShape::Eye_InnerCorner,    FaceShape::Eye_Corner,
    FaceShape::Eye_Rotation, FaceShape::Eye_Offset,     FaceShape::Eye_ScaleX,         FaceShape::Eye_ScaleY,
    FaceShape::Eye_Size,     FaceShape::Eye_Close,      FaceShape::Eye_Height,         FaceShape::Brow_Height,
    FaceShape::Brow_Shape,   FaceShape::Brow_Thickness, FaceShape::Brow_Length,        FaceShape::Nose_Length,
    FaceShape::Nose_Size,    FaceShape::Nose_Angle,     FaceShape::Nose_Offset,        FaceShape::Nose_Bridge,
    FaceShape::Nose_Hump,    FaceShape::Mouth_Offset,   FaceShape::Mouth_Width,        FaceShape::Mouth_Size,
    FaceShape::Mouth_Open,   FaceShape::Mouth_Bulging,  FaceShape::LipsCorners_Offset, FaceShape::Face_Form,
    FaceShape::Chin_Width,   FaceShape::Chin_Form,
};
static_assert(std::size(InheritedFaceShapes) == engine::FaceShapeCount);

constexpr std::array Expressions{&Look::smile, &Look::sadness, &Look::surprise, &Look::thoughtful, &Look::angry};

std::vector<const char*> BabyIcons(GenderType gender, RaceType race)
{
    const bool isBoy = gender == GenderType::Male;
    if (race == RaceType::African)
        return {isBoy ? "male_dark" : "female_dark_blackhair"};
    if (isBoy && race == RaceType::Other)
        return {"male_tan", "male_white"};
    if (isBoy)
        return {race == RaceType::Oceanian ? "male_tan" : "male_white"};
    if (race == RaceType::Other)
        return {"female_tan_blackhair1", "female_tan_blackhair2", "female_white_yellowhair1",
                "female_white_yellowhair2"};
    return {"female_tan_blackhair1", "female_tan_blackhair2"};
}

} // namespace

CharacterAgingLogic& CharacterAgingLogic::Instance()
{
    return engine::RunWide<CharacterAgingLogic>();
}

void CharacterAgingLogic::AssignBabyAvatarToCharacter(const Ref<TovrennaCharacter>& character, RaceType raceType)
{
    const std::string icon =
        _probabilityAndRandomizerService.RandomizerRandom().Pick(BabyIcons(character->Gender(), raceType));
    character->CharacterVisualAvatarData()->SetBabyAvatarIconPath("Icons/BabyAvatarIcons/avaImg_" + icon);
    if (raceType >= RaceType::Other)
        engine::Log(fmt::format("Assigning baby avatar to: {} at: {}", character->CharacterPersonalData()->FirstName(),
                                character->CharacterVisualAvatarData()->BabyAvatarIconPath()));
}

std::string CharacterAgingLogic::BabyIconOf(const TovrennaCharacter& character)
{
    const std::string& path = character.CharacterVisualAvatarData()->BabyAvatarIconPath();
    // A child without an icon of its own is still shown as a baby: an image left as it was would show the icon of
    // whoever was shown before, another life's child or nothing at all.
    return path.empty() ? "emoji:👶" : path.starts_with("Icons/") ? path : "Icons/" + path;
}

bool CharacterAgingLogic::IsDue(const TovrennaCharacter& character)
{
    const AgeBand* band = BandOf(character.Age());
    return band && !band->isApplied(*character.CharacterVisualAvatarData());
}

bool CharacterAgingLogic::HasEverAged(const TovrennaCharacter& character)
{
    const Flags& flags = *character.CharacterVisualAvatarData();
    return std::ranges::any_of(AgeBands, [&](const AgeBand& band) { return band.isApplied(flags); });
}

void CharacterAgingLogic::SetCharacterVisualsPerAge(Look& look, const Ref<TovrennaCharacter>& character)
{
    const AgeBand* band = BandOf(character->Age());
    if (!band)
        return;

    // A woman's age sets her bust and a man's his beard; neither touches the other's. One generator gives the beard and
    // then the baldness.
    Generator generator;
    const bool isAdult = character->Age() >= engine::Figure::AdultAge;
    if (character->IsFemale())
        look.breastSize = isAdult ? AdultBreastSize : 0;
    if (character->IsMale() && isAdult)
        generator.AddBeardToMaleCharacter(look, *character);
    else if (character->IsMale())
        look.beard = Look::NoItem;
    if (character->IsMale() && band->baldnessOdds > 0 &&
        _probabilityAndRandomizerService.RandomizerRandom().Next(band->baldnessOdds) < 3)
        generator.MakeCharacterBold(look, character->Gender());
    look.height = band->height;
    if (character->Age() >= WhiteHairAge)
        look.hairColor = {1, 1, 1};
    band->markApplied(*character->CharacterVisualAvatarData());
}

Look CharacterAgingLogic::CreateNewCharacterVisualFromParentsDNA(GenderType gender, const Look& father,
                                                                 const Look& mother, const CharacterParentsData& family)
{
    Look child = Look::Default(BodyOf(gender));
    auto& random = _probabilityAndRandomizerService;
    const auto inherit = [&](auto... traits) {
        ((child.*traits = Either(random, father.*traits, mother.*traits)), ...);
    };

    Generator().GenerateRandomHair(child, gender);
    inherit(&Look::headSize, &Look::headOffset, &Look::eyeColor);
    child.hairColor = Either(random, OriginalOr(family.OriginalHairColor_Father(), father),
                             OriginalOr(family.OriginalHairColor_Mother(), mother));
    inherit(&Look::skinColor, &Look::teethColor, &Look::oralCavityColor);
    inherit(&Look::fat, &Look::muscles, &Look::slimness, &Look::thin, &Look::breastSize);
    for (const FaceShape shape : InheritedFaceShapes)
        child[shape] = Either(random, father[shape], mother[shape]);
    for (const auto expression : Expressions)
        inherit(expression);
    return child;
}

Look CharacterAgingLogic::ReverseCreateNewCharacterVisualAndThenParentsDNA(const Look& child, GenderType childGender,
                                                                           GenderType parentGender)
{
    const auto& settings = engine::GeneratorSettings::For(BodyOf(childGender));
    auto& random = _probabilityAndRandomizerService;
    // The parent starts as a copy of the child's set-up, not on a parent's rig of their own, so the hair draw also
    // takes off any beard of the child's: a woman has none, and a man draws his own next.
    Look parent = child;
    Generator().GenerateRandomHair(parent, parentGender);
    if (parentGender == GenderType::Male)
        parent.beard = Either(
            random, engine::EngineRandom().Pick(CharacterAppearanceModel::AppearanceMale::BeardIndex::AllBeardArray),
            Look::NoItem);

    KeepOrDraw(random, parent.headSize, settings.headSize);
    KeepOrDraw(random, parent.headOffset, settings.headOffset);
    KeepOrDraw(random, parent.eyeColor, settings.eyeColors);
    parent.hairColor = settings.hairColors.Draw();
    KeepOrDraw(random, parent.fat, settings.fat);
    KeepOrDraw(random, parent.muscles, settings.muscles);
    KeepOrDraw(random, parent.slimness, settings.thinness);
    KeepOrDraw(random, parent.thin, settings.thinness);
    for (const auto& [shape, range] : settings.faceShapes)
        if (shape != FaceShape::Neck_Width)
            KeepOrDraw(random, parent[shape], range);
    return parent;
}

} // namespace TOVRENNA_FILES::Scripts
