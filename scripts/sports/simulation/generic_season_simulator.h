#pragma once

#include "scripts/foundation/common.h"
#include "scripts/foundation/content/json_model.h"
#include "scripts/sports/records/sport_types.h"

#include <optional>
#include <unordered_map>

namespace TOVRENNA_FILES::Scripts {

class SportSeasonRow;

struct SeasonResult {
    std::vector<Ref<SportSeasonRow>> FinalTable;
    std::unordered_map<std::string, float> SeasonRatings;
};

// A one-off season of any sport from one path, its points and ties by rule and its ratings by tuning. A seed only
// moves the shared random stream along; it never reseeds it.
class SportSeasonSimulator {
public:
    struct SportPointsRules {
        bool UsesPointsTable;
        bool AllowTies;
        bool ForceOTWinner;
        int PointsWin, PointsDrawOrTie, PointsRegLoss, PointsOTLoss;
        float HomeAdvantage, BaseLambda;
    };
    struct SportTuning {
        float SeasonVarianceScale, EliteDampMax, EliteThreshold, EliteSpan, ConsistencyBlend, RatingDiffScale,
            ShiftScale, PmNoiseScale, NoisePowerWeight;
    };
    enum class ResultType { RegWinHome, RegWinAway, OTWinHome, OTWinAway, Tie };

    SeasonResult RunSeasonOnce(const std::vector<JsonModel::SportspersonTeam>& teams, SportspersonSportType sportType,
                               float seasonVariance = 15, std::optional<float> homeAdvantageOverride = std::nullopt,
                               std::optional<int> seed = std::nullopt) const;

private:
    static SportPointsRules GetRules(SportspersonSportType sport);
    static SportTuning GetTuning(SportspersonSportType sport);

    using Ratings = std::unordered_map<std::string, float>;
    using Table = std::unordered_map<std::string, Ref<SportSeasonRow>>;

    // One game between two teams of the table, by name, booked in their rows.
    static void SimulateMatch(const std::string& home, const std::string& away, const Ratings& ratings, Table& table,
                              const SportPointsRules& rules, float homeAdvantage, const SportTuning& tuning);
    static void UpdateTable(SportSeasonRow& home, SportSeasonRow& away, int homeScore, int awayScore, ResultType result,
                            const SportPointsRules& rules);
    static void AddWinPoints(SportSeasonRow& row, const SportPointsRules& rules, bool isOT);
    static void AddLossPoints(SportSeasonRow& row, const SportPointsRules& rules, bool isOT);

    // The draws and samplers of the per-sport simulators, each from the shared random source.
    static float StdNormal();
    static float U01();
    static float Logistic(float x);
    static int SamplePoisson(float lambda);
};

} // namespace TOVRENNA_FILES::Scripts
