/*
 * Applies the rules that move a person's or a pet's stats, and picks the icon that a stat bar
 * shows. The yearly methods draw small random steps through the shared helpers and hand them to
 * the stat records' own increase and decrease methods, so nothing here computes or clamps a final
 * value. The fight, job and mean-act rules read stats and age, then answer with a draw. Icons come
 * from one table: a label selects the row, and the value selects the mood within it. Nothing here
 * saves, so a caller that wants the changes kept must see to that itself.
 */
#include "scripts/character/services/character_stats_data_service.h"

#include "engine/core/text.h"
#include "scripts/character/person.h"
#include "scripts/foundation/probability_and_randomizer_service.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

using Chance = ProbabilityAndRandomizerService;
using Stat = CharacterStatsDataType;

// The last age at which health still drifts both ways; from 66 on it falls every year.
constexpr int LastAgeOfSteadyHealth = 65;

// The toss of a coin decides between a rise and a fall, each of nothing up to the given size.
int Drift(int largestRise = 3, int largestFall = 3)
{
    // Next leaves out its upper bound, hence the + 1: with the defaults a rise is 0 to 3 and a
    // fall 0 to -3. Nothing at all can come from either side of the coin.
    return Chance().GetRandom5050Chance() ? SharedRandom().Next(largestRise + 1)
                                          : -SharedRandom().Next(largestFall + 1);
}

using PetWriter = void (PetCharacter::*)(double);

// A pet has a separate pair of methods for each stat, so the pair is passed in as member pointers.
// The coin picks the direction, and the amount, 0 to 3, is always handed over without a sign.
void DriftPetStat(PetCharacter& pet, PetWriter increase, PetWriter decrease)
{
    const PetWriter write = Chance().GetRandom5050Chance() ? increase : decrease;
    (pet.*write)(SharedRandom().Next(4));
}

// Strength of a blow before age is counted. Athleticism of 65 fails 90 and 70, stops at 50, and so
// draws 10 to 14.
int DrawBasePunch(double athleticism)
{
    struct Band {
        double from;
        int weakest, strongest;
    };
    // The order must stay from highest to lowest, because the first band whose lower bound is
    // reached wins. Having lower bounds alone leaves no gaps for fractions: 69.5 still belongs to
    // the band from 50.
    constexpr Band bands[] = {{90, 20, 30}, {70, 15, 19}, {50, 10, 14}, {30, 7, 9}, {10, 3, 6}, {0, 1, 2}};
    for (const Band& band : bands)
        if (athleticism >= band.from && athleticism <= 100)
            return SharedRandom().Next(band.weakest, band.strongest + 1);
    // Reached when athleticism is below 0 or above 100; the blow then has no strength.
    return 0;
}

// Takes 3 to 5 off up to the age of 9, 2 to 4 from 61 on, and nothing in between.
int DrawWeaknessOfAge(int age)
{
    if (age <= 9)
        return SharedRandom().Next(3, 6);
    return age >= 61 ? SharedRandom().Next(2, 5) : 0;
}

// An icon with several moods is numbered from 1, the best, and lists the value at which each mood begins.
struct StatIcon {
    const char* writer;
    // Looked for inside a bar's label, so it must match the wording that the labels use.
    const char* word;
    const char* path;
    std::span<const int> moods;

    std::string For(double value) const
    {
        // A stat with a single picture shows it whatever the value is, without the range check
        // below.
        if (moods.empty())
            return path;
        // The moods must run from high to low for the first match to be the right one. With six
        // moods a value of 55 misses 90 and 70 and meets 50 at index 2, which gives the path
        // ending in 3.
        for (size_t mood = 0; mood < moods.size(); ++mood)
            if (value >= moods[mood] && value <= 100)
                return path + std::to_string(mood + 1);
        return {};
    }
};

// Both scales end at 0, so every value from 0 to 100 finds a mood.
constexpr int SixMoods[] = {90, 70, 50, 30, 10, 0};
constexpr int ThreeMoods[] = {40, 20, 0};

// One row for each stat's icon writer, in the order in which a bar's label is searched for their words.
constexpr StatIcon StatIcons[] = {
    {"SetRingAndImageHappiness", "Happiness", "Icons/StatsIcons/happiness", SixMoods},
    {"SetRingAndImageHealth", "Health", "Icons/StatsIcons/health", ThreeMoods},
    {"SetRingAndImageIntellect", "Intellect", "Icons/StatsIcons/intellect", ThreeMoods},
    {"SetRingAndImageLooks", "Looks", "Icons/StatsIcons/looks", SixMoods},
    {"SetRingAndImageFame", "Popularity", "Icons/BusinessIcons/BusinessTypeIcons/businessTypeIcon_ArtistLabel"},
    {"SetRingAndImageAmbition", "Ambition", "Icons/Stats/icon_stat_ambition"},
    {"SetRingAndImageAthleticism", "Athleticism", "Icons/Stats/icon_stat_athleticism"},
    {"SetRingAndImageCourage", "Courage", "Icons/Stats/icon_stat_courage"},
    {"SetRingAndImageCraziness", "Craziness", "Icons/Stats/icon_stat_craziness"},
    {"SetRingAndImageDiscipline", "Discipline", "Icons/Stats/icon_stat_discipline"},
    {"SetRingAndImageFertility", "Fertility", "Icons/Stats/icon_stat_fertility"},
    {"SetRingAndImageGenerosity", "Generosity", "Icons/Stats/icon_stat_generosity"},
    {"SetRingAndImageIntegrity", "Integrity", "Icons/Stats/icon_stat_integrity"},
    {"SetRingAndImageKarma", "Karma", "Icons/Stats/icon_stat_karma"},
    {"SetRingAndImageKindness", "Kindness", "Icons/Stats/icon_stat_kindness"},
    {"SetRingAndImageLoyalty", "Loyalty", "Icons/Stats/icon_stat_loyalty"},
    {"SetRingAndImageProfessionalism", "Professionalism", "Icons/Stats/icon_stat_professionalism"},
    {"SetRingAndImageReligiousness", "Religiousness", "Icons/Stats/icon_stat_religiousness"},
    {"SetRingAndImageResponsibility", "Responsibility", "Icons/Stats/icon_stat_responsibility"},
    {"SetRingAndImageWillpower", "Willpower", "Icons/Stats/icon_stat_willpower"},
    {"SetRingAndImageHorror", "Horror", "Icons/Other/icon_horror_death"},
};

} // namespace

// All four writers are called even for a change of 0. CheckIfStatsWithinRange depends on that, so
// skipping zero changes here would turn it into a method that does nothing.
void CharacterStatsDataService::UpdateStatsData(const Ref<TovrennaCharacter>& character, const Changes& changes)
{
    auto& stats = *character->CharacterStatsData();
    stats.IncreaseHappiness(changes.happiness);
    stats.IncreaseHealth(changes.health);
    stats.IncreaseIntellect(changes.intellect);
    stats.IncreaseLooks(changes.looks);
}

// Only a loaded file can hold a stat off the scale, and any write brings it back.
void CharacterStatsDataService::CheckIfStatsWithinRange(const Ref<TovrennaCharacter>& character)
{
    UpdateStatsData(character, {});
}

void CharacterStatsDataService::RandomizeCharacterStatsLittleChange(const Ref<TovrennaCharacter>& character)
{
    auto& stats = *character->CharacterStatsData();
    // Past 65 the loss is 1 or 2 with no chance of a rise. Up to then health may rise by as much
    // as 3 but fall by no more than 2, so it leans slightly upwards.
    stats.IncreaseHealth(character->Age() > LastAgeOfSteadyHealth ? -SharedRandom().Next(1, 3) : Drift(3, 2));
    stats.IncreaseHappiness(Drift());
    stats.IncreaseIntellect(Drift());
    stats.IncreaseLooks(Drift(2, 2));
    // Drift is called anew on each pass, so every stat tosses its own coin and they don't move
    // together.
    for (Stat stat : {Stat::Athleticism, Stat::Discipline, Stat::Fertility, Stat::Karma, Stat::Willpower,
                      Stat::Religiousness, Stat::Generosity, Stat::Craziness, Stat::Kindness, Stat::Professionalism,
                      Stat::Courage, Stat::Loyalty, Stat::Integrity, Stat::Ambition, Stat::Responsibility})
        stats.Increase(stat, Drift());
}

void CharacterStatsDataService::RandomizeCharacterRelationshipWithMainCharacterStatLittleChange(
    const Ref<TovrennaCharacter>& character)
{
    auto& relation = *character->CharacterRelationshipsData();
    if (Chance().GetRandom5050Chance()) {
        relation.IncreaseRelationshipWithMainCharacter(SharedRandom().Next(4));
        return;
    }
    // The place matters for a fall alone: 0 to 3 for someone where the player is, 5 to 10 for
    // anyone elsewhere. The rise above is 0 to 3 for both.
    const bool livesNearby = character->CharacterCountryData()->CityAndCountry() == PlayerLocation();
    relation.DecreaseRelationshipWithMainCharacter(livesNearby ? SharedRandom().Next(4) : SharedRandom().Next(5, 11));
}

void CharacterStatsDataService::RandomizePetCharacterStatsLittleChange(const Ref<PetCharacter>& pet)
{
    DriftPetStat(*pet, &PetCharacter::IncreaseHealth, &PetCharacter::DecreaseHealth);
    DriftPetStat(*pet, &PetCharacter::IncreaseHappiness, &PetCharacter::DecreaseHappiness);
    DriftPetStat(*pet, &PetCharacter::IncreaseIntellect, &PetCharacter::DecreaseIntellect);
    // The pet's relation drifts by the same rule, but has a method of its own so that it can also
    // be moved without touching the other stats.
    RandomizeChangePetCharacterRelationshipStat(pet);
}

void CharacterStatsDataService::RandomizeChangePetCharacterRelationshipStat(const Ref<PetCharacter>& pet)
{
    DriftPetStat(*pet, &PetCharacter::IncreaseRelationshipWithMainCharacterStat,
                 &PetCharacter::DecreaseRelationshipWithMainCharacterStat);
}

bool CharacterStatsDataService::ChangeStatAccordingToCharacterOtherStatsAndSeeIfItWasPositive(
    const Ref<TovrennaCharacter>& character, CharacterStatsDataType stat, double change)
{
    // Any other stat is left alone and reported as positive, without a draw.
    if (stat != Stat::Happiness)
        return true;
    auto& stats = *character->CharacterStatsData();
    // The lower the kindness, the likelier the draw succeeds. The same amount is then added or
    // taken away: a change of 10 gives 10 more or 10 less happiness.
    const bool isPleased = Chance().GetRandomChanceBoolOutOf100TargetLow(stats.Kindness());
    stats.IncreaseHappiness(isPleased ? change : -change);
    return isPleased;
}

bool CharacterStatsDataService::CheckIfShouldGetJobEasily(const Ref<TovrennaCharacter>& character)
{
    Chance chance;
    const auto& stats = *character->CharacterStatsData();
    // Both draws must succeed, so being strong in one of the two stats isn't enough. The second is
    // made only after the first has passed.
    return chance.GetRandomChanceBoolOutOf100TargetHigh(stats.Professionalism()) &&
           chance.GetRandomChanceBoolOutOf100TargetHigh(stats.Discipline());
}

// The very young and the old hit more softly, but never for nothing.
int CharacterStatsDataService::CheckHowHardShouldHitInFight(const Ref<TovrennaCharacter>& character)
{
    const int strength = DrawBasePunch(character->CharacterStatsData()->Athleticism());
    const int weakness = DrawWeaknessOfAge(character->Age());
    // A weakness that reaches the strength is dropped whole instead of being subtracted. Strength
    // 8 with weakness 5 gives 3, while strength 3 with weakness 4 stays 3.
    return weakness < strength ? strength - weakness : strength;
}

std::string CharacterStatsDataService::StatIconPath(double value, std::string_view label)
{
    // The first row whose word occurs in the label wins, so the table's order decides for a label
    // that holds two of the words.
    for (const StatIcon& icon : StatIcons)
        if (engine::Contains(label, icon.word))
            return icon.For(value);
    // A label that names no known stat is drawn with the happiness moods.
    return StatIcons[0].For(value);
}

void CharacterStatsDataService::SetAndShowStatIcon(engine::Widget image, double value, std::string_view label,
                                                   std::string_view iconPath)
{
    // A value off the scale sets no icon; the caller's own path wins over the stat's.
    if (const std::string path = StatIconPath(value, label); !path.empty())
        SetupIcon(image, path);
    if (!iconPath.empty())
        SetupIcon(image, iconPath);
}

void CharacterStatsDataService::SetupIcon(engine::Widget image, std::string_view iconPath)
{
    // An icon set after a "clear" shows the picture again, or it would stay hidden for good.
    if (iconPath.empty() || iconPath == "clear")
        image.SetVisible(false);
    else
        image.SetImage(iconPath).SetVisible(true);
}

} // namespace TOVRENNA_FILES::Scripts
