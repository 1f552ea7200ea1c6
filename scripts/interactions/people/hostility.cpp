// Threats, insults and fights.
#include "scripts/character/services/character_stats_data_service.h"
#include "scripts/interactions/people/people_kit.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/occupation/records/current_occupation_data.h"
#include "scripts/popups/life_events/fight_scenario.h"
#include "scripts/popups/life_events/relationship_over_popup_data_service.h"
#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/relationships/kin.h"

#include "scripts/character/life/lines_of_life.h"
#include <algorithm>

namespace TOVRENNA_FILES::Scripts {
namespace {

using namespace PeopleKit;
using Body = BodyGestureType;

struct Wording {
    const engine::TextTable& titles;
    const engine::TextTable& texts;
};

// The fight challenge with this opponent, shown at once.
void StartFightWith(const Person& opponent)
{
    FightScenario().ShowPopupDataFight(opponent);
    MainPopupController().SetupControllerAndSpawnView();
}

// Meanness costs the same whether it works or not, but the unkind on both sides tend to enjoy it. Every amount is
// drawn before the outcome is decided.
void Offend(const CatalogueEntry& entry, const Person& person, const std::function<bool()>& decide, Wording success,
            Wording failure)
{
    const auto stir = [](const Person& whom, int amount) {
        CharacterStatsDataService().ChangeStatAccordingToCharacterOtherStatsAndSeeIfItWasPositive(whom, Happiness,
                                                                                                  amount);
    };
    const int estrangement = Steps::Draw(10, 14);
    const int theirMood = Steps::Draw(5, 9);
    const int unkindness = Steps::Draw(1, 2);
    const int ownMood = Steps::Draw(1, 3);
    const int craziness = Steps::Draw(1, 3);
    const int karma = Steps::Draw(1, 2);
    const int integrity = Steps::Draw(0, 1);
    const bool isSuccess = decide();
    const Wording& wording = isSuccess ? success : failure;

    Steps::RecordActionWith(person, entry.Type, isSuccess ? Outcome::Success : Outcome::Fail);
    stir(Player(), ownMood);
    stir(person, theirMood);
    CharacterStatsData& stats = *Player()->CharacterStatsData();
    stats.Increase(Craziness, craziness);
    stats.Increase(Karma, -karma);
    stats.Increase(Integrity, -integrity);
    stats.Increase(Kindness, -unkindness);
    Steps::Finish({.title = LinesOfLife::Draw(wording.titles),
                   .text = LinesOfLife::Draw(wording.texts),
                   .icon = entry.IconImg,
                   .about = person,
                   .bars = {Steps::ChangeRelationship(person, -estrangement)}});
}

class InteractionBeAggressive : public BaseInteractionWithCharacter, public InteractionGestures {
    using Lines = Texts::InteractionBeAggressive;
    static constexpr const CatalogueEntry& Entry = Entries::InteractionBeAggressive;

    void ExecuteInteractionWith(const Person& character) override
    {
        _characterInUse = character;
        PlayCutscene(SceneOf(Entry, StageScenarios::InteractionKiss, _characterInUse, Timed(Body::AggressiveGesture),
                             Timed(Body::Crying)));
    }

    void CompleteAndResultInteraction() override
    {
        Offend(Entry, _characterInUse,
               [target = _characterInUse] { return Lacks(target, Courage) || Lacks(target, Craziness); },
               {Lines::BeAggressiveSuccessTitles, Lines::BeAggressiveSuccessTexts},
               {Lines::BeAggressiveFailTitles, Lines::BeAggressiveFailTexts});
    }

    Person _characterInUse;
};

class InteractionInsult : public BaseInteractionWithCharacter, public InteractionGestures {
    using Lines = Texts::InteractionInsult;
    static constexpr const CatalogueEntry& Entry = Entries::InteractionInsult;
    static constexpr int AgeOfConsequences = 12;

    void ExecuteInteractionWith(const Person& character) override
    {
        _characterInUse = character;
        PlayCutscene(SceneOf(Entry, StageScenarios::InteractionGeneralTwoCharactersFacingSides, _characterInUse,
                             Timed(Body::Insult), Timed(Body::Crying)));
    }

    void CompleteAndResultInteraction() override
    {
        const Wording wording{Lines::InsultFeatureTitles, Lines::InsultTexts};
        Offend(
            Entry, _characterInUse, [] { return true; }, wording, wording);
        if (std::min(Player()->Age(), _characterInUse->Age()) >= AgeOfConsequences)
            Retaliate();
    }

    void Retaliate()
    {
        const bool isFighter = Shows(_characterInUse, Courage) || Shows(_characterInUse, Craziness) ||
                               Shows(_characterInUse, Athleticism) || Shows(_characterInUse, Ambition) ||
                               Lacks(_characterInUse, Kindness);
        const bool isRoused =
            (isFighter || Shows(_characterInUse, Integrity) || Shows(_characterInUse, Kindness)) && Draw(0, 9) <= 6;
        if (isRoused && isFighter)
            Threaten("You will pay for it", "challenged you for a fight!", "challenged me for a fight",
                     [opponent = _characterInUse] { ExecuteNextAction_StartFight(opponent); });
        else if (isRoused)
            Threaten("Enough Is Enough", "said that there will be consequences!",
                     "told me that there will be consequences",
                     [offended = _characterInUse] { ExecuteNextAction_RelationshipOver(offended); });
        else if (_characterInUse->RelationType() == RelationshipType::Boss)
            GetFired(_characterInUse);
    }

    // The relation and name are set off by commas on both sides ("Your mother, Mary, challenged you"), the slip of the
    // shown text that Kin::Mention puts right.
    void Threaten(std::string title, std::string_view threat, std::string_view story, Action consequence) const
    {
        const std::string who = Kin::Mention(_characterInUse);
        QueueResult({.title = std::move(title),
                     .text = fmt::format("Your {} {}", who, threat),
                     // "My friend told me that there will be consequences, because I insulted them."
                     .story = fmt::format("My {} {}, because I insulted them.", who, story),
                     .icon = "Icons/QuestionIcons/007-angry-2",
                     .onClosed = std::move(consequence)});
    }

    static void ExecuteNextAction_StartFight(const Person& opponent) { StartFightWith(opponent); }

    // Only a friend can walk out of the player's life; from anyone else it is an empty threat. Ending a "friendship"
    // with a parent, a child or a partner would unfriend them and strike them from the player's people, data lost by
    // a plain fault, so the threat of anyone but a friend is mended to change nothing.
    static void ExecuteNextAction_RelationshipOver(const Person& offended)
    {
        if (offended->RelationType() == RelationshipType::Friend)
            RelationshipOverPopupDataService().LoadPopupData_FriendshipOver(offended, "you are bad person.");
    }

    // The boss fires the player from the job they run: one of the part-time jobs, or else the full-time one. Firing
    // always from the full-time job would end a job a part-time boss has no say in, and without any job the notice
    // would read "as  at ." over nothing lost: both plain faults, mended, so a player with no job is not fired.
    static void GetFired(const Person& boss)
    {
        const auto& occupation = *Player()->CharacterOccupationData();
        const auto runsIt = [&](const Ref<PartTimeJobData>& job) {
            return job->IsActive() &&
                   std::ranges::find(job->ManagementCharacters(), boss) != job->ManagementCharacters().end();
        };
        const auto partTime = std::ranges::find_if(occupation.PartTimeJobs(), runsIt);
        const bool isPartTime = partTime != occupation.PartTimeJobs().end();
        if (!isPartTime && !occupation.IsFullTimeJobActive())
            return;

        const std::string title = isPartTime ? (*partTime)->OccupationPartTimeTitle() : occupation.OccupationTitle();
        const std::string place =
            isPartTime ? (*partTime)->OccupationPartTimePlaceName() : occupation.OccupationPlaceName();
        PopupAnswer ok{.label = "Ok", .stats = {-15, 0, 0, 0, 0}};
        if (isPartTime)
            ok.run = [title] {
                OccupationDataService().RemoveJob_PartTime(Player(), title, ReasonRemoveJobType::Fired);
            };
        const auto popup = LifeEventKit::Announce(
            {.type = PopupType::JobFired,
             .scene = ActivityInteractionSceneType::JobFired,
             .theme = "Job",
             .title = "You're Fired",
             .text = fmt::format(
                 "You have been fired from your position as {} at {}. \n \n Reason: Insulting your boss", title, place),
             .icon = "Icons/QuestionIcons/171-exclamation-2"},
            {std::move(ok)});
        popup->SetPriorityLevelType(PopupPriorityLevelType::High);
        if (!isPartTime)
            popup->SetHappenedActivities({ActionType::Act_looseJob});
    }

    Person _characterInUse;
};

class InteractionFight : public BaseInteractionWithCharacter {
    void ExecuteInteractionWith(const Person& person) override
    {
        Ask("Fight", About(person, "Do you want to fight with {name}?"), [person] { Challenge(person); });
    }

    // Whoever has run away once will not fight until the player's next birthday.
    static void Challenge(const Person& person)
    {
        if (Player()->CharacterActionsDoneData()->CheckSpecificActionDone(
                InteractionType::NPC_Fight, Outcome::FightDenied, person->IdentityString(), Player()->Age())) {
            // The second refusal is saved at once, before it is told.
            RecordActionWith(person, InteractionType::NPC_Fight, Outcome::FightDenied);
            CharacterService().SaveMainCharacterDataToFile();
            TellRefusal("Are you even listening?!",
                        "I told you before that I don't want to fight with you! \nWTF is wrong with you!?");
        } else if (Lacks(person, Courage)) {
            RecordActionWith(person, InteractionType::NPC_Fight, Outcome::FightDenied);
            TellRefusal("Coward", About(person, "{name} didn't want to fight with you, and just ran away."));
        } else {
            StartFightWith(person);
        }
    }

    static void TellRefusal(std::string title, std::string text)
    {
        SupportPopup::Create(PopupType::SimplePopup, "Icons/QuestionIcons/030-crying-8", std::move(title),
                             std::move(text))
            ->Show();
    }

public:
    void CompleteAndResultInteraction() override {}
};

const InteractionRows rows(InteractionMenu::Person,
                           {{InteractionType::NPC_BeAggressive, Start<InteractionBeAggressive>},
                            {InteractionType::NPC_Insult, Start<InteractionInsult>},
                            {InteractionType::NPC_Fight, Start<InteractionFight>}});

} // namespace
} // namespace TOVRENNA_FILES::Scripts
