/*
 * Runs the player's acting career from the casting offer to the end of the contract. Casting data
 * read from JSON is filtered and kept for the run, and GetListOfActingProjects turns random picks
 * from it into projects with a rolled fit, popularity, budget and pay. StartActorProfession makes
 * one such project the current one in the player's ActorProfession record, which the yearly,
 * award, contract and completion steps then read. CompleteActingProject files the project away and
 * clears that record. The remaining functions are the money, performance and episode formulas and
 * the gestures played on the set.
 */
#include "scripts/acting/career/actor_system.h"

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/core/run_wide.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "scripts/acting/interactions/actor_interactions.h"
#include "scripts/acting/scenarios/actor_scenarios.h"
#include "scripts/acting/texts/profession_actor_data_texts.h"
#include "scripts/character/avatar/character_visual_manager.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/main_character.h"
#include "scripts/character/services/character_precondition_service.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/details_actions/details/dynamic_details_actions.h"
#include "scripts/fame/popups/fame_popup_data_service.h"
#include "scripts/fame/records/character_fame.h"
#include "scripts/foundation/analytics_wrapper_service.h"
#include "scripts/foundation/content/load_json_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/main_screen/services/iap_service.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/occupation/records/unique_profession.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/progression/skills_data.h"
#include "scripts/relationships/relationship_service.h"

#include <algorithm>
#include <array>
#include <map>

namespace TOVRENNA_FILES::Scripts {

namespace {

using enum ProductionGenreType;
using Platform = ActorProductionPlatformType;
using Chance = ProbabilityAndRandomizerService;

Ref<MainCharacter> Player()
{
    return CharacterService::GET_MainCharacterData();
}

// A name of the data, whatever its letter case.
template <class E>
std::optional<E> ParseIgnoringCase(std::string_view text)
{
    // Both sides are lowered, so "DRAMA", "drama" and "Drama" give the same value. The whole name
    // must match, and an unknown or empty text ends in nullopt rather than a guess.
    const std::string wanted = engine::ToLower(text);
    for (const E value : engine::EnumValues<E>())
        if (engine::ToLower(engine::NameOf(value)) == wanted)
            return value;
    return std::nullopt;
}

// For names that come from the casting data: a misspelt one is logged and replaced by the first
// value of the enum, so one bad entry does not stop the whole list. The order of the enum
// therefore decides the fallback, and the enum must have at least one value.
template <class E>
E ParseOrFirst(std::string_view text, const char* complaint)
{
    if (const auto value = ParseIgnoringCase<E>(text))
        return *value;
    engine::Log(complaint + std::string(text));
    return engine::EnumValues<E>().front();
}

// What a genre contributes to the money formulas: a starting budget in whole currency units, and a
// multiplier on the actor's pay. Both are scaled further by the platform, the skills and the
// draws, so neither is a final amount.
struct GenreRow {
    float budgetBase;
    float compensationFactor;
};

// A genre without a case of its own gets the neutral row at the end, a budget base of 1,000,000
// and a factor of 1, so a value added to the enum still yields money until it is given a row.
GenreRow RowOf(ProductionGenreType genre)
{
    switch (genre) {
    case ProductionGenreType::Action: return {1'400'000, 1.3f};
    case Comedy: return {850'000, 1.0f};
    case Drama: return {900'000, 1.0f};
    case Fantasy: return {1'300'000, 1.25f};
    case Horror: return {1'000'000, 1.1f};
    case Romance: return {800'000, 0.9f};
    case Thriller: return {950'000, 1.0f};
    case Crime: return {950'000, 1.0f};
    case SciFi: return {1'250'000, 1.2f};
    case Adventure: return {1'250'000, 1.2f};
    case Documentary: return {500'000, 0.6f};
    case War: return {1'300'000, 1.25f};
    case Family: return {700'000, 0.8f};
    case SoapOpera: return {600'000, 0.7f};
    case Childrens: return {600'000, 0.7f};
    case Musical: return {1'200'000, 1.15f};
    case Historical: return {1'200'000, 1.15f};
    }
    return {1'000'000, 1.0f};
}

// Scales pay by the size of the part: with all else equal, a Supporting role earns 70 for each 100
// that a Lead earns. Types not listed fall to 0.2, the lowest share.
float RoleCompensationFactor(ActorRoleType role)
{
    switch (role) {
    case ActorRoleType::Lead: return 1.0f;
    case ActorRoleType::Supporting: return 0.7f;
    case ActorRoleType::Ensemble: return 0.5f;
    case ActorRoleType::Recurring: return 0.4f;
    case ActorRoleType::Regular: return 0.3f;
    default: return 0.2f;
    }
}

// Works against the pay factor: the better paid parts are harder to fit. A raw fit of 80 becomes
// 60 for a Lead and 68 for a Supporting role, but 88 for an Ensemble one.
float RoleFitFactor(ActorRoleType role)
{
    switch (role) {
    case ActorRoleType::Lead: return 0.75f;
    case ActorRoleType::Supporting: return 0.85f;
    case ActorRoleType::Ensemble: return 1.1f;
    case ActorRoleType::Recurring: return 1.05f;
    default: return 1.0f;
    }
}

// Brings a 0 to 100 score to the 0 to 1 scale of the money formulas: 45 gives 0.45. Scores outside
// the range are held at its ends, so 130 counts as 1 and a negative score as 0.
float Unit(int value)
{
    return std::clamp(static_cast<float>(value) / 100.f, 0.f, 1.f);
}

// Both ends included.
int Between(int from, int to)
{
    // The upper bound of Next is left out of the draw, hence the added one: Between(0, 4) can give
    // five numbers, 0 to 4.
    return SharedRandom().Next(from, to + 1);
}

std::string MoneyOf(int64_t amount)
{
    return engine::FormatMoney(Player()->Currency(), amount);
}

// The productions of every platform and genre, each file read once a run.
struct CastingData {
    // Keyed by platform and genre together, since the same genre has separate productions for film
    // and television. Callers keep pointers into these vectors, so a stored vector must not be
    // changed or erased during the run.
    std::map<std::pair<Platform, ProductionGenreType>, std::vector<JsonModel::ActorRoleJsonNew>> files;
};

} // namespace

// ---- The record

ActorProfession& ActorSystem::Career()
{
    // The record is made on first need and saved at once, so callers can rely on getting one. Code
    // that only asks about the career reads UniqueProfessionActorData directly instead, as coming
    // here would create a record for a player who never acted.
    const Ref<MainCharacter> player = Player();
    if (!player->UniqueProfessionActorData()) {
        player->SetUniqueProfessionActorData(New<ActorProfession>());
        CharacterService().SaveMainCharacterDataToFile();
    }
    return *player->UniqueProfessionActorData();
}

bool ActorSystem::IsWorking()
{
    // All three must hold, as the record outlives a contract: after CompleteActingProject it is
    // still there, but inactive and without a project.
    const auto& actor = Player()->UniqueProfessionActorData();
    return actor && actor->IsActive() && actor->CurrentActingProject();
}

// A fraction between lower and upper with both ends possible. The remainder runs from 0 to 2^24,
// and a float holds each whole number up to 2^24 exactly, so the division gives a true 0 and a
// true 1 at the ends. It draws from EngineRandom, a separate source from the SharedRandom used by
// Between, so moving a draw from one to the other shifts the later results of both.
float ActorSystem::EngineDraw(float lower, float upper)
{
    constexpr uint64_t Steps = 1u << 24;
    const float unit = static_cast<float>(engine::EngineRandom().NextBits() % (Steps + 1)) / Steps;
    return lower + (upper - lower) * unit;
}

int ActorSystem::PlayerFame()
{
    // Popularity counts only once the player is famous. Before that, or with no fame record, the
    // result is 0, which leaves the fame terms of the budget and pay formulas at their lowest.
    const auto& fame = Player()->CharacterFameData();
    return fame && fame->IsFamous() ? engine::ToInt(fame->Popularity()) : 0;
}

int64_t ActorSystem::YearlyPayOf(const ActingProject& project)
{
    // Compensation of a TV project is per episode, of the others for the whole job: 50,000 over 10
    // episodes is 500,000 a year. A negative episode count is taken as 0, and the product is
    // formed in double so that it cannot overflow an integer on the way.
    if (project.ProductionPlatformPlatformType() != Platform::TV)
        return project.Compensation();
    const double total = static_cast<double>(project.Compensation()) * std::max(0, project.EpisodesCount());
    return engine::ToInt64(total);
}

// ---- Lifecycle

void ActorSystem::StartActorProfession(int64_t totalIncome, const Ref<ActingProject>& project)
{
    // A null project returns before anything is touched, so a failed signing leaves the earlier
    // job in place. Past that check the order matters: old work is left first, then the team is
    // added to the project, and only then does the project become the current one.
    RelationshipService relationships;
    OccupationDataService occupations;
    if (!project)
        return;
    const Ref<MainCharacter> player = Player();
    // Full-time work of another kind is left first, with its own line in the story: made jobless without it, the
    // earlier career's record stayed active beside the new one, an obvious fault mended (the helper tells the rest).
    occupations.LeaveOtherFullTimeWork(player, ProfessionType::Actor);
    occupations.MakeCharacterOccupation_Jobless(player, false);
    for (const auto& member : relationships.CreateActorProductionTeamCharactersByType(
             RelationshipType::ActorProductionTeam, project->ProductionPlatformPlatformType(), 5, 8))
        project->AddToProductionTeamCharacters(member);
    project->AddToProductionTeamCharacters(relationships.CreateActorDirector());

    // Career is used here rather than the plain getter because a first signing has no record yet.
    ActorProfession& career = Career();
    // A new role starts at a performance of 15 to 30. The fame and award checks roll against this
    // value, so a role must be improved before those rolls are likely to succeed.
    project->SetProjectRolePerformance(Between(15, 30));
    career.SetCurrentActingProject(project);
    career.SetIsActive(true);
    CharacterVisualManager::Instance().GenerateActorCharactersVisualsAvatars(true);

    // The line shown for the job, for example "Actress: Nora in 'Low Tide'" for a female player
    // with the role Nora.
    const std::string title = std::string(player->IsFemale() ? "Actress" : "Actor") + ": " + project->RoleName() +
                              " in '" + project->ProjectTitle() + "'";
    // The income is passed through as the caller gave it and is not worked out from the project
    // here, so for a TV role the caller must already have multiplied the pay by the episodes, as
    // YearlyPayOf does.
    occupations.AddUniqueProfessionToOccupationData(
        player, New<UniqueProfessionActor>(title, totalIncome, project->IconPath(), "", project->RoleName()),
        ProfessionType::Actor);
    // Marks the player as having this profession. CompleteActingProject removes the same mark, so
    // the two calls must keep naming the same precondition.
    CharacterPreconditionService().AddPreconditionOfCharacter(
        player, PreconditionRequiredType::Cond_haveActorProfession, false);
    // With no main screen running there is nothing to hang the wait on, and the screen opens at once: an obvious
    // fault mended, as asking the absent screen would end the signing here, without its popup or its story line.
    if (auto* screen = engine::World::Find<MainScreenView>())
        screen->After(0.3f, [] { ActorSystem().ShowOccupationView(); });
    else
        ShowOccupationView();

    // These are the parts of the popup that differ by platform. Only TV has a fifth row, with the
    // episodes, and only its pay is marked as per episode; the plain amount in money is what the
    // story line uses for both.
    std::string word, pay, fifthTitle, fifthValue;
    const std::string money = MoneyOf(project->Compensation());
    switch (project->ProductionPlatformPlatformType()) {
    case Platform::TV:
        word = "TV Show";
        pay = money + " per episode";
        fifthTitle = "Episodes:";
        fifthValue = std::to_string(project->EpisodesCount());
        AnalyticsWrapperService::LogAnalyticsEvent("actor_start_role_tv");
        break;
    case Platform::Movie:
        word = "Movie";
        pay = money;
        AnalyticsWrapperService::LogAnalyticsEvent("actor_start_role_movie");
        break;
    case Platform::Theater: break;
    }
    // The enum name is split into words for display, since names such as SoapOpera are written
    // without a space.
    const std::string genre = TovrennaUtilities::SplitCamelCase(engine::NameOf(project->ProjectGenre()));
    // The callback captures nothing and asks for the player when it runs, so it does not depend on
    // this call's local variables, which are gone by the time the popup is answered.
    SupportPopup().LoadEnqueueSupportPopupDefaultWthDetailsAndProgressBars(
        {.type = PopupType::InfoPopup,
         .title = "Actor",
         .text = "You signed contract to play " + project->RoleName() + " in the " + word + ", '" +
                 project->ProjectTitle() + "'.",
         .icon = "Icons/OccupationIcons/occupationIcon_actor"},
        {{"Role:", project->RoleName()},
         {word + ":", project->ProjectTitle() + " (" + genre + ")"},
         {"Producer:", project->Producer()},
         {"Compensation:", pay},
         {fifthTitle, fifthValue}},
        {}, [] { New<InteractionActorActingOnSet>()->ExecuteInteractionWith(Player()); });
    MainStoryDataService().AddTextToStoryline("I've signed contract to play " + project->RoleName() + " in the " +
                                                  word + ", '" + project->ProjectTitle() + "', with compensation " +
                                                  money + ".",
                                              project->IconPath(), true);
}

void ActorSystem::ShowOccupationView()
{
    // Open views are told to close before the job view is spawned; in the other order the new view
    // would be among those told to close. StartActorProfession may call this from a timer on a
    // fresh ActorSystem, so it must not rely on anything the signing object held.
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
    TovrennaEventsDispatcher::CloseAllOpenViews.Raise();
    DynamicDetailsActionsController(DetailsViewType::FullTimeJob, "Actor").SetupControllerAndSpawnView();
}

void ActorSystem::ProcessYearlyAlgorithms_ActorProfession()
{
    FamePopupDataService famePopups;
    const Ref<MainCharacter> player = Player();
    const auto& career = player->UniqueProfessionActorData();
    // An active career with no project in hand is passed over too: a mend of an obvious fault, as the fame rolls would
    // read the performance of an absent project. The year's hook asks for a project already, so no year differs.
    if (!career || !career->IsActive() || !career->CurrentActingProject())
        return;
    // Held by its own Ref, so the project stays alive for the rolls below even if the yearly step
    // lets go of it. That step comes first, which means the rolls see any performance and
    // popularity it has changed.
    const Ref<ActingProject> project = career->CurrentActingProject();
    career->ProcessYearlyCareerProgress();

    // The Superstar purchase skips both rolls. Without it performance and popularity must each
    // pass a roll of their own, so a well played role in an unpopular production still rarely
    // earns fame.
    Chance chance;
    const bool deserved = IAPService::CheckIfUsingIAP(IAPType::Superstar) ||
                          (chance.GetRandomChanceBoolOutOf100TargetHigh(project->ProjectRolePerformance()) &&
                           chance.GetRandomChanceBoolOutOf100TargetHigh(project->ProjectPopularity()));
    // One "New Star" a year, beside the three exceptions: a company's, shown at once and so no longer queued, still
    // counts. Told twice in a year otherwise, an obvious fault mended.
    if (deserved && player->CharacterFameData() && famePopups.IsNewStarDue())
        famePopups.EnqueueNewStarOncePerYear(FameType::Actor, Between(10, 25));
    // Saved whether or not fame was earned, because the yearly progress above has to be kept
    // either way.
    CharacterService().SaveMainCharacterDataToFile();
}

void ActorSystem::CheckIfNeedToNominateAwardForTheRole()
{
    Chance chance;
    const auto& career = Player()->UniqueProfessionActorData();
    const Ref<ActingProject> project = career ? career->CurrentActingProject() : Ref<ActingProject>();
    if (!project)
        return;
    // Three hurdles in a row: popularity, performance, then an even draw of 0 or 1. Even a project
    // with 100 in both scores is therefore nominated only about every second time. The rolls stop
    // at the first failure, so the number of draws taken varies.
    if (!chance.GetRandomChanceBoolOutOf100TargetHigh(project->ProjectPopularity()) ||
        !chance.GetRandomChanceBoolOutOf100TargetHigh(project->ProjectRolePerformance()) ||
        SharedRandom().Next(0, 2) != 1)
        return;
    engine::Log("Award for the role has been nominated.");
    // An empty award, as for Theater, means no popup.
    if (const Ref<ActingAward> award = CheckIfNeedToGiveAward(project))
        ActorAwardScenario().LoadAndEnqueuePopup_NominatedForAward(award);
}

// Picks which award it is rather than whether one is due; the chance has already been decided by
// the caller. It returns an empty Ref for a null project or a Theater one.
Ref<ActingAward> ActorSystem::CheckIfNeedToGiveAward(const Ref<ActingProject>& project)
{
    if (!project)
        return {};
    // The naming rule: the awards of the real screen world are not named in the game, so the television, film,
    // national academy and press awards are our own Halo, Meridian, Regency and Golden Orbit, drawn as the real
    // ones would be and with icons of those names.
    constexpr const char* Folder = "Icons/UniqueProfession/Actor/Awards/icon_actor_award_";
    // The pool holds one award belonging to the platform and the two that film and television
    // share, so each of the three has an equal chance. Theater returns before the shared ones are
    // added.
    std::vector<std::pair<ActingAwardType, std::string>> candidates;
    switch (project->ProductionPlatformPlatformType()) {
    case Platform::TV: candidates.emplace_back(ActingAwardType::Halo, std::string(Folder) + "halo"); break;
    case Platform::Movie: candidates.emplace_back(ActingAwardType::Meridian, std::string(Folder) + "meridian"); break;
    case Platform::Theater: return {};
    }
    candidates.emplace_back(ActingAwardType::Regency, std::string(Folder) + "regency");
    candidates.emplace_back(ActingAwardType::GoldenOrbit, std::string(Folder) + "goldenorbit");
    // The bound is the size of the pool and is itself left out, so the index stays inside it if
    // more awards are added.
    const auto& [type, icon] = candidates.at(SharedRandom().Next(0, engine::ToInt(candidates.size())));
    return New<ActingAward>(type, project, icon);
}

void ActorSystem::CheckIfNeedToCompleteOrRenewContract()
{
    const auto& career = Player()->UniqueProfessionActorData();
    const Ref<ActingProject> project = career ? career->CurrentActingProject() : Ref<ActingProject>();
    if (!project)
        return;
    // A film is over after its one check, while a TV show may be renewed. This method only chooses
    // the popup; it does not change the career record itself.
    switch (project->ProductionPlatformPlatformType()) {
    case Platform::TV: RenewOrCompleteTVShowContract(project); break;
    case Platform::Movie: ActorProductionResultScenario().ShowProductionTheEndPopup(); break;
    case Platform::Theater: break;
    }
}

void ActorSystem::RenewOrCompleteTVShowContract(const Ref<ActingProject>& project)
{
    // Repeats the caller's checks so that a direct call with a film or no project does nothing.
    if (!project || project->ProductionPlatformPlatformType() != Platform::TV)
        return;
    // Renewal needs a popularity roll and then one number out of three, so even a show at
    // popularity 100 is renewed about one time in three. The else branch takes a miss of either
    // kind, not just low popularity.
    if (Chance().GetRandomChanceBoolOutOf100TargetHigh(project->ProjectPopularity()) &&
        SharedRandom().Next(0, 3) == 1) {
        engine::Log("Project has been renewed for another year.");
        ActorProductionResultScenario().ShowProductionRenewTVShowPopup();
    } else {
        engine::Log("Project popularity is too low to renew contract.");
        ActorProductionResultScenario().ShowProductionTheEndPopup();
    }
}

void ActorSystem::CompleteActingProject()
{
    const Ref<MainCharacter> player = Player();
    const auto& career = player->UniqueProfessionActorData();
    // With no record there is nothing to end. A record without a project still goes through the
    // steps below, so the flag and the precondition are cleared and only the filing is skipped.
    if (!career)
        return;
    career->SetIsActive(false);
    // The project must be filed before the current one is cleared, or its only link from the
    // career would be lost.
    if (const Ref<ActingProject> project = career->CurrentActingProject())
        career->AddToCompletedActingProjects(project);
    career->SetCurrentActingProject({});
    CharacterPreconditionService().RemovePreconditionOfCharacter(
        player, PreconditionRequiredType::Cond_haveActorProfession, false);
    CharacterService().SaveMainCharacterDataToFile();
}

void ActorSystem::AnimateDirectorCharacter(NPCCharacter& director, DirectorReactionType reactionType)
{
    // A reaction without a case here leaves the director in the present pose.
    switch (reactionType) {
    case DirectorReactionType::Sitting: director.MakeBodyGesture(BodyGestureType::SittingIdle, true); break;
    case DirectorReactionType::SittingDisapproval:
        director.MakeBodyGesture(BodyGestureType::SittingDisapproval, true);
        break;
    case DirectorReactionType::SittingClap: director.MakeBodyGesture(BodyGestureType::SittingClap, true); break;
    case DirectorReactionType::SittingAndPointing:
        director.MakeBodyGesture(BodyGestureType::SittingAndPointing, true);
        break;
    }
}

void ActorSystem::AnimateCharacterOnActingSet(SceneCharacter& character)
{
    // The draw below is bounded by the size of this array, so a gesture can be added here without
    // changing anything else, and each has an equal chance.
    static constexpr std::array Gestures{BodyGestureType::Angry,
                                         BodyGestureType::BlowKiss,
                                         BodyGestureType::BoredFootTap,
                                         BodyGestureType::BigJump,
                                         BodyGestureType::TalkRegular,
                                         BodyGestureType::Surprised,
                                         BodyGestureType::SurprisedTwoHands};
    character.MakeBodyGesture(Gestures.at(SharedRandom().Next(0, engine::ToInt(Gestures.size()))), true);
}

void ActorCharacterAnimations::ProcessActionStudioAnimationMainPlayerCharacter(PlayerCharacter& player)
{
    static constexpr std::array Gestures{BodyGestureType::JumpLegsSideways,
                                         BodyGestureType::CheeringHandUp,
                                         BodyGestureType::GreetingHandUp,
                                         BodyGestureType::CheeringJump2Hands,
                                         BodyGestureType::ExpressiveHandsKneeCheering,
                                         BodyGestureType::BoredFootTap,
                                         BodyGestureType::LeanArmsFoldedLegUp};
    // Ten numbers for seven gestures: 0 to 6 pick from the array and 7 to 9 fall back to
    // CheeringHandUp. As that gesture is also entry 1, it comes up 4 times in 10 and each of the
    // others once in 10. New entries eat into the fallback's share, and an eleventh could not be
    // drawn.
    const int draw = SharedRandom().Next(0, 10);
    player.MakeBodyGesture(draw < engine::ToInt(Gestures.size()) ? Gestures.at(draw) : BodyGestureType::CheeringHandUp,
                           false);
}

void ActorCharacterAnimations::ProcessActionStudioAnimationNPC(NPCCharacter& npc)
{
    npc.MakeBodyGesture(BodyGestureType::ScaredHandsUpIdle, false);
}

// ---- Castings

bool ActorSystem::IsUsableProduction(const JsonModel::ActorRoleJsonNew& production)
{
    // Five is the number that GetListOfActingProjects relies on: it draws one index from 0 to 4
    // and uses it in the titles, the scenarios and the role names alike. A shorter list would be
    // read past its end, and an empty role list would leave nothing to pick.
    if (production.titles.size() < 5 || production.scenarios.size() < 5 || production.roles.empty())
        return false;
    return std::all_of(production.roles.begin(), production.roles.end(), [](const JsonModel::ActorRole& role) {
        // Each role must pass, since which one is used is drawn later. The range must be two ages
        // in rising order because the role's age is drawn between them; equal ages are allowed.
        return role.roleNames.size() >= 5 && role.ageRange.size() == 2 && role.ageRange[0] <= role.ageRange[1];
    });
}

const std::vector<JsonModel::ActorRoleJsonNew>& ActorSystem::ProductionsOf(ActorProductionPlatformType platform,
                                                                           ProductionGenreType genre)
{
    // The returned reference stays valid as more genres are loaded, because adding to a std::map
    // does not move the entries already in it.
    auto& files = engine::RunWide<CastingData>().files;
    const auto key = std::pair(platform, genre);
    if (const auto found = files.find(key); found != files.end())
        return found->second;
    // Gathered apart and stored only once complete. A result with no usable production is stored
    // too, so its file is not read again and its complaints are not logged twice.
    std::vector<JsonModel::ActorRoleJsonNew> usable;
    for (auto& production : LoadJsonService().LoadJSON_ActorCastingRoles(platform, genre)) {
        // Only an accepted production is moved from, so the log line for a refused one can still
        // read its title, or its uid when it has no titles.
        if (IsUsableProduction(production))
            usable.push_back(std::move(production));
        else
            engine::Log("Casting data: left out a production without five titles, scenarios and names for every "
                        "role, or with an age range that is not two ages: " +
                        (production.titles.empty() ? production.uid : production.titles.front()));
    }
    return files[key] = std::move(usable);
}

std::vector<Ref<ActingProject>> ActorSystem::GetListOfActingProjects(ActorProductionPlatformType platform,
                                                                     int numToReturn)
{
    // Castings exist for film and television only, so other platforms get an empty list.
    if (platform != Platform::Movie && platform != Platform::TV)
        return {};
    // Pointers into the run's stored data rather than copies, so gathering the whole pool stays
    // cheap.
    std::vector<const JsonModel::ActorRoleJsonNew*> productions;
    // The pool spans the genres before it is cut down to the number asked for, so a genre with
    // more productions fills more of it. Soap operas are left out for films.
    for (const ProductionGenreType genre : engine::EnumValues<ProductionGenreType>()) {
        if (platform == Platform::Movie && genre == SoapOpera)
            continue;
        for (const auto& production : ProductionsOf(platform, genre))
            productions.push_back(&production);
    }
    productions = TovrennaUtilities::GetRandomItemsFromLists(numToReturn, std::move(productions));

    const Ref<MainCharacter> player = Player();
    std::vector<Ref<ActingProject>> projects;
    for (const JsonModel::ActorRoleJsonNew* production : productions) {
        const JsonModel::ActorRole& role = SharedRandom().Pick(production->roles);
        const auto gender = ParseOrFirst<GenderType>(role.gender, "Invalid gender type: ");
        const auto roleType = ParseOrFirst<ActorRoleType>(role.type, "Invalid role type: ");
        // The genre is taken from the production's own text, not from the file it was loaded from,
        // and it is this one that sets the budget and the pay.
        const auto genre = ParseOrFirst<ProductionGenreType>(production->genre, "Invalid genre type: ");
        const int fame = PlayerFame();
        // Order matters from here on: fit and popularity are rolled first, they feed the budget,
        // and the budget feeds the compensation.
        const int fit = GenerateFitValueBasedOnRequirements(role, gender, roleType);
        const int popularity = GeneratePopularityOfTheProject();
        const int acting = engine::ToInt(player->CharacterSkillsData()->Acting());
        const int64_t budget = GenerateProjectBudget(genre, platform, popularity, acting, fit, fame);
        const int64_t compensation =
            GenerateCompensationForTheRole(genre, roleType, platform, budget, popularity, acting, fit, fame);
        // One index for title, role name and scenario, so the three entries that belong together
        // in the data stay together.
        const int index = Between(0, 4);
        // The role's stated age is a draw from its range. The fit was judged against the whole
        // range, so a player need not be this exact age.
        const int age = Between(role.ageRange[0], role.ageRange[1]);
        projects.push_back(New<ActingProject>(production->titles[index], role.roleNames[index],
                                              production->scenarios[index], age, gender, roleType, role.roleDescription,
                                              genre, budget, compensation, popularity, fit, platform,
                                              "Icons/UniqueProfession/Actor/Castings/" + production->icon));
    }
    return projects;
}

int ActorSystem::GeneratePopularityOfTheProject()
{
    // 101 equally likely scores, with no regard to genre or player.
    return Between(0, 100);
}

int ActorSystem::GenerateFitValueBasedOnRequirements(const JsonModel::ActorRole& role, GenderType requiredGender,
                                                     ActorRoleType roleType)
{
    // Gender and age each give 40 to 50 points when they match and 1 to 9 when they do not, so
    // both give 80 to 100, one gives 41 to 59, and neither gives 2 to 18. The role factor then
    // applies: 84 points for a Lead make a fit of 63, while 95 for an Ensemble part make 104.5 and
    // are held at 100.
    const Ref<MainCharacter> player = Player();
    const bool genderOk = requiredGender == player->Gender();
    const int genderPoints = genderOk ? Between(40, 50) : Between(1, 9);
    engine::Log(genderOk ? "GENDER IS OK" : "GENDER IS NOT OK");
    const int age = player->Age();
    // The size is checked again because a role may be handed in without having passed
    // IsUsableProduction.
    const bool ageOk = role.ageRange.size() == 2 && age >= role.ageRange[0] && age <= role.ageRange[1];
    const int agePoints = ageOk ? Between(40, 50) : Between(1, 9);
    engine::Log(ageOk ? "AGE IS OK" : "AGE IS NOT OK");
    const float fit = static_cast<float>(genderPoints + agePoints) * RoleFitFactor(roleType);
    return std::clamp(engine::RoundToInt(fit), 0, 100);
}

int64_t ActorSystem::GenerateProjectBudget(ProductionGenreType genre, ActorProductionPlatformType platform,
                                           int projectPopularity, int actingSkill, int playerFitForRole, int playerFame)
{
    const float p = Unit(projectPopularity), a = Unit(actingSkill), f = Unit(playerFitForRole), m = Unit(playerFame);
    float value = RowOf(genre).budgetBase * (platform == Platform::Movie ? 1.3f : 1.0f);
    // Each score lifts the budget on its own, fame the most, at up to 3.5 times. An Action film
    // starts at 1,820,000; with popularity 50, skill 50, fit 80 and no fame it is multiplied by
    // 1.15, 1.4 and 1.62, which gives about 4.75 million before the draws.
    value = value * (0.8f + 0.7f * p) * (0.8f + 1.2f * a) * (0.9f + 0.9f * f) * (1.f + 2.5f * m);
    value *= EngineDraw(0.8f, 1.25f);
    // About one production in twenty is a blockbuster with 10 to 50 times the budget. The size is
    // drawn only when that chance hits.
    if (EngineDraw(0, 1) < 0.05f)
        value *= EngineDraw(10, 50);
    // The limits come last, so they also hold for a blockbuster: no budget is below 200,000 or
    // above 500 million.
    value = std::clamp(value, 200'000.f, 500'000'000.f);
    return engine::ToInt64(value);
}

int64_t ActorSystem::GenerateCompensationForTheRole(ProductionGenreType genre, ActorRoleType roleType,
                                                    ActorProductionPlatformType platform, int64_t budget,
                                                    int projectPopularity, int actingSkill, int playerFitForRole,
                                                    int playerFame)
{
    const float p = Unit(projectPopularity), a = Unit(actingSkill), f = Unit(playerFitForRole), m = Unit(playerFame);
    // The budget counts in millions, held between 0.2 and 10, so a budget above 10 million does
    // not raise the ordinary pay any further.
    const float b = std::clamp(static_cast<float>(budget) / 1'000'000.f, 0.2f, 10.f);
    // For a TV Drama Lead on a 2 million budget, with popularity 50, skill 50, fit 80 and no fame,
    // this is 2 x 1.1 x 1.15 x 1.42 x 0.9 x 80,000, about 258,700. For TV that is the pay of one
    // episode.
    float value = RoleCompensationFactor(roleType) * RowOf(genre).compensationFactor *
                  (platform == Platform::Movie ? 1.2f : 1.0f) * b * (0.9f + 0.4f * p) * (0.8f + 0.7f * a) *
                  (0.7f + 0.9f * f) * (0.9f + 1.6f * m) * 80'000.f;
    value *= EngineDraw(0.85f, 1.2f);
    // A star's bonus: only above a budget of 20 million and a fame of 80, and then one time in
    // ten, is the pay multiplied by 3 to 8. It tests the full budget, not the value capped at 10.
    if (budget > 20'000'000 && playerFame > 80 && EngineDraw(0, 1) < 0.1f)
        value *= EngineDraw(3, 8);
    return engine::ToInt64(engine::RoundHalfToEven(value));
}

bool ActorSystem::CheckIfRequirementsAreMet(const Ref<ActingProject>& project)
{
    // The fit is rolled against, not compared with a limit, so asking twice about the same project
    // may give two answers. A null project fails without a roll.
    return project && Chance().GetRandomChanceBoolOutOf100TargetHigh(project->FitForRole());
}

double ActorSystem::GeneratePerformance(double actingSkill, double athleticism, double looks)
{
    const float noise = EngineDraw(-5, 5);
    const float acting = std::clamp(static_cast<float>(actingSkill), 0.f, 100.f);
    const float body = std::clamp(static_cast<float>(athleticism), 0.f, 100.f);
    const float face = std::clamp(static_cast<float>(looks), 0.f, 100.f);
    // Acting carries 70 percent, body and looks 15 each. Acting 60, athleticism 40 and looks 80
    // give 42 + 6 + 12 = 60, and the noise moves that to between 55 and 65. The result is clamped
    // after the noise, which could otherwise push it past 0 or 100.
    const double result = 0.15 * body + 0.7 * acting + 0.15 * face + noise;
    return std::clamp(result, 0.0, 100.0);
}

int64_t ActorSystem::CalculateAgentCommission(int64_t actorCompensation, float agentPercent)
{
    // The percentage is a whole number such as 10, not a fraction: 10 percent of 250,000 is
    // 25,000.
    return engine::ToInt64(agentPercent / 100.f * static_cast<float>(actorCompensation));
}

int64_t ActorSystem::CalculateProjectRevenue(int64_t budget, int actorPerformance, int actingSkill,
                                             int projectPopularity, int playerFitForRole)
{
    const auto unit = [](int value) { return static_cast<float>(std::clamp(value, 0, 100)); };
    // The weights add up to 1, so q runs from 0 to 1. Skill 60, performance 70, popularity 50 and
    // fit 80 give 15 + 28 + 10 + 12 = 65, a q of 0.65 and a quality of 1.15.
    const float q = (0.25f * unit(actingSkill) + 0.4f * unit(actorPerformance) + 0.2f * unit(projectPopularity) +
                     0.15f * unit(playerFitForRole)) /
                    100.f;
    const float quality = 0.5f + std::clamp(q, 0.f, 1.f);
    // Luck runs from 0.7 to just under 1.6 and is drawn even when the hit below makes no use of
    // it.
    const float luck = 0.7f + 0.9f * static_cast<float>(SharedRandom().NextDouble());
    const double money = static_cast<double>(budget);
    double revenue = 0;
    // Five numbers in a hundred make a hit that earns 10 to 30 times the budget, whatever the
    // quality. Otherwise the takings lie between 0.35 and 2.4 times the budget, so a weak film can
    // lose money.
    if (SharedRandom().Next(0, 100) < 5)
        revenue = (10 + 20 * SharedRandom().NextDouble()) * money;
    else
        revenue = static_cast<double>(quality) * money * luck;
    // The budget must not be negative, as std::clamp needs its lower limit to be no greater than
    // its upper one.
    revenue = std::clamp(revenue, std::trunc(0.2 * money), std::trunc(40 * money));
    return engine::ToInt64(revenue);
}

int ActorSystem::GenerateEpisodeCount(ProductionGenreType genre)
{
    // For genres that come in two lengths: with the given chance the count is drawn from the long
    // range, otherwise from the usual one. Comedy has 18 to 24 episodes three times in ten and 8
    // to 12 the rest of the time.
    const auto longOr = [](double chance, int longFrom, int longTo, int from, int to) {
        return SharedRandom().NextDouble() < chance ? Between(longFrom, longTo) : Between(from, to);
    };
    switch (genre) {
    case ProductionGenreType::Action: return Between(8, 13);
    case Comedy: return longOr(0.3, 18, 24, 8, 12);
    case Drama: return longOr(0.4, 18, 22, 10, 20);
    case Fantasy: return Between(8, 12);
    case Horror: return Between(6, 12);
    case Romance: return Between(10, 16);
    case Thriller: return Between(6, 12);
    case Crime: return longOr(0.5, 18, 24, 8, 12);
    case SciFi:
    case Adventure: return Between(8, 13);
    case Documentary:
    case War: return Between(3, 10);
    case Family: return Between(10, 20);
    case SoapOpera: return Between(40, 60);
    case Childrens: return Between(20, 52);
    case Musical: return Between(3, 10);
    case Historical: return Between(8, 12);
    }
    // Reached only by a genre without a case above, which gets a common short season.
    return Between(8, 12);
}

} // namespace TOVRENNA_FILES::Scripts
