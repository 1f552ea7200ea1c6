#include "scripts/interactions/menus/interactions_structure_data_service.h"

#include "scripts/interactions/catalogue/career_entries.h"
#include "scripts/interactions/catalogue/occupation_entries.h"
#include "scripts/interactions/catalogue/warlord_entries.h"

namespace TOVRENNA_FILES::Scripts {

using ActorEntries = InteractionsConstantDataActor;
using ArmyEntries = InteractionsConstantDataArmy;
using MafiaEntries = InteractionsConstantDataMafia;
using MusicianEntries = InteractionsConstantDataMusician;
using OccupationEntries = InteractionsConstantDataOccupation;
using PoliticianEntries = InteractionsConstantDataPolitician;
using SportspersonEntries = InteractionsConstantDataSportsperson;
using WarlordEntries = InteractionConstantDataWarlord;

MenuEntries InteractionsStructureDataService::GetInteractions_ArmyMenu()
{
    return {
        ArmyEntries::InteractionJoinArmy,       ArmyEntries::InteractionJoinAirForce,
        ArmyEntries::InteractionJoinNavy,       ArmyEntries::InteractionJoinMarines,
        ArmyEntries::InteractionJoinCoastGuard, ArmyEntries::InteractionJoinSpecialForces,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_WarlordMenu()
{
    return {
        WarlordEntries::InteractionStartPrivateMilitaryCompany,
        WarlordEntries::InteractionPurchasePrivateMilitaryCompany,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_LawEnforcementMenu()
{
    return {};
}

MenuEntries InteractionsStructureDataService::GetInteractions_ActorMenu()
{
    return {
        ActorEntries::InteractionCastings,     ActorEntries::InteractionExtra,
        ActorEntries::InteractionActingAgent,  ActorEntries::InteractionActingPortfolio,
        ActorEntries::InteractionActingAwards,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_MafiaMenu()
{
    return {
        MafiaEntries::InteractionJoinMafiaType,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_MusicianMenu()
{
    return {
        MusicianEntries::InteractionIndependentArtist,
        MusicianEntries::InteractionSoloArtist,
        MusicianEntries::InteractionMusicBand,
        MusicianEntries::InteractionMusicCatalog,
        MusicianEntries::InteractionCharts,
        MusicianEntries::InteractionMusicAwards,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_PoliticianMenu()
{
    return {
        PoliticianEntries::InteractionSchoolBoardDirector,
        PoliticianEntries::InteractionMayorOfCity,
        PoliticianEntries::InteractionGovernorOfState,
        PoliticianEntries::InteractionPresidentOfCountry,
    };
}

MenuEntries InteractionsStructureDataService2::GetInteractions_SportspersonMenu()
{
    return {
        SportspersonEntries::InteractionSportSoccer,     SportspersonEntries::InteractionSportFootball,
        SportspersonEntries::InteractionSportBasketball, SportspersonEntries::InteractionSportBaseball,
        SportspersonEntries::InteractionSportHockey,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_ProfessionActor()
{
    return {
        ActorEntries::InteractionActingOnSet,     ActorEntries::InteractionProductionTeam,
        ActorEntries::InteractionBuildCharacter,  ActorEntries::InteractionRehearse,
        ActorEntries::InteractionActingAgent,     ActorEntries::InteractionActingPortfolio,
        ActorEntries::InteractionActingAwards,    ActorEntries::InteractionBuzzMove,
        ActorEntries::InteractionNetworkingEvent, ActorEntries::InteractionRenegotiateContract,
        ActorEntries::InteractionScript,          ActorEntries::InteractionResign,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_ProfessionMusician()
{
    return {
        MusicianEntries::InteractionRecordingStudio,
        MusicianEntries::InteractionMusicVideo,
        MusicianEntries::InteractionPracticeSession,
        MusicianEntries::InteractionMusicBand,
        MusicianEntries::InteractionCollaboration,
        MusicianEntries::InteractionConcertsAndFestivals,
        MusicianEntries::InteractionTour,
        MusicianEntries::InteractionMusicCatalog,
        MusicianEntries::InteractionCharts,
        MusicianEntries::InteractionMusicAwards,
        MusicianEntries::InteractionMusicGenre,
        MusicianEntries::InteractionRenegotiateContract,
        MusicianEntries::InteractionBandName,
        MusicianEntries::InteractionStageName,
        MusicianEntries::InteractionResign,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_ProfessionSportsperson()
{
    return {
        SportspersonEntries::InteractionGameSimulation, SportspersonEntries::InteractionDrillAndImprove,
        SportspersonEntries::InteractionSkills,         SportspersonEntries::InteractionChampionship,
        SportspersonEntries::InteractionRecovery,       SportspersonEntries::InteractionMedOperation,
        SportspersonEntries::InteractionResign,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_ProfessionArmy()
{
    return {
        OccupationEntries::InteractionCoWorkers,  ArmyEntries::InteractionDesert, ArmyEntries::InteractionDischarge,
        ArmyEntries::InteractionReportMisconduct, ArmyEntries::InteractionRetire, ArmyEntries::InteractionWorkHarder,
        ArmyEntries::InteractionMission,
    };
}

} // namespace TOVRENNA_FILES::Scripts
