/*
 * Runs a year of the current life as a fixed sequence and settles at start-up whether a saved life
 * can be played. The year ages the character, stops if that brought death, then passes through
 * occupation, relationships, events, the yearly hooks and finances before the life is written to
 * its file. The steps share no results except the relationship log; they work together by changing
 * the one current life that CharacterService holds. Each hook fetches that life again and decides
 * for itself whether its part applies, so a life must be current before a year is run.
 */
#include "scripts/main_screen/main_screen_controller.h"
#include "scripts/acting/career/actor_system.h"
#include "scripts/sports/career/sportsperson_system.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "engine/storage/save_store.h"
#include "engine/ui/canvas.h"
#include "scripts/acting/records/actor_profession.h"
#include "scripts/business/interaction_business_service.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/services/character_precondition_service.h"
#include "scripts/character/services/character_stats_data_service.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/fame/popups/fame_popup_data_service.h"
#include "scripts/fame/records/character_fame.h"
#include "scripts/fame/records/social_media_data.h"
#include "scripts/fame/social/social_media_manager.h"
#include "scripts/fame/system/fame_system.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/settings_data_service.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/main_screen/services/iap_service.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/music/career/musician_system.h"
#include "scripts/music/records/musician_profession.h"
#include "scripts/occupation/jobs_data.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/popups/questions/popup_question_service.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/property/house/interaction_house_asset_service.h"
#include "scripts/property/vehicles/vehicle_interactions.h"
#include "scripts/sports/records/sportsperson_profession.h"

#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/life/life_event_service.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/progression/achievements_service.h"
#include "scripts/property/house/homeless_service.h"
#include "scripts/relationships/death/death_service.h"
#include "scripts/relationships/relationship_service.h"
#include "scripts/warlord/company/pmc_market_system.h"
#include "scripts/warlord/company/warlord_system.h"
#include "scripts/warlord/contracts/pmc_mission_or_contract_system.h"
#include <algorithm>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Life = Ref<MainCharacter>;

// Compares the occupation's profession type, not its title, and needs a life that is not null.
bool WorksAs(const Life& life, ProfessionType profession)
{
    return life->CharacterOccupationData()->ProfessionType() == profession;
}

// Tells whether an ordinary CEO becomes famous this year; the checks run from the occupation's own
// facts to the draw and then to the popup service.
bool IsDiscoveredAsCeo(const CurrentOccupationData& occupation)
{
    // Both are needed: a title containing "CEO" does not count without the promotion flag.
    if (!engine::Contains(occupation.OccupationTitle(), "CEO") || !occupation.HasPromotedAsCeo())
        return false;
    // With the Superstar purchase the right-hand side is not evaluated, so no number is drawn.
    // Without it, only a draw of exactly 1 goes on. The purchase skips just this draw; the checks
    // before and after it still hold.
    if (!IAPService::CheckIfUsingIAP(IAPType::Superstar) && SharedRandom().Next(0, 25) != 1)
        return false;
    return FamePopupDataService().IsNewStarDue();
}

// Pairs a club's sign-up flag with the setter that changes it, so that one loop can clear every
// club. The flag is a copy taken when the table is built and does not follow later changes to the
// life.
struct SportClub {
    SportspersonSportType sport;
    bool signedUp;
    void (MainCharacter::*setSignedUp)(bool);
};

} // namespace

void MainScreenController::ProcessIfBusinessActive()
{
    const Life life = CharacterService::GET_MainCharacterData();
    if (life->CharacterOccupationData()->IsBusinessActive())
        InteractionBusinessService().ProcessYearlyAlgorithms_Business();
}

void MainScreenController::ProcessIfHasPropertyAssets()
{
    const Life life = CharacterService::GET_MainCharacterData();
    if (!life->CharacterPropertyData()->HousesDataList().empty())
        InteractionHouseAssetService().ProcessYearlyAlgorithms_Property();
}

void MainScreenController::ProcessIfHasCarAssets()
{
    const Life life = CharacterService::GET_MainCharacterData();
    // Cars, boats and aircraft are each gated on their own list: a life with a boat and no car
    // skips this step and still runs the one for boats.
    if (!life->CharacterPropertyData()->CarsDataList().empty())
        InteractionCarService().ProcessYearlyAlgorithms_Cars();
}

void MainScreenController::ProcessIfHasBoatAssets()
{
    const Life life = CharacterService::GET_MainCharacterData();
    if (!life->CharacterPropertyData()->BoatsDataList().empty())
        InteractionBoatService().ProcessYearlyAlgorithms_Boats();
}

void MainScreenController::ProcessIfHasAircraftAssets()
{
    const Life life = CharacterService::GET_MainCharacterData();
    if (!life->CharacterPropertyData()->AircraftsDataList().empty())
        InteractionAircraftService().ProcessYearlyAlgorithms_Aircrafts();
}

void MainScreenController::ProcessIfHomeless()
{
    const Life life = CharacterService::GET_MainCharacterData();
    // A house number of -1 stands for living in no house. The hook for houses runs earlier in the
    // year, so a change it makes to this number already counts here.
    if (life->CharacterPersonalData()->CurrentlyLivesAtHouseNumber() == -1)
        HomelessService().ProcessYearlyAlgorithms_Homeless();
}

void MainScreenController::ProcessIfUniqueProfessionWarlord()
{
    const Life life = CharacterService::GET_MainCharacterData();
    // Title and profession must both match; either one alone does not run the company's year.
    if (life->CharacterOccupationData()->OccupationTitle() == "Warlord" && WorksAs(life, ProfessionType::Warlord)) {
        WarlordSystem().ProcessYearlyAlgorithms_UniqueProfessionWarlord();
    }
}

void MainScreenController::ProcessIfUniqueProfessionActor()
{
    const Life life = CharacterService::GET_MainCharacterData();
    const auto actor = life->UniqueProfessionActorData();
    // The record is tested before it is dereferenced, and an actor between projects has no yearly
    // step here.
    if (WorksAs(life, ProfessionType::Actor) && actor && actor->IsActive() && actor->CurrentActingProject())
        ActorSystem().ProcessYearlyAlgorithms_ActorProfession();
}

// Recordings go on selling after their musician has left the trade.
void MainScreenController::ProcessIfUniqueProfessionMusician()
{
    const Life life = CharacterService::GET_MainCharacterData();
    const auto musician = life->UniqueProfessionMusicianData();
    if (!musician)
        return;
    // One system serves both parts below. The career step comes first, so a recording it adds to
    // the released list is already seen by the check that follows.
    MusicianSystem system;
    if (WorksAs(life, ProfessionType::Musician) && musician->IsActive())
        system.ProcessYearlyAlgorithms_MusicianProfession();
    if (!musician->ReleasedMusicRecordings().empty()) {
        // Updating comes before the award check, which therefore looks at recordings that have had
        // their year.
        system.UpdateMusicRecordings();
        system.CheckIfNeedToNominateAwardForMusicRecording();
    }
}

void MainScreenController::ProcessIfUniqueProfessionSportsperson()
{
    const Life life = CharacterService::GET_MainCharacterData();
    const auto sportsperson = life->UniqueProfessionSportspersonData();
    // Having a record is not enough: the profession must still be this one and the career active.
    if (WorksAs(life, ProfessionType::Sportsperson) && sportsperson && sportsperson->IsActive()) {
        SportspersonSystem().ProcessYearlyAlgorithms_SportspersonProfession();
    }
}

void MainScreenController::ProcessIfSocialMediaActive()
{
    const Life life = CharacterService::GET_MainCharacterData();
    // The data may be missing altogether, so it is tested before its list of platforms is read.
    if (life->CharacterSocialMediaData() && !life->CharacterSocialMediaData()->SocialMediaPlatforms().empty()) {
        SocialMediaManager().ProcessYearlyAlgorithms_SocialMedia();
    }
}

// Takes one of three paths a year: create a missing fame record, run the year of someone famous,
// or see whether a CEO is discovered.
void MainScreenController::ProcessIfCelebrityActive()
{
    const Life life = CharacterService::GET_MainCharacterData();
    if (!life->CharacterFameData()) {
        // Creating the record is all that happens this year. A CEO who had none can be discovered
        // in the next year at the earliest.
        life->SetCharacterFameData(New<CharacterFame>());
    } else if (life->CharacterFameData()->IsFamous()) {
        FameSystem().ProcessYearlyAlgorithms_Fame();
    } else if (IsDiscoveredAsCeo(*life->CharacterOccupationData())) {
        // Drawn before the popup service is asked, so the shared random sequence moves on even
        // when no popup is queued.
        const int popularity = SharedRandom().Next(5, 11);
        // The popup is set up only when the service reports that it queued one; a refusal leaves
        // the screen as it is.
        if (FamePopupDataService().EnqueueNewStarOncePerYear(FameType::CEO, popularity))
            MainPopupController().SetupControllerAndSpawnView();
    }
}

// Clubs are for the young and unemployed, and only the first of them trains.
void MainScreenController::ProcessIfAttendingSportClubs()
{
    const Life life = CharacterService::GET_MainCharacterData();
    using enum SportspersonSportType;
    // The order of this table decides which club trains: someone signed up to both Soccer and
    // Hockey improves in Soccer, as it stands first.
    const SportClub clubs[] = {
        {Soccer, life->HasSignedUpToSportClubSoccer(), &MainCharacter::SetHasSignedUpToSportClubSoccer},
        {Football, life->HasSignedUpToSportClubFootball(), &MainCharacter::SetHasSignedUpToSportClubFootball},
        {Basketball, life->HasSignedUpToSportClubBasketball(), &MainCharacter::SetHasSignedUpToSportClubBasketball},
        {Baseball, life->HasSignedUpToSportClubBaseball(), &MainCharacter::SetHasSignedUpToSportClubBaseball},
        {Hockey, life->HasSignedUpToSportClubHockey(), &MainCharacter::SetHasSignedUpToSportClubHockey},
    };
    const auto first = std::ranges::find(clubs, true, &SportClub::signedUp);
    if (first == std::end(clubs))
        return;
    // The limit is inclusive: at 21 the character still trains, at 22 the sign-ups end. A
    // full-time job ends them at any age.
    if (life->Age() > 21 || life->CharacterOccupationData()->IsFullTimeJobActive()) {
        // Clears every club and not just the first one found, or the next in the table would take
        // its place the year after.
        for (const SportClub& club : clubs)
            (*life.*club.setSignedUp)(false);
    } else if (life->UniqueProfessionSportspersonData()) {
        // Without a sportsperson record nothing is trained, but the sign-ups stay.
        SportspersonSystem().ImproveSportSkills(first->sport);
    }
}

// The goals are checked every year, the nations and careers read whenever someone new joins the life, and the
// questions of the coming age asked in most years. A warlord's company draws its board and its market from tables of
// its own every year.
void MainScreenController::ReadAheadForTheYear()
{
    // These reads are made for their side effect of loading; whatever they return is dropped.
    engine::Canvas::DoWhenQuiet(AchievementsService::LoadGoals);
    engine::Canvas::DoWhenQuiet([] { PopupQuestionService().LoadNextAgeQuestions(); });
    engine::Canvas::DoWhenQuiet([] { NationalityDataService().Nations(); });
    engine::Canvas::DoWhenQuiet([] { JobsData::FullTimeJobsData(); });
    // Unlike the yearly hooks, this accepts having no current life. The general reads above are
    // already queued by then.
    const Life life = CharacterService::GET_MainCharacterData();
    if (!life || !WorksAs(life, ProfessionType::Warlord))
        return;
    // The actions are handed over by move, so the list is spent after this loop.
    for (Action& read : PMCMissionOrContractSystem::TableReads())
        engine::Canvas::DoWhenQuiet(std::move(read));
    engine::Canvas::DoWhenQuiet([] { PMCMarketSystem::EquipmentRows(); });
    engine::Canvas::DoWhenQuiet([] { PMCMarketSystem::FacilityRows(); });
}

void MainScreenController::YearUpAlgorithm()
{
    const Life life = _characterService.GET_MainCharacterData();
    // The undo point must be taken before the first change below, or it would already hold part of
    // the new year.
    _characterService.SaveMainCharacterDataPreviousYear();
    // Begun ahead of the hooks, since ProcessIfCelebrityActive may queue a star under the
    // once-per-year rule.
    FamePopupDataService().BeginYear();

    _characterService.AgeUpCharacter(life);
    _characterService.DropFertilityStatForFemaleCharacterGradually(life);
    // Needs the new age, so it follows the ageing: a character who goes from 3 to 4 above raises
    // the four-year event in this same call.
    CheckMainCharacterAgeForTutorial();
    _characterStatsDataService.RandomizeCharacterStatsLittleChange(life);
    // Leaving here skips the hooks, the finances, the achievements and the write to file at the
    // end, while the undo point taken above remains.
    if (_deathService.CheckIfMainCharacterIsDeadAndNeedToShowDeathView(life))
        return;

    _occupationDataService.IncreaseYearAtCurrentOccupation(life);
    _occupationDataService.RandomizeCharacterOccupationProgressStatsLittleChange(life);
    _characterPreconditionService.AssignPreconditionPerAge();
    // The log made here feeds the random event below, whose text goes to the storyline, so
    // relationships have to be processed first.
    const auto log = _relationshipService.ProcessCharactersRelationshipsYearChange(life);
    _mainStoryDataService.AddTextToStoryline(_lifeEventService.AssignRandomEventHappening(log), "", false);
    _popupQuestionService.ProcessLifeEventsChecksOfMainCharacterToLoadNeededPopups();
    for (const auto hook : YearlyHooks)
        hook();
    // Runs after the hooks, so that changes they made to businesses, property or work are in place
    // when the year's money is reckoned.
    _financesDataService.ProcessYearlyFinances(life);

    _achievementsService.CheckIfCompletedAnyAchievements();
    // Stays last, so that the file holds the finished year, including what the achievements check
    // changed.
    _characterService.SaveMainCharacterDataToFile();
}

// Matches exact ages, so a life that is already 6 raises neither event.
void MainScreenController::CheckMainCharacterAgeForTutorial()
{
    const int age = CharacterService::GET_MainCharacterData()->Age();
    if (age == 4) {
        engine::Log("AGE_4_TUTORIAL: Checked if character is 4");
        OnMainCharacterAgedFourYears.Raise();
    } else if (age == 5) {
        engine::Log("Checked if character is 5");
        OnMainCharacterAgedFiveYears.Raise();
    }
}

// Mends of obvious faults, each run before what it protects: settings whose file was lost get the first launch's
// defaults again (else sounds and haptics stay off with no way to tell why), and a loaded life that lost part of its
// company or its posts in a damaged save is made whole before anything reads it (lost or corrupted data).
bool MainScreenController::CheckWhichInitialSceneToShow()
{
    SettingsDataService().RestoreFirstLaunchDefaultsIfLost();
    // The load is tried only if a save exists, and its result counts too: a save that does not
    // load falls through to the new-life scene below.
    if (CharacterService().HasSavedLife() && CharacterService().LoadMainCharacterDataFromFile(true)) {
        if (WarlordSystem warlord; const auto company = warlord.PlayersCompany())
            warlord.DropOrphansOfLoadedCompany(*company);
        SocialMediaManager::MendDamagedRecords();
        // Raised after the mending, so that its listeners find a life already made whole.
        OnPushNotificationsRequestShown.Raise();
        return true;
    }
    // Reached only when no life was loaded; defaults are written here on a first launch alone, so
    // a returning player without a life keeps the present settings.
    if (Globals().IS_FIRST_TIME_LAUNCH)
        SettingsDataService().WriteFirstLaunchDefaults();
    engine::World::LoadScene(SharedConstants::SceneNames::ViewCreateNewLifeScene);
    return false;
}

void MainScreenController::SaveCurrentDateIfNeeded()
{
    using SharedConstants::SavedKeyString::LastSavedDate;
    // Written only while the key is absent, so later calls leave the first saved time, in UTC,
    // unchanged.
    if (!engine::SaveStore::Exists(LastSavedDate))
        engine::SaveStore::Save(LastSavedDate, engine::Clock::UtcNow());
}

void MainScreenController::ShowDataForDebugging()
{
    const Life life = CharacterService::GET_MainCharacterData();
    engine::Log(fmt::format("Actions done: {}", life->CharacterActionsDoneData()->ActionsDone().size()));
    // Walks the enum itself, so a stat added to it is logged without a change here.
    for (const auto stat : engine::EnumValues<CharacterStatsDataType>())
        engine::Log(fmt::format("{}: {}", engine::NameOf(stat), life->CharacterStatsData()->Get(stat)));
}

} // namespace TOVRENNA_FILES::Scripts
