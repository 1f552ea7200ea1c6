/*
 * Keeps a log of what the player did, to whom and with what outcome, and answers how often
 * something was done at a given age. One type serves as both log and entry: the record a character
 * holds owns a list of further records of the same class. Saving stamps an entry with the player's
 * age, and the checks count entries with that age, so a tally starts afresh at each birthday.
 */
#include "scripts/character/records/character_action_done.h"

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/character_stats_data.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/popups/model/popups.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {

DEFINE_RECORD(CharacterActionDone, "TOVRENNA_FILES.Scripts.Character.Model.CharacterActionDone");

namespace {

using Chance = ProbabilityAndRandomizerService;

constexpr int TriesThatWearDownWillpower = 4;

// Willpower, or failing that discipline, is good for about one more try.
int DrawAllowedTries(const CharacterStatsData& stats)
{
    const int tries = SharedRandom().Next(2, 5);
    // Discipline is rolled only when the willpower roll fails.
    const bool perseveres = Chance().GetRandomChanceBoolOutOf100TargetHigh(stats.Willpower()) ||
                            Chance().GetRandomChanceBoolOutOf100TargetHigh(stats.Discipline());
    return perseveres ? SharedRandom().Next(3, 6) : tries;
}

} // namespace

CharacterActionDone::CharacterActionDone() : Date_(engine::Clock::Now().Date()) {}

CharacterActionDone::CharacterActionDone(InteractionType action, InteractWithType with, InteractionOutcomeType outcome,
                                         std::string_view targetUID, int year)
    : ActionType_(action), ActionWith_(with), ActionOutcome_(outcome), InteractingObjectUID_(targetUID),
      YearItHappened_(year), Date_(engine::Clock::Now().Date())
{}

void CharacterActionDone::SaveCharacterActionDone(InteractionType action, InteractWithType with,
                                                  InteractionOutcomeType outcome, std::string_view targetUID,
                                                  bool isSaved)
{
    // The year is the main character's age, not a calendar year; callers of the checks must pass
    // an age too.
    ActionsDone_.push_back(Ref<CharacterActionDone>(
        new CharacterActionDone(action, with, outcome, targetUID, CharacterService::GET_MainCharacterData()->Age())));
    if (isSaved)
        CharacterService().SaveMainCharacterDataToFile();
}

bool CharacterActionDone::CheckSpecificActionDone(InteractionType action, InteractionOutcomeType outcome,
                                                  std::string_view targetUID, int year) const
{
    return CheckSpecificActionDoneWithinAgeFrameAndFrequency(action, outcome, targetUID, year, 1).reached;
}

CharacterActionDone::Frequency CharacterActionDone::CheckSpecificActionDoneWithinAgeFrameAndFrequency(
    InteractionType action, InteractionOutcomeType outcome, std::string_view targetUID, int year,
    int allowedCount) const
{
    const auto count = std::ranges::count_if(ActionsDone_, [&](const Ref<CharacterActionDone>& entry) {
        // Action, outcome and age must be equal, but the stored id need only contain the target.
        return entry->YearItHappened_ == year && entry->ActionType_ == action && entry->ActionOutcome_ == outcome &&
               engine::Contains(entry->InteractingObjectUID_, targetUID);
    });
    // With an allowed count of 3, two matches give {false, 2} and a third gives {true, 3}.
    return {count >= allowedCount, static_cast<int>(count)};
}

// Only looks and never logs the attempt, so the count grows only if SaveCharacterActionDone is
// called as well.
bool CharacterActionDone::CheckIfActionDoneFrequentlyAndShowPopup(InteractionType action,
                                                                  InteractionOutcomeType outcome,
                                                                  std::string_view targetUID, int allowedTries) const
{
    const auto player = CharacterService::GET_MainCharacterData();
    auto& stats = *player->CharacterStatsData();
    // Zero asks for a drawn limit. It is drawn anew on each call and not stored, so the same count
    // may pass once and be refused the next time.
    if (allowedTries == 0)
        allowedTries = DrawAllowedTries(stats);

    // The count comes from the player's own log, not from the object this is called on.
    const auto [isRefused, count] =
        player->CharacterActionsDoneData()->CheckSpecificActionDoneWithinAgeFrameAndFrequency(
            action, outcome, targetUID, player->Age(), allowedTries);
    // Wear depends on the count alone, not on refusal: with 5 tries allowed, a count of 4 may cost
    // willpower though the action still goes ahead.
    if (count >= TriesThatWearDownWillpower)
        stats.DecreaseWillpower(SharedRandom().Next(3));
    if (isRefused)
        SupportPopup().LoadAndShowSupportPopupInfo("Not Yet!", "You need to wait before performing this action again.");
    return isRefused;
}

} // namespace TOVRENNA_FILES::Scripts
