/*
 * Lets a stat be picked by a CharacterStatsDataType value at run time. One constant table pairs
 * each listed value with a pointer to the field that holds it; MemberOf searches the table, and
 * Get and Set apply the pointer it finds to their own record. GenerateRandomStats walks the same
 * table, so a stat's row decides both whether it can be looked up and whether it is drawn.
 */
#include "scripts/character/records/character_stats_data.h"

#include "scripts/foundation/probability_and_randomizer_service.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {

DEFINE_RECORD(CharacterStatsData, "TOVRENNA_FILES.Scripts.Character.Model.CharacterStatsData");

struct CharacterStatsData::Slot {
    CharacterStatsDataType stat;
    // A pointer to member names a field without naming an object, so one table serves all records.
    double CharacterStatsData::*member;
};

const CharacterStatsData::Slot CharacterStatsData::Slots[] = {
    {CharacterStatsDataType::Health, &CharacterStatsData::Health_},
    {CharacterStatsDataType::Happiness, &CharacterStatsData::Happiness_},
    {CharacterStatsDataType::Intellect, &CharacterStatsData::Intellect_},
    {CharacterStatsDataType::Looks, &CharacterStatsData::Looks_},
    {CharacterStatsDataType::Athleticism, &CharacterStatsData::Athleticism_},
    {CharacterStatsDataType::Discipline, &CharacterStatsData::Discipline_},
    {CharacterStatsDataType::Kindness, &CharacterStatsData::Kindness_},
    {CharacterStatsDataType::Karma, &CharacterStatsData::Karma_},
    {CharacterStatsDataType::Willpower, &CharacterStatsData::Willpower_},
    {CharacterStatsDataType::Religiousness, &CharacterStatsData::Religiousness_},
    {CharacterStatsDataType::Generosity, &CharacterStatsData::Generosity_},
    {CharacterStatsDataType::Craziness, &CharacterStatsData::Craziness_},
    {CharacterStatsDataType::Professionalism, &CharacterStatsData::Professionalism_},
    {CharacterStatsDataType::Fertility, &CharacterStatsData::Fertility_},
    {CharacterStatsDataType::Integrity, &CharacterStatsData::Integrity_},
    {CharacterStatsDataType::Courage, &CharacterStatsData::Courage_},
    {CharacterStatsDataType::Loyalty, &CharacterStatsData::Loyalty_},
    {CharacterStatsDataType::Responsibility, &CharacterStatsData::Responsibility_},
    {CharacterStatsDataType::Ambition, &CharacterStatsData::Ambition_},
};

double CharacterStatsData::*CharacterStatsData::MemberOf(CharacterStatsDataType stat)
{
    // Searches by the stat part of a row, so the order of the rows does not matter to a lookup.
    const Slot* slot = std::ranges::find(Slots, stat, &Slot::stat);
    // A value without a row throws std::out_of_range rather than reading past the table.
    return slot != std::end(Slots) ? slot->member : throw std::out_of_range("no such stat");
}

double CharacterStatsData::Get(CharacterStatsDataType stat) const
{
    return this->*MemberOf(stat);
}

void CharacterStatsData::Set(CharacterStatsDataType stat, double value)
{
    // An unlisted stat throws, and then nothing is stored.
    this->*MemberOf(stat) = Within0To100(value);
}

void CharacterStatsData::GenerateRandomStats()
{
    // Overwrites whatever the stats held. Going through Set keeps a drawn value within 0 to 100.
    for (const Slot& slot : Slots)
        Set(slot.stat, ProbabilityAndRandomizerService().GetRandomizedStat(false));
}

} // namespace TOVRENNA_FILES::Scripts
