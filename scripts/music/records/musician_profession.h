#pragma once

#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/storage/record.h"
#include "scripts/foundation/common.h"
#include "scripts/music/records/music_types.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;
class MusicianSystem;

// A contract with a record label. The relationship is the chance in percent that it agrees to produce a recording.
class MusicianRecordLabel : public engine::Record {
    RECORD(MusicianRecordLabel, engine::Record);
    PROPERTY(std::string, UID, engine::NewGuid());
    PROPERTY(std::string, Name);
    PROPERTY(double, RelationshipValue);
    PROPERTY(int64_t, AdvancePayment);
    PROPERTY(int, RoyaltyRate);
    PROPERTY(int, ContractYearsTerm);
    PROPERTY(int, ContractYearsPassed);
    PROPERTY(bool, HasCompensationBeenRenegotiatedThisYear);

public:
    MusicianRecordLabel() = default;

    // A new label thinks well of its musician: 85 to 100.
    explicit MusicianRecordLabel(std::string name);

    void IncreaseRelationshipValue(double amount) { RelationshipValue_ = std::min(RelationshipValue_ + amount, 100.0); }
    void DecreaseRelationshipValue(double amount) { RelationshipValue_ = std::max(RelationshipValue_ - amount, 0.0); }
    void IncreaseRoyaltyRate(int amount) { RoyaltyRate_ += amount; }
    void IncrementContractYearsPassed() { ++ContractYearsPassed_; }
    void ResetContractYearsPassed() { ContractYearsPassed_ = 0; }
};

// An album or a single, with what it has earned so far.
class MusicRecording : public engine::Record {
    RECORD(MusicRecording, engine::Record);
    PROPERTY(std::string, UID, engine::NewGuid());
    PROPERTY(std::string, CoverArtIconPath);
    PROPERTY(std::string, AlbumName);
    PROPERTY(std::string, LeadTrackTitle);
    PROPERTY(MusicianRouteType, RouteType);
    PROPERTY(MusicRecordingType, RecordingType);
    GUARDED_PROPERTY(std::string, AssosiatedBandUID);
    GUARDED_PROPERTY(std::string, AssosiatedRecordLabelUID);
    PROPERTY(int, Years);
    PROPERTY(int, NumberOfTracks);
    PROPERTY(MusicRecordingCertificationLevelType, CertificationLevelType, MusicRecordingCertificationLevelType::None);
    PROPERTY(MusicGenreType, GenreType);
    PROPERTY(std::string, SubGenreTypeString);
    PROPERTY(bool, HasMusicVideo);
    PROPERTY(double, BuzzValue);
    PROPERTY(int, ListenedNum);
    PROPERTY(int64_t, CopiesSoldNum);
    PROPERTY(int64_t, GrossRevenue);
    PROPERTY(int64_t, NetRevenue);
    PROPERTY(int64_t, TotalRevenueGenerated);
    PROPERTY(double, RoyaltyRate);
    PROPERTY(int64_t, PlayerProceeds);

public:
    MusicRecording() = default;
    MusicRecording(std::string albumName, std::string leadTrackTitle, MusicRecordingType recordingType,
                   MusicGenreType genreType, std::string subGenreTypeString, std::string coverArtIconPath,
                   int numberOfTracks, int64_t copiesSoldNum, double buzzValue);

    void SetBandUID(std::string uid) { AssosiatedBandUID_ = std::move(uid); }
    void SetRecordLabelUID(std::string uid) { AssosiatedRecordLabelUID_ = std::move(uid); }

    void IncrementYears() { ++Years_; }
    void IncreaseBuzzValue(double amount) { BuzzValue_ = std::min(BuzzValue_ + amount, 100.0); }
    void DecreaseBuzzValue(double amount) { BuzzValue_ = std::max(BuzzValue_ - amount, 0.0); }

    // A year of sales, reckoned by the given service, or the lift of a music video: copies, revenue and certification
    // rise, the player is paid, and a new certification is announced, which brings the main screen up to date.
    void YearlyUpdateOfMusicRecording(MusicianSystem& musicianSystem);
    void MusicVideoBoostOfMusicRecording();
};

class MusicAward : public engine::Record {
    RECORD(MusicAward, engine::Record);
    PROPERTY(std::string, UID, engine::NewGuid());
    PROPERTY(MusicAwardType, Type);
    PROPERTY(std::string, IconPath);
    PROPERTY(Ref<MusicRecording>, AwardForRecording);

public:
    MusicAward() = default;
    MusicAward(MusicAwardType type, Ref<MusicRecording> awardForRecording, std::string iconPath);
};

// A recording's entry in a chart.
class MusicChart : public engine::Record {
    RECORD(MusicChart, engine::Record);
    PROPERTY(std::string, UID, engine::NewGuid());
    PROPERTY(MusicAwardType, Type);
    PROPERTY(std::string, IconPath);
    PROPERTY(Ref<MusicRecording>, Recording);

public:
    MusicChart() = default;
    MusicChart(MusicAwardType type, Ref<MusicRecording> recording, std::string iconPath);
};

class MusicBand : public engine::Record {
    RECORD(MusicBand, engine::Record);
    PROPERTY(std::string, UID);
    PROPERTY(std::string, Name);
    PROPERTY(std::string, Genre);
    PROPERTY(int, YearFounded);
    PROPERTY(int, FameBoost);
    PROPERTY(bool, WentPlatinum);
    PROPERTY(bool, WasViral);
    PROPERTY(std::vector<Ref<TovrennaCharacter>>, BandCharacters);

public:
    void AddToBandCharacters(const Ref<TovrennaCharacter>& entry) { BandCharacters_.push_back(entry); }
};

class MusicTour : public engine::Record {
    RECORD(MusicTour, engine::Record);
    PROPERTY(std::string, TourName);
    PROPERTY(std::vector<std::string>, Cities);
    PROPERTY(int, ProgressPercent);
    PROPERTY(int, TotalRevenueGenerated);

public:
    MusicTour() = default;
    MusicTour(std::string tourName, std::vector<std::string> cities);

    bool IsComplete() const { return ProgressPercent_ > 99; }
};

// A life in music. It outlasts each career: the recordings, awards, charts and buzz carry over to the next.
class MusicianProfession : public engine::Record {
    RECORD(MusicianProfession, engine::Record);
    PROPERTY(bool, IsActive);
    PROPERTY(std::string, IconPath);
    PROPERTY(std::string, StageName);
    PROPERTY(int, YearsActive);
    PROPERTY(int64_t, TotalEarnings);
    PROPERTY(MusicianRouteType, RouteType);
    PROPERTY(MusicianCareerType, CareerType);
    PROPERTY(MusicGenreType, GenreType);
    PROPERTY(Ref<MusicBand>, Band);
    PROPERTY(Ref<MusicianRecordLabel>, RecordLabel);
    GUARDED_PROPERTY(std::vector<Ref<MusicRecording>>, ReleasedMusicRecordings);
    PROPERTY(std::vector<Ref<MusicAward>>, Awards);
    PROPERTY(std::vector<Ref<MusicChart>>, Charts);
    GUARDED_PROPERTY(int, ReleasedMusicRecordingsNumThisRun);
    PROPERTY(int, ReceivedMusicAwardsThisRun);
    PROPERTY(bool, HasMadeMusicThisYear);
    PROPERTY(double, MusicBuzzOfMusician);
    PROPERTY(std::string, MiscNotes);

public:
    void IncrementYearsActive() { ++YearsActive_; }
    // Earnings saturate rather than wrap, however long a life of hits runs: a sum past the 64-bit range would turn a
    // fortune into a debt, an obvious fault mended.
    void IncreaseTotalEarnings(int64_t amount) { TotalEarnings_ = engine::SaturatingAdd(TotalEarnings_, amount); }
    void IncreaseMusicBuzzOfMusician(double amount)
    {
        MusicBuzzOfMusician_ = std::min(MusicBuzzOfMusician_ + amount, 100.0);
    }
    void DecreaseMusicBuzzOfMusician(double amount)
    {
        MusicBuzzOfMusician_ = std::max(MusicBuzzOfMusician_ - amount, 0.0);
    }

    // Releases and awards: the lists of a lifetime, and the counts of the running career.
    void AddToReleasedMusicRecordings(const Ref<MusicRecording>& entry) { ReleasedMusicRecordings_.push_back(entry); }
    void AddToAwards(const Ref<MusicAward>& entry) { Awards_.push_back(entry); }
    void SetReleasedMusicRecordings(int count) { ReleasedMusicRecordingsNumThisRun_ = count; }
    // The list's own plain setter shares the count's name; the two are told apart by what they are given.
    void SetReleasedMusicRecordings(std::vector<Ref<MusicRecording>> recordings)
    {
        ReleasedMusicRecordings_ = std::move(recordings);
    }
    void IncrementReleasedMusicRecordingsNumThisRun() { ++ReleasedMusicRecordingsNumThisRun_; }
    void IncrementReceivedMusicAwardsThisRun() { ++ReceivedMusicAwardsThisRun_; }

    // Clears what is allowed once a year, or all that belongs to the running career.
    void ResetMusicianDataForNewYear();
    void ResetMusicianData();

    // The year of a contract: counted, ended at its term, or a reminder from an idle year's label.
    void ProcessYearlyCareerProgress();
};

} // namespace TOVRENNA_FILES::Scripts
