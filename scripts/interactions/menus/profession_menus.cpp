/*
 * Builds two kinds of career list: the ways in, shown before the player has the career, and the
 * Profession lists, shown once they are in it. Both draw on the same catalogue for a career, so an
 * edit to a shared entry shows up before and after joining. Nothing here checks whether the player
 * qualifies; the lists are complete each time and the screen that asks trims its own copy. The
 * calls are independent and may come in any order.
 */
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

MenuEntries InteractionsStructureDataService::GetInteractions_ArmyMenu() const
{
    // One row for each branch, every one with its own catalogue entry, so a branch can be moved or
    // taken out without touching the others.
    return {
        ArmyEntries::InteractionJoinArmy,       ArmyEntries::InteractionJoinAirForce,
        ArmyEntries::InteractionJoinNavy,       ArmyEntries::InteractionJoinMarines,
        ArmyEntries::InteractionJoinCoastGuard, ArmyEntries::InteractionJoinSpecialForces,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_WarlordMenu() const
{
    // Two ways to the same career, founding a company or buying one. The lists for running it are
    // built with the other warlord menus.
    return {
        WarlordEntries::InteractionStartPrivateMilitaryCompany,
        WarlordEntries::InteractionPurchasePrivateMilitaryCompany,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_LawEnforcementMenu() const
{
    return {};
}

MenuEntries InteractionsStructureDataService::GetInteractions_ActorMenu() const
{
    // Agent, portfolio and awards come back in the ProfessionActor list, so these three are open
    // both before and during the career. Castings and extra work are offered only here.
    return {
        ActorEntries::InteractionCastings,     ActorEntries::InteractionExtra,
        ActorEntries::InteractionActingAgent,  ActorEntries::InteractionActingPortfolio,
        ActorEntries::InteractionActingAwards,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_MafiaMenu() const
{
    // A single entry in braces still makes a vector of one row, so more ways in can be added after
    // it without changing the signature or the callers.
    return {
        MafiaEntries::InteractionJoinMafiaType,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_MusicianMenu() const
{
    // The band, catalogue, charts and awards rows are also in the ProfessionMusician list, in the
    // same relative order. Independent and solo artist appear only in this one.
    return {
        MusicianEntries::InteractionIndependentArtist,
        MusicianEntries::InteractionSoloArtist,
        MusicianEntries::InteractionMusicBand,
        MusicianEntries::InteractionMusicCatalog,
        MusicianEntries::InteractionCharts,
        MusicianEntries::InteractionMusicAwards,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_PoliticianMenu() const
{
    // Runs upward from the school board through city and state to the country, so a new office
    // belongs at its rank rather than at the end.
    return {
        PoliticianEntries::InteractionSchoolBoardDirector,
        PoliticianEntries::InteractionMayorOfCity,
        PoliticianEntries::InteractionGovernorOfState,
        PoliticianEntries::InteractionPresidentOfCountry,
    };
}

// Belongs to the second service, unlike the sportsperson's in-career list below. MenuOf reads the
// class from the member pointer, so a table names either builder in the same way, but a direct
// call needs an InteractionsStructureDataService2.
MenuEntries InteractionsStructureDataService2::GetInteractions_SportspersonMenu() const
{
    return {
        SportspersonEntries::InteractionSportSoccer,     SportspersonEntries::InteractionSportFootball,
        SportspersonEntries::InteractionSportBasketball, SportspersonEntries::InteractionSportBaseball,
        SportspersonEntries::InteractionSportHockey,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_ProfessionActor() const
{
    // Resign closes the list, as it does for the musician and the sportsperson. Each takes it from
    // its own career's catalogue rather than the shared occupation one, so changing one leaves the
    // others alone.
    return {
        ActorEntries::InteractionActingOnSet,     ActorEntries::InteractionProductionTeam,
        ActorEntries::InteractionBuildCharacter,  ActorEntries::InteractionRehearse,
        ActorEntries::InteractionActingAgent,     ActorEntries::InteractionActingPortfolio,
        ActorEntries::InteractionActingAwards,    ActorEntries::InteractionBuzzMove,
        ActorEntries::InteractionNetworkingEvent, ActorEntries::InteractionRenegotiateContract,
        ActorEntries::InteractionScript,          ActorEntries::InteractionResign,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_ProfessionMusician() const
{
    // Band name and stage name are both listed whatever kind of act the player has, since the
    // builder knows nothing of the life. Picking the one that fits is left to whoever asks for the
    // list.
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

MenuEntries InteractionsStructureDataService::GetInteractions_ProfessionSportsperson() const
{
    return {
        SportspersonEntries::InteractionGameSimulation, SportspersonEntries::InteractionDrillAndImprove,
        SportspersonEntries::InteractionSkills,         SportspersonEntries::InteractionChampionship,
        SportspersonEntries::InteractionRecovery,       SportspersonEntries::InteractionMedOperation,
        SportspersonEntries::InteractionResign,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_ProfessionArmy() const
{
    // The co-workers row is the same occupation entry that ordinary jobs use, so an edit to it
    // reaches those menus too. There is no resign row: the ways out are desert, discharge and
    // retire.
    return {
        OccupationEntries::InteractionCoWorkers,  ArmyEntries::InteractionDesert, ArmyEntries::InteractionDischarge,
        ArmyEntries::InteractionReportMisconduct, ArmyEntries::InteractionRetire, ArmyEntries::InteractionWorkHarder,
        ArmyEntries::InteractionMission,
    };
}

} // namespace TOVRENNA_FILES::Scripts
