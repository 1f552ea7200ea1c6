#pragma once

#include "scripts/foundation/common.h"
#include "scripts/music/records/music_types.h"
#include "scripts/stage/action_studio_animated.h"

#include <span>

namespace TOVRENNA_FILES::Scripts {

class MusicianProfession;
class MusicRecording;
class MusicAward;
class PlayerCharacter;
class SceneCharacter;

// The rules of a life in music, read from and written into the player's musician record. It keeps nothing itself.
class MusicianSystem {
public:
    using Names = std::vector<std::string>;

    struct MusicSalesResult {
        int64_t CopiesSold = 0;
        int64_t GrossRevenue = 0;
        int64_t NetRevenue = 0;
        int64_t PlayerProceeds = 0;
    };

    struct YearlySalesUpdateResult {
        int64_t NewCopiesSoldTotal = 0;
        int64_t CopiesAddedThisYear = 0;
        int64_t RevenueThisYear = 0;
        int64_t PlayerProceedsThisYear = 0;
        MusicRecordingCertificationLevelType CertificationBefore = MusicRecordingCertificationLevelType::None;
        MusicRecordingCertificationLevelType CertificationAfter = MusicRecordingCertificationLevelType::None;
    };

    enum class TourScope { Country, Worldwide };

    struct TourResult {
        int TotalAttendance = 0;
        int64_t GrossRevenue = 0;
        int64_t NetEarnings = 0;
        int64_t PlayerProceeds = 0;
    };

    enum class DirectorReactionType { Sitting, SittingDisapproval, SittingClap, SittingAndPointing };

    // The player's record; an empty, inactive one is made and saved when the life has none.
    static MusicianProfession& Career();
    static bool IsActiveMusician();

    // Starting copies the filled-in record's route, role, genre, icon, stage name and label into the life's own record,
    // which keeps its recordings and buzz; ending resets it, keeping them still.
    static void StartMusicianProfession(const Ref<MusicianProfession>& musicianProfessionToPass);
    static void CompleteMusicianProfession();
    static void ShowOccupationView();

    // The year of an active career: its contract, then perhaps fame.
    static void ProcessYearlyAlgorithms_MusicianProfession();
    static void RenewOrFinishContractAndShowPopup();

    // A strong release of the year just ended may be nominated; the award is kept only when won.
    static void CheckIfNeedToNominateAwardForMusicRecording();
    static Ref<MusicAward> CheckIfNeedToNominateAward(const MusicianProfession& career);

    // Band members for the record's genre. The band route is reached by no menu.
    static void CreateNewMusicBand();

    static void ChangeStageName(const std::string& newName);
    static void ChangeBandName(const std::string& newName);
    // An exact genre name, or else Rock.
    static void ChangeMusicGenre(const std::string& genreName);

    // The terms a label offers, from skill, fame and buzz on the scale of 0 to 100.
    static int64_t GetAdvancePaymentForSigningContractWithRecordLabel(double skillValue, double fameValue,
                                                                      double musicBuzzValue);
    static int GetRoyaltyRateWhenSignContractWithRecordLabel(double skillValue, double fameValue,
                                                             double musicBuzzValue);

    // ---- Sales

    static double Lerp(double a, double b, double t);
    static int64_t GetProductionBudget(double buzz, double skill, MusicRecordingType type);
    static int64_t GetMarketingBudget(double buzz, double skill, MusicRecordingType type);
    static MusicSalesResult GenerateMusicReleaseEconomy(MusicGenreType genre, MusicianCareerType careerType,
                                                        MusicianRouteType routeType, MusicRecordingType recordingType,
                                                        double artistSkill, double fameOfMusician,
                                                        double musicBuzzOfMusician, int64_t productionBudget,
                                                        int64_t marketingBudget, float royaltyPercent);
    static int CalculateBuzz(int64_t copiesSold);
    static int CalculateTotalAverageBuzz(std::span<const Ref<MusicRecording>> recordings);
    static MusicRecordingCertificationLevelType
    GetMusicRecordingCertificationLevelTypeByCopiesSoldNumber(int64_t copies);
    static std::string GenerateMusicRecordingTextResult(const std::string& recordingName, int64_t copiesSold);

    // Every release of the life sells on, year after year, whether or not the career goes on.
    static void UpdateMusicRecordings();
    static YearlySalesUpdateResult UpdateYearlySales(int64_t currentCopiesSold, MusicRecordingType type,
                                                     int yearsSinceRelease, bool hasMusicVideoReleased,
                                                     double royaltyPercent);
    static bool CheckIfMusicVideoIsSuccess(double buzzOfMusicRecording, int64_t musicVideoBudget);
    static YearlySalesUpdateResult ApplyMusicVideoBoost(int64_t currentCopiesSold, MusicRecordingType type,
                                                        double royaltyPercent);

    // ---- Live work

    static double GetTicketPriceFromBuzz(double buzz);
    static double GetTourBudgetFromBuzz(double buzz, TourScope scope);
    // A budget paid ahead, as an independent artist pays the tour he chooses, draws the crowd but is no cost again.
    static TourResult GenerateTour(double buzz, double tourBudget, double ticketPrice, double royaltyPercent,
                                   TourScope scope, bool budgetPaidAhead = false);
    static int64_t GetConcertEarnings(double buzz, double fame);
    static int64_t GetFestivalEarnings(double buzz, double fame);

    // ---- Genres and skills

    static std::string GetIconBasedOnMusicGenre(MusicGenreType genre);
    static const Names& GetSubGenreBasedOnMusicGenre(MusicGenreType genre);
    static const Names& GetSongNamesBasedOnMusicGenre(MusicGenreType genre);
    static const Names& GetAlbumNamesBasedOnMusicGenre(MusicGenreType genre);
    static const Names& GetBandNamesBasedOnMusicGenre(MusicGenreType genre);

    static double GetSkillValueBasedOnMusicianCareerType(MusicianCareerType careerType);
    static std::string GetSkillTitleBasedOnMusicianCareerType(MusicianCareerType careerType);
    // Raises the skill of the record's role: a DJ's goes to DJing.
    static void IncreaseMusicSkillBasedOnCareer(double amount);

    // The player's popularity while famous, else 0.
    static double FameOfPlayer();

    static void AnimateBandCharacter(SceneCharacter& character, DirectorReactionType reaction);
};

// How the player stands in the studio behind the musician's popups: one of five takes, whatever the role.
class MusicianCharacterAnimations : public IActionStudioAnimatedMainCharacter, public IActionStudioAnimatedNPC {
public:
    void ProcessActionStudioAnimationMainPlayerCharacter(PlayerCharacter& player) override;
    void ProcessActionStudioAnimationNPC(NPCCharacter& npc) override;
};

} // namespace TOVRENNA_FILES::Scripts
