#pragma once

#include "scripts/foundation/common.h"
#include "scripts/music/records/music_types.h"

namespace TOVRENNA_FILES::Scripts {

class MusicAward;

// The record label's four popups: a first contract, a renewal, the end of a contract, and the reminder of an idle
// year. Nothing of an offer is kept unless the player accepts it.
class MusicianRecordLabelScenario {
public:
    // A genre or role that is no name of one signs a Rock musician or a Singer; the texts show them as passed.
    void ShowContractOfferPopup(MusicianRouteType routeType, const std::string& musicGenreTypeString,
                                const std::string& recordLabelName, const std::string& musicianCareerTypeString);
    void ShowContractRenewOfferPopup();
    // Ends the career as soon as it is shown.
    void ShowContractTheEndPopup();
    void ShowRecordLabelAsksToMakeMusicRecordingPopup();
};

// A new release, sold, stored, paid and announced at once; and a certification reached in a later year.
class MusicianRecordingResultScenario {
public:
    // A signed musician's label sets both budgets; an independent artist brings those paid for.
    void ShowRecordingResultPopup(MusicRecordingType recordingType, const std::string& albumName,
                                  const std::string& leadTrackName, const std::string& coverIconPath,
                                  const std::string& subGenreString, const std::string& numberOfTracksString,
                                  int64_t marketingBudgetToPass, int64_t productionBudgetToPass);
    void ShowCertificationLevelUpgradePopup(MusicRecordingType recordingType, const std::string& albumName,
                                            const std::string& leadTrackName, const std::string& coverIconPath,
                                            const std::string& subGenreString, int64_t newCopiesSoldTotal,
                                            int64_t newRevenueTotal, int64_t newPlayerProceedsTotal,
                                            MusicRecordingCertificationLevelType newCertificationLevelType,
                                            double musicBuzzValueOfRecording, MusicianRouteType routeType);
};

// A nomination and, after it, a fair coin: a won award joins the career and lifts skill, buzz and fame.
class MusicianAwardScenario {
public:
    void LoadAndEnqueuePopup_NominatedForAward(const Ref<MusicAward>& musicAward);
    void LoadAndShowPopup_AwardsResult(const Ref<MusicAward>& musicAward);
};

} // namespace TOVRENNA_FILES::Scripts
