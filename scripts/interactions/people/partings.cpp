// The ends of love. None of them moves money, a house or a child.
#include "scripts/character/services/character_precondition_service.h"
#include "scripts/interactions/people/people_kit.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/relationships/kin.h"

#include <algorithm>
#include <memory>

namespace TOVRENNA_FILES::Scripts {
namespace {

using namespace PeopleKit;
using Kind = RelationshipType;
using Section = RelationshipSectionType;

constexpr const char* RingIcon = Entries::InteractionPropose.IconImg;

// The part that a break-up and a divorce share. Both people get the same marital status, and the
// partner's gender picks which of the two kinds they become: a divorced male spouse is filed as
// ExHusband among the exes. Stats and the relation value are left to the caller.
void Separate(const Person& partner, MaritalStatusType status, Kind man, Kind woman)
{
    Player()->CharacterLoveData()->SetMaritalStatus(status);
    partner->CharacterLoveData()->SetMaritalStatus(status);
    Kin::Relate(partner, partner->IsMale() ? man : woman, Section::Exes);
    // Taken from the player alone; the partner's own conditions are not touched.
    CharacterPreconditionService().RemovePreconditionOfCharacter(Player(), PreconditionRequiredType::Cond_havePartner,
                                                                 false);
}

class InteractionBreakUp : public BaseInteractionWithCharacter, public InteractionGestures {
    static constexpr const CatalogueEntry& Entry = Entries::InteractionBreakUp;

    void ExecuteInteractionWith(const Person& person) override
    {
        // Nothing changes until "Yes". The Ref in the lambda keeps this action alive while the
        // dialog is open, since BreakUp runs on it afterwards.
        Ask(Entry.Title, About(person, "Do you want to break up with {name}?"),
            [self = Ref(this), person] { self->BreakUp(person); });
    }

    void BreakUp(const Person& person)
    {
        Separate(person, MaritalStatusType::Single, Kind::ExBoyfriend, Kind::ExGirlfriend);
        // The partner's unhappiness is drawn last.
        ChangeRelationship(person, -Draw(70, 94));
        // Losses are written with the smaller one first: {Happiness, -10, -14} takes away 10 to
        // 14.
        ChangeStats(Player(),
                    {{Willpower, 1, 2}, {Courage, 1, 2}, {Karma, -1, -2}, {Kindness, 0, -1}, {Happiness, -10, -14}});
        ChangeStats(person, {{Happiness, -10, -14}});
        // Recorded without an outcome, because the other person has no say in a break-up.
        RecordActionWith(person, Entry.Type);
        Write(About(person, "I broke up with {name}. It's all over."), Entry.IconImg);
        // Queued before the scene starts. BreakUp does not show the queue itself, unlike the
        // divorce, which ends with ShowAndLeave.
        QueueOutcome("Broke Up", About(person, "It's over.\n You and {name} broke up."), "");
        PlayCutscene(SceneOf(Entry, StageScenarios::InteractionBreakUp, person, Timed(BodyGestureType::PointAwayHand),
                             Timed(BodyGestureType::ElbowRestHandMove)));
        // Leave would also call CloseOpenViews, right after the cutscene was started; this ending
        // does not.
        RefreshScreen();
        Close();
    }

public:
    void CompleteAndResultInteraction() override {}
};

class InteractionDivorce : public BaseInteractionWithCharacter {
    static constexpr const CatalogueEntry& Entry = Entries::InteractionDivorce;

    void ExecuteInteractionWith(const Person& spouse) override
    {
        Ask(Entry.Title, About(spouse, "Do you want to divorce {name}?"), [spouse] {
            // Any one of three ways leads to a yes: distant and short of Loyalty together, short
            // of Responsibility, or a show of Craziness. Each is a fresh draw made after the
            // player confirms, and the later ones are skipped once one has succeeded. A spouse who
            // feels close can therefore still agree, and asking again can bring another answer.
            const bool agrees = (FeelsDistant(spouse) && Lacks(spouse, Loyalty)) || Lacks(spouse, Responsibility) ||
                                Shows(spouse, Craziness);
            // Recorded for both answers, before either branch changes the marriage.
            RecordActionWith(spouse, Entry.Type, OutcomeOf(agrees));
            agrees ? Divorce(spouse) : StayMarried(spouse);
            // Both branches only queue their popup, so this call is what shows it and ends the
            // action.
            ShowAndLeave();
        });
    }

    static void Divorce(const Person& spouse)
    {
        Separate(spouse, MaritalStatusType::Divorced, Kind::ExHusband, Kind::ExWife);
        // The loss can be as small as 50, where a break-up costs at least 70.
        ChangeRelationship(spouse, -Draw(50, 94));
        ChangeStats(Player(), {{Courage, 1, 2},
                               {Willpower, 1, 2},
                               {Kindness, -1, -2},
                               {Karma, -1, -2},
                               {Integrity, 0, -1},
                               {Happiness, -10, -14}});
        ChangeStats(spouse, {{Happiness, -10, -14}});
        // The line follows the changes to status, relation and stats, so the save that comes with
        // it holds all of them.
        Write(About(spouse, "I divorced with {name}."), Entry.IconImg);
        QueueOutcome("Divorced", About(spouse, "It's done.\n You are now divorced with {name}."), RingIcon);
    }

    static void StayMarried(const Person& spouse)
    {
        // A refusal leaves the marital status and the spouse's stats alone; the player alone pays
        // for having asked.
        ChangeStats(Player(),
                    {{Craziness, 1, 2}, {Happiness, -1, -2}, {Courage, -1, -2}, {Kindness, 0, -1}, {Willpower, 0, -1}});
        Write(About(spouse, "I asked {name} for a divorce but {he} said no."), Entry.IconImg);
        QueueOutcome("Not Divorced", About(spouse, "{name} said no."), RingIcon);
    }

public:
    void CompleteAndResultInteraction() override {}
};

class InteractionForgetAboutMe : public BaseInteractionWithCharacter {
    static constexpr const CatalogueEntry& Entry = Entries::InteractionForgetAboutMe;

    void ExecuteInteractionWith(const Person& ex) override
    {
        Ask(Entry.Title, About(ex, "Do you want to ask {name} to forget about you?"), [ex] {
            // One success is enough for the ex to accept, and Craziness is drawn only if the ex
            // does not feel distant. The plea is heard when both draws fail.
            if (FeelsDistant(ex) || Lacks(ex, Craziness))
                PartByConsent(ex);
            else
                HearPlea(ex);
        });
    }

    // What the two answers to the ex's plea share: the story line that the answer sets, and its icon.
    struct Plea {
        // Empty until the player answers the plea; Insist or Relent fills it just before writing
        // it to the story.
        std::string resultMessageTextLog;
        std::string iconPath;
    };
    using PleaCall = std::shared_ptr<Plea>;

    static void HearPlea(const Person& ex)
    {
        // Both button actions hold this pointer, so the plea outlives HearPlea and is still there
        // when one of them is pressed.
        const auto plea = std::make_shared<Plea>(Plea{.iconPath = Entry.IconImg});
        Choose("Please Stay", About(ex, "{name} asks you to be around."),
               {"Forget Me", [ex, plea] { Insist(ex, plea); }}, {"Do nothing", [ex, plea] { Relent(ex, plea); }});
    }

    // An ex who shares the player's workplace goes back to being a colleague.
    static void PartByConsent(const Person& ex)
    {
        const auto& occupation = *Player()->CharacterOccupationData();
        const auto isAmong = [&](const CharacterList& people) {
            // People are matched by first and last name together, not by being the same object.
            return std::ranges::any_of(people, [&](const Person& one) {
                return one->FirstName() == ex->FirstName() && one->LastName() == ex->LastName();
            });
        };
        // Coworkers are looked through before management, so someone found in both lists becomes a
        // coworker.
        if (isAmong(occupation.ClassmateOrCoworkerCharacters()))
            Forget(ex, Kind::Coworker, Section::Coworkers);
        else if (isAmong(occupation.FacultyOrManagementCharacters()))
            Forget(ex, Kind::Manager, Section::Management);
        else
            Forget(ex, Kind::Other, Section::Other);

        Write(About(ex, "We didn't want to know each other with {name} any longer."), Entry.IconImg);
        QueueOutcome("Ok bye", About(ex, "You didn't want to know each other with {name} any longer."), RingIcon);
        ShowAndLeave();
    }

    // The screens are refreshed and closed before the story takes the line.
    static void Insist(const Person& ex, const PleaCall& plea)
    {
        // The workplace is not looked at here: an ex who is sent away against their wish ends as
        // Other.
        Forget(ex, Kind::Other, Section::Other);
        RefreshScreen();
        CloseOpenViews();
        plea->resultMessageTextLog = About(ex, "We don't want to know each other with {name} any longer.");
        Write(plea->resultMessageTextLog, plea->iconPath);
        Close();
    }

    static void Relent(const Person& ex, const PleaCall& plea)
    {
        // The ex stays an ex, since no kind or section is changed. They lose 3 or 4 of both
        // relation and happiness, and the bar that Affect returns is not used.
        Affect(ex, {-3, -4}, {-3, -4});
        ChangeStats(Player(), {{Happiness, -1, -2}, {Kindness, 1, 2}, {Willpower, -1, -2}, {Craziness, 0, 1}});
        plea->resultMessageTextLog = About(ex, "I asked {name} to forget about me, but {name} asked me to be around.");
        Write(plea->resultMessageTextLog, plea->iconPath);
        Close();
    }

    static void Forget(const Person& ex, Kind kind, Section section)
    {
        // Shared by the parting by consent and the insisted one, which differ only in the kind and
        // section they pass. The costs below are the same for both.
        Kin::Relate(ex, kind, section);
        Affect(ex, {-5, -9}, {-3, -6});
        ChangeStats(Player(), {{Happiness, 1, 2}, {Willpower, 1, 2}, {Kindness, -1, -2}, {Karma, 0, -1}});
        // The Return history goes with the ex's place in the people list, and only then.
        if (Kin::IsOutsider(ex))
            return;
        Player()->CharacterRelationshipsData()->RemoveFromRelationshipsList(ex);
        // The history is cleared only while a game manager exists; the ex has left the list either
        // way.
        if (GameManager::Instance())
            GameManager::ClearUIViewsToShowFromReturnBtn();
    }

public:
    void CompleteAndResultInteraction() override {}
};

const InteractionRows rows(InteractionMenu::Person,
                           {{InteractionType::NPC_BreakUp, Start<InteractionBreakUp>},
                            {InteractionType::NPC_Divorce, Start<InteractionDivorce>},
                            {InteractionType::NPC_ForgetAboutMe, Start<InteractionForgetAboutMe>}});

} // namespace
} // namespace TOVRENNA_FILES::Scripts
