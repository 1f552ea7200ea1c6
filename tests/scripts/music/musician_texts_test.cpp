/*
 * Pins the music career's text tables to their expected sizes, order, wording and placeholders.
 * MusicianTexts() supplies the tables, while MusicianSystem is asked for the lists that depend on
 * a genre, so the lookup is checked together with the data. CountWith and ExpectClean serve
 * several tests: one counts entries by a piece of text, the other checks spacing and repeats. The
 * tests only read the tables, so they do not depend on the order they run in. Many figures lean on
 * one another across tests, so changing one entry can call for several new numbers.
 */
#include "engine/core/named_enum.h"
#include "engine/core/text.h"
#include "scripts/music/career/musician_system.h"
#include "scripts/music/texts/musician_data_texts.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Table = std::vector<std::string>;

// Counts entries, not occurrences: a line that holds the part twice still adds one. The part may
// stand anywhere, so asking for "The " finds "Over The Hill" as well as "The Hill".
int CountWith(const Table& table, std::string_view part)
{
    return static_cast<int>(
        std::ranges::count_if(table, [&](const std::string& line) { return engine::Contains(line, part); }));
}

// No blank, no stray space, no entry twice.
void ExpectClean(const Table& table, std::string_view name)
{
    // Entries are compared byte for byte, so two that differ only in case count as different. An
    // empty table passes without a single check, which is why the sizes are tested separately.
    std::set<std::string> seen;
    for (const std::string& entry : table) {
        // The checks are EXPECT, not ASSERT, so one run reports each bad entry of a table instead
        // of stopping at the first.
        EXPECT_FALSE(entry.empty()) << name;
        EXPECT_EQ(engine::Trim(entry), entry) << name << ": '" << entry << "'";
        EXPECT_FALSE(engine::Contains(entry, "  ")) << name << ": " << entry;
        // insert gives false in second when the entry is already in the set, so the message
        // appears for the later copies and not for the first.
        EXPECT_TRUE(seen.insert(entry).second) << name << " repeats " << entry;
    }
}

TEST(MusicianTexts, TheVocabulariesHoldTheMembersInTheChoosersOrder)
{
    MusicianSystem musician;
    const ProfessionMusicianDataTexts& t = MusicianTexts();
    // The size is asserted before front() and back() are read, because both are undefined on an
    // empty vector and a failed ASSERT leaves the test at once.
    ASSERT_EQ(t.MusicianCareerTypes.size(), 8u);
    EXPECT_EQ(t.MusicianCareerTypes.front(), "Singer");
    EXPECT_EQ(t.MusicianCareerTypes.back(), "Saxophonist");
    ASSERT_EQ(t.MusicGenresTypes.size(), 10u);
    EXPECT_EQ(t.MusicGenresTypes.front(), "Pop");
    EXPECT_EQ(t.MusicGenresTypes.back(), "Worship");
    // The tables hold plain strings, so each entry must parse back into a member of its enum. A
    // misspelt entry or a renamed member is caught here.
    for (const std::string& role : t.MusicianCareerTypes)
        EXPECT_TRUE(engine::ParseEnum<MusicianCareerType>(role)) << role;
    for (const std::string& genre : t.MusicGenresTypes)
        EXPECT_TRUE(engine::ParseEnum<MusicGenreType>(genre)) << genre;

    // The order of these rows carries no meaning, unlike the order inside the tables. Alternative,
    // Pop and RNB share the size 14, so the size alone does not tell those three lists apart.
    const std::pair<MusicGenreType, size_t> subGenres[] = {
        {MusicGenreType::Alternative, 14}, {MusicGenreType::Country, 12}, {MusicGenreType::Electronic, 16},
        {MusicGenreType::Pop, 14},         {MusicGenreType::Rap, 16},     {MusicGenreType::Reggae, 10},
        {MusicGenreType::RNB, 14},         {MusicGenreType::Rock, 12},    {MusicGenreType::Folk, 9},
        {MusicGenreType::Worship, 9}};
    for (const auto& [genre, count] : subGenres) {
        const Table& list = musician.GetSubGenreBasedOnMusicGenre(genre);
        EXPECT_EQ(list.size(), count) << engine::NameOf(genre);
        ExpectClean(list, engine::NameOf(genre));
    }
    // The addresses are compared, not the contents: the lookup must hand out the table itself by
    // reference. An equal copy would fail here.
    EXPECT_EQ(&musician.GetSubGenreBasedOnMusicGenre(MusicGenreType::Folk), &t.MusicFolkSubGenresTypes);
    EXPECT_EQ(t.MusicElectronicSubGenresTypes.front(), "House");
    EXPECT_EQ(t.MusicElectronicSubGenresTypes.back(), "Psytrance");
    // Index 13 is the fourteenth of the sixteen rap entries. It is checked by position because the
    // first and last entries say nothing about the middle.
    EXPECT_EQ(t.MusicRapSubGenresTypes.at(13), "Trap");
    // Values that name no genre, above or below the ten members, must give an empty list or an
    // empty path instead of reading outside a table. Callers can then pass an unchecked value on.
    EXPECT_TRUE(musician.GetSubGenreBasedOnMusicGenre(static_cast<MusicGenreType>(10)).empty());
    EXPECT_TRUE(musician.GetSongNamesBasedOnMusicGenre(static_cast<MusicGenreType>(-1)).empty());
    EXPECT_EQ(musician.GetIconBasedOnMusicGenre(static_cast<MusicGenreType>(10)), "");
    // Only the end of the path is fixed, so the icons may move to another folder without breaking
    // this check.
    EXPECT_TRUE(
        musician.GetIconBasedOnMusicGenre(MusicGenreType::Electronic).ends_with("icon_musician_genre_electronic"));

    // The track numbers are stored as text, so they are compared as strings: "7" must have no
    // leading zero.
    EXPECT_EQ(t.StudioAlbumNumberOfTracks.front(), "7");
    EXPECT_EQ(t.StudioAlbumNumberOfTracks.back(), "20");
    EXPECT_EQ(t.MusicVideoTypes.size(), 5u);
    // Fifty paths, with the first ending in 01 and the last in 50, fit one cover per number. The
    // numbers have two digits, so the first is "01" and not "1".
    ASSERT_EQ(t.RecordingCoverIconPaths.size(), 50u);
    EXPECT_TRUE(t.RecordingCoverIconPaths.front().ends_with("_cover_01"));
    EXPECT_TRUE(t.RecordingCoverIconPaths.back().ends_with("_cover_50"));
}

// The member-name tables in the choosers' order, each entry the name of its member.
TEST(MusicianTexts, TheMemberNameTablesStandInTheChoosersOrder)
{
    const ProfessionMusicianDataTexts& t = MusicianTexts();
    // Whole tables are compared, so order counts as much as content. Swapping two entries in the
    // middle fails here although the size, the front and the back stay right.
    EXPECT_EQ(t.MusicianCareerTypes,
              (Table{"Singer", "DJ", "Guitarist", "Bassist", "Drummer", "Pianist", "Cellist", "Saxophonist"}));
    EXPECT_EQ(t.MusicGenresTypes, (Table{"Pop", "Rap", "RNB", "Rock", "Electronic", "Country", "Reggae", "Alternative",
                                         "Folk", "Worship"}));
    // Some sub-genres belong to several genres: DancePunk is also in Pop, EmoRap also in Rap, and
    // FolkPunk, IndieFolk and Neofolk also in Folk. Repeats are forbidden within one table, not
    // between tables.
    EXPECT_EQ(t.MusicAlternativeSubGenresTypes,
              (Table{"DancePunk", "ArtPunk", "Emo", "FolkPunk", "Punk", "EmoRap", "AlternativeMetal", "Grunge",
                     "IndieFolk", "Garage", "Neofolk", "Steampunk", "Thrasher", "NewWave"}));
    EXPECT_EQ(t.MusicCountrySubGenresTypes,
              (Table{"Cowboy", "CountryRock", "Bluegrass", "DirtRoad", "Hillbilly", "Hellbilly", "Outlaw",
                     "HillCountryBlues", "UrbanCowboy", "Rockabilly", "HonkyTonk", "Southern"}));
    EXPECT_EQ(t.MusicFolkSubGenresTypes, (Table{"FolkPunk", "IndieFolk", "Myth", "Fable", "ProgressiveFolk", "Legend",
                                                "Neofolk", "SouthernRock", "Psychedelic"}));
    EXPECT_EQ(t.MusicPopSubGenresTypes,
              (Table{"SingAlong", "Dance", "DancePunk", "Disco", "Bubblegum", "Popera", "Electro", "RockAndRoll",
                     "PsychedelicPop", "KPop", "Ska", "SpaceAge", "Synth", "WorshipPop"}));
    EXPECT_EQ(t.MusicRapSubGenresTypes, (Table{"HipHop", "Bounce", "ConsciousRap", "AlternativeRap", "Crunk", "EmoRap",
                                               "DirtySouth", "Freestyle", "GangstaRap", "MumbleRap", "CloudRap",
                                               "UrbanCowboy", "OldSchoolRap", "Trap", "WorshipHipHop", "WestCoast"}));
    EXPECT_EQ(t.MusicReggaeSubGenresTypes, (Table{"Rasta", "Dub", "Reggaeton", "Dancehall", "AfroBeat", "AfricanBlues",
                                                  "Dembow", "AfroPunk", "ReggaeFusion", "Caribbean"}));
    EXPECT_EQ(t.MusicRNBSubGenresTypes,
              (Table{"Jazz", "Boogie", "ContemporaryRnB", "Blues", "ContemporaryBlues", "ConsciousRap", "Funk",
                     "FusionJazz", "DooWop", "SmoothJazz", "Groove", "Soul", "DetroitSoul", "Ragtime"}));
    EXPECT_EQ(t.MusicRockSubGenresTypes,
              (Table{"Metal", "ClassicRock", "AfroPunk", "Punk", "HardRock", "CountryRock", "Rockabilly", "Ska",
                     "RockAndRoll", "Screamo", "SouthernRock", "WorshipRock"}));
    EXPECT_EQ(t.MusicWorshipSubGenresTypes, (Table{"Hymn", "Gospel", "WorshipHipHop", "Church", "WorshipMetal",
                                                   "Praise", "WorshipRock", "WorshipPop", "Spiritual"}));
    // Trap is a member of two sub-genre enums and stands at index 7 in one table and 13 in the
    // other. An index or a name therefore has a meaning only together with its genre.
    EXPECT_EQ(t.MusicElectronicSubGenresTypes.at(7), engine::NameOf(MusicGenreElectronicSubType::Trap));
    EXPECT_EQ(t.MusicRapSubGenresTypes.at(13), engine::NameOf(MusicGenreRapSubType::Trap));
}

TEST(MusicianTexts, TheLabelsAndScenesHaveTheirForms)
{
    const ProfessionMusicianDataTexts& t = MusicianTexts();
    ASSERT_EQ(t.RecordLabelNames.size(), 98u);
    ExpectClean(t.RecordLabelNames, "RecordLabelNames");
    int records = 0, music = 0, soundworks = 0, group = 0;
    // The four endings shut each other out: a label ending in " Music Group" does not end in "
    // Music", so no label is counted twice.
    for (const std::string& label : t.RecordLabelNames) {
        // size() counts bytes, so a label with an accented letter would measure longer than it
        // looks. Both limits are inclusive: 13 and 25 pass.
        EXPECT_GE(label.size(), 13u) << label;
        EXPECT_LE(label.size(), 25u) << label;
        // ends_with gives a bool, which adds one when true and nothing when false. The leading
        // space makes the ending a word of its own.
        records += label.ends_with(" Records");
        group += label.ends_with(" Music Group");
        music += label.ends_with(" Music");
        soundworks += label.ends_with(" Soundworks");
    }
    // The four counts add up to the whole table, 72 + 22 + 2 + 2 = 98, so no label may have any
    // other ending. A new label must raise one of them and the asserted size.
    EXPECT_EQ(records, 72);
    EXPECT_EQ(music, 22);
    EXPECT_EQ(soundworks, 2);
    EXPECT_EQ(group, 2);

    ASSERT_EQ(t.MusicVideoScenarios.size(), 52u);
    ExpectClean(t.MusicVideoScenarios, "MusicVideoScenarios");
    int singer = 0, dancers = 0, band = 0, artist = 0;
    for (const std::string& scene : t.MusicVideoScenarios) {
        // A scene is a phrase without a closing full stop, since the video result lines carry the
        // scenario placeholder between quotes inside a longer text.
        EXPECT_FALSE(scene.ends_with(".")) << scene;
        // The space after the word matters: "Singers on a roof" would not count as a Singer scene.
        singer += scene.starts_with("Singer ");
        dancers += scene.starts_with("Backup dancers ");
        band += scene.starts_with("Band ");
        artist += scene.starts_with("Artist ");
    }
    // These four openings cover 22 + 8 + 6 + 6 = 42 of the 52 scenes; the other ten open in some
    // other way. A changed opening word can upset a count although the table keeps its size.
    EXPECT_EQ(singer, 22);
    EXPECT_EQ(dancers, 8);
    EXPECT_EQ(band, 6);
    EXPECT_EQ(artist, 6);
}

TEST(MusicianTexts, EveryGenreHasItsOwnNames)
{
    MusicianSystem musician;
    // The three sizes stand for bands, songs and albums, in that order. Not all are 50: Pop has 49
    // bands, and five genres have 51 albums.
    const std::pair<MusicGenreType, std::array<size_t, 3>> sizes[] = {
        {MusicGenreType::Alternative, {50, 50, 50}}, {MusicGenreType::Country, {50, 50, 50}},
        {MusicGenreType::Electronic, {50, 50, 51}},  {MusicGenreType::Pop, {49, 50, 50}},
        {MusicGenreType::Rap, {50, 50, 51}},         {MusicGenreType::Reggae, {50, 50, 51}},
        {MusicGenreType::RNB, {50, 50, 50}},         {MusicGenreType::Rock, {50, 50, 51}},
        {MusicGenreType::Folk, {50, 50, 50}},        {MusicGenreType::Worship, {50, 50, 51}}};
    size_t total = 0;
    int songSequels = 0;
    for (const auto& [genre, counts] : sizes) {
        const std::string name(engine::NameOf(genre));
        const Table& bands = musician.GetBandNamesBasedOnMusicGenre(genre);
        const Table& songs = musician.GetSongNamesBasedOnMusicGenre(genre);
        const Table& albums = musician.GetAlbumNamesBasedOnMusicGenre(genre);
        EXPECT_EQ(bands.size(), counts[0]) << name;
        EXPECT_EQ(songs.size(), counts[1]) << name;
        EXPECT_EQ(albums.size(), counts[2]) << name;
        // This counts bands with "The " anywhere in the name, not just at the front. From 12 to 23
        // of a genre's bands may hold it, both ends included.
        const int the = CountWith(bands, "The ");
        EXPECT_GE(the, 12) << name;
        EXPECT_LE(the, 23) << name;
        // The loop runs over pointers, so the three tables are visited without being copied.
        for (const Table* table : {&bands, &songs, &albums}) {
            ExpectClean(*table, name);
            for (const std::string& entry : *table) {
                // Result lines put a recording's name between straight single quotes, where an
                // apostrophe in the name would read as the closing quote. "$_" opens a placeholder
                // in those lines, so a name must not hold it either. The curly apostrophe is a
                // different character and is not caught here.
                EXPECT_FALSE(engine::Contains(entry, "'")) << entry;
                EXPECT_FALSE(engine::Contains(entry, "$_")) << entry;
            }
        }
        total += bands.size() + songs.size() + albums.size();
        songSequels += static_cast<int>(
            std::ranges::count_if(songs, [](const std::string& song) { return song.ends_with(" II"); }));
    }
    // The sum follows from the rows above: 499 bands, 500 songs and 505 albums make 1504. Changing
    // a row means changing this figure too.
    EXPECT_EQ(total, 1504u);
    // Two song titles of the family are sequels.
    EXPECT_EQ(songSequels, 2);
}

// How much a genre's titles repeat its band names (less a leading "The "), and its albums its bands and songs.
TEST(MusicianTexts, EachGenreRepeatsItsOwnNamesByMeasure)
{
    MusicianSystem musician;
    // Words are counted as spaces plus one, so "Over The Hill" has two spaces and three words.
    // This holds because ExpectClean allows no double or outer spaces in these tables.
    const auto words = [](const std::string& text) { return std::ranges::count(text, ' ') + 1; };
    // Each figure is the exact number of songs that equal a band name of the same genre. They
    // range widely, from 4 for Country to 48 of 50 for Electronic.
    const std::pair<MusicGenreType, int> songsFromBands[] = {
        {MusicGenreType::Alternative, 12}, {MusicGenreType::Country, 4}, {MusicGenreType::Electronic, 48},
        {MusicGenreType::Pop, 9},          {MusicGenreType::Rap, 22},    {MusicGenreType::Reggae, 20},
        {MusicGenreType::RNB, 26},         {MusicGenreType::Rock, 41},   {MusicGenreType::Folk, 8},
        {MusicGenreType::Worship, 39}};
    // The starting value for the minimum lies far above any album list, which has at most 51
    // entries, so the first genre always replaces it.
    int fewest = 1000, most = 0;
    for (const auto& [genre, count] : songsFromBands) {
        const std::string name(engine::NameOf(genre));
        std::set<std::string> bands;
        // "The " is four characters long, so "The Foxes" is stored as "Foxes" and a song called
        // "Foxes" counts as a repeat. Names without it are stored unchanged.
        for (const std::string& band : musician.GetBandNamesBasedOnMusicGenre(genre))
            bands.insert(band.starts_with("The ") ? band.substr(4) : band);
        const Table& songs = musician.GetSongNamesBasedOnMusicGenre(genre);
        EXPECT_EQ(std::ranges::count_if(songs, [&](const std::string& song) { return bands.contains(song); }), count)
            << name;
        // The full band names join only after the songs have been counted. The set then holds both
        // "Foxes" and "The Foxes", so an album matches either form.
        for (const std::string& band : musician.GetBandNamesBasedOnMusicGenre(genre))
            bands.insert(band);
        // The songs go in last. Had they been added before the count above, each song would have
        // found itself and the figure would have been the size of the list.
        bands.insert(songs.begin(), songs.end());
        const Table& albums = musician.GetAlbumNamesBasedOnMusicGenre(genre);
        const int reused = static_cast<int>(
            std::ranges::count_if(albums, [&](const std::string& album) { return bands.contains(album); }));
        fewest = std::min(fewest, reused);
        most = std::max(most, reused);
        // Only two genres have their exact album figure checked. They are the two ends of the
        // range tested after the loop, so the other eight must lie between 3 and 34.
        if (genre == MusicGenreType::Country) {
            EXPECT_EQ(reused, 3) << name;
        }
        if (genre == MusicGenreType::Electronic) {
            EXPECT_EQ(reused, 34) << name;
        }
        for (const Table* titles : {&songs, &albums})
            for (const std::string& title : *titles)
                EXPECT_LE(words(title), 4) << name << ": " << title;
    }
    EXPECT_EQ(fewest, 3);
    EXPECT_EQ(most, 34);
    for (const std::string& concert : MusicianTexts().ConcertNames)
        EXPECT_LE(words(concert), 4) << concert;
    // The male names that open with a title open with one of the nine titles counted.
    for (const std::string& stage : MusicianTexts().StageNamesMale)
        for (std::string_view title : {"Baron ", "Duke ", "Lord ", "Prince ", "Mister ", "Mr. ", "Sergeant "})
            EXPECT_FALSE(stage.starts_with(title)) << stage;
}

TEST(MusicianTexts, StageNamesVenuesAndCities)
{
    const ProfessionMusicianDataTexts& t = MusicianTexts();
    EXPECT_EQ(t.StageNamesMale.size(), 49u);
    EXPECT_EQ(t.StageNamesFemale.size(), 50u);
    // The two lists share exactly ten names. ExpectClean below finds no repeats within either
    // list, so a shared name is counted once.
    const std::set<std::string> male(t.StageNamesMale.begin(), t.StageNamesMale.end());
    EXPECT_EQ(std::ranges::count_if(t.StageNamesFemale, [&](const auto& name) { return male.contains(name); }), 10);
    // How many stage names open with a title word, and how many of those are a DJ or an MC.
    const auto titled = [](const Table& names, std::initializer_list<std::string_view> words) {
        // any_of stops at the first word that fits, so a name adds one however many words are
        // asked for. Each word ends in a space and must stand at the very start.
        return std::ranges::count_if(names, [&](const std::string& name) {
            return std::ranges::any_of(words, [&](std::string_view word) { return name.starts_with(word); });
        });
    };
    // Ten DJs and ten MCs leave nine names for the other seven words. "Lil’ " is written with the
    // curly apostrophe; with a straight one the word would match nothing written like "Lil’
    // Pickle".
    EXPECT_EQ(
        titled(t.StageNamesMale, {"DJ ", "MC ", "Captain ", "Dr. ", "Lil’ ", "Sir ", "King ", "Count ", "Professor "}),
        29);
    EXPECT_EQ(titled(t.StageNamesMale, {"DJ "}), 10);
    EXPECT_EQ(titled(t.StageNamesMale, {"MC "}), 10);
    // Nine DJs and four MCs out of 22 leave nine names for Lady, Miss, Princess, Queen and Empress
    // together.
    EXPECT_EQ(titled(t.StageNamesFemale, {"DJ ", "MC ", "Lady ", "Miss ", "Princess ", "Queen ", "Empress "}), 22);
    EXPECT_EQ(titled(t.StageNamesFemale, {"DJ "}), 9);
    EXPECT_EQ(titled(t.StageNamesFemale, {"MC "}), 4);
    ASSERT_EQ(t.ConcertNames.size(), 50u);
    ASSERT_EQ(t.FestivalNames.size(), 50u);
    // " Festival" and " Fest" are separate endings, because ends_with looks at the last characters
    // only. Together they cover 26 + 17 = 43 of the 50 names.
    EXPECT_EQ(std::ranges::count_if(t.FestivalNames, [](const auto& n) { return n.ends_with(" Festival"); }), 26);
    EXPECT_EQ(std::ranges::count_if(t.FestivalNames, [](const auto& n) { return n.ends_with(" Fest"); }), 17);
    ASSERT_EQ(t.CityAndCountryLocations.size(), 100u);
    std::set<std::string> countries;
    // The country is what follows the first comma and space: "São Paulo, Brazil" gives "Brazil",
    // with the 2 stepping over both characters. The set keeps one copy per country, so 100 places
    // come down to 53.
    for (const std::string& place : t.CityAndCountryLocations)
        countries.insert(place.substr(place.find(", ") + 2));
    EXPECT_EQ(countries.size(), 53u);
    EXPECT_NE(std::ranges::find(t.CityAndCountryLocations, "São Paulo, Brazil"), t.CityAndCountryLocations.end());
    EXPECT_NE(std::ranges::find(t.StageNamesMale, "Lil’ Pickle"), t.StageNamesMale.end());
    for (const Table* table :
         {&t.StageNamesMale, &t.StageNamesFemale, &t.ConcertNames, &t.FestivalNames, &t.CityAndCountryLocations})
        ExpectClean(*table, "names");
    EXPECT_EQ(t.SongRecordingLineTexts, Table{""});
}

TEST(MusicianTexts, ResultLinesCarryTheirReadersPlaceholders)
{
    using Renegotiate = InteractionDataTexts::InteractionMusicianRenegotiateContract;
    // The lists hold 20 lines each, as checked further down, so three success lines and four
    // failure lines do not name the label.
    EXPECT_EQ(CountWith(Renegotiate::TextsSuccess, "$_RECORD_LABEL"), 17);
    EXPECT_EQ(CountWith(Renegotiate::TextsFail, "$_RECORD_LABEL"), 16);
    using Video = InteractionDataTexts::InteractionMusicVideo;
    for (const Table* texts : {&Video::TextsSuccess, &Video::TextsFail}) {
        // The quotes are part of the text searched for, so all 20 lines must have the title and
        // the scene in quotes. The video type is a plain word of the sentence and may not follow
        // an opening quote.
        EXPECT_EQ(CountWith(*texts, "'$_MUSIC_RECORDING_NAME'"), 20);
        EXPECT_EQ(CountWith(*texts, "'$_MUSIC_VIDEO_SCENARIO'"), 20);
        EXPECT_EQ(CountWith(*texts, "$_MUSIC_VIDEO_TYPE"), 20);
        EXPECT_EQ(CountWith(*texts, "'$_MUSIC_VIDEO_TYPE"), 0);
    }
    using Live = InteractionDataTexts::InteractionConcertsAndFestivals;
    EXPECT_EQ(CountWith(Live::TextsConcert, "$_LOCATION"), 20);
    EXPECT_EQ(CountWith(Live::TextsFestival, "$_LOCATION"), 20);
    // Only a few live lines name a recording, four for concerts and three for festivals, while
    // each of them names the location.
    EXPECT_EQ(CountWith(Live::TextsConcert, "'$_MUSIC_RECORDING_NAME'"), 4);
    EXPECT_EQ(CountWith(Live::TextsFestival, "'$_MUSIC_RECORDING_NAME'"), 3);
    using Collaboration = InteractionDataTexts::InteractionMusicianCollaboration;
    EXPECT_EQ(CountWith(Collaboration::MusicianCollaborationInvitationSongTexts, "$_MUSICIAN"), 20);
    EXPECT_EQ(CountWith(Collaboration::MusicianCollaborationInvitationMusicVideoTexts, "$_MUSICIAN"), 20);

    const Table* all[] = {&Renegotiate::TitlesSuccess,
                          &Renegotiate::TextsSuccess,
                          &Renegotiate::TitlesFail,
                          &Renegotiate::TextsFail,
                          &InteractionDataTexts::InteractionMusicianPracticeSession::Titles,
                          &InteractionDataTexts::InteractionMusicianPracticeSession::Texts,
                          &InteractionDataTexts::InteractionMusicianAudition::TitlesSuccess,
                          &InteractionDataTexts::InteractionMusicianAudition::TextsSuccess,
                          &InteractionDataTexts::InteractionMusicianAudition::TitlesFail,
                          &InteractionDataTexts::InteractionMusicianAudition::TextsFail,
                          &Video::TitlesSuccess,
                          &Video::TitlesFail,
                          &Video::TextsSuccess,
                          &Video::TextsFail,
                          &Live::Titles,
                          &Live::TextsConcert,
                          &Live::TextsFestival,
                          &Collaboration::MusicianCollaborationInvitationSongTexts,
                          &Collaboration::MusicianCollaborationInvitationMusicVideoTexts};
    for (const Table* table : all) {
        // With every list at 20, a count of 20 above means that each line carries the placeholder.
        EXPECT_EQ(table->size(), 20u);
        ExpectClean(*table, "outcomes");
        // A person's name or pronouns are never filled here: the lines are converted without a person.
        for (const std::string& line : *table) {
            // "$_MUSIC_RECORDING_NAME" is not caught by this, because there the "$_" is not
            // directly followed by NAME.
            EXPECT_FALSE(engine::Contains(line, "$_NAME")) << line;
            EXPECT_FALSE(engine::Contains(line, "$_he_she")) << line;
        }
    }
}

// Each result list speaks of the musician in exactly the roles its lines are written for, so that a line reads the same
// in the popup and, in the first person, in the story.
TEST(MusicianTexts, ResultListsUseEveryWordOfTheirVoicesAndNoOther)
{
    using Renegotiate = InteractionDataTexts::InteractionMusicianRenegotiateContract;
    using Practice = InteractionDataTexts::InteractionMusicianPracticeSession;
    using Audition = InteractionDataTexts::InteractionMusicianAudition;
    using Collaboration = InteractionDataTexts::InteractionMusicianCollaboration;
    using Video = InteractionDataTexts::InteractionMusicVideo;
    using Live = InteractionDataTexts::InteractionConcertsAndFestivals;
    // Capitals make different words: "$_You_I" opens a sentence and "$_you_I" stands inside one.
    // The video lines use the capital forms only.
    const std::set<std::string> video = {"$_MUSIC_VIDEO_TYPE", "$_MUSIC_RECORDING_NAME", "$_MUSIC_VIDEO_SCENARIO",
                                         "$_You_I", "$_Your_My"};
    const std::set<std::string> audition = {"$_You_I", "$_you_I", "$_you_me", "$_your_my"};
    const std::set<std::string> invitation = {"$_MUSICIAN", "$_you_me", "$_you_I", "$_your_my"};
    // The lists are held by pointer and so are not copied, while each set of words is a copy of
    // its own. The two renegotiation lists differ by one word: success has "$_you_I" where failure
    // has "$_you_me".
    const std::pair<const Table*, std::set<std::string>> lists[] = {
        {&Renegotiate::TextsSuccess, {"$_RECORD_LABEL", "$_You_I", "$_you_I", "$_your_my"}},
        {&Renegotiate::TextsFail, {"$_RECORD_LABEL", "$_You_I", "$_you_me", "$_your_my"}},
        {&Practice::Texts, audition},
        {&Audition::TextsSuccess, audition},
        {&Audition::TextsFail, audition},
        {&Collaboration::MusicianCollaborationInvitationSongTexts, invitation},
        {&Collaboration::MusicianCollaborationInvitationMusicVideoTexts, invitation},
        {&Video::TextsSuccess, video},
        {&Video::TextsFail, video},
        {&Live::TextsConcert, {"$_LOCATION", "$_MUSIC_RECORDING_NAME", "$_You_I", "$_Your_My", "$_you_me"}},
        {&Live::TextsFestival,
         {"$_LOCATION", "$_MUSIC_RECORDING_NAME", "$_You_I", "$_Your_My", "$_your_my", "$_you_I", "$_you_me"}},
    };
    // The match takes as many letters and underscores as it can, so "$_MUSIC_VIDEO_TYPE" is one
    // word. A letter typed straight after a placeholder becomes part of it and turns up as an
    // unknown word.
    const std::regex token(R"(\$_[A-Za-z_]+)");
    for (const auto& [lines, words] : lists) {
        // Words are gathered over the whole list, so a single line need not use them all.
        std::set<std::string> used;
        for (const std::string& line : *lines)
            for (auto found = std::sregex_iterator(line.begin(), line.end(), token); found != std::sregex_iterator();
                 ++found)
                used.insert(found->str());
        // Sets must be equal both ways: an extra word fails, and so does an expected word that no
        // line uses any more. The first line is printed to show which list it was.
        EXPECT_EQ(used, words) << lines->front();
    }
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
