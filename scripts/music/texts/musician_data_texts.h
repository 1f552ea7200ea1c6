#pragma once

#include "engine/core/text_table.h"
#include "scripts/content/interaction_data_texts.h"
#include "scripts/music/records/music_types.h"

#include <string>
#include <vector>

namespace TOVRENNA_FILES::Scripts {

// The musician's compiled-in words, all built at the first read of any of them and never changed: the choosers'
// vocabularies, the names that the forms propose by genre, and the places of concerts and festivals. A static field
// of the language is built before the game starts, not at its first read, so the tables are the fields of the one
// constant that MusicianTexts() builds on its first call, each reached by its name through it.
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
};

const ProfessionMusicianDataTexts& MusicianTexts();

// The result lines of the musician's actions, each list filled once and never changed. Each holds perspective
// placeholders, and some the action's own: "$_RECORD_LABEL", "$_LOCATION", "$_MUSIC_RECORDING_NAME",
// "$_MUSIC_VIDEO_TYPE", "$_MUSIC_VIDEO_SCENARIO", "$_MUSICIAN".
struct InteractionDataTexts::InteractionMusicianRenegotiateContract {
    static const engine::TextTable TitlesSuccess, TextsSuccess, TitlesFail, TextsFail;
};

struct InteractionDataTexts::InteractionMusicianPracticeSession {
    static const engine::TextTable Titles, Texts;
};

struct InteractionDataTexts::InteractionMusicianAudition {
    static const engine::TextTable TitlesSuccess, TextsSuccess, TitlesFail, TextsFail;
};

struct InteractionDataTexts::InteractionMusicianCollaboration {
    static const engine::TextTable MusicianCollaborationInvitationSongTexts,
        MusicianCollaborationInvitationMusicVideoTexts;
};

// Declared as its lists are filled: both titles first.
struct InteractionDataTexts::InteractionMusicVideo {
    static const engine::TextTable TitlesSuccess, TitlesFail, TextsSuccess, TextsFail;
};

struct InteractionDataTexts::InteractionConcertsAndFestivals {
    static const engine::TextTable Titles, TextsConcert, TextsFestival;
};

} // namespace TOVRENNA_FILES::Scripts
