/*
 * Builds the records of a musician's career and winds the profession back, either for a new year
 * or to a blank start. The constructors only store what they are given, except that a record label
 * also draws its own starting relationship. The profession holds its label by reference and may
 * have none, so the yearly reset reaches through to the label while the full reset lets go of it.
 */
#include "scripts/music/records/musician_profession.h"

#include "scripts/foundation/probability_and_randomizer_service.h"

namespace TOVRENNA_FILES::Scripts {

// The dotted names are plain strings that differ from the C++ namespace, so moving or renaming a
// class here leaves them as they are.
DEFINE_RECORD(MusicianRecordLabel, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Musician.MusicianRecordLabel");
DEFINE_RECORD(MusicRecording, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Musician.MusicRecording");
DEFINE_RECORD(MusicAward, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Musician.MusicAward");
DEFINE_RECORD(MusicChart, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Musician.MusicChart");
DEFINE_RECORD(MusicBand, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Musician.MusicBand");
DEFINE_RECORD(MusicTour, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Musician.MusicTour");
DEFINE_RECORD(MusicianProfession, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Musician.MusicianProfession");

// Sales and buzz start at whatever the caller passes, not at zero.
MusicRecording::MusicRecording(std::string albumName, std::string leadTrackTitle, MusicRecordingType recordingType,
                               MusicGenreType genreType, std::string subGenreTypeString, std::string coverArtIconPath,
                               int numberOfTracks, int64_t copiesSoldNum, double buzzValue)
    : CoverArtIconPath_(std::move(coverArtIconPath)), AlbumName_(std::move(albumName)),
      LeadTrackTitle_(std::move(leadTrackTitle)), RecordingType_(recordingType), NumberOfTracks_(numberOfTracks),
      GenreType_(genreType), SubGenreTypeString_(std::move(subGenreTypeString)), BuzzValue_(buzzValue),
      CopiesSoldNum_(copiesSoldNum)
{}

MusicAward::MusicAward(MusicAwardType type, Ref<MusicRecording> awardForRecording, std::string iconPath)
    : Type_(type), IconPath_(std::move(iconPath)), AwardForRecording_(std::move(awardForRecording))
{}

MusicChart::MusicChart(MusicAwardType type, Ref<MusicRecording> recording, std::string iconPath)
    : Type_(type), IconPath_(std::move(iconPath)), Recording_(std::move(recording))
{}

MusicTour::MusicTour(std::string tourName, std::vector<std::string> cities)
    : TourName_(std::move(tourName)), Cities_(std::move(cities))
{}

// The relationship is drawn anew at each construction, so two labels built with the same name can
// start with different values.
MusicianRecordLabel::MusicianRecordLabel(std::string name)
    : Name_(std::move(name)), RelationshipValue_(SharedRandom().Next(85, 101))
{}

void MusicianProfession::ResetMusicianDataForNewYear()
{
    HasMadeMusicThisYear_ = false;
    // The renegotiation flag lives on the label, not on the profession; without a label there is
    // nothing to clear.
    if (RecordLabel_)
        RecordLabel_->SetHasCompensationBeenRenegotiatedThisYear(false);
}

void MusicianProfession::ResetMusicianData()
{
    IsActive_ = HasMadeMusicThisYear_ = false;
    IconPath_ = StageName_ = MiscNotes_ = "";
    YearsActive_ = ReleasedMusicRecordingsNumThisRun_ = ReceivedMusicAwardsThisRun_ = 0;
    TotalEarnings_ = 0;
    RouteType_ = MusicianRouteType::Independent;
    CareerType_ = MusicianCareerType::Singer;
    GenreType_ = MusicGenreType::Pop;
    // Only the references are dropped: the label's own fields, its renegotiation flag among them,
    // are not touched.
    Band_ = nullptr;
    RecordLabel_ = nullptr;
}

} // namespace TOVRENNA_FILES::Scripts
