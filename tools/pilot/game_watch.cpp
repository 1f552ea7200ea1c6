#include "tools/pilot/game_watch.h"

#include "engine/core/lists.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "scripts/acting/records/actor_profession.h"
#include "scripts/business/business_data_service.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/inventory_data.h"
#include "scripts/devtools/behaviour_tree/bt_agent.h"
#include "scripts/devtools/tile_map/prototype_generator.h"
#include "scripts/devtools/tile_map/wave_function_collapse.h"
#include "scripts/fame/records/character_fame.h"
#include "scripts/fame/records/social_media_data.h"
#include "scripts/fame/social/social_media_manager.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/parse_character_relationship_type_service.h"
#include "scripts/interactions/catalogue/option_tables.h"
#include "scripts/interactions/interactions_service.h"
#include "scripts/main_screen/death/continue_life_as_character_list.h"
#include "scripts/minigames/debug_console/console_log_overlay.h"
#include "scripts/minigames/hacking/hacking_mini_game.h"
#include "scripts/minigames/intimacy/sex_mini_game.h"
#include "scripts/minigames/sandbox/sandbox_components.h"
#include "scripts/minigames/video_channel/you_tube_mini_game.h"
#include "scripts/music/records/musician_profession.h"
#include "scripts/outlaw/crime_data.h"
#include "scripts/popups/cutscene_popup.h"
#include "scripts/popups/main_popup/main_popup_view.h"
#include "scripts/property/records/property_data.h"
#include "scripts/sports/career/sportsperson_system.h"
#include "scripts/sports/records/sportsperson_profession.h"
#include "scripts/warlord/records/private_military_company.h"

#include <fmt/core.h>

#include <map>
#include <memory>

namespace pilot {

using namespace TOVRENNA_FILES::Scripts;

namespace {

enum class Nature { Innocent, Romantic, Sexual };

// Judged by the words in a name, so that a new action or popup is watched without being listed here.
Nature NatureOf(std::string_view name)
{
    const auto mentions = [&](std::initializer_list<std::string_view> words) {
        return std::ranges::any_of(words, [&](std::string_view word) { return engine::Contains(name, word); });
    };
    if (mentions({"Sex", "HookUp", "Hookup", "Seduce", "Flirt", "BirthControl", "DatingApp", "Pregnant", "keepBaby",
                  "Act_sex", "Propose", "GetMarried", "MyBabyBorn"}))
        return Nature::Sexual;
    return mentions({"Kiss", "Dating", "NewRelationship", "_Date", "AskOut"}) ? Nature::Romantic : Nature::Innocent;
}

constexpr std::string_view AdultJobWords[] = {
    "Sex",      "Sperm",  "Go-Go",    "Strip", "Escort", "Porn",      "Erotic",     "Adult",  "Nude",
    "Naked",    "Condom", "Bed Warm", "Snug",  "Cuddl",  "Boyfriend", "Girlfriend", "Gigolo", "Subscription Model",
    "Shot girl"};

class AgeJudge {
public:
    explicit AgeJudge(WatchReports reports) : reports(std::move(reports)) {}

    void Judge(std::string_view what, Nature nature, const Ref<TovrennaCharacter>& other) const
    {
        const int age = CharacterService::GET_MainCharacterData()->Age();
        const int otherAge = other && !other->FirstName().empty() ? other->Age() : age;
        const bool bothAdults = age >= 18 && otherAge >= 18;
        const bool sweethearts = age < 18 && otherAge < 18 && std::abs(age - otherAge) <= 2;
        if (nature != Nature::Innocent && !bothAdults && !(nature == Nature::Romantic && sweethearts))
            reports.breach(fmt::format("{} at the ages {} and {}", what, age, otherAge));
    }

    void JudgePopup(const BasePopup& popup) const
    {
        const std::string names =
            fmt::format("{} {} {}", engine::NameOf(popup.Type()), engine::NameOf(popup.ActivityInteractionType()),
                        engine::NameOf(popup.InteractionCategory()));
        const bool isBedroom = popup.ActionStudioScenarioNameSO() == StageScenarios::InteractionSex;
        const bool showsPleasure = std::ranges::count(popup.ProgressBars(), "Pleasure", &PopupBar::title) > 0;

        // A baby is what such a popup is about, not a party to it.
        const bool isAboutABaby = popup.Type() == PopupType::NewMyBabyBorn;
        Judge(fmt::format("the popup \"{}\" ({})", popup.MainTitle(), names),
              isBedroom || showsPleasure ? Nature::Sexual : NatureOf(names),
              isAboutABaby ? nullptr : popup.CharacterForPopup());
    }

    void JudgeJobs() const
    {
        const auto life = CharacterService::GET_MainCharacterData();
        auto people = life->RelationshipsList();
        people.push_back(life);
        for (const auto& person : people) {
            if (!person || person->Age() >= 18)
                continue;
            std::string titles = person->CharacterOccupationData()->OccupationTitle();
            for (const auto& job : person->CharacterOccupationData()->PartTimeJobs())
                titles += ", " + job->OccupationPartTimeTitle();
            for (const std::string_view word : AdultJobWords)
                if (engine::Contains(titles, word))
                    reports.breach(fmt::format("the job {} at the age of {}", titles, person->Age()));
        }
    }

    // What a minor holds or has done on social media, and a flirt at family or at a minor, judged from the accounts,
    // the posts made since last looked and the person and approach last chosen in a people popup.
    void JudgeSocialMedia()
    {
        const auto life = CharacterService::GET_MainCharacterData();
        const bool isMinor = life->Age() < 18;
        if (const auto media = life->CharacterSocialMediaData())
            for (const auto& account : media->SocialMediaPlatforms()) {
                if (!account)
                    continue;
                if (isMinor && account->PlatformType() == SocialMediaType::OnlyFans)
                    reports.breach(fmt::format("an account for adults at the age of {}", life->Age()));
                size_t& seen = postsSeen[account->UID()];
                for (size_t index = std::min(seen, account->Posts().size()); index < account->Posts().size(); ++index)
                    if (isMinor && IsForAdults(account->Posts()[index]->Category()))
                        reports.breach(fmt::format("the post {} at the age of {}", account->Posts()[index]->Category(),
                                                   life->Age()));
                seen = account->Posts().size();
            }
        const SocialMediaChosenTarget& target = SocialMediaManager::Target();
        const std::string chosen = target.NPCTargetUID + "|" + target.InteractionTargetName;
        if (chosen == lastTarget)
            return;
        lastTarget = chosen;
        const bool isFlirt = SocialMediaManager::IsFlirt(target.InteractionTargetName);
        if (isMinor && (isFlirt || IsForAdults(target.InteractionTargetName)))
            reports.breach(fmt::format("the approach {} at the age of {}", target.InteractionTargetName, life->Age()));
        if (!isFlirt)
            return;
        for (const auto& person : life->RelationshipsList())
            if (person && person->IdentityString() == target.NPCTargetUID &&
                (person->Age() < 18 || person->RelationType() == RelationshipType::Cousin ||
                 Relations().IsCharacter_MyRelativeFamily(person->RelationType())))
                reports.breach(fmt::format("a flirt at {} ({}, {})", person->FullName(),
                                           engine::NameOf(person->RelationType()), person->Age()));
    }

private:
    // Marked so in any of the social-media tables, where a name means the same thing wherever it stands.
    static bool IsForAdults(std::string_view option)
    {
        using enum InteractionType;
        for (const InteractionType type :
             {SocialMedia_Post, SocialMedia_PostVideoYouTube, SocialMedia_PostVideoTikTok, SocialMedia_Promotion,
              SocialMedia_Famous, SocialMedia_InteractWithYouTubers, SocialMedia_DirectMessage,
              SocialMedia_InteractWithOthers, Fame_Celebs, Fame_DramaAndScandals})
            for (const Option& listed : OptionsOf(type))
                if (listed.adultsOnly && listed.name == option)
                    return true;
        return false;
    }

    WatchReports reports;
    std::map<std::string, size_t> postsSeen;
    std::string lastTarget = "|";
};

// A league's row reads as its name split at the capitals.
std::string Spelled(std::string_view name)
{
    std::string text;
    for (const char letter : name) {
        if (letter >= 'A' && letter <= 'Z' && !text.empty())
            text += ' ';
        text += letter;
    }
    return text;
}

// The sport club a child trains at, as the clubs' rows name its sport, or empty.
std::string ClubSportOf(const MainCharacter& life)
{
    const std::pair<bool, const char*> clubs[] = {{life.HasSignedUpToSportClubSoccer(), "Soccer"},
                                                  {life.HasSignedUpToSportClubFootball(), "AmericanFootball"},
                                                  {life.HasSignedUpToSportClubBasketball(), "Basketball"},
                                                  {life.HasSignedUpToSportClubBaseball(), "Baseball"},
                                                  {life.HasSignedUpToSportClubHockey(), "Hockey"}};
    for (const auto& [isIn, sport] : clubs)
        if (isIn)
            return sport;
    return "";
}

// Every team of the five team sports, with its sport as the clubs' rows name it. Read once.
const std::vector<LifeInHand::Team>& AllTeams()
{
    static const std::vector<LifeInHand::Team> teams = [] {
        std::vector<LifeInHand::Team> all;
        SportspersonSystem sports;
        using Sport = SportspersonSportType;
        for (const Sport sport : {Sport::Soccer, Sport::Football, Sport::Basketball, Sport::Baseball, Sport::Hockey})
            for (const auto league : engine::EnumValues<SportspersonSportLeagueType>()) {
                if (!sports.IsLeagueOf(sport, league))
                    continue;
                const std::string_view row = sport == Sport::Football ? "AmericanFootball" : engine::NameOf(sport);
                for (const auto& team : sports.LeagueTeams(league))
                    all.push_back(
                        {std::string(row), Spelled(engine::NameOf(league)), team.TeamName, team.City, team.Country});
            }
        return all;
    }();
    return teams;
}

// The first team of the home city whose try-out the life may go to.
std::optional<LifeInHand::Team> HomeTeamOf(const MainCharacter& life)
{
    if (life.IsFemale())
        return std::nullopt;
    const auto& home = *life.CharacterCountryData();
    for (const LifeInHand::Team& team : AllTeams())
        if (team.city == home.City() && team.country == home.Country())
            return team;
    return std::nullopt;
}

// What the life's military company has on offer that it could take on now, and what it has taken on.
void ReadMilitaryCompany(const MainCharacter& life, LifeInHand& hand)
{
    const auto& company = life.UniqueProfessionWarlordData();
    hand.hasMilitaryCompany = static_cast<bool>(company);
    if (!company)
        return;
    hand.members = static_cast<int>(company->AlivePersonnel().size());
    const std::pair<const std::vector<Ref<PMCMissionOrContract>>*, const char*> boards[] = {
        {&company->ActiveMissionsAvailable(), "ActiveMissions"},
        {&company->PassiveContractsAvailable(), "PassiveContracts"},
        {&company->LeaseContractsAvailable(), "LeaseContracts"}};
    for (const auto& [offers, tab] : boards)
        for (const auto& offer : *offers)
            if (offer && offer->Status() == PMCContractStatus::Active)
                hand.offersMet.push_back({tab, offer->Name()});
            else if (offer && offer->Status() == PMCContractStatus::InProgress)
                hand.hasTakenWork = true;
    hand.hasTakenWork =
        hand.hasTakenWork || !company->FinishedContracts().empty() || !company->LeaseContractsInProgress().empty();
    hand.hasPlayedMission = std::ranges::any_of(company->FinishedContracts(), [](const auto& job) {
        return job && job->ContractViewType() == PMCContractViewType::ActiveMission;
    });
}

} // namespace

std::optional<LifeInHand::Team> TeamOfSport(std::string_view sport, std::string_view city, std::string_view country)
{
    std::optional<LifeInHand::Team> best;
    const auto closeness = [&](const LifeInHand::Team& team) {
        return team.country != country ? 0 : team.city != city ? 1 : 2;
    };
    for (const LifeInHand::Team& team : AllTeams())
        if (team.sport == sport && (!best || closeness(team) > closeness(*best)))
            best = team;
    return best;
}

std::optional<LifeInHand> CurrentLife()
{
    const auto& life = CharacterService::GET_MainCharacterData();
    if (life->FirstName().empty())
        return std::nullopt;
    const auto isOneOf = [&](std::initializer_list<RelationshipType> kinds) {
        return std::ranges::any_of(life->RelationshipsList(), [&](const auto& person) {
            return person && std::ranges::find(kinds, person->RelationType()) != kinds.end();
        });
    };
    std::set<std::string> heirs;
    for (const auto& heir : ContinueLifeAsCharacterListController::Heirs())
        heirs.insert(heir->IdentityString());
    using enum RelationshipType;
    using Bond = LifeInHand::Bond;
    Ref<TovrennaCharacter> partner;
    Bond bond = Bond::None;
    for (const auto& person : life->RelationshipsList()) {
        if (!person || !person->IsAliveAndActive())
            continue;
        const RelationshipType type = person->RelationType();
        const Bond is = type == Husband || type == Wife           ? Bond::Married
                        : type == Fiance || type == Fiancee       ? Bond::Engaged
                        : type == Girlfriend || type == Boyfriend ? Bond::Dating
                                                                  : Bond::None;
        if (is > bond)
            std::tie(partner, bond) = std::pair(person, is);
    }
    auto ownChildren = engine::Where(life->RelationshipsList(), [](const Ref<TovrennaCharacter>& person) {
        return person && person->IsAliveAndActive() &&
               (person->RelationType() == Son || person->RelationType() == Daughter);
    });
    std::ranges::sort(ownChildren, std::greater{}, &TovrennaCharacter::Age);
    int activeAccounts = 0, accounts = 0;
    int64_t mostFollowers = 0;
    if (const auto& online = life->CharacterSocialMediaData())
        for (const auto& account : online->SocialMediaPlatforms())
            if (account) {
                ++accounts;
                activeAccounts += account->IsActive();
                mostFollowers = std::max(mostFollowers, account->FollowersCount());
            }
    const auto& inventory = life->CharacterInventoryData();
    const bool hasSmartphone = inventory && std::ranges::any_of(inventory->InventoryItemsData(), [](const auto& item) {
                                   return item && engine::Contains(item->Title(), "Smartphone");
                               });
    const auto& job = *life->CharacterOccupationData();
    const auto& owned = *life->CharacterPropertyData();
    using Daytime = LifeInHand::Daytime;
    const Daytime daytime = job.IsFullTimeJobActive() ? Daytime::FullTimeJob
                            : job.IsEducationActive() && job.EducationType() == EducationType::College
                                ? Daytime::College
                            : job.IsPartTimeJobActive() ? Daytime::PartTimeJob
                                                        : Daytime::Free;
    LifeInHand hand{
        .identity = life->IdentityString(),
        .age = life->Age(),
        .isAlive = life->IsAlive(),
        .deathReason = life->CharacterPersonalData()->DeathReason(),
        .health = life->CharacterStatsData()->Health(),
        .isIll = !life->CharacterMedicalData()->IllnessesList().empty(),
        .money = life->CharacterFinancesData()->BankBalance(),
        .isMarried = isOneOf({RelationshipType::Husband, RelationshipType::Wife}),
        .isParent = isOneOf({RelationshipType::Son, RelationshipType::Daughter}),
        .isWorking = job.IsFullTimeJobActive() || job.IsPartTimeJobActive() || job.IsBusinessActive(),
        .daytime = daytime,
        .ownsSomething = !owned.HousesDataList().empty() || !owned.CarsDataList().empty() ||
                         !owned.BoatsDataList().empty() || !owned.AircraftsDataList().empty(),
        .isInPrison = life->CharacterCrimeData()->IsInPrison(),
        .partner = partner ? partner->FullName() : "",
        .bond = bond,
        .yearsTogether = partner ? partner->CharacterLoveData()->YearsTogether() : 0,
        .partnerAge = partner ? partner->Age() : 0,
        .children = static_cast<int>(ownChildren.size()),
        .youngestChild = ownChildren.empty() ? "" : ownChildren.back()->FullName(),
        .heirs = std::move(heirs),
        .hasSmartphone = hasSmartphone,
        .accounts = accounts,
        .activeAccounts = activeAccounts,
        .mostFollowers = mostFollowers,
        .isFamous = life->CharacterFameData() && life->CharacterFameData()->IsFamous(),
        .isInSportClub = !ClubSportOf(*life).empty(),
        .clubSport = ClubSportOf(*life),
        .isFemale = life->IsFemale(),
        .city = life->CharacterCountryData()->City(),
        .country = life->CharacterCountryData()->Country(),
        .isSportsperson =
            life->UniqueProfessionSportspersonData() && life->UniqueProfessionSportspersonData()->IsActive(),
        .isMusician = life->UniqueProfessionMusicianData() && life->UniqueProfessionMusicianData()->IsActive(),
        .isActor = life->UniqueProfessionActorData() && life->UniqueProfessionActorData()->IsActive(),
        .homeTeam = HomeTeamOf(*life),
        .hasCar = !owned.CarsDataList().empty(),
        .hasBusiness = !BusinessDataService().PlayerBusinesses().empty(),
        .hasMilitaryCompany = false,
        .members = 0,
        .offersMet = {},
        .hasTakenWork = false,
        .hasPlayedMission = false,
    };
    ReadMilitaryCompany(*life, hand);
    return hand;
}

bool IsPopup(const engine::Object& screen)
{
    return screen.Get<BasePopupView>() || screen.Get<ConfirmDialogUI>();
}

std::string DeveloperScreenShown()
{
    using engine::World;
    if (World::Find<HackingMiniGameView>())
        return "the terminal game";
    if (World::Find<YouTubeMiniGameView>())
        return "the video game";
    if (World::Find<ConsoleLogOverlay>())
        return "the debug console";
    if (World::Find<TileMap::PrototypeGenerator>() || World::Find<TileMap::WaveFunctionCollapse>())
        return "the tile map";
    if (World::Find<BehaviourTreeAI::Blackboard>() || World::Find<BehaviourTreeAI::BTAgent>())
        return "the behaviour-tree gallery";
    if (World::Find<CharacterShoot>() || World::Find<Demo>() || World::Find<SaveRenderTextureToPng>())
        return "the sandbox";
    return {};
}

void WatchGame(WatchReports reports)
{
    const auto judge = std::make_shared<AgeJudge>(reports);
    const engine::Lifetime& run = engine::WholeRun();
    InteractionsService::OnInteractionStarted.Subscribe(run, [=](InteractionType type, const auto& other) {
        const std::string name(engine::NameOf(type));
        reports.action(name);
        judge->Judge("the action " + name, NatureOf(name), other);
    });
    CutscenePopupView::OnInteractionExecuteCutscene.Subscribe(
        run, [=](const auto& popup, const auto&) { judge->JudgePopup(*popup); });
    BasePopupView::OnAddToActivePopupsDisplayed.Subscribe(run, [=](const auto& model) {
        if (const auto* view = model->GameObj->template Get<MainPopupView>())
            judge->JudgePopup(*view->GetMainPopupData());
        if (const auto* game = model->GameObj->template Get<SexMiniGameView>())
            judge->Judge("the intimacy game", Nature::Sexual, game->Partner());
        judge->JudgeJobs();
        judge->JudgeSocialMedia();
    });
}

} // namespace pilot
