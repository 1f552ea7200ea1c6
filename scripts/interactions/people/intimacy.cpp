/*
 * Stages two actions between the player and another adult: a night together and a talk about birth
 * control. A night started from the menu passes refusals and a willingness draw, then a cutscene
 * whose buttons open the mini-game, and the end of that game calls ExecuteInteraction_HaveSex,
 * which applies the results. An offer made by the other person goes straight to the cutscene. The
 * two actions meet in the partner's birth control flag, which the talk sets and the conception
 * test reads. Stats, relation and flags are changed before the story line is written, because
 * writing it saves the life.
 */
#include "scripts/interactions/people/intimacy.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "scripts/character/life/lines_of_life.h"
#include "scripts/character/services/character_precondition_service.h"
#include "scripts/foundation/content/general_texts_data.h"
#include "scripts/foundation/parse_character_relationship_type_service.h"
#include "scripts/foundation/pronoun_service.h"
#include "scripts/interactions/interactions_service.h"
#include "scripts/interactions/people/people_kit.h"
#include "scripts/minigames/intimacy/sex_mini_game.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/popups/life_events/health_popup_data_service.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/relationships/kin.h"

namespace TOVRENNA_FILES::Scripts {

using namespace PeopleKit;

namespace {

using Condition = PreconditionRequiredType;

constexpr const CatalogueEntry& HaveSex = Entries::InteractionHaveSex;
// The limit is inclusive: at 44 conception is still possible, at 45 it is not.
constexpr int LastFertileAge = 44;

// Only a female partner's birth control counts.
bool CanConceiveWith(const Person& lover)
{
    // With this case gone, the woman of the pair is the lover if female and otherwise the player,
    // which the next line relies on.
    if (lover->Gender() == Player()->Gender())
        return false;
    const auto& woman = *(lover->IsFemale() ? lover : Person(Player()))->CharacterPersonalData();
    // A female lover of 44 who is neither pregnant nor on birth control passes; at 45, or with
    // either flag set, she does not. When the player is the woman, only her age and pregnancy are
    // looked at.
    return woman.Age() <= LastFertileAge && !woman.IsPregnant() && !(lover->IsFemale() && woman.IsOnBirthControl());
}

bool TryForBaby(const Person& lover)
{
    HealthPopupDataService health;
    // All three must succeed, and the first failure stops the rest. Even when both partners'
    // Fertility shows, a drawn 2 fails while 0 or 1 passes.
    const bool isConceived = Shows(Player(), Fertility) && Shows(lover, Fertility) && Steps::Draw(0, 2) <= 1;
    if (isConceived)
        engine::Log("conceived baby");
    // CanConceiveWith has already ruled out two people of the same gender, so a lover who is not
    // female means that the player is the one pregnant.
    if (isConceived && lover->IsFemale())
        health.EnqueuePopupData_PregnantOtherCharacter(lover);
    else if (isConceived)
        health.EnqueuePopupData_PregnantMainCharacter(lover);
    // The attempt is recorded whether or not it worked; only the outcome differs.
    Steps::RecordActionWith(lover, InteractionType::NPC_MakeBaby, OutcomeOf(isConceived));
    return isConceived;
}

class InteractionBirthControl : public BaseInteractionWithCharacter {
    static constexpr const CatalogueEntry& Entry = Entries::InteractionBirthControl;

    void ExecuteInteractionWith(const Person& partner) override
    {
        // Birth control belongs with intimacy, which the game's age rule keeps to two adults: the dispatcher's age
        // gate refuses it below 18 on either side with its notice, and a caller past the gate is turned away here.
        if (!AgeRules::AreBothAdults(Player(), partner))
            return;
        // Pregnancy is tested before the flag, so during one neither request can be made and the
        // flag stays as it was.
        if (partner->CharacterPersonalData()->IsPregnant())
            Tell("You don't need to worry",
                 About(partner, "{name} is pregnant right now, so {he} won't need to go on birth control."), Leave);
        else if (partner->CharacterPersonalData()->IsOnBirthControl())
            Ask(Entry.Title, About(partner, "Do you want {name} to stop being on birth control?"),
                [partner] { AskToStop(partner); });
        else
            Ask(Entry.Title, About(partner, "Do you want to discuss birth control options with {name}?"),
                [partner] { AskToStart(partner); });
    }

    static bool Agrees(const Person& partner)
    {
        // The even chance comes first and closeness is drawn only if it succeeds, so a very close
        // partner still refuses about half the time.
        return ProbabilityAndRandomizerService().GetRandom5050Chance() && FeelsClose(partner);
    }

    // Both requests change the flag before the story line is written, since writing it saves the life: written after,
    // the partner's answer would be lost if the game ended before the next save.
    static void AskToStart(const Person& partner)
    {
        // Drawn once and kept, since a second call would draw again and the flag, the story and
        // the dialog could then disagree.
        const bool agrees = Agrees(partner);
        const std::string answer = agrees ? "agreed" : "refused";
        // This request is offered only while the flag is false, so a refusal writes back the value
        // it had.
        partner->CharacterPersonalData()->SetIsOnBirthControl(agrees);
        Write(About(partner, "I discussed options with {name} about birth control and {he} " + answer + "."),
              Entry.IconImg);
        Tell(agrees ? "Happy Days" : "Refused", About(partner, "{name} " + answer + " to go on birth controls."),
             Leave);
    }

    static void AskToStop(const Person& partner)
    {
        const bool agrees = Agrees(partner);
        const std::string answer = agrees ? "agreed" : "refused";
        const std::string message = About(partner, "{name} " + answer + " to stop taking her birth control.");
        // The flag is the reverse of the answer: agreeing to stop clears it, and refusing leaves
        // it true.
        partner->CharacterPersonalData()->SetIsOnBirthControl(!agrees);
        Write(message, Entry.IconImg);
        Tell(agrees ? "Thank you!" : "Refused", message, Leave);
    }

public:
    void CompleteAndResultInteraction() override {}
};

const InteractionRows rows(InteractionMenu::Person,
                           {{InteractionType::NPC_HaveSex, Start<InteractionHaveSex>},
                            {InteractionType::NPC_BirthControl, Start<InteractionBirthControl>}});

} // namespace

// Popups and the mini-game start it as well as the dispatcher, so it makes sure of the dispatcher's object
// ("InteractionServiceObj") first, for the close events of what follows to end.
void InteractionHaveSex::ExecuteInteractionWith(const Person& lover)
{
    if (!AgeRules::AreBothAdults(Player(), lover))
        return;
    InteractionsService::Instance();
    // Without the check, the refusals, the question about a coworker and the willingness draw are
    // all skipped.
    if (doesNeedToHaveCheck)
        DoubleCheckIfPlayerWantsToProceed(lover);
    else
        ProceedToSex(lover);
}

void InteractionHaveSex::DoubleCheckIfPlayerWantsToProceed(const Person& lover)
{
    // The first refusal that applies ends the chain, so the player is told of one reason and pays
    // for one. Each of the three has shown its own popup by the time it returns true, so nothing
    // more is said here.
    if (RefusesAsStraight(lover, "have sex with you") || RefusesAsTaken(lover, "have sex with you") ||
        Declines(lover, Texts::InteractionHaveSex::HaveSexDeclinedTexts, HaveSex.IconImg))
        return;
    // The lambda holds a Ref to this action, which keeps it alive until a dialog button is
    // pressed. The draws happen when it runs, so a player who cancels the coworker question risks
    // no report to the manager.
    const auto willingnessCheck = [self = Ref(this), lover] {
        PreConditionCheck(lover->CharacterPersonalData()->MyPreconditionsTypeList()) ? self->ProceedToSex(lover)
                                                                                     : ShowPopupReaction(lover);
    };
    if (!Relations().IsCharacter_MyClassmateOrCoworker(lover->RelationType()))
        return willingnessCheck();
    Choose(HaveSex.Title,
           About(lover, "Are you sure you want to have sex with {name}? \n Notice: They are your coworker."),
           {"Yes", willingnessCheck}, {"Cancel", [] {}});
}

bool InteractionHaveSex::PreConditionCheck(const std::vector<Condition>& conditions)
{
    const auto holds = [&](Condition condition) { return engine::Has(conditions, condition); };
    // A colleague who draws 5 reports the player and refuses. Any other draw goes on to the
    // conditions below.
    if (holds(Condition::Cond_PlayersColleague) && Steps::Draw(0, 5) == 5) {
        OccupationDataService().ReportToManager();
        return false;
    }
    // Unwillingness refuses outright, while an earlier night together refuses only on a drawn 5.
    if (holds(Condition::Cond_DoesntWantToHaveSex) || (holds(Condition::Cond_hadSex) && Steps::Draw(0, 9) == 5))
        return false;
    // The last draw applies to everyone who got this far: 0 and 1 refuse, 2 and above accept.
    // Someone with Cond_hadSex who draws 7 above and then 1 here still refuses.
    return Steps::Draw(0, 9) >= 2;
}

void InteractionHaveSex::PostConditionCheck(const Person& lover)
{
    // On the lover, this is the condition that PreConditionCheck finds the next time the player
    // asks.
    for (const Person& person : {Person(Player()), lover})
        CharacterPreconditionService().AddPreconditionOfCharacter(person, Condition::Cond_hadSex, true);
}

void InteractionHaveSex::ShowPopupReaction(const Person& lover)
{
    // The popup is only queued here. The story line is written, and the life saved, before the
    // last call shows it.
    QueueOutcome("Denied", About(lover, "{name} is not interested."), "Icons/QuestionIcons/015-smile-1", {},
                 HaveSex.Type);
    Write(About(lover, "{name} was not interested in having sex with me."), HaveSex.IconImg);
    Steps::ShowQueuedPopup();
}

void InteractionHaveSex::ProceedToSex(const Person& lover)
{
    // This can run from a dialog button, some time after the first age test, so the ages are
    // tested again before a scene is built.
    if (!AgeRules::AreBothAdults(Player(), lover))
        return;
    constexpr Gesture resting{BodyGestureType::FemaleLayingPose};
    Cutscene scene = SceneOf(HaveSex, StageScenarios::InteractionSex, lover, resting, resting);
    scene.text = "How will you do it?";
    // Its two buttons open the mini-game with or without protection, whose end carries out
    // ExecuteInteraction_HaveSex.
    MakeCutscene(scene, {})->Show(true);
}

void InteractionHaveSex::ExecuteInteraction_HaveSex(const Person& lover, bool isSafeSexEnabled)
{
    using Lines = GeneralTextsData::Data;
    if (!AgeRules::AreBothAdults(Player(), lover))
        return;

    const std::string title(LinesOfLife::Draw(Lines::AfterSexTitles));
    // The two remarks are drawn as a pair, so the popup and the story tell of the same reaction.
    const auto& [popupRemark, storyRemark] = SharedRandom().Pick(Lines::AfterSexTexts);
    const std::string predicate = LinesOfLife::Draw(Lines::PredicateAfterSexTexts);
    // Builds one sentence in either voice: "You" for the popup and "I" for the story. The
    // predicate is drawn once, outside, so both tell the same event.
    const auto account = [&](std::string_view subject, std::string_view remark) {
        return PronounService().GetProperPronounTextBack(
            lover->Gender(),
            // No comma after "said that": what was said follows as a clause, and "said that, it was..." was a slip of
            // the shown text, put right.
            fmt::format("{} {} {} and he/she said that {}.", subject, predicate, lover->FirstName(), remark));
    };
    std::string text = account("You", popupRemark);

    ChangeRelationship(lover, Draw(10, 19));
    // Fertility rises before TryForBaby draws on it, so this gain already counts towards
    // conception.
    for (const Person& person : {lover, Person(Player())})
        ChangeStats(person, {{Happiness, 5, 9}, {Health, 3, 6}, {Fertility, 1, 2}});
    RecordActionWith(lover, HaveSex.Type);
    // TryForBaby must stay last in this condition, because it queues popups and records an
    // attempt. With protection, or where conception is impossible, it does not run and no note is
    // added. The note goes into the popup text only, not the story.
    if (!isSafeSexEnabled && CanConceiveWith(lover) && !TryForBaby(lover))
        text += "\n (Baby wasn't conceived.)";
    PostConditionCheck(lover);

    // Shown as a bar in the popup; no stat is changed by it.
    const double pleasure = Draw(1, 99);
    QueuesDispatcher::EnqueueSupportPopupQueue(SupportPopup::Create(
        {.type = PopupType::Dating, .title = title, .text = text, .icon = HaveSex.IconImg, .interaction = HaveSex.Type},
        {{"Pleasure", pleasure}}));
    // Only an outsider becomes an intimate partner and joins the list. Anyone else, such as a
    // spouse, keeps the relation they have.
    if (Kin::IsOutsider(lover)) {
        Kin::Relate(lover, RelationshipType::IntimatePartner, RelationshipSectionType::IntimatePartners);
        Player()->CharacterRelationshipsData()->AddToRelationshipsList(lover);
    }
    // Written last, so that the save it makes includes the new relation as well as the stats and
    // conditions.
    Write(account("I", storyRemark), HaveSex.IconImg);
}

} // namespace TOVRENNA_FILES::Scripts
