#pragma once

#include "scripts/foundation/common.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
struct QuestAsset;
}

namespace TOVRENNA_FILES::Scripts {

// The catalogue of the town's errands: which one a passer-by offers, which ones the quests list offers this life,
// who the giver looks like, and what each pays.
class QuestServices {
public:
    static QuestServices& Instance();

    // A candidate whose test passes, tried in order, each on a one-in-three draw; else a starter mission; else
    // "SimpleMission01". Null when the chosen quest has no asset.
    const engine::QuestAsset* ReturnRandomCityMission() const;
    // One of the five starter missions; "SimpleMission04" comes up twice as often as each other.
    const engine::QuestAsset* GetRandomMission() const;
    std::string ReturnRandomCityMissionId() const;
    std::string GetRandomMissionId() const;

    // The errands the quests list offers this life, as (id, description).
    std::vector<std::pair<std::string, std::string>> GetListOfAllQuests() const;

    // Whether the giver of that mission takes a relative's look, and which relation that is.
    std::pair<bool, std::string> IsCharacterKnownForMission(std::string_view missionName) const;

    // The list's title and icon of an errand; the id itself and no icon for one the list does not know.
    static std::string TitleOf(std::string_view questId);
    static std::string IconOf(std::string_view questId);

    // A fixed reward, or none for those that pay a draw from 5000 to 5999 (or nothing, as the taxi).
    static std::optional<int> FixedRewardOf(std::string_view questId);
    // The amount paid on success, drawn afresh for those without a fixed reward.
    static int DrawRewardOf(std::string_view questId);
};

} // namespace TOVRENNA_FILES::Scripts
