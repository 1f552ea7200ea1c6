// From a first kiss to a wedding and a shared home.
#include "engine/core/log.h"
#include "scripts/character/services/character_love_data_service.h"
#include "scripts/character/services/character_precondition_service.h"
#include "scripts/foundation/content/general_texts_data.h"
#include "scripts/interactions/people/people_kit.h"
#include "scripts/property/house/house_service.h"
#include "scripts/relationships/kin.h"

#include "scripts/character/life/lines_of_life.h"
namespace TOVRENNA_FILES::Scripts {
namespace {

using namespace PeopleKit;
using Body = BodyGestureType;
using Kind = RelationshipType;

void Commit(const Person& partner, MaritalStatusType status, Kind man, Kind woman)
{
    Player()->CharacterLoveData()->SetMaritalStatus(status);
    partner->CharacterLoveData()->SetMaritalStatus(status);
    Kin::Relate(partner, partner->IsMale() ? man : woman, RelationshipSectionType::Love);
}

class InteractionKiss : public BaseInteractionWithCharacter, public InteractionGestures {
    using Lines = GeneralTextsData::Data::ActInteraction_Kiss;
    static constexpr const CatalogueEntry& Entry = Entries::InteractionKiss;

    void ExecuteInteractionWith(const Person& person) override
    {
        // Romance across the age rules (an adult and a minor, or two minors more than two years apart) is closed by
        // the game's age rule, over anything a kiss would do. The dispatcher's age gate has already told the player so
        // ("Age 18 Required"); a caller that comes past it is turned away here without a word.
        if (!AgeRules::CanDate(Player(), person) || RefusesAsStraight(person, "kiss you") ||
            RefusesAsTaken(person, "kiss you") ||
            Declines(person, Texts::InteractionKiss::KissDeclinedTexts, Entry.IconImg))
            return;

        // The scene opens first, and the rest is settled at once while it plays. The young are only told of it: no
        // scene and no rating. A kiss close-up and a "Pleasure" bar between two minors would be suggestive, which the
        // game's age rule rules out below 18 whatever the kiss would show; so their result is shown at once, as there
        // is no cutscene to bring it up as it closes.
        const bool isStaged = AgeRules::AreBothAdults(Player(), person);
        if (isStaged)
            PlayCutscene(SceneOf(Entry, StageScenarios::InteractionKiss, person, Timed(Body::KissQuickWithoutHug),
                                 Timed(Body::KissQuickWithHug)));

        // Both answers are worded, and every amount drawn, before the kiss is known to be welcome.
        const std::string successTitle(LinesOfLife::Draw(Lines::Kiss_SuccessTitles));
        const std::string successText = ProcessReadyTextWithRelationshipTypeAndName(
            person->RelationType(), person, LinesOfLife::Draw(Lines::Kiss_SuccessTexts));
        const std::string failTitle(LinesOfLife::Draw(Lines::Kiss_FailTitles));
        const std::string failText = ProcessReadyTextWithRelationshipTypeAndName(
            person->RelationType(), person, LinesOfLife::Draw(Lines::Kiss_FailTexts));
        const bool isWelcome = Kiss(person);
        const std::string& title = isWelcome ? successTitle : failTitle;
        const std::string& text = isWelcome ? successText : failText;

        if (!isStaged) {
            QueueOutcome(title, text, Entry.IconImg, {}, Entry.Type);
            Write(text, Entry.IconImg);
            return ShowQueuedPopup();
        }
        const double pleasure = Draw(1, 99);
        QueueOutcome(title, text, Entry.IconImg, {{"Pleasure", pleasure}}, Entry.Type);
        Write(text, Entry.IconImg);
    }

    static bool Kiss(const Person& person)
    {
        const int closeness = Draw(10, 14);
        const int joy = Draw(1, 4);
        const int vigour = Draw(1, 4);
        Draw(1, 4); // drawn, and used for nothing
        const int happiness = Draw(2, 4);
        const int kindness = Draw(1, 2);
        const int loyalty = Draw(1, 2);
        const int courage = Draw(1, 2);
        const bool isWelcome = Shows(Player(), Athleticism) || Shows(Player(), Looks) || Draw(0, 1) == 1;
        CharacterStatsData& own = *Player()->CharacterStatsData();
        CharacterStatsData& theirs = *person->CharacterStatsData();
        if (isWelcome) {
            ChangeRelationship(person, closeness);
            theirs.IncreaseHappiness(joy);
            theirs.IncreaseHealth(vigour);
            own.IncreaseHappiness(happiness);
            own.IncreaseKindness(kindness);
            own.IncreaseLoyalty(loyalty);
            own.IncreaseCourage(courage);
        } else {
            ChangeRelationship(person, -closeness);
            theirs.IncreaseHappiness(-joy);
            own.IncreaseCraziness(Draw(0, 1));
            own.IncreaseHappiness(-happiness);
            own.IncreaseCourage(-courage);
            own.IncreaseKindness(-kindness);
        }
        RecordActionWith(person, Entry.Type, OutcomeOf(isWelcome));
        return isWelcome;
    }

public:
    void CompleteAndResultInteraction() override {}
};

class InteractionDate : public BaseInteractionWithCharacter {
    static constexpr const CatalogueEntry& Entry = Entries::InteractionDate;

    void ExecuteInteractionWith(const Person& person) override
    {
        // Closed across the age rules, as a kiss is: the dispatcher's age gate has told the player, and a caller past
        // it is turned away without a word.
        if (!AgeRules::CanDate(Player(), person) || RefusesAsStraight(person, "date with you"))
            return;
        if (person->RelationType() == Kind::Friend && Lacks(person, Craziness))
            return Rebuff(person, "We Are Friends",
                          "{name} doesn't want to date with you, because you are just friends and nothing more.");
        if (IsAttached(person) && Lacks(person, Craziness))
            return RebuffAsTaken(person, "date with you");
        if (!Declines(person, Texts::InteractionDate::DateDeclinedTexts, Entry.IconImg))
            Ask("Date", About(person, "Do you want to start dating with {name}?"), [person] { AskOut(person); });
    }

    static void AskOut(const Person& person)
    {
        const int standard = LooksWantedBy(person);
        if (Player()->CharacterStatsData()->Looks() < standard)
            FallShort(person, standard);
        else if ((FeelsClose(person) && Shows(person, Loyalty)) || Shows(Player(), Athleticism) ||
                 Shows(person, Craziness))
            BeginDating(person);
        else
            GetTurnedDown(person);
        ShowAndLeave();
    }

    // Drawn once for each person.
    static int LooksWantedBy(const Person& person)
    {
        auto& love = *person->CharacterLoveData();
        if (love.RequiredPartnerLooksValue() == 0)
            love.SetRequiredPartnerLooksValue(
                static_cast<int>(ProbabilityAndRandomizerService().GetRandomizedStat(false)));
        return love.RequiredPartnerLooksValue();
    }

    static void FallShort(const Person& person, int standard)
    {
        const std::string reason =
            fmt::format("because {{he}} wants to be dating someone that has looks above {}%.", standard);
        Write(About(person, "{name} didn't want to date me, " + reason));
        QueueOutcome("Not What I Want", About(person, "{name} doesn't want to date you, " + reason), "");
    }

    // Besides the joy of starting to date, the player grows a little kinder, braver, luckier and more ambitious.
    // The start comes before the record, since across the age rule it starts nothing and so records nothing.
    static void BeginDating(const Person& person)
    {
        if (!CharacterLoveDataService().Character_StartDating(Player(), person, true))
            return;
        RecordActionWith(person, Entry.Type);
        CharacterLoveDataService().ShowPartnerBreakUpPopupIfCharacterCheatsWith(person);
        ChangeStats(Player(), {{Happiness, 2, 4}, {Kindness, 1, 2}, {Courage, 1, 2}, {Karma, 0, 1}, {Ambition, 0, 1}});
        Write(About(person, "I started dating with {name}."), Entry.IconImg);
        QueueOutcome("New Love!", About(person, "You are now dating with {name}."), Entry.IconImg);
    }

    static void GetTurnedDown(const Person& person)
    {
        Affect(person, {-3, -4}, {-3, -4});
        ChangeStats(Player(),
                    {{Craziness, 1, 2}, {Happiness, -3, -4}, {Courage, -1, -2}, {Kindness, 0, -1}, {Willpower, 0, -1}});
        RecordActionWith(person, Entry.Type, Outcome::Fail);
        Write(About(person, "{name} didn't want to date me."));
        QueueOutcome("Not Sure", About(person, "{name} doesn't want to date you."), "");
    }

public:
    void CompleteAndResultInteraction() override {}
};

class InteractionPropose : public BaseInteractionWithCharacter, public InteractionGestures {
    static constexpr const CatalogueEntry& Entry = Entries::InteractionPropose;

    void ExecuteInteractionWith(const Person& person) override
    {
        // An engagement, a marriage and a shared home are for two adults, by the game's age rule: the menus open
        // them at 18 for both (the dispatcher's age gate says "Age 18 Required"), and a caller past the gate is
        // turned away here without a word. So too below.
        if (!AgeRules::AreBothAdults(Player(), person))
            return;
        engine::Log(fmt::format("{} {}", person->CharacterLoveData()->YearsTogether(),
                                Player()->CharacterLoveData()->YearsTogether()));
        // Both are decided as the question opens; the relation is drawn only for a couple of a year or more.
        const bool isLessThanYearTogether = person->CharacterLoveData()->YearsTogether() < 1;
        const bool isNotGoodRelationship = !isLessThanYearTogether && FeelsDistant(person);
        if (isLessThanYearTogether)
            AskInVain(person, "You've been less than a year together.", "It's too early",
                      "You are rushing things. Let's wait some time.");
        else if (isNotGoodRelationship)
            AskInVain(person, "Your relationship is not that great.", "Not yet", "I need to get to know you more.");
        else
            Ask(Entry.Title, About(person, "Do you want to propose to {name}?"),
                [self = Ref(this), person] { self->Propose(person); });
    }

    static void AskInVain(const Person& person, const std::string& warning, const char* title, const char* reply)
    {
        Ask(Entry.Title, About(person, warning + " Do you still want to propose to {name}?"), [title, reply] {
            QueueOutcome(title, reply, Entry.IconImg);
            ShowAndLeave();
        });
    }

    void Propose(const Person& person)
    {
        if (!(Shows(Player(), Looks) || Shows(Player(), Athleticism) || Shows(person, Loyalty)))
            return GetTurnedDown(person);

        Commit(person, MaritalStatusType::Engaged, Kind::Fiance, Kind::Fiancee);
        Affect(person, {10, 14}, {10, 14});
        ChangeStats(Player(), {{Happiness, 10, 15}, {Loyalty, 2, 4}, {Kindness, 1, 2}, {Courage, 1, 2}});
        RecordActionWith(person, Entry.Type);
        Write(About(person, "I proposed to {name} and we are engaged now."), Entry.IconImg);
        QueueOutcome("Engaged", About(person, "Happy together!\n You are now engaged with {name}."), Entry.IconImg);
        PlayCutscene(
            SceneOf(Entry, StageScenarios::InteractionKiss, person, Timed(Body::Propose), Timed(Body::Surprised)));
        Leave();
    }

    static void GetTurnedDown(const Person& person)
    {
        ChangeStats(Player(), {{Happiness, -3, -5}, {Courage, -1, -2}, {Craziness, 1, 2}, {Kindness, 0, -1}});
        RecordActionWith(person, Entry.Type, Outcome::Fail);
        Write(About(person, "I proposed to {name} but {he} said no."), Entry.IconImg);
        QueueOutcome("Not Engaged", About(person, "{name} said no."), Entry.IconImg);
        // Shown at once. A refusal plays no scene that would bring the queued answer up as it closes, so left in the
        // queue the "no" would wait for whatever popup is served next and reach the player with some later action:
        // a plain fault, mended.
        ShowAndLeave();
    }

public:
    void CompleteAndResultInteraction() override {}
};

class InteractionAskToMarry : public BaseInteractionWithCharacter {
    static constexpr const CatalogueEntry& Entry = Entries::InteractionGetMarried;

    void ExecuteInteractionWith(const Person& person) override
    {
        // For two adults only, by the age rule, as the proposal is.
        if (AgeRules::AreBothAdults(Player(), person) &&
            !Declines(person, Texts::InteractionGetMarried::GetMarriedDeclinedTexts, Entry.IconImg))
            Ask(Entry.Title, About(person, "Do you want to marry {name}?"), [person] { Marry(person); });
    }

    static void Marry(const Person& person)
    {
        RecordActionWith(person, Entry.Type);
        person->CharacterRelationshipsData()->SetPreviousRelationType(person->RelationType());
        Commit(person, MaritalStatusType::Married, Kind::Husband, Kind::Wife);
        Affect(person, {15, 24}, {15, 24});
        ChangeStats(Player(), {{Happiness, 15, 24}});
        CharacterPreconditionService().AddPreconditionOfCharacter(Player(), PreconditionRequiredType::Cond_havePartner,
                                                                  false);
        Write(About(person, "I got married to {name}."), Entry.IconImg);
        QueueOutcome("Got Married!", About(person, "Congratulations!\n You are now married to {name}."), Entry.IconImg);
        ShowAndLeave();
        CheckAchievements();
    }

public:
    void CompleteAndResultInteraction() override {}
};

class InteractionAskToMoveInTogether : public BaseInteractionWithCharacter {
    static constexpr const CatalogueEntry& Entry = Entries::InteractionAskToMoveIn;

    void ExecuteInteractionWith(const Person& person) override
    {
        // For two adults only, by the age rule, as the proposal is.
        if (!AgeRules::AreBothAdults(Player(), person))
            return;
        if (Player()->CharacterPersonalData()->CurrentlyLivesAtHouseNumber() == HouseService::Homeless)
            return Refuse("No House", "You are homeless.", "Icons/QuestionIcons/171-exclamation-2");
        Ask(Entry.Title, About(person, "Do you want to move in together with {name} at your current home?"),
            [person] { FeelsClose(person) ? MoveIn(person) : StayApart(person); });
    }

    static void MoveIn(const Person& person)
    {
        Affect(person, {10, 14}, {10, 14});
        ChangeStats(Player(), {{Happiness, 10, 14}});
        RecordActionWith(person, Entry.Type);

        const auto& host = *Player()->CharacterPersonalData();
        auto& guest = *person->CharacterPersonalData();
        guest.SetCurrentlyLivesAtHouseNumber(host.CurrentlyLivesAtHouseNumber());
        guest.SetCurrentlyLivesAtHouseTypeSceneName(host.CurrentlyLivesAtHouseTypeSceneName());
        person->CharacterParentsData()->SetIsMovedOutFromParentsHouse(true);
        person->CharacterLoveData()->SetHasMovedInWithMainCharacter(true);

        Write(About(person, "I am now living together with {name}."), Entry.IconImg);
        Tell("Living together", About(person, "You are now living together with {name}."), Leave);
    }

    static void StayApart(const Person& person)
    {
        RecordActionWith(person, Entry.Type, Outcome::Fail);
        ChangeStats(person, {{Happiness, -3, -4}});
        ChangeStats(Player(), {{Happiness, -3, -4}});
        Write(About(person, "{name} didn't want to move in with me."));
        Tell("Not Now", About(person, "{name} doesn't want to move in with you."), Leave);
    }

public:
    void CompleteAndResultInteraction() override {}
};

class InteractionAskToMoveOut : public BaseInteractionWithCharacter {
    static constexpr const CatalogueEntry& Entry = Entries::InteractionAskMoveOut;

    void ExecuteInteractionWith(const Person& person) override
    {
        if (!AgeRules::IsAdult(person))
            return Refuse(About(person, "{name} is Too Young"), "Age 18+ required");
        Ask(Entry.Title, About(person, "Do you want to ask {name} to move out from your house?"), [person] {
            const bool agrees = (FeelsDistant(person) && Lacks(person, Loyalty)) || Shows(person, Craziness);
            agrees ? MoveOut(person) : Stay(person);
        });
    }

    static void MoveOut(const Person& person)
    {
        Affect(person, {-10, -14}, {-10, -14});
        RecordActionWith(person, Entry.Type);
        person->CharacterPersonalData()->SetCurrentlyLivesAtHouseNumber(0);
        person->CharacterPersonalData()->SetCurrentlyLivesAtHouseTypeSceneName("");
        Write(About(person, "I asked {name} to move out and {he} agreed."), Entry.IconImg);
        Tell("Ok fine", About(person, "You asked {name} to move out and {he} agreed."), Leave);
    }

    static void Stay(const Person& person)
    {
        Affect(person, {-3, -4}, {-3, -4});
        RecordActionWith(person, Entry.Type, Outcome::Fail);
        Write(About(person, "{name} didn't want to move out."));
        Tell("Please Don't Do It", About(person, "{name} doesn't want to move out."), Leave);
    }

public:
    void CompleteAndResultInteraction() override {}
};

using enum InteractionType;

const InteractionRows rows(InteractionMenu::Person, {{NPC_Kiss, Start<InteractionKiss>},
                                                     {NPC_StartDating, Start<InteractionDate>},
                                                     {NPC_Propose, Start<InteractionPropose>},
                                                     {NPC_GetMarried, Start<InteractionAskToMarry>},
                                                     {NPC_AskToMoveIn, Start<InteractionAskToMoveInTogether>},
                                                     {NPC_AskToMoveOut, Start<InteractionAskToMoveOut>}});

} // namespace
} // namespace TOVRENNA_FILES::Scripts
