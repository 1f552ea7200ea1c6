#include "scripts/interactions/menus/interactions_structure_data_service.h"

namespace TOVRENNA_FILES::Scripts {

using enum InteractionType;

MenuEntries InteractionsStructureDataService::GetInteractions_ArmyMenu()
{
    return {
        {"Army", UniqueProfession_Army_JoinArmy, 18, "Icons/OccupationIcons/occupationIcon_army_soldier"},
        {"Air Force", None, 18, "Icons/OccupationIcons/occupationIcon_army_pilot"},
        {"Navy", None, 18, ""},
        {"Marines", None, 18, ""},
        {"Coast Guard", None, 18, ""},
        {"Special Forces", None, 18, "Icons/OccupationIcons/occupationIcon_army_swat"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_WarlordMenu()
{
    return {
        {"Start Private Military Company", UniqueProfession_Warlord_StartPrivateMilitaryCompany, 18,
         "Icons/OccupationIcons/occupationIcon_army_soldier"},
        {"Purchase PMC", UniqueProfession_Warlord_PurchasePrivateMilitaryCompany, 18,
         "Icons/Interactions/icon_interaction_warlord_market_purchase"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_LawEnforcementMenu()
{
    return {};
}

MenuEntries InteractionsStructureDataService::GetInteractions_ActorMenu()
{
    return {
        {"Castings", UniqueProfession_Actor_Castings, 18, "Icons/Interactions/icon_interaction_actor_castings"},
        {"Extra", UniqueProfession_Actor_Extra, 18, "Icons/Interactions/icon_interaction_actor_extra"},
        {"Acting Agent", UniqueProfession_Actor_ActingAgent, 18,
         "Icons/Interactions/icon_interaction_actor_find_agent"},
        {"Acting Portfolio", UniqueProfession_Actor_ActingPortfolio, 18,
         "Icons/Interactions/icon_interaction_actor_acting_portfolio"},
        {"Awards", UniqueProfession_Actor_ActingAwards, 18, "Icons/Interactions/icon_interaction_actor_acting_awards"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_MafiaMenu()
{
    return {
        {"Mafia Type (Sicilian Mafia example)", UniqueProfession_Mafia_JoinMafiaType, 18, ""},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_MusicianMenu()
{
    return {
        {"Independent Artist", UniqueProfession_Musician_IndependentArtist, 18,
         "Icons/Interactions/icon_interaction_musician_independent_artist"},
        {"Solo Artist", UniqueProfession_Musician_SoloArtist, 18,
         "Icons/Interactions/icon_interaction_musician_solo_artist"},
        {"Music Band", UniqueProfession_Musician_MusicBand, 18, "Icons/Interactions/icon_interaction_musician_band"},
        {"Music Catalog", UniqueProfession_Musician_MusicCatalog, 18,
         "Icons/Interactions/icon_interaction_musician_discography"},
        {"Charts", UniqueProfession_Musician_Charts, 18, "Icons/Interactions/icon_interaction_musician_charts"},
        {"Awards", UniqueProfession_Musician_MusicAwards, 18,
         "Icons/Interactions/icon_interaction_actor_acting_awards"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_PoliticianMenu()
{
    return {
        {"School Board Director", UniqueProfession_Politician_SchoolBoardDirector, 18, ""},
        {"Mayor Of City", UniqueProfession_Politician_MayorOfCity, 18, ""},
        {"Governor Of State", UniqueProfession_Politician_GovernorOfState, 18, ""},
        {"President Of Country", UniqueProfession_Politician_PresidentOfCountry, 18, ""},
    };
}

MenuEntries InteractionsStructureDataService2::GetInteractions_SportspersonMenu()
{
    return {
        {"Soccer", UniqueProfession_Sportsperson_LeaguesListSoccer, 18,
         "Icons/Interactions/icon_interaction_sportsperson_soccer"},
        {"Football", UniqueProfession_Sportsperson_LeaguesListAmericanFootball, 18,
         "Icons/Interactions/icon_interaction_sportsperson_football"},
        {"Basketball", UniqueProfession_Sportsperson_LeaguesListBasketball, 18,
         "Icons/Interactions/icon_interaction_sportsperson_basketball"},
        {"Baseball", UniqueProfession_Sportsperson_LeaguesListBaseball, 18,
         "Icons/Interactions/icon_interaction_sportsperson_baseball"},
        {"Hockey", UniqueProfession_Sportsperson_LeaguesListHockey, 18,
         "Icons/Interactions/icon_interaction_sportsperson_hockey"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_ProfessionActor()
{
    return {
        {"Action!", UniqueProfession_Actor_ActingOnSet, 18, "Icons/Interactions/icon_interaction_actor_action"},
        {"Production Team", UniqueProfession_Actor_ProductionTeam, 18,
         "Icons/Interactions/icon_interaction_actor_production_team"},
        {"Build Character", UniqueProfession_Actor_BuildCharacter, 18,
         "Icons/Interactions/icon_interaction_actor_build_character"},
        {"Rehearse", UniqueProfession_Actor_Rehearse, 18, "Icons/Interactions/icon_interaction_actor_rehearse"},
        {"Acting Agent", UniqueProfession_Actor_ActingAgent, 18,
         "Icons/Interactions/icon_interaction_actor_find_agent"},
        {"Acting Portfolio", UniqueProfession_Actor_ActingPortfolio, 18,
         "Icons/Interactions/icon_interaction_actor_acting_portfolio"},
        {"Awards", UniqueProfession_Actor_ActingAwards, 18, "Icons/Interactions/icon_interaction_actor_acting_awards"},
        {"Buzz Move", UniqueProfession_Actor_BuzzMove, 18, "Icons/Interactions/icon_interaction_actor_buzz_move"},
        {"Networking Event", UniqueProfession_Actor_NetworkingEvent, 18,
         "Icons/Interactions/icon_interaction_actor_networking_event"},
        {"Renegotiate Contract", UniqueProfession_Actor_RenegotiateContract, 18,
         "Icons/Interactions/icon_interaction_actor_renegotiate_contract"},
        {"Script", UniqueProfession_Actor_Script, 18, "Icons/Interactions/icon_interaction_actor_script"},
        {"Resign", UniqueProfession_Actor_Resign, 18, "Icons/QuestionIcons/176-waving-hand"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_ProfessionMusician()
{
    return {
        {"Recording Studio", UniqueProfession_Musician_RecordingStudio, 18,
         "Icons/Interactions/icon_interaction_musician_recording_studio"},
        {"Music Video", UniqueProfession_Musician_MusicVideo, 18,
         "Icons/Interactions/icon_interaction_musician_music_video"},
        {"Practice Session", UniqueProfession_Musician_PracticeSession, 18,
         "Icons/Interactions/icon_interaction_musician_practice"},
        {"Music Band", UniqueProfession_Musician_MusicBand, 18, "Icons/Interactions/icon_interaction_musician_band"},
        {"Collaboration", UniqueProfession_Musician_Collaboration, 18,
         "Icons/Interactions/icon_interaction_musician_collaboration"},
        {"Concerts & Festivals", UniqueProfession_Musician_ConcertsAndFestivals, 18,
         "Icons/Interactions/icon_interaction_musician_concert"},
        {"Tour", UniqueProfession_Musician_Tour, 18, "Icons/Interactions/icon_interaction_musician_world_tour"},
        {"Music Catalog", UniqueProfession_Musician_MusicCatalog, 18,
         "Icons/Interactions/icon_interaction_musician_discography"},
        {"Charts", UniqueProfession_Musician_Charts, 18, "Icons/Interactions/icon_interaction_musician_charts"},
        {"Awards", UniqueProfession_Musician_MusicAwards, 18,
         "Icons/Interactions/icon_interaction_actor_acting_awards"},
        {"Music Genre", UniqueProfession_Musician_MusicGenre, 18,
         "Icons/Interactions/icon_interaction_musician_music_genre"},
        {"Renegotiate Contract", UniqueProfession_Musician_RenegotiateContract, 18,
         "Icons/Interactions/icon_interaction_actor_renegotiate_contract"},
        {"Band Name", UniqueProfession_Musician_BandName, 18, "Icons/Interactions/icon_interaction_musician_band_name"},
        {"Stage Name", UniqueProfession_Musician_StageName, 18,
         "Icons/Interactions/icon_interaction_musician_stage_name"},
        {"Resign", UniqueProfession_Musician_Resign, 18, "Icons/QuestionIcons/176-waving-hand"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_ProfessionSportsperson()
{
    return {
        {"Game", UniqueProfession_Sportsperson_GameSimulation, 18,
         "Icons/Interactions/icon_interaction_sportsperson_game_simulation"},
        {"Drill & Improve", UniqueProfession_Sportsperson_DrillAndImprove, 18,
         "Icons/Interactions/icon_interaction_sportsperson_drill_improve"},
        {"Skills", UniqueProfession_Sportsperson_Skills, 18, "Icons/Interactions/icon_interaction_sportsperson_skills"},
        {"Championship", UniqueProfession_Sportsperson_Championship, 18,
         "Icons/Interactions/icon_interaction_sportsperson_championship"},
        {"Recovery", UniqueProfession_Sportsperson_Recovery, 18,
         "Icons/Interactions/icon_interaction_sportsperson_recovery"},
        {"Med Operation", UniqueProfession_Sportsperson_MedOperation, 18,
         "Icons/Interactions/icon_interaction_sportsperson_med_operation"},
        {"Resign", UniqueProfession_Sportsperson_Resign, 18, "Icons/QuestionIcons/176-waving-hand"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_ProfessionArmy()
{
    return {
        {"Colleagues", Occupation_CoWorkersList, 15, "Icons/Interactions/icon_interaction_colleagues",
         "See list of your co-workers"},
        {"Abandon Station", UniqueProfession_Army_DesertPost, 18, ""},
        {"Service Termination", UniqueProfession_Army_Discharge, 18, ""},
        {"File Complaint", UniqueProfession_Army_ReportMisconduct, 18, ""},
        {"Retire", UniqueProfession_Army_Retire, 18, ""},
        {"Work More", UniqueProfession_Army_WorkHarder, 18, ""},
        {"Mission", UniqueProfession_Army_Mission, 18, ""},
    };
}

} // namespace TOVRENNA_FILES::Scripts
