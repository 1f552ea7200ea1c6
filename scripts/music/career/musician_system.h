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
    MusicianProfession& Career();
    bool IsActiveMusician();

    // Starting copies the filled-in record's route, role, genre, icon, stage name and label into the life's own record,
    // which keeps its recordings and buzz; ending resets it, keeping them still.
    void StartMusicianProfession(const Ref<MusicianProfession>& musicianProfessionToPass);
    void CompleteMusicianProfession();
    void ShowOccupationView();

    // The year of an active career: its contract, then perhaps fame.
    void ProcessYearlyAlgorithms_MusicianProfession();
    void RenewOrFinishContractAndShowPopup();

    // A strong release of the year just ended may be nominated; the award is kept only when won.
    void CheckIfNeedToNominateAwardForMusicRecording();
    Ref<MusicAward> CheckIfNeedToNominateAward(const MusicianProfession& career);

    // Band members for the record's genre. The band route is reached by no menu.
    void CreateNewMusicBand();

    void ChangeStageName(const std::string& newName);
    void ChangeBandName(const std::string& newName);
    // An exact genre name, or else Rock.
    void ChangeMusicGenre(const std::string& genreName);

    // The terms a label offers, from skill, fame and buzz on the scale of 0 to 100.
    int64_t GetAdvancePaymentForSigningContractWithRecordLabel(double skillValue, double fameValue,
                                                               double musicBuzzValue);
    int GetRoyaltyRateWhenSignContractWithRecordLabel(double skillValue, double fameValue, double musicBuzzValue);

    // ---- Sales

    double Lerp(double a, double b, double t);
    int64_t GetProductionBudget(double buzz, double skill, MusicRecordingType type);
    int64_t GetMarketingBudget(double buzz, double skill, MusicRecordingType type);
    MusicSalesResult GenerateMusicReleaseEconomy(MusicGenreType genre, MusicianCareerType careerType,
                                                 MusicianRouteType routeType, MusicRecordingType recordingType,
                                                 double artistSkill, double fameOfMusician, double musicBuzzOfMusician,
                                                 int64_t productionBudget, int64_t marketingBudget,
                                                 float royaltyPercent);
    int CalculateBuzz(int64_t copiesSold);
    int CalculateTotalAverageBuzz(std::span<const Ref<MusicRecording>> recordings);
    MusicRecordingCertificationLevelType GetMusicRecordingCertificationLevelTypeByCopiesSoldNumber(int64_t copies);
    std::string GenerateMusicRecordingTextResult(const std::string& recordingName, int64_t copiesSold);

    // Every release of the life sells on, year after year, whether or not the career goes on.
    void UpdateMusicRecordings();
    YearlySalesUpdateResult UpdateYearlySales(int64_t currentCopiesSold, MusicRecordingType type, int yearsSinceRelease,
                                              bool hasMusicVideoReleased, double royaltyPercent);
    bool CheckIfMusicVideoIsSuccess(double buzzOfMusicRecording, int64_t musicVideoBudget);
    YearlySalesUpdateResult ApplyMusicVideoBoost(int64_t currentCopiesSold, MusicRecordingType type,
                                                 double royaltyPercent);

    // ---- Live work

    double GetTicketPriceFromBuzz(double buzz);
    double GetTourBudgetFromBuzz(double buzz, TourScope scope);
    // The budget draws the crowd by its square root and is a cost of the tour in full, whoever paid it.
    TourResult GenerateTour(double buzz, double tourBudget, double ticketPrice, double royaltyPercent, TourScope scope);
    int64_t GetConcertEarnings(double buzz, double fame);
    int64_t GetFestivalEarnings(double buzz, double fame);

    // ---- Genres and skills

    std::string GetIconBasedOnMusicGenre(MusicGenreType genre);
    const Names& GetSubGenreBasedOnMusicGenre(MusicGenreType genre);
    const Names& GetSongNamesBasedOnMusicGenre(MusicGenreType genre);
    const Names& GetAlbumNamesBasedOnMusicGenre(MusicGenreType genre);
    const Names& GetBandNamesBasedOnMusicGenre(MusicGenreType genre);

    double GetSkillValueBasedOnMusicianCareerType(MusicianCareerType careerType);
    std::string GetSkillTitleBasedOnMusicianCareerType(MusicianCareerType careerType);
    // Raises the skill of the record's role: a DJ's goes to DJing.
    void IncreaseMusicSkillBasedOnCareer(double amount);

    // The player's popularity while famous, else 0.
    double FameOfPlayer();

    void AnimateBandCharacter(SceneCharacter& character, DirectorReactionType reaction);
};

// How the player stands in the studio behind the musician's popups: one of five takes, whatever the role.
class MusicianCharacterAnimations : public IActionStudioAnimatedMainCharacter, public IActionStudioAnimatedNPC {
public:
    void ProcessActionStudioAnimationMainPlayerCharacter(PlayerCharacter& player) override;
    void ProcessActionStudioAnimationNPC(NPCCharacter& npc) override;
};

} // namespace TOVRENNA_FILES::Scripts
