#pragma once

#include "scripts/music/records/music_types.h"

#include <string>
#include <vector>

namespace TOVRENNA_FILES::Scripts {

// The musician's compiled-in words, all built at the first read of any of them and never changed: the choosers'
// vocabularies, the names that the forms propose by genre, and the places of concerts and festivals.
struct ProfessionMusicianDataTexts {
    using Table = std::vector<std::string>;

    Table MusicianCareerTypes;
    Table MusicGenresTypes;
    Table MusicAlternativeSubGenresTypes, MusicCountrySubGenresTypes, MusicElectronicSubGenresTypes,
        MusicFolkSubGenresTypes, MusicPopSubGenresTypes, MusicRapSubGenresTypes, MusicReggaeSubGenresTypes,
        MusicRNBSubGenresTypes, MusicRockSubGenresTypes, MusicWorshipSubGenresTypes;
    Table StudioAlbumNumberOfTracks;
    Table MusicVideoScenarios;
    Table MusicVideoTypes;
    Table RecordLabelNames;
    Table RecordingCoverIconPaths;

    Table BandNamesGenreAlternative, BandNamesGenreCountry, BandNamesGenreFolk, BandNamesGenrePop, BandNamesGenreRap,
        BandNamesGenreReggae, BandNamesGenreRNB, BandNamesGenreRock, BandNamesGenreWorship, BandNamesGenreElectronic;
    Table SongNamesGenreAlternative, SongNamesGenreCountry, SongNamesGenreFolk, SongNamesGenrePop, SongNamesGenreRap,
        SongNamesGenreReggae, SongNamesGenreRNB, SongNamesGenreRock, SongNamesGenreWorship, SongNamesGenreElectronic;
    Table AlbumNamesGenreAlternative, AlbumNamesGenreCountry, AlbumNamesGenreFolk, AlbumNamesGenrePop,
        AlbumNamesGenreRap, AlbumNamesGenreReggae, AlbumNamesGenreRNB, AlbumNamesGenreRock, AlbumNamesGenreWorship,
        AlbumNamesGenreElectronic;
    Table StageNamesMale, StageNamesFemale;
    Table ConcertNames, FestivalNames, CityAndCountryLocations;
    Table SongRecordingLineTexts;

    // A genre's own tables; none for a value outside the ten.
    const Table* SubGenresOf(MusicGenreType genre) const;
    const Table* SongNamesOf(MusicGenreType genre) const;
    const Table* AlbumNamesOf(MusicGenreType genre) const;
    const Table* BandNamesOf(MusicGenreType genre) const;
};

const ProfessionMusicianDataTexts& MusicianTexts();

// The result lines of the musician's actions. Each holds perspective placeholders, and some the action's own:
// "$_RECORD_LABEL", "$_LOCATION", "$_MUSIC_RECORDING_NAME", "$_MUSIC_VIDEO_TYPE", "$_MUSIC_VIDEO_SCENARIO",
// "$_MUSICIAN".
struct MusicianOutcomeTexts {
    using Table = std::vector<std::string>;
    Table TitlesSuccess, TextsSuccess, TitlesFail, TextsFail;
};

// The music video's, declared as its lists are filled: both titles first.
struct MusicianVideoOutcomeTexts {
    using Table = std::vector<std::string>;
    Table TitlesSuccess, TitlesFail, TextsSuccess, TextsFail;
};

struct MusicianPracticeTexts {
    std::vector<std::string> Titles, Texts;
};

struct MusicianCollaborationTexts {
    std::vector<std::string> MusicianCollaborationInvitationSongTexts, MusicianCollaborationInvitationMusicVideoTexts;
};

struct MusicianConcertTexts {
    std::vector<std::string> Titles, TextsConcert, TextsFestival;
};

const MusicianOutcomeTexts& RenegotiateContractTexts();
const MusicianPracticeTexts& PracticeSessionTexts();
const MusicianOutcomeTexts& AuditionTexts();
const MusicianCollaborationTexts& CollaborationTexts();
const MusicianVideoOutcomeTexts& MusicVideoTexts();
const MusicianConcertTexts& ConcertsAndFestivalsTexts();

} // namespace TOVRENNA_FILES::Scripts
