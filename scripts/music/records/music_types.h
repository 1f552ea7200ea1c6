#pragma once

#include "engine/core/named_enum.h"

namespace TOVRENNA_FILES::Scripts {

NAMED_ENUM(MusicianRouteType, Independent, Solo, Band);
NAMED_ENUM(MusicianCareerType, Singer, Bassist, Cellist, Guitarist, Pianist, Saxophonist, DJ, Drummer);
NAMED_ENUM(MusicGenreType, Alternative, Country, Electronic, Pop, Rap, Reggae, RNB, Rock, Folk, Worship);
NAMED_ENUM(MusicRecordingType, Album, Single);
NAMED_ENUM(MusicRecordingCertificationLevelType, Gold, Platinum, DoublePlatinum, Diamond, None);
// The three award nights of the music world, invented like its stars.
NAMED_ENUM(MusicAwardType, GoldenLyre, VideoLight, ChartTopper);

// The sub-genres offered for each genre. A recording keeps its own by name. CloudRap and DetroitSoul name their
// styles in plain words, not by the web site or the record label that gave them their usual names.
NAMED_ENUM(MusicGenreAlternativeSubType, AlternativeMetal, ArtPunk, DancePunk, Emo, EmoRap, FolkPunk, Garage, Grunge,
           IndieFolk, Neofolk, NewWave, Punk, Steampunk, Thrasher);
NAMED_ENUM(MusicGenreCountrySubType, Bluegrass, CountryRock, Cowboy, DirtRoad, Hellbilly, HillCountryBlues, Hillbilly,
           HonkyTonk, Outlaw, Rockabilly, Southern, UrbanCowboy);
NAMED_ENUM(MusicGenreElectronicSubType, House, DeepHouse, AfroHouse, Techno, Trance, Dubstep, DrumAndBass, Trap,
           FutureBass, ProgressiveHouse, ElectroHouse, Hardstyle, Chillstep, Synthwave, Ambient, Psytrance);
NAMED_ENUM(MusicGenreFolkSubType, Fable, FolkPunk, IndieFolk, Legend, Myth, Neofolk, ProgressiveFolk, Psychedelic,
           SouthernRock);
NAMED_ENUM(MusicGenrePopSubType, Bubblegum, Dance, DancePunk, Disco, Electro, Popera, PsychedelicPop, RockAndRoll,
           SingAlong, Ska, SpaceAge, Synth, WorshipPop, KPop);
NAMED_ENUM(MusicGenreRapSubType, AlternativeRap, Bounce, ConsciousRap, Crunk, DirtySouth, EmoRap, Freestyle, GangstaRap,
           HipHop, MumbleRap, OldSchoolRap, CloudRap, Trap, UrbanCowboy, WestCoast, WorshipHipHop);
NAMED_ENUM(MusicGenreReggaeSubType, AfricanBlues, AfroBeat, AfroPunk, Caribbean, Dancehall, Dembow, Dub, Rasta,
           ReggaeFusion, Reggaeton);
NAMED_ENUM(MusicGenreRNBSubType, Blues, Boogie, ConsciousRap, ContemporaryBlues, ContemporaryRnB, DooWop, Funk,
           FusionJazz, Groove, Jazz, DetroitSoul, Ragtime, SmoothJazz, Soul);
NAMED_ENUM(MusicGenreRockSubType, AfroPunk, ClassicRock, CountryRock, HardRock, Punk, RockAndRoll, Rockabilly, Screamo,
           Ska, SouthernRock, WorshipRock, Metal);
NAMED_ENUM(MusicGenreWorshipSubType, Church, Gospel, Hymn, Praise, Spiritual, WorshipHipHop, WorshipMetal, WorshipPop,
           WorshipRock);

} // namespace TOVRENNA_FILES::Scripts
