// The menu entries of the actor's, musician's and sportsperson's careers.
#pragma once

#include "scripts/interactions/catalogue/catalogue_entry.h"

namespace TOVRENNA_FILES::Scripts {

// clang-format off
struct InteractionsConstantDataActor : Catalogue {
    // Every entry of the three careers carries 18, so a character of 17 falls short of them all by
    // a year. The number is repeated in each row; there is no common constant to change.
    static constexpr Entry InteractionActingAgent{
        "Acting Agent", InteractionType::UniqueProfession_Actor_ActingAgent, "Icons/Interactions/icon_interaction_actor_find_agent", 18};
    static constexpr Entry InteractionCastings{
        "Castings", InteractionType::UniqueProfession_Actor_Castings, "Icons/Interactions/icon_interaction_actor_castings", 18};
    static constexpr Entry InteractionExtra{
        "Extra", InteractionType::UniqueProfession_Actor_Extra, "Icons/Interactions/icon_interaction_actor_extra", 18};
    // The title is the call "Action!", while the code knows the entry as ActingOnSet. Castings,
    // Extra and this one each have their own type, hence their own lookup in OptionsOf.
    static constexpr Entry InteractionActingOnSet{
        "Action!", InteractionType::UniqueProfession_Actor_ActingOnSet, "Icons/Interactions/icon_interaction_actor_action", 18};
    static constexpr Entry InteractionScript{
        "Script", InteractionType::UniqueProfession_Actor_Script, "Icons/Interactions/icon_interaction_actor_script", 18};
    static constexpr Entry InteractionProductionTeam{
        "Production Team", InteractionType::UniqueProfession_Actor_ProductionTeam, "Icons/Interactions/icon_interaction_actor_production_team", 18};
    static constexpr Entry InteractionBuildCharacter{
        "Build Character", InteractionType::UniqueProfession_Actor_BuildCharacter, "Icons/Interactions/icon_interaction_actor_build_character", 18};
    static constexpr Entry InteractionActingPortfolio{
        "Acting Portfolio", InteractionType::UniqueProfession_Actor_ActingPortfolio, "Icons/Interactions/icon_interaction_actor_acting_portfolio", 18};
    // The musician's entry has the same title, "Awards", and names this same actor image.
    // Replacing the image changes both careers; changing the options of
    // UniqueProfession_Actor_ActingAwards affects the actor's type alone.
    static constexpr Entry InteractionActingAwards{
        "Awards", InteractionType::UniqueProfession_Actor_ActingAwards, "Icons/Interactions/icon_interaction_actor_acting_awards", 18};
    static constexpr Entry InteractionRehearse{
        "Rehearse", InteractionType::UniqueProfession_Actor_Rehearse, "Icons/Interactions/icon_interaction_actor_rehearse", 18};
    static constexpr Entry InteractionBuzzMove{
        "Buzz Move", InteractionType::UniqueProfession_Actor_BuzzMove, "Icons/Interactions/icon_interaction_actor_buzz_move", 18};
    static constexpr Entry InteractionRenegotiateContract{
        "Renegotiate Contract", InteractionType::UniqueProfession_Actor_RenegotiateContract, "Icons/Interactions/icon_interaction_actor_renegotiate_contract", 18};
    static constexpr Entry InteractionNetworkingEvent{
        "Networking Event", InteractionType::UniqueProfession_Actor_NetworkingEvent, "Icons/Interactions/icon_interaction_actor_networking_event", 18};
    // The title is the bare word "Fire", which makes sense to a player next to the agent it
    // concerns. The member and type names spell out whom it is about, so prefer them to the title
    // in code and logs.
    static constexpr Entry InteractionActingAgentFire{
        "Fire", InteractionType::UniqueProfession_Actor_ActingAgentFire, "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_fired", 18};
    // It shares its picture with "Castings" but not its type. The two can therefore offer
    // different options though they look alike in a menu.
    static constexpr Entry InteractionActingAgentAskForAudition{
        "Ask For Audition", InteractionType::UniqueProfession_Actor_ActingAgentAskForAudition, "Icons/Interactions/icon_interaction_actor_castings", 18};
    // Each of the three careers has an InteractionResign with equal title, icon and age. The type
    // carries the career, so taking the constant from the wrong struct shows the right text and
    // refers to another profession.
    static constexpr Entry InteractionResign{
        "Resign", InteractionType::UniqueProfession_Actor_Resign, "Icons/QuestionIcons/176-waving-hand", 18};
};

// Most rows are plain entries with a single option table. Concerts, the recording studio and the
// tour are declared IndependentlyPricedEntry and have a second one, so the declared type of a row
// matters here as well as its values.
struct InteractionsConstantDataMusician : Catalogue {
    static constexpr Entry InteractionMusicBand{
        "Music Band", InteractionType::UniqueProfession_Musician_MusicBand, "Icons/Interactions/icon_interaction_musician_band", 18};
    static constexpr Entry InteractionSoloArtist{
        "Solo Artist", InteractionType::UniqueProfession_Musician_SoloArtist, "Icons/Interactions/icon_interaction_musician_solo_artist", 18};
    // This row is itself a plain Entry. The prices an independent artist pays are reached through
    // IndependentContentDic() on the concerts, studio and tour entries, not through this one.
    static constexpr Entry InteractionIndependentArtist{
        "Independent Artist", InteractionType::UniqueProfession_Musician_IndependentArtist, "Icons/Interactions/icon_interaction_musician_independent_artist", 18};
    static constexpr Entry InteractionMusicAwards{
        "Awards", InteractionType::UniqueProfession_Musician_MusicAwards, "Icons/Interactions/icon_interaction_actor_acting_awards", 18};
    static constexpr Entry InteractionCollaboration{
        "Collaboration", InteractionType::UniqueProfession_Musician_Collaboration, "Icons/Interactions/icon_interaction_musician_collaboration", 18};
    // Band name and stage name are two entries with two types, so code that offers renaming has to
    // pick the one that fits the act; the constants hold no state to decide by.
    static constexpr Entry InteractionBandName{
        "Band Name", InteractionType::UniqueProfession_Musician_BandName, "Icons/Interactions/icon_interaction_musician_band_name", 18};
    // The outer braces belong to IndependentlyPricedEntry, the inner ones to its CatalogueEntry
    // base, which holds all the fields. Keep the full type when passing it on: a copy into a plain
    // CatalogueEntry drops IndependentContentDic() and leaves just ContentDic().
    static constexpr IndependentlyPricedEntry InteractionConcertsAndFestivals{{
        "Concerts & Festivals", InteractionType::UniqueProfession_Musician_ConcertsAndFestivals, "Icons/Interactions/icon_interaction_musician_concert", 18}};
    static constexpr Entry InteractionMusicCatalog{
        "Music Catalog", InteractionType::UniqueProfession_Musician_MusicCatalog, "Icons/Interactions/icon_interaction_musician_discography", 18};
    static constexpr Entry InteractionCharts{
        "Charts", InteractionType::UniqueProfession_Musician_Charts, "Icons/Interactions/icon_interaction_musician_charts", 18};
    static constexpr Entry InteractionPracticeSession{
        "Practice Session", InteractionType::UniqueProfession_Musician_PracticeSession, "Icons/Interactions/icon_interaction_musician_practice", 18};
    static constexpr Entry InteractionResign{
        "Resign", InteractionType::UniqueProfession_Musician_Resign, "Icons/QuestionIcons/176-waving-hand", 18};
    // The constant holds no prices. Both tables are looked up by type on each call, and the
    // independent one belongs to the current run, so a reference to it should not be kept across a
    // restart.
    static constexpr IndependentlyPricedEntry InteractionRecordingStudio{{
        "Recording Studio", InteractionType::UniqueProfession_Musician_RecordingStudio, "Icons/Interactions/icon_interaction_musician_recording_studio", 18}};
    static constexpr Entry InteractionStreaming{
        "Streaming", InteractionType::UniqueProfession_Musician_Streaming, "Icons/Interactions/icon_interaction_musician_streaming", 18};
    // As a plain Entry this has no IndependentContentDic(), and calling it would not compile.
    // Giving it a second price list takes both the other declared type and a table that
    // IndependentOptionsOf can return for this type.
    static constexpr Entry InteractionMusicVideo{
        "Music Video", InteractionType::UniqueProfession_Musician_MusicVideo, "Icons/Interactions/icon_interaction_musician_music_video", 18};
    static constexpr Entry InteractionStageName{
        "Stage Name", InteractionType::UniqueProfession_Musician_StageName, "Icons/Interactions/icon_interaction_musician_stage_name", 18};
    // When the tour is converted to InteractionsStructureData, the inherited operator copies
    // title, type, subtitle, icon and age. The menu form does not show that a second table exists,
    // so the choice between contract and independent prices must be made from the entry.
    static constexpr IndependentlyPricedEntry InteractionTour{{
        "Tour", InteractionType::UniqueProfession_Musician_Tour, "Icons/Interactions/icon_interaction_musician_world_tour", 18}};
    static constexpr Entry InteractionMarketing{
        "Marketing", InteractionType::UniqueProfession_Musician_Marketing, "Icons/Interactions/icon_interaction_musician_marketing", 18};
    static constexpr Entry InteractionMusicGenre{
        "Music Genre", InteractionType::UniqueProfession_Musician_MusicGenre, "Icons/Interactions/icon_interaction_musician_music_genre", 18};
    // Title, icon and age equal those of the actor's entry. The type is what separates them, so
    // compare types, not titles; comparing two const char* with == would compare addresses anyway.
    static constexpr Entry InteractionRenegotiateContract{
        "Renegotiate Contract", InteractionType::UniqueProfession_Musician_RenegotiateContract, "Icons/Interactions/icon_interaction_actor_renegotiate_contract", 18};
};

// The eight sports come first and their types name a list of leagues. The rows after them concern
// the career itself and are not split by sport, apart from the drills, which have tables for
// several sports.
struct InteractionsConstantDataSportsperson : Catalogue {
    static constexpr Entry InteractionSportSoccer{
        "Soccer", InteractionType::UniqueProfession_Sportsperson_LeaguesListSoccer, "Icons/Interactions/icon_interaction_sportsperson_soccer", 18};
    // "Football" here is American football, as the enumerator says; the other game is "Soccer"
    // above. The drill tables follow the same wording, so ContentDicFootball() goes with this
    // entry and ContentDicSoccer() with that one.
    static constexpr Entry InteractionSportFootball{
        "Football", InteractionType::UniqueProfession_Sportsperson_LeaguesListAmericanFootball, "Icons/Interactions/icon_interaction_sportsperson_football", 18};
    static constexpr Entry InteractionSportBasketball{
        "Basketball", InteractionType::UniqueProfession_Sportsperson_LeaguesListBasketball, "Icons/Interactions/icon_interaction_sportsperson_basketball", 18};
    static constexpr Entry InteractionSportBaseball{
        "Baseball", InteractionType::UniqueProfession_Sportsperson_LeaguesListBaseball, "Icons/Interactions/icon_interaction_sportsperson_baseball", 18};
    // DrillEntry declares no table for tennis, nor for volleyball and golf. Code that goes from a
    // chosen sport to its drills has to handle these three separately.
    static constexpr Entry InteractionSportTennis{
        "Tennis", InteractionType::UniqueProfession_Sportsperson_LeaguesListTennis, "Icons/Interactions/icon_interaction_sportsperson_tennis", 18};
    static constexpr Entry InteractionSportHockey{
        "Hockey", InteractionType::UniqueProfession_Sportsperson_LeaguesListHockey, "Icons/Interactions/icon_interaction_sportsperson_hockey", 18};
    static constexpr Entry InteractionSportVolleyball{
        "Volleyball", InteractionType::UniqueProfession_Sportsperson_LeaguesListVolleyball, "Icons/Interactions/icon_interaction_sportsperson_volleyball", 18};
    static constexpr Entry InteractionSportGolf{
        "Golf", InteractionType::UniqueProfession_Sportsperson_LeaguesListGolf, "Icons/Interactions/icon_interaction_sportsperson_golf", 18};
    static constexpr Entry InteractionChampionship{
        "Championship", InteractionType::UniqueProfession_Sportsperson_Championship, "Icons/Interactions/icon_interaction_sportsperson_championship", 18};
    // The player sees "Game", the code says GameSimulation. It is distinct from "Championship",
    // which has its own type and so its own options.
    static constexpr Entry InteractionGameSimulation{
        "Game", InteractionType::UniqueProfession_Sportsperson_GameSimulation, "Icons/Interactions/icon_interaction_sportsperson_game_simulation", 18};
    static constexpr Entry InteractionBooster{
        "Booster", InteractionType::UniqueProfession_Sportsperson_Booster, "Icons/Interactions/icon_interaction_sportsperson_booster", 18};
    static constexpr Entry InteractionRecovery{
        "Recovery", InteractionType::UniqueProfession_Sportsperson_Recovery, "Icons/Interactions/icon_interaction_sportsperson_recovery", 18};
    // Ask this entry for drills through the functions named after a sport, such as
    // ContentDicHockey(); the inherited ContentDic() gives its own empty table. Those functions
    // are static and ignore the instance. Their options follow the skill numbers, so renumbering
    // the skills reorders the drills.
    static constexpr DrillEntry InteractionDrillAndImprove{{
        "Drill & Improve", InteractionType::UniqueProfession_Sportsperson_DrillAndImprove, "Icons/Interactions/icon_interaction_sportsperson_drill_improve", 18}};
    static constexpr Entry InteractionResign{
        "Resign", InteractionType::UniqueProfession_Sportsperson_Resign, "Icons/QuestionIcons/176-waving-hand", 18};
    static constexpr Entry InteractionMetrics{
        "Metrics", InteractionType::UniqueProfession_Sportsperson_Metrics, "Icons/Interactions/icon_interaction_sportsperson_metrics", 18};
    // The drill tables are built from the skill names, so what "Drill & Improve" lists depends on
    // the skills themselves and not on this row. Changing the title here has no effect on them.
    static constexpr Entry InteractionSkills{
        "Skills", InteractionType::UniqueProfession_Sportsperson_Skills, "Icons/Interactions/icon_interaction_sportsperson_skills", 18};
    static constexpr Entry InteractionMedOperation{
        "Med Operation", InteractionType::UniqueProfession_Sportsperson_MedOperation, "Icons/Interactions/icon_interaction_sportsperson_med_operation", 18};
    static constexpr Entry InteractionTransfer{
        "Transfer", InteractionType::UniqueProfession_Sportsperson_Transfer, "Icons/Interactions/icon_interaction_sportsperson_transfer", 18};
};
// clang-format on

} // namespace TOVRENNA_FILES::Scripts
