// The musician's choosers: roles, genres and sub-genres in the order they are offered, video kinds and scenes,
// record labels and covers.
#include "scripts/music/texts/musician_text_tables.h"

#include "engine/core/named_enum.h"

#include <initializer_list>

namespace TOVRENNA_FILES::Scripts::MusicianTextTables {
namespace {

// Each slot takes the name of the member whose value stands at its place. The values are the choosers' order, not the
// members' own: only the Electronic sub-genres follow their values.
template <class Member>
ProfessionMusicianDataTexts::Table NamesOf(std::initializer_list<int> values)
{
    // The table is built in the order of the braces: the first number fills slot 0, the second
    // fills slot 1, and so on. The result is as long as the list, so a member whose number is
    // absent gets no slot at all.
    ProfessionMusicianDataTexts::Table names;
    names.reserve(values.size());
    // The cast accepts any int without a compile error, so each number written in a list must be a
    // value its enum declares. The text comes from NameOf and is not spelled out here, which keeps
    // the tables in step with the names the enums give.
    for (const int value : values)
        names.emplace_back(engine::NameOf(static_cast<Member>(value)));
    return names;
}

} // namespace

// Nearly every table is assigned whole, so whatever it held before is replaced. The cover paths at
// the end are the exception: they are appended, so that list has to be empty on entry or it grows
// by another fifty.
void FillVocabulary(ProfessionMusicianDataTexts& t)
{
    // Slot 0 takes value 0, slot 1 takes value 6 and slot 2 takes value 3, while value 1 stands
    // only in slot 3. An index into this table is therefore not a MusicianCareerType and must not
    // be cast to one; look the member up by its name instead.
    t.MusicianCareerTypes = NamesOf<MusicianCareerType>({0, 6, 3, 1, 7, 4, 2, 5});
    // Values 0 to 9 each appear once. To move a genre in the chooser, move its number. A number
    // written twice would give the genre two slots and double its chance in the random proposals,
    // and a number left out would take it off the list.
    t.MusicGenresTypes = NamesOf<MusicGenreType>({3, 4, 6, 7, 2, 1, 5, 0, 8, 9});
    // Fourteen slots for values 0 to 13, each used once. The sub-genre lists differ in length from
    // genre to genre, so code that walks them should go by the table's size.
    t.MusicAlternativeSubGenresTypes =
        NamesOf<MusicGenreAlternativeSubType>({2, 1, 3, 5, 11, 4, 0, 7, 8, 6, 9, 12, 13, 10});
    t.MusicCountrySubGenresTypes = NamesOf<MusicGenreCountrySubType>({2, 1, 0, 3, 6, 4, 8, 5, 11, 9, 7, 10});
    // Even with slots equal to values, the list is written out because its length sets the table's
    // size. A member added with value 16 stays off the chooser until 16 is added here.
    t.MusicElectronicSubGenresTypes =
        NamesOf<MusicGenreElectronicSubType>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    t.MusicFolkSubGenresTypes = NamesOf<MusicGenreFolkSubType>({1, 2, 4, 0, 6, 3, 5, 8, 7});
    t.MusicPopSubGenresTypes = NamesOf<MusicGenrePopSubType>({8, 1, 2, 3, 0, 5, 4, 7, 6, 13, 9, 10, 11, 12});
    // Value 11 of the rap styles and value 10 of the rhythm and blues styles carry the plain names that their enums
    // give them in place of a web site's and a record label's.
    t.MusicRapSubGenresTypes = NamesOf<MusicGenreRapSubType>({8, 1, 2, 0, 3, 5, 4, 6, 7, 9, 11, 13, 10, 12, 15, 14});
    t.MusicReggaeSubGenresTypes = NamesOf<MusicGenreReggaeSubType>({7, 6, 9, 4, 1, 0, 5, 2, 8, 3});
    t.MusicRNBSubGenresTypes = NamesOf<MusicGenreRNBSubType>({9, 1, 4, 0, 3, 2, 6, 7, 5, 12, 8, 13, 10, 11});
    // Value 11 leads and value 2 waits until slot 5, so a new rock style can take the next free
    // value in the enum and still be placed anywhere in this list.
    t.MusicRockSubGenresTypes = NamesOf<MusicGenreRockSubType>({11, 1, 0, 4, 3, 2, 6, 8, 5, 7, 9, 10});
    t.MusicWorshipSubGenresTypes = NamesOf<MusicGenreWorshipSubType>({2, 1, 5, 0, 6, 3, 8, 7, 4});
    // The counts are text because a picker shows and returns text, and the album form passes it on
    // unchanged. The form draws its own proposal with Next(7, 20) and not from this table, so a
    // change of range has to be made in both places.
    t.StudioAlbumNumberOfTracks = {"7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17", "18", "19", "20"};

    // The chosen line is handed to the video interaction word for word, so rewording an entry
    // changes the text that arrives there. Two entries, the burning piano and the grandmother’s
    // kitchen, hold a curly apostrophe, which is not ASCII, so the file's encoding has to be kept
    // when it is edited.
    t.MusicVideoScenarios = {
        "Man walking in the dark",
        "Guitar solo performed on a roller coaster",
        "Singer playing piano that’s on fire (but still works)",
        "Singer stuck in a revolving door all day",
        "Singer chased through a supermarket by geese",
        "Singer waking up as a garden gnome",
        "Singer serenading a parking meter",
        "Singer riding a tractor through a ballroom",
        "Singer lip-syncing inside a giant fishbowl",
        "Singer hiding from paparazzi in a laundromat",
        "Singer performing on a sinking pedal boat",
        "Singer trapped in an elevator with a mariachi band",
        "Singer teaching a choir of pigeons",
        "Singer dancing alone in an empty stadium",
        "Singer racing shopping trolleys downhill",
        "Singer crowd-surfing across a swimming pool",
        "Singer getting a haircut mid-chorus",
        "Singer bowling with disco balls",
        "Singer stranded on a floating sofa",
        "Singer floating upside down in zero gravity",
        "Singer sneezing confetti at every high note",
        "Singer lost in a corn maze at midnight",
        "Singer arguing with a talking vending machine",
        "Singer knitting a scarf 40 metres long",
        "Backup dancers dressed as traffic cones",
        "Backup dancers doing the robot in a car wash",
        "Backup dancers in a synchronised pillow fight",
        "Backup dancers herding sheep in sequins",
        "Backup dancers stuck in slow motion",
        "Backup dancers on roller skates in a library",
        "Backup dancers forming a human pyramid on ice",
        "Backup dancers spelling the chorus with umbrellas",
        "Band playing on the roof of a moving bus",
        "Band performing inside a snow globe",
        "Band jamming in a hot air balloon",
        "Band rehearsing underwater in scuba gear",
        "Band setting up in a grandmother’s kitchen",
        "Band marching through a flooded street",
        "Artist painting a mural with a leaf blower",
        "Artist sleepwalking through a fashion show",
        "Artist hosting a tea party for robots",
        "Artist rowing a bathtub across a lake",
        "Artist performing to an audience of mannequins",
        "Artist escaping a maze of bouncy castles",
        "Drummer keeping time on kitchen pots",
        "Dog conducting an orchestra from a podium",
        "Astronaut busking on the surface of the moon",
        "Chef flipping pancakes to the beat",
        "Grandpa breakdancing at a wedding",
        "Cat DJing at a rooftop party",
        "Mime trapped in an invisible nightclub",
        "Two pianos racing each other down a hill",
    };
    // As with the scenarios, the text itself is the value: no enum stands behind these five, and
    // the video form passes on the string that was picked.
    t.MusicVideoTypes = {"Performance Video", "Story-Driven Video", "Dance Video", "Concept Artistic Video",
                         "Animated / CGI Video"};

    // The labels are the game's own; none is a real one.
    t.RecordLabelNames = {
        "Lunar Note Records",     "Opal Note Records",        "Copper Kettle Records",  "Blue Heron Records",
        "Salt Flat Records",      "Paper Lantern Records",    "Night Orchard Records",  "Quiet Harbor Records",
        "Iron Fern Records",      "Velvet Moth Records",      "Golden Thimble Records", "Tin Whistle Records",
        "Harbor Light Records",   "Red Canyon Records",       "Silver Finch Records",   "Marble Stair Records",
        "Pine Hollow Records",    "Wild Clover Records",      "Northwind Records",      "Static Bloom Records",
        "Amber Alley Records",    "Crooked Mile Records",     "Hollow Oak Records",     "Low Tide Records",
        "High Meadow Records",    "Cobalt Crow Records",      "Fable Street Records",   "Lamplight Records",
        "Orchid Room Records",    "Brass Lantern Records",    "Sunken Bell Records",    "Saltbush Records",
        "Glass Owl Records",      "Saffron Sky Records",      "Rusty Gate Records",     "Moonwell Records",
        "Kite Hill Records",      "Ember Coast Records",      "Little Comet Records",   "Stone Circle Records",
        "Violet Hour Records",    "Seventh Wave Records",     "Honeycomb Records",      "Blackbird Lane Records",
        "Cedar Mill Records",     "Nimbus Yard Records",      "Paper Boat Records",     "Quartz Valley Records",
        "Lantern Fish Records",   "Foxfire Records",          "Crimson Reel Records",   "Wandering Ox Records",
        "Tidewater Records",      "Greenlight Alley Records", "Starling Row Records",   "Juniper Jar Records",
        "Midnight Tram Records",  "Oak & Ivy Records",        "Sunday Static Records",  "Polar Bloom Records",
        "Maple Hive Records",     "Chalk Line Records",       "Drifting Isle Records",  "Brightfield Records",
        "Echo Garden Records",    "Hazel Tower Records",      "Gravel Road Records",    "Snow Owl Records",
        "Coral Hinge Records",    "Skylark Yard Records",     "Ninth Lantern Records",  "Pebble Bay Records",
        "Sparkline Music",        "Cinder Path Music",        "Hummingbird Lane Music", "Velour Tide Music",
        "Riverstone Music",       "Twin Kettle Music",        "Bluebell Works Music",   "Goldleaf Music",
        "Parade Ground Music",    "Hollow Drum Music",        "Silk Compass Music",     "Fernwood Music",
        "Upper Deck Music",       "Sealight Music",           "Morning Ferry Music",    "Clockwork Pear Music",
        "Rosewren Music",         "Lighthouse Row Music",     "Plum Street Music",      "Wolf Moon Music",
        "Open Sky Music",         "Thistle Crown Music",      "Brightwater Soundworks", "Foxglove Soundworks",
        "Tall Pines Music Group", "Seven Rivers Music Group",
    };

    // Room for the fifty paths of the loop below. This only spares reallocations and is no limit,
    // but the two numbers are best changed together.
    t.RecordingCoverIconPaths.reserve(50);
    // Numbers below ten get a leading zero: 7 ends in "cover_07" and 10 ends in "cover_10". The
    // std::string around the choice of "0" or "" is needed because two plain character pointers
    // cannot be joined with +.
    for (int number = 1; number <= 50; ++number)
        t.RecordingCoverIconPaths.push_back(
            "Icons/UniqueProfession/Musician/RecordingCovers/icon_musician_recording_cover_" +
            std::string(number < 10 ? "0" : "") + std::to_string(number));
}

} // namespace TOVRENNA_FILES::Scripts::MusicianTextTables
